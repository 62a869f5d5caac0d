/*
 * Lets the user enter how much of an item's quantity and amount is allowed, in two variants: by
 * user, with search options, and by department, with an HMO column and lines hidden by location.
 * Load_Grid fills the grid and records it in m_loaded, then Grid_Init restores headings and locks.
 * A text box laid over the current cell takes the entry; Enter stores it, applies the allowance
 * rule and moves on. Nothing reaches the database until a button calls writeRows, which writes the
 * lines that differ from the recorded ones.
 */
#include "slashing/frmOverMedication.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "computation/core/allowedAmount.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"
#include "platform/values/number.h"
#include "slashing/patientHeader.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Column positions, matching the order of the headings and widths in Grid_Init. Hmo exists in the
// department variant alone, which has 11 columns instead of 10, so reads of it are guarded by
// byUser().
enum Col { Number = 0, Revenue, ItemID, Description, Quantity, Amount, MedType, MedQty, MedAmount, Location, Hmo };

// A quantity as the grid shows it: "3", "1.5", to the ten-thousandth.
QString quantityText(double value)
{
    QString t = QString::number(value, 'f', 4);
    // The test for the point stops the loop once the decimals are gone: "10.0000" ends as "10" and
    // keeps its own zero, while "1.5000" ends as "1.5".
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    // A tiny negative value such as -0.00001 is formatted as "-0.0000" and cut down to "-0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

} // namespace

// Builds both variants; byUser() reads m_variant, which the initializer list has set by then. The
// search options and the separate Update button belong to the by-user variant, the HMO toggle to
// the department one.
OverMedicationForm::OverMedicationForm(Variant variant, QWidget *parent)
    : ui::Form(parent), m_variant(variant), m_loaded(variant == Variant::ByDepartment)
{
    setObjectName(byUser() ? QStringLiteral("frmOverMedicationNew") : QStringLiteral("frmOverMedication"));
    setWindowTitle(byUser() ? QStringLiteral("Update Over Medication") : QStringLiteral("Updates Over Medication"));
    // Escape belongs to the entry box here: it closes nothing.
    setEscapeCloses(false);
    // Enter stores the entry and goes to the next cell, so it must not move the focus as well.
    setEnterMovesFocus(false);

    auto *header = new QFrame(this);
    header->setFrameShape(QFrame::StyledPanel);
    auto *h = new QGridLayout(header);
    lblName = ui::make<QLabel>(header, QStringLiteral("lblName"));
    lblIDNum = ui::make<QLabel>(header, QStringLiteral("lblIDNum"));
    lblAdmDate = ui::make<QLabel>(header, QStringLiteral("lblAdmDate"));
    lblDcrDate = ui::make<QLabel>(header, QStringLiteral("lblDcrDate"));
    h->addWidget(new QLabel(QStringLiteral("Patient Name:"), header), 0, 0);
    h->addWidget(lblName, 0, 1);
    h->addWidget(new QLabel(QStringLiteral("Admission #   :"), header), 1, 0);
    h->addWidget(lblIDNum, 1, 1);
    h->addWidget(new QLabel(QStringLiteral("Adm. Date   :"), header), 0, 2);
    h->addWidget(lblAdmDate, 0, 3);
    h->addWidget(new QLabel(QStringLiteral("Dcr. Date     :"), header), 1, 2);
    h->addWidget(lblDcrDate, 1, 3);
    h->setColumnStretch(1, 1);
    h->setColumnStretch(3, 1);

    grdMedication = ui::make<ui::FlexGrid>(this, QStringLiteral("grdMedication"));
    // A child of the grid, so that its position can be given in the grid's own coordinates.
    txtEntry = ui::make<QLineEdit>(grdMedication, QStringLiteral("txtEntry"));
    txtEntry->setVisible(false);
    // The filter sees a key before the text box does, which lets the arrow keys move between cells
    // instead of within the text.
    txtEntry->installEventFilter(this);
    chkAutoUpdate = ui::make<QCheckBox>(this, QStringLiteral("chkAutoUpdate"), QStringLiteral("Auto Update"));
    chkAutoUpdate->setVisible(false); // nothing reads it

    auto *root = new QVBoxLayout(this);
    root->addWidget(header);
    if (byUser()) {
        auto *search = new QHBoxLayout;
        search->addWidget(new QLabel(QStringLiteral("Search by:"), this));
        const char *captions[5] = {"All", "Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
        for (int i = 0; i < 5; ++i) {
            optSearch[i] =
                ui::make<QRadioButton>(this, QStringLiteral("optSearch%1").arg(i), QLatin1String(captions[i]));
            search->addWidget(optSearch[i]);
            connect(optSearch[i], &QRadioButton::clicked, this, [this] {
                ui::guard([this] {
                    // The order matters: loading clears the headings, and Grid_Init puts them back
                    // and numbers the new lines.
                    Load_Grid();
                    Grid_Init();
                });
            });
        }
        search->addStretch();
        root->addLayout(search);
    }
    root->addWidget(grdMedication, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkAutoUpdate);
    buttons->addStretch();
    if (byUser()) {
        cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Update"));
        cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update/&Exit"));
        buttons->addWidget(cmdSave);
        connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &OverMedicationForm::cmdSave_Click));
    } else {
        cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update"));
    }
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    // cmdSave is created in the by-user variant alone, hence the test for null.
    for (QPushButton *b : {cmdSave, cmdUpdate, cmdCancel})
        if (b)
            b->setAutoDefault(false);
    resize(ui::twipsToPixels(12600), ui::twipsToPixels(6500));

    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &OverMedicationForm::cmdUpdate_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // A change of the current cell, by mouse or from code, brings the text box to the new cell.
    connect(grdMedication, &ui::FlexGrid::RowColChange, this,
            ui::slot(this, &OverMedicationForm::grdMedication_EnterCell));
    if (!byUser()) {
        connect(grdMedication, &ui::FlexGrid::DblClick, this, ui::slot(this, &OverMedicationForm::toggleHmo));
        connect(grdMedication, &ui::FlexGrid::KeyPress, this, [this](int &key) {
            if (key == 32) {
                // The key comes by reference; setting it to 0 marks the space as used up by the
                // toggle.
                key = 0;
                ui::guard([this] { toggleHmo(); });
            }
        });
    }
}

