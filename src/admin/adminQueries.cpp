/*
 * Reads and saves the data of the administration screens: employees, their menu rights, the
 * hospital settings and the signatories. Plain lists and direct changes go straight to stored
 * procedures. Guarded changes take two steps: a record or read function first notes the rows as
 * loaded in the caller's LoadedRows, and the save function later passes its write as a callback to
 * that same object and returns whether it was written. The row shapes tie the two steps together
 * by naming table, key and compared columns, so both must use the same shape.
 */
#include "admin/adminQueries.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"

#include <set>

namespace adminQueries {

// Finds the staff by the start of the last name, then asks for each display name with one call per
// employee, keeping the query's order. The last name is raised to upper case but the search text
// is not, so it must arrive in upper case: "SM" finds Smith, "sm" does not.
db::Recordset employeeList(db::Connection &cn, const QString &searchText)
{
    // A prefix compared as text, so that "%" or "_" typed in the search box are plain characters.
    const db::Recordset staff =
        cn.Open(QStringLiteral(R"(
        SELECT m.EmployeeID AS "EmployeeID", p.DepartmentID AS "DepartmentID"
          FROM Password.tbPasswordMaster m
          JOIN Password.tbPasswordMain p ON p.EmployeeID = m.EmployeeID
         WHERE p.LastName IS NOT NULL
           AND SUBSTR(UPPER(p.LastName), 1, :length) = :prefix
           AND TRIM(p.DepartmentID) IN ('00', '8')
         ORDER BY UPPER(p.LastName), m.EmployeeID)"),
                {{QStringLiteral(":length"), int(searchText.size())}, {QStringLiteral(":prefix"), searchText}});
    std::vector<QVariantList> rows;
    rows.reserve(size_t(staff.rowCount()));
    for (int i = 0; i < staff.rowCount(); ++i) {
        const QVariant id = staff.value(i, 0);
        const db::Recordset name = cn.Call(QStringLiteral("fn_GetEmployeeName"), {id});
        // An employee without a name row stays in the list with a null name, so the right can
        // still be looked up by ID.
        const QVariant display =
            name.Eof() ? QVariant() : QVariant(name.text(QStringLiteral("EmployeeName")).toUpper());
        rows.push_back({id, display, staff.value(i, 1)});
    }
    return db::Recordset(
        {QStringLiteral("EmployeeID"), QStringLiteral("Employee Name"), QStringLiteral("DepartmentID")},
        std::move(rows));
}

// The ID is trimmed here and in the other rights functions, so that padded and unpadded forms
// address the same employee.
db::Recordset userMenu(db::Connection &cn, const QString &employeeId, const QString &group, const QString &level)
{
    return cn.Call(QStringLiteral("Medic_GetUserMenu"), {employeeId.trimmed(), group, level});
}

void saveUserRight(db::Connection &cn, const QString &employeeId, const QString &menuId, bool granted)
{
    cn.Call(QStringLiteral("Medic_SaveUserRights"), {employeeId.trimmed(), menuId, granted ? 1 : 0});
}

namespace {

// A right is identified by employee and menu number together, and Status is its only compared
// value. The order of the key columns matters: saveRights reads the menu number at position 1.
const db::RowShape &rightShape()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedUserSetting"),
                                    {QStringLiteral("EmployeeID"), QStringLiteral("MenuID")},
                                    {{QStringLiteral("Status"), db::Compare::Number}}};
    return shape;
}

// The settings rows: the save's UPDATE takes every row, so every row is recorded, and a row added
// meanwhile counts as moved. The key is handed out by the database, so the rows are matched by
// their values.
const db::RowShape &hospitalShape()
{
    using db::Compare;
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedHospital"),
                                    {QStringLiteral("HospitalID")},
                                    {{QStringLiteral("HospitalName"), Compare::Text},
                                     {QStringLiteral("HospitalAddress"), Compare::Text},
                                     {QStringLiteral("AccreditationNo"), Compare::Text},
                                     {QStringLiteral("Beds"), Compare::Text},
                                     {QStringLiteral("Category"), Compare::Text},
                                     {QStringLiteral("PCF"), Compare::Number},
                                     {QStringLiteral("AccountNum"), Compare::Text},
                                     {QStringLiteral("NewBornPackageID"), Compare::Text},
                                     {QStringLiteral("Administrator"), Compare::Text},
                                     {QStringLiteral("AdminTitle"), Compare::Text},
                                     {QStringLiteral("FormsImplementationDate"), Compare::Date},
                                     {QStringLiteral("BenefitsImplementationDate"), Compare::Date},
                                     {QStringLiteral("ActivatePhase1"), Compare::Number},
                                     {QStringLiteral("ActivatePhase1_2"), Compare::Number},
                                     {QStringLiteral("isAllowShowReportDescription"), Compare::Number},
                                     {QStringLiteral("MSSD"), Compare::Text}},
                                    true};
    return shape;
}
// Holds for every row, so readWhere takes the whole table.
const QString everyRow = QStringLiteral("1 = 1");

