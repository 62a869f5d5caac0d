/*
 * Lists confinements with the state of their Form 1, and cancels one with a reason or takes a
 * cancellation back. Form_Load fills the grid, then sets the status pictures, then hides the
 * cancelled rows; the last two steps read the flag column that the first one filled. A double
 * click or Space either takes a shown cancellation back at once or makes the row pending, which
 * changes the screen but not the database until OK or Enter in the reason field saves it.
 * m_pendingRow links those steps, with -1 when no row waits. Both saves pass the values recorded
 * at the double click, and a false result goes to refused, which reads that one row again.
 */
#include "confinement/frmCancellation.h"

#include "app/clsSessionUser.h"
#include "confinement/confinementQueries.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cancellation_impl {

// Zero-based positions among the eight columns of FormatGrid. Column 7 has width 0, so the flag
// travels with its row without being seen.
constexpr int RemarksCol = 6;
constexpr int FlagCol = 7;

// Draws a red cross or a green tick on a transparent ground, so the cell colour shows through. A
// QPixmap needs the application object, so this cannot serve to initialise a global.
QPixmap statusPicture(bool cancelled)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(cancelled ? QColor(200, 30, 30) : QColor(30, 140, 60), 2.5));
    if (cancelled) {
        painter.drawLine(3, 3, 11, 11);
        painter.drawLine(11, 3, 3, 11);
    } else {
        painter.drawLine(2, 8, 6, 12);
        painter.drawLine(6, 12, 12, 2);
    }
    return p;
}

// toInt gives 0 for text that is not a number, so an empty or odd flag counts as not cancelled,
// while " 1 " counts as cancelled after the trim.
bool flagSet(const QString &flag)
{
    return flag.trimmed().toInt() != 0;
}

// Raises what is typed to capitals, and with quoteToBlank turns apostrophes into blanks: "O'hara"
// becomes "O HARA". textEdited is emitted for the user's edits and not for setText, so the handler
// does not call itself.
void typedUpper(QLineEdit *box, bool quoteToBlank)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, quoteToBlank](const QString &text) {
        QString typed = text.toUpper();
        if (quoteToBlank)
            typed.replace(QLatin1Char('\''), QLatin1Char(' '));
        // setText drops the undo history and the selection, so it runs only when the text really
        // differs.
        if (typed == text)
            return;
        // setText puts the cursor at the end; without the saved position, typing in the middle of
        // a word would jump there.
        const int cursor = box->cursorPosition();
        box->setText(typed);
        box->setCursorPosition(cursor);
    });
}

} // namespace cancellation_impl

using namespace cancellation_impl;

