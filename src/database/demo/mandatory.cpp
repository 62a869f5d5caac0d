/*
 * Fills the demo database with one month of hospital stays and with the report record saved for
 * that month. Two constant tables drive it. The stays are written first, each as a patient, an
 * admission and a history, plus a coded procedure and a claim where the table has them. The saved
 * rows follow, and a last pass adds blank rows until each section is full. The saved counts are
 * typed in, not computed from the stays, so a change to one table has to be carried into the other
 * by hand.
 */
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDateTime>

namespace database::demo {

namespace mandatory_demo {

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// The demo month of the mandatory report and the monthly summary: May 2024. Discharges
// with and without a claim, deaths, operations coded by the medical records section and
// newborns, and the saved record of the month.
struct Stay
{
    // The birth text must be in ISO form, such as 1990-03-12, because it is parsed with
    // Qt::ISODate and another form gives an invalid date. The last six digits of idNum also build
    // a claim's member number, so they must differ between patients.
    const char *idNum, *hospNum, *last, *first, *sex, *birth;
    int admDay, dcrDay;    // days of May 2024; 0: still in the hospital; admitted in April when negative
    const char *condition; // "1" improved, "4" expired
    // Serves as the admitting diagnosis too; an open stay stores it only there and passes a null
    // final diagnosis.
    const char *finalDx;
    const char *procedure; // coded by the medical records section, or null
    bool claim;            // a claim with the insurer
};

// The saved rows below can be traced back to these entries. Pneumonia has three discharges, one
// with a claim and two without, hence 1 and 2 in section A. Dengue fever counts 1 and 0, since its
// second patient is still in the hospital. The stay admitted in April counts because it was
// discharged on 3 May.
const Stay stays[] = {
    {"2024005001", "205001", "AGUSTIN", "MARIA", "F", "1990-03-12", 2, 5, "1", "NORMAL SPONTANEOUS DELIVERY",
     "NORMAL SPONTANEOUS VAGINAL DELIVERY", true},
    {"2024005002", "205002", "AGUSTIN", "BABY GIRL", "F", "2024-05-03", 3, 5, "1", "LIVE BIRTH, SINGLETON", nullptr,
     true},
    {"2024005003", "205003", "BERNARDO", "ANA", "F", "1987-07-22", 6, 10, "1", "COMMUNITY ACQUIRED PNEUMONIA", nullptr,
     true},
    {"2024005004", "205004", "CASTRO", "PEDRO", "M", "1955-01-30", 4, 9, "1", "COMMUNITY ACQUIRED PNEUMONIA", nullptr,
     false},
    {"2024005005", "205005", "DIZON", "ROSA", "F", "1979-11-02", 8, 12, "1", "ACUTE APPENDICITIS", "APPENDECTOMY",
     true},
    {"2024005006", "205006", "ESTRADA", "LUIS", "M", "1999-06-15", 9, 13, "1", "ACUTE APPENDICITIS", "APPENDECTOMY",
     false},
    {"2024005007", "205007", "FLORES", "CARMEN", "F", "1992-09-09", 11, 14, "1", "ACUTE GASTROENTERITIS", nullptr,
     false},
    {"2024005008", "205008", "GARCIA", "RAMON", "M", "1948-04-18", 12, 20, "4", "CEREBROVASCULAR ACCIDENT, INFARCT",
     nullptr, true},
    {"2024005009", "205009", "HERRERA", "LINDA", "F", "1985-02-27", 15, 18, "1", "CHOLELITHIASIS", "CHOLECYSTECTOMY",
     true},
    {"2024005010", "205010", "IBARRA", "JOSE", "M", "1940-12-05", 16, 22, "4", "COMMUNITY ACQUIRED PNEUMONIA", nullptr,
     false},
    {"2024005011", "205011", "JAVIER", "ELENA", "F", "1994-08-19", 18, 21, "1", "PREVIOUS CAESAREAN SECTION",
     "LOW SEGMENT CAESAREAN SECTION", true},
    {"2024005012", "205012", "JAVIER", "BABY BOY", "M", "2024-05-19", 19, 21, "1", "LIVE BIRTH, SINGLETON", nullptr,
     false},
    {"2024005013", "205013", "LORENZO", "ALMA", "F", "1961-05-25", 20, 26, "1", "DENGUE FEVER", nullptr, true},
    {"2024005014", "205014", "MENDOZA", "CARLOS", "M", "1970-10-10", -25, 3, "1", "HYPERTENSIVE URGENCY", nullptr,
     true},
    {"2024005015", "205015", "NAVARRO", "TERESA", "F", "1988-01-14", 27, 0, "", "DENGUE FEVER", nullptr, false},
    {"2024005016", "205016", "OCAMPO", "DANTE", "M", "1975-03-03", 29, 0, "", "URINARY TRACT INFECTION", nullptr, true},
};

// Positive days are dates of May, others are offsets from 1 May: -1 is 30 April and -25 is 6
// April. Zero would come out as 1 May, so the caller must turn a discharge day of 0 into a null
// before it gets here.
QDateTime mayDay(int day, int hour)
{
    return day > 0 ? QDateTime(QDate(2024, 5, day), QTime(hour, 0))
                   : QDateTime(QDate(2024, 5, 1).addDays(day), QTime(hour, 0));
}

// The saved record of May 2024: the seven sections as the staff corrected them, 39 rows.
struct SavedRow
{
    const char *code;
    int row;
    const char *description;
    int nhip, nonNhip;
};

const SavedRow saved[] = {
    {"A", 1, "COMMUNITY ACQUIRED PNEUMONIA", 1, 2},
    {"A", 2, "ACUTE APPENDICITIS", 1, 1},
    {"A", 3, "LIVE BIRTH, SINGLETON", 1, 1},
    {"A", 4, "ACUTE GASTROENTERITIS", 0, 1},
    {"A", 5, "CEREBROVASCULAR ACCIDENT, INFARCT", 1, 0},
    {"A", 6, "CHOLELITHIASIS", 1, 0},
    {"A", 7, "DENGUE FEVER", 1, 0},
    {"A", 8, "HYPERTENSIVE URGENCY", 1, 0},
    {"A", 9, "NORMAL SPONTANEOUS DELIVERY", 1, 0},
    {"A", 10, "PREVIOUS CAESAREAN SECTION", 1, 0},
    {"B", 1, "APPENDECTOMY", 1, 1},
    {"B", 2, "CHOLECYSTECTOMY", 1, 0},
    {"B", 3, "LOW SEGMENT CAESAREAN SECTION", 1, 0},
    {"B", 4, "NORMAL SPONTANEOUS VAGINAL DELIVERY", 1, 0},
    {"H", 1, "BILATERAL TUBAL LIGATION", 1, 0},
    {"H", 2, "VASECTOMY", 0, 0},
    {"I", 1, "TOTAL NUMBER OF DELIVERIES", 2, 0},
    {"I", 2, "TOTAL NUMBER OF CEASARIAN CASES", 1, 0},
    {"E", 1, "PREVIOUS CAESAREAN SECTION", 1, 0},
    {"F", 1, "CEREBROVASCULAR ACCIDENT, INFARCT", 1, 0},
    {"F", 2, "COMMUNITY ACQUIRED PNEUMONIA", 0, 1},
    {"G", 1, "NO ICU BED AVAILABLE", 0, 1},
    {"G", 2, "PATIENT`S REQUEST FOR A TERTIARY HOSPITAL", 1, 0},
};

} // namespace mandatory_demo

// Demonstration rows of the mandatory monthly hospital report and the monthly summary.
void fillMandatory(db::Connection &cn)
{
    using namespace mandatory_demo;
    for (const Stay &s : stays) {
        cn.Execute(t("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
                     "VALUES (?, ?, ?, '', ?, ?)"),
                   {t(s.hospNum), t(s.last), t(s.first), t(s.sex),
                    QDateTime(QDate::fromString(t(s.birth), Qt::ISODate), QTime(6, 0))});
        // An empty QVariant stands for no discharge. The same value goes into the admission and
        // the claim, so the two agree on who is still in the hospital.
        const QVariant dcr = s.dcrDay == 0 ? QVariant() : QVariant(mayDay(s.dcrDay, 10));
        cn.Execute(t("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, AttendingDr1, "
                     "PatientCondition, isAdjust) VALUES (?, ?, ?, ?, '206', 'D004', ?, 0)"),
                   {t(s.idNum), t(s.hospNum), mayDay(s.admDay, 8), dcr, t(s.condition)});
        cn.Execute(
            t("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, ?, ?)"),
            {t(s.idNum), t(s.finalDx), s.dcrDay == 0 ? QString() : t(s.finalDx)});
        if (s.procedure)
            cn.Execute(t("INSERT INTO Patient_Data.tbMRProcedure (IDNum, LineNo, RVSCode, Description) "
                         "VALUES (?, 1, '', ?)"),
                       {t(s.idNum), t(s.procedure)});
        // Condition "4" becomes "E" on the claim and anything else "D", including the empty
        // condition of an open stay. The member number joins 0345 to the last six digits of the
        // stay, so 2024005001 gives 0345005001.
        if (s.claim)
            cn.Execute(t("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Sex, "
                         "PatientCondition, AdmDate, DcrDate, MemberNumber, MemberType) "
                         "VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, '1')"),
                       {t(s.idNum), t(s.hospNum), t(s.last), t(s.first), t(s.sex),
                        t(s.condition) == QLatin1String("4") ? t("E") : t("D"), mayDay(s.admDay, 8), dcr,
                        t("0345") + t(s.idNum).right(6)}); // each patient his own member
    }
    for (const SavedRow &r : saved)
        cn.Execute(t("INSERT INTO Solvanta.tbMedStatisticsReport (StartDate, EndDate, TransType, Description, NHIP, "
                     "NONNHIP, RowNumber) VALUES ('05/01/2024', '05/31/2024', ?, ?, ?, ?, ?)"),
                   {t(r.code), t(r.description), r.nhip, r.nonNhip, r.row});
    // The rows of the sections the staff left blank: a saved record is always complete.
    const std::pair<const char *, int> sections[] = {{"A", 10}, {"B", 10}, {"H", 2}, {"I", 2},
                                                     {"E", 5},  {"F", 5},  {"G", 5}};
    for (const auto &[code, rows] : sections)
        for (int row = 1; row <= rows; ++row) {
            // The codes are compared as QString, since comparing the char pointers would test
            // addresses and not text. Section B has four saved rows, so its rows 5 to 10 are
            // written here with an empty description and zero counts; section A is full and gets
            // none.
            bool written = false;
            for (const SavedRow &r : saved)
                written = written || (t(r.code) == t(code) && r.row == row);
            if (!written)
                cn.Execute(t("INSERT INTO Solvanta.tbMedStatisticsReport (StartDate, EndDate, TransType, Description, "
                             "NHIP, NONNHIP, RowNumber) VALUES ('05/01/2024', '05/31/2024', ?, '', 0, 0, ?)"),
                           {t(code), row});
        }
}

} // namespace database::demo
