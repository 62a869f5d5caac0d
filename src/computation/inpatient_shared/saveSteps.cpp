/*
 * Saves a finished in-patient computation as one transaction. A screen fills the record with
 * readGrid and readDoctors and hands it to saveComputation, which runs the checks, the log line
 * and the store inside the callback of saveLoaded. A callback that answers false gives the save
 * up, and the reason is carried out in captured variables so that the message comes after the
 * transaction has ended. The order inside store matters, since old rows are deleted before their
 * replacements are written.
 */
#include "computation/inpatient_shared/saveSteps.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/loadedComputation.h"
#include "computation/shared/saveRules.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/number.h"

namespace inpatient {

namespace {

QString employee()
{
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

// Must run before store, because HasSavedComputation is what tells a first save from a repeated
// one. For a repeated save the remark also depends on whether the same employee computed it
// before; a first save ignores the refresh flag.
void writeLogLine(db::Connection &cn, const QString &id, bool refreshedSlashed)
{
    QString remark = saveRules::logRemark(false, true, false, {});
    if (modTemp::HasSavedComputation(id)) {
        const QString by = mdlMembers::GetComputationUser(id);
        remark = saveRules::logRemark(true, by.trimmed() == employee().trimmed(), refreshedSlashed,
                                      modTemp::GetUserName(by));
    }
    cn.Call(QStringLiteral("Medic_SaveComputedLog"), {id, employee(), remark});
}

// The first amount of rows 1 to 4 that is no number, as the clerk is told of it; empty when every one is.
QString amountNotANumber(const ui::GridEntry &g)
{
    // Covers the bill, insurer and patient columns of the four categories; the total in row 5 is
    // not checked here. The message takes the row's heading from column 0 and the column's from
    // row 0.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            bool ok = true;
            values::parseAmount(g.cellText(r, c), &ok);
            if (!ok)
                return QStringLiteral("The computation holds an amount that is not a number (%1, %2). Please "
                                      "correct it before saving.")
                    .arg(g.cellText(r, 0), g.cellText(0, c));
        }
    return {};
}

const QString UnpaidBillText = QStringLiteral("This patient has an unpaid bill! ");

// Steps after the refusals' checks, inside the caller's transaction. False on the unpaid-bill refusal,
// which the caller tells once the transaction is rolled back.
bool store(db::Connection &cn, const ComputationRecord &r, const SaveForm &form)
{
    const app::HospitalSettings &h = app::hospital();
    const QString &id = r.idNum;
    // 2 marks a late claim and 1 any other; a tick counts only where the hospital allows late
    // submission.
    const int late = h.isAllowLateSubmission && r.lateTicked ? 2 : 1;
    // The arguments are positional, so their order must match the stored procedure: the two
    // numbers, then all bill amounts, all insurer amounts and all patient amounts.
    QVariantList args{id, r.hospNum};
    for (const auto *column : {&r.bill, &r.insurer, &r.patient})
        for (const Money &m : *column)
            args << m.toVariant();
    // The two forms place the late mark differently. The earliest one puts it, followed by the
    // constant 1, between the employee and the relative value; the other appends it with the
    // patient kind after the RVS label. Without a hospital claim neither form passes it.
    if (form.earliestStores) {
        // four further amounts, one per category: this screen keeps none, so 0
        for (int i = 0; i < 4; ++i)
            args << Money{}.toVariant();
        args << employee();
        if (r.hospitalClaim)
            args << late << 1;
        args << values::val(r.ruvLabel) << (r.hospitalClaim ? r.rvsLabel.trimmed() : r.rvsLabel);
    } else {
        args << employee() << values::val(r.ruvLabel) << r.rvsLabel.trimmed();
    }
    if (r.hospitalClaim) {
        if (!form.earliestStores)
            args << late << r.patientKind;
        cn.Call(QStringLiteral("Medic_SaveActualComputation_New"), args);
    } else {
        // Without a hospital claim the open balance decides whether the computation may be filed.
        // No account row counts as a zero balance with an empty account number.
        const db::Recordset acc = cn.Call(QStringLiteral("Medic_ComputeAccounts"), {id});
        const Money balance = acc.Eof() ? Money{} : Money::fromVariant(acc.Fields(QStringLiteral("Amount")));
        const QString account = acc.Eof() ? QString() : acc.text(QStringLiteral("AccountNum")).trimmed();
        const bool company = app::isClient(QStringLiteral("QWFT")) ? mdlMembers::IsCompanyAccount(account)
                                                                   : saveRules::isCompanyAccountNumber(account);
        // Leaves before the computation is written, but the log line has already gone out, so the
        // caller must roll back on false.
        if (!saveRules::mayFileWithoutHospitalClaim(r.packageTicked, company, balance))
            return false;
        cn.Call(QStringLiteral("Medic_SaveActualComputationNew"), args);
    }
    QString update = QStringLiteral("UPDATE Solvanta.tbMedActual SET isPTB = :ptb");
    db::Params params{{QStringLiteral(":ptb"), r.hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N")},
                      {QStringLiteral(":id"), r.admission}};
    if (form.caseRateColumns) {
        update += QStringLiteral(", isCataract = :cataract");
        params.push_back({QStringLiteral(":cataract"), r.cataract ? 1 : 0});
    }
    // Column names cannot be bound as parameters, so they go into the text while each value gets
    // its own placeholder: the first package adds ":p1", the second ":p2". Without case-rate
    // columns the loop runs over an empty list.
    int k = 0;
    for (const auto &[column, value] : form.caseRateColumns ? r.packages : decltype(r.packages){}) {
        // the column names are the screens' own constants, never the clerk's input
        const QString name = QStringLiteral(":p%1").arg(++k);
        update += QStringLiteral(", %1 = %2").arg(column, name);
        params.push_back({name, value.trimmed()});
    }
    if (h.isAllowMaximize) {
        update += QStringLiteral(", isMaximize = :maximize");
        params.push_back({QStringLiteral(":maximize"), r.maximize ? 1 : 0});
    }
    cn.Execute(update + QStringLiteral(" WHERE IDNum = :id"), params);

    if (app::isClient(QStringLiteral("TWK")))
        cn.Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                {id, modTemp::GetUserName(employee()), QStringLiteral("2"), QString(), employee()});
    cn.Call(QStringLiteral("Medic_UpdateCaseType"), {id, r.caseCode});
    if (form.caseRateColumns) {
        // An unticked memo deletes the stored one, so saving again after unticking leaves no old
        // memo behind.
        if (r.creditMemo)
            cn.Call(QStringLiteral("Medic_SaveCM"), {id, r.cmAmounts[0], r.cmAmounts[1], r.cmAmounts[2], r.cmAmounts[3],
                                                     r.cmNumber.trimmed(), employee()});
        else
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedCM WHERE IDNum = ?"), QVariantList{id});
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET OperationType = ? WHERE IDNum = ?"),
                   QVariantList{r.operationType, id});
    }
    cn.Call(QStringLiteral("Medic_UpdateMemberType"), {id, r.memberType});
    lateSubmission().UpdateLateSubmission(r.admission, r.lateTicked);
    // Clears the confinement's earlier doctor rows before saveDoctorFees runs at the end, so a
    // doctor taken off the grid does not linger from the previous save.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedActualDoctor WHERE IDNum = ?"), QVariantList{id});
    if (h.isAllowSlashing) {
        // Slashing form "3" skips the distribution query and so always takes Medic_SavePHICSOA.
        const bool soaNew = h.SlashingForm != QLatin1String("3") && computationQueries::checkIsDistribute(cn, id);
        // the total may come back from a slashing screen with grouping
        bool ok = true;
        // The total is only compared with zero and its amount is not stored. A text that
        // parseAmount rejects is read by leadingAmount instead, so it does not stop the save.
        double total = values::parseAmount(r.insurerTotalText, &ok);
        if (!ok)
            total = values::leadingAmount(r.insurerTotalText);
        // A zero total or a computation without a hospital claim removes the rows an earlier save
        // may have left.
        if (total != 0 && r.hospitalClaim)
            cn.Call(soaNew ? QStringLiteral("Medic_SavePHICSOANew") : QStringLiteral("Medic_SavePHICSOA"),
                    {id, employee()});
        else
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedSOA WHERE IDNum = ?"), QVariantList{r.admission});
        if (h.SlashingForm != QLatin1String("3")) {
            // Only rows marked compensable are deleted, and this comes before the procedure that
            // computes the non-compensable part.
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
                       QVariantList{id});
            if (app::isClient(QStringLiteral("TQRW")))
                cn.Call(QStringLiteral("Medic_AutoComputeNonCompensableNew"), {id});
            else
                cn.Call(QStringLiteral("Medic_AutoComputeNonCompensable"), {id, employee()});
        }
    }
    computationQueries::clearAdjust(cn, r.admission);
    if (app::isClient(QStringLiteral("TQRW")))
        cn.Execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ? AND RevenueID = ?"),
                   QVariantList{id, form.tqrwDeletedRevenue});
    // The same flag drives the deletion here and is passed to saveDoctorFees, so both steps must
    // agree on it.
    const bool clearEveryDoctor = form.caseRateColumns && app::isClient(QStringLiteral("KWV"));
    if (clearEveryDoctor)
        cn.Call(QStringLiteral("Medic_DeleteDoctor"), {id});
    computationQueries::saveDoctorFees(cn, id, r.doctors, employee(), clearEveryDoctor);
    return true;
}

} // namespace

