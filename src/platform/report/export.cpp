/*
 * Writes the detail rows of a report to a spreadsheet file. Export refuses a destination or format
 * it cannot serve before any file is touched, then gives visitDetailRows two callbacks: one passes
 * the columns to heading(), the other passes each row to row(). The calls must come in that order,
 * because heading() sets the masks and the row counter that row() relies on. Only commit() puts
 * the file under its final name; leaving earlier through an exception lets the destructor discard
 * it.
 */
#include "platform/report/engine.h"
#include "platform/report/format.h"
#include "platform/report/render.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

namespace report {

namespace export_impl {

// The workbook is written beside its final name and moved there only when complete, so a
// failed export leaves no half-written file.
class Workbook
{
public:
    explicit Workbook(const QString &path) : m_path(path), m_partial(path + QStringLiteral(".part"))
    {
        lxw_workbook_options options{};
        // In this mode a row can no longer be changed once a later one is started, so cells must
        // be written in row order, as heading() and row() do.
        options.constant_memory = LXW_TRUE; // rows go to disk as they are written
        m_book = workbook_new_opt(QFile::encodeName(m_partial).constData(), &options);
        if (!m_book)
            throw Error(QStringLiteral("The file %1 cannot be written.").arg(path));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_date = workbook_add_format(m_book);
        format_set_num_format(m_date, "mm/dd/yyyy");
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
    }
    // commit() clears m_book, so the cleanup runs only when an exception cut the export short. The
    // workbook is closed before the removal because closing frees it, and some platforms refuse to
    // remove an open file.
    ~Workbook()
    {
        if (m_book) { // not committed: drop what was written
            workbook_close(m_book);
            QFile::remove(m_partial);
        }
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    void heading(const std::vector<DetailColumn> &columns)
    {
        m_columns = columns;
        for (size_t c = 0; c < columns.size(); ++c)
            check(worksheet_write_string(m_sheet, 0, lxw_col_t(c), columns[c].caption.toUtf8().constData(), m_bold));
        m_row = 1;
    }

    void row(const QVariantList &values)
    {
        for (int c = 0; c < values.size(); ++c) {
            const QVariant &v = values[c];
            const lxw_col_t col = lxw_col_t(c);
            // An empty value leaves its cell blank; the column comes from the index, so the values
            // after it stay under their own headings.
            if (!v.isValid() || v.isNull())
                continue;
            switch (v.typeId()) {
            case QMetaType::Double:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                check(worksheet_write_number(m_sheet, m_row, col, v.toDouble(), nullptr));
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                // The cell keeps the time of day although m_date shows only the date; a plain
                // QDate becomes midnight.
                const QDateTime dt = v.toDateTime();
                lxw_datetime d{dt.date().year(), dt.date().month(),  dt.date().day(),
                               dt.time().hour(), dt.time().minute(), double(dt.time().second())};
                check(worksheet_write_datetime(m_sheet, m_row, col, &d, m_date));
                break;
            }
            default: {
                const QString mask = size_t(c) < m_columns.size() ? m_columns[size_t(c)].format : QString();
                // Some drivers hand amounts over as text: a column printed with a number
                // mask stays a number in the workbook.
                bool isNumber = false;
                const double number = v.toString().toDouble(&isNumber);
                // For example, "12.50" under the mask "##0.00" is written as the number 12.5,
                // while "00123" in a column with no mask stays text and keeps its zeros.
                if (isNumber && !mask.isEmpty() && !isDateMask(mask))
                    check(worksheet_write_number(m_sheet, m_row, col, number, nullptr));
                else
                    check(worksheet_write_string(m_sheet, m_row, col, formatValue(v, mask).toUtf8().constData(),
                                                 nullptr));
            }
            }
        }
        ++m_row;
    }

    void commit()
    {
        const lxw_error rc = workbook_close(m_book);
        // Closing frees the workbook even when it reports an error, so the pointer is cleared
        // before rc is looked at; otherwise the destructor would close it a second time.
        m_book = nullptr;
        if (rc != LXW_NO_ERROR) {
            QFile::remove(m_partial);
            throw Error(
                QStringLiteral("The file %1 cannot be written: %2").arg(m_path, QString::fromUtf8(lxw_strerror(rc))));
        }
        // QFile::rename does not replace an existing file, so an earlier export of the same name
        // has to go first.
        QFile::remove(m_path);
        if (!QFile::rename(m_partial, m_path)) {
            QFile::remove(m_partial);
            throw Error(QStringLiteral("The file %1 cannot be written.").arg(m_path));
        }
    }

private:
    void check(lxw_error rc) const
    {
        if (rc != LXW_NO_ERROR)
            throw Error(
                QStringLiteral("The file %1 cannot be written: %2").arg(m_path, QString::fromUtf8(lxw_strerror(rc))));
    }

    QString m_path;
    QString m_partial;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_bold = nullptr;
    std::vector<DetailColumn> m_columns;
    lxw_row_t m_row = 0;
};

} // namespace export_impl

void Report::Export(bool promptUser)
{
    Q_UNUSED(promptUser); // the engine never prompts: the viewer asked already
    if (m_export.DestinationType != DestinationDiskFile)
        throw Error(QStringLiteral("The report can be exported only to a disk file (destination %1 asked).")
                        .arg(m_export.DestinationType));
    if (m_export.FormatType != FormatSpreadsheet)
        throw Error(QStringLiteral("The report can be exported only as a spreadsheet (format %1 asked).")
                        .arg(m_export.FormatType));
    if (m_export.DiskFileName.trimmed().isEmpty())
        throw Error(QStringLiteral("The export has no file name."));
    const QString path = QFileInfo(m_export.DiskFileName).absoluteFilePath();
    if (!QFileInfo(path).dir().exists())
        throw Error(QStringLiteral("The folder of %1 does not exist.").arg(path));
    export_impl::Workbook book(path);
    visitDetailRows(
        *this, [&](const std::vector<DetailColumn> &columns) { book.heading(columns); },
        [&](const QVariantList &values) { book.row(values); });
    book.commit();
}

} // namespace report
