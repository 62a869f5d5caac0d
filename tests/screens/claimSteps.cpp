/*
 * Plays the clerk's steps on the claim screens for the tests: computing, completing the entry,
 * printing claim forms, transmitting, posting payments and reading the receivables. Most steps
 * load a ScreenScript with hand-offs, open a screen by name and let the modal handler run the
 * matching hand-off while the window stands open. The hand-off clicks, types and copies what is
 * shown into a plain result, which the step returns once the request is over. Hand-offs must
 * therefore be in place before the click or request that shows their window. ClaimDesk::SetUp has
 * to run first, since it registers the screens and prepares the report windows.
 */
#include "claimSteps.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/viewerSession.h"
#include "mainwindow/frmSolvanta.h"
#include "platform/db/connection.h"
#include "platform/report/crviewer.h"
#include "platform/report/form2report.h"
#include "platform/report/render.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "registration.h"
#include "support/screens.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace screenstest {

// Copies the grid without its row 0, the headings, so grid row 1 is element 0 of the result. A
// missing grid gives an empty list.
GridRows rowsOf(ui::GridEntry *g)
{
    GridRows out;
    if (!g)
        return out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->cellText(r, c);
        out << cells;
    }
    return out;
}

// Makes the cell current, types into it as the keyboard would and ends with Enter. The assertion
// leaves just this function when the grid is missing; the caller carries on.
void typeInCell(ui::GridEntry *g, int row, int col, const QString &text)
{
    ASSERT_NE(g, nullptr);
    g->setFocus();
    g->setRow(row);
    g->setCol(col);
    support::type(g, text);
    support::pressEnter(g);
}

