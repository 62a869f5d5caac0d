#include "largedata.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <random>
#include <vector>

namespace largedata {

namespace largedata_impl {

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
    return low + qint64(rng() % std::uint64_t(high - low + 1));
}

template<class Engine, size_t N> QString pick(Engine &rng, const char *const (&list)[N])
{
    return QString::fromUtf8(list[draw(rng, 0, qint64(N) - 1)]);
}

// SplitMix64: a patient's facts come from the seed and the patient's number alone, so a
// confinement names its patient without a million patients held in memory.
struct Mix
{
    std::uint64_t state;
    std::uint64_t operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

struct Person
{
    QString last, first, middle, sex;
    QDate born;
    QString street, town;
};

Person person(std::uint64_t seed, qint64 index)
{
    Mix rng{seed * 0xD1342543DE82EF95ull + std::uint64_t(index)};
    Person p;
    p.last = pick(rng, lastNames);
    p.first = pick(rng, firstNames);
    p.middle = pick(rng, lastNames);
    p.sex = draw(rng, 0, 1) ? QStringLiteral("M") : QStringLiteral("F");
    p.born = QDate(1930, 1, 1).addDays(draw(rng, 0, 33000));
    const qint64 number = draw(rng, 1, 999);
    p.street = QStringLiteral("%1 %2").arg(number).arg(pick(rng, streets));
    p.town = pick(rng, towns);
    return p;
}

// One table as this schema has it: the columns of our list that exist.
struct Target
{
    QString table;
    QStringList columns;
    bool present = false;
};

bool hasColumn(db::Connection &cn, const QString &table, const QString &column)
{
    try {
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(column, table));
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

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
    static constexpr int rowsPerStatement = 50; // within SQLite's oldest limit of 999 values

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
        if (!m_active)
            return;
        for (const QString &c : m_columns)
            m_pending << db::dialect::bindable(m_driver, row.value(c));
        if (m_pending.size() == rowsPerStatement * m_columns.size()) {
            send(m_many, m_pending);
            m_pending.clear();
        }
    }

    // Sends what is held; before each commit.
    void flush()
    {
        const qsizetype width = m_columns.size();
        for (qsizetype at = 0; at < m_pending.size(); at += width)
            send(m_one, m_pending.mid(at, width));
        m_pending.clear();
    }

private:
    QSqlQuery prepare(db::Connection &cn, int rows)
    {
        QStringList marks;
        for (int i = 0; i < m_columns.size(); ++i)
            marks << QStringLiteral("?");
        const QString one = QStringLiteral("(%1)").arg(marks.join(QStringLiteral(", ")));
        QStringList all;
        for (int r = 0; r < rows; ++r)
            all << one;
        m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
        QSqlQuery q(cn.qt());
        if (!q.prepare(db::dialect::translate(m_driver, m_sql + all.join(QStringLiteral(", ")))))
            throw db::Error(QStringLiteral("%1: %2").arg(m_table, q.lastError().text()), m_sql);
        return q;
    }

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
    QVariantList m_pending;
    bool m_active = false;
};

} // namespace largedata_impl

Result fill(db::Connection &cn, const Options &options, const Progress &progress)
{
    using namespace largedata_impl;
    Result result;
    const Target master = probe(cn, QStringLiteral("Patient_Data.tbMaster"), {QStringLiteral("HospNum")},
                                {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                 QStringLiteral("BirthDate"), QStringLiteral("Sex"), QStringLiteral("HouseStreet"),
                                 QStringLiteral("Barangay")},
                                result.skipped);
    const QStringList stay{QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate")};
    const Target patient = probe(cn, QStringLiteral("Patient_Data.tbPatient"), {QStringLiteral("IDNum")},
                                 stay + QStringList{QStringLiteral("AccountNum"), QStringLiteral("RoomID"),
                                                    QStringLiteral("IsHemodialysis"), QStringLiteral("IsRadiotherapy"),
                                                    QStringLiteral("IsChemo")},
                                 result.skipped);
    const Target outPatient =
        probe(cn, QStringLiteral("Patient_Data.tbOutPatient"), {QStringLiteral("IDNum")},
              stay + QStringList{QStringLiteral("HemoNum"), QStringLiteral("ERNum"), QStringLiteral("IsHemodialysis"),
                                 QStringLiteral("IsRadiotherapy"), QStringLiteral("IsChemo")},
              result.skipped);
    const Target claim =
        probe(cn, QStringLiteral("Solvanta.tbMedPatient"), {QStringLiteral("IDNum")},
              stay + QStringList{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                 QStringLiteral("Sex"), QStringLiteral("Street"), QStringLiteral("Barangay")},
              result.skipped);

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

    Insert insMaster(cn, master), insPatient(cn, patient), insOut(cn, outPatient), insClaim(cn, claim);
    std::mt19937_64 rng(options.seed);
    const qint64 patients = qMax<qint64>(0, options.patients);
    const qint64 confinements = options.confinements > 0 ? options.confinements : patients + patients / 2;
    const int batch = qMax(1, options.batch);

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
        insMaster.flush();
        tx.commit();
        if (progress)
            progress(QStringLiteral("patients"), done, patients);
    }
    result.patients = master.present ? patients : 0;

    // Confinements: two in three are admissions, the rest out-patient visits, admitted from
    // 2008 on so every era of claim forms has its share.
    const QDate first(2008, 1, 1);
    const int span = int(first.daysTo(QDate(2024, 12, 31)));
    for (qint64 done = 0; done < confinements && patients > 0;) {
        db::Transaction tx(cn);
        const qint64 end = qMin(confinements, done + batch);
        for (; done < end; ++done) {
            const qint64 who = draw(rng, 0, patients - 1);
            const Person p = person(options.seed, who);
            const bool admitted = draw(rng, 0, 2) < 2;
            // One draw per statement: the order of a call's arguments is not fixed, the rows must be.
            const int day = draw(rng, 0, span);
            const int hour = draw(rng, 0, 23);
            const int minute = draw(rng, 0, 59);
            const QDateTime adm(first.addDays(day), QTime(hour, minute));
            const QDateTime dcr =
                admitted ? adm.addDays(draw(rng, 1, 14)).addSecs(3600) : adm.addSecs(draw(rng, 1, 8) * 3600);
            const QString number = QString::number(firstIDNum + done);
            const QString idNum = admitted ? number : number + QStringLiteral("B");
            const int therapy = draw(rng, 0, 19);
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
            if (admitted) {
                row.insert(QStringLiteral("AccountNum"), QStringLiteral("A%1").arg(number));
                row.insert(QStringLiteral("RoomID"), QStringLiteral("%1").arg(200 + therapy));
                insPatient.run(row);
                result.admissions += insPatient.active() ? 1 : 0;
            } else {
                row.insert(QStringLiteral("HemoNum"), therapy == 0 ? QStringLiteral("H%1").arg(number) : QString());
                row.insert(QStringLiteral("ERNum"), therapy == 3 ? QStringLiteral("E%1").arg(number) : QString());
                insOut.run(row);
                result.visits += insOut.active() ? 1 : 0;
            }
            insClaim.run(row);
        }
        insPatient.flush();
        insOut.flush();
        insClaim.flush();
        tx.commit();
        if (progress)
            progress(QStringLiteral("confinements"), done, confinements);
    }
    return result;
}

} // namespace largedata
