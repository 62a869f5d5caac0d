#pragma once

#include "entry/claimScreen.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The claims clerk's screen for a claim that the member files with the insurer directly: the
// claim record of one confinement with its patient, member, employer, diagnoses, charges and
// doctors. Save stores it and closes; Print Form 2 and Print Waiver store it and print, the
// screen staying open. "NEW" opens an empty filing, which its first save numbers.
class frmDirect final : public entry::ClaimScreen
{
    Q_OBJECT
public:
    explicit frmDirect(QWidget *parent = nullptr);

    // The confinement number to open, or "NEW"; after a new filing's first save, its number.
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

    // The transaction dates as Claim Form 2 and the waivers print them.
    QList<QDate> transactionDates() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    QWidget *buildPatientFrame();
    QWidget *buildMemberPage();
    QWidget *buildDiagnosisPage();
    QWidget *buildChargesPage();
    QWidget *buildDoctorsPage();
    QWidget *buildTBDotsPage();
    QWidget *buildWaiverPage();
    QWidget *buildCommandBar();
    void connectHandlers();

    // Opening, tabs and closing.
    void startUp() override;
    QString claimNumber() const override { return isNewFiling() ? QStringLiteral("NEW") : m_idNum; }
    ClaimColumnsWritten claimColumnsWritten() const override;
    void setUpGrids();
    void cmbType_Click();
    void optRel_Click();
    void UpDownAge_Click(int step);
    void optTBDots_Click();
    void geCharges_Totals();
    void cmdDelete_Click();
    void dtTransaction_Enter();

    // Loading.
    void LoadInfo(const QString &idNum);
    void loadSavedClaim();
    void prefill(bool admission);
    void fillMemberBoxes();
    static entry::DoctorRows doctorRows();
    void showNewFiling();

    // Saving.
    bool isNewFiling() const;
    void LoadSaveInfo();
    // The writes of one save or print in one transaction, the patient days among them when given;
    // false after a failure (told).
    bool writeClaim(std::optional<int> patientDays, bool category, bool afterSave);
    void cmdSave_Click();

    // Claim flags.
    void LoadSaveTBDots(const QString &mode, const QString &idNum);
    void Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType);
    void UpdateTransmittalCategory(const QString &idNum);
    void UpdateSolvantaType(const QString &idNum, const QString &code);
    void LoadAdmSolvantaType();
    int GetSavedPatientDays(const QString &idNum);

    // Look-ups.
    void txtMemNumber_Enter();
    void cmdMemberList_Click();
    void txtMember_Enter(int index);
    void cmdMemFindZip_Click();
    void txtEmplrNumber_Enter();
    void cmdEmployerList_Click();
    void txtPatInfo_Enter(int index);
    void cmdFindZip_Click();
    void geDoctors_KeyPress(int &key);
    void geDoctors_LeaveCell();
    void geDoctors_LookupRequest();
    void doctorFill(int row);
    void clearDoctorRow(int row);
    void cmdHelp_Click();
    void cmdUpdateSolvanta_Click();
    void cmdMedDiag_Click();
    void Command1_Click();

    // Printing.
    void cmdPrintClaim_Click();
    void cmdWaiver_Click();
    void cmdPrint_Click();
    void optWaiver_Click(int option);
    void cmdPrintWaiver_Click();
    int waiverOption() const;

    // Patient frame.
    QLabel *lblType = nullptr;
    QGroupBox *fraRelationship = nullptr;
    QRadioButton *optTBDotsYes = nullptr;
    QRadioButton *optTBDotsNo = nullptr;
    std::array<QGroupBox *, 2> ZPOF{};
    std::array<QRadioButton *, 2> optPS{}; // "PAY", "SERVICE"
    std::array<QRadioButton *, 2> optDC{}; // "Pay to the Doctor", "Pay to the Chief"

    // Member tab.
    QLabel *lblMember0 = nullptr;

    // Waiver tab.
    QLabel *lblORNumber = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QLabel *lblAmount = nullptr;
    QLineEdit *txtAmount = nullptr;
    std::array<QRadioButton *, 2> optSingle{};
    QLabel *lblExams = nullptr;
    QLineEdit *txtExaminations = nullptr;
    QLabel *lblTransaction = nullptr;
    QDateEdit *dtTransaction = nullptr;
    QListWidget *lstTransDates = nullptr;
    QPushButton *cmdDelete = nullptr;

    // Buttons and the print frames.
    QPushButton *cmdWaiver = nullptr;
    QGroupBox *fraPrint = nullptr;
    std::array<QRadioButton *, 2> OptPrint{}; // "Pre-printed", "Printed"
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command3 = nullptr;
    QGroupBox *fraWaiver = nullptr;
    std::array<QRadioButton *, 4> optWaiver{};
    QPushButton *cmdPrintWaiver = nullptr;
    QPushButton *cmdClose = nullptr;

    // Screen state.
    QString m_idNum = QStringLiteral("NEW");
    QString m_memberLookedUp; // the member number of the last look-up
    // An admitting type chosen while the filing had no number yet: stored with its first save.
    std::optional<QString> m_pendingAdmType;
};