namespace claimsteps_impl {

QString className(const QDialog &d)
{
    return QString::fromLatin1(d.metaObject()->className());
}

// For controls the screen is expected to have. Those that some screens lack, such as cmdSlashing
// or fraPrint, are looked up with findChild and tested for null instead.
template<class T> T *named(QObject &parent, const QString &name)
{
    return support::child<T>(parent, name);
}

QPushButton *button(QObject &parent, const QString &name)
{
    return named<QPushButton>(parent, name);
}

// Replaces the box's content: it is emptied before the typing, so an empty text leaves an empty
// box.
void typeInBox(QLineEdit *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    box->selectAll();
    box->clear();
    support::type(box, text);
}

// Every text a shown report prints, in order.
QStringList printedTexts(QDialog &viewer)
{
    // A window without a viewer, or a viewer without a report, yields an empty list and no failure
    // here; the caller's expectations have to notice it.
    auto *control = viewer.findChild<report::CRViewer *>();
    if (!control || !control->ReportSource())
        return {};
    // Takes the quoted text that ends a line of the dump. The match runs to the last quote of the
    // line, so quotes inside the text stay part of it.
    static const QRegularExpression item(QStringLiteral("\\] \"(.*)\"$"));
    QStringList out;
    for (const QString &line : report::dump(*control->ReportSource()).split(QLatin1Char('\n'))) {
        const auto m = item.match(line);
        // Undoes the dump's escapes: \" becomes a quote again and \n a line break, so the texts
        // compare as printed.
        if (m.hasMatch())
            out << m.captured(1)
                       .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                       .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return out;
}

// The detail rows of a shown report, each row's texts from left to right.
GridRows printedRows(QDialog &viewer, const QString &band = QStringLiteral("detail"))
{
    auto *control = viewer.findChild<report::CRViewer *>();
    if (!control || !control->ReportSource())
        return {};
    // Captures the band, the x position, the y position and the text of an item. A line such as "
    // detail text 120,300 80x12 [...] "ABC"" gives detail, 120, 300 and ABC; lines of another form
    // are passed over.
    static const QRegularExpression item(
        QStringLiteral("^  (\\S+) (?:field|text) (\\d+),(\\d+) \\d+x\\d+ \\[[^\\]]*\\] \"(.*)\"$"));
    // The ordered maps do the sorting: the outer key is page and y position, which makes a row,
    // and the inner key is x, which puts its texts from left to right. Items belong to one row
    // only if their y positions are equal.
    std::map<std::pair<int, int>, std::map<int, QString>> placed;
    int page = 0;
    for (const QString &line : report::dump(*control->ReportSource()).split(QLatin1Char('\n'))) {
        // A page line holds for the items after it. With the page in the key, rows at the same
        // height on two pages stay apart and come out in page order.
        if (line.startsWith(QStringLiteral("page ")))
            page = line.mid(5).toInt();
        const auto m = item.match(line);
        if (m.hasMatch() && m.captured(1) == band)
            placed[{page, m.captured(3).toInt()}][m.captured(2).toInt()] = m.captured(4);
    }
    GridRows out;
    for (const auto &[at, items] : placed) {
        QStringList texts;
        for (const auto &[x, text] : items)
            texts << text;
        out << texts;
    }
    return out;
}

// The hand-offs run inside this call, so they have to be registered before it and their results
// can be read after it.
screenRequests::Result openByName(screens::Name screen, const QVariantMap &properties)
{
    return screenRequests::open({screen, properties, true});
}

} // namespace claimsteps_impl

using namespace claimsteps_impl;

void ClaimDesk::SetUp()
{
    DemoDesk::SetUp();
    // The base set-up may have skipped the test, and that returns just from the base function.
    if (IsSkipped())
        return;
    program::registerScreens();
    // as the program's start takes them for the report windows
    report::ViewerContext &context = report::viewerContext();
    app::fillViewerContext(context);
    // Set after the context is filled, so that the folder given by the build is the one that
    // stands.
    context.reportsFolder = QStringLiteral(SOLVANTA_REPORTS);
}

// Brings a shown amount into a form that compares: " 1,234.5 " becomes "1234.50". Text that is no
// number, an empty one included, comes back as it was, spaces and commas too.
QString plain(const QString &shown)
{
    QString text = shown.trimmed();
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : shown;
}

ScreenScript::ScreenScript()
{
    // The handler holds a pointer to this script, so the script must live as long as windows may
    // be shown through it.
    ui::setModalHandler([this](QDialog &form) {
        QApplication::processEvents();
        const QString name = className(form);
        // Every window is noted, with or without a hand-off, which lets the steps check afterwards
        // that the expected screen did appear.
        shown << name;
        auto it = m_handOffs.find(name);
        if (it == m_handOffs.end() || it->isEmpty())
            return;
        // Taken out of the queue before it runs: a hand-off may register others or open further
        // windows, which brings control back into this handler. A second showing of the same
        // screen then meets the next hand-off in line.
        auto handOff = it->takeFirst();
        handOff(form);
    });
}

// Takes away the handler that points to this object. It sets an empty one and not the one in force
// before, so scripts are used one after another, not one inside the other.
ScreenScript::~ScreenScript()
{
    ui::setModalHandler({});
}

// Queues the hand-off behind those already waiting for the same screen; each showing uses up one.
// Returns the script so that calls can be chained.
ScreenScript &ScreenScript::on(const QString &screen, std::function<void(QDialog &)> handOff)
{
    m_handOffs[screen] << std::move(handOff);
    return *this;
}

// ---- computation ------------------------------------------------------------------------------

GridRows compute(const Computation &c, QStringList *shown)
{
    // Filled by the hand-off while the screen is open, and still empty if the screen did not
    // appear.
    GridRows seen;
    ScreenScript script;
    script.on(c.screen.text(), [&](QDialog &f) {
        // In the order of the case letters: the distance from 'A' is the index, so "B" gives 1 and
        // optIntensive.
        const char *names[] = {"optOrdinary", "optIntensive", "optCatastrophic", "optD"};
        // Clicking a ticked option unticks it. Options the screen does not have are passed over.
        if (c.caseUnticked)
            for (const char *name : names)
                if (auto *option = f.findChild<QRadioButton *>(QString::fromLatin1(name));
                    option && option->isChecked())
                    support::click(option);
        if (!c.caseType.isEmpty()) {
            const int k = c.caseType.at(0).unicode() - 'A';
            // A failed assertion leaves this hand-off alone, before Save is reached; the function
            // still returns to its caller.
            ASSERT_TRUE(k >= 0 && k < 4) << c.caseType.toStdString();
            // the case options tick and untick: the clerk leaves a ticked one as it is
            auto *option = named<QRadioButton>(f, QString::fromLatin1(names[k]));
            if (option && !option->isChecked())
                support::click(option);
        }
        if (!c.caseRate.isEmpty() && c.caseRateFromList) {
            auto *list = named<QComboBox>(f, QStringLiteral("cmbPackage(0)"));
            // Stays -1 both when the box is missing and when the rate is not in it, so the
            // assertion covers the two cases.
            const int entry = list ? list->findText(c.caseRate) : -1;
            ASSERT_GE(entry, 0) << c.caseRate.toStdString() << " is not listed";
            list->setCurrentIndex(entry);
            // Setting the index from code does not raise activated(), which Qt keeps for a choice
            // by the user, so it is raised by hand for the screen to react.
            emit list->activated(entry);
        } else if (!c.caseRate.isEmpty()) {
            // Registered before the look-up button is clicked further down, because the look-up
            // window is shown during that click.
            script.on(QStringLiteral("frmLookUp"), [&](QDialog &d) {
                auto *list = named<ui::FlexGrid>(d, QStringLiteral("flxPackage"));
                ASSERT_NE(list, nullptr);
                // Row 0 holds the headings, so it can stand for "not found". If the rate is listed
                // more than once, the last such row is taken.
                int row = 0;
                for (int r = 1; r < list->Rows(); ++r)
                    if (list->TextMatrix(r, 1) == c.caseRate)
                        row = r;
                ASSERT_GT(row, 0) << c.caseRate.toStdString() << " is not listed";
                list->setRow(row);
                support::click(button(d, QStringLiteral("cmdOptions(1)")));
            });
            support::click(button(f, QStringLiteral("cmdLookPackage(0)")));
        }
        // A case rate that allows slashing keeps Save off until the clerk has been through the
        // slashing screen; the clerk activates it and closes it with nothing slashed.
        QPushButton *save = button(f, QStringLiteral("cmdSave"));
        // Null on a computation screen that has no slashing button; the step is then left out.
        QPushButton *slashing = f.findChild<QPushButton *>(QStringLiteral("cmdSlashing"));
        if (save && !save->isEnabled() && slashing && slashing->isEnabled()) {
            // Whichever of the three slashing screens the computation opens finds its hand-off;
            // the others simply stay unused in the script.
            for (const char *screen : {"frmSlashing", "frmSlashingNew", "frmNewSlashing"})
                script.on(QString::fromLatin1(screen), [](QDialog &d) {
                    // "ACTIVATE" opens the items for tagging and the way out; none is tagged
                    auto *activate = d.findChild<QPushButton *>(QStringLiteral("cmdActivate"));
                    if (activate && activate->isEnabled())
                        support::click(activate);
                    support::click(button(d, QStringLiteral("cmdExit")));
                });
            support::click(slashing);
        }
        // Read after the case, the case rate and the slashing have been dealt with, and before
        // Save, so the rows are the figures about to be stored.
        seen = rowsOf(named<ui::GridEntry>(f, QStringLiteral("geCompute")));
        EXPECT_TRUE(save && save->isEnabled()) << "Save stands disabled";
        support::click(save);
    });
    openByName(c.screen, {{QStringLiteral("IdNum"), c.idNum}});
    // If the screen did not appear, none of the checks inside the hand-off ran; this one makes
    // that a failure.
    EXPECT_TRUE(script.shown.contains(c.screen.text())) << script.shown.join(' ').toStdString();
    if (shown)
        *shown = script.shown;
    return seen;
}

// ---- entry screen -----------------------------------------------------------------------------

namespace claimsteps_impl {

// Adds the work to a script the caller may already have loaded, so windows opened from the entry
// find their hand-offs in the same script.
void openEntry(screens::Name screen, const QString &idNum, std::function<void(QDialog &)> work, ScreenScript &script)
{
    script.on(screen.text(), std::move(work));
    openByName(screen, {{QStringLiteral("IdNum"), idNum}});
    EXPECT_TRUE(script.shown.contains(screen.text())) << script.shown.join(' ').toStdString();
}

// Pages count from 0. The page has to be in front before anything is typed, as a control on a
// hidden page does not get the keyboard. A screen without the tabs just has its events processed.
void showPage(QDialog &f, int page)
{
    if (auto *tabs = f.findChild<QTabWidget *>(QStringLiteral("stMed")))
        tabs->setCurrentIndex(page);
    QApplication::processEvents();
}

} // namespace claimsteps_impl

// Gives what the user can read in a control, by its kind. A list or grid comes out as its cells
// joined by "|" and its rows by line breaks, without headings: two rows of two cells read "a|b"
// and "c|d". An unhandled kind gives an empty text.
QString shownText(const QWidget &w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(&w))
        return e->text();
    if (const auto *e = qobject_cast<const QTextEdit *>(&w))
        return e->toPlainText();
    if (const auto *e = qobject_cast<const QPlainTextEdit *>(&w))
        return e->toPlainText();
    // For an option or check box the state is wanted, not the caption; a plain push button has no
    // state and gives an empty text.
    if (const auto *b = qobject_cast<const QAbstractButton *>(&w))
        return b->isCheckable() ? (b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked")) : QString();
    if (const auto *c = qobject_cast<const QComboBox *>(&w))
        return c->currentText();
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(&w))
        return s->text();
    if (const auto *l = qobject_cast<const QLabel *>(&w))
        return l->text();
    if (const auto *v = qobject_cast<const QAbstractItemView *>(&w)) {
        const QAbstractItemModel *m = v->model();
        if (!m)
            return {};
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
    return {};
}

// Finds the page by asking which one contains the control, so the caller needs no page number. A
// control outside the tabs leaves the current page in front.
void showPageOf(QDialog &f, const QWidget *control)
{
    auto *tabs = f.findChild<QTabWidget *>(QStringLiteral("stMed"));
    if (!tabs || !control)
        return;
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(control))
            tabs->setCurrentIndex(page);
    QApplication::processEvents();
}

