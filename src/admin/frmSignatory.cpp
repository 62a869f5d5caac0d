/*
 * Lists the signatories and lets the administrator add, edit, delete or activate them.
 * frmSignatory shows the list and reads the chosen row back from the grid, hidden code included;
 * frmEntrySignatory is the dialog for a new or changed one. The list form hands the dialog its
 * mode and values before showing it, and learns the outcome from Updated and Refused afterwards.
 * Edits and deletes go through only while the stored signatory still holds what the list showed.
 * The list is read again after each change and after each refusal.
 */
#include "admin/frmSignatory.h"

#include "admin/adminQueries.h"
#include "admin/adminSession.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace signatory_form {

// Grid columns, which must match the column order of signatoryList, because the grid is filled
// straight from the recordset and rows are read back by these numbers.
constexpr int NameCol = 0, CapacityCol = 1, ActiveCol = 2, CodeCol = 3;

} // namespace signatory_form

frmSignatory::frmSignatory(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSignatory"));
    setWindowTitle(QStringLiteral("Signatory BuildFile"));
    flexMSHList = ui::make<ui::FlexGrid>(this, QStringLiteral("flexMSHList"));
    flexMSHList->setFixedCols(0);
    // Row 0 holds the headings, so signatories start at row 1.
    flexMSHList->setFixedRows(1);
    cmdAdd = ui::make<QPushButton>(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cdmEdit = ui::make<QPushButton>(this, QStringLiteral("cdmEdit"), QStringLiteral("&Edit"));
    cmdDelete = ui::make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cdmEdit);
    buttons->addWidget(cmdDelete);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(flexMSHList, 1);
    root->addLayout(buttons);
    resize(600, 360);

    connect(cmdAdd, &QPushButton::clicked, this, ui::slot(this, &frmSignatory::cmdAdd_Click));
    connect(cdmEdit, &QPushButton::clicked, this, ui::slot(this, &frmSignatory::cdmEdit_Click));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmSignatory::cmdDelete_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmSignatory::Command1_Click));
    connect(flexMSHList, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmSignatory::flexMSHList_DblClick));
    // The signal passes the key by reference; capturing a copy means the handler cannot alter the
    // key for the grid.
    connect(flexMSHList, &ui::FlexGrid::KeyPress, this,
            [this](int &keyAscii) { ui::guard([this, keyAscii] { flexMSHList_KeyPress(keyAscii); }); });
}

void frmSignatory::Form_Load()
{
    SignatoryList();
}

void frmSignatory::SignatoryList()
{
    using namespace signatory_form;
    // Shrinking to the heading row and growing again leaves one blank row, so that no signatory of
    // the previous fill survives when the recordset is empty.
    flexMSHList->setRows(1);
    flexMSHList->setCols(4);
    flexMSHList->setRows(2);
    const db::Recordset rs = adminQueries::signatoryList(admin::connection());
    if (rs.rowCount() > 0)
        flexMSHList->setDataSource(rs);
    // Set again after the data source, so that the four columns the headings and widths rely on
    // are there whatever the recordset brought.
    flexMSHList->setCols(4);
    const char *headings[] = {"Name", "Official Capacity", "Active", ""};
    for (int c = 0; c < 4; ++c) {
        flexMSHList->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        flexMSHList->setColAlignment(c, ui::flexAlignLeftCenter);
    }
    // Column widths are in twips, so the viewport's pixels are converted first. The split is two,
    // two and one fifths: 9000 twips give 3600, 3600 and 1800. Integer division rounds down, so
    // the sum never exceeds the viewport.
    const int width = ui::pixelsToTwips(flexMSHList->viewport()->width());
    flexMSHList->setColWidth(NameCol, width * 2 / 5);
    flexMSHList->setColWidth(CapacityCol, width * 2 / 5);
    flexMSHList->setColWidth(ActiveCol, width / 5);
    // Zero width hides the code from the user, while TextMatrix still returns it for edit, delete
    // and activate.
    flexMSHList->setColWidth(CodeCol, 0);
    // With no signatory the grid holds just the blank row; disabled, it takes no double click or
    // key that would activate that row.
    flexMSHList->setEnabled(rs.rowCount() > 0);
}

void frmSignatory::cmdAdd_Click()
{
    frmEntrySignatory &entry = ui::single<frmEntrySignatory>();
    // The entry form may be the one used last time, so its mode and texts are set before each
    // opening.
    entry.setMode(1);
    entry.setSignatoryName(QString());
    entry.setOfficialCapacity(QString());
    ui::showModal(entry);
    // Refused need not be asked here, since only an edit can be refused.
    if (entry.Updated())
        SignatoryList();
}

void frmSignatory::cdmEdit_Click()
{
    using namespace signatory_form;
    const int r = flexMSHList->Row();
    frmEntrySignatory &entry = ui::single<frmEntrySignatory>();
    entry.setMode(2);
    // These texts serve twice: the dialog shows them for editing, and records them as the state
    // the stored signatory must still have at the save. They are therefore passed exactly as the
    // grid holds them.
    entry.setSignatoryName(flexMSHList->TextMatrix(r, NameCol));
    entry.setOfficialCapacity(flexMSHList->TextMatrix(r, CapacityCol));
    entry.setCode(flexMSHList->TextMatrix(r, CodeCol).trimmed().toInt());
    ui::showModal(entry);
    // A refusal means the list itself is out of date, so it is read again as after a save. Closing
    // the dialog sets neither flag and leaves the list and its selected row alone.
    if (entry.Updated() || entry.Refused())
        SignatoryList();
}

