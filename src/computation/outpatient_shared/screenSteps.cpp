/*
 * Supplies the steps the out-patient screens have in common as free functions: opening other
 * screens, keys, checks before computing or saving, report data and the hand-over to the slashing
 * screens. They hold no state of their own; what must last, such as the depth counter, belongs to
 * the calling screen and is passed by reference. Hospital settings are read on each call, and
 * SlashingForm decides which work rows are cleared and which screen opens. For slashing,
 * prepareSlashing readies the rows and buttons, slashingRequest builds the request, and
 * slashingChanged reads its result.
 */
#include "computation/outpatient_shared/screenSteps.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/slashingOpener.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>

using values::Money;

namespace outpatient {

namespace {

// "###,###,##0.00" of a total, empty when it is 0 or missing.
QString totalText(const db::Recordset &r, const char *field)
{
    // The end test comes first because there is no row to read a field from. An amount of 1234.5
    // gives "1,234.50", and 0 gives an empty text.
    if (r.Eof())
        return {};
    const Money m = Money::fromVariant(r.Fields(QString::fromLatin1(field)));
    return m == Money{} ? QString() : values::formatMask(m, QStringLiteral("###,###,##0.00"));
}

} // namespace

screenRequests::Result openCounted(int &depth, screens::Name screen, const QVariantMap &properties)
{
    // The count is up while the request runs, and nested openings add up. The destructor takes it
    // down again on an error too, so `depth` must outlive the call and is not to be reset
    // meanwhile.
    ++depth;
    struct Depth
    {
        int &depth;
        ~Depth() { --depth; }
    } count{depth};
    return screenRequests::open({screen, properties});
}

bool userValidated(const QString &remarks, int &depth, const std::function<void()> &afterDialog)
{
    // With verification switched off there is neither a count nor a call of afterDialog, so a
    // caller must not rely on afterDialog for work that is needed in both cases.
    if (!app::hospital().isAllowUserVerification)
        return app::validateUser(remarks);
    bool validated = false;
    {
        ++depth;
        struct Depth
        {
            int &depth;
            ~Depth() { --depth; }
        } count{depth};
        validated = app::validateUser(remarks);
    }
    // Runs after the inner block has taken the count down, so it sees the depth as it was before
    // the dialog. It runs for a refused validation as well, but not after an error.
    afterDialog();
    return validated;
}

bool screenKey(QWidget *screen, int key, const std::array<QPushButton *, 4> &f1ToF4)
{
    if (key == Qt::Key_Escape) {
        ui::guard([screen] { screen->close(); });
        return true;
    }
    if (key < Qt::Key_F1 || key > Qt::Key_F4)
        return false;
    // Qt numbers the function keys in sequence, so F1 to F4 give 0 to 3; F3 picks the third
    // button. A null entry returns false and leaves the key to the caller.
    QPushButton *target = f1ToF4[size_t(key - Qt::Key_F1)];
    if (!target)
        return false;
    // A disabled or hidden button is not clicked, yet the key still counts as handled, so it does
    // nothing else on the screen.
    if (target->isEnabled() && target->isVisible())
        target->click();
    return true;
}

bool membershipComboKey(QKeyEvent *event, bool functionKeys, const std::function<void(QKeyEvent *)> &toScreen)
{
    const int key = event->key();
    const bool screenKey = key == Qt::Key_Escape || (functionKeys && key >= Qt::Key_F1 && key <= Qt::Key_F4);
    // Only the press is passed on; forwarding the release as well would run the screen's action
    // twice.
    if (screenKey && event->type() == QEvent::KeyPress)
        toScreen(event);
    // False comes back for Tab and Backtab alone. Used as an event filter's answer, this lets the
    // focus move on while letters and arrows cannot change the combo's pick.
    return key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

void status(const QString &text)
{
    screenRequests::open({screens::frmSolvanta_Status, {{QStringLiteral("Text"), text}}, false});
}

QString employee()
{
    // Without a session the code is empty, and session() is not touched.
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

bool computeOK(const QString &idNum, bool calendarDays)
{
    try {
        const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), {idNum.trimmed()});
        // A visit without a row fails silently, with no message; a missing or blank billing date
        // means the bill is not closed and passes.
        if (r.Eof())
            return false;
        if (r.isNull(QStringLiteral("BillingDate")) || r.text(QStringLiteral("BillingDate")).trimmed().isEmpty())
            return true;
        const QDateTime billing = db::toDateTime(r.Fields(QStringLiteral("BillingDate")));
        const QDateTime server = db::toDateTime(r.Fields(QStringLiteral("ServerDate")));
        // For a bill closed at 08:00 and a server time of 17:00 the same day, calendarDays gives
        // not late, while the comparison by time gives late. Equal times are not late. The late
        // box itself is not looked at here, so the caller decides when the check applies.
        const bool late = calendarDays ? server.date() > billing.date() : server > billing;
        if (late) {
            ui::msgBox(QStringLiteral("Patient's bill was closed last ") +
                           values::formatDate(billing, QStringLiteral("MM/DD/YYYY")) +
                           QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
                       ui::OKOnly | ui::Exclamation);
            return false;
        }
        return true;
    } catch (const db::Error &e) {
        // The place is put before the message and the statement is kept, so the error still tells
        // which call failed.
        throw db::Error(QStringLiteral("frmmedComputation.ComputeOK: ") + e.message(), e.statement());
    }
}

bool continuePast45Days(const QString &hospNum)
{
    for (const bool owwa : {true, false}) {
        // 44 days pass without a word and 45 bring the warning. OWWA is counted first, then
        // PhilHealth, so two questions can follow each other; a No to the first ends the check.
        if (modTemp::CountPatientConfinementDays(hospNum, QString(), owwa) <= 44)
            continue;
        const ui::Answer a =
            ui::msgBox(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for %1.")
                               .arg(owwa ? QStringLiteral("OWWA") : QStringLiteral("PhilHealth")) +
                           QStringLiteral("\r\nDo you wish to continue?"),
                       ui::YesNo | ui::Information, QStringLiteral("Warning"));
        if (a == ui::Answer::No)
            return false;
    }
    return true;
}

void loadBenefitsList(ui::FlexGrid &grid, const QString &hospNum, const QString &visitNumber)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetBenefitsListOP"), {hospNum, visitNumber});
    if (!r.Eof()) {
        grid.setEnabled(true);
        grid.setCols(8);
        // One row more than the data, for the heading in row 0; record i therefore goes to grid
        // row i + 1. When nothing is found, the rows and the enabled state are not touched, but
        // the headings and widths below are still set.
        grid.setRows(1 + r.rowCount());
        for (int i = 0; i < r.rowCount(); ++i)
            for (int c = 0; c < 8; ++c)
                grid.setTextMatrix(i + 1, c, db::Recordset::toText(r.value(i, c)));
    }
    grid.setFormatString(QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days    |<Type"));
    const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500};
    // A FlexGrid's format string also sizes the columns by its captions, so the fixed widths have
    // to come after it.
    for (int c = 0; c < 8; ++c)
        grid.setColWidth(c, widths[c]);
}

