/*
 * Runs the claim entry screen for one admission or visit, whose number is kept in the
 * application's run state and not in the form. The constructor builds and wires the widgets;
 * startUp then prepares the work tables and grids and loads the claim, in that order, because
 * loading writes into grid rows that must exist. LoadInfo takes a stored claim first and otherwise
 * prefills from the admission or the out-patient visit. Edits stay in the widgets until Save or
 * Print, which check the doctors' dates, copy the widgets into the shared ClaimInfo and write it
 * with some extra columns. Several branches depend on the client code of the hospital.
 */
#include "entry/frmOldEntry.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/claimSteps.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"
#include "entry/frmEntryRules.h"
#include "entry/oldEntryRules.h"
#include "entry/optionGroups.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

using oldEntry::Role;

// Both amount masks force one whole digit and two decimals and group no thousands, so 1234.5 shows
// as 1234.50.
const QString ComputedAmount = QStringLiteral("######0.00");
const QString DoctorFee = QStringLiteral("########0.00");
// Also builds the "from-to" stay text of the doctors grid, so a change here alters text that is
// saved with the doctors.
const QString DateMask = QStringLiteral("mm/dd/yyyy");

db::Connection &cn()
{
    return app::cn();
}

QString employeeCode()
{
    return app::session().EmployeeCode();
}

// Client codes are compared at run time, so one build serves all the client-specific branches
// below.
bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// The screen reads an amount cell by the number it begins with, grouping commas allowed.
double amountOf(const QString &cell)
{
    return values::leadingAmount(cell);
}

// Goes through a double on the way to Money, so rounding to centavos is left to Money::fromDouble.
values::Money moneyOf(const QString &cell)
{
    return values::Money::fromDouble(amountOf(cell));
}

// The date a new claim-record doctor gets when its cell is empty.
QDateTime zeroDateTime()
{
    return QDateTime(values::ZeroDate, QTime(0, 0));
}

// Handed to showStoredDoctors as its date formatter. An unset date thus loads as an empty cell,
// which checkDatesPerformed accepts and the save turns back into a zero date.
QString shownDate(const QDateTime &date)
{
    // A stored "none" (Null, the zero date, 01/01/1900) shows an empty cell.
    return date.isValid() && date.date() > values::NoDate ? values::formatDate(date, DateMask) : QString();
}

// Physicians 1 to 4 sit three rows apart, at rows 1, 4, 7 and 10. Only these rows get a default
// service text in placeDoctors.
bool physicianServiceRow(int row)
{
    return row == 1 || row == 4 || row == 7 || row == 10;
}

using entry::choose;
using entry::chosen;
using entry::groupOptions;

} // namespace

// ---- construction --------------------------------------------------------------------------

frmOldEntry::frmOldEntry(QWidget *parent) : ClaimScreen(parent, {QStringLiteral("Are you sure to exit?"), QString()})
{
    setObjectName(QStringLiteral("frmOldEntry"));
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
    // CustomizeWindowHint drops the default window buttons, so only the title, the system menu and
    // the close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The layout comes first because connectHandlers dereferences the widgets that it creates.
    buildLayout();
    connectHandlers();
}

// Reads the shared run state at each call, so a number changed while the screen is open would
// redirect the following loads and saves to another claim.
QString frmOldEntry::IdNum()
{
    return app::run().CurrentIdNum;
}

// Must be called before startUp, which reads the number to choose what to load.
void frmOldEntry::setIdNum(const QString &idNum)
{
    app::run().CurrentIdNum = idNum;
}

void frmOldEntry::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(buildPatientFrame());

    // The order of the builders is the order of the tabs: member 0, diagnosis 1, charges 2,
    // doctors 3. checkDatesPerformed jumps to the doctors tab by its index 3.
    makePages([this] { return buildMemberPage(); }, [this] { return buildDiagnosisPage(); },
              [this] { return buildChargesPage(); }, [this] { return buildDoctorsPage(); });
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());

    // The inner area the clerks know, grown where the fonts need more.
    resize(std::max(ui::twipsToPixels(10125), 1080), std::max(ui::twipsToPixels(8325), 760));
}

