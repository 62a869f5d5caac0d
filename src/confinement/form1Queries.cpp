/*
 * Keeps the writes of Form 1 from going over rows that changed after they were loaded. Row shapes
 * name the tables, keys and compared columns; the record and look-up functions read rows through
 * them into a db::LoadedRows owned by the caller, which is the state the calls share. The save and
 * the two deletes pass that record the parts to check and a lambda of statements, and report
 * whether those were written. Recording therefore has to come before a save or delete, and both
 * must use the same shape, or the check has nothing to go by.
 */
#include "confinement/form1Queries.h"

#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"

namespace form1queries_impl {

// The confinement's Form 1 record: the member it names, the one column the save writes, then its
// cancellation, which "&Refresh" deletes with it. Who received it and when are kept by every save.
const db::RowShape &form1Row()
{
    // Column order matters: recordForm1 takes value 0 of the loaded row as the member number.
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedForm1"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("MemberNumber")},
                                     {QStringLiteral("Cancelled"), db::Compare::Number},
                                     {QStringLiteral("CancelledRemarks")}}};
    return shape;
}

// The relationship of the patient to the member, which the save writes and "&Refresh" deletes.
const db::RowShape &relationshipRow()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedRelationship"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("MemberNumber")}, {QStringLiteral("Relationship")}}};
    return shape;
}

// A member's confinement in another hospital, as the grid shows it (columns 1 to 9, in this order) and
// the save writes it.
const db::RowShape &otherHospitalRow()
{
    // Built once, on the first call. lineShows pairs column c of this shape with value c of its
    // caller's list, so value 0 is the period, 1 the hospital and 2 to 8 the seven amounts.
    static const db::RowShape shape = [] {
        db::RowShape s{QStringLiteral("Solvanta.tbPHICOtherHospital"),
                       {QStringLiteral("MemberNumber"), QStringLiteral("OrderNum")},
                       {{QStringLiteral("ConfinementPeriod")}, {QStringLiteral("HospitalName")}}};
        for (const char *amount : {"RoomAndBoard", "Drugs", "Others", "ORFee", "PhysicianFee", "SurgeonFee", "AnesFee"})
            s.columns.push_back({QString::fromLatin1(amount), db::Compare::Money});
        return s;
    }();
    return shape;
}

// What a look-up recorded of the shape, in place of what `into` held of it.
void takeRecorded(db::LoadedRows &into, const db::LoadedRows &from, const db::RowShape &shape)
{
    // Drops rows of an earlier look-up that this one did not read; other shapes in `into` stay.
    into.clear(shape);
    for (const db::LoadedRows::Key &key : from.keys(shape)) {
        // A key can be recorded without a row. That absence is copied too, because saveForm1 tells
        // a number looked up from one never looked up.
        if (const std::optional<QVariantList> row = from.loaded(shape, key))
            into.record(shape, key, *row);
        else
            into.recordAbsent(shape, key);
    }
}

} // namespace form1queries_impl

using namespace form1queries_impl;

