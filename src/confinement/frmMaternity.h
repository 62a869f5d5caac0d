#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// The insurer's clinical record of a maternity care package claim: prenatal consultations,
// delivery outcome, discharge and postpartum care; saved and previewed as its printed form.
// A save writes only the values the clerk changed, each only while it holds what the screen loaded,
// and the other values as they are stored then; a record stored by no one when the screen opened is
// written whole, only while there is still none.
class frmMaternity final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMaternity(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

    bool LoadMaternityInfo();
    bool SaveMaternityInfo();
    void ClearValues();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    // The record as stored (or the defaults without one), what it loaded recorded.
    void showStored();
    void loadHeader();
    void clearFields();
    void setDefaults();
    void cmdSave_Click();
    QStringList values() const; // the 31 values in the save's order
    QLineEdit *textBox(QWidget *parent, const QString &name);

    std::array<QLabel *, 4> lblPatInfo{};
    QDateEdit *dtpPrenatalDate = nullptr;
    QCheckBox *chkVitalSigns = nullptr;
    QCheckBox *chkAscertain = nullptr;
    QDateEdit *dtpLMPDate = nullptr;
    QLineEdit *txtMenarcheAge = nullptr;
    std::array<QLineEdit *, 6> txtObstetricHist{};
    std::array<QCheckBox *, 9> chkObstetric{};
    std::array<QCheckBox *, 11> chkMedSurg{};
    QPlainTextEdit *txtAdmDiagnosis = nullptr;
    std::array<QRadioButton *, 2> optYesNo{};
    QDateEdit *dtpExpectedDeliveryDate = nullptr;
    std::array<QLineEdit *, 11> txtVisitDate{}, txtAOG{}, txtWeight{}, txtCR{}, txtRR{}, txtBP{}, txtTemperature{};
    QDateEdit *dtpDeliveryDate = nullptr;
    QTimeEdit *dtpDeliveryTime = nullptr;
    QLineEdit *txtObstetricIndex = nullptr, *txtAOGbyLMP = nullptr, *txtDeliveryManner = nullptr,
              *txtPresentation = nullptr, *txtfetalOutcome = nullptr, *txtSex = nullptr, *txtBirthWeight = nullptr,
              *txtAPGARScore = nullptr;
    QDateEdit *dtpPostpartumDate = nullptr;
    QDateEdit *dtpDcrDate = nullptr;
    QTimeEdit *dtpDcrTime = nullptr;
    std::array<QCheckBox *, 7> chkPostPartum{};
    std::array<QLineEdit *, 7> txtPostPartumRemarks{};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum;
    QStringList m_values; // the working values of a save
    // The record as the screen loaded it (none without one).
    db::LoadedRows m_loaded;
};