QWidget *frmOldEntry::buildPatientFrame()
{
    fraPatInfo = makePatientBoxes();
    // Boxes 0 and 1 hold the claim and hospital numbers. They are read-only because LoadSaveInfo
    // and the save calls read the claim's key back from box 0.
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[0]->setMaxLength(11); // a visit's number whole: ten digits and its letter
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[1]->setMaxLength(10);
    txtPatInfo[5]->setMaxLength(4);
    txtPatInfo[6]->setEnabled(false);
    txtPatInfo[7]->setMaxLength(3);
    for (int i : {2, 8, 9})
        txtPatInfo[size_t(i)]->setToolTip(QStringLiteral("Lastname, First Name MiddleName"));

    fraPatSex = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraPatSex"));
    fraPatSex->setTitle(QStringLiteral("Sex"));
    optPatMale = ui::make<QRadioButton>(fraPatSex, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    optPatFemale = ui::make<QRadioButton>(fraPatSex, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    auto *sexRow = new QHBoxLayout(fraPatSex);
    sexRow->addWidget(optPatMale);
    sexRow->addWidget(optPatFemale);

    // chkCashMeds is passed by address so that the helper can hand the check box back; startUp,
    // the totals and the saves use that pointer.
    entry::ptbFrame(fraPatInfo, *this, &chkCashMeds);
    entry::caseFrame(fraPatInfo, *this);
    // Option 0, "None", means that the patient is the member: optRel_Click and the focus handling
    // in eventFilter test this index, so the order of the captions matters.
    fraRelationship = entry::optionFrame(fraPatInfo, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"),
                                         QStringLiteral("optRel"),
                                         std::array<const char *, 4>{"None", "Spouse", "Child", "Parent"}, optRel);
    // The index is the meaning here too: prefillAdmission passes 1 for "Expired" and 0 for
    // "Discharged".
    fraCondition = entry::optionFrame(fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("&Condition"),
                                      QStringLiteral("optCondition"),
                                      std::array<const char *, 2>{"Discharged", "Expired"}, optCondition);

    Frame3 = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("Frame3"));
    Frame3->setTitle(QStringLiteral("   Conf."));
    auto *daysRow = new QHBoxLayout(Frame3);
    txtDays = ui::make<QLineEdit>(Frame3, QStringLiteral("txtDays"));
    txtDays->setMaxLength(20);
    txtDays->setAlignment(Qt::AlignCenter);
    txtDays->setMaximumWidth(60);
    daysRow->addWidget(new QLabel(QStringLiteral("Days"), Frame3));
    daysRow->addWidget(txtDays);

    chkFiled = ui::make<QCheckBox>(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
    chkFiled->setStyleSheet(QStringLiteral("QCheckBox { color: red; font-weight: bold; font-size: 11pt; }"));

    groupOptions(this, std::array<QRadioButton *, 2>{optPatFemale, optPatMale});

    // Comes last because it arranges boxes and frames that the lines above have created.
    entry::layOutPatientFrame(fraPatInfo, *this, entry::PatientCaptions::WithKeys, entry::AgeRow::AsWide, Frame3, 1,
                              chkFiled, {fraPatSex, fraRelationship, fraCondition, fraCase, fraPTB}, false);
    return fraPatInfo;
}

QWidget *frmOldEntry::buildMemberPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[0], 0);

    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::AsTyped);
    // Stores the new boxes in the form's own members. The lines below use those members, so
    // nothing may touch txtMember or txtMemNumber before this call.
    entry::keepMemberPage(*this, m);
    txtMemNumber->setMaxLength(20);
    for (int i : {0, 1, 2, 5, 7, 8})
        txtMember[size_t(i)]->setMaxLength(60);
    txtMember[3]->setMaxLength(4);
    txtMember[4]->setEnabled(false);
    txtMember[6]->setMaxLength(70);
    txtEmplrNumber->setMaxLength(20);

    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("OWWA #"), QStringLiteral("lblMember(0)"), true);
    // Kept because the caption is not fixed: cmbType_Click rewrites it for the chosen membership
    // type.
    lblMemberNumber = member.numberLabel;
    QGroupBox *employer = entry::employerFrame(frmMain[0], m);

    // Built whatever the client is; startUp makes it visible for client TWZ.
    entry::transmittalFrame(frmMain[0], *this, false);
    QGroupBox *admType = entry::admittingTypeFrame(frmMain[0], *this, QStringLiteral("Frame1"));

    // The member frame spans rows 0 and 1 on the left, the other three stand one below the other
    // on the right, and the empty row 3 takes the spare height so that the frames keep their size.
    auto *inner = new QGridLayout(frmMain[0]);
    inner->addWidget(member.frame, 0, 0, 2, 1);
    inner->addWidget(employer, 0, 1);
    inner->addWidget(admType, 1, 1);
    inner->addWidget(fraTrans, 2, 1);
    inner->setRowStretch(3, 1);
    return page;
}

QWidget *frmOldEntry::buildDiagnosisPage()
{
    return entry::diagnosisPage(this, *this, *this, QStringLiteral("Frame2"), false);
}

QWidget *frmOldEntry::buildChargesPage()
{
    return entry::chargesPage(this, *this, *this);
}

// Creates the grid without rows or captions; DoctorsGrid_Init sets those up, at startUp and again
// at each "Update Order".
QWidget *frmOldEntry::buildDoctorsPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[3], 3, 1);
    auto *v = new QVBoxLayout(frmMain[3]);
    auto *doctors = ui::make<QGroupBox>(frmMain[3], QStringLiteral("fraDoctors"));
    doctors->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *d = new QVBoxLayout(doctors);
    geDoctors = ui::make<ui::GridEntry>(doctors, QStringLiteral("geDoctors"));
    d->addWidget(geDoctors);
    v->addWidget(doctors, 1);
    QHBoxLayout *buttons = entry::doctorButtons(page, *this, *this);
    pageLayout->addLayout(buttons);
    return page;
}

QWidget *frmOldEntry::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    lblStatus = ui::make<QLabel>(bar, QStringLiteral("lblStatus"), QStringLiteral("Status Message"));
    h->addWidget(lblStatus, 1);
    chkMaternity = ui::make<QCheckBox>(bar, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    h->addWidget(chkMaternity);
    cmdCharges = ui::make<QPushButton>(bar, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));

    // "Print Option" opens above the right end of the bottom row.
    fraPrint = ui::make<QGroupBox>(bar, QStringLiteral("fraPrint"));
    fraPrint->setTitle(QStringLiteral("Print Option"));
    auto *p = new QGridLayout(fraPrint);
    OptPrint[0] = ui::make<QRadioButton>(fraPrint, QStringLiteral("OptPrint(0)"), QStringLiteral("Pre-printed"));
    OptPrint[1] = ui::make<QRadioButton>(fraPrint, QStringLiteral("OptPrint(1)"), QStringLiteral("Printed"));
    groupOptions(this, OptPrint);
    // Gives the pair a choice from the start. cmdPrint_Click looks at option 0 only and takes
    // everything else as "Printed".
    OptPrint[1]->setChecked(true);
    cmdPrint = ui::make<QPushButton>(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = ui::make<QPushButton>(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    p->addWidget(OptPrint[0], 0, 0);
    p->addWidget(OptPrint[1], 1, 0);
    p->addWidget(cmdPrint, 0, 1);
    p->addWidget(Command3, 1, 1);
    // Hidden until cmdPrintClaim_Click shows it; "Cancel" and a print request that raises no error
    // hide it again.
    fraPrint->setVisible(false);
    h->addWidget(fraPrint);

    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then press one of them. On this screen Enter moves between fields and starts lookups.
    for (QPushButton *b : {cmdCharges, cmdPrintClaim, cmdSave, cmdCancel, cmdPrint, Command3})
        b->setAutoDefault(false);
    for (QPushButton *b : {cmdCharges, cmdPrintClaim, cmdSave, cmdCancel})
        h->addWidget(b);
    return bar;
}

void frmOldEntry::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdSave_Click));
    connect(cmdPrintClaim, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdPrintClaim_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdPrint_Click));
    connect(Command3, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::Command3_Click));
    // Goes through close() rather than ending the dialog directly, so that the exit question given
    // to the base class still applies while the claim is not stored.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdCharges_Click));
    // Uses clicked, which setChecked does not emit, so showing the stored state in startUp writes
    // nothing to the database.
    connect(chkFiled, &QCheckBox::clicked, this, ui::slot(this, &frmOldEntry::chkFiled_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::Command1_Click));
    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });

    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmOldEntry::geCharges_Totals));
    // The key arrives by reference, as the grid's signal requires, and the guard wraps the handler
    // because it is called from a lambda and not through ui::slot.
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_EditKeyPress(key); }); });
    connect(cmdOrder, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdOrder_Click));

    connect(cmdMedDiag, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdMedDiag_Click));

    // The values are matched to the fields by position, so their order must follow the structure.
    // The two flags are passed by address: the lookups and the focus jumps in eventFilter work on
    // the same variables. It must be filled before connectEntryHandlers and before typing can
    // reach eventFilter.
    m_lookups = {memberBoxes(),
                 txtPatInfo,
                 cmbType,
                 optRel[0],
                 cmdMemberList,
                 cmdEmployerList,
                 stMed,
                 &blnToEmployerNumber,
                 &blnToEmployerName,
                 [this] { focusNextChild(); },
                 false,
                 true};
    entry::connectEntryHandlers(this, *this, *this, m_lookups, [] { return IdNum(); });
    // currentIndexChanged also fires when code changes the choice, so the caption can follow a
    // loaded type as well as one picked by the clerk.
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmOldEntry::cmbType_Click));

    // The member zip code takes digits only; the patient's letters in capitals.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
    // eventFilter sees the events of a widget only if the filter is installed on it. A box that
    // needs special handling of Enter, focus or typing must be listed here, unless a helper above
    // installs the filter for it.
    for (QLineEdit *box :
         {txtMemNumber, txtMember[3], txtMember[6], txtEmplrNumber, txtPatInfo[5], txtMedCode, txtAdmDx})
        box->installEventFilter(this);
    for (QRadioButton *o : optRel)
        o->installEventFilter(this);
    cmbType->installEventFilter(this);
    cmdEmployerList->installEventFilter(this);
}

