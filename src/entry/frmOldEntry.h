#pragma once

#include "entry/claimScreen.h"

#include <QString>
#include <QTime>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The claims clerk's screen for one confinement admitted before the forms implementation date:
// the claim record with its patient, member, employer, diagnoses, charges and doctors (four
// physicians, surgeons and anaesthetists, no cardiologists). Save stores it and closes; the
// "Print Option" frame stores it and prints Claim Form 2 on plain paper or on the pre-printed
// form, with or without the maternity care package.
class frmOldEntry final : public entry::ClaimScreen, protected entry::EntryWidgets
{
    Q_OBJECT
public:
    explicit frmOldEntry(QWidget *parent = nullptr);

    // The application-wide current confinement number (the main window's IdNum); no copy.
    static QString IdNum();
    static void setIdNum(const QString &idNum);

protected:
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
    static entry::DoctorRows doctorRows();

    // Opening and closing.
    void startUp() override;
    QString claimNumber() const override { return IdNum(); }
    ClaimColumnsWritten claimColumnsWritten() const override;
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
    void GetPatientHistory();

    // Saving and printing.
    void cmdSave_Click();
    void cmdPrint_Click();
    bool checkDatesPerformed();
    void LoadSaveInfo();
    void SaveDiagnosis();
    void SavePhysician();
    void saveClaimColumns();

    // Charges.
    void geCharges_Totals();
    void cmdCharges_Click();

    // Doctors.
    void DoctorsGrid_Init();
    void geDoctors_EditKeyPress(int &key);
    void cmdOrder_Click();

    // Diagnoses.
    void cmdMedDiag_Click();
    void SplitFinalDiagnosis(QString &text);
    void SplitFinalDiagnosisWithCodes(QString &text);
    void splitIntoGrid(QString text);

    // Member, employer and patient fields.
    void optRel_Click();
    void cmbType_Click();

    // Patient frame.
    QGroupBox *fraPatSex = nullptr;
    QGroupBox *fraRelationship = nullptr;
    QGroupBox *Frame3 = nullptr;

    // Member page.
    QLabel *lblMemberNumber = nullptr; // lblMember(0)

    // Bottom row and the print option frame.
    QGroupBox *fraPrint = nullptr;
    std::array<QRadioButton *, 2> OptPrint{};
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command3 = nullptr;

    // Screen state, reset by each opening.
    bool blnToEmployerNumber = false;
    bool blnToEmployerName = false;
    entry::MemberLookups m_lookups;
    bool blnICDFromFinalDiagnosis = false;
    QString strIsPTB;
    QString m_computingUser;
    QTime m_dischargeTime; // the time the discharge date field carries since the load
};
