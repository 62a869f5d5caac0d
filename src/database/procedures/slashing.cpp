#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/values/money.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <map>
#include <memory>

// Procedures of slashing and medication checks.
//
// A bill line is one row of the confinement's bill (Billing.tbBillDailyBill for an admission,
// Billing.tbBillOPDailyOut for a visit), known by its item code, revenue code and reference number.
// The slashing work table Medic_DumpCompensable holds one row per line and user; what the work rows
// of a line say (slashed flag, allowed quantity and amount) is read for the line once, however many
// users hold a row of it, so that a second user's copy never doubles an amount.
namespace database::procs {

namespace slashing_procs {

using values::Money;

QString billTable(const QString &idNum)
{
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    return admission ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
}

// A quantity as the grids show it: "3", "1.5".
QString quantityText(const QVariant &v)
{
    QString t = QString::number(db::toDouble(v), 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}

QString amountText(const QVariant &v)
{
    return Money::fromVariant(v).toText();
}

// The item rows of the slashing grids, 13 fields in the grids' order: the bill lines of the
// confinement with what their work rows say (of every user, or of `user` when given). The "SS" lines
// are the hospital's claim on the insurer that billing posts, not charges, and are no item. A pharmacy
// line (location "20") carries the user code of the work row that already holds it (the pharmacy's
// slashing), else empty. `where` narrows the lines (bill b, revenue rc).
db::Recordset itemRows(db::Connection &cn, const QString &idNum, const QString &user, const QString &where = {},
                       const db::Params &extra = {})
{
    // Each line's work rows and its item's build-file texts are gathered once and joined, not looked
    // up line by line. The work rows of a line are grouped once: the holder over every user's rows, the
    // flags over the chosen user's.
    const auto mine = [&](const char *column) {
        return user.isEmpty() ? QString::fromLatin1(column)
                              : QStringLiteral("CASE WHEN UserID = :user THEN %1 END").arg(QLatin1String(column));
    };
    const QString sql =
        QStringLiteral(R"(
        SELECT b.ItemID AS Code, COALESCE(i.Description, rc.ItemName, '') AS Description,
               b.Amount AS Amount, b.RevenueID AS RevenueID, b.Quantity AS Quantity,
               COALESCE(rc.LGRP, '') AS Position, d.Slashed AS Slashed, i.Category AS ItemClass,
               d.QtyAllowed AS QtyAllowed, COALESCE(rc.LocationID, '') AS LocationID, COALESCE(b.RefNum, '') AS RefNum,
               d.AmountAllowed AS AmountAllowed,
               CASE WHEN rc.LocationID = '20' THEN d.Holder END AS DrugOwner
          FROM %1 b
          LEFT JOIN Build_File.tbcoRevenueCode rc ON rc.RevenueID = b.RevenueID
          LEFT JOIN (SELECT ItemID, MIN(Description) AS Description, MIN(Category) AS Category
                       FROM Build_File.tbcoBuildFileItem GROUP BY ItemID) i ON i.ItemID = b.ItemID
          LEFT JOIN (SELECT Code, RevenueID, COALESCE(RefNum, '') AS RefNum, MAX(%2) AS Slashed,
                            MIN(%4) AS QtyAllowed, MIN(%5) AS AmountAllowed, MIN(UserID) AS Holder
                       FROM Solvanta.Medic_DumpCompensable WHERE IDNum = :idNum
                      GROUP BY Code, RevenueID, COALESCE(RefNum, '')) d
                 ON d.Code = b.ItemID AND d.RevenueID = b.RevenueID AND d.RefNum = COALESCE(b.RefNum, '')
         WHERE b.IDNum = :idNum AND COALESCE(b.RevenueID, '') <> 'SS' %3
         ORDER BY b.TransDate, b.BillID)")
            .arg(billTable(idNum), mine("isCompensable"), where, mine("QtyAllowed"), mine("AmountAllowed"));
    db::Params params{{QStringLiteral(":idNum"), idNum}};
    if (!user.isEmpty())
        params.emplace_back(QStringLiteral(":user"), user);
    params.insert(params.end(), extra.begin(), extra.end());
    const db::Recordset r = cn.Open(sql, params);
    enum {
        Code,
        Description,
        Amount,
        RevenueID,
        Quantity,
        Position,
        Slashed,
        ItemClass,
        QtyAllowed,
        LocationID,
        RefNum,
        AmountAllowed,
        DrugOwner
    };
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        const bool slashed = db::toInt(v.at(Slashed)) == 1;
        const QVariant qty = db::Recordset::isNullValue(v.at(QtyAllowed)) ? v.at(Quantity) : v.at(QtyAllowed);
        const QVariant amt = db::Recordset::isNullValue(v.at(AmountAllowed)) ? v.at(Amount) : v.at(AmountAllowed);
        rows.push_back({db::Recordset::toText(v.at(Code)), db::Recordset::toText(v.at(Description)),
                        amountText(v.at(Amount)), db::Recordset::toText(v.at(RevenueID)), quantityText(v.at(Quantity)),
                        db::Recordset::toText(v.at(Position)), slashed ? QStringLiteral("1") : QStringLiteral("0"),
                        db::Recordset::toText(v.at(ItemClass)), quantityText(qty),
                        db::Recordset::toText(v.at(LocationID)), db::Recordset::toText(v.at(RefNum)), amountText(amt),
                        db::Recordset::toText(v.at(DrugOwner))});
    }
    return db::Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Amount"),
                          QStringLiteral("RevenueID"), QStringLiteral("Quantity"), QStringLiteral("Position"),
                          QStringLiteral("isCompensable"), QStringLiteral("ItemClass"), QStringLiteral("QtyAllowed"),
                          QStringLiteral("LocationID"), QStringLiteral("RefNum"), QStringLiteral("AmountAllowed"),
                          QStringLiteral("DrugOwner")},
                         std::move(rows));
}

