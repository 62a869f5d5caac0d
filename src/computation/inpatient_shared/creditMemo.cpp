/*
 * Keeps a credit memo's box, number and four amounts in step, from the stored memo's return to the
 * record a save fills. `attach` must come first, as the other steps use its controls. `m_loading`
 * tells a tick made by loading from one made by the user: `reset` raises it, and the first loaded
 * tick or `activated` lowers it.
 */
#include "computation/inpatient_shared/creditMemo.h"

#include "computation/inpatient_shared/saveSteps.h"
#include "computation/inpatient_shared/tools.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QLineEdit>

namespace inpatient {

void CreditMemo::attach(QCheckBox *box, QLineEdit *number, QWidget *holder)
{
    m_box = box;
    m_number = number;
    m_holder = holder;
}

void CreditMemo::reset()
{
    m_loading = true;
    m_amounts = {};
}

void CreditMemo::loadStored(const QString &number, const std::array<double, 4> &amounts)
{
    if (number.isEmpty()) {
        m_holder->setEnabled(false);
        return;
    }
    // The tick is made while `m_loading` is still up, so `toggled` asks nothing. The flag is
    // lowered again below because a box already ticked sends no change signal.
    m_box->setChecked(true);
    m_loading = false;
    m_number->setText(number);
    m_amounts = amounts;
}

void CreditMemo::toggled(ui::GridEntry &compute, ui::GridEntry &doctors)
{
    if (!m_box->isChecked()) {
        m_amounts = {};
        m_number->clear();
        m_number->setEnabled(false);
        m_holder->setEnabled(false);
        return;
    }
    if (m_loading) {
        m_loading = false;
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), ui::YesNo | ui::Question,
                   QStringLiteral("MESSAGE")) != ui::Answer::Yes) {
        m_box->setChecked(false);
        return;
    }
    m_amounts = issueCreditMemo(compute, doctors);
    m_holder->setEnabled(true);
    m_number->setEnabled(true);
    m_number->setFocus();
}

void CreditMemo::activated(QCheckBox &late)
{
    if (!m_number->text().isEmpty()) {
        late.setEnabled(true);
        late.setChecked(true);
    }
    m_loading = false;
}

void CreditMemo::fill(ComputationRecord &r) const
{
    r.creditMemo = m_box->isChecked();
    r.cmNumber = m_number->text();
    r.cmAmounts = m_amounts;
}

} // namespace inpatient
