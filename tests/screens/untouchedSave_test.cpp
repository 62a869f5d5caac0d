#include "claimSteps.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "mainwindow/listRules.h"
#include "mainwindow/screenChoice.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// A clerk who opens a stored claim on the screen the main window opens for it and presses Save
// without touching anything changes nothing stored: every row the databases keep under the claim's
// number is the same afterwards, column by column, but for what a save writes by its own rules
// (named below), and the screen shows the same at its next opening.
namespace {

// ---- what a save may change -------------------------------------------------------------------

// An age under a year, kept in days or months ("0D", "3M"), is stored as 0 by an entry screen's save.
bool ageUnderAYearStored(const QString &was, const QString &is)
{
    return (was.contains(QLatin1Char('D')) || was.contains(QLatin1Char('M'))) && is == QLatin1String("0");
}

// A column an untouched save writes by its own rule ("*" names every column of the table), for
// every value or only for the change `applies` accepts.
struct Rewritten
{
    const char *table;
    const char *column;
    const char *rule;
    bool (*applies)(const QString &was, const QString &is) = nullptr;
};

const QList<Rewritten> &rewrittenColumns()
{
    static const QList<Rewritten> list{
        // the save's stamps: who saved and when
        {"tbMedPatient", "DateEncoded", "the day the claim was saved"},
        {"tbMedActual", "UserID", "the user who saved the computation"},
        {"tbMedActual", "DateComputed", "the day the computation was saved"},
        {"tbMedDoctors", "UserID", "the user who saved the doctor's fees"},
        {"tbMedActualDoctor", "UserID", "the user who saved the computation's doctors"},
        {"tbMedCM", "EmployeeCode", "the user who saved the credit memo"},
        {"tbMedCM", "DateCreated", "the day the credit memo was saved"},
        {"tbMedLateSubmission", "UpdatedDate", "the day the late-submission mark was saved"},
        {"tbMedComputedLog", "*", "the computation's log: one line for every save"},
        // what the save stores by its rules
        {"tbMedPatient", "Age", "an age under a year is stored as 0", ageUnderAYearStored},
        // what every save writes afresh
        {"tbMedActualDoctor", "ActualDoctorID",
         "the computation's doctors, written afresh by every save: each line takes the next number"},
        // work tables, filled afresh from the bill at every opening: no clerk's value
        {"medic_dumptable", "*", "each item of the confinement's bill, for the reports"},
        {"tbMedTempActual", "*", "the user's bill and claimable amount per category, for Claim Form 2"},
    };
    return list;
}

QString rewriteRule(const QString &table, const QString &column, const QString &was = {}, const QString &is = {})
{
    for (const Rewritten &r : rewrittenColumns())
        if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0 &&
            (qstrcmp(r.column, "*") == 0 || column.compare(QLatin1String(r.column), Qt::CaseInsensitive) == 0) &&
            (!r.applies || r.applies(was, is)))
            return QString::fromLatin1(r.rule);
    return {};
}

// A control that shows a value the save rewrote by one of the rules above ("*": on every screen).
struct RewrittenControl
{
    const char *screen;
    const char *control;
    const char *rule;
    bool (*applies)(const QString &was, const QString &is) = nullptr;
};

const QList<RewrittenControl> &rewrittenControls()
{
    static const QList<RewrittenControl> list{
        {"*", "txtPatInfo(7)", "the patient's age: an age under a year is stored as 0", ageUnderAYearStored},
    };
    return list;
}

bool controlRewritten(const QString &screen, const QString &control, const QString &was, const QString &is)
{
    for (const RewrittenControl &c : rewrittenControls())
        if ((qstrcmp(c.screen, "*") == 0 || screen == QLatin1String(c.screen)) && control == QLatin1String(c.control) &&
            (!c.applies || c.applies(was, is)))
            return true;
    return false;
}

// ---- every stored row of a claim ----------------------------------------------------------------

enum class Kind { Text, Number, Date, Key };

struct Column
{
    QString name;
    Kind kind = Kind::Text;
};

struct Table
{
    QString database;
    QString name;
    QList<Column> columns;
    QString qualified() const { return database + QLatin1Char('.') + name; }
};