void frmSignatory::cmdDelete_Click()
{
    if (!app::validateUser(QStringLiteral("Delete Signatory")))
        return;
    using namespace signatory_form;
    const int r = flexMSHList->Row();
    const QString code = flexMSHList->TextMatrix(r, CodeCol);
    // The row as the list shows it: the delete takes the signatory only while it still holds that.
    db::LoadedRows listed;
    adminQueries::recordListedSignatory(listed, code, flexMSHList->TextMatrix(r, NameCol),
                                        flexMSHList->TextMatrix(r, CapacityCol), flexMSHList->TextMatrix(r, ActiveCol));
    if (ui::msgBox(QStringLiteral("Are you sure to delete?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    if (!adminQueries::deleteListedSignatory(admin::connection(), listed, code))
        ui::msgBox(db::deleteRefusedText(QStringLiteral("The signatory")), ui::Information, QStringLiteral("MESSAGE"));
    // Runs after a refused delete too, so that the list then shows what is really stored.
    SignatoryList();
}

void frmSignatory::Command1_Click()
{
    done(QDialog::Rejected);
}

void frmSignatory::flexMSHList_DblClick()
{
    // Only a double click in the "Active" column activates; the column comes from the mouse, the
    // row from the grid's current row.
    if (flexMSHList->MouseCol() == signatory_form::ActiveCol)
        activate();
}

void frmSignatory::flexMSHList_KeyPress(int keyAscii)
{
    // 32 is the space character; it activates the current row from whichever column is selected.
    if (keyAscii == 32)
        activate();
}

// Stores the activation first and then makes the signatory the running one, so a call that throws
// leaves the running signatory unchanged. The name and capacity must be read before SignatoryList
// refills the grid, after which row r may hold somebody else.
void frmSignatory::activate()
{
    using namespace signatory_form;
    const int r = flexMSHList->Row();
    adminQueries::activateSignatory(admin::connection(), flexMSHList->TextMatrix(r, CodeCol));
    ClaimSignatory &active = ClaimInfo::instance().Signatory();
    active.Name = flexMSHList->TextMatrix(r, NameCol).trimmed();
    active.Capacity = flexMSHList->TextMatrix(r, CapacityCol).trimmed();
    SignatoryList();
}

frmEntrySignatory::frmEntrySignatory(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmEntrySignatory"));
    // Box 0 is the name and box 1 the capacity, here and in the load and save.
    txtSignatory[0] = ui::make<QLineEdit>(this, QStringLiteral("txtSignatory(0)"));
    txtSignatory[1] = ui::make<QLineEdit>(this, QStringLiteral("txtSignatory(1)"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Name"), txtSignatory[0]);
    fields->addRow(QStringLiteral("&Official Capacity"), txtSignatory[1]);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addLayout(buttons);
    resize(420, 130);

    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmEntrySignatory::cmdSave_Click));
    connect(cmdClose, &QPushButton::clicked, this, ui::slot(this, &frmEntrySignatory::cmdClose_Click));
}

void frmEntrySignatory::Form_Load()
{
    // The caller reads both flags after the dialog closes; cleared here, they cannot carry over
    // the outcome of an earlier opening.
    m_updated = false;
    m_refused = false;
    // Mode 1 adds; any other value is treated as an edit.
    const bool adding = m_mode == 1;
    setWindowTitle(adding ? QStringLiteral("Add Signatory") : QStringLiteral("Edit Signatory"));
    txtSignatory[0]->setText(adding ? QString() : m_name);
    txtSignatory[1]->setText(adding ? QString() : m_capacity);
    // An edit writes the signatory back only while it holds what the caller's list showed.
    m_loaded.clear();
    // Recorded from the values handed over, not from the boxes, so that later typing cannot change
    // what the save compares with. A new signatory has no stored state, and its record stays
    // empty.
    if (!adding)
        adminQueries::recordEditedSignatory(m_loaded, m_code, m_name, m_capacity);
}

void frmEntrySignatory::cmdSave_Click()
{
    // A refusal leaves the dialog open with the typed text.
    if (!app::validateUser(QStringLiteral("Save Signatory")))
        return;
    const QString name = txtSignatory[0]->text().trimmed();
    const QString capacity = txtSignatory[1]->text().trimmed();
    if (m_mode == 1) {
        adminQueries::addSignatory(admin::connection(), name, capacity);
    } else if (!adminQueries::editRecordedSignatory(admin::connection(), m_loaded, name, capacity, m_code)) {
        // Changed or deleted elsewhere since the list showed it: nothing is written, and the caller
        // shows the list as stored.
        ui::msgBox(db::staleSaveText(QStringLiteral("The signatory")), ui::Information, QStringLiteral("MESSAGE"));
        // Both this and the Close button end in Rejected; the flag is what tells the caller that
        // its list is stale.
        m_refused = true;
        done(QDialog::Rejected);
        return;
    }
    // Reached only when the add or the edit went through: a call that throws skips both lines, and
    // the dialog stays open without reporting a change.
    m_updated = true;
    done(QDialog::Accepted);
}

void frmEntrySignatory::cmdClose_Click()
{
    // Leaves both flags false, by which the caller knows that nothing was written or refused.
    done(QDialog::Rejected);
}
