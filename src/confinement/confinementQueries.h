#pragma once

#include "platform/values/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {
class Connection;
class LoadedRows;
} // namespace db

// What the confinement's screens record of the rows they show, and their checked saves and deletes:
// each writes only while the rows it writes over still hold what the screen showed, else it writes
// nothing and answers so, for the screen to tell the clerk.
namespace confinementQueries {

// ---- The doctors' shares of an insurer payment ("Doctors List")

// Records the fee rows (tbMedDoctors, by DoctorsID) the list's lines show: their amounts, and the
// receipt and date they were paid under.
void recordDoctorFees(db::Connection &cn, db::LoadedRows &loaded, const std::vector<qint64> &keys);

// A line's fee row as the list loaded it; nullopt when the row was gone or never recorded.
struct LoadedFee
{
    bool heldPayment = false; // a payment other than 0.00
    QString receipt;          // trimmed
    QString datePaid;         // as stored, trimmed
};
std::optional<LoadedFee> loadedDoctorFee(const db::LoadedRows &loaded, qint64 key);

// Whether a line shows its row's payment, W/Tax and NET as the list loaded them: a line the clerk
// left as it was. A line whose row was gone when the list loaded is as loaded while it shows no amounts.
bool doctorLineAsLoaded(const db::LoadedRows &loaded, qint64 key, values::Money payment, values::Money tax,
                        values::Money net);

// A line the clerk changed, to be written under the receipt.
struct DoctorPayment
{
    qint64 key = 0;
    QString doctor; // the doctor's code
    double payment = 0, tax = 0, net = 0;
};
struct DoctorPaymentsSave
{
    QString idNum, receipt, datePaid /*MM/dd/yyyy*/, employee;
    // The receipt's amount when the cashier holds the receipt: the payments written take no more than
    // is left of it. Not held: not counted.
    std::optional<values::Money> receiptAmount;
    std::vector<DoctorPayment> lines;
};
struct DoctorPaymentsSaved
{
    enum Outcome {
        Written,     // the lines whose rows stand were written (none: nothing to write)
        Moved,       // a line's row changed since the list loaded: nothing was written
        OverReceipt, // the payments would take more than is left of the receipt: nothing was written
    } outcome = Written;
    std::vector<qint64> moved; // Moved: the lines' rows that changed
    bool notSaved = false;     // a line's row is gone, or its write failed: the others were written
    bool wrote = false;        // Written: a line was written
};
// Writes the changed lines, each only while its row holds what the list loaded: every column for a
// row that held a payment, the amounts alone for one that held none (it may have taken another
// receipt's number and date meanwhile). A line whose row is gone is left out and told (notSaved).
// The rows written are the record from then on.
DoctorPaymentsSaved saveDoctorPayments(db::Connection &cn, db::LoadedRows &loaded, const DoctorPaymentsSave &save);

// ---- The doctors' order ("Update Doctor Type")

// A line of the order list: the doctor, and the key of the fee row it shows (empty for a doctor with
// an actual fee only, whose rows by claim and code are recorded as none).
struct OrderLine
{
    QString doctor;
    QString key;
    QString order; // as the line shows it
};
void recordDoctorOrders(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                        const std::vector<OrderLine> &lines);
// Whether the line shows the order its row was loaded with (no row: no order).
bool orderAsLoaded(const db::LoadedRows &loaded, const QString &idNum, const OrderLine &line);
// Writes the orders of the lines given (those the clerk changed), all or none, only while their rows
// hold the role and order loaded; answers false, having written nothing, otherwise.
bool saveDoctorOrders(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                      const std::vector<OrderLine> &changed);

// ---- The list of daily discharges ("Serv ices")

// A stored service date of one of the confinement's doctors, at its place in his list.
struct ServiceDate
{
    QString doctor;
    int place = 0;
    QDate date;
};
// Records every stored date of the confinement (its group with it), and answers them by doctor and place.
std::vector<ServiceDate> recordServiceDates(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum);
// The date loaded at the place; invalid when none was.
QDate loadedServiceDate(const db::LoadedRows &loaded, const QString &idNum, const QString &doctor, int place);
// One doctor's list as the screen shows it: each row's text and the place of the stored date it was
// loaded with (0: none).
struct DoctorDates
{
    QString doctor;
    std::vector<std::pair<QString, int>> rows;
};
enum class DatesSaved { Nothing, Written, Moved };
// Stores the lists, all doctors or none, only while every stored date of the confinement is as loaded:
// a date shown as loaded keeps its stored value and takes its row's number and the group. Nothing to
// write (every list as loaded) writes nothing.
DatesSaved saveServiceDates(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, int group,
                            const std::vector<DoctorDates> &lists);
// Deletes the stored date at the place only while it is the date and group loaded; false otherwise.
bool deleteServiceDate(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QString &doctor,
                       int place);

// ---- The maternity care package record

// The record's 31 columns, in the order of the save (Medic_SaveMaternity).
const QStringList &maternityColumns();
// Reads the confinement's record and records it; nullopt (recorded as none) without one. The values
// come by column, in maternityColumns' order.
std::optional<QVariantList> recordMaternity(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum);
// The columns whose value the screen shows (31 texts, in the save's order) other than it showed the
// record loaded; every column when none was stored.
QStringList changedMaternityColumns(const db::LoadedRows &loaded, const QString &idNum, const QStringList &shown);
// Stores the record: the changed columns as shown, each only while it holds what was loaded, the
// others as stored then; a record stored by no one at the load only while there is still none.
// Answers false, having written nothing, when what was loaded moved. Nothing changed writes nothing.
bool saveMaternity(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QStringList &shown);

// ---- Form 1 cancellation ("CANCELLATION OF PHILHEALTH")

// Records the Form 1 the clerk acts on with its cancellation as the list's row shows it.
void recordListedCancellation(db::LoadedRows &loaded, const QString &idNum, const QString &flag,
                              const QString &remarks);
// Cancels the Form 1 with the reason (cancel true) or takes its cancellation back, only while the record
// holds the cancellation recorded; false, having written nothing, otherwise.
bool saveCancellation(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, bool cancel,
                      const QString &reason, const QString &employee);
// The record's cancellation as stored now: the flag and the reason; nullopt without a record.
struct Cancellation
{
    bool cancelled = false;
    QString remarks;
};
std::optional<Cancellation> storedCancellation(db::Connection &cn, const QString &idNum);

// ---- Deleting a member or an employer

// Records the member (members true) or employer the clerk chose, as its row of the list shows it: the
// number and the name.
void recordListedFile(db::LoadedRows &loaded, bool members, const QString &number, const QString &name);
// Deletes it only while its row still shows that; false, having deleted nothing, otherwise.
bool deleteListedFile(db::Connection &cn, db::LoadedRows &loaded, bool members, const QString &number);

} // namespace confinementQueries
