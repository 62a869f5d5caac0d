/*
 * Builds the claim entry form's controls and joins them to their handlers. buildLayout stacks the
 * patient frame, the page tabs, the command bar and a hidden wait panel, and the page builders
 * store the widgets they make in the form's members. connectHandlers then uses those pointers, so
 * it must run after the layout is built. It also fills m_lookups, which eventFilter passes on when
 * Enter is pressed or the member number is left. Each screen's own object names and a few captions
 * or styles come from m_names.
 */
#include "entry/claimEntryForm.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/claimSteps.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"
#include "entry/optionGroups.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/controls.h"
#include "platform/components/eclaims.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using entry::groupOptions;
using entry::upperCaseBox;

// A handler connected through the error guard, the signal's arguments dropped.
template<class F> auto guarded(F handler)
{
    // The returned lambda holds its own copy of the handler and accepts any arguments, so a
    // handler without parameters fits a signal such as clicked(bool).
    return [handler](auto &&...) { ui::guard(handler); };
}

} // namespace

// The shared entry form's controls, their layout and their handlers' connections.
namespace entry {

void ClaimEntryForm::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(buildPatientFrame(), 1);
    chkMaternity = ui::make<QCheckBox>(this, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    top->addWidget(chkMaternity, 0, Qt::AlignTop);
    root->addLayout(top);

    // makePages creates stMed and calls the four builders in this order, which fixes the tab
    // indexes: 0 member, 1 diagnosis, 2 charges, 3 doctors. The focus and page handling count on
    // those numbers.
    makePages([this] { return buildMemberPage(); }, [this] { return buildDiagnosisPage(); },
              [this] { return buildChargesPage(); }, [this] { return buildDoctorsPage(); });
    // Runs once the four fixed pages hold indexes 0 to 3. A page put in front of them would shift
    // the index by which stMed_GotFocus picks the first box.
    addLastPages();
    root->addWidget(stMed, 1);

    ZPOF[0] = ui::make<QGroupBox>(this, QStringLiteral("ZPOF(0)"));
    auto *payRow = new QHBoxLayout(ZPOF[0]);
    optPay[0] = ui::make<QRadioButton>(ZPOF[0], m_names.pay + QStringLiteral("(0)"), QStringLiteral("PAY"));
    optPay[1] = ui::make<QRadioButton>(ZPOF[0], m_names.pay + QStringLiteral("(1)"), QStringLiteral("SERVICE"));
    payRow->addWidget(optPay[0]);
    payRow->addWidget(optPay[1]);
    groupOptions(this, optPay);
    // PAY is preset although the box starts hidden, so the pair already has a choice when it is
    // read without ever having been shown.
    optPay[0]->setChecked(true);
    ZPOF[0]->setVisible(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildCommandBar(), 1);
    bottom->addWidget(ZPOF[0]);
    root->addLayout(bottom);

    // The wait panel is a child of the form but is added to no layout, so showing or hiding it
    // moves nothing else. It fills its own background because it lies over other controls, which
    // would otherwise show through.
    fraWait = ui::make<QFrame>(this, QStringLiteral("fraWait"));
    fraWait->setFrameShape(QFrame::Box);
    fraWait->setAutoFillBackground(true);
    auto *waitRow = new QHBoxLayout(fraWait);
    waitRow->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database."), fraWait));
    fraWait->setVisible(false);
    resize(1280, 860);
}

QWidget *ClaimEntryForm::buildPatientFrame()
{
    // This must come first: it creates the ten txtPatInfo boxes, the pickers and the type list
    // that the rest of the method limits and arranges.
    fraPatInfo = makePatientBoxes();
    // Read-only stops typing but not setText, so showAdmission can still fill boxes 0 and 1 with
    // the admission's ID and hospital numbers.
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[5]->setMaxLength(10);
    txtPatInfo[6]->setReadOnly(true);

    optPatFemale = ui::make<QRadioButton>(fraPatInfo, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    optPatMale = ui::make<QRadioButton>(fraPatInfo, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    auto *sexBox = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraSex"));
    sexBox->setTitle(QStringLiteral("Sex"));
    auto *sexRow = new QHBoxLayout(sexBox);
    sexRow->addWidget(optPatFemale);
    sexRow->addWidget(optPatMale);

    ptbFrame(fraPatInfo, *this, &chkCashMeds);
    caseFrame(fraPatInfo, *this);
    fraRel = optionFrame(fraPatInfo, QStringLiteral("fraRel"), QStringLiteral("Relationship"), QStringLiteral("optRel"),
                         std::array<const char *, 4>{"Self", "Spouse", "Child", "Parent"}, optRel);
    fraCondition =
        optionFrame(fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("Condition"),
                    QStringLiteral("optCondition"), std::array<const char *, 2>{"Discharged", "Expired"}, optCondition);

    fraDays = ui::make<QGroupBox>(fraPatInfo, m_names.daysFrame);
    fraDays->setTitle(QStringLiteral("   Conf."));
    auto *daysRow = new QHBoxLayout(fraDays);
    lblDays = ui::make<QLabel>(fraDays, m_names.daysLabel, QStringLiteral("Days"));
    txtDays = ui::make<QLineEdit>(fraDays, QStringLiteral("txtDays"));
    txtDays->setMaximumWidth(60);
    daysRow->addWidget(lblDays);
    daysRow->addWidget(txtDays);

    chkFiled = ui::make<QCheckBox>(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
    if (m_names.filedInRed)
        chkFiled->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));

    groupOptions(this, std::array<QRadioButton *, 2>{optPatFemale, optPatMale});

    // The frame pointers are read at this moment, so every frame named in the list has to be built
    // before this call.
    layOutPatientFrame(fraPatInfo, *this, PatientCaptions::NamesWithoutKeys, AgeRow::AsWide, fraDays, 1, chkFiled,
                       {sexBox, fraPTB, fraCase, fraRel, fraCondition}, false);
    return fraPatInfo;
}

QWidget *ClaimEntryForm::buildMemberPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QGridLayout(page);
    frmMain[0] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(0)"));
    frmMain[0]->setFlat(true);
    pageLayout->addWidget(frmMain[0], 0, 0);

    // The boxes come back in a struct, and keepMemberPage copies them to the form's own members.
    // It has to run before txtMember is used on the next line.
    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::Capitals);
    keepMemberPage(*this, m);
    txtMember[4]->setReadOnly(true);

    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("Philhealth #"), QString(), true);
    lblTrackingNumber =
        ui::make<QLabel>(member.frame, QStringLiteral("lblTrackingNumber"), QStringLiteral("Tracking Number"));
    BarCodeWiz1 = ui::make<BarcodeControl>(member.frame, QStringLiteral("BarCodeWiz1"));
    member.grid->addWidget(lblTrackingNumber, 4, 0);
    member.grid->addWidget(BarCodeWiz1, 4, 1, 1, 3);
    // The tracking number and its barcode have row 4 of the member grid reserved but start hidden.
    // Qt's grid gives hidden widgets no room, so the row stays closed until they are shown.
    lblTrackingNumber->setVisible(false);
    BarCodeWiz1->setVisible(false);

    QGroupBox *employer = entry::employerFrame(frmMain[0], m);

    transmittalFrame(frmMain[0], *this, true);
    QGroupBox *admType = admittingTypeFrame(frmMain[0], *this, m_names.admittingType);

    // The member frame spans rows 0 and 1 on the left. On the right, employer, admitting type and
    // transmittal take rows 0, 1 and 2. fraTrans is used here as a member, so transmittalFrame has
    // to come earlier.
    auto *inner = new QGridLayout(frmMain[0]);
    inner->addWidget(member.frame, 0, 0, 2, 1);
    inner->addWidget(employer, 0, 1);
    inner->addWidget(admType, 1, 1);
    inner->addWidget(fraTrans, 2, 1);
    // The row number returned by addMemberFrames gets all the spare height, which keeps the frames
    // above it together at the top.
    inner->setRowStretch(addMemberFrames(inner), 1);

    // The payee box is a child of the page, not of frmMain[0], so disabling that frame leaves the
    // box enabled. Like the pay box, it starts hidden with its first option preset.
    ZPOF[1] = ui::make<QGroupBox>(page, QStringLiteral("ZPOF(1)"));
    auto *payee = new QHBoxLayout(ZPOF[1]);
    optPayee[0] =
        ui::make<QRadioButton>(ZPOF[1], m_names.payee + QStringLiteral("(0)"), QStringLiteral("Pay to the Doctor"));
    optPayee[1] =
        ui::make<QRadioButton>(ZPOF[1], m_names.payee + QStringLiteral("(1)"), QStringLiteral("Pay to the Chief"));
    payee->addWidget(optPayee[0]);
    payee->addWidget(optPayee[1]);
    groupOptions(this, optPayee);
    optPayee[0]->setChecked(true);
    ZPOF[1]->setVisible(false);

    pageLayout->addWidget(ZPOF[1], 1, 0, Qt::AlignLeft);
    return page;
}

