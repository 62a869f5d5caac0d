/*
 * Fills a database with repeatable made-up rows for benchmarks: patients, members, confinements
 * and claims, then reference lists, then payments. Each fill first probes which tables and columns
 * the schema has, then checks that its first key is unused, and only then writes in batches
 * through Insert, which holds rows until they are flushed before a commit. People are computed
 * from the seed and a number, while the other choices come from one random stream or from a serial
 * number, so the order of draws is part of the result. Payments need computed claims, so fill must
 * run first with amounts on.
 */
#include "largedata.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <random>
#include <vector>

namespace largedata {

namespace largedata_impl {

// The lists' lengths and order feed pick, so adding or moving an entry changes the people a given
// seed produces. One name holds an apostrophe and one a space, which bound parameters carry
// unchanged.
const char *const lastNames[] = {"SANTOS",     "REYES",   "CRUZ",      "BAUTISTA", "OCAMPO",   "GARCIA",
                                 "MENDOZA",    "TORRES",  "TOMAS",     "ANDRADA",  "CASTILLO", "FLORES",
                                 "VILLANUEVA", "RAMOS",   "CASTRO",    "RIVERA",   "AQUINO",   "NAVARRO",
                                 "SALAZAR",    "MERCADO", "DELA CRUZ", "O'NEIL"};
const char *const firstNames[] = {"JOSE",   "MARIA",   "JUAN",    "ANA",    "PEDRO",   "ROSA",    "MIGUEL",
                                  "ELENA",  "RAMON",   "LUZ",     "CARLOS", "TERESA",  "ANTONIO", "GLORIA",
                                  "MANUEL", "CORAZON", "RICARDO", "LORNA",  "EDUARDO", "NENITA"};
const char *const streets[] = {"Rizal Ave.",    "Mabini St.", "Bonifacio St.", "Luna St.",
                               "Del Pilar St.", "Burgos St.", "Quezon Blvd.",  "Aguinaldo Hwy."};
const char *const towns[] = {"San Isidro", "Sta. Cruz", "Calamba", "Los Banos", "Bay", "Pila", "Victoria"};

// A whole number from low to high. The engines' output is fixed by their definitions; the
// standard library's distributions are not, so the rows are drawn without them.
template<class Engine> qint64 draw(Engine &rng, qint64 low, qint64 high)
{
    // Both ends are included: draw(rng, 1, 14) takes the remainder by 14 and adds 1, so an output
    // of 20 gives 7. The range must hold at least one number, because high = low - 1 would divide
    // by zero.
    return low + qint64(rng() % std::uint64_t(high - low + 1));
}

// The array is taken by reference so that its length N is deduced, and a longer list needs no
// other change. One call uses exactly one output of the engine.
template<class Engine, size_t N> QString pick(Engine &rng, const char *const (&list)[N])
{
    return QString::fromUtf8(list[draw(rng, 0, qint64(N) - 1)]);
}

// SplitMix64: a patient's facts come from the seed and the patient's number alone, so a
// confinement names its patient without a million patients held in memory.
struct Mix
{
    // The whole generator is this one number, so making a fresh one for each person costs next to
    // nothing.
    std::uint64_t state;
    std::uint64_t operator()()
    {
        // The state moves on by a fixed step and only a copy of it is scrambled. The unsigned
        // arithmetic wraps at 64 bits, which the algorithm relies on.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Facts of one generated person, worked out again whenever they are needed and not kept in a list.
struct Person
{
    QString last, first, middle, sex;
    QDate born;
    QString street, town;
};

// The same seed and index give the same person, so a confinement repeats the name, sex and address
// stored for its patient without a query. The draws below must keep their order, or every later
// field changes.
Person person(std::uint64_t seed, qint64 index)
{
    // The seed is multiplied before the index is added, so close seeds do not simply yield the
    // same people shifted by a few places.
    Mix rng{seed * 0xD1342543DE82EF95ull + std::uint64_t(index)};
    Person p;
    p.last = pick(rng, lastNames);
    p.first = pick(rng, firstNames);
    p.middle = pick(rng, lastNames);
    p.sex = draw(rng, 0, 1) ? QStringLiteral("M") : QStringLiteral("F");
    // Birth dates run from 1 January 1930 to 8 May 2020, which is 33,000 days later.
    p.born = QDate(1930, 1, 1).addDays(draw(rng, 0, 33000));
    // Drawn in a statement of its own, so the house number is taken from the generator before the
    // street, whatever order the arguments below are evaluated in.
    const qint64 number = draw(rng, 1, 999);
    p.street = QStringLiteral("%1 %2").arg(number).arg(pick(rng, streets));
    p.town = pick(rng, towns);
    return p;
}

// One table as this schema has it: the columns of our list that exist.
struct Target
{
    QString table;
    // Keys first, then the optional columns that were found; Insert binds its values in this
    // order.
    QStringList columns;
    // Stays false until all the key columns are found, and an Insert made from such a target
    // writes nothing.
    bool present = false;
};

// Asks the database itself, which works alike on each engine. The names go into the statement as
// text because a parameter cannot stand for an identifier; the callers pass literals. On
// PostgreSQL a failed statement spoils an open transaction, so the fills probe before they begin
// their first one.
bool hasColumn(db::Connection &cn, const QString &table, const QString &column)
{
    try {
        // The condition is never true, so no rows come back even from a huge table; the statement
        // only has to be accepted.
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(column, table));
        return true;
    } catch (const db::Error &) {
        // Whatever database error the query raises counts as a column that is not there.
        return false;
    }
}

// Keys are required and optional columns are not. The first key not found ends the probe with one
// note in skipped, while an optional column that is not found is left out without a note.
Target probe(db::Connection &cn, const QString &table, const QStringList &keys, const QStringList &optional,
             QStringList &skipped)
{
    Target t{table, {}, false};
    for (const QString &k : keys) {
        if (!hasColumn(cn, table, k)) {
            skipped << QStringLiteral("%1: no table or no column %2 in this database yet").arg(table, k);
            return t;
        }
        t.columns << k;
    }
    for (const QString &c : optional)
        if (hasColumn(cn, table, c))
            t.columns << c;
    t.present = true;
    return t;
}

// The rows of one table, sent through statements prepared once: many rows per statement
// (fewer round trips to a server), the rest of a batch one by one.
class Insert
{
public:
    // 50 rows allow up to 19 columns, as 19 x 50 = 950 values. The widest target in use, the
    // computation with its amounts, has 18 columns and so sends 900. A twentieth column would need
    // a smaller number here.
    static constexpr int rowsPerStatement = 50; // within SQLite's oldest limit of 999 values