QStringList onEntry(screens::Name screen, const QString &idNum, std::function<void(QDialog &)> work,
                    std::function<void(ScreenScript &)> more)
{
    ScreenScript script;
    // Runs before the entry is opened, so that hand-offs for windows the work brings up are
    // waiting in time.
    if (more)
        more(script);
    openEntry(screen, idNum, std::move(work), script);
    return script.shown;
}

// Fills in just the parts the caller gave, then saves. What is left out of the request stays as
// the screen loaded it.
EntrySeen completeEntry(const Entry &e)
{
    EntrySeen seen;
    ScreenScript script;
    openEntry(
        e.screen, e.idNum,
        [&](QDialog &f) {
            // Read before anything is typed, so these are the charges the entry came up with.
            seen.charges = rowsOf(named<ui::GridEntry>(f, QStringLiteral("geCharges")));
            if (!e.diagnoses.isEmpty()) {
                showPage(f, 1);
                auto *dx = named<ui::GridEntry>(f, QStringLiteral("geDx"));
                for (const DiagnosisLine &l : e.diagnoses) {
                    typeInCell(dx, l.row, 1, l.text);
                    if (!l.icdCode.isEmpty())
                        typeInCell(dx, l.row, 2, l.icdCode);
                }
            }
            // Null and empty differ here and for the days: a null string leaves the box alone,
            // while an empty one clears it.
            if (!e.firstCaseRate.isNull())
                typeInBox(named<QLineEdit>(f, QStringLiteral("txtICDFirst")), e.firstCaseRate);
            if (!e.days.isNull())
                typeInBox(named<QLineEdit>(f, QStringLiteral("txtDays")), e.days);
            if (!e.doctors.isEmpty()) {
                showPage(f, 3);
                auto *doctors = named<ui::GridEntry>(f, QStringLiteral("geDoctors"));
                for (const DoctorLine &d : e.doctors) {
                    typeInCell(doctors, d.row, 1, d.code);
                    typeInCell(doctors, d.row, 3, d.actualFee);
                    // The insurer's and the patient's fees are typed only when given; otherwise
                    // the cells keep what the screen has in them.
                    if (!d.insurerFee.isEmpty())
                        typeInCell(doctors, d.row, 4, d.insurerFee);
                    if (!d.patientFee.isEmpty())
                        typeInCell(doctors, d.row, 5, d.patientFee);
                }
                // Read back after the last line was typed and before Save, so the rows show what
                // the grid made of the typing.
                seen.doctors = rowsOf(doctors);
            }
            support::click(button(f, QStringLiteral("cmdSave")));
            // Tells whether Save closed the window; an entry that stays open after the click
            // leaves this false.
            seen.closed = !f.isVisible();
        },
        script);
    return seen;
}

