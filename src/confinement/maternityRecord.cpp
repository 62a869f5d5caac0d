/*
 * Translates the maternity record between its stored texts and what the screen's boxes hold. The
 * table in fields() gives each value its kind and number of boxes, and shownText uses it to choose
 * how a stored value is read. It takes the value apart with splitList, parseFlags, readDateTime or
 * visitBoxText and puts it together again in the screen's own form, so differences of spelling
 * such as outer blanks do not look like changes. A value that does not fit raises an error,
 * because showing it altered would let a save overwrite what is stored.
 */
#include "confinement/maternityRecord.h"

#include "platform/db/recordset.h"

#include <QRegularExpression>

#include <stdexcept>

namespace maternityRecord {

// Empty boxes keep their place: "", "120" and "" give ";120;", which splitList reads back as three
// boxes.
QString joinList(const QStringList &boxes)
{
    return boxes.join(QLatin1Char(';'));
}

// With n = 3, "a;b;c;d" gives "a", "b" and "c;d", so surplus separators never cause an error. With
// n = 1 the whole text is the one box.
QStringList splitList(const QString &text, int n)
{
    QStringList out;
    QString rest = text;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype at = rest.indexOf(QLatin1Char(';'));
        if (at < 0)
            throw std::runtime_error("The stored list has fewer parts than the screen's boxes.");
        out << rest.left(at);
        rest = rest.mid(at + 1);
    }
    out << rest;
    return out;
}

// The position of a digit is the number of its box: ticked, unticked, ticked gives "101".
QString flagString(const std::vector<bool> &ticks)
{
    QString s;
    for (bool t : ticks)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Any character other than "0" counts as ticked, a blank included. Characters after the first n
// are ignored.
std::vector<bool> parseFlags(const QString &text, int n)
{
    if (text.size() < n)
        throw std::runtime_error("The stored flags are fewer than the screen's check boxes.");
    std::vector<bool> out;
    for (int i = 0; i < n; ++i)
        out.push_back(text.at(i) != QLatin1Char('0'));
    return out;
}

// 5 March 2024 at 2:07 pm gives "03/05/2024 14:07:00", the first form readDateTime tries.
QString dateTimeText(const QDate &date, const QTime &time)
{
    return date.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

// Outer blanks are dropped, then each form has to match the whole text. "03/05/2024 02:30 pm"
// fails the two 24-hour forms and is read by the third as 14:30; the comparison ignores case, so
// "pm" passes. A date alone gives midnight.
QDateTime readDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *form : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy"}) {
        const QString format = QString::fromLatin1(form);
        const QDateTime d = QDateTime::fromString(t, format);
        // Only the whole form: a two-digit year or a one-digit hour is not taken for another date.
        if (d.isValid() && d.toString(format).compare(t, Qt::CaseInsensitive) == 0)
            return d;
    }
    return {};
}

