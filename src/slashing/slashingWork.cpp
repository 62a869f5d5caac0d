#include "slashing/slashingWork.h"

#include "platform/db/connection.h"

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

} // namespace slashing::work
