/*
 * Saves a visit's out-patient computation together with its log line, flags, doctors' fees and
 * slashing data. saveComputation passes a callback to saveLoaded; the callback refuses endorsed
 * visits and unreadable amounts before anything is written, then writes the log and calls store.
 * Reasons for a refusal travel out in local variables, so the message appears after saveLoaded has
 * returned. readDoctors turns grid rows into the doctor list a SaveRequest carries.
 */
#include "computation/outpatient_shared/saveComputation.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/saveRules.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"

namespace outpatient {

namespace {

bool isClient(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// The flags and the one package, where the generation has one, of a visit's stored computation (no
// second slot).
void updateFlagsOnePackage(db::Connection &cn, const QString &shown, bool hospitalClaim, std::optional<bool> maximize,
                           bool cataract, std::optional<QString> package)
{
    // Package and maximize join the SET list only when they hold a value; otherwise the stored
    // columns keep what they have. The WHERE is added last for that reason.
    QString sql = QStringLiteral("UPDATE Solvanta.tbMedActual SET isPTB = :ptb, isCataract = :cataract");
    db::Params params{{QStringLiteral(":ptb"), hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N")},
                      {QStringLiteral(":cataract"), cataract ? 1 : 0},
                      {QStringLiteral(":id"), shown.trimmed()}};
    if (package) {
        sql += QStringLiteral(", PackageID = :p1");
        params.push_back({QStringLiteral(":p1"), package->trimmed()});
    }
    if (maximize) {
        sql += QStringLiteral(", isMaximize = :maximize");
        params.push_back({QStringLiteral(":maximize"), *maximize ? 1 : 0});
    }
    cn.Execute(sql + QStringLiteral(" WHERE IDNum = :id"), params);
}

// The save's log line: new, or saved again by the same or another user.
void writeSaveLog(db::Connection &cn, const QString &idNum, bool recomputeTicked)
{
    // Starts from the remark of a first save and replaces it when a computation already exists.
    // This has to run before store, or the computation being saved now would pass for an earlier
    // one.
    QString remark = saveRules::logRemark(false, true, false, {});
    if (modTemp::HasSavedComputation(idNum)) {
        const QString by = mdlMembers::GetComputationUser(idNum).trimmed();
        remark = saveRules::logRemark(true, by == employee().trimmed(), recomputeTicked, modTemp::GetUserName(by));
    }
    cn.Call(QStringLiteral("Medic_SaveComputedLog"), {idNum, employee(), remark});
}

// The stored computation and everything it carries, inside the caller's transaction.
void store(db::Connection &cn, const SaveRequest &q)
{
    const app::HospitalSettings &h = app::hospital();
    // Most calls here take `id`, but SaveOutPatient takes visitNumber, and the flags, late
    // submission and adjustment clearing take `shown`. Keep each call with its own number.
    const QString &id = q.idNum;
    // The three helpers are called with 0, 1 and 2, so the request must carry at least three rows.
    const auto bill = [&q](int r) { return q.rows[size_t(r)].bill.toDouble(); };
    const auto insurer = [&q](int r) { return q.rows[size_t(r)].insurer.toDouble(); };
    const auto patient = [&q](int r) { return q.rows[size_t(r)].patient.toDouble(); };
    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    // Comes first because the flag updates below change the row it stores. A false result is
    // turned into an exception, so none of the following steps run on a computation that was not
    // stored.
    if (!actual.SaveOutPatient(q.visitNumber, q.visitHospNum, 0, bill(0), bill(1), bill(2), 0, insurer(0), insurer(1),
                               insurer(2), 0, patient(0), patient(1), patient(2), employee(), q.claimCode, 2, q.ruv,
                               q.rvsCode, true, 0))
        throw db::Error(QStringLiteral("The computation of %1 could not be stored.").arg(id));
    // secondPackage holds a value only for screens with a second slot. Without it the one-package
    // update runs, and for the earliest screen PackageID is left out altogether.
    if (q.secondPackage)
        outpatientQueries::updateComputationFlags(cn, q.shown, q.hospitalClaim, q.maximize, q.cataract, q.firstPackage,
                                                  *q.secondPackage);
    else
        updateFlagsOnePackage(cn, q.shown, q.hospitalClaim, q.maximize, q.cataract,
                              q.earliest ? std::nullopt : std::optional<QString>(q.firstPackage));
    cn.Call(QStringLiteral("Medic_UpdateCaseType"), {id, q.caseCode});
    // List positions start at 0 and stored types at 1, so index 0 is written as "1". With nothing
    // selected the stored positive code is written back, and "0" remains when there is none.
    QString memberType = QStringLiteral("0");
    if (q.memberTypeIndex >= 0) {
        memberType = QString::number(q.memberTypeIndex + 1);
    } else {
        // a stored type the list does not hold stays as it is
        const db::Recordset stored = cn.Call(QStringLiteral("Medic_GetMemberType"), {id});
        const int code = stored.Eof() ? 0 : db::toInt(stored.Fields(QStringLiteral("MemberType")));
        if (code > 0)
            memberType = QString::number(code);
    }
    cn.Call(QStringLiteral("Medic_UpdateMemberType"), {id, memberType});
    // A save without a memo removes the one an earlier save may have left.
    if (q.creditMemo)
        cn.Call(QStringLiteral("Medic_SaveCM"),
                {id, q.creditMemoAmounts[0], q.creditMemoAmounts[1], q.creditMemoAmounts[2], q.creditMemoAmounts[3],
                 q.creditMemoNumber.trimmed(), employee()});
    else if (!q.earliest) // the earliest screen has no credit memo to take back
        outpatientQueries::deleteCreditMemo(cn, id);
    if (isClient("TWK"))
        cn.Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                {id, modTemp::GetUserName(employee()), QStringLiteral("2"), QString(), employee()});
    lateSubmission().UpdateLateSubmission(q.shown, q.late);
    // The old fees go before saveDoctorFees writes the new ones at the end, so a doctor taken out
    // of the grid does not linger.
    outpatientQueries::deleteActualDoctors(cn, id);
    if (h.isAllowSlashing) {
        // Form "3" needs the one procedure call. Other forms read the distribution flag to choose
        // the procedure, then drop the compensable rows and run the automatic computation; keep
        // this order, as the flag comes from the same table.
        if (h.SlashingForm != QLatin1String("3")) {
            const bool distributed = outpatientQueries::slashingDistributed(cn, id);
            cn.Call(distributed ? QStringLiteral("Medic_SavePHICSOANew") : QStringLiteral("Medic_SavePHICSOA"),
                    {id, employee()});
            outpatientQueries::deleteCompensableItems(cn, id);
            if (isClient("TQRW"))
                cn.Call(QStringLiteral("Medic_AutoComputeNonCompensableNew"), {id});
            else
                cn.Call(QStringLiteral("Medic_AutoComputeNonCompensable"), {id, employee()});
        } else {
            cn.Call(QStringLiteral("Medic_SavePHICSOA"), {id, employee()});
        }
    }
    computationQueries::clearAdjust(cn, q.shown);
    if (isClient("TQRW"))
        outpatientQueries::deleteDoctorBillLines(cn, id, q.earliest ? QStringLiteral("MF") : QStringLiteral("MD"));
    // The same flag decides the full delete and is passed to saveDoctorFees, so both must keep
    // using one value.
    const bool clearEveryDoctor = isClient("KWV") && !q.earliest;
    if (clearEveryDoctor)
        cn.Call(QStringLiteral("Medic_DeleteDoctor"), {id.trimmed()});
    computationQueries::saveDoctorFees(cn, id, q.doctors, employee(), clearEveryDoctor);
}

} // namespace

std::vector<SaveRequest::Doctor> readDoctors(const ui::GridEntry &g)
{
    std::vector<SaveRequest::Doctor> out;
    // Row 0 is the header. A row without a code is left out even if it holds fees or a role, and
    // the name is not carried over.
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.cellText(r, 0).trimmed().isEmpty())
            out.push_back({g.cellText(r, 0), g.cellText(r, 2), g.cellText(r, 3), g.cellText(r, 4)});
    return out;
}

void showEndorsedRefusal()
{
    ui::msgBox(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. "
                              "Kindly asked permission from TUGL to Adjust the Account."),
               ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
}

computation::SaveOutcome saveComputation(const SaveRequest &q, const ui::GridEntry &grid, db::LoadedRows &loaded,
                                         bool recomputeTicked)
{
    using computation::SaveOutcome;
    db::Connection &cn = app::cn();
    // A refusal is told once the transaction has let go of the rows it locked.
    bool endorsed = false;
    QString notANumber;
    const db::LoadedRows::Saved saved = computationQueries::saveLoaded(cn, loaded, [&] {
        // Asked inside the callback and not beforehand, so the answer belongs to the same
        // transaction as the writes that depend on it.
        const computationQueries::Endorsement e = computationQueries::endorsement(cn, q.shown);
        // A visit without a patient record is an error, not a refusal, and leaves by exception
        // instead of one of the outcomes below.
        if (!e.found)
            throw db::Error(QStringLiteral("The visit %1 has no patient record.").arg(q.shown));
        // Amounts are checked only when the visit is not endorsed, so the endorsement message wins
        // when both apply. Returning false here comes before the first write.
        endorsed = e.endorsed;
        if (!endorsed)
            notANumber = amountNotANumber(grid);
        if (endorsed || !notANumber.isEmpty())
            return false;
        status(QStringLiteral("Saving Solvanta Computations..."));
        // Lives until the callback ends, whether by return or by an exception from store.
        StatusReset clearStatus;
        writeSaveLog(cn, q.idNum, recomputeTicked);
        store(cn, q);
        return true;
    });
    if (saved == db::LoadedRows::Saved::Written)
        return SaveOutcome::Saved;
    // Written and Moved are handled first, so what remains is the callback's own refusal: either
    // `endorsed` is set or notANumber holds the text to show.
    if (saved == db::LoadedRows::Saved::Moved) {
        computation::showStaleRefusal(q.idNum);
        return SaveOutcome::Stale;
    }
    if (endorsed)
        showEndorsedRefusal();
    else
        ui::msgBox(notANumber, ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
    return SaveOutcome::Refused;
}

} // namespace outpatient
