// Claim Form 2 on the demo database: fills and renders to PDF the case-rate claim given 20
// diagnosis lines and four doctors of each role (limit 250 ms a form), then loads the batch
// reprint list of 20,000 computed claims (limit 1 s). Prints each time and the verdict.
//   bench_claimform [claims] [forms]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "claimform/frmPrintParts34.h"
#include "claimform/printForm2.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/report/form2report.h"
#include "platform/report/render.h"
#include "platform/report/viewercontext.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_claimform {

// Both enlarge and the form loop in main go by this number, so the rows that are replaced belong
// to the claim that is printed.
const QString claim = QStringLiteral("2024000302");

// The case-rate claim at its largest: 20 diagnosis lines, four doctors of every role.
void enlarge(db::Connection &cn)
{
    // The deletes and the 36 inserts share one transaction, so the claim goes from its old rows to
    // the new ones in a single commit.
    db::Transaction tx(cn);
    // The claim's present lines go first, so the new DiagID values 1 to 20 meet no older ones and
    // the form gets exactly 20 lines.
    cn.Execute(QStringLiteral("DELETE FROM tbMedDiagnosis WHERE IDNum = ?"), QVariantList{claim});
    for (int line = 1; line <= 20; ++line)
        cn.Execute(QStringLiteral("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, Laterality, "
                                  "RelatedOperation, RVSCode) VALUES (?, ?, ?, ?, 'L', 'PROCEDURE', '10060')"),
                   QVariantList{claim, line, QStringLiteral("FINAL DIAGNOSIS LINE %1").arg(line),
                                QStringLiteral("K35.%1").arg(line % 10)});
    cn.Execute(QStringLiteral("DELETE FROM tbMedClaimDoctors WHERE IDNum = ?"), QVariantList{claim});
    // Line numbers start again at 1 for each role, so a row is told apart by role and line
    // together. Four roles of four lines make 16 rows. D001 to D004 come back under each role,
    // while the names differ, such as DOCTOR P1 and DOCTOR S1. In each row 400 and 600 add up to
    // the 1000 of ActualPF.
    for (const char *role : {"P", "S", "A", "C"})
        for (int line = 1; line <= 4; ++line)
            cn.Execute(QStringLiteral("INSERT INTO tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, "
                                      "Services, DatePerformed, ActualPF, SolvantaPF, PatientPF) "
                                      "VALUES (?, ?, ?, ?, ?, 'SERVICES', '2024-02-06 08:00:00', 1000, 400, 600)"),
                       QVariantList{claim, QString::fromLatin1(role), line, QStringLiteral("D00%1").arg(line),
                                    QStringLiteral("DOCTOR %1%2").arg(QLatin1String(role)).arg(line)});
    tx.commit();
}