// ---- Claim Form 2 -----------------------------------------------------------------------------

Form2 printForm2(screens::Name entryScreen, const QString &idNum)
{
    Form2 form;
    ScreenScript script;
    script.on(QStringLiteral("frmViewForm2"), [&](QDialog &v) {
        form.caption = v.windowTitle();
        form.printed = printedTexts(v);
        // Read while the preview stands open, together with the printed texts, so that both belong
        // to the same print.
        if (const auto &r = report::form2::report())
            for (int i = 1; i <= r->ParameterFields().Count(); ++i) {
                // The parameters count from 1 and can hold several values each. The map keeps the
                // report's own numbers, which expectForm2Charges relies on.
                QStringList values;
                for (const QVariant &value : r->ParameterFields().Item(i).values())
                    values << value.toString();
                form.fields.insert(i, values);
            }
    });
    openEntry(
        entryScreen, idNum,
        [&](QDialog &f) {
            support::click(button(f, QStringLiteral("cmdPrintClaim")));
            // a screen that asks for the format first
            auto *options = f.findChild<QWidget *>(QStringLiteral("fraPrint"));
            if (options && options->isVisible()) {
                support::click(named<QRadioButton>(f, QStringLiteral("OptPrint(1)")));
                // Looked up inside the panel, not on the whole form, so that a button of the same
                // name elsewhere is not taken.
                support::click(button(*options, QStringLiteral("cmdPrint")));
            }
        },
        script);
    form.previews = script.shown;
    return form;
}

