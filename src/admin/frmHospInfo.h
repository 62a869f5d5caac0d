#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace admin {

// The package search the screen checks the newborn package with: given a code (empty to
// choose from all), answers whether a package was found and gives its code and description.
// The main window's pickers provide it; without them a stand-in takes a single match only.
using PackageSearch = std::function<bool(const QString &code, QString *foundCode, QString *foundDescription)>;
void setPackageSearch(PackageSearch search);

} // namespace admin

// The hospital information editor: the hospital header, PCF, accounts, administrator, dates
// and switches, saved in one call and taken into this workstation's running settings.
class frmHospInfo final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmHospInfo(QWidget *parent = nullptr);

    // The check a box runs when the focus leaves it (boxes 6 and 9); Cancel keeps the focus there.
    void txtHospInfo_Validate(int Index, bool &Cancel);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accountCheck(bool &cancel);
    void packageCheck(bool &cancel);
    void cmdAccountSearch_Click();
    void cmdNBPSearch_Click();
    void upBeds_UpClick();
    void upBeds_DownClick();
    void cmdSave_Click();
    void cmdClose_Click();
    void validateOnLeave(int index);

    std::array<QLineEdit *, 13> txtHospInfo{};
    QToolButton *upBedsUp = nullptr;
    QToolButton *upBedsDown = nullptr;
    QPushButton *cmdAccountSearch = nullptr;
    QPushButton *cmdNBPSearch = nullptr;
    QDateEdit *dtpFormsDate = nullptr;
    QDateEdit *dtpBenefitsDate = nullptr;
    std::array<QCheckBox *, 2> chkPhase1{};
    QCheckBox *chkReportDescription = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    bool m_listAll = false;
    bool m_validating = false;
    db::LoadedRows m_loaded; // the settings rows as the screen read them at its opening
};
