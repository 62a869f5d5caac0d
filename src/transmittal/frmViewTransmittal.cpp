/*
 * Lists claims by date and membership type on three tabs and stores the date on which selected
 * claims were received. The view type must be set before Form_Load, which shows either the two
 * search tabs or the received tab. Every list is bound by load through one stored procedure whose
 * code argument picks the query, and captions, widths and flags are applied after the binding. In
 * the received list a hidden column holds the selection, which cmdSave_Click reads back from the
 * grid. m_listed holds what that list showed, so claims changed since then are not overwritten.
 */
#include "transmittal/frmViewTransmittal.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridmodel.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tq = transmittalQueries;

namespace frmViewTransmittal_impl {

// Column of the received list that holds "1" for a claim already received; it comes with the bound
// result and decides which rows are hidden.
constexpr int ReceivedFlag = 8;
// Column that prepareReceived sets to "0" and select switches between "0" and "1". It is the only
// record of the selection; the picture and the colour just show it.
constexpr int SelectedFlag = 9;
// Height given to a row in view. Height 0 hides a row, and rowInView tests for exactly that.
constexpr int ShownHeight = 225; // twips
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

QDateEdit *datePicker(QWidget *parent, const char *name)
{
    auto *d = ui::make<QDateEdit>(parent, QString::fromLatin1(name));
    d->setDisplayFormat(DateFormat);
    d->setCalendarPopup(true);
    return d;
}

// setText does not emit textEdited, so the handler cannot call itself. Text already in capitals is
// left alone, because setText would move the cursor to the end.
void upperCase(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &t) {
        if (t != t.toUpper())
            box->setText(t.toUpper());
    });
}

} // namespace frmViewTransmittal_impl
using namespace frmViewTransmittal_impl;