// ---- Claim Form 3 -----------------------------------------------------------------------------

ClaimForm3 printClaimForm3(const QString &idNum)
{
    ClaimForm3 form;
    ScreenScript script;
    // Makes a hand-off that stores the preview's texts in the given list. It keeps a reference, so
    // the list must outlive the script's use of it.
    const auto into = [](QStringList &printed) { return [&printed](QDialog &v) { printed = printedTexts(v); }; };
    script.on(QStringLiteral("frmClaimForm3"), [](QDialog &d) {
        support::click(button(d, QStringLiteral("cmdPrint(0)")));
        support::click(button(d, QStringLiteral("cmdPrint(1)")));
    });
    // Both previews are the same screen, so the order of registration tells them apart: the first
    // button's print goes to the front, the second's to the back.
    script.on(QStringLiteral("frmView"), into(form.front)).on(QStringLiteral("frmView"), into(form.back));
    openByName(screens::frmClaimForm3, {{QStringLiteral("IdNum"), idNum}});
    // These join the queue after the first two were used. The loop then asks for type 3, which
    // fills maternity, and type 4, which fills nonMaternity.
    script.on(QStringLiteral("frmView"), into(form.maternity)).on(QStringLiteral("frmView"), into(form.nonMaternity));
    for (int reportType : {3, 4})
        openByName(screens::frmView, {{QStringLiteral("WhatReport"), 64},
                                      {QStringLiteral("ReportType"), reportType},
                                      {QStringLiteral("IdNum"), idNum}});
    return form;
}

// ---- transmittal ------------------------------------------------------------------------------

Letter transmit(const QString &idNum, bool caseRate)
{
    // An invalid date makes the other overload leave the date on the screen as it is.
    return transmit(idNum, caseRate, QDate());
}

Letter transmit(const QString &idNum, bool caseRate, const QDate &day, bool directFiling)
{
    // The letter lists the log rows written since the user's run began, both stamped to the
    // second: the run starts in a second of its own, after every row written before it.
    const QDateTime before = QDateTime::currentDateTime();
    // Started at 10:00:05.3, it waits until the clock reads 10:00:06, so at most about a second.
    // The whole seconds are compared, since the stamps carry nothing finer.
    while (QDateTime::currentDateTime().toSecsSinceEpoch() == before.toSecsSinceEpoch())
        QTest::qWait(20);
    Letter letter;
    ScreenScript script;
    script.on(QStringLiteral("frmView"), [&](QDialog &v) {
        letter.printed = printedTexts(v);
        // The leftmost text of a detail row is the claim's number; value(0) gives an empty text
        // for a row without any.
        for (const QStringList &row : printedRows(v))
            letter.claimRows << row.value(0);
        // The footer row is recognized by its caption. Its second text is the count, and
        // "(counted: 3)" as the third gives "3".
        for (const QStringList &row : printedRows(v, QStringLiteral("reportFooter")))
            if (row.value(0) == QLatin1String("Claims in this transmittal:")) {
                letter.count = row.value(1);
                static const QRegularExpression counted(QStringLiteral("\\(counted: (.*)\\)"));
                letter.counted = counted.match(row.value(2)).captured(1);
            }
    });
    script.on(QStringLiteral("frmTransmittalReport"), [&](QDialog &f) {
        if (day.isValid())
            named<QDateEdit>(f, QStringLiteral("dpTransDate"))->setDate(day);
        support::click(
            named<QRadioButton>(f, caseRate ? QStringLiteral("optTransType(2)") : QStringLiteral("optTransType(1)")));
        if (directFiling)
            support::click(named<QCheckBox>(f, QStringLiteral("chkDirect")));
        auto *number = named<QLineEdit>(f, QStringLiteral("txtAdmNum"));
        typeInBox(number, idNum);
        // The claim has to be added to the list before the letter is generated from it.
        support::click(button(f, QStringLiteral("cmdAdd")));
        support::click(button(f, QStringLiteral("cmdGenerate")));
    });
    openByName(screens::frmTransmittalReport, {});
    EXPECT_TRUE(script.shown.contains(QStringLiteral("frmView"))) << script.shown.join(' ').toStdString();
    // Read from the claim record after the letter, not from the print, so it shows that the number
    // was stored.
    letter.transmittalNum =
        db::Recordset::toText(app::cn()
                                  .Open(QStringLiteral("SELECT TransmittalNum FROM Solvanta.tbMedPatient "
                                                       "WHERE IDNum = ?"),
                                        {idNum})
                                  .Fields(QStringLiteral("TransmittalNum")));
    return letter;
}

