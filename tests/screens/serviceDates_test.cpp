#include "claimSteps.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"
#include "support/screens.h"

#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

// The doctors' service dates of the demo appendectomy 2024000302, whose entry lists D002 on two lines
// (attending physician and surgeon), then the cardiologist D007 and the anaesthetist D006: its
// "Serv ices" screen shows four tabs, D002, D002, D007, D006. The dates are kept per doctor code; D002
// has one stored date, 02/09/2024, D007 and D006 none. A date typed, added or deleted on either D002
// tab is stored and shown on both at the next opening; the other doctors keep their own lists.
namespace {

using screenstest::ScreenScript;

const QString Appendectomy = QStringLiteral("2024000302");

// What the clerk does on the tab (counted from 0): types a date over row 1, adds one after it with
// Enter, or deletes row 1.
enum class Edit { TypeOver, Add, Delete };

struct Case
{
    const char *name;
    int tab;
    Edit edit;
    const char *date;
    QStringList d002, d007, d006; // the lists opened again, and stored
};

const QString Stored = QStringLiteral("02/09/2024");

const Case Cases[] = {
    {"typed over on the first D002 tab", 0, Edit::TypeOver, "03/04/2021", {QStringLiteral("03/04/2021")}, {}, {}},
    {"typed over on the second D002 tab", 1, Edit::TypeOver, "03/04/2021", {QStringLiteral("03/04/2021")}, {}, {}},
    {"added on the first D002 tab", 0, Edit::Add, "02/10/2024", {Stored, QStringLiteral("02/10/2024")}, {}, {}},
    {"deleted on the first D002 tab", 0, Edit::Delete, "", {}, {}, {}},
    {"typed on the D007 tab", 2, Edit::TypeOver, "02/05/2024", {Stored}, {QStringLiteral("02/05/2024")}, {}},
    {"typed on the D006 tab", 3, Edit::TypeOver, "02/06/2024", {Stored}, {}, {QStringLiteral("02/06/2024")}},
};

class ServiceDates : public screenstest::ClaimDesk
{
protected:
    // The claim's dates back to the demo's: D002's one date.
    void storeDemoDates()
    {
        exec(QStringLiteral("DELETE FROM Solvanta.tbMedicOutDischarges WHERE IDNum = ?"), {Appendectomy});
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, "
                            "GroupNum) VALUES (?, 'D002', 1, '2024-02-09 16:00:00', 1)"),
             {Appendectomy});
    }

    // Opens the entry of the claim as the main window does, clicks "Serv ices" and runs `work` on the
    // services screen; answers the class names of the screens shown.
    QStringList onServices(const std::function<void(QDialog &)> &work)
    {
        ScreenScript script;
        script.on(QStringLiteral("frmEntryACR"), [](QDialog &entry) {
            support::click(support::child<QPushButton>(entry, QStringLiteral("cmdServicesEntry")));
        });
        script.on(QStringLiteral("frmDoctorServices"), work);
        screenRequests::open({screens::frmEntryACR, {{QStringLiteral("IdNum"), Appendectomy}}, true});
        return script.shown;
    }

    static ui::FlexGrid *grid(QDialog &f, int tab)
    {
        return support::child<ui::FlexGrid>(f, QStringLiteral("grdDoctor(%1)").arg(tab));
    }
    static QLineEdit *editor(QDialog &f, int tab)
    {
        return support::child<QLineEdit>(f, QStringLiteral("txtDate(%1)").arg(tab));
    }

    // The dates a tab shows, from row 1 down, its empty rows left out.
    static QStringList shown(QDialog &f, int tab)
    {
        QStringList dates;
        ui::FlexGrid *g = grid(f, tab);
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 1).trimmed().isEmpty())
                dates << g->TextMatrix(r, 1);
        return dates;
    }

    // The stored dates of a doctor, in their order.
    QStringList stored(const char *code)
    {
        QStringList dates;
        for (db::Recordset r = cn().Open(QStringLiteral("SELECT DateDischarges FROM Solvanta.tbMedicOutDischarges "
                                                        "WHERE IDNum = ? AND DocID = ? ORDER BY OrderNum"),
                                         {Appendectomy, QString::fromLatin1(code)});
             !r.Eof(); r.MoveNext())
            dates << db::toDate(r.Fields(0)).toString(QStringLiteral("MM/dd/yyyy"));
        return dates;
    }

    // The clerk's hand on one tab: the tab chosen, row 1's cell clicked (its edit box opens over it),
    // then the edit.
    static void edit(QDialog &f, const Case &c)
    {
        support::child<QTabWidget>(f, QStringLiteral("SSTab"))->setCurrentIndex(c.tab);
        ui::FlexGrid *g = grid(f, c.tab);
        g->setCol(1);
        g->setRow(1);
        emit g->Click();
        QLineEdit *box = editor(f, c.tab);
        ASSERT_TRUE(box->isVisible());
        switch (c.edit) {
        case Edit::TypeOver:
            box->selectAll();
            support::type(box, QString::fromLatin1(c.date));
            break;
        case Edit::Add:
            support::pressEnter(box);
            ASSERT_EQ(g->Row(), 2);
            support::type(box, QString::fromLatin1(c.date));
            break;
        case Edit::Delete:
            support::click(support::child<QPushButton>(f, QStringLiteral("cmdDelete(%1)").arg(c.tab)));
            break;
        }
    }
};

