/*
 * Fills a period's report grids from counting procedures and the saved record, lets the clerk
 * correct them, then saves and prints them. Opening and Search both end in one of two loads: one
 * counts afresh, the other lays the saved corrections over the counts. Either load also keeps the
 * saved record as read in m_loaded, and a save compares against that to notice a record changed
 * elsewhere. Printing runs strictly in order: period check, user validation, save, viewer. The
 * grids must be set up before a load, because their row counts limit what is written.
 */
#include "reports/mandatory/frmMandatory.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/remarks.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/numberBoxes.h"
#include "platform/values/number.h"
#include "reports/reportQueries.h"
#include "reports/viewers/frmView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both the procedures' arguments and the StartDate and EndDate keys use this text form, so
// changing it changes what is looked up as well as what is displayed.
const QString DateFormat = QStringLiteral("MM/dd/yyyy");
constexpr int RowPixels = 19;
constexpr int CausesPixels = 500; // the causes of confinement's grid: its columns are given
constexpr int GridPixels = 470;   // every other section's grid, so the screen fits 1024 pixels

// Undoes the swap made in SaveStatisticsReport, where apostrophes are stored as backticks:
// "Crohn`s" comes back as "Crohn's". A backtick that the clerk typed also comes back as an
// apostrophe.
QString restoreApostrophes(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('`'), QLatin1Char('\''));
}

// A count from a counting procedure or the newborn row: as the database gives it; Null "0".
QString countedText(const QVariant &v)
{
    // Null is tested first so that a counted row without a figure reads "0". Saved counts go
    // through savedText instead, which shows zero as an empty cell.
    return db::Recordset::isNullValue(v) ? QStringLiteral("0") : db::Recordset::toText(v);
}

// A saved count: empty for 0 (and Null), else the number.
QString savedText(const QVariant &v)
{
    // Going through a double drops trailing decimals, so 12.00 shows as "12". Fifteen significant
    // digits keep ordinary counts out of exponent form.
    const double n = db::toDouble(v);
    return n == 0 ? QString() : QString::number(n, 'g', 15);
}

// Builds one framed grid and hands the grid back through the reference parameter, so the member
// pointer is set while the frame is returned for the layout. The grid must stay a direct child of
// the frame: savedCounts casts the grid's parent to QGroupBox to name the section in its message.
QGroupBox *section(QWidget *parent, const QString &name, const QString &caption, ui::GridEntry *&grid,
                   const QString &gridName)
{
    auto *frame = ui::make<QGroupBox>(parent, name);
    frame->setTitle(caption);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 4);
    grid = ui::make<ui::GridEntry>(frame, gridName);
    layout->addWidget(grid);
    return frame;
}

} // namespace