// ---- keys, tabs and closing ----------------------------------------------------------------

bool frmOldEntry::eventFilter(QObject *watched, QEvent *event)
{
    // The steps run in a fixed order: the first ones only react to the event and let it pass, the
    // later ones may consume it by returning true, which keeps both the steps after them and the
    // widget from seeing it.
    const bool relationship = std::find(optRel.begin(), optRel.end(), watched) != optRel.end();
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::OnlyChangesPage, [this] { stMed_GotFocus(); });
    entry::employerFocusJumps(watched, event, memberBoxes(), cmdEmployerList, blnToEmployerName, blnToEmployerNumber);
    // Entering the relationship options with "None" chosen copies the patient to the member again,
    // so that corrections made to the patient since the choice are carried over.
    if (event->type() == QEvent::FocusIn && relationship && optRel[0]->isChecked())
        ui::guard([&] { optRel_Click(); });
    entry::selectTextOnFocus(watched, event);
    if (entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // the type is chosen from the list only
    // Enter on an option moves on like Tab. The event is consumed so that the dialog does not
    // handle the same key as well.
    if (relationship && entry::enterPressed(event)) {
        focusNextChild();
        return true;
    }
    if (enterInEntryBoxes(watched, event, m_lookups, IdNum()))
        return true;
    if (entry::leftByClerk(watched, event, txtMemNumber)) {
        // Leaving the member number looks it up as Enter does.
        ui::guard([&] {
            // Looks up only a number that differs from the one in the claim, blanks at the ends
            // ignored; merely passing through the box does not repeat the lookup over what the
            // clerk has typed.
            if (txtMemNumber->text().trimmed() != ClaimInfo::instance().Member().MemberNumber.trimmed())
                m_lookups.memberNumberEntered();
        });
    }
    return ui::Form::eventFilter(watched, event);
}

// Written to the database at the click, not with the claim: closing the screen without saving does
// not undo it.
void frmOldEntry::chkFiled_Click()
{
    cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {IdNum(), chkFiled->isChecked() ? 1 : 0});
}

// Only opens the print options; the claim is stored and printed by cmdPrint_Click.
void frmOldEntry::cmdPrintClaim_Click()
{
    fraPrint->setVisible(true);
}

void frmOldEntry::Command3_Click()
{
    fraPrint->setVisible(false);
}

void frmOldEntry::Command1_Click()
{
    screenRequests::open({screens::frmProcedures, {{QStringLiteral("IdNum"), IdNum()}}, true});
}

// ---- opening -------------------------------------------------------------------------------