// Adds one patient row and one tbMedActual row for each claim, tied by the same IDNum. A count of
// zero or less adds nothing.
void computedClaims(db::Connection &cn, int rows)
{
    // Read once, so the generated claims share one discharge and computation time, and the clock
    // is not queried per row.
    const QDateTime now = cn.serverNow();
    db::Transaction tx(cn);
    for (int i = 0; i < rows; ++i) {
        const QString idNum = QString::number(70000001 + i);
        // Last names repeat after 5,000: i = 7 and i = 5007 both give LAST0007, so 20,000 claims
        // put four on each name. They all begin with LAST, the text main searches for, so changing
        // this prefix means changing the search too. isFiled alternates between 0 and 1.
        cn.Execute(QStringLiteral("INSERT INTO tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, DcrDate, "
                                  "MemberNumber, isFiled) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{idNum, QString::number(50000001 + i),
                                QStringLiteral("LAST%1").arg(i % 5000, 4, 10, QLatin1Char('0')),
                                QStringLiteral("FIRST%1").arg(i), now.addDays(-5), now, QStringLiteral("03%1").arg(i),
                                i % 2});
        // CountPrinting runs 0, 1, 2 and round again, so the list holds claims with differing
        // print counts.
        cn.Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, HospNum, UserID, DateComputed, CountPrinting) "
                                  "VALUES (?, ?, 'CLERK', ?, ?)"),
                   QVariantList{idNum, QString::number(50000001 + i), now, i % 3});
    }
    tx.commit();
}

} // namespace bench_claimform

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, because Qt picks its platform plugin there.
    // A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // toInt gives 0 for text that is not a number, so a mistyped argument means no claims rather
    // than the default of 20,000.
    const int claims = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int forms = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;

    // Declared before the connection, so it is destroyed after it: the folder with the database
    // file is removed only once cn is gone.
    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &p) { return p; });
    // Must follow the demo fill, because it replaces rows of a claim that belongs to the demo set.
    bench_claimform::enlarge(cn);
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    mdlMembers::LoadHospitalSettings();
    mdlMembers::LoadServerDate();
    modTemp::LoadHospitalInfo();
    ClaimInfo::instance().Connect(cn);
    // The context keeps the address of cn, so cn has to outlive any report drawn through it.
    report::viewerContext().connection = &cn;
    report::viewerContext().reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
    // Answers each message at once, since nobody is there to close a dialog and the run would
    // otherwise wait.
    ui::setMessageHandler([](const ui::Message &) { return ui::Answer::Yes; });

    QElapsedTimer t;
    qint64 worst = 0, total = 0;
    for (int i = 0; i < forms; ++i) {
        // The clock starts again on each pass and covers both the filling and the PDF. Each pass
        // writes to the same file name, so the folder does not fill up with forms.
        t.start();
        modTemp::PrepareForm2(bench_claimform::claim, 3, false);
        report::writePdf(*report::form2::report(), dir.filePath(QStringLiteral("form.pdf")));
        const qint64 ms = t.elapsed();
        worst = std::max(worst, ms);
        total += ms;
    }
    // The verdict rests on the slowest form, not the average, and 250 ms exactly already counts as
    // too slow. std::max(forms, 1) prevents a division by zero when no forms are asked for.
    std::printf(
        "fill and render a case-rate Claim Form 2 to PDF: %lld ms on average, %lld ms at worst (limit 250) %s\n",
        static_cast<long long>(total / std::max(forms, 1)), static_cast<long long>(worst),
        worst < 250 ? "ok" : "TOO SLOW");

    // The claims are added only after the forms are timed, so these rows do not weigh on the form
    // figures.
    t.start();
    bench_claimform::computedClaims(cn, claims);
    std::printf("generate %d computed claims: %lld ms\n", claims, static_cast<long long>(t.elapsed()));

    // Timing the procedure by itself first shows how much of the later list time is the query and
    // how much is the dialog.
    t.start();
    const db::Recordset direct =
        cn.Call(QStringLiteral("Medic_GetComputedClaims"), {QStringLiteral("LAST"), QStringLiteral("1")});
    std::printf("the list procedure alone (%d rows): %lld ms\n", direct.rowCount(),
                static_cast<long long>(t.elapsed()));
    frmContinuousPrint dialog;
    dialog.show();
    // Lets the dialog finish showing itself before the clock starts, so its first painting is not
    // charged to the search.
    QApplication::processEvents();
    // Set before t.start(), so whatever the box does on a text change stays out of the measured
    // time.
    dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("LAST"));
    t.start();
    // click() runs the connected handler before it returns, and processEvents then does the
    // repainting it left pending. The measured time holds both.
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSearch"))->click();
    QApplication::processEvents();
    const qint64 list = t.elapsed();
    std::printf("load the reprint list (%d claims): %lld ms (limit 1000) %s\n", dialog.loadedRows(),
                static_cast<long long>(list), list < 1000 ? "ok" : "TOO SLOW");
    report::form2::release();
    // The session is cleared while cn is still open, as cn lives until main returns.
    app::setSession(nullptr);
    // The verdicts are only printed: the exit status is 0 even when a step was too slow.
    return 0;
}
