#include "platform/db/connection.h"
#include "platform/values/money.h"
#include "slashingFixture.h"

#include <gtest/gtest.h>

namespace {

using values::Money;

class WorkRows : public slashingtest::SlashingTest
{
protected:
    // One work-row line as the slashing screens pass it (13 values).
    static QVariantList line(const QString &idNum, const QString &user, const QString &code, double qty, double amount,
                             const QString &description = QStringLiteral("ITEM"))
    {
        return {code,
                description,
                qty,
                amount,
                QStringLiteral("LB"),
                QStringLiteral("3"),
                idNum,
                user,
                QStringLiteral("C"),
                QStringLiteral("40"),
                QStringLiteral("O"),
                QStringLiteral("1"),
                QStringLiteral("R-") + code};
    }
    // The confinement's work rows in the order they were first stored, without their number and date.
    QStringList rows(const QString &idNum)
    {
        QStringList out;
        const db::Recordset r =
            cn().Open(QStringLiteral(
                          "SELECT UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position, ItemClass, "
                          "LocationID, CaseType, MedType, isCompensable, QtyAllowed, AmountAllowed, isHMO "
                          "FROM Medic_DumpCompensable WHERE IDNum = ? ORDER BY DumpID"),
                      QVariantList{idNum});
        for (const QVariantList &v : r.rows()) {
            QStringList f;
            for (int i = 0; i < v.size(); ++i)
                f << (i == 5 || i == 13   ? QString::number(db::toDouble(v.at(i)))
                      : i == 6 || i == 14 ? Money::fromVariant(v.at(i)).toText()
                                          : db::Recordset::toText(v.at(i)));
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
};

// Many lines in one call (more than one statement's worth, with repeated lines and a line already
// stored with its tag) leave the same rows as one call per line.
TEST_P(WorkRows, ManyLinesInOneCallLeaveWhatOneCallPerLineLeaves)
{
    const QString one = QStringLiteral("2024002101"), many = QStringLiteral("2024002102");
    for (const QString &idNum : {one, many}) {
        cn().Call(QStringLiteral("Medic_InsertCompensableNew"),
                  line(idNum, QStringLiteral("E1"), QStringLiteral("K7"), 4, 80));
        exec("UPDATE Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, AmountAllowed = 0 WHERE IDNum = ?",
             {idNum});
    }
    std::vector<QVariantList> lines;
    for (int i = 0; i < 230; ++i) {
        const QString code = QStringLiteral("K%1").arg(i % 150); // codes 0 to 79 come twice
        const QString user = i % 3 == 0 ? QStringLiteral("PH1") : QStringLiteral("E1");
        lines.push_back(line(QString(), user, code, 1 + i % 4, 10.25 + i, QStringLiteral("ITEM %1").arg(i)));
    }
    QVariantList all;
    for (QVariantList l : lines) {
        l[6] = one;
        cn().Call(QStringLiteral("Medic_InsertCompensableNew"), l);
        l[6] = many;
        all += l;
    }
    cn().Call(QStringLiteral("Medic_InsertCompensableNew"), all);

    const QStringList expected = rows(one);
    EXPECT_EQ(rows(many), expected);
    // The tagged line kept its tag and allowances; a repeated new line kept its first allowances.
    EXPECT_TRUE(expected.first().startsWith(QStringLiteral("E1|K7|LB|R-K7|ITEM 157|2|167.25|")));
    EXPECT_TRUE(expected.first().endsWith(QStringLiteral("|1|0|0.00|0"))) << expected.first().toStdString();
    EXPECT_EQ(expected.size(), 150); // 150 lines, the tagged one among them
}

// The charge lines stored in one statement are those Medic_GetDumpChargesNew gives, value for value.
TEST_P(WorkRows, ChargeLinesStoredAtOnceAreTheLinesTheProcedureGives)
{
    const QString idNum = QStringLiteral("2024002103");
    QVariantList all;
    all += line(idNum, QStringLiteral("E1"), QStringLiteral("A1"), 2, 100);
    all += line(idNum, QStringLiteral("E1"), QStringLiteral("A2"), 3, 90.10);
    all += line(idNum, QStringLiteral("E2"), QStringLiteral("A2"), 3, 90.10);
    all += line(idNum, QStringLiteral("E1"), QStringLiteral("A3"), 1, 45.55);
    all += line(idNum, QStringLiteral("E1"), QStringLiteral("A4"), 1, 12);
    all[3 * 13 + 5] = QStringLiteral("2"); // a drug; the others stay at position 3
    cn().Call(QStringLiteral("Medic_InsertCompensableNew"), all);
    exec("UPDATE Medic_DumpCompensable SET isCompensable = 1 WHERE Code = 'A1'");
    exec("UPDATE Medic_DumpCompensable SET AmountAllowed = 30.03 WHERE Code = 'A2' AND UserID = 'E2'");
    exec("UPDATE Medic_DumpCompensable SET AmountAllowed = 99 WHERE Code = 'A3'");
    exec("UPDATE Medic_DumpCompensable SET AmountAllowed = NULL WHERE Code = 'A4'");

    const db::Recordset given = cn().Call(QStringLiteral("Medic_GetDumpChargesNew"), {idNum});
    ASSERT_EQ(given.rowCount(), 4);
    cn().Call(QStringLiteral("Medic_InsertDumpCharges"), {idNum});
    const db::Recordset stored =
        cn().Open(QStringLiteral("SELECT * FROM Medic_DumpCharges WHERE IDNum = ? ORDER BY ChargeID"), {idNum});
    ASSERT_EQ(stored.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int f = 0; f < given.fieldCount(); ++f) {
            const QString name = given.fieldName(f);
            const QVariant want = given.value(row, f), got = stored.value(row, name);
            if (f == 2 || f == 18)
                EXPECT_DOUBLE_EQ(db::toDouble(got), db::toDouble(want)) << row << " " << name.toStdString();
            else if ((f >= 8 && f != 17) || f == 3)
                EXPECT_EQ(Money::fromVariant(got), Money::fromVariant(want)) << row << " " << name.toStdString();
            else
                EXPECT_EQ(db::Recordset::toText(got), db::Recordset::toText(want)) << row << " " << name.toStdString();
        }
    // Slashed: nothing claimable; allowed below the amount: the allowance; above or none: the amount.
    const Money expected[] = {Money{0}, Money{3003}, Money{4555}, Money{1200}};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Money::fromVariant(stored.value(row, QStringLiteral("PHICAmount2"))), expected[row]) << row;
    EXPECT_EQ(Money::fromVariant(stored.value(1, QStringLiteral("PatOthers"))), Money{6007});
    EXPECT_EQ(Money::fromVariant(stored.value(2, QStringLiteral("MedDrug"))), Money{4555});
}

INSTANTIATE_TEST_SUITE_P(Db, WorkRows, support::backends(), support::backendName);

} // namespace
