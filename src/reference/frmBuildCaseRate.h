#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/values/money.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

namespace caseRateRules {
// The ID of a new package: one above the highest whole-number ID, never "1" (the row that stands
// for no package), so a file with only that row, or none, gives 2. IDs that are not whole numbers
// are passed over.
qint32 nextPackageId(const QStringList &ids);
// The amount boxes' key filter: what passes of a typed character, given the box's text.
bool amountKeyPasses(QChar key, const QString &boxText);
} // namespace caseRateRules

// "Build File Case Rates": lists, finds, adds and edits the case-rate packages of tbMedPackage.
class frmBuildCaseRate final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmBuildCaseRate(QWidget *parent = nullptr);

    QString SelectedPackageID() const { return m_selected; }
    void LoadCaseRateList();
    void LoadCaseRate(const QString &packageId);
    void ClearEntry();
    bool IsEntryComplete() const;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtSearch_Change();
    void flxPackage_DblClick();
    void cmdAdd_Click();
    // The entries as Save stores them; nullopt after the clerk was told which amount box holds no
    // amount.
    struct Entry
    {
        QString name;
        values::Money pf, amount;
        int status = 0;
        QString type;
        int allowSlashing = 0, zBenefit = 0, allowSecondCR = 0;
        QVariantList columns() const; // Package, PF, Amount, Status, Type and the three flags, in this order
    };
    std::optional<Entry> entry();
    std::optional<values::Money> boxAmount(QLineEdit *box, const QString &caption);
    static void choose(const std::array<QRadioButton *, 2> &pair, bool first);

    QLineEdit *txtCaseRate = nullptr;
    QLineEdit *txtHospital = nullptr;
    QLineEdit *txtPF = nullptr;
    std::array<QRadioButton *, 2> optActive{};
    std::array<QRadioButton *, 2> optSurgical{};
    std::array<QRadioButton *, 2> optAllowSlashing{};
    std::array<QRadioButton *, 2> optZBenefit{};
    std::array<QRadioButton *, 2> optAllowSecondCR{};
    QLineEdit *txtSearch = nullptr;
    ui::FlexGrid *flxPackage = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdNew = nullptr;
    QLabel *lblMessage = nullptr;
    QString m_selected;
    db::LoadedRows m_loaded; // the package row as the entries show it, which Save writes back
};
