#pragma once

#include "entry/claimSteps.h"
#include "entry/entryShared.h"
#include "platform/ui/form.h"

#include <QString>
#include <QTime>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class QWidget;
namespace ui {
class GridEntry;
}

// The claims clerk's screen for one confinement admitted before the forms implementation date:
// the claim record with its patient, member, employer, diagnoses, charges and doctors (four
// physicians, surgeons and anaesthetists, no cardiologists). Save stores it and closes; the
// "Print Option" frame stores it and prints Claim Form 2 on plain paper or on the pre-printed
// form, with or without the maternity care package.
class frmOldEntry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmOldEntry(QWidget *parent = nullptr);

    // The application-wide current confinement number (the main window's IdNum); no copy.
    static QString IdNum();
    static void setIdNum(const QString &idNum);

    // Whether the opening stopped on an error (the screen then closes at once).
    bool openFailed() const { return m_openFailed; }

protected:
    void Form_Load() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    QWidget *buildPatientFrame();
    QWidget *buildMemberPage();
    QWidget *buildDiagnosisPage();
    QWidget *buildChargesPage();
    QWidget *buildDoctorsPage();
    QWidget *buildCommandBar();
    void connectHandlers();
    entry::MemberBoxes memberBoxes() const;
    entry::ClaimBoxes claimBoxes() const;
    static entry::DoctorRows doctorRows();

    // Opening and closing.
    void startUp();
    bool Form_QueryUnload();
    void cmdCancel_Click();
    void stMed_Click(int tab);
    void stMed_GotFocus();
    void focusPage(int tab);
    void chkFiled_Click();
    void cmdPrintClaim_Click();
    void Command3_Click();
    void Command1_Click();

    // Loading.
    void LoadInfo(const QString &idNum);
    void loadStoredClaim(bool visit);
    void prefillAdmission();
    void prefillOutPatient();
    void showComputedDoctors(bool visit, const QString &attendingCode, const QString &attendingName,
                             const QDateTime &admissionDischarge);
    void placeDoctors(bool visit, bool reload);
    void loadDoctorRow(int row);
    void LoadDoctorInfo();
    QString GetCaseType();
    void GetRVSInfo(bool found);
    bool GetDiagnosis(const QString &idNum);
    void GetPatientHistory();
    void LoadAdmSolvantaType();
    QString GetFooterRemarks(const QString &idNum);
    void Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType);
    void showDaysFromPickers();
    void writeTotals();

    // Saving and printing.
    void cmdSave_Click();
    void cmdPrint_Click();
    bool checkDatesPerformed();
    void LoadSaveInfo();
    void SaveDiagnosis();
    void SavePhysician();
    void SaveFooterRemarks(const QString &idNum, const QString &remarks);
    void UpdateTransmittalCategory(const QString &idNum);
    void saveClaimColumns();

    // Charges.
    void geCharges_Totals();
    void cmdCharges_Click();

    // Doctors.
    void DoctorsGrid_Init();
    void geDoctors_EditKeyPress(int &key);
    void geDoctors_LeaveCell();
    void geDoctors_LookupRequest();
    void cmdOrder_Click();
    void cmdServicesEntry_Click();

    // Diagnoses.
    void geDx_EditKeyPress(int &key);
    void geDx_LeaveCell();
    void cmdICDSearch_Click();
    void cmdMedDiag_Click();
    void SplitFinalDiagnosis(QString &text);
    void SplitFinalDiagnosisWithCodes(QString &text);
    void splitIntoGrid(QString text);

    // Member, employer and patient fields.
    void optRel_Click();
    void cmbType_Click();
    void txtMedCode_Enter();
    void cmdHelp_Click();
    void cmdUpdateSolvanta_Click();

    // Patient frame.
    QGroupBox *fraPatInfo = nullptr;
    std::array<QLineEdit *, 10> txtPatInfo{};
    QGroupBox *fraPatSex = nullptr;
    QRadioButton *optPatMale = nullptr;
    QRadioButton *optPatFemale = nullptr;
    QGroupBox *fraPTB = nullptr;
    QRadioButton *optPTBYes = nullptr;
    QRadioButton *optPTBNo = nullptr;
    QCheckBox *chkCashMeds = nullptr;
    QGroupBox *fraCase = nullptr;
    std::array<QRadioButton *, 4> optCase{};
    QGroupBox *fraRelationship = nullptr;
    std::array<QRadioButton *, 4> optRel{};
    QGroupBox *fraCondition = nullptr;
    std::array<QRadioButton *, 2> optCondition{};
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtDays = nullptr;
    QWidget *UpDownAge = nullptr;
    QToolButton *UpDownAgeUp = nullptr;
    QToolButton *UpDownAgeDown = nullptr;
    QDateEdit *dtpAdm = nullptr;
    QTimeEdit *dpAdmTime = nullptr;
    QDateEdit *dtpDcr = nullptr;
    QTimeEdit *dpDcrTime = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *chkFiled = nullptr;
    QPushButton *cmdFindZip = nullptr;

    // Tabs.
    QTabWidget *stMed = nullptr;
    std::array<QGroupBox *, 4> frmMain{};

    // Member page.
    QLabel *lblMemberNumber = nullptr; // lblMember(0)
    QLineEdit *txtMemNumber = nullptr;
    std::array<QLineEdit *, 9> txtMember{};
    QDateEdit *dtpBday = nullptr;
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
    QLineEdit *txtEmplrNumber = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QGroupBox *fraTrans = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    QLineEdit *txtMedCode = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdUpdateSolvanta = nullptr;

    // Diagnosis page.
    QLineEdit *txtAdmDx = nullptr;
    QPushButton *cmdMedDiag = nullptr;
    QPushButton *cmdICDSearch = nullptr;
    QLineEdit *txtIllnessCode = nullptr;
    QLineEdit *txtRVS = nullptr;
    ui::GridEntry *geDx = nullptr;

    // Charges page.
    ui::GridEntry *geCharges = nullptr;
    QLineEdit *txtFooter = nullptr;

    // Doctors page.
    ui::GridEntry *geDoctors = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdServicesEntry = nullptr;
    QPushButton *cmdOrder = nullptr;

    // Bottom row and the print option frame.
    QLabel *lblStatus = nullptr;
    QCheckBox *chkMaternity = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *fraPrint = nullptr;
    std::array<QRadioButton *, 2> OptPrint{};
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command3 = nullptr;

    // Screen state, reset by each opening.
    bool blnSkipExitQuestion = false;
    bool blnFirstTabEvent = true;
    bool blnToEmployerNumber = false;
    bool blnToEmployerName = false;
    entry::MemberLookups m_lookups;
    bool blnICDFromFinalDiagnosis = false;
    bool m_openFailed = false;
    bool m_closing = false;
    QString strIsPTB;
    QString m_computingUser;
    QTime m_dischargeTime; // the time the discharge date field carries since the load
};
