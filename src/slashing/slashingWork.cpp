#include "slashing/slashingWork.h"

#include "platform/db/connection.h"

#include <algorithm>
#include <set>

namespace slashing::work {

using values::Money;

void computeCompensable(db::Connection &cn, const QString &idNum, const QString &user)
{
    {
        db::Transaction tx(cn);
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ?"), QVariantList{idNum});
        if (user.isEmpty())
            cn.Call(QStringLiteral("Medic_AutoComputeCompensableNew"), {idNum});
        else
            cn.Call(QStringLiteral("Medic_AutoComputeCompensable"), {idNum, user});
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCharges WHERE IDNum = ?"), QVariantList{idNum});
        // The charge lines as Medic_GetDumpChargesNew gives them, stored in one statement.
        cn.Call(QStringLiteral("Medic_InsertDumpCharges"), {idNum});
        tx.commit();
    }
}

void refreshChargeFill(db::Connection &cn, const QString &idNum, const QString &user)
{
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    cn.Call(admission ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
            {idNum, user});
}

void tag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue, const QString &refNum,
         bool slashed, double quantity, Money amount, const QString &user)
{
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    db::Params key{{QStringLiteral(":idNum"), idNum},
                   {QStringLiteral(":code"), code.trimmed()},
                   {QStringLiteral(":revenue"), revenue.trimmed()},
                   {QStringLiteral(":refNum"), refNum.trimmed()}};
    if (!user.isEmpty())
        key.emplace_back(QStringLiteral(":user"), user);
    db::Params a = key;
    a.emplace_back(QStringLiteral(":flag"), slashed ? 1 : 0);
    db::Params b = key;
    b.emplace_back(QStringLiteral(":qty"), slashed ? 0.0 : quantity);
    b.emplace_back(QStringLiteral(":amount"), (slashed ? Money{} : amount).toVariant());
    const QString where = QStringLiteral(" WHERE IDNum = :idNum AND Code = :code AND RevenueID = :revenue "
                                         "AND COALESCE(RefNum, '') = :refNum") +
                          own;
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = :flag") + where, a);
    cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = :qty, AmountAllowed = :amount") +
                   where,
               b);
    tx.commit();
}

void tagFlag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue,
             const QString &refNum, bool slashed, const QString &user)
{
    cn.Execute(
        QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND UserID = ? "
                       "AND Code = ? AND RevenueID = ? AND COALESCE(RefNum, '') = ?"),
        QVariantList{slashed ? 1 : 0, idNum, user, code.trimmed(), revenue.trimmed(), refNum.trimmed()});
}

Money positionAmount(db::Connection &cn, const QString &idNum, const QString &position)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT SUM(PHICAmount2) AS Amount FROM Solvanta.Medic_DumpCharges "
                                                   "WHERE Position = ? AND IDNum = ?"),
                                    QVariantList{position, idNum});
    return r.Eof() ? Money{} : Money::fromVariant(r.Fields(QStringLiteral("Amount")));
}

bool hasDumpCharges(db::Connection &cn, const QString &idNum, const QString &user)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpCharges WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum, user})
                .Eof();
}

bool hasWorkRows(db::Connection &cn, const QString &idNum, const QString &user)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum, user})
                .Eof();
}

QString computationOwner(db::Connection &cn, const QString &idNum, bool *stored)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT UserID FROM Solvanta.tbMedActual WHERE IDNum = ?"), QVariantList{idNum});
    if (stored)
        *stored = !r.Eof();
    return r.Eof() ? QString() : r.text(QStringLiteral("UserID"));
}

db::RowShape workRowShape(bool flag, bool hmo)
{
    db::RowShape shape{QStringLiteral("Solvanta.Medic_DumpCompensable"), {QStringLiteral("DumpID")}, {}};
    if (flag)
        shape.columns.push_back({QStringLiteral("isCompensable"), db::Compare::Number});
    shape.columns.push_back({QStringLiteral("QtyAllowed"), db::Compare::NullIsBilled});
    shape.columns.push_back({QStringLiteral("AmountAllowed"), db::Compare::NullIsBilled});
    if (hmo)
        shape.columns.push_back({QStringLiteral("isHMO"), db::Compare::Number});
    return shape;
}

void recordLine(db::Connection &cn, db::LoadedRows &loaded, const db::RowShape &shape, LineRows &line)
{
    line.keys = loaded.readWhere(cn, shape, line.where, line.values);
}

std::vector<db::LoadedRows::Key> keysOf(const std::vector<const LineRows *> &lines)
{
    std::vector<db::LoadedRows::Key> keys;
    for (const LineRows *line : lines)
        keys.insert(keys.end(), line->keys.begin(), line->keys.end());
    return keys;
}

QStringList movedItems(db::Connection &cn, const db::LoadedRows &loaded, const db::RowShape &shape,
                       const std::vector<const LineRows *> &lines)
{
    const auto idsOf = [](const std::vector<db::LoadedRows::Key> &keys) {
        std::set<qint64> ids;
        for (const db::LoadedRows::Key &key : keys)
            ids.insert(key.value(0).toLongLong());
        return ids;
    };
    std::vector<db::LoadedRows::Key> movedKeys;
    for (const db::LoadedRows::Moved &m : loaded.moved(cn, shape, keysOf(lines)))
        movedKeys.push_back(m.key);
    const std::set<qint64> moved = idsOf(movedKeys);
    QStringList out;
    for (const LineRows *line : lines) {
        const std::set<qint64> ids = idsOf(line->keys);
        const std::set<qint64> nowIds = idsOf(db::LoadedRows().readWhere(cn, shape, line->where, line->values));
        const bool changed = std::any_of(ids.begin(), ids.end(), [&](qint64 id) { return moved.count(id) > 0; });
        const bool added = !std::includes(ids.begin(), ids.end(), nowIds.begin(), nowIds.end());
        if (changed || added)
            out << line->item;
    }
    out.removeDuplicates();
    return out;
}

QString itemText(const QString &description, const QString &code)
{
    return QStringLiteral("%1 (%2)").arg(description.trimmed(), code.trimmed());
}

QString changedItemsText(const QString &what, const QStringList &items)
{
    return db::staleSaveText(QStringLiteral("%1 of %2").arg(what, items.join(QStringLiteral(", "))));
}

} // namespace slashing::work
