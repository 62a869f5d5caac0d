/*
 * Runs the slashing of one admission's items: the items are loaded into a grid, tagged there, and
 * the changed tags are written to the user's work rows. Form_Load chooses between editing the
 * user's own stored slashing, viewing another user's, and a fresh start in which ACTIVATE first
 * writes the work rows. Loading the item grid also refreshes m_loaded, the baseline Save compares
 * with, and is followed by MarkItems and ComputeTotals. The flags m_viewing, m_saved and
 * m_searchBlocked decide what a click may do, and handBack settles open changes and the opener's
 * buttons on closing.
 */
#include "slashing/frmNewSlashing.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/number.h"
#include "slashing/frmOverMedication.h"
#include "slashing/itemsPanel.h"
#include "slashing/markers.h"
#include "slashing/slashingWork.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

using values::Money;

using namespace slashing::items;

namespace {

// Shared by both grids. The last six columns have no width: their text stays in the grid for the
// code to read but is not shown.
const int Widths[LoadedCols] = {250, 800, 4750, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0};

// Whether the grid's line shows its item slashed, as Save writes it.
bool slashedLine(const ui::FlexGrid &grid, int row)
{
    // Any text other than "0" counts as slashed.
    return grid.TextMatrix(row, Slashed) != QLatin1String("0");
}

} // namespace

frmNewSlashing::frmNewSlashing(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmNewSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    setEscapeCloses(false);

    cmdActivate = ui::make<QPushButton>(this, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    auto *search = new QHBoxLayout;
    const char *options[5] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch[i] = ui::make<QRadioButton>(this, QStringLiteral("OptSearch%1").arg(i), QLatin1String(options[i]));
        search->addWidget(OptSearch[i]);
        // clicked comes from the user's click and not from setChecked, so choosing an option in
        // code does not start a search by itself.
        connect(OptSearch[i], &QRadioButton::clicked, this,
                [this, i] { ui::guard([this, i] { OptSearch_Click(i); }); });
    }
    search->addStretch();
    search->addWidget(cmdActivate);

    const ItemsFrame items =
        makeItemsFrame(this, QStringLiteral("List of Slashed Items"),
                       QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item"), true);
    fraCompensable = items.frame;
    grdCompensable = items.grid;

    fraLateCharges = ui::make<QGroupBox>(this, QStringLiteral("fraLateCharges"),
                                         QStringLiteral("List of Late Charges After Slashing"));
    grdLateCharges = ui::make<ui::FlexGrid>(fraLateCharges, QStringLiteral("grdLateCharges"));
    auto *lateFrame = new QVBoxLayout(fraLateCharges);
    lateFrame->addWidget(grdLateCharges);

    const TotalsBar totals = makeTotalsBar(this);
    lblTotal1 = totals.compensable;
    lblTOTAL = totals.slashed;
    pb1 = totals.progress;

    // The button bar: picture buttons known by their tool tips.
    picButton = ui::make<QWidget>(this, QStringLiteral("picButton"));
    auto *bar = new QHBoxLayout(picButton);
    bar->setContentsMargins(0, 0, 0, 0);
    // Each entry holds the address of a member pointer, so one loop both creates the button and
    // stores it in the form. The order here is the order on the bar.
    const struct
    {
        QPushButton **button;
        const char *name, *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {{&cmdDx, "cmdDx", "Patient Diagnosis", QStyle::SP_FileDialogDetailedView},
                   {&cmdUpdate, "cmdUpdate", "Update Charges", QStyle::SP_FileDialogContentsView},
                   {&cmdRecompute, "cmdRecompute", "Recompute", QStyle::SP_BrowserReload},
                   {&cmdSave, "cmdSave", "Save", QStyle::SP_DialogSaveButton},
                   {&cmdExit, "cmdExit", "Exit", QStyle::SP_DialogCloseButton}};
    for (const auto &b : buttons) {
        *b.button = ui::make<QPushButton>(picButton, QLatin1String(b.name));
        (*b.button)->setIcon(style()->standardIcon(b.icon));
        (*b.button)->setIconSize(QSize(24, 24));
        (*b.button)->setToolTip(QLatin1String(b.tip));
        (*b.button)->setAutoDefault(false);
        bar->addWidget(*b.button);
    }
    // An auto-default button in a dialog is pressed by Enter, so this is switched off here as it
    // is for the bar's buttons.
    cmdActivate->setAutoDefault(false);
    sbSlashing = makeStatusBar(this, sbPanel, QStringLiteral("SLASHING OF ITEMS"));

    auto *root = new QVBoxLayout(this);
    root->addLayout(search);
    root->addWidget(fraCompensable, 3);
    root->addLayout(totals.row);
    root->addWidget(fraLateCharges, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(picButton);
    root->addLayout(bottom);
    root->addWidget(sbSlashing);
    resize(ui::twipsToPixels(14000), ui::twipsToPixels(9500));

    connect(cmdActivate, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdActivate_Click));
    tagOnDoubleClickOrSpace(this, grdCompensable, [this](int row) { tagRow(row); });
    connect(cmdDx, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdDx_Click));
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdUpdate_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdRecompute_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdSave_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdExit_Click));
}

