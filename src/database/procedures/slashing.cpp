#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <QDateTime>
#include <QHash>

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
// confinement with what their work rows say (of every user, or of `user` when given). A pharmacy
// line (location "20") carries the user code of the work row that already holds it (the pharmacy's
// slashing), else empty. `where` narrows the lines (bill b, revenue rc).
db::Recordset itemRows(db::Connection &cn, const QString &idNum, const QString &user, const QString &where = {},
                       const db::Params &extra = {})
{
    // Each line's work rows and its item's build-file texts are gathered once and joined, not looked
    // up line by line.
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    const QString sql = QStringLiteral(R"(
        SELECT b.ItemID AS Code, COALESCE(i.Description, rc.ItemName, '') AS Description,
               b.Amount AS Amount, b.RevenueID AS RevenueID, b.Quantity AS Quantity,
               COALESCE(rc.LGRP, '') AS Position, d.Slashed AS Slashed, i.Category AS ItemClass,
               d.QtyAllowed AS QtyAllowed, COALESCE(rc.LocationID, '') AS LocationID, COALESCE(b.RefNum, '') AS RefNum,
               d.AmountAllowed AS AmountAllowed,
               CASE WHEN rc.LocationID = '20' THEN h.Holder END AS DrugOwner
          FROM %1 b
          LEFT JOIN Build_File.tbcoRevenueCode rc ON rc.RevenueID = b.RevenueID
          LEFT JOIN (SELECT ItemID, MIN(Description) AS Description, MIN(Category) AS Category
                       FROM Build_File.tbcoBuildFileItem GROUP BY ItemID) i ON i.ItemID = b.ItemID
          LEFT JOIN (SELECT Code, RevenueID, COALESCE(RefNum, '') AS RefNum, MAX(isCompensable) AS Slashed,
                            MIN(QtyAllowed) AS QtyAllowed, MIN(AmountAllowed) AS AmountAllowed
                       FROM Solvanta.Medic_DumpCompensable WHERE IDNum = :idNum%2
                      GROUP BY Code, RevenueID, COALESCE(RefNum, '')) d
                 ON d.Code = b.ItemID AND d.RevenueID = b.RevenueID AND d.RefNum = COALESCE(b.RefNum, '')
          LEFT JOIN (SELECT Code, RevenueID, COALESCE(RefNum, '') AS RefNum, MIN(UserID) AS Holder
                       FROM Solvanta.Medic_DumpCompensable WHERE IDNum = :idNum
                      GROUP BY Code, RevenueID, COALESCE(RefNum, '')) h
                 ON h.Code = b.ItemID AND h.RevenueID = b.RevenueID AND h.RefNum = COALESCE(b.RefNum, '')
         WHERE b.IDNum = :idNum %3
         ORDER BY b.TransDate, b.BillID)")
                            .arg(billTable(idNum), own, where);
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

// Stores one bill line's work row for a user. A row of the same line and user is replaced, keeping
// its slashed flag, allowances and slashed date; a new row starts compensable with the line's
// quantity and amount allowed, slashed date the server's time. Arguments: code, description,
// quantity, amount, revenue, position, confinement, user, item class, location, case type, benefit
// type, reference number.
void insertWorkRow(db::Connection &cn, const db::ProcArgs &a, const QString &user)
{
    const db::Params key{{QStringLiteral(":idNum"), a.trimmed(6)},
                         {QStringLiteral(":user"), user},
                         {QStringLiteral(":code"), a.trimmed(0)},
                         {QStringLiteral(":revenue"), a.trimmed(4)},
                         {QStringLiteral(":refNum"), a.trimmed(12)}};
    db::Params values = key;
    values.emplace_back(QStringLiteral(":description"), a.text(1));
    values.emplace_back(QStringLiteral(":quantity"), a.number(2));
    values.emplace_back(QStringLiteral(":amount"), Money::fromDouble(a.number(3)).toVariant());
    values.emplace_back(QStringLiteral(":position"), a.trimmed(5));
    values.emplace_back(QStringLiteral(":itemClass"), a.text(8));
    values.emplace_back(QStringLiteral(":location"), a.trimmed(9));
    values.emplace_back(QStringLiteral(":caseType"), a.trimmed(10));
    values.emplace_back(QStringLiteral(":medType"), a.trimmed(11));
    db::Transaction tx(cn);
    const int changed = cn.Execute(QStringLiteral(R"(
        UPDATE Solvanta.Medic_DumpCompensable
           SET Description = :description, Quantity = :quantity, Amount = :amount, Position = :position,
               ItemClass = :itemClass, LocationID = :location, CaseType = :caseType, MedType = :medType
         WHERE IDNum = :idNum AND UserID = :user AND Code = :code AND RevenueID = :revenue
           AND COALESCE(RefNum, '') = :refNum)"),
                                   values);
    if (changed == 0)
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.Medic_DumpCompensable
                (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position, ItemClass,
                 LocationID, CaseType, MedType, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate)
            VALUES (:idNum, :user, :code, :revenue, :refNum, :description, :quantity, :amount, :position, :itemClass,
                    :location, :caseType, :medType, 0, :quantity, :amount, 0, {NOW}))"),
                   values);
    tx.commit();
}