frmMandatory::frmMandatory(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMandatory"));
    setWindowTitle(QStringLiteral("MANDATORY REPORT"));
    // Escape would drop typed corrections without a word, and Enter belongs to the grids.
    setEscapeCloses(false);
    // With Enter no longer moving the focus between fields, the grids can handle the key
    // themselves.
    setEnterMovesFocus(false);

    fraPeriod = ui::make<QGroupBox>(this, QStringLiteral("fraPeriod"));
    fraPeriod->setTitle(QStringLiteral("&Report Period"));
    auto *period = new QHBoxLayout(fraPeriod);
    period->setContentsMargins(6, 2, 6, 4);
    dpStart = ui::make<QDateEdit>(fraPeriod, QStringLiteral("dpStart"));
    dpEndDate = ui::make<QDateEdit>(fraPeriod, QStringLiteral("dpEndDate"));
    for (QDateEdit *d : {dpStart, dpEndDate}) {
        d->setDisplayFormat(DateFormat);
        d->setCalendarPopup(true);
        // The filter sees each picker lose the focus, which is when the order of the two dates is
        // checked.
        d->installEventFilter(this);
        // A changed date makes the earlier message out of date, so the next check may show it
        // again.
        connect(d, &QDateEdit::dateChanged, this, [this] { m_dateMessageShown = false; });
    }
    cmdSearch = ui::make<QPushButton>(fraPeriod, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    period->addWidget(new QLabel(QStringLiteral("Start"), fraPeriod));
    period->addWidget(dpStart);
    period->addWidget(new QLabel(QStringLiteral("End"), fraPeriod));
    period->addWidget(dpEndDate);
    period->addWidget(cmdSearch);
    period->addStretch();

    // The position in this array is what the layout below uses: 0 to 5 are confinement to
    // mortality, 6 is referrals and 7 is newborn. Inserting a section in the middle shifts the
    // indexes used there.
    QGroupBox *frames[] = {
        section(this, QStringLiteral("fraConfinement"), QStringLiteral("&1. Common Causes of Confinement"),
                geConfinement, QStringLiteral("geConfinement")),
        section(this, QStringLiteral("fraSurgical"), QStringLiteral("&2. Surgical Output - Top 10 Procedures"),
                geSurgical, QStringLiteral("geSurgical")),
        section(this, QStringLiteral("fraSterilization"), QStringLiteral("&3. Total Surgical Sterilization"),
                geSterilization, QStringLiteral("geSterilization")),
        section(this, QStringLiteral("fraObstetrical"), QStringLiteral("5. Obstetrical Procedures"), geObstetrical,
                QStringLiteral("geObstetrical")),
        section(this, QStringLiteral("fraCeasarian"), QStringLiteral("5.1. Indications ( For Ceasarian Section)"),
                geCeasarian, QStringLiteral("geCeasarian")),
        section(this, QStringLiteral("fraMortality"), QStringLiteral("&6. Monthly Mortality Census (All Cases)"),
                geMortality, QStringLiteral("geMortality")),
        section(this, QStringLiteral("fraReferrals"), QStringLiteral("&7. Referrals"), geReferrals,
                QStringLiteral("geReferrals")),
        section(this, QStringLiteral("fraNewborn"), QStringLiteral("&8. NewBorn"), geNewborn,
                QStringLiteral("geNewborn")),
    };
    // Alt with a section's letter moves to its grid.
    for (QGroupBox *f : frames)
        f->setFocusProxy(f->findChild<ui::GridEntry *>());

    chkNewFormat = ui::make<QCheckBox>(this, QStringLiteral("chkNewFormat"), QStringLiteral("New Mandatory"));
    cmdFront = ui::make<QPushButton>(this, QStringLiteral("cmdFront"), QStringLiteral("Generate &Front Part"));
    cmdBack = ui::make<QPushButton>(this, QStringLiteral("cmdBack"), QStringLiteral("Generate &Back Part"));

    // Two columns that fit a 1024 x 768 screen.
    auto *left = new QVBoxLayout;
    left->addWidget(fraPeriod);
    left->addWidget(frames[0]);
    left->addWidget(frames[1]);
    // Referrals stand in the left column under the surgical output, out of their numeric order, to
    // balance the two columns.
    left->addWidget(frames[6]);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(frames[2]);
    right->addWidget(frames[3]);
    right->addWidget(frames[4]);
    right->addWidget(frames[5]);
    right->addWidget(frames[7]);
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkNewFormat);
    buttons->addStretch();
    buttons->addWidget(cmdFront);
    buttons->addWidget(cmdBack);
    right->addLayout(buttons);
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->addLayout(left);
    main->addLayout(right);

    // Enter presses no button: it belongs to the fields.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmMandatory::cmdSearch_Click));
    connect(cmdFront, &QPushButton::clicked, this, ui::slot(this, &frmMandatory::cmdFront_Click));
    connect(cmdBack, &QPushButton::clicked, this, ui::slot(this, &frmMandatory::cmdBack_Click));
}

// Read from the picker at each call, so the text follows the clerk's changes even when the grids
// still show an earlier period.
QString frmMandatory::startText() const
{
    return dpStart->date().toString(DateFormat);
}

QString frmMandatory::endText() const
{
    return dpEndDate->date().toString(DateFormat);
}

// Opens on today's date for both ends and loads at once. The dates come first because the load
// reads the period from the pickers, and the grids come before the load because writeCounted takes
// its row limit from them.
void frmMandatory::Form_Load()
{
    const QDate today = QDate::currentDate();
    m_checkingDates = true; // setting both dates is no attempt to leave a picker
    dpStart->setDate(today);
    dpEndDate->setDate(today);
    m_checkingDates = false;
    chkNewFormat->setChecked(true);
    setUpGrids();
    LoadMandatoryData();
}

