#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace slashing_demo {

void exec(db::Connection &cn, const char *sql, const QVariantList &args = {})
{
    cn.Execute(QString::fromUtf8(sql), args);
}

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace slashing_demo

// Demonstration rows of slashing and medication checks: two admissions with bill items at every
// position, among them pharmacy lines (location "20") that the pharmacy already slashed, items with
// apostrophes in their descriptions, and charges that came after the slashing; and the list of
// compensable medicines, in upper case but for one description.
void fillSlashing(db::Connection &cn)
{
    using namespace slashing_demo;
    // The pharmacy's own revenue: its lines are the pharmacy's to slash.
    exec(cn, "INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES "
             "('PX', 'PHARMACY DISPENSING', '2', '20')");
    exec(cn, "INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES "
             "('SU', 'CENTRAL SUPPLY', '2', 'CS')");
    const struct
    {
        const char *item, *description;
    } items[] = {{"SX-AMX500", "AMOXICILLIN 500MG CAP"},
                 {"SX-PCM500", "PARACETAMOL 500MG TAB"},
                 {"SX-CEF750", "CEFUROXIME 750MG VIAL"},
                 {"SX-OMP40", "OMEPRAZOLE 40MG VIAL"},
                 {"SX-KIT01", "PATIENT'S ADMISSION KIT"},
                 {"SX-GLV01", "GLOVES, SURGEON'S (PAIR)"},
                 {"SX-CBC", "COMPLETE BLOOD COUNT"},
                 {"SX-UA", "URINALYSIS"},
                 {"SX-CXR", "CHEST X-RAY PA"},
                 {"SX-RB", "PRIVATE ROOM"},
                 {"SX-OR", "MINOR OPERATING ROOM"},
                 {"SX-NSS", "NORMAL SALINE 1L"}};
    for (const auto &i : items)
        exec(cn, "INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description) VALUES ('SX', ?, ?)",
             {t(i.item), t(i.description)});

    const QDate today = cn.serverNow().date();
    const auto day = [&today](int daysAgo, int hour = 9) {
        return QVariant(QDateTime(today.addDays(-daysAgo), QTime(hour, 0)));
    };
    const struct
    {
        const char *hospNum, *last, *first, *middle, *idNum;
        int admittedDaysAgo, dischargedDaysAgo;
    } patients[] = {{"202001", "VILLANUEVA", "ROSARIO", "BAUTISTA", "2024002001", 9, 3},
                    {"202002", "SANTIAGO", "ERNESTO", "DE LEON", "2024002002", 6, -1}};
    for (const auto &p : patients) {
        exec(cn,
             "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
             "VALUES (?, ?, ?, ?, 'F', ?)",
             {t(p.hospNum), t(p.last), t(p.first), t(p.middle), QVariant(QDateTime(QDate(1968, 4, 12), QTime(0, 0)))});
        exec(cn,
             "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, isAdjust) "
             "VALUES (?, ?, ?, ?, ?, 0)",
             {t(p.idNum), t(p.hospNum), QStringLiteral("ACC-") + t(p.idNum), day(p.admittedDaysAgo),
              p.dischargedDaysAgo >= 0 ? day(p.dischargedDaysAgo, 14) : QVariant()});
    }

    const struct
    {
        const char *idNum, *ref, *item, *revenue;
        int daysAgo;
        double quantity, amount;
    } lines[] = {
        {"2024002001", "SX-0001", "SX-RB", "RB", 9, 6, 9000},
        {"2024002001", "SX-0002", "SX-AMX500", "PX", 9, 21, 525},
        {"2024002001", "SX-0003", "SX-PCM500", "PX", 8, 12, 96},
        {"2024002001", "SX-0004", "SX-CEF750", "PX", 8, 6, 2340},
        {"2024002001", "SX-0005", "SX-KIT01", "SU", 9, 1, 850},
        {"2024002001", "SX-0006", "SX-GLV01", "SU", 7, 4, 320},
        {"2024002001", "SX-0007", "SX-NSS", "SU", 8, 3, 390},
        {"2024002001", "SX-0008", "SX-CBC", "LB", 8, 2, 700},
        {"2024002001", "SX-0009", "SX-UA", "LB", 8, 1, 180},
        {"2024002001", "SX-0010", "SX-CXR", "XR", 7, 1, 650},
        {"2024002001", "SX-0011", "SX-OR", "OR", 7, 1, 4500},
        // After the pharmacy's slashing: late charges.
        {"2024002001", "SX-0012", "SX-OMP40", "PX", 4, 2, 980},
        {"2024002001", "SX-0013", "SX-CBC", "LB", 4, 1, 350},
        {"2024002002", "SX-0101", "SX-RB", "RB", 6, 5, 5500},
        {"2024002002", "SX-0102", "SX-AMX500", "PX", 6, 15, 375},
        {"2024002002", "SX-0103", "SX-KIT01", "SU", 6, 1, 850},
        {"2024002002", "SX-0104", "SX-CBC", "LB", 5, 1, 350},
    };
    for (const auto &l : lines)
        exec(cn,
             "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) "
             "VALUES (?, ?, ?, ?, ?, ?, ?)",
             {t(l.ref), t(l.idNum), t(l.item), t(l.revenue), day(l.daysAgo), l.quantity, l.amount});

    // The pharmacy (user PHARMA01) slashed the cefuroxime of the first admission five days ago and
    // kept the rest of its lines compensable.
    const struct
    {
        const char *ref, *item, *description;
        double quantity, amount;
        int slashed;
    } pharmacy[] = {{"SX-0002", "SX-AMX500", "AMOXICILLIN 500MG CAP", 21, 525, 0},
                    {"SX-0003", "SX-PCM500", "PARACETAMOL 500MG TAB", 12, 96, 0},
                    {"SX-0004", "SX-CEF750", "CEFUROXIME 750MG VIAL", 6, 2340, 1}};
    for (const auto &p : pharmacy)
        exec(cn,
             "INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
             "Description, Amount, Quantity, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Position, "
             "CaseType, MedType) VALUES ('2024002001', 'PHARMA01', ?, 'PX', ?, '20', ?, ?, ?, ?, ?, ?, 0, ?, '2', 'O', "
             "'1')",
             {t(p.item), t(p.ref), t(p.description), p.amount, p.quantity, p.slashed, p.slashed ? 0.0 : p.quantity,
              p.slashed ? 0.0 : p.amount, day(5)});
    exec(cn,
         "INSERT INTO Solvanta.tbMedSlashingCase (IDNum, CaseType, MedType, UserID, RecordedDate) "
         "VALUES ('2024002001', 'O', '1', 'PHARMA01', ?)",
         {day(5)});

    // The compensable medicines, in upper case; one description was keyed in lower case.
    const char *medicines[][4] = {{"SX-AMX500", "AMOXICILLIN 500MG CAP", "CAPSULE", "AMOXICILLIN"},
                                  {"SX-PCM500", "PARACETAMOL 500MG TAB", "TABLET", "PARACETAMOL"},
                                  {"SX-OMP40", "OMEPRAZOLE 40MG VIAL", "VIAL", "OMEPRAZOLE"},
                                  {"SX-NSS", "NORMAL SALINE 1L", "IV FLUID", "SODIUM CHLORIDE"},
                                  {"100234", "ASCORBIC ACID 500MG TAB", "TABLET", "ASCORBIC ACID"},
                                  {"100871", "CO-AMOXICLAV 625MG TAB", "TABLET", "AMOXICILLIN + CLAVULANATE"},
                                  {"SX-CEF750", "cefuroxime 750mg vial", "VIAL", "CEFUROXIME"},
                                  {"100412", "METRONIDAZOLE 500MG TAB", "TABLET", "METRONIDAZOLE"}};
    for (const auto &m : medicines)
        exec(cn,
             "INSERT INTO Solvanta.tbMedCompensableMed (ItemCode, Description, MedicineType, GenericName) "
             "VALUES (?, ?, ?, ?)",
             {t(m[0]), t(m[1]), t(m[2]), t(m[3])});
}

} // namespace database::demo
