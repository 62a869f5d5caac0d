/*
 * Reads and writes the payment data of claims for the payment screens. The first half is plain
 * lookups, where a missing row becomes zero, "0", false or nullopt depending on the function. The
 * second half guards writes through db::LoadedRows: a record function stores what the screen knows
 * of a row, and the matching save or delete names the same shape, so that the row is compared
 * before the write callback runs. A screen therefore has to record first and pass the same
 * LoadedRows object to the save.
 */
#include "payments/paymentQueries.h"

#include "payments/paymentRules.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <map>

namespace paymentQueries {

namespace {
// Reads from the current row, so callers with a query that may find nothing test Eof first.
Money money(const db::Recordset &r, const char *field)
{
    return Money::fromVariant(r.Fields(QString::fromLatin1(field)));
}
} // namespace

// The trimmed claim number alone decides the kind of claim, and the kind decides the table.
// Admissions and visits are summed over many bill lines, while a direct filing has its charges
// side by side on its claim row.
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
        // Each charge gets its own COALESCE because one NULL would turn the whole SQL sum into
        // NULL: charges of 500, NULL and 200 give 700 here.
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
    // The two SUM queries answer one row even when no line matches, so the Eof case serves the
    // direct filing whose claim row does not exist.
    return r.Eof() ? Money{} : money(r, "Amount");
}

// The answer is nullopt only when the claim has no row. A claim that was never refunded still
// gives a Refund, so a caller has to look at its values.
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

// Several payments can share an amount, and the lowest PaymentID wins: if payments 7 and 9 are
// both 1500.00 with orders 2 and 3, the answer is "2".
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
    // The order is bound as a number. Text that is not a whole number converts to 0, so the query
    // then looks for order 0 instead of failing.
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

// An inactive package and an unknown one both answer nullopt, which keeps them apart from an
// active package priced at 0.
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

// Callers tell the four shares apart by position only, so the order of the array must stay as it
// is.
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
    // The returned texts are ready-quoted SQL lists that the callers splice into IN (...), since a
    // list cannot be bound as one value. The client code only selects a pair and does not enter
    // the statement. The comparison is case-sensitive, and a code that matches neither test gets
    // the last pair.
    if (clientCode == QLatin1String("KWV"))
        return {QStringLiteral("'CASH'"), QStringLiteral("'MU', 'PM'")};
    if (clientCode == QLatin1String("QKRZWF"))
        return {QStringLiteral("'P12'"), QStringLiteral("'CP'")};
    return {QStringLiteral("'PHGS', 'PHIC', 'PHOW'"), QStringLiteral("'CP'")};
}
} // namespace

