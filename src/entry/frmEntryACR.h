#pragma once

#include "entry/entryShared.h"
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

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

// The claims clerk's screen for one confinement of the All Case Rates era: the claim record
// with its patient, member, employer, diagnoses, case rates, charges and doctors, and the
// confinement details of Claim Form 2. Save stores it and closes; Print Form 2 stores it and
// prints; in e-claims mode the tracking number is requested first.
class frmEntryACR final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmEntryACR(QWidget *parent = nullptr);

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
    QWidget *buildSpecialPage();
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
    void GetICDRVSInfo();
    void GetRVSInfo(bool found);
    bool GetDiagnosis(const QString &idNum);
    void GetDiagnosisLaterality(const QString &idNum, const QString &diagId, int row);
    void GetPatientHistory();
    void LoadPackageList();
    void LoadSecondPackageList();
    void LoadPackage(const QString &packageId);
    void LoadSecondPackage(const QString &packageId);
    int GetPatientDays(const QString &idNum);
    void LoadAdmSolvantaType();
    void LoadConfinementInfo();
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
    void SaveConfinementInfo();
    void SaveFooterRemarks(const QString &idNum, const QString &remarks);
    void UpdateTransmittalCategory(const QString &idNum);
    void writePendingClaimColumns();
    void CheckConfinementDays();
    void txtDays_Change();

    // E-claims and filed status.
    void cmdChkMDR_Click();
    void chkFiled_Click();

    // Packages and repetitive procedures.
    void cmbpackage_Click(int index);
    void chkProcedure_Click(int index);

    // Charges.
    void geCharges_AfterCellEdit();
    void cmdCharges_Click();

    // Doctors.
    void DoctorsGrid_Init();
    void geDoctors_EditKeyPress(int &key);
    void geDoctors_LeaveCell();
    void geDoctors_LookupRequest();
    bool lookUpDoctor(int row, const QString &code, bool pickWhenUnknown);
    void cmdOrder_Click();
    void cmdServicesEntry_Click();

    // Diagnoses.
    void geDx_EditKeyPress(int &key);
    void geDx_LeaveCell();
    void geDx_CellClick();
    void cmdICDSearch_Click();
    QString GetICDDescription(const QString &code);
    void cmdMedDiag_Click();
    void Command1_Click();
    void SplitDiagnosis(QString text);

    // Member, employer and patient fields.
    void txtMemNumber_Enter();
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
    void UpdateSolvantaType(const QString &idNum, const QString &code);
    bool isExistsPHICTable(const QString &code);
    void optDisposition_Click();

    // Helpers.
    entry::MemberBoxes memberBoxes() const;
    bool outPatient() const;
    QString chosenPackage(int index) const;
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
    std::array<QRadioButton *, 2> optAccomodation{};
    std::array<QRadioButton *, 6> optDisposition{};
    QLineEdit *txtReferringHCI = nullptr;
    QLineEdit *txtReferringHCIAddress = nullptr;
    QLineEdit *txtReferralReason = nullptr;
    std::array<QRadioButton *, 2> optReferred{};
    std::array<QGroupBox *, 2> ZPOF{};
    std::array<QRadioButton *, 2> optPayee{}; // "Pay to the Doctor", "Pay to the Chief"
    std::array<QRadioButton *, 2> optPay{};   // "PAY", "SERVICE"

    // Diagnosis page.
    QLineEdit *txtICDFirst = nullptr;
    QLineEdit *txtICDSecond = nullptr;
    QLineEdit *txtAdmDx = nullptr;
    QPushButton *cmdMedDiag = nullptr;
    QPushButton *cmdICDSearch = nullptr;
    QLineEdit *txtIllnessCode = nullptr;
    QLineEdit *txtRVS = nullptr;
    ui::GridEntry *geDx = nullptr;
    ui::GridEntry *geDx2 = nullptr;

    // Charges page.
    ui::GridEntry *geCharges = nullptr;
    QLineEdit *txtFooter = nullptr;
    QLineEdit *txtTotalDrugs = nullptr;
    QLineEdit *txtTotalLab = nullptr;
    std::array<QRadioButton *, 3> optPaidBy{};

    // Doctors page.
    ui::GridEntry *geDoctors = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdServicesEntry = nullptr;
    QPushButton *cmdOrder = nullptr;

    // Special consideration page.
    std::array<QCheckBox *, 8> chkProcedure{};
    std::array<QLineEdit *, 8> txtProcedures{};
    QLineEdit *txtZBenefit = nullptr;
    std::array<QRadioButton *, 2> optTBDots{};
    std::array<QRadioButton *, 3> optNewbornCP{};
    std::array<QDateEdit *, 5> dpABPackage{};
    std::array<QDateEdit *, 4> dpMCPPackage{};
    std::array<QCheckBox *, 9> chkEssentialNBCare{};
    QLineEdit *txtLaboratoryNumber = nullptr;

    // Command bar and frames outside the pages.
    std::array<QComboBox *, 2> cmbpackage{};
    std::array<QComboBox *, 2> cmbPackageID{};
    QPushButton *cmdChkMDR = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdCharges = nullptr;
    QLabel *lblStatus = nullptr;
    QFrame *fraWait = nullptr;

    // Screen state, reset by each opening.
    bool m_savedOrPrinted = false;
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
