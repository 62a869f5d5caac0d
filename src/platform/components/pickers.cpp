/*
 * Runs modal pick lists that search as the user types, and hands back the key of the row taken. A
 * picker builds a frmPicker with a lambda that turns the search text into a query; pick() runs it,
 * shows the form and leaves the taken row in chosen(). The ICD and company searches first try an
 * exact lookup and show the list when the code given is blank. The picker objects are shared
 * singletons. Apart from the ICD search, which is handed its connection per call, they keep a
 * pointer to it, so it must be set before a pick and outlive its use.
 */
#include "platform/components/pickers.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/values/money.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pickers_impl {

// Searches run as the user types: a long list stops at this many rows.
constexpr int MaxRows = 500;

// Turns a forgotten Connect into a db::Error before a search lambda can capture the connection;
// who is the subject of the message, as in "The doctor list is not connected to the database."
db::Connection &connection(db::Connection *cn, const char *who)
{
    if (!cn)
        throw db::Error(QStringLiteral("%1 is not connected to the database.").arg(QLatin1String(who)));
    return *cn;
}

// The case-insensitive match operator depends on the driver, so the queries splice it in at %1,
// while the user's text is bound through the ? placeholders.
QString like(db::Connection &cn)
{
    return db::dialect::likeCaseInsensitive(cn.driver());
}

// Matches from the start of a column: " cru " becomes "cru%". Blank text becomes "%", which lists
// every row where the column is not null.
QString prefix(const QString &text)
{
    return text.trimmed() + QLatin1Char('%');
}

// Matches anywhere in a column, for descriptions and company names where the word looked for may
// not come first: "foot" becomes "%foot%".
QString contains(const QString &text)
{
    return QLatin1Char('%') + text.trimmed() + QLatin1Char('%');
}

} // namespace pickers_impl

frmPicker::frmPicker(const QString &caption, const QStringList &headers, Search search, QWidget *parent)
    : ui::Form(parent), m_headers(headers), m_search(std::move(search))
{
    setObjectName(QStringLiteral("frmPicker"));
    setWindowTitle(caption);
    // Enter takes the current row here, through eventFilter, so it must not move the focus
    // instead.
    setEnterMovesFocus(false);
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    lstResults = ui::make<QTableWidget>(this, QStringLiteral("lstResults"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; with that off,
    // the key is left to eventFilter.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    lstResults->setColumnCount(int(headers.size()));
    lstResults->setHorizontalHeaderLabels(headers);
    // Whole-row, single selection keeps the highlight in step with the current row, which is what
    // cmdOK_Click takes.
    lstResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstResults->verticalHeader()->hide();
    lstResults->horizontalHeader()->setStretchLastSection(true);
    // A filter on both widgets sees Enter before the table or the line edit handles it.
    lstResults->installEventFilter(this);
    txtSearch->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *root = new QVBoxLayout(this);
    root->addWidget(txtSearch);
    root->addWidget(lstResults, 1);
    root->addLayout(buttons);
    resize(640, 420);

    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmPicker::txtSearch_Change));
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmPicker::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstResults, &QTableWidget::cellDoubleClicked, this, ui::slot(this, &frmPicker::lstResults_DblClick));
}

// Returns true only when the dialog was accepted and a row was stored, so callers may read
// chosen() straight after a true result.
bool frmPicker::pick(const QString &search)
{
    // Drops the choice of an earlier run, so a cancelled list leaves chosen() empty.
    m_chosen = db::Recordset();
    {
        // Setting the text would fire textChanged and run the query, and fill() below would run it
        // again. The explicit fill() is still needed, because text that does not change sends no
        // signal.
        const QSignalBlocker block(txtSearch);
        txtSearch->setText(search.trimmed());
    }
    fill();
    return ui::showModal(*this) == QDialog::Accepted && m_chosen.rowCount() == 1;
}

