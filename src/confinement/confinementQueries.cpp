/*
 * Loads and saves what the confinement screens edit, and holds each guarded save to the rows as
 * the screen loaded them. The loading functions put those rows into the caller's LoadedRows; the
 * saving ones name the rows and columns to compare and hand their statements to LoadedRows::save
 * as a callback. The row shapes give the table, key and compared columns, so a load and its save
 * must use the same shape. The same LoadedRows object has to be passed to both, with the recording
 * call first. A save that finds other values than those recorded reports this to the caller
 * instead of writing over them.
 */
#include "confinement/confinementQueries.h"

#include "app/LateSubmission.h"
#include "app/hospitalsettings.h"
#include "confinement/doctorRules.h"
#include "confinement/maternityRecord.h"
#include "platform/components/receipts.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

#include <algorithm>
#include <set>

namespace confinementQueries {

using db::Compare;
using db::LoadedRows;
using values::Money;

namespace {

// ---- the doctors' list

// A line's fee row: its amounts, then the receipt and the date they were paid under (the list shows
// neither). DatePaid holds the date as the list wrote it, "MM/dd/yyyy".
const db::RowShape &feeRow()
{
    // Receipt number and date are compared along with the amounts, so a payment moved to another
    // receipt counts as changed even where its amounts are equal.
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedDoctors"),
                                    {QStringLiteral("DoctorsID")},
                                    {{QStringLiteral("Payment"), Compare::Money},
                                     {QStringLiteral("WTax"), Compare::Money},
                                     {QStringLiteral("Net"), Compare::Money},
                                     {QStringLiteral("ORNumber"), Compare::Text},
                                     {QStringLiteral("DatePaid"), Compare::Date}}};
    return shape;
}
// A row that held no payment is held to its amounts alone.
const QStringList &amountColumns()
{
    // A receipt number or date that changed on such a row does not stop the save by itself.
    static const QStringList columns{QStringLiteral("Payment"), QStringLiteral("WTax"), QStringLiteral("Net")};
    return columns;
}

// ---- the doctors' order

// A doctor's row as the screen loaded its role and order.
const db::RowShape &roleRow()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedDoctors"),
        {QStringLiteral("DoctorsID")},
        {{QStringLiteral("DocType"), Compare::Text}, {QStringLiteral("OrderNum"), Compare::Text}}};
    return shape;
}
// The rows of a doctor of the confinement: for one listed with an actual fee only, none at load, so a
// row another workstation gave him meanwhile counts as changed.
const db::RowShape &doctorRows()
{
    // Table and columns are taken from roleRow(), so both shapes compare the same values. Only the
    // key differs: a line without a row has no DoctorsID to be looked up by.
    static const db::RowShape shape{
        roleRow().table, {QStringLiteral("IDNum"), QStringLiteral("DocCode")}, roleRow().columns};
    return shape;
}

// ---- the service dates

// A stored date of a doctor of the confinement, by its place in his list, with the patient group.
const db::RowShape &dateRow()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedicOutDischarges"),
        {QStringLiteral("IDNum"), QStringLiteral("DocID"), QStringLiteral("OrderNum")},
        {{QStringLiteral("DateDischarges"), Compare::Date}, {QStringLiteral("GroupNum"), Compare::Number}}};
    return shape;
}
// The placeholders follow the key order of dateRow(), so a key of that shape can be bound to them
// as it stands, as deleteServiceDate does. A change of the one needs the same change of the other.
const QString AtPlace = QStringLiteral(" WHERE IDNum = ? AND DocID = ? AND OrderNum = ?");
// listWrites compares dates as text in this format, so a row reading "1/5/2024" counts as changed
// against a stored "01/05/2024".
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

// ---- the maternity record

const db::RowShape &maternityRow()
{
    // The columns keep the order of maternityColumns(), the order in which recordMaternity
    // collects the values it records.
    static const db::RowShape shape = [] {
        db::RowShape s{QStringLiteral("Solvanta.tbMedMaternity"), {QStringLiteral("IDNum")}, {}};
        for (const QString &column : maternityColumns())
            s.columns.push_back({column, Compare::Text});
        return s;
    }();
    return shape;
}