// The search codes of the slashing screen: "2" pharmacy lines, "3" X-ray, laboratory and others,
// "4" operating room, "5" all.
QString searchFilter(const QString &code)
{
    if (code == QLatin1String("2"))
        return QStringLiteral("AND rc.LocationID = '20'");
    if (code == QLatin1String("3"))
        return QStringLiteral("AND rc.LGRP = '3' AND COALESCE(rc.LocationID, '') <> '20'");
    if (code == QLatin1String("4"))
        return QStringLiteral("AND rc.LGRP = '4'");
    return {};
}

// The positions of the slashing screen with late charges: "0" all, "1" to "4" one benefit position.
QString positionFilter(const QString &index)
{
    static const QStringList positions{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4")};
    return positions.contains(index) ? QStringLiteral("AND rc.LGRP = '%1'").arg(index) : QString();
}

// The work-row inserts take 13 arguments per bill line: code, description, quantity, amount, revenue,
// position, confinement, user, item class, location, case type, benefit type, reference number. One
// call may pass several lines (13 arguments each), which are stored as that many calls in a row.
constexpr int WorkRowFields = 13;

// Lines per statement when many are written at once. The embedded database looks each placeholder
// up among the statement's others when it prepares it, so a statement of a few thousand values costs
// more to prepare than to run; the server parses each statement's values whole. A hundred lines keeps
// both cheap and the round trips to the server few.
constexpr int LinesPerStatement = 100;

// A statement prepared once and run many times with new values, inside the caller's transaction.
class PreparedWrite
{
public:
    PreparedWrite(db::Connection &cn, const QString &sql) : m_cn(cn), m_sql(sql), m_query(cn.qt())
    {
        if (!cn.isOpen())
            throw db::Error(QStringLiteral("Operation is not allowed when the object is closed."), sql);
        if (!m_query.prepare(db::dialect::translate(cn.driver(), sql)))
            throw db::Error(why(), sql);
    }
    void run(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, db::dialect::bindable(m_cn.driver(), values.at(i)));
        if (!m_query.exec())
            throw db::Error(why(), m_sql);
    }

private:
    QString why() const
    {
        const QString text = m_query.lastError().databaseText().trimmed();
        return text.isEmpty() ? m_query.lastError().text().trimmed() : text;
    }
    db::Connection &m_cn;
    QString m_sql;
    QSqlQuery m_query;
};

// Runs a statement over rows of values, a group of rows at a time: `rows` holds `width`
// values per row, `statement(n)` gives the statement text for n rows. The full-sized statement is
// prepared once.
void writeInGroups(db::Connection &cn, const QVariantList &rows, int width,
                   const std::function<QString(int)> &statement)
{
    const int count = int(rows.size()) / width;
    std::map<int, std::unique_ptr<PreparedWrite>> prepared;
    for (int from = 0; from < count; from += LinesPerStatement) {
        const int n = std::min(count - from, LinesPerStatement);
        auto &write = prepared[n];
        if (!write)
            write = std::make_unique<PreparedWrite>(cn, statement(n));
        write->run(rows.mid(from * width, n * width));
    }
}