void frmOldEntry::startUp()
{
    // The number is kept in two forms: as stored for most of the calls, and trimmed for the
    // charges grid and the transmittal.
    const QString idNum = IdNum();
    const QString trimmedId = idNum.trimmed();
    const app::HospitalSettings &settings = app::hospital();

    // 1, 2. The computing user's charge work tables.
    m_computingUser = mdlMembers::GetComputationUser(idNum);
    entry::prepareChargeTables(idNum, m_computingUser);

    // 3. At the top of the screen, centred.
    placeAtTop();

    // 4. The screen state.
    m_saved = false;
    // Reset at each opening, since the form may still hold the values of the claim shown before.
    // blnICDFromFinalDiagnosis matters most: left true, it would make GetPatientHistory skip the
    // coded diagnoses.
    blnToEmployerNumber = false;
    blnToEmployerName = false;
    blnICDFromFinalDiagnosis = false;
    m_firstTabEvent = true;
    // The prefill methods compare it with "N" to set the PTB choice, so a value left from another
    // claim must not remain.
    strIsPTB.clear();
    lblStatus->clear();

    // 5. The diagnosis grid: 19 rows, the first five numbered.
    geDx->setCols(3);
    geDx->setRows(20);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    {
        // The three columns add up to the width less 100 twips: at the minimum of 12000 they take
        // 500 + 9900 + 1500 = 11900. The minimum keeps the diagnosis column wide even when the
        // viewport is still small.
        const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 12000);
        geDx->setColWidth(0, 500);
        geDx->setColWidth(1, width - 2100);
        geDx->setColWidth(2, 1500);
    }
    entry::numberDiagnosisRows(*geDx, 5);
    geDx->setCellText(geDx->Row(), 1, QString());
    geDx->setCellText(geDx->Row(), 2, QString());
    // The limits apply to typing: 250 characters for a diagnosis and 20 for its code.
    geDx->setColMaxLength(1, 250);
    geDx->setColMaxLength(2, 20);
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);

    // 6, 7. The charges and doctors grids.
    entry::setUpChargesGrid(*geCharges, trimmedId);
    // Has to precede LoadInfo, which writes doctors into fixed rows and relies on row 1 being
    // selected.
    DoctorsGrid_Init();

    // 8. The membership types; the first one chosen.
    listMembershipTypes(lblMemberNumber);

    // 9, 10. The medical records' diagnoses, then the claim.
    cmdMedDiag->setEnabled(entry::hasMedicalRecordsDiagnosis(idNum));
    // Needs the grids sized and the membership types listed, because it fills both. The totals are
    // computed after it, from the cells it has loaded.
    LoadInfo(idNum);

    // 11 to 14.
    geCharges_Totals();
    {
        QSignalBlocker block(chkFiled);
        chkFiled->setChecked(modTemp::IsClaimFiled(idNum));
    }
    txtFooter->setText(entry::footerRemarks(cn(), idNum));
    entry::showAdmittingType(*this, idNum);

    // 15. The first tab; its first event moves no focus.
    entry::openFirstPage(stMed, [this] {
        // The tab handler is called directly to set up the first page. The flag is raised again
        // afterwards, so that the tab event that follows still counts as the first.
        stMed_Click(0);
        m_firstTabEvent = true;
    });

    // 16, 17.
    if (!settings.isAllowCashMeds)
        chkCashMeds->setVisible(false);
    if (client("TWZ")) {
        entry::showTransmittal(*this, trimmedId);
        fraTrans->setVisible(true);
    }
}

// ---- code letters --------------------------------------------------------------------------

entry::DoctorRows frmOldEntry::doctorRows()
{
    using entry::ClaimRole;
    // Translates the shared role names into this screen's rows. The two lists of counts are in the
    // order physician, surgeon, anaesthetist: up to 5 of each role are shown on loading, while 2,
    // 4 and 4 are taken back on saving, since physicians 3 and 4 go through SavePhysician.
    return {[](ClaimRole role, int k) {
                return oldEntry::doctorRow(role == ClaimRole::Physician ? Role::Physician
                                           : role == ClaimRole::Surgeon ? Role::Surgeon
                                                                        : Role::Anesthesiologist,
                                           k);
            },
            {5, 5, 5},
            {2, 4, 4}};
}

// ---- loading -------------------------------------------------------------------------------

void frmOldEntry::LoadInfo(const QString &idNum)
{
    // A number ending in "B" is an out-patient visit, one such as 1234567890 an admission. The
    // clerk may change the dates of a visit; those of an admission are shown but locked.
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    dtpAdm->setEnabled(visit);
    dtpDcr->setEnabled(visit);
    dpAdmTime->setEnabled(visit);
    dpDcrTime->setEnabled(client("KWV") || client("QWFT"));

    // A stored claim wins over the patient records, so earlier edits are not replaced by a
    // prefill. When a visit cannot be opened, nothing more is filled in.
    if (ClaimInfo::instance().Load(IdNum()))
        loadStoredClaim(visit);
    else if (!visit)
        prefillAdmission();
    else if (PatientLib::clsPatient::instance().OutPatient().OpenOutPatient(IdNum()))
        prefillOutPatient();
}

void frmOldEntry::loadStoredClaim(bool visit)
{
    ClaimInfo &claim = ClaimInfo::instance();
    const app::HospitalSettings &settings = app::hospital();
    const QString idNum = IdNum();

    txtPatInfo[0]->setText(claim.IdNum);
    txtPatInfo[1]->setText(claim.HospitalNumber);
    dtpAdm->setDate(claim.AdmissionDate.date());
    if (!visit) {
        // A stored discharge that is missing or lies before the admission gives way to the
        // recorded one, or to the present moment if none is recorded. Otherwise the recorded date
        // wins, except at clients ZQ and QWFT. Admitted on the 10th, stored as the 12th and
        // recorded as the 13th, the claim shows the 13th, but the 12th at those two clients.
        const QString recorded = mdlMembers::LoadDischargeDate(idNum);
        const QDateTime recordedAt = values::parseDateTime(recorded);
        const QDateTime stored = claim.dischargeDateTime();
        QDateTime shown;
        if (!stored.isValid() || stored < claim.AdmissionDate)
            shown = recorded.isEmpty() ? QDateTime::currentDateTime() : recordedAt;
        else if (client("ZQ") || client("QWFT") || recorded.isEmpty())
            shown = stored; // nothing recorded: the stored discharge rather than no date at all
        else
            shown = recordedAt;
        dtpDcr->setDate(shown.date());
        dpDcrTime->setTime(shown.time());
        dpAdmTime->setTime(claim.AdmissionDate.time());
    } else {
        dpAdmTime->setTime(claim.AdmissionDate.time());
        // A stored time of exactly 12:00:00 is replaced by the admission time on record; if that
        // text is no valid time, noon stays.
        if (claim.AdmissionDate.time().toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QTime t = QTime::fromString(mdlMembers::GetAdmissionTime(idNum), QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                dpAdmTime->setTime(t);
        }
        // A visit without a stored discharge ends on the day it began; the time field is then left
        // as it is.
        if (claim.DischargeDate() == QLatin1String("01/01/1900") || !claim.dischargeDateTime().isValid()) {
            dtpDcr->setDate(claim.AdmissionDate.date());
        } else {
            dtpDcr->setDate(claim.dischargeDateTime().date());
            dpDcrTime->setTime(claim.dischargeDateTime().time());
        }
    }
    // Taken only after the pickers are set. LoadSaveInfo sends this remembered time for an
    // admission, because the time field itself counts there only at client QWFT.
    m_dischargeTime = dpDcrTime->time();
    showDaysFromPickers();

    // The patient is shown before the member because the next call reads the relationship option,
    // which must already be that of the loaded claim.
    entry::showStoredPatient(claimBoxes(), claim, visit);
    entry::showStoredMember(memberBoxes(), claim.Member(), optRel[0]->isChecked());

    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    // Only an admission falls back to the admitting diagnosis on record; a visit keeps an empty
    // box.
    if (!visit && txtAdmDx->text().trimmed().isEmpty())
        txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(idNum));
    // The history is written before the stored diagnoses, so those overwrite it from row 1 on and
    // the history shows only in rows beyond them. A visit reads it only when no final diagnosis is
    // stored.
    if (!visit && client("ZURKA"))
        GetPatientHistory();
    DiagnosisList &list = claim.Diagnosis().FinalList();
    if (visit && list.Count() < 1)
        GetPatientHistory();
    // Diagnosis i always has row i: the rows are there before the stored diagnoses are written,
    // so that none stays hidden and is blanked by the next save.
    if (list.Count() >= geDx->Rows())
        geDx->setRows(list.Count() + 1);
    // List and grid both count from 1, as row 0 holds the headings.
    for (int i = 1; i <= list.Count(); ++i) {
        geDx->setCellText(i, 1, list.Item(i).Text);
        geDx->setCellText(i, 2, list.Item(i).ICDCode);
    }

    if (settings.isAllowCashMeds)
        chkCashMeds->setChecked(mdlMembers::IsCashMeds(idNum));

    entry::showStoredCharges(*geCharges, claim, idNum);

    // Doctor k of a role takes its row; a sixth of a role has none and stays as stored.
    entry::showStoredDoctors(*geDoctors, claim, doctorRows(), &shownDate);
    entry::showRvsCodes(*this, IdNum(), true);
}

