/*
 * Converts between what the claim screens show and what is stored: dates, option indexes, letter
 * codes, amounts, day counts, doctors' rows and diagnosis text. The first part works on its
 * arguments alone; the diagnosis part writes into a grid the caller owns. For doctors,
 * placeDoctors finds each role with roleOfDocType, counts within it and gets the row from
 * doctorRow, which roleOfRow and orderOfRow undo. For diagnoses, place cuts the text at each ";"
 * and leaves the writing to a Placer, so the splits with and without codes share one loop.
 */
#include "entry/entryRules.h"

#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace entry {

// Month comes first and the year needs four digits: "2/5/2024" is 5 February 2024. The pattern
// alone would let "02/30/2024" through, so QDate's own validity check decides at the end.
std::optional<QDate> performedDate(const QString &cell)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = pattern.match(cell.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QDateTime> performedDateTime(const QString &cell)
{
    const std::optional<QDate> d = performedDate(cell);
    return d ? std::optional<QDateTime>(QDateTime(*d, QTime(0, 0))) : std::nullopt;
}

QString sexCode(bool female)
{
    return female ? QStringLiteral("F") : QStringLiteral("M");
}

// An empty code is a real answer, option 0, while an unknown code gives -1. Callers that must
// always choose an option use foundRelationshipIndex, which turns the -1 into 0.
int relationshipIndex(const QString &code)
{
    if (code.isEmpty())
        return 0;
    if (code == QLatin1String("S"))
        return 1;
    if (code == QLatin1String("C"))
        return 2;
    if (code == QLatin1String("P"))
        return 3;
    return -1;
}

QString relationshipCode(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("S");
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("P");
    default:
        return {};
    }
}

int foundRelationshipIndex(const QString &code)
{
    const int index = relationshipIndex(code);
    return index < 0 ? 0 : index;
}

// Only "D" is tested: any other code that is not empty selects option 1, so an unexpected letter
// does not show up as unknown.
int conditionIndex(const QString &code)
{
    if (code.isEmpty())
        return -1;
    return code == QLatin1String("D") ? 0 : 1;
}

QString conditionCode(int index)
{
    if (index == 0)
        return QStringLiteral("D");
    if (index == 1)
        return QStringLiteral("E");
    return {};
}