// Gives a grid four columns (number, description, NHIP, NONNHIP) and dataRows empty rows under the
// header. numberedRows may be smaller than dataRows: confinement has 11 rows but numbers 10, and
// mortality has 6 but numbers 5, which leaves the last row without a number.
void frmMandatory::setUpGrid(ui::GridEntry *g, const QString &header, int dataRows, int numberedRows, bool wideCauses)
{
    g->verticalHeader()->setDefaultSectionSize(RowPixels);
    g->setFixedWidth(wideCauses ? CausesPixels : GridPixels);
    g->setCols(4);
    g->setFormatString(header);
    g->setColWidth(0, 500);
    if (wideCauses) {
        g->setColWidth(1, 5000);
        g->setColWidth(2, 950);
        g->setColWidth(3, 950);
    } else {
        // A sixth of what the grid's inside leaves after column 0 for each count, four for the description.
        const int inside = ui::pixelsToTwips(GridPixels - 2 * g->frameWidth());
        // Column widths are in twips while the grid's width is in pixels. With 15 twips to the
        // pixel and a one-pixel frame, the inside is 468 * 15 = 7020; (7020 - 500) / 6 rounds to
        // 1087, so the description gets 4348 and each count 1087. Rounding can put the sum a few
        // twips off the inside width.
        const int count = qRound((inside - 500) / 6.0);
        g->setColWidth(1, 4 * count);
        g->setColWidth(2, count);
        g->setColWidth(3, count);
    }
    g->setColLocked(0, true);
    if (wideCauses)
        for (int c = 1; c <= 3; ++c)
            g->setColLocked(c, false);
    g->setColEntryKind(2, ui::GridEntry::CountEntry);
    g->setColEntryKind(3, ui::GridEntry::CountEntry);
    // The extra row is the header, row 0. Data starts at row 1, and writeCounted subtracts this
    // row again from Rows().
    g->setRows(dataRows + 1);
    for (int row = 1; row <= dataRows; ++row)
        for (int col = 0; col < 4; ++col)
            g->setCellText(row, col, QString());
    for (int row = 1; row <= numberedRows; ++row)
        g->setCellText(row, 0, QString::number(row));
    g->setScrollBars(0);
    // The height is made to hold the header and every data row, for example 11 * 19 = 209 pixels
    // of rows for confinement, so a section can be read whole without scrolling.
    g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + dataRows * RowPixels + 2 * g->frameWidth() + 2);
    g->setRow(1);
}