// Cashier lines of the same account and receipt number merge into one entry, with their amounts
// added: lines of 300 and 200 give one receipt of 500. The account is grouped on but not returned,
// so a number used under two accounts appears twice. No order is requested, so callers cannot rely
// on one.
std::vector<Receipt> searchReceipts(db::Connection &cn, const QString &clientCode, const QDate &start, const QDate &end)
{
    const auto [accounts, revenues] = receiptLineCodes(clientCode);
    // The upper bound is midnight after the last day, and is excluded. For 1 to 31 March the range
    // runs from 1 March 00:00 up to, but not including, 1 April 00:00, so a line entered at 23:59
    // on the 31st still counts.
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

// Takes its codes from the same helper as searchReceipts. If the two used different codes, a save
// could refuse a receipt that the search had just offered.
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

// The code is bound as given, without trimming, so pass it as letterFormats returned it.
int replaceLetterFormat(db::Connection &cn, const QString &code, const QString &document)
{
    return cn.Execute(QStringLiteral("UPDATE tbMedDefaultDocument SET Document = :document WHERE code = :code"),
                      {{QStringLiteral(":document"), document}, {QStringLiteral(":code"), code}});
}

// ---- The rows the payment screens write back, as they loaded them

namespace {
using Key = db::LoadedRows::Key;

// Recording, saving and deleting all build their payment keys here, so " 3" and "3" lead to the
// same row. The parts follow the key columns of paymentShape: claim, then order. An order that is
// not a number becomes 0.
Key paymentKey(const QString &idNum, const QString &order)
{
    return {idNum.trimmed(), order.trimmed().toLongLong()};
}

// The receipt, date and amount lead the payment's shape, in this order: what a list shows of it.
constexpr qsizetype ShownColumns = 3;
// These values are copied by index over the first ShownColumns entries of a row, so their order
// and number must match the start of paymentShape. An invalid date becomes an empty QVariant.
QVariantList shown(const QString &orNumber, const QDate &datePaid, Money amount)
{
    return {orNumber.trimmed(), datePaid.isValid() ? QVariant(datePaid) : QVariant(), amount.toVariant()};
}

// A payment as its edit writes it back and its delete takes it (the individual entry, the batch
// screen, the payment list): by claim and order, its receipt, date, amount, tax, split and voucher.
const db::RowShape &paymentShape()
{
    using db::Compare;
    // Built once, on the first call. The column order matters beyond this function: the first
    // three entries are overwritten with the screen's values, so a new column belongs after them.
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPayment"),
                                    {QStringLiteral("IDNum"), QStringLiteral("PaymentOrder")},
                                    {{QStringLiteral("ORNumber"), Compare::Text},
                                     {QStringLiteral("DatePaid"), Compare::Date},
                                     {QStringLiteral("Amount"), Compare::Money},
                                     {QStringLiteral("Tax"), Compare::Money},
                                     {QStringLiteral("RoomBoardAmt"), Compare::Money},
                                     {QStringLiteral("DrugAmt"), Compare::Money},
                                     {QStringLiteral("OthersAmt"), Compare::Money},
                                     {QStringLiteral("ORAmt"), Compare::Money},
                                     {QStringLiteral("APVNum"), Compare::Text}}};
    return shape;
}

// The claim's refund as the payment list's refund panel writes it back, by claim.
const db::RowShape &refundShape()
{
    using db::Compare;
    // These six columns match the six values that saveRefund sends after the claim number. A value
    // added there needs its column here too, or a change made to it meanwhile would go unnoticed.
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
} // namespace

// Reads the whole row now, then lays the values the clerk actually saw over it. The save thus also
// notices a change made between the opening of the list and the opening of the edit screen.
void recordEditedPayment(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum, const QString &order,
                         const QString &orNumber, const std::optional<ListedPayment> &listed)
{
    const db::RowShape &shape = paymentShape();
    const Key key = paymentKey(idNum, order);
    loaded.read(cn, shape, {key});
    const std::optional<QVariantList> stored = loaded.loaded(shape, key);
    // A payment that is gone gets a row of empty values, one per column, so that the indexed
    // writes below stay in range.
    QVariantList values = stored.value_or(QVariantList(qsizetype(shape.columns.size())));
    const QVariantList screen = shown(orNumber, listed ? listed->datePaid : QDate(), listed ? listed->amount : Money{});
    // With a list, all three shown values replace the stored ones. Without one, only the receipt
    // does, and date and amount stay as just read, because the screen has none of its own to
    // offer. For a missing payment all three are filled in, with an empty date and a zero amount
    // if there was no list.
    const qsizetype taken = listed || !stored ? ShownColumns : 1; // the receipt alone, or with the list's
    for (qsizetype i = 0; i < taken; ++i)
        values[i] = screen[i];
    loaded.record(shape, key, values);
}

void recordListedPayments(db::LoadedRows &listed, db::Connection &cn, ListedBy by, const QString &claimOrReceipt,
                          const std::vector<ListedLine> &lines)
{
    const db::RowShape &shape = paymentShape();
    // Cleared before the test for an empty list; otherwise a claim without payments would keep the
    // rows of the list shown before it.
    listed.clear();
    if (lines.empty())
        return;
    // The key columns come first in the SELECT, so column i of the shape is read at keyCount + i:
    // with two keys, ORNumber is at 2 and APVNum at 10.
    QStringList columns = shape.key;
    for (const db::Column &c : shape.columns)
        columns << c.name;
    // Only fixed column names are spliced into the statement; the claim or receipt number itself
    // is bound.
    const QString where = by == ListedBy::Claim ? QStringLiteral("IDNum") : QStringLiteral("ORNumber");
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns.join(QStringLiteral(", ")), shape.table, where),
        QVariantList{claimOrReceipt.trimmed()});
    std::map<std::pair<QString, qint64>, QVariantList> stored; // by claim and order
    const int keyCount = int(shape.key.size());
    for (int row = 0; row < r.rowCount(); ++row) {
        QVariantList values;
        for (int i = 0; i < int(shape.columns.size()); ++i)
            values << r.value(row, keyCount + i);
        // The claim number is trimmed as paymentKey does it, so a number stored with padding still
        // matches its line. Both parts are needed because one receipt can cover payments of
        // several claims.
        stored[{db::Recordset::toText(r.value(row, 0)).trimmed(), db::toInt(r.value(row, 1))}] = std::move(values);
    }
    db::LoadedRows::Loaded rows;
    rows.reserve(lines.size());
    for (const ListedLine &line : lines) {
        const Key key = paymentKey(line.idNum, line.order);
        const auto row = stored.find({key.value(0).toString(), key.value(1).toLongLong()});
        // A line whose payment disappeared after the list was read is still recorded, with only
        // its shown values filled in.
        QVariantList values = row == stored.end() ? QVariantList(qsizetype(shape.columns.size())) : row->second;
        const QVariantList screen = shown(line.orNumber, line.datePaid, line.amount);
        // What the line shows wins over what was just read. If the list shows 1000.00 and the row
        // already holds 1200.00, then 1000.00 is recorded and a later delete is refused, as the
        // clerk decided on the old amount.
        for (qsizetype i = 0; i < ShownColumns; ++i)
            values[i] = screen[i];
        rows.emplace_back(key, std::move(values));
    }
    listed.record(shape, std::move(rows));
}

