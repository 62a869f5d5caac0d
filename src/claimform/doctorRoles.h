#pragma once

#include "platform/values/money.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace db {
class Connection;
}

// The doctors of one role of a confinement, up to five, as Medic_DoctorInfo answers them:
// set IdNum, load, and read positions 1 to count. Position 0 is never filled; a position
// outside 0 to 5 is the "Subscript out of range" error. One shape for the three roles.
class clsDoctorRole
{
public:
    static constexpr int Slots = 6; // positions 0 to 5

    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    QString IdNum() const { return m_idNum; }
    qint16 count() const { return m_count; }

    QString DocName(qint16 index) const { return slot(index).docName; }
    QString DocCode(qint16 index) const { return slot(index).docCode; }
    QString ServicePerformed(qint16 index) const { return slot(index).services; }
    QDateTime DatePeformed(qint16 index) const { return slot(index).datePerformed; } // spelled so
    values::Money ActualPF(qint16 index) const { return slot(index).actualPF; }
    values::Money SolvantaPF(qint16 index) const { return slot(index).solvantaPF; }
    values::Money PatientPF(qint16 index) const { return slot(index).patientPF; }
    QString TinNumber(qint16 index) const { return slot(index).tinNumber; }
    QString PHICNumber(qint16 index) const { return slot(index).phicNumber; }

protected:
    clsDoctorRole(QString roleLetter, QString source) : m_role(std::move(roleLetter)), m_source(std::move(source)) {}
    // True when rows came back. A sixth row, a Null column or a database error raises
    // app::SourcedError with the role's source text; the rows before it stay stored.
    bool load(db::Connection &cn);

private:
    struct Row
    {
        QString docName, docCode, services, tinNumber, phicNumber;
        QDateTime datePerformed;
        values::Money actualPF, solvantaPF, patientPF;
    };
    const Row &slot(qint16 index) const;

    QString m_role;
    QString m_source;
    QString m_idNum;
    qint16 m_count = 0;
    std::array<Row, Slots> m_rows{};
};

class clsPhysician final : public clsDoctorRole
{
public:
    clsPhysician() : clsDoctorRole(QStringLiteral("P"), QStringLiteral("Physician")) {}
    bool LoadPhysicianInfo();
    bool LoadPhysicianInfo(db::Connection &cn) { return load(cn); }
    static clsPhysician &instance();
};

class clsAnesthesiologist final : public clsDoctorRole
{
public:
    clsAnesthesiologist() : clsDoctorRole(QStringLiteral("A"), QStringLiteral("Anesthesiologist")) {}
    bool LoadAnesInfo();
    bool LoadAnesInfo(db::Connection &cn) { return load(cn); }
    static clsAnesthesiologist &instance();
};

class clsCardiologist final : public clsDoctorRole
{
public:
    clsCardiologist() : clsDoctorRole(QStringLiteral("C"), QStringLiteral("Cardiologist")) {}
    bool LoadCardioInfo();
    bool LoadCardioInfo(db::Connection &cn) { return load(cn); }
    static clsCardiologist &instance();
};
