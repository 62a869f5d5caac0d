/*
 * Shows a report in a print preview and sends it to paper through one replaceable handler shared
 * by the whole process. The preview asks for its pages through paintRequested, and paintPages
 * renders the held report into the printer it is given. A render error is kept in m_renderError
 * until ViewReport throws it. Call setReportSource before ViewReport, which does the actual
 * redraw. The page turning methods and actions meet in ShowNthPage.
 */
#include "platform/report/crviewer.h"

#include "platform/report/render.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtGlobal>

namespace report {

namespace crviewer_impl {

// Built on first use and returned by reference, so that the setters assign through it. An empty
// handler means the print dialog.
PrintJobHandler &printHandler()
{
    static PrintJobHandler handler;
    return handler;
}

// False when the dialog was cancelled or the printer did not take the job.
bool printWithDialog(Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so that it opens with the report's own page size and margins.
    printer.setPageLayout(pageLayoutOf(report.definition()));
    QPrintDialog dialog(&printer, parent);
    ui::checkShowing(QStringLiteral("the print dialog"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    print(report, printer);
    // An accepted dialog is not enough: the printer's state after printing tells whether it failed
    // or aborted the job.
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

} // namespace crviewer_impl

void setPrintHandler(PrintHandler handler)
{
    // Tested before wrapping, because the lambda around an empty handler would count as set and
    // calling it would throw.
    if (!handler) {
        crviewer_impl::printHandler() = nullptr;
        return;
    }
    crviewer_impl::printHandler() = [handler = std::move(handler)](Report &report, QWidget *parent) {
        handler(report, parent);
        return true;
    };
}

// An empty handler restores the dialog here too.
void setPrintJobHandler(PrintJobHandler handler)
{
    crviewer_impl::printHandler() = std::move(handler);
}

CRViewer::CRViewer(QWidget *parent) : QWidget(parent), m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_print = m_toolbar->addAction(tr("Print"));
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_toolbar->addSeparator();
    QAction *first = m_toolbar->addAction(tr("|<"));
    QAction *previous = m_toolbar->addAction(tr("<"));
    m_pageLabel = new QLabel(m_toolbar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_toolbar->addWidget(m_pageLabel);
    QAction *next = m_toolbar->addAction(tr(">"));
    QAction *last = m_toolbar->addAction(tr(">|"));
    first->setObjectName(QStringLiteral("cmdFirstPage"));
    previous->setObjectName(QStringLiteral("cmdPreviousPage"));
    next->setObjectName(QStringLiteral("cmdNextPage"));
    last->setObjectName(QStringLiteral("cmdLastPage"));
    // Kept together so that setEnableNavigationControls switches all four.
    m_navigationActions = {first, previous, next, last};
    m_toolbar->addSeparator();
    QAction *zoomIn = m_toolbar->addAction(tr("Zoom In"));
    QAction *zoomOut = m_toolbar->addAction(tr("Zoom Out"));
    QAction *fit = m_toolbar->addAction(tr("Fit Width"));

    // The preview works on m_printer, which therefore has to exist before it.
    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    m_preview->setObjectName(QStringLiteral("preview"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_preview, 1);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &CRViewer::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &CRViewer::updatePageLabel);
    connect(m_print, &QAction::triggered, this, ui::slot(this, &CRViewer::cmdPrint_Click));
    connect(first, &QAction::triggered, this, [this] { ShowFirstPage(); });
    connect(previous, &QAction::triggered, this, [this] { ShowPreviousPage(); });
    connect(next, &QAction::triggered, this, [this] { ShowNextPage(); });
    connect(last, &QAction::triggered, this, [this] { ShowLastPage(); });
    connect(zoomIn, &QAction::triggered, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QAction::triggered, m_preview, [this] { m_preview->zoomOut(); });
    connect(fit, &QAction::triggered, m_preview, &QPrintPreviewWidget::fitToWidth);
    // There is nothing to print until setReportSource hands in a report.
    m_print->setEnabled(false);
    updatePageLabel();
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the full type
// to delete it.
CRViewer::~CRViewer() = default;

// Does not redraw: the preview gets the new report's pages when ViewReport runs. A null report
// switches the print button off and leaves the page layout as it was.
void CRViewer::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    m_print->setEnabled(m_report != nullptr);
    if (m_report)
        m_printer->setPageLayout(pageLayoutOf(m_report->definition()));
}

void CRViewer::ViewReport()
{
    if (!m_report)
        throw Error(QStringLiteral("There is no report to show."));
    // updatePreview runs paintPages before it returns. Clearing first keeps an error of an earlier
    // rendering from being thrown for this one.
    m_renderError.clear();
    m_preview->updatePreview();
    if (!m_renderError.isEmpty())
        throw Error(m_renderError);
    updatePageLabel();
}

bool CRViewer::PrintReport()
{
    if (!m_report)
        throw Error(QStringLiteral("There is no report to print."));
    const bool wentOut = crviewer_impl::printHandler() ? crviewer_impl::printHandler()(*m_report, this)
                                                       : crviewer_impl::printWithDialog(*m_report, this);
    // Counts cancelled and refused jobs as well, but not a print that threw.
    ++m_printCount;
    return wentOut;
}

void CRViewer::setDisplayToolbar(bool on)
{
    m_displayToolbar = on;
    m_toolbar->setVisible(on);
}

void CRViewer::setEnableNavigationControls(bool on)
{
    m_navigation = on;
    for (QAction *a : std::as_const(m_navigationActions))
        a->setEnabled(on);
}

int CRViewer::pageCount() const
{
    return m_report ? m_preview->pageCount() : 0;
}

int CRViewer::currentPage() const
{
    return m_report ? m_preview->currentPage() : 0;
}

void CRViewer::ShowFirstPage()
{
    ShowNthPage(1);
}

void CRViewer::ShowPreviousPage()
{
    ShowNthPage(currentPage() - 1);
}

void CRViewer::ShowNextPage()
{
    ShowNthPage(currentPage() + 1);
}

void CRViewer::ShowLastPage()
{
    ShowNthPage(pageCount());
}

void CRViewer::ShowNthPage(int page)
{
    // Leaves before qBound, whose upper limit must not lie below 1.
    if (pageCount() == 0)
        return;
    // The clamp lets the callers step blindly: on page 5 of 5 the next page asks for 6 and stays
    // on 5, and on page 1 the previous page asks for 0 and gets 1.
    m_preview->setCurrentPage(qBound(1, page, pageCount()));
    updatePageLabel();
}

void CRViewer::Zoom(int percent)
{
    // In a fitting mode the preview works out its own factor; custom mode keeps the one given,
    // such as 1.5 for 150.
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(percent / 100.0);
}

void CRViewer::paintPages(QPrinter *printer)
{
    if (!m_report)
        return;
    // Called from inside the preview: an error must not leave through Qt. ViewReport
    // hands it on to its caller.
    try {
        print(*m_report, *printer);
    } catch (const std::exception &e) {
        m_renderError = QString::fromStdString(e.what());
        qWarning("Report %s cannot be shown: %s", qUtf8Printable(m_report->fileName()), e.what());
    }
}

void CRViewer::cmdPrint_Click()
{
    bool useDefault = true;
    // The receiver answers through the reference, so it must be connected directly and have run
    // before emit returns.
    emit PrintButtonClicked(useDefault);
    if (useDefault)
        PrintReport();
}

void CRViewer::updatePageLabel()
{
    const int count = pageCount();
    m_pageLabel->setText(count == 0 ? QString() : tr("%1 of %2").arg(currentPage()).arg(count));
}

} // namespace report