// A two-digit year is checked for its shape only, so a half-typed "12/ 5/24" comes back as it was.
// A four-digit year has to be a real date: "03/05/2024" becomes "03/05/24", while "02/30/2024"
// gives none. The text is not trimmed, so an outer blank also gives none.
std::optional<QString> visitBoxText(const QString &stored)
{
    static const QRegularExpression typed(QStringLiteral("^[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{2}$"));
    static const QRegularExpression fullYear(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    if (typed.match(stored).hasMatch())
        return stored;
    if (fullYear.match(stored).hasMatch()) {
        const QDate d = QDate::fromString(stored, QStringLiteral("MM/dd/yyyy"));
        if (d.isValid())
            return d.toString(QStringLiteral("MM/dd/yy"));
    }
    return std::nullopt;
}

const std::vector<Field> &fields()
{
    // The position in this table is the index shownText takes, so a new or moved entry shifts the
    // others and must match the order of the screen's values(). The counts equal the sizes of the
    // box arrays in frmMaternity; raising one makes shorter stored lists or flags fail to load.
    static const std::vector<Field> all{{"PrenatalDate", Kind::Date},
                                        {"PrenatalVitalSigns", Kind::Flag},
                                        {"PrenatalAscertain", Kind::Flag},
                                        {"MenstrualHistLMP", Kind::Date},
                                        {"MenarcheAge", Kind::Text},
                                        {"ObstetricHist", Kind::List, 6},
                                        {"ObstetricRisk", Kind::Flags, 9},
                                        {"MedSurgRisk", Kind::Flags, 11},
                                        {"AdmDiagnosis", Kind::Text},
                                        {"BenefitsAvailment", Kind::Flag},
                                        {"ExpectedDeliveryDate", Kind::Date},
                                        {"VisitDate", Kind::Visits, 11},
                                        {"AOG", Kind::List, 11},
                                        {"Weight", Kind::List, 11},
                                        {"CR", Kind::List, 11},
                                        {"RR", Kind::List, 11},
                                        {"BP", Kind::List, 11},
                                        {"Temperature", Kind::List, 11},
                                        {"DeliveryDate", Kind::DateTime},
                                        {"ObstetricIndex", Kind::Text},
                                        {"AOGbyLMP", Kind::Text},
                                        {"DeliveryManner", Kind::Text},
                                        {"Presentation", Kind::Text},
                                        {"FetalOutcome", Kind::Text},
                                        {"Sex", Kind::Text},
                                        {"BirthWeight", Kind::Text},
                                        {"APGARScore", Kind::Text},
                                        {"PostpartumDate", Kind::Date},
                                        {"DCRDate", Kind::DateTime},
                                        {"PostpartumCare", Kind::Flags, 7},
                                        {"PospartumRemarks", Kind::List, 7}};
    return all;
}

// The first visit box is the second consultation, hence i + 2: 0 gives "2nd", 1 gives "3rd", 10
// gives "12th". The endings hold for this range only.
QString consultation(int i)
{
    const int n = i + 2;
    return QString::number(n) + QLatin1String(n == 2 ? "nd" : n == 3 ? "rd" : "th");
}

// An index outside the table throws std::out_of_range from at(). A null value is an error, whereas
// an empty text is accepted for a Text field and shown as an empty box.
QString shownText(int field, const QVariant &stored)
{
    const Field &f = fields().at(size_t(field));
    if (db::Recordset::isNullValue(stored))
        throw std::runtime_error(std::string("The stored value ") + f.column + " is missing.");
    const QString text = db::Recordset::toText(stored);
    // A stored date the screen cannot read stops the load: the picker would keep what it held and a
    // save would write that over the stored value.
    const auto readDate = [&] {
        const QDateTime d = readDateTime(text);
        if (!d.isValid())
            throw std::runtime_error(QStringLiteral("The stored value %1 \"%2\" cannot be read as a date.")
                                         .arg(QLatin1String(f.column), text.trimmed())
                                         .toStdString());
        return d;
    };
    switch (f.kind) {
    case Kind::Date:
        // A time stored with the date is accepted and dropped.
        return readDate().date().toString(QStringLiteral("MM/dd/yyyy"));
    case Kind::DateTime: {
        const QDateTime d = readDate();
        // Seconds are cut to zero to match the form the screen gives back: a stored 14:07:45
        // becomes 14:07:00.
        return dateTimeText(d.date(), QTime(d.time().hour(), d.time().minute()));
    }
    case Kind::Flag: {
        const QString t = text.trimmed();
        // Any nonzero integer counts as ticked, so "-1" gives "1". Text that is no integer
        // converts to 0 and gives "0".
        return t == QLatin1String("1") || t.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    }
    case Kind::Text:
        return text.trimmed();
    case Kind::List: {
        // Each part is trimmed by itself, so " 60 ; 62" and "60;62" come out alike.
        QStringList parts = splitList(text, f.count);
        for (QString &p : parts)
            p = p.trimmed();
        return joinList(parts);
    }
    case Kind::Flags:
        // Reading and rewriting brings the flags to one digit per box: for seven boxes "10100001"
        // becomes "1010000".
        return flagString(parseFlags(text, f.count));
    case Kind::Visits: {
        QStringList visits = splitList(text, f.count);
        for (int i = 0; i < visits.size(); ++i) {
            // An empty part is a visit left blank and would not match either visit pattern, so it
            // is passed over.
            if (visits[i].isEmpty())
                continue;
            // The mask would cut what does not fit it, and a save would write the cut text back.
            const std::optional<QString> shown = visitBoxText(visits[i]);
            if (!shown)
                throw std::runtime_error(QStringLiteral("The stored value VisitDate of the %1 consultation \"%2\" "
                                                        "cannot be read as a visit date (mm/dd/yy).")
                                             .arg(consultation(i), visits[i])
                                             .toStdString());
            // The mask's blank text becomes an empty part, so a blank visit reads the same whether
            // it was stored as blanks with slashes or as nothing.
            visits[i] = *shown == BlankVisit ? QString() : *shown;
        }
        return joinList(visits);
    }
    }
    // Reached only by a kind outside the enum, as each case above returns or throws.
    return text;
}

} // namespace maternityRecord