// Adds no frames and returns 3, the first row free below rows 0 to 2. An implementation that does
// place frames in the grid must return the row after its last one, since the caller stretches the
// returned row.
int ClaimEntryForm::addMemberFrames(QGridLayout *)
{
    return 3;
}

QWidget *ClaimEntryForm::buildDoctorsPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[3] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(3)"));
    frmMain[3]->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *v = new QVBoxLayout(frmMain[3]);
    geDoctors = ui::make<ui::GridEntry>(frmMain[3], QStringLiteral("geDoctors"));
    v->addWidget(geDoctors);
    pageLayout->addWidget(frmMain[3], 1);
    // The buttons sit on the page below frmMain[3], outside it, so the frame's enabled state does
    // not reach them.
    QHBoxLayout *buttons = doctorButtons(page, *this, *this);
    pageLayout->addLayout(buttons);
    return page;
}

// Connects the finished controls and installs the form as event filter on the boxes that
// eventFilter watches. A box without the filter gets none of the Enter, focus or key handling
// there.
void ClaimEntryForm::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdSave_Click));
    connect(cmdPrintClaim, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdPrintClaim_Click));
    // Cancel only asks the window to close. The closing question comes from closeEvent, so this
    // button and the window's own close button behave alike.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdChkMDR, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdChkMDR_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdCharges_Click));
    // clicked fires for the user's clicks only; setting the check mark from code does not run
    // chkFiled_Click. The textChanged signal of txtDays differs: it also fires when
    // showDaysFromPickers writes a new count.
    connect(chkFiled, &QCheckBox::clicked, this, ui::slot(this, &ClaimEntryForm::chkFiled_Click));
    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });
    connect(txtDays, &QLineEdit::textChanged, this, ui::slot(this, &ClaimEntryForm::txtDays_Change));
    txtDays->installEventFilter(this);

    // The key is passed on by reference, so a change geDoctors_EditKeyPress makes to it reaches
    // the grid. This is why the argument is kept here and not dropped.
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_EditKeyPress(key); }); });
    connect(cmdOrder, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdOrder_Click));

    connect(cmdMedDiag, &QPushButton::clicked, this, ui::slot(this, &ClaimEntryForm::cmdMedDiag_Click));
    connect(
        Command1, &QPushButton::clicked, this, guarded([this] {
            // The claim number is read from the box at the moment of the click, so the procedures
            // screen gets the number shown then, not the one present when the handler was
            // connected.
            screenRequests::open({screens::frmProcedures, {{QStringLiteral("IdNum"), txtPatInfo[0]->text()}}, true});
        }));

    // Kept as a member because eventFilter uses it long after this method returns. It holds the
    // addresses of m_memberFound and m_employerEntry, so the lookups see their current values and
    // not copies. It must be filled before connectEntryHandlers receives it.
    m_lookups = {memberBoxes(),   txtPatInfo, cmbType,        optRel[0],        cmdMemberList,
                 cmdEmployerList, stMed,      &m_memberFound, &m_employerEntry, [this] { focusNextChild(); }};
    connectEntryHandlers(this, *this, *this, m_lookups, [] { return IdNum(); });
    // This signal also fires when code changes the index. listMembershipTypes relies on that to
    // run cmbType_Click for the first type, so the connection must exist before the types are
    // listed.
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &ClaimEntryForm::cmbType_Click));
    for (QLineEdit *box : {txtMemNumber, txtMember[3], txtMember[6], txtEmplrNumber, txtPatInfo[5], txtMedCode})
        box->installEventFilter(this);
    // The member's zip code takes digits and Backspace only; the patient's takes any character.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
    // Lets eventFilter refuse typing in the type list. The filters below serve the focus jumps
    // around the employer list button and Enter in the admission diagnosis.
    cmbType->installEventFilter(this);
    txtMember[6]->installEventFilter(this);
    cmdEmployerList->installEventFilter(this);
    txtAdmDx->installEventFilter(this);
}

