// Many workstations on one database: eight connections, each in a thread of its own, doing the
// same work at once, a bounded number of times each. What is checked is what must hold however
// the work interleaves: numbers and orders apart, every save stored under its own key or
// refused in the desk's words, no claim changed by another's save, no receipt used past its
// amount. Nothing is timed.

#include "support/database.h"
#include "support/rows.h"

#include "database/procedures.h"
#include "platform/components/claiminfo.h"
#include "platform/components/receipts.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "transmittal/transmittalQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using values::Money;

constexpr int Workstations = 8;

class ManyWorkstations : public support::DatabaseTest
{
protected:
    // Runs work(station, connection) on eight connections of the test's database at once, each
    // opened and used in its own thread; answers when every thread has ended. A thread that
    // fails outside the work it checks itself is reported.
    void atOnce(const std::function<void(int, db::Connection &)> &work)
    {
        const db::Config config = db().config();
        std::latch ready(Workstations);
        std::vector<std::string> failures(Workstations);
        std::vector<std::thread> threads;
        for (int s = 0; s < Workstations; ++s)
            threads.emplace_back([&, s] {
                db::Connection cn(&database::procedures());
                try {
                    cn.open(config);
                } catch (const std::exception &e) {
                    failures[size_t(s)] = e.what();
                }
                ready.arrive_and_wait();
                if (!failures[size_t(s)].empty())
                    return;
                try {
                    work(s, cn);
                } catch (const std::exception &e) {
                    failures[size_t(s)] = e.what();
                }
            });
        for (std::thread &t : threads)
            t.join();
        for (int s = 0; s < Workstations; ++s)
            EXPECT_TRUE(failures[size_t(s)].empty()) << "workstation " << s << ": " << failures[size_t(s)];
    }

    QString text(const QString &sql, const QVariantList &args = {})
    {
        return db::Recordset::toText(db().scalar(sql, args));
    }
};

// Saves a claim of that number with a name, a room-and-board charge and a first diagnosis that
// tell its saver; a refusal is kept.
void saveClaim(ClaimInfo &claim, const QString &idNum, const QString &name, Money roomBoard,
               std::vector<QString> &saved, std::vector<db::Error> &refused)
{
    claim.clear();
    claim.IdNum = idNum;
    claim.PatientLastName = name;
    claim.Charges().Amounts().ActualRoomBoard = roomBoard;
    claim.Diagnosis().FinalList().Add(1, QStringLiteral("DX ") + name, QString());
    try {
        claim.Save();
        saved.push_back(claim.IdNum);
    } catch (const db::Error &e) {
        refused.push_back(e);
    }
}

// A refused save is told in the desk's words, never by the driver.
void expectDeskWords(const db::Error &e)
{
    EXPECT_FALSE(e.fromDriver()) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QLatin1String("did not complete"))) << e.message().toStdString();
}

