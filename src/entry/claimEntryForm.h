#pragma once

#include "entry/claimScreen.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class BarcodeControl;
struct DiagnosisItem;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace entry {

// The names that tell the twin claim entry screens' shared controls apart.
struct ClaimEntryNames
{
    QString daysFrame;     // the confinement days frame
    QString daysLabel;     // its caption
    QString admittingType; // the "Update Admitting Solvanta Type" frame
    QString payee;         // "Pay to the Doctor", "Pay to the Chief": payee(0), payee(1)
    QString pay;           // "PAY", "SERVICE": pay(0), pay(1)
    bool filedInRed = false;
};

// The claims clerk's screen for one confinement from the forms implementation date on: the
// claim record with its patient, member, employer, diagnoses, charges and doctors. Save stores
// it and closes; Print Form 2 stores it and prints; in e-claims mode the tracking number is
// requested first. The generations of this screen keep only their packages, their diagnosis
// and charges pages and what they store beside the claim record.
class ClaimEntryForm : public ClaimScreen, protected EntryWidgets
{
    Q_OBJECT
public:
    // The application-wide current confinement number (the main window's IdNum).
    static QString IdNum();
    static void setIdNum(const QString &idNum);

    // The code letters of the option groups, as the save stores them.
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;

protected:
    ClaimEntryForm(QWidget *parent, const ClaimEntryNames &names);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- what each generation builds and does its own way ------------------------------------
    // The pages 2 and 3, the command bar, and the pages after the doctors.
    virtual QWidget *buildDiagnosisPage() = 0;
    virtual QWidget *buildChargesPage() = 0;
    virtual QWidget *buildCommandBar() = 0;
    virtual void addLastPages() = 0;
    // The member page's frames below the admitting type; the row that stretches.
    virtual int addMemberFrames(QGridLayout *inner);
    // At opening: after the computing user is known; the diagnosis grid; the packages before
    // the claim is loaded, and their choice applied after it; what the screen keeps beside.
    virtual void loadCaseRateCodes() {}
    virtual void setUpDiagnosisGrid() = 0;
    virtual void loadPackages() = 0;
    virtual void applyPackageChoice() = 0;
    virtual void loadConfinementDetails() {}
    // The first package's id (the total row's caption follows it) and the two stored packages.
    virtual QString firstPackageId() const = 0;
    virtual std::pair<QString, QString> chosenPackages() const = 0;
    // A stored final diagnosis shown in its row.
    virtual void diagnosisLoaded(int, const DiagnosisItem &) {}
    // The rows of the listed doctors, and of the listed cardiologists when none is stored.
    virtual std::vector<int> placeListed(const QStringList &roleCodes, ListedDoctors kind) const = 0;
    virtual void loadListedCardiologists() = 0;
    // Checks of the screen's own boxes before anything is written (the message told).
    virtual bool checkOwnBoxes() { return true; }
    // The screen's own writes in the save, after the doctors; its case-rate codes.
    virtual void saveConfinementDetails() {}
    virtual void saveCaseRateCodes() {}
    virtual void SaveDiagnosis();
    // What the save writes of the claim beside the claim record, by its own statements.
    ClaimColumnsWritten claimColumnsWritten() const override;

    // Builds the screen; the generation's constructor runs it once its own members are set.
    void buildLayout();
    void connectHandlers();

    // ---- shared steps ------------------------------------------------------------------------
    static DoctorRows doctorRows();
    bool outPatient() const;
    int caseChoice() const;
    void GetPatientHistory();
    void SplitDiagnosis(QString text);
    void LoadDoctorInfo();
    void loadDoctorRow(int row);

    // Patient frame.
    QGroupBox *fraRel = nullptr;
    QGroupBox *fraDays = nullptr;
    QLabel *lblDays = nullptr;

    // Member page.
    QLabel *lblTrackingNumber = nullptr;
    BarcodeControl *BarCodeWiz1 = nullptr;
    std::array<QGroupBox *, 2> ZPOF{};
    std::array<QRadioButton *, 2> optPayee{}; // "Pay to the Doctor", "Pay to the Chief"
    std::array<QRadioButton *, 2> optPay{};   // "PAY", "SERVICE"

    // Command bar and frames outside the pages.
    QPushButton *cmdChkMDR = nullptr;
    QFrame *fraWait = nullptr;

    // Screen state, reset by each opening.
    bool m_codesFound = false;
    // Whether the save stores an in-patient's discharge with the time it was loaded with (client
    // QWFT excepted), rather than with the time picker's.
    bool m_keepsLoadedDischargeTime = false;

private:
    QWidget *buildPatientFrame();
    QWidget *buildMemberPage();
    QWidget *buildDoctorsPage();

    // Start-up and closing.
    void startUp() override;
    QString claimNumber() const override { return IdNum(); }

    // Loading.
    void LoadInfo(const QString &idNum);
    void loadStoredClaim(bool outPatient);
    void prefillAdmission();
    void prefillOutPatient();
    void prefillDoctors(bool outPatient, const QString &attendingCode, const QString &attendingName,
                        const QDateTime &admissionDischarge);
    void LoadCardiologists();
    int GetPatientDays(const QString &idNum);

    // Saving.
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    bool checkBeforeWriting(bool save, std::optional<int> &days);
    void LoadSaveInfo();
    void SavePhysician();
    void SaveCardiologist();
    void saveDoctorRows(const QString &procedure, std::initializer_list<int> rows);
    void writePendingClaimColumns();
    void CheckConfinementDays();
    void txtDays_Change();
    // The days frame and its caption in red (the check failed) or black.
    void showDaysFailed(bool failed);

    // E-claims and filed status.
    void cmdChkMDR_Click();
    void chkFiled_Click();
    void endWaiting();

    // Charges.
    void cmdCharges_Click();

    // Doctors.
    void DoctorsGrid_Init();
    void geDoctors_EditKeyPress(int &key);
    void cmdOrder_Click();

    // Diagnoses.
    void cmdMedDiag_Click();

    // Member, employer and patient fields.
    void cmbType_Click();

    ClaimEntryNames m_names;
    QTime m_dischargeTime; // the in-patient discharge's time as loaded
    bool m_daysPassed = true;
    QString m_daysCheckText;
    bool m_memberFound = false;
    bool m_employerEntry = false;
    entry::MemberLookups m_lookups;
    QString m_computingUser;
    QString m_storedPTB;
    // A tracking number or filed status asked for before the claim had a stored row: written
    // right after the claim record's next save.
    std::optional<QString> m_pendingTrackingNumber;
    std::optional<bool> m_pendingFiled;
};

} // namespace entry
