// The demonstration patients and what the claims desk builds from them: a dozen patients,
// confinements in each of the three benefit generations (admitted before the forms of
// 5 April 2009, between those and the case rates, and under the case rates), out-patient
// visits, bill lines, doctors, members and employers, zip codes, the six membership types,
// packages, RVS and ICD-10 codes, build file sections and a few saved claims.
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>
#include <QHash>

#include <string_view>

namespace database::demo {

namespace claims_demo {

// The literals are UTF-8 and one barangay name contains Ñ, which takes two bytes; read as Latin-1
// it would turn into two wrong characters.
QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// A null pointer gives an empty QVariant, which is how the admissions still open are written
// without a discharge date. The version in claimform.cpp has no such case.
QVariant when(const char *iso)
{
    return iso ? QVariant(QDateTime::fromString(t(iso), Qt::ISODate)) : QVariant();
}

// Values are bound by position, so each list below must follow the order of the question marks in
// its statement.
void exec(db::Connection &cn, const char *sql, const QVariantList &values)
{
    cn.Execute(t(sql), values);
}

// One row of the patient master. hospNum is the key that admissions, visits and saved claims refer
// to. A non-empty sssgsis is the number of a row in members, usually the patient as member;
// patient 100002 instead carries the number of another person, which gives a claim for a
// dependent.
struct Patient
{
    const char *hospNum, *last, *first, *middle, *sex, *birth, *street, *barangay, *zip, *sssgsis;
};

const Patient patients[] = {
    {"100001", "SANTOS", "JUAN", "DELA CRUZ", "M", "1960-03-14T00:00:00", "12 RIZAL ST.", "POBLACION", "4000",
     "0312345678"},
    {"100002", "GARCIA", "ANA", "LOPEZ", "F", "1975-07-02T00:00:00", "45 MABINI ST.", "SAN ISIDRO", "4001",
     "0323456789"},
    {"100003", "REYES", "PEDRO", "MARTINEZ", "M", "1950-11-23T00:00:00", "8 BONIFACIO AVE.", "SAN JOSE", "4002",
     "2001234567"},
    {"100004", "CRUZ", "MARIA", "SANTOS", "F", "1988-01-30T00:00:00", "3 LUNA ST.", "BAGONG SILANG", "4000", ""},
    {"100005", "BAUTISTA", "JOSE", "RAMOS", "M", "1942-05-05T00:00:00", "77 QUEZON BLVD.", "STO. NIÑO", "4003",
     "0334567890"},
    {"100006", "DE LEON", "CARMEN", "VILLA", "F", "1995-09-12T00:00:00", "19 DEL PILAR ST.", "POBLACION", "4000",
     "1901234567"},
    {"100007", "MENDOZA", "RAMON", "AQUINO", "M", "1970-12-01T00:00:00", "5 JACINTO ST.", "SAN ROQUE", "4004",
     "0345678901"},
    {"100008", "TORRES", "LUZ", "FLORES", "F", "1966-04-18T00:00:00", "60 BURGOS ST.", "SAN ISIDRO", "4001",
     "2002345678"},
    {"100009", "VILLANUEVA", "EDUARDO", "CASTRO", "M", "2001-08-08T00:00:00", "2 AGUINALDO ST.", "MALIGAYA", "4002",
     ""},
    {"100010", "NAVARRO", "ROSARIO", "PASCUAL", "F", "1958-02-27T00:00:00", "31 LAPU-LAPU ST.", "SAN JOSE", "4003",
     "0356789012"},
    {"100011", "AQUINO", "BENIGNO", "SISON", "M", "1980-10-10T00:00:00", "14 SILANG ST.", "BAGONG SILANG", "4004",
     "1902345678"},
    {"100012", "RAMOS", "TERESITA", "GOMEZ", "F", "1990-06-21T00:00:00", "9 PALMA ST.", "SAN ROQUE", "4000",
     "0367890123"},
};

// One confinement. idNum starts with the admission year and links the bill lines and claims to it;
// hospNum, account and doctor must exist in patients, the companies list and doctors. A null dcr
// means still admitted, and those rows also leave condition and finalDx empty.
struct Admission
{
    const char *idNum, *hospNum, *account, *adm, *dcr, *room, *doctor, *condition, *admDx, *finalDx;
};

// Before 5 April 2009, between then and 1 September 2011, and under the case rates.
const Admission admissions[] = {
    {"2008000101", "100001", "", "2008-06-10T08:30:00", "2008-06-15T10:00:00", "201", "D001", "1", "PNEUMONIA",
     "COMMUNITY ACQUIRED PNEUMONIA"},
    {"2009000102", "100003", "", "2009-02-02T14:00:00", "2009-02-09T09:00:00", "305", "D002", "1",
     "ACUTE GASTROENTERITIS", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION"},
    {"2010000201", "100002", "C001", "2010-05-03T19:15:00", "2010-05-08T11:00:00", "202", "D003", "1", "DENGUE FEVER",
     "DENGUE HEMORRHAGIC FEVER GRADE II"},
    {"2011000202", "100005", "", "2011-03-20T07:45:00", "2011-03-29T16:30:00", "110", "D001", "4",
     "CEREBROVASCULAR ACCIDENT", "CVA, INFARCT"},
    {"2024000301", "100006", "", "2024-01-15T10:00:00", "2024-01-18T13:00:00", "206", "D004", "1",
     "G1P0 PREGNANCY UTERINE", "NORMAL SPONTANEOUS DELIVERY"},
    {"2024000302", "100007", "C002", "2024-02-05T22:10:00", "2024-02-10T10:00:00", "301", "D002", "1",
     "ACUTE APPENDICITIS", "ACUTE APPENDICITIS"},
    {"2024000303", "100008", "", "2024-03-11T09:20:00", "2024-03-16T08:00:00", "204", "D005", "1", "PNEUMONIA",
     "PNEUMONIA, MODERATE RISK"},
    {"2024000304", "100010", "", "2024-04-01T16:40:00", nullptr, "208", "D003", "", "URINARY TRACT INFECTION", ""},
    {"2024000305", "100012", "", "2024-04-03T06:00:00", nullptr, "210", "D004", "", "CATARACT, RIGHT EYE", ""},
};

// One out-patient visit. Its idNum ends in B, which keeps it apart from the admission numbers.
// hemo and er go to HemoNum and ERNum and are empty where the visit has no such number; visit
// 2024000403B has neither.
struct Visit
{
    const char *idNum, *hospNum, *adm, *dcr, *hemo, *er;
};

const Visit visits[] = {
    {"2024000401B", "100004", "2024-02-20T09:00:00", "2024-02-20T11:30:00", "", "ER-0001"},
    {"2024000402B", "100009", "2024-03-02T13:00:00", "2024-03-02T17:00:00", "H-0012", ""},
    {"2024000403B", "100011", "2024-03-25T08:00:00", "2024-03-25T12:00:00", "", ""},
    {"2010000404B", "100002", "2010-07-14T10:00:00", "2010-07-14T12:00:00", "", "ER-0002"},
};

// One charge. The row does not say whether it belongs to an admission or a visit: the array it
// stands in decides which billing table receives it.
struct BillLine
{
    const char *idNum, *item, *revenue;
    double amount;
};

const BillLine inpatientLines[] = {
    {"2008000101", "RB01", "RB", 3000.00},  {"2008000101", "PH01", "PH", 4520.50},
    {"2008000101", "LB01", "LB", 1200.00},  {"2009000102", "RB01", "RB", 4200.00},
    {"2009000102", "PH02", "PH", 3890.75},  {"2009000102", "XR01", "XR", 650.00},
    {"2010000201", "RB01", "RB", 3750.00},  {"2010000201", "PH01", "PH", 6100.00},
    {"2010000201", "LB02", "LB", 2850.00},  {"2011000202", "RB02", "RB", 9000.00},
    {"2011000202", "PH03", "PH", 15230.25}, {"2011000202", "CT01", "CT", 5500.00},
    {"2024000301", "RB01", "RB", 4500.00},  {"2024000301", "PH01", "PH", 3200.00},
    {"2024000301", "DR01", "OR", 8000.00},  {"2024000302", "RB01", "RB", 7500.00},
    {"2024000302", "PH02", "PH", 9800.00},  {"2024000302", "OR01", "OR", 25000.00},
    {"2024000302", "D002", "FD", 12000.00}, {"2024000303", "RB01", "RB", 6000.00},
    {"2024000303", "PH01", "PH", 8450.00},  {"2024000303", "SC01", "CF", -1200.00},
    {"2024000304", "RB01", "RB", 3000.00},  {"2024000304", "LB01", "LB", 980.00},
};

// The idNum of each line must be in visits, for the same reason.
const BillLine outpatientLines[] = {
    {"2024000401B", "PH01", "PH", 850.00},  {"2024000401B", "LB01", "LB", 420.00},
    {"2024000402B", "HD01", "HD", 2600.00}, {"2024000402B", "PH02", "PH", 1150.00},
    {"2024000403B", "XR01", "XR", 700.00},  {"2010000404B", "PH01", "PH", 560.00},
};

// One row of the doctor master. id is what admissions and claim lines store; doctorTexts in
// claimform.cpp later copies phic and tin into the claim lines, so a change here shows on the
// claims.
struct Doctor
{
    const char *id, *last, *first, *middle, *specialization, *phic, *tin, *pmcc;
};

const Doctor doctors[] = {
    {"D001", "DELA ROSA", "ANTONIO", "B.", "INTERNAL MEDICINE", "1100-0012345-6", "123-456-789", "1"},
    {"D002", "SALVADOR", "MIGUEL", "C.", "GENERAL SURGERY", "1100-0023456-7", "234-567-890", "1"},
    {"D003", "PANGILINAN", "ELENA", "D.", "PEDIATRICS", "1100-0034567-8", "345-678-901", "0"},
    {"D004", "ESTRADA", "GLORIA", "M.", "OBSTETRICS AND GYNECOLOGY", "1100-0045678-9", "456-789-012", "1"},
    {"D005", "LACSON", "RAFAEL", "T.", "PULMONOLOGY", "1100-0056789-0", "567-890-123", "0"},
    {"D006", "MARCOS", "ISABEL", "R.", "ANESTHESIOLOGY", "1100-0067890-1", "678-901-234", "1"},
    {"D007", "OSMENA", "SERGIO", "P.", "CARDIOLOGY", "1100-0078901-2", "789-012-345", "0"},
};

// One insured member. type is the code of a membership type, that is, its position in the types
// list counted from 1, so "6" is Lifetime. employer refers to the employers list in people and is
// empty for members of types 3, 5 and 6.
struct Member
{
    const char *number, *type, *last, *first, *middle, *street, *barangay, *zip, *birth, *employer;
};

const Member members[] = {
    {"0312345678", "1", "SANTOS", "JUAN", "DELA CRUZ", "12 RIZAL ST.", "POBLACION", "4000", "1960-03-14T00:00:00",
     "E001"},
    {"0323456789", "1", "GARCIA", "ROBERTO", "LOPEZ", "45 MABINI ST.", "SAN ISIDRO", "4001", "1972-01-19T00:00:00",
     "E002"},
    {"2001234567", "2", "REYES", "PEDRO", "MARTINEZ", "8 BONIFACIO AVE.", "SAN JOSE", "4002", "1950-11-23T00:00:00",
     "E003"},
    {"0334567890", "6", "BAUTISTA", "JOSE", "RAMOS", "77 QUEZON BLVD.", "STO. NIÑO", "4003", "1942-05-05T00:00:00", ""},
    {"1901234567", "3", "DE LEON", "CARMEN", "VILLA", "19 DEL PILAR ST.", "POBLACION", "4000", "1995-09-12T00:00:00",
     ""},
    {"0345678901", "1", "MENDOZA", "RAMON", "AQUINO", "5 JACINTO ST.", "SAN ROQUE", "4004", "1970-12-01T00:00:00",
     "E001"},
    {"2002345678", "2", "TORRES", "LUZ", "FLORES", "60 BURGOS ST.", "SAN ISIDRO", "4001", "1966-04-18T00:00:00",
     "E003"},
    {"0356789012", "5", "NAVARRO", "ROSARIO", "PASCUAL", "31 LAPU-LAPU ST.", "SAN JOSE", "4003", "1958-02-27T00:00:00",
     ""},
    {"1902345678", "4", "AQUINO", "BENIGNO", "SISON", "14 SILANG ST.", "BAGONG SILANG", "4004", "1980-10-10T00:00:00",
     "E004"},
    {"0367890123", "1", "RAMOS", "TERESITA", "GOMEZ", "9 PALMA ST.", "SAN ROQUE", "4000", "1990-06-21T00:00:00",
     "E002"},
};

// Fills the code tables that patients and claims refer to: membership types with their rates,
// packages, procedure and diagnosis codes, companies and zip codes. The lists are tied together by
// their codes alone, so renaming a code means changing each list that uses it.
void reference(db::Connection &cn)
{
    // Membership types: the position in the list is the code.
    const char *types[][3] = {
        {"SSS", "SSS BUILDING, EAST AVENUE", "DILIMAN, QUEZON CITY"},
        {"GSIS", "GSIS BUILDING, FINANCIAL CENTER", "PASAY CITY"},
        {"Indigent", "CITY HALL COMPOUND", "SAN PABLO CITY"},
        {"OWP", "OWWA CENTER, F.B. HARRISON ST.", "PASAY CITY"},
        {"Voluntary", "REGIONAL OFFICE IV-A", "CALAMBA CITY, LAGUNA"},
        {"Lifetime", "REGIONAL OFFICE IV-A", "CALAMBA CITY, LAGUNA"},
    };
    // The bound is the length of types, and the rates loop below repeats the same 6. A seventh
    // type needs both changed, or it ends up without a row or without rates. Code is bound as a
    // number here, while the rate tables get Type as text.
    for (int i = 0; i < 6; ++i)
        exec(cn, "INSERT INTO Solvanta.tbMedType (Code, Name, OfficeAddress1, OfficeAddress2) VALUES (?, ?, ?, ?)",
             {i + 1, t(types[i][0]), t(types[i][1]), t(types[i][2])});

    // Earliest rates per case (O ordinary, I intensive, C catastrophic, D super catastrophic)
    // and the O.R. ceilings of cases 1 to 4, the same for every type here.
    const struct
    {
        const char *category;
        double roomBoard, drugs, others;
    } rates[] = {{"O", 300, 2700, 1600}, {"I", 400, 4000, 3200}, {"C", 500, 14000, 9000}, {"D", 500, 16000, 12000}};
    // The position gives the case number: index 0 is case 1 with 1200, index 3 is case 4 with
    // 8000.
    const double orCeilings[] = {1200, 2400, 4000, 8000};
    // Each type gets its own copy of the four categories and the four ceilings, so both tables
    // receive 24 rows.
    for (int type = 1; type <= 6; ++type) {
        for (const auto &r : rates)
            exec(cn,
                 "INSERT INTO Solvanta.tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) VALUES (?, ?, ?, ?, ?)",
                 {t(r.category), QString::number(type), r.roomBoard, r.drugs, r.others});
        for (int c = 0; c < 4; ++c)
            exec(cn, "INSERT INTO Solvanta.tbMedTypeORCeiling (Type, CaseNo, Value) VALUES (?, ?, ?)",
                 {QString::number(type), c + 1, orCeilings[c]});
    }

    // icd and rvs are null where a package has no such code; an empty string would pass the null
    // tests below and be stored as a code. acr is used twice, for isACR and isAllowSecondCR.
    const struct
    {
        const char *id, *name;
        double amount, pf;
        int acr;
        const char *icd, *rvs;
    } packages[] = {
        {"1", "NONE", 0, 0, 0, nullptr, nullptr},
        {"2", "PNEUMONIA I (MODERATE RISK)", 15000, 4500, 1, "J18.9", nullptr},
        {"3", "DENGUE HEMORRHAGIC FEVER", 16000, 4800, 1, "A91", nullptr},
        {"4", "NORMAL SPONTANEOUS DELIVERY", 6500, 1950, 1, "O80", "59400"},
        {"5", "APPENDECTOMY", 24000, 7200, 1, "K35.8", "44950"},
        {"6", "CATARACT SURGERY", 16000, 5600, 1, "H25.9", "66984"},
    };
    // The id is wrapped in a string_view because == on two char pointers would compare addresses,
    // not characters.
    for (const auto &p : packages) {
        // Package "1" (none) is made by a schema step; the demo only names it.
        if (std::string_view(p.id) == "1") {
            // The row must already exist: on a database without it this UPDATE changes nothing and
            // package 1, which the saved claims refer to, is missing. The continue then keeps it
            // from being inserted a second time.
            exec(cn, "UPDATE Solvanta.tbMedPackage SET Package = ? WHERE PackageID = '1'", {t(p.name)});
            continue;
        }
        exec(cn,
             "INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, Type, isACR, "
             "isAllowSecondCR, HCIPercentage, PFPercentage, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
             "VALUES (?, ?, ?, ?, 1, 'S', ?, ?, 70, 30, 0, 0, 0, 0)",
             {t(p.id), t(p.name), p.amount, p.pf, p.acr, p.acr});
        // A package may be reached by either kind of code or by both: package 2 gets only J18.9,
        // while package 5 gets K35.8 here and 44950 below.
        if (p.icd)
            exec(cn, "INSERT INTO Solvanta.tbMed_MedicalCaseRates (PackageID, ICDCode) VALUES (?, ?)",
                 {t(p.id), t(p.icd)});
        if (p.rvs)
            exec(cn, "INSERT INTO Solvanta.tbMed_Procedures (PackageID, RVSCode) VALUES (?, ?)", {t(p.id), t(p.rvs)});
    }

    // A two-level tree. Level 1 rows are headings with an empty parent; level 2 rows name their
    // heading's key in parent, so 44950 hangs under DIG. A unit of 0 stands for no value.
    const struct
    {
        const char *key, *parent;
        int level;
        const char *description;
        double unit, newUnit;
    } rvs[] = {
        {"DIG", "", 1, "DIGESTIVE SYSTEM", 0, 0},
        {"MAT", "", 1, "MATERNITY CARE AND DELIVERY", 0, 0},
        {"EYE", "", 1, "EYE AND OCULAR ADNEXA", 0, 0},
        {"44950", "DIG", 2, "APPENDECTOMY", 60, 80},
        {"47562", "DIG", 2, "LAPAROSCOPIC CHOLECYSTECTOMY", 90, 0},
        {"59400", "MAT", 2, "ROUTINE OBSTETRIC CARE, VAGINAL DELIVERY", 40, 45},
        {"59510", "MAT", 2, "ROUTINE OBSTETRIC CARE, CESAREAN DELIVERY", 70, 75},
        {"66984", "EYE", 2, "EXTRACAPSULAR CATARACT REMOVAL WITH LENS", 55, 0},
    };
    // Zero units are written as empty values, not as 0. For 47562 that gives Unit 90 and an empty
    // NewUnit; headings have both empty.
    for (const auto &r : rvs)
        exec(cn,
             "INSERT INTO Solvanta.tbMedRVS (Node_Key, Parent_Key, Level, Description, Unit, NewUnit) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {t(r.key), t(r.parent), r.level, t(r.description), r.unit ? QVariant(r.unit) : QVariant(),
              r.newUnit ? QVariant(r.newUnit) : QVariant()});

    // Holds the ICD code of each package above, so every package code has a description here.
    const char *icd[][2] = {
        {"A09", "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN"},
        {"A91", "DENGUE HAEMORRHAGIC FEVER"},
        {"H25.9", "SENILE CATARACT, UNSPECIFIED"},
        {"I63.9", "CEREBRAL INFARCTION, UNSPECIFIED"},
        {"J18.9", "PNEUMONIA, UNSPECIFIED"},
        {"K35.8", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"},
        {"N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED"},
        {"O80", "SINGLE SPONTANEOUS DELIVERY"},
    };
    for (const auto &c : icd)
        exec(cn, "INSERT INTO Solvanta.tbMedICD10 (ICDCode, Description) VALUES (?, ?)", {t(c[0]), t(c[1])});

    // "PHIC" is the insurer's own account, the one the hospital settings name.
    const char *companies[][2] = {{"C001", "SAN PABLO MILLS CORPORATION"},
                                  {"C002", "LAGUNA POWER COOPERATIVE"},
                                  {"C003", "SOUTHERN TRANSPORT LINES, INC."},
                                  {"PHIC", "NATIONAL HEALTH INSURANCE PROGRAM"}};
    // Admissions refer to these by account: 2010000201 to C001 and 2024000302 to C002. The
    // employers in people are a separate list with E codes, even where the names agree.
    for (const auto &c : companies)
        exec(cn, "INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES (?, ?)", {t(c[0]), t(c[1])});

    // The hospital's own packages (the patient module's list); the last one is no longer offered.
    const struct
    {
        const char *code, *description;
        int active;
    } hospitalPackages[] = {{"NB01", "NEWBORN CARE PACKAGE", 1},
                            {"MCP01", "MATERNITY CARE PACKAGE", 1},
                            {"NSD01", "NORMAL SPONTANEOUS DELIVERY PACKAGE", 1},
                            {"CS01", "CAESAREAN SECTION PACKAGE", 1},
                            {"CAT01", "CATARACT SURGERY PACKAGE", 1},
                            {"OLD01", "ANNUAL CHECK-UP PACKAGE (2008)", 0}};
    for (const auto &p : hospitalPackages)
        exec(cn, "INSERT INTO Patient_Data.tbPackageList (PackageCode, Description, isActive) VALUES (?, ?, ?)",
             {t(p.code), t(p.description), p.active});

    // The first five codes are the ones used by patients and members, so their addresses resolve
    // to a town and province.
    const char *zips[][3] = {{"4000", "SAN PABLO CITY", "LAGUNA"}, {"4001", "ALAMINOS", "LAGUNA"},
                             {"4002", "CALAUAN", "LAGUNA"},        {"4003", "NAGCARLAN", "LAGUNA"},
                             {"4004", "RIZAL", "LAGUNA"},          {"4027", "CALAMBA CITY", "LAGUNA"},
                             {"4217", "LIPA CITY", "BATANGAS"}};
    for (const auto &z : zips)
        exec(cn, "INSERT INTO Patient_Data.tbZipCode (ZipCode, Town, Province) VALUES (?, ?, ?)",
             {t(z[0]), t(z[1]), t(z[2])});
}

// Writes the patients with their admissions, visits and charges, then doctors, employers and
// members. Admissions and visits have to be in the billed table before the charges are written,
// because a charge carries no date of its own.
void people(db::Connection &cn)
{
    for (const Patient &p : patients)
        exec(cn,
             "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
             "HouseStreet, Barangay, ZipCode, SSSGSIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(p.hospNum), t(p.last), t(p.first), t(p.middle), t(p.sex), when(p.birth), t(p.street), t(p.barangay),
              t(p.zip), t(p.sssgsis)});
    // Each admission takes two rows under the same IDNum, the stay itself and its diagnoses. The
    // invoice number is built from the IDNum, as in INV-2008000101, and is given to open
    // admissions too.
    for (const Admission &a : admissions) {
        exec(cn,
             "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, "
             "AttendingDr1, PatientCondition, InvoiceNumber, isAdjust) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
             {t(a.idNum), t(a.hospNum), t(a.account), when(a.adm), when(a.dcr), t(a.room), t(a.doctor), t(a.condition),
              QStringLiteral("INV-") + t(a.idNum)});
        exec(cn, "INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)",
             {t(a.idNum), t(a.admDx), t(a.finalDx)});
    }
    // Visits take two rows as well, but with the same findings text for each and no diagnosis
    // code.
    for (const Visit &v : visits) {
        exec(cn,
             "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum, "
             "InvoiceNumber, isAdjust) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
             {t(v.idNum), t(v.hospNum), when(v.adm), when(v.dcr), t(v.hemo), t(v.er),
              QStringLiteral("INV-") + t(v.idNum)});
        exec(cn, "INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES (?, ?, ?)",
             {t(v.idNum), QStringLiteral("SEEN AND EXAMINED"), QString()});
    }
    // Bill lines are dated on the day of admission or visit.
    QHash<QString, QVariant> billed;
    // Maps IDNum to admission time for both kinds of stay. A charge whose IDNum is in neither list
    // would not fail: value() gives an empty QVariant and the line is stored without a date.
    for (const Admission &a : admissions)
        billed.insert(t(a.idNum), when(a.adm));
    for (const Visit &v : visits)
        billed.insert(t(v.idNum), when(v.adm));
    // The reference is made from the last four digits, so all charges of 2008000101 share CH-0101.
    // Two admissions ending in the same four digits would share one too.
    for (const BillLine &b : inpatientLines)
        exec(cn,
             "INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {QStringLiteral("CH-") + t(b.idNum).right(4), t(b.idNum), t(b.item), t(b.revenue),
              billed.value(t(b.idNum)), b.amount});
    // Five characters are taken here because of the closing B: 2024000401B gives OP-0401B, where
    // four would drop a digit.
    for (const BillLine &b : outpatientLines)
        exec(cn,
             "INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {QStringLiteral("OP-") + t(b.idNum).right(5), t(b.idNum), t(b.item), t(b.revenue),
              billed.value(t(b.idNum)), b.amount});
    // Has the IDNum and ItemID of the 12000.00 doctor's line in inpatientLines, with an HMO amount
    // of 3000.00.
    exec(cn, "INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES (?, ?, ?, ?)",
         {QStringLiteral("2024000302"), QStringLiteral("D002"), QStringLiteral("MD"), 3000.0});