TEST_P(ServiceDates, a_date_typed_added_or_deleted_on_either_tab_of_a_doctor_is_kept_on_both)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        storeDemoDates();
        bool opened = false;
        onServices([&](QDialog &f) {
            opened = true;
            // one tab per line of the entry's doctors: D002 twice, D007 (no actual fee: no name), D006
            auto *tabs = support::child<QTabWidget>(f, QStringLiteral("SSTab"));
            QStringList names;
            for (int k = 0; k < tabs->count(); ++k)
                if (tabs->isTabVisible(k))
                    names << support::child<QLabel>(f, QStringLiteral("lblDrName(%1)").arg(k))->text();
            ASSERT_EQ(names, (QStringList{QStringLiteral("SALVADOR, MIGUEL C."), QStringLiteral("SALVADOR, MIGUEL C."),
                                          QString(), QStringLiteral("MARCOS, ISABEL R.")}));
            edit(f, c);
            support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        });
        ASSERT_TRUE(opened);
        QStringList told = messages.texts();
        told.removeAll(QStringLiteral("Are you sure to close this form?")); // the entry's own, as it closes
        EXPECT_EQ(told, QStringList());
        messages.clear();

        EXPECT_EQ(stored("D002"), c.d002);
        EXPECT_EQ(stored("D007"), c.d007);
        EXPECT_EQ(stored("D006"), c.d006);
        const QStringList screens = onServices([&](QDialog &f) {
            EXPECT_EQ(shown(f, 0), c.d002);
            EXPECT_EQ(shown(f, 1), c.d002);
            EXPECT_EQ(shown(f, 2), c.d007);
            EXPECT_EQ(shown(f, 3), c.d006);
        });
        EXPECT_EQ(screens, (QStringList{QStringLiteral("frmEntryACR"), QStringLiteral("frmDoctorServices")}));
    }
}

// A date the clerk leaves as it shows keeps its stored value, its time of day included: when the save
// writes another doctor's date or a date after it, and when a delete above it moves it up its list.
TEST_P(ServiceDates, a_date_left_as_shown_keeps_its_stored_time)
{
    const struct
    {
        Case edit;
        bool earlierDate; // D002 served on 02/08/2024 08:00 as well, the first of his list
        QStringList d002; // "place date time" as stored afterwards
    } cases[] = {
        {Cases[4], false, {QStringLiteral("1 2024-02-09 16:00:00")}},
        {Cases[2], false, {QStringLiteral("1 2024-02-09 16:00:00"), QStringLiteral("2 2024-02-10 00:00:00")}},
        {Cases[3], true, {QStringLiteral("1 2024-02-09 16:00:00")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit.name);
        storeDemoDates();
        if (c.earlierDate) {
            exec(QStringLiteral("UPDATE Solvanta.tbMedicOutDischarges SET OrderNum = 2 WHERE IDNum = ?"),
                 {Appendectomy});
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, "
                                "GroupNum) VALUES (?, 'D002', 1, '2024-02-08 08:00:00', 1)"),
                 {Appendectomy});
        }
        onServices([&](QDialog &f) {
            edit(f, c.edit);
            support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        });
        messages.clear();
        QStringList stamped;
        for (db::Recordset r = cn().Open(QStringLiteral("SELECT OrderNum, DateDischarges FROM "
                                                        "Solvanta.tbMedicOutDischarges WHERE IDNum = ? AND DocID = "
                                                        "'D002' ORDER BY OrderNum"),
                                         {Appendectomy});
             !r.Eof(); r.MoveNext())
            stamped << db::Recordset::toText(r.Fields(0)) + QLatin1Char(' ') +
                           db::toDateTime(r.Fields(1)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(stamped, c.d002);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, ServiceDates, support::backends(), support::backendName);

} // namespace
