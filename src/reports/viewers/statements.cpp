/*
 * Builds two statements of account for the confinement in the viewer's IdNum. Each entry names the
 * target database, reads one information row, opens its report, and fills the main parameters and
 * then those of its subreports. The account number found in that row ties the parts together, so
 * the query has to come before any filling. Statement 21 first lets the user edit a footnote;
 * statement 58 first runs procedures on the connection. Errors are thrown, and the viewer's load
 * sequence turns them into its message.
 */
#include "reports/frmMedSOAFooter.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/valuekinds.h"

#include "platform/db/connection.h"

#include <QApplication>

// The statements of account of one confinement: the complete departmental statement (21)
// and the summarized statement with the insurer's columns (58), both read from Billing.
namespace reports {

namespace statements_impl {

// The first row of an information query, every field as text (no value: empty text).
db::Recordset informationRow(const QString &procedure, const QString &idNum)
{
    // The confinement number is the procedure's only argument. The caller reads the fields of the
    // row the recordset stands on after the call.
    db::Recordset rs = report::viewerContext().connection->Call(procedure, {idNum});
    // No row at this point means an unknown confinement. Both callers ask before opening their
    // report, so the load stops without a half-filled statement.
    if (rs.Eof())
        throw report::Error(QStringLiteral("%1 found no confinement %2.").arg(procedure, idNum));
    return rs;
}

void completeStatement(frmView &v, ReportLoad &load)
{
    // This only stores the name. The tables are pointed at it by relocateTables, which runs after
    // this function has returned.
    load.setTargetDatabase(QStringLiteral("BILLING"));
    // The footnote dialog is a single shared form, so it is given the current confinement before
    // each showing.
    frmMedSOAFooter &footer = ui::single<frmMedSOAFooter>();
    QString footerText;
    {
        // The user edits the footnote with the normal pointer.
        const bool busy = QApplication::overrideCursor() != nullptr;
        // Pops one pointer from Qt's override stack, but only if there is one: loadReport runs
        // this entry without setting a busy pointer itself.
        if (busy)
            QApplication::restoreOverrideCursor();
        footer.setIdNum(v.IdNum());
        ui::showModal(footer);
        // Puts one pointer back for the one taken off, so the stack is as deep as before and
        // whoever set the busy pointer can remove it as usual.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        // Checked after the pointer is restored, so this throw leaves the pointer stack balanced.
        if (!footer.lastError().isEmpty())
            throw report::Error(footer.lastError());
        footerText = footer.Footer().toString();
    }
    // Asked for only after the dialog has closed, so a footnote error ends the load without this
    // query.
    const db::Recordset info = informationRow(QStringLiteral("Medic_GetPatientInfoForSOA"), v.IdNum());
    // Holds `info` by reference, so it must not be used beyond this function.
    const auto field = [&info](const char *name) { return info.text(QLatin1String(name)); };
    const QString account = field("AccountNum");
    load.setCaption(QStringLiteral("Statement of Account Patients Ledger"));
    report::Report &r = load.OpenReport(QStringLiteral("SOA_CompleteDepartmental.rpt"));
    load.setHeaderTexts();
    // IDNUM and ACCOUNTNUM appear with and without "@" because the walk compares whole names. The
    // hospital address comes from the information row here, while statement 58 takes it from the
    // viewer context.
    ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), v.IdNum()},
                                   {QStringLiteral("@ACCOUNTNUM"), account},
                                   {QStringLiteral("IDNUM"), v.IdNum()},
                                   {QStringLiteral("ACCOUNTNUM"), account},
                                   {QStringLiteral("HOSPADD"), field("HospAdd")},
                                   {QStringLiteral("PXNAME"), field("PatientName")},
                                   {QStringLiteral("ADDRESS"), field("Address")},
                                   {QStringLiteral("COMPANY"), field("Company")},
                                   {QStringLiteral("HOSPNUM"), field("HospNum")},
                                   {QStringLiteral("ADMDATE"), field("AdmDate")},
                                   {QStringLiteral("DCRDATE"), field("DCRDate")},
                                   {QStringLiteral("ROOM"), field("Room")},
                                   {QStringLiteral("RATE"), field("RoomRate")},
                                   {QStringLiteral("ADMTIME"), field("AdmTIME")},
                                   {QStringLiteral("DCRTIME"), field("DcrTIME")},
                                   {QStringLiteral("USERNAME"), report::viewerContext().employeeName},
                                   {QStringLiteral("FOOTER"), footerText},
                                   {QStringLiteral("BILLNGDATE"), field("BillingDate")},
                                   {QStringLiteral("BILLINGTIME"), field("BillingTime")}});
    // Slot 1 is HospitalBill and slot 2 is MedicalFee. The walk above covers only the main
    // report's fields, so each subreport needs a fill of its own.
    for (int slot : {1, 2}) {
        report::Report &sub =
            load.OpenSubreport(slot, slot == 1 ? QStringLiteral("HospitalBill") : QStringLiteral("MedicalFee"));
        ReportLoad::fillParameters(sub,
                                   {{QStringLiteral("@IDNUM"), v.IdNum()}, {QStringLiteral("@ACCOUNTNUM"), account}});
    }
}

