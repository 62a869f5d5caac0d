/*
 * Takes the steps an in-patient screen needs when it opens on a confinement: reads the visit,
 * bill, membership type, late-submission mark and stored case, and writes them to the controls it
 * is given. Reading and showing are split for the case: storedCase fills a plain structure, and
 * showStoredCase puts that structure on the screen. The bill goes through the shared ClaimInfo
 * instance, whose summary openBill opens, while showBill copies the amounts of the summary it is
 * handed. The operation size buttons can also react to a tick by writing to the grid.
 */
#include "computation/inpatient_shared/opening.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/shared/computationQueries.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/options.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace mr = moneyRules;

namespace inpatient {

// The flag is looked up last, so a number ending in a digit costs no query: "1234" stops at the
// digit test, "1234A" goes on to GetERFlag. The empty test must stay before back(), which needs at
// least one character.
bool isEmergencyVisit(const QString &idNum)
{
    const QString id = idNum.trimmed();
    return app::isClient(QStringLiteral("ZPOF")) && !id.isEmpty() && !id.back().isDigit() &&
           modTemp::GetERFlag(id) == QLatin1String("W/ ER");
}

// Loads the visit into the OutPatient object of the shared clsPatient instance, which still holds
// it after the return. A visit that does not open gives the defaults: found false and days -1.
EmergencyVisit openEmergencyVisit(const QString &idNum)
{
    EmergencyVisit v;
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    if (!visit.OpenOutPatient(idNum))
        return v;
    v.found = true;
    const PatientLib::PatientPerson &p = visit.Patient;
    v.name = QStringLiteral("%1, %2 %3").arg(p.LastName.trimmed(), p.FirstName.trimmed(), p.MiddleName.trimmed());
    v.idNumber = visit.IDNumber;
    v.hospNum = visit.HospitalNumber.trimmed();
    if (visit.AdmissionDate.isValid())
        v.admitted = values::formatDate(visit.AdmissionDate, QStringLiteral("MM/DD/YYYY"));
    const QString discharge = mdlMembers::GetValidDischargeDate(idNum);
    if (!discharge.trimmed().isEmpty()) {
        const QDateTime d = mdlMembers::parseDateTimeText(discharge);
        v.discharged = values::formatDate(d, QStringLiteral("MM/DD/YYYY"));
        // Counts calendar days without the time of day: 1 March to 4 March gives 3, 60 days are
        // cut to 45, and a discharge before the admission gives 0. QDate::daysTo also answers 0
        // when either date is invalid.
        const qint64 days = visit.AdmissionDate.date().daysTo(d.date());
        v.days = int(days > 45 ? 45 : days < 0 ? 0 : days);
    }
    v.age = patientAge(visit.HospitalNumber);
    return v;
}

QString patientAge(const QString &hospitalNumber)
{
    return modTemp::GetAge(modTemp::GetBirthDate(hospitalNumber));
}

// A saved computation keeps its work rows, and a slashing form other than "1" or "3" clears
// nothing.
void prepareSlashingRows(const QString &idNum, QCheckBox &refresh, std::initializer_list<QWidget *> slashingControls)
{
    const app::HospitalSettings &h = app::hospital();
    if (!h.isAllowSlashing) {
        for (QWidget *w : slashingControls)
            w->hide();
        return;
    }
    if (h.SlashingForm == QLatin1String("1")) {
        if (!modTemp::HasSavedComputation(idNum))
            computationQueries::clearWorkRows(app::cn(), idNum, true);
    } else if (h.SlashingForm == QLatin1String("3")) {
        if (!modTemp::HasSavedComputation(idNum))
            computationQueries::clearWorkRows(app::cn(), idNum, false);
        // Stands outside the test above, so Refresh is locked with a saved computation too.
        refresh.setEnabled(false);
    }
}

void openBill(const QString &idNum)
{
    status(QStringLiteral("Loading Automatic Computation..."));
    ClaimInfo &claim = ClaimInfo::instance();
    // ClaimInfo is shared between openings, so it is connected only when it is not yet.
    if (!claim.connected())
        claim.Connect(app::cn());
    claim.BillSummary().Open(idNum, app::hasSession() ? app::session().EmployeeCode() : QString());
}

void showBill(ui::GridEntry &g, const BillSummary &bill)
{
    // The order must follow grid rows 1 to 4: row r takes amounts[r - 1]. The same category order
    // is used for the credit memo amounts in storedCase.
    const double amounts[] = {bill.RoomAndBoard(), bill.Drugs(), bill.XrayLabOthers(), bill.ORFee()};
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 1, values::formatMask(amounts[r - 1], QStringLiteral("########0.00")));
}

void fillMemberTypes(QComboBox &combo, const QString &admission)
{
    combo.clear();
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(app::cn());
    for (int i = 1; i <= types.Types().Count(); ++i)
        combo.addItem(types.Types().Item(i).Description);
    const int memberType = mdlMembers::GetMemberType(admission);
    // The type number is the 1-based position in the list, so type 3 selects index 2. A number of
    // 0 or beyond the list must set -1 explicitly, because Qt selects the first item added to an
    // empty combo.
    combo.setCurrentIndex(memberType >= 1 && memberType <= combo.count() ? memberType - 1 : -1);
}

