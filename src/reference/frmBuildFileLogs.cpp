/*
 * Builds and runs a log viewer with one tab per section, each holding a date search, an employee
 * search and a result grid under the same index i. The Activate boxes enable one search frame at a
 * time, and its button, or Enter in the employee box, leads to LoadBuildFileLog. That method reads
 * which box is ticked, makes one database call and leaves headings and widths to Grid_Init.
 * Form_Load runs no query, so the grids stay unfilled until a search is made.
 */
#include "reference/frmBuildFileLogs.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tabrows.h"
#include "reference/buildFileRules.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace buildfilelogs_impl {

// The position is the tab index, while the captions come separately from buildFileRules::tab(i).
// Reordering either list alone would show one section's log under another's caption: tab 3 asks
// for LB whatever its caption says.
const char *const sections[frmBuildFileLogs::TabCount] = {"CT", "INV", "HS", "LB", "NU", "PT",
                                                          "PA", "XR",  "US", "OT", "RC"};

} // namespace buildfilelogs_impl

frmBuildFileLogs::frmBuildFileLogs(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBuildFileLogs"));
    setWindowTitle(QStringLiteral("Build File Logs"));
    sstabBF = ui::make<QTabWidget>(this, QStringLiteral("sstabBF"));
    for (int i = 0; i < TabCount; ++i) {
        auto *page = new QWidget(sstabBF);
        // The index becomes part of the object name: i = 3 gives txtSearch(3) and dtpDate(3), so
        // names stay distinct between pages.
        const auto name = [i](const char *n) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); };
        fraDate[i] = ui::make<QGroupBox>(page, name("fraDate"),
                                         QString(24, QLatin1Char(' ')) + QStringLiteral("Search by Date"));
        dtpDate[i] = ui::make<QDateEdit>(fraDate[i], name("dtpDate"));
        dtpDate[i]->setCalendarPopup(true);
        dtpDate[i]->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dtpDate[i]->setDate(QDate::currentDate());
        cmdDate[i] = ui::make<QPushButton>(fraDate[i], name("cmdDate"));
        fraSearch[i] = ui::make<QGroupBox>(page, name("fraSearch"),
                                           QString(25, QLatin1Char(' ')) + QStringLiteral("Search by Employee No."));
        txtSearch[i] = ui::make<QLineEdit>(fraSearch[i], name("txtSearch"));
        cmdSearch[i] = ui::make<QPushButton>(fraSearch[i], name("cmdSearch"));
        for (QPushButton *b : {cmdDate[i], cmdSearch[i]}) {
            b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
            b->setToolTip(QStringLiteral("Search"));
            // In a QDialog, Enter can press an autoDefault button; with that off, Enter is left to
            // eventFilter.
            b->setAutoDefault(false);
        }
        // The "Activate" boxes sit over the start of their frames' caption lines.
        chkDate[i] = ui::make<QCheckBox>(page, name("chkDate"), QStringLiteral("Activate"));
        chkEmp[i] = ui::make<QCheckBox>(page, name("chkEmp"), QStringLiteral("Activate"));
        fraList[i] = ui::make<QGroupBox>(page, name("fraList"), QStringLiteral("List of Logs"));
        flexMSHList[i] = ui::make<ui::FlexGrid>(fraList[i], name("flexMSHList"));

        auto *dateLine = new QHBoxLayout(fraDate[i]);
        dateLine->addWidget(dtpDate[i], 1);
        dateLine->addWidget(cmdDate[i]);
        auto *searchLine = new QHBoxLayout(fraSearch[i]);
        searchLine->addWidget(txtSearch[i], 1);
        searchLine->addWidget(cmdSearch[i]);
        (new QVBoxLayout(fraList[i]))->addWidget(flexMSHList[i]);
        auto *grid = new QGridLayout(page);
        grid->addWidget(chkDate[i], 0, 0);
        grid->addWidget(fraDate[i], 1, 0);
        grid->addWidget(chkEmp[i], 0, 1);
        grid->addWidget(fraSearch[i], 1, 1);
        grid->addWidget(fraList[i], 2, 0, 1, 2);
        grid->setRowStretch(2, 1);
        sstabBF->addTab(page, QString::fromLatin1(buildFileRules::tab(i).caption));

        txtSearch[i]->installEventFilter(this);
        // i is captured by value because the loop variable is gone by the time a button is
        // clicked. Both buttons share one loader, which learns from the check boxes which search
        // is meant.
        connect(cmdDate[i], &QPushButton::clicked, this, [this, i] { ui::guard([this, i] { LoadBuildFileLog(i); }); });
        connect(cmdSearch[i], &QPushButton::clicked, this,
                [this, i] { ui::guard([this, i] { LoadBuildFileLog(i); }); });
        // clicked is not emitted by setChecked, so one handler can untick the other box without
        // starting that box's handler.
        connect(chkDate[i], &QCheckBox::clicked, this, [this, i] { ui::guard([this, i] { chkDate_Click(i); }); });
        connect(chkEmp[i], &QCheckBox::clicked, this, [this, i] { ui::guard([this, i] { chkEmp_Click(i); }); });
    }
    auto *root = new QVBoxLayout(this);
    // eleven sections do not fit one row at the screen's size: every caption shows whole
    root->addWidget(new ui::TabRows(sstabBF, 6, this), 1);
    resize(ui::twipsToPixels(11500), ui::twipsToPixels(8000));

    // Enter in an employee box searches; the screen has no key of its own for closing.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
}