// Table row r shows row r of m_rows, and cmdOK_Click relies on that match: sorting the table by
// itself would make it take the wrong record.
void frmPicker::fill()
{
    m_rows = m_search(txtSearch->text());
    // The cap applies to the table, while m_rows keeps the full result: 1200 matches show the
    // first 500, and the user narrows the text to reach the others.
    const int rows = qMin(m_rows.rowCount(), pickers_impl::MaxRows);
    lstResults->clearContents();
    lstResults->setRowCount(rows);
    // Stops at the shorter of headers and fields, so a query may return extra columns that are not
    // shown but can still be read from chosen().
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < lstResults->columnCount() && c < m_rows.fieldCount(); ++c)
            lstResults->setItem(r, c, new QTableWidgetItem(db::Recordset::toText(m_rows.value(r, c))));
    lstResults->resizeColumnsToContents(); // every code and name whole
    // Makes the first match current, so Enter in the search box can take it without a visit to the
    // list.
    if (rows > 0)
        lstResults->setCurrentCell(0, 0);
    cmdOK->setEnabled(rows > 0);
}

// Passes the text on as typed; the blanks around it are trimmed in prefix and contains.
void frmPicker::txtSearch_Change()
{
    fill();
}

void frmPicker::cmdOK_Click()
{
    const int row = lstResults->currentRow();
    // The current row is -1 when the list is empty. Enter reaches this method even while OK is
    // disabled, so the check is needed here too; the form then stays open.
    if (row < 0 || row >= m_rows.rowCount())
        return;
    // Copies the field names along with the row, so chosenText can find a value by its column
    // name.
    m_chosen = db::Recordset(m_rows.fieldNames(), {m_rows.row(row)});
    accept();
}

void frmPicker::lstResults_DblClick()
{
    cmdOK_Click();
}

// Handles key presses in the list and the search box; other events, arrow keys included, go on to
// the base form.
bool frmPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list, or in the search box while the list shows a choice, takes it as OK does.
    if ((watched == lstResults || watched == txtSearch) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main Enter key, Key_Enter the one on the numeric keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdOK_Click(); });
            // True ends the event here, so neither the widget nor the dialog acts on the same key
            // again.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- the pickers ---------------------------------------------------------------------------

DoctorPicker &DoctorPicker::instance()
{
    // Built on the first call and kept until the program ends, so the connection set by Connect is
    // there for later callers.
    static DoctorPicker picker;
    return picker;
}

bool DoctorPicker::Connect(db::Connection &cn)
{
    // The pointer is stored whether or not the connection is open; the result tells the caller
    // which it is.
    m_cn = &cn;
    return cn.isOpen();
}

