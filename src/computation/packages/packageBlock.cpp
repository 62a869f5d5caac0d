/*
 * Holds the package chosen for a visit and carries it into the computation grid. The list fills
 * the combo, and a choice by position or a load by id sets the current package, whose flags then
 * drive the caption colours and the buttons. Amounts reach the insurer and Actual columns either
 * spread over the bill or read back from storage. The grid and combo must be attached before the
 * list is loaded or shares are written.
 */
#include "computation/packages/packageBlock.h"

#include "computation/packages/maskBoxes.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using values::Money;

namespace packages {

namespace {

const QString F8 = QStringLiteral("########0.00");

Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::leadingAmount(text));
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

} // namespace

// Anything but the word "True", in any case and with blanks around it, counts as false, an empty
// flag included.
bool truth(const QString &flag)
{
    return flag.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void PackageBlock::attach(ui::GridEntry *grid, QComboBox *combo, QLabel *caseRateCaption, QLabel *zBenefitCaption)
{
    m_grid = grid;
    m_combo = combo;
    m_caseRateCaption = caseRateCaption;
    m_zBenefitCaption = zBenefitCaption;
}

// Adds one box per category row, so it is meant to run once. The parent must be an ancestor of the
// grid, because the boxes are positioned through QWidget::mapTo.
void PackageBlock::createEditBoxes(QWidget *parent)
{
    for (int i = 0; i < m_rows.count(); ++i) {
        QLineEdit *box =
            ui::make<QLineEdit>(parent, QStringLiteral("txtHidePackage(%1)").arg(i), QStringLiteral("0.00"));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->hide();
        m_boxes.push_back(box);
    }
}

void PackageBlock::reset()
{
    m_current = {};
    if (m_grid)
        layMaskBoxes(*m_grid, m_boxes, m_rows.first, 2, false);
}

void PackageBlock::loadList(db::Connection &cn, bool includeCaseRates)
{
    // Filling the combo would otherwise signal a change of selection. Combo row i and m_list[i]
    // stay in step, which choose() relies on.
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_list = packageQueries::packageList(cn, includeCaseRates);
    for (const Entry &p : m_list)
        m_combo->addItem(p.name);
    m_combo->setCurrentIndex(-1);
}

// When no active package has the id, the current package and the combo stay as they were.
bool PackageBlock::load(db::Connection &cn, const QString &packageId)
{
    const auto p = packageQueries::activePackage(cn, packageId.trimmed());
    if (!p)
        return false;
    m_current = *p;
    const QSignalBlocker quiet(m_combo);
    int position = -1;
    for (int i = 0; i < int(m_list.size()); ++i)
        if (m_list[size_t(i)].id == p->id)
            position = i;
    // An active package missing from the list is still current: the selection is emptied and its
    // name is put in as edit text.
    m_combo->setCurrentIndex(position);
    if (position < 0)
        m_combo->setEditText(p->name);
    return true;
}

bool PackageBlock::choose(int index)
{
    if (index < 0 || index >= int(m_list.size()))
        return false;
    m_current = m_list[size_t(index)];
    return true;
}

QString PackageBlock::currentText() const
{
    return m_combo->currentText();
}

void PackageBlock::colourCaptions()
{
    const bool z = truth(m_current.zBenefit);
    const QString red = QStringLiteral("color: rgb(192, 0, 0);");
    const QString highlight = QStringLiteral("color: palette(highlight);");
    if (m_caseRateCaption)
        m_caseRateCaption->setStyleSheet(z ? highlight : red);
    if (m_zBenefitCaption)
        m_zBenefitCaption->setStyleSheet(z ? red : highlight);
}

void PackageBlock::placeEditBoxes()
{
    placeMaskBoxes(*m_grid, m_boxes, m_rows.first, chosen());
}

bool PackageBlock::editBoxesShown() const
{
    return !m_boxes.empty() && maskBoxesShown(*m_boxes.front());
}

// Shares the amount over the bills in column 1 from fromRow to the last row. Column 3 is not
// touched, so the totals must be run afterwards.
bool PackageBlock::spread(Money amount, moneyRules::SpreadRetry retry, int fromRow)
{
    std::vector<Money> bills;
    Money billTotal;
    for (int r = fromRow; r <= m_rows.last; ++r) {
        bills.push_back(cellMoney(m_grid->cellText(r, 1)));
        billTotal += bills.back();
    }
    // Without a bill there is nothing to apportion by; the grid is left unchanged.
    if (billTotal.centavos == 0)
        return false;
    const moneyRules::Spread s = moneyRules::spreadProportional(amount, bills, retry);
    for (int r = fromRow; r <= m_rows.last; ++r) {
        // Shares count from fromRow: with fromRow 2, row 3 takes shares[1].
        const QString text = values::formatMask(s.shares[size_t(r - fromRow)], F8);
        m_grid->setCellText(r, 2, text);
        m_grid->setCellText(r, 4, text);
    }
    return true;
}

void PackageBlock::clearShares(int fromRow)
{
    packages::clearShares(*m_grid, fromRow, m_rows.last);
}

void PackageBlock::copyInsurerToActual(int fromRow)
{
    for (int r = fromRow; r <= m_rows.last; ++r)
        m_grid->setCellText(r, 4, m_grid->cellText(r, 2));
}

bool PackageBlock::loadSavedSplit(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Solvanta.tbMedActual WHERE IDNum = ?"),
        QVariantList{idNum.trimmed()});
    if (r.Eof())
        return false;
    // the stored amounts by category code 1 (room and board) to 4 (O.R.)
    const char *fields[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int row = m_rows.first; row <= m_rows.last; ++row) {
        // With first row 1 and first code 2, row 3 gives code 4 and so reads fields[3], MedOR.
        // Codes must stay within 1 to 4, or the index leaves the array.
        const int code = m_rows.firstCode + row - m_rows.first;
        m_grid->setCellText(
            row, 2, values::formatMask(Money::fromVariant(r.Fields(QString::fromLatin1(fields[code - 1]))), F8));
    }
    for (int row = m_rows.first; row <= m_rows.last; ++row) {
        const int code = m_rows.firstCode + row - m_rows.first;
        // Actual comes from the temporary totals, not from the stored row; a category without one
        // is left blank rather than "0.00".
        m_grid->setCellText(row, 4, modTemp::GetTempActualTotal(idNum, QString::number(code)).value_or(QString()));
    }
    return true;
}