namespace form1Queries {

void recordForm1(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    const db::LoadedRows::Key id{idNum};
    // All four shapes are cleared even when no Form 1 is found below, so the member and employer
    // of a confinement opened before do not linger in the record.
    for (const db::RowShape *shape :
         {&form1Row(), &relationshipRow(), &ClaimMember::FileRow(), &ClaimEmployer::FileRow()})
        loaded.clear(*shape);
    loaded.read(cn, form1Row(), {id});
    loaded.read(cn, relationshipRow(), {id});
    if (const std::optional<QVariantList> form1 = loaded.loaded(form1Row(), id))
        ClaimMember::recordFileRows(loaded, cn, db::Recordset::toText(form1->value(0)));
}

bool lookUpMember(db::LoadedRows &loaded, ClaimMember &member, const QString &number)
{
    // The look-up fills a record of its own first, since its outcome decides what is replaced: a
    // member not found replaces the member rows and leaves the recorded employer alone.
    db::LoadedRows looked;
    const bool found = member.Load(number, &looked);
    takeRecorded(loaded, looked, ClaimMember::FileRow());
    if (found)
        takeRecorded(loaded, looked, ClaimEmployer::FileRow());
    return found;
}

bool lookUpEmployer(db::LoadedRows &loaded, ClaimEmployer &employer, const QString &number, bool recordAbsence)
{
    db::LoadedRows looked;
    const bool found = employer.Load(number, &looked);
    // Not found and without recordAbsence, the employer recorded before stays as it was.
    if (found || recordAbsence)
        takeRecorded(loaded, looked, ClaimEmployer::FileRow());
    return found;
}

db::Recordset recordOtherHospitals(db::LoadedRows &loaded, db::Connection &cn, const QString &member)
{
    const QString number = member.trimmed();
    loaded.clear(otherHospitalRow());
    // Recorded before the grid's query: a change landing between the two reads leaves the record
    // older than the grid, and the save then refuses. The other way round, the change would be
    // overwritten unseen.
    loaded.readWhere(cn, otherHospitalRow(), QStringLiteral("MemberNumber = ?"), {number});
    return cn.Open(
        QStringLiteral("SELECT MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others, "
                       "ORFee, PhysicianFee, SurgeonFee, AnesFee FROM Solvanta.tbPHICOtherHospital "
                       "WHERE MemberNumber = ? ORDER BY OrderNum"),
        QVariantList{number});
}

bool isStoredLine(const db::LoadedRows &loaded, const QString &member, int order)
{
    return !member.trimmed().isEmpty() && loaded.loaded(otherHospitalRow(), {member.trimmed(), order}).has_value();
}

std::optional<QVariantList> loadedLine(const db::LoadedRows &loaded, const QString &member, int order)
{
    return loaded.loaded(otherHospitalRow(), {member.trimmed(), order});
}

bool lineShows(const db::LoadedRows &loaded, const QString &member, int order, const QVariantList &values)
{
    const db::RowShape &shape = otherHospitalRow();
    const db::LoadedRows::Key key{member.trimmed(), order};
    // The first differing column settles it. A list shorter than the columns is no error: value()
    // gives an invalid QVariant for a missing place, and that is compared.
    for (size_t c = 0; c < shape.columns.size(); ++c)
        if (!loaded.shows(shape, key, shape.columns[c].name, values.value(qsizetype(c))))
            return false;
    return true;
}

Form1Saved saveForm1(db::Connection &cn, db::LoadedRows &loaded, const Form1Save &save)
{
    const db::LoadedRows::Key id{save.idNum.trimmed()};
    const db::LoadedRows::Key member{save.member};
    const db::LoadedRows::Key employer{save.employer};
    // Read again locked, table by table: the employer written (with a name or an address), the Form
    // 1's member, the member, the relationship and the member's confinements in other hospitals. A
    // member or employer number the screen never looked up is read as well: a row under it is one
    // the boxes never showed, and the boxes' names would be written over it.
    std::vector<db::LoadedRows::Part> parts;
    // Without a name or an address the employer is not among the checked rows, so a change to it
    // does not hold the save back.
    if (save.employerWritten)
        parts.push_back({ClaimEmployer::FileRow(), std::vector{employer}});
    // Only MemberNumber is checked here, so a cancellation changed since the load does not stop
    // the save.
    parts.push_back({form1Row(), std::vector{id}, {QStringLiteral("MemberNumber")}});
    parts.push_back({ClaimMember::FileRow(), std::vector{member}});
    parts.push_back({relationshipRow(), std::vector{id}});
    parts.push_back({otherHospitalRow()});
    // Whether each number was shown, asked before the save makes what it stores the record.
    const bool memberShown = loaded.isRecorded(ClaimMember::FileRow(), member);
    const bool employerShown = loaded.isRecorded(ClaimEmployer::FileRow(), employer);

    const db::LoadedRows::Outcome out = loaded.save(
        cn, {.parts = parts, .write = [&] {
                 if (save.qualityObjective)
                     cn.Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                             {save.idNum, save.qualityObjectiveBy, QStringLiteral("1"), save.member, save.employee});
                 cn.Call(QStringLiteral("Medic_InsertUpdateForm1"), {save.idNum, save.member, save.employee});
                 cn.Call(QStringLiteral("Medic_SaveMemberInfo"), save.memberInfo);
                 for (const QVariantList &line : save.otherHospitals)
                     cn.Call(QStringLiteral("sp_PHIC_OtherHospital"), line);
                 cn.Call(QStringLiteral("Medic_SaveMemberRelationship"),
                         {save.idNum.trimmed(), save.member, save.relationship});
                 return true;
             }});
    Form1Saved saved;
    saved.written = out.written();
    bool employerMoved = false, memberMoved = false, othersMoved = false, employerNotShown = false,
         memberNotShown = false;
    // Sorts what moved by table. E001 typed without its look-up but found on file sets
    // employerNotShown, not employerMoved. The tables left for the last branch are those of the
    // Form 1 and the relationship, which share one flag.
    for (const db::LoadedRows::Moved &m : out.moved) {
        if (m.table == ClaimEmployer::FileRow().table)
            (employerShown ? employerMoved : employerNotShown) = true;
        else if (m.table == ClaimMember::FileRow().table)
            (memberShown ? memberMoved : memberNotShown) = true;
        else if (m.table == otherHospitalRow().table)
            othersMoved = true;
        else
            saved.form1Moved = true;
    }
    // Flags, not direct appends, keep one text for each kind: three moved hospital lines still
    // give a single entry.
    if (employerMoved)
        saved.moved << QStringLiteral("employer ") + save.employer;
    if (memberMoved)
        saved.moved << QStringLiteral("member ") + save.member;
    if (othersMoved)
        saved.moved << QStringLiteral("the confinements in other hospitals");
    // Only one number can be told, so the member's is left out when both apply.
    if (employerNotShown) {
        saved.notShown = QStringLiteral("employer");
        saved.notShownNumber = save.employer;
    } else if (memberNotShown) {
        saved.notShown = QStringLiteral("member");
        saved.notShownNumber = save.member;
    }
    return saved;
}