QString DoctorPicker::Pick(const QString &search)
{
    db::Connection &cn = pickers_impl::connection(m_cn, "The doctor list");
    frmPicker form(
        QStringLiteral("Doctors"),
        {QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Specialization")},
        [&cn](const QString &text) {
            // COALESCE keeps a missing name part from turning the whole joined name into null.
            // arg() fills both %1 markers at once, while the text is bound twice, once for each
            // placeholder.
            return cn.Open(
                QStringLiteral(
                    "SELECT DoctorID, TRIM(COALESCE(LastName, '')) || ', ' || TRIM(COALESCE(FirstName, '')) || ' ' || "
                    "TRIM(COALESCE(MiddleName, '')) AS DoctorName, Specialization "
                    "FROM Build_File.tbcoDoctor WHERE LastName %1 ? OR DoctorID %1 ? "
                    "ORDER BY LastName, FirstName")
                    .arg(pickers_impl::like(cn)),
                QVariantList{pickers_impl::prefix(text), pickers_impl::prefix(text)});
        });
    form.setObjectName(QStringLiteral("DoctorPicker"));
    // Reads the field by its name in the query, DoctorID, not by the "Code" heading the user sees.
    return form.pick(search) ? form.chosenText(QStringLiteral("DoctorID")) : QString();
}

ZipPicker &ZipPicker::instance()
{
    static ZipPicker picker;
    return picker;
}

bool ZipPicker::Connect(db::Connection &cn)
{
    m_cn = &cn;
    return cn.isOpen();
}

// The text may be the start of a town or of a zip code; towns with several codes list them in code
// order.
QString ZipPicker::Pick(const QString &search)
{
    db::Connection &cn = pickers_impl::connection(m_cn, "The zip code list");
    frmPicker form(QStringLiteral("Zip Codes"),
                   {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")},
                   [&cn](const QString &text) {
                       return cn.Open(QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data.tbZipCode "
                                                     "WHERE Town %1 ? OR ZipCode %1 ? ORDER BY Town, ZipCode")
                                          .arg(pickers_impl::like(cn)),
                                      QVariantList{pickers_impl::prefix(text), pickers_impl::prefix(text)});
                   });
    form.setObjectName(QStringLiteral("ZipPicker"));
    return form.pick(search) ? form.chosenText(QStringLiteral("ZipCode")) : QString();
}

MemberPicker &MemberPicker::instance()
{
    static MemberPicker picker;
    return picker;
}

bool MemberPicker::Connect(db::Connection &cn)
{
    m_cn = &cn;
    return cn.isOpen();
}

QString MemberPicker::Pick(const QString &search, const QString &typeCode)
{
    db::Connection &cn = pickers_impl::connection(m_cn, "The member list");
    // Copied into the lambda, so the type limit holds for each new search while the user types.
    const QString type = typeCode.trimmed();
    frmPicker form(
        QStringLiteral("Members"),
        {QStringLiteral("Member Number"), QStringLiteral("Member Name"), QStringLiteral("Birth Date")},
        [&cn, type](const QString &text) {
            // The brackets around the OR matter: AND binds tighter, so without them the type limit
            // would apply to number matches alone and names of other types would slip in.
            QString sql =
                QStringLiteral(
                    "SELECT MemberNumber, TRIM(COALESCE(LastName, '')) || ', ' || TRIM(COALESCE(FirstName, '')) || "
                    "' ' || TRIM(COALESCE(MiddleName, '')) AS MemberName, BirthDate "
                    "FROM Solvanta.tbMedMember WHERE (LastName %1 ? OR MemberNumber %1 ?)")
                    .arg(pickers_impl::like(cn));
            QVariantList args{pickers_impl::prefix(text), pickers_impl::prefix(text)};
            // The type goes last in both the text and the arguments, since placeholders are filled
            // in order: name, number, type.
            if (!type.isEmpty()) {
                sql += QStringLiteral(" AND MemberType = ?");
                args << type;
            }
            return cn.Open(sql + QStringLiteral(" ORDER BY LastName, FirstName"), args);
        });
    form.setObjectName(QStringLiteral("MemberPicker"));
    return form.pick(search) ? form.chosenText(QStringLiteral("MemberNumber")) : QString();
}

EmployerPicker &EmployerPicker::instance()
{
    static EmployerPicker picker;
    return picker;
}

bool EmployerPicker::Connect(db::Connection &cn)
{
    m_cn = &cn;
    return cn.isOpen();
}

// A word from the middle of an employer's name finds it, but a number must be typed from its
// start.
QString EmployerPicker::Pick(const QString &search)
{
    db::Connection &cn = pickers_impl::connection(m_cn, "The employer list");
    frmPicker form(QStringLiteral("Employers"),
                   {QStringLiteral("Employer Number"), QStringLiteral("Employer Name"), QStringLiteral("Address")},
                   [&cn](const QString &text) {
                       return cn.Open(
                           QStringLiteral("SELECT EmployerNum, EmployerName, EmployerAddress "
                                          "FROM Solvanta.tbMedEmployer WHERE EmployerName %1 ? OR EmployerNum %1 ? "
                                          "ORDER BY EmployerName")
                               .arg(pickers_impl::like(cn)),
                           QVariantList{pickers_impl::contains(text), pickers_impl::prefix(text)});
                   });
    form.setObjectName(QStringLiteral("EmployerPicker"));
    return form.pick(search) ? form.chosenText(QStringLiteral("EmployerNum")) : QString();
}

RvsLookup &RvsLookup::instance()
{
    static RvsLookup lookup;
    return lookup;
}

bool RvsLookup::Connect(db::Connection &cn)
{
    m_cn = &cn;
    return cn.isOpen();
}

// The choice is left in RVSCode and RUV rather than returned; the second argument is ignored.
bool RvsLookup::Pick(const QString &search, const QString &)
{
    db::Connection &cn = pickers_impl::connection(m_cn, "The RVS list");
    frmPicker form(QStringLiteral("Relative Value Scale"),
                   {QStringLiteral("RVS Code"), QStringLiteral("Description"), QStringLiteral("RUV")},
                   [&cn](const QString &text) {
                       return cn.Open(QStringLiteral("SELECT Node_Key, Description, Unit FROM Solvanta.tbMedRVS "
                                                     "WHERE Level = 2 AND (Node_Key %1 ? OR Description %1 ?) "
                                                     "ORDER BY Node_Key")
                                          .arg(pickers_impl::like(cn)),
                                      QVariantList{pickers_impl::prefix(text), pickers_impl::contains(text)});
                   });
    form.setObjectName(QStringLiteral("RvsLookup"));
    if (!form.pick(search))
        return false;
    // Code and unit are set together from one row, after the pick has succeeded, so they stay a
    // matching pair.
    m_code = form.chosenText(QStringLiteral("Node_Key"));
    m_ruv = db::toDouble(form.chosen().Fields(QStringLiteral("Unit")));
    return true;
}

namespace IcdLookup {

ICDCodeSearch &ICDCodeSearch::instance()
{
    static ICDCodeSearch search;
    return search;
}

bool ICDCodeSearch::ValidateICDCode(const QString &code, const QString &, db::Connection &cn)
{
    // The lookup is exact after trimming and upper-casing: " a09 " is searched as "A09". An
    // unknown code returns false without opening the list and leaves clsICD as it was.
    const QString wanted = code.trimmed().toUpper();
    if (!wanted.isEmpty()) {
        const db::Recordset r =
            cn.Open(QStringLiteral("SELECT ICDCode, Description FROM Solvanta.tbMedICD10 WHERE ICDCode = ?"),
                    QVariantList{wanted});
        if (r.Eof())
            return false;
        m_icd = {r.text(QStringLiteral("ICDCode")), r.text(QStringLiteral("Description"))};
        return true;
    }
    frmPicker form(QStringLiteral("ICD10 Search"), {QStringLiteral("ICD-10 Code"), QStringLiteral("Description")},
                   [&cn](const QString &text) {
                       return cn.Open(QStringLiteral("SELECT ICDCode, Description FROM Solvanta.tbMedICD10 "
                                                     "WHERE ICDCode %1 ? OR Description %1 ? ORDER BY ICDCode")
                                          .arg(pickers_impl::like(cn)),
                                      QVariantList{pickers_impl::prefix(text), pickers_impl::contains(text)});
                   });
    form.setObjectName(QStringLiteral("ICDCodeSearch"));
    // Starts with blank text, so the list opens unfiltered.
    if (!form.pick(QString()))
        return false;
    m_icd = {form.chosenText(QStringLiteral("ICDCode")), form.chosenText(QStringLiteral("Description"))};
    return true;
}

} // namespace IcdLookup

namespace CodeFinder {

clsCodeSearch &clsCodeSearch::instance()
{
    static clsCodeSearch search;
    return search;
}

bool clsCodeSearch::SearchListing(int listing, const QString &text)
{
    // Checked before the listing number, so a missing connection throws whatever listing is asked
    // for.
    db::Connection &cn = pickers_impl::connection(m_cn, "The code search");
    if (listing != 3)
        return false;
    // Trimmed but not upper-cased, unlike the ICD code.
    const QString account = text.trimmed();
    if (!account.isEmpty()) {
        const db::Recordset r =
            cn.Open(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data.tbCompany WHERE AccountNum = ?"),
                    QVariantList{account});
        if (r.Eof())
            return false;
        m_company = {r.text(QStringLiteral("AccountNum")), r.text(QStringLiteral("Company"))};
        return true;
    }
    frmPicker form(QStringLiteral("Companies"), {QStringLiteral("Account Number"), QStringLiteral("Company Name")},
                   [&cn](const QString &search) {
                       return cn.Open(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data.tbCompany "
                                                     "WHERE Company %1 ? OR AccountNum %1 ? ORDER BY Company")
                                          .arg(pickers_impl::like(cn)),
                                      QVariantList{pickers_impl::contains(search), pickers_impl::prefix(search)});
                   });
    form.setObjectName(QStringLiteral("clsCodeSearch"));
    if (!form.pick(QString()))
        return false;
    // Set after a row is taken; a cancelled list or an unknown account keeps the previous company.
    m_company = {form.chosenText(QStringLiteral("AccountNum")), form.chosenText(QStringLiteral("Company"))};
    return true;
}

} // namespace CodeFinder