// ---- payments ---------------------------------------------------------------------------------

void cashierReceipt(const QString &number, double amount)
{
    // Writes the receipt straight into the cashier's table, dated today at nine. It has to be
    // there before postPayment enters its number on the payment screen.
    app::cn().Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, RevenueID, IDNum, "
                                     "PaymentFrom, Amount) VALUES (?, ?, 'CP', 'PHIC', 'PHILHEALTH', ?)"),
                      {number, QDateTime(QDate::currentDate(), QTime(9, 0)), amount});
}

// Posts a payment through the payment list's New button. The amounts go into the four boxes in the
// order named below; with three amounts the last box is left untouched, and amounts beyond the
// fourth are ignored.
void postPayment(const QString &idNum, const QString &receipt, const QStringList &categories)
{
    ScreenScript script;
    script.on(QStringLiteral("frmPayment"), [&](QDialog &p) {
        auto *number = named<QLineEdit>(p, QStringLiteral("txtPayment"));
        typeInBox(number, receipt);
        // Enter follows the receipt number and each amount, as the clerk would confirm a box
        // before going on to the next.
        support::pressEnter(number);
        const char *boxes[] = {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"};
        for (int i = 0; i < 4 && i < categories.size(); ++i) {
            auto *box = named<QLineEdit>(p, QString::fromLatin1(boxes[i]));
            typeInBox(box, categories.at(i));
            support::pressEnter(box);
        }
        support::click(button(p, QStringLiteral("cmdSave")));
    });
    script.on(QStringLiteral("frmPaymentList"),
              [&](QDialog &f) { support::click(button(f, QStringLiteral("cmdNew"))); });
    openByName(screens::frmPaymentList, {{QStringLiteral("IdNum"), idNum}});
    EXPECT_TRUE(script.shown.contains(QStringLiteral("frmPayment"))) << script.shown.join(' ').toStdString();
}

// Reads the screen without clicking anything, so it can be called before and after a payment to
// compare. Texts are kept as shown, blanks included; plain() makes the amounts comparable.
PaymentListView paymentList(const QString &idNum)
{
    PaymentListView view;
    ScreenScript script;
    script.on(QStringLiteral("frmPaymentList"), [&](QDialog &f) {
        view.claimDate = named<QLabel>(f, QStringLiteral("lblPatInfo(5)"))->text();
        view.account = named<QLabel>(f, QStringLiteral("lblPatInfo(6)"))->text();
        view.hospitalClaim = named<QLabel>(f, QStringLiteral("lblDetails(0)"))->text();
        view.deduction = named<QLabel>(f, QStringLiteral("lblDetails(1)"))->text();
        view.balance = named<QLabel>(f, QStringLiteral("lblDetails(2)"))->text();
        view.balanceCaption = named<QLabel>(f, QStringLiteral("Label1(6)"))->text();
        // The status is the caption of whichever option is ticked, and is left unset if none is.
        for (const char *name : {"optUnder", "optFull", "optOver"}) {
            auto *o = named<QRadioButton>(f, QString::fromLatin1(name));
            if (o && o->isChecked())
                view.status = o->text();
        }
        auto *list = named<QTreeWidget>(f, QStringLiteral("lvPayment"));
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(i)->text(c);
            view.payments << cells;
        }
    });
    openByName(screens::frmPaymentList, {{QStringLiteral("IdNum"), idNum}});
    return view;
}

// ---- receivables ------------------------------------------------------------------------------