// ---- keyboard, tabs and closing ----------------------------------------------------------

bool ClaimEntryForm::eventFilter(QObject *watched, QEvent *event)
{
    // The results of these three calls are not used: they may act on the event, but it still goes
    // on to the checks below. Only the later checks that return true keep it from the widget.
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::FocusesPage, [this] { stMed_GotFocus(); });
    entry::employerFocusJumps(watched, event, memberBoxes(), cmdEmployerList, m_employerEntry, m_memberFound);
    entry::selectTextOnFocus(watched, event);
    if (entry::countKeyRefused(watched, event, txtDays) || entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // a refused key; the type changes only by choosing from the list
    // IdNum() is read anew for each event, so the handlers get the claim's current number. Once
    // Enter is handled the event stops here and reaches neither the box nor the form behind it.
    if (enterInEntryBoxes(watched, event, m_lookups, IdNum()))
        return true;
    if (entry::leftByClerk(watched, event, txtMemNumber)) {
        // Leaving the member number runs the same handling as Enter in it.
        ui::guard([&] {
            // Both numbers are trimmed, so "123 " against a stored "123" starts no lookup, and an
            // empty box starts none either. If Enter has already made the typed number the claim's
            // member number, leaving the box does not repeat the work. The event is not consumed,
            // so the focus moves on as usual.
            if (!txtMemNumber->text().trimmed().isEmpty() &&
                txtMemNumber->text().trimmed() != ClaimInfo::instance().Member().MemberNumber.trimmed())
                m_lookups.memberNumberEntered();
        });
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace entry
