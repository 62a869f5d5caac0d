// On a fresh embedded database with the demonstration rows, one admission of 2,000 charge lines for each of
// the two older in-patient computations (a 2010 admission for the dated schedule, a March 2009 one for the
// earliest rates): times opening each computation (the bill, the ceilings, packages, doctors) and its save,
// printing each against its limit (1 s together).
//   bench_computation_dated [charges]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modEncryption.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"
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

// One admission of the bench and the day its charges are billed.
struct Admission
{
    const char *idNum, *hospNum, *account, *admitted, *discharged, *room, *billed;
};

void generate(db::Connection &cn, const Admission &a, int charges)
{
    const QString adm = QString::fromLatin1(a.idNum);
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, "
                              "RoomID, isAdjust) VALUES (?, ?, ?, ?, ?, ?, 0)"),
               QVariantList{adm, QString::fromLatin1(a.hospNum), QString::fromLatin1(a.account),
                            QString::fromLatin1(a.admitted), QString::fromLatin1(a.discharged),
                            QString::fromLatin1(a.room)});
    const char *revenues[] = {"RB", "PH", "LB", "XR", "OR"};
    db::Transaction tx(cn);
    for (int i = 0; i < charges; ++i)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Amount) VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{QStringLiteral("BD%1-%2").arg(adm).arg(i), adm, QStringLiteral("I%1").arg(i % 500),
                                QLatin1String(revenues[i % 5]), QString::fromLatin1(a.billed), 10 + i % 90});
    tx.commit();
}

void report(const char *screen, const char *step, qint64 ms, qint64 limit)
{
    std::printf("%-22s %-22s %6lld ms  (limit %lld ms) %s\n", screen, step, static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW");
}

// Opens the screen on the admission and saves it; false when the save was refused.
template<class Screen> bool timeScreen(const char *name, const Admission &a)
{
    Screen form;
    form.setIdNum(QString::fromLatin1(a.idNum));
    QElapsedTimer t;
    t.start();
    form.load();
    const qint64 open = t.elapsed();
    t.restart();
    const bool saved = form.Save();
    const qint64 save = t.elapsed();
    report(name, "open the computation", open, 1000);
    report(name, saved ? "save" : "save (refused)", save, 1000);
    report(name, "open and save", open + save, 1000);
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int charges = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const Admission dated{"2011011099",         "211001", "B-9999", "2010-04-05 08:00:00", "2010-04-12 10:00:00", "204",
                          "2010-04-06 10:00:00"};
    const Admission earliest{
        "2008021099", "221001", "E-9999", "2009-03-02 08:00:00", "2009-03-09 10:00:00", "305", "2009-03-03 10:00:00"};

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &password) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), QStringLiteral("BENCHKEY"), password, 0x30);
    });
    generate(cn, dated, charges);
    generate(cn, earliest, charges);
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    app::run().ServerDate = cn.serverNow();
    PatientLib::clsPatient::instance().Connect(cn);
    ClaimInfo::instance().Connect(cn);
    // every question answers Yes, every message OK
    ui::setMessageHandler(
        [](const ui::Message &m) { return m.buttons() == ui::YesNo ? ui::Answer::Yes : ui::Answer::OK; });

    const bool datedSaved = timeScreen<frmMedComputationNew>("dated schedule", dated);
    const bool earliestSaved = timeScreen<frmMedComputation>("earliest rates", earliest);
    return datedSaved && earliestSaved ? 0 : 1;
}
