/*
 * Runs a query supplied by the caller and lets the user pick one of its rows. The caller sets the
 * query, criteria and caption first; Form_Load then prepares the query, runs it once and fills the
 * grid. The search line follows the current row, and it can move the focus into the grid or select
 * directly. The button, double click and Enter end in cmdSelect_Click, which stores code and
 * description and sets the valid flag that callers must check.
 */
#include "mainwindow/frmSearcher.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "mainwindow/typing.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flexgrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

frmSearcher::frmSearcher(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSearcher"));
    setWindowTitle(QStringLiteral("Form2"));
    setSizeGripEnabled(true);
    lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"));
    lblSTitle = ui::make<QLabel>(this, QStringLiteral("lblSTitle"));
    lblHospital = ui::make<QLabel>(this, QStringLiteral("lblHospital"));
    txtSearchStr = ui::make<QLineEdit>(this, QStringLiteral("txtSearchStr"));
    auto *fraRecords = ui::make<QGroupBox>(this, QStringLiteral("fraRecords"), QStringLiteral("Records List"));
    grdDispWindow = ui::make<ui::FlexGrid>(fraRecords, QStringLiteral("grdDispWindow"));
    cmdSelect = ui::make<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    auto *root = new QVBoxLayout(this);
    root->addWidget(lblHospital);
    root->addWidget(lblTitle);
    root->addWidget(lblSTitle);
    root->addWidget(txtSearchStr);
    auto *records = new QVBoxLayout(fraRecords);
    records->addWidget(grdDispWindow);
    root->addWidget(fraRecords, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(7200), ui::twipsToPixels(6000));

    // Enter in the search line selects; the form's own Enter handling must not move on first.
    setEnterMovesFocus(false);
    typing::capitals(txtSearchStr, typing::Quote::Drop,
                     [this](QKeyEvent *e) { return txtSearchStr_KeyDown(e->key()); });
    connect(cmdSelect, &QPushButton::clicked, this, ui::slot(this, &frmSearcher::cmdSelect_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmSearcher::cmdCancel_Click));
    connect(grdDispWindow, &ui::FlexGrid::RowColChange, this, ui::slot(this, &frmSearcher::grdDispWindow_RowColChange));
    // The button's enabled state doubles as the test for selectable rows, so a double click on a
    // grid with just a header does nothing.
    connect(grdDispWindow, &ui::FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            ui::guard([this] { cmdSelect_Click(); });
    });
    connect(grdDispWindow, &ui::FlexGrid::KeyDown, this, [this](int &keyCode, int) {
        if (keyCode == 13 && cmdSelect->isEnabled()) {
            // keyCode is a reference, so writing 0 hands the grid a blanked key once the selection
            // has taken the Enter.
            keyCode = 0;
            ui::guard([this] { cmdSelect_Click(); });
        }
    });
}

// Decides by the first word: SELECT or WITH, in any letter case, makes a statement; anything else
// is read as a procedure name followed by comma-separated arguments. Throws db::Error for an
// argument it can't classify.
frmSearcher::Prepared frmSearcher::prepare(const QString &query, const QString &criteria)
{
    // The quoted form stands first in the alternation so that its quotes are replaced too.
    // Otherwise '##' would become '?', a text literal instead of a parameter.
    static const QRegularExpression marker(QStringLiteral("'##'|##"));
    const QString q = query.trimmed();
    const QString first = q.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const bool statement = first.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
                           first.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0;
    Prepared p;
    if (statement) {
        p.statement = q;
        // One argument is needed per placeholder. "SELECT a FROM t WHERE b = '##' OR c = ##" has
        // two markers, becomes "b = ? OR c = ?" and gets the criteria twice.
        const int markers = int(q.count(QLatin1String("##")));
        p.statement.replace(marker, QStringLiteral("?"));
        for (int i = 0; i < markers; ++i)
            p.args << criteria;
        return p;
    }
    // A procedure call: its name without the database prefix, then its arguments.
    QString name = first;
    // Cuts after the last dot, so "Patient_Data..sp_Adm_SearchPackage" becomes
    // "sp_Adm_SearchPackage"; a name without dots stays whole.
    const int dots = name.lastIndexOf(QLatin1Char('.'));
    if (dots >= 0)
        name = name.mid(dots + 1);
    p.procedure = name;
    const QString rest = q.mid(q.indexOf(first) + first.size()).trimmed();
    if (rest.isEmpty())
        return p;
    // The split takes no notice of quotes, so a fixed text must not contain a comma: 'a,b' falls
    // into two pieces that each fail the quote test and throw. An empty argument throws as well.
    for (QString arg : rest.split(QLatin1Char(','))) {
        arg = arg.trimmed();
        if (arg == QLatin1String("'##'") || arg == QLatin1String("##"))
            p.args << criteria;
        else if (arg.size() >= 2 && arg.startsWith(QLatin1Char('\'')) && arg.endsWith(QLatin1Char('\'')))
            p.args << arg.mid(1, arg.size() - 2);
        else
            throw db::Error(
                QStringLiteral("The search query argument %1 is neither the marker nor a quoted text.").arg(arg));
    }
    return p;
}

