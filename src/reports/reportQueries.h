#pragma once

#include <QString>

#include <array>
#include <vector>

namespace db {
class Connection;
class LoadedRows;
class Recordset;
} // namespace db

// The rows the report screens write back (a statement's footnote, the mandatory report's saved
// record), recorded as each screen loads them, and their saves, each written only while what the
// screen loaded still stands. A save that finds it changed writes nothing and answers so; the screen
// tells the clerk.
namespace reportQueries {

// ---- The statement's footnote (frmMedSOAFooter)

// Reads and records the claim's footnote, in place of what was recorded, and answers it: empty text
// for a claim without a row (recorded as absent).
QString recordFootnote(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum);
// The footnote as recorded; empty text when the claim had no row or none was recorded.
QString recordedFootnote(const db::LoadedRows &loaded, const QString &idNum);
// Stores the footnote while the stored one is as recorded; false, writing nothing, when it changed.
// What is stored then is the record.
bool saveFootnote(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QString &text);

// ---- The mandatory report's saved record (frmMandatory)

// The sections of the saved record in the order of their codes, and the rows each saves.
struct MandatorySection
{
    const char *code;
    int rows;
};
const std::array<MandatorySection, 7> &mandatorySections();

// Records the period's saved record as `saved` (Medic_GetMandatoryReportData) holds it, every row a
// save writes that it lacks as not there, in place of what was recorded.
void recordMandatoryRecord(db::LoadedRows &loaded, const QString &start, const QString &end,
                           const db::Recordset &saved);
// Whether what is recorded is the saved record of this period ("MM/dd/yyyy").
bool recordsMandatoryPeriod(const db::LoadedRows &loaded, const QString &start, const QString &end);

// One row the save writes: the section's code, the row's number in it, its description as stored and
// its two counts.
struct MandatoryRow
{
    QString code;
    int row = 0;
    QString description;
    qint64 nhip = 0, nonNhip = 0;
};
// Saves the period's record in one transaction: the period's rows deleted, then these written. Only
// while the stored record is what was recorded of the period, or, for a period not recorded, while
// the period has no record at all; false, storing nothing, otherwise. What is stored then is the
// record, of this period. Throws on failure, leaving the earlier record whole.
bool saveMandatoryRecord(db::Connection &cn, db::LoadedRows &loaded, const QString &start, const QString &end,
                         const std::vector<MandatoryRow> &rows);

} // namespace reportQueries