// Slashing is enabled by the package's flag, and the buttons that would bypass it by the opposite.
// The manual button is touched only for TWZ, where Save and Part 3 and 4 are disabled whatever the
// flag; for ZPOF nothing changes.
void PackageBlock::applyButtons(QPushButton *slashing, QPushButton *manual, QPushButton *save,
                                QPushButton *print34) const
{
    const bool flag = truth(m_current.slashing);
    if (client("TWZ")) {
        slashing->setEnabled(flag);
        manual->setEnabled(!flag);
        save->setEnabled(false);
        print34->setEnabled(false);
    } else if (!client("ZPOF")) {
        slashing->setEnabled(flag);
        print34->setEnabled(!flag);
        save->setEnabled(!flag);
    }
}

void PackageBlock::picked(int index, const ChoiceSteps &s)
{
    const QDateTime admitted = mdlMembers::parseDateTimeText(mdlMembers::GetAdmissionDate(s.idNum));
    // An index outside the list, such as -1 for no selection, ends here before any control
    // changes.
    if (!choose(index))
        return;
    if (client("ZQ"))
        placeEditBoxes();
    colourCaptions();
    // The comparison is strict: an admission at exactly the implementation date counts as earlier,
    // and its case frame, shares and totals are left alone.
    if (admitted > app::hospital().BenefitsImplementationDate) {
        if (chosen()) {
            s.caseFrame->setEnabled(false);
            if (client("TWZ"))
                s.clearShares();
            else
                s.spread();
        } else {
            // This step must precede loadSavedSplit, which writes columns 2 and 4 only when a
            // stored row exists.
            if (client("TWZ") && modTemp::GetCFAmount(s.idNum) > 0)
                s.clearShares();
            s.caseFrame->setEnabled(true);
            loadSavedSplit(app::cn(), s.idNum);
        }
        // Runs after either branch, since both may have rewritten the shares the totals are made
        // from.
        s.totals();
    }
    // The buttons and the cataract answer follow the choice whatever the admission date. The
    // answer goes by list position, index 6 being yes, so it depends on the order of the loaded
    // list.
    applyButtons(s.slashing, s.manual, s.save, s.print34);
    (index == 6 ? s.cataractYes : s.cataractNo)->setChecked(true);
}

} // namespace packages
