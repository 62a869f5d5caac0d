#include "payments/followUpQueries.h"

#include "payments/paymentQueries.h"

#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"

#include <QDateTime>

#include <algorithm>
#include <set>

namespace followUpQueries {

namespace {

using Key = db::LoadedRows::Key;

// The claim's denial details as the denial screen shows and stores them, in the order of its boxes.
const db::RowShape &deniedDetails()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedDenied"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("DateDenied"), db::Compare::Date},
                                     {QStringLiteral("ReasonDenied"), db::Compare::Text},
                                     {QStringLiteral("DateAppealMain"), db::Compare::Date},
                                     {QStringLiteral("DateApproved"), db::Compare::Date},
                                     {QStringLiteral("DateDeniedMain"), db::Compare::Date},
                                     {QStringLiteral("ReasonDeniedMain"), db::Compare::Text}}};
    return shape;
}

// The claim's saved underpayment letter, which "Print & Save" writes again whole.
const db::RowShape &savedLetter()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedLetterOfUnderpaid"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("Document"), db::Compare::Text}}};
    return shape;
}

// A letter format's template, which "Save New Format" writes again whole.
const db::RowShape &letterTemplate()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedDefaultDocument"),
                                    {QStringLiteral("code")},
                                    {{QStringLiteral("Document"), db::Compare::Text}}};
    return shape;
}

// The claim's returned-to-hospital tag: the flag, the day returned and the remarks.
const db::RowShape &returnedTag()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("isTagRTH"), db::Compare::Number},
                                     {QStringLiteral("RTHDate"), db::Compare::Date},
                                     {QStringLiteral("RTHRemarks"), db::Compare::Text}}};
    return shape;
}

// What the batch denial's list shows of a claim, by which a run judges whether it is still the claim
// listed: its denial mark, its hospital claim and its payments (paid, and with the claim the balance).
const db::RowShape &deniedMark()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("isDenied"), db::Compare::Number}}};
    return shape;
}
const db::RowShape &hospitalClaim()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedClaim"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("HospitalRoomBoard"), db::Compare::Money},
                                     {QStringLiteral("HospitalDrug"), db::Compare::Money},
                                     {QStringLiteral("HospitalOthers"), db::Compare::Money},
                                     {QStringLiteral("HospitalOR"), db::Compare::Money}}};
    return shape;
}
const db::RowShape &claimPayments()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedPayment"),
        {QStringLiteral("IDNum"), QStringLiteral("PaymentOrder")},
        {{QStringLiteral("Amount"), db::Compare::Money}, {QStringLiteral("Tax"), db::Compare::Money}}};
    return shape;
}

// The one text column of a row recorded by a one-column key; nullopt when the row is absent.
std::optional<QString> recordedText(const db::LoadedRows &loaded, const db::RowShape &shape, const QString &key)
{
    const std::optional<QVariantList> row = loaded.loaded(shape, {key});
    if (!row)
        return std::nullopt;
    return db::Recordset::toText(row->value(0));
}

QDateTime startOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

// ---- The claim's denial

std::optional<Denial> recordDenial(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_DeniedInfo"), {idNum});
    loaded.clear(deniedDetails());
    if (r.Eof()) {
        loaded.recordAbsent(deniedDetails(), {idNum});
        return std::nullopt;
    }
    QVariantList row;
    for (const db::Column &c : deniedDetails().columns)
        row << r.Fields(c.name);
    loaded.record(deniedDetails(), {idNum}, row);
    return Denial{db::toDate(row[0]), db::Recordset::toText(row[1]), db::toDate(row[2]), db::toDate(row[3]),
                  db::toDate(row[4]), db::Recordset::toText(row[5])};
}

bool showsDenial(const db::LoadedRows &loaded, const QString &idNum, const QVariantList &shown)
{
    const db::RowShape &shape = deniedDetails();
    const std::optional<QVariantList> row = loaded.loaded(shape, {idNum});
    for (qsizetype i = 0; i < qsizetype(shape.columns.size()); ++i)
        if (!db::LoadedRows::same(shape.columns[size_t(i)].compare, row ? row->value(i) : QVariant(), shown.value(i)))
            return false;
    return true;
}