Kind kindOfType(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATE")))
        return Kind::Date;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("INT")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("DOUBLE")) || t.contains(QLatin1String("DEC")))
        return Kind::Number;
    return Kind::Text;
}

// Every table of every database with a column holding a confinement's number, read from the
// schema so that a table added later is covered too.
QList<Table> claimTables(db::Connection &cn)
{
    QList<Table> tables;
    for (const QString &database : db::allDatabases()) {
        QList<Table> found;
        if (cn.driver() == db::Driver::SQLite) {
            const QString schema = database == db::OwnDatabase ? QStringLiteral("main") : database;
            const db::Recordset names = cn.Open(
                QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                               "ORDER BY name")
                    .arg(schema));
            for (const QVariantList &n : names.rows()) {
                Table t{database, n.at(0).toString(), {}};
                const db::Recordset cols =
                    cn.Open(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?) ORDER BY cid"),
                            QVariantList{t.name, schema});
                int keys = 0;
                for (const QVariantList &c : cols.rows())
                    keys += c.at(2).toInt() > 0 ? 1 : 0;
                for (const QVariantList &c : cols.rows()) {
                    const bool selfNumbered =
                        keys == 1 && c.at(2).toInt() > 0 &&
                        c.at(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
                    t.columns << Column{c.at(0).toString(), selfNumbered ? Kind::Key : kindOfType(c.at(1).toString())};
                }
                found << t;
            }
        } else {
            const db::Recordset cols = cn.Open(QStringLiteral(R"(
                SELECT c.table_name, c.column_name, c.data_type, c.is_identity
                  FROM information_schema.columns c
                  JOIN information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = c.table_name
                 WHERE c.table_schema = ? AND t.table_type = 'BASE TABLE'
                 ORDER BY c.table_name, c.ordinal_position)"),
                                               QVariantList{db::dialect::schemaName(database)});
            for (const QVariantList &c : cols.rows()) {
                if (found.isEmpty() || found.last().name != c.at(0).toString())
                    found << Table{database, c.at(0).toString(), {}};
                const bool selfNumbered = c.at(3).toString() == QLatin1String("YES");
                found.last().columns << Column{c.at(1).toString(),
                                               selfNumbered ? Kind::Key : kindOfType(c.at(2).toString())};
            }
        }
        for (const Table &t : found)
            for (const Column &c : t.columns)
                if (c.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0) {
                    tables << t;
                    break;
                }
    }
    return tables;
}

using Row = QVariantList;
using StoredRows = QMap<QString, QList<Row>>; // by table, as "Database.table"

StoredRows rowsOfClaim(db::Connection &cn, const QList<Table> &tables, const QString &idNum)
{
    StoredRows out;
    for (const Table &t : tables) {
        QStringList order;
        for (int i = 1; i <= t.columns.size(); ++i)
            order << QString::number(i);
        const db::Recordset r = cn.Open(QStringLiteral("SELECT * FROM %1 WHERE IDNum = ? ORDER BY %2")
                                            .arg(t.qualified(), order.join(QStringLiteral(", "))),
                                        QVariantList{idNum});
        if (r.rowCount() > 0)
            out.insert(t.qualified(), QList<Row>(r.rows().begin(), r.rows().end()));
    }
    return out;
}

bool isEmptyValue(const QVariant &v)
{
    return db::Recordset::isNullValue(v) || db::Recordset::toText(v).trimmed().isEmpty();
}

// A stored value as it compares: dates as dates, amounts as amounts, text as it stands.
QString comparable(const QVariant &v, Kind kind)
{
    if (isEmptyValue(v))
        return {};
    switch (kind) {
    case Kind::Date: {
        const QDateTime d = db::toDateTime(v);
        if (d.isValid())
            return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        break;
    }
    case Kind::Number:
    case Kind::Key: {
        bool ok = false;
        const double d = db::Recordset::toText(v).trimmed().toDouble(&ok);
        if (ok)
            return QString::number(std::round(d * 10000) / 10000, 'f', 4);
        break;
    }
    case Kind::Text:
        break;
    }
    return db::Recordset::toText(v);
}

