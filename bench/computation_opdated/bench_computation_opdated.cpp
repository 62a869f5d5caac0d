// Opens the dated-schedule and the earliest out-patient computations, each on a demo visit whose bill holds 2,000
// charge lines (the bill summed, the dated ceilings, the case-type passes, the packages, the doctors) and saves it (the
// computation, its flags, the statement of account, the compensable items and the doctors in one transaction), on the
// embedded database; prints each step's time. Both should stay under 1 s together.
//   bench_computation_opdated [lines]      (offscreen unless QT_QPA_PLATFORM is set)

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "computation/outpatient_dated/frmMedComputationOPNew.h"
#include "computation/outpatient_earliest/frmMedComputationOP.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Adds the charge lines to the visit's bill, then opens the screen on it and saves, three times.
template<class Screen> void timeScreen(db::Connection &cn, const QString &visit, const QString &transDate, int lines)
{
    std::printf("%s on %s\n", Screen::staticMetaObject.className(), qPrintable(visit));
    QElapsedTimer t;
    t.start();
    {
        const char *revenues[] = {"PH", "LB", "XR", "OR"};
        db::Transaction tx(cn);
        for (int i = 0; i < lines; ++i)
            cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, "
                                      "TransDate, Amount) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{QStringLiteral("BN-%1-%2").arg(visit).arg(i), visit,
                                    QStringLiteral("ITEM%1").arg(i % 97), QString::fromLatin1(revenues[i % 4]),
                                    transDate, 25.0 + (i % 13) * 7.5});
        tx.commit();
    }
    std::printf("generate %d charge lines: %lld ms\n", lines, static_cast<long long>(t.restart()));
    for (int run = 0; run < 3; ++run) {
        auto form = std::make_unique<Screen>();
        form->setIdNum(visit);
        t.restart();
        form->show();
        QApplication::processEvents();
        const qint64 opened = t.restart();
        form->template findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        const qint64 saved = t.restart();
        std::printf("open %lld ms, save %lld ms, together %lld ms (limit 1000 ms; closed: %s)\n",
                    static_cast<long long>(opened), static_cast<long long>(saved),
                    static_cast<long long>(opened + saved), form->isVisible() ? "no" : "yes");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    db::ProcedureRegistry registry = database::procedures();
    QTemporaryDir dir;
    db::Connection cn(&registry);
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    database::fillDemoData(cn, [](const QString &p) { return p; });
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("CLERK")));
    for (const app::ComponentConnect &connectComponent : app::standardComponents())
        connectComponent(cn);
    ui::setMessageHandler([](const ui::Message &m) {
        std::printf("message: %s\n", qPrintable(m.text));
        return ui::Answer::Yes;
    });

    timeScreen<frmMedComputationOPNew>(cn, QStringLiteral("2009020002B"), QStringLiteral("2010-05-04 10:00:00"), lines);
    timeScreen<frmMedComputationOP>(cn, QStringLiteral("2008022001B"), QStringLiteral("2009-03-03 10:00:00"), lines);
    app::setSession(nullptr);
    return 0;
}
