/*
 * Does the in-patient screens' work around a claim: opens the viewer, status and slashing screens,
 * sends the unsaved grid or a re-slashing to the server, and turns a claim into a credit memo. The
 * functions are free ones that work from their arguments, the session, the settings and the
 * database. Screens are opened through screenRequests with a map of named values. What must
 * outlast a call is kept elsewhere: in the database, in the grids, or, for the notices' layout, as
 * a property on the widget.
 */
#include "computation/inpatient_shared/tools.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "computation/core/scheduleRules.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/shared/computationQueries.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"

#include <QObject>
#include <QProcess>
#include <QWidget>

namespace inpatient {

void status(const QString &text)
{
    screenRequests::open({screens::frmSolvanta_Status, {{QStringLiteral("Text"), text}}, false});
}

void openView(int report, const QString &idNum, bool tentative, const QVariantMap &extra)
{
    QVariantMap p{{QStringLiteral("WhatReport"), report},
                  {QStringLiteral("IdNum"), idNum},
                  {QStringLiteral("UserID"), app::hasSession() ? app::session().EmployeeCode() : QString()},
                  {QStringLiteral("Tentative"), tentative}};
    // QVariantMap::insert replaces the value of a key already there, so `extra` can override the
    // four standard entries as well as add to them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    screenRequests::open({screens::frmView, p});
}

QVariantMap claimTotalsRequest(const QString &idNum, const QString &admission, const QString &patientName)
{
    db::Connection &cn = app::cn();
    const db::Recordset totals = cn.Call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
    // No row and a zero amount both give an empty text instead of "0.00", so the print shows
    // nothing there.
    const auto amount = [&totals](const char *field) {
        const double v = totals.Eof() ? 0 : db::toDouble(totals.Fields(QString::fromLatin1(field)));
        return v == 0 ? QString() : values::formatMask(v, QStringLiteral("###,###,##0.00"));
    };
    const computationQueries::Place place = computationQueries::place(cn, admission);
    return {{QStringLiteral("PatientName"), patientName},
            {QStringLiteral("TotalDeduction"), amount("TotalSolvanta")},
            {QStringLiteral("TotalPF"), amount("TotalPF")},
            {QStringLiteral("HospNum"), place.hospNum},
            {QStringLiteral("RoomID"), place.roomId}};
}

void dumpTentative(const QString &idNumber, const QString &hospNum, const ui::GridEntry &g, const QString &caseCode,
                   const QString &rvs, double ruv)
{
    QVariantList args{idNumber, hospNum};
    // The procedure takes its values by position: rows 1 to 4 of column 1, then of column 2, then
    // of column 3. With the two numbers before and the four values after, that makes 18 arguments;
    // swapping the loops would mix up the amounts without any error here.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 4; ++r)
            args << amountAt(g, r, c).toVariant();
    args << (app::hasSession() ? app::session().EmployeeCode() : QString()) << caseCode << rvs << ruv;
    app::cn().Call(QStringLiteral("Medic_InsertDumpActual"), args);
}

screens::Name slashingScreen(const QString &slashingForm)
{
    if (slashingForm.trimmed() == QLatin1String("2"))
        return screens::frmSlashingNew;
    if (slashingForm.trimmed() == QLatin1String("3"))
        return screens::frmNewSlashing;
    return screens::frmSlashing;
}

bool openSlashing(QObject *opener, const SlashingRequest &r)
{
    const QString form = app::hospital().SlashingForm.trimmed();
    const screens::Name screen = slashingScreen(form);
    QVariantMap p{{QStringLiteral("IdNum"), r.admission},
                  {QStringLiteral("CaseType"), r.caseCode},
                  {QStringLiteral("MedType"), r.medType},
                  {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                  {QStringLiteral("NewCircularPatient"), r.newCircularPatient},
                  {QStringLiteral("Opener"), QVariant::fromValue(opener)}};
    // The clearing runs before the screen opens, so the screen starts from the cleared rows. On
    // "3" neither branch clears anything, even with `refresh` set.
    if (form == QLatin1String("2")) {
        if (r.refresh)
            computationQueries::clearSlashingRows(app::cn(), r.admission, true);
        p.insert(QStringLiteral("Department"), QStringLiteral("BILLING"));
        p.insert(QStringLiteral("Refreshed"), r.refresh);
    } else if (form != QLatin1String("3") && r.refresh) {
        computationQueries::clearSlashingRows(app::cn(), r.admission, false);
    }
    const screenRequests::Result result = screenRequests::open({screen, p});
    // The screen of "2" makes this true whatever it returned. For the others a missing
    // "ViewingOnly" converts to false, so it too counts as a reason to read the amounts again.
    return screen == screens::frmSlashingNew || !result.values.value(QStringLiteral("ViewingOnly")).toBool();
}

void startCalculator()
{
    const QString program = app::installation().calculator.trimmed();
    // The empty setting is tested first, so no process is started without a program name; the same
    // test then picks the message.
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ui::msgBox(program.isEmpty() ? QStringLiteral("No calculator is set for this workstation.")
                                     : QStringLiteral("The calculator (%1) could not be started.").arg(program),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    }
}

bool recomputeSlashing(const QString &admissionNumber)
{
    if (!app::validateUser(QStringLiteral("Computation - Recompute")))
        return false;
    app::cn().Call(QStringLiteral("Medic_ReSlashing"), {admissionNumber.trimmed()});
    ui::msgBox(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::OKOnly | ui::Information,
               QStringLiteral("Message"));
    return true;
}

std::array<double, 4> issueCreditMemo(ui::GridEntry &g, ui::GridEntry &doctors)
{
    // The amounts are indexed by category, 1 to 4, with index 0 left unused. Both columns must be
    // read here, because the loop after creditMemoMove overwrites the insurer column with 0.00.
    moneyRules::CategoryAmounts insurer{}, bill{};
    for (int r = 1; r <= 4; ++r) {
        insurer[size_t(r)] = amountAt(g, r, 2);
        bill[size_t(r)] = amountAt(g, r, 1);
    }
    const moneyRules::CreditMemo cm = moneyRules::creditMemoMove(insurer, bill);
    for (int r = 1; r <= 4; ++r) {
        g.setCellText(r, 2, QStringLiteral("0.00"));
        g.setCellText(r, 3, g.cellText(r, 1));
    }
    g.totalColumn(2, 5, 4);
    for (int r = 1; r < doctors.Rows(); ++r)
        doctors.setCellText(r, 3, QString());
    g.setEditable(false);
    doctors.setEditable(false);
    // The result counts from 0 while the memo counts from 1: category 1 lands at index 0 and
    // category 4 at index 3.
    return {cm.memo[1].toDouble(), cm.memo[2].toDouble(), cm.memo[3].toDouble(), cm.memo[4].toDouble()};
}

void placeBelowDesignedTop(std::initializer_list<QWidget *> controls, int shift)
{
    static const char *const DesignedTop = "designedTop";
    for (QWidget *w : controls) {
        // The top is stored at the first call alone. With a designed top of 200, a shift of 30
        // gives 230 and a later shift of 50 gives 250, not 280.
        if (!w->property(DesignedTop).isValid())
            w->setProperty(DesignedTop, w->y());
        w->move(w->x(), w->property(DesignedTop).toInt() + shift);
    }
}

} // namespace inpatient