db::Recordset frmSearcher::runQuery()
{
    const Prepared p = prepare(m_query, m_criteria);
    db::Connection &cn = app::cn();
    // prepare fills either procedure or statement, so a filled procedure name tells which way to
    // run.
    if (!p.procedure.isEmpty())
        return cn.Call(p.procedure, p.args);
    return cn.Open(p.statement, p.args);
}

void frmSearcher::Form_Load()
{
    // Reset before the query runs, so if it throws, Valid() does not still report a selection from
    // an earlier use.
    m_valid = false;
    const db::Recordset rs = runQuery();
    grdDispWindow->setRedraw(false);
    grdDispWindow->setFixedCols(1);
    grdDispWindow->setDataSource(rs);
    if (rs.rowCount() == 0)
        grdDispWindow->setRows(1); // the header alone: nothing to select
    cmdSelect->setEnabled(grdDispWindow->Rows() > 1);

    lblHospital->setText(app::run().Company);
    setWindowTitle(m_searchCaption);
    lblSTitle->setText(m_searchCaption);
    lblTitle->setText(m_searchCaption);

    // Starts at 1 because column 0 is the fixed column; the query's own columns begin after it.
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
        grdDispWindow->setCellFontBold(0, c, true);
    // Moving the current cell can raise RowColChange, which copies the first row's description
    // into the search line. That is why the text is selected last, after the row is set.
    if (grdDispWindow->Rows() > 1)
        grdDispWindow->setRow(1);
    if (grdDispWindow->Cols() > 1)
        grdDispWindow->setCol(1);
    grdDispWindow->setColWidth(0, 200);
    if (grdDispWindow->Cols() > 1)
        grdDispWindow->setColWidth(1, 4150);
    if (grdDispWindow->Cols() > 2)
        grdDispWindow->setColWidth(2, 2000);
    grdDispWindow->setRedraw(true);
    txtSearchStr->setFocus();
    txtSearchStr->selectAll();
}

// The fixed column shifts the query's columns by one: its first, the description, is grid column 1
// and its second, the code, is grid column 2.
void frmSearcher::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    m_code = grdDispWindow->TextMatrix(row, 2);
    m_description = grdDispWindow->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmSearcher::cmdCancel_Click()
{
    // The code and description keep their earlier values, so this flag is what tells a cancel from
    // a selection.
    m_valid = false;
    reject();
}

void frmSearcher::grdDispWindow_RowColChange()
{
    // Row 0 is the header, whose caption must not end up in the search line.
    if (grdDispWindow->Row() >= 1 && grdDispWindow->Cols() > 1)
        txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), 1));
}

// Returns true for the keys it uses up. Down hands over to the grid, Enter selects from the line
// itself, and both start at the topmost visible row.
bool frmSearcher::txtSearchStr_KeyDown(int key)
{
    if (key == Qt::Key_Down) {
        if (grdDispWindow->Rows() > 1) {
            grdDispWindow->setRow(grdDispWindow->TopRow());
            grdDispWindow->setFocus();
        }
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ui::guard([this] {
            if (grdDispWindow->Rows() > 1) {
                // The row must be set first, since cmdSelect_Click takes its values from the
                // grid's current row.
                grdDispWindow->setRow(grdDispWindow->TopRow());
                cmdSelect_Click();
            } else {
                focusNextChild();
            }
        });
        return true;
    }
    return false;
}