// ---- the cancellation

// A Form 1 record's cancellation as the list shows it.
const db::RowShape &cancellationRow()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedForm1"),
        {QStringLiteral("IDNum")},
        {{QStringLiteral("Cancelled"), Compare::Number}, {QStringLiteral("CancelledRemarks"), Compare::Text}}};
    return shape;
}

// ---- the member and employer files

// A member as the deletion list shows it: the number and "Last, First Middle".
const db::RowShape &listedMember()
{
    // The compared column is an expression, so the database puts the name together from its parts,
    // a null part counting as empty. "DOE", "JANE" and no middle name give "DOE, JANE", the
    // trailing blank trimmed. A name recorded from the list must have this same form.
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedMember"),
        {QStringLiteral("MemberNumber")},
        {{QStringLiteral("TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                         "COALESCE(MiddleName, ''))"),
          Compare::Text}}};
    return shape;
}
const db::RowShape &listedEmployer()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedEmployer"),
                                    {QStringLiteral("EmployerNum")},
                                    {{QStringLiteral("COALESCE(EmployerName, '')"), Compare::Text}}};
    return shape;
}

} // namespace

// ---- the doctors' list

void recordDoctorFees(db::Connection &cn, LoadedRows &loaded, const std::vector<qint64> &keys)
{
    std::vector<LoadedRows::Key> rows;
    rows.reserve(keys.size());
    for (const qint64 key : keys)
        rows.push_back({key});
    // Clearing first drops the rows of the list shown before. A key whose row is not found has no
    // loaded values afterwards, which the functions below take as a row already gone.
    loaded.clear(feeRow());
    loaded.read(cn, feeRow(), rows);
}

std::optional<LoadedFee> loadedDoctorFee(const LoadedRows &loaded, qint64 key)
{
    if (!loaded.loaded(feeRow(), {key}))
        return std::nullopt;
    const auto text = [&](const char *column) {
        return db::Recordset::toText(loaded.loadedValue(feeRow(), {key}, QString::fromLatin1(column))).trimmed();
    };
    // A payment counts as held when its amount is other than zero, whatever the receipt number
    // says. saveDoctorPayments uses this to decide which columns of the row are compared.
    return LoadedFee{Money::fromVariant(loaded.loadedValue(feeRow(), {key}, QStringLiteral("Payment"))) != Money{},
                     text("ORNumber"), text("DatePaid")};
}

// Tells whether a line still shows its loaded amounts. All three must agree, so a changed tax
// alone makes the line a changed one.
bool doctorLineAsLoaded(const LoadedRows &loaded, qint64 key, Money payment, Money tax, Money net)
{
    if (!loaded.loaded(feeRow(), {key}))
        return payment == Money{} && tax == Money{} && net == Money{}; // a row gone at the load shows none
    return loaded.shows(feeRow(), {key}, QStringLiteral("Payment"), payment.toVariant()) &&
           loaded.shows(feeRow(), {key}, QStringLiteral("WTax"), tax.toVariant()) &&
           loaded.shows(feeRow(), {key}, QStringLiteral("Net"), net.toVariant());
}

