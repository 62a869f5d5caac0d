/*
 * Declares the log viewer form, whose per-tab widgets sit in parallel arrays so that one tab index
 * reaches a page's check boxes, inputs and grid.
 */
#pragma once

#include "platform/ui/form.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// "Build File Logs": the classification change log of one section, by day or by employee.
class frmBuildFileLogs final : public ui::Form
{
    Q_OBJECT
public:
    // Sizes the widget arrays and the section code table, so a new tab also needs a code there.
    static constexpr int TabCount = 11;
    explicit frmBuildFileLogs(QWidget *parent = nullptr);

    // Callable from outside; the tab must be 0 to 10, and that page's check boxes decide what is
    // searched.
    void LoadBuildFileLog(int tab);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Grid_Init(int tab);
    void chkDate_Click(int tab);
    void chkEmp_Click(int tab);

    QTabWidget *sstabBF = nullptr;
    std::array<QCheckBox *, TabCount> chkDate{};
    std::array<QGroupBox *, TabCount> fraDate{};
    std::array<QDateEdit *, TabCount> dtpDate{};
    std::array<QPushButton *, TabCount> cmdDate{};
    std::array<QCheckBox *, TabCount> chkEmp{};
    std::array<QGroupBox *, TabCount> fraSearch{};
    std::array<QLineEdit *, TabCount> txtSearch{};
    std::array<QPushButton *, TabCount> cmdSearch{};
    std::array<QGroupBox *, TabCount> fraList{};
    std::array<ui::FlexGrid *, TabCount> flexMSHList{};
};
