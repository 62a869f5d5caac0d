#include "database/procedures/procedures.h"

#include "platform/components/claiminfo.h"
#include "platform/db/error.h"
#include "platform/values/money.h"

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

// Inserts a payment with its tax (net amount) under the claim's next order and answers the
// order of the payment it stored (column PaymentOrder), as the claim record's payments do.
db::Recordset insertPayment(db::Connection &cn, const db::ProcArgs &a)
{
    const int order = ClaimPayments::Insert(cn, {a.trimmed(0), a.trimmed(3), values::Money::fromDouble(a.number(1)),
                                                 values::Money::fromDouble(a.number(5)), dateArg(a, 2), a.trimmed(4)});
    return db::Recordset({QStringLiteral("PaymentOrder")}, {{order}});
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

// Whether a receipt has payments already (whatever their date): for a receipt that has some,
// one row, its first payment's date and the receipt number as stored; none otherwise.
db::Recordset validateORPayment(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(
        QStringLiteral("SELECT DatePaid, ORNumber FROM tbMedPayment WHERE ORNumber = :or ORDER BY PaymentID LIMIT 1"),
        Params{{QStringLiteral(":or"), a.trimmed(0)}});
}

// The number written in s[from, from + n), all digits; -1 otherwise.
int digitsAt(const QString &s, int from, int n)
{
    int value = 0;
    for (int i = from; i < from + n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The day of a stored date. Lists format thousands of these, so the stored text
// ("yyyy-MM-dd", alone or with " HH:mm:ss") is read as a day without a trip through the local
// time zone; any other form goes the general way.
QDate storedDay(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        const bool withTime = s.size() == 19 && (s.at(10) == QLatin1Char(' ') || s.at(10) == QLatin1Char('T')) &&
                              s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char(':');
        if ((s.size() == 10 || withTime) && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
            const int year = digitsAt(s, 0, 4);
            const QDate day = year > 0 ? QDate(year, digitsAt(s, 5, 2), digitsAt(s, 8, 2)) : QDate();
            if (day.isValid() &&
                (!withTime || QTime(digitsAt(s, 11, 2), digitsAt(s, 14, 2), digitsAt(s, 17, 2)).isValid()))
                return day;
        }
    }
    return db::toDateTime(v).date();
}

// Appends the day as "MM/dd/yyyy"; nothing for no date.
void appendShortDate(QString &out, const QVariant &v)
{
    const QDate d = storedDay(v);
    if (!d.isValid())
        return;
    if (d.year() < 1 || d.year() > 9999) {
        out += d.toString(QStringLiteral("MM/dd/yyyy"));
        return;
    }
    char16_t text[10];
    const int parts[] = {d.month(), d.day(), d.year()};
    for (int k = 0, at = 0; k < 3; ++k) {
        const int width = k < 2 ? 2 : 4;
        for (int i = width - 1, n = parts[k]; i >= 0; --i, n /= 10)
            text[at + i] = char16_t(u'0' + n % 10);
        at += width;
        if (k < 2)
            text[at++] = u'/';
    }
    out.append(QStringView(text, 10));
}

QString shortDate(const QVariant &v)
{
    QString out;
    appendShortDate(out, v);
    return out;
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
    // One pass over the rows, the columns by their place in the statement above; each text is
    // written once at its length (thousands of rows are listed at each save).
    static const QString under = QStringLiteral("Under Paid"), fully = QStringLiteral("Fully Paid"),
                         over = QStringLiteral("Over Paid");
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    QString name;
    for (const QVariantList &v : r.rows()) {
        name.clear();
        name += db::Recordset::toText(v.at(1)).trimmed();
        name += u", ";
        name += db::Recordset::toText(v.at(2)).trimmed();
        name += u' ';
        name += db::Recordset::toText(v.at(3)).trimmed();
        const QString fullName = name.trimmed();
        QString confinement;
        confinement.reserve(21);
        appendShortDate(confinement, v.at(4));
        confinement += u'-';
        appendShortDate(confinement, v.at(5));
        const double claim = db::toDouble(v.at(9));
        const qint64 d = qRound64(claim * 100) - qRound64(db::toDouble(v.at(10)) * 100);
        QVariantList row;
        row.reserve(8);
        row << db::Recordset::toText(v.at(0)).trimmed() << (fullName == QLatin1String(",") ? QString() : fullName)
            << confinement << shortDate(v.at(6)) << QString::number(db::toDouble(v.at(7)), 'f', 2)
            << QString::number(claim, 'f', 2) << (d > 0 ? under : (d == 0 ? fully : over))
            << QString::number(db::toInt(v.at(8)));
        rows.push_back(std::move(row));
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

// The status of the claims discharged within the period (bare days, compared by date), as the
// status list shows it: admission number, transmittal date (the refiling's when refiled),
// processed date (the claim's first payment), the insurer's received date (the refiled
// claim's when refiled) and, for a denied claim, "Denied". Dates "MM/dd/yyyy", empty when none.
db::Recordset claimStatus(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate start = dateArg(a, 0);
    const QDate end = dateArg(a, 1);
    if (!start.isValid() || !end.isValid())
        throw db::Error(QStringLiteral("The period \"%1\" to \"%2\" is not a pair of dates (MM/dd/yyyy).")
                            .arg(a.text(0), a.text(1)));
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT p.IDNum, p.TransDate, p.RefiledDate, p.TagRefiled, p.PHICReceived, p.PHICRefiledReceived, p.isDenied,
               (SELECT MIN(q.DatePaid) FROM tbMedPayment q WHERE q.IDNum = p.IDNum) AS Processed
        FROM tbMedPatient p
        WHERE p.DcrDate >= :start AND p.DcrDate < :end
        ORDER BY p.DcrDate, p.IDNum)"),
                                    Params{{QStringLiteral(":start"), QDateTime(start, QTime(0, 0))},
                                           {QStringLiteral(":end"), QDateTime(end.addDays(1), QTime(0, 0))}});
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        const bool refiled = db::toInt(v("TagRefiled")) == 1;
        rows.push_back({db::Recordset::toText(v("IDNum")).trimmed(),
                        shortDate(v(refiled ? "RefiledDate" : "TransDate")), shortDate(v("Processed")),
                        shortDate(v(refiled ? "PHICRefiledReceived" : "PHICReceived")),
                        db::toInt(v("isDenied")) == 1 ? QStringLiteral("Denied") : QString()});
    }
    return db::Recordset({QStringLiteral("Adm. Number"), QStringLiteral("Transmital Date"),
                          QStringLiteral("Processed Date"), QStringLiteral("PHIC Received Date"),
                          QStringLiteral("Reason Denied")},
                         std::move(rows));
}

// The claim's denial details: one row of the six columns, dates as date values; no row when
// none were recorded.
db::Recordset deniedInfo(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT DateDenied, ReasonDenied, DateAppealMain, DateApproved, DateDeniedMain, "
                                  "ReasonDeniedMain FROM tbMedDenied WHERE IDNum = :idNum"),
                   Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
}