DoctorPaymentsSaved saveDoctorPayments(db::Connection &cn, LoadedRows &loaded, const DoctorPaymentsSave &save)
{
    DoctorPaymentsSaved out;
    std::vector<DoctorPayment> lines;
    for (const DoctorPayment &line : save.lines) {
        if (loadedDoctorFee(loaded, line.key))
            lines.push_back(line);
        else
            out.notSaved = true; // its row was gone when the list loaded
    }
    // A row gone since is left out and the others saved: the save is tried again without it.
    while (!lines.empty()) {
        // Rows that held a payment and rows that did not are compared by different columns, so
        // they form separate parts of one save. Lines without a loaded row were left out above, so
        // the fee is taken as present here.
        std::vector<LoadedRows::Key> paid, unpaid;
        for (const DoctorPayment &line : lines)
            (loadedDoctorFee(loaded, line.key)->heldPayment ? paid : unpaid).push_back({line.key});
        std::vector<LoadedRows::Part> parts;
        if (!paid.empty())
            parts.push_back({feeRow(), paid});
        if (!unpaid.empty())
            parts.push_back({feeRow(), unpaid, amountColumns()});
        // Set inside the callback and read after the save; each round starts them anew, so a round
        // that wrote nothing leaves no trace in the result.
        bool failed = false, wrote = false;
        const LoadedRows::Outcome saved = loaded.save(
            cn, {.lock =
                     [&] {
                         // Without a receipt amount the receipt is not held, and the check against
                         // its remainder below is skipped too.
                         if (save.receiptAmount)
                             receipts::holdReceipt(cn, save.receipt);
                     },
                 .parts = parts,
                 .write =
                     [&] {
                         if (save.receiptAmount) {
                             // the rows written hold their new payments in place of what they held
                             receipts::Rewritten rewritten;
                             Money paying;
                             for (const DoctorPayment &line : lines) {
                                 rewritten.doctorRows.push_back(line.key);
                                 paying += Money::fromDouble(line.payment);
                             }
                             // The rows' old payments must not count against the new ones. On a
                             // receipt of 1000 where other rows use 500 and this row held 400, a
                             // new payment of 500 just fits: 500 is left once the old 400 is set
                             // aside, and only a greater sum is refused. Returning false declines
                             // the whole save, which is reported as OverReceipt.
                             if (paying > receipts::receiptLeft(cn, save.receipt, *save.receiptAmount, rewritten))
                                 return false;
                         }
                         for (const DoctorPayment &line : lines) {
                             const bool written = additionalClass().SavePaymentDoctor(
                                 save.idNum, save.receipt, line.doctor, line.payment, save.datePaid, line.tax, line.net,
                                 save.employee, QString::number(line.key));
                             // A line that fails does not stop those after it, and the callback
                             // still returns true. The result can therefore have both wrote and
                             // notSaved set.
                             failed = failed || !written;
                             wrote = wrote || written;
                         }
                         return true;
                     }});
        if (saved.saved == LoadedRows::Saved::Declined) {
            out.outcome = DoctorPaymentsSaved::OverReceipt;
            return out;
        }
        if (saved.written()) {
            out.notSaved = out.notSaved || failed;
            out.wrote = wrote;
            return out;
        }
        // The save was neither declined nor written, so rows no longer match their loaded state.
        // Missing rows are kept apart from changed ones, because a missing row costs only its own
        // line while a changed one stops the whole save.
        std::set<qint64> gone;
        for (const LoadedRows::Moved &m : saved.moved) {
            if (m.gone)
                gone.insert(m.key.value(0).toLongLong());
            else
                out.moved.push_back(m.key.value(0).toLongLong());
        }
        // One changed row is enough to return, even if others are gone. The keys are sorted
        // because the paid and unpaid parts do not follow the order of the list.
        if (!out.moved.empty()) {
            std::sort(out.moved.begin(), out.moved.end());
            out.outcome = DoctorPaymentsSaved::Moved;
            return out;
        }
        out.notSaved = true;
        std::erase_if(lines, [&gone](const DoctorPayment &line) { return gone.count(line.key) > 0; });
    }
    // Reached only when no line is left to save. The outcome keeps its initial value, and notSaved
    // tells whether lines were dropped on the way.
    return out;
}

// ---- the doctors' order

void recordDoctorOrders(db::Connection &cn, LoadedRows &loaded, const QString &idNum,
                        const std::vector<OrderLine> &lines)
{
    // Both shapes are cleared, since a doctor may have had no row at the last load and have one
    // now; his old record of absence would otherwise remain.
    loaded.clear(roleRow());
    loaded.clear(doctorRows());
    std::vector<LoadedRows::Key> keys;
    for (const OrderLine &line : lines) {
        if (line.key.trimmed().isEmpty())
            loaded.recordAbsent(doctorRows(), {idNum.trimmed(), line.doctor.trimmed()});
        else
            keys.push_back({line.key.trimmed().toLongLong()});
    }
    loaded.read(cn, roleRow(), keys);
}

