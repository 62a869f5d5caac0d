/*
 * Keeps the chosen case rate of each slot in m_slot and turns those rates into the insurer's
 * (column 2) and actual (column 4) amounts of the computation grid. A choice comes in through
 * cmbPackage_Click as a list index or through ComputePackage as a looked-up value; both write the
 * slot first, then run the shared screen steps, then set the buttons. The amounts come from a
 * query on both slots and the bill in column 1. A first slot with id 1 counts as no case rate and
 * locks the second slot's list.
 */
#include "computation/inpatient_case_rate/frmMedComputationACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/packages/maskBoxes.h"
#include "computation/shared/screenSteps.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The case-rate block of the in-patient case-rate screen: the two slots with their lists and pickers,
// the amounts a case rate gives the categories, the saved split and the manual allocation.

using values::Money;
namespace mr = moneyRules;

namespace {

Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::leadingAmount(text));
}

} // namespace

void frmMedComputationACR::LoadPackageList(int slot)
{
    // The box and m_packages are refilled together and in the same order, because cmbPackage_Click
    // uses the box's index directly on m_packages; sorting or filtering one alone would pick the
    // wrong rate.
    cmbPackage[size_t(slot)]->clear();
    m_packages[size_t(slot)] = computationQueries::caseRateList(app::cn(), slot == 1);
    if (m_packages[size_t(slot)].empty())
        lblCaseRates[size_t(slot)]->setText(QStringLiteral("NONE"));
    for (const auto &p : m_packages[size_t(slot)])
        cmbPackage[size_t(slot)]->addItem(p.name);
}

void frmMedComputationACR::LoadPackage(int slot, const QString &packageId)
{
    const auto p = computationQueries::caseRate(app::cn(), packageId.trimmed());
    // An unknown id changes the label alone; m_slot keeps what it held, so Form_Load empties both
    // slots before it calls this.
    if (!p) {
        lblCaseRates[size_t(slot)]->setText(QStringLiteral("NONE"));
        return;
    }
    m_slot[size_t(slot)] = {p->id, p->name, p->slashing, p->hospitalAmount};
    lblCaseRates[size_t(slot)]->setText(p->name);
}

mr::CaseRateAmounts frmMedComputationACR::caseRateResult(const QString &first, const QString &second)
{
    mr::CategoryAmounts bill{};
    for (int r = 1; r <= 4; ++r)
        bill[size_t(r)] = amountAt(r, 1);
    return computationQueries::caseRateAmounts(app::cn(), first, second, bill);
}

double frmMedComputationACR::GetCaseRateAmount(int slot)
{
    // The other slot is sent as 1~1 to keep its rate out of the result. With id 57 and multiplier
    // 2 in slot 0 the query gets 57~2 and 1~1; for slot 1 the rate stays in second position.
    const QString one = QStringLiteral("1~1");
    const QString first =
        slot == 0 ? m_slot[0].id + QStringLiteral("~") + QString::number(intFirstProcMultiplier) : one;
    const QString second =
        slot == 0 ? one : m_slot[1].id + QStringLiteral("~") + QString::number(intSecondProcMultiplier);
    return mr::slotAmount(caseRateResult(first, second)).toDouble();
}

void frmMedComputationACR::SpreadPackageAmount()
{
    // Unlike GetCaseRateAmount this sends both slots at once. The same category amount goes to
    // columns 2 and 4, replacing what rows 1 to 4 held there, and the totals follow last.
    const mr::CaseRateAmounts a =
        caseRateResult(m_slot[0].id + QStringLiteral("~") + QString::number(intFirstProcMultiplier),
                       m_slot[1].id + QStringLiteral("~") + QString::number(intSecondProcMultiplier));
    for (int r = 1; r <= 4; ++r) {
        setCell(r, 2, values::plainNumber(a.categories[size_t(r)]));
        setCell(r, 4, values::plainNumber(a.categories[size_t(r)]));
    }
    ComputeTotals();
}

void frmMedComputationACR::ClearPackageShares()
{
    packages::clearShares(*geCompute, 2, 4); // room and board keeps its share
    ComputeTotals();
}

void frmMedComputationACR::ShowPackageEditBoxes()
{
    packages::placeMaskBoxes(*geCompute, {txtHidePackage.begin(), txtHidePackage.end()}, 1,
                             m_slot[0].id != QLatin1String("1"));
}

bool frmMedComputationACR::HasSavedComputation(const QString &idNum)
{
    return modTemp::HasSavedComputation(idNum.trimmed());
}

