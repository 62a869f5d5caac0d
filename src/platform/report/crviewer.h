#pragma once

#include "platform/report/engine.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

namespace report {

// How a shown report reaches paper: the printer dialog, then the printer. Tests put their
// own in its place (for instance, one that writes a PDF and counts).
using PrintHandler = std::function<void(Report &report, QWidget *parent)>;
void setPrintHandler(PrintHandler handler); // an empty handler restores the dialog
// A handler that tells whether the job went out (false: cancelled or refused by the printer).
using PrintJobHandler = std::function<bool(Report &report, QWidget *parent)>;
void setPrintJobHandler(PrintJobHandler handler);

// The viewer control of the report windows: a preview with page turning, zoom and its
// own print button. It keeps its own hold on the report it shows, so the window may let
// go of the engine objects while the preview, its pages and its print button stay usable.
class CRViewer final : public QWidget
{
    Q_OBJECT
public:
    explicit CRViewer(QWidget *parent = nullptr);
    ~CRViewer() override;

    std::shared_ptr<Report> ReportSource() const { return m_report; }
    void setReportSource(std::shared_ptr<Report> report);

    // Lays the report out into the preview; throws Error when it cannot be rendered.
    void ViewReport();
    // Prints the shown report through the print handler; answers whether the job went out
    // (the print dialog accepted and the printer took it). Throws Error.
    bool PrintReport();

    // The two display options the windows switch on: the toolbar with its print button,
    // and the page turning controls on it.
    bool DisplayToolbar() const { return m_displayToolbar; }
    void setDisplayToolbar(bool on);
    bool EnableNavigationControls() const { return m_navigation; }
    void setEnableNavigationControls(bool on);
    // The panel of groups; kept as a switch, some reports turn it off.
    bool DisplayGroupTree() const { return m_groupTree; }
    void setDisplayGroupTree(bool on) { m_groupTree = on; }

    int pageCount() const;
    int currentPage() const;
    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    void ShowNthPage(int page);
    void Zoom(int percent);
    int printCount() const { return m_printCount; }

signals:
    // The user pressed the print button. Set UseDefault to false and the viewer prints
    // nothing; left true, it prints the report.
    void PrintButtonClicked(bool &UseDefault);

private:
    void paintPages(QPrinter *printer);
    void cmdPrint_Click();
    void updatePageLabel();

    std::shared_ptr<Report> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
    QToolBar *m_toolbar = nullptr;
    QAction *m_print = nullptr;
    QList<QAction *> m_navigationActions;
    QLabel *m_pageLabel = nullptr;
    bool m_displayToolbar = true;
    bool m_navigation = true;
    bool m_groupTree = true;
    int m_printCount = 0;
    QString m_renderError;
};

} // namespace report
