// Opens the single-package entry screen on a stored claim with 29 diagnoses and 16 doctors, and
// the oldest entry screen on one with 19 diagnoses and 15 doctors (the whole opening, the work
// tables included), and saves each, on the large-data tool's database (100,000 confinements by
// default); prints each step's time. Opening and saving should each stay under 300 ms.
//   bench_olderentries [confinements]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "entry/frmEntry.h"
#include "entry/frmOldEntry.h"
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

namespace bench_olderentries {

// Describes a claim for addClaim to store. main fills it by position, so the order of the fields
// matters.
struct Claim
{
    QString idNum, hospNum;
    QDateTime admitted;
    int diagnoses;
    // The count applies to each role on its own: four roles with 4 doctors make 16 rows, three
    // roles with 5 make 15.
    std::vector<std::pair<QString, int>> roles; // role and its doctors
};

// One stored claim with its admission, computation, diagnoses, doctors and charges.
void addClaim(db::Connection &cn, const Claim &c)
{
    // Everything about the claim goes in under one commit, so no half-stored claim is left for a
    // screen to open.
    db::Transaction tx(cn);
    // Six days after admission, the same figure as the PatientDays written to tbMedPatient below;
    // change both together. An admission on 3 May at 9:00 gives a discharge on 9 May at 9:00.
    const QDateTime discharged = c.admitted.addDays(6);
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, Sex, BirthDate) "
                              "VALUES (?, 'BENCH', 'PATIENT', 'M', ?)"),
               QVariantList{c.hospNum, QDateTime(QDate(1960, 1, 1), QTime(0, 0))});
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AttendingDr1, "
                              "PatientCondition, isAdjust) VALUES (?, ?, ?, ?, 'D001', '1', 0)"),
               QVariantList{c.idNum, c.hospNum, c.admitted, discharged});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, AdmDate, "
                              "DcrDate, MemberNumber, MemberType, CaseType, PatientCondition, PatientDays) "
                              "VALUES (?, ?, 'BENCH', 'PATIENT', 'M', ?, ?, '0399300101', '1', 'O', 'D', 6)"),
               QVariantList{c.idNum, c.hospNum, c.admitted, discharged});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, "
                              "PackageIDSecondary, CaseType) VALUES (?, ?, 'CLERK', ?, '1', '1', 'O')"),
               QVariantList{c.idNum, c.hospNum, discharged});
    // Lines count from 1 and go into the text too, so the entries differ on screen although they
    // share an ICD code.
    for (int line = 1; line <= c.diagnoses; ++line)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                                  "VALUES (?, ?, ?, 'J18.9')"),
                   QVariantList{c.idNum, line, QStringLiteral("DIAGNOSIS %1").arg(line)});
    // Line numbers start again at 1 for each role, so a doctor's row is told apart by claim, role
    // and line together. The shares of 2000 and 1000 add up to the actual fee of 3000.
    for (const auto &[role, count] : c.roles)
        for (int line = 1; line <= count; ++line)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, "
                                      "DatePerformed, ActualPF, SolvantaPF, PatientPF) "
                                      "VALUES (?, ?, ?, 'D001', ?, 3000, 2000, 1000)"),
                       QVariantList{c.idNum, role, line, c.admitted});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, "
                              "HospitalRoomBoard, HospitalDrug) VALUES (?, 6000, 4000, 3000, 2000)"),
               QVariantList{c.idNum});
    tx.commit();
}

// Times three rounds of opening and saving the same claim. Screen needs a static setIdNum, a
// default constructor and a push button named cmdSave. Later rounds open what the earlier ones
// saved, and the first also bears any one-time costs.
template<class Screen> void run(const char *name, const QString &idNum)
{
    QElapsedTimer t;
    for (int round = 0; round < 3; ++round) {
        // The screen gets its claim through a static call, made before the form is constructed.
        Screen::setIdNum(idNum);
        auto form = std::make_unique<Screen>();
        // Started after construction, so the constructor's time is in neither figure.
        t.start();
        form->show();
        QApplication::processEvents();
        // restart() returns the time so far and begins the next measurement in one step, so saving
        // is timed from here.
        const qint64 opened = t.restart();
        form->template findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        const qint64 saved = t.restart();
        std::printf("%s: open %lld ms, save %lld ms (closed: %s)\n", name, static_cast<long long>(opened),
                    static_cast<long long>(saved), form->isVisible() ? "no" : "yes");
    }
}

} // namespace bench_olderentries

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because the platform plugin is chosen there; a
    // platform named by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const qint64 confinements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;

    db::ProcedureRegistry registry = database::procedures();
    QTemporaryDir dir;
    // Declared after the registry and the directory, so it is destroyed before both.
    db::Connection cn(&registry);
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &p) { return p; });
    QElapsedTimer t;
    t.start();
    largedata::Options options;
    options.confinements = confinements;
    // Multiplied before dividing, since 2 / 3 in whole numbers would be 0. The default of 100,000
    // confinements gives 66,666 patients.
    options.patients = confinements * 2 / 3;
    largedata::fill(cn, options);
    std::printf("generate %lld confinements: %lld ms\n", static_cast<long long>(confinements),
                static_cast<long long>(t.restart()));

    using bench_olderentries::Claim;
    const Claim single{
        QStringLiteral("2010990001"),
        QStringLiteral("990001"),
        QDateTime(QDate(2010, 5, 3), QTime(9, 0)),
        29,
        {{QStringLiteral("P"), 4}, {QStringLiteral("S"), 4}, {QStringLiteral("A"), 4}, {QStringLiteral("C"), 4}}};
    const Claim oldest{QStringLiteral("2008990002"),
                       QStringLiteral("990002"),
                       QDateTime(QDate(2008, 6, 2), QTime(9, 0)),
                       19,
                       {{QStringLiteral("P"), 5}, {QStringLiteral("S"), 5}, {QStringLiteral("A"), 5}}};
    // The two claims are added by hand after the bulk fill, so the screens work on tables of
    // realistic size while the claims' line counts stay fixed.
    bench_olderentries::addClaim(cn, single);
    bench_olderentries::addClaim(cn, oldest);

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    for (const app::ComponentConnect &connectComponent : app::standardComponents())
        connectComponent(cn);
    // A reference, so the two settings below change the shared object and not a copy; they are set
    // before the first screen is built.
    app::HospitalSettings &h = app::hospital();
    h.IsAllowEditPatientDays = true;
    h.IsAllowShowPerformedDate = true;
    // Answers Yes without waiting, so a question asked while saving cannot hold up the run.
    ui::setMessageHandler([](const ui::Message &m) {
        std::printf("message: %s\n", qPrintable(m.text));
        return ui::Answer::Yes;
    });

    bench_olderentries::run<frmEntry>("single-package entry (29 diagnoses, 16 doctors)", single.idNum);
    bench_olderentries::run<frmOldEntry>("oldest entry (19 diagnoses, 15 doctors)", oldest.idNum);
    // Cleared before cn goes out of scope, as the session was made from that connection.
    app::setSession(nullptr);
    return 0;
}