struct WorkRowLine
{
    QString idNum, user, code, revenue, refNum, description, position, itemClass, location, caseType, medType;
    double quantity = 0;
    Money amount;

    QString key() const { return QStringList{idNum, user, code, revenue, refNum}.join(QChar(0x1f)); }
};

WorkRowLine workRowLine(const db::ProcArgs &a, int at)
{
    WorkRowLine l;
    l.code = a.trimmed(at + 0);
    l.description = a.text(at + 1);
    l.quantity = a.number(at + 2);
    l.amount = Money::fromDouble(a.number(at + 3));
    l.revenue = a.trimmed(at + 4);
    l.position = a.trimmed(at + 5);
    l.idNum = a.trimmed(at + 6);
    l.user = a.trimmed(at + 7);
    l.itemClass = a.text(at + 8);
    l.location = a.trimmed(at + 9);
    l.caseType = a.trimmed(at + 10);
    l.medType = a.trimmed(at + 11);
    l.refNum = a.trimmed(at + 12);
    return l;
}

// "(?, ?, …), (?, ?, …)": `lines` groups of the given row text.
QString valueRows(const QString &row, int lines)
{
    QStringList rows;
    rows.reserve(lines);
    for (int i = 0; i < lines; ++i)
        rows << row;
    return rows.join(QStringLiteral(", "));
}

// Stores bill lines' work rows. A row of the same line (confinement, user, item code, revenue code,
// reference number) is replaced, keeping its slashed flag, allowances and slashed date; a new row
// starts compensable with the line's quantity and amount allowed, slashed date the server's time.
// Several lines end as one call per line in their order would leave them: a line given twice keeps
// the later line's values and, when new, the first line's allowances. The rows are written a few
// hundred at a time, in one transaction.
void insertWorkRows(db::Connection &cn, const db::ProcArgs &a)
{
    const int count = std::max(1, (a.size() + WorkRowFields - 1) / WorkRowFields);
    std::vector<WorkRowLine> lines;
    lines.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(workRowLine(a, i * WorkRowFields));

    // Each line's first and last place in the call.
    QHash<QString, std::pair<int, int>> places;
    std::vector<int> firsts;
    for (int i = 0; i < count; ++i) {
        const auto it = places.find(lines[size_t(i)].key());
        if (it == places.end()) {
            places.insert(lines[size_t(i)].key(), {i, i});
            firsts.push_back(i);
        } else {
            it->second = i;
        }
    }

    // The rows already stored for these lines, by the line's key.
    QHash<QString, std::vector<qint64>> stored;
    QSet<QString> confinements;
    for (const WorkRowLine &l : lines)
        confinements.insert(l.idNum);
    for (const QString &idNum : confinements) {
        const db::Recordset r = cn.Open(QStringLiteral(R"(
            SELECT DumpID, UserID, Code, RevenueID, COALESCE(RefNum, '') AS RefNum
              FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?)"),
                                        QVariantList{idNum});
        for (const QVariantList &v : r.rows()) {
            const QString key = QStringList{idNum, db::Recordset::toText(v.at(1)), db::Recordset::toText(v.at(2)),
                                            db::Recordset::toText(v.at(3)), db::Recordset::toText(v.at(4))}
                                    .join(QChar(0x1f));
            if (places.contains(key))
                stored[key].push_back(db::toInt(v.at(0)));
        }
    }

    struct Update
    {
        qint64 dumpId;
        const WorkRowLine *line;
    };
    std::vector<Update> updates;
    std::vector<std::pair<const WorkRowLine *, const WorkRowLine *>> inserts; // last line, first line
    for (const int first : firsts) {
        const WorkRowLine &l = lines[size_t(first)];
        const std::pair<int, int> place = places.value(l.key());
        const WorkRowLine &last = lines[size_t(place.second)];
        const auto it = stored.constFind(l.key());
        if (it == stored.constEnd()) {
            inserts.emplace_back(&last, &l);
        } else {
            for (const qint64 id : *it)
                updates.push_back({id, &last});
        }
    }

    const QString number = QStringLiteral("CAST(? AS NUMERIC(18,2))");
    QVariantList changed;
    changed.reserve(int(updates.size()) * 9);
    for (const Update &u : updates)
        changed << u.dumpId << u.line->description << u.line->quantity << u.line->amount.toVariant() << u.line->position
                << u.line->itemClass << u.line->location << u.line->caseType << u.line->medType;
    QVariantList added;
    added.reserve(int(inserts.size()) * 15);
    for (const auto &[l, first] : inserts)
        added << l->idNum << l->user << l->code << l->revenue << l->refNum << l->description << l->quantity
              << l->amount.toVariant() << l->position << l->itemClass << l->location << l->caseType << l->medType
              << first->quantity << first->amount.toVariant();

    db::Transaction tx(cn);
    writeInGroups(cn, changed, 9, [&](int n) {
        return QStringLiteral(R"(
            WITH v (vID, vDescription, vQuantity, vAmount, vPosition, vItemClass, vLocation, vCaseType, vMedType)
                 AS (VALUES %1)
            UPDATE Solvanta.Medic_DumpCompensable
               SET Description = v.vDescription, Quantity = v.vQuantity, Amount = v.vAmount, Position = v.vPosition,
                   ItemClass = v.vItemClass, LocationID = v.vLocation, CaseType = v.vCaseType, MedType = v.vMedType
              FROM v
             WHERE DumpID = v.vID)")
            .arg(valueRows(QStringLiteral("(CAST(? AS INTEGER), ?, %1, %1, ?, ?, ?, ?, ?)").arg(number), n));
    });
    writeInGroups(cn, added, 15, [&](int n) {
        return QStringLiteral(R"(
            INSERT INTO Solvanta.Medic_DumpCompensable
                (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position, ItemClass,
                 LocationID, CaseType, MedType, QtyAllowed, AmountAllowed, isCompensable, isHMO, SlashedDate)
            VALUES %1)")
            .arg(valueRows(QStringLiteral("(?, ?, ?, ?, ?, ?, %1, %1, ?, ?, ?, ?, ?, %1, %1, 0, 0, {NOW})").arg(number),
                           n));
    });
    tx.commit();
}