bool orderAsLoaded(const LoadedRows &loaded, const QString &idNum, const OrderLine &line)
{
    // A line without a key counts as loaded only if its doctor was recorded as having no row, so a
    // line that recordDoctorOrders never saw is treated as changed.
    if (line.key.trimmed().isEmpty())
        return loaded.isRecorded(doctorRows(), {idNum.trimmed(), line.doctor.trimmed()}) &&
               line.order.trimmed().isEmpty(); // no row: no order
    return loaded.shows(roleRow(), {line.key.trimmed().toLongLong()}, QStringLiteral("OrderNum"), line.order);
}

bool saveDoctorOrders(db::Connection &cn, LoadedRows &loaded, const QString &idNum,
                      const std::vector<OrderLine> &changed)
{
    // No change counts as a success, and the database is not touched.
    if (changed.empty())
        return true;
    std::vector<LoadedRows::Key> keys, rowless;
    for (const OrderLine &line : changed) {
        if (line.key.trimmed().isEmpty())
            rowless.push_back({idNum.trimmed(), line.doctor.trimmed()});
        else
            keys.push_back({line.key.trimmed().toLongLong()});
    }
    // Lines with a row are compared by their DoctorsID, those without by confinement and doctor,
    // where the save expects that there is still no row. A part is added only when it has keys.
    std::vector<LoadedRows::Part> parts;
    if (!keys.empty())
        parts.push_back({roleRow(), keys});
    if (!rowless.empty())
        parts.push_back({doctorRows(), rowless});
    // The orders the clerk changed, all or none: a failure leaves the stored roles as they were.
    return loaded
        .save(cn, {.parts = parts,
                   .write =
                       [&] {
                           // The role is derived from the order on the spot, so the two are stored
                           // in step. A line without a row passes its blank key on to the
                           // procedure.
                           for (const OrderLine &line : changed)
                               cn.Call(QStringLiteral("Medic_UpdateDoctorType"),
                                       {idNum, line.doctor.trimmed(), doctorRules::roleSlot(line.order),
                                        line.order.trimmed(), line.key.trimmed()});
                           return true;
                       }})
        .written();
}

// ---- the service dates

std::vector<ServiceDate> recordServiceDates(db::Connection &cn, LoadedRows &loaded, const QString &idNum)
{
    loaded.clear(dateRow());
    std::vector<ServiceDate> out;
    // The dates of all doctors of the confinement are read, because saveServiceDates compares them
    // all, even when only one doctor's list has changed. Key values 1 and 2 are the doctor and the
    // place, by the key order of dateRow().
    for (const LoadedRows::Key &key : loaded.readWhere(cn, dateRow(), QStringLiteral("IDNum = ?"), {idNum.trimmed()}))
        out.push_back({key.value(1).toString(), int(key.value(2).toLongLong()),
                       db::toDate(loaded.loadedValue(dateRow(), key, QStringLiteral("DateDischarges")))});
    return out;
}

QDate loadedServiceDate(const LoadedRows &loaded, const QString &idNum, const QString &doctor, int place)
{
    // The place is the stored OrderNum, which can differ from the row's present position once a
    // row above it has been removed.
    return db::toDate(
        loaded.loadedValue(dateRow(), {idNum.trimmed(), doctor, place}, QStringLiteral("DateDischarges")));
}