// The row counts given here must agree with the limits that the two loads pass to blankSection and
// writeSaved. The captions of sterilization, obstetrical and newborn rows are written once here;
// they survive later loads because those sections are refilled in the count columns only.
void frmMandatory::setUpGrids()
{
    setUpGrid(geConfinement, QStringLiteral(" |DIAGNOSIS |NHIP |NONNHIP"), 11, 10, true);
    setUpGrid(geSurgical, QStringLiteral(" |SURGICAL PROCEDURES |NHIP |NONNHIP"), 10, 10, false);
    setUpGrid(geSterilization, QStringLiteral(" |SURGICAL STERILIZATION PROCEDURE |NHIP |NONNHIP"), 2, 2, false);
    geSterilization->setCellText(1, 1, QStringLiteral("BILATERAL TUBAL LIGATION"));
    geSterilization->setCellText(2, 1, QStringLiteral("VASECTOMY"));
    setUpGrid(geObstetrical, QStringLiteral(" |OBSTETRICAL PROCEDURES |NHIP |NONNHIP"), 2, 2, false);
    geObstetrical->setCellText(1, 1, QStringLiteral("TOTAL NUMBER OF DELIVERIES"));
    geObstetrical->setCellText(2, 1, QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"));
    setUpGrid(geCeasarian, QStringLiteral(" |INDICATIONS (FOR CEASARIAN SECTION) |NHIP |NONNHIP"), 5, 5, false);
    setUpGrid(geMortality, QStringLiteral(" |DIAGNOSIS |NHIP |NONNHIP"), 6, 5, false);
    setUpGrid(geReferrals, QStringLiteral(" |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP"), 5, 5, false);
    setUpGrid(geNewborn, QStringLiteral(" |New Born |NHIP |NONNHIP"), 1, 1, false);
    // The newborn caption is fixed and its counts come from the database; this grid is also left
    // out of savedGrids, so nothing typed in it is stored.
    geNewborn->setColLocked(1, true);
    geNewborn->setCellText(1, 1, QStringLiteral("Total # of Newborn"));
}

// ---- the date check -------------------------------------------------------------------

void frmMandatory::showDateMessage()
{
    ui::msgBox(QStringLiteral("Beginning date is greater than ending date."), ui::Exclamation,
               QStringLiteral("PLEASE CHECK"));
}

// Watches both pickers for the focus going elsewhere while the start lies after the end; it then
// tells the clerk and brings the focus back. The event itself is still passed on to the base
// class.
bool frmMandatory::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == dpStart || watched == dpEndDate) && event->type() == QEvent::FocusOut && !m_checkingDates) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // The window losing the focus, or the picker's own calendar, is no attempt to leave.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && dpStart->date() > dpEndDate->date()) {
            auto *picker = static_cast<QDateEdit *>(watched);
            // The message box and the setFocus below move the focus themselves. Without this flag
            // those moves could enter the check again and show the message a second time.
            m_checkingDates = true;
            showDateMessage();
            // Set for periodAccepted: when the focus left because a button was clicked, the
            // button's handler must not repeat the message.
            m_dateMessageShown = true;
            picker->setFocus(Qt::OtherFocusReason);
            m_checkingDates = false;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Start and end may be the same day. The flag is used up on each call whatever the outcome, so it