// Gives the number of the checked option, 1 to 4, as text. "0" stands for the "All" option and is
// also the answer when no other option is checked or the options do not exist.
QString OverMedicationForm::category() const
{
    for (int i = 1; i < 5; ++i)
        if (optSearch[i] && optSearch[i]->isChecked())
            return QString::number(i);
    return QStringLiteral("0");
}

void OverMedicationForm::Form_Load()
{
    txtEntry->setVisible(false);
    grdMedication->Clear();
    grdMedication->setRows(1);
    // Checked before Load_Grid, which reads the option through category().
    if (byUser())
        optSearch[0]->setChecked(true);
    LoadInfo();
    Load_Grid();
    Grid_Init();
    // Comes last, since it sets the height of rows that must already be loaded.
    if (!byUser())
        HideItems();
}

void OverMedicationForm::LoadInfo()
{
    const slashing::PatientHeader h = slashing::patientHeader(m_idNum);
    lblName->setText(h.name);
    lblIDNum->setText(h.idNumber);
    lblAdmDate->setText(h.admissionDate);
    lblDcrDate->setText(h.dischargeDate);
}

void OverMedicationForm::Load_Grid()
{
    const db::Recordset rows =
        byUser() ? app::cn().Call(QStringLiteral("Medic_LoadCompensable"), {m_idNum, m_userId, category()})
                 : app::cn().Call(QStringLiteral("Medic_LoadCompensable"), {m_idNum});
    // The box would otherwise stand over a line that is about to be replaced.
    txtEntry->setVisible(false);
    grdMedication->setRedraw(false);
    grdMedication->Clear();
    grdMedication->setRows(1);
    // No row: the grid is emptied, never left with another category's rows.
    if (rows.rowCount() > 0)
        grdMedication->fillRecordset(rows, 1);
    grdMedication->setEnabled(rows.rowCount() > 0);
    // Recorded straight after the fill, before anything can be typed, so that the records hold the
    // loaded values.
    recordLoaded();
    grdMedication->setRedraw(true);
}

void OverMedicationForm::recordLoaded()
{
    db::Connection &cn = app::cn();
    // Records go by grid line, so those of the former content must go before the new lines are
    // recorded.
    m_loaded.clear();
    for (int row = 1; row < grdMedication->Rows(); ++row) {
        const auto cell = [&](int c) { return grdMedication->TextMatrix(row, c).trimmed(); };
        // Without an item ID there is nothing to match in the database; such a line gets no
        // record, and lineChanged reports it as unchanged.
        if (cell(ItemID).isEmpty())
            continue;
        // By user: that user's rows of the item; by department: every user's rows of the item and place.
        m_loaded.record(cn, row, m_idNum, byUser() ? m_userId : QString(), cell(ItemID), cell(Revenue), cell(Location),
                        cell(Description));
    }
}

// Reads the line's allowance as it stands in the grid. By user there is no Hmo column, so the flag
// is false there without looking at a cell.
slashing::work::AllowanceLines::Allowance OverMedicationForm::shownAllowance(int row) const
{
    const auto cell = [&](int c) { return grdMedication->TextMatrix(row, c); };
    return {values::val(cell(MedQty)), values::Money::fromDouble(values::val(cell(MedAmount))),
            !byUser() && cell(Hmo) == QLatin1String("Y")};
}