bool saveDenial(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QStringList &details,
                const QString &employeeCode)
{
    return loaded
        .save(cn, {.parts = {{deniedDetails()}},
                   .write =
                       [&] {
                           QVariantList values{idNum};
                           for (const QString &d : details)
                               values << d;
                           values << employeeCode;
                           cn.Call(QStringLiteral("Medic_UpdateINFODenied"), values);
                           return true;
                       }})
        .written();
}

// ---- The underpayment letter

std::optional<QString> recordLetter(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    loaded.clear(savedLetter());
    loaded.read(cn, savedLetter(), {Key{idNum}});
    return recordedText(loaded, savedLetter(), idNum);
}

bool saveLetter(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QString &document,
                const QString &employeeCode)
{
    return loaded
        .save(cn, {.parts = {{savedLetter()}},
                   .write =
                       [&] {
                           cn.Call(QStringLiteral("Medic_SaveLetterUnderPayment"), {idNum, document, employeeCode});
                           return true;
                       }})
        .written();
}

std::optional<QString> recordLetterFormat(db::LoadedRows &loaded, db::Connection &cn, const QString &code)
{
    loaded.clear(letterTemplate());
    loaded.read(cn, letterTemplate(), {Key{code}});
    return recordedText(loaded, letterTemplate(), code);
}

std::optional<int> saveLetterFormat(db::Connection &cn, db::LoadedRows &loaded, const QString &code,
                                    const QString &document)
{
    int changed = 0;
    const bool written = loaded
                             .save(cn, {.parts = {{letterTemplate()}},
                                        .write =
                                            [&] {
                                                changed = paymentQueries::replaceLetterFormat(cn, code, document);
                                                return true;
                                            }})
                             .written();
    if (!written)
        return std::nullopt;
    return changed;
}

// ---- The insurer's received date

std::optional<ReceivedDates> recordReceivedDates(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT TagRefiled, PHICReceived, PHICRefiledReceived FROM tbMedPatient WHERE IDNum = ?"),
        QVariantList{idNum});
    loaded.clear(ClaimInfo::ReceivedRow());
    if (r.Eof()) {
        loaded.recordAbsent(ClaimInfo::ReceivedRow(), {idNum});
        return std::nullopt;
    }
    loaded.record(ClaimInfo::ReceivedRow(), {idNum},
                  {r.Fields(QStringLiteral("TagRefiled")), r.Fields(QStringLiteral("PHICReceived")),
                   r.Fields(QStringLiteral("PHICRefiledReceived"))});
    return ReceivedDates{db::toInt(r.Fields(QStringLiteral("TagRefiled"))) == 1,
                         db::toDate(r.Fields(QStringLiteral("PHICReceived"))),
                         db::toDate(r.Fields(QStringLiteral("PHICRefiledReceived")))};
}

std::optional<bool> recordedRefiled(const db::LoadedRows &loaded, const QString &idNum)
{
    const std::optional<QVariantList> row = loaded.loaded(ClaimInfo::ReceivedRow(), {idNum});
    if (!row)
        return std::nullopt;
    return db::toInt(row->value(0)) == 1;
}

// The date goes to the column of the claim's tag as the screen loaded it, and only while the tag and
// both dates are still what the screen loaded: a date another workstation stored meanwhile is never
// put back.
bool saveReceivedDate(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum, const QDate &day)
{
    const std::optional<bool> refiled = recordedRefiled(loaded, idNum);
    return loaded
        .save(cn, {.parts = {{ClaimInfo::ReceivedRow()}},
                   .write =
                       [&] {
                           if (refiled)
                               cn.Execute(QStringLiteral("UPDATE tbMedPatient SET %1 = ? WHERE IDNum = ?")
                                              .arg(*refiled ? QStringLiteral("PHICRefiledReceived")
                                                            : QStringLiteral("PHICReceived")),
                                          QVariantList{startOf(day), idNum});
                           return true;
                       }})
        .written();
}

// ---- The return to the hospital

