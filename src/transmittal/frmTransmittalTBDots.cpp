/*
 * Collects claims in a grid for one transmittal date, tags them in the database and opens their
 * letter. LoadList fills the grid from a stored procedure, and cmdAdd_Click vets a typed number
 * before AddPatientToGrid places it. The helpers in heldGrid keep a blank entry row last and use
 * the caption of cmdAdd to tell adding from changing. m_listed remembers each claim as it was
 * read, so deleting and generating can refuse claims changed elsewhere since. It must therefore be
 * read whenever a claim enters the grid.
 */
#include "transmittal/frmTransmittalTBDots.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/heldGrid.h"
#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace frmTransmittalTBDots_impl {

const QString Message = QStringLiteral("MESSAGE");
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

} // namespace frmTransmittalTBDots_impl
using namespace frmTransmittalTBDots_impl;

frmTransmittalTBDots::frmTransmittalTBDots(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Transmittal Report for TB-Dots Patient"));
    // Escape asks the closing question only when the window itself has the focus.
    setEscapeCloses(false);
    auto *fra1 = transmittalFrames::admissionEntry(this, txtAdmNum, cmdAdd);
    auto *fra3 = transmittalFrames::transmittalDate(this, dpTransDate);
    auto *fra2 = ui::make<QGroupBox>(this, QStringLiteral("fraClaims"), QStringLiteral("&2. Claims for Transmittal"));
    flexMSHEntry = ui::make<ui::FlexGrid>(fra2, QStringLiteral("flexMSHEntry"));
    cmdDelete = ui::make<QPushButton>(fra2, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    auto *l2 = new QVBoxLayout(fra2);
    l2->addWidget(flexMSHEntry, 1);
    l2->addWidget(cmdDelete, 0, Qt::AlignRight);
    cmdGenerate =
        ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *top = new QHBoxLayout;
    top->addWidget(fra1, 2);
    top->addWidget(fra3, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(fra2, 1);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(9600), ui::twipsToPixels(7000));

    // From here on the Add button follows the text of the box, and typed letters become capitals.
    heldGrid::connectBox(txtAdmNum, cmdAdd);
    connect(cmdAdd, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdAdd_Click));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdDelete_Click));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A new date replaces the whole list. LoadList takes an argument, so it is wrapped in
    // ui::guard by hand where the other handlers go through ui::slot.
    connect(dpTransDate, &QDateEdit::dateChanged, this,
            [this](const QDate &d) { ui::guard([this, d] { LoadList(d); }); });
    // Click, EnterCell and GotFocus share one handler because the current row can change by mouse,
    // by keyboard or in code, and the buttons must follow it each time.
    connect(flexMSHEntry, &ui::FlexGrid::Click, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::GotFocus, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
}

void frmTransmittalTBDots::Form_Load()
{
    transmittal::giveBackAbandoned();
    {
        // Setting the limit or the date can emit dateChanged, which would run LoadList early; with
        // the signals blocked, the list is loaded once, by the call at the end.
        const QSignalBlocker block(dpTransDate);
        // Today is the latest date that can be chosen, so no transmittal is dated in the future.
        dpTransDate->setMaximumDate(QDate::currentDate());
        dpTransDate->setDate(QDate::currentDate());
    }
    cmdAdd->setEnabled(false);
    txtAdmNum->clear();
    LoadList(dpTransDate->date());
}

void frmTransmittalTBDots::LoadList(const QDate &date)
{
    // Drawing stays off while the grid is rebuilt; heldGrid::listShown turns it on again as the
    // last step, so it must be reached for an empty list too.
    flexMSHEntry->setRedraw(false);
    heldGrid::clear(flexMSHEntry, QStringLiteral("># |<Adm. # |<Patient Name |<Member Name"), 5);
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_TBDotsTransmittalList"), {date.toString(DateFormat)});
    // The remembered states belong to the previous list and go before the new ones are read. With
    // no rows the grid keeps the single blank entry row made by heldGrid::clear.
    m_listed.clear();
    if (r.rowCount() > 0) {
        heldGrid::showList(flexMSHEntry, r);
        m_listed.read(app::cn(), heldGrid::ids(flexMSHEntry));
    }
    heldGrid::listShown(flexMSHEntry, cmdAdd, cmdDelete);
}

// Returns the grid row of the claim, or 0 when it is not held. Row 0 is the header, so callers can
// test the result as a truth value.
int frmTransmittalTBDots::SearchFromList(const QString &idNum) const
{
    return heldGrid::rowOf(flexMSHEntry, idNum);
}

bool frmTransmittalTBDots::ThereAreEntries() const
{
    return heldGrid::hasEntries(flexMSHEntry);
}

bool frmTransmittalTBDots::isTBDotsPatient(const QString &idNum)
{
    return transmittalQueries::isTBDotsPatient(app::cn(), idNum);
}

void frmTransmittalTBDots::rowChosen()
{
    heldGrid::rowChosen(flexMSHEntry, txtAdmNum, cmdAdd, cmdDelete, true);
}

// The checks run in order and the first that fails gives the refusal: the grid is searched before
// the database is asked, and Load must succeed before the member of the claim is read. A number
// held in row 3 is refused with "is already in line number 3.". On success the loaded claim stays
// in the shared ClaimInfo, where AddPatientToGrid picks it up.
void frmTransmittalTBDots::cmdAdd_Click()
{
    const QString n = txtAdmNum->text().trimmed();
    QString refusal;
    if (const int row = SearchFromList(n))
        refusal = n + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral(".");
    else if (const QString date = modTemp::GetTransmittalDate(n); !date.isEmpty())
        refusal = QStringLiteral("Patients already transmitted.! ") + date;
    else if (!isTBDotsPatient(n))
        refusal = QStringLiteral("Record does not belong to TBDots Patient! ");
    else if (!ClaimInfo::instance().Load(n))
        refusal = QStringLiteral("Record not found!");
    else if (ClaimInfo::instance().Member().MemberNumber.isEmpty())
        refusal = QStringLiteral("You have not yet entered data for member.");
    if (!refusal.isEmpty()) {
        ui::msgBox(refusal, ui::Information, Message);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
        return;
    }
    AddPatientToGrid();
}