void frmOldEntry::prefillAdmission()
{
    const QString idNum = IdNum();
    // Without an admission to show, the screen stays unfilled; the steps below all depend on that
    // record.
    if (!showAdmission(idNum, m_dischargeTime))
        return;
    const PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();

    // The case type is worked out first because strIsPTB, handed to that call, is compared with
    // "N" in the next one. An admission condition of "4" selects "Expired", any other
    // "Discharged".
    const int caseIdx = entry::caseIndex(entry::computedCaseType(IdNum(), strIsPTB));
    entry::showPrefilledPatient(claimBoxes(), adm.Patient, idNum, adm.Condition == QLatin1String("4") ? 1 : 0, caseIdx,
                                strIsPTB == QLatin1String("N"));
    txtAdmDx->setText(adm.History.AdmittingDiagnosis);
    GetPatientHistory();

    entry::finishPrefill(claimBoxes(), *geCharges, idNum);
    entry::showRvsCodes(*this, IdNum(), false);
    // Comes after the dates are on the screen, because the doctors' service text is built from the
    // two date pickers.
    showComputedDoctors(false, adm.AttendingDoctor1.code, adm.AttendingDoctor1.CompleteName, adm.DischargeDate);
}

void frmOldEntry::prefillOutPatient()
{
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    const QString idNum = IdNum();
    txtPatInfo[0]->setText(visit.IDNumber);
    txtPatInfo[1]->setText(visit.HospitalNumber);
    dtpAdm->setDate(visit.AdmissionDate.date());
    dpAdmTime->setTime(visit.AdmissionDate.time());
    // A new visit starts and ends on the same day. The field is locked here although LoadInfo has
    // just enabled it for visits.
    dtpDcr->setDate(visit.AdmissionDate.date());
    dtpDcr->setEnabled(false);
    m_dischargeTime = dpDcrTime->time();

    // The condition does not apply to a visit: the frame is disabled and index 0, "Discharged", is
    // passed on.
    fraCondition->setEnabled(false);
    const int caseIdx = entry::caseIndex(entry::computedCaseType(IdNum(), strIsPTB));
    entry::showPrefilledPatient(claimBoxes(), visit.Patient, idNum, 0, caseIdx, strIsPTB == QLatin1String("N"));
    txtAdmDx->clear();
    GetPatientHistory();

    entry::finishPrefill(claimBoxes(), *geCharges, idNum);
    entry::showRvsCodes(*this, IdNum(), false);
    // The attending physician can be left empty, since showComputedDoctors returns for a visit
    // before it uses these arguments.
    showComputedDoctors(true, {}, {}, {});
}

// Takes no doctor code: placeDoctors has to find the doctor in the shared DoctorLookup immediately
// before calling it.
void frmOldEntry::loadDoctorRow(int row)
{
    entry::showListedDoctor(*geDoctors, row, IdNum(), &amountOf);
}

void frmOldEntry::placeDoctors(bool visit, bool reload)
{
    // The list is read to its end before anything is placed, because a doctor's row depends on how
    // many of the same family came before. Types, codes and rows share one index from here on.
    db::Recordset list = cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    QStringList types;
    QStringList codes;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        types << list.text(QStringLiteral("DocType"));
        codes << list.text(QStringLiteral("DoctorID"));
    }
    // Reload is tested first, so "Update Order" places the doctors of visits and admissions by the
    // same rule.
    const oldEntry::Placement placement = reload  ? oldEntry::Placement::Reload
                                          : visit ? oldEntry::Placement::NewVisit
                                                  : oldEntry::Placement::NewAdmission;
    const std::vector<int> rows = oldEntry::placeComputedDoctors(types, placement);
    // The stay reads "mm/dd/yyyy-mm/dd/yyyy" from the pickers as they are now, unsaved changes
    // included.
    const QString stay =
        values::formatDate(dtpAdm->date(), DateMask) + QLatin1Char('-') + values::formatDate(dtpDcr->date(), DateMask);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A doctor without a row, or one the lookup does not find, is passed over; the others keep
        // the rows already worked out for them.
        const int row = rows[i];
        if (row == 0 || !DoctorLookup::instance().Find(codes.at(qsizetype(i))))
            continue;
        loadDoctorRow(row);
        // Fills only an empty service cell, so a text that came with the doctor is kept. Row 1
        // gets "DAILY VISIT " before the stay and rows 4, 7 and 10 the stay alone; a new visit
        // gets neither.
        if ((reload || !visit) && physicianServiceRow(row) && geDoctors->cellText(row, 6).isEmpty())
            geDoctors->setCellText(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + stay : stay);
    }
}