// Stores the claim's denial details, replacing earlier ones: admission number, date denied,
// reason, date of appeal, date approved, date denied by the main office, its reason. Dates are
// "MM/dd/yyyy" or empty (no date); the reasons are kept as typed.
db::Recordset updateInfoDenied(db::Connection &cn, const db::ProcArgs &a)
{
    const Params key{{QStringLiteral(":idNum"), a.trimmed(0)}};
    const QVariant denied = dateOrNull(dateArg(a, 1)), appeal = dateOrNull(dateArg(a, 3)),
                   approved = dateOrNull(dateArg(a, 4)), deniedMain = dateOrNull(dateArg(a, 5));
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedDenied WHERE IDNum = :idNum"), key);
    cn.Execute(QStringLiteral(R"(
        INSERT INTO tbMedDenied (IDNum, DateDenied, ReasonDenied, DateAppealMain, DateApproved, DateDeniedMain,
                                     ReasonDeniedMain, UpdateUserID, UpdatedDate)
        VALUES (:idNum, :denied, :reason, :appeal, :approved, :deniedMain, :reasonMain, :user, {NOW}))"),
               Params{{QStringLiteral(":idNum"), a.trimmed(0)},
                      {QStringLiteral(":denied"), denied},
                      {QStringLiteral(":reason"), a.text(2)},
                      {QStringLiteral(":appeal"), appeal},
                      {QStringLiteral(":approved"), approved},
                      {QStringLiteral(":deniedMain"), deniedMain},
                      {QStringLiteral(":reasonMain"), a.text(6)},
                      {QStringLiteral(":user"), a.trimmed(7)}});
    tx.commit();
    return {};
}

