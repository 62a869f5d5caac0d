/*
 * Loads and saves the statement's footnote and the mandatory report's rows under a check for
 * changes made meanwhile. Loading notes in a db::LoadedRows what each row held, or that it was
 * absent; a save passes its statements to LoadedRows::save as a callback and answers whether they
 * were written. Row shapes name the table, the key and the compared columns, and the lists of keys
 * and values given with them follow the shape's order. A screen therefore has to load through the
 * record functions before it saves.
 */
#include "reports/reportQueries.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

namespace reportQueries {

namespace {

// The claim's footnote, the one column the footnote dialog writes back.
const db::RowShape &footnote()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("SOAFooter"), db::Compare::Text}}};
    return shape;
}

// A row of the mandatory report's saved record, by the period and its code and row number: the
// columns a save writes back.
const db::RowShape &mandatoryRow()
{
    // Keys are given as start, end, code, row number, and values as Description, NHIP, NONNHIP.
    // The order here has to match the lists passed to record, recordAbsent and isRecorded.
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedStatisticsReport"),
                                    {QStringLiteral("StartDate"), QStringLiteral("EndDate"),
                                     QStringLiteral("TransType"), QStringLiteral("RowNumber")},
                                    {{QStringLiteral("Description"), db::Compare::Text},
                                     {QStringLiteral("NHIP"), db::Compare::Number},
                                     {QStringLiteral("NONNHIP"), db::Compare::Number}}};
    return shape;
}

// Every row a save of the period writes, as not there: what is known of a period without a record.
void recordNoRecord(db::LoadedRows &record, const QString &start, const QString &end)
{
    // With the section sizes below this notes 39 rows: 10 + 10 + 2 + 2 + 5 + 5 + 5. Row numbers
    // start at 1.
    for (const MandatorySection &s : mandatorySections())
        for (int row = 1; row <= s.rows; ++row)
            record.recordAbsent(mandatoryRow(), {start, end, QString::fromLatin1(s.code), row});
}

} // namespace

// ---- The statement's footnote

QString recordFootnote(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    const db::Recordset rs =
        cn.Open(QStringLiteral("SELECT SOAFooter FROM tbMedPatient WHERE IDNum = ?"), QVariantList{idNum});
    // Cleared after the query, so a query that throws leaves the earlier record in place.
    loaded.clear(footnote());
    if (rs.Eof()) {
        loaded.recordAbsent(footnote(), {idNum});
        return {};
    }
    loaded.record(footnote(), {idNum}, {rs.Fields(QStringLiteral("SOAFooter"))});
    return rs.text(QStringLiteral("SOAFooter"));
}

QString recordedFootnote(const db::LoadedRows &loaded, const QString &idNum)
{
    return db::Recordset::toText(loaded.loadedValue(footnote(), {idNum}, QStringLiteral("SOAFooter")));
}

bool saveFootnote(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QString &text)
{
    // The callback captures by reference, which holds because save is finished before this
    // function returns.
    return loaded
        .save(cn, {.parts = {{footnote()}},
                   .write =
                       [&] {
                           cn.Execute(QStringLiteral("UPDATE tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                                      QVariantList{text, idNum});
                           return true;
                       }})
        .written();
}

// ---- The mandatory report's saved record

const std::array<MandatorySection, 7> &mandatorySections()
{
    // The sizes set which rows are noted as absent when a period lacks them, so they must cover
    // what a save writes. The first entry also serves recordsMandatoryPeriod as the mark of a
    // recorded period.
    static const std::array<MandatorySection, 7> sections{
        {{"A", 10}, {"B", 10}, {"H", 2}, {"I", 2}, {"E", 5}, {"F", 5}, {"G", 5}}};
    return sections;
}

void recordMandatoryRecord(db::LoadedRows &loaded, const QString &start, const QString &end, const db::Recordset &saved)
{
    // The order matters: the old record goes, every expected row is noted as absent, then the
    // stored rows replace their marks. A period with just rows 1 to 3 of section A stored ends
    // with 3 rows held and 36 absent.
    loaded.clear(mandatoryRow());
    recordNoRecord(loaded, start, end);
    for (int i = 0; i < saved.rowCount(); ++i)
        loaded.record(
            mandatoryRow(),
            {start, end, saved.value(i, QStringLiteral("TransType")), saved.value(i, QStringLiteral("RowNumber"))},
            {saved.value(i, QStringLiteral("Description")), saved.value(i, QStringLiteral("NHIP")),
             saved.value(i, QStringLiteral("NONNHIP"))});
}

bool recordsMandatoryPeriod(const db::LoadedRows &loaded, const QString &start, const QString &end)
{
    // every period recorded has its first row recorded, stored or not
    const MandatorySection &first = mandatorySections().front();
    return loaded.isRecorded(mandatoryRow(), {start, end, QString::fromLatin1(first.code), 1});
}

bool saveMandatoryRecord(db::Connection &cn, db::LoadedRows &loaded, const QString &start, const QString &end,
                         const std::vector<MandatoryRow> &rows)
{
    // What the save writes over: the record loaded, or, for a period not recorded, no record at all.
    db::LoadedRows record;
    // The work is done on a separate record, so the caller's stays as it was if the save is
    // refused or throws. Another period's record would say nothing about this one, hence the
    // absent rows in that case.
    if (recordsMandatoryPeriod(loaded, start, end))
        record = loaded;
    else
        recordNoRecord(record, start, end);
    const bool written =
        record
            .save(cn, {.parts = {{mandatoryRow()}},
                       .write =
                           [&] {
                               // Deleting first removes stored rows the new list no longer has,
                               // which writing row by row would leave behind.
                               cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedStatisticsReport "
                                                         "WHERE StartDate = ? AND EndDate = ?"),
                                          {start, end});
                               // The procedure takes the row number last, while MandatoryRow keeps
                               // it second, so the arguments don't follow the struct.
                               for (const MandatoryRow &r : rows)
                                   cn.Call(QStringLiteral("Medic_SaveMandatoryData"),
                                           {start, end, r.code, r.description, r.nhip, r.nonNhip, r.row});
                               return true;
                           }})
            .written();
    // The caller gets the new record just when the rows were written; it is then the base for the
    // next save.
    if (written)
        loaded = std::move(record);
    return written;
}

} // namespace reportQueries
