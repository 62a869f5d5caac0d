#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// The modal pick list every picker shows: a search box, the matching rows, OK and Cancel.
// Typing searches again; OK (or a double click, or Enter in the list) takes the current row.
class frmPicker final : public ui::Form
{
    Q_OBJECT
public:
    using Search = std::function<db::Recordset(const QString &text)>;
    frmPicker(const QString &caption, const QStringList &headers, Search search, QWidget *parent = nullptr);

    // Shows the list for the search text; true when the user took a row, which is then
    // chosen(): the source's row with every column of the search.
    bool pick(const QString &search);
    const db::Recordset &chosen() const { return m_chosen; }
    QString chosenText(const QString &field) const { return m_chosen.text(field); }

    QLineEdit *txtSearch = nullptr;
    QTableWidget *lstResults = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void txtSearch_Change();
    void cmdOK_Click();
    void lstResults_DblClick();
    void fill();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QStringList m_headers;
    Search m_search;
    db::Recordset m_rows;
    db::Recordset m_chosen;
};

// The doctor master's pick list: Pick answers the chosen doctor's code, "" when closed.
class DoctorPicker
{
public:
    static DoctorPicker &instance();
    bool Connect(db::Connection &cn);
    QString Pick(const QString &search);

private:
    db::Connection *m_cn = nullptr;
};

class ZipPicker
{
public:
    static ZipPicker &instance();
    bool Connect(db::Connection &cn);
    QString Pick(const QString &search); // the chosen zip code, "" when closed

private:
    db::Connection *m_cn = nullptr;
};

class MemberPicker
{
public:
    static MemberPicker &instance();
    bool Connect(db::Connection &cn);
    // The chosen member's number ("" when closed); typeCode limits the list to one membership
    // type ("1", "2", ...; empty for all).
    QString Pick(const QString &search, const QString &typeCode = {});

private:
    db::Connection *m_cn = nullptr;
};

class EmployerPicker
{
public:
    static EmployerPicker &instance();
    bool Connect(db::Connection &cn);
    QString Pick(const QString &search = {}); // the chosen employer's number, "" when closed

private:
    db::Connection *m_cn = nullptr;
};

// The relative value scale for the earliest computations: the old unit values.
class RvsLookup
{
public:
    static RvsLookup &instance();
    bool Connect(db::Connection &cn);
    // Shows the procedures matching the search; true when one was taken. Cancel keeps the
    // previous RVSCode and RUV.
    bool Pick(const QString &search, const QString &unused = {});
    QString RVSCode() const { return m_code; }
    double RUV() const { return m_ruv; }

private:
    db::Connection *m_cn = nullptr;
    QString m_code;
    double m_ruv = 0;
};

namespace IcdLookup {

struct clsICDRecord
{
    QString ICDCode;
    QString Description;
};

class ICDCodeSearch
{
public:
    static ICDCodeSearch &instance();
    // True when the code is a known ICD-10 code, which becomes clsICD. An empty code shows the
    // search list instead and answers whether the user took a code.
    bool ValidateICDCode(const QString &code, const QString &kind, db::Connection &cn);
    const clsICDRecord &clsICD() const { return m_icd; }

private:
    clsICDRecord m_icd;
};

} // namespace IcdLookup

namespace CodeFinder {

struct CompanyRecordData
{
    QString AccountNumber;
    QString CompanyName;
};

// The company (account) search of the hospital settings screen.
class clsCodeSearch
{
public:
    static clsCodeSearch &instance();
    bool SearchMode = true;
    void Initialize_Classes() {}
    void setConnection(db::Connection &cn) { m_cn = &cn; }
    // Listing 3 is the companies: a text finds the company of that account number; an empty
    // text shows the list and answers whether the user took one.
    bool SearchListing(int listing, const QString &text);
    const CompanyRecordData &CompanyRecord() const { return m_company; }

private:
    db::Connection *m_cn = nullptr;
    CompanyRecordData m_company;
};

} // namespace CodeFinder