// The confinement's petty cash vouchers, the newest first.
db::Recordset getPettyCash(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT DatePaid, ORNumber, PaymentFor AS paymentfor, Entry FROM tbMedPettyCash "
                                  "WHERE IDNum = :idNum ORDER BY VoucherID DESC"),
                   Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
}

// The claims a batch denial closes out. Only claims transmitted up to the end of the cut-off
// year (two years before the server's) qualify, not yet denied; the hospital claim is the
// claim record's four hospital amounts, the payments their amount with tax. Kinds: "1" unpaid
// (no payment); "2" underpaid with a breakdown (a payment split into categories); "0"
// underpaid without one (no payment split). One row per claim in the list's columns, the
// admission number fourth, the selection mark last.
struct DeniedCandidate
{
    QVariantList row;
    double claim = 0, paid = 0;
};

std::vector<DeniedCandidate> deniedCandidates(db::Connection &cn, const QString &kind)
{
    const int cutOffYear = cn.serverNow().date().year() - 2;
    const db::Recordset r =
        cn.Open(QStringLiteral(R"(
        SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.MemberNumber, p.MemberType,
               p.AdmDate, p.DcrDate, p.TransDate,
               COALESCE(m.HospitalRoomBoard, 0) + COALESCE(m.HospitalDrug, 0) + COALESCE(m.HospitalOthers, 0)
                 + COALESCE(m.HospitalOR, 0) AS Claim,
               (SELECT COUNT(*) FROM tbMedPayment q WHERE q.IDNum = p.IDNum) AS Payments,
               (SELECT COALESCE(SUM(q.Amount), 0) + COALESCE(SUM(q.Tax), 0) FROM tbMedPayment q
                 WHERE q.IDNum = p.IDNum) AS Paid,
               (SELECT COUNT(*) FROM tbMedPayment q WHERE q.IDNum = p.IDNum
                   AND (COALESCE(q.RoomBoardAmt, 0) <> 0 OR COALESCE(q.DrugAmt, 0) <> 0
                        OR COALESCE(q.OthersAmt, 0) <> 0 OR COALESCE(q.ORAmt, 0) <> 0)) AS Split,
               (SELECT MAX(q.ORNumber) FROM tbMedPayment q WHERE q.IDNum = p.IDNum) AS LastOR
        FROM tbMedPatient p LEFT JOIN tbMedClaim m ON m.IDNum = p.IDNum
        WHERE p.TransDate IS NOT NULL AND p.TransDate < :end AND COALESCE(p.isDenied, 0) = 0
        ORDER BY p.LastName, p.FirstName, p.IDNum)"),
                Params{{QStringLiteral(":end"), QDateTime(QDate(cutOffYear + 1, 1, 1), QTime(0, 0))}});
    std::vector<DeniedCandidate> out;
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        auto t = [&](const char *name) { return db::Recordset::toText(v(name)).trimmed(); };
        const double claim = db::toDouble(v("Claim")), paid = db::toDouble(v("Paid"));
        const bool anyPayment = db::toInt(v("Payments")) > 0;
        const bool split = db::toInt(v("Split")) > 0;
        const bool under = anyPayment && qRound64(paid * 100) < qRound64(claim * 100);
        if ((kind == QLatin1String("1") && anyPayment) || (kind == QLatin1String("2") && !(under && split)) ||
            (kind == QLatin1String("0") && !(under && !split)) ||
            (kind != QLatin1String("0") && kind != QLatin1String("1") && kind != QLatin1String("2")))
            continue;
        const QString name =
            (t("LastName") + QStringLiteral(", ") + t("FirstName") + QLatin1Char(' ') + t("MiddleName")).trimmed();
        out.push_back(
            {{name, t("MemberNumber"), t("HospNum"), t("IDNum"), t("MemberType"), shortDate(v("AdmDate")),
              shortDate(v("DcrDate")), shortDate(v("TransDate")), QString::number(claim, 'f', 2),
              QString::number(paid, 'f', 2), QString::number(claim - paid, 'f', 2), t("LastOR"), QStringLiteral("0")},
             claim,
             paid});
    }
    return out;
}