frmCancellation::frmCancellation(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("CANCELLATION OF PHILHEALTH"));
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    ChkHideShow = ui::make<QCheckBox>(this, QStringLiteral("ChkHideShow"), QStringLiteral("Show Cancelled Form 1"));
    grdCancel = ui::make<ui::FlexGrid>(this, QStringLiteral("grdCancel"));
    pc1 = ui::make<QGroupBox>(this, QStringLiteral("pc1"));
    txtRemarks = ui::make<QLineEdit>(pc1, QStringLiteral("txtRemarks"));
    cmdOK = ui::make<QPushButton>(pc1, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&CLOSE"));
    // Enter in a dialog presses an auto-default button, so with this left on, Enter in the search
    // box could press CLOSE.
    for (QPushButton *b : {cmdOK, cmdClose})
        b->setAutoDefault(false);
    pc1->hide();

    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("SEARCH BY:"), this));
    top->addWidget(cmbSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(ChkHideShow);
    root->addLayout(top);
    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Double Click to Cancel Patient PhilHealth "), this));
    legend->addStretch();
    // The legend takes the same pixmaps as the grid rows, so both have to be drawn before the loop
    // below uses them.
    m_accepted = statusPicture(false);
    m_cancelled = statusPicture(true);
    for (bool cancelled : {true, false}) {
        auto *picture = new QLabel(this);
        picture->setPixmap(cancelled ? m_cancelled : m_accepted);
        legend->addWidget(picture);
        legend->addWidget(new QLabel(cancelled ? QStringLiteral("CANCELLED") : QStringLiteral("ACCEPT"), this));
    }
    root->addLayout(legend);
    root->addWidget(grdCancel, 1);
    auto *reason = new QHBoxLayout(pc1);
    reason->addWidget(new QLabel(QStringLiteral("Reason to Cancel"), pc1));
    reason->addWidget(txtRemarks, 1);
    reason->addWidget(cmdOK);
    root->addWidget(pc1);
    root->addWidget(cmdClose, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(7500));

    // Enter and Escape in the reason field belong to the cancellation.
    setEnterMovesFocus(false);
    typedUpper(txtRemarks, false);
    typedUpper(txtSearch, true);
    txtRemarks->installEventFilter(this);
    connect(ChkHideShow, &QCheckBox::clicked, this, ui::slot(this, &frmCancellation::ChkHideShow_Click));
    connect(grdCancel, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmCancellation::grdCancel_DblClick));
    // Space does what a double click does, through the same method. The key comes by reference, so
    // the 0 written here is what the grid finds on return.
    connect(grdCancel, &ui::FlexGrid::KeyPress, this, [this](int &key) {
        if (key == ' ') {
            key = 0;
            ui::guard([this] { grdCancel_DblClick(); });
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmCancellation::cmdOK_Click));
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmCancellation::txtSearch_Change));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// Returning true ends the key press here. Passed on, Escape would reach the dialog as well, when
// it should give up just the pending cancellation.
bool frmCancellation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtRemarks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdOK_Click(); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            ui::guard([this] { abandonPending(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmCancellation::Form_Load()
{
    // A row number kept from an earlier load would point into a list that is about to be replaced.
    m_pendingRow = -1;
    pc1->hide();
    txtSearch->clear();
    ChkHideShow->setChecked(false);
    cmbSearch->clear();
    cmbSearch->addItems({QStringLiteral("LastName"), QStringLiteral("Adm. #"), QStringLiteral("Member #")});
    cmbSearch->setCurrentIndex(0);
    LoadGridInfo(QString());
    SetGrid();
    // Called directly because setChecked above does not emit clicked.
    ChkHideShow_Click();
}

// Fills and formats the grid but sets no pictures and hides no rows; Form_Load runs SetGrid and
// ChkHideShow_Click after it for that.
void frmCancellation::LoadGridInfo(const QString &search)
{
    // Nothing is recorded of the rows listed: the row the clerk acts on is, as it shows then.
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_SearchListWithPHIC"), {search});
    grdCancel->setRedraw(false);
    grdCancel->setFixedRows(1);
    grdCancel->setFixedCols(1);
    grdCancel->setDataSource(rs);
    // With no rows the grid is left disabled with its heading alone, a state that
    // grdCancel_DblClick and txtSearch_Change test before they touch a row.
    grdCancel->setEnabled(rs.rowCount() > 0);
    if (rs.rowCount() == 0)
        grdCancel->setRows(1);
    FormatGrid();
    grdCancel->setRedraw(true);
}

void frmCancellation::FormatGrid()
{
    grdCancel->setCols(8);
    // The seven bars part eight columns, the first and last without a heading; < aligns left and ^
    // centres.
    grdCancel->setFormatString(
        QStringLiteral("|<Member Number |^Adm. # |<Patient Name |<Member Name |<Submitted Date |^Remarks |"));
    grdCancel->setCols(8);
    // Column 0 is just wide enough for the status picture, and the 0 at the end hides the flag.
    static const int widths[] = {300, 1200, 1200, 3000, 3000, 1200, 4000, 0};
    for (int c = 0; c < 8; ++c)
        grdCancel->setColWidth(c, widths[c]);
}

// The picture is worked out from the flag cell, so code that changes the flag has to do so first
// and call this afterwards.
void frmCancellation::setPicture(int row)
{
    grdCancel->setCellPicture(row, 0, flagSet(grdCancel->TextMatrix(row, FlagCol)) ? m_cancelled : m_accepted);
}

void frmCancellation::SetGrid()
{
    grdCancel->setRedraw(false);
    for (int r = 1; r < grdCancel->Rows(); ++r)
        setPicture(r);
    grdCancel->setRedraw(true);
}

// Hides rows by giving them height 0 and brings them back with 240. The pending row also shows
// flag 1 but is not yet cancelled in the database, so it is left out; otherwise it could vanish
// while its reason is being typed.
void frmCancellation::ChkHideShow_Click()
{
    grdCancel->setRedraw(false);
    for (int r = 1; r < grdCancel->Rows(); ++r)
        if (grdCancel->TextMatrix(r, FlagCol) == QLatin1String("1") && r != m_pendingRow)
            grdCancel->setRowHeight(r, ChkHideShow->isChecked() ? 240 : 0);
    grdCancel->setRedraw(true);
}

// The pending row gets back what it showed; nothing is written.
void frmCancellation::abandonPending()
{
    // Also reached with no row pending, since a double click calls this without asking first; then
    // only the state is reset and the focus stays where it is.
    if (m_pendingRow < 1 || m_pendingRow >= grdCancel->Rows()) {
        m_pendingRow = -1;
        pc1->hide();
        return;
    }
    // The flag goes back before setPicture, which reads it.
    grdCancel->setTextMatrix(m_pendingRow, FlagCol, m_pendingFlag);
    grdCancel->setTextMatrix(m_pendingRow, RemarksCol, m_pendingRemarks);
    setPicture(m_pendingRow);
    m_pendingRow = -1;
    pc1->hide();
    grdCancel->setFocus();
}

// The record changed on another workstation since the list was read: the clerk is told, and the row
// shows the cancellation as stored.
void frmCancellation::refused(int row)
{
    const QString idNum = grdCancel->TextMatrix(row, 2);
    ui::msgBox(db::staleSaveText(QStringLiteral("The Form 1 of %1").arg(idNum.trimmed())), ui::Exclamation);
    const std::optional<confinementQueries::Cancellation> stored =
        confinementQueries::storedCancellation(app::cn(), idNum);
    // A record that is no longer found is shown as not cancelled, with empty remarks.
    const bool cancelled = stored && stored->cancelled;
    grdCancel->setTextMatrix(row, FlagCol, cancelled ? QStringLiteral("1") : QStringLiteral("0"));
    grdCancel->setTextMatrix(row, RemarksCol, stored ? stored->remarks : QString());
    setPicture(row);
    // The condition covers the whole choice: height 0 is given only to a cancelled row while the
    // box is unticked.
    grdCancel->setRowHeight(row, !cancelled || ChkHideShow->isChecked() ? 240 : 0);
}

// Takes the cancellation back without asking for a reason. m_acted must already hold this row, and
// the cells change only after the save has succeeded.
void frmCancellation::uncancel(int row)
{
    if (!confinementQueries::saveCancellation(app::cn(), m_acted, grdCancel->TextMatrix(row, 2), false, QString(),
                                              app::session().EmployeeCode())) {
        refused(row);
        return;
    }
    grdCancel->setTextMatrix(row, FlagCol, QStringLiteral("0"));
    grdCancel->setTextMatrix(row, RemarksCol, QString());
    setPicture(row);
}

void frmCancellation::grdCancel_DblClick()
{
    if (!grdCancel->isEnabled() || grdCancel->Rows() < 2)
        return;
    const int row = grdCancel->Row();
    if (row < 1)
        return;
    // A second double click on the pending row withdraws the cancellation that was begun.
    if (row == m_pendingRow) {
        abandonPending();
        return;
    }
    // Puts back another row that was still pending, so at most one row waits at a time.
    abandonPending();
    // The Form 1 as its row shows it: the cancel or its taking back writes only while it holds that.
    confinementQueries::recordListedCancellation(m_acted, grdCancel->TextMatrix(row, 2),
                                                 grdCancel->TextMatrix(row, FlagCol),
                                                 grdCancel->TextMatrix(row, RemarksCol));
    if (grdCancel->TextMatrix(row, FlagCol) == QLatin1String("1")) {
        uncancel(row);
        return;
    }
    // The old flag and remarks are kept before the cell is overwritten, as abandonPending needs
    // them to restore the row.
    m_pendingRow = row;
    m_pendingFlag = grdCancel->TextMatrix(row, FlagCol);
    m_pendingRemarks = grdCancel->TextMatrix(row, RemarksCol);
    grdCancel->setTextMatrix(row, FlagCol, QStringLiteral("1"));
    setPicture(row);
    txtRemarks->setText(m_pendingRemarks);
    pc1->show();
    txtRemarks->setFocus();
}

void frmCancellation::cmdOK_Click()
{
    if (m_pendingRow < 1 || m_pendingRow >= grdCancel->Rows())
        return;
    // Copied because the refusal path resets m_pendingRow before it hands the row to refused.
    const int row = m_pendingRow;
    const QString reason = txtRemarks->text().trimmed();
    if (!confinementQueries::saveCancellation(app::cn(), m_acted, grdCancel->TextMatrix(row, 2), true, reason,
                                              app::session().EmployeeCode())) {
        // The kept flag and remarks are not put back here: refused overwrites both cells with what
        // is stored.
        m_pendingRow = -1;
        pc1->hide();
        refused(row);
        return;
    }
    grdCancel->setTextMatrix(row, RemarksCol, reason);
    m_pendingRow = -1;
    grdCancel->setRowHeight(row, 0);
    pc1->hide();
}

// Goes to the first row whose searched column starts with the text. The comparison heeds case, and
// the typed text has been raised to capitals by typedUpper. An empty search matches row 1.
void frmCancellation::txtSearch_Change()
{
    if (!grdCancel->isEnabled() || grdCancel->Rows() < 2)
        return;
    const QString text = txtSearch->text();
    const int mode = cmbSearch->currentIndex();
    // The order follows the items added in Form_Load: LastName searches column 3, Adm. # column 2
    // and Member # column 1.
    const int col = mode == 0 ? 3 : mode == 1 ? 2 : 1;
    int found = -1;
    for (int r = 1; r < grdCancel->Rows() && found < 0; ++r)
        if (grdCancel->TextMatrix(r, col).startsWith(text, Qt::CaseSensitive))
            found = r;
    grdCancel->setRedraw(false);
    // Only a name search recolours the grid. With nothing found, found is -1 and equals no row, so
    // the earlier highlight is painted over.
    if (mode == 0) {
        const QColor base(204, 208, 215);
        for (int r = 1; r < grdCancel->Rows(); ++r)
            for (int c = 0; c < grdCancel->Cols(); ++c)
                grdCancel->setCellBackColor(r, c, r == found ? QColor(247, 216, 157) : base);
    }
    // Without a match the current row and the scroll position stay as they were.
    if (found > 0) {
        grdCancel->setRow(found);
        grdCancel->setTopRow(found);
    }
    grdCancel->setRedraw(true);
}