frmViewTransmittal::frmViewTransmittal(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Un/Transmitted Claims"));
    tabTransmittal = ui::make<QTabWidget>(this, QStringLiteral("tabTransmittal"));

    // Builds one search tab and hands its widgets back through the reference parameters, so the
    // two tabs are laid out alike while each keeps its own members and object names.
    auto listTab = [this](const char *combo, QComboBox *&cmb, const char *from, QDateEdit *&dFrom, const char *to,
                          QDateEdit *&dTo, const char *button, QPushButton *&search, const char *grid,
                          ui::FlexGrid *&list, const char *box, QLineEdit *&text) {
        auto *w = new QWidget(tabTransmittal);
        cmb = ui::make<QComboBox>(w, QString::fromLatin1(combo));
        dFrom = datePicker(w, from);
        dTo = datePicker(w, to);
        search = ui::make<QPushButton>(w, QString::fromLatin1(button), QStringLiteral("Search"));
        list = ui::make<ui::FlexGrid>(w, QString::fromLatin1(grid));
        text = ui::make<QLineEdit>(w, QString::fromLatin1(box));
        auto *exit = ui::make<QPushButton>(w, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
        connect(exit, &QPushButton::clicked, this, &QDialog::reject);
        auto *top = new QHBoxLayout;
        top->addWidget(cmb, 1);
        top->addWidget(dFrom);
        top->addWidget(dTo);
        top->addWidget(search);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("Search:"), w));
        bottom->addWidget(text, 1);
        bottom->addWidget(exit);
        auto *l = new QVBoxLayout(w);
        l->addLayout(top);
        l->addWidget(list, 1);
        l->addLayout(bottom);
        return w;
    };
    // The order of the addTab calls fixes the indexes 0, 1 and 2 that Form_Load uses to show and
    // hide the tabs.
    tabTransmittal->addTab(listTab("cmbMedType", cmbMedType, "dtpDate1", dtpDate1, "dtpDate5", dtpDate5, "cmdSearch",
                                   cmdSearch, "grdTransmit", grdTransmit, "txtSearch", txtSearch),
                           QStringLiteral("Transmitted Claims"));
    tabTransmittal->addTab(listTab("cmbMedType2", cmbMedType2, "dtpDate2", dtpDate2, "dtpDate4", dtpDate4, "cmdSearch2",
                                   cmdSearch2, "grdUntransmit", grdUntransmit, "txtSearch2", txtSearch2),
                           QStringLiteral("Untransmitted Claims"));

    auto *w3 = new QWidget(tabTransmittal);
    txtSearch3 = ui::make<QLineEdit>(w3, QStringLiteral("txtSearch3"));
    cmbMedType3 = ui::make<QComboBox>(w3, QStringLiteral("cmbMedType3"));
    dtpDate3 = datePicker(w3, "dtpDate3");
    cmdSearch3 = ui::make<QPushButton>(w3, QStringLiteral("cmdSearch3"), QStringLiteral("..."));
    grdPHICReceived = ui::make<ui::FlexGrid>(w3, QStringLiteral("grdPHICReceived"));
    chkSelectAll = ui::make<QCheckBox>(w3, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    chkShow = ui::make<QCheckBox>(w3, QStringLiteral("chkShow"), QStringLiteral("Show Already Received"));
    dtpReceived = datePicker(w3, "dtpReceived");
    cmdSave = ui::make<QPushButton>(w3, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    auto *exit3 = ui::make<QPushButton>(w3, QStringLiteral("cmdExit3"), QStringLiteral("Exit"));
    connect(exit3, &QPushButton::clicked, this, &QDialog::reject);
    auto *top3 = new QHBoxLayout;
    top3->addWidget(new QLabel(QStringLiteral("Search:"), w3));
    top3->addWidget(txtSearch3, 1);
    top3->addWidget(cmbMedType3, 1);
    top3->addWidget(dtpDate3);
    top3->addWidget(cmdSearch3);
    auto *bottom3 = new QHBoxLayout;
    bottom3->addWidget(chkSelectAll);
    bottom3->addWidget(chkShow);
    bottom3->addStretch();
    bottom3->addWidget(new QLabel(QStringLiteral("Date Received:"), w3));
    bottom3->addWidget(dtpReceived);
    bottom3->addWidget(cmdSave);
    bottom3->addWidget(exit3);
    auto *l3 = new QVBoxLayout(w3);
    l3->addLayout(top3);
    l3->addWidget(grdPHICReceived, 1);
    l3->addLayout(bottom3);
    tabTransmittal->addTab(w3, QStringLiteral("PHIC Received"));
    (new QVBoxLayout(this))->addWidget(tabTransmittal);
    resize(ui::twipsToPixels(12600), ui::twipsToPixels(7200));
    // The results bind from column 0: the received list's first field stays under the picture.
    for (ui::FlexGrid *g : {grdTransmit, grdUntransmit, grdPHICReceived})
        g->setFixedCols(0);

    upperCase(txtSearch);
    upperCase(txtSearch2);
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmViewTransmittal::cmdSearch_Click));
    connect(cmdSearch2, &QPushButton::clicked, this, ui::slot(this, &frmViewTransmittal::cmdSearch2_Click));
    connect(cmdSearch3, &QPushButton::clicked, this, ui::slot(this, &frmViewTransmittal::cmdSearch3_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmViewTransmittal::cmdSave_Click));
    // toggled is also emitted when code changes the box, not just on a click; Form_Load blocks it
    // for that reason.
    connect(chkSelectAll, &QCheckBox::toggled, this, ui::slot(this, &frmViewTransmittal::chkSelectAll_Click));
    connect(chkShow, &QCheckBox::toggled, this, ui::slot(this, &frmViewTransmittal::chkShow_Click));
    // The patient name is in column 1 here but in column 2 of the received list, whose column 0
    // holds the selection picture.
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) { search(grdTransmit, 1, t); });
    connect(txtSearch2, &QLineEdit::textChanged, this, [this](const QString &t) { search(grdUntransmit, 1, t); });
    connect(txtSearch3, &QLineEdit::textChanged, this, [this](const QString &t) { search(grdPHICReceived, 2, t); });
    // The row under the mouse is passed on; it may be the header or lie outside the rows, which
    // grdPHICReceived_Click checks.
    connect(grdPHICReceived, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdPHICReceived_Click(grdPHICReceived->MouseRow()); }); });
}

