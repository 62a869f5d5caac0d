#include "database/procedures/procedures.h"

#include "platform/db/error.h"

#include <QDate>

// Procedures of payments and claim follow-up.
namespace database::procs {

namespace payments_procs {

using db::Params;

// A date argument: a date value as bound, or text "MM/dd/yyyy"; an empty one is no date, any
// other text is refused so that no payment is stored under a date nobody gave.
QDate dateArg(const db::ProcArgs &a, int i)
{
    const QVariant v = a.value(i);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString text = a.trimmed(i);
    if (text.isEmpty())
        return {};
    QDate d = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw db::Error(QStringLiteral("The date \"%1\" is not a date (MM/dd/yyyy).").arg(text));
    return d;
}

QVariant dateOrNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// An amount argument as the exact two-decimal text a NUMERIC column takes.
QString amountArg(const db::ProcArgs &a, int i)
{
    return QString::number(a.number(i), 'f', 2);
}

// Tags the claim denied ("1") or not ("0"); the third argument (a reason) is not kept here,
// the denial details have their own screen. The acting user is recorded.
db::Recordset updatePaymentDenied(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("UPDATE tbMedPatient SET isDenied = :flag, UpdateUserID = :user WHERE IDNum = :idNum"),
               Params{{QStringLiteral(":flag"), a.trimmed(1) == QLatin1String("1") ? 1 : 0},
                      {QStringLiteral(":user"), a.trimmed(3)},
                      {QStringLiteral(":idNum"), a.trimmed(0)}});
    return {};
}

// Removes the claim's payment under a receipt: with an order (third argument) that one
// payment only, without one every payment of the claim under that receipt.
db::Recordset deletePayments(db::Connection &cn, const db::ProcArgs &a)
{
    Params p{{QStringLiteral(":idNum"), a.trimmed(0)}, {QStringLiteral(":or"), a.trimmed(1)}};
    QString sql = QStringLiteral("DELETE FROM tbMedPayment WHERE IDNum = :idNum AND ORNumber = :or");
    if (!a.trimmed(2).isEmpty()) {
        sql += QStringLiteral(" AND PaymentOrder = :paymentOrder");
        p.emplace_back(QStringLiteral(":paymentOrder"), a.trimmed(2).toLongLong());
    }
    cn.Execute(sql, p);
    return {};
}

// Records the claim's refund: flag, date, amount, voucher and debit memo, doctors' part.
db::Recordset updatePaymentRefund(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral(R"(
        UPDATE tbMedPatient SET isRefunded = :flag, RefundDate = :date, TotalRefunded = :amount,
               VoucherNum = :voucher, DebitMemo = :memo, DoctorRefunded = :doctor
        WHERE IDNum = :idNum)"),
               Params{{QStringLiteral(":flag"), a.trimmed(1) == QLatin1String("1") ? 1 : 0},
                      {QStringLiteral(":date"), dateOrNull(dateArg(a, 2))},
                      {QStringLiteral(":amount"), amountArg(a, 3)},
                      {QStringLiteral(":voucher"), a.trimmed(4)},
                      {QStringLiteral(":memo"), a.trimmed(5)},
                      {QStringLiteral(":doctor"), amountArg(a, 6)},
                      {QStringLiteral(":idNum"), a.trimmed(0)}});
    return {};
}

// Changes one payment, found by claim, old receipt number and order: net amount, date,
// receipt number and the posting user; the eighth argument, when given, is the tax.
db::Recordset editPayment(db::Connection &cn, const db::ProcArgs &a)
{
    Params p{{QStringLiteral(":amount"), amountArg(a, 1)},
             {QStringLiteral(":paid"), dateOrNull(dateArg(a, 2))},
             {QStringLiteral(":newOr"), a.trimmed(3)},
             {QStringLiteral(":user"), a.trimmed(5)},
             {QStringLiteral(":idNum"), a.trimmed(0)},
             {QStringLiteral(":oldOr"), a.trimmed(4)},
             {QStringLiteral(":paymentOrder"), a.trimmed(6).toLongLong()}};
    QString tax;
    if (a.size() > 7 && !a.isNull(7)) {
        tax = QStringLiteral(", Tax = :tax");
        p.emplace_back(QStringLiteral(":tax"), amountArg(a, 7));
    }
    const int changed = cn.Execute(QStringLiteral(R"(
        UPDATE tbMedPayment SET Amount = :amount, DatePaid = :paid, ORNumber = :newOr, UserID = :user%1
        WHERE IDNum = :idNum AND ORNumber = :oldOr AND PaymentOrder = :paymentOrder)")
                                       .arg(tax),
                                   p);
    if (changed == 0)
        throw db::Error(QStringLiteral("No payment %1 of order %2 is posted for %3.")
                            .arg(a.trimmed(4), a.trimmed(6), a.trimmed(0)));
    return {};
}