std::optional<ReturnedTag> recordReturnedTag(db::LoadedRows &loaded, db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT isTagRTH, RTHDate, RTHRemarks FROM tbMedPatient WHERE IDNum = ?"), QVariantList{idNum});
    loaded.clear(returnedTag());
    if (r.Eof()) {
        loaded.recordAbsent(returnedTag(), {idNum});
        return std::nullopt;
    }
    loaded.record(returnedTag(), {idNum},
                  {r.Fields(QStringLiteral("isTagRTH")), r.Fields(QStringLiteral("RTHDate")),
                   r.Fields(QStringLiteral("RTHRemarks"))});
    return ReturnedTag{db::toInt(r.Fields(QStringLiteral("isTagRTH"))) == 1,
                       db::toDate(r.Fields(QStringLiteral("RTHDate"))), r.text(QStringLiteral("RTHRemarks"))};
}

std::optional<int> saveReturnedTag(db::Connection &cn, db::LoadedRows &loaded, const QString &idNum,
                                   const QDate &returned, const QString &remarks)
{
    int changed = 0;
    const bool written =
        loaded
            .save(cn, {.parts = {{returnedTag()}},
                       .write =
                           [&] {
                               changed = cn.Execute(QStringLiteral("UPDATE tbMedPatient SET isTagRTH = 1, RTHDate = ?, "
                                                                   "RTHRemarks = ? WHERE IDNum = ?"),
                                                    QVariantList{startOf(returned), remarks, idNum});
                               return true;
                           }})
            .written();
    if (!written)
        return std::nullopt;
    return changed;
}

// ---- The batch denial of old claims

void recordListedDenials(db::LoadedRows &listed, db::Connection &cn, const std::vector<QString> &claims)
{
    listed.clear();
    std::vector<Key> keys;
    for (const QString &claim : claims)
        keys.push_back({claim});
    listed.read(cn, deniedMark(), keys);
    listed.read(cn, hospitalClaim(), keys);
    // every payment of the listed claims, so that one posted later counts as a change of its claim
    for (size_t from = 0; from < claims.size(); from += db::LoadedRows::KeysPerStatement) {
        QVariantList some, values;
        for (size_t k = from; k < std::min(claims.size(), from + db::LoadedRows::KeysPerStatement); ++k)
            some << claims[k];
        listed.readWhere(cn, claimPayments(),
                         db::LoadedRows::keysIn(cn, claimPayments().table, QStringLiteral("IDNum"), some, values),
                         values);
    }
}

// The marked claims are denied together or not at all, each only while it is as listed. A batch save
// checks one shape, so the three parts of what the list showed are checked one inside the other, in the
// one transaction, each on the claims the part before left, the tables in the order every check reads
// them (the claims, the patients, the payments) so that two saves never wait for each other crosswise.
// The payments are checked whole, by the listing's conditions, so that a payment posted under an order
// not listed counts; that check writes nothing itself: the denials follow it.
std::vector<QString> denyListed(db::Connection &cn, db::LoadedRows &listed, const QString &procedure,
                                const std::vector<QString> &marked, const QString &period, const QString &employeeCode)
{
    std::set<QString> moved;
    const auto note = [&moved](const db::LoadedRows::Outcome &out) {
        for (const db::LoadedRows::Moved &m : out.moved)
            moved.insert(db::Recordset::toText(m.key.value(0)).trimmed());
    };
    std::vector<Key> keys;
    for (const QString &claim : marked)
        keys.push_back({claim});
    const auto unmoved = [&moved](const std::vector<Key> &held) {
        std::vector<Key> out;
        for (const Key &k : held)
            if (!moved.count(db::Recordset::toText(k.value(0)).trimmed()))
                out.push_back(k);
        return out;
    };
    note(listed.saveHeld(cn, {hospitalClaim(), keys}, [&](const std::vector<Key> &claimsHeld) {
        note(listed.saveHeld(cn, {deniedMark(), claimsHeld}, [&](const std::vector<Key> &marksHeld) {
            // every payment of the listed claims: one posted under an order not listed counts too
            note(listed.saveHeld(cn, {claimPayments()}, [](const std::vector<Key> &) { return true; }));
            for (const Key &claim : unmoved(marksHeld))
                cn.Call(procedure, {claim.value(0), 1, period, employeeCode});
            return true;
        }));
        return true;
    }));
    std::vector<QString> skipped;
    for (const QString &claim : marked)
        if (moved.count(claim.trimmed()))
            skipped.push_back(claim);
    return skipped;
}

} // namespace followUpQueries