// Because setChecked does not run the click handlers, the frames have to be disabled here as well
// as the boxes unticked.
void frmBuildFileLogs::Form_Load()
{
    for (int i = 0; i < TabCount; ++i) {
        chkDate[i]->setChecked(false);
        chkEmp[i]->setChecked(false);
        fraDate[i]->setEnabled(false);
        fraSearch[i]->setEnabled(false);
    }
}

// Keeps the two searches exclusive: ticking enables the date frame, then disables and unticks the
// employee side. Unticking leaves both frames disabled, so neither search button can be pressed.
void frmBuildFileLogs::chkDate_Click(int i)
{
    if (chkDate[i]->isChecked()) {
        fraDate[i]->setEnabled(true);
        fraSearch[i]->setEnabled(false);
        chkEmp[i]->setChecked(false);
    } else {
        fraDate[i]->setEnabled(false);
    }
}

void frmBuildFileLogs::chkEmp_Click(int i)
{
    if (chkEmp[i]->isChecked()) {
        fraSearch[i]->setEnabled(true);
        // A disabled widget cannot take focus, so the frame has to be enabled before this call.
        txtSearch[i]->setFocus();
        fraDate[i]->setEnabled(false);
        chkDate[i]->setChecked(false);
    } else {
        fraSearch[i]->setEnabled(false);
    }
}

// i indexes the arrays unchecked and must be 0 to TabCount - 1. The employee box alone picks the
// mode: ticked sends the trimmed text with mode 1, otherwise the date goes with mode 2, even when
// both boxes are off.
void frmBuildFileLogs::LoadBuildFileLog(int i)
{
    ui::BusyCursor busy;
    const QString section = QString::fromLatin1(buildfilelogs_impl::sections[i]);
    QString value;
    QString mode;
    if (chkEmp[i]->isChecked()) {
        value = txtSearch[i]->text().trimmed();
        mode = QStringLiteral("1");
    } else {
        value = dtpDate[i]->date().toString(QStringLiteral("MM/dd/yyyy"));
        mode = QStringLiteral("2");
    }
    // The query runs before the grid is touched, so an exception here leaves the earlier log on
    // display.
    const db::Recordset rows = app::cn().Call(QStringLiteral("Medic_GetBuildFileLog"), {value, section, mode});
    ui::FlexGrid *grid = flexMSHList[i];
    grid->setRedraw(false);
    if (rows.rowCount() == 0) {
        // Starts at row 0, so the headings are blanked along with the old log until Grid_Init sets
        // them again. The number of rows does not change.
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, QString());
    } else {
        grid->setEnabled(true);
        grid->setFixedCols(0);
        grid->setFixedRows(1);
        grid->fillRecordset(rows, 0);
    }
    Grid_Init(i);
    grid->setRedraw(true);
}

// Runs after each load, whether or not rows were found. A new column means changing the column
// count, the format string, the widths table and the loop bound together.
void frmBuildFileLogs::Grid_Init(int i)
{
    ui::FlexGrid *grid = flexMSHList[i];
    grid->setFixedCols(0);
    grid->setCols(5);
    grid->setFormatString(QStringLiteral("<Code |<Description |<Change Date |<User Name |<Remarks"));
    static const int widths[] = {800, 2500, 1200, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, widths[c]);
}

// Sees the keys of the employee boxes before the boxes do. Returning true keeps a key from the
// box; other events go on to the base form.
bool frmBuildFileLogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < TabCount; ++i) {
            if (watched != txtSearch[i])
                continue;
            auto *ke = static_cast<QKeyEvent *>(event);
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                ui::guard([this, i] { LoadBuildFileLog(i); });
                return true;
            }
            const QString text = ke->text();
            // A typed "a" is inserted as "A" and the original key dropped, while "7" equals its
            // own capital and passes through. Ctrl and Alt combinations are left alone so
            // shortcuts work; pasted text is therefore not capitalised.
            if (!text.isEmpty() && text != text.toUpper() &&
                !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                txtSearch[i]->insert(text.toUpper());
                return true;
            }
        }
    }
    return ui::Form::eventFilter(watched, event);
}