// silences one message at most. With 05/10 to 05/01 and a click straight from a picker, the filter
// speaks and this answers false quietly; reached any other way, this shows the message itself.
bool frmMandatory::periodAccepted()
{
    const bool shown = m_dateMessageShown;
    m_dateMessageShown = false;
    if (dpStart->date() <= dpEndDate->date())
        return true;
    // A button reached from a picker: leaving the picker has shown the message and kept the focus.
    if (!shown) {
        showDateMessage();
        dpStart->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// ---- loading --------------------------------------------------------------------------

void frmMandatory::blankSection(ui::GridEntry *g, int rows, bool descriptions)
{
    // Column 0 keeps its row number. Column 1 is cleared only when descriptions is true, so
    // sections with fixed captions keep them.
    for (int row = 1; row <= rows; ++row)
        for (int col = descriptions ? 1 : 2; col <= 3; ++col)
            g->setCellText(row, col, QString());
}

// Writes a procedure's rows from the top of the grid. The recordset is taken by value because the
// loop moves its cursor.
void frmMandatory::writeCounted(ui::GridEntry *g, db::Recordset r, const QString &descriptionField)
{
    const int rows = g->Rows() - 1;
    // Clearing every row first keeps rows of the previous period from showing when this result is
    // shorter.
    blankSection(g, rows, true);
    int row = 1;
    // Rows beyond the grid's size are dropped, so the procedure's own order decides which ones
    // appear.
    for (r.MoveFirst(); !r.Eof() && row <= rows; r.MoveNext(), ++row) {
        g->setCellText(row, 1, restoreApostrophes(r.text(descriptionField)));
        g->setCellText(row, 2, countedText(r.Fields(QStringLiteral("PHIC"))));
        g->setCellText(row, 3, countedText(r.Fields(QStringLiteral("NONPHIC"))));
    }
}

// Copies the saved rows of one section code into a grid. The recordset holds all sections mixed,
// so the grid row advances only on a match: with codes A, B, A, asking for A fills rows 1 and 2.
// Rows without a match are left untouched, so callers blank the section first unless they want the
// saved rows to lie over counted ones.
void frmMandatory::writeSaved(const db::Recordset &r, const QString &code, ui::GridEntry *g, int rows,
                              bool descriptions)
{
    int row = 1;
    for (int i = 0; i < r.rowCount() && row <= rows; ++i) {
        // The code is trimmed before comparing, so a value padded with blanks still matches.
        if (r.value(i, QStringLiteral("TransType")).toString().trimmed() != code)
            continue;
        if (descriptions)
            g->setCellText(row, 1,
                           restoreApostrophes(db::Recordset::toText(r.value(i, QStringLiteral("Description")))));
        g->setCellText(row, 2, savedText(r.value(i, QStringLiteral("NHIP"))));
        g->setCellText(row, 3, savedText(r.value(i, QStringLiteral("NONNHIP"))));
        ++row;
    }
}

// The newborn procedure takes the start date alone. No row leaves both cells empty, while a row
// holding Null shows "0". These counts are fetched on every load and are not part of the saved
// record.
void frmMandatory::writeNewborn()
{
    db::Connection &cn = app::session().SQLConnection();
    const db::Recordset r = cn.Call(QStringLiteral("Medic_NewBornMandatory"), {startText()});
    geNewborn->setCellText(1, 2, r.Eof() ? QString() : countedText(r.Fields(QStringLiteral("NHIP"))));
    geNewborn->setCellText(1, 3, r.Eof() ? QString() : countedText(r.Fields(QStringLiteral("NONNHIP"))));
}

// Must be called with the same recordset that fills the grids, so that a later save compares
// against exactly what the clerk was shown.
void frmMandatory::recordLoaded(const db::Recordset &saved)
{
    reportQueries::recordMandatoryRecord(m_loaded, startText(), endText(), saved);
}

// The fresh load: confinement, surgical output and mortality come from the counting procedures,
// and any saved rows for them are passed over. The sections coded H, I, E and G have no counting
// procedure here, so they come from the saved record or stay empty.
void frmMandatory::LoadMandatoryData()
{
    ui::BusyCursor busy;
    db::Connection &cn = app::session().SQLConnection();
    const QVariantList period{startText(), endText()};
    writeCounted(geConfinement, cn.Call(QStringLiteral("Medic_GetCausesOfConfinement"), period),
                 QStringLiteral("ICDDiagnosis"));
    writeCounted(geSurgical, cn.Call(QStringLiteral("Medic_GetSurgicalOutput"), period),
                 QStringLiteral("SurgicalDesc"));
    writeCounted(geMortality, cn.Call(QStringLiteral("Medic_GetMortalityCensus"), period),
                 QStringLiteral("ICDDiagnosis"));
    // The saved record is read even though the counted sections ignore it, because the next save
    // needs it to know what it may replace.
    const db::Recordset saved = cn.Call(QStringLiteral("Medic_GetMandatoryReportData"), period);
    recordLoaded(saved);
    blankSection(geSterilization, 2, false);
    blankSection(geObstetrical, 2, false);
    blankSection(geCeasarian, 5, true);
    blankSection(geReferrals, 5, true);
    writeSaved(saved, QStringLiteral("H"), geSterilization, 2, false);
    writeSaved(saved, QStringLiteral("I"), geObstetrical, 2, false);
    writeSaved(saved, QStringLiteral("E"), geCeasarian, 5, true);
    writeSaved(saved, QStringLiteral("G"), geReferrals, 5, true);
    writeNewborn();
}

// The load for a period with a kept record. Surgical output comes wholly from the saved rows, so
// its counting procedure is not called, while confinement and mortality are counted and then
// overlaid.
void frmMandatory::LoadMandatoryData_Exists()
{
    ui::BusyCursor busy;
    db::Connection &cn = app::session().SQLConnection();
    const QVariantList period{startText(), endText()};
    writeCounted(geConfinement, cn.Call(QStringLiteral("Medic_GetCausesOfConfinement"), period),
                 QStringLiteral("ICDDiagnosis"));
    writeCounted(geMortality, cn.Call(QStringLiteral("Medic_GetMortalityCensus"), period),
                 QStringLiteral("ICDDiagnosis"));
    const db::Recordset saved = cn.Call(QStringLiteral("Medic_GetMandatoryReportData"), period);
    recordLoaded(saved);
    // writeSaved clears nothing, so without this the procedures of the period shown before would
    // remain below a shorter saved list.
    blankSection(geSurgical, 10, true);
    blankSection(geSterilization, 2, false);
    blankSection(geObstetrical, 2, false);
    blankSection(geCeasarian, 5, true);
    blankSection(geReferrals, 5, true);
    writeSaved(saved, QStringLiteral("B"), geSurgical, 10, true);
    writeSaved(saved, QStringLiteral("H"), geSterilization, 2, false);
    writeSaved(saved, QStringLiteral("I"), geObstetrical, 2, false);
    writeSaved(saved, QStringLiteral("E"), geCeasarian, 5, true);
    writeSaved(saved, QStringLiteral("G"), geReferrals, 5, true);
    // The saved corrections lie over the counted rows they reach.
    writeSaved(saved, QStringLiteral("A"), geConfinement, 11, true);
    // The overlay has to follow writeCounted, which blanks the grid. A saved zero empties the cell
    // it covers, since savedText writes zero as empty text.
    writeSaved(saved, QStringLiteral("F"), geMortality, 6, true);
    writeNewborn();
}

// Only rows coded B count as a kept record. A period with saved rows of other codes alone answers
// false here and gets the fresh load.
bool frmMandatory::recordKept()
{
    return !app::session()
                .SQLConnection()
                .Open(QStringLiteral("SELECT TransType FROM Solvanta.tbMedStatisticsReport "
                                     "WHERE StartDate = ? AND EndDate = ? AND TransType = 'B'"),
                      {startText(), endText()})
                .Eof();
}

// Search changes only the screen. Answering Yes recounts but leaves the stored record alone until
// a part is printed, and an answer other than Yes shows the saved record.
void frmMandatory::cmdSearch_Click()
{
    if (!periodAccepted())
        return;
    if (!recordKept()) {
        LoadMandatoryData();
        return;
    }
    const ui::Answer a = ui::msgBox(QStringLiteral("A previous record for Top 10 Procedures has already been generated "
                                                   "for %1 - %2. Do you want to generate a new record?")
                                        .arg(startText(), endText()),
                                    ui::YesNo, QStringLiteral("MESSAGE"));
    if (a == ui::Answer::Yes)
        LoadMandatoryData();
    else
        LoadMandatoryData_Exists();
}

// ---- saving and printing --------------------------------------------------------------

std::array<ui::GridEntry *, 7> frmMandatory::savedGrids() const
{
    // The order must match reportQueries::mandatorySections(), because savedCounts and
    // SaveStatisticsReport use one index for both lists. Swapping two grids would store their rows
    // under each other's code.
    return {geConfinement, geSurgical, geSterilization, geObstetrical, geCeasarian, geMortality, geReferrals};
}

// Reads two counts per row, NHIP and then NONNHIP, into one flat list. It stops at the first cell
// that cannot be read, so the clerk is told about one cell at a time.
std::optional<std::vector<qint64>> frmMandatory::savedCounts()
{
    const auto grids = savedGrids();
    std::vector<qint64> counts;
    for (size_t s = 0; s < grids.size(); ++s) {
        ui::GridEntry *g = grids[s];
        for (int row = 1; row <= reportQueries::mandatorySections()[s].rows; ++row)
            for (int col = 2; col <= 3; ++col) {
                const std::optional<qint64> count = values::boxCount(g->cellText(row, col));
                if (!count) {
                    // The parent is the frame built by section(). Its title loses the shortcut
                    // mark, so the message reads "1. Common Causes of Confinement, row 3, NHIP".
                    QString section = static_cast<QGroupBox *>(g->parentWidget())->title();
                    section.remove(QLatin1Char('&'));
                    ui::msgBox(
                        ui::invalidCountText(QStringLiteral("%1, row %2, %3")
                                                 .arg(section)
                                                 .arg(row)
                                                 .arg(col == 2 ? QStringLiteral("NHIP") : QStringLiteral("NONNHIP"))),
                        ui::Information, QStringLiteral("MESSAGE"));
                    // The grid's cursor goes to the cell in question, ready for correction.
                    g->setRow(row);
                    g->setCol(col);
                    g->setFocus();
                    return std::nullopt;
                }
                counts.push_back(*count);
            }
    }
    return counts;
}

// Counts are checked before anything reaches the database, so a mistyped cell stops the save with
// nothing written. The rows are then built from the grids and handed over together with m_loaded.
bool frmMandatory::SaveStatisticsReport()
{
    const std::optional<std::vector<qint64>> counts = savedCounts();
    if (!counts)
        return false;
    db::Connection &cn = app::session().SQLConnection();
    const QString start = startText();
    const QString end = endText();
    // The pickers may have moved since the last load. Whether m_loaded belongs to this period is
    // asked before the save and later decides which message explains a refusal.
    const bool shown = reportQueries::recordsMandatoryPeriod(m_loaded, start, end);
    std::vector<reportQueries::MandatoryRow> rows;
    const auto grids = savedGrids();
    // The iterator walks the flat list in the order savedCounts built it, so both loops must keep
    // the same nesting. Row 3 of the first section, for instance, takes the elements at 4 and 5.
    auto count = counts->begin();
    for (size_t s = 0; s < grids.size(); ++s) {
        const reportQueries::MandatorySection &section = reportQueries::mandatorySections()[s];
        for (int row = 1; row <= section.rows; ++row) {
            QString description = grids[s]->cellText(row, 1);
            // Descriptions are stored with backticks, which both loads turn back through
            // restoreApostrophes.
            description.replace(QLatin1Char('\''), QLatin1Char('`'));
            const qint64 nhip = *count++;
            const qint64 nonNhip = *count++;
            // Rows left blank are handed over as well, which keeps each later row at its own row
            // number.
            rows.push_back({QString::fromLatin1(section.code), row, description, nhip, nonNhip});
        }
    }
    bool saved = false;
    {
        ui::BusyCursor busy;
        // The deletion and the rows of the record go in together: a failure keeps the earlier record.
        saved = reportQueries::saveMandatoryRecord(cn, m_loaded, start, end, rows);
    }
    if (saved)
        return true;
    const QString period = QStringLiteral("%1 - %2").arg(start, end);
    // The first text is for a record that changed after it was shown, the second for a period that
    // was never loaded but already has one.
    ui::msgBox(shown ? db::staleSaveText(QStringLiteral("The mandatory report of ") + period)
                     : QStringLiteral("A mandatory report of %1 is already saved. Nothing was saved: the screen "
                                      "now shows the saved report.")
                           .arg(period),
               ui::Exclamation, QStringLiteral("MESSAGE"));
    // Loading again replaces the clerk's entries with the stored state and renews m_loaded, so a
    // further attempt is compared with the current record. If the kept record has gone meanwhile,
    // the sections are counted afresh.
    if (recordKept())
        LoadMandatoryData_Exists();
    else
        LoadMandatoryData();
    return false;
}

// Either part saves the whole record first, so the paper matches what is stored. A refusal at any
// of the three steps ends here without opening the viewer.
void frmMandatory::printPart(bool front)
{
    if (!periodAccepted())
        return;
    if (!app::validateUser(front ? remarks::MandatoryFront : remarks::MandatoryBack))
        return;
    if (!SaveStatisticsReport())
        return;
    ui::BusyCursor busy;
    frmView &v = ui::single<frmView>();
    if (front) {
        v.setWhatReport(14);
        // The front part sends its start date year first but its end date in the key format: 5
        // March 2024 would go as "2024/03/05" in one and "03/05/2024" in the other. The back part
        // below uses the key format for both.
        v.setStartDate(dpStart->date().toString(QStringLiteral("yyyy/MM/dd")));
        v.setEndDate(endText());
        v.setMonth(endText());
        // The check box chooses the layout through the option number, 1 when ticked and 2 when
        // not.
        v.setReportOption(chkNewFormat->isChecked() ? 1 : 2);
    } else {
        v.setWhatReport(15);
        v.setStartDate(startText());
        v.setEndDate(endText());
        v.setTitle(app::hospital().Administrator + QStringLiteral(" - ") + app::hospital().AdminTitle);
    }
    // The viewer is shown only after all its settings are in place, since they tell it which
    // report to load.
    ui::showModal(v);
}

void frmMandatory::cmdFront_Click()
{
    printPart(true);
}

void frmMandatory::cmdBack_Click()
{
    printPart(false);
}