    // taxwithheld is the same 10 for each doctor and is written in the statement, not in the
    // Doctor rows.
    for (const Doctor &d : doctors)
        exec(cn,
             "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, "
             "PHICNumber, TinNumber, PMCC, taxwithheld) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 10)",
             {t(d.id), t(d.last), t(d.first), t(d.middle), t(d.specialization), t(d.phic), t(d.tin), t(d.pmcc)});

    const char *employers[][3] = {{"E001", "SAN PABLO MILLS CORPORATION", "KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY"},
                                  {"E002", "LAGUNA POWER COOPERATIVE", "RIZAL AVE., SAN PABLO CITY"},
                                  {"E003", "DEPARTMENT OF EDUCATION - LAGUNA", "STA. CRUZ, LAGUNA"},
                                  {"E004", "SOUTHERN TRANSPORT LINES, INC.", "NATIONAL ROAD, CALAUAN, LAGUNA"}};
    for (const auto &e : employers)
        exec(cn, "INSERT INTO Solvanta.tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES (?, ?, ?)",
             {t(e[0]), t(e[1]), t(e[2])});
    // Each member is entered twice, in full in tbMedMember and by name only in tbMedEClaimsMember,
    // there marked active. Both come from one row, so the number and name agree.
    for (const Member &m : members) {
        exec(cn,
             "INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
             "Street, Barangay, ZipCode, BirthDate, EmployerNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(m.number), t(m.type), t(m.last), t(m.first), t(m.middle), t(m.street), t(m.barangay), t(m.zip),
              when(m.birth), t(m.employer)});
        exec(cn,
             "INSERT INTO Solvanta.tbMedEClaimsMember (MemberNumber, LastName, FirstName, isActive) "
             "VALUES (?, ?, ?, 1)",
             {t(m.number), t(m.last), t(m.first)});
    }
}