// The order matters: GetMemberType fills the combos and sets the dates that the loads read, and
// Grid_Init comes last because it works on the bound rows.
void frmViewTransmittal::Form_Load()
{
    transmittal::giveBackAbandoned();
    const bool view = m_viewType == QLatin1String("View");
    {
        // Unblocked, clearing the boxes would run their handlers over the rows of a list that is
        // about to be replaced.
        const QSignalBlocker b1(chkSelectAll), b2(chkShow);
        chkSelectAll->setChecked(false);
        chkShow->setChecked(false);
    }
    tabTransmittal->setTabEnabled(0, view);
    tabTransmittal->setTabVisible(0, view);
    tabTransmittal->setTabEnabled(1, view);
    tabTransmittal->setTabVisible(1, view);
    tabTransmittal->setTabEnabled(2, !view);
    tabTransmittal->setTabVisible(2, !view);
    tabTransmittal->setCurrentIndex(view ? 0 : 2);
    GetMemberType();
    if (view) {
        txtSearch->setFocus();
        cmbMedType->setCurrentIndex(0);
        cmbMedType2->setCurrentIndex(0);
        // The first lists are loaded with codes of their own and an empty type; the Search buttons
        // use codes "3" and "4" and send the chosen type.
        load(grdTransmit, dtpDate1->date(), dtpDate5->date(), QStringLiteral("1"), QString());
        load(grdUntransmit, dtpDate2->date(), dtpDate5->date(), QStringLiteral("2"), QString());
    } else {
        txtSearch3->setFocus();
        cmbMedType3->setCurrentIndex(0);
        loadReceived();
    }
    Grid_Init();
}

// The three combos take their entries from one result, in its order. That order counts, because
// the searches send the position of the entry and not its text. All date boxes are set to today.
void frmViewTransmittal::GetMemberType()
{
    const db::Recordset r = tq::membershipTypes(app::cn());
    for (QComboBox *c : {cmbMedType, cmbMedType2, cmbMedType3}) {
        c->clear();
        for (int i = 0; i < r.rowCount(); ++i)
            c->addItem(db::Recordset::toText(r.value(i, 1)));
    }
    for (QDateEdit *d : {dtpDate1, dtpDate5, dtpDate2, dtpDate4, dtpDate3, dtpReceived})
        d->setDate(QDate::currentDate());
}

// Binds the result to the grid and disables the grid when there are no rows. The captions, widths
// and flags must be applied again afterwards by Grid_Init or prepareReceived.
void frmViewTransmittal::load(ui::FlexGrid *grid, const QDate &from, const QDate &to, const QString &code,
                              const QString &type)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetClaimsTransmitted"),
                                           {from.toString(DateFormat), to.toString(DateFormat), code, type});
    grid->setDataSource(r);
    grid->setEnabled(r.rowCount() > 0);
}

// Must follow each load of the two search lists. It prepares the received list as well, which
// clears the selection there, but that tab is hidden while the search tabs are in use.
void frmViewTransmittal::Grid_Init()
{
    for (ui::FlexGrid *g : {grdTransmit, grdUntransmit}) {
        g->setFormatString(
            QStringLiteral("<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type"));
        // The number and the dates wider than the old 800 and 1500 twips, which cut them off.
        const int widths[] = {1400, 2500, 2500, 1700, 1800, 1500};
        for (int c = 0; c < 6; ++c)
            g->setColWidth(c, widths[c]);
    }
    prepareReceived();
}

