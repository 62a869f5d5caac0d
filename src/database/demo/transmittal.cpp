#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QByteArrayList>
#include <QDateTime>

namespace database::demo {

namespace transmittal_demo {

// One demonstration claim of the transmittal screens.
struct Claim
{
    const char *idNum, *last, *first, *middle;
    int admittedDaysAgo, dischargedDaysAgo;
    const char *memberNumber, *memberType;
    const char *packageId;      // nullptr: no computation stored
    const char *trackingNumber; // nullptr: none
    double actualOR;
    // Transmittal: days ago (-1 none), transmittal number, received days ago (-1 not yet).
    int transmittedDaysAgo;
    const char *transmittalNum;
    int receivedDaysAgo;
    int tbDots;
};

} // namespace transmittal_demo

// Demonstration rows of transmittals: filed claims ready for transmittal of several types (with
// and without package, one with a tracking number, admissions and visits), today's transmittals
// under two numbers with one claim still without a number, transmitted claims with and without
// received dates, a refiled claim, TB-DOTS claims and operating-room records.
void fillTransmittal(db::Connection &cn)
{
    using transmittal_demo::Claim;
    const QDate today = cn.serverNow().date();
    const Claim claims[] = {
        // Ready for transmittal.
        {"2026001001", "LAUREL", "ANTONIO", "PERALTA", 12, 8, "0311110001", "1", "1", nullptr, 0, -1, nullptr, -1, 0},
        {"2026001002", "MAGSAYSAY", "LORNA", "DIAZ", 11, 6, "0311110002", "1", nullptr, nullptr, 0, -1, nullptr, -1, 0},
        {"2026001003", "QUIRINO", "ELENA", "SY", 10, 5, "0311110003", "1", "5", "TRK-26-000451", 8500, -1, nullptr, -1,
         0},
        {"2026001004", "OSMENA", "SERGIO", "LIM", 9, 4, "0311110004", "1", "5", nullptr, 12000, -1, nullptr, -1, 0},
        {"202601005B", "ROXAS", "MANUEL", "ACUNA", 3, 3, "0311110005", "1", "1", nullptr, 0, -1, nullptr, -1, 0},
        {"2026001006", "GARCIA", "CARLOS", "POLESTICO", 14, 9, "2211110006", "2", "1", nullptr, 0, -1, nullptr, -1, 0},
        {"2026001007", "MACAPAGAL", "DIOSDADO", "PANGAN", 13, 7, "4411110007", "5", "1", nullptr, 6000, -1, nullptr, -1,
         0},
        // Transmitted today under two numbers, one claim still without a number.
        {"2026002001", "AGUINALDO", "EMILIO", "FAMY", 20, 15, "0311120001", "1", "1", nullptr, 0, 0, "7", -1, 0},
        {"2026002002", "MABINI", "APOLINARIO", "MARANAN", 19, 14, "0311120002", "1", "1", nullptr, 0, 0, "7", -1, 0},
        {"2026002003", "BONIFACIO", "ANDRES", "DE CASTRO", 18, 13, "0311120003", "1", "1", nullptr, 0, 0, "8", -1, 0},
        {"2026002004", "JACINTO", "EMILIO", "DIZON", 17, 12, "0311120004", "1", "1", nullptr, 0, 0, "", -1, 0},
        // Transmitted earlier, with and without received dates.
        {"2026003001", "LUNA", "ANTONIO", "NOVICIO", 60, 52, "0311130001", "1", "1", nullptr, 0, 30, "5", 20, 0},
        {"2026003002", "DEL PILAR", "GREGORIO", "SEMPIO", 58, 50, "0311130002", "1", "1", nullptr, 0, 30, "5", -1, 0},
        {"2026003003", "SILANG", "GABRIELA", "CARINO", 70, 64, "2211130003", "2", "1", nullptr, 0, 35, "6", 25, 0},
        // TB-DOTS claims: one transmitted today, one ready.
        {"202604001B", "RIZAL", "PACIANO", "MERCADO", 2, 2, "0311140001", "1", "1", nullptr, 0, 0, "", -1, 1},
        {"202604002B", "RIZAL", "TRINIDAD", "MERCADO", 1, 1, "0311140002", "1", "1", nullptr, 0, -1, nullptr, -1, 1},
    };
    int patientCount = 0;
    auto day = [&today](int daysAgo) { return QVariant(QDateTime(today.addDays(-daysAgo), QTime(0, 0))); };
    for (const Claim &c : claims) {
        const bool transmitted = c.transmittedDaysAgo >= 0;
        const QString sex = QByteArrayList{"LORNA", "ELENA", "GABRIELA", "TRINIDAD"}.contains(QByteArray(c.first))
                                ? QStringLiteral("F")
                                : QStringLiteral("M");
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MiddleName, Sex, AdmDate, "
                           "DcrDate, MemberNumber, MemberType, MemberLastName, MemberFirstName, MemberMiddleName, "
                           "EncoderID, DateEncoded, isFiled, TrackingNumber, TransDate, TransBatch, TagTransmittal, "
                           "BatchType, TransmittalNum, PHICReceived, isTBDotsPatient, PatientCondition) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 'D')"),
            QVariantList{QString::fromUtf8(c.idNum),
                         QString::fromUtf8(c.last),
                         QString::fromUtf8(c.first),
                         QString::fromUtf8(c.middle),
                         sex,
                         day(c.admittedDaysAgo),
                         day(c.dischargedDaysAgo),
                         QString::fromUtf8(c.memberNumber),
                         QString::fromUtf8(c.memberType),
                         QString::fromUtf8(c.last),
                         QString::fromUtf8(c.first),
                         QString::fromUtf8(c.middle),
                         day(c.dischargedDaysAgo),
                         c.trackingNumber ? QVariant(QString::fromUtf8(c.trackingNumber)) : QVariant(),
                         transmitted ? day(c.transmittedDaysAgo) : QVariant(),
                         transmitted ? QVariant(QStringLiteral("1")) : QVariant(),
                         transmitted ? 1 : 0,
                         transmitted ? QVariant(QStringLiteral("O")) : QVariant(),
                         c.transmittalNum ? QVariant(QString::fromUtf8(c.transmittalNum)) : QVariant(),
                         c.receivedDaysAgo >= 0 ? day(c.receivedDaysAgo) : QVariant(),
                         c.tbDots});
        // The hospital's own record of the patient and the stay, which the claim screens read.
        const QString hospNum = QStringLiteral("26%1").arg(++patientCount, 4, 10, QLatin1Char('0'));
        const bool visit = QByteArray(c.idNum).endsWith('B');
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                                  "BirthDate) VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{hospNum, QString::fromUtf8(c.last), QString::fromUtf8(c.first),
                                QString::fromUtf8(c.middle), sex,
                                QDateTime(QDate(1970, 1, 1).addDays(patientCount * 997), QTime(0, 0))});
        cn.Execute(
            visit ? QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, "
                                   "isAdjust) VALUES (?, ?, ?, ?, 0)")
                  : QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, "
                                   "DcrDate, isAdjust) VALUES (?, ?, ?, ?, ?, 0)"),
            visit ? QVariantList{QString::fromUtf8(c.idNum), hospNum, day(c.admittedDaysAgo), day(c.dischargedDaysAgo)}
                  : QVariantList{QString::fromUtf8(c.idNum), hospNum, QStringLiteral("T-") + hospNum,
                                 day(c.admittedDaysAgo), day(c.dischargedDaysAgo)});
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET HospNum = ? WHERE IDNum = ?"),
                   QVariantList{hospNum, QString::fromUtf8(c.idNum)});
        // A visit has no room and board: its 4,500.00 are among the other charges.
        const double roomBoard = visit ? 0 : 4500, others = visit ? 6300 : 1800;
        if (c.packageId)
            cn.Execute(
                QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, UserID, DateComputed, PackageID, "
                               "ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
                               "MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
                               "VALUES (?, 'CLERK', ?, ?, ?, 3200.5, ?, ?, ?, 3200.5, ?, ?, 0, 0, 0, ?)"),
                QVariantList{QString::fromUtf8(c.idNum), day(c.dischargedDaysAgo), QString::fromUtf8(c.packageId),
                             roomBoard, others, c.actualOR, roomBoard, others, c.actualOR / 2,
                             c.actualOR - c.actualOR / 2});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug, "
                                  "HospitalOthers, HospitalOR, ActualOR) VALUES (?, ?, 3200.5, ?, ?, ?)"),
                   QVariantList{QString::fromUtf8(c.idNum), roomBoard, others, c.actualOR / 2, c.actualOR});
        if (transmitted)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedTransmittalRun (UserID, TransmittalDate, RunDate) "
                                      "VALUES ('CLERK', ?, ?)"),
                       QVariantList{day(c.transmittedDaysAgo), day(c.transmittedDaysAgo)});
    }
    // A claim transmitted, returned to the hospital and refiled.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1, RTHDate = ?, RefiledDate = ?, "
                              "RefiledBatch = '1', TagRefiled = 1, RefiledNum = '2' WHERE IDNum = '2026003002'"),
               QVariantList{day(15), day(5)});
    // Operating-room records: one of a claim without an operating-room charge.
    for (const char *id : {"2026001003", "2026001004", "2026001006"})
        cn.Execute(QStringLiteral("INSERT INTO Station.tbORMasterFile (IdNum, ORDate, Operation) VALUES (?, ?, ?)"),
                   QVariantList{QString::fromUtf8(id), day(6), QStringLiteral("OPEN APPENDECTOMY")});
    // A claim already held for the next transmittal.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, "
                              "TrackingNumber, isRefiled, MemberType) VALUES ('2026001001', "
                              "'LAUREL, ANTONIO PERALTA', '', '1', '', '0', '1')"));
    // Numbers 1 to 8 have been given.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '9', RefiledNum = '3'"));
}

} // namespace database::demo
