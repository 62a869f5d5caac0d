#pragma once

#include <QString>

namespace db {
class Connection;
}

// The doctor master (Build_File.tbcoDoctor): Find makes a doctor current. After a failed Find
// every member answers empty, so a screen never shows the previous doctor under a new code.
class DoctorLookup
{
public:
    static DoctorLookup &instance();
    bool Connect(db::Connection &cn);
    bool Find(const QString &code);

    QString DoctorCode() const { return m_code; }
    QString DoctorName() const { return m_name; } // "Last, First Middle"
    // The claim record keeps the two texts in this order, and Claim Form 2 prints text 2 under
    // "Accreditation No." and text 1 under "TIN / Other".
    QString DoctorText1() const { return m_text1; } // the tax identification number
    QString DoctorText2() const { return m_text2; } // the insurer's accreditation number

private:
    db::Connection *m_cn = nullptr;
    QString m_code, m_name, m_text1, m_text2;
};

// Zip codes and their towns (Patient_Data.tbZipCode).
class ZipLookup
{
public:
    static ZipLookup &instance();
    bool Connect(db::Connection &cn);
    bool Find(const QString &zip); // a failed find empties Town and Province
    QString ZipCode() const { return m_zip; }
    QString Town() const { return m_town; }
    QString Province() const { return m_province; }

private:
    db::Connection *m_cn = nullptr;
    QString m_zip, m_town, m_province;
};