namespace {

// One statement of a save: a stored procedure's call, or `sql` when `procedure` is empty.
struct Write
{
    QString procedure;
    QString sql;
    QVariantList values;
};

// What storing one doctor's list writes over the dates as loaded: nothing for a list as loaded.
std::vector<Write> listWrites(const LoadedRows &loaded, const QString &idNum, int group, const DoctorDates &list)
{
    const QString id = idNum.trimmed();
    const QString table = dateRow().table;
    const auto orderOf = [&list](size_t row) { return row < list.rows.size() ? list.rows[row].second : 0; };
    // Each row pairs its date text with the place it was stored at; 0 stands for a row not stored
    // yet. With dates stored at places 1, 2 and 3 and the first row removed, the list holds places
    // 2 and 3. Place 1 is deleted, then the date at 2 is renumbered to 1 and the one at 3 to 2.
    // The updates must run in that order, or two dates would meet at one place.
    std::vector<Write> out;

    // The stored dates no row shows any more (emptied, or their row left) go first.
    std::set<int> shown;
    for (size_t i = 0; i < list.rows.size(); ++i)
        if (!list.rows[i].first.trimmed().isEmpty() && orderOf(i) > 0)
            shown.insert(orderOf(i));
    // The record covers every doctor of the confinement, so the keys are narrowed to this one;
    // without that his save would delete the others' dates.
    for (const LoadedRows::Key &key : loaded.keys(dateRow()))
        if (key.value(1).toString() == list.doctor && loaded.loaded(dateRow(), key) &&
            !shown.count(int(key.value(2).toLongLong())))
            out.push_back({{}, QStringLiteral("DELETE FROM ") + table + AtPlace, key});

    // Then each row from the top: the rows above have left the places below theirs, and a row only
    // ever moves up, so the place a row takes is free.
    for (size_t r = 0; r < list.rows.size(); ++r) {
        // The new place is the row's position counted from 1, and an empty row still takes a
        // number: a date, a blank and a date are stored at places 1 and 3.
        const int i = int(r) + 1;
        const QString text = list.rows[r].first.trimmed();
        if (text.isEmpty())
            continue;
        const int order = orderOf(r);
        const QVariantList place{id, list.doctor, order};
        const std::optional<QVariantList> was = order > 0 ? loaded.loaded(dateRow(), place) : std::nullopt;
        if (was && db::toDate(was->value(0)).toString(DateFormat) == text) {
            // A date shown as loaded keeps its stored value; it takes its row's number and the group.
            const QVariant stored = was->value(1);
            // A row is updated when it has moved, or when its group is null or another one.
            // Otherwise nothing is added, so an untouched list yields no statements and
            // saveServiceDates can answer Nothing.
            if (order != i || db::Recordset::isNullValue(stored) || db::toInt(stored) != group)
                out.push_back(
                    {{},
                     QStringLiteral("UPDATE ") + table + QStringLiteral(" SET OrderNum = ?, GroupNum = ?") + AtPlace,
                     {i, group, id, list.doctor, order}});
            continue;
        }
        // The procedure is given the new place only, so a changed date that also moved has its old
        // place deleted first. A date edited at place 3 that now stands in row 2 deletes 3 and
        // saves at 2; one edited in place needs no delete.
        if (was && order != i)
            out.push_back({{}, QStringLiteral("DELETE FROM ") + table + AtPlace, place});
        out.push_back({QStringLiteral("Medic_SaveOPServices"),
                       {},
                       {idNum, text, QString::number(i), list.doctor, QString::number(group)}});
    }
    return out;
}

} // namespace

DatesSaved saveServiceDates(db::Connection &cn, LoadedRows &loaded, const QString &idNum, int group,
                            const std::vector<DoctorDates> &lists)
{
    // The statements are worked out from the loaded dates before the save begins. That holds
    // because they run only if the stored dates still equal the loaded ones.
    std::vector<Write> writes;
    for (const DoctorDates &list : lists) {
        const std::vector<Write> one = listWrites(loaded, idNum, group, list);
        writes.insert(writes.end(), one.begin(), one.end());
    }
    if (writes.empty())
        return DatesSaved::Nothing;
    // All doctors or none, and only while every stored date is as loaded; the saves and deletes of one
    // confinement's dates take turns.
    const LoadedRows::Outcome saved =
        loaded.save(cn, {.lock = [&] { cn.holdLock(QStringLiteral("service dates"), idNum.trimmed()); },
                         .parts = {{dateRow()}},
                         .write =
                             [&] {
                                 // The order of the list is kept: a doctor's deletes come before
                                 // the updates and saves that take the places they free.
                                 for (const Write &w : writes) {
                                     if (w.procedure.isEmpty())
                                         cn.Execute(w.sql, w.values);
                                     else
                                         cn.Call(w.procedure, w.values);
                                 }
                                 return true;
                             }});
    // The callback does not decline, so a save that was not written is reported as dates changed
    // since the load.
    return saved.written() ? DatesSaved::Written : DatesSaved::Moved;
}