void frmOldEntry::showComputedDoctors(bool visit, const QString &attendingCode, const QString &attendingName,
                                      const QDateTime &admissionDischarge)
{
    // Asks only whether the computation lists any doctor; placeDoctors then runs the same query
    // again for the rows.
    if (!cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()}).Eof()) {
        placeDoctors(visit, false);
        return;
    }
    if (visit || attendingCode.isEmpty())
        return;
    // The attending physician of an admission whose computation lists no doctor.
    geDoctors->setCellText(1, 1, attendingCode);
    geDoctors->setCellText(1, 2, attendingName);
    // The code and name go to row 1, the fees and service to the selected row. The two agree
    // because DoctorsGrid_Init selects row 1, so nothing may move the selection before this point.
    const int row = geDoctors->Row();
    geDoctors->setCellText(
        row, 5, values::formatMask(modTemp::GetDoctorFee(IdNum(), geDoctors->cellText(row, 1), 1), DoctorFee));
    // Column 3 is the sum of the shares in columns 4 and 5, so column 5 has to be filled first:
    // 200 and 300 give 500.00.
    geDoctors->setCellText(
        row, 3,
        values::formatMask(amountOf(geDoctors->cellText(row, 4)) + amountOf(geDoctors->cellText(row, 5)), DoctorFee));
    if (client("TWK")) {
        // A patient without a discharge date counts as still confined, and the stay then runs up
        // to today.
        const bool confined = !admissionDischarge.isValid() || admissionDischarge.date() == values::ZeroDate;
        const QString until =
            confined ? values::formatDate(QDate::currentDate(), DateMask)
                     : values::formatDate(values::parseDateTime(mdlMembers::state().currentDischargeDate), DateMask);
        geDoctors->setCellText(row, 6, values::formatDate(dtpAdm->date(), DateMask) + QLatin1Char('-') + until);
    } else {
        geDoctors->setCellText(row, 6, QStringLiteral("Daily Visit"));
    }
}

// Always a reload: even for a visit, empty service cells of physicians are then filled with the
// stay.
void frmOldEntry::LoadDoctorInfo()
{
    placeDoctors(IdNum().trimmed().endsWith(QLatin1Char('B')), true);
}

// The limit of 5 matches the five numbered rows of the diagnosis grid. The text is passed on by
// reference, so a caller must not count on it being unchanged afterwards.
void frmOldEntry::SplitFinalDiagnosis(QString &text)
{
    entry::SplitDiagnosisText(*geDx, text, 5);
}

void frmOldEntry::SplitFinalDiagnosisWithCodes(QString &text)
{
    entry::SplitDiagnosisTextWithCodes(*geDx, text, blnICDFromFinalDiagnosis, 5);
}

// Takes its own copy of the text, because both splitters want a reference that they may change.
void frmOldEntry::splitIntoGrid(QString text)
{
    if (client("TWK"))
        SplitFinalDiagnosisWithCodes(text);
    else
        SplitFinalDiagnosis(text);
}

void frmOldEntry::GetPatientHistory()
{
    // Admissions are recognised by a digit at the end and visits by "B"; a number with another
    // ending skips the written diagnosis and gets only the coded ones.
    const QString id = IdNum().trimmed();
    const bool admission = !id.isEmpty() && id.back().isDigit();
    if (!client("ZTQ") && (admission || id.endsWith(QLatin1Char('B'))))
        if (const std::optional<QString> text = entryQueries::medicalRecordsDiagnosis(cn(), id))
            splitIntoGrid(*text);
    // Set when the written text already brought its codes; adding the coded records as well would
    // enter the codes twice.
    if (blnICDFromFinalDiagnosis)
        return;
    db::Recordset r = cn().Call(QStringLiteral("Medic_GetDiagnosisNew"), {id});
    // Record n is matched with row n. If row 1 has a text and row 2 none, the codes J18.9 and I10
    // both end in row 1, as "J18.9 I10"; a third record is then compared with row 3. Client ZURKA
    // keeps one code per row, with or without a text.
    int n = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        ++n;
        // The grid grows before the row is read, so a long list of codes does not run past its
        // end.
        if (n >= geDx->Rows())
            geDx->setRows(n + 1);
        const QString code = r.text(QStringLiteral("ICDCode")).trimmed();
        if (client("ZURKA") || !geDx->cellText(n, 1).isEmpty()) {
            geDx->setCellText(n, 2, code);
        } else {
            // A coded record without a written diagnosis belongs to the one above it.
            const int above = std::max(n - 1, 1);
            geDx->setCellText(above, 2, geDx->cellText(above, 2) + QLatin1Char(' ') + code);
        }
    }
}

// ---- saving and printing -------------------------------------------------------------------

// Every "Date Performed" cell that the save converts must hold a date "MM/dd/yyyy"; a cell that
// keeps an existing physician's date is left as it is.
bool frmOldEntry::checkDatesPerformed()
{
    // Rows 1 to 12 are the ones a save sends: physicians 1 to 4 and four each of surgeons and
    // anaesthetists. SavePhysician relies on this check, since it uses the converted date of rows
    // 7 and 10 without testing it.
    const int physicians = ClaimInfo::instance().Doctors().Physicians().Count();
    for (int row = 1; row <= 12; ++row) {
        const QString cell = geDoctors->cellText(row, 7).trimmed();
        if (cell.isEmpty())
            continue;
        // Rows 1 and 4 belong to physicians 1 and 2. If physician 1 is already in the claim, a
        // text such as "Daily" in row 1 passes, while the same text in row 2 stops the save.
        const bool keptPhysician = (row == 1 && physicians >= 1) || (row == 4 && physicians >= 2);
        if (keptPhysician && !cell.at(0).isDigit())
            continue;
        if (!entry::performedDate(cell)) {
            ui::msgBox(QStringLiteral("Unable to save. Please check (Date Performed)!"), ui::OKOnly | ui::Information,
                       QStringLiteral("MESSAGE"));
            // Opens the doctors tab so that the clerk sees the grid with the rejected date.
            stMed->setCurrentIndex(3);
            return false;
        }
    }
    return true;
}

