#pragma once

#include "computation/core/scheduleRules.h"

#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QObject;
class QRadioButton;
class QToolButton;

// The case-type boxes and the days box of the in-patient screens, wired alike on every generation.
namespace inpatient {

// The case type's four boxes, A (ordinary) to D (super catastrophic), of which one at most is ticked.
struct CaseButtons
{
    std::array<QRadioButton *, 4> boxes{};

    // "O", "I", "C" or "D" of the ticked box (the later one when several are); empty when none.
    QString code() const;
    // The band of the ticked box (the earlier one when several are); None when none.
    moneyRules::CaseBand band() const;
    // Ticks the band's box (D for any other band); its handling unticks the others.
    void check(moneyRules::CaseBand band) const;
    // A box ticked unticks the other three, then `clicked` runs. `quietly` unticks them without their
    // toggled signals.
    void connectTicks(QObject *context, std::function<void()> clicked, bool quietly = false) const;
};

// The confinement's days box: typing keeps the digits only, the up button adds a day (up to `most`, none
// when 0) and the down button takes one off down to one day.
void connectDaysBox(QObject *context, QLineEdit *days, QToolButton *up, QToolButton *down, int most = 0);

} // namespace inpatient
