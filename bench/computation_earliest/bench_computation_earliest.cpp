// On a fresh embedded database with the demonstration rows and one March 2009 admission of 2,000 charge
// lines: times opening the earliest in-patient computation (the bill, the benefit type's ceilings, the
// doctors) and its save, printing each against its limit (1 s together).
//   bench_computation_earliest [charges]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modEncryption.h"
#include "computation/inpatient_earliest/frmMedComputation.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// generate creates this admission and main opens it, so the screen finds exactly the bill made
// here.
const QString Adm = QStringLiteral("2008021099");

void generate(db::Connection &cn, int charges)
{
    // The charges below are dated 3 March 2009, inside this stay of 2 to 9 March. Keep them within
    // it if the dates change.
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, "
                              "RoomID, isAdjust) VALUES (?, '221001', 'E-9999', '2009-03-02 08:00:00', "
                              "'2009-03-09 10:00:00', '305', 0)"),
               QVariantList{Adm});
    // 500 is a multiple of 5, so an item keeps one revenue code throughout: I7 is always LB, since
    // 7, 507 and 1007 all leave 2 when divided by 5. Amounts run from 10 to 99.
    const char *revenues[] = {"RB", "PH", "LB", "XR", "OR"};
    // One commit for the whole bill, as a commit per line would make SQLite write to disk
    // thousands of times.
    db::Transaction tx(cn);
    for (int i = 0; i < charges; ++i)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, ?, ?, ?, '2009-03-03 10:00:00', ?)"),
                   QVariantList{QStringLiteral("BD%1").arg(i), Adm, QStringLiteral("I%1").arg(i % 500),
                                QLatin1String(revenues[i % 5]), 10 + i % 90});
    tx.commit();
}

// A step that takes exactly its limit still counts as ok. The verdict is printed and does not
// reach the exit status.
void report(const char *step, qint64 ms, qint64 limit)
{
    std::printf("%-40s %6lld ms  (limit %lld ms) %s\n", step, static_cast<long long>(ms), static_cast<long long>(limit),
                ms <= limit ? "ok" : "SLOW");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int charges = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    // Outlives cn, which is declared after it and so destroyed first; the database folder goes
    // last.
    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &password) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), QStringLiteral("BENCHKEY"), password, 0x30);
    });
    // Needs the tables made by migrate, and must run before the form loads the admission.
    generate(cn, charges);
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    app::run().ServerDate = cn.serverNow();
    // These shared instances get their connection before the form is built, so it is in place when
    // the form loads and saves.
    PatientLib::clsPatient::instance().Connect(cn);
    ClaimInfo::instance().Connect(cn);
    // every question answers Yes, every message OK
    ui::setMessageHandler(
        [](const ui::Message &m) { return m.buttons() == ui::YesNo ? ui::Answer::Yes : ui::Answer::OK; });

    frmMedComputation form;
    form.setIdNum(Adm);
    QElapsedTimer t;
    // Started after the form is built and given its admission, so only load() is measured.
    t.start();
    form.load();
    const qint64 open = t.elapsed();
    t.restart();
    const bool saved = form.Save();
    const qint64 save = t.elapsed();
    // Printed after both steps are measured, so console output falls into neither time.
    report("open the computation", open, 1000);
    report(saved ? "save" : "save (refused)", save, 1000);
    // The sum has the same limit as each step: 600 ms and 500 ms pass singly, but their 1100 ms
    // together prints SLOW.
    report("open and save", open + save, 1000);
    // Only a refused save gives exit status 1; slowness does not.
    return saved ? 0 : 1;
}