db::Recordset listOfDeniedClaims(db::Connection &cn, const db::ProcArgs &a)
{
    std::vector<QVariantList> rows;
    for (DeniedCandidate &c : deniedCandidates(cn, a.trimmed(0)))
        rows.push_back(std::move(c.row));
    return db::Recordset({QStringLiteral("Patient Name"), QStringLiteral("Member #"), QStringLiteral("Hosp #"),
                          QStringLiteral("Adm #"), QStringLiteral("Type"), QStringLiteral("Admitted"),
                          QStringLiteral("Discharged"), QStringLiteral("Transmitted"), QStringLiteral("Claim"),
                          QStringLiteral("Paid"), QStringLiteral("Balance"), QStringLiteral("Last OR"),
                          QStringLiteral("Mark")},
                         std::move(rows));
}

// The totals of the same list: count, hospital claims, payments and balance.
db::Recordset totalOfDeniedClaims(db::Connection &cn, const db::ProcArgs &a)
{
    values::Money claim, paid;
    const std::vector<DeniedCandidate> list = deniedCandidates(cn, a.trimmed(0));
    for (const DeniedCandidate &c : list) {
        claim += values::Money::fromDouble(c.claim);
        paid += values::Money::fromDouble(c.paid);
    }
    return db::Recordset(
        {QStringLiteral("ctr"), QStringLiteral("Claim"), QStringLiteral("Payments"), QStringLiteral("Balance")},
        {{qlonglong(list.size()), claim.toDouble(), paid.toDouble(), (claim - paid).toDouble()}});
}

// The insurer's receipts the payments were posted under, one per OR number with its latest
// payment date ("MM/dd/yyyy"), newest first: of one membership type (first argument, the
// claims' type) or, without a type, of every type. The search text narrows the list to the
// numbers that begin with it.
db::Recordset receiptList(db::Connection &cn, const QString &type, const QString &search)
{
    QString sql = QStringLiteral(R"(
        SELECT q.ORNumber, MAX(q.DatePaid) AS DatePaid
        FROM tbMedPayment q JOIN tbMedPatient p ON p.IDNum = q.IDNum
        WHERE q.ORNumber IS NOT NULL AND TRIM(q.ORNumber) <> '' AND q.ORNumber LIKE :search)");
    Params p{{QStringLiteral(":search"), search + QLatin1Char('%')}};
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND TRIM(p.MemberType) = :type");
        p.emplace_back(QStringLiteral(":type"), type);
    }
    sql += QStringLiteral(" GROUP BY q.ORNumber ORDER BY MAX(q.DatePaid) DESC, q.ORNumber");
    const db::Recordset r = cn.Open(sql, p);
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows())
        rows.push_back({db::Recordset::toText(v.at(0)).trimmed(), shortDate(v.at(1))});
    return db::Recordset({QStringLiteral("OR. #"), QStringLiteral("Date")}, std::move(rows));
}