bool deleteForm1(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum)
{
    const db::LoadedRows::Key id{idNum};
    // No columns are singled out, unlike in saveForm1, so a cancellation changed since the load
    // holds the delete back too.
    return loaded
        .save(cn, {.parts = {{form1Row(), std::vector{id}}, {relationshipRow(), std::vector{id}}},
                   .write =
                       [&] {
                           cn.Call(QStringLiteral("Medic_DeleteForm1Entry"), {idNum});
                           return true;
                       }})
        .written();
}

LineDeleted deleteOtherHospital(db::Connection &cn, db::LoadedRows &loaded, const QString &member, int order)
{
    const QString number = member.trimmed();
    LineDeleted out;
    out.deleted =
        loaded
            .save(cn,
                  {.parts = {{otherHospitalRow(), std::vector<db::LoadedRows::Key>{{number, order}}}},
                   .write =
                       [&] {
                           cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber = ? "
                                                     "AND OrderNum = ?"),
                                      QVariantList{number, order});
                           // Every line below, whoever stored it, one up in its order: only the
                           // order number changes.
                           const db::Recordset below = cn.Open(
                               QStringLiteral("SELECT OrderNum FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber "
                                              "= ? AND OrderNum > ? ORDER BY OrderNum {FOR UPDATE}"),
                               QVariantList{number, order});
                           int next = order;
                           for (int i = 0; i < below.rowCount(); ++i) {
                               const int was = int(db::toDouble(below.value(i, 0)));
                               // The update goes by number, so the first of two lines under 3
                               // already took both to 2. Handling the second would use up a number
                               // and enter 3 as still being 3.
                               if (out.renumbered.count(was))
                                   continue; // two lines under one number move together
                               cn.Execute(QStringLiteral("UPDATE Solvanta.tbPHICOtherHospital SET OrderNum = ? "
                                                         "WHERE MemberNumber = ? AND OrderNum = ?"),
                                          QVariantList{next, number, was});
                               out.renumbered[was] = next++;
                           }
                           return true;
                       }})
            .written();
    // The lambda may have filled the map before the save fell through; the caller must not
    // renumber lines for a write that did not stand.
    if (!out.deleted)
        out.renumbered.clear();
    return out;
}

} // namespace form1Queries
