#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

// The plain rules the report request dialogs share: no widgets, no database.
namespace reports::requests {

// A report description "description-name" as the panel shows it: the text before the first
// "-" goes to the text box, the rest to the frame's caption. Without a "-" (the number has
// no row, "0") the caption is the whole text and the box stays empty.
struct DescriptionParts
{
    QString text;    // txtDescription
    QString caption; // frmDescription's caption
};
DescriptionParts splitDescription(const QString &description);

// A period end as the procedures and viewers take it: a bare date "mm/dd/yyyy".
QString periodText(const QDate &date);

// The first and last day of a month.
std::pair<QDate, QDate> monthBounds(int year, int month);

// The logbooks' month caption: a blank, the English name of the end date's month, a blank,
// its year (" February 2024").
QString logbookMonthCaption(const QDate &end);

// A starting number of a logbook: whole digits, at least 1; nothing when it is not one.
std::optional<qint64> startingNumber(const QString &text);

// The membership type code of a list position counted from 0 (position + 1), and as text.
int memberTypeCode(int listIndex);
QString memberTypeText(int listIndex);

// The patient type of the "Type" boxes: position + 1 of a chosen item; 0 when no item is
// chosen or the text was typed.
int patientTypeCode(int chosenIndex, const QString &shownText, const QString &chosenItemText);

// The section code of an operating-room section item: its first two characters, trimmed.
QString sectionCode(const QString &item);

// A company item of the company lists: the name in the first 100 characters, the account
// number in the last 10.
struct CompanyItem
{
    QString name;
    QString account;
};
CompanyItem companyItem(const QString &item);
QString companyItemText(const QString &name, const QString &account);

} // namespace reports::requests