db::Recordset orList(db::Connection &cn, const db::ProcArgs &a)
{
    return receiptList(cn, a.trimmed(0).isEmpty() ? QStringLiteral("0") : a.trimmed(0), a.trimmed(1));
}

db::Recordset orListAll(db::Connection &cn, const db::ProcArgs &a)
{
    return receiptList(cn, QString(), a.trimmed(0));
}

// The claims paid under a receipt: admission number, patient, the amount paid under it (tax
// included), confinement and index number; of one membership type or, without one, of all.
db::Recordset receiptClaims(db::Connection &cn, const QString &orNumber, const QString &type)
{
    QString sql = QStringLiteral(R"(
        SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, p.IndexNumber,
               SUM(COALESCE(q.Amount, 0) + COALESCE(q.Tax, 0)) AS Paid
        FROM tbMedPayment q JOIN tbMedPatient p ON p.IDNum = q.IDNum
        WHERE q.ORNumber = :or)");
    Params p{{QStringLiteral(":or"), orNumber}};
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND TRIM(p.MemberType) = :type");
        p.emplace_back(QStringLiteral(":type"), type);
    }
    sql += QStringLiteral(" GROUP BY p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, "
                          "p.IndexNumber ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::Recordset r = cn.Open(sql, p);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        auto t = [&](const char *name) { return db::Recordset::toText(v(name)).trimmed(); };
        rows.push_back(
            {t("IDNum"),
             (t("LastName") + QStringLiteral(", ") + t("FirstName") + QLatin1Char(' ') + t("MiddleName")).trimmed(),
             QString::number(db::toDouble(v("Paid")), 'f', 2),
             shortDate(v("AdmDate")) + QLatin1Char('-') + shortDate(v("DcrDate")), t("IndexNumber")});
    }
    return db::Recordset({QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("Amount"),
                          QStringLiteral("Confinement"), QStringLiteral("Index #")},
                         std::move(rows));
}

db::Recordset orBreakDownList(db::Connection &cn, const db::ProcArgs &a)
{
    return receiptClaims(cn, a.trimmed(0), a.trimmed(1).isEmpty() ? QStringLiteral("0") : a.trimmed(1));
}

db::Recordset orBreakDownListAll(db::Connection &cn, const db::ProcArgs &a)
{
    return receiptClaims(cn, a.trimmed(0), QString());
}

// The payment status of the claims discharged within a period (bare days, compared by date),
// prepared for one user: the employee's earlier rows of the work table are replaced, in one
// transaction, by the claims of one state (under-, over- or fully paid: the hospital claim of
// the claim record against the payments with tax; a claim without payment is in none) and
// grouping (both; individual members, without an employer; members through a company). A
// patient type narrows the claims: 1 every kind, 2 in-patients, 3 out-patients, 4 direct
// filings. One membership type, or every type. Kinds 1 to 9 as the status list numbers them.
enum class PaidState { Under, Over, Fully };
enum class Grouping { Both, Individual, Company };