QStringList receivablesRow(const QString &idNum, int reportType, const QDate &month, bool updated)
{
    QStringList found;
    ScreenScript script;
    script.on(QStringLiteral("frmView"), [&](QDialog &v) {
        // Matches when a cell equals the number exactly. The last matching row is kept, and an
        // empty result means the claim is not in the report.
        for (const QStringList &row : printedRows(v))
            if (row.contains(idNum))
                found = row;
    });
    script.on(QStringLiteral("frmReport"), [&](QDialog &d) {
        // The range runs from the first to the last day of the month: one month on and one day
        // back, so 15 February 2024 gives 1 to 29 February.
        named<QDateEdit>(d, QStringLiteral("dpStart"))->setDate(QDate(month.year(), month.month(), 1));
        named<QDateEdit>(d, QStringLiteral("dpEnd"))
            ->setDate(QDate(month.year(), month.month(), 1).addMonths(1).addDays(-1));
        support::click(button(d, QStringLiteral("cmdGenerate")));
    });
    // the report window's entries of the four payment statuses, and of three of them updated
    const int description[] = {0, 34, 35, 36, 37};
    // Index 0 is a filler, as the types count from 1. Type 3 takes 41 when updated and 36
    // otherwise, while type 4 takes 37 either way.
    const int descriptionUpdated[] = {0, 39, 40, 41, 37};
    // Keeps the index inside the two tables: 0 is read as 1, and 5 as 4.
    const int kind = std::clamp(reportType, 1, 4);
    openByName(screens::frmReport,
               {{QStringLiteral("DescriptionType"), updated ? descriptionUpdated[kind] : description[kind]},
                {QStringLiteral("ReportType"), reportType},
                {QStringLiteral("isUpdated"), updated}});
    EXPECT_TRUE(script.shown.contains(QStringLiteral("frmView"))) << script.shown.join(' ').toStdString();
    return found;
}

// ---- figures (the out-patient and direct-filing tests) ---------------------------------------

QStringList amountsOf(const GridRows &rows, int col, int first, int last)
{
    QStringList out;
    // First and last are grid rows counted from 1, both included, so 1 to 3 read elements 0 to 2.
    // A missing row or cell gives an empty text instead of a crash.
    for (int r = first; r <= last; ++r)
        out << plain(rows.value(r - 1).value(col));
    return out;
}

QStringList caseTypeBoxes(const Form2 &form)
{
    const qsizetype from = form.printed.indexOf(QStringLiteral("19. Case Type"));
    const qsizetype to = form.printed.indexOf(QStringLiteral("20. RVS Code"));
    // Takes what is printed between the two captions, without them: with the captions at 10 and 15
    // it returns texts 11 to 14. A missing caption, or the two in reverse order, gives an empty
    // list.
    return from < 0 || to < from ? QStringList() : form.printed.mid(from + 1, to - from - 1);
}