TEST_P(ManyWorkstations, new_direct_filings_each_take_a_number_of_their_own)
{
    const QString year = QString::number(cn().serverNow().date().year());
    auto number = [&](int serial) { return year + QStringLiteral("%1D").arg(serial, 6, 10, QLatin1Char('0')); };
    // Numbers 1 to 5 drawn before (the year's counter at 5), and 7 stored by other means.
    for (int serial : {1, 2, 3, 4, 5, 7}) {
        support::rows::Claim c;
        c.idNum = number(serial);
        c.lastName = QStringLiteral("EARLIER");
        support::rows::add(cn(), c);
    }
    cn().Execute(QStringLiteral("INSERT INTO tbMedDirectFilingNumber (FilingYear, Sequence) VALUES (?, 5)"), {year});

    constexpr int Saves = 25;
    std::vector<std::vector<QString>> saved(Workstations);
    std::vector<std::vector<db::Error>> refused(Workstations);
    atOnce([&](int s, db::Connection &c) {
        ClaimInfo claim;
        claim.Connect(c);
        for (int k = 0; k < Saves; ++k)
            saveClaim(claim, QStringLiteral("NEW"), QStringLiteral("WS%1-%2").arg(s).arg(k), Money{(s * 100 + k) * 100},
                      saved[size_t(s)], refused[size_t(s)]);
    });

    std::set<QString> numbers;
    for (int s = 0; s < Workstations; ++s) {
        for (const db::Error &e : refused[size_t(s)])
            expectDeskWords(e);
        EXPECT_TRUE(refused[size_t(s)].empty()) << "workstation " << s << " had saves refused";
        for (int k = 0; k < int(saved[size_t(s)].size()); ++k) {
            const QString id = saved[size_t(s)][size_t(k)];
            EXPECT_TRUE(numbers.insert(id).second) << "number given twice: " << id.toStdString();
            // Stored under its own number: its own header, amounts and diagnosis.
            const QString mine = QStringLiteral("WS%1-%2").arg(s).arg(k);
            EXPECT_EQ(text(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {id}), mine);
            EXPECT_EQ(Money::fromVariant(
                          db().scalar(QStringLiteral("SELECT ActualRoomBoard FROM tbMedClaim WHERE IDNum = ?"), {id})),
                      (Money{(s * 100 + k) * 100}));
            EXPECT_EQ(text(QStringLiteral("SELECT Diagnosis FROM tbMedDiagnosis WHERE IDNum = ? AND DiagID = 1"), {id}),
                      QStringLiteral("DX ") + mine);
        }
    }
    // The counter stood at 5: the first save takes 6, 7 is taken and passed over, so the 200
    // saves take 6 and 8 to 206 (199 numbers), with no gap.
    std::set<QString> expected{number(6)};
    for (int serial = 8; serial <= 206; ++serial)
        expected.insert(number(serial));
    EXPECT_EQ(numbers, expected);
    for (int serial : {1, 2, 3, 4, 5, 7})
        EXPECT_EQ(text(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {number(serial)}),
                  QStringLiteral("EARLIER"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 206);
}

TEST_P(ManyWorkstations, payments_posted_at_once_to_one_claim_each_get_an_order_of_their_own)
{
    constexpr int Payments = 50;
    // answered[s][k]: the order the call answered for workstation s's payment k.
    std::vector<std::vector<qint64>> answered(Workstations, std::vector<qint64>(Payments, 0));
    atOnce([&](int s, db::Connection &c) {
        ClaimInfo claim;
        claim.Connect(c);
        for (int k = 0; k < Payments; ++k) {
            const QString receipt = QStringLiteral("OR-%1-%2").arg(s).arg(k);
            if (k % 2 == 0) {
                answered[size_t(s)][size_t(k)] = claim.Payments().Add(QStringLiteral("1001"), 100, QDate(2024, 6, 14),
                                                                      receipt, QStringLiteral("CLERK"));
            } else {
                const db::Recordset r =
                    c.Call(QStringLiteral("Medic_InsertPayment"),
                           {QStringLiteral("1001"), 98, QDate(2024, 6, 14), receipt, QStringLiteral("CLERK"), 2});
                answered[size_t(s)][size_t(k)] = db::toInt(r.Fields(QStringLiteral("PaymentOrder")));
            }
        }
    });

    // 8 x 50 = 400 payments: orders 1 to 400, each once, and each call answered its own.
    EXPECT_EQ(db().count(QStringLiteral("tbMedPayment"), QStringLiteral("IDNum = '1001'")), 400);
    std::set<qint64> orders;
    const db::Recordset stored = cn().Open(QStringLiteral("SELECT PaymentOrder FROM tbMedPayment"));
    for (const QVariantList &row : stored.rows())
        orders.insert(db::toInt(row.at(0)));
    EXPECT_EQ(orders.size(), 400u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 400);
    for (int s = 0; s < Workstations; ++s)
        for (int k = 0; k < Payments; ++k)
            EXPECT_EQ(db::toInt(db().scalar(QStringLiteral("SELECT PaymentOrder FROM tbMedPayment WHERE ORNumber = ?"),
                                            {QStringLiteral("OR-%1-%2").arg(s).arg(k)})),
                      answered[size_t(s)][size_t(k)])
                << "workstation " << s << ", payment " << k;
}

TEST_P(ManyWorkstations, a_receipt_is_never_used_past_its_amount)
{
    constexpr int Attempts = 25;
    const QString receipt = QStringLiteral("OR-R1");
    std::vector<int> accepted(Workstations, 0);
    atOnce([&](int s, db::Connection &c) {
        for (int k = 0; k < Attempts; ++k) {
            // As a payment screen saves: what is left is read with the receipt locked, inside the
            // transaction that stores the payment.
            db::Transaction tx(c);
            if (Money{30000} > receipts::receiptLeft(c, receipt, Money{500000}))
                continue;
            ClaimPayments::Insert(c, {QStringLiteral("C%1-%2").arg(s).arg(k), receipt, Money{30000}, Money{},
                                      QDate(2024, 6, 14), QStringLiteral("CLERK")});
            tx.commit();
            ++accepted[size_t(s)];
        }
    });
    // 300.00 a payment on a receipt of 5,000.00: 16 fit (4,800.00); a 17th would make 5,100.00.
    int total = 0;
    for (int n : accepted)
        total += n;
    EXPECT_EQ(total, 16);
    EXPECT_EQ(Money::fromVariant(
                  db().scalar(QStringLiteral("SELECT SUM(Amount) FROM tbMedPayment WHERE ORNumber = ?"), {receipt})),
              Money{480000});
}

TEST_P(ManyWorkstations, the_first_saves_of_one_new_claim_leave_one_whole_record)
{
    constexpr int Claims = 20;
    auto number = [](int k) { return QStringLiteral("20240990%1").arg(k, 2, 10, QLatin1Char('0')); };
    std::vector<std::vector<QString>> saved(Workstations);
    std::vector<std::vector<db::Error>> refused(Workstations);
    atOnce([&](int s, db::Connection &c) {
        ClaimInfo claim;
        claim.Connect(c);
        for (int k = 0; k < Claims; ++k)
            saveClaim(claim, number(k), QStringLiteral("WS%1").arg(s), Money{(s + 1) * 100000}, saved[size_t(s)],
                      refused[size_t(s)]);
    });
    for (int s = 0; s < Workstations; ++s) {
        for (const db::Error &e : refused[size_t(s)])
            expectDeskWords(e);
        EXPECT_TRUE(refused[size_t(s)].empty()) << "workstation " << s << " had saves refused";
    }
    for (int k = 0; k < Claims; ++k) {
        const QString id = number(k);
        ASSERT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("IDNum = ?"), {id}), 1);
        // Whichever save came last stands whole: its header, its amounts and its diagnosis.
        const QString who = text(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {id});
        ASSERT_TRUE(who.startsWith(QLatin1String("WS"))) << who.toStdString();
        const int s = who.mid(2).toInt();
        EXPECT_EQ(Money::fromVariant(
                      db().scalar(QStringLiteral("SELECT ActualRoomBoard FROM tbMedClaim WHERE IDNum = ?"), {id})),
                  (Money{(s + 1) * 100000}));
        EXPECT_EQ(db().count(QStringLiteral("tbMedDiagnosis"), QStringLiteral("IDNum = ?"), {id}), 1);
        EXPECT_EQ(text(QStringLiteral("SELECT Diagnosis FROM tbMedDiagnosis WHERE IDNum = ?"), {id}),
                  QStringLiteral("DX WS%1").arg(s));
    }
}