// Grid row 1 goes to element 0 and row 4 to element 3. The total is kept as text because store has
// its own fallback for reading it.
void readGrid(const ui::GridEntry &g, ComputationRecord &r)
{
    for (int row = 1; row <= 4; ++row) {
        r.bill[size_t(row - 1)] = amountAt(g, row, 1);
        r.insurer[size_t(row - 1)] = amountAt(g, row, 2);
        r.patient[size_t(row - 1)] = amountAt(g, row, 3);
    }
    r.insurerTotalText = g.cellText(5, 2);
}

// Empties the list first, so reading twice does not double the doctors. Row 0 holds the headings,
// and rows without a code are left out even when they carry fees.
void readDoctors(const ui::GridEntry &g, ComputationRecord &r)
{
    r.doctors.clear();
    for (int row = 1; row < g.Rows(); ++row)
        if (!g.cellText(row, 0).trimmed().isEmpty())
            r.doctors.push_back({g.cellText(row, 0), g.cellText(row, 2), g.cellText(row, 3), g.cellText(row, 4)});
}

computation::SaveOutcome saveComputation(const ComputationRecord &r, db::LoadedRows &loaded, const ui::GridEntry &grid,
                                         bool refreshedSlashed, const SaveForm &form)
{
    using computation::SaveOutcome;
    db::Connection &cn = app::cn();
    // Asked before saveLoaded starts, so no rows are locked while the user is being validated.
    if (form.validateUser && !app::validateUser(QStringLiteral("IP Computation - Save")))
        return SaveOutcome::Refused;
    // A refusal is told once the transaction has let go of the rows it locked.
    bool endorsed = false, unpaid = false;
    QString notANumber;
    const db::LoadedRows::Saved saved = computationQueries::saveLoaded(cn, loaded, [&] {
        // Tests the grid's own text, since the record holds amounts already converted and can no
        // longer show that a cell was unreadable.
        notANumber = amountNotANumber(grid);
        if (!notANumber.isEmpty())
            return false;
        const auto e = computationQueries::endorsement(cn, r.admission);
        // A missing patient record is an error and not a refusal: the exception is not caught here
        // and passes to the caller, with no outcome returned.
        if (!e.found)
            throw db::Error(QStringLiteral("The confinement %1 has no patient record.").arg(r.admission), {});
        endorsed = e.endorsed;
        if (endorsed)
            return false;
        writeLogLine(cn, r.idNum, refreshedSlashed);
        status(QStringLiteral("Saving Solvanta Computations..."));
        // store answers true on success, hence the two negations: an unpaid bill makes the
        // callback answer false and nothing is kept.
        unpaid = !store(cn, r, form);
        return !unpaid;
    });
    if (saved == db::LoadedRows::Saved::Written) {
        status(QString());
        return SaveOutcome::Saved;
    }
    // This refusal comes after the "Saving" status was set, so the status must be cleared; the
    // amount and endorsement refusals leave before that point.
    if (unpaid) {
        status(QString());
        ui::msgBox(UnpaidBillText, ui::OKOnly);
        return SaveOutcome::Refused;
    }
    if (saved == db::LoadedRows::Saved::Moved) {
        computation::showStaleRefusal(r.idNum);
        return SaveOutcome::Stale;
    }
    // Two refusals remain here, and the amount is checked first in the callback, so an empty text
    // means the claim was endorsed.
    if (!notANumber.isEmpty())
        ui::msgBox(notANumber, ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
    else
        ui::msgBox(EndorsedText, ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    return SaveOutcome::Refused;
}

} // namespace inpatient
