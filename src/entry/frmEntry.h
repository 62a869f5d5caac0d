#pragma once

#include "entry/entryShared.h"
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

class BarcodeControl;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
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

// The claims clerk's screen for one confinement of the single-package generation (admitted from
// the forms implementation date up to the all-case-rates date): the claim record with its
// patient, member, employer, diagnoses, one case-rate package, charges and doctors. Save stores
// it and closes; Print Form 2 stores it and prints; in e-claims mode the tracking number is
// requested first.
class frmEntry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmEntry(QWidget *parent = nullptr);

    // The application-wide current confinement number (the main window's IdNum).
    static QString IdNum();
    static void setIdNum(const QString &idNum);

    // Whether the opening stopped on an error (the screen then closes at once).
    bool openFailed() const { return m_openFailed; }

    // The code letters of the option groups, as the save stores them.
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;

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

    // Start-up and closing.
    void startUp();
    bool Form_QueryUnload();
    void cmdCancel_Click();
    void stMed_Click(int tab);
    void stMed_GotFocus();
    void focusPage(int tab);

    // Loading.
    void LoadInfo(const QString &idNum);
    void loadStoredClaim(bool outPatient);
    void prefillAdmission();
    void prefillOutPatient();
    void prefillDoctors(bool outPatient, const QString &attendingCode, const QString &attendingName,
                        const QDateTime &admissionDischarge);
    void loadDoctorRow(int row);
    void LoadCardiologists();
    void LoadDoctorInfo();
    QString GetCaseType();
    void GetRVSInfo(bool found);
    bool GetDiagnosis(const QString &idNum);
    void GetPatientHistory();
    void LoadPackageList();
    void SelectSavedPackage(const QString &packageId);
    int GetPatientDays(const QString &idNum);
    void LoadAdmSolvantaType();
    QString GetFooterRemarks(const QString &idNum);
    void Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType);
    void showDaysFromPickers();
    void writeTotals();

    // Saving.
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    bool checkBeforeWriting(bool checkDays);
    void LoadSaveInfo();
    void SaveDiagnosis();
    void SavePhysician();
    void SaveCardiologist();
    void saveDoctorRows(const QString &procedure, std::initializer_list<int> rows);
    void SaveFooterRemarks(const QString &idNum, const QString &remarks);
    void UpdateTransmittalCategory(const QString &idNum);
    void writePendingClaimColumns();
    void CheckConfinementDays();
    void txtDays_Change();

    // E-claims and filed status.
    void cmdChkMDR_Click();
    void chkFiled_Click();

    // Packages.
    void cmbpackage_Click();
    void cmbpackage_Change();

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
    void Command1_Click();
    void SplitDiagnosis(QString text);

    // Member, employer and patient fields.
    void txtMemNumber_Enter();
    entry::MemberBoxes memberBoxes() const;
    void cmdMemberList_Click();
    void txtMember_Change(int index);
    void txtMember_Enter(int index);
    void cmdMemFindZip_Click();
    void txtEmplrNumber_Enter();
    void cmdEmployerList_Click();
    void txtPatInfo_Change(int index);
    void txtPatInfo_Enter(int index);
    void cmdFindZip_Click();
    void UpDownAge_Click(int step);
    void optRel_Click();
    void cmbType_Click();
    void txtMedCode_Enter();
    void cmdHelp_Click();
    void cmdUpdateSolvanta_Click();
    bool isExistsPHICTable(const QString &code);

    // Helpers.
    bool outPatient() const;
    QString chosenPackage() const;
    int caseChoice() const;
    void endWaiting();

    // Patient frame.
    QGroupBox *fraPatInfo = nullptr;
    std::array<QLineEdit *, 10> txtPatInfo{};
    QRadioButton *optPatMale = nullptr;
    QRadioButton *optPatFemale = nullptr;
    QGroupBox *fraPTB = nullptr;
    QRadioButton *optPTBYes = nullptr;
    QRadioButton *optPTBNo = nullptr;
    QCheckBox *chkCashMeds = nullptr;
    QGroupBox *fraCase = nullptr;
    std::array<QRadioButton *, 4> optCase{};
    QGroupBox *fraRel = nullptr;
    std::array<QRadioButton *, 4> optRel{};
    QGroupBox *fraCondition = nullptr;
    std::array<QRadioButton *, 2> optCondition{};
    QGroupBox *fraDays = nullptr;
    QLabel *lblDays = nullptr;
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
    QCheckBox *chkMaternity = nullptr;

    // Tabs.
    QTabWidget *stMed = nullptr;
    std::array<QGroupBox *, 4> frmMain{};

    // Member page.
    QLineEdit *txtMemNumber = nullptr;
    std::array<QLineEdit *, 9> txtMember{};
    QDateEdit *dtpBday = nullptr;
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
    QLineEdit *txtEmplrNumber = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QLabel *lblTrackingNumber = nullptr;
    BarcodeControl *BarCodeWiz1 = nullptr;
    QGroupBox *fraTrans = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    QLineEdit *txtMedCode = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdUpdateSolvanta = nullptr;
    std::array<QGroupBox *, 2> ZPOF{};
    std::array<QRadioButton *, 2> optDC{}; // "Pay to the Doctor", "Pay to the Chief"
    std::array<QRadioButton *, 2> optPS{}; // "PAY", "SERVICE"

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

    // Command bar and frames outside the pages.
    QComboBox *cmbPackage = nullptr;
    QComboBox *cmbPackageID = nullptr;
    QString m_storedPackage; // the package id stored for the confinement
    QPushButton *cmdChkMDR = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCharges = nullptr;
    QLabel *lblStatus = nullptr;
    QFrame *fraWait = nullptr;

    // Screen state, reset by each opening.
    bool m_savedOrPrinted = false;
    QTime m_dischargeTime; // the in-patient discharge's time as loaded, kept by the save
    bool m_daysPassed = true;
    QString m_daysCheckText;
    bool m_tabFocusSkip = true;
    bool m_memberFound = false;
    bool m_employerEntry = false;
    entry::MemberLookups m_lookups;
    bool m_codesFound = false;
    bool m_openFailed = false;
    bool m_closingWithoutQuestion = false;
    QString m_computingUser;
    QString m_storedPTB;
    // A tracking number or filed status asked for before the claim had a stored row: written
    // right after the claim record's next save.
    std::optional<QString> m_pendingTrackingNumber;
    std::optional<bool> m_pendingFiled;
};