// Dates compare as dates: a date stored without its time of day is the same day with any time.
bool sameValue(const QString &a, const QString &b, Kind kind)
{
    static const QString midnight = QStringLiteral(" 00:00:00");
    if (a == b)
        return true;
    return kind == Kind::Date && !a.isEmpty() && !b.isEmpty() && a.left(10) == b.left(10) &&
           (a.endsWith(midnight) || b.endsWith(midnight));
}

// The differences between a claim's rows before and after a save that the rules above do not
// explain. Rows equal but for their self-numbering key pair first; the rows left pair in their
// order, column by column. A table that held no row of the claim may gain rows (empty, now filled).
QStringList differences(const QList<Table> &tables, const StoredRows &before, const StoredRows &after)
{
    QStringList out;
    for (const Table &t : tables) {
        const QString name = t.qualified();
        const auto shown = [&](const Row &row) {
            QStringList cells;
            for (int i = 0; i < t.columns.size(); ++i)
                cells << comparable(row.value(i), t.columns.at(i).kind);
            return cells;
        };
        const auto sameButKeys = [&](const QStringList &a, const QStringList &b) {
            for (int c = 0; c < t.columns.size(); ++c)
                if (t.columns.at(c).kind != Kind::Key && !sameValue(a.at(c), b.at(c), t.columns.at(c).kind))
                    return false;
            return true;
        };
        const auto rewritten = [&](int c) {
            return !rewriteRule(t.name, c < 0 ? QStringLiteral("*") : t.columns.at(c).name).isEmpty();
        };
        QList<QStringList> was;
        QList<QStringList> is;
        for (const Row &r : before.value(name))
            was << shown(r);
        for (const Row &r : after.value(name))
            is << shown(r);
        const bool heldRows = !was.isEmpty();
        for (qsizetype i = was.size() - 1; i >= 0; --i)
            for (qsizetype j = 0; j < is.size(); ++j)
                if (sameButKeys(was.at(i), is.at(j))) {
                    for (int c = 0; c < t.columns.size(); ++c)
                        if (t.columns.at(c).kind == Kind::Key && was.at(i).at(c) != is.at(j).at(c) && !rewritten(c))
                            out << QStringLiteral("%1: row %2 written again as row %3")
                                       .arg(name, was.at(i).at(c), is.at(j).at(c));
                    was.removeAt(i);
                    is.removeAt(j);
                    break;
                }
        const qsizetype paired = std::min(was.size(), is.size());
        for (qsizetype r = 0; r < paired; ++r)
            for (int c = 0; c < t.columns.size(); ++c) {
                const QString &a = was.at(r).at(c);
                const QString &b = is.at(r).at(c);
                if (sameValue(a, b, t.columns.at(c).kind) || a.isEmpty() ||
                    !rewriteRule(t.name, t.columns.at(c).name, a, b).isEmpty())
                    continue; // unchanged, an empty value filled, or written by its rule
                out << QStringLiteral("%1.%2: \"%3\" became \"%4\"").arg(name, t.columns.at(c).name, a, b);
            }
        if (rewritten(-1))
            continue;
        for (qsizetype r = paired; r < was.size(); ++r)
            out << QStringLiteral("%1: row removed (%2)").arg(name, was.at(r).join(QLatin1Char('|')));
        if (heldRows)
            for (qsizetype r = paired; r < is.size(); ++r)
                out << QStringLiteral("%1: row added (%2)").arg(name, is.at(r).join(QLatin1Char('|')));
    }
    return out;
}

// ---- what a screen shows --------------------------------------------------------------------------

using Shown = QMap<QString, QString>; // control to the text it shows

