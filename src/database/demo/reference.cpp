/*
 * Writes demonstration rows of reference data through one open connection: a dated rate schedule,
 * case-rate packages, classification lists and the items of one claim. fillReference is the entry
 * point and runs four helpers in turn, which share nothing but that connection and write to
 * separate tables. Small local tables hold the figures, and loops bind them to the placeholders of
 * fixed SQL statements by position. Some steps update rows that must already be there, while the
 * inserts look for no earlier copy, so a second run would repeat rows or fail on a key.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QDateTime>

namespace database::demo {

namespace reference_demo {

// Each date here gets a full set of rates and bands in datedSchedule, so a new entry adds ten
// rows: six rates and four bands.
const QDate scheduleDates[] = {QDate(2009, 4, 5), QDate(2010, 1, 1)};

// Turns a plain date into a date and time at midnight, local time, so that both schedule tables
// receive the same AppliedDate value for one date.
QVariant day(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The dated schedule under the case codes the computations ask for, for the default membership type
// and a second one, with the four O.R. bands of type 1 at every schedule date.
void datedSchedule(db::Connection &cn)
{
    // One line of the schedule before scaling: the two codes are bound as text and the three
    // amounts stay whole numbers.
    struct Rate
    {
        const char *type, *category;
        int roomAndBoard, drugs, others;
    };
    // Amounts at 100 percent. Type 1 has the four categories O, I, C and D, with C and D alike;
    // type 2 has just O and I, so a lookup of type 2 under C or D finds no row from this table.
    const Rate rates[] = {{"1", "O", 300, 2700, 1500},  {"1", "I", 400, 4000, 3200}, {"1", "C", 500, 14000, 9500},
                          {"1", "D", 500, 14000, 9500}, {"2", "O", 350, 3000, 1800}, {"2", "I", 450, 4500, 3500}};
    struct Band
    {
        // Each band starts one above the end of the band before, so with both ends counted a whole
        // number from 0 to 500 falls in exactly one band. Keep it so when adding a band.
        int from, to, rate;
    };
    const Band bands[] = {{0, 30, 1200}, {31, 80, 2400}, {81, 200, 3600}, {201, 500, 4800}};
    for (const QDate &applied : scheduleDates) {
        // The test is on the year alone: 2009 keeps the amounts as listed and any other year
        // raises them by a tenth, so a third date would also get 110.
        const int percent = applied.year() == 2009 ? 100 : 110;
        // The multiplication comes first because this is integer arithmetic: 300 * 110 / 100 gives
        // 330, whereas 110 / 100 taken first would be 1 and leave the amount at 300.
        for (const Rate &r : rates)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, "
                                      "Drugs, Others) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{QString::fromLatin1(r.type), QString::fromLatin1(r.category), day(applied),
                                    r.roomAndBoard * percent / 100, r.drugs * percent / 100, r.others * percent / 100});
        // The bands are scaled like the rates: for the 2010 date 1200 becomes 1320 and 4800
        // becomes 5280, while FromRUV and ToRUV stay as they are.
        for (const Band &b : bands)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, "
                                      "AppliedDate) VALUES ('1', ?, ?, ?, ?)"),
                       QVariantList{b.from, b.to, b.rate * percent / 100, day(applied)});
    }
}

// The case-rate file: category amounts that add up to the hospital part, repetitions, slashing and
// second-case-rate shares, and the cataract package as the seventh case rate by ID ("NONE" counted).
void packages(db::Connection &cn)
{
    // The cataract package moves up one place; a caesarean package takes its old ID.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMed_MedicalCaseRates SET PackageID = '7' WHERE PackageID = '6'"));
    // Both referring tables must move from 6 to 7 before the new package 6 is inserted; otherwise
    // their cataract rows would point at the caesarean package.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMed_Procedures SET PackageID = '7' WHERE PackageID = '6'"));
    // Clears the four IDs that are inserted below, so that an old row under 6 does not stand
    // beside the new one.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPackage WHERE PackageID IN ('6', '7', '8', '9')"));
    struct Package
    {
        // The tables below fill these members by position, and their order differs from the column
        // order of the INSERT. A new member has to be added at the same place in every row and
        // bound at its own place in the list.
        const char *id, *name, *type;
        int amount, pf, slashing, multiple, secondCR, hciPercent, pfPercent, roomBoard, drugs, others, operatingRoom;
    };
    // The last four figures add up to amount less pf: 19000 - 5700 = 13300 = 3000 + 4300 + 2500 +
    // 3500. The two percentages of a row total 100.
    const Package rows[] = {
        {"6", "CESAREAN SECTION", "S", 19000, 5700, 1, 0, 1, 70, 30, 3000, 4300, 2500, 3500},
        {"7", "CATARACT SURGERY", "S", 16000, 5600, 0, 1, 1, 50, 50, 1000, 4400, 1500, 3500},
        {"8", "HEMODIALYSIS", "M", 2600, 0, 0, 1, 0, 100, 0, 2600, 0, 0, 0},
        {"9", "CHEMOTHERAPY (Z BENEFIT)", "M", 35000, 5000, 1, 0, 0, 70, 30, 5000, 15000, 10000, 0},
    };
    // Status and isACR are written as 1 for all four packages. isZBenefit has no member of its
    // own: it follows from the ID being 9.
    for (const Package &p : rows)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, "
                                  "isACR, isAllowSecondCR, isAllowSlashing, isZBenefit, canMultiple, HCIPercentage, "
                                  "PFPercentage, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
                                  "VALUES (?, ?, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{QString::fromLatin1(p.id), QString::fromLatin1(p.name), p.amount, p.pf,
                                QString::fromLatin1(p.type), p.secondCR, p.slashing,
                                QString::fromLatin1(p.id) == QLatin1String("9") ? 1 : 0, p.multiple, p.hciPercent,
                                p.pfPercent, p.roomBoard, p.drugs, p.others, p.operatingRoom});
    // The earlier packages get their category amounts (hospital part = amount less the fee).
    const Package amounts[] = {
        {"2", "", "", 0, 0, 1, 0, 1, 0, 0, 3000, 4500, 2000, 1000},
        {"3", "", "", 0, 0, 0, 0, 1, 0, 0, 3200, 5000, 3000, 0},
        {"4", "", "", 0, 0, 1, 0, 1, 0, 0, 1500, 1500, 550, 1000},
        {"5", "", "", 0, 0, 1, 0, 1, 0, 0, 3000, 5000, 2800, 6000},
    };
    // Only slashing, the four category amounts and the ID are used here; the blank name and the
    // zeros are not written, so name, amount and fee keep their stored values. An ID without a row
    // changes nothing.
    for (const Package &p : amounts)
        cn.Execute(
            QStringLiteral("UPDATE Solvanta.tbMedPackage SET isAllowSlashing = ?, MedRoomBoard = ?, "
                           "MedDrugs = ?, MedOthers = ?, MedOR = ? WHERE PackageID = ?"),
            QVariantList{p.slashing, p.roomBoard, p.drugs, p.others, p.operatingRoom, QString::fromLatin1(p.id)});
}

// Items for every classification list, equipment items among the Others, and a few change log rows.
void buildFile(db::Connection &cn)
{
    // The columns are section, item ID, description, covered flag, type and category, all held as
    // text; the flag becomes a number when it is bound.
    const char *items[][6] = {
        {"INV", "SU02", "SYRINGE 5CC DISPOSABLE", "0", "", "B"},   {"INV", "SU03", "IV CANNULA G18", "1", "2", ""},
        {"OT", "EQ01", "CARDIAC MONITOR USE", "0", "", ""},        {"OT", "EQ02", "INFUSION PUMP USE", "0", "", "C"},
        {"OT", "OR02", "OPERATING ROOM FEE, MINOR", "1", "4", ""}, {"OT", "OR03", "RECOVERY ROOM FEE", "0", "", ""},
    };
    for (const auto &i : items)
        cn.Execute(QStringLiteral("INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description, "
                                  "isCovered, SolvantaType, Category) VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{QString::fromLatin1(i[0]), QString::fromLatin1(i[1]), QString::fromLatin1(i[2]),
                                QString::fromLatin1(i[3]).toInt(), QString::fromLatin1(i[4]),
                                QString::fromLatin1(i[5])});
    // SU01 is not among the items above, so it is marked only if its row was there before; SU02
    // and SU03 have just been inserted.
    cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isSupply = 1 "
                              "WHERE SectionCode = 'INV' AND ItemID IN ('SU01', 'SU02', 'SU03')"));
    // These repeat the IDs and descriptions of the OT items above, so a change to one list has to
    // be made in the other.
    const char *others[][4] = {{"EQ01", "CARDIAC MONITOR USE", "MS", "EQ"},
                               {"EQ02", "INFUSION PUMP USE", "MS", "EQ"},
                               {"OR02", "OPERATING ROOM FEE, MINOR", "OR", "OR"},
                               {"OR03", "RECOVERY ROOM FEE", "OR", "OR"}};
    for (const auto &o : others)
        cn.Execute(QStringLiteral("INSERT INTO Build_File.tbcoOtherRevenue (OtherRevenueID, Description, SectionID, "
                                  "OtherSectionID, NM_Compensable) VALUES (?, ?, ?, ?, 'N')"),
                   QVariantList{QString::fromLatin1(o[0]), QString::fromLatin1(o[1]), QString::fromLatin1(o[2]),
                                QString::fromLatin1(o[3])});
    // The compensable flag is "Y"/"N" text; rows written earlier as numbers read "N".
    cn.Execute(QStringLiteral("UPDATE Build_File.tbcoOtherRevenue SET NM_Compensable = 'N' "
                              "WHERE NM_Compensable IS NULL OR NM_Compensable <> 'Y'"));

    // The last column is bound as text, not as a date value, so it must stay in a form the
    // database can convert.
    const char *logs[][5] = {
        {"CT01", "CT", "CLERK", "Solvanta Type was changed under Others", "2024-01-10 09:15:00"},
        {"LB02", "LB", "CLERK", "Solvanta Category was changed under Xray/Lab", "2024-01-10 10:02:00"},
        {"MS01", "MS", "ADMIN", "Non-Solvanta Category was changed under Miscellaneous", "2024-01-11 14:30:00"},
        {"HD", "HD", "ADMIN", "Solvanta Type was changed under Others", "2024-01-12 08:45:00"},
        {"SU01", "INV", "CLERK", "Non-Solvanta Category was changed under Supplies", "2024-01-12 11:20:00"},
    };
    for (const auto &l : logs)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedBuildFileLog (Code, Section, EmployeeID, Description, "
                                  "LogDate) VALUES (?, ?, ?, ?, ?)"),
                   QVariantList{QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]),
                                QString::fromLatin1(l[3]), QString::fromLatin1(l[4])});
}

// One computed claim whose items the manual allocation and the distribution show before any
// computation of this run has classified them.
void allocationClaim(db::Connection &cn)
{
    // The same claim number as CaseRateClaim in reports.cpp, where claimWorkRows adds further rows
    // to Solvanta.Medic_Compensable for it.
    const QString idNum = QStringLiteral("2024000302");
    // The last column is the Position. RB01, PH02 and OR01 have the same position in the items
    // below; D002 and RA01 have no line there.
    const char *classified[][3] = {
        {"RB", "RB01", "1"}, {"PH", "PH02", "2"}, {"OR", "OR01", "4"}, {"FD", "D002", "N"}, {"RA", "RA01", "1"}};
    for (const auto &c : classified)
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.medic_dumptable (IDNum, RevenueID, Code, Position) "
                           "VALUES (?, ?, ?, ?)"),
            QVariantList{idNum, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2])});
    // The doctor's fee line is an examination marked as operating room: not a centre to allocate.
    cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillExamListing (ItemID, RevenueID, NM_SolvantaType) "
                              "VALUES ('D002', 'FD', '4')"));
    struct Item
    {
        // The amount is text, so it reaches the database as the written decimal without passing
        // through a double.
        const char *revenue, *code, *description, *position;
        int quantity;
        const char *amount;
    };
    // By position the amounts come to 7,500.00 for 1, 11,300.00 for 2, 980.00 for 3 and 25,000.00
    // for 4. The supplies SU01 and SU03 stand under revenue PH and count in position 2.
    const Item items[] = {
        {"PH", "PH01", "CEFTRIAXONE 1G VIAL", "2", 6, "3000.00"},
        {"PH", "PH02", "PARACETAMOL 500MG TABLET", "2", 40, "5000.00"},
        {"PH", "SU03", "IV CANNULA G18", "2", 5, "2500.00"},
        {"PH", "SU01", "SURGICAL GLOVES, STERILE", "2", 8, "800.00"},
        {"LB", "LB01", "COMPLETE BLOOD COUNT", "3", 2, "980.00"},
        {"OR", "OR01", "OPERATING ROOM FEE, MAJOR", "4", 1, "20000.00"},
        {"OR", "OR03", "RECOVERY ROOM FEE", "4", 1, "5000.00"},
        {"RB", "RB01", "ROOM AND BOARD", "1", 5, "7500.00"},
    };
    // The three zeros mark every item as not compensable, not distributed and without an insurer's
    // amount, so the claim starts with nothing allocated.
    for (const Item &i : items)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, "
                                  "Quantity, Amount, isCompensable, Position, isDistribute, PHICAmount) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, 0)"),
                   QVariantList{idNum, QString::fromLatin1(i.revenue), QString::fromLatin1(i.code),
                                QString::fromLatin1(i.description), i.quantity, QString::fromLatin1(i.amount),
                                QString::fromLatin1(i.position)});
}

} // namespace reference_demo

// Demonstration rows of benefit reference data, manual allocation and charge classification.
void fillReference(db::Connection &cn)
{
    reference_demo::datedSchedule(cn);
    reference_demo::packages(cn);
    reference_demo::buildFile(cn);
    reference_demo::allocationClaim(cn);
}

} // namespace database::demo