// Panels are counted from 1, one above their index in sbPanel; a number outside 1 to 3 gives an
// empty text.
QString frmNewSlashing::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? sbPanel[panel - 1]->text() : QString();
}

// Whose work rows the loads read: the owner's while viewing, otherwise the session user's. It
// depends on m_viewing, so that flag must be set before a load.
QString frmNewSlashing::workingUser() const
{
    return m_viewing ? m_owner : app::session().EmployeeCode();
}

void frmNewSlashing::resetProgress()
{
    // The member's name hides the shared helper, so the call has to be qualified.
    slashing::items::resetProgress(pb1, grdCompensable);
}

// Starts in the state before ACTIVATE, with the frames and the button bar disabled, and then opens
// up according to who owns the stored computation. The flags are reset first because the same form
// object may be shown again.
void frmNewSlashing::Form_Load()
{
    m_closed = false;
    sbPanel[1]->setText(app::session().Initial());
    m_viewing = false;
    m_saved = true;
    m_searchBlocked = false;
    m_slashedDate.clear();
    sbPanel[2]->setText(QStringLiteral("Saving Mode..."));
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    for (QPushButton *b : {cmdSave, cmdRecompute, cmdUpdate})
        b->setEnabled(true);
    pb1->setVisible(false);
    {
        const QSignalBlocker block(OptSearch[0]);
        OptSearch[0]->setChecked(true);
    }
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    InitLateGrid();

    // Three cases follow: the user's own stored slashing is edited, another user's is viewed if
    // the user agrees, and anything else falls through to a fresh load that waits for ACTIVATE.
    bool stored = false;
    m_owner = slashing::work::computationOwner(app::cn(), m_idNum, &stored);
    if (stored && m_owner == app::session().EmployeeCode()) {
        sbPanel[2]->setText(QStringLiteral("Editing Mode..."));
        InitGrid();
        LoadItems();
        MarkItems();
        ComputeTotals();
        // A stored computation may have no work rows. The form then stays locked with ACTIVATE
        // showing, since Save needs those rows to write to.
        if (HasWorkRows()) {
            cmdActivate->setVisible(false);
            fraCompensable->setEnabled(true);
            fraLateCharges->setEnabled(true);
            picButton->setEnabled(true);
        } else {
            resetProgress();
        }
        // The late charges come after MarkItems, because MarkItems sets m_slashedDate through
        // CheckCompensable and the query for late charges takes that date.
        InitLateGrid();
        LoadLateCharges();
        return;
    }
    if (stored && askToViewPosted(m_owner)) {
        sbPanel[2]->setText(QStringLiteral("Viewing Mode"));
        // Set before LoadItems so that workingUser names the owner; set later, the grid would be
        // loaded with the session user's rows.
        m_viewing = true;
        InitGrid();
        LoadItems();
        MarkItems();
        ComputeTotals();
        fraCompensable->setEnabled(true);
        picButton->setEnabled(true);
        cmdActivate->setVisible(false);
        for (QPushButton *b : {cmdSave, cmdRecompute, cmdUpdate})
            b->setEnabled(false);
        fraLateCharges->setEnabled(false);
        InitLateGrid();
        LoadLateCharges();
        return;
    }
    // Also reached when the user declines to view another's slashing. m_owner then still names
    // that other user, but with m_viewing false the loads go by the session user.
    InitGrid();
    LoadItems();
    MarkItems();
    ComputeTotals();
    resetProgress();
}

void frmNewSlashing::InitGrid()
{
    initGrid(grdCompensable, Widths);
}

