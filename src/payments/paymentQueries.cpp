#include "payments/paymentQueries.h"

#include "payments/paymentRules.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace paymentQueries {

namespace {
Money money(const db::Recordset &r, const char *field)
{
    return Money::fromVariant(r.Fields(QString::fromLatin1(field)));
}
} // namespace

Money hospitalClaimAmount(db::Connection &cn, const QString &idNum)
{
    const QString id = idNum.trimmed();
    db::Recordset r;
    switch (paymentRules::claimKind(id)) {
    case paymentRules::ClaimKind::InPatient:
        r = cn.Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM Billing.tbBillDailyBill "
                                   "WHERE IDNum = :idNum AND RevenueID = 'SS'"),
                    {{QStringLiteral(":idNum"), id}});
        break;
    case paymentRules::ClaimKind::DirectFiling:
        r = cn.Open(QStringLiteral(R"(
            SELECT COALESCE(ActualRoomBoard, 0) + COALESCE(ActualDrug, 0) + COALESCE(ActualOthers, 0)
                 + COALESCE(ActualOR, 0) + COALESCE(ActualOutside, 0) AS Amount
            FROM tbMedClaim WHERE IDNum = :idNum)"),
                    {{QStringLiteral(":idNum"), id}});
        break;
    case paymentRules::ClaimKind::OutPatient:
        r = cn.Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM Billing.tbBillOPDailyOut "
                                   "WHERE IDNum = :idNum AND RevenueID = 'SS'"),
                    {{QStringLiteral(":idNum"), id}});
        break;
    }
    return r.Eof() ? Money{} : money(r, "Amount");
}

std::optional<Refund> refund(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(
        QStringLiteral(
            "SELECT TotalRefunded, VoucherNum, DebitMemo, DoctorRefunded FROM tbMedPatient WHERE IDNum = :idNum"),
        {{QStringLiteral(":idNum"), idNum.trimmed()}});
    if (r.Eof())
        return std::nullopt;
    return Refund{money(r, "TotalRefunded"), r.text(QStringLiteral("VoucherNum")), r.text(QStringLiteral("DebitMemo")),
                  money(r, "DoctorRefunded")};
}

QString paymentOrderByAmount(db::Connection &cn, const QString &idNum, Money amount)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT PaymentOrder FROM tbMedPayment WHERE IDNum = :idNum "
                               "AND Amount = :amount ORDER BY PaymentID"),
                {{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":amount"), amount.toVariant()}});
    return r.Eof() ? QStringLiteral("0") : QString::number(db::toInt(r.Fields(QStringLiteral("PaymentOrder"))));
}

bool orExists(db::Connection &cn, const QString &idNum, const QString &orNumber)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT 1 AS Found FROM tbMedPayment WHERE IDNum = :idNum AND ORNumber = :or"),
                {{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":or"), orNumber.trimmed()}});
    return !r.Eof();
}

std::optional<PaymentDetails> paymentDetails(db::Connection &cn, const QString &idNum, const QString &orNumber,
                                             const QString &paymentOrder)
{
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, APVNum FROM tbMedPayment
        WHERE IDNum = :idNum AND ORNumber = :or AND PaymentOrder = :paymentOrder)"),
                                    {{QStringLiteral(":idNum"), idNum.trimmed()},
                                     {QStringLiteral(":or"), orNumber.trimmed()},
                                     {QStringLiteral(":paymentOrder"), paymentOrder.trimmed().toLongLong()}});
    if (r.Eof())
        return std::nullopt;
    return PaymentDetails{money(r, "RoomBoardAmt"), money(r, "DrugAmt"), money(r, "OthersAmt"),
                          money(r, "ORAmt"),        money(r, "Tax"),     r.text(QStringLiteral("APVNum"))};
}

std::optional<Money> packageAmount(db::Connection &cn, const QString &packageId)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT Amount FROM tbMedPackage WHERE Status = 1 AND PackageID = :id"),
                {{QStringLiteral(":id"), packageId.trimmed()}});
    if (r.Eof())
        return std::nullopt;
    return money(r, "Amount");
}

Money doctorsPayment(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT COALESCE(SUM(Payment), 0) AS Payment FROM tbMedDoctors WHERE IDNum = :idNum"),
                {{QStringLiteral(":idNum"), idNum.trimmed()}});
    return r.Eof() ? Money{} : money(r, "Payment");
}

std::optional<std::array<Money, 4>> computedShares(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM tbMedActual WHERE IDNum = :idNum"),
                {{QStringLiteral(":idNum"), idNum.trimmed()}});
    if (r.Eof())
        return std::nullopt;
    return std::array<Money, 4>{money(r, "MedRoomBoard"), money(r, "MedDrug"), money(r, "MedOthers"),
                                money(r, "MedOR")};
}

namespace {
// The account codes and revenue codes of the insurer's receipts on the out-patient cashier lines, by
// client; fixed texts of this file, never input.
std::pair<QString, QString> receiptLineCodes(const QString &clientCode)
{
    if (clientCode == QLatin1String("KWV"))
        return {QStringLiteral("'CASH'"), QStringLiteral("'MU', 'PM'")};
    if (clientCode == QLatin1String("QKRZWF"))
        return {QStringLiteral("'P12'"), QStringLiteral("'CP'")};
    return {QStringLiteral("'PHGS', 'PHIC', 'PHOW'"), QStringLiteral("'CP'")};
}
} // namespace