// Builds the confinement's compensable items from its work rows: one per bill line, slashed flag
// 1 for a slashed line, the insurer amount what slashing leaves claimable. The allowed amount is
// kept apart where over-medication lowered the line (Null: the billed amount), since the
// distribution overwrites the insurer amount and lists the allowed amount as the item's ceiling.
void buildCompensable(db::Connection &cn, const QString &idNum, const QString &user = {})
{
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    db::Params params{{QStringLiteral(":idNum"), idNum}};
    if (!user.isEmpty())
        params.emplace_back(QStringLiteral(":user"), user);
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, Quantity, Amount, isCompensable,
                                                Position, isDistribute, PHICAmount, AmountAllowed)
        SELECT :idNum, RevenueID, Code, Description, Quantity, Amount, Slashed, Position, 0,
               CASE WHEN Slashed = 1 THEN 0 ELSE COALESCE(Allowed, Amount) END, Allowed
          FROM (SELECT RevenueID, Code, MIN(DumpID) AS FirstID, MAX(Description) AS Description,
                       MAX(Quantity) AS Quantity, MAX(COALESCE(Amount, 0)) AS Amount,
                       MAX(COALESCE(isCompensable, 0)) AS Slashed, MAX(Position) AS Position,
                       CASE WHEN MIN(COALESCE(AmountAllowed, Amount, 0)) < MAX(COALESCE(Amount, 0))
                            THEN MIN(COALESCE(AmountAllowed, Amount, 0)) END AS Allowed
                  FROM Solvanta.Medic_DumpCompensable
                 WHERE IDNum = :idNum%1
                 GROUP BY Code, RevenueID, COALESCE(RefNum, '')) l
         ORDER BY FirstID)")
                   .arg(own),
               params);
}