bool loadLateSubmission(QCheckBox &late, const QString &admission)
{
    const bool computedInBilling = lateSubmission().ComputationInBilling(admission);
    late.setEnabled(!computedInBilling);
    // A claim computed in billing leaves the tick as it stands; only the lock is set.
    if (!computedInBilling)
        late.setChecked(lateSubmission().IsLate(admission));
    return computedInBilling;
}

// The tests do not exclude each other, so the largest ticked size would win; with none ticked the
// text stays empty.
QString OperationButtons::type() const
{
    QString t;
    if (minor->isChecked())
        t = QStringLiteral("1");
    if (medium->isChecked())
        t = QStringLiteral("2");
    if (major->isChecked())
        t = QStringLiteral("3");
    return t;
}

// Signals are not blocked, so a newly ticked button also runs the reaction set by connectSizes. An
// unknown or empty code leaves the present tick alone.
void OperationButtons::check(const QString &type) const
{
    if (type == QLatin1String("1"))
        minor->setChecked(true);
    else if (type == QLatin1String("2"))
        medium->setChecked(true);
    else if (type == QLatin1String("3"))
        major->setChecked(true);
}

void OperationButtons::clear() const
{
    ui::clearOptions({minor, medium, major});
}

void resetOptions(const FreshOptions &o)
{
    o.sizes.clear();
    {
        // Qt refuses to untick the ticked button of an auto-exclusive group, in which case ticking
        // "No" is what clears "Yes". The block therefore spans both calls, keeping "Yes" silent
        // either way.
        const QSignalBlocker b(o.cataractYes);
        o.cataractYes->setChecked(false);
        o.cataractNo->setChecked(true);
    }
    o.memo->setChecked(false);
    o.memoNumber->clear();
    o.memoFrame->setEnabled(true);
    ui::clearOptions({o.forProcessing, o.forMR});
    {
        const QSignalBlocker b(o.package);
        o.package->setChecked(false);
    }
}

// The lambda holds its own copy of the button pointers, so this structure may go away, but the
// grid is held by reference and must outlive the connection. The connection ends with the context
// object.
void OperationButtons::connectSizes(QObject *context, ui::GridEntry &g, std::function<void()> totals) const
{
    for (QRadioButton *o : {minor, medium, major})
        QObject::connect(o, &QRadioButton::toggled, context, [sizes = *this, o, &g, totals](bool on) {
            // Changing size toggles two buttons, one off and one on; only the one going on may
            // act, or the totals would run twice.
            if (!on)
                return;
            ui::guard([&] {
                const mr::OperationSize size = o == sizes.minor    ? mr::OperationSize::Minor
                                               : o == sizes.medium ? mr::OperationSize::Medium
                                                                   : mr::OperationSize::Major;
                // The amount is worked out from the actual O.R. charge in row 4, column 1. A size
                // without an amount leaves the insurer cell as it was, and the totals still run.
                if (auto amount = mr::operationAmount(size, amountAt(g, 4, 1)))
                    g.setCellText(4, 2, values::formatMask(*amount, QStringLiteral("#########0.00")));
                totals();
            });
        });
}

StoredCase storedCase(const QString &idNum)
{
    StoredCase out;
    const db::Recordset stored = app::cn().Call(QStringLiteral("Medic_GetMemberCaseType"), {idNum});
    if (stored.Eof()) {
        // Without a stored row the suggested letter sets only the band, "C" giving band 3; found
        // stays false and the code empty.
        const QString c = caseType(idNum);
        const char *letters[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i)
            if (c == QLatin1String(letters[i]))
                out.band = mr::CaseBand(i + 1);
        return out;
    }
    out.found = true;
    out.code = stored.text(QStringLiteral("CaseType")).trimmed();
    // The position gives the band, so the order must match the CaseBand values from 1 on: "I" at
    // index 1 becomes band 2. An unlisted code is kept in code while the band stays None.
    const char *codes[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (out.code == QLatin1String(codes[i]))
            out.band = mr::CaseBand(i + 1);
    out.cmNumber = stored.text(QStringLiteral("CMNumber")).trimmed();
    // The amounts are read only with a memo number; otherwise they stay at their initial zeros.
    if (!out.cmNumber.isEmpty()) {
        const char *fields[] = {"RoomBoard", "Drugs", "Others", "OR"};
        for (int i = 0; i < 4; ++i)
            out.cmAmounts[size_t(i)] = db::toDouble(stored.Fields(QString::fromLatin1(fields[i])));
    }
    out.operationType = stored.text(QStringLiteral("OperationType")).trimmed();
    return out;
}

void showStoredCase(const StoredCase &stored, QString &savedCode, const CaseButtons &cases, CreditMemo &memo,
                    const OperationButtons &sizes)
{
    savedCode = stored.code;
    if (stored.band != mr::CaseBand::None)
        cases.check(stored.band);
    // A band that was only suggested ticks the case box above but must not touch the credit memo
    // or the operation size.
    if (stored.found) {
        memo.loadStored(stored.cmNumber, stored.cmAmounts);
        sizes.check(stored.operationType);
    }
}

} // namespace inpatient