// Compares numbers and not texts, so "1.50" in place of "1.5" is no change. A line without an item
// ID or without a record counts as unchanged and is therefore not written.
bool OverMedicationForm::lineChanged(int row) const
{
    const auto cell = [&](int c) { return grdMedication->TextMatrix(row, c); };
    if (cell(ItemID).isEmpty() || !m_loaded.recorded(row))
        return false;
    return !m_loaded.showsAsLoaded(row, shownAllowance(row), values::val(cell(Quantity)),
                                   values::Money::fromDouble(values::val(cell(Amount))));
}

// Repeats the loading steps of Form_Load but keeps the chosen search option and the patient
// header.
void OverMedicationForm::reload()
{
    Load_Grid();
    Grid_Init();
    if (!byUser())
        HideItems();
}

void OverMedicationForm::Grid_Init()
{
    const int cols = byUser() ? 10 : 11;
    grdMedication->setFixedRows(1);
    grdMedication->setFixedCols(1);
    grdMedication->setCols(cols);
    grdMedication->setFormatString(
        byUser() ? QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty "
                                  "|<Med. Amount |")
                 : QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty "
                                  "|<Med. Amount ||<HM"));
    // Location has width 0: it is not shown, but HideItems and recordLoaded read it.
    const int widths[11] = {300, 800, 800, byUser() ? 3000 : 2700, 800, 1000, 1000, 1000, 1200, 0, 300};
    for (int c = 0; c < cols; ++c)
        grdMedication->setColWidth(c, widths[c]);
    for (int row = 1; row < grdMedication->Rows(); ++row)
        grdMedication->setTextMatrix(row, Number, QString::number(row));
    // Everything is locked first, then the two allowance columns are opened. The entry box and
    // MoveToNextCell both go by this list.
    m_locked.assign(size_t(cols), true);
    m_locked[MedQty] = false;
    m_locked[MedAmount] = false;
}

// Hides lines by setting their height to 0 rather than removing them, so line numbers still agree
// with the records in m_loaded. A line at location "20" is hidden for BILLING and shown for
// PHARMA, other lines the reverse; any other department sees both kinds.
void OverMedicationForm::HideItems()
{
    grdMedication->setRedraw(false);
    for (int row = 1; row < grdMedication->Rows(); ++row) {
        const bool pharmacy = grdMedication->TextMatrix(row, Location) == QLatin1String("20");
        if ((m_department == QLatin1String("PHARMA") && !pharmacy) ||
            (m_department == QLatin1String("BILLING") && pharmacy))
            grdMedication->setRowHeight(row, 0);
    }
    grdMedication->setRedraw(true);
}

// Lays the text box over the current cell with the cell's text selected, so that typing replaces
// it. The heading, locked columns and hidden lines get no box.
void OverMedicationForm::grdMedication_EnterCell()
{
    const int row = grdMedication->Row();
    const int col = grdMedication->Col();
    if (row < 1 || row >= grdMedication->Rows() || locked(col))
        return;
    if (!byUser() && grdMedication->RowHeight(row) == 0)
        return;
    txtEntry->setText(grdMedication->TextMatrix(row, col));
    // The cell is measured in twips and the box in pixels; the 10 twips taken off keep the box a
    // little smaller than the cell.
    txtEntry->setGeometry(ui::twipsToPixels(grdMedication->CellLeft()), ui::twipsToPixels(grdMedication->CellTop()),
                          ui::twipsToPixels(grdMedication->CellWidth() - 10),
                          ui::twipsToPixels(grdMedication->CellHeight() - 10));
    txtEntry->setVisible(true);
    txtEntry->selectAll();
    txtEntry->setFocus();
}

void OverMedicationForm::storeEntry()
{
    const int row = grdMedication->Row();
    const int col = grdMedication->Col();
    // The arrow keys can bring the current cell to a locked column while the box still has the
    // focus; its text must not be stored there.
    if (col != MedQty && col != MedAmount)
        return;
    // The text is reduced to its number before it is stored, so "2.50" is kept as "2.5". The rule
    // then runs on the stored cells.
    grdMedication->setTextMatrix(row, col, quantityText(values::val(txtEntry->text())));
    ComputeAllowedAmount(row);
}

void OverMedicationForm::ComputeAllowedAmount(int row)
{
    const auto cell = [&](int c) { return grdMedication->TextMatrix(row, c); };
    // The cells are read by their leading number, as typed.
    const moneyRules::Allowance a = moneyRules::allowedAmount(values::val(cell(MedQty)), values::val(cell(Quantity)),
                                                              values::Money::fromDouble(values::val(cell(Amount))),
                                                              values::Money::fromDouble(values::val(cell(MedAmount))));
    // Both cells are written back, because the rule returns a quantity as well as an amount and
    // may replace what was typed.
    grdMedication->setTextMatrix(row, MedQty, quantityText(a.quantity));
    grdMedication->setTextMatrix(row, MedAmount, values::formatMask(a.amount, QStringLiteral("#######0.00")));
}

