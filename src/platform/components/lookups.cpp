/*
 * Keeps one current doctor and one current zip code for the whole program, each filled from a
 * single table row by its Find. Connect must succeed first; until then Find answers false without
 * a query. Since the lookups are shared, the next Find by any caller replaces the values, so take
 * what is needed before searching again.
 */
#include "platform/components/lookups.h"

#include "platform/db/connection.h"

DoctorLookup &DoctorLookup::instance()
{
    static DoctorLookup lookup;
    return lookup;
}

bool DoctorLookup::Connect(db::Connection &cn)
{
    if (!cn.isOpen())
        return false;
    m_cn = &cn;
    return true;
}

bool DoctorLookup::Find(const QString &code)
{
    m_code.clear();
    m_name.clear();
    m_text1.clear();
    m_text2.clear();
    if (!m_cn || code.trimmed().isEmpty())
        return false;
    // Doctor codes are searched trimmed and in upper case, so " ab12" looks for "AB12".
    const db::Recordset r =
        m_cn->Open(QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, PHICNumber, TinNumber "
                                  "FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                   QVariantList{code.trimmed().toUpper()});
    if (r.Eof())
        return false;
    // The code is taken from the row, so callers get the stored spelling rather than what was
    // typed.
    m_code = r.text(QStringLiteral("DoctorID"));
    // The outer trim removes the space left when there is no middle name.
    m_name = (r.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") +
              r.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') +
              r.text(QStringLiteral("MiddleName")).trimmed())
                 .trimmed();
    m_text1 = r.text(QStringLiteral("TinNumber"));
    m_text2 = r.text(QStringLiteral("PHICNumber"));
    return true;
}

ZipLookup &ZipLookup::instance()
{
    static ZipLookup lookup;
    return lookup;
}

bool ZipLookup::Connect(db::Connection &cn)
{
    // A closed connection is refused and the earlier one, if there is one, stays in use.
    if (!cn.isOpen())
        return false;
    m_cn = &cn;
    return true;
}

bool ZipLookup::Find(const QString &zip)
{
    m_zip.clear();
    m_town.clear();
    m_province.clear();
    if (!m_cn || zip.trimmed().isEmpty())
        return false;
    // Unlike a doctor code, the zip is only trimmed; its case is left as typed.
    const db::Recordset r =
        m_cn->Open(QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data.tbZipCode WHERE ZipCode = ?"),
                   QVariantList{zip.trimmed()});
    if (r.Eof())
        return false;
    m_zip = r.text(QStringLiteral("ZipCode"));
    m_town = r.text(QStringLiteral("Town"));
    m_province = r.text(QStringLiteral("Province"));
    return true;
}