db::Recordset preparePaymentStatus(db::Connection &cn, const db::ProcArgs &a, PaidState state, Grouping grouping,
                                   bool allTypes)
{
    const QDate start = dateArg(a, 0);
    const QDate end = dateArg(a, 1);
    if (!start.isValid() || !end.isValid())
        throw db::Error(QStringLiteral("The period \"%1\" to \"%2\" is not a pair of dates (MM/dd/yyyy).")
                            .arg(a.text(0), a.text(1)));
    const QString memberType = allTypes ? QString() : a.trimmed(2);
    const int patientType = (allTypes ? a.trimmed(2) : a.trimmed(4)).toInt();
    const QString user = a.trimmed(3);
    const int kind = 1 + int(grouping) * 3 + int(state);

    QString sql = QStringLiteral(R"(
        SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberType, p.AdmDate, p.DcrDate, p.TransDate,
               p.EmployerNum,
               COALESCE(m.HospitalRoomBoard, 0) + COALESCE(m.HospitalDrug, 0) + COALESCE(m.HospitalOthers, 0)
                 + COALESCE(m.HospitalOR, 0) AS Claim,
               (SELECT COUNT(*) FROM tbMedPayment q WHERE q.IDNum = p.IDNum) AS Payments,
               (SELECT COALESCE(SUM(q.Amount), 0) + COALESCE(SUM(q.Tax), 0) FROM tbMedPayment q
                 WHERE q.IDNum = p.IDNum) AS Paid
        FROM tbMedPatient p LEFT JOIN tbMedClaim m ON m.IDNum = p.IDNum
        WHERE p.DcrDate >= :start AND p.DcrDate < :end)");
    Params p{{QStringLiteral(":start"), QDateTime(start, QTime(0, 0))},
             {QStringLiteral(":end"), QDateTime(end.addDays(1), QTime(0, 0))}};
    if (!allTypes) {
        sql += QStringLiteral(" AND TRIM(p.MemberType) = :type");
        p.emplace_back(QStringLiteral(":type"), memberType);
    }
    const db::Recordset r = cn.Open(sql, p);

    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepPaymentStatus WHERE UserID = :user"),
               Params{{QStringLiteral(":user"), user}});
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char *name) { return r.value(i, QString::fromLatin1(name)); };
        auto t = [&](const char *name) { return db::Recordset::toText(v(name)).trimmed(); };
        const QString idNum = t("IDNum");
        const QChar last = idNum.isEmpty() ? QChar() : idNum.back();
        const int claimType = last == QLatin1Char('D') ? 4 : last == QLatin1Char('B') ? 3 : 2;
        if (patientType > 1 && patientType != claimType)
            continue;
        const bool company = !t("EmployerNum").isEmpty();
        if ((grouping == Grouping::Individual && company) || (grouping == Grouping::Company && !company))
            continue;
        if (db::toInt(v("Payments")) == 0)
            continue;
        const values::Money claim = values::Money::fromDouble(db::toDouble(v("Claim")));
        const values::Money paid = values::Money::fromDouble(db::toDouble(v("Paid")));
        const PaidState is = paid.centavos < claim.centavos   ? PaidState::Under
                             : paid.centavos > claim.centavos ? PaidState::Over
                                                              : PaidState::Fully;
        if (is != state)
            continue;
        static const char *const states[] = {"Under Paid", "Over Paid", "Fully Paid"};
        cn.Execute(QStringLiteral(R"(
            INSERT INTO tbMedRepPaymentStatus (UserID, ReportType, IDNum, PatientName, MemberType, PatientType,
                                               AdmDate, DcrDate, TransDate, ClaimAmount, PaidAmount, Balance, Status)
            VALUES (:user, :kind, :idNum, :name, :memberType, :patientType, :adm, :dcr, :trans, :claim, :paid,
                    :balance, :status))"),
                   Params{{QStringLiteral(":user"), user},
                          {QStringLiteral(":kind"), QString::number(kind)},
                          {QStringLiteral(":idNum"), idNum},
                          {QStringLiteral(":name"),
                           (t("LastName") + QStringLiteral(", ") + t("FirstName") + QLatin1Char(' ') + t("MiddleName"))
                               .trimmed()},
                          {QStringLiteral(":memberType"), t("MemberType")},
                          {QStringLiteral(":patientType"), QString::number(claimType)},
                          {QStringLiteral(":adm"), v("AdmDate")},
                          {QStringLiteral(":dcr"), v("DcrDate")},
                          {QStringLiteral(":trans"), v("TransDate")},
                          {QStringLiteral(":claim"), QString::number(claim.toDouble(), 'f', 2)},
                          {QStringLiteral(":paid"), QString::number(paid.toDouble(), 'f', 2)},
                          {QStringLiteral(":balance"), QString::number((claim - paid).toDouble(), 'f', 2)},
                          {QStringLiteral(":status"), QString::fromLatin1(states[int(state)])}});
    }
    tx.commit();
    return {};
}