bool deleteListedPayment(db::Connection &cn, db::LoadedRows &listed, const QString &idNum, const QString &orNumber,
                         const QString &order)
{
    // Naming the key limits the check to this one payment, so changes to other lines of the list
    // do not block the delete. The callback always answers true, so a false result comes from the
    // save itself.
    const db::LoadedRows::Outcome out =
        listed.save(cn, {.parts = {{paymentShape(), std::vector<Key>{paymentKey(idNum, order)}}}, .write = [&] {
                             cn.Call(QStringLiteral("Medic_DeletePayments"), {idNum.trimmed(), orNumber, order});
                             return true;
                         }});
    return out.written();
}

QString deleteRefusedText()
{
    return db::deleteRefusedText(QStringLiteral("The payment"));
}

db::LoadedRows::Outcome savePayment(db::Connection &cn, db::LoadedRows &loaded,
                                    const std::optional<EditedPayment> &edited,
                                    const std::function<void()> &holdReceipt, const std::function<bool()> &write)
{
    // The key list is passed even when it stays empty, which is how a new payment is saved without
    // comparing any row.
    std::vector<Key> keys;
    if (edited)
        keys.push_back(paymentKey(edited->idNum, edited->order));
    return loaded.save(cn, {.lock = holdReceipt, .parts = {{paymentShape(), std::move(keys)}}, .write = write});
}

void recordRefund(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    // Clears the refund shape only, so payments recorded in the same object stay. Without this,
    // the refund of a previously shown claim would remain beside the new one, and saveRefund names
    // no key to tell them apart.
    loaded.clear(refundShape());
    loaded.read(cn, refundShape(), {{idNum.trimmed()}});
}

bool saveRefund(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const RefundEntry &refund)
{
    // The part names the shape without keys and so relies on recordRefund having left just this
    // claim's row there. Call recordRefund for the same claim first.
    const db::LoadedRows::Outcome out = loaded.save(
        cn, {.parts = {{refundShape()}}, .write = [&] {
                 // The procedure takes the values by position, with the flag as 1 or 0 and the
                 // amounts as text. The date goes as text with the month first, so 5 March starts
                 // with 03/05; an invalid date goes as empty text.
                 cn.Call(QStringLiteral("Medic_UpdatePaymentRefund"),
                         {idNum, refund.refunded ? 1 : 0, refund.refundDate.toString(QStringLiteral("MM/dd/yyyy")),
                          refund.totalRefunded.toText(), refund.voucherNum.trimmed(), refund.debitMemo.trimmed(),
                          refund.doctorRefunded.toText()});
                 return true;
             }});
    return out.written();
}
} // namespace paymentQueries
