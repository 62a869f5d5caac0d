// Opens the case-rate entry screen on a stored claim (the whole start-up, the work tables
// included) and saves it, over the demo data and a number of generated stored claims; prints
// each step's time. Opening should stay under 500 ms and Save under 300 ms.
//   bench_entry [claims]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "entry/frmEntryACR.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_entry {

// Stored claims with their computation, diagnoses and doctors.
void generate(db::Connection &cn, int rows)
{
    // One reading of the server's time serves the whole run, so the generated claims share an
    // admission of five days ago and a discharge of now.
    const QDateTime now = cn.serverNow();
    // A single transaction spans the inserts; a commit after each statement would make filling
    // thousands of claims far slower.
    db::Transaction tx(cn);
    for (int i = 0; i < rows; ++i) {
        // The numbers run on from 70000001 without gaps. main works out the claim it opens from
        // the same base, so the two must change together.
        const QString idNum = QString::number(70000001 + i);
        // Halving i gives two neighbouring claims one hospital number: i = 0 and 1 share 50000001,
        // i = 2 and 3 share 50000002.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, "
                                  "AdmDate, DcrDate, MemberNumber, MemberType, CaseType) "
                                  "VALUES (?, ?, ?, ?, 'M', ?, ?, '0345678901', '1', 'O')"),
                   QVariantList{idNum, QString::number(50000001 + i / 2), QStringLiteral("LAST%1").arg(i),
                                QStringLiteral("FIRST%1").arg(i), now.addDays(-5), now});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, "
                                  "PackageIDSecondary) VALUES (?, ?, 'EMP1', ?, '2', '1')"),
                   QVariantList{idNum, QString::number(50000001 + i / 2), now});
        for (int line = 1; line <= 3; ++line)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                                      "VALUES (?, ?, 'PNEUMONIA', 'J18.9')"),
                       QVariantList{idNum, line});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, "
                                  "ActualPF) VALUES (?, 'P', 1, 'D001', 3000)"),
                   QVariantList{idNum});
    }
    tx.commit();
}

} // namespace bench_entry

int main(int argc, char **argv)
{
    // Has to come before QApplication is made, whose constructor loads the platform plugin. A
    // value already set is kept, so the screens can also be watched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;

    // The charge work tables and the confinement details belong to other subsystems: where
    // they are not built yet, empty stand-ins take their place.
    db::ProcedureRegistry registry = database::procedures();
    for (const char *name :
         {"Medic_CreateTempTable", "Medic_AutoComputeCharges", "Medic_AutoComputeChargesOP", "Medic_ListActualDoctor",
          "Medic_GetDiagnosisNew", "Medic_GetAdmSolvantaType", "Medic_GetConfinementInfo", "Medic_SaveConfinementInfo"})
        if (!registry.contains(QString::fromLatin1(name)))
            registry.add(QString::fromLatin1(name),
                         [](db::Connection &, const db::ProcArgs &) { return db::Recordset(); });

    QTemporaryDir dir;
    // Locals are destroyed in reverse order, so the connection goes before the registry it was
    // given and before the directory that holds its database.
    db::Connection cn(&registry);
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &p) { return p; });
    QElapsedTimer t;
    t.start();
    bench_entry::generate(cn, rows);
    std::printf("generate %d claims: %lld ms\n", rows, static_cast<long long>(t.restart()));

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    for (const app::ComponentConnect &connectComponent : app::standardComponents())
        connectComponent(cn);
    app::hospital().IsAllowEditPatientDays = true;
    // Each message is answered with Yes at once, so no box waits for a user in the middle of a
    // timed step; the printed text shows which messages came up.
    ui::setMessageHandler([](const ui::Message &m) {
        std::printf("message: %s\n", qPrintable(m.text));
        return ui::Answer::Yes;
    });

    // A claim from the middle of the generated ones: with 20,000 rows this is 70010001.
    const QString idNum = QString::number(70000001 + rows / 2);
    for (int run = 0; run < 3; ++run) {
        frmEntryACR::setIdNum(idNum);
        auto form = std::make_unique<frmEntryACR>();
        // Restarted after the form is built, so the first figure covers show() and the events it
        // leaves pending, not the constructor.
        t.restart();
        form->show();
        QApplication::processEvents();
        std::printf("open stored claim: %lld ms\n", static_cast<long long>(t.restart()));
        // The button is found by its object name, which the screen must keep. click() runs
        // directly connected slots before it returns, so the next reading contains the work of
        // saving.
        form->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        std::printf("save: %lld ms (closed: %s)\n", static_cast<long long>(t.restart()),
                    form->isVisible() ? "no" : "yes");
    }
    // The session was made from cn, so it is cleared while the connection still exists.
    app::setSession(nullptr);
    return 0;
}