// The user's prepared payment-status rows, as the status list shows them: IDnum, PatientName,
// HospitalClaim, Payments, Balance, Confinement ("MM/dd/yyyy - MM/dd/yyyy") and MemberNumber.
db::Recordset paymentStatusRows(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT s.IDNum, s.PatientName, s.ClaimAmount, s.PaidAmount, s.Balance, s.AdmDate, s.DcrDate, p.MemberNumber
        FROM tbMedRepPaymentStatus s LEFT JOIN tbMedPatient p ON p.IDNum = s.IDNum
        WHERE s.UserID = :user
        ORDER BY s.PatientName, s.IDNum)"),
                                    Params{{QStringLiteral(":user"), a.trimmed(0)}});
    std::vector<QVariantList> rows;
    for (const QVariantList &v : r.rows())
        rows.push_back({db::Recordset::toText(v.at(0)), db::Recordset::toText(v.at(1)), db::toDouble(v.at(2)),
                        db::toDouble(v.at(3)), db::toDouble(v.at(4)),
                        shortDate(v.at(5)) + QStringLiteral(" - ") + shortDate(v.at(6)),
                        db::Recordset::toText(v.at(7))});
    return db::Recordset({QStringLiteral("IDnum"), QStringLiteral("PatientName"), QStringLiteral("HospitalClaim"),
                          QStringLiteral("Payments"), QStringLiteral("Balance"), QStringLiteral("Confinement"),
                          QStringLiteral("MemberNumber")},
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
    r.add(QStringLiteral("Medic_ClaimStatus"), claimStatus);
    r.add(QStringLiteral("Medic_DeniedInfo"), deniedInfo);
    r.add(QStringLiteral("Medic_UpdateINFODenied"), updateInfoDenied);
    r.add(QStringLiteral("Medic_GetPettycash"), getPettyCash);
    r.add(QStringLiteral("MedicRep_GetListofDeniedClaims"), listOfDeniedClaims);
    // The eighteen payment-status preparations: state, grouping, one type or all.
    const char *const states[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    const char *const groupings[] = {"", "ByIndividual", "ByCompany"};
    for (int g = 0; g < 3; ++g)
        for (int st = 0; st < 3; ++st)
            for (bool all : {false, true}) {
                const QString name = QStringLiteral("MedicRep_GetPayment") + QLatin1String(states[st]) +
                                     (all ? QStringLiteral("All") : QString()) + QLatin1String(groupings[g]);
                r.add(name, [st, g, all](db::Connection &cn, const db::ProcArgs &a) {
                    return preparePaymentStatus(cn, a, PaidState(st), Grouping(g), all);
                });
            }
    r.add(QStringLiteral("Medic_PaymentStatusRows"), paymentStatusRows);
    r.add(QStringLiteral("Medic_ORList"), orList);
    r.add(QStringLiteral("Medic_ORListAll"), orListAll);
    r.add(QStringLiteral("Medic_ORBreakDownList"), orBreakDownList);
    r.add(QStringLiteral("Medic_ORBreakDownListAll"), orBreakDownListAll);
    r.add(QStringLiteral("MedicRep_GetTotalOfDeniedClaims"), totalOfDeniedClaims);
    // An underpaid claim without a breakdown is denied the same way: the tag and the user.
    r.add(QStringLiteral("Medic_UpdatePDWithoutBreakDown"), updatePaymentDenied);
}

} // namespace database::procs