// Needs the claim that cmdAdd_Click has just loaded into ClaimInfo; it does not load one itself.
void frmTransmittalTBDots::AddPatientToGrid()
{
    ClaimInfo &claim = ClaimInfo::instance();
    // Read before heldGrid::place, which can move the current row and so lead rowChosen to set the
    // caption anew.
    const bool adding = cmdAdd->text() == QLatin1String("&Add");
    heldGrid::place(flexMSHEntry, cmdAdd, claim.IdNum, claim.PatientName());
    // Records the claim as it stands now, so that a later delete or run can tell whether it was
    // changed in between.
    m_listed.read(app::cn(), {claim.IdNum});
    txtAdmNum->clear();
    // After an addition the next number can be typed at once; after a change the focus returns to
    // the grid.
    if (adding)
        txtAdmNum->setFocus();
    else
        flexMSHEntry->setFocus();
}

void frmTransmittalTBDots::cmdDelete_Click()
{
    const int row = flexMSHEntry->Row();
    const QString idNum = flexMSHEntry->TextMatrix(row, 1).trimmed();
    // The empty entry row holds no claim: nothing to delete, and the grid keeps its entry row.
    if (row >= flexMSHEntry->Rows() - 1 || idNum.isEmpty())
        return;
    // The user is validated before the question is asked; failing either one leaves both the
    // database and the grid as they were.
    if (!app::validateUser(QStringLiteral("Deleted TBDots Patient for transmittal")))
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to delete?"), ui::YesNo | ui::Question, Message) != ui::Answer::Yes)
        return;
    // Only while the claim's transmittal is still as listed: another workstation's stands.
    if (!m_listed.untag(app::cn(), idNum, false)) {
        ui::msgBox(transmittal::untagRefusedMessage(idNum), ui::Information, Message);
        // The listed state is out of date, so the grid and m_listed are read again for the same
        // date.
        LoadList(dpTransDate->date());
        return;
    }
    // The row goes only after the untagging succeeded, so a refused claim is not dropped from
    // view.
    heldGrid::removeRow(flexMSHEntry, row);
}

void frmTransmittalTBDots::cmdGenerate_Click()
{
    if (!ThereAreEntries()) {
        ui::msgBox(QStringLiteral("There are not entries."), ui::Information, Message);
        txtAdmNum->setFocus();
        return;
    }
    db::Connection &cn = app::cn();
    // One date text and one user code serve the tags, the log rows and TransmittalRun, so that all
    // of them name the same run.
    const QString d = dpTransDate->date().toString(DateFormat);
    const QString u = app::session().EmployeeCode().trimmed();
    // The tags and log rows of the run are written together, before the letter reads them; a claim
    // another workstation has changed since it was listed keeps what it has. The grid keeps its
    // claims: the next run finds them as this one left them.
    const transmittalQueries::ListedClaims::Written written = m_listed.save(
        cn, heldGrid::ids(flexMSHEntry), false,
        [&](const QStringList &unchanged) {
            // Receives just the claims still as listed; each gets its tag and its log row
            // together.
            for (const QString &a : unchanged) {
                transmittalQueries::tagTransmittal(cn, a, u, d, false, 1, QStringLiteral("O"));
                transmittalQueries::logTransmittal(cn, a, u, d, false, 1);
            }
        },
        [&] { ClaimInfo::instance().TransmittalRun(u, d); });
    // Claims left out are reported even when others were written, and the letter still opens for
    // those.
    if (!written.changed.isEmpty())
        ui::msgBox(transmittal::leftOutMessage(written.changed), ui::Information, Message);
    // When every claim had changed there is nothing to print, so no letter is opened.
    if (written.unchanged.isEmpty())
        return;
    const ClaimSignatory &s = ClaimInfo::instance().Signatory();
    screenRequests::open({screens::frmView2,
                          {{QStringLiteral("WhatReport"), 13},
                           {QStringLiteral("Title"), QStringLiteral("Transmittal Letter")},
                           {QStringLiteral("UserID"), u},
                           {QStringLiteral("Signatory"), s.Name.toUpper()},
                           {QStringLiteral("OffCap"), s.Capacity}}});
    ClaimInfo::instance().TransmittalRun(u, d);
}

// Returning without calling the base leaves the window open, so the question must be answered with
// Yes before the dialog can finish.
void frmTransmittalTBDots::done(int result)
{
    if (!heldGrid::closingConfirmed())
        return;
    ui::Form::done(result);
}

// Escape that reaches the form goes through close(), the same way as the Close button, and is
// accepted here so that the base class does not handle it as well.
void frmTransmittalTBDots::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    ui::Form::keyPressEvent(event);
}

// Enter in the admission box runs cmdAdd_Click directly, without the button. The base filter sees
// the event only when heldGrid::enterAdds has not consumed it.
bool frmTransmittalTBDots::eventFilter(QObject *watched, QEvent *event)
{
    return heldGrid::enterAdds(watched, event, txtAdmNum, [this] { cmdAdd_Click(); }) ||
           ui::Form::eventFilter(watched, event);
}