const db::RowShape &signatoryShape()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedSignatory"),
        {QStringLiteral("SignatoryID")},
        {{QStringLiteral("Name"), db::Compare::Text}, {QStringLiteral("Capacity"), db::Compare::Text}}};
    return shape;
}

// The edit shape plus isActive, made from a copy so that signatoryShape itself stays without it.
// The delete thus also compares whether the signatory is active, which the edit leaves out.
const db::RowShape &listedSignatoryShape()
{
    static const db::RowShape shape = [] {
        db::RowShape s = signatoryShape();
        s.columns.push_back({QStringLiteral("isActive"), db::Compare::Number});
        return s;
    }();
    return shape;
}

// The list's code column as a key; nothing when it holds no whole number (the empty list's row).
std::optional<db::LoadedRows::Key> signatoryKey(const QString &code)
{
    // " 12 " gives the key 12; an empty text or "A1" gives none.
    bool ok = false;
    const qlonglong n = code.trimmed().toLongLong(&ok);
    return ok ? std::optional<db::LoadedRows::Key>(db::LoadedRows::Key{n}) : std::nullopt;
}

} // namespace

void recordStoredRights(db::LoadedRows &loaded, db::Connection &cn, const QString &employeeId)
{
    // Clearing first drops the rows of an employee shown earlier, which would otherwise mix with
    // the new ones.
    loaded.clear(rightShape());
    loaded.readWhere(cn, rightShape(), QStringLiteral("EmployeeID = ?"), {employeeId.trimmed()});
}

// A recorded key whose row was absent does not count as a right. The answer is also true when
// nothing has been recorded, so recordStoredRights has to run first.
bool holdsNoRights(const db::LoadedRows &loaded)
{
    for (const db::LoadedRows::Key &key : loaded.keys(rightShape()))
        if (loaded.loaded(rightShape(), key))
            return false;
    return true;
}

// Answers from the recorded rows without reading the database. A stored Status other than 1 is not
// a grant.
bool grantedAsLoaded(const db::LoadedRows &loaded, const QString &employeeId, const QString &menuId)
{
    return db::toInt(loaded.loadedValue(rightShape(), {employeeId.trimmed(), menuId}, QStringLiteral("Status"))) == 1;
}

// Saves a set of rights as a whole or not at all as far as changed ones go: if one of them is not
// among the held keys, nothing is written. Unchanged rights that are not held are merely left out.
bool saveRights(db::Connection &cn, db::LoadedRows &loaded, const QString &employeeId,
                const std::vector<RightWritten> &rights)
{
    const QString employee = employeeId.trimmed();
    std::vector<db::LoadedRows::Key> keys;
    for (const RightWritten &r : rights)
        keys.push_back({employee, r.menuId});
    const db::LoadedRows::Outcome out = loaded.saveHeld(
        cn, {rightShape(), keys},
        [&](const std::vector<db::LoadedRows::Key> &held) {
            std::set<QString> kept;
            // Position 1 of the key is the menu number. It is trimmed here and in both lookups, so
            // padding from the database cannot make a held right look lost.
            for (const db::LoadedRows::Key &key : held)
                kept.insert(key.value(1).toString().trimmed());
            // This check must finish before the first write. With 10 changed and 11 unchanged,
            // holding only 10 writes 10 and skips 11, while holding only 11 returns false with
            // nothing written.
            for (const RightWritten &r : rights)
                if (r.changed && !kept.count(r.menuId.trimmed()))
                    return false;
            for (const RightWritten &r : rights)
                if (kept.count(r.menuId.trimmed()))
                    saveUserRight(cn, employee, r.menuId, r.granted);
            return true;
        },
        // Two first settings of one employee wait for each other: a right not stored yet has no row to lock.
        [&] { cn.holdLock(QStringLiteral("userRights"), employee); });
    return out.written();
}
// Records every row of the settings table but returns only the first one's values, in the column
// order of hospitalShape. An empty table gives nullopt.
std::optional<QVariantList> readHospitalInfo(db::LoadedRows &loaded, db::Connection &cn)
{
    loaded.clear(hospitalShape());
    const std::vector<db::LoadedRows::Key> keys = loaded.readWhere(cn, hospitalShape(), everyRow, {});
    if (keys.empty())
        return std::nullopt;
    return loaded.loaded(hospitalShape(), keys.front());
}