Shown shownBy(QDialog &form)
{
    Shown out;
    QMap<QString, int> seen;
    const auto key = [&](const QWidget *w) {
        QString k = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const int n = seen[k]++;
        return n == 0 ? k : k + QLatin1Char('#') + QString::number(n);
    };
    const auto insideOf = [](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const ui::GridEntry *>(p) || qobject_cast<const ui::FlexGrid *>(p) ||
                qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
                return true;
        return false;
    };
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (insideOf(w))
            continue;
        const QString name = key(w);
        QString text;
        const auto cell = [&](int r, int c, const QString &t) {
            out.insert(QStringLiteral("%1[%2,%3]").arg(name).arg(r).arg(c), t);
        };
        if (auto *g = qobject_cast<ui::GridEntry *>(w)) {
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    cell(r, c, g->cellText(r, c));
            continue;
        }
        if (auto *f = qobject_cast<ui::FlexGrid *>(w)) {
            for (int r = 0; r < f->Rows(); ++r)
                for (int c = 0; c < f->Cols(); ++c)
                    cell(r, c, f->TextMatrix(r, c));
            continue;
        }
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            text = e->text();
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            text = t->toPlainText();
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            text = p->toPlainText();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            text = c->currentText();
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) {
            text = d->text();
        } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
            text = s->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (!b->isCheckable())
                continue;
            text = b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
        } else {
            continue;
        }
        out.insert(name, text);
    }
    return out;
}

QStringList shownDifferences(const QString &screen, const Shown &first, const Shown &second)
{
    QStringList out;
    for (auto it = first.begin(); it != first.end(); ++it)
        if (!it.value().trimmed().isEmpty() && second.value(it.key()) != it.value() &&
            !controlRewritten(screen, it.key(), it.value(), second.value(it.key())))
            out << QStringLiteral("%1 showed \"%2\", now \"%3\"").arg(it.key(), it.value(), second.value(it.key()));
    return out;
}

// ---- the claims, as the main window lists them, and the screen it opens for each ----------------

struct Claim
{
    QString idNum;
    screens::Name screen;
};

// The confinement numbers of a list of the main window, as it loads them.
QStringList listed(int tab, const listRules::Filters &filters, const QString &numberColumn)
{
    const listRules::Request r = listRules::listRequest(tab, filters);
    const db::Recordset rows = app::cn().Call(r.procedure, r.args);
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, numberColumn).toString().trimmed();
    return out;
}

// Every stored claim record on the screen "Data Entry" opens for it (a direct filing as the posted
// list's "Direct Filer" lists it), and every stored computation on the screen "Automatic
// Computation" opens for it from the computed list.
QList<Claim> claimsOnTheirScreens()
{
    QList<Claim> claims;
    const app::HospitalSettings &h = app::hospital();
    QStringList directFilings;
    for (bool withPayments : {false, true}) {
        listRules::Filters f;
        f.optPT = {false, false, true};
        f.chkWithPayments = withPayments;
        directFilings << listed(screenChoice::TabPosted, f, QStringLiteral("Admission #"));
    }
    const db::Recordset records =
        app::cn().Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient ORDER BY IDNum"));
    for (const QVariantList &r : records.rows()) {
        const QString idNum = r.at(0).toString().trimmed();
        const screenChoice::EntryChoice choice = screenChoice::chooseEntry(
            {app::clientCode(), screenChoice::TabPosted, directFilings.contains(idNum), idNum},
            mdlMembers::GetAdmissionDate, h.FormsImplementationDate.date(), h.ACRFormsImplementationDate.date());
        claims << Claim{idNum, screenChoice::screenName(choice.screen)};
    }
    screenChoice::ComputationLookups lookups;
    lookups.admissionDate = mdlMembers::GetAdmissionDate;
    lookups.confinementDays = [](const QString &hospNum, bool owwa) {
        return int(modTemp::CountPatientConfinementDays(hospNum, QString(), owwa));
    };
    lookups.erFlag = modTemp::GetERFlag;
    for (int kind = 0; kind < 2; ++kind) {
        listRules::Filters f;
        f.optInOut = {kind == 0, kind == 1};
        f.chkRecent = false;
        for (const QString &idNum : listed(screenChoice::TabComputed, f, QStringLiteral("Admission #"))) {
            const screenChoice::ComputationChoice choice =
                screenChoice::chooseComputation({app::clientCode(), screenChoice::TabComputed, kind, idNum, {}},
                                                lookups, h.ACRFormsImplementationDate.date());
            claims << Claim{idNum, screenChoice::screenName(choice.screen)};
        }
    }
    return claims;
}