TEST_P(ManyWorkstations, transmittal_and_index_numbers_are_drawn_apart)
{
    constexpr int Draws = 25;
    std::vector<std::vector<QString>> transmittals(Workstations), indexes(Workstations);
    atOnce([&](int s, db::Connection &c) {
        for (int k = 0; k < Draws; ++k) {
            transmittals[size_t(s)].push_back(transmittalQueries::drawTransmittalNumber(c, QString(), 1, false));
            const db::Recordset r = c.Call(QStringLiteral("Medic_GetIndexNumber"), {QStringLiteral("06/14/2024")});
            indexes[size_t(s)].push_back(r.text(QStringLiteral("IndexNumber")));
        }
    });
    std::set<QString> t, i;
    for (int s = 0; s < Workstations; ++s) {
        t.insert(transmittals[size_t(s)].begin(), transmittals[size_t(s)].end());
        i.insert(indexes[size_t(s)].begin(), indexes[size_t(s)].end());
    }
    EXPECT_EQ(t.size(), 200u);
    // The day's index numbers count from 1: 200 draws give 20240614-1 to 20240614-200.
    std::set<QString> expected;
    for (int n = 1; n <= 200; ++n)
        expected.insert(QStringLiteral("20240614-%1").arg(n));
    EXPECT_EQ(i, expected);
}

INSTANTIATE_TEST_SUITE_P(Db, ManyWorkstations, support::backends(), support::backendName);

} // namespace