// Inserts a payment with its tax (net amount) under the claim's next order and answers
// that order (column PaymentOrder).
db::Recordset insertPayment(db::Connection &cn, const db::ProcArgs &a)
{
    const QString id = a.trimmed(0);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral(R"(
        INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt,
                                  ORAmt, DatePaid, UserID, DateEntered)
        SELECT :idNum, :or, COALESCE(MAX(PaymentOrder), 0) + 1, :amount, :tax, 0, 0, 0, 0, :paid, :user, {NOW}
          FROM tbMedPayment WHERE IDNum = :idNum2)"),
               Params{{QStringLiteral(":idNum"), id},
                      {QStringLiteral(":or"), a.trimmed(3)},
                      {QStringLiteral(":amount"), amountArg(a, 1)},
                      {QStringLiteral(":tax"), amountArg(a, 5)},
                      {QStringLiteral(":paid"), dateOrNull(dateArg(a, 2))},
                      {QStringLiteral(":user"), a.trimmed(4)},
                      {QStringLiteral(":idNum2"), id}});
    db::Recordset r =
        cn.Open(QStringLiteral("SELECT MAX(PaymentOrder) AS PaymentOrder FROM tbMedPayment WHERE IDNum = :idNum"),
                Params{{QStringLiteral(":idNum"), id}});
    tx.commit();
    return r;
}

// Gives the receipt number to that day's payments that have none yet; payments already
// carrying a receipt number keep it.
db::Recordset updateAllPaymentsWithOR(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate day = dateArg(a, 0);
    if (!day.isValid() || a.trimmed(1).isEmpty())
        return {};
    cn.Execute(QStringLiteral(R"(
        UPDATE tbMedPayment SET ORNumber = :or
        WHERE DatePaid >= :from AND DatePaid < :to AND (ORNumber IS NULL OR ORNumber = ''))"),
               Params{{QStringLiteral(":or"), a.trimmed(1)},
                      {QStringLiteral(":from"), QDateTime(day, QTime(0, 0))},
                      {QStringLiteral(":to"), QDateTime(day.addDays(1), QTime(0, 0))}});
    return {};
}

// The payments already posted under a receipt (every payment whatever its date): for a
// receipt that has some, its first row's payment date and the receipt number as stored.
db::Recordset validateORPayment(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(
        QStringLiteral("SELECT DatePaid, ORNumber FROM tbMedPayment WHERE ORNumber = :or ORDER BY PaymentID"),
        Params{{QStringLiteral(":or"), a.trimmed(0)}});
}

QString shortDate(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// A receipt's payments for the batch list: admission number, patient, confinement, date
// paid, net amount, the claim's hospital claim, its paid status by all its payments (tax
// included) and, hidden, the payment's order. Every payment of the receipt is listed whatever
// its date (the second argument, the picker's date, does not narrow it).
db::Recordset loadListORPayment(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT p.IDNum, c.LastName, c.FirstName, c.MiddleName, c.AdmDate, c.DcrDate, p.DatePaid, p.Amount,
               p.PaymentOrder,
               COALESCE(m.HospitalRoomBoard, 0) + COALESCE(m.HospitalDrug, 0) + COALESCE(m.HospitalOthers, 0)
                 + COALESCE(m.HospitalOR, 0) AS Claim,
               (SELECT COALESCE(SUM(q.Amount), 0) + COALESCE(SUM(q.Tax), 0) FROM tbMedPayment q
                 WHERE q.IDNum = p.IDNum) AS Paid
        FROM tbMedPayment p
        LEFT JOIN tbMedPatient c ON c.IDNum = p.IDNum
        LEFT JOIN tbMedClaim m ON m.IDNum = p.IDNum
        WHERE p.ORNumber = :or
        ORDER BY p.PaymentID)"),
                                    Params{{QStringLiteral(":or"), a.trimmed(0)}});
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        auto t = [&](const char *name) { return db::Recordset::toText(v(name)).trimmed(); };
        const QString name =
            (t("LastName") + QStringLiteral(", ") + t("FirstName") + QLatin1Char(' ') + t("MiddleName")).trimmed();
        const QString confinement = shortDate(v("AdmDate")) + QLatin1Char('-') + shortDate(v("DcrDate"));
        const double claim = db::toDouble(v("Claim"));
        const double paid = db::toDouble(v("Paid"));
        const qint64 d = qRound64(claim * 100) - qRound64(paid * 100);
        const QString status = d > 0 ? QStringLiteral("Under Paid")
                                     : (d == 0 ? QStringLiteral("Fully Paid") : QStringLiteral("Over Paid"));
        rows.push_back({t("IDNum"), name == QLatin1String(",") ? QString() : name, confinement,
                        shortDate(v("DatePaid")), QString::number(db::toDouble(v("Amount")), 'f', 2),
                        QString::number(claim, 'f', 2), status, QString::number(db::toInt(v("PaymentOrder")))});
    }
    return db::Recordset({QStringLiteral("Adm #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                          QStringLiteral("Date Paid"), QStringLiteral("Amount"), QStringLiteral("Claim"),
                          QStringLiteral("Status"), QStringLiteral("PaymentOrder")},
                         std::move(rows));
}

