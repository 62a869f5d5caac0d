#pragma once

#include "mainwindow/listRules.h"
#include "platform/db/recordset.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The five patient lists of the main window with their search boxes and filters, the
// confinement sub-list of list I, the row colouring, the reading of the selected row and the
// therapy check boxes. Built into the tab pages frmMain(0..4) of ssTabMed.
class MainLists final : public QObject
{
    Q_OBJECT
public:
    explicit MainLists(QTabWidget *ssTabMed);

    // What the window hands the lists (all optional).
    struct Hooks
    {
        std::function<void(const QString &)> status;                // status panel 1
        std::function<void(int x, int y)> popupDataEntry;           // right button on a list (global position)
        std::function<void(const QString &hospNum)> patientAccount; // double click on lists B and F
        // A click on list N: the row's number, name and date computed (for Claim Form 3).
        std::function<void(const QString &idNum, const QString &name, const QString &dcrDate)> computedRowClicked;
    };
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    int currentTab() const;
    listRules::Filters filters() const;
    bool autoSearch() const { return m_autoSearch; }
    void setAutoSearch(bool on);

    void LoadLists(int tab);
    // The rows of a tab's list as its procedure answers them, before the list binds and colours them.
    db::Recordset rowsOf(int tab);
    void LoadSubReceivableList(const QString &hospNum);
    void cmdSearch_Click(int index);

    // The confinement number the commands act on (tab 2: the sub-list's), as the cell holds it.
    QString selectedIdNum(int tab) const;
    // GetIDNUM: tabs 0 and 4 column 4, tabs 1 and 3 column 1, tab 2 nothing.
    QString GetIDNUM() const;
    // A cell of the current row of a tab's list ("" outside the list).
    QString cell(int tab, int col) const;
    QString subListCell(int col) const;

    QString workingIdNum() const { return m_workingIdNum; }
    void setWorkingIdNum(const QString &idNum) { m_workingIdNum = idNum; }
    QString GetHospNumOfIDNum() const;

    // Reading the selected row: the working number and the therapy boxes.
    void readSelectedRow();
    // After a saved computation: the row leaves its list (list I's from the sub-list).
    void removeSelectedRow(int tab);
    // A tab change unticks the therapy boxes; nothing is written.
    void untickTherapy();

    ui::FlexGrid *list(int tab) const { return flexMSHList[size_t(tab)]; }
    ui::FlexGrid *subList() const { return flexMSHSubList; }
    QCheckBox *therapyBox(int i) const { return m_therapy[size_t(i)]; }
    QPushButton *printCM() const { return cmdPrintCM; }
    QComboBox *typeFilter() const { return cmbType; }
    // Fills the type filter: "ALL" then the membership types; "ALL" ends selected.
    void fillTypes(const QStringList &types);
    bool directFilerChosen() const;
    int computedPatientType() const; // list N: 0 "I.P.", 1 "O.P", -1 neither

    std::array<ui::FlexGrid *, 5> flexMSHList{};
    ui::FlexGrid *flexMSHSubList = nullptr;
    std::array<QLineEdit *, 5> txtSearch{};
    std::array<QPushButton *, 5> cmdSearch{};
    std::array<QGroupBox *, 6> fraList{};
    QRadioButton *optPast = nullptr;
    QRadioButton *optCurrent = nullptr;
    std::array<QRadioButton *, 3> optAll{};
    std::array<QRadioButton *, 3> optMale{};
    std::array<QRadioButton *, 3> optFemale{};
    std::array<QRadioButton *, 2> optInOut{};
    std::array<QRadioButton *, 3> optPT{};
    QCheckBox *chkRecent = nullptr;
    QCheckBox *chkWithPayments = nullptr;
    QComboBox *cmbType = nullptr;
    QPushButton *cmdPrintCM = nullptr;
    QCheckBox *chkHemo = nullptr;
    QCheckBox *chkRT = nullptr;
    QCheckBox *chkChemo = nullptr;

private:
    void build(int tab, QWidget *page);
    void filterChanged(int tab);
    void searchChanged(int tab);
    void listClick(int tab);
    void listDblClick(int tab);
    void therapyClick(int box);
    void colourForm1(ui::FlexGrid *grid);
    void colourClaimState(ui::FlexGrid *grid, int idCol);
    void colourRow(ui::FlexGrid *grid, int row, const QColor &color);

    QTabWidget *m_tabs;
    Hooks m_hooks;
    std::array<QCheckBox *, 3> m_therapy{};
    QString m_workingIdNum;
    bool m_autoSearch = false;
    bool m_fillingTypes = false;
    bool m_keyMove = false;
};