// The charge lines of a confinement after slashing, 22 fields each: one per bill line of its work
// rows (every user's, the line once), in the order the lines were first copied. What slashing leaves
// claimable of a line is its allowed amount (at most its amount) when compensable, 0 when slashed;
// the rest is the patient's. Amounts are rounded to the centavo in the statement, so that both
// databases store the same values.
QString chargeLinesSql()
{
    return QStringLiteral(R"(
        WITH l AS (
            SELECT Code, RevenueID, MIN(DumpID) AS FirstID, MAX(Description) AS Description,
                   COALESCE(MAX(Quantity), 0) AS Quantity, COALESCE(MAX(Amount), 0) AS Amount,
                   MAX(Position) AS Position, MIN(UserID) AS UserID,
                   CASE WHEN MAX(isCompensable) = 1 THEN 1 ELSE 0 END AS Slashed, MIN(AmountAllowed) AS AmountAllowed
              FROM Solvanta.Medic_DumpCompensable
             WHERE IDNum = :idNum
             GROUP BY Code, RevenueID, COALESCE(RefNum, '')),
        a AS (
            SELECT l.*,
                   CASE WHEN Slashed = 1 THEN 0
                        WHEN AmountAllowed IS NULL OR AmountAllowed > Amount THEN Amount
                        ELSE AmountAllowed END AS Allowed
              FROM l),
        c AS (
            SELECT a.*, ROUND(Amount - Allowed, 2) AS Cut,
                   CASE Position WHEN '2' THEN 2 WHEN '3' THEN 3 ELSE 0 END AS Kind
              FROM a)
        SELECT Code AS code, Description, Quantity, Amount, RevenueID, Position, CAST(:idNum AS TEXT) AS IdNum, UserID,
               CASE WHEN Kind = 2 THEN Amount ELSE 0 END AS ActualDrug,
               CASE WHEN Kind = 3 THEN Amount ELSE 0 END AS ActualOthers,
               CASE WHEN Kind = 2 THEN Cut ELSE 0 END AS PatDrug,
               CASE WHEN Kind = 3 THEN Cut ELSE 0 END AS PatOthers,
               CASE WHEN Kind = 2 THEN Allowed ELSE 0 END AS MedDrug,
               CASE WHEN Kind = 3 THEN Allowed ELSE 0 END AS MedOthers,
               Cut AS TotalActualDed,
               CASE WHEN Kind = 2 THEN Allowed ELSE 0 END AS ClaimMedDrug,
               CASE WHEN Kind = 3 THEN Allowed ELSE 0 END AS ClaimMedOthers,
               Position AS Category, ROW_NUMBER() OVER (ORDER BY FirstID) AS Counter, Amount AS TotalAmount,
               Allowed AS PHICAmount, Allowed AS PHICAmount2
          FROM c
         ORDER BY FirstID)");
}

const QStringList &chargeLineColumns()
{
    static const QStringList names{
        QStringLiteral("code"),         QStringLiteral("Description"),    QStringLiteral("Quantity"),
        QStringLiteral("Amount"),       QStringLiteral("RevenueID"),      QStringLiteral("Position"),
        QStringLiteral("IdNum"),        QStringLiteral("UserID"),         QStringLiteral("ActualDrug"),
        QStringLiteral("ActualOthers"), QStringLiteral("PatDrug"),        QStringLiteral("PatOthers"),
        QStringLiteral("MedDrug"),      QStringLiteral("MedOthers"),      QStringLiteral("TotalActualDed"),
        QStringLiteral("ClaimMedDrug"), QStringLiteral("ClaimMedOthers"), QStringLiteral("Category"),
        QStringLiteral("Counter"),      QStringLiteral("TotalAmount"),    QStringLiteral("PHICAmount"),
        QStringLiteral("PHICAmount2")};
    return names;
}

// The charge lines as a result: texts as text, the quantity and the counter as numbers, amounts as
// exact two-decimal texts.
db::Recordset dumpChargeLines(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(chargeLinesSql(), {{QStringLiteral(":idNum"), idNum}});
    enum { Code, Description, Quantity, Amount, RevenueID, Position, IdNum, UserID, Category = 17, Counter };
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        QVariantList line;
        line.reserve(22);
        for (int i = 0; i < 22; ++i) {
            switch (i) {
            case Code:
            case Description:
            case RevenueID:
            case Position:
            case IdNum:
            case UserID:
            case Category:
                line << db::Recordset::toText(v.at(i));
                break;
            case Quantity:
                line << db::toDouble(v.at(i));
                break;
            case Counter:
                line << int(db::toInt(v.at(i)));
                break;
            default:
                line << Money::fromVariant(v.at(i)).toVariant();
            }
        }
        rows.push_back(std::move(line));
    }
    return db::Recordset(chargeLineColumns(), std::move(rows));
}