// Names the columns written outside ClaimInfo, each with the way to compare its values. The list
// must follow saveClaimColumns, the transmittal and the case type set in LoadSaveInfo, under the
// same settings and client conditions.
ClaimColumnsWritten frmOldEntry::claimColumnsWritten() const
{
    ClaimColumnsWritten written;
    if (app::hospital().isAllowCashMeds)
        written.patient.push_back({QStringLiteral("isCashMeds"), db::Compare::Number});
    written.patient.push_back({QStringLiteral("IllnessCode"), db::Compare::Text});
    written.patient.push_back({QStringLiteral("RVS"), db::Compare::Text});
    if (client("TWZ"))
        written.patient.push_back({QStringLiteral("TransMemberType"), db::Compare::Text});
    written.actual.push_back({QStringLiteral("CaseType"), db::Compare::Text});
    written.showsComputedShares = true;
    return written;
}

// The cash medicines flag is written only where the setting is on, the same condition under which
// claimColumnsWritten lists its column.
void frmOldEntry::saveClaimColumns()
{
    const QString idNum = IdNum();
    if (app::hospital().isAllowCashMeds)
        entryQueries::setCashMeds(cn(), idNum, chkCashMeds->isChecked());
    entryQueries::setIllnessAndRvs(cn(), idNum, txtIllnessCode->text().trimmed(), txtRVS->text().trimmed());
}

void frmOldEntry::cmdSave_Click()
{
    if (!checkDatesPerformed())
        return;
    const QString idNum = IdNum();
    // LoadSaveInfo must come first, because Save writes what ClaimInfo holds and not what the
    // widgets show. The steps are handed over as one function; when saveClaim reports false, the
    // screen stays open with everything the clerk typed.
    const bool stored = saveClaim(lblStatus, entry::FailureShown::AsMessage, [&] {
        LoadSaveInfo();
        ClaimInfo::instance().Save();
        SaveDiagnosis();
        SavePhysician();
        lblStatus->clear();
        storeFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
        entry::noteQualityObjective(idNum, txtMemNumber->text().trimmed());
        saveClaimColumns();
        if (client("TWZ"))
            entry::saveTransmittal(*this, idNum);
    });
    if (!stored)
        return;
    // Set before accept(), so that leaving the screen does not ask whether to exit.
    m_saved = true;
    accept();
}

void frmOldEntry::cmdPrint_Click()
{
    if (!checkDatesPerformed())
        return;
    const QString idNum = IdNum();
    // The claim is stored before it is printed, and a failed save prints nothing. Unlike Save,
    // this leaves the screen open afterwards.
    const bool stored = saveClaim(lblStatus, entry::FailureShown::AsMessage, [&] {
        LoadSaveInfo();
        ClaimInfo::instance().Save();
        SavePhysician();
        SaveDiagnosis();
        saveClaimColumns();
        ClaimInfo::instance().AfterSave(idNum, employeeCode());
        storeFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
    });
    if (!stored)
        return;
    // Only a stored claim lets the screen close without asking.
    m_saved = true;
    // Kept apart from saving: an error from here on is reported in its own right, and the claim
    // remains stored.
    try {
        ui::BusyCursor busy;
        entry::askUnprintedList(idNum);
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        const bool preprinted = OptPrint[0]->isChecked();
        const bool maternity = chkMaternity->isChecked();
        modTemp::form2().preprinted = preprinted;
        modTemp::form2().maternity = maternity;
        // The kind joins both choices: plain claims are 3 printed and 4 pre-printed, maternity
        // claims 5 and 6. The same two choices are also put in the shared form2 state above,
        // before the print request is opened.
        const int kind = preprinted ? (maternity ? 6 : 4) : (maternity ? 5 : 3);
        screenRequests::open({screens::modTemp_PrintForm2,
                              {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                               {QStringLiteral("Kind"), kind},
                               {QStringLiteral("HideDoctors"), false}},
                              true});
        lblStatus->clear();
        fraPrint->setVisible(false);
    } catch (const std::exception &e) {
        entry::tellFailure(lblStatus, e);
    }
}

void frmOldEntry::LoadSaveInfo()
{
    ClaimInfo &claim = ClaimInfo::instance();
    // Box 0 is empty when no record could be shown; the number the screen was opened with then
    // stands in.
    claim.IdNum = txtPatInfo[0]->text().isEmpty() ? IdNum() : txtPatInfo[0]->text();
    claim.HospitalNumber = txtPatInfo[1]->text();
    const QString stamp = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    const QDateTime admission(dtpAdm->date(), dpAdmTime->time());
    // The discharge date field keeps the time the load gave it; only client QWFT sends the time
    // typed in the discharge time field.
    if (client("QWFT"))
        m_dischargeTime = dpDcrTime->time();
    claim.AdmissionDate = admission;
    // Digits only means an admission, sent with the remembered discharge time. A number with a
    // letter, such as 1234567890B, takes the time from the discharge time field.
    if (values::isAllDigits(claim.IdNum.trimmed()))
        claim.setDischargeDate(QDateTime(dtpDcr->date(), m_dischargeTime).toString(stamp));
    else
        claim.setDischargeDate(QDateTime(dtpDcr->date(), dpDcrTime->time()).toString(stamp));

    // The age as typed, a unit after the number included.
    entry::transferPatient(claimBoxes(), txtAdmDx, claim, {optPTBYes->isChecked(), true, true});

    // Diagnoses, charges and doctors are read from the grids as they stand, so each cell the clerk
    // can see counts, whether typed or prefilled.
    entry::transferDiagnoses(*geDx, claim.Diagnosis().FinalList());
    entry::transferCharges(*geCharges, claim.Charges().Amounts(), &amountOf);

    // Physicians 1 and 2 (rows 1, 4), surgeons and anaesthetists 1 to 4; physicians 3 and 4
    // are saved by SavePhysician.
    entry::transferDoctors(
        *geDoctors, claim, doctorRows(),
        {&moneyOf,
         [](const QString &cell) { return QDateTime(entry::performedDate(cell).value_or(QDate()), QTime(0, 0)); },
         zeroDateTime(), zeroDateTime(), false});
    // Goes to the database at once, while the lines above only fill ClaimInfo. LoadSaveInfo
    // therefore belongs inside the steps given to saveClaim.
    entryQueries::setComputationCaseType(cn(), IdNum(), entry::caseOf(claimBoxes()));
}