// Sets the late grid's headings, widths and alignment, and keeps at least one line below the
// heading. It has to run again after Clear, which is why LoadLateCharges calls it once the rows
// are in.
void frmNewSlashing::InitLateGrid()
{
    grdLateCharges->setFixedRows(1);
    grdLateCharges->setFixedCols(0);
    grdLateCharges->setCols(LoadedCols);
    if (grdLateCharges->Rows() < 2)
        grdLateCharges->setRows(2);
    const char *headers[7] = {"#", "Code", "Description", "Amount", "Revenue ID", "Quantity", "Position"};
    for (int c = 0; c < 7; ++c) {
        grdLateCharges->setTextMatrix(0, c, QLatin1String(headers[c]));
        grdLateCharges->setColAlignment(c, c == 0 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    }
    for (int c = 0; c < LoadedCols; ++c)
        grdLateCharges->setColWidth(c, Widths[c]);
}

// Fills the grid and at once records it, so that the baseline in m_loaded belongs to the lines now
// shown.
void frmNewSlashing::showItems(const db::Recordset &rows)
{
    slashing::items::showItems(grdCompensable, rows, Widths, false);
    recordLoaded();
}

void frmNewSlashing::recordLoaded()
{
    db::Connection &cn = app::cn();
    const QString employee = app::session().EmployeeCode();
    // Records are kept by grid line number. Without the clear, a record of the former content
    // could be paired with a different item on the same line.
    m_loaded.clear();
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c).trimmed(); };
        // A line with neither code nor revenue ID names no item, so it gets no record, and Save
        // passes over lines without one.
        if (cell(Code).isEmpty() && cell(RevenueID).isEmpty())
            continue;
        // Save's own rows of the line: the session user's.
        m_loaded.record(cn, row, m_idNum, employee, cell(Code), cell(RevenueID), cell(RefNum), cell(Description));
    }
}

// Goes straight to SearchItems, past the question about unsaved tags and the search block, because
// the caller wants the shown tags replaced. With no option checked it takes index 0, the "All"
// option.
void frmNewSlashing::reloadShown()
{
    int index = 0;
    for (int i = 0; i < 5; ++i)
        if (OptSearch[i]->isChecked())
            index = i;
    SearchItems(index, workingUser());
}

void frmNewSlashing::LoadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetCompensable"), {m_idNum, workingUser()}));
}

// Used after the over-medication form has closed. It calls another procedure than LoadItems but
// fills and records the grid in the same way.
void frmNewSlashing::ReloadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetLoadCompensable"), {m_idNum, workingUser()}));
}

// Tells whether the working user has work rows and, as a side effect, keeps the slashing date of
// the first one by DumpID for LoadLateCharges. Without rows it returns false and leaves
// m_slashedDate as it was.
bool frmNewSlashing::CheckCompensable()
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT SlashedDate FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                       "ORDER BY DumpID"),
        QVariantList{m_idNum, workingUser()});
    if (r.Eof())
        return false;
    const QDateTime date = db::toDateTime(r.Fields(QStringLiteral("SlashedDate")));
    // A date that is missing or cannot be read is replaced by the present moment, so the text
    // passed on is a full date and time in either case.
    m_slashedDate =
        (date.isValid() ? date : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return true;
}

bool frmNewSlashing::HasWorkRows()
{
    return slashing::work::hasWorkRows(app::cn(), m_idNum, m_owner);
}

// Draws the marker from the line's flag: none for an empty flag, a cross for "1", a check
// otherwise. The cross also needs work rows to exist, so before ACTIVATE a line flagged "1" shows
// a check.
void frmNewSlashing::MarkItems()
{
    const bool dumped = CheckCompensable();
    grdCompensable->setRedraw(false);
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const QString flag = grdCompensable->TextMatrix(row, Slashed);
        if (flag.isEmpty())
            grdCompensable->setCellPicture(row, Marker, QPixmap());
        else
            grdCompensable->setCellPicture(
                row, Marker, dumped && flag == QLatin1String("1") ? slashing::imgCross() : slashing::imgCheck());
    }
    grdCompensable->setRedraw(true);
}

void frmNewSlashing::ComputeTotals()
{
    // A row without an item code counts only as a room and board line (revenue "RA").
    showTotals(grdCompensable, lblTotal1, lblTOTAL, [this](int row) {
        return grdCompensable->TextMatrix(row, RevenueID).trimmed() == QLatin1String("RA") ||
               !grdCompensable->TextMatrix(row, Code).isEmpty();
    });
}