// The position in the list is the option's index, so this list and the one in caseCode must keep
// the same order. An unknown code gives -1, which caseCode turns back into an empty text.
int caseIndex(const QString &code)
{
    static const QStringList codes{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")};
    return int(codes.indexOf(code));
}

QString caseCode(int index)
{
    static const QStringList codes{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")};
    return index >= 0 && index < codes.size() ? codes.at(index) : QString();
}

// An age holding a capital D or M is stored as 0: "11M" becomes "0", "45" stays "45". Small
// letters are not recognised.
QString ageToStore(const QString &age)
{
    if (age.contains(QLatin1Char('D')) || age.contains(QLatin1Char('M')))
        return QStringLiteral("0");
    return age;
}

// Codes count from 1, list positions from 0. In a list of five, "3" gives 2 and "6" gives -1, but
// an empty, non-numeric or zero code falls back to the first entry. An empty list always gives -1.
int memberTypePosition(const QString &code, int listCount)
{
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (!ok || n == 0)
        return listCount > 0 ? 0 : -1;
    return n >= 1 && n <= listCount ? n - 1 : -1;
}

// The order decides: employed wins over pensioner, and the membership type counts only when
// neither is chosen.
QString transmittalCategory(bool employed, bool pensioner, const QString &memberType)
{
    if (employed)
        return QStringLiteral("E");
    if (pensioner)
        return QStringLiteral("P");
    const QString type = memberType.trimmed();
    if (type == QLatin1String("SSS"))
        return QStringLiteral("S");
    if (type == QLatin1String("GSIS"))
        return QStringLiteral("I");
    return {};
}

values::Money chargeAmount(const QString &cell)
{
    return values::Money::fromDouble(values::val(values::formatMaskText(cell, QStringLiteral("######0.00"))));
}

// Empty text is a valid zero, unlike unreadable text, which returns nothing so that the caller can
// refuse it. Commas are dropped first: "1,250.50" reads as 1250.50.
std::optional<values::Money> outsideAmount(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty())
        return values::Money{};
    bool ok = false;
    const double d = values::parseAmount(t, &ok);
    if (!ok)
        return std::nullopt;
    return values::Money::fromDouble(d);
}

// The first day is not counted: 1 to 4 March gives 3 and the same day gives 0. A second date
// before the first gives a negative number, an invalid date 0.
int calendarDays(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return int(from.daysTo(to));
}

std::optional<int> patientDaysToStore(const QString &text)
{
    // The count is read as 64 bits and checked against int's maximum before it is narrowed, so a
    // huge entry is refused instead of wrapping round.
    const std::optional<qint64> days = values::boxCount(text);
    if (!days || *days > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*days);
}

// Characters 8 and 127 are Backspace and Delete, let through so that the box can be edited. A
// second decimal point is refused.
bool daysKeyAccepted(const QString &text, QChar key)
{
    if (key.isDigit() || key == QChar(8) || key == QChar(127))
        return true;
    return key == QLatin1Char('.') && !text.contains(QLatin1Char('.'));
}

// An in-patient's type may carry a 2, 3 or 4 after its letter; an out-patient's must be the letter
// alone. "S2" is thus a surgeon for the first and falls through to physician for the second, as
// does every unknown type.
DoctorRole roleOfDocType(const QString &docType, bool outPatient)
{
    const QString t = docType.trimmed().toUpper();
    auto is = [&](QChar letter) {
        if (outPatient)
            return t == QString(letter);
        return t == QString(letter) || t == QString(letter) + QLatin1Char('2') ||
               t == QString(letter) + QLatin1Char('3') || t == QString(letter) + QLatin1Char('4');
    };
    if (is(QLatin1Char('S')))
        return DoctorRole::Surgeon;
    if (is(QLatin1Char('A')))
        return DoctorRole::Anesthesiologist;
    if (is(QLatin1Char('C')))
        return DoctorRole::Cardiologist;
    return DoctorRole::Physician;
}

// Rows run in blocks of four, one row for each role, and k is the block. The second doctor of role
// number 3 gets 4 * 1 + 3 = 7; back from row 7, roleOfRow gives 6 % 4 + 1 = 3 and orderOfRow 6 / 4
// + 1 = 2. A k outside 1 to 4 gives 0, which is no doctor's row.
int doctorRow(DoctorRole role, int k)
{
    if (k < 1 || k > 4)
        return 0;
    return 4 * (k - 1) + int(role);
}

DoctorRole roleOfRow(int row)
{
    return DoctorRole((row - 1) % 4 + 1);
}

int orderOfRow(int row)
{
    return (row - 1) / 4 + 1;
}

// The result matches docTypes item by item. A fifth doctor of one role gets row 0, so the caller
// must check for it before writing to the grid.
std::vector<int> placeDoctors(const QStringList &docTypes, bool outPatient)
{
    int counters[5] = {0, 0, 0, 0, 0};
    std::vector<int> rows;
    rows.reserve(size_t(docTypes.size()));
    for (const QString &type : docTypes) {
        const DoctorRole role = roleOfDocType(type, outPatient);
        rows.push_back(doctorRow(role, ++counters[int(role)]));
    }
    return rows;
}

QString doctorRowCaption(int row)
{
    const int k = orderOfRow(row);
    switch (roleOfRow(row)) {
    case DoctorRole::Physician:
        return QStringLiteral("Physician %1").arg(k);
    case DoctorRole::Surgeon:
        return k == 1 ? QStringLiteral("Surgeon 1 ") : QStringLiteral("Surgeon %1").arg(k);
    case DoctorRole::Cardiologist:
        return QStringLiteral("Cardiologist %1").arg(k);
    case DoctorRole::Anesthesiologist:
        return QStringLiteral("Anesthesiologist %1").arg(k);
    }
    return {};
}

// The share is the smallest of days times rate, actual fee and cap. For case 1 and an actual fee
// of 4000, 5 days give 5 * 600 = 3000; 7 days give 4200, lowered to 4000 and then to the cap of
// 3600. An index outside 0 to 3 uses the last rate and cap.
values::Money doctorInsurerShare(int caseIndex, double days, double actual)
{
    static const int dailyRates[] = {500, 600, 700, 800};
    static const int caps[] = {2000, 3600, 5600, 8000};
    const int c = caseIndex >= 0 && caseIndex <= 3 ? caseIndex : 3;
    const values::Money actualFee = values::Money::fromDouble(actual);
    const values::Money byDays = values::Money::fromDouble(days * dailyRates[c]);
    values::Money fee = byDays > actualFee ? actualFee : byDays;
    const values::Money cap = values::Money::fromDouble(caps[c]);
    if (fee > cap)
        fee = cap;
    return fee;
}

// ---- the diagnosis grid ------------------------------------------------------------------

namespace {

// The items of a text separated by ";": the part after each cut is trimmed before the next
// cut, so a ";" at the very end adds no item and an empty part between two ";" is one.
int countItems(const QString &text)
{
    if (text.isEmpty())
        return 0;
    int n = 0;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype cut = rest.indexOf(QLatin1Char(';'));
        ++n;
        if (cut < 0)
            break;
        rest = rest.mid(cut + 1).trimmed();
    }
    return n;
}

void ensureRow(ui::GridEntry &grid, int row)
{
    if (row >= grid.Rows())
        grid.setRows(row + 1);
}

void setRowCount(ui::GridEntry &grid, int rows)
{
    grid.setRows(rows);
}

// Receives the pieces that place cuts off: item gets each one that ended in ";", last the
// remainder with no ";" after it. A text ending in ";" never reaches last.
struct Placer
{
    virtual ~Placer() = default;
    virtual void item(ui::GridEntry &grid, int row, const QString &item) = 0;
    virtual void last(ui::GridEntry &grid, int row, const QString &rest) = 0;
};

// Items fill the rows from 1. "A; B; C" counts n = 3: A and B go through item, the row count
// becomes 4 at B, then last writes C and raises it to max(4, 6) = 6. Empty text writes no item but
// still leaves at least 6 numbered rows. The caller's text is consumed: it is empty afterwards.
void place(ui::GridEntry &grid, QString &text, Placer &placer, int numberedRows)
{
    const int n = countItems(text);
    int row = 1;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype cut = rest.indexOf(QLatin1Char(';'));
        if (cut >= 0) {
            ensureRow(grid, row);
            placer.item(grid, row, rest.left(cut).trimmed());
            rest = rest.mid(cut + 1).trimmed();
            if (row == n - 1)
                setRowCount(grid, n + 1);
            ++row;
        } else {
            ensureRow(grid, row);
            placer.last(grid, row, rest);
            grid.setRow(row);
            setRowCount(grid, std::max(n + 1, 6));
            grid.setRow(grid.Rows() - 1);
            break;
        }
    }
    // Covers the ways out of the loop that skip last, namely empty text and a text ending in ";".
    if (grid.Rows() < 6)
        grid.setRows(6);
    numberDiagnosisRows(grid, numberedRows);
    text.clear();
}