void startCalculator()
{
    QString program;
    try {
        program = platform::InstallationSettings::load().calculator.trimmed();
    } catch (const std::exception &) {
        // Settings that cannot be read are treated like an empty entry and lead to the same
        // message.
        program.clear();
    }
    // The empty test comes first, so nothing is started without a name. The setting is passed
    // whole as the program, so arguments written after it are not split off.
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ui::msgBox(program.isEmpty() ? QStringLiteral("No calculator is set for this workstation.")
                                     : QStringLiteral("The calculator (%1) could not be started.").arg(program),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    }
}

QVariantMap deductionReport(const QString &idNum, const QString &patientName, int report)
{
    const db::Recordset totals = app::cn().Call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
    const QString hospNum = outpatientQueries::visitHospNum(app::cn(), idNum);
    return {{QStringLiteral("PatientName"), patientName},
            {QStringLiteral("TotalDeduction"), totalText(totals, "TotalSolvanta")},
            {QStringLiteral("TotalPF"), totalText(totals, "TotalPF")},
            {QStringLiteral("WhatReport"), report},
            {QStringLiteral("UserID"), employee()},
            {QStringLiteral("IdNum"), idNum},
            {QStringLiteral("HospNum"), hospNum},
            {QStringLiteral("RoomID"), hospNum.isEmpty() ? QString() : QStringLiteral("OPD")}};
}

void gatherCharges(const QString &idNum)
{
    ui::BusyCursor busy;
    status(QStringLiteral("Gathering Data..."));
    // The user's rows for this visit are cleared before they are gathered; in the reverse order
    // the clearing would remove what was just collected.
    app::cn().Call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employee()});
    app::cn().Call(QStringLiteral("Medic_ChargesPatientOP"), {idNum, employee()});
}