void frmNewSlashing::LoadLateCharges()
{
    const db::Recordset rows =
        app::cn().Call(QStringLiteral("Medic_GetLateCompensable"), {m_idNum, workingUser(), m_slashedDate});
    // With no late charges the grid keeps the empty layout the caller has just set up.
    if (rows.rowCount() == 0)
        return;
    grdLateCharges->setRedraw(false);
    grdLateCharges->Clear();
    // Cut down to the heading row so that the fill from row 1 leaves no earlier charges below the
    // new ones.
    grdLateCharges->setRows(1);
    grdLateCharges->fillRecordset(rows, 1);
    InitLateGrid();
    // Column 0 is the "#" column, so whatever the fill put there is replaced by a running number.
    for (int row = 1; row < grdLateCharges->Rows(); ++row)
        grdLateCharges->setTextMatrix(row, 0, QString::number(row));
    grdLateCharges->setEnabled(true);
    grdLateCharges->setRedraw(true);
    cmdRecompute->setEnabled(true);
}

// Writes the grid's lines as work rows of the session user. The first callback names the user for
// a row, the second tells which rows to leave out: those with neither code nor revenue ID.
void frmNewSlashing::DumpItems()
{
    const ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    // Every line in one call: the procedure writes them a few hundred at a time in one transaction.
    const QVariantList lines = workLines(
        grdCompensable, m_idNum, m_caseType, m_medType, [&](int) { return employee; },
        [this](int row) {
            return grdCompensable->TextMatrix(row, Code).isEmpty() &&
                   grdCompensable->TextMatrix(row, RevenueID).isEmpty();
        });
    if (!lines.isEmpty())
        app::cn().Call(QStringLiteral("Medic_InsertCompensable"), lines);
    // A single call gives no steps to report, so the bar goes to its end when the call has
    // returned.
    pb1->setValue(pb1->maximum());
}

void frmNewSlashing::cmdActivate_Click()
{
    cmdActivate->setVisible(false);
    pb1->setVisible(true);
    fraCompensable->setEnabled(true);
    picButton->setEnabled(true);
    fraLateCharges->setEnabled(true);
    DumpItems();
    // The lines were first recorded when the grid was loaded, before DumpItems made their work
    // rows. Save could not match them without recording them again here, after the insert.
    recordLoaded();
    pb1->setVisible(false);
    m_searchBlocked = false;
}

// Flips the flag in the grid alone; the database changes on Save. Tagging a line twice brings back
// the loaded flag, so m_saved stays false while Save finds nothing to write for that line.
void frmNewSlashing::tagRow(int row)
{
    if (!mayTag(grdCompensable, row, m_viewing))
        return;
    const ui::BusyCursor busy;
    // "0" turns into "1", and any other text turns back into "0".
    const bool slash = grdCompensable->TextMatrix(row, Slashed) == QLatin1String("0");
    grdCompensable->setTextMatrix(row, Slashed, slash ? QStringLiteral("1") : QStringLiteral("0"));
    grdCompensable->setCellPicture(row, Marker, slash ? slashing::imgCross() : slashing::imgCheck());
    ComputeTotals();
    grdCompensable->setRow(row);
    m_saved = false;
    m_searchBlocked = false;
}

// While viewing there is nothing to save, so the owner's rows are searched at once. Otherwise a
// blocked search leaves the grid as it is, and unsaved tags raise a question first because the
// search replaces the grid's lines.
void frmNewSlashing::OptSearch_Click(int index)
{
    if (m_viewing) {
        SearchItems(index, m_owner);
        return;
    }
    if (m_searchBlocked)
        return;
    if (!m_saved) {
        if (ui::msgBox(QStringLiteral("Changes have been made! Do you want to save it?"), ui::YesNo,
                       QStringLiteral(" ")) == ui::Answer::Yes)
            cmdSave_Click();
        else
            m_saved = true;
    }
    SearchItems(index, app::session().EmployeeCode());
}

void frmNewSlashing::SearchItems(int index, const QString &user)
{
    const db::Recordset rows =
        app::cn().Call(QStringLiteral("Medic_SearchCompensable"), {m_idNum, user, QString::number(index)});
    if (rows.rowCount() == 0) {
        // Clear removes the headings too, so InitGrid restores them. recordLoaded then drops the
        // records of the former lines, which showItems does in the other branch.
        grdCompensable->Clear();
        grdCompensable->setRows(2);
        InitGrid();
        recordLoaded();
    } else {
        showItems(rows);
    }
    MarkItems();
    ComputeTotals();
}