    // Prepares a statement for 50 rows and one for a single row. With an absent target it stays
    // inactive, and run and flush then do nothing, so callers need not test each table. The
    // statements belong to cn's database, so the object must not outlive the connection.
    Insert(db::Connection &cn, const Target &t) : m_driver(cn.driver()), m_table(t.table), m_columns(t.columns)
    {
        if (!t.present)
            return;
        m_many = prepare(cn, rowsPerStatement);
        m_one = prepare(cn, 1);
        m_active = true;
    }
    bool active() const { return m_active; }

    // Values by column name; a column this schema lacks is not sent.
    void run(const QHash<QString, QVariant> &row)
    {
        // Without this check rows for an absent table would pile up with no statement to send
        // them.
        if (!m_active)
            return;
        // Goes by the table's columns and not by the row's entries: extra entries are ignored, so
        // one row can serve several tables, and a column without an entry gets an empty value,
        // stored as NULL.
        for (const QString &c : m_columns)
            m_pending << db::dialect::bindable(m_driver, row.value(c));
        // True when exactly 50 rows are held; with 10 columns that is 500 values.
        if (m_pending.size() == rowsPerStatement * m_columns.size()) {
            send(m_many, m_pending);
            m_pending.clear();
        }
    }

    // Sends what is held; before each commit.
    void flush()
    {
        // Steps through the flat list one row at a time: 230 held values and 10 columns make 23
        // single-row inserts. The class has no destructor that sends, so rows not flushed are
        // lost.
        const qsizetype width = m_columns.size();
        for (qsizetype at = 0; at < m_pending.size(); at += width)
            send(m_one, m_pending.mid(at, width));
        m_pending.clear();
    }

private:
    // Builds one group of marks for each row: two columns and three rows give (?, ?), (?, ?), (?,
    // ?). Failure to prepare throws at once, before a fill has written any rows through it.
    QSqlQuery prepare(db::Connection &cn, int rows)
    {
        QStringList marks;
        for (int i = 0; i < m_columns.size(); ++i)
            marks << QStringLiteral("?");
        const QString one = QStringLiteral("(%1)").arg(marks.join(QStringLiteral(", ")));
        QStringList all;
        for (int r = 0; r < rows; ++r)
            all << one;
        // Keeps only the head of the statement, without the marks, for use in error messages. Both
        // calls from the constructor produce the same head, so the second does no harm to the
        // first.
        m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
        QSqlQuery q(cn.qt());
        if (!q.prepare(db::dialect::translate(m_driver, m_sql + all.join(QStringLiteral(", ")))))
            throw db::Error(QStringLiteral("%1: %2").arg(m_table, q.lastError().text()), m_sql);
        return q;
    }

    // Binds by position, so the number of values has to match the marks of the statement passed:
    // 50 rows for m_many, one row for m_one. The prepared statement is reused with new values each
    // time.
    void send(QSqlQuery &q, const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            throw db::Error(QStringLiteral("%1: %2").arg(m_table, q.lastError().text()), m_sql);
    }