// Stores charge lines in Medic_DumpCharges: the 22 values of one line (nulls of the three amounts
// at the end stored as 0), or with the confinement number alone, all its charge lines as
// Medic_GetDumpChargesNew gives them, in one statement.
db::Recordset insertDumpCharges(db::Connection &cn, const db::ProcArgs &a)
{
    const QString columns =
        chargeLineColumns().join(QStringLiteral(", ")).replace(QStringLiteral("IdNum"), QStringLiteral("IDNum"));
    if (a.size() == 1) {
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCharges (%1) %2").arg(columns, chargeLinesSql()),
                   {{QStringLiteral(":idNum"), a.trimmed(0)}});
        return {};
    }
    QVariantList v;
    for (int i = 0; i < 22; ++i) {
        const QVariant x = a.value(i);
        v.push_back(i >= 19 && db::Recordset::isNullValue(x) ? QVariant(0) : x);
    }
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCharges (%1) VALUES (%2)")
                   .arg(columns, valueRows(QStringLiteral("?"), 22)),
               v);
    return {};
}

// The work rows for the over-medication screens, ten columns: revenue, item, description,
// quantity, amount, medicine type, allowed quantity and amount (texts equal to the quantity and
// amount while the item is not limited), location, HMO flag. Slashed items are left out.
// One argument: each line once, whoever holds it; three: the user's rows of a category ("0" all).
db::Recordset loadCompensable(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    db::Params params{{QStringLiteral(":idNum"), idNum}};
    QString where;
    if (a.size() >= 2) {
        where += QStringLiteral(" AND d.UserID = :user");
        params.emplace_back(QStringLiteral(":user"), a.trimmed(1));
        const QString category = a.trimmed(2);
        if (!category.isEmpty() && category != QLatin1String("0")) {
            where += QStringLiteral(" AND d.Position = :category");
            params.emplace_back(QStringLiteral(":category"), category);
        }
    }
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT d.RevenueID, d.Code, MAX(d.Description) AS Description, MAX(d.Quantity) AS Quantity,
               MAX(d.Amount) AS Amount,
               (SELECT MIN(m.MedicineType) FROM Solvanta.tbMedCompensableMed m WHERE m.ItemCode = d.Code) AS MedType,
               MIN(d.QtyAllowed) AS QtyAllowed, MIN(d.AmountAllowed) AS AmountAllowed,
               COALESCE(d.LocationID, '') AS LocationID, MAX(d.isHMO) AS isHMO
          FROM Solvanta.Medic_DumpCompensable d
         WHERE d.IDNum = :idNum AND COALESCE(d.isCompensable, 0) = 0%1
         GROUP BY d.RevenueID, d.Code, COALESCE(d.RefNum, ''), COALESCE(d.LocationID, '')
         ORDER BY MIN(d.DumpID))")
                                        .arg(where),
                                    params);
    enum { Revenue, Code, Description, Quantity, Amount, MedType, QtyAllowed, AmountAllowed, Location, Hmo };
    std::vector<QVariantList> rows;
    for (const QVariantList &v : r.rows()) {
        const QVariant qty = db::Recordset::isNullValue(v.at(QtyAllowed)) ? v.at(Quantity) : v.at(QtyAllowed);
        const QVariant amt = db::Recordset::isNullValue(v.at(AmountAllowed)) ? v.at(Amount) : v.at(AmountAllowed);
        rows.push_back({db::Recordset::toText(v.at(Revenue)), db::Recordset::toText(v.at(Code)),
                        db::Recordset::toText(v.at(Description)), quantityText(v.at(Quantity)),
                        amountText(v.at(Amount)), db::Recordset::toText(v.at(MedType)), quantityText(qty),
                        amountText(amt), db::Recordset::toText(v.at(Location)),
                        db::toInt(v.at(Hmo)) == 1 ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    return db::Recordset({QStringLiteral("Revenue"), QStringLiteral("ItemID"), QStringLiteral("Description"),
                          QStringLiteral("Quantity"), QStringLiteral("Amount"), QStringLiteral("MedType"),
                          QStringLiteral("MedQty"), QStringLiteral("MedAmount"), QStringLiteral("LocationID"),
                          QStringLiteral("HM")},
                         std::move(rows));
}

db::Recordset insertUpdatePatientCase(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    db::Transaction tx(cn);
    const int changed = cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedSlashingCase SET CaseType = ?, "
                                                  "RecordedDate = {NOW} WHERE IDNum = ?"),
                                   QVariantList{a.trimmed(1), idNum});
    if (changed == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSlashingCase (IDNum, CaseType, RecordedDate) "
                                  "VALUES (?, ?, {NOW})"),
                   QVariantList{idNum, a.trimmed(1)});
    tx.commit();
    return {};
}

} // namespace slashing_procs

