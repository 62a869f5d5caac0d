#pragma once

#include "entry/claimEntryForm.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

// The claims clerk's screen for one confinement of the All Case Rates era: the claim record
// with its patient, member, employer, diagnoses, case rates, charges and doctors, and the
// confinement details of Claim Form 2. Save stores it and closes; Print Form 2 stores it and
// prints; in e-claims mode the tracking number is requested first.
class frmEntryACR final : public entry::ClaimEntryForm
{
    Q_OBJECT
public:
    explicit frmEntryACR(QWidget *parent = nullptr);

private:
    QWidget *buildDiagnosisPage() override;
    QWidget *buildChargesPage() override;
    QWidget *buildCommandBar() override;
    void addLastPages() override;
    QWidget *buildSpecialPage();
    int addMemberFrames(QGridLayout *inner) override;
    void loadCaseRateCodes() override;
    void setUpDiagnosisGrid() override;
    void loadPackages() override;
    void applyPackageChoice() override;
    void loadConfinementDetails() override;
    QString firstPackageId() const override;
    std::pair<QString, QString> chosenPackages() const override;
    void diagnosisLoaded(int row, const DiagnosisItem &item) override;
    std::vector<int> placeListed(const QStringList &roleCodes, entry::ListedDoctors kind) const override;
    void loadListedCardiologists() override;
    bool checkOwnBoxes() override;
    void saveConfinementDetails() override;
    void saveCaseRateCodes() override;
    void SaveDiagnosis() override;
    ClaimColumnsWritten claimColumnsWritten() const override;

    // Packages and repetitive procedures.
    void cmbpackage_Click(int index);
    void chkProcedure_Click(int index);

    // Charges, diagnoses and the patient's disposition.
    void geCharges_AfterCellEdit();
    void geDx_CellClick();
    void optDisposition_Click();

    // Member page.
    std::array<QRadioButton *, 2> optAccomodation{};
    std::array<QRadioButton *, 6> optDisposition{};
    QLineEdit *txtReferringHCI = nullptr;
    QLineEdit *txtReferringHCIAddress = nullptr;
    QLineEdit *txtReferralReason = nullptr;
    std::array<QRadioButton *, 2> optReferred{};

    // Diagnosis page.
    QLineEdit *txtICDFirst = nullptr;
    QLineEdit *txtICDSecond = nullptr;
    ui::GridEntry *geDx2 = nullptr;

    // Charges page.
    QLineEdit *txtTotalDrugs = nullptr;
    QLineEdit *txtTotalLab = nullptr;
    std::array<QRadioButton *, 3> optPaidBy{};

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

    // Command bar.
    std::array<QComboBox *, 2> cmbpackage{};
    std::array<QComboBox *, 2> cmbPackageID{};
};
