#pragma once

#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;
namespace ui {
class GridEntry;
}

namespace inpatient {

struct ComputationRecord;

// The credit memo of the case-rate and dated screens: its box and number, and the four amounts a memo
// moves off the insurer, kept so that a save stores them. `holder` is what the screen locks without a
// memo and unlocks when one is issued (the number box itself, or the frame around the number); the box
// stays outside it, so that the clerk can always tick it.
class CreditMemo
{
public:
    void attach(QCheckBox *box, QLineEdit *number, QWidget *holder);

    // A fresh opening: no amounts, and the box's first tick is the stored memo's, not the user's.
    void reset();
    // The stored memo comes back ticked with its number and amounts; without a number the holder locks.
    void loadStored(const QString &number, const std::array<double, 4> &amounts);
    // The box's handling: unticked, the memo and its amounts go; ticked by the user, after the question
    // the insurer's shares become the memo's amounts and both grids lock.
    void toggled(ui::GridEntry &compute, ui::GridEntry &doctors);
    // After the activation checks: a memo number ticks late submission, and from now on the box's ticks
    // are the user's.
    void activated(QCheckBox &late);
    // The memo's box, number and amounts into the record a save stores.
    void fill(ComputationRecord &r) const;

private:
    QCheckBox *m_box = nullptr;
    QLineEdit *m_number = nullptr;
    QWidget *m_holder = nullptr;
    bool m_loading = true;
    std::array<double, 4> m_amounts{}; // room and board, drugs, others, O.R.
};

} // namespace inpatient
