/*
 * Fills the confinement part of the demo database by running SQL inserts over one open connection.
 * The entry point at the end calls one helper per subject, and the helpers share no state but that
 * connection. Rows are tied together by literal confinement numbers: 2024000302 recurs in the
 * coded records, the doctors and Form 1, so a changed number must be changed in all of them.
 * Except for the doctors, rows are inserted without a check for existing ones, so the code expects
 * them not to be there yet. The availment stays are dated in the current year; other dates are
 * fixed.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace confinement_demo {

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// Values bind to the question marks by position, so their order must follow the column list. The
// result of Execute is dropped here; doctors calls the connection directly because it needs that
// result.
void exec(db::Connection &cn, const char *sql, const QVariantList &values)
{
    cn.Execute(t(sql), values);
}

void admittingTypes(db::Connection &cn)
{
    // The order of this array matters: it becomes the Sequence column, from 1 for "E" to 6 for
    // "SP".
    const char *types[][2] = {{"E", "EMPLOYED"},         {"SE", "SELF-EMPLOYED / INDIVIDUALLY PAYING"},
                              {"I", "INDIGENT"},         {"P", "PENSIONER / LIFETIME MEMBER"},
                              {"OF", "OVERSEAS WORKER"}, {"SP", "SPONSORED"}};
    int sequence = 1;
    for (const auto &type : types)
        exec(cn, "INSERT INTO Solvanta.tbAdmPHICTable (PHICCode, PHICDescription, Sequence) VALUES (?, ?, ?)",
             {t(type[0]), t(type[1]), sequence++});
    // The code stored for this confinement must be one of those inserted above.
    exec(cn, "INSERT INTO Solvanta.tbMedAdmSolvantaType (IDNum, Code) VALUES (?, ?)",
         {QStringLiteral("2024000302"), QStringLiteral("E")});
}

void medicalRecords(db::Connection &cn)
{
    const char *coded[][4] = {
        {"2024000301", "O80", "O80", "SINGLE SPONTANEOUS DELIVERY"},
        {"2024000302", "K35.8", "K35.8", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"},
        {"2024000302", "N39.0", "N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED"},
        {"2024000303", "J18.9", "J18.9", "PNEUMONIA, UNSPECIFIED"},
        {"2024000303", "A09", "A09", "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN"},
    };
    int line = 0;
    QString last;
    for (const auto &c : coded) {
        line = t(c[0]) == last ? line + 1 : 1;
        last = t(c[0]);
        exec(cn,
             "INSERT INTO Patient_Data.tbMRDiagnosis (IDNum, LineNo, ICDDiagnosis, ICDCode, ICDDescription) "
             "VALUES (?, ?, ?, ?, ?)",
             {t(c[0]), line, t(c[1]), t(c[2]), t(c[3])});
    }
    // The procedure is kept twice, as free text here and as a coded line below. The coded line has
    // a fixed LineNo of 1 because these confinements have one coded procedure each.
    exec(cn, "INSERT INTO Patient_Data.tbMRWrittenProcedure (IDNum, Procedures) VALUES (?, ?)",
         {QStringLiteral("2024000302"), QStringLiteral("APPENDECTOMY UNDER SPINAL ANESTHESIA")});
    exec(cn, "INSERT INTO Patient_Data.tbMRProcedure (IDNum, LineNo, RVSCode, Description) VALUES (?, ?, ?, ?)",
         {QStringLiteral("2024000302"), 1, QStringLiteral("44950"), QStringLiteral("APPENDECTOMY")});
    exec(cn, "INSERT INTO Patient_Data.tbMRWrittenProcedure (IDNum, Procedures) VALUES (?, ?)",
         {QStringLiteral("2024000301"), QStringLiteral("NORMAL SPONTANEOUS DELIVERY")});
    exec(cn, "INSERT INTO Patient_Data.tbMRProcedure (IDNum, LineNo, RVSCode, Description) VALUES (?, ?, ?, ?)",
         {QStringLiteral("2024000301"), 1, QStringLiteral("59400"),
          QStringLiteral("ROUTINE OBSTETRIC CARE, VAGINAL DELIVERY")});
}

// Doctors with their roles and order; the payments area keeps the insurer payment they share.
void doctors(db::Connection &cn)
{
    // The two amounts are used by the insert alone. When the update finds the doctor, the row
    // keeps the amounts it already has, and just the role and order change.
    const struct
    {
        const char *idNum, *doc, *type, *order;
        double actual, insurer;
    } rows[] = {
        {"2024000302", "D002", "S", "2", 12000, 8000},
        {"2024000302", "D006", "A", "3", 5000, 3200},
        {"2024000303", "D005", "P", "1", 3500, 2100},
    };
    // A doctor the computation's demo rows already hold only gets its role and order.
    for (const auto &r : rows)
        if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET DocType = ?, OrderNum = ? "
                                      "WHERE IDNum = ? AND DocCode = ?"),
                       QVariantList{t(r.type), t(r.order), t(r.idNum), t(r.doc)}) == 0)
            exec(cn,
                 "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, ActualPF, SolvantaPF, UserID) "
                 "VALUES (?, ?, ?, ?, ?, ?, 'CLERK')",
                 {t(r.idNum), t(r.doc), t(r.type), t(r.order), r.actual, r.insurer});
    // These rows are added with an actual fee of 0, even for D002 and D006, whose amounts above go
    // to tbMedDoctors instead.
    const char *actual[][2] = {
        {"2024000402B", "D001"}, {"2024000402B", "D003"}, {"2024000302", "D002"}, {"2024000302", "D006"}};
    // Eof on the lookup means that the pair of confinement and doctor has no row yet. An existing
    // row is left as it is, so a fee already stored is not overwritten with 0.
    for (const auto &a : actual)
        if (cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?"),
                    QVariantList{t(a[0]), t(a[1])})
                .Eof())
            exec(cn,
                 "INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES (?, ?, 0, 'CLERK')",
                 {t(a[0]), t(a[1])});
}

// Service dates of a hemodialysis visit: two doctors, three sessions for the first.
void serviceDates(db::Connection &cn)
{
    // The order number runs per doctor, not per visit: D001 has 1 to 3 and D003 starts again at 1,
    // on the same day as the second session of D001.
    const struct
    {
        const char *doc;
        int order;
        QDate date;
    } rows[] = {{"D001", 1, QDate(2024, 3, 2)},
                {"D001", 2, QDate(2024, 3, 5)},
                {"D001", 3, QDate(2024, 3, 9)},
                {"D003", 1, QDate(2024, 3, 5)}};
    for (const auto &r : rows)
        exec(cn,
             "INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) "
             "VALUES (?, ?, ?, ?, 1)",
             {QStringLiteral("2024000402B"), t(r.doc), r.order, QDateTime(r.date, QTime(0, 0))});
}

// Form 1 of the three saved claims; the second one cancelled.
void form1(db::Connection &cn)
{
    // The cancelled flag is text, and its first character decides whether the canceller and the
    // date are filled or stay NULL. The cancellation date is derived as two days after receipt at
    // 14:00, so the claim received on 9 May 2010 is cancelled on 11 May 2010. Remarks are an empty
    // string, not NULL, for the other claims.
    const struct
    {
        const char *idNum, *member, *cancelled, *remarks;
        QDate received;
    } rows[] = {{"2008000101", "0312345678", "0", "", QDate(2008, 6, 16)},
                {"2010000201", "0323456789", "1", "MEMBER NOT QUALIFIED: LACKING CONTRIBUTIONS", QDate(2010, 5, 9)},
                {"2024000302", "0345678901", "0", "", QDate(2024, 2, 11)}};
    for (const auto &r : rows)
        exec(cn,
             "INSERT INTO Solvanta.tbMedForm1 (IDNum, MemberNumber, UserID, EntryDate, Cancelled, CancelledRemarks, "
             "CancelledBy, CancelledDate) VALUES (?, ?, 'CLERK', ?, ?, ?, ?, ?)",
             {t(r.idNum), t(r.member), QDateTime(r.received, QTime(9, 0)), t(r.cancelled), t(r.remarks),
              *r.cancelled == '1' ? QVariant(QStringLiteral("CLERK")) : QVariant(),
              *r.cancelled == '1' ? QVariant(QDateTime(r.received.addDays(2), QTime(14, 0))) : QVariant()});
}

// Two confinements of this year for one patient, who is also the member: 46 days used.
void availment(db::Connection &cn)
{
    const int year = QDate::currentDate().year();
    // The 46 days count the nights: 2 to 22 January gives 20 and 1 to 27 February gives 26.
    // Counting both end days would give 48. Room and board follows the same count at 450 a day,
    // 9000 and 11700, so change dates and amounts together.
    const struct
    {
        const char *suffix;
        QDate adm, dcr;
        double roomBoard, drugs;
    } stays[] = {{"000501", QDate(year, 1, 2), QDate(year, 1, 22), 9000, 12500},
                 {"000502", QDate(year, 2, 1), QDate(year, 2, 27), 11700, 15800}};
    for (const auto &stay : stays) {
        // The year is part of the number, so a run in 2025 creates 2025000501 and 2025000502. The
        // number and the dates use the same year value and cannot disagree.
        const QString idNum = QString::number(year) + t(stay.suffix);
        exec(cn,
             "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
             "PatientCondition, isAdjust) VALUES (?, '100005', ?, ?, '110', 'D001', '1', 0)",
             {idNum, QDateTime(stay.adm, QTime(8, 0)), QDateTime(stay.dcr, QTime(10, 0))});
        exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
             {idNum, QStringLiteral("CHRONIC KIDNEY DISEASE"), QStringLiteral("CHRONIC KIDNEY DISEASE STAGE 5")});
        exec(cn,
             "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, AdmDate, DcrDate, "
             "MemberNumber, MemberType) VALUES (?, '100005', 'BAUTISTA', 'JOSE', 'RAMOS', ?, ?, '0334567890', '6')",
             {idNum, QDateTime(stay.adm, QTime(8, 0)), QDateTime(stay.dcr, QTime(10, 0))});
        exec(cn, "INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug) VALUES (?, ?, ?)",
             {idNum, stay.roomBoard, stay.drugs});
    }
}

// A normal delivery of this hospital with its maternity care package record, as the maternity
// screen saves it: four prenatal visits, the delivery and the postpartum care.
void maternity(db::Connection &cn)
{
    // Number and times are held once because several of the inserts below bind them.
    const QString idNum = QStringLiteral("2024014001");
    const QString hospNum = QStringLiteral("214001");
    const QDateTime admitted(QDate(2024, 5, 13), QTime(22, 40));
    const QDateTime discharged(QDate(2024, 5, 16), QTime(11, 0));
    exec(cn,
         "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
         "Barangay, ZipCode) VALUES (?, 'VILLANUEVA', 'CRISTINA', 'AQUINO', 'F', ?, '27 Mabini St.', 'San Roque', "
         "'4000')",
         {hospNum, QDateTime(QDate(1996, 8, 21), QTime(0, 0))});
    exec(cn,
         "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
         "PatientCondition, isAdjust) VALUES (?, ?, ?, ?, ?, '206', 'D001', '1', 0)",
         {idNum, hospNum, QStringLiteral("A-") + idNum, admitted, discharged});
    exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
         {idNum, QStringLiteral("PREGNANCY UTERINE, 38 WEEKS AOG, IN LABOR"),
          QStringLiteral("G1P1 (1001) PREGNANCY UTERINE DELIVERED, NSD")});
    exec(cn,
         "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Sex, AdmDate, DcrDate, "
         "MemberNumber, MemberType, MemberLastName, MemberFirstName, MemberMiddleName, Relationship) "
         "VALUES (?, ?, 'VILLANUEVA', 'CRISTINA', 'AQUINO', 'F', ?, ?, '0314001001', '1', 'VILLANUEVA', 'CRISTINA', "
         "'AQUINO', '')",
         {idNum, hospNum, admitted, discharged});
    // Dates are stored as text here, so the discharge time is a literal that must match the
    // variable above. The semicolon lists run in parallel, one position per visit with the unused
    // ones blank: the second visit is 12/04/23, at 15 weeks with weight 51. The weeks count from
    // 08/21/2023, which makes 10/02/23 week 6 and, 280 days on, gives the expected date
    // 05/27/2024. Delivery on 05/14/2024 falls 267 days after it, hence 38 weeks, and lies between
    // admission and discharge.
    exec(cn,
         "INSERT INTO Solvanta.tbMedMaternity (IDNum, PrenatalDate, PrenatalVitalSigns, PrenatalAscertain, "
         "MenstrualHistLMP, MenarcheAge, ObstetricHist, ObstetricRisk, MedSurgRisk, AdmDiagnosis, BenefitsAvailment, "
         "ExpectedDeliveryDate, VisitDate, AOG, Weight, CR, RR, BP, Temperature, DeliveryDate, ObstetricIndex, "
         "AOGbyLMP, DeliveryManner, Presentation, FetalOutcome, Sex, BirthWeight, APGARScore, PostpartumDate, "
         "DCRDate, PostpartumCare, PospartumRemarks) VALUES (?, '10/02/2023', '1', '1', '08/21/2023', '12', "
         "'1;0;0;0;0;0', '000000000', '00000000000', 'PREGNANCY UTERINE, 38 WEEKS AOG, IN LABOR', '1', '05/27/2024', "
         "'10/02/23;12/04/23;02/12/24;04/15/24;;;;;;;', '6;15;25;34;;;;;;;', '48;51;55;59;;;;;;;', "
         "'80;82;84;82;;;;;;;', '18;18;18;19;;;;;;;', '100/70;110/70;110/80;120/80;;;;;;;', "
         "'36.6;36.5;36.8;36.6;;;;;;;', '05/14/2024 04:15:00', 'G1P1 (1001)', '38 WEEKS', 'NSD', 'CEPHALIC', "
         "'LIVE BIRTH', 'M', '3250 G', '8/9', '05/21/2024', '05/16/2024 11:00:00', '1111111', "
         "'BREASTFEEDING;FAMILY PLANNING COUNSELLED;;;;;')",
         {idNum});
}

} // namespace confinement_demo

// Demonstration rows of confinement details: Form 1, member records, clinical records, a confinement's doctors.
void fillConfinement(db::Connection &cn)
{
    using namespace confinement_demo;
    // None of these steps reads rows that another one inserts.
    admittingTypes(cn);
    medicalRecords(cn);
    doctors(cn);
    serviceDates(cn);
    form1(cn);
    availment(cn);
    maternity(cn);
}

} // namespace database::demo