// Needs readHospitalInfo to have filled the same LoadedRows. The values go to the procedure as
// they come, so their order must be that of its parameters. The callback returns true whenever the
// call does not throw.
bool updateHospitalInfo(db::Connection &cn, db::LoadedRows &loaded, const QVariantList &values)
{
    return loaded
        .save(cn, {.write =
                       [&] {
                           cn.Call(QStringLiteral("Medic_UpdateHospitalInfo"), values);
                           return true;
                       }})
        .written();
}

db::Recordset signatoryList(db::Connection &cn)
{
    return cn.Call(QStringLiteral("Medic_SignatoryList"));
}

void addSignatory(db::Connection &cn, const QString &name, const QString &capacity)
{
    cn.Call(QStringLiteral("Medic_SignatoryAdd"), {name, capacity});
}

// The code is an int here but travels to the procedure as text, like the codes in the delete and
// activate calls.
void editSignatory(db::Connection &cn, const QString &name, const QString &capacity, int code)
{
    cn.Call(QStringLiteral("Medic_SignatoryEdit"), {name, capacity, QString::number(code)});
}

void deleteSignatory(db::Connection &cn, const QString &code)
{
    cn.Call(QStringLiteral("Medic_SignatoryDelete"), {code});
}

void activateSignatory(db::Connection &cn, const QString &code)
{
    cn.Call(QStringLiteral("Medic_SignatoryUpdate"), {code});
}

void recordEditedSignatory(db::LoadedRows &loaded, int code, const QString &name, const QString &capacity)
{
    // Only one signatory is recorded at a time, so a later editRecordedSignatory must be given the
    // same code.
    loaded.clear(signatoryShape());
    // Code 0 is the empty list's blank row (the database hands out codes from 1): no signatory.
    if (code == 0)
        loaded.recordAbsent(signatoryShape(), {qlonglong(code)});
    else
        loaded.record(signatoryShape(), {qlonglong(code)}, {name, capacity});
}

void recordListedSignatory(db::LoadedRows &listed, const QString &code, const QString &name, const QString &capacity,
                           const QString &active)
{
    listed.clear(listedSignatoryShape());
    // The list shows activity as text while the shape compares a number: blank becomes 0 and
    // anything else 1. A code without a key leaves nothing recorded, because the clear has already
    // run.
    if (const auto key = signatoryKey(code))
        listed.record(listedSignatoryShape(), *key, {name, capacity, active.trimmed().isEmpty() ? 0 : 1});
}

// Limits the save to the one row with this code, as recorded by recordEditedSignatory, so changes
// to other signatories do not matter to it.
bool editRecordedSignatory(db::Connection &cn, db::LoadedRows &loaded, const QString &name, const QString &capacity,
                           int code)
{
    return loaded
        .save(cn, {.parts = {{signatoryShape(), std::vector<db::LoadedRows::Key>{{qlonglong(code)}}}},
                   .write =
                       [&] {
                           editSignatory(cn, name, capacity, code);
                           return true;
                       }})
        .written();
}

bool deleteListedSignatory(db::Connection &cn, db::LoadedRows &listed, const QString &code)
{
    // A code that is no whole number (the empty list's row) names no signatory to check.
    const std::optional<db::LoadedRows::Key> key = signatoryKey(code);
    // Without a key the list of rows is empty, but the callback is passed all the same and would
    // call the delete with the trimmed code.
    return listed
        .save(cn, {.parts = {{listedSignatoryShape(),
                              key ? std::vector<db::LoadedRows::Key>{*key} : std::vector<db::LoadedRows::Key>{}}},
                   .write =
                       [&] {
                           deleteSignatory(cn, code.trimmed());
                           return true;
                       }})
        .written();
}

} // namespace adminQueries