// Fills the item and revenue tables that classify a charge. The same group number appears as
// SolvantaType on items and as LGRP on revenue codes, and the two must agree for the bills to be
// split consistently.
void buildFileSections(db::Connection &cn)
{
    // Columns are section, item, description, covered, type and category. The type tells the claim
    // column: for 2008000101, RB01 of type 1 is the room and board amount, PH01 of type 2 the
    // drugs and LB01 of type 3 the others; type 4 is the operating room. Items that are not
    // covered have an empty type.
    const char *items[][6] = {
        {"CT", "CT01", "CT SCAN, PLAIN CRANIAL", "1", "3", "A"},
        {"CT", "CT02", "CT SCAN, WHOLE ABDOMEN WITH CONTRAST", "1", "3", "A"},
        {"INV", "PH01", "CEFTRIAXONE 1G VIAL", "1", "2", ""},
        {"INV", "PH02", "PARACETAMOL 500MG TABLET", "1", "2", ""},
        {"INV", "SU01", "SURGICAL GLOVES, STERILE", "0", "", "B"},
        {"HS", "HS01", "ELECTROCARDIOGRAM (ECG)", "1", "3", "A"},
        {"LB", "LB01", "COMPLETE BLOOD COUNT", "1", "3", "A"},
        {"LB", "LB02", "PLATELET COUNT", "1", "3", "A"},
        {"NU", "NU01", "THYROID SCAN", "1", "3", "A"},
        {"PT", "PT01", "PHYSICAL THERAPY SESSION", "0", "", ""},
        {"PA", "PA01", "NEBULIZATION", "1", "3", "C"},
        {"XR", "XR01", "CHEST X-RAY PA VIEW", "1", "3", "A"},
        {"US", "US01", "WHOLE ABDOMINAL ULTRASOUND", "1", "3", "A"},
        {"OT", "OR01", "OPERATING ROOM FEE, MAJOR", "1", "4", ""},
        {"OT", "DR01", "DELIVERY ROOM FEE", "1", "4", ""},
        {"OT", "MS01", "MEDICAL CERTIFICATE", "0", "", "C"},
        {"RC", "RB", "ROOM AND BOARD", "1", "1", ""},
        {"RC", "HD", "HEMODIALYSIS", "1", "3", ""},
        // the items the demo's bills charge
        {"RC", "RB-WARD", "WARD ROOM AND BOARD", "1", "1", ""},
        {"RC", "RB01", "SEMI-PRIVATE ROOM AND BOARD", "1", "1", ""},
        {"RC", "RB02", "PRIVATE ROOM AND BOARD", "1", "1", ""},
        {"INV", "PH-AMOX", "AMOXICILLIN 500MG CAPSULE", "1", "2", ""},
        {"INV", "PH-AMPI", "AMPICILLIN 1G VIAL", "1", "2", ""},
        {"INV", "PH-CEFAL", "CEFALEXIN 500MG CAPSULE", "1", "2", ""},
        {"INV", "PH-CEFTR", "CEFTRIAXONE 1G VIAL", "1", "2", ""},
        {"INV", "PH-CEFUR", "CEFUROXIME 750MG VIAL", "1", "2", ""},
        {"INV", "PH-IVF", "IV FLUIDS, D5LR 1L", "1", "2", ""},
        {"INV", "PH-LIDO", "LIDOCAINE 2% VIAL", "1", "2", ""},
        {"INV", "PH03", "MEROPENEM 1G VIAL", "1", "2", ""},
        {"LB", "LB-CBC", "COMPLETE BLOOD COUNT", "1", "3", ""},
        {"LB", "CBC", "COMPLETE BLOOD COUNT", "1", "3", ""},
        {"LB", "CREATININE", "SERUM CREATININE", "1", "3", ""},
        {"LB", "POTASSIUM", "SERUM POTASSIUM", "1", "3", ""},
        {"LB", "URINALYSIS", "URINALYSIS", "1", "3", ""},
        {"LB", "BB01", "BLOOD BAG, WHOLE BLOOD", "1", "3", ""},
        {"LB", "1938", "PACKED RED BLOOD CELLS", "1", "3", ""},
        {"XR", "XR-ABDO", "X-RAY, ABDOMEN", "1", "3", ""},
        {"XR", "XR-ARM", "X-RAY, FOREARM", "1", "3", ""},
        {"XR", "XR-CHEST", "CHEST X-RAY PA VIEW", "1", "3", ""},
        {"XR", "XR-ORBIT", "X-RAY, ORBITS", "1", "3", ""},
        {"XR", "CHEST PA", "CHEST X-RAY PA VIEW", "1", "3", ""},
        {"OT", "OR-MAJOR", "OPERATING ROOM FEE, MAJOR", "1", "4", ""},
        {"OT", "OR-MINOR", "OPERATING ROOM FEE, MINOR", "1", "4", ""},
        {"OT", "OR-SUPPL", "OPERATING ROOM SUPPLIES", "1", "4", ""},
        {"OT", "HD01", "HEMODIALYSIS SESSION", "1", "3", ""},
    };
    // The array holds text only, so the covered flag is turned into a number before it is bound.
    for (const auto &i : items)
        exec(cn,
             "INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description, isCovered, "
             "SolvantaType, Category) VALUES (?, ?, ?, ?, ?, ?)",
             {t(i[0]), t(i[1]), t(i[2]), QString::fromLatin1(i[3]).toInt(), t(i[4]), t(i[5])});
    const char *others[][3] = {{"OR01", "OPERATING ROOM FEE, MAJOR", "OR"},
                               {"DR01", "DELIVERY ROOM FEE", "DR"},
                               {"MS01", "MEDICAL CERTIFICATE", "MS"}};
    // The section code fills both section columns. It leads on through the next two lists: DR01
    // has section DR, section DR has revenue OR, and revenue OR has LGRP 4, which is also the type
    // of DR01 among the items.
    for (const auto &o : others)
        exec(cn,
             "INSERT INTO Build_File.tbcoOtherRevenue (OtherRevenueID, Description, SectionID, OtherSectionID, "
             "NM_Compensable) VALUES (?, ?, ?, ?, 0)",
             {t(o[0]), t(o[1]), t(o[2]), t(o[2])});
    const char *sections[][3] = {
        {"OR", "OPERATING ROOM", "OR"}, {"DR", "DELIVERY ROOM", "OR"}, {"MS", "MEDICAL SERVICES", "MS"}};
    for (const auto &s : sections)
        exec(cn, "INSERT INTO Build_File.tbCoSection (SectionID, SectionName, RevenueID) VALUES (?, ?, ?)",
             {t(s[0]), t(s[1]), t(s[2])});
    const char *revenues[][3] = {{"RB", "ROOM AND BOARD", "1"}, {"PH", "PHARMACY", "2"},
                                 {"LB", "LABORATORY", "3"},     {"XR", "X-RAY", "3"},
                                 {"CT", "CT SCAN", "3"},        {"OR", "OPERATING ROOM", "4"},
                                 {"HD", "HEMODIALYSIS", "3"},   {"FD", "DOCTOR'S FEE", "5"}};
    // Each revenue code is bound a second time as its own LocationID.
    for (const auto &r : revenues)
        exec(cn, "INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES (?, ?, ?, ?)",
             {t(r[0]), t(r[1]), t(r[2]), t(r[0])});
    exec(cn, "INSERT INTO Build_File.tbCoLabExam (LabExamID, Description, SolvantaType) VALUES (?, ?, ?)",
         {QStringLiteral("BB01"), QStringLiteral("BLOOD BAG, WHOLE BLOOD"), QStringLiteral("2")});
}

