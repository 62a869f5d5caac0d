// The confinement screens' long lists on the large-data tool's database: the cancellation list of
// 50,000 Form 1 records opening (limit 1.5 s) and its "LastName" search recolouring it at each
// keystroke (limit 100 ms), and the member deletion search listing at each keystroke among
// 100,000 members (limit 150 ms).
//   bench_confinement [form1 records] [members]      (offscreen unless QT_QPA_PLATFORM is set)

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "confinement/frmCancellation.h"
#include "confinement/frmDeleteMember.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_confinement {

// Set by report once a step goes over its limit and not reset afterwards, so main can turn one
// slow step into the exit status.
bool slow = false;

// Prints one step with its verdict and remembers a failure in slow. A time equal to the limit
// passes.
void report(const QString &step, qint64 ms, qint64 limit)
{
    std::printf("%-52s %6lld ms  (limit %lld ms) %s\n", qPrintable(step), static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW");
    slow = slow || ms > limit;
}

// One key as the clerk types it, through the box's own key handling; answers its milliseconds.
qint64 press(QWidget *box, Qt::Key key, const QString &text)
{
    QElapsedTimer t;
    t.start();
    // The event carries both the key code and the text: a line edit inserts the text for a letter,
    // but goes by the key code for Backspace, whose text is empty.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers the key directly and returns when it has been handled, so that work falls
    // inside the measured time.
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &up);
    // Repaints and other events left waiting by the key count as part of its time, as a user would
    // have to wait for them too.
    QApplication::processEvents();
    return t.elapsed();
}

// Starting from an empty box, the text becomes S, SA, SAN, SA, S, SR, S and then empty again. The
// search is thus timed while it narrows and while it widens, including the step back to no text at
// all.
const struct
{
    Qt::Key key;
    const char *text;
} keys[] = {{Qt::Key_S, "S"},        {Qt::Key_A, "A"}, {Qt::Key_N, "N"},        {Qt::Key_Backspace, ""},
            {Qt::Key_Backspace, ""}, {Qt::Key_R, "R"}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}};

} // namespace bench_confinement

int main(int argc, char **argv)
{
    // Must be done before QApplication exists, since the platform is chosen in its constructor.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    using namespace bench_confinement;
    // Text that is not a number becomes 0, not the default.
    const qint64 records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 50000;
    const qint64 members = argc > 2 ? QString::fromLocal8Bit(argv[2]).toLongLong() : 100000;

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    QElapsedTimer t;
    t.start();
    largedata::Options options;
    // Five in six confinements have a claim, each with its Form 1; the records past the wanted
    // number are taken out again.
    options.confinements = records * 6 / 5 + records / 20 + 10;
    // With 50,000 records the line above gives 60,000 + 2,500 + 10 = 62,510 confinements. Five
    // sixths of these are about 52,000, a little more than wanted, so there are enough to trim.
    // Patients come to 41,673, and qMax keeps at least one.
    options.patients = qMax<qint64>(1, options.confinements * 2 / 3);
    options.members = members;
    options.form1 = true;
    largedata::fill(cn, options);
    {
        db::Transaction tx(cn);
        // Keeps the first records by IDNum and deletes the rest, which brings the list to the
        // wanted number when the fill made at least that many.
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedForm1 WHERE IDNum NOT IN (SELECT IDNum FROM "
                                  "Solvanta.tbMedForm1 ORDER BY IDNum LIMIT %1)")
                       .arg(records));
        tx.commit();
    }
    // restart() returns the time so far and sets the clock to zero. The figure covers both the
    // fill and the trimming.
    std::printf("generate %lld Form 1 records and %lld members: %lld ms\n", static_cast<long long>(records),
                static_cast<long long>(members), static_cast<long long>(t.restart()));
    // The session is in place before either screen is built.
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));

    {
        // The bare procedure is timed first and has no limit; it shows what share of the opening
        // time below is the query. The enclosing block also destroys this screen before the next
        // one is built.
        t.restart();
        const db::Recordset direct = cn.Call(QStringLiteral("Medic_SearchListWithPHIC"), {QString()});
        std::printf("the cancellation list procedure alone (%d rows): %lld ms\n", direct.rowCount(),
                    static_cast<long long>(t.restart()));
        frmCancellation screen;
        screen.resize(1200, 800);
        // Restarted after construction and resizing, so the opening figure covers showing the
        // screen and handling its first events.
        t.restart();
        screen.show();
        QApplication::processEvents();
        auto *grid = screen.findChild<ui::FlexGrid *>(QStringLiteral("grdCancel"));
        // One is taken off the row count for the heading row.
        report(QStringLiteral("cancellation list: open (%1 rows)").arg(grid->Rows() - 1), t.elapsed(), 1500);
        // Chosen before typing starts, so that the keys search by the first entry, the one the
        // report lines call LastName.
        screen.findChild<QComboBox *>(QStringLiteral("cmbSearch"))->setCurrentIndex(0);
        auto *box = screen.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        box->setFocus();
        for (const auto &k : keys) {
            const qint64 ms = press(box, k.key, QString::fromLatin1(k.text));
            // The text and row are read after the key was handled, so each printed line shows
            // where that key led.
            report(QStringLiteral("cancellation list: LastName key \"%1\", row %2").arg(box->text()).arg(grid->Row()),
                   ms, 100);
        }
    }
    {
        frmDeleteMember screen;
        // Set before show(), so the screen already has its mode when it opens.
        screen.setDeleteType(true);
        screen.resize(900, 700);
        screen.show();
        // Opening this screen is not measured; its first events are handled here so that they do
        // not slow the first key.
        QApplication::processEvents();
        auto *grid = screen.findChild<ui::FlexGrid *>(QStringLiteral("flexMSHList"));
        auto *box = screen.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        box->setFocus();
        // The same eight keys as for the cancellation list, but with a limit of 150 ms, and the
        // number of listed rows is printed instead of the current row.
        for (const auto &k : keys) {
            const qint64 ms = press(box, k.key, QString::fromLatin1(k.text));
            report(QStringLiteral("member deletion: key \"%1\" (%2 rows)").arg(box->text()).arg(grid->Rows() - 1), ms,
                   150);
        }
    }
    app::setSession(nullptr);
    // One step over its limit is enough for exit status 1, so a script can rely on it.
    return slow ? 1 : 0;
}
