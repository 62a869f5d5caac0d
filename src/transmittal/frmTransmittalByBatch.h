#pragma once

#include "platform/ui/form.h"
#include "transmittal/transmittalQueries.h"

#include <QDate>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The batches of a transmittal date that carries several numbers: one letter per number, and
// the allocation of the day's numbers to the claims without one.
class frmTransmittalByBatch final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransmittalByBatch(QWidget *parent = nullptr);

    void setMedicType(int v) { m_medicType = v; }
    void setCaseType(int v) { m_caseType = v; }
    void setCaseTypeName(const QString &v) { m_caseTypeName = v; }
    void setTransDate(const QDate &v) { m_transDate = v; }
    void setPatientType(int v) { m_patientType = v; }
    void setBatchType(const QString &v) { m_batchType = v; }
    void setRefiled(int v) { m_refiled = v; }
    void setTransMemType(const QString &v) { m_transMemType = v; }
    void setDirectFile(bool v) { m_directFile = v; }
    void setOutRightDeduction(bool v) { m_outRightDeduction = v; }

    void grdBatch_Click(int row);
    void grdBatch2_Click(int row);
    void grdTransmittalList_Click(int row);
    void grdTransmittalList2_Click(int row);
    void cmdUpdate_Click();
    void cmdGenerate_Click();

private:
    void Form_Load() override;
    void cmbType_Click();
    void fullReload();
    void LoadGrid();
    void Init_Grid();
    // Shows the chosen batch's claims as the list procedure finds them: a batch found empty shows
    // an empty list, and stays the chosen batch.
    void LoadTransmittalList();
    void Grid_InitTransmittal();
    void LoadTransmittalList2();
    void Init_Grid2();
    void mark(ui::FlexGrid *grid, int row, int markCol, bool on);
    void formatList(ui::FlexGrid *grid, const QString &lastHeading);
    QString listCode() const;
    QString chosenBatch() const;
    int patientTypeCode() const;

    QTabWidget *tabTransmittal = nullptr;
    ui::FlexGrid *grdBatch = nullptr;
    ui::FlexGrid *grdTransmittalList = nullptr;
    ui::FlexGrid *grdBatch2 = nullptr;
    ui::FlexGrid *grdTransmittalList2 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cmbType = nullptr;
    QDateEdit *dpTransDate = nullptr;
    std::array<QRadioButton *, 4> optAll{};
    std::array<QRadioButton *, 5> OptCancer{};
    QButtonGroup *grpAll = nullptr;
    QButtonGroup *grpCancer = nullptr;
    QCheckBox *chkEClaims = nullptr;
    QGroupBox *fraZPOF = nullptr;
    QCheckBox *chkHemo = nullptr;
    QCheckBox *chkVoluntary = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

    int m_medicType = 0;
    int m_caseType = 0;
    QString m_caseTypeName;
    QDate m_transDate;
    int m_patientType = 1;
    QString m_batchType;
    int m_refiled = 0;
    QString m_transMemType;
    bool m_directFile = false;
    bool m_outRightDeduction = false;
    // The claims of the chosen batch, as they stood when its list showed them.
    transmittalQueries::ListedClaims m_listed;
    // The claims without a number, as they stood when the allocation list showed them.
    transmittalQueries::ListedClaims m_unnumbered;
};