// Compares the grid with m_loaded and hands over just the lines whose flag differs. An item loaded
// as "0" and now "1" becomes a tag; one tagged and untagged again does not.
void frmNewSlashing::cmdSave_Click()
{
    if (!app::validateUser(QStringLiteral("Save Slashed Items")))
        return;
    QStringList moved;
    {
        // The inner scope ends the hourglass before a message box opens.
        const ui::BusyCursor busy;
        // The lines whose slashed flag the clerk changed; the others are not written.
        std::vector<slashing::work::SlashedLines::Tag> tags;
        for (int row = 1; row < grdCompensable->Rows(); ++row) {
            const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
            if ((cell(Code).isEmpty() && cell(RevenueID).isEmpty()) || !m_loaded.recorded(row))
                continue;
            const bool slashed = slashedLine(*grdCompensable, row);
            if (slashed == m_loaded.slashedAsLoaded(row))
                continue;
            tags.push_back({row, cell(Code), cell(RevenueID), cell(RefNum), slashed, values::val(cell(Quantity)),
                            Money::fromDouble(values::val(cell(Amount)))});
        }
        moved = m_loaded.saveTags(app::cn(), m_idNum, app::session().EmployeeCode(), tags);
    }
    if (!moved.isEmpty()) {
        ui::msgBox(slashing::work::changedItemsText(QStringLiteral("The slashing"), moved), ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        // The user is told which items changed, and the grid then shows the stored rows again. The
        // tags made in the grid are gone with that, so nothing is left unsaved.
        reloadShown();
        m_saved = true;
        return;
    }
    ui::msgBox(QStringLiteral("Data saved successfully!"), ui::OKOnly, QStringLiteral("MESSAGE"));
    m_saved = true;
}

// Throws away the session user's slashing and returns the form to its state before ACTIVATE. Both
// the user check and the warning must be passed first, as the deleted tags cannot be brought back
// from here.
void frmNewSlashing::cmdRecompute_Click()
{
    if (!app::validateUser(QStringLiteral("Recompute Slashed Items")))
        return;
    if (ui::msgBox(QStringLiteral("Late charges has been found! Charges will be consolidated and it will require "
                                  "reslashing of the items.\nAre you sure do you want to recompute charges?"),
                   ui::YesNo | ui::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
        return;
    // Has to come before LoadItems, so that the load finds no work rows of this user.
    app::cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                      QVariantList{m_idNum, app::session().EmployeeCode()});
    InitGrid();
    LoadItems();
    MarkItems();
    ComputeTotals();
    m_saved = true;
    // Keeps the search options from reloading the grid until ACTIVATE has written new work rows or
    // a line is tagged.
    m_searchBlocked = true;
    resetProgress();
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    OptSearch[0]->setChecked(true);
    OptSearch_Click(0);
}

void frmNewSlashing::cmdUpdate_Click()
{
    frmOverMedicationNew &f = ui::single<frmOverMedicationNew>();
    // The form is a shared instance that loads its rows when shown, so the user and the admission
    // have to be set before showModal.
    f.setUserID(workingUser());
    f.setIdNum(m_idNum);
    ui::showModal(f);
    // Reloaded however the form was closed: its Update button writes without closing, so even a
    // Cancel may follow a change.
    InitGrid();
    ReloadItems();
    MarkItems();
    ComputeTotals();
}

void frmNewSlashing::cmdDx_Click()
{
    screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

// Runs once for each opening, on Exit or on any other close. While viewing it disables the
// opener's save and print buttons; otherwise it offers to save open tags and enables both buttons,
// whichever answer is given.
void frmNewSlashing::handBack()
{
    if (m_closed)
        return;
    // Set before the question, so that an unload arriving later does not ask a second time.
    m_closed = true;
    if (m_viewing) {
        m_opener.setButton("cmdSave", false);
        m_opener.setButton("cmdPrint34", false);
        return;
    }
    if (!m_saved && ui::msgBox(QStringLiteral("Changes have been made! Do you want to save it?"), ui::YesNo,
                               QStringLiteral(" ")) == ui::Answer::Yes)
        cmdSave_Click();
    m_opener.setButton("cmdSave", true);
    m_opener.setButton("cmdPrint34", true);
}

void frmNewSlashing::cmdExit_Click()
{
    // Done before accept so that the question appears while the form is still open.
    handBack();
    accept();
}

// Catches a close that did not come through Exit; after Exit, m_closed makes this call return at
// once.
void frmNewSlashing::Form_Unload()
{
    ui::guard([this] { handBack(); });
}
