#pragma once

#include "platform/ui/form.h"

class QAction;
class QMenuBar;

namespace reports {
struct ReportTarget;
}

// The report and logbook window: a banner and a menu bar of three menus whose numbered
// entries follow the menu visibility and the user's rights. Each opening applies them anew.
class frmReportList final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmReportList(QWidget *parent = nullptr);

    // An object of the menu bar by its name: a menu's entry, an action or a separator.
    QAction *entry(const QString &name) const;
    QMenuBar *menuBar() const { return m_menuBar; }

    // Opens what an entry's row of the target table names, modally over the window.
    static void choose(const reports::ReportTarget &target);

protected:
    void Form_Load() override;

private:
    QMenuBar *m_menuBar = nullptr;
};
