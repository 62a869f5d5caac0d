// On a fresh embedded database with the demonstration set, one in-patient case-rate confinement
// is given a bill of 2,000 charge lines and a slashing work row for each. Times the three steps of
// computing and saving it, and their sum, against the limit of 1 s:
//   - the charge fill (the user's charge work rows and the item classification),
//   - the opening of the computation screen (its whole load, which prepares the bill again),
//   - the save, with the statement of account and the compensable recompute.
//   bench_computation [lines]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modEncryption.h"
#include "computation/inpatient_case_rate/frmMedComputationACR.h"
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

// The computation's own uncomputed demo confinement, here with a bill of its own.
const QString Adm = QStringLiteral("2024001001");
const QString User = QStringLiteral("CLERK");

void generate(db::Connection &cn, int lines)
{
    const char *revenues[] = {"RB", "PH", "PH", "LB", "XR", "OR"};
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ?"), QVariantList{Adm});
    for (int i = 0; i < lines; ++i) {
        const QString revenue = QLatin1String(revenues[i % 6]);
        const QString item = QStringLiteral("%1-%2").arg(revenue).arg(i % 400);
        const QString ref = QStringLiteral("B%1").arg(i);
        const double amount = 25 + i % 175;
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Quantity, Amount) VALUES (?, ?, ?, ?, '2024-06-04 10:00:00', 1, ?)"),
                   QVariantList{ref, Adm, item, revenue, amount});
        // the slashing work row of the line; every tenth is slashed
        cn.Call(QStringLiteral("Medic_InsertCompensable"),
                {item, QStringLiteral("BENCH ITEM"), 1, amount, revenue, QString(), Adm, User, QString(), revenue,
                 QStringLiteral("O"), QStringLiteral("1"), ref});
        if (i % 10 == 0)
            cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = 1, AmountAllowed = 0 "
                                      "WHERE IDNum = ? AND UserID = ? AND RefNum = ?"),
                       QVariantList{Adm, User, ref});
    }
    tx.commit();
}

void report(const char *step, qint64 ms)
{
    std::printf("%-52s %6lld ms\n", step, static_cast<long long>(ms));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &password) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), QStringLiteral("BENCHKEY"), password, 0x30);
    });
    generate(cn, lines);
    app::setSession(UserSession::clsSessionUser::signedIn(cn, User));
    app::resetRun();
    app::run().ServerDate = cn.serverNow();
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("2");
    PatientLib::clsPatient::instance().Connect(cn);
    ClaimInfo::instance().Connect(cn);
    ui::setMessageHandler([](const ui::Message &) { return ui::Answer::Yes; });

    QElapsedTimer t;
    t.start();
    cn.Call(QStringLiteral("Medic_CreateTempTable"), {Adm, User});
    cn.Call(QStringLiteral("Medic_AutoComputeCharges"), {Adm, User});
    const qint64 fill = t.elapsed();
    report("charge fill (work rows and item classification)", fill);

    frmMedComputationACR form;
    form.setIdNum(Adm);
    t.restart();
    form.load();
    const qint64 load = t.elapsed();
    report("opening load", load);

    t.restart();
    const bool saved = form.Save();
    const qint64 save = t.elapsed();
    report(saved ? "save (statement of account, compensable recompute)" : "save REFUSED", save);

    const qint64 total = fill + load + save;
    std::printf("%-52s %6lld ms  (limit 1000 ms) %s\n", "total", static_cast<long long>(total),
                saved && total <= 1000 ? "ok" : "SLOW");
    return saved ? 0 : 1;
}