// Turns the freshly bound list into one that can be marked: ten columns, the last two with width 0
// for the flags, every row unselected and received rows hidden unless chkShow is ticked. Running
// it again drops any selection.
void frmViewTransmittal::prepareReceived()
{
    ui::FlexGrid *g = grdPHICReceived;
    // The captions are written into the header row: a format string would cut the list to its
    // eight captions and lose the two flag columns.
    g->setCols(10);
    const char *captions[] = {" ",
                              "Adm. # ",
                              "Patient Name ",
                              " Member Name ",
                              " Member Number ",
                              "Date Transmitted ",
                              " Member Type ",
                              " PHIC Received",
                              "",
                              ""};
    for (int c = 0; c < 10; ++c)
        g->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    const int widths[] = {300, 1400, 2500, 2500, 1700, 1800, 1500, 1600, 0, 0};
    for (int c = 0; c < 10; ++c)
        g->setColWidth(c, widths[c]);
    // With chkShow unticked, a row whose flag is "1" gets height 0 and any other row 225. With it
    // ticked, the heights are left as they are.
    for (int r = 1; r < g->Rows(); ++r) {
        g->setTextMatrix(r, SelectedFlag, QStringLiteral("0"));
        g->setCellPicture(r, 0, transmittalFrames::markPicture(0));
        if (!chkShow->isChecked())
            g->setRowHeight(r, g->TextMatrix(r, ReceivedFlag) == QLatin1String("1") ? 0 : ShownHeight);
    }
    // Keeps the list from ending in a hidden row. With a header and three claims of which the last
    // is received, Rows() goes from 4 to 5 and row 4 is blank. CompleteRow rejects that row and
    // its flag stays empty, so it can be neither selected nor saved.
    if (g->Rows() > 1 && g->TextMatrix(g->Rows() - 1, ReceivedFlag) == QLatin1String("1")) {
        g->setRows(g->Rows() + 1);
        g->setRowHeight(g->Rows() - 1, ShownHeight);
    }
}

void frmViewTransmittal::cmdSearch_Click()
{
    // The type is sent as the position in the combo counted from 1: the second entry has index 1
    // and is sent as "2".
    load(grdTransmit, dtpDate1->date(), dtpDate5->date(), QStringLiteral("3"),
         QString::number(cmbMedType->currentIndex() + 1));
    Grid_Init();
}

void frmViewTransmittal::cmdSearch2_Click()
{
    load(grdUntransmit, dtpDate2->date(), dtpDate4->date(), QStringLiteral("4"),
         QString::number(cmbMedType2->currentIndex() + 1));
    Grid_Init();
}

// The same date is passed as both ends of the period, so the list covers a single day.
void frmViewTransmittal::loadReceived()
{
    load(grdPHICReceived, dtpDate3->date(), dtpDate3->date(), QStringLiteral("5"),
         QString::number(cmbMedType3->currentIndex() + 1));
    // The numbers are collected before prepareReceived can append its blank row, so that row is
    // not among the claims remembered.
    QStringList ids;
    for (int r = 1; r < grdPHICReceived->Rows(); ++r)
        ids << grdPHICReceived->TextMatrix(r, 1);
    m_listed.read(app::cn(), ids);
}

// The list is bound first and prepared second; without the second step the rows would have no
// selection flag and received claims would not be hidden.
void frmViewTransmittal::cmdSearch3_Click()
{
    loadReceived();
    prepareReceived();
}

// A row counts as a claim when it has an admission number or a patient name, which leaves out a
// blank last row.
bool frmViewTransmittal::CompleteRow(int row) const
{
    return !grdPHICReceived->TextMatrix(row, 2).isEmpty() || !grdPHICReceived->TextMatrix(row, 1).isEmpty();
}

bool frmViewTransmittal::rowInView(int row) const
{
    return grdPHICReceived->RowHeight(row) != 0;
}