QStringList textsOf(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

void expectEntryCharges(const GridRows &charges, const ChargeFigures &expected)
{
    // The totals are read from element 5, which is grid row 6, so fewer rows cannot be checked.
    ASSERT_GE(charges.size(), 6);
    const QList<QStringList> columns{expected.actual, expected.insurer, expected.patient};
    QStringList totals;
    for (int col = 1; col <= 3; ++col) {
        const QStringList &column = columns.at(col - 1);
        // The length of the expected column decides how many rows are compared, starting from the
        // first.
        EXPECT_EQ(amountsOf(charges, col, 1, int(column.size())), column) << "column " << col;
        totals << plain(charges.value(5).value(col));
    }
    EXPECT_EQ(totals, expected.totals);
}

void expectForm2Charges(const Form2 &form, const ChargeFigures &expected)
{
    const QList<QStringList> columns{expected.actual, expected.insurer, expected.patient};
    for (int k = 0; k < 3; ++k) {
        QStringList printed;
        // Five fields for each column: 30 to 34 actual, 35 to 39 insurer, 40 to 44 patient. The
        // three totals follow in 45 to 47. The values are compared as the report holds them,
        // without plain(), and each expected column needs five.
        for (int i = 30 + 5 * k; i < 35 + 5 * k; ++i)
            printed << form.field(i);
        EXPECT_EQ(printed, columns.at(k)) << "fields from " << 30 + 5 * k;
    }
    EXPECT_EQ((QStringList{form.field(45), form.field(46), form.field(47)}), expected.totals);
}

// ---- transmitted and paid in full (the out-patient and direct-filing tests) ---------------------

void expectTransmittedAndPaid(const QString &idNum, const PaidInFull &expected)
{
    // The steps build on each other: the claim is transmitted, seen as under paid, given a
    // receipt, paid, seen as fully paid and at last looked up in the receivables.
    const Letter letter = transmit(idNum, expected.caseRate, expected.transmitted);
    EXPECT_FALSE(letter.transmittalNum.isEmpty()) << "no number: the letter did not print";
    EXPECT_TRUE(letter.claimRows.contains(idNum)) << letter.claimRows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(letter.count, QString::number(letter.claimRows.size()));

    const PaymentListView unpaid = paymentList(idNum);
    // the claim record came into being when the clerk saved the entry today: that is its date of claim
    EXPECT_EQ(unpaid.claimDate, QLatin1Char(' ') + QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // a visit has no admission row and so no account number: "0"
    EXPECT_EQ(unpaid.account, QStringLiteral(" 0"));
    EXPECT_EQ(plain(unpaid.hospitalClaim), expected.hospitalClaim);
    EXPECT_EQ(unpaid.status, QStringLiteral("Under Paid"));
    double total = 0;
    for (const QString &amount : expected.categories)
        total += amount.toDouble();
    cashierReceipt(expected.receipt, total);
    postPayment(idNum, expected.receipt, expected.categories);
    const PaymentListView paid = paymentList(idNum);
    EXPECT_EQ(plain(paid.hospitalClaim), expected.hospitalClaim);
    EXPECT_EQ(plain(paid.deduction), expected.deduction);
    EXPECT_EQ(paid.balance, QStringLiteral(" 0.00 "));
    EXPECT_EQ(paid.balanceCaption, QStringLiteral("Balance"));
    EXPECT_EQ(paid.status, QStringLiteral("Fully Paid"));
    // Stops here when the count is wrong, as the lines below read the first payment.
    ASSERT_EQ(paid.payments.size(), 1);
    EXPECT_EQ(paid.payments.front().value(0), expected.receipt);
    EXPECT_EQ(plain(paid.payments.front().value(2)), expected.payment);

    const QStringList row = receivablesRow(idNum, 3, expected.month, true);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.front(), idNum);
    // The expected figures are the last three texts of the row, counted from its end so that the
    // columns before them do not matter.
    EXPECT_EQ(row.mid(row.size() - 3), expected.receivable);
}

// ---- the main window's payment entry (the direct-filing test) -----------------------------------

QStringList paymentEntryOfDirectFiler(const QString &idNum, const QString &search)
{
    frmSolvanta &desk = mainWindow();
    // The tab index and the number in the control names go together: page 4 uses txtSearch(4),
    // cmdSearch(4) and flexMSHList(4).
    named<QTabWidget>(desk, QStringLiteral("ssTabMed"))->setCurrentIndex(4);
    QApplication::processEvents();
    support::click(named<QRadioButton>(desk, QStringLiteral("optPT(2)")));
    typeInBox(named<QLineEdit>(desk, QStringLiteral("txtSearch(4)")), search);
    support::click(button(desk, QStringLiteral("cmdSearch(4)")));
    auto *list = named<ui::FlexGrid>(desk, QStringLiteral("flexMSHList(4)"));
    // Row 0 is the heading row and stands for "not found". Column 4 holds the number, trimmed
    // because the cell may carry blanks.
    int row = 0;
    for (int r = 1; list && r < list->Rows(); ++r)
        if (list->TextMatrix(r, 4).trimmed() == idNum)
            row = r;
    EXPECT_GT(row, 0) << idNum.toStdString() << " is not listed";
    if (row > 0) {
        list->setRow(row);
        list->setCol(0);
        // A real click is sent as well as setting the row, so the window reacts as it does to the
        // clerk. It goes to the viewport, the part of an item view that receives the mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // Created after the search and the click, so that it records just the windows the menu entry
    // opens. No hand-off is registered: the names are all that is wanted.
    ScreenScript script;
    auto *entry = desk.findChild<QAction *>(QStringLiteral("mnuPaymentEntry"));
    EXPECT_NE(entry, nullptr);
    if (entry) {
        // Tells a disabled entry apart from one that is enabled but opens nothing, as both would
        // end in an empty list.
        EXPECT_TRUE(entry->isEnabled()) << "Payment Entry stands disabled";
        entry->trigger();
    }
    return script.shown;
}

} // namespace screenstest
