#pragma once

#include "entry/claimEntryForm.h"

#include <QString>

class QComboBox;

// The claims clerk's screen for one confinement of the single-package generation (admitted from
// the forms implementation date up to the all-case-rates date): the claim record with its
// patient, member, employer, diagnoses, one case-rate package, charges and doctors. Save stores
// it and closes; Print Form 2 stores it and prints; in e-claims mode the tracking number is
// requested first.
class frmEntry final : public entry::ClaimEntryForm
{
    Q_OBJECT
public:
    explicit frmEntry(QWidget *parent = nullptr);

private:
    QWidget *buildDiagnosisPage() override;
    QWidget *buildChargesPage() override;
    QWidget *buildCommandBar() override;
    void addLastPages() override;
    void setUpDiagnosisGrid() override;
    void loadPackages() override;
    void applyPackageChoice() override;
    QString firstPackageId() const override;
    std::pair<QString, QString> chosenPackages() const override;
    std::vector<int> placeListed(const QStringList &roleCodes, entry::ListedDoctors kind) const override;
    void loadListedCardiologists() override;

    // Packages.
    void cmbpackage_Click();
    void cmbpackage_Change();

    // Charges.
    void geCharges_Totals();

    QComboBox *cmbPackage = nullptr;
    QComboBox *cmbPackageID = nullptr;
    QString m_storedPackage; // the package id stored for the confinement
};