// Three saved claims, one of each generation, with their member, diagnoses, doctors, amounts,
// a stored computation and a payment.
void savedClaims(db::Connection &cn)
{
    // Patient and stay details are typed in again here, not looked up, so a change in patients or
    // admissions must be repeated. age is the age at admission: patient 100002, born 2 July 1975,
    // is 34 on 3 May 2010. rel is empty when the patient is the member.
    const struct
    {
        const char *idNum, *hospNum, *last, *first, *middle, *street, *barangay, *zip, *age, *sex, *rel, *cond,
            *caseType, *adm, *dcr, *member, *memberType, *admDx;
        // Up to two diagnoses, each a text and its ICD code. An empty text marks an unused slot;
        // an empty code is allowed.
        const char *dx[2][2];
        const char *doctor;
        // Three groups of five, actual, hospital and patient, each in the order room and board,
        // drugs, others, operating room, outside. Actual equals hospital plus patient. In the
        // first claim, five days at the category O rate of 300 give 1500, drugs of 4520.50 stop at
        // 2700 with 1820.50 left to the patient, and others of 1200 stay under 1600 and are
        // covered in full.
        double amounts[15];
    } claims[] = {
        {"2008000101",
         "100001",
         "SANTOS",
         "JUAN",
         "DELA CRUZ",
         "12 RIZAL ST.",
         "POBLACION",
         "4000",
         "48",
         "M",
         "",
         "D",
         "O",
         "2008-06-10T08:30:00",
         "2008-06-15T10:00:00",
         "0312345678",
         "1",
         "PNEUMONIA",
         {{"COMMUNITY ACQUIRED PNEUMONIA", "J18.9"}, {"", ""}},
         "D001",
         {3000, 4520.50, 1200, 0, 0, 1500, 2700, 1200, 0, 0, 1500, 1820.50, 0, 0, 0}},
        {"2010000201",
         "100002",
         "GARCIA",
         "ANA",
         "LOPEZ",
         "45 MABINI ST.",
         "SAN ISIDRO",
         "4001",
         "34",
         "F",
         "S",
         "D",
         "I",
         "2010-05-03T19:15:00",
         "2010-05-08T11:00:00",
         "0323456789",
         "1",
         "DENGUE FEVER",
         {{"DENGUE HEMORRHAGIC FEVER GRADE II", "A91"}, {"THROMBOCYTOPENIA", ""}},
         "D003",
         {3750, 6100, 2850, 0, 0, 2000, 4000, 2850, 0, 0, 1750, 2100, 0, 0, 0}},
        {"2024000302",
         "100007",
         "MENDOZA",
         "RAMON",
         "AQUINO",
         "5 JACINTO ST.",
         "SAN ROQUE",
         "4004",
         "53",
         "M",
         "",
         "D",
         "C",
         "2024-02-05T22:10:00",
         "2024-02-10T10:00:00",
         "0345678901",
         "1",
         "ACUTE APPENDICITIS",
         {{"ACUTE APPENDICITIS", "K35.8"}, {"", ""}},
         "D002",
         {7500, 9800, 0, 25000, 0, 7500, 9800, 0, 6700, 0, 0, 0, 0, 18300, 0}},
    };
    for (const auto &c : claims) {
        // The discharge time serves three columns: DcrDate and DateEncoded keep the hour, while
        // ClaimDate gets the day alone through dayOf.
        exec(cn,
             "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, "
             "ZipCode, Age, Sex, Relationship, PatientCondition, CaseType, PTB, AdmDate, DcrDate, ClaimDate, "
             "MemberNumber, MemberType, AdmittingDiagnosis, EncoderID, DateEncoded, isFiled) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 'CLERK', ?, 1)",
             {t(c.idNum),  t(c.hospNum), t(c.last),   t(c.first),      t(c.middle), t(c.street),   t(c.barangay),
              t(c.zip),    t(c.age),     t(c.sex),    t(c.rel),        t(c.cond),   t(c.caseType), when(c.adm),
              when(c.dcr), dayOf(c.dcr), t(c.member), t(c.memberType), t(c.admDx),  when(c.dcr)});
        // Repeats the relationship stored in the claim row, so both must come from the same rel.
        exec(cn, "INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, ?, ?)",
             {t(c.idNum), t(c.member), t(c.rel)});
        // The number rises only for a diagnosis that is inserted, so DiagID has no gaps. The 2010
        // claim gets 1 and 2, the other two claims only 1; claimform.cpp relies on this when it
        // updates DiagID 1 of 2024000302.
        int line = 0;
        for (const auto &d : c.dx)
            if (*d[0])
                exec(cn, "INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, ?, ?, ?)",
                     {t(c.idNum), ++line, t(d[0]), t(d[1])});
        // The name is left empty on purpose of this order of work: doctorTexts in claimform.cpp
        // fills it from the doctor master by DocCode. The fee splits as 3000 = 1500 + 1500.
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
             "DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES (?, 'P', 1, ?, ?, 'DAILY VISIT', ?, 3000, 1500, "
             "1500)",
             {t(c.idNum), t(c.doctor), QString(), dayOf(c.dcr)});
        // The IDNum comes first and then the fifteen amounts in array order, which is also the
        // column order of the insert below.
        const QVariantList a{t(c.idNum),    c.amounts[0],  c.amounts[1],  c.amounts[2], c.amounts[3], c.amounts[4],
                             c.amounts[5],  c.amounts[6],  c.amounts[7],  c.amounts[8], c.amounts[9], c.amounts[10],
                             c.amounts[11], c.amounts[12], c.amounts[13], c.amounts[14]};
        exec(cn,
             "INSERT INTO Solvanta.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "ActualOutside, HospitalRoomBoard, HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, "
             "PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientOutside) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             a);
        // The stored computation has no outside columns, so indexes 4, 9 and 14 are skipped.
        // Passing the amounts straight through would shift each later figure by one column. Both
        // packages are 1, the one named NONE.
        exec(cn,
             "INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, PackageID, "
             "PackageIDSecondary, isPTB, CaseType, RUV, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
             "MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR) "
             "VALUES (?, ?, 'CLERK', ?, '1', '1', 'N', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {t(c.idNum), t(c.hospNum), when(c.dcr), t(c.caseType), c.amounts[0], c.amounts[1], c.amounts[2],
              c.amounts[3], c.amounts[5], c.amounts[6], c.amounts[7], c.amounts[8], c.amounts[10], c.amounts[11],
              c.amounts[12], c.amounts[13]});
    }
    // Pays the first claim's hospital shares: 1500 + 2700 + 1200 = 5400, of which 108 is tax and
    // 5292 is received. A change to that claim's amounts has to be carried over to this row.
    exec(cn,
         "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, DatePaid, UserID, DateEntered) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 0, ?, 'CLERK', ?)",
         {QStringLiteral("2008000101"), QStringLiteral("OR-0008812"), 5292.0, 108.0, 1500.0, 2700.0, 1200.0,
          when("2008-09-01T00:00:00"), when("2008-09-01T09:00:00")});
    // Takes the same receipt number, entry time and net amount as the payment row above, so the
    // two calls must be kept in step.
    insurerReceipt(cn, QStringLiteral("OR-0008812"), QDateTime(QDate(2008, 9, 1), QTime(9, 0)), 5292.00);
}

} // namespace claims_demo

// Stands outside claims_demo because claimform.cpp calls it too. Only the first ten characters are
// parsed, so 2010-05-04T10:00:00 becomes 4 May 2010 without a time.
QVariant dayOf(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso).left(10), Qt::ISODate);
}

// Meant for a database without these rows: nearly everything is a plain INSERT with fixed keys,
// and nothing checks for earlier ones. Code tables go in first and claims last, after the
// patients, doctors and members they name. fillClaimForm builds on the result and must follow.
void fillClaims(db::Connection &cn)
{
    claims_demo::reference(cn);
    claims_demo::people(cn);
    claims_demo::buildFileSections(cn);
    claims_demo::savedClaims(cn);
}

} // namespace database::demo