    db::Driver m_driver;
    QString m_table;
    QStringList m_columns;
    QString m_sql;
    QSqlQuery m_many, m_one;
    // Values of the held rows, one row after another without separators. Between calls the length
    // is a multiple of the column count and less than 50 rows' worth.
    QVariantList m_pending;
    bool m_active = false;
};

// Picked by serial number and not by a draw, so changing the length alters which admission has
// which diagnosis but leaves the random stream alone.
const char *const diagnoses[] = {"COMMUNITY ACQUIRED PNEUMONIA",
                                 "ACUTE GASTROENTERITIS",
                                 "DENGUE FEVER",
                                 "URINARY TRACT INFECTION",
                                 "HYPERTENSIVE URGENCY",
                                 "ACUTE APPENDICITIS",
                                 "CHOLELITHIASIS",
                                 "BRONCHIAL ASTHMA",
                                 "TYPHOID FEVER",
                                 "CEREBROVASCULAR ACCIDENT",
                                 "CONGESTIVE HEART FAILURE",
                                 "DIABETES MELLITUS TYPE 2",
                                 "NORMAL SPONTANEOUS DELIVERY",
                                 "PULMONARY TUBERCULOSIS",
                                 "CHRONIC KIDNEY DISEASE",
                                 "LEPTOSPIROSIS"};
const char *const operations[] = {"APPENDECTOMY",
                                  "CHOLECYSTECTOMY",
                                  "LOW SEGMENT CAESAREAN SECTION",
                                  "HERNIORRHAPHY",
                                  "BILATERAL TUBAL LIGATION",
                                  "DILATATION AND CURETTAGE",
                                  "OPEN REDUCTION INTERNAL FIXATION",
                                  "TONSILLECTOMY",
                                  "CIRCUMCISION",
                                  "EXCISION OF MASS",
                                  "THYROIDECTOMY",
                                  "MASTECTOMY"};

// A claim's amounts from its serial number (no draws, so the other rows stay the same): the
// charges by category, the insurer's share of each within a ceiling of its own, the rest the
// patient's; the hospital's charges are the actual ones. Whole pesos and fifty centavos.
void addAmounts(QHash<QString, QVariant> &row, qint64 serial, bool admitted, const QDateTime &discharged)
{
    // The name is the ending of four columns, so RoomBoard fills ActualRoomBoard,
    // HospitalRoomBoard, MedRoomBoard and PatientRoomBoard. fill builds its column lists from the
    // same four endings.
    struct Part
    {
        const char *name;
        qint64 most;    // the charge's highest amount, in centavos
        qint64 ceiling; // the insurer's share at most
    };
    const Part parts[] = {{"RoomBoard", 2000000, 900000},
                          {"Drug", 4000000, 1500000},
                          {"Others", 3000000, 1000000},
                          {"OR", 5000000, 2000000}};
    qint64 mix = serial;
    for (const Part &p : parts) {
        mix = (mix * 2654435761LL + 97) % 1000003;
        // Dividing by 50 and multiplying back keeps charges to steps of fifty centavos. For serial
        // 13 and an admission, the drug step has mix = 156243; modulo 80,000 that leaves 76243,
        // and times 50 it is 3,812,150 centavos, or 38,121.50. A visit has a charge only under
        // Others.
        qint64 actual = admitted || QLatin1String(p.name) == QLatin1String("Others") ? (mix % (p.most / 50)) * 50 : 0;
        // The same test on the serial decides in fill which admissions get an operation row, so
        // the two conditions must stay alike.
        if (QLatin1String(p.name) == QLatin1String("OR") && serial % 3 != 0)
            actual = 0; // only the operated admissions have operating-room charges
        // Worked out in whole centavos, so the two shares add up to the charge exactly; division
        // by 100 comes last. The drug charge of 38,121.50 meets its ceiling of 15,000.00, leaving
        // the patient 23,121.50.
        const qint64 share = qMin(actual, p.ceiling);
        const QString name = QLatin1String(p.name);
        row.insert(QStringLiteral("Actual") + name, double(actual) / 100.0);
        row.insert(QStringLiteral("Hospital") + name, double(actual) / 100.0);
        row.insert(QStringLiteral("Med") + name, double(share) / 100.0);
        row.insert(QStringLiteral("Patient") + name, double(actual - share) / 100.0);
    }
    // Gives the same type that fill has already put into the row, so the claim and its computation
    // agree: serial 13 gives 4 in both places.
    row.insert(QStringLiteral("MemberType"), QString::number(serial % 5 + 1));
    row.insert(QStringLiteral("UserID"), QStringLiteral("EMP1"));
    row.insert(QStringLiteral("DateComputed"), discharged);
    row.insert(QStringLiteral("FilingCode"), 1);
    row.insert(QStringLiteral("PatientKind"), admitted ? 1 : 2);
}

} // namespace largedata_impl

// Probes the tables, refuses a database filled before, then writes patients, members and
// confinements in that order. Tables the schema lacks are noted in the result and passed over.
// Each batch has its own commit, so an error midway leaves the earlier batches stored.
Result fill(db::Connection &cn, const Options &options, const Progress &progress)
{
    using namespace largedata_impl;
    Result result;
    const Target master = probe(cn, QStringLiteral("Patient_Data.tbMaster"), {QStringLiteral("HospNum")},
                                {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                 QStringLiteral("BirthDate"), QStringLiteral("Sex"), QStringLiteral("HouseStreet"),
                                 QStringLiteral("Barangay")},
                                result.skipped);
    // These three columns are common to the admission, out-patient and claim tables, which is why
    // one row can feed them all.
    const QStringList stay{QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate")};
    const Target patient = probe(cn, QStringLiteral("Patient_Data.tbPatient"), {QStringLiteral("IDNum")},
                                 stay + QStringList{QStringLiteral("AccountNum"), QStringLiteral("RoomID"),
                                                    QStringLiteral("IsHemodialysis"), QStringLiteral("IsRadiotherapy"),
                                                    QStringLiteral("IsChemo"), QStringLiteral("PatientCondition")},
                                 result.skipped);
    // What the medical records section coded: the final diagnosis of every admission and the
    // operation of some.
    const Target history = probe(cn, QStringLiteral("Patient_Data.tbPatientHistory"), {QStringLiteral("IDNum")},
                                 {QStringLiteral("AdmDiagnosis"), QStringLiteral("FinalDiagnosis")}, result.skipped);
    const Target operation = probe(cn, QStringLiteral("Patient_Data.tbMRProcedure"), {QStringLiteral("IDNum")},
                                   {QStringLiteral("LineNo"), QStringLiteral("Description")}, result.skipped);
    const Target outPatient =
        probe(cn, QStringLiteral("Patient_Data.tbOutPatient"), {QStringLiteral("IDNum")},
              stay + QStringList{QStringLiteral("HemoNum"), QStringLiteral("ERNum"), QStringLiteral("IsHemodialysis"),
                                 QStringLiteral("IsRadiotherapy"), QStringLiteral("IsChemo")},
              result.skipped);
    const Target claim =
        probe(cn, QStringLiteral("Solvanta.tbMedPatient"), {QStringLiteral("IDNum")},
              stay + QStringList{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                 QStringLiteral("Sex"), QStringLiteral("Street"), QStringLiteral("Barangay"),
                                 QStringLiteral("MemberType"), QStringLiteral("MemberNumber")},
              result.skipped);
    // A negative count is treated as none. With no members the table is not even probed, so
    // nothing about it appears among the skipped ones.
    const qint64 members = qMax<qint64>(0, options.members);
    const Target member =
        members > 0 ? probe(cn, QStringLiteral("Solvanta.tbMedMember"), {QStringLiteral("MemberNumber")},
                            {QStringLiteral("MemberType"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                             QStringLiteral("MiddleName"), QStringLiteral("Street"), QStringLiteral("Barangay"),
                             QStringLiteral("BirthDate")},
                            result.skipped)
                    : Target{};
    const Target form1 =
        options.form1 ? probe(cn, QStringLiteral("Solvanta.tbMedForm1"), {QStringLiteral("IDNum")},
                              {QStringLiteral("UserID"), QStringLiteral("EntryDate"), QStringLiteral("Cancelled"),
                               QStringLiteral("CancelledRemarks"), QStringLiteral("MemberNumber")},
                              result.skipped)
                      : Target{};
    // The claim's amounts, when asked for: the charges by category and the computation's shares.
    Target charges, computation;
    // Without amounts both targets stay empty, and the two inserts made from them below remain
    // inactive.
    if (options.amounts) {
        QStringList money;
        // Four endings with four beginnings make 16 column names, which the next loop shares out
        // between the two tables.
        for (const char *part : {"RoomBoard", "Drug", "Others", "OR"})
            money << QStringLiteral("Actual%1").arg(QLatin1String(part))
                  << QStringLiteral("Med%1").arg(QLatin1String(part))
                  << QStringLiteral("Patient%1").arg(QLatin1String(part))
                  << QStringLiteral("Hospital%1").arg(QLatin1String(part));
        QStringList chargeColumns, computedColumns;
        for (const QString &c : money) {
            // Actual and Patient columns go to both tables, Hospital ones only to the charges and
            // Med ones only to the computation, which makes 12 for each.
            if (!c.startsWith(QLatin1String("Med")))
                chargeColumns << c;
            if (!c.startsWith(QLatin1String("Hospital")))
                computedColumns << c;
        }
        charges =
            probe(cn, QStringLiteral("Solvanta.tbMedClaim"), {QStringLiteral("IDNum")}, chargeColumns, result.skipped);
        computation = probe(cn, QStringLiteral("Solvanta.tbMedActual"), {QStringLiteral("IDNum")},
                            computedColumns + QStringList{QStringLiteral("HospNum"), QStringLiteral("UserID"),
                                                          QStringLiteral("DateComputed"), QStringLiteral("FilingCode"),
                                                          QStringLiteral("PatientKind")},
                            result.skipped);
    }

    // Generated numbers start at the same place each time, so finding the first one is enough to
    // detect an earlier fill. The check comes before any write, so a refused database is left
    // unchanged.
    if (master.present) {
        const qint64 existing =
            db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                              QVariantList{QString::number(firstHospNum)})
                          .value(0, 0));
        if (existing > 0)
            throw db::Error(QStringLiteral("The database already holds generated patients (hospital number %1). "
                                           "Fill an empty database.")
                                .arg(firstHospNum));
    }

    // Prepared once here and reused for all batches. The ones whose table is absent accept rows
    // and drop them.
    Insert insMaster(cn, master), insPatient(cn, patient), insOut(cn, outPatient), insClaim(cn, claim),
        insHistory(cn, history), insOperation(cn, operation), insCharges(cn, charges), insComputation(cn, computation),
        insMember(cn, member), insForm1(cn, form1);
    // Used for the confinements only; people come from person(), so drawing patients or members
    // does not move this stream.
    std::mt19937_64 rng(options.seed);
    const qint64 patients = qMax<qint64>(0, options.patients);
    // Zero or less asks for the default of three confinements to two patients: 1,000 patients get
    // 1,500.
    const qint64 confinements = options.confinements > 0 ? options.confinements : patients + patients / 2;
    // At least 1, since a batch of 0 would leave the loops below without progress and they would
    // never end.
    const int batch = qMax(1, options.batch);

    // The inner loop moves done forward, so the outer one has no step of its own. With 2,500
    // patients and a batch of 1,000 the commits fall at 1,000, 2,000 and 2,500.
    for (qint64 done = 0; done < patients;) {
        db::Transaction tx(cn);
        const qint64 end = qMin(patients, done + batch);
        for (; done < end; ++done) {
            const Person p = person(options.seed, done);
            insMaster.run({{QStringLiteral("HospNum"), QString::number(firstHospNum + done)},
                           {QStringLiteral("LastName"), p.last},
                           {QStringLiteral("FirstName"), p.first},
                           {QStringLiteral("MiddleName"), p.middle},
                           {QStringLiteral("BirthDate"), p.born},
                           {QStringLiteral("Sex"), p.sex},
                           {QStringLiteral("HouseStreet"), p.street},
                           {QStringLiteral("Barangay"), p.town}});
        }
        // Before the commit, so that the rows still held belong to this transaction.
        insMaster.flush();
        tx.commit();
        // The callback may be empty. It is told only what has already been committed.
        if (progress)
            progress(QStringLiteral("patients"), done, patients);
    }
    // Counts the rows as written only if the table was there, although the loop ran in either
    // case.
    result.patients = master.present ? patients : 0;

    // The insurer's members: people of their own (another stream of the seed), a type each.
    const auto memberNumber = [](qint64 i) { return QString::number(firstMemberNumber + i); };
    // Unlike the patients' loop, this one is not entered at all when the table is absent.
    for (qint64 done = 0; done < members && member.present;) {
        db::Transaction tx(cn);
        const qint64 end = qMin(members, done + batch);
        for (; done < end; ++done) {
            const Person p = person(options.seed ^ 0x3E3BE55ull, done);
            insMember.run({{QStringLiteral("MemberNumber"), memberNumber(done)},
                           {QStringLiteral("MemberType"), QString::number(done % 5 + 1)},
                           {QStringLiteral("LastName"), p.last},
                           {QStringLiteral("FirstName"), p.first},
                           {QStringLiteral("MiddleName"), p.middle},
                           {QStringLiteral("Street"), p.street},
                           {QStringLiteral("Barangay"), p.town},
                           {QStringLiteral("BirthDate"), p.born}});
        }
        insMember.flush();
        tx.commit();
        if (progress)
            progress(QStringLiteral("members"), done, members);
    }
    result.members = member.present ? members : 0;

    // Confinements: two in three are admissions, the rest out-patient visits, admitted from
    // 2008 on so every era of claim forms has its share.
    const QDate first(2008, 1, 1);
    // 6209 days, and as draw includes both ends, admissions fall on any day from 1 January 2008 to
    // 31 December 2024.
    const int span = int(first.daysTo(QDate(2024, 12, 31)));
    // Each confinement needs a patient to belong to; with none, the first draw would have an empty
    // range and divide by zero.
    for (qint64 done = 0; done < confinements && patients > 0;) {
        db::Transaction tx(cn);
        const qint64 end = qMin(confinements, done + batch);
        for (; done < end; ++done) {
            const qint64 who = draw(rng, 0, patients - 1);
            // Computed again from the patient's index, so the claim carries the same name and
            // address as the row in tbMaster.
            const Person p = person(options.seed, who);
            const bool admitted = draw(rng, 0, 2) < 2;
            // One draw per statement: the order of a call's arguments is not fixed, the rows must be.
            const int day = draw(rng, 0, span);
            const int hour = draw(rng, 0, 23);
            const int minute = draw(rng, 0, 59);
            const QDateTime adm(first.addDays(day), QTime(hour, minute));
            // A stay lasts 1 to 14 days and an hour: in on 3 March at 10:15 with a draw of 4 means
            // out on 7 March at 11:15. A visit lasts 1 to 8 hours. Either branch takes exactly one
            // draw, so what follows does not depend on the branch's length.
            const QDateTime dcr =
                admitted ? adm.addDays(draw(rng, 1, 14)).addSecs(3600) : adm.addSecs(draw(rng, 1, 8) * 3600);
            const QString number = QString::number(firstIDNum + done);
            // The letter marks the out-patient numbers. The number before it is already unique,
            // since done never repeats.
            const QString idNum = admitted ? number : number + QStringLiteral("B");
            // One draw from 0 to 19 decides several things: 0, 1 and 2 set the three therapy
            // marks, 3 gives a visit an ERNum, and an admission's room is 200 plus the draw. The
            // remaining values set no mark.
            const int therapy = draw(rng, 0, 19);
            // One row holds the values for all the tables of a confinement; each Insert takes the
            // columns it knows. That is why entries meant for different tables are mixed here.
            QHash<QString, QVariant> row{{QStringLiteral("IDNum"), idNum},
                                         {QStringLiteral("HospNum"), QString::number(firstHospNum + who)},
                                         {QStringLiteral("AdmDate"), adm},
                                         {QStringLiteral("DcrDate"), dcr},
                                         {QStringLiteral("IsHemodialysis"), therapy == 0 ? 1 : 0},
                                         {QStringLiteral("IsRadiotherapy"), therapy == 1 ? 1 : 0},
                                         {QStringLiteral("IsChemo"), therapy == 2 ? 1 : 0},
                                         {QStringLiteral("LastName"), p.last},
                                         {QStringLiteral("FirstName"), p.first},
                                         {QStringLiteral("MiddleName"), p.middle},
                                         {QStringLiteral("Sex"), p.sex},
                                         {QStringLiteral("Street"), p.street},
                                         {QStringLiteral("Barangay"), p.town}};
            // The clinical fields come from the number, not from the draws, so the rows drawn
            // before they were added stay the same.
            const qint64 serial = done * 7919 + 13;
            // Serial 13, that of the first confinement, gives 23-000000013. This number is
            // replaced further down when members are generated.
            row.insert(QStringLiteral("MemberNumber"),
                       QStringLiteral("%1-%2").arg(10 + serial % 90).arg(serial % 1000003, 9, 10, QLatin1Char('0')));
            row.insert(QStringLiteral("MemberType"), QString::number(1 + serial % 5));
            bool claimed = true;
            if (admitted) {
                row.insert(QStringLiteral("AccountNum"), QStringLiteral("A%1").arg(number));
                row.insert(QStringLiteral("RoomID"), QStringLiteral("%1").arg(200 + therapy));
                row.insert(QStringLiteral("PatientCondition"),
                           serial % 37 == 0 ? QStringLiteral("4") : QStringLiteral("1"));
                // Serial 13 takes entry 13 % 16 = 13 of the diagnoses, and the operation below
                // entry 13 % 12 = 1. The same diagnosis is used for admission and discharge.
                const QString diagnosis = QString::fromLatin1(diagnoses[serial % qint64(std::size(diagnoses))]);
                row.insert(QStringLiteral("AdmDiagnosis"), diagnosis);
                row.insert(QStringLiteral("FinalDiagnosis"), diagnosis);
                row.insert(QStringLiteral("LineNo"), 1);
                row.insert(QStringLiteral("Description"),
                           QString::fromLatin1(operations[serial % qint64(std::size(operations))]));
                insPatient.run(row);
                insHistory.run(row);
                // The description is in the row of each admission, but only a serial divisible by
                // 3 is written as an operation. Serial 7932 is one of these, 13 is not.
                if (serial % 3 == 0)
                    insOperation.run(row);
                // Counted only if the table exists, so the result reports rows written and not
                // rows made up.
                result.admissions += insPatient.active() ? 1 : 0;
                // Visits keep the true set above. The second confinement has serial 7932, which 4
                // divides, so as an admission it gets no claim, no form and no amounts.
                claimed = serial % 4 != 0; // a quarter of the admissions have no claim
            } else {
                // A visit gets one of these numbers only for its own therapy value, and an empty
                // string otherwise.
                row.insert(QStringLiteral("HemoNum"), therapy == 0 ? QStringLiteral("H%1").arg(number) : QString());
                row.insert(QStringLiteral("ERNum"), therapy == 3 ? QStringLiteral("E%1").arg(number) : QString());
                insOut.run(row);
                result.visits += insOut.active() ? 1 : 0;
            }
            // The remainder is below the member count, so the number belongs to a generated
            // member: with 100 members serial 7932 takes the one at index 32. It has to be set
            // before the form and the claim are written, so both name the same member.
            if (claimed && members > 0)
                row.insert(QStringLiteral("MemberNumber"), memberNumber(serial % members));
            if (claimed && form1.present) {
                // One serial in fifty is cancelled. The remark goes with the mark, and forms that
                // stand have an empty one.
                const bool cancelled = serial % 50 == 0;
                row.insert(QStringLiteral("UserID"), QStringLiteral("EMP1"));
                row.insert(QStringLiteral("EntryDate"), dcr.addDays(1));
                row.insert(QStringLiteral("Cancelled"), cancelled ? QStringLiteral("1") : QStringLiteral("0"));
                row.insert(QStringLiteral("CancelledRemarks"),
                           cancelled ? QStringLiteral("MEMBER NOT ELIGIBLE") : QString());
                insForm1.run(row);
                ++result.form1;
            }
            // The amounts are added to the shared row and sent to two tables: the charges and the
            // computation take different columns of it.
            if (claimed && options.amounts) {
                addAmounts(row, serial, admitted, dcr);
                insCharges.run(row);
                insComputation.run(row);
                result.computed += insComputation.active() ? 1 : 0;
            }
            if (claimed)
                insClaim.run(row);
        }
        // Every insert used in the loop is flushed before the commit. One left out would carry its
        // last rows into the next transaction, and after the final batch would lose them. A new
        // table needs its line here too.
        insCharges.flush();
        insComputation.flush();
        insForm1.flush();
        insPatient.flush();
        insHistory.flush();
        insOperation.flush();
        insOut.flush();
        insClaim.flush();
        tx.commit();
        if (progress)
            progress(QStringLiteral("confinements"), done, confinements);
    }
    return result;
}

} // namespace largedata

namespace largedata {

namespace largedata_reference {

// The lists below feed the random stream of the reference data through pick; changing their length
// changes the descriptions a seed gives.
const char *const medicines[] = {"PARACETAMOL", "AMOXICILLIN", "CEFTRIAXONE",   "METFORMIN",     "LOSARTAN",
                                 "AMLODIPINE",  "OMEPRAZOLE",  "SALBUTAMOL",    "IBUPROFEN",     "CEFUROXIME",
                                 "FUROSEMIDE",  "RANITIDINE",  "DEXAMETHASONE", "METRONIDAZOLE", "GENTAMICIN",
                                 "TRAMADOL",    "INSULIN",     "HEPARIN"};
const char *const strengths[] = {"5MG", "10MG", "25MG", "50MG", "100MG", "250MG", "500MG", "1G", "2G", "40MG/ML"};
const char *const forms[] = {"TABLET", "CAPSULE", "VIAL", "AMPULE", "SYRUP 60ML", "SUSPENSION", "NEBULE"};
const char *const supplies[] = {"SYRINGE", "IV CANNULA",    "SURGICAL GLOVES", "GAUZE PAD",    "FOLEY CATHETER",
                                "SUTURE",  "NASAL CANNULA", "URINE BAG",       "ADHESIVE TAPE"};
const char *const sizes[] = {"SMALL", "MEDIUM", "LARGE", "G18", "G20", "G22", "3CC", "5CC", "10CC", "4X4"};
const char *const services[] = {"MONITOR USE", "PUMP USE",       "ROOM FEE", "NURSING CARE",  "DRESSING",
                                "OXYGEN",      "VENTILATOR USE", "SUCTION",  "PROCEDURE FEE", "TRANSPORT"};
const char *const otherSections[] = {"MS", "OR", "DR", "ER", "NS"};

const char *const systems[] = {"INTEGUMENTARY SYSTEM",  "MUSCULOSKELETAL SYSTEM", "RESPIRATORY SYSTEM",
                               "CARDIOVASCULAR SYSTEM", "DIGESTIVE SYSTEM",       "URINARY SYSTEM",
                               "MALE GENITAL SYSTEM",   "FEMALE GENITAL SYSTEM",  "MATERNITY CARE AND DELIVERY",
                               "ENDOCRINE SYSTEM",      "NERVOUS SYSTEM",         "EYE AND OCULAR ADNEXA"};
const char *const regions[] = {"HEAD", "NECK", "THORAX", "ABDOMEN", "PELVIS", "UPPER LIMB", "LOWER LIMB", "SPINE"};
const char *const acts[] = {"EXCISION",  "INCISION AND DRAINAGE",   "REPAIR",       "BIOPSY",    "RECONSTRUCTION",
                            "ENDOSCOPY", "REMOVAL OF FOREIGN BODY", "ARTHROPLASTY", "RESECTION", "LIGATION"};
const char *const approaches[] = {"OPEN", "LAPAROSCOPIC", "PERCUTANEOUS", "ENDOSCOPIC", "MICROSURGICAL"};

// The subcategories of each top category of the generated scale.
constexpr int regionsPerSystem = int(std::size(regions));

} // namespace largedata_reference

// Writes the items of one build file section and then the relative value scale. Both first keys
// are checked before anything is written, so a refusal over the scale leaves no new items behind.
// A count of zero or less turns its part off.
ReferenceResult fillReference(db::Connection &cn, const ReferenceOptions &options, const Progress &progress)
{
    using namespace largedata_impl;
    using namespace largedata_reference;
    ReferenceResult result;
    // Brought to one form because it is compared with fixed codes and becomes the start of each
    // item code: " inv " is treated as INV.
    const QString section = options.section.trimmed().toUpper();
    const qint64 items = qMax<qint64>(0, options.buildFileItems);
    const qint64 procedures = qMax<qint64>(0, options.rvsProcedures);
    const int batch = qMax(1, options.batch);
    const Target item = probe(cn, QStringLiteral("Build_File.tbcoBuildFileItem"),
                              {QStringLiteral("SectionCode"), QStringLiteral("ItemID")},
                              {QStringLiteral("Description"), QStringLiteral("isCovered"),
                               QStringLiteral("SolvantaType"), QStringLiteral("Category"), QStringLiteral("isSupply")},
                              result.skipped);
    // The Others items' own file: their section (the operating-room list takes "OR") and the
    // equipment mark "EQ".
    const bool others = section == QLatin1String("OT");
    // Remains an empty target for other sections, so the insert made from it takes no rows.
    Target other;
    if (others && items > 0)
        other = probe(cn, QStringLiteral("Build_File.tbcoOtherRevenue"), {QStringLiteral("OtherRevenueID")},
                      {QStringLiteral("Description"), QStringLiteral("SectionID"), QStringLiteral("OtherSectionID"),
                       QStringLiteral("NM_Compensable")},
                      result.skipped);
    // With no procedures asked for the table is not probed, and the systems and regions above them
    // are not written either.
    const Target rvs = procedures > 0
                           ? probe(cn, QStringLiteral("Solvanta.tbMedRVS"), {QStringLiteral("Node_Key")},
                                   {QStringLiteral("Parent_Key"), QStringLiteral("Level"),
                                    QStringLiteral("Description"), QStringLiteral("Unit"), QStringLiteral("NewUnit")},
                                   result.skipped)
                           : Target{};

    // The section and a number from 1, padded to six digits: index 0 in section INV gives
    // INV000001. The check for an earlier fill below looks for this first code.
    const auto itemCode = [&](qint64 i) {
        return QStringLiteral("%1%2").arg(section).arg(i + 1, 6, 10, QLatin1Char('0'));
    };
    const auto procedureCode = [](qint64 i) { return QString::number(firstRVSCode + i); };
    if (item.present && items > 0 &&
        db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Build_File.tbcoBuildFileItem WHERE SectionCode = ? "
                                         "AND ItemID = ?"),
                          QVariantList{section, itemCode(0)})
                      .value(0, 0)) > 0)
        throw db::Error(QStringLiteral("The build file section %1 already holds generated items. Fill an empty "
                                       "section.")
                            .arg(section));
    if (rvs.present && db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedRVS WHERE Node_Key = ?"),
                                         QVariantList{procedureCode(0)})
                                     .value(0, 0)) > 0)
        throw db::Error(QStringLiteral("The relative value scale already holds generated procedures (code %1).")
                            .arg(procedureCode(0)));

    // The section's chargeable items: about a third not covered, most with a type, some with a
    // category; in the Drugs section every fourth item is a supply.
    Insert insItem(cn, item), insOther(cn, other);
    // The seed is altered, so this stream differs from the one fill draws from when both are given
    // the same seed.
    std::mt19937_64 rng(options.seed ^ 0x5EC7105ull);
    // Repeating or adding an empty entry sets how often a value is blank: one in five types here,
    // and two in six categories in the next list.
    const char *const types[] = {"", "1", "2", "3", "4"};
    const char *const categories[] = {"", "", "A", "B", "C", "D"};
    for (qint64 done = 0; done < items && item.present;) {
        db::Transaction tx(cn);
        const qint64 end = qMin(items, done + batch);
        for (; done < end; ++done) {
            const QString code = itemCode(done);
            // Indexes 3, 7, 11 and so on, so it takes no draw; the mark also selects the list that
            // the description comes from.
            const bool supply = section == QLatin1String("INV") && done % 4 == 3;
            QString description;
            if (others)
                description = QStringLiteral("%1 %2").arg(pick(rng, services), pick(rng, sizes));
            else if (supply)
                description = QStringLiteral("%1 %2").arg(pick(rng, supplies), pick(rng, sizes));
            else {
                // Medicine and strength are drawn in statements of their own, so the three draws
                // are taken from the generator in a fixed order.
                const QString medicine = pick(rng, medicines);
                const QString strength = pick(rng, strengths);
                description = QStringLiteral("%1 %2 %3").arg(medicine, strength, pick(rng, forms));
            }
            // The number keeps descriptions apart, as a real file's brand and pack do.
            description += QStringLiteral(" #%1").arg(done + 1);
            // Two of the three equally likely values mean covered.
            const int covered = draw(rng, 0, 2) > 0 ? 1 : 0;
            const QString type = pick(rng, types);
            const QString category = pick(rng, categories);
            insItem.run({{QStringLiteral("SectionCode"), section},
                         {QStringLiteral("ItemID"), code},
                         {QStringLiteral("Description"), description},
                         {QStringLiteral("isCovered"), covered},
                         {QStringLiteral("SolvantaType"), type},
                         {QStringLiteral("Category"), category},
                         {QStringLiteral("isSupply"), supply ? 1 : 0}});
            // These three draws happen only for section OT, where each item is written to two
            // tables under the same code and description. One item in ten is marked EQ in
            // OtherSectionID and keeps its drawn section in SectionID.
            if (others) {
                const QString otherSection = pick(rng, otherSections);
                const bool equipment = draw(rng, 0, 9) == 0;
                const bool compensable = draw(rng, 0, 1) == 1;
                insOther.run(
                    {{QStringLiteral("OtherRevenueID"), code},
                     {QStringLiteral("Description"), description},
                     {QStringLiteral("SectionID"), otherSection},
                     {QStringLiteral("OtherSectionID"), equipment ? QStringLiteral("EQ") : otherSection},
                     {QStringLiteral("NM_Compensable"), compensable ? QStringLiteral("Y") : QStringLiteral("N")}});
            }
        }
        // The second flush has nothing to send unless the section is OT.
        insItem.flush();
        insOther.flush();
        tx.commit();
        if (progress)
            progress(QStringLiteral("items %1").arg(section), done, items);
    }
    result.buildFileItems = item.present ? items : 0;

    // The relative value scale: body systems at the top, regions under each, and the procedures
    // spread over the regions.
    if (rvs.present) {
        // The categories get a commit of their own before the first procedure, so the parents are
        // in place when procedures name them.
        db::Transaction tx(cn);
        Insert insRVS(cn, rvs);
        const int systemCount = int(std::size(systems));
        for (int s = 0; s < systemCount; ++s) {
            // Two digits: LDS01 to LDS12. Regions add a point and their number, as in LDS01.1, and
            // the procedures below build the same text again for their parent, so both formats
            // must change together.
            const QString systemKey = QStringLiteral("LDS%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            // No unit is given for a category, so Unit and NewUnit are stored as NULL.
            insRVS.run({{QStringLiteral("Node_Key"), systemKey},
                        {QStringLiteral("Parent_Key"), QString()},
                        {QStringLiteral("Level"), 1},
                        {QStringLiteral("Description"), QString::fromLatin1(systems[s])}});
            for (int r = 0; r < regionsPerSystem; ++r)
                insRVS.run(
                    {{QStringLiteral("Node_Key"), QStringLiteral("%1.%2").arg(systemKey).arg(r + 1)},
                     {QStringLiteral("Parent_Key"), systemKey},
                     {QStringLiteral("Level"), 1},
                     {QStringLiteral("Description"),
                      QStringLiteral("%1, %2").arg(QString::fromLatin1(systems[s]), QString::fromLatin1(regions[r]))}});
        }
        insRVS.flush();
        tx.commit();
        // Twelve systems, each with itself and eight regions, make 108.
        result.rvsCategories = systemCount * (1 + regionsPerSystem);
        for (qint64 done = 0; done < procedures;) {
            db::Transaction batchTx(cn);
            const qint64 end = qMin(procedures, done + batch);
            for (; done < end; ++done) {
                // The drawn system and region lead to a category written above, so a procedure's
                // parent exists.
                const int s = int(draw(rng, 0, systemCount - 1));
                const int r = int(draw(rng, 0, regionsPerSystem - 1));
                const QString act = pick(rng, acts);
                const QString approach = pick(rng, approaches);
                const qint64 unit = draw(rng, 5, 500);
                // One procedure in four gets a revised unit, 1 to 50 above the first. The second
                // draw is made only in that case. Zero can stand for none because a revised unit
                // is at least 6.
                const qint64 revised = draw(rng, 0, 3) == 0 ? unit + draw(rng, 1, 50) : 0;
                insRVS.run(
                    {{QStringLiteral("Node_Key"), procedureCode(done)},
                     {QStringLiteral("Parent_Key"),
                      QStringLiteral("LDS%1.%2").arg(s + 1, 2, 10, QLatin1Char('0')).arg(r + 1)},
                     {QStringLiteral("Level"), 2},
                     {QStringLiteral("Description"), QStringLiteral("%1 %2, %3 #%4")
                                                         .arg(approach, act, QString::fromLatin1(regions[r]).toLower())
                                                         .arg(done + 1)},
                     {QStringLiteral("Unit"), unit},
                     {QStringLiteral("NewUnit"), revised ? QVariant(revised) : QVariant()}});
            }
            insRVS.flush();
            batchTx.commit();
            if (progress)
                progress(QStringLiteral("procedures"), done, procedures);
        }
        result.rvsProcedures = procedures;
    }
    return result;
}

} // namespace largedata