bool deleteServiceDate(db::Connection &cn, LoadedRows &loaded, const QString &idNum, const QString &doctor, int place)
{
    // The lock has the same name and confinement number as in saveServiceDates, so a delete and a
    // save wait for each other. Only this one date is compared, so a change at another place does
    // not stop the delete. The places after it are not renumbered here.
    const LoadedRows::Key key{idNum.trimmed(), doctor, place};
    return loaded
        .save(cn, {.lock = [&] { cn.holdLock(QStringLiteral("service dates"), idNum.trimmed()); },
                   .parts = {{dateRow(), std::vector<LoadedRows::Key>{key}}},
                   .write =
                       [&] {
                           cn.Execute(QStringLiteral("DELETE FROM ") + dateRow().table + AtPlace, key);
                           return true;
                       }})
        .written();
}

// ---- the maternity record

const QStringList &maternityColumns()
{
    // Built once, in the order of the field table. That order is also the index into the shown
    // texts and the order of the arguments to the saving procedure, so entry i means the same
    // field in all of them.
    static const QStringList columns = [] {
        QStringList out;
        for (const maternityRecord::Field &f : maternityRecord::fields())
            out << QString::fromLatin1(f.column);
        return out;
    }();
    return columns;
}

std::optional<QVariantList> recordMaternity(db::Connection &cn, LoadedRows &loaded, const QString &idNum)
{
    const LoadedRows::Key key{idNum.trimmed()};
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetMaternityInfo"), {idNum.trimmed()});
    loaded.clear(maternityRow());
    // The absence is recorded as well, so that a record another workstation creates before the
    // save is noticed and not written over.
    if (r.Eof()) {
        loaded.recordAbsent(maternityRow(), key);
        return std::nullopt;
    }
    QVariantList values;
    for (const QString &column : maternityColumns())
        values << r.Fields(column);
    loaded.record(maternityRow(), key, values);
    return values;
}

QStringList changedMaternityColumns(const LoadedRows &loaded, const QString &idNum, const QStringList &shown)
{
    const LoadedRows::Key key{idNum.trimmed()};
    // With no stored record every column counts as changed, the empty ones too, so a first save
    // goes ahead even for a blank form.
    const bool stored = loaded.loaded(maternityRow(), key).has_value();
    QStringList out;
    for (int i = 0; i < maternityColumns().size(); ++i) {
        const QString &column = maternityColumns()[i];
        bool same = false;
        if (stored) {
            try {
                // The stored value is first put into the form the screen shows, so a mere
                // difference in notation is no change. If that conversion throws, the column stays
                // marked as changed.
                same = shown.value(i) == maternityRecord::shownText(i, loaded.loadedValue(maternityRow(), key, column));
            } catch (const std::exception &) {
                // a value the screen could not show is none it showed
            }
        }
        if (!same)
            out << column;
    }
    return out;
}

bool saveMaternity(db::Connection &cn, LoadedRows &loaded, const QString &idNum, const QStringList &shown)
{
    const QStringList changed = changedMaternityColumns(loaded, idNum, shown);
    if (changed.isEmpty())
        return true;
    const LoadedRows::Key key{idNum.trimmed()};
    const bool stored = loaded.loaded(maternityRow(), key).has_value();
    // For a stored record only the columns the clerk changed are compared, so another
    // workstation's change to a different column does not block the save. Without one no columns
    // are named, as what matters is that there is still no row.
    return loaded
        .save(cn, {.parts = {{maternityRow(), std::vector<LoadedRows::Key>{key}, stored ? changed : QStringList()}},
                   .write =
                       [&] {
                           // The values the clerk left keep what is stored now.
                           QStringList record = shown;
                           // The procedure takes the whole record, so the untouched columns are
                           // read again within the save. Sending the texts shown would put back
                           // old values over those another workstation has stored meanwhile. This
                           // needs one shown text for each column, in column order.
                           if (stored) {
                               const db::Recordset now =
                                   cn.Call(QStringLiteral("Medic_GetMaternityInfo"), {idNum.trimmed()});
                               for (int i = 0; i < record.size(); ++i)
                                   if (!changed.contains(maternityColumns()[i]))
                                       record[i] = db::Recordset::toText(now.Fields(maternityColumns()[i]));
                           }
                           QVariantList args{idNum};
                           for (const QString &v : std::as_const(record))
                               args << v;
                           // The arguments are the confinement number and then one text per field,
                           // so the procedure's parameters must follow the field table.
                           cn.Call(QStringLiteral("Medic_SaveMaternity"), args);
                           return true;
                       }})
        .written();
}