struct TextPlacer final : Placer
{
    void item(ui::GridEntry &grid, int row, const QString &item) override { grid.setCellText(row, 1, item); }
    void last(ui::GridEntry &grid, int row, const QString &rest) override { grid.setCellText(row, 1, rest); }
};

struct CodePlacer final : Placer
{
    explicit CodePlacer(bool &flag) : codesFound(flag) {}
    bool &codesFound;

    void item(ui::GridEntry &grid, int row, const QString &raw) override
    {
        const QString item = raw.trimmed();
        const qsizetype open = item.indexOf(QLatin1Char('('));
        // The search starts at "(" so that an earlier ")" is not taken for its partner. "Pneumonia
        // (J18.9)" puts "J18.9" in column 2 and "Pneumonia" in column 1. With no "(" at all,
        // everything before ")" counts as the code.
        const qsizetype close = item.indexOf(QLatin1Char(')'), open < 0 ? 0 : open);
        if (close >= 0) {
            grid.setCellText(row, 2, item.mid(open + 1, close - open - 1).trimmed());
            grid.setCellText(row, 1, open < 0 ? QString() : item.left(open).trimmed());
            codesFound = true;
        } else {
            grid.setCellText(row, 2, open < 0 ? QString() : item.mid(open + 1).trimmed());
            grid.setCellText(row, 1, item);
            codesFound = false;
        }
    }
    void last(ui::GridEntry &grid, int row, const QString &rest) override
    {
        QString copy = rest.trimmed();
        const qsizetype open = copy.indexOf(QLatin1Char('('));
        // A final item whose parenthesis was left open is closed here, so "Pneumonia (J18.9" still
        // yields the code "J18.9".
        if (open >= 0 && !copy.contains(QLatin1Char(')')))
            copy += QLatin1Char(')');
        if (open >= 0) {
            const qsizetype close = copy.indexOf(QLatin1Char(')'), open);
            grid.setCellText(row, 2, copy.mid(open + 1, close - open - 1).trimmed());
            codesFound = true;
            grid.setCellText(row, 1, copy.left(open));
        } else {
            grid.setCellText(row, 1, rest);
        }
    }
};

} // namespace

void SplitDiagnosisText(ui::GridEntry &grid, QString &text, int numberedRows)
{
    TextPlacer placer;
    place(grid, text, placer, numberedRows);
}

// The flag is not reset at the start, so the caller gives it a starting value. The placer holds a
// reference to it and may change it while the items are placed.
void SplitDiagnosisTextWithCodes(ui::GridEntry &grid, QString &text, bool &codesFound, int numberedRows)
{
    if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')')))
        codesFound = true;
    CodePlacer placer(codesFound);
    place(grid, text, placer, numberedRows);
}

// Rows past numberedRows get an empty first column, which also wipes numbers left from before.
// With 6 grid rows and numberedRows 3, rows 1 to 3 are numbered and 4 and 5 stay blank.
void numberDiagnosisRows(ui::GridEntry &grid, int numberedRows)
{
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setCellText(r, 0, r <= numberedRows ? QString::number(r) : QString());
}

// Looks at column 2, where CodePlacer puts the codes, and skips row 0; one filled cell is enough.
bool WithICDCode(const ui::GridEntry &grid)
{
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.cellText(r, 2).isEmpty())
            return true;
    return false;
}

} // namespace entry