namespace largedata {

// Gives the receipt's number by its index; the check for an earlier run, the payments and the
// receipt itself all take it from here. A first receipt of 5001 and index 2 give OR5003.
QString receiptNumber(const PaymentOptions &options, qint64 i)
{
    return QStringLiteral("OR%1").arg(options.firstReceipt + i);
}

// Pays computed claims in bulk, the same number on each receipt. The claims come from tbMedActual,
// which fill writes only when amounts are asked for. Each receipt is stored after its payments,
// because its amount is their sum.
PaymentResult fillPayments(db::Connection &cn, const PaymentOptions &options, const Progress &progress)
{
    using namespace largedata_impl;
    PaymentResult result;
    const Target receipt = probe(cn, QStringLiteral("Billing.tbCashORMaster"), {QStringLiteral("RefNum")},
                                 {QStringLiteral("TransDate"), QStringLiteral("RevenueID"), QStringLiteral("IDNum"),
                                  QStringLiteral("PaymentFrom"), QStringLiteral("Amount")},
                                 result.skipped);
    const Target payment = probe(
        cn, QStringLiteral("Solvanta.tbMedPayment"), {QStringLiteral("IDNum"), QStringLiteral("ORNumber")},
        {QStringLiteral("PaymentOrder"), QStringLiteral("Amount"), QStringLiteral("Tax"),
         QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"), QStringLiteral("OthersAmt"),
         QStringLiteral("ORAmt"), QStringLiteral("DatePaid"), QStringLiteral("UserID"), QStringLiteral("DateEntered")},
        result.skipped);
    // Payments and receipts refer to each other by number, so if either table is absent neither is
    // written; the notes in skipped tell why.
    if (!receipt.present || !payment.present)
        return result;
    const qint64 receipts = qMax<qint64>(0, options.receipts);
    const qint64 per = qMax<qint64>(0, options.paymentsPerReceipt);
    if (receipts == 0)
        return result;
    // Only the first number is looked up, before anything is written.
    if (db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Billing.tbCashORMaster WHERE RefNum = ?"),
                          QVariantList{receiptNumber(options, 0)})
                      .value(0, 0)) > 0)
        throw db::Error(QStringLiteral("The receipt %1 is already on file.").arg(receiptNumber(options, 0)));
    // Read in full before the first payment goes in, so the new payments cannot change which
    // claims qualify. The order by number makes the choice repeatable, and the limit is what the
    // receipts need: 3 receipts of 500 payments read 1,500 claims.
    const db::Recordset claims = cn.Open(QStringLiteral(R"(
        SELECT a.IDNum, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR
          FROM Solvanta.tbMedActual a
         WHERE NOT EXISTS (SELECT 1 FROM Solvanta.tbMedPayment y WHERE y.IDNum = a.IDNum)
         ORDER BY a.IDNum
         LIMIT %1)")
                                             .arg(receipts * per));
    // Checked before writing, so the row lookups below stay within the result and no receipt is
    // left partly filled for lack of claims.
    if (claims.rowCount() < receipts * per)
        throw db::Error(QStringLiteral("There are %1 computed claims without a payment; the receipts pay %2.")
                            .arg(claims.rowCount())
                            .arg(receipts * per));
    const QDateTime paid(options.paid, QTime(9, 0));
    Insert insReceipt(cn, receipt), insPayment(cn, payment);
    const int batch = qMax(1, options.batch);
    // Runs on across receipts and is not reset: with 500 payments each, the second receipt starts
    // at claim 500. No claim is paid twice, and the final value is the number of payments.
    qint64 next = 0;
    for (qint64 r = 0; r < receipts; ++r) {
        const QString orNumber = receiptNumber(options, r);
        // Kept outside the batches, since the payments of one receipt may take several
        // transactions.
        qint64 total = 0; // centavos
        for (qint64 done = 0; done < per;) {
            db::Transaction tx(cn);
            const qint64 end = qMin(per, done + batch);
            for (; done < end; ++done, ++next) {
                const QVariantList &c = claims.rows().at(size_t(next));
                qint64 parts[4];
                qint64 gross = 0;
                for (int k = 0; k < 4; ++k) {
                    // Columns 1 to 4 follow the order of the query above, and parts[0] to parts[3]
                    // are written out below in that order. Rounding to whole centavos keeps small
                    // errors of floating point out of the sums.
                    parts[k] = qRound64(db::toDouble(c.at(k + 1)) * 100.0);
                    gross += parts[k];
                }
                // Two per cent, with half a centavo rounded up: 12,345 centavos give (24,690 + 50)
                // / 100 = 247. The payment then has a tax of 2.47 and an amount of 120.98.
                const qint64 tax = (gross * 2 + 50) / 100;
                // The receipt adds up the amounts before tax, whereas the Amount of each payment
                // is what is left after it.
                total += gross;
                insPayment.run({{QStringLiteral("IDNum"), c.at(0)},
                                {QStringLiteral("ORNumber"), orNumber},
                                {QStringLiteral("PaymentOrder"), 1},
                                {QStringLiteral("Amount"), double(gross - tax) / 100.0},
                                {QStringLiteral("Tax"), double(tax) / 100.0},
                                {QStringLiteral("RoomBoardAmt"), double(parts[0]) / 100.0},
                                {QStringLiteral("DrugAmt"), double(parts[1]) / 100.0},
                                {QStringLiteral("OthersAmt"), double(parts[2]) / 100.0},
                                {QStringLiteral("ORAmt"), double(parts[3]) / 100.0},
                                {QStringLiteral("DatePaid"), paid},
                                {QStringLiteral("UserID"), QStringLiteral("EMP1")},
                                {QStringLiteral("DateEntered"), paid}});
            }
            insPayment.flush();
            tx.commit();
            if (progress)
                progress(QStringLiteral("payments %1").arg(orNumber), done, per);
        }
        // A separate transaction after the payments, when the total is known. With no payments per
        // receipt the loop above is passed over, and the receipt holds just the spare amount.
        db::Transaction tx(cn);
        insReceipt.run({{QStringLiteral("RefNum"), orNumber},
                        {QStringLiteral("TransDate"), paid},
                        {QStringLiteral("RevenueID"), QStringLiteral("CP")},
                        {QStringLiteral("IDNum"), QStringLiteral("PHIC")},
                        {QStringLiteral("PaymentFrom"), QStringLiteral("PHILHEALTH")},
                        {QStringLiteral("Amount"), double(total) / 100.0 + options.spare}});
        insReceipt.flush();
        tx.commit();
        ++result.receipts;
    }
    result.payments = next;
    return result;
}

} // namespace largedata