// Keeps the text as the claim's underpayment letter: one letter per claim, replaced whole.
db::Recordset saveLetterUnderPayment(db::Connection &cn, const db::ProcArgs &a)
{
    const Params key{{QStringLiteral(":idNum"), a.trimmed(0)}};
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedLetterOfUnderpaid WHERE IDNum = :idNum"), key);
    cn.Execute(QStringLiteral("INSERT INTO tbMedLetterOfUnderpaid (IDNum, Document) VALUES (:idNum, :document)"),
               Params{{QStringLiteral(":idNum"), a.trimmed(0)}, {QStringLiteral(":document"), a.text(1)}});
    tx.commit();
    return {};
}

// The claims a purge kind lists, with their purge tag ("*"), admission and hospital numbers,
// name and confinement. Kinds: 5 every claim tagged for purging (any date); 1 fully paid,
// 2 refundable (over paid), 3 under paid (paid in part), each by the claim's hospital claim
// against its payments with tax; 4 denied. Kinds 1 to 4 take the claims discharged within the
// period, compared by date. A last name narrows the list to the names that begin with it.
db::Recordset patientLoadForPurging(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate start = dateArg(a, 0);
    const QDate end = dateArg(a, 1);
    const int kind = a.trimmed(2).toInt();
    QString sql = QStringLiteral(R"(
        SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, p.ForPurging,
               COALESCE(m.HospitalRoomBoard, 0) + COALESCE(m.HospitalDrug, 0) + COALESCE(m.HospitalOthers, 0)
                 + COALESCE(m.HospitalOR, 0) AS Claim,
               (SELECT COALESCE(SUM(q.Amount), 0) + COALESCE(SUM(q.Tax), 0) FROM tbMedPayment q
                 WHERE q.IDNum = p.IDNum) AS Paid
        FROM tbMedPatient p LEFT JOIN tbMedClaim m ON m.IDNum = p.IDNum
        WHERE p.LastName LIKE :name)");
    Params p{{QStringLiteral(":name"), a.trimmed(3) + QLatin1Char('%')}};
    if (kind == 5) {
        sql += QStringLiteral(" AND p.ForPurging = '1'");
    } else {
        sql += QStringLiteral(" AND p.DcrDate >= :start AND p.DcrDate < :end");
        p.emplace_back(QStringLiteral(":start"), QDateTime(start, QTime(0, 0)));
        p.emplace_back(QStringLiteral(":end"), QDateTime(end.addDays(1), QTime(0, 0)));
        if (kind == 4)
            sql += QStringLiteral(" AND p.isDenied = 1");
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::Recordset r = cn.Open(sql, p);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        auto t = [&](const char *name) { return db::Recordset::toText(v(name)).trimmed(); };
        const qint64 d = qRound64(db::toDouble(v("Claim")) * 100) - qRound64(db::toDouble(v("Paid")) * 100);
        const bool paid = db::toDouble(v("Paid")) > 0;
        if ((kind == 1 && !(paid && d == 0)) || (kind == 2 && !(d < 0)) || (kind == 3 && !(paid && d > 0)))
            continue;
        rows.push_back(
            {t("ForPurging") == QLatin1String("1") ? QStringLiteral("*") : QString(), t("IDNum"), t("HospNum"),
             (t("LastName") + QStringLiteral(", ") + t("FirstName") + QLatin1Char(' ') + t("MiddleName")).trimmed(),
             shortDate(v("AdmDate")) + QLatin1Char('-') + shortDate(v("DcrDate"))});
    }
    return db::Recordset({QStringLiteral("Marked"), QStringLiteral("ADM #"), QStringLiteral("Hosp #"),
                          QStringLiteral("Full Name"), QStringLiteral("Confinement")},
                         std::move(rows));
}

} // namespace payments_procs

void registerPayments(db::ProcedureRegistry &r)
{
    using namespace payments_procs;
    r.add(QStringLiteral("Medic_UpdatePaymentDenied"), updatePaymentDenied);
    r.add(QStringLiteral("Medic_DeletePayments"), deletePayments);
    r.add(QStringLiteral("Medic_UpdatePaymentRefund"), updatePaymentRefund);
    r.add(QStringLiteral("Medic_EditPayment"), editPayment);
    r.add(QStringLiteral("Medic_InsertPayment"), insertPayment);
    r.add(QStringLiteral("Medic_UpdateAllPaymentsWithOR"), updateAllPaymentsWithOR);
    r.add(QStringLiteral("Medic_ValidateORPayment"), validateORPayment);
    r.add(QStringLiteral("Medic_LoadListORPayment"), loadListORPayment);
    r.add(QStringLiteral("Medic_SaveLetterUnderPayment"), saveLetterUnderPayment);
    r.add(QStringLiteral("Medic_PatientLoadForPurging"), patientLoadForPurging);
}

} // namespace database::procs