void summarizedStatement(frmView &v, ReportLoad &load)
{
    load.setTargetDatabase(QStringLiteral("BILLING"));
    db::Connection &cn = *report::viewerContext().connection;
    const QString &user = report::viewerContext().employeeCode;
    // These calls run on every load, also through loadReport, so a mere render check makes them
    // too. They come before the information row is read and the report is opened. For TWZ the
    // discount and HMO procedures run first, then that client's own load procedure; other clients
    // get a single call.
    if (report::viewerContext().clientCode == QLatin1String("TWZ")) {
        cn.Call(QStringLiteral("Medic_SaveDiscount"), {v.IdNum()});
        cn.Call(QStringLiteral("Medic_SaveHMO"), {v.IdNum()});
        cn.Call(QStringLiteral("sp_TUGL_LoadSOA_Solvanta"), {v.IdNum(), QString(), QStringLiteral("Y"), user});
    } else {
        cn.Call(QStringLiteral("sp_TUGL_LoadSOA"), {v.IdNum(), QString(), QStringLiteral("Y"), user});
    }
    // A different procedure from statement 21, with its own column names: the room is "RoomID"
    // here and "Room" there.
    const db::Recordset info = informationRow(QStringLiteral("sp_adm_loadoutpatient_phic"), v.IdNum());
    const auto field = [&info](const char *name) { return info.text(QLatin1String(name)); };
    const QString account = field("AccountNum");
    load.setCaption(QStringLiteral("Summarized Statement Of Accounts"));
    report::Report &r = load.OpenReport(QStringLiteral("SOA_Summarized_Columns_PHIC.rpt"));
    load.setHeaderTexts();
    // The confinement, the user code and the "Y" given to the load procedure go to the report
    // again as @IDNUM, @USERID and @COMPLETE, so a change on one side has to be checked against
    // the other.
    ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), v.IdNum()},
                                   {QStringLiteral("@ACCOUNTNUM"), account},
                                   {QStringLiteral("ACCOUNTNUM"), account},
                                   {QStringLiteral("AGE"), field("Age")},
                                   {QStringLiteral("HOSPADD"), report::viewerContext().address1},
                                   {QStringLiteral("PXNAME"), field("PatientName")},
                                   {QStringLiteral("ADDRESS"), field("Address")},
                                   {QStringLiteral("COMPANY"), field("Company")},
                                   {QStringLiteral("HOSPNUM"), field("HospNum")},
                                   {QStringLiteral("ADMDATE"), field("AdmDate")},
                                   {QStringLiteral("DCRDATE"), field("DCRDate")},
                                   {QStringLiteral("ROOM"), field("RoomID")},
                                   {QStringLiteral("RATE"), field("RoomRate")},
                                   {QStringLiteral("ADMTIME"), field("AdmTIME")},
                                   {QStringLiteral("DCRTIME"), field("DcrTIME")},
                                   {QStringLiteral("REMARKS"), field("Remarks")},
                                   {QStringLiteral("USER"), report::viewerContext().employeeName},
                                   {QStringLiteral("@USERID"), user},
                                   {QStringLiteral("FORWARDEDBALANCE"), kinds::int16(0)},
                                   {QStringLiteral("@COMPLETE"), QStringLiteral("Y")},
                                   {QStringLiteral("DOCTOR"), field("Doctor")},
                                   {QStringLiteral("GUARANTEE"), field("creditlimit")},
                                   {QStringLiteral("HOSPITALTIN"), QString()},
                                   {QStringLiteral("HOSPITALTELNO"), QString()},
                                   {QStringLiteral("CASETYPE"), QString()}});
    // This subreport is given the confinement only, without the account number.
    report::Report &sub = load.OpenSubreport(1, QStringLiteral("ReportFooter"));
    ReportLoad::fillParameters(sub, {{QStringLiteral("@IDNUM"), v.IdNum()}});
}

} // namespace statements_impl

// Both are registered as plain functions because they query the database before opening the report
// and fill subreports afterwards, while addOneFile opens its file first and fills only the main
// report.
void addStatementReports(Catalogue<frmView> &catalogue)
{
    // Every ReportType of 21 opens the departmental statement: it is the only one there is.
    catalogue.add(21, statements_impl::completeStatement);
    catalogue.add(58, statements_impl::summarizedStatement);
}

} // namespace reports