void registerSlashing(db::ProcedureRegistry &r)
{
    using namespace slashing_procs;
    // The slashing grids' loads: the bill lines with their work rows' flags.
    r.add(QStringLiteral("Medic_GetNewCompensable"),
          [](db::Connection &cn, const db::ProcArgs &a) { return itemRows(cn, a.trimmed(0), {}); });
    r.add(QStringLiteral("Medic_GetCompensableNew"),
          [](db::Connection &cn, const db::ProcArgs &a) { return itemRows(cn, a.trimmed(0), {}); });
    r.add(QStringLiteral("Medic_GetLoadCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        return itemRows(cn, a.trimmed(0), a.size() >= 2 ? a.trimmed(1) : QString());
    });
    // The older screens' load: the user's flags, 12 fields (no drug owner code).
    r.add(QStringLiteral("Medic_GetCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        const db::Recordset all = itemRows(cn, a.trimmed(0), a.trimmed(1));
        QStringList names = all.fieldNames();
        names.removeLast();
        std::vector<QVariantList> rows;
        for (QVariantList row : all.rows()) {
            row.removeLast();
            rows.push_back(std::move(row));
        }
        return db::Recordset(names, std::move(rows));
    });
    r.add(QStringLiteral("Medic_GetSearchCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        return itemRows(cn, a.trimmed(0), a.trimmed(1), searchFilter(a.trimmed(2)));
    });
    r.add(QStringLiteral("Medic_SearchCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        return itemRows(cn, a.trimmed(0), a.trimmed(1), positionFilter(a.trimmed(2)));
    });
    // The charges billed after the slashed date (a date and time); none without a date.
    r.add(QStringLiteral("Medic_GetLateCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        const QDateTime after = db::toDateTime(a.value(2));
        if (!after.isValid())
            return itemRows(cn, a.trimmed(0), a.trimmed(1), QStringLiteral("AND 1 = 0"));
        return itemRows(cn, a.trimmed(0), a.trimmed(1), QStringLiteral("AND b.TransDate > :after"),
                        {{QStringLiteral(":after"), after}});
    });
    // The work rows: one per bill line and user.
    r.add(QStringLiteral("Medic_InsertCompensableNew"), [](db::Connection &cn, const db::ProcArgs &a) {
        insertWorkRows(cn, a);
        return db::Recordset{};
    });
    r.add(QStringLiteral("Medic_InsertCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        insertWorkRows(cn, a);
        return db::Recordset{};
    });
    // The compensable items and the charge lines after slashing.
    r.add(QStringLiteral("Medic_AutoComputeCompensableNew"), [](db::Connection &cn, const db::ProcArgs &a) {
        buildCompensable(cn, a.trimmed(0));
        return db::Recordset{};
    });
    r.add(QStringLiteral("Medic_AutoComputeCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        buildCompensable(cn, a.trimmed(0), a.size() >= 2 ? a.trimmed(1) : QString());
        return db::Recordset{};
    });
    r.add(QStringLiteral("Medic_GetDumpChargesNew"),
          [](db::Connection &cn, const db::ProcArgs &a) { return dumpChargeLines(cn, a.trimmed(0)); });
    r.add(QStringLiteral("Medic_InsertDumpCharges"), insertDumpCharges);
    // Over-medication limits.
    r.add(QStringLiteral("Medic_LoadCompensable"), loadCompensable);
    // The pharmacy's case type of a confinement.
    r.add(QStringLiteral("Medic_GetPatientCaseType"), [](db::Connection &cn, const db::ProcArgs &a) {
        return cn.Open(QStringLiteral("SELECT CaseType FROM Solvanta.tbMedSlashingCase WHERE IDNum = ?"),
                       QVariantList{a.trimmed(0)});
    });
    r.add(QStringLiteral("Medic_InsertUpdatePatientCase"), insertUpdatePatientCase);
    // The compensable medicines, by description.
    r.add(QStringLiteral("Medic_ViewCompensableMed"), [](db::Connection &cn, const db::ProcArgs &) {
        return cn.Open(QStringLiteral("SELECT ItemCode, Description, MedicineType, GenericName "
                                      "FROM Solvanta.tbMedCompensableMed ORDER BY Description, ItemCode"));
    });
}

} // namespace database::procs