void dumpTentativeActual(const ui::GridEntry &g, const QString &idNum, const QString &hospNum, const QString &caseCode,
                         const QString &rvsCode, const QString &ruvText)
{
    // The procedure takes its values by position: two keys, twelve amounts, then four closing
    // values, 18 in all. Each grid column gives four amounts, a 0 for the room followed by rows 1
    // to 3. The room's 0 of column 1 is already in this list, which is why the loop adds one from
    // column 2 on.
    QVariantList args{idNum.trimmed(), hospNum, 0.0};
    for (int c = 1; c <= 3; ++c) {
        if (c > 1)
            args << 0.0; // room and board: none on a visit
        for (int r = 1; r <= 3; ++r)
            args << Money::fromDouble(values::leadingAmount(g.cellText(r, c))).toDouble();
    }
    args << employee() << caseCode << rvsCode << values::leadingAmount(ruvText);
    app::cn().Call(QStringLiteral("Medic_InsertDumpActual"), args);
}

QString amountNotANumber(const ui::GridEntry &g)
{
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            // A blank cell passes without being parsed. The search goes row by row and stops at
            // the first bad amount; an empty result means the grid may be saved.
            bool ok = g.cellText(r, c).trimmed().isEmpty();
            if (!ok)
                values::parseAmount(g.cellText(r, c), &ok);
            if (!ok)
                return QStringLiteral("The computation holds an amount that is not a number (%1, %2). Please "
                                      "correct it before saving.")
                    .arg(g.cellText(r, 0), g.cellText(0, c).trimmed());
        }
    return {};
}

void prepareSlashing(db::Connection &cn, const QString &idNum, QPushButton *slashing, QPushButton *distribute,
                     QCheckBox *recompute)
{
    const app::HospitalSettings &h = app::hospital();
    // Work rows are cleared only while the visit has no saved computation, so a saved one keeps
    // its rows. Form "1" and form "3" differ in the flag they pass, and "3" also locks the
    // recompute box. Form "2" clears nothing here; slashingRequest does that when the box is
    // ticked.
    if (h.isAllowSlashing) {
        if (h.SlashingForm == QLatin1String("1")) {
            if (!modTemp::HasSavedComputation(idNum))
                computationQueries::clearWorkRows(cn, idNum, true);
        } else if (h.SlashingForm == QLatin1String("3")) {
            if (!modTemp::HasSavedComputation(idNum))
                computationQueries::clearWorkRows(cn, idNum, false);
            recompute->setEnabled(false);
        }
    } else {
        slashing->hide();
        distribute->hide();
        recompute->hide();
    }
}

SlashingRequest slashingRequest(const QString &idNum, const QString &shown, const QString &caseType,
                                bool recomputeTicked, int memberTypeIndex, SlashingOpener *opener)
{
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();
    SlashingRequest out;
    // The opener travels as a QObject pointer; the cast gives null when the opener is no QObject.
    out.properties = {{QStringLiteral("IdNum"), shown},
                      {QStringLiteral("CaseType"), caseType},
                      {QStringLiteral("PatientType"), QStringLiteral("OUTPATIENT")},
                      {QStringLiteral("NewCircularPatient"), true},
                      {QStringLiteral("Opener"), QVariant::fromValue(dynamic_cast<QObject *>(opener))}};
    if (h.SlashingForm == QLatin1String("2")) {
        if (recomputeTicked)
            outpatientQueries::clearNonPharmacyWorkRows(cn, shown);
        out.properties.insert(QStringLiteral("Department"), QStringLiteral("BILLING"));
        out.properties.insert(QStringLiteral("Refreshed"), recomputeTicked);
        out.screen = screens::frmSlashingNew;
    } else {
        // For form "1" the rows go when nothing is saved or recompute is ticked; a saved visit
        // with the box unticked keeps them. Form "3" is left out, as prepareSlashing has already
        // dealt with it. Since rows are deleted here, call this only when the screen is about to
        // open.
        if (h.SlashingForm != QLatin1String("3") && (!modTemp::HasSavedComputation(idNum) || recomputeTicked))
            computationQueries::clearWorkRows(cn, shown, false);
        out.screen = h.SlashingForm == QLatin1String("3") ? screens::frmNewSlashing : screens::frmSlashing;
    }
    // The combo counts from 0 and the property from 1: the first entry gives "1", and no pick (-1)
    // gives "0".
    out.properties.insert(QStringLiteral("MedType"), QString::number(memberTypeIndex + 1));
    return out;
}

bool slashingChanged(const screenRequests::Result &result)
{
    // Form "2" counts as changed whatever it returns. For the others a result without ViewingOnly
    // reads as false and so counts as changed too, which leads to a needless refresh rather than a
    // missed one.
    return app::hospital().SlashingForm == QLatin1String("2") ||
           !result.values.value(QStringLiteral("ViewingOnly")).toBool();
}

} // namespace outpatient
