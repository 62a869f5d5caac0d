#pragma once

#include "confinement/confinementQueries.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"

#include <QPointer>

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The list of daily discharges: for each doctor of a confinement the dates on which the doctor
// served the patient, and the confinement's patient group. The dates are kept per doctor code, so a
// doctor on two lines of the entry (attending physician and surgeon) has two tabs over one list:
// what is typed, added or deleted on either shows on both, and the save writes the list once.
// The save writes only while every stored date of the confinement is what the screen loaded, and a
// delete removes a date only while it is; otherwise the clerk is told and the screen shows what is
// stored.
class frmDoctorServices final : public ui::Form
{
    Q_OBJECT
public:
    static constexpr int Tabs = 9;
    static constexpr int MaxRows = 40;

    explicit frmDoctorServices(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    ui::GridEntry *GrdDoctors() const { return m_grdDoctors; }
    void setGrdDoctors(ui::GridEntry *grid) { m_grdDoctors = grid; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void geDoctor_Init();
    void SetGrid();
    void CheckGrdDoctor();
    void GetDrName(int row);
    void LoadPatientType();
    void GridInit();
    void LoadDataGrid();
    void RemoveRow(int index, int row);
    void grdDoctor_EnterCell(int index);
    void txtDate_Change(int index);
    void txtDate_KeyDown(int index, int key);
    void moveDateRow(int index, int row);
    void cmdSave_Click();
    void cmdDelete_Click(int index);
    // The list of this tab's doctor code as the tab shows it.
    confinementQueries::DoctorDates shownDates(int index) const;
    void showStored();
    void keepTwinsInStep(int index);
    int doctorCount() const;

    QLabel *imgHeading = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QTabWidget *SSTab = nullptr;
    std::array<QGroupBox *, Tabs> fraDrName{};
    std::array<QLabel *, Tabs> lblDrName{};
    std::array<ui::FlexGrid *, Tabs> grdDoctor{};
    std::array<QLineEdit *, Tabs> txtDate{};
    std::array<QPushButton *, Tabs> cmdDelete{};
    QPushButton *cmdSave = nullptr;
    ui::GridEntry *geDoctors1 = nullptr;

    QString m_idNum;
    QPointer<ui::GridEntry> m_grdDoctors;
    std::array<QString, Tabs> m_docCode;
    // The stored OrderNum each date row was loaded with (0: not stored), in grid row order.
    std::array<std::vector<int>, Tabs> m_orderNum;
    // The confinement's stored dates as the screen loaded them.
    db::LoadedRows m_rows;
    bool m_placing = false;
};