// One line per bill line of the confinement's work rows (of every user, or of `user`), with what
// slashing leaves claimable: the allowed amount when compensable, 0 when slashed.
struct WorkLine
{
    QString code, description, revenue, refNum, position, location, user;
    QVariant quantity;
    Money amount, allowed;
    bool slashed = false;
};

std::vector<WorkLine> workLines(db::Connection &cn, const QString &idNum, const QString &user = {})
{
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    db::Params params{{QStringLiteral(":idNum"), idNum}};
    if (!user.isEmpty())
        params.emplace_back(QStringLiteral(":user"), user);
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT Code, RevenueID, COALESCE(RefNum, '') AS RefNum, MAX(Description) AS Description,
               MAX(Quantity) AS Quantity, MAX(Amount) AS Amount, MAX(Position) AS Position,
               MAX(LocationID) AS LocationID, MIN(UserID) AS UserID, MAX(isCompensable) AS Slashed,
               MIN(AmountAllowed) AS AmountAllowed
          FROM Solvanta.Medic_DumpCompensable
         WHERE IDNum = :idNum%1
         GROUP BY Code, RevenueID, COALESCE(RefNum, '')
         ORDER BY MIN(DumpID))")
                                        .arg(own),
                                    params);
    enum { Code, RevenueID, RefNum, Description, Quantity, Amount, Position, LocationID, UserID, Slashed, Allowed };
    std::vector<WorkLine> lines;
    lines.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        WorkLine l;
        l.code = db::Recordset::toText(v.at(Code));
        l.revenue = db::Recordset::toText(v.at(RevenueID));
        l.refNum = db::Recordset::toText(v.at(RefNum));
        l.description = db::Recordset::toText(v.at(Description));
        l.quantity = db::toDouble(v.at(Quantity));
        l.amount = Money::fromVariant(v.at(Amount));
        l.position = db::Recordset::toText(v.at(Position));
        l.location = db::Recordset::toText(v.at(LocationID));
        l.user = db::Recordset::toText(v.at(UserID));
        l.slashed = db::toInt(v.at(Slashed)) == 1;
        const Money allowed = db::Recordset::isNullValue(v.at(Allowed)) ? l.amount : Money::fromVariant(v.at(Allowed));
        l.allowed = l.slashed ? Money{} : std::min(allowed, l.amount);
        lines.push_back(std::move(l));
    }
    return lines;
}