// Changes the flag, the picture and the background of the row together. Selection should go
// through here, since setting the flag alone would leave the row looking unselected while
// cmdSave_Click stores it.
void frmViewTransmittal::select(int row, bool on)
{
    ui::FlexGrid *g = grdPHICReceived;
    g->setTextMatrix(row, SelectedFlag, on ? QStringLiteral("1") : QStringLiteral("0"));
    g->setCellPicture(row, 0, transmittalFrames::markPicture(on ? 1 : 0));
    const QColor back = on ? ui::vbColor(10344695) : QColor();
    for (int c = 0; c < g->Cols(); ++c)
        g->setCellBackColor(row, c, back);
}

// Toggles the row: "0" becomes selected, anything else unselected. The header, rows out of range
// and the blank row are ignored.
void frmViewTransmittal::grdPHICReceived_Click(int row)
{
    if (row < 1 || row >= grdPHICReceived->Rows() || !CompleteRow(row))
        return;
    select(row, grdPHICReceived->TextMatrix(row, SelectedFlag) == QLatin1String("0"));
}

// Only claim rows in view are marked: a received date already stored is never re-dated unseen.
void frmViewTransmittal::chkSelectAll_Click()
{
    // Every claim row is set, not just those in view: a hidden row is unselected even when the box
    // is being ticked, and marks made one by one are overwritten.
    for (int r = 1; r < grdPHICReceived->Rows(); ++r)
        if (CompleteRow(r))
            select(r, chkSelectAll->isChecked() && rowInView(r));
}

// Only received rows change height. Hiding them also unselects them, so none stays marked out of
// sight; when shown again they start unselected, even if chkSelectAll is ticked.
void frmViewTransmittal::chkShow_Click()
{
    for (int r = 1; r < grdPHICReceived->Rows(); ++r)
        if (grdPHICReceived->TextMatrix(r, ReceivedFlag) == QLatin1String("1")) {
            grdPHICReceived->setRowHeight(r, chkShow->isChecked() ? ShownHeight : 0);
            if (!chkShow->isChecked())
                select(r, false);
        }
}

bool frmViewTransmittal::IsRefiledTagged(const QString &idNum)
{
    return tq::isRefiledTagged(app::cn(), idNum);
}

// A selected claim is dated only while its received dates and refiled tag still hold what the list
// showed; the clerk is told of the others, which keep what another workstation stored.
void frmViewTransmittal::cmdSave_Click()
{
    // A row must be both flagged and in view to be stored.
    QStringList selected;
    for (int r = 1; r < grdPHICReceived->Rows(); ++r)
        if (grdPHICReceived->TextMatrix(r, SelectedFlag) == QLatin1String("1") && rowInView(r))
            selected << grdPHICReceived->TextMatrix(r, 1);
    db::Connection &cn = app::cn();
    const QStringList changed =
        m_listed
            .save(cn, selected,
                  [&](const QStringList &unchanged) {
                      // The refiled tag is looked up for each claim at the time of saving and
                      // tells setReceived how the claim is tagged; the date is the same for all of
                      // them.
                      for (const QString &idNum : unchanged)
                          tq::setReceived(cn, idNum, IsRefiledTagged(idNum), dtpReceived->date());
                  })
            .changed;
    if (!changed.isEmpty())
        ui::msgBox(transmittal::notDatedMessage(changed), ui::Information, QStringLiteral("MESSAGE"));
    // Loads the list again in any case, so that it shows what is now stored, m_listed matches it
    // and the selection is cleared.
    cmdSearch3_Click();
}

// Moves to the first row whose text begins with what was typed, with case counting. Clearing the
// box returns to row 1, since every text begins with an empty one; without a match the grid stays
// where it is.
void frmViewTransmittal::search(ui::FlexGrid *grid, int col, const QString &text)
{
    // The column count is tested because a grid that has not been given its columns yet may have
    // fewer than the one searched.
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->Cols() > col && grid->TextMatrix(r, col).startsWith(text)) {
            grid->setRow(r);
            grid->setTopRow(r);
            return;
        }
}
