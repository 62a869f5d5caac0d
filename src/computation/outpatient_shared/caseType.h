#pragma once

#include "computation/core/outpatientRules.h"

#include <QString>

#include <array>
#include <functional>

class QObject;
class QRadioButton;
class QWidget;

// The "Case &Type" frame of the out-patient computation screens: the radios A to D and what a change of
// case does to the grid's amounts. What differs between the screens comes in as a parameter.
namespace outpatient {

class CaseTypeRadios
{
public:
    CaseTypeRadios() = default;
    // the radios' handling refers to this object
    CaseTypeRadios(const CaseTypeRadios &) = delete;
    CaseTypeRadios &operator=(const CaseTypeRadios &) = delete;

    // The four radios "optOrdinary" to "optD" side by side in `frame`; none is ticked, which is a state
    // of its own (they are not exclusive by themselves).
    void build(QWidget *frame);
    // Ticking a radio clears the other three, then runs `ticked` (guarded, under `context`).
    void onTicked(QObject *context, const std::function<void()> &ticked);

    // The ticked radio's band, None when none is ticked.
    moneyRules::CaseBand band() const;
    // Ticks the band's radio (D for D and None); its handling clears the other three.
    void select(moneyRules::CaseBand band);
    // "O", "I", "C" or "D" of the ticked radio; empty when none is.
    QString code() const;
    // Ticks the radio of a stored case "O", "I", "C" or "D"; any other code ticks none.
    void selectCode(const QString &code);
    // "Ordinary Case" to "Super Catastrophic Case" of the ticked radio, as the screens' questions name it.
    QString name() const;

    // The radios A to D, for the screens' signal blockers and resets.
    const std::array<QRadioButton *, 4> &buttons() const { return m_radios; }
    QRadioButton *ordinary() const { return m_radios[0]; }

private:
    std::array<QRadioButton *, 4> m_radios{};
};

// A change of case type, for the grid's amounts: with the visit's stored computation loaded the screen
// shows it (`showStored`) for the stored case and on the first change, and otherwise asks "Do you want
// to compute under <caseName>"; the fresh amounts (`computeFresh`) come on yes or when nothing is
// stored. `firstChange` is cleared by the first change, `storedFound` set when a computation is stored.
// True when fresh amounts were computed.
struct CaseTypeChange
{
    QString idNum;
    QString caseCode;   // the case now ticked
    QString caseName;   // as the question names it
    QString storedCase; // the stored computation's case
};
bool loadAmountsForCase(const CaseTypeChange &change, bool &firstChange, bool &storedFound,
                        const std::function<void()> &showStored, const std::function<void()> &computeFresh);

} // namespace outpatient
