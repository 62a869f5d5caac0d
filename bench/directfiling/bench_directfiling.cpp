// Opens the direct-filing screen on a saved filing with five diagnoses and ten doctor rows (the
// load) and saves it (the copy into the claim record, the claim's save and its statements),
// on the large-data tool's database (100,000 confinements by default) with a thousand saved
// filings beside it; prints each step's time. Both should stay under 300 ms together.
//   bench_directfiling [confinements]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "entry/frmDirect.h"
#include "largedata.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_directfiling {

// Saved direct filings, each with five diagnoses, two physicians, four surgeons and four
// anaesthetists, and its charges.
void generate(db::Connection &cn, int rows)
{
    // One reading serves all the filings: each is discharged at this moment and admitted five days
    // before.
    const QDateTime now = cn.serverNow();
    db::Transaction tx(cn);
    // Each role comes with its number of rows as text, turned into a number in the loop below: 2 +
    // 4 + 4 makes the ten doctor rows of a filing.
    const char *roles[][2] = {{"P", "2"}, {"S", "4"}, {"A", "4"}};
    for (int i = 0; i < rows; ++i) {
        // The counter is padded to six digits, so i = 0 gives 2020000001D. main builds the number
        // of the filing it opens by the same pattern, and the two must stay alike.
        const QString idNum = QStringLiteral("2020%1D").arg(i + 1, 6, 10, QLatin1Char('0'));
        // i / 2 gives two neighbouring filings one hospital number: i = 0 and 1 both get 50000001,
        // so a thousand filings belong to 500 numbers.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, "
                                  "AdmDate, DcrDate, MemberNumber, MemberType, CaseType, PatientCondition) "
                                  "VALUES (?, ?, ?, ?, 'M', ?, ?, '0399300101', '1', 'O', 'D')"),
                   QVariantList{idNum, QString::number(50000001 + i / 2), QStringLiteral("LAST%1").arg(i),
                                QStringLiteral("FIRST%1").arg(i), now.addDays(-5), now});
        // The five lines carry the same diagnosis and code and differ only in DiagID.
        for (int line = 1; line <= 5; ++line)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                                      "VALUES (?, ?, 'PNEUMONIA', 'J18.9')"),
                       QVariantList{idNum, line});
        // Line numbers start at 1 for each role, so role and line together tell a filing's rows
        // apart. The amounts agree in each row: 2000 + 1000 = 3000.
        for (const auto &role : roles)
            for (int line = 1; line <= QString::fromLatin1(role[1]).toInt(); ++line)
                cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, "
                                          "DatePerformed, ActualPF, SolvantaPF, PatientPF) "
                                          "VALUES (?, ?, ?, 'D001', ?, 3000, 2000, 1000)"),
                           QVariantList{idNum, QString::fromLatin1(role[0]), line, now});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, "
                                  "HospitalRoomBoard, HospitalDrug) VALUES (?, 6000, 4000, 3000, 2000)"),
                   QVariantList{idNum});
    }
    // The filings are committed together, which spares SQLite a disk write for each of the many
    // inserts.
    tx.commit();
}

} // namespace bench_directfiling

int main(int argc, char **argv)
{
    // Comes before QApplication, which reads the platform setting when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const qint64 confinements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    const int rows = 1000;

    // cn is given the address of this registry, so the registry is declared first and destroyed
    // after it. The same order holds for the temporary folder.
    db::ProcedureRegistry registry = database::procedures();
    QTemporaryDir dir;
    db::Connection cn(&registry);
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &p) { return p; });
    QElapsedTimer t;
    t.start();
    largedata::Options options;
    options.confinements = confinements;
    // Two patients for every three confinements, rounded down: 100,000 confinements give 66,666.
    options.patients = confinements * 2 / 3;
    largedata::fill(cn, options);
    std::printf("generate %lld confinements: %lld ms\n", static_cast<long long>(confinements),
                static_cast<long long>(t.restart()));
    // Runs after the large fill, so the filings are added to a database that is already full. Its
    // time is printed separately.
    bench_directfiling::generate(cn, rows);
    std::printf("generate %d filings: %lld ms\n", rows, static_cast<long long>(t.restart()));

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    // The components get the connection before a form is built, as the form may ask them for data
    // while it opens.
    for (const app::ComponentConnect &connectComponent : app::standardComponents())
        connectComponent(cn);
    app::hospital().IsAllowEditPatientDays = true;
    // Printing the text keeps a message raised during a save visible in the output, and the
    // immediate Yes keeps the run from waiting for a user.
    ui::setMessageHandler([](const ui::Message &m) {
        std::printf("message: %s\n", qPrintable(m.text));
        return ui::Answer::Yes;
    });

    // With 1,000 rows this is 2020000501D, the filing made at i = 500, so it has filings on both
    // sides of it. rows / 2 + 1 stays within the generated range.
    const QString idNum = QStringLiteral("2020%1D").arg(rows / 2 + 1, 6, 10, QLatin1Char('0'));
    // Each pass builds a new form on the same filing, so the second and third open what an earlier
    // pass has already saved. Three lines also show how far the first run differs from the later
    // ones.
    for (int run = 0; run < 3; ++run) {
        auto form = std::make_unique<frmDirect>();
        form->setIdNum(idNum);
        // Construction is left out; the opening time runs from show() until the pending events are
        // handled.
        t.restart();
        form->show();
        QApplication::processEvents();
        // Ends the opening time and starts the save time in one call, with no gap between them.
        const qint64 opened = t.restart();
        // click() returns only after the button's handler has run, so the next reading holds the
        // whole of that work.
        form->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        const qint64 saved = t.restart();
        // The closed mark tells whether the form was still showing after the click. The times are
        // printed without a verdict.
        std::printf("open %lld ms, save %lld ms, together %lld ms (closed: %s)\n", static_cast<long long>(opened),
                    static_cast<long long>(saved), static_cast<long long>(opened + saved),
                    form->isVisible() ? "no" : "yes");
    }
    // Done while cn is still open, since cn is destroyed only when main returns.
    app::setSession(nullptr);
    return 0;
}