// Goes to the next unlocked column, or else to Med. Qty of the next line: from Med. Qty to Med.
// Amount, then down a line. On the last line it returns to Med. Qty of that same line.
void OverMedicationForm::MoveToNextCell()
{
    const int row = grdMedication->Row();
    for (int c = grdMedication->Col() + 1; c < grdMedication->Cols(); ++c)
        if (!locked(c)) {
            grdMedication->setCol(c);
            return;
        }
    const bool hasNext = row + 1 < grdMedication->Rows();
    // A hidden line has no height to hold the box, so the current cell stays where it is.
    if (!byUser() && hasNext && grdMedication->RowHeight(row + 1) == 0)
        return;
    if (hasNext)
        grdMedication->setRow(row + 1);
    grdMedication->setCol(MedQty);
}

// Returns true when the key has been used up here and false when the text box should have it. The
// arrow keys move without storing what was typed; Enter is the key that stores.
bool OverMedicationForm::txtEntry_KeyDown(int key)
{
    const int row = grdMedication->Row();
    const int col = grdMedication->Col();
    switch (key) {
    case Qt::Key_Up:
        if (row > 1)
            grdMedication->setRow(row - 1);
        break;
    case Qt::Key_Down:
        if (row < grdMedication->Rows() - 1)
            grdMedication->setRow(row + 1);
        break;
    case Qt::Key_Right:
        if (col < grdMedication->Cols() - 1)
            grdMedication->setCol(col + 1);
        break;
    case Qt::Key_Left:
        // Stops at column 1, since column 0 is the fixed number column.
        if (col > 1)
            grdMedication->setCol(col - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Has to come before the move, because storeEntry writes to the grid's current cell.
        storeEntry();
        MoveToNextCell();
        break;
    case Qt::Key_Escape:
        return true; // closes nothing
    default:
        return false;
    }
    // Called even if the key moved nowhere, such as Down on the last line, so that the box shows
    // the cell's stored text again.
    grdMedication_EnterCell();
    return true;
}

bool OverMedicationForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        bool used = false;
        ui::guard([&] { used = txtEntry_KeyDown(static_cast<QKeyEvent *>(event)->key()); });
        // Keys the handler did not use go on to the text box, which is how ordinary typing gets
        // through.
        if (used)
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// Enters a value from code along the same path as typing and pressing Enter, so the allowance rule
// and the move to the next cell apply as well.
void OverMedicationForm::enterValue(int row, int col, const QString &text)
{
    grdMedication->setRow(row);
    grdMedication->setCol(col);
    grdMedication_EnterCell();
    txtEntry->setText(text);
    txtEntry_KeyDown(Qt::Key_Return);
}

// Works when the current cell is in the Hmo column. Anything but "Y" becomes "Y", so an empty cell
// turns to "Y" at the first toggle.
void OverMedicationForm::toggleHmo()
{
    const int row = grdMedication->Row();
    if (grdMedication->Col() != Hmo || row < 1 || row >= grdMedication->Rows())
        return;
    grdMedication->setTextMatrix(row, Hmo,
                                 grdMedication->TextMatrix(row, Hmo) == QLatin1String("Y") ? QStringLiteral("N")
                                                                                           : QStringLiteral("Y"));
}

// Returns true when the changes are written or there were none, and false when the user check
// fails or saveAllowances reports changed items. cmdUpdate_Click closes the form on this answer.
bool OverMedicationForm::writeRows()
{
    if (!app::validateUser(byUser() ? QStringLiteral("Updated Over Medication")
                                    : QStringLiteral("Update Over Medication")))
        return false;
    std::vector<std::pair<int, slashing::work::AllowanceLines::Allowance>> changed;
    for (int row = 1; row < grdMedication->Rows(); ++row)
        if (lineChanged(row))
            changed.emplace_back(row, shownAllowance(row));
    if (changed.empty())
        return true;
    const QStringList moved = m_loaded.saveAllowances(app::cn(), changed);
    if (!moved.isEmpty()) {
        ui::msgBox(slashing::work::changedItemsText(QStringLiteral("The over-medication"), moved), ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        // The grid must show the stored values before the user enters the allowances again; what
        // was typed is replaced.
        reload();
        return false;
    }
    return true;
}

// On false the form stays open, so the user can try again or look at the reloaded lines.
void OverMedicationForm::cmdUpdate_Click()
{
    // Every writing button writes the lines the clerk changed.
    if (writeRows())
        accept();
}

// The result is not needed, since this button leaves the form open in either case.
void OverMedicationForm::cmdSave_Click()
{
    writeRows();
}
