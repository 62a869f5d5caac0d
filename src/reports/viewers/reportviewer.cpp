#include "reports/viewers/reportviewer.h"

#include "platform/report/crviewer.h"
#include "platform/report/form2report.h"
#include "platform/ui/msgbox.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace reports {

namespace reportviewer_impl {

Q_LOGGING_CATEGORY(lcViewer, "solvanta.reports")

// Callers' titles become file names: no folder separators or characters a file system
// refuses, so an export always lands in the export folder.
QString safeFileStem(const QString &caption)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString stem = caption;
    stem.replace(unsafe, QStringLiteral("_"));
    stem = stem.trimmed();
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    return stem.isEmpty() ? QStringLiteral("Report") : stem;
}

} // namespace reportviewer_impl

ReportViewer::ReportViewer(const QString &designCaption, QWidget *parent)
    : ui::Form(parent), m_designCaption(designCaption)
{
    CRViewer1 = ui::make<report::CRViewer>(this, QStringLiteral("CRViewer1"));
    // The viewer control takes the whole client area.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    setWindowTitle(designCaption);
    setEnterMovesFocus(false);
    resize(ui::twipsToPixels(12000), ui::twipsToPixels(9000));
}

void ReportViewer::Form_Load()
{
    setWindowTitle(m_designCaption);
    CRViewer1->setReportSource(nullptr);  // a new request starts with an empty preview
    CRViewer1->setDisplayGroupTree(true); // a few entries switch it off for their load
    const int opening = ++m_opening;
    std::optional<ui::BusyCursor> busy(std::in_place);
    try {
        m_load = std::make_unique<ReportLoad>(report::viewerContext(), [this](const QString &c) { setWindowTitle(c); });
        runEntry(*m_load);
        m_load->relocateTables();
        CRViewer1->setReportSource(m_load->reportHandle());
        CRViewer1->setDisplayToolbar(true);
        CRViewer1->setEnableNavigationControls(true);
        if (exportOffered()) {
            bool offer = true;
            ExportReportToDisk(offer, windowTitle());
        }
        CRViewer1->ViewReport();
        if (Direct())
            CRViewer1->PrintReport();
        Set_Nothing();
    } catch (const std::exception &e) {
        // The precise cause (file, line, what) goes to the log; the user gets the
        // viewer's own message.
        qCWarning(reportviewer_impl::lcViewer, "%s report %d: %s", qUtf8Printable(objectName()), int(WhatReport()),
                  e.what());
        busy.reset();
        ui::msgBox(failureMessage(e), ui::Information);
        // Nothing to show: the window closes as soon as it is up, so whoever showed it
        // modally gets control back. Closing now, while it is still being shown, would
        // leave the modal wait running with no window to end it.
        QTimer::singleShot(0, this, [this, opening] {
            if (opening == m_opening && isVisible())
                reject();
        });
    }
}

std::shared_ptr<report::Report> ReportViewer::loadReport()
{
    setWindowTitle(m_designCaption);
    CRViewer1->setDisplayGroupTree(true);
    ReportLoad load(report::viewerContext(), [this](const QString &c) { setWindowTitle(c); });
    runEntry(load);
    load.relocateTables();
    return load.reportHandle();
}

void ReportViewer::Form_Unload()
{
    m_load.reset();
    CRViewer1->setReportSource(nullptr); // a closed window keeps no report
    report::form2::release();
}

QString ReportViewer::failureMessage(const std::exception &) const
{
    return UnableToOpenReport;
}

QString ReportViewer::exportFileName(const QString &caption) const
{
    const QString name = reportviewer_impl::safeFileStem(caption) +
                         QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx");
    return QDir(report::viewerContext().exportPath()).absoluteFilePath(name);
}

void ReportViewer::ExportReportToDisk(bool &offer, const QString &caption)
{
    if (offer) {
        offer = false;
        if (ui::msgBox(QStringLiteral("Do you wish to export the report?"), ui::YesNo,
                       QStringLiteral("Export Report to Disk")) != ui::Answer::Yes)
            return;
        report::Report *r = m_load ? m_load->report() : nullptr;
        if (!r)
            throw report::Error(QStringLiteral("There is no report to export."));
        const QString file = exportFileName(caption);
        r->ExportOptions().DiskFileName = file;
        r->ExportOptions().DestinationType = report::DestinationDiskFile;
        r->ExportOptions().FormatType = report::FormatSpreadsheet;
        // A new account has no export folder yet: it is made here. An export that fails all
        // the same says why, and the report still opens for the clerk to read or print.
        QDir().mkpath(QFileInfo(file).absolutePath());
        try {
            r->Export(false);
        } catch (const report::Error &e) {
            qCWarning(reportviewer_impl::lcViewer, "%s report %d: export failed: %s", qUtf8Printable(objectName()),
                      int(WhatReport()), e.what());
            ui::msgBox(QStringLiteral("Unable to export the report! ") + e.message(), ui::Exclamation,
                       QStringLiteral("Export Report to Disk"));
            return;
        }
        ui::msgBox(QStringLiteral("Report was successfully exported to ") + QDir::toNativeSeparators(file),
                   ui::Information, QStringLiteral("Information"));
    }
    offer = false;
}

void ReportViewer::Set_Nothing()
{
    // The viewer control keeps its own hold on the report it shows.
    m_load.reset();
}

} // namespace reports
