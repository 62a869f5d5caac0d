#include "payments/frmPurging.h"

#include "computation/demoScreenTest.h"

#include "platform/ui/flexgrid.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

// A permanent purge through the purge screen, on the demonstration hospital, compared row by row
// over every table of every database: the purged claim's rows are gone, all but what the books
// keep, and nothing else changed but the purge log's new row.
namespace {

// Each table's rows as text, and where its admission number is (-1: it holds none).
struct Table
{
    int key = -1;
    QStringList rows;
};
using Snapshot = std::map<QString, Table>;

const QChar Sep(0x1f);

int columnOf(const QStringList &columns, const char *name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// What stays of a purged claim: the insurer's payments, the petty cash paid for it, the doctors'
// fees paid (the rows and their log), the purge log, and the other systems' records.
bool keptTable(const QString &table)
{
    static const QStringList books{QStringLiteral("solvanta.tbmedpayment"), QStringLiteral("solvanta.tbmedpettycash"),
                                   QStringLiteral("solvanta.tbmeddoctorpfpaymentlog"),
                                   QStringLiteral("solvanta.tbmedpurgelog")};
    return books.contains(table) || !table.startsWith(QLatin1String("solvanta."));
}

class PurgeWholeClaim : public computationtest::DemoScreenTest
{
protected:
    Snapshot snapshot()
    {
        Snapshot s;
        for (const support::TableColumns &t : support::allTables(cn())) {
            Table &out = s[t.table.toLower()];
            out.key = columnOf(t.columns, "IDNum");
            const db::Recordset r = cn().Open(QStringLiteral("SELECT * FROM %1").arg(t.table));
            for (int i = 0; i < r.rowCount(); ++i) {
                QStringList row;
                for (int c = 0; c < r.fieldCount(); ++c)
                    row << db::Recordset::toText(r.value(i, c));
                out.rows << row.join(Sep);
            }
            out.rows.sort();
        }
        return s;
    }
    int rowsOf(const Snapshot &s, const char *table, const QString &idNum)
    {
        const Table &t = s.at(QString::fromLatin1(table).toLower());
        int n = 0;
        for (const QString &row : t.rows)
            n += row.split(Sep).value(t.key).trimmed() == idNum;
        return n;
    }
    // A doctor's fee row of the claim that holds a payment: an amount paid that is not zero (a receipt
    // stamped on a row paid nothing is none).
    static bool paidDoctorRow(const QStringList &columns, const QStringList &row)
    {
        const QString payment = row.value(columnOf(columns, "Payment"));
        return !payment.isEmpty() && payment.toDouble() != 0;
    }

    // The screen's list of one kind over every discharge date up to today.
    void search(int kind)
    {
        frmPurging &f = ui::single<frmPurging>();
        support::child<QComboBox>(f, QStringLiteral("cmbPurging"))->setCurrentIndex(kind);
        support::child<QDateEdit>(f, QStringLiteral("DTstart"))->setDate(QDate(2000, 1, 1));
        support::child<QPushButton>(f, QStringLiteral("cmdSearch"))->click();
    }
    bool choose(const QString &idNum)
    {
        ui::FlexGrid *grid = support::child<ui::FlexGrid>(ui::single<frmPurging>(), QStringLiteral("gridPurging"));
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 2).trimmed() == idNum) {
                grid->setRow(r);
                return true;
            }
        return false;
    }
    void press(const char *button)
    {
        support::child<QPushButton>(ui::single<frmPurging>(), QString::fromLatin1(button))->click();
    }

    // Only the claim's rows are gone, none of them stays but what is kept, and the purge log has
    // one row more, the claim's.
    void expectPurged(const Snapshot &before, const Snapshot &after, const QString &idNum)
    {
        ASSERT_EQ(before.size(), after.size());
        std::map<QString, QStringList> columns;
        for (const support::TableColumns &t : support::allTables(cn()))
            columns[t.table.toLower()] = t.columns;
        for (const auto &[table, was] : before) {
            QStringList expected;
            for (const QString &row : was.rows) {
                const QStringList values = row.split(Sep);
                const bool claims = was.key >= 0 && values.value(was.key).trimmed() == idNum;
                const bool stays = keptTable(table) || (table == QLatin1String("solvanta.tbmeddoctors") &&
                                                        paidDoctorRow(columns[table], values));
                if (!claims || stays)
                    expected << row;
            }
            QStringList now = after.at(table).rows;
            if (table == QLatin1String("solvanta.tbmedpurgelog")) {
                ASSERT_EQ(now.size(), expected.size() + 1);
                const int logged =
                    rowsOf(after, "Solvanta.tbMedPurgeLog", idNum) - rowsOf(before, "Solvanta.tbMedPurgeLog", idNum);
                EXPECT_EQ(logged, 1);
                for (const QString &row : expected)
                    now.removeOne(row);
                ASSERT_EQ(now.size(), 1);
                EXPECT_TRUE(now.front().split(Sep).contains(QStringLiteral("CLERK"))) << now.front().toStdString();
                continue;
            }
            EXPECT_EQ(now, expected) << table.toStdString() << " after purging " << idNum.toStdString();
        }
    }

    support::MessageScript script;
};

// One claim of each kind the screen lists, each purged through the screen in turn; the last one
// is tagged from its list and purged from the list of all marked claims with "Delete All".
TEST_P(PurgeWholeClaim, only_the_purged_claims_rows_go_and_none_of_them_stays)
{
    support::open(ui::single<frmPurging>());
    struct Case
    {
        int kind;
        const char *idNum;
    };
    const Case cases[] = {
        {1, "2024013003"}, // fully paid
        {2, "2024000302"}, // refundable: confinement details, quality objective, type, footer remarks
        {3, "2024013001"}, // under payment
        {4, "2024013002"}, // disapproved: its denial reasons
    };
    for (const Case &c : cases) {
        const QString idNum = QString::fromLatin1(c.idNum);
        search(c.kind);
        ASSERT_TRUE(choose(idNum)) << c.idNum;
        press("cmdTag");
        const Snapshot before = snapshot();
        ASSERT_TRUE(choose(idNum)) << c.idNum;
        press("cmdDelete");
        EXPECT_TRUE(script.texts().filter(QStringLiteral("was successfully deleted")).size() == 1) << c.idNum;
        script.clear();
        expectPurged(before, snapshot(), idNum);
        if (c.kind == 4) {
            EXPECT_EQ(rowsOf(before, "Solvanta.tbMedDenied", idNum), 1);
        }
        if (c.kind == 2) {
            for (const char *table : {"Solvanta.tbMedConfinementInfo", "Solvanta.tbQualityObjective",
                                      "Solvanta.tbMedAdmSolvantaType", "Solvanta.tbMedFooterRemarks"})
                EXPECT_EQ(rowsOf(before, table, idNum), 1) << table;
        }
    }

    const QString last = QStringLiteral("2010000201");
    search(4);
    ASSERT_TRUE(choose(last));
    press("cmdTag");
    search(0);
    const Snapshot before = snapshot();
    EXPECT_EQ(rowsOf(before, "Solvanta.tbMedicOutDischarges", last), 3);
    EXPECT_EQ(rowsOf(before, "Solvanta.tbMedLetterOfUnderpaid", last), 1);
    press("cmdDeleteAll");
    EXPECT_TRUE(script.contains(QStringLiteral("1  Record Deleted!")));
    expectPurged(before, snapshot(), last);
}

INSTANTIATE_TEST_SUITE_P(Db, PurgeWholeClaim, support::backends(), support::backendName);

} // namespace