std::vector<Receipt> searchReceipts(db::Connection &cn, const QString &clientCode, const QDate &start, const QDate &end)
{
    const auto [accounts, revenues] = receiptLineCodes(clientCode);
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT RefNum, MAX(TransDate) AS TransDate, SUM(Amount) AS Amount FROM Billing.tbBillOPDailyOut
        WHERE TransDate >= :start AND TransDate < :end AND IDNum IN (%1) AND RevenueID IN (%2)
        GROUP BY IDNum, RefNum)")
                                        .arg(accounts, revenues),
                                    {{QStringLiteral(":start"), QDateTime(start, QTime(0, 0))},
                                     {QStringLiteral(":end"), QDateTime(end.addDays(1), QTime(0, 0))}});
    std::vector<Receipt> out;
    out.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back({db::Recordset::toText(r.value(i, QStringLiteral("RefNum"))),
                       db::toDate(r.value(i, QStringLiteral("TransDate"))),
                       Money::fromVariant(r.value(i, QStringLiteral("Amount")))});
    return out;
}

bool searchedReceiptHeld(db::Connection &cn, const QString &clientCode, const QString &refNum)
{
    const auto [accounts, revenues] = receiptLineCodes(clientCode);
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT 1 AS Found FROM Billing.tbBillOPDailyOut WHERE RefNum = :ref "
                               "AND IDNum IN (%1) AND RevenueID IN (%2)")
                    .arg(accounts, revenues),
                {{QStringLiteral(":ref"), refNum.trimmed()}});
    return !r.Eof();
}

std::vector<LetterFormat> letterFormats(db::Connection &cn)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT code, Description FROM tbMedDefaultDocument"));
    std::vector<LetterFormat> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back({db::Recordset::toText(r.value(i, QStringLiteral("code"))),
                       db::Recordset::toText(r.value(i, QStringLiteral("Description")))});
    return out;
}

int replaceLetterFormat(db::Connection &cn, const QString &code, const QString &document)
{
    return cn.Execute(QStringLiteral("UPDATE tbMedDefaultDocument SET Document = :document WHERE code = :code"),
                      {{QStringLiteral(":document"), document}, {QStringLiteral(":code"), code}});
}

// ---- The rows the payment screens write back, as they loaded them

namespace {
db::LoadedRows::Key paymentKey(const QString &idNum, const QString &order)
{
    return {idNum.trimmed(), order.trimmed().toLongLong()};
}
// The receipt, date and amount lead both payment shapes, in this order.
QVariantList shown(const QString &orNumber, const QDate &datePaid, Money amount)
{
    return {orNumber.trimmed(), datePaid.isValid() ? QVariant(datePaid) : QVariant(), amount.toVariant()};
}
} // namespace

const db::RowShape &listedPaymentShape()
{
    using db::Compare;
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPayment"),
                                    {QStringLiteral("IDNum"), QStringLiteral("PaymentOrder")},
                                    {{QStringLiteral("ORNumber"), Compare::Text},
                                     {QStringLiteral("DatePaid"), Compare::Date},
                                     {QStringLiteral("Amount"), Compare::Money}}};
    return shape;
}

const db::RowShape &paymentShape()
{
    static const db::RowShape shape = [] {
        db::RowShape s = listedPaymentShape();
        for (const char *money : {"Tax", "RoomBoardAmt", "DrugAmt", "OthersAmt", "ORAmt"})
            s.columns.push_back({QString::fromLatin1(money), db::Compare::Money});
        s.columns.push_back({QStringLiteral("APVNum"), db::Compare::Text});
        return s;
    }();
    return shape;
}

const db::RowShape &refundShape()
{
    using db::Compare;
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("isRefunded"), Compare::Number},
                                     {QStringLiteral("RefundDate"), Compare::Date},
                                     {QStringLiteral("TotalRefunded"), Compare::Money},
                                     {QStringLiteral("VoucherNum"), Compare::Text},
                                     {QStringLiteral("DebitMemo"), Compare::Text},
                                     {QStringLiteral("DoctorRefunded"), Compare::Money}}};
    return shape;
}

void recordEditedPayment(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum, const QString &order,
                         const QString &orNumber, const std::optional<ListedPayment> &listed)
{
    const db::RowShape &shape = paymentShape();
    const db::LoadedRows::Key key = paymentKey(idNum, order);
    loaded.read(cn, shape, {key});
    const std::optional<QVariantList> stored = loaded.loaded(shape, key);
    QVariantList values = stored.value_or(QVariantList(qsizetype(shape.columns.size())));
    const QVariantList screen = shown(orNumber, listed ? listed->datePaid : QDate(), listed ? listed->amount : Money{});
    const qsizetype taken = listed || !stored ? screen.size() : 1; // the receipt alone, or with the list's
    for (qsizetype i = 0; i < taken; ++i)
        values[i] = screen[i];
    loaded.record(shape, key, values);
}

void recordListedPayment(db::LoadedRows &listed, const QString &idNum, const QString &order, const QString &orNumber,
                         const QDate &datePaid, Money amount)
{
    listed.record(listedPaymentShape(), paymentKey(idNum, order), shown(orNumber, datePaid, amount));
}

bool paymentAsLoaded(db::Connection &cn, const db::LoadedRows &loaded, const db::RowShape &shape, const QString &idNum,
                     const QString &order)
{
    return loaded.moved(cn, shape, {paymentKey(idNum, order)}).empty();
}

bool deleteListedPayment(db::Connection &cn, const db::LoadedRows &listed, const QString &idNum,
                         const QString &orNumber, const QString &order)
{
    db::Transaction tx(cn);
    if (!paymentAsLoaded(cn, listed, listedPaymentShape(), idNum, order))
        return false;
    cn.Call(QStringLiteral("Medic_DeletePayments"), {idNum.trimmed(), orNumber, order});
    tx.commit();
    return true;
}

QString deleteRefusedText()
{
    return db::deleteRefusedText(QStringLiteral("The payment"));
}
} // namespace paymentQueries