void frmOldEntry::SaveDiagnosis()
{
    entry::saveDiagnosisLines(cn(), txtPatInfo[0]->text(), *geDx);
}

void frmOldEntry::SavePhysician()
{
    // Physicians 3 and 4 are orders 7 and 10, both always sent, an empty row too.
    for (int row : {7, 10}) {
        // An empty cell is sent as 12/30/1899, the zero date. A filled one is converted without a
        // test, which holds only because checkDatesPerformed ran before the save.
        const QString dateCell = geDoctors->cellText(row, 7).trimmed();
        const QString date = dateCell.isEmpty()
                                 ? QStringLiteral("12/30/1899")
                                 : entry::performedDate(dateCell)->toString(QStringLiteral("MM/dd/yyyy"));
        // The grid row itself is sent last, as the physician's order number, so moving these
        // physicians to other rows would change what is stored.
        cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
                  {txtPatInfo[0]->text(), geDoctors->cellText(row, 1), geDoctors->cellText(row, 6), date,
                   values::plainNumber(amountOf(geDoctors->cellText(row, 3))),
                   values::plainNumber(amountOf(geDoctors->cellText(row, 4))),
                   values::plainNumber(amountOf(geDoctors->cellText(row, 5))), row});
    }
}

// ---- charges -------------------------------------------------------------------------------

void frmOldEntry::geCharges_Totals()
{
    const app::HospitalSettings &s = app::hospital();
    // This generation keeps "Outside" in every total, "Cash Meds." or not.
    const singleEntry::ChargesState state{
        optPTBYes->isChecked(),         chkCashMeds->isChecked(), s.isAllowDirectAutomaticCompute,
        s.isAllowEntryAutomaticCompute, s.isAllowCashMeds,        false};
    // The patient's claim is column 1 less column 2: 1500.00 and 300.50 give 1199.50. This has to
    // happen before the sums, or the total of column 3 would use the old claims.
    if (singleEntry::recomputesPatientClaims(state))
        for (int r = 1; r <= 4; ++r)
            geCharges->setCellText(r, 3,
                                   values::formatMask(entry::chargeAmount(geCharges->cellText(r, 1)) -
                                                          entry::chargeAmount(geCharges->cellText(r, 2)),
                                                      ComputedAmount));
    // Row 5 is always added in and row 6 takes the result, for each of the three amount columns.
    for (int c = 1; c <= 3; ++c) {
        QStringList cells;
        for (int r = 1; r <= 5; ++r)
            cells << geCharges->cellText(r, c);
        geCharges->setCellText(6, c, singleEntry::columnTotal(cells));
    }
}

void frmOldEntry::cmdCharges_Click()
{
    entry::printChargesStatement(cn(), IdNum(), employeeCode(), lblStatus);
}

// ---- doctors -------------------------------------------------------------------------------

void frmOldEntry::DoctorsGrid_Init()
{
    entry::setUpDoctorsGrid(*geDoctors, 16, &oldEntry::doctorRowCaption, false);
    // Besides placing the cursor, this fixes the row in which showComputedDoctors puts the
    // attending physician's fees.
    geDoctors->setRow(1);
    geDoctors->setCol(1);
}

void frmOldEntry::geDoctors_EditKeyPress(int &key)
{
    // Key 13 is Enter; other keys go on to the cell untouched.
    if (key != 13)
        return;
    const int row = geDoctors->Row();
    const int col = geDoctors->Col();
    if (col == 1) {
        // Enter on an emptied code clears the whole row, so no name or fee stays behind without
        // its doctor.
        const QString text = geDoctors->cellText(row, 1);
        if (text.isEmpty())
            entry::clearDoctorRow(*geDoctors, row);
        else
            entry::lookUpDoctor(*geDoctors, row, text, true);
    } else if ((col == 4 || col == 5) && client("ZTQ")) {
        // At this client the actual fee follows the two shares.
        geDoctors->setCellText(
            row, 3,
            values::formatMask(amountOf(geDoctors->cellText(row, 4)) + amountOf(geDoctors->cellText(row, 5)),
                               ComputedAmount));
    }
}

void frmOldEntry::cmdOrder_Click()
{
    // The reload is passed as a function for updateDoctorsOrder to call. The grid is set up afresh
    // before it is filled, so that the doctors are placed from row 1 again.
    updateDoctorsOrder(IdNum(), [this] {
        DoctorsGrid_Init();
        LoadDoctorInfo();
    });
}

// ---- diagnoses -----------------------------------------------------------------------------

void frmOldEntry::cmdMedDiag_Click()
{
    const screenRequests::Result shown =
        screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), IdNum()}}, true});
    // Codes already in the grid are kept: ICD1 to ICD5 go into rows 1 to 5 only if no row has a
    // code. A value the other screen did not return leaves its cell blank.
    if (!entry::WithICDCode(*geDx))
        for (int i = 1; i <= 5; ++i)
            geDx->setCellText(i, 2, shown.values.value(QStringLiteral("ICD%1").arg(i)).toString());
    // Only the first returned text is used; the splitter spreads it over the rows. Client TWK also
    // takes codes from the text, and client ZTQ does not use it at all.
    QString text = shown.values.value(QStringLiteral("Diag1")).toString();
    if (client("TWK"))
        SplitFinalDiagnosisWithCodes(text);
    else if (!client("ZTQ"))
        SplitFinalDiagnosis(text);
    // Runs last because it matches the coded records with the diagnosis texts that are in the rows
    // by then.
    if (client("KAVRET"))
        GetPatientHistory();
}

// ---- member, employer and patient fields ---------------------------------------------------

void frmOldEntry::optRel_Click()
{
    // Copies only when the patient is the member; choosing another relationship leaves the member
    // boxes as they are.
    if (optRel[0]->isChecked())
        entry::copyPatientToMember(txtPatInfo, memberBoxes());
}

void frmOldEntry::cmbType_Click()
{
    // The caption repeats the chosen type, so a type "OWWA" gives "OWWA #".
    lblMemberNumber->setText(cmbType->currentText() + QStringLiteral(" #"));
    // Only client TWZ uses the transmittal frame, so its options follow the membership type there
    // alone.
    if (client("TWZ"))
        entry::followTransmittalType(fraTrans, optOptions, cmbType->currentText());
}