void frmMedComputationACR::LoadSavedPackageSplit(const QString &idNum)
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Solvanta.tbMedActual WHERE IDNum = ?"),
        QVariantList{idNum.trimmed()});
    if (r.Eof())
        return;
    // The array is in grid row order: c - 1 picks the field, so MedDrug lands in row 2 and MedOR
    // in row 4.
    const char *fields[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int c = 1; c <= 4; ++c) {
        setCell(c, 2,
                values::formatMask(Money::fromVariant(r.Fields(QString::fromLatin1(fields[c - 1]))),
                                   QStringLiteral("########0.00")));
        // The actual amount is read from the work totals, not from the saved record; a category
        // without a total gets a blank cell, not 0.00.
        setCell(c, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(c)).value_or(QString()));
    }
    // the insurer's and the actual TOTAL follow the rows just written; no other cell changes
    geCompute->totalColumn(2, 5, 2);
    geCompute->totalColumn(4, 5, 4);
}

void frmMedComputationACR::setCataract(bool yes)
{
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

void frmMedComputationACR::ComputePackage(int slot, const QString &value)
{
    const int k = slot == 0 ? 0 : 1;
    // The slot has to be taken first: GetCaseRateAmount builds its query from the slot's id and
    // would otherwise price the previous rate.
    computation::takeLookedUp(m_slot[size_t(k)], m_packages[size_t(k)], value);
    m_slot[size_t(k)].hospitalAmount = values::plainNumber(GetCaseRateAmount(k));
    computation::caseRateLookedUp(computation::caseRateStepsOf(*this), m_slot[size_t(k)].id != QLatin1String("1"));
    if (k == 0) {
        // The seventh entry of the first list (index 6) means cataract; an id that is not in the
        // list leaves -1 and so selects No.
        int position = -1;
        for (int i = 0; i < int(m_packages[0].size()); ++i)
            if (m_packages[0][size_t(i)].id == m_slot[0].id)
                position = i;
        if (position == 6)
            optCataract[0]->setChecked(true);
        else
            optCataract[1]->setChecked(true);
        // Called besides the radio button because toggled fires only on a change of state; going
        // from one non-cataract rate to another would otherwise not set the buttons.
        setCataract(position == 6);
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
    }
}

void frmMedComputationACR::cmbPackage_Click(int slot, int index)
{
    if (index < 0 || index >= int(m_packages[size_t(slot)].size()))
        return;
    m_slot[size_t(slot)] = m_packages[size_t(slot)][size_t(index)];
    lblCaseRates[size_t(slot)]->setText(m_slot[size_t(slot)].name);
    ShowPackageEditBoxes();
    computation::caseRatePicked(computation::caseRateStepsOf(*this), m_slot[size_t(slot)].id != QLatin1String("1"));
    if (!app::isClient(QStringLiteral("ZPOF"))) {
        // These states last only for a pick in the second slot; for the first slot setCataract
        // below sets the same three buttons again.
        const bool f = m_slot[0].slashing.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        cmdSlashing->setEnabled(f);
        cmdPrint34->setEnabled(!f);
        cmdSave->setEnabled(!f);
    }
    if (slot == 0) {
        const bool cataract = index == 6;
        optCataract[cataract ? 0 : 1]->setChecked(true);
        setCataract(cataract);
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
    }
}

void frmMedComputationACR::cmdLookPackage_Click(int slot)
{
    // The flag holds back the checks event() would run on window activation; they run once below,
    // after the look-up has closed and the flag is cleared.
    m_inModal = true;
    screenRequests::open({screens::frmLookUp,
                          {{QStringLiteral("strCase"), slot == 0 ? QStringLiteral("1") : QStringLiteral("2")},
                           {QStringLiteral("strPatType"), QStringLiteral("INPATIENT")}}});
    m_inModal = false;
    activationChecks();
}

bool frmMedComputationACR::endorsed(bool showMessage)
{
    return inpatient::endorsed(lblPatInfo[3]->text(), showMessage);
}

void frmMedComputationACR::cmdManual_Click()
{
    if (endorsed(true))
        return;
    const Money amount = mr::manualAllocationAmount(
        cellMoney(m_slot[0].hospitalAmount), cellMoney(m_slot[1].hospitalAmount), amountAt(1, 2), amountAt(5, 1));
    const QVariantMap p = computation::manualAllocationRequest({m_slot[0].id, m_slot[1].id},
                                                               {lblCaseRates[0]->text(), lblCaseRates[1]->text()},
                                                               amount.toDouble(), QStringLiteral("INPATIENT"), m_idNum);
    m_inModal = true;
    screenRequests::open({screens::frmManualComputation, p});
    m_inModal = false;
    GetCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    activationChecks();
}

void frmMedComputationACR::GetCompensableTotal()
{
    const Money allocated = computationQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    std::vector<Money> bills;
    // Room and board (row 1) takes no part: the allocated total is spread over rows 2 to 4 by
    // their bills, so shares[0] belongs to row 2.
    for (int r = 2; r <= 4; ++r)
        bills.push_back(amountAt(r, 1));
    const mr::Spread s = mr::spreadAllocated(allocated, bills);
    for (int r = 2; r <= 4; ++r) {
        const QString text = values::formatMask(s.shares[size_t(r - 2)], QStringLiteral("0.00"));
        setCell(r, 2, text);
        setCell(r, 4, text);
    }
    ComputeTotals();
}
