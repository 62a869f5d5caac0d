/*
 * Steps the computation screens share around case rates: showing saved answers, taking a looked-up
 * package into a slot, and resetting shares, totals and buttons after a choice. The screens pass
 * in their controls and callbacks, so the order of steps is decided here and the work is done
 * there. The admission date and the client code select the path.
 */
#include "computation/shared/screenSteps.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace computation {

void showSavedAnswers(const SavedAnswerControls &c, const QString &ptb, bool maximize, bool cataract)
{
    // Only an exact "N" ticks button 0; an empty or other value ticks button 1.
    c.hospitalClaim[ptb == QLatin1String("N") ? 0 : 1]->setChecked(true);
    c.maximize->setChecked(maximize);
    // A cataract answer also opens save and print and closes slashing; otherwise those buttons
    // stay as they stand.
    if (cataract) {
        c.cataract[0]->setChecked(true);
        c.save->setEnabled(true);
        c.print34->setEnabled(true);
        c.slashing->setEnabled(false);
    } else {
        c.cataract[1]->setChecked(true);
    }
}

namespace {

bool afterBenefits(const QString &idNum)
{
    // Strictly later: an admission at the very moment of the implementation date does not count.
    return mdlMembers::parseDateTimeText(mdlMembers::GetAdmissionDate(idNum)) >
           app::hospital().BenefitsImplementationDate;
}

// No case rate: TWZ with a CF amount clears the shares first; the case type unlocks and the saved split
// shows again.
void noCaseRate(const CaseRateSteps &s)
{
    if (app::isClient(QStringLiteral("TWZ")) && modTemp::GetCFAmount(s.idNum) > 0)
        s.clearShares();
    s.caseFrame->setEnabled(true);
    s.savedSplit();
}

} // namespace

void takeLookedUp(computationQueries::CaseRateEntry &slot, const std::vector<computationQueries::CaseRateEntry> &list,
                  const QString &value)
{
    // The looked-up value is one less than the package ID: "4" selects ID "5", and a value that
    // reads as 0 gives "1", no case rate.
    slot.id = QString::number(qint64(values::val(value)) + 1);
    for (const computationQueries::CaseRateEntry &p : list)
        if (p.id == slot.id) {
            slot.name = p.name;
            slot.slashing = p.slashing;
        }
}

QVariantMap manualAllocationRequest(const std::array<QString, 2> &ids, const std::array<QString, 2> &captions,
                                    double amount, const QString &patientType, const QString &idNum)
{
    QVariantMap p{{QStringLiteral("PackageID"), ids[0]}};
    QString package = captions[0];
    if (captions[1] != QLatin1String("NONE"))
        p.insert(QStringLiteral("PackageIDSecondary"), ids[1]);
    // Captions "X" and "Y" become "X and Y"; a second caption of "NONE" in any case leaves the
    // first alone.
    if (captions[1].toUpper() != QLatin1String("NONE"))
        package += QStringLiteral(" and ") + captions[1];
    p.insert(QStringLiteral("PackageAmount"), amount);
    p.insert(QStringLiteral("Package"), package);
    p.insert(QStringLiteral("PatientType"), patientType);
    p.insert(QStringLiteral("IdNum"), idNum);
    return p;
}

void caseRateLookedUp(const CaseRateSteps &s, bool chosen)
{
    // The date governs the shares and totals only; the button states further down are set for
    // earlier admissions too.
    if (afterBenefits(s.idNum)) {
        if (chosen) {
            s.caseFrame->setEnabled(false);
            // TWZ does not spread the case rate: its shares are cleared, and below the manual
            // button opens while save and print close.
            if (app::isClient(QStringLiteral("TWZ"))) {
                s.clearShares();
            } else {
                s.showBoxes();
                s.spread();
            }
        } else {
            noCaseRate(s);
        }
        // Comes last because the branches above may have changed the shares it adds up.
        s.totals();
    }
    if (app::isClient(QStringLiteral("TWZ"))) {
        s.slashing->setEnabled(false);
        s.manual->setEnabled(true);
        s.save->setEnabled(false);
        s.print34->setEnabled(false);
    } else if (!app::isClient(QStringLiteral("ZPOF"))) {
        s.slashing->setEnabled(false);
        s.print34->setEnabled(true);
        s.save->setEnabled(true);
    }
}

void caseRatePicked(const CaseRateSteps &s, bool chosen)
{
    // Unlike caseRateLookedUp, an earlier admission changes nothing here, and no button is touched
    // on either path.
    if (!afterBenefits(s.idNum))
        return;
    if (chosen) {
        s.caseFrame->setEnabled(false);
        s.spread();
    } else {
        noCaseRate(s);
    }
    s.totals();
}

void recapUnlessCaseRate(const QString &firstPackageId, const std::function<void()> &recap)
{
    // "1" is the ID that stands for no case rate.
    if (firstPackageId == QLatin1String("1"))
        recap();
}

void savedSplitAtOpening(bool caseRateChosen, bool computedAfresh, const std::function<void()> &savedSplit,
                         const std::function<void()> &patientShares)
{
    // A computation not made afresh gets its saved split whether or not it has a case rate. One
    // made afresh gets it only with a case rate, followed by the patient shares; without one,
    // neither callback runs.
    if (!computedAfresh) {
        savedSplit();
        return;
    }
    if (!caseRateChosen)
        return;
    savedSplit();
    patientShares();
}

} // namespace computation
