// On a fresh database with one admission of 20,000 charges (drugs, pharmacy lines, laboratory and the
// room): times ACTIVATE of the slashing screen (copy into the work rows, reload, marks, totals,
// recompute) and one tag with its recompute and hand-back, printing each against its limit (3 s, 1 s).
// Runs on the embedded database, and on PostgreSQL too when SOLVANTA_TEST_PG names a server (a scratch
// database is created there and dropped afterwards).
//   bench_slashing [charges]      (offscreen unless QT_QPA_PLATFORM is set)

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "slashing/frmSlashingNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

namespace {

const QString Adm = QStringLiteral("2024009999");

void generate(db::Connection &cn, int charges)
{
    const char *revenues[][3] = {{"BRB", "1", "50"}, {"BPH", "2", "20"}, {"BMS", "2", "30"}, {"BLB", "3", "40"}};
    for (const auto &r : revenues)
        cn.Execute(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) "
                                  "VALUES (?, 'BENCH', ?, ?)"),
                   QVariantList{QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])});
    db::Transaction tx(cn);
    for (int i = 0; i < charges; ++i)
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                  "Quantity, Amount) VALUES (?, ?, ?, ?, '2024-05-02 10:00:00', 2, ?)"),
                   QVariantList{QStringLiteral("R%1").arg(i), Adm, QStringLiteral("I%1").arg(i % 700),
                                QLatin1String(revenues[i % 4][0]), 10 + i % 90});
    tx.commit();
}

void report(const char *backend, const char *step, qint64 ms, qint64 limit)
{
    std::printf("%-10s %-42s %6lld ms  (limit %lld ms) %s\n", backend, step, static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW");
}

void run(const char *backend, const db::Config &config, int charges)
{
    db::Connection cn(&database::procedures());
    cn.open(config);
    db::migrate(cn, database::migrations());
    generate(cn, charges);
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));

    {
        // The computation screen that opened the slashing.
        QWidget opener;
        auto *grid = ui::make<ui::GridEntry>(&opener, QStringLiteral("geCompute"));
        grid->setRows(6);
        grid->setCols(6);
        ui::make<QCheckBox>(&opener, QStringLiteral("chkRecompute"));
        ui::make<QPushButton>(&opener, QStringLiteral("cmdSave"));

        frmSlashingNew form;
        form.setIdNum(Adm);
        form.setPatientType(QStringLiteral("INPATIENT"));
        form.setCaseType(QStringLiteral("O"));
        form.setMedType(QStringLiteral("1"));
        form.setDepartment(QStringLiteral("BILLING"));
        form.setOpener(&opener);
        form.load();

        QElapsedTimer t;
        t.start();
        form.cmdActivate_Click();
        report(backend, "ACTIVATE (copy, reload, marks, recompute)", t.elapsed(), 3000);

        auto *items = form.findChild<ui::FlexGrid *>(QStringLiteral("grdCompensable"));
        int row = 1;
        while (row < items->Rows() && items->TextMatrix(row, 6) != QLatin1String("3"))
            ++row;
        t.restart();
        form.tagRow(row);
        report(backend, "one tag with recompute and hand-back", t.elapsed(), 1000);
    }
    app::setSession(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int charges = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;

    largedata::onEachDatabase([charges](const char *name, const db::Config &config) { run(name, config, charges); });
    return 0;
}