// ---- the cancellation

void recordListedCancellation(LoadedRows &loaded, const QString &idNum, const QString &flag, const QString &remarks)
{
    // The values are the caller's and not a fresh read, so a change made between the loading of
    // the list and this call is still found at the save.
    loaded.clear(cancellationRow());
    loaded.record(cancellationRow(), {idNum.trimmed()}, {flag, remarks});
}

bool saveCancellation(db::Connection &cn, LoadedRows &loaded, const QString &idNum, bool cancel, const QString &reason,
                      const QString &employee)
{
    const QString id = idNum.trimmed();
    const QString flag = cancel ? QStringLiteral("1") : QStringLiteral("0");
    // The quality-objective row and the Form 1 record change together.
    return loaded
        .save(cn, {.parts = {{cancellationRow(), std::vector<LoadedRows::Key>{{id}}}},
                   .write =
                       [&] {
                           // For this client the statement stands in the same callback as the Form
                           // 1 update, so it runs only once the Form 1 row has been found as
                           // listed.
                           if (app::isClient(QStringLiteral("TWK")))
                               cn.Execute(QStringLiteral("UPDATE Solvanta.tbQualityObjective SET Remarks = ?, "
                                                         "CancelForm1 = ? WHERE IDNum = ?"),
                                          QVariantList{reason, flag, id});
                           // Undoing a cancellation clears the flag and the remarks and records
                           // who undid it and when. CancelledBy and CancelledDate are left as they
                           // were, so the last cancellation can still be traced.
                           if (cancel)
                               cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '1', "
                                                         "CancelledRemarks = ?, CancelledBy = ?, CancelledDate = "
                                                         "{NOW} WHERE IDNum = ?"),
                                          QVariantList{reason, employee, id});
                           else
                               cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '0', "
                                                         "CancelledRemarks = '', UncancelledBy = ?, UncancelledDate "
                                                         "= {NOW} WHERE IDNum = ?"),
                                          QVariantList{employee, id});
                           return true;
                       }})
        .written();
}

std::optional<Cancellation> storedCancellation(db::Connection &cn, const QString &idNum)
{
    // Reads the table itself and not the loaded record, so it gives the present state, also after
    // saveCancellation has returned false.
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT Cancelled, CancelledRemarks FROM Solvanta.tbMedForm1 WHERE IDNum = ?"),
                {idNum.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return Cancellation{db::toInt(r.value(0, 0)) != 0, db::Recordset::toText(r.value(0, 1))};
}

// ---- the member and employer files

void recordListedFile(LoadedRows &loaded, bool members, const QString &number, const QString &name)
{
    const db::RowShape &shape = members ? listedMember() : listedEmployer();
    // One listed record is kept for each kind of file, so this must be called for the very record
    // about to be deleted. The number is used untrimmed here and in deleteListedFile, so both must
    // get the same text.
    loaded.clear(shape);
    loaded.record(shape, {number}, {name});
}

bool deleteListedFile(db::Connection &cn, LoadedRows &loaded, bool members, const QString &number)
{
    // Only while the row still shows what the list showed: a correction of the name saved on another
    // workstation since, or another record filed under the number, stays.
    return loaded
        .save(cn, {.parts = {{members ? listedMember() : listedEmployer(), std::vector<LoadedRows::Key>{{number}}}},
                   .write =
                       [&] {
                           // The statement looks at the number alone; the name is checked by the
                           // comparison the save makes beforehand. `members` chooses both the
                           // shape and the table, so it must have the value it had when the record
                           // was listed.
                           cn.Execute(members
                                          ? QStringLiteral("DELETE FROM Solvanta.tbMedMember WHERE MemberNumber = ?")
                                          : QStringLiteral("DELETE FROM Solvanta.tbMedEmployer WHERE EmployerNum = ?"),
                                      QVariantList{number});
                           return true;
                       }})
        .written();
}

} // namespace confinementQueries