namespace largedata {

// Runs the benchmark on a fresh SQLite directory and then, if the environment names a server, on a
// new PostgreSQL database. An error thrown in the first run ends the whole call before the second
// begins.
void onEachDatabase(const std::function<void(const char *name, const db::Config &config)> &bench)
{
    {
        // The inner block ends the directory's life, so the SQLite files are removed before the
        // other engine is tried.
        QTemporaryDir dir;
        bench("SQLite", db::Config::sqlite(dir.path()));
    }
    const QString server = qEnvironmentVariable("SOLVANTA_TEST_PG").trimmed();
    if (server.isEmpty()) {
        std::printf("PostgreSQL: skipped (no server named in SOLVANTA_TEST_PG)\n");
        return;
    }
    const db::Config admin = db::Config::postgresFromKeywords(server);
    db::Config scratch = admin;
    // Sixteen random hex digits keep runs on the same server apart. Id128 writes no braces or
    // hyphens, so the name needs no quotes in the statements below.
    scratch.database = QStringLiteral("solvanta_bench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
    db::Connection cn;
    // Stays connected to the server's named database throughout, since PostgreSQL does not drop a
    // database from a connection that is using it. For the same reason bench has to close its own
    // connections before it returns.
    cn.open(admin);
    cn.Execute(QStringLiteral("CREATE DATABASE %1").arg(scratch.database));
    try {
        bench("PostgreSQL", scratch);
    } catch (...) {
        // The new database is dropped after a failure as well, and then the error is passed on to
        // the caller.
        cn.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(scratch.database));
        throw;
    }
    cn.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(scratch.database));
}

} // namespace largedata
