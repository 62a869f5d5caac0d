/*
 * Loads the doctors of one role for a confinement into fixed positions and reads them back by
 * position. load sends the confinement number and the role letter to Medic_DoctorInfo and converts
 * each row through required and money, so a Null or unreadable value stops it with an error naming
 * the column. The role classes differ in their letter and error source, and each has a shared
 * instance that keeps its number and rows between loads.
 */
#include "claimform/doctorRoles.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <stdexcept>

namespace {

const QString subscriptOutOfRange = QStringLiteral("Subscript out of range");

QVariant required(const db::Recordset &r, const char *column)
{
    const QVariant v = r.Fields(QLatin1String(column));
    if (db::Recordset::isNullValue(v))
        throw db::Error(QStringLiteral("Invalid use of Null: %1").arg(QLatin1String(column)));
    return v;
}

values::Money money(const db::Recordset &r, const char *column)
{
    bool ok = true;
    const values::Money m = values::Money::fromVariant(required(r, column), &ok);
    if (!ok)
        throw db::Error(QStringLiteral("Type mismatch: %1").arg(QLatin1String(column)));
    return m;
}

} // namespace

// Position 0 passes the check and gives a blank row. Outside 0 to 5 the error is a
// std::out_of_range, not the db::Error that load raises with the same text.
const clsDoctorRole::Row &clsDoctorRole::slot(qint16 index) const
{
    if (index < 0 || index >= Slots)
        throw std::out_of_range(subscriptOutOfRange.toStdString());
    return m_rows[size_t(index)];
}

bool clsDoctorRole::load(db::Connection &cn)
{
    try {
        const db::Recordset r = cn.Call(QStringLiteral("Medic_DoctorInfo"), {m_idNum, m_role});
        // Returns before the count and the rows are touched, so they still hold the previous load.
        // Callers have to test the answer before they read a position.
        if (r.rowCount() == 0)
            return false;
        // Set before the rows are converted, so after an error it can be higher than the number of
        // rows stored.
        m_count = qint16(r.rowCount());
        int index = 0;
        for (db::Recordset rows = r; !rows.Eof(); rows.MoveNext()) {
            ++index;
            // Raised before the first row is stored, so the first doctor lands at position 1 and a
            // sixth row fails here.
            if (index >= Slots)
                throw db::Error(subscriptOutOfRange);
            Row row;
            row.docCode = required(rows, "DocCode").toString();
            row.docName = required(rows, "DoctorName").toString();
            row.services = required(rows, "ServicePerformed").toString();
            row.datePerformed = db::toDateTime(required(rows, "DatePerformed"));
            if (!row.datePerformed.isValid())
                throw db::Error(QStringLiteral("Type mismatch: DatePerformed"));
            row.actualPF = money(rows, "ActualPF");
            row.solvantaPF = money(rows, "SolvantaPF");
            row.patientPF = money(rows, "PatientPF");
            row.tinNumber = required(rows, "TinNumber").toString();
            row.phicNumber = required(rows, "PHICNumber").toString();
            // Stored only when every column has converted, so a failing row leaves its position as
            // it was.
            m_rows[size_t(index)] = row;
        }
        return true;
    } catch (const app::SourcedError &) {
        // An error that already carries its source passes on unchanged and is not given this
        // role's.
        throw;
    } catch (const db::Error &e) {
        throw app::SourcedError(e, m_source);
    }
}

bool clsPhysician::LoadPhysicianInfo()
{
    return load(app::cn());
}

clsPhysician &clsPhysician::instance()
{
    static clsPhysician shared;
    return shared;
}

bool clsAnesthesiologist::LoadAnesInfo()
{
    return load(app::cn());
}

clsAnesthesiologist &clsAnesthesiologist::instance()
{
    static clsAnesthesiologist shared;
    return shared;
}

bool clsCardiologist::LoadCardioInfo()
{
    return load(app::cn());
}

clsCardiologist &clsCardiologist::instance()
{
    static clsCardiologist shared;
    return shared;
}