// ---- the test -----------------------------------------------------------------------------------

class UntouchedSave : public screenstest::ClaimDesk
{
protected:
    // Opens every claim of the screen's kind, presses Save and nothing else, and compares.
    void saveEachClaimOn(screens::Name screen)
    {
        // With slashing on, a computation's Save waits for the slashing screen.
        if (screen.text().startsWith(QLatin1String("frmMedComputation")))
            app::hospital().isAllowSlashing = false;
        db::Connection &program = app::cn();
        const QList<Table> tables = claimTables(program);
        QStringList found;
        int opened = 0;
        for (const Claim &claim : claimsOnTheirScreens()) {
            if (!(claim.screen == screen))
                continue;
            ++opened;
            support::MessageScript messages;
            messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
            const StoredRows before = rowsOfClaim(program, tables, claim.idNum);
            Shown first;
            Shown second;
            screenstest::ScreenScript script;
            script.on(screen.text(), [&](QDialog &f) {
                first = shownBy(f);
                auto *save = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
                if (!save || !save->isEnabled()) {
                    found << claim.idNum + QStringLiteral(": Save stands disabled");
                    return;
                }
                support::click(save);
            });
            script.on(screen.text(), [&](QDialog &f) { second = shownBy(f); });
            screenRequests::open({screen, {{QStringLiteral("IdNum"), claim.idNum}}, true});
            const StoredRows after = rowsOfClaim(program, tables, claim.idNum);
            screenRequests::open({screen, {{QStringLiteral("IdNum"), claim.idNum}}, true});
            for (const QString &text : messages.texts())
                if (text.startsWith(QLatin1String("You cannot make any adjustments in this account")))
                    ++refusedAsEndorsed;
            for (const QString &d : differences(tables, before, after))
                found << claim.idNum + QStringLiteral(": ") + d;
            for (const QString &d : shownDifferences(screen.text(), first, second))
                found << claim.idNum + QStringLiteral(" on screen: ") + d;
        }
        EXPECT_GT(opened, 0) << "no stored claim opens on " << screen.latin1();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " changes in " << opened << " claims on " << screen.latin1()
                                     << ":\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }

    int refusedAsEndorsed = 0; // saves refused: billing has endorsed the account
};

TEST_P(UntouchedSave, keeps_every_claim_on_its_entry_screen)
{
    for (const Claim &claim : claimsOnTheirScreens())
        EXPECT_FALSE(claim.screen.text().isEmpty()) << claim.idNum.toStdString() << " opens on no screen";
    for (screens::Name screen : {screens::frmEntryACR, screens::frmEntry, screens::frmOldEntry, screens::frmDirect})
        saveEachClaimOn(screen);
}

TEST_P(UntouchedSave, keeps_every_computation_on_its_screen)
{
    for (screens::Name screen :
         {screens::frmMedComputationACR, screens::frmMedComputationNew, screens::frmMedComputation,
          screens::frmMedComputationOPACR, screens::frmMedComputationOPNew, screens::frmMedComputationOP})
        saveEachClaimOn(screen);
    // an account billing has endorsed is among them: its save is refused and changes nothing
    EXPECT_GT(refusedAsEndorsed, 0);
}

// ---- a computation made afresh, saved again -----------------------------------------------------

// The clerk opens a stored computation, answers Yes to "Do you want to compute under ..." and saves: the
// screen computes afresh, and it stores that computation, its insurer and patient shares together.
// Opened and saved so again (the stored case is now the one chosen, so nothing is asked), it stores the
// same rows, whatever the opening before it left on the screen. (The untouched saves above answer No: the stored shares
// come back and are saved as they were, so they never meet a computation made afresh.) The figures, worked from each
// claim's bill, its claimable amounts and the demo's schedule of 1 January 2010 (110% of 2009's), case A:
// - 2026003003, admitted 6 days, membership type 2 (room and board 385.00 a day, drugs 3,300.00,
//   others 1,980.00, no O.R. rates of the type): room and board 6 x 385.00 = 2,310.00 of the bill's
//   4,500.00, the patient paying 2,190.00; drugs 3,200.50 and others 1,800.00 are below their ceilings
//   and paid whole; no O.R. charge;
// - 2026001003, under case rate 5: the schedule does not give a case rate's shares, so its stored split
//   comes back (4,500.00, 3,200.50, 1,800.00 and O.R. 4,250.00) and the patient pays the rest of the
//   bill, 4,250.00 of the O.R.'s 8,500.00;
// - 202601005B, a visit of membership type 1 (drugs 2,970.00, others 1,650.00): drugs 2,970.00 of
//   3,200.50 (the patient 230.50), others 1,650.00 of 6,300.00 (the patient 4,650.00).
struct FreshComputation
{
    const char *idNum;
    screens::Name screen;
    // room and board, drugs, X-ray/lab/others, O.R.: the bill, the insurer's and the patient's shares
    std::array<double, 4> actual, insurer, patient;
};

// "ActualRoomBoard ... PatientOR CaseType" of the stored computation, amounts with two decimals.
QStringList storedFigures(const QString &idNum)
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
                       "MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, CaseType "
                       "FROM Solvanta.tbMedActual WHERE IDNum = ?"),
        QVariantList{idNum});
    QStringList out;
    if (r.Eof())
        return out;
    for (int c = 0; c < 12; ++c)
        out << QString::number(db::toDouble(r.value(0, c)), 'f', 2);
    out << db::Recordset::toText(r.value(0, 12)).trimmed();
    return out;
}