// Builds the confinement's compensable items from its work rows: one per bill line, slashed flag
// 1 for a slashed line, the insurer amount what slashing leaves claimable.
void buildCompensable(db::Connection &cn, const QString &idNum, const QString &user = {})
{
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    db::Params params{{QStringLiteral(":idNum"), idNum}};
    if (!user.isEmpty())
        params.emplace_back(QStringLiteral(":user"), user);
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, Quantity, Amount, isCompensable,
                                                Position, isDistribute, PHICAmount)
        SELECT :idNum, RevenueID, Code, MAX(Description), MAX(Quantity), MAX(COALESCE(Amount, 0)),
               MAX(COALESCE(isCompensable, 0)), MAX(Position), 0,
               CASE WHEN MAX(COALESCE(isCompensable, 0)) = 1 THEN 0
                    WHEN MIN(COALESCE(AmountAllowed, Amount, 0)) < MAX(COALESCE(Amount, 0))
                        THEN MIN(COALESCE(AmountAllowed, Amount, 0))
                    ELSE MAX(COALESCE(Amount, 0)) END
          FROM Solvanta.Medic_DumpCompensable
         WHERE IDNum = :idNum%1
         GROUP BY Code, RevenueID, COALESCE(RefNum, '')
         ORDER BY MIN(DumpID))")
                   .arg(own),
               params);
}

// The charge lines of the confinement after slashing, 22 fields each.
db::Recordset dumpChargeLines(db::Connection &cn, const QString &idNum)
{
    std::vector<QVariantList> rows;
    int counter = 0;
    for (const WorkLine &l : workLines(cn, idNum)) {
        const bool drug = l.position == QLatin1String("2");
        const bool others = l.position == QLatin1String("3");
        const Money cut = l.amount - l.allowed;
        const QVariant zero = Money{}.toVariant();
        rows.push_back({l.code,
                        l.description,
                        l.quantity,
                        l.amount.toVariant(),
                        l.revenue,
                        l.position,
                        idNum,
                        l.user,
                        drug ? l.amount.toVariant() : zero,
                        others ? l.amount.toVariant() : zero,
                        drug ? cut.toVariant() : zero,
                        others ? cut.toVariant() : zero,
                        drug ? l.allowed.toVariant() : zero,
                        others ? l.allowed.toVariant() : zero,
                        cut.toVariant(),
                        drug ? l.allowed.toVariant() : zero,
                        others ? l.allowed.toVariant() : zero,
                        l.position,
                        ++counter,
                        l.amount.toVariant(),
                        l.allowed.toVariant(),
                        l.allowed.toVariant()});
    }
    return db::Recordset(
        {QStringLiteral("code"),         QStringLiteral("Description"),    QStringLiteral("Quantity"),
         QStringLiteral("Amount"),       QStringLiteral("RevenueID"),      QStringLiteral("Position"),
         QStringLiteral("IdNum"),        QStringLiteral("UserID"),         QStringLiteral("ActualDrug"),
         QStringLiteral("ActualOthers"), QStringLiteral("PatDrug"),        QStringLiteral("PatOthers"),
         QStringLiteral("MedDrug"),      QStringLiteral("MedOthers"),      QStringLiteral("TotalActualDed"),
         QStringLiteral("ClaimMedDrug"), QStringLiteral("ClaimMedOthers"), QStringLiteral("Category"),
         QStringLiteral("Counter"),      QStringLiteral("TotalAmount"),    QStringLiteral("PHICAmount"),
         QStringLiteral("PHICAmount2")},
        std::move(rows));
}

db::Recordset insertDumpCharges(db::Connection &cn, const db::ProcArgs &a)
{
    QVariantList v;
    for (int i = 0; i < 22; ++i) {
        const QVariant x = a.value(i);
        v.push_back(i >= 19 && db::Recordset::isNullValue(x) ? QVariant(0) : x);
    }
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, Position, IDNum, UserID,
            ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, MedOthers, TotalActualDed, ClaimMedDrug,
            ClaimMedOthers, Category, Counter, TotalAmount, PHICAmount, PHICAmount2)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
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
        insertWorkRow(cn, a, a.trimmed(7));
        return db::Recordset{};
    });
    r.add(QStringLiteral("Medic_InsertCompensable"), [](db::Connection &cn, const db::ProcArgs &a) {
        insertWorkRow(cn, a, a.trimmed(7));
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
