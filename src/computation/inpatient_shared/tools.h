#pragma once

#include "platform/ui/screenNames.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <initializer_list>

class QObject;
class QWidget;
class SlashingOpener;
namespace ui {
class GridEntry;
}

// The prints and hand-offs of the in-patient screens.
namespace inpatient {

// The status bar's text ("" clears it).
void status(const QString &text);

// Opens the report viewer on a report of the confinement; `extra` adds the request's further properties.
void openView(int report, const QString &idNum, bool tentative, const QVariantMap &extra = {});

// What a Part 3 and 4 print takes beside its report number: the patient's name, the claim's total
// deduction and doctors' fees (empty when nothing), and the patient's hospital number and room.
QVariantMap claimTotalsRequest(const QString &idNum, const QString &admission, const QString &patientName);

// The grid as it stands, unsaved, into the user's tentative row ("Medic_InsertDumpActual") under the
// admission's and hospital numbers, with the case code, the RVS label and the RUV points.
void dumpTentative(const QString &idNumber, const QString &hospNum, const ui::GridEntry &g, const QString &caseCode,
                   const QString &rvs, double ruv);

// What a computation screen hands the slashing screen.
struct SlashingRequest
{
    QString admission;    // the admission number
    QString caseCode;     // "O", "I", "C", "D" or empty
    QString medType;      // the membership type number ("0" when none is chosen)
    bool refresh = false; // "&Refresh" ticked
    // The slashing screen writes its results back into the opener; the earliest screens send false.
    bool newCircularPatient = true;
};

// The slashing screen the setting names: "2" the slashing with the pharmacy's rows, "3" the slashing
// with late charges, any other the older slashing screen.
screens::Name slashingScreen(const QString &slashingForm);

// Opens the slashing screen of the settings, `opener` handing itself over. With "&Refresh" ticked the
// confinement's slashing rows are cleared first (the pharmacy's kept on "2"; none on "3"). True when the
// computation should read the claimable amounts again (a screen left in viewing mode says no).
bool openSlashing(QObject *opener, const SlashingRequest &request);

// The installation's calculator program, or a message when none is set or it does not start.
void startCalculator();

// "&Recompute": after the user's validation, the server slashes the claim again. False when the
// validation was not passed.
bool recomputeSlashing(const QString &admissionNumber);

// Credit memo: the insurer's shares of the four categories become the memo's amounts (returned), the
// insurer column 0.00 and the patient pays the bill; the doctors' insurer fees are emptied and both
// grids take no more entry.
std::array<double, 4> issueCreditMemo(ui::GridEntry &compute, ui::GridEntry &doctors);

// The notices' layout: each control stands `shift` pixels below its designed top (its top at the first
// call), however often the screen, which lives for the whole run, is laid out again.
void placeBelowDesignedTop(std::initializer_list<QWidget *> controls, int shift);

} // namespace inpatient