TEST_P(UntouchedSave, a_computation_made_afresh_stores_the_same_rows_at_every_save)
{
    app::hospital().isAllowSlashing = false; // Save stands enabled
    const FreshComputation claims[] = {
        {"2026003003",
         screens::frmMedComputationACR,
         {4500.00, 3200.50, 1800.00, 0},
         {2310.00, 3200.50, 1800.00, 0},
         {2190.00, 0, 0, 0}},
        {"2026001003",
         screens::frmMedComputationACR,
         {4500.00, 3200.50, 1800.00, 8500.00},
         {4500.00, 3200.50, 1800.00, 4250.00},
         {0, 0, 0, 4250.00}},
        {"202601005B",
         screens::frmMedComputationOPACR,
         {0, 3200.50, 6300.00, 0},
         {0, 2970.00, 1650.00, 0},
         {0, 230.50, 4650.00, 0}},
    };
    db::Connection &program = app::cn();
    const QList<Table> tables = claimTables(program);
    for (const FreshComputation &c : claims) {
        const QString idNum = QString::fromLatin1(c.idNum);
        QStringList expected;
        for (const auto *part : {&c.actual, &c.insurer, &c.patient})
            for (double amount : *part)
                expected << QString::number(amount, 'f', 2);
        expected << QStringLiteral("O");
        StoredRows first;
        for (int save = 1; save <= 3; ++save) {
            support::MessageScript messages;
            messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::Yes);
            screenstest::ScreenScript script;
            script.on(c.screen.text(), [&](QDialog &f) {
                auto *button = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
                ASSERT_TRUE(button && button->isEnabled()) << c.idNum << ": Save stands disabled";
                support::click(button);
            });
            screenRequests::open({c.screen, {{QStringLiteral("IdNum"), idNum}}, true});
            // asked once, at the opening's case-type load; afterwards the stored case is the one chosen
            const QStringList asked = messages.texts().filter(QStringLiteral("Do you want to compute under "));
            EXPECT_EQ(asked, save == 1 ? QStringList{QStringLiteral("Do you want to compute under Ordinary Case")}
                                       : QStringList{})
                << c.idNum << ", save " << save;
            EXPECT_EQ(storedFigures(idNum), expected) << c.idNum << ", save " << save;
            const StoredRows rows = rowsOfClaim(program, tables, idNum);
            if (save == 1) {
                first = rows;
                continue;
            }
            const QStringList changed = differences(tables, first, rows);
            EXPECT_TRUE(changed.isEmpty()) << c.idNum << ", save " << save << ":\n"
                                           << changed.join(QLatin1Char('\n')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Db, UntouchedSave, support::backends(), support::backendName);

} // namespace
