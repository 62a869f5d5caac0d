/*
 * Runs the entry window for one patient's claim: four tabs of boxes and grids that are filled from
 * the database, edited by the clerk and written back. Start-up prepares the grids and lists first,
 * then shows the stored claim or, where there is none, a pre-fill from the admission or visit
 * record. The ClaimInfo singleton carries the data both ways: loading copies it into the widgets,
 * and LoadSaveInfo copies the widgets back before its Save. Save and Print Form 2 both put that
 * step and the statements around it into one transaction. The current id lives in the
 * application's run state, not in the window, and its last character decides between admission and
 * visit handling.
 */
#include "entry/frmEntry.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"
#include "entry/frmEntryRules.h"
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

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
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
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace {

using entry::DoctorRole;
using entry::doctorRow;

// The three masks differ only in how many # places stand before the final 0.00. Amounts loaded
// from a stored claim and the doctor amounts worked out on Enter use this widest one.
const QString LoadedAmount = QStringLiteral("#########0.00");
const QString ComputedAmount = QStringLiteral("######0.00");
// Goes by another use than its name suggests: the two pre-fill methods pass it for the computed
// charge amounts, while doctor amounts are written with LoadedAmount, with ComputedAmount or as
// plain numbers.
const QString DoctorFee = QStringLiteral("########0.00");

// Adapter handed as a function to entry::fillListedDoctors, so the shared filling code can use
// this window's own placing rule. Whatever is neither NewAdmission nor NewVisit is placed as a
// reload, so a new ListedDoctors value would fall into Reload unless it is given a branch here.
std::vector<int> placeListed(const QStringList &roleCodes, entry::ListedDoctors kind)
{
    using singleEntry::Placement;
    return singleEntry::placeListedDoctors(roleCodes, kind == entry::ListedDoctors::NewAdmission
                                                          ? Placement::NewAdmission
                                                      : kind == entry::ListedDoctors::NewVisit ? Placement::Visit
                                                                                               : Placement::Reload);
}

db::Connection &cn()
{
    return app::cn();
}

QString employeeCode()
{
    return app::session().EmployeeCode();
}

using entry::choose;
using entry::chosen;
using entry::groupOptions;

using entry::upperCaseBox;

QDateEdit *makeDate(QWidget *parent, const QString &name)
{
    return entry::dateBox(parent, name);
}

QTimeEdit *makeTime(QWidget *parent, const QString &name)
{
    return entry::timeBox(parent, name);
}

QString money(values::Money m, const QString &mask)
{
    return values::formatMask(m, mask);
}

// Zero and negative amounts give an empty string, so a fee cell stays blank instead of showing 0.
QString positivePlain(values::Money m)
{
    return m > values::Money{} ? values::plainNumber(m) : QString();
}

// One of two placeholders for a doctor row without a date. LoadSaveInfo gives NoDate to a newly
// added physician and to an anesthesiologist whose existing date cell is empty; newly added
// surgeons and anesthesiologists get ZeroDate. The two are different values, so don't merge them.
QDateTime noDate()
{
    return QDateTime(values::NoDate, QTime(0, 0));
}

QDateTime zeroDateTime()
{
    return QDateTime(values::ZeroDate, QTime(0, 0));
}

} // namespace

// ---- construction --------------------------------------------------------------------------

frmEntry::frmEntry(QWidget *parent) : ui::Form(parent)
{
    // The order matters: connectHandlers dereferences the widgets that buildLayout creates. No
    // claim is read here; that waits for Form_Load, when the current id must already be set.
    // Because the handlers are connected this early, changes made by the start-up code fire them
    // too, unless signals are blocked.
    setObjectName(QStringLiteral("frmEntry"));
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
    buildLayout();
    connectHandlers();
}

// Reads the application-wide current id anew on each call. Set it before Form_Load, and leave it
// alone while the window is open: loading, saving and the e-claims code all ask for it again, so a
// change in between would send one patient's entries to another id.
QString frmEntry::IdNum()
{
    return app::run().CurrentIdNum;
}

void frmEntry::setIdNum(const QString &idNum)
{
    app::run().CurrentIdNum = idNum;
}

// The order of the addTab calls fixes the tab numbers that other methods rely on: focusPage lists
// its targets for tabs 0 to 3 in this order, and checkBeforeWriting jumps to tab 3 for the
// doctors. Insert a tab in between and those numbers must follow.
void frmEntry::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(buildPatientFrame(), 1);
    chkMaternity = ui::make<QCheckBox>(this, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    top->addWidget(chkMaternity, 0, Qt::AlignTop);
    root->addLayout(top);

    stMed = ui::make<QTabWidget>(this, QStringLiteral("stMed"));
    stMed->addTab(buildMemberPage(), QStringLiteral("&1. Member"));
    stMed->addTab(buildDiagnosisPage(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesPage(), QStringLiteral("&3. Charges"));
    stMed->addTab(buildDoctorsPage(), QStringLiteral("&4. Doctors"));
    stMed->addTab(new QWidget(this), QStringLiteral("Package Details"));
    root->addWidget(stMed, 1);

    ZPOF[0] = ui::make<QGroupBox>(this, QStringLiteral("ZPOF(0)"));
    auto *payRow = new QHBoxLayout(ZPOF[0]);
    optPS[0] = ui::make<QRadioButton>(ZPOF[0], QStringLiteral("optPS(0)"), QStringLiteral("PAY"));
    optPS[1] = ui::make<QRadioButton>(ZPOF[0], QStringLiteral("optPS(1)"), QStringLiteral("SERVICE"));
    payRow->addWidget(optPS[0]);
    payRow->addWidget(optPS[1]);
    groupOptions(this, optPS);
    // Checked although the frame is hidden for clients other than ZPOF: cmdPrint_Click reads this
    // choice for every client, and with nothing checked it would pass "Service" instead of "Pay".
    optPS[0]->setChecked(true);
    ZPOF[0]->setVisible(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildCommandBar(), 1);
    bottom->addWidget(ZPOF[0]);
    root->addLayout(bottom);

    // Put in no layout on purpose of floating above the others: startUp gives it a fixed position,
    // and cmdChkMDR_Click shows and raises it while the insurer's service is being asked.
    fraWait = ui::make<QFrame>(this, QStringLiteral("fraWait"));
    fraWait->setFrameShape(QFrame::Box);
    fraWait->setAutoFillBackground(true);
    auto *waitRow = new QHBoxLayout(fraWait);
    waitRow->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database."), fraWait));
    fraWait->setVisible(false);
    resize(1280, 860);
}

QWidget *frmEntry::buildPatientFrame()
{
    fraPatInfo = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    fraPatInfo->setTitle(QStringLiteral("&Patient Information"));
    // The index is the meaning of each box, and it does not follow the reading order: 0 id, 1
    // hospital number, 2 last name, 8 first name, 9 middle name, 3 street, 4 barangay, 5 zip code,
    // 6 town, 7 age. Loading, saving and the lookups all use these numbers.
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = upperCaseBox(fraPatInfo, QStringLiteral("txtPatInfo(%1)").arg(i));
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[5]->setMaxLength(10);
    // The town is not typed: txtPatInfo_Change has it follow the zip code in box 5. Saving writes
    // the zip code only.
    txtPatInfo[6]->setReadOnly(true);
    cmdFindZip = ui::make<QPushButton>(fraPatInfo, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);

    dtpAdm = makeDate(fraPatInfo, QStringLiteral("dtpAdm"));
    dpAdmTime = makeTime(fraPatInfo, QStringLiteral("dpAdmTime"));
    dtpDcr = makeDate(fraPatInfo, QStringLiteral("dtpDcr"));
    dpDcrTime = makeTime(fraPatInfo, QStringLiteral("dpDcrTime"));

    const entry::AgeSpinner age = entry::ageSpinner(fraPatInfo);
    UpDownAge = age.widget;
    UpDownAgeUp = age.up;
    UpDownAgeDown = age.down;

    cmbType = ui::make<QComboBox>(fraPatInfo, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(140);

    optPatFemale = ui::make<QRadioButton>(fraPatInfo, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    optPatMale = ui::make<QRadioButton>(fraPatInfo, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    auto *sexBox = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraSex"));
    sexBox->setTitle(QStringLiteral("Sex"));
    // The two buttons were created under fraPatInfo; adding them to a layout installed on sexBox
    // makes Qt move them under that box, so they hide, show and enable together with it.
    auto *sexRow = new QHBoxLayout(sexBox);
    sexRow->addWidget(optPatFemale);
    sexRow->addWidget(optPatMale);

    fraPTB = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraPTB"));
    fraPTB->setTitle(QStringLiteral("&PTB"));
    optPTBYes = ui::make<QRadioButton>(fraPTB, QStringLiteral("optPTBYes"), QStringLiteral("Yes"));
    optPTBNo = ui::make<QRadioButton>(fraPTB, QStringLiteral("optPTBNo"), QStringLiteral("No"));
    chkCashMeds = ui::make<QCheckBox>(fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    auto *ptbRow = new QHBoxLayout(fraPTB);
    ptbRow->addWidget(optPTBYes);
    ptbRow->addWidget(optPTBNo);
    ptbRow->addWidget(chkCashMeds);

    fraCase = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraCase"));
    fraCase->setTitle(QStringLiteral("Cas&e"));
    auto *caseRow = new QHBoxLayout(fraCase);
    const char *caseCaptions[] = {"A", "B", "C", "D"};
    // The position of a button is what the rest of the code works with: caseIndex and caseCode
    // translate between it and the stored letter, and the insurer's share of a doctor's fee is
    // computed from it. Changing the order of the captions means changing those translations.
    for (int i = 0; i < 4; ++i) {
        optCase[size_t(i)] =
            ui::make<QRadioButton>(fraCase, QStringLiteral("optCase(%1)").arg(i), QString::fromLatin1(caseCaptions[i]));
        caseRow->addWidget(optCase[size_t(i)]);
    }

    fraRel = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraRel"));
    fraRel->setTitle(QStringLiteral("Relationship"));
    auto *relRow = new QHBoxLayout(fraRel);
    const char *relCaptions[] = {"Self", "Spouse", "Child", "Parent"};
    // Position 0 must stay "Self": optRel_Click tests it to copy the patient into the member
    // boxes, and loadStoredClaim tests it before showing the stored member.
    for (int i = 0; i < 4; ++i) {
        optRel[size_t(i)] =
            ui::make<QRadioButton>(fraRel, QStringLiteral("optRel(%1)").arg(i), QString::fromLatin1(relCaptions[i]));
        relRow->addWidget(optRel[size_t(i)]);
    }

    fraCondition = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraCondition"));
    fraCondition->setTitle(QStringLiteral("Condition"));
    auto *condRow = new QHBoxLayout(fraCondition);
    // Position 0 is Discharged and 1 is Expired. prefillAdmission picks 1 when the admission's
    // condition code is "4" and 0 for any other code.
    optCondition[0] =
        ui::make<QRadioButton>(fraCondition, QStringLiteral("optCondition(0)"), QStringLiteral("Discharged"));
    optCondition[1] =
        ui::make<QRadioButton>(fraCondition, QStringLiteral("optCondition(1)"), QStringLiteral("Expired"));
    condRow->addWidget(optCondition[0]);
    condRow->addWidget(optCondition[1]);

    fraDays = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("Frame3"));
    fraDays->setTitle(QStringLiteral("   Conf."));
    auto *daysRow = new QHBoxLayout(fraDays);
    lblDays = ui::make<QLabel>(fraDays, QStringLiteral("lblPatInfo(14)"), QStringLiteral("Days"));
    txtDays = ui::make<QLineEdit>(fraDays, QStringLiteral("txtDays"));
    txtDays->setMaximumWidth(60);
    daysRow->addWidget(lblDays);
    daysRow->addWidget(txtDays);

    chkFiled = ui::make<QCheckBox>(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
    chkFiled->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));

    groupOptions(this, std::array<QRadioButton *, 2>{optPatFemale, optPatMale});
    groupOptions(this, std::array<QRadioButton *, 2>{optPTBYes, optPTBNo});
    groupOptions(this, optCase);
    groupOptions(this, optRel);
    groupOptions(this, optCondition);

    const entry::PatientGrid patient = entry::layOutPatientBoxes(
        fraPatInfo, {txtPatInfo, dtpAdm, dpAdmTime, dtpDcr, dpDcrTime, UpDownAge, cmbType, cmdFindZip},
        entry::PatientCaptions::NamesWithoutKeys, entry::AgeRow::AsWide);
    QGridLayout *g = patient.grid;
    // These additions rely on the shared layout leaving columns 6 and 7 of row 2 and the whole of
    // row 4 free. The days box spans two rows; the option frames share one row across all eight
    // columns.
    g->addWidget(fraDays, 2, 6, 2, 1);
    g->addWidget(chkFiled, 2, 7);
    auto *options = new QHBoxLayout;
    options->addWidget(sexBox);
    options->addWidget(fraPTB);
    options->addWidget(fraCase);
    options->addWidget(fraRel);
    options->addWidget(fraCondition);
    g->addLayout(options, 4, 0, 1, 8);
    return fraPatInfo;
}

QWidget *frmEntry::buildMemberPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QGridLayout(page);
    frmMain[0] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(0)"));
    frmMain[0]->setFlat(true);
    pageLayout->addWidget(frmMain[0], 0, 0);

    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::Capitals);
    // These numbers are fixed meanings as well: in txtMember 0 is the last name, 7 the first, 8
    // the middle name, 1 the street, 2 the barangay, 3 the zip code, 4 the town, 5 the employer's
    // name and 6 the employer's address.
    txtMemNumber = m.boxes.number;
    txtMember = m.boxes.member;
    dtpBday = m.boxes.birthDate;
    txtEmplrNumber = m.boxes.employerNumber;
    cmdMemberList = m.memberList;
    cmdMemFindZip = m.zipSearch;
    cmdEmployerList = m.employerList;
    txtMember[4]->setReadOnly(true);

    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("Philhealth #"), QString(), true);
    lblTrackingNumber =
        ui::make<QLabel>(member.frame, QStringLiteral("lblTrackingNumber"), QStringLiteral("Tracking Number"));
    BarCodeWiz1 = ui::make<BarcodeControl>(member.frame, QStringLiteral("BarCodeWiz1"));
    member.grid->addWidget(lblTrackingNumber, 4, 0);
    member.grid->addWidget(BarCodeWiz1, 4, 1, 1, 3);
    // Shown by startUp in e-claims mode only, together with the barcode that carries the tracking
    // number.
    lblTrackingNumber->setVisible(false);
    BarCodeWiz1->setVisible(false);

    QGroupBox *employer = entry::employerFrame(frmMain[0], m);

    fraTrans = ui::make<QGroupBox>(frmMain[0], QStringLiteral("fraTrans"));
    fraTrans->setTitle(QStringLiteral("SSS -Transmittal Category"));
    auto *tr = new QHBoxLayout(fraTrans);
    const char *transCaptions[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[size_t(i)] = ui::make<QRadioButton>(fraTrans, QStringLiteral("optOptions(%1)").arg(i),
                                                       QString::fromLatin1(transCaptions[i]));
        tr->addWidget(optOptions[size_t(i)]);
    }
    groupOptions(this, optOptions);
    optOptions[0]->setChecked(true);
    // Stays hidden unless the client is TWZ. startUp then reads the stored category and shows the
    // frame, and cmdSave_Click writes the category for that client only.
    fraTrans->setVisible(false);

    auto *admType = ui::make<QGroupBox>(frmMain[0], QStringLiteral("Frame1"));
    admType->setTitle(QStringLiteral("Update Admitting Solvanta Type"));
    auto *at = new QHBoxLayout(admType);
    txtMedCode = upperCaseBox(admType, QStringLiteral("txtMedCode"));
    txtMedCode->setMaximumWidth(80);
    txtMedDescription = ui::make<QLineEdit>(admType, QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    cmdHelp = ui::make<QPushButton>(admType, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdHelp->setMaximumWidth(30);
    cmdUpdateSolvanta = ui::make<QPushButton>(admType, QStringLiteral("cmdUpdateSolvanta"), QStringLiteral("Update"));
    at->addWidget(txtMedCode);
    at->addWidget(cmdHelp);
    at->addWidget(txtMedDescription, 1);
    at->addWidget(cmdUpdateSolvanta);

    ZPOF[1] = ui::make<QGroupBox>(page, QStringLiteral("ZPOF(1)"));
    auto *payee = new QHBoxLayout(ZPOF[1]);
    optDC[0] = ui::make<QRadioButton>(ZPOF[1], QStringLiteral("optDC(0)"), QStringLiteral("Pay to the Doctor"));
    optDC[1] = ui::make<QRadioButton>(ZPOF[1], QStringLiteral("optDC(1)"), QStringLiteral("Pay to the Chief"));
    payee->addWidget(optDC[0]);
    payee->addWidget(optDC[1]);
    groupOptions(this, optDC);
    // Default for the hidden frame: printing reads the payee for every client, and without a
    // checked button it would be "Pay to the Chief".
    optDC[0]->setChecked(true);
    ZPOF[1]->setVisible(false);

    auto *inner = new QGridLayout(frmMain[0]);
    inner->addWidget(member.frame, 0, 0, 2, 1);
    inner->addWidget(employer, 0, 1);
    inner->addWidget(admType, 1, 1);
    inner->addWidget(fraTrans, 2, 1);
    inner->setRowStretch(3, 1);
    // The payee choice belongs to the page and not to frmMain[0], so enabling or disabling that
    // frame as the tabs change leaves this box alone.
    pageLayout->addWidget(ZPOF[1], 1, 0, Qt::AlignLeft);
    return page;
}

QWidget *frmEntry::buildDiagnosisPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[1] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(1)"));
    frmMain[1]->setFlat(true);
    pageLayout->addWidget(frmMain[1]);
    auto *v = new QVBoxLayout(frmMain[1]);

    auto *adm = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraAdmDx"));
    adm->setTitle(QStringLiteral("&Admission Diagnosis"));
    auto *a = new QHBoxLayout(adm);
    txtAdmDx = upperCaseBox(adm, QStringLiteral("txtAdmDx"));
    a->addWidget(txtAdmDx, 1);
    v->addWidget(adm);

    auto *dx = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraDx"));
    dx->setTitle(QStringLiteral("&Diagnosis"));
    auto *d = new QVBoxLayout(dx);
    // Only created here. startUp sets its columns: 0 the line number, 1 the diagnosis text, 2 the
    // ICD-10 code.
    geDx = ui::make<ui::GridEntry>(dx, QStringLiteral("geDx"));
    d->addWidget(geDx);
    v->addWidget(dx, 1);

    auto *codes = ui::make<QGroupBox>(frmMain[1], QStringLiteral("Frame2(1)"));
    auto *c = new QHBoxLayout(codes);
    txtIllnessCode = upperCaseBox(codes, QStringLiteral("txtIllnessCode"));
    txtRVS = upperCaseBox(codes, QStringLiteral("txtRVS"));
    c->addWidget(new QLabel(QStringLiteral("Illness Code"), codes));
    c->addWidget(txtIllnessCode);
    c->addWidget(new QLabel(QStringLiteral("Relative Values Scale"), codes));
    c->addWidget(txtRVS);
    cmdICDSearch = ui::make<QPushButton>(codes, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search"));
    cmdMedDiag =
        ui::make<QPushButton>(codes, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
    c->addStretch(1);
    c->addWidget(cmdICDSearch);
    c->addWidget(cmdMedDiag);
    v->addWidget(codes);
    return page;
}

QWidget *frmEntry::buildChargesPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QGridLayout(page);
    frmMain[2] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(2)"));
    frmMain[2]->setFlat(true);
    auto *inner = new QVBoxLayout(frmMain[2]);
    auto *charges = ui::make<QGroupBox>(frmMain[2], QStringLiteral("fraCharges"));
    charges->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *v = new QVBoxLayout(charges);
    // Columns 1 to 3 hold the actual charge, the claimed amount and the patient's part; row 6
    // holds the totals, which the e-claims request reads as well.
    geCharges = ui::make<ui::GridEntry>(charges, QStringLiteral("geCharges"));
    v->addWidget(geCharges);
    inner->addWidget(charges);
    pageLayout->addWidget(frmMain[2], 0, 0);

    auto *footer = new QHBoxLayout;
    // The footer box sits outside frmMain[2], so it isn't affected when that frame is disabled.
    txtFooter = ui::make<QLineEdit>(page, QStringLiteral("txtFooter"));
    footer->addWidget(ui::make<QLabel>(page, QStringLiteral("lblMember(11)"), QStringLiteral("Footer Remarks")));
    footer->addWidget(txtFooter, 1);
    pageLayout->addLayout(footer, 1, 0);
    pageLayout->setRowStretch(0, 1);
    return page;
}

QWidget *frmEntry::buildDoctorsPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[3] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(3)"));
    frmMain[3]->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *v = new QVBoxLayout(frmMain[3]);
    // Rows 1 to 16 hold four doctors for each of four roles, with the roles alternating.
    // DoctorsGrid_Init sets the grid up, both at start-up and after the doctor order has been
    // updated.
    geDoctors = ui::make<ui::GridEntry>(frmMain[3], QStringLiteral("geDoctors"));
    v->addWidget(geDoctors);
    pageLayout->addWidget(frmMain[3], 1);
    auto *buttons = new QHBoxLayout;
    Command1 = ui::make<QPushButton>(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
    cmdServicesEntry = ui::make<QPushButton>(page, QStringLiteral("cmdServicesEntry"), QStringLiteral("Serv ices"));
    cmdOrder = ui::make<QPushButton>(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(cmdServicesEntry);
    buttons->addWidget(cmdOrder);
    pageLayout->addLayout(buttons);
    return page;
}

QWidget *frmEntry::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    lblStatus = ui::make<QLabel>(bar, QStringLiteral("lblStatus"), QStringLiteral("Status Message"));
    h->addWidget(lblStatus, 1);
    cmbPackage = ui::make<QComboBox>(bar, QStringLiteral("cmbPackage"));
    cmbPackage->setMinimumWidth(260);
    cmbPackage->setEditable(true);
    // A name typed by the clerk must not become a list entry: the hidden id list would have no
    // partner for it, and the two lists are tied together by position alone.
    cmbPackage->setInsertPolicy(QComboBox::NoInsert);
    // Holds the package ids in the same order as the names in cmbPackage. Position is the only
    // link between the two, so items have to be added to or removed from both.
    cmbPackageID = ui::make<QComboBox>(bar, QStringLiteral("cmbPackageID"));
    cmbPackageID->setVisible(false);
    auto *l = ui::make<QLabel>(bar, QStringLiteral("Label1(6)"), QStringLiteral("Case Rate"));
    l->setBuddy(cmbPackage);
    h->addWidget(l);
    h->addWidget(cmbPackage);
    cmdCharges = ui::make<QPushButton>(bar, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCharges->setToolTip(QStringLiteral("Statement of Accounts"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdPrintClaim->setToolTip(QStringLiteral("Print Form II"));
    cmdChkMDR = ui::make<QPushButton>(bar, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdChkMDR->setToolTip(QStringLiteral("Check MDR and Generate Tracking No."));
    // In e-claims mode this button takes the place of Print Form 2, which comes back once a
    // tracking number has been issued.
    cmdChkMDR->setVisible(false);
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    for (QPushButton *b : {cmdCharges, cmdPrintClaim, cmdChkMDR, cmdSave, cmdCancel}) {
        // In a Qt dialog, Enter in a text box can press an auto-default button. Enter has its own
        // meaning in the boxes of this window, such as looking up a member, so it must not trigger
        // a print or a save.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    return bar;
}

void frmEntry::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdSave_Click));
    connect(cmdPrintClaim, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdPrintClaim_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdCancel_Click));
    connect(cmdChkMDR, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdChkMDR_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdCharges_Click));
    connect(chkFiled, &QCheckBox::clicked, this, ui::slot(this, &frmEntry::chkFiled_Click));
    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });
    connect(txtDays, &QLineEdit::textChanged, this, ui::slot(this, &frmEntry::txtDays_Change));
    // The filter lets eventFilter refuse keys that do not belong in a day count before the box
    // sees them.
    txtDays->installEventFilter(this);

    // Typing moves the hidden id list along; a choice also sets the case frame.
    connect(cmbPackage, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmEntry::cmbpackage_Change));
    connect(cmbPackage, &QComboBox::editTextChanged, this, ui::slot(this, &frmEntry::cmbpackage_Change));
    connect(cmbPackage, &QComboBox::activated, this, ui::slot(this, &frmEntry::cmbpackage_Click));

    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmEntry::geCharges_Totals));
    // The key is passed by reference, so the signal needs a direct connection, which is what
    // sender and receiver on the same thread get. The guard keeps exceptions out of Qt's event
    // handling, which does not support them passing through.
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_EditKeyPress(key); }); });
    connect(geDoctors, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmEntry::geDoctors_LeaveCell));
    connect(geDoctors, &ui::GridEntry::lookupRequest, this, ui::slot(this, &frmEntry::geDoctors_LookupRequest));
    connect(cmdOrder, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdOrder_Click));
    connect(cmdServicesEntry, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdServicesEntry_Click));

    connect(geDx, &ui::GridEntry::keyPress, this, [this](int &key) { ui::guard([&] { geDx_EditKeyPress(key); }); });
    connect(geDx, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmEntry::geDx_LeaveCell));
    connect(cmdICDSearch, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdICDSearch_Click));
    connect(cmdMedDiag, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdMedDiag_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmEntry::Command1_Click));

    // Collects pointers to the boxes, the buttons and the two flags m_memberFound and
    // m_employerEntry, so the lookups act on the same state as eventFilter. It can be filled only
    // after buildLayout has created the widgets.
    m_lookups = {memberBoxes(),   txtPatInfo, cmbType,        optRel[0],        cmdMemberList,
                 cmdEmployerList, stMed,      &m_memberFound, &m_employerEntry, [this] { focusNextChild(); }};
    connect(cmdMemberList, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdMemberList_Click));
    connect(cmdMemFindZip, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdMemFindZip_Click));
    connect(cmdEmployerList, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdEmployerList_Click));
    connect(cmdFindZip, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdFindZip_Click));
    connect(UpDownAgeUp, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(1); }); });
    connect(UpDownAgeDown, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(-1); }); });
    connect(txtMember[3], &QLineEdit::textChanged, this, [this] { ui::guard([&] { txtMember_Change(3); }); });
    connect(txtPatInfo[5], &QLineEdit::textChanged, this, [this] { ui::guard([&] { txtPatInfo_Change(5); }); });
    // A change of choice makes toggled fire twice, once for the button going off and once for the
    // one going on; only the latter counts. Unlike clicked, toggled also fires when code checks a
    // button, so loading a relationship can run this handler too.
    for (QRadioButton *o : optRel)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guard([&] { optRel_Click(); });
        });
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmEntry::cmbType_Click));
    connect(cmdHelp, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdHelp_Click));
    connect(cmdUpdateSolvanta, &QPushButton::clicked, this, ui::slot(this, &frmEntry::cmdUpdateSolvanta_Click));
    // Each of these boxes depends on eventFilter for its Enter key, its leave handling or the
    // selection of its text on focus. A box added to the Enter table there needs its filter
    // installed here, or its entry will never be reached.
    for (QLineEdit *box : {txtMemNumber, txtMember[3], txtMember[6], txtEmplrNumber, txtPatInfo[5], txtMedCode})
        box->installEventFilter(this);
    // The member's zip code takes digits and Backspace only; the patient's takes any character.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
    cmbType->installEventFilter(this);
    txtMember[6]->installEventFilter(this);
    cmdEmployerList->installEventFilter(this);
    txtAdmDx->installEventFilter(this);
}

// ---- keyboard, tabs and closing ----------------------------------------------------------

bool frmEntry::eventFilter(QObject *watched, QEvent *event)
{
    // The first three calls only watch: their results are not used and the event goes on to the
    // checks below. Keep them ahead of the early returns, or an Enter or a refused key would pass
    // them by.
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::FocusesPage, [this] { stMed_GotFocus(); });
    entry::employerFocusJumps(watched, event, memberBoxes(), cmdEmployerList, m_employerEntry, m_memberFound);
    entry::selectTextOnFocus(watched, event);
    if (entry::countKeyRefused(watched, event, txtDays) || entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // a refused key; the type changes only by choosing from the list
    // Returning true ends the handling of the event here, so the dialog does not act on the same
    // Enter again. In the admission diagnosis box Enter simply moves on to the diagnosis grid.
    if (entry::enterInto(watched, event,
                         {{txtMemNumber, [this] { txtMemNumber_Enter(); }},
                          {txtMember[3], [this] { txtMember_Enter(3); }},
                          {txtMember[6], [this] { txtMember_Enter(6); }},
                          {txtEmplrNumber, [this] { txtEmplrNumber_Enter(); }},
                          {txtPatInfo[5], [this] { txtPatInfo_Enter(5); }},
                          {txtMedCode, [this] { txtMedCode_Enter(); }},
                          {txtAdmDx, [this] { geDx->setFocus(); }}}))
        return true;
    if (entry::leftByClerk(watched, event, txtMemNumber)) {
        // Leaving the member number runs the same handling as Enter in it.
        ui::guard([&] {
            // Leaving the box counts as an entry only if it holds a number other than the member's
            // already in ClaimInfo. Without the comparison, tabbing through the box would run the
            // member lookup each time.
            if (!txtMemNumber->text().trimmed().isEmpty() &&
                txtMemNumber->text().trimmed() != ClaimInfo::instance().Member().MemberNumber.trimmed())
                txtMemNumber_Enter();
        });
    }
    return ui::Form::eventFilter(watched, event);
}

void frmEntry::stMed_Click(int tab)
{
    // The page is enabled before it gets the focus, because a disabled widget cannot take it.
    // m_tabFocusSkip absorbs the first tab event after opening, so that event leaves the focus
    // where it is.
    entry::enableCurrentPage(frmMain, tab);
    if (!entry::firstTabEvent(m_tabFocusSkip))
        focusPage(tab);
}

void frmEntry::stMed_GotFocus()
{
    if (!entry::firstTabEvent(m_tabFocusSkip))
        focusPage(stMed->currentIndex());
}

void frmEntry::focusPage(int tab)
{
    // One target for each tab in tab order: member number, admission diagnosis, charges grid,
    // doctors grid.
    entry::focusPage({{txtMemNumber, txtAdmDx, geCharges, geDoctors}}, tab);
}

void frmEntry::cmdCancel_Click()
{
    close();
}

// Returns true when the window may close. The clerk is asked unless the entries were saved or
// printed, or the window is being closed by code that has set m_closingWithoutQuestion.
bool frmEntry::Form_QueryUnload()
{
    return entry::mayClose(m_savedOrPrinted || m_closingWithoutQuestion,
                           {QStringLiteral("Are you sure to close this form?"), QStringLiteral("Solvanta")});
}

// Qt's accept and reject both end in done, so the question placed here covers Esc as well as the
// buttons. Returning without calling the base keeps the window open.
void frmEntry::done(int result)
{
    if (!Form_QueryUnload())
        return;
    ui::Form::done(result);
}

void frmEntry::closeEvent(QCloseEvent *event)
{
    // The base closeEvent of a Qt dialog calls reject, which comes back through done and
    // Form_QueryUnload. m_closingWithoutQuestion is handed over because Form_QueryUnload reads it,
    // so a close already agreed to need not be asked about twice.
    if (entry::acceptClose(event, Form_QueryUnload(), m_closingWithoutQuestion))
        ui::Form::closeEvent(event);
}

// ---- start-up ----------------------------------------------------------------------------

void frmEntry::Form_Load()
{
    // startUp runs inside the helper, with both flags passed along, so that a start-up that fails
    // can close the window without asking about unsaved entries.
    entry::openOrClose(this, m_openFailed, m_closingWithoutQuestion, [this] { startUp(); });
}

void frmEntry::startUp()
{
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();

    // 1. E-claims mode.
    const bool eclaims = settings.ActivatePhase1_2;
    // Exactly one of the two buttons is visible at a time. With e-claims active, Form 2 can't be
    // printed from here until cmdChkMDR_Click has obtained a number and swapped them back.
    cmdPrintClaim->setVisible(!eclaims);
    cmdChkMDR->setVisible(eclaims);
    lblTrackingNumber->setVisible(eclaims);
    BarCodeWiz1->setVisible(eclaims);
    if (eclaims)
        BarCodeWiz1->setBarcode(mdlMembers::GetTrackingNumber(idNum));

    // 2. The computing user and the per-user charge work tables.
    m_computingUser = mdlMembers::GetComputationUser(idNum);

    // The work table must exist before the computing procedure is called for the same id and user.
    // Both run before LoadInfo, which shows the computed charges for a claim without stored
    // amounts.
    cn().Call(QStringLiteral("Medic_CreateTempTable"), {idNum, m_computingUser});
    const QString trimmedId = idNum.trimmed();
    // The last character alone selects the procedure: "12345" goes to Medic_AutoComputeCharges,
    // while "12345B" and an empty id go to the OP one.
    const bool lastIsDigit = !trimmedId.isEmpty() && trimmedId.back().isDigit();
    cn().Call(lastIsDigit ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
              {idNum, m_computingUser});

    // 3, 4. Placement: centred at the top of the screen.
    if (QScreen *screen = QApplication::primaryScreen())
        move(int(screen->availableGeometry().width() / 2 - width() / 2), 0);
    // Positions are given in twips, 1440 to the inch. At 96 dots per inch that is 15 twips to a
    // pixel, so 2730 and 2940 come to 182 and 196 pixels.
    fraWait->move(ui::twipsToPixels(2730), ui::twipsToPixels(2940));

    // 5. The screen state.
    m_savedOrPrinted = false;
    m_daysPassed = true;
    m_daysCheckText.clear();
    m_tabFocusSkip = true;
    m_memberFound = false;
    m_employerEntry = false;
    // Has to be false before the claim is loaded: GetPatientHistory stops before reading the
    // separate code list once this flag is set.
    m_codesFound = false;
    // The two pending values hold what was asked for while the claim had no row of its own yet.
    // They are emptied here so that nothing from an earlier patient is written with this claim.
    m_pendingTrackingNumber.reset();
    m_pendingFiled.reset();
    lblStatus->clear();

    // 6. The diagnosis grid.
    geDx->setCols(3);
    // The header takes row 0, which leaves 29 lines for diagnoses. The loading loops add rows when
    // a claim has more.
    geDx->setRows(30);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    {
        // Widths are in twips and never based on less than 12000. For 12000 the columns get 500,
        // 9900 and 1500, together 11900, so 100 twips stay free at the right edge.
        const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 12000);
        geDx->setColWidth(0, 500);
        geDx->setColWidth(1, width - 2100);
        geDx->setColWidth(2, 1500);
    }
    entry::numberDiagnosisRows(*geDx);
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(1, 250);
    geDx->setColMaxLength(2, 20);

    // 7. The charges grid.
    entry::setUpChargesGrid(*geCharges, trimmedId);

    // 8. The doctors grid.
    DoctorsGrid_Init();

    // 9. The membership types.
    {
        // Clearing and filling the list changes its current index; without the blocker
        // cmbType_Click would run while the list is still incomplete.
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // Item counts from 1 and the combo box from 0, so type code n sits at index n - 1: code 3
        // is index 2. Loading and LoadSaveInfo both depend on this, which is why the list must be
        // neither sorted nor filtered.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
    }
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);

    // 10. Medical records' final diagnosis.
    cmdMedDiag->setEnabled(GetDiagnosis(idNum));

    // 11, 12. The packages, before the claim: the load reads the stored one.
    LoadPackageList();
    // Kept for the whole session: chosenPackage returns it when no list entry is selected, so a
    // save does not wipe out a package that is no longer active.
    m_storedPackage = QString::number(mdlMembers::GetPackageID(trimmedId));
    SelectSavedPackage(m_storedPackage);

    // 13, 14. The claim, then the package choice applied once.
    LoadInfo(idNum);
    // Called by hand because SelectSavedPackage blocks the name list's signals. It lines up the id
    // list and sets whether the case frame can be used.
    cmbpackage_Click();

    // 15 to 17.
    {
        QSignalBlocker block(chkFiled);
        chkFiled->setChecked(modTemp::IsClaimFiled(idNum));
    }
    txtFooter->setText(GetFooterRemarks(idNum));
    LoadAdmSolvantaType();

    // 18. Tab 0; the focus skip flag waits for the first tab event when there is no change.
    entry::openFirstPage(stMed, [this] {
        stMed_Click(0);
        m_tabFocusSkip = true;
    });

    // 19 to 21.
    if (!settings.isAllowCashMeds)
        chkCashMeds->setVisible(false);
    // Needs the membership type that LoadInfo has just selected, so it cannot move further up.
    if (app::isClient(QStringLiteral("TWZ"))) {
        Medic_GetTransmittalCategory(trimmedId, cmbType->currentText().trimmed());
        fraTrans->setVisible(true);
    }
    if (app::isClient(QStringLiteral("ZPOF"))) {
        ZPOF[0]->setVisible(true);
        ZPOF[1]->setVisible(true);
    }

    // 22.
    CheckConfinementDays();
}

bool frmEntry::outPatient() const
{
    // Only a capital B at the very end makes an id a visit: "12345B" does, "12345b" and "B12345"
    // do not. LoadInfo applies the same rule to the id it is given, so change both together.
    const QString id = IdNum().trimmed();
    return id.endsWith(QLatin1Char('B'));
}

QString frmEntry::chosenPackage() const
{
    // No choice in the id list (the stored package is inactive, or a typed name matches no
    // entry) keeps the stored package.
    const QString id = cmbPackageID->currentIndex() >= 0 ? cmbPackageID->currentText().trimmed() : QString();
    return id.isEmpty() ? m_storedPackage : id;
}

int frmEntry::caseChoice() const
{
    return chosen(optCase);
}

// ---- code letters ------------------------------------------------------------------------

QString frmEntry::GetSex() const
{
    // Only the Female button is asked, so having neither button checked gives the same code as
    // Male.
    return entry::sexCode(optPatFemale->isChecked());
}

QString frmEntry::GetRelationship() const
{
    return entry::relationshipCode(chosen(optRel));
}

QString frmEntry::GetCondition() const
{
    return entry::conditionCode(chosen(optCondition));
}

QString frmEntry::GetCase() const
{
    return entry::caseCode(chosen(optCase));
}

bool frmEntry::GetPTB() const
{
    // True only for a clear Yes. With neither button checked the claim is saved with PTB 0, the
    // same as for No.
    return optPTBYes->isChecked() && !optPTBNo->isChecked();
}

// ---- loading -----------------------------------------------------------------------------

void frmEntry::LoadInfo(const QString &idNum)
{
    const app::HospitalSettings &settings = app::hospital();
    // 1. The total row's label.
    const bool benefitPackage = (app::isClient(QStringLiteral("FJXQW")) || app::isClient(QStringLiteral("TWZ"))) &&
                                cmbPackageID->currentText() != QLatin1String("1");
    // Compares the text of the id list, so the stored package must be selected before LoadInfo
    // runs. With no package selected the text is empty, which also differs from "1", and these two
    // clients then see "Benefit Package" too.
    geCharges->setCellText(6, 0, benefitPackage ? QStringLiteral("Benefit Package") : QStringLiteral("TOTAL"));

    // 2, 3. The kind and the editable pickers.
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    auto client = [](const char *code) { return app::isClient(QString::fromLatin1(code)); };
    const bool dischargeClients = client("KWV") || client("QWFT") || client("TQRW") || client("ZTQ");
    // For an admission the admission date is locked and the discharge can be edited for four
    // clients only; for a visit both dates are open. prefillAdmission and prefillOutPatient lock
    // the discharge date again afterwards for a claim that isn't stored yet.
    if (!visit) {
        dtpAdm->setEnabled(false);
        dpAdmTime->setEnabled(client("KWV"));
        dtpDcr->setEnabled(dischargeClients);
        dpDcrTime->setEnabled(dischargeClients);
    } else {
        dtpAdm->setEnabled(true);
        dpAdmTime->setEnabled(true);
        dtpDcr->setEnabled(true);
        dpDcrTime->setEnabled(dischargeClients || client("TWK") || client("ZVQT"));
    }

    // 4, 5. The stored claim, else the pre-fill.
    ClaimInfo &claim = ClaimInfo::instance();
    // A stored claim wins over the admission or visit record. For a new visit the record has to
    // open successfully; if it doesn't, nothing is filled in and the boxes stay as they were.
    if (claim.Load(IdNum())) {
        loadStoredClaim(visit);
    } else if (!visit) {
        prefillAdmission();
    } else if (PatientLib::clsPatient::instance().OutPatient().OpenOutPatient(IdNum())) {
        prefillOutPatient();
    }
    (void)settings;
}

void frmEntry::showDaysFromPickers()
{
    // Set both date pickers before calling this. Writing the text also fires txtDays_Change, which
    // clears or sets the red marking.
    txtDays->setText(QString::number(entry::calendarDays(dtpAdm->date(), dtpDcr->date())));
}

void frmEntry::writeTotals()
{
    entry::writeChargeTotals(*geCharges);
}

// Shows the claim that ClaimInfo has just loaded. The relationship is chosen after the patient's
// boxes are filled and before the member is shown: choosing Self can copy the patient into the
// member boxes, and the stored member has to overwrite that copy.
void frmEntry::loadStoredClaim(bool visit)
{
    ClaimInfo &claim = ClaimInfo::instance();
    const app::HospitalSettings &settings = app::hospital();
    const QString idNum = IdNum();

    txtPatInfo[0]->setText(claim.IdNum);
    txtPatInfo[1]->setText(claim.HospitalNumber);
    dtpAdm->setDate(claim.AdmissionDate.date());

    if (!visit) {
        const QString record = mdlMembers::LoadDischargeDate(idNum);
        const QString stored = claim.DischargeDate();
        QDateTime shown;
        // Settles a difference between the claim's discharge and the patient record's. If the
        // claim's is valid and not before the admission, QWFT keeps it and other clients take the
        // record's when there is one. With a claim saying 03/05, an admission on 03/01 and a
        // record saying 03/06, QWFT shows 03/05 and the others 03/06. A claim date before the
        // admission is dropped for the record's or, without one, the current time.
        if (record == stored) {
            shown = values::parseDateTime(stored);
        } else if (claim.dischargeDateTime().isValid() && claim.dischargeDateTime() >= claim.AdmissionDate) {
            shown = app::isClient(QStringLiteral("QWFT")) || record.isEmpty() ? values::parseDateTime(stored)
                                                                              : values::parseDateTime(record);
        } else {
            shown = record.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(record);
        }
        if (shown.isValid()) {
            dtpDcr->setDate(shown.date());
            dpDcrTime->setTime(shown.time());
            // Remembered apart from the time picker, because LoadSaveInfo stores this time, and
            // not the picker's, for an admission of any client but QWFT.
            m_dischargeTime = shown.time();
        }
        dpAdmTime->setTime(claim.AdmissionDate.time());
    } else {
        dpAdmTime->setTime(claim.AdmissionDate.time());
        // A stored time of exactly noon is replaced by the visit's recorded time, provided that
        // text is a valid HH:mm:ss. Otherwise noon stays, so a visit that really began at 12:00:00
        // is still shown correctly when no other time is on record.
        if (dpAdmTime->time().toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QString visitTime = mdlMembers::GetAdmissionTime(idNum);
            const QTime t = QTime::fromString(visitTime, QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                dpAdmTime->setTime(t);
        }
        // The text 01/01/1900 means that the claim has no discharge. The admission date is then
        // shown as the discharge date, and the time picker is left as it was.
        if (claim.DischargeDate() != QLatin1String("01/01/1900")) {
            dtpDcr->setDate(claim.dischargeDateTime().date());
            dpDcrTime->setTime(claim.dischargeDateTime().time());
        } else {
            dtpDcr->setDate(claim.AdmissionDate.date());
        }
    }

    // Days.
    const int storedDays = settings.IsAllowEditPatientDays ? GetPatientDays(idNum) : 0;
    if (storedDays >= 1)
        txtDays->setText(QString::number(storedDays));
    else
        showDaysFromPickers();

    // Patient fields.
    txtPatInfo[2]->setText(claim.PatientLastName);
    txtPatInfo[8]->setText(claim.PatientFirstName);
    txtPatInfo[9]->setText(claim.PatientMiddleName);
    txtPatInfo[3]->setText(claim.Street);
    txtPatInfo[4]->setText(claim.Barangay);
    txtPatInfo[5]->setText(claim.ZipCode);
    txtPatInfo[6]->setText(claim.Town());
    // A stored type without a place in the list gives a negative position and is shown as no type.
    // LoadSaveInfo recognises that state and keeps the stored code.
    const int typePosition = entry::memberTypePosition(claim.Member().MemberType, cmbType->count());
    if (typePosition >= 0)
        cmbType->setCurrentIndex(typePosition);
    else
        cmbType->setCurrentIndex(-1);
    (claim.Sex == QLatin1String("F") ? optPatFemale : optPatMale)->setChecked(true);
    const int rel = entry::relationshipIndex(claim.Relationship);
    if (rel >= 0)
        choose(optRel, rel);
    if (visit)
        fraCondition->setEnabled(true);
    const int condition = entry::conditionIndex(claim.Condition);
    if (condition >= 0)
        choose(optCondition, condition);
    const int caseIdx = entry::caseIndex(claim.CaseType);
    if (caseIdx >= 0)
        choose(optCase, caseIdx);
    (claim.PTB != 0 ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(claim.Age);

    // Member and employer.
    ClaimMember &member = claim.Member();
    entry::showStoredMember(memberBoxes(), member, optRel[0]->isChecked());

    // Diagnoses.
    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    // An empty admitting diagnosis on the claim is filled from the admission record, for
    // admissions only. The next save then stores it with the claim.
    if (!visit && txtAdmDx->text().trimmed().isEmpty())
        txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(idNum));
    if (!visit && app::isClient(QStringLiteral("ZURKA")))
        GetPatientHistory();
    DiagnosisList &list = claim.Diagnosis().FinalList();
    // Medical records' diagnoses go in before the claim's own lines, which then overwrite rows 1
    // to n. Rows after n keep what came from medical records, and the next save picks them up from
    // the grid.
    if (visit && list.Count() == 0)
        GetPatientHistory();
    const int lines = visit ? std::min(list.Count(), 5) : list.Count();
    for (int i = 1; i <= lines; ++i) {
        if (i >= geDx->Rows()) {
            geDx->setRows(i + 1);
            entry::numberDiagnosisRows(*geDx);
        }
        const DiagnosisItem &item = list.Item(i);
        geDx->setCellText(i, 1, item.Text);
        geDx->setCellText(i, 2, item.ICDCode);
    }

    // Cash medicines.
    if (settings.isAllowCashMeds)
        chkCashMeds->setChecked(mdlMembers::IsCashMeds(idNum));

    // Charges.
    ClaimCharges &charges = claim.Charges();
    // Amounts entered on the claim are preferred; the computed charges are shown only when there
    // are none.
    if (charges.Amounts().Load(idNum))
        entry::showClaimAmounts(*geCharges, charges.Amounts(), LoadedAmount);
    else
        entry::showComputedAmounts(*geCharges, charges.Actual(), LoadedAmount);
    writeTotals();

    // Doctors: a fifth of a role has no row and stays as stored.
    const std::pair<DoctorRole, DoctorList *> roles[] = {
        {DoctorRole::Physician, &claim.Doctors().Physicians()},
        {DoctorRole::Surgeon, &claim.Doctors().Surgeons()},
        {DoctorRole::Anesthesiologist, &claim.Doctors().Anesthesiologists()},
    };
    for (const auto &[role, doctors] : roles) {
        // The list position k decides the row, so a doctor without a code still uses up a place:
        // the row keeps only its empty code and the next doctor does not move up.
        for (int k = 1; k <= std::min(doctors->Count(), 4); ++k) {
            const DoctorItem &d = doctors->Item(k);
            const int row = doctorRow(role, k);
            geDoctors->setCellText(row, 1, d.DoctorCode);
            if (d.DoctorCode.isEmpty())
                continue;
            geDoctors->setCellText(row, 2, d.DoctorName);
            if (d.ActualPF > values::Money{})
                geDoctors->setCellText(row, 3, positivePlain(d.ActualPF));
            if (d.InsurerPF > values::Money{})
                geDoctors->setCellText(row, 4, positivePlain(d.InsurerPF));
            if (d.PatientPF > values::Money{})
                geDoctors->setCellText(row, 5, positivePlain(d.PatientPF));
            geDoctors->setCellText(row, 6, d.Services);
            const QDateTime date = role == DoctorRole::Surgeon ? d.Extra() : d.DatePerformed;
            // An invalid date is shown as 01/01/1900 and not left blank. saveDoctorRows uses the
            // same text when it meets an empty cell.
            geDoctors->setCellText(row, 7,
                                   date.isValid() ? values::formatDate(date, QStringLiteral("mm/dd/yyyy"))
                                                  : QStringLiteral("01/01/1900"));
        }
    }
    // Cardiologists are not among the three doctor lists read above; they have their own
    // procedures for loading and for saving.
    LoadCardiologists();
    GetRVSInfo(true);
}

void frmEntry::prefillAdmission()
{
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    const QString idNum = IdNum();
    adm.OpenAdmission(idNum);
    // Without an admission record nothing is filled in, and the earlier contents of the boxes
    // remain.
    if (!adm.Found())
        return;
    txtPatInfo[0]->setText(adm.IDNumber);
    txtPatInfo[1]->setText(adm.HospitalNumber);
    dtpAdm->setDate(adm.AdmissionDate.date());
    dpAdmTime->setTime(adm.AdmissionDate.time());
    const QString discharge = mdlMembers::LoadDischargeDate(idNum);
    // A patient who isn't discharged yet gets the current date and time, so the day count runs up
    // to today.
    const QDateTime dcr = discharge.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(discharge);
    dtpDcr->setDate(dcr.date());
    dpDcrTime->setTime(dcr.time());
    m_dischargeTime = dcr.time();
    // Overrides what LoadInfo allowed for some clients: while the claim is not stored, the
    // discharge date can't be changed. The time picker keeps the state it was given there.
    dtpDcr->setEnabled(false);
    showDaysFromPickers();

    const PatientLib::PatientPerson &p = adm.Patient;
    entry::showPatientPerson(txtPatInfo, optPatFemale, optPatMale, p);
    choose(optRel, -1);
    choose(optCondition, adm.Condition == QLatin1String("4") ? 1 : 0);

    // GetCaseType fills m_storedPTB as a side effect, and only if the patient has a computation.
    // Clear it first, or the PTB choice below would be made from an older value.
    m_storedPTB.clear();
    choose(optCase, entry::caseIndex(GetCaseType()));
    (m_storedPTB == QLatin1String("N") ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(p.Age);
    const int type = mdlMembers::GetMemberType(idNum);
    // Type codes count from 1, so code 3 selects index 2. Zero or a code beyond the list selects
    // nothing.
    cmbType->setCurrentIndex(type >= 1 && type <= cmbType->count() ? type - 1 : -1);

    ClaimMember &member = ClaimInfo::instance().Member();
    // The member is looked up by the number kept on the patient. A blank number is not looked up,
    // and either way a miss clears the member boxes so that no earlier member stays visible.
    if (!p.SSSGSIS.trimmed().isEmpty() && member.Load(p.SSSGSIS))
        entry::showMember(memberBoxes(), member);
    else
        entry::clearMember(memberBoxes(), false);

    txtAdmDx->setText(adm.History.AdmittingDiagnosis);
    GetPatientHistory();
    entry::showHemodialysisDiagnosis(idNum, *geDx, txtAdmDx);

    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    if (actual.Load(idNum))
        entry::showComputedAmounts(*geCharges, actual, DoctorFee);
    writeTotals();

    // The call returns only whether something was found; the relationship itself is left in
    // mdlMembers::state() and must be read before another call can replace it. With no result the
    // buttons stay cleared, as set above.
    if (mdlMembers::LoadRelationship(idNum.trimmed(), QString()))
        choose(optRel, entry::foundRelationshipIndex(mdlMembers::state().currentRelationship));
    GetRVSInfo(false);
    // Needs the date pickers, which are already filled at this point: the date range of the doctor
    // list is taken from them.
    prefillDoctors(false, adm.AttendingDoctor1.code, adm.AttendingDoctor1.CompleteName, adm.DischargeDate);
}

void frmEntry::prefillOutPatient()
{
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    const QString idNum = IdNum();
    txtPatInfo[0]->setText(visit.IDNumber);
    txtPatInfo[1]->setText(visit.HospitalNumber);
    dtpAdm->setDate(visit.AdmissionDate.date());
    dpAdmTime->setTime(visit.AdmissionDate.time());
    // A visit begins and ends on the same date here. The time of discharge is taken over only for
    // a visit with an ER flag and a valid discharge.
    dtpDcr->setDate(visit.AdmissionDate.date());
    if (!modTemp::GetERFlag(idNum).isEmpty() && visit.DischargeDate.isValid())
        dpDcrTime->setTime(visit.DischargeDate.time());
    dtpDcr->setEnabled(false);

    const PatientLib::PatientPerson &p = visit.Patient;
    entry::showPatientPerson(txtPatInfo, optPatFemale, optPatMale, p);
    choose(optRel, -1);
    // The condition can't be chosen for a new visit and is fixed as Discharged. Once the claim is
    // stored, loadStoredClaim opens the frame again.
    fraCondition->setEnabled(false);
    choose(optCondition, 0);

    m_storedPTB.clear();
    choose(optCase, entry::caseIndex(GetCaseType()));
    (m_storedPTB == QLatin1String("N") ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(p.Age);
    const int type = mdlMembers::GetMemberType(idNum);
    cmbType->setCurrentIndex(type >= 1 && type <= cmbType->count() ? type - 1 : -1);

    // The employer number is filled too, so that the save keeps the member's employer.
    ClaimMember &member = ClaimInfo::instance().Member();
    if (!p.SSSGSIS.trimmed().isEmpty() && member.Load(p.SSSGSIS))
        entry::showMember(memberBoxes(), member);
    else
        entry::clearMember(memberBoxes(), false);

    txtAdmDx->clear();
    GetPatientHistory();
    entry::showHemodialysisDiagnosis(idNum, *geDx, txtAdmDx);

    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    if (actual.Load(idNum))
        entry::showComputedAmounts(*geCharges, actual, DoctorFee);
    writeTotals();

    if (mdlMembers::LoadRelationship(idNum.trimmed(), QString()))
        choose(optRel, entry::foundRelationshipIndex(mdlMembers::state().currentRelationship));
    GetRVSInfo(false);
    // A visit has no attending doctor to hand over, so the code, the name and the discharge stay
    // empty.
    prefillDoctors(true, {}, {}, {});
}

void frmEntry::loadDoctorRow(int row)
{
    // Only the row and the patient are passed on, not the doctor. Call this straight after a
    // successful DoctorLookup Find, as LoadCardiologists does.
    entry::showListedDoctor(*geDoctors, row, IdNum(), &values::val);
}

void frmEntry::prefillDoctors(bool visit, const QString &attendingCode, const QString &attendingName,
                              const QDateTime &admissionDischarge)
{
    entry::fillListedDoctors(
        cn(), *geDoctors, visit ? entry::ListedDoctors::NewVisit : entry::ListedDoctors::NewAdmission,
        {IdNum(), dtpAdm->date(), dtpDcr->date(), attendingCode, attendingName, admissionDischarge}, &placeListed);
}

void frmEntry::LoadDoctorInfo()
{
    // Fills the grid again after the order of the doctors was changed. The same helper as for the
    // pre-fill does the work, but with the reload placing and without an attending doctor.
    entry::fillListedDoctors(cn(), *geDoctors, entry::ListedDoctors::Reload,
                             {IdNum(), dtpAdm->date(), dtpDcr->date(), {}, {}, {}}, &placeListed);
}

void frmEntry::LoadCardiologists()
{
    // The claim's cardiologists as the shared cardiologist list reads them.
    db::Recordset r = cn().Call(QStringLiteral("Medic_DoctorInfo"), {IdNum(), QStringLiteral("C")});
    if (!r.Eof()) {
        int k = 0;
        for (r.MoveFirst(); !r.Eof() && k < 4; r.MoveNext()) {
            // The counter goes up even for a row without a code, so the k-th stored cardiologist
            // always lands in the k-th cardiologist row: 3, 7, 11 or 15. More than four are not
            // shown.
            const int row = doctorRow(DoctorRole::Cardiologist, ++k);
            const QString code = r.text(QStringLiteral("DocCode"));
            geDoctors->setCellText(row, 1, code);
            if (code.isEmpty())
                continue;
            geDoctors->setCellText(row, 2, r.text(QStringLiteral("DoctorName")));
            const char *fees[] = {"ActualPF", "SolvantaPF", "PatientPF"};
            for (int f = 0; f < 3; ++f) {
                const values::Money fee = values::Money::fromVariant(r.Fields(QString::fromLatin1(fees[f])));
                if (fee > values::Money{})
                    geDoctors->setCellText(row, 3 + f, values::plainNumber(fee));
            }
            geDoctors->setCellText(row, 6, r.text(QStringLiteral("ServicePerformed")));
            geDoctors->setCellText(row, 7,
                                   values::formatDate(db::toDateTime(r.Fields(QStringLiteral("DatePerformed"))),
                                                      QStringLiteral("mm/dd/yyyy")));
        }
        return;
    }
    // Listed cardiologists go to their code's row; a repeated code keeps the first one's row.
    db::Recordset list = cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    std::set<int> filled;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        const int row = singleEntry::cardiologistRow(list.text(QStringLiteral("DocType")));
        if (row == 0 || filled.count(row) != 0)
            continue;
        // Marked before the doctor is looked up, so a second entry with the same code is skipped
        // even when the first one's doctor isn't found.
        filled.insert(row);
        if (!DoctorLookup::instance().Find(list.text(QStringLiteral("DoctorID"))))
            continue;
        loadDoctorRow(row);
    }
}

// Does two things: it returns the case type and stores the PTB letter of the same computation in
// m_storedPTB. Without a computation the letter stays untouched and the type is "O", as it is for
// a blank type.
QString frmEntry::GetCaseType()
{
    const std::optional<entryQueries::ComputationCase> c = entryQueries::computationCase(cn(), IdNum());
    QString caseType;
    if (c) {
        caseType = c->caseType;
        m_storedPTB = c->isPTB;
    }
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

void frmEntry::GetRVSInfo(bool found)
{
    // A stored claim has the values in its own row, including the illness code. A new claim can
    // only take the procedure scale from its computation, and its illness code box is left as it
    // is.
    if (found) {
        const entryQueries::PatientColumns c = entryQueries::patientColumns(cn(), IdNum());
        if (!c.found)
            return;
        txtRVS->setText(c.rvs.trimmed());
        txtIllnessCode->setText(c.illnessCode);
        return;
    }
    if (const std::optional<QString> rvs = entryQueries::computationRvs(cn(), IdNum()))
        txtRVS->setText(rvs->trimmed());
}

bool frmEntry::GetDiagnosis(const QString &idNum)
{
    return !cn().Call(QStringLiteral("Medic_GetDiagnosis"), {idNum.trimmed()}).Eof();
}

void frmEntry::SplitDiagnosis(QString text)
{
    // For client TWK the text may contain codes as well, and the helper reports through
    // m_codesFound whether it found some. For the others the flag stays as it was.
    if (app::isClient(QStringLiteral("TWK")))
        entry::SplitDiagnosisTextWithCodes(*geDx, text, m_codesFound);
    else
        entry::SplitDiagnosisText(*geDx, text);
}

void frmEntry::GetPatientHistory()
{
    if (!app::isClient(QStringLiteral("ZTQ"))) {
        if (const std::optional<QString> text = entryQueries::medicalRecordsDiagnosis(cn(), IdNum()))
            SplitDiagnosis(*text);
    }
    // Codes taken from the diagnosis text count for more than the separate list, which would
    // overwrite column 2 row by row.
    if (m_codesFound)
        return;
    db::Recordset r = cn().Call(QStringLiteral("Medic_GetDiagnosisNew"), {IdNum().trimmed()});
    int k = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        ++k;
        // Codes are matched to the texts by position alone: the k-th code goes into row k,
        // whatever text stands there.
        if (k >= geDx->Rows()) {
            geDx->setRows(k + 1);
            entry::numberDiagnosisRows(*geDx);
        }
        geDx->setCellText(k, 2, r.text(QStringLiteral("ICDCode")).trimmed());
    }
}

void frmEntry::LoadPackageList()
{
    // Both lists change at every step below. The blockers keep cmbpackage_Change from matching
    // positions while one list is an item ahead of the other.
    QSignalBlocker a(cmbPackage);
    QSignalBlocker b(cmbPackageID);
    cmbPackage->clear();
    cmbPackageID->clear();
    for (const entryQueries::PackageRow &p : entryQueries::activePackages(cn())) {
        cmbPackageID->addItem(p.id);
        cmbPackage->addItem(p.name);
    }
    // Qt makes the first item added to an empty list the current one. Taking the selection away
    // again keeps the first package from looking like the clerk's choice and from being saved as
    // such.
    cmbPackage->setCurrentIndex(-1);
    cmbPackage->setEditText(QString());
    cmbPackageID->setCurrentIndex(-1);
}

void frmEntry::SelectSavedPackage(const QString &packageId)
{
    // The stored id's own entry, in both lists: two packages of one name stay apart.
    if (const std::optional<entryQueries::PackageRow> p = entryQueries::activePackage(cn(), packageId)) {
        // Found by id and then applied to both lists by position, which is why the name list's
        // signals can be blocked. A stored package that is no longer active leaves both lists
        // without a selection.
        const int index = cmbPackageID->findText(p->id);
        QSignalBlocker a(cmbPackage);
        cmbPackageID->setCurrentIndex(index);
        cmbPackage->setCurrentIndex(index);
    }
}

int frmEntry::GetPatientDays(const QString &idNum)
{
    return entryQueries::patientColumns(cn(), idNum).patientDays;
}

QString frmEntry::GetFooterRemarks(const QString &idNum)
{
    return entry::footerRemarks(cn(), idNum);
}

void frmEntry::LoadAdmSolvantaType()
{
    const entry::AdmittingType type = entry::admittingType(cn(), IdNum());
    txtMedCode->setText(type.code);
    txtMedDescription->setText(type.description);
}

void frmEntry::Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType)
{
    entry::showTransmittalCategory(cn(), idNum, fraTrans, optOptions, cmbType->currentText(), memberType);
}

// ---- saving ------------------------------------------------------------------------------

void frmEntry::txtDays_Change()
{
    QString text = txtDays->text();
    // Only trailing spaces are removed, which is enough to treat a box full of blanks as empty. A
    // count of 0 is text and passes.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const bool empty = text.isEmpty();
    const QString colour = empty ? QStringLiteral("color: red;") : QString();
    fraDays->setStyleSheet(empty ? QStringLiteral("QGroupBox { color: red; }") : QString());
    lblDays->setStyleSheet(colour);
    if (empty) {
        // Only the failure is recorded here; nothing in this method turns the flag back on. Ask
        // through CheckConfinementDays, which resets it first, or an old failure would still count
        // after the box was filled.
        m_daysPassed = false;
        m_daysCheckText = QStringLiteral("(Confinement Days)");
    }
}

void frmEntry::CheckConfinementDays()
{
    m_daysPassed = true;
    txtDays_Change();
}

// What Save and Print Form 2 check before anything is written: the confinement days (Save),
// the two outside amounts, and every "Date Performed" cell that the save converts.
bool frmEntry::checkBeforeWriting(bool checkDays)
{
    const QString title = QStringLiteral("MESSAGE");
    if (checkDays) {
        CheckConfinementDays();
        if (!m_daysPassed) {
            ui::msgBox(QStringLiteral("Unable to save. Please check ") + m_daysCheckText + QStringLiteral("!"),
                       ui::OKOnly | ui::Information, title);
            return false;
        }
    }
    // Rows that the save converts: every claim-record doctor row that is new to the record or
    // filled, and the rows saved by procedure, whose empty cell means none.
    ClaimDoctors &doctors = ClaimInfo::instance().Doctors();
    for (int row = 1; row <= 16; ++row) {
        const QString cell = geDoctors->cellText(row, 7).trimmed();
        if (cell.isEmpty())
            continue;
        const DoctorRole role = entry::roleOfRow(row);
        const int k = entry::orderOfRow(row);
        // Must match LoadSaveInfo, which takes over the date of an existing first or second
        // physician only if the cell begins with a digit. "none" passes and the stored date stays;
        // "99/99/2020" goes on to the check below.
        if (role == DoctorRole::Physician && k <= 2 && k <= doctors.Physicians().Count() && !cell.at(0).isDigit())
            continue; // an existing physician's cell that is no date keeps the stored date
        // The saving methods dereference the optional from performedDateTime without testing it.
        // Each non-empty cell they convert therefore has to pass here first, and a new column or
        // row that they convert must be added to this check.
        if (!entry::performedDateTime(cell)) {
            ui::msgBox(QStringLiteral("Unable to save. Please check (Date Performed)!"), ui::OKOnly | ui::Information,
                       title);
            stMed->setCurrentIndex(3);
            return false;
        }
    }
    return true;
}

void frmEntry::cmdSave_Click()
{
    if (!app::validateUser(QStringLiteral("Save CF2")))
        return;
    if (!checkBeforeWriting(true))
        return;
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();
    {
        ui::BusyCursor busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        try {
            db::Transaction tx(cn()); // the claim and every statement after it, or nothing
            // The order counts: the widgets are copied into ClaimInfo first, then the claim is
            // saved, and only then come the statements that need the claim's row, beginning with
            // the pending columns.
            LoadSaveInfo();
            ClaimInfo::instance().Save();
            writePendingClaimColumns();
            SaveDiagnosis();
            SavePhysician();
            SaveCardiologist();
            lblStatus->clear();
            SaveFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
            if (app::isClient(QStringLiteral("TWK")))
                cn().Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                          {idNum, modTemp::GetUserName(employeeCode()), QStringLiteral("3"),
                           txtMemNumber->text().trimmed(), employeeCode()});
            if (settings.isAllowCashMeds)
                entryQueries::setCashMeds(cn(), idNum, chkCashMeds->isChecked());
            entryQueries::setIllnessAndRvs(cn(), idNum, txtIllnessCode->text().trimmed(), txtRVS->text().trimmed());
            entryQueries::setPackages(cn(), idNum.trimmed(), chosenPackage(), QString());
            if (settings.IsAllowEditPatientDays)
                entryQueries::setPatientDays(cn(), idNum, entry::patientDaysToStore(txtDays->text()));
            if (app::isClient(QStringLiteral("TWZ")))
                UpdateTransmittalCategory(idNum);
            tx.commit();
        } catch (const std::exception &e) {
            // By now the transaction object has been destroyed without a commit. The wait cursor
            // is taken away before the message box, so the clerk can answer it normally. The
            // window stays open with all entries and still counts as unsaved.
            lblStatus->clear();
            QApplication::restoreOverrideCursor();
            ui::showError(e);
            return;
        }
    }
    // Has to be set before accept, which ends in done and would otherwise ask whether to close the
    // form.
    m_savedOrPrinted = true;
    accept();
}

void frmEntry::writePendingClaimColumns()
{
    // What E-Claims or "Already Filed" asked for before the claim had its row.
    const QString idNum = IdNum();
    if (m_pendingTrackingNumber)
        entryQueries::setTrackingNumber(cn(), idNum.trimmed(), *m_pendingTrackingNumber);
    // The optional has three states: empty means the box was not clicked, while true and false are
    // both real answers that must be written.
    if (m_pendingFiled)
        cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {idNum, *m_pendingFiled ? 1 : 0});
}

void frmEntry::cmdPrintClaim_Click()
{
    cmdPrint_Click();
}

// Saves like cmdSave_Click but leaves the window open, then hands over to the Form 2 screen. The
// confinement days are not checked on this path.
void frmEntry::cmdPrint_Click()
{
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();
    if (!app::validateUser(QStringLiteral("Print CF2")))
        return;
    if (!checkBeforeWriting(false))
        return;
    // Shared by the two stages below, saving and printing. A database error is shown with its own
    // message, any other exception with its general text.
    auto fail = [this](const std::exception &e) {
        lblStatus->clear();
        QApplication::restoreOverrideCursor();
        const QString text = dynamic_cast<const db::Error *>(&e) ? static_cast<const db::Error &>(e).message()
                                                                 : QString::fromLocal8Bit(e.what());
        ui::msgBox(text, ui::OKOnly);
    };
    const QString payee =
        optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
    const QString pay = optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
    {
        ui::BusyCursor busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        try {
            db::Transaction tx(cn());
            LoadSaveInfo();
            ClaimInfo::instance().Save();
            writePendingClaimColumns();
            SavePhysician();
            SaveDiagnosis();
            SaveCardiologist();
            if (settings.isAllowCashMeds)
                entryQueries::setCashMeds(cn(), idNum, chkCashMeds->isChecked());
            entryQueries::setIllnessAndRvs(cn(), idNum, txtIllnessCode->text().trimmed(), txtRVS->text().trimmed());
            ClaimInfo::instance().AfterSave(idNum, employeeCode());
            SaveFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
            entryQueries::setPackages(cn(), idNum.trimmed(), chosenPackage(), QString());
            if (settings.IsAllowEditPatientDays)
                entryQueries::setPatientDays(cn(), idNum, entry::patientDaysToStore(txtDays->text()));
            tx.commit();
            // Emptied only after the commit. If the transaction fails, both values must still be
            // there for the next attempt; if they stayed after a success, a later save would write
            // them again over newer values.
            m_pendingTrackingNumber.reset();
            m_pendingFiled.reset();
        } catch (const std::exception &e) {
            fail(e);
            return;
        }
    }
    // From here on the claim is stored, so closing asks no more, even if the printing below fails.
    m_savedOrPrinted = true;
    try {
        // The conditions are ordered so that the question appears only for client TWK and only
        // while the form isn't marked as printed.
        if (app::isClient(QStringLiteral("TWK")) && !mdlMembers::IsForm2Printed(idNum) &&
            ui::msgBox(QStringLiteral("Do you want to delete this patient to the Unprinted List"), ui::YesNo,
                       QStringLiteral("OPTION")) == ui::Answer::Yes)
            entryQueries::setForm2Printed(cn(), idNum);
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        platform::setUserSetting(QStringLiteral("printTrackingNumberForm2"), QStringLiteral("1"));
        const bool maternity = chkMaternity->isChecked();
        // The Form 2 screen gets part of its options through modTemp's shared state and not as
        // arguments. All of it must be set before the screen is opened, including the empty
        // procedure dates, so that nothing from an earlier print remains.
        modTemp::setProcedureDates(QString());
        modTemp::setPayeeOption(payee);
        modTemp::setPayOption(pay);
        modTemp::form2().preprinted = false;
        modTemp::form2().maternity = maternity;
        screenRequests::open({screens::modTemp_PrintForm2,
                              {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                               {QStringLiteral("Kind"), maternity ? 5 : 3},
                               {QStringLiteral("HideDoctors"), true}},
                              true});
        lblStatus->clear();
    } catch (const std::exception &e) {
        fail(e);
    }
}

// Copies the widgets into ClaimInfo, which the callers then save. It is not limited to memory,
// though: its last statement writes the case type to the computation, so it has to run inside the
// caller's transaction.
void frmEntry::LoadSaveInfo()
{
    ClaimInfo &claim = ClaimInfo::instance();
    const QString idNum = IdNum();
    claim.IdNum = txtPatInfo[0]->text().isEmpty() ? idNum : txtPatInfo[0]->text();
    claim.HospitalNumber = txtPatInfo[1]->text();
    claim.PatientLastName = txtPatInfo[2]->text();
    claim.PatientFirstName = txtPatInfo[8]->text();
    claim.PatientMiddleName = txtPatInfo[9]->text();
    ClaimMember &member = claim.Member();
    member.MemberNumber = txtMemNumber->text();

    const QDateTime admission(dtpAdm->date(), dpAdmTime->time());
    // Asks for digits only, which is stricter than the rule in LoadInfo: "12345" takes this
    // branch, while "A12345" is loaded as an admission but saved through the else branch, with the
    // time shown in the picker.
    if (values::isAllDigits(claim.IdNum.trimmed())) {
        // The discharge takes the time picker's time for client QWFT; others keep the time the
        // discharge was loaded with.
        const QTime time = app::isClient(QStringLiteral("QWFT")) ? dpDcrTime->time() : m_dischargeTime;
        claim.setDischargeDate(mdlMembers::dateTimeText(QDateTime(dtpDcr->date(), time)));
        claim.AdmissionDate = admission;
    } else {
        claim.AdmissionDate = admission;
        claim.setDischargeDate(dtpDcr->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') +
                               dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")));
    }

    claim.Relationship = GetRelationship();
    claim.Condition = GetCondition();
    claim.CaseType = GetCase();
    claim.PTB = GetPTB() ? 1 : 0;
    claim.Sex = GetSex();
    claim.Age = entry::ageToStore(txtPatInfo[7]->text());
    claim.Encoder().User().EmployeeCode = employeeCode();
    claim.Street = txtPatInfo[3]->text();
    claim.Barangay = txtPatInfo[4]->text();
    claim.ZipCode = txtPatInfo[5]->text();
    claim.Diagnosis().AdmittingDiagnosis = txtAdmDx->text();
    // A type without a list entry was shown as no type: the stored code stays.
    if (cmbType->currentIndex() >= 0 || member.MemberType.trimmed().isEmpty())
        member.MemberType = QString::number(cmbType->currentIndex() + 1);
    member.LastName = txtMember[0]->text();
    member.FirstName = txtMember[7]->text();
    member.MiddleName = txtMember[8]->text();
    member.Street = txtMember[1]->text();
    member.Barangay = txtMember[2]->text();
    member.ZipCode = txtMember[3]->text();
    member.Employer().EmployerNumber = txtEmplrNumber->text();
    member.BirthDate = dtpBday->date();
    member.Employer().EmployerName = txtMember[5]->text();
    member.Employer().EmployerAddress = txtMember[6]->text();

    entry::transferDiagnoses(*geDx, claim.Diagnosis().FinalList());
    // An amount cell is read by the number it begins with, up to any comma.
    entry::transferCharges(*geCharges, claim.Charges().Amounts(), &values::val);

    // The number is how many rows of the role are saved through the claim. Only two physicians
    // are; the third and fourth, in rows 9 and 13, are written by SavePhysician.
    const std::tuple<DoctorRole, DoctorList *, int> roles[] = {
        {DoctorRole::Physician, &claim.Doctors().Physicians(), 2},
        {DoctorRole::Surgeon, &claim.Doctors().Surgeons(), 4},
        {DoctorRole::Anesthesiologist, &claim.Doctors().Anesthesiologists(), 4},
    };
    DoctorLookup &master = DoctorLookup::instance();
    for (const auto &[role, list, members] : roles) {
        const int count = list->Count();
        for (int k = 1; k <= members; ++k) {
            const int row = doctorRow(role, k);
            // Moves the shared doctor lookup to this row's code. The name and the two doctor texts
            // stored below come from there and not from the name cell.
            master.Find(geDoctors->cellText(row, 1).trimmed());
            auto fee = [&](int col) { return values::Money::fromDouble(values::val(geDoctors->cellText(row, col))); };
            const QString dateCell = geDoctors->cellText(row, 7).trimmed();
            // The count was taken before the loop, so missing places are added in order, even for
            // empty rows, and place k keeps belonging to the same row. With one surgeon stored, k
            // = 1 updates that item and 2 to 4 are added.
            if (count < k) {
                QDateTime date = role == DoctorRole::Physician ? noDate() : zeroDateTime();
                if (!dateCell.isEmpty())
                    date = *entry::performedDateTime(dateCell);
                list->Add(k, geDoctors->cellText(row, 1), master.DoctorName(), geDoctors->cellText(row, 6), date,
                          fee(3), fee(4), fee(5), master.DoctorText1(), master.DoctorText2());
                continue;
            }
            DoctorItem &d = list->Item(k);
            d.DoctorName = master.DoctorName();
            d.DoctorCode = geDoctors->cellText(row, 1);
            d.Services = geDoctors->cellText(row, 6);
            // What an empty or odd date cell does depends on the role. A physician's stored date
            // is replaced only by a cell that begins with a digit, a surgeon's by any non-empty
            // cell, and an anesthesiologist's is reset to NoDate when the cell is empty.
            if (role == DoctorRole::Physician) {
                if (!dateCell.isEmpty() && dateCell.at(0).isDigit())
                    d.DatePerformed = *entry::performedDateTime(dateCell);
            } else if (role == DoctorRole::Surgeon) {
                if (!dateCell.isEmpty())
                    d.DatePerformed = *entry::performedDateTime(dateCell);
            } else {
                d.DatePerformed = dateCell.isEmpty() ? noDate() : *entry::performedDateTime(dateCell);
            }
            d.ActualPF = fee(3);
            d.InsurerPF = fee(4);
            d.PatientPF = fee(5);
            d.DoctorText1 = master.DoctorText1();
            d.DoctorText2 = master.DoctorText2();
        }
    }
    // Goes to the database at once and not with ClaimInfo's Save; GetCaseType reads the case type
    // from the computation when a claim is pre-filled.
    entryQueries::setComputationCaseType(cn(), idNum, GetCase());
}

void frmEntry::SaveDiagnosis()
{
    entry::saveDiagnosisLines(cn(), txtPatInfo[0]->text(), *geDx);
}

// Writes doctor rows through a procedure instead of the claim. The grid row goes along as the last
// argument, and rows without a doctor are sent too, so a cleared row reaches the database as well.
// Dates must have passed checkBeforeWriting; an empty one is sent as 01/01/1900.
void frmEntry::saveDoctorRows(const QString &procedure, std::initializer_list<int> rows)
{
    for (int row : rows) {
        const QString dateCell = geDoctors->cellText(row, 7).trimmed();
        const QString date = dateCell.isEmpty()
                                 ? QStringLiteral("01/01/1900")
                                 : entry::performedDateTime(dateCell)->toString(QStringLiteral("MM/dd/yyyy"));
        cn().Call(procedure, {txtPatInfo[0]->text(), geDoctors->cellText(row, 1), geDoctors->cellText(row, 6), date,
                              values::plainNumber(values::val(geDoctors->cellText(row, 3))),
                              values::plainNumber(values::val(geDoctors->cellText(row, 4))),
                              values::plainNumber(values::val(geDoctors->cellText(row, 5))), row});
    }
}

void frmEntry::SavePhysician()
{
    // Physicians three and four; the first two are saved with the claim by way of LoadSaveInfo.
    saveDoctorRows(QStringLiteral("Medic_SavePhysicianInfo"), {9, 13});
}

void frmEntry::SaveCardiologist()
{
    // The four cardiologist rows, every fourth row from 3 on. LoadCardiologists reads them back in
    // the same order.
    saveDoctorRows(QStringLiteral("Medic_SaveCardiologistInfo"), {3, 7, 11, 15});
}

void frmEntry::SaveFooterRemarks(const QString &idNum, const QString &remarks)
{
    entry::saveFooterRemarksOrTell(cn(), idNum, remarks);
}

void frmEntry::UpdateTransmittalCategory(const QString &idNum)
{
    entryQueries::setTransMemberType(
        cn(), idNum,
        entry::transmittalCategory(optOptions[0]->isChecked(), optOptions[1]->isChecked(), cmbType->currentText()));
}

// ---- e-claims and filed status -----------------------------------------------------------

void frmEntry::endWaiting()
{
    fraWait->setVisible(false);
    cmdChkMDR->setEnabled(true);
}

void frmEntry::cmdChkMDR_Click()
{
    // The same check of the days as for saving, made before the insurer's service is contacted.
    CheckConfinementDays();
    if (!m_daysPassed) {
        ui::msgBox(QStringLiteral("Please check ") + m_daysCheckText + QStringLiteral("!"),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    EClaimsClient &client = EClaimsClient::instance();
    client.setSession(EClaimsUser{employeeCode(), app::session().EmployeeName()});
    QString number;
    {
        ui::BusyCursor busy;
        fraWait->setVisible(true);
        fraWait->raise();
        cmdChkMDR->setEnabled(false);
        // The destructor takes the notice away and enables the button again however the block
        // ends. If the request throws, the window is not left waiting with a dead button.
        struct Leave
        {
            frmEntry *self;
            ~Leave() { self->endWaiting(); }
        } leave{this};
        QString memberNumber = txtMemNumber->text().trimmed();
        // The number is sent in two forms. Slashes are removed from both and dashes only from the
        // second: "12-345/6" becomes "12-3456" and "123456".
        modUtils::ReplaceText(memberNumber, QStringLiteral("/"), QString());
        client.MemberNumber = memberNumber;
        modUtils::ReplaceText(memberNumber, QStringLiteral("-"), QString());
        client.MemberNumberDigits = memberNumber;
        // Row 6 is the total row; columns 1 and 2 are the actual charges and the claimed amount.
        client.TotalActual = entry::chargeAmount(geCharges->cellText(6, 1));
        client.TotalClaim = entry::chargeAmount(geCharges->cellText(6, 2));
        client.RequestTracking = 1;
        client.HospitalCode = app::hospital().HospitalCode;
        client.HospitalName = ClaimInfo::instance().Hospital().Name;
        number = client.TrackingNumber();
    }
    modUtils::ReplaceText(number, QStringLiteral("-"), QString());
    if (number.isEmpty()) {
        // No number: the stored one and "E-Claims" stay; the client says why.
        ui::msgBox(client.LastMessage().isEmpty() ? QStringLiteral("The insurer issued no tracking number.")
                                                  : client.LastMessage(),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    BarCodeWiz1->setBarcode(number);
    const QString idNum = txtPatInfo[0]->text().trimmed();
    // The number can be stored now only if the claim already has its row. For a new claim it waits
    // in m_pendingTrackingNumber until Save or Print Form 2 has created the row.
    if (idNum.isEmpty() || entryQueries::patientColumns(cn(), idNum).found) {
        entryQueries::setTrackingNumber(cn(), idNum.isEmpty() ? IdNum().trimmed() : idNum, number);
        m_pendingTrackingNumber.reset();
    } else {
        m_pendingTrackingNumber = number; // written with the claim's first save
    }
    // With a number issued, e-claims has done its part: its button goes and Print Form 2 takes its
    // place.
    cmdChkMDR->setVisible(false);
    cmdPrintClaim->setVisible(true);
}

void frmEntry::chkFiled_Click()
{
    const bool filed = chkFiled->isChecked();
    // Clicking writes at once for a stored claim, without waiting for Save, so closing the window
    // does not undo it. For a claim without a row the answer is kept and written with the first
    // save; a second click replaces it.
    if (entryQueries::patientColumns(cn(), IdNum()).found) {
        cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {IdNum(), filed ? 1 : 0});
        m_pendingFiled.reset();
    } else {
        m_pendingFiled = filed;
    }
}

// ---- packages and repetitive procedures --------------------------------------------------

void frmEntry::cmbpackage_Click()
{
    // The id list must be lined up first, since the test below reads the id from it.
    cmbpackage_Change();
    const QDate admitted = values::parseDate(mdlMembers::GetAdmissionDate(IdNum()));
    // Only an admission later than the implementation date has its case frame tied to the package:
    // usable with package "1", locked with any other or none. On the date itself or earlier, or
    // without a valid admission date, the frame is left as it is.
    if (admitted.isValid() && admitted > app::hospital().BenefitsImplementationDate.date())
        fraCase->setEnabled(cmbPackageID->currentText() == QLatin1String("1"));
}

void frmEntry::cmbpackage_Change()
{
    // The id list follows the name list's position; a typed name that is no entry's selects none.
    int index = cmbPackage->currentIndex();
    // While the clerk types, the combo box can keep its old index although the text no longer
    // matches that entry. Comparing the two keeps the old package from staying chosen under a
    // different name.
    if (index >= 0 && cmbPackage->currentText() != cmbPackage->itemText(index))
        index = -1;
    cmbPackageID->setCurrentIndex(index);
}

// ---- charges -----------------------------------------------------------------------------

void frmEntry::geCharges_Totals()
{
    const app::HospitalSettings &s = app::hospital();
    const singleEntry::ChargesState state{
        optPTBYes->isChecked(),         chkCashMeds->isChecked(), s.isAllowDirectAutomaticCompute,
        s.isAllowEntryAutomaticCompute, s.isAllowCashMeds,        app::isClient(QStringLiteral("TWK"))};
    // Where the settings ask for it, the patient's part of rows 1 to 4 is the actual charge less
    // the claimed amount: 1500.00 and 1200.00 give 300.00. This must come before the totals, which
    // include column 3.
    if (singleEntry::recomputesPatientClaims(state))
        for (int r = 1; r <= 4; ++r)
            geCharges->setCellText(
                r, 3,
                money(entry::chargeAmount(geCharges->cellText(r, 1)) - entry::chargeAmount(geCharges->cellText(r, 2)),
                      ComputedAmount));
    // How far down the totals reach depends on the same settings. The result always goes into row
    // 6, for all three amount columns.
    const int lastRow = singleEntry::lastTotalledRow(state);
    for (int c = 1; c <= 3; ++c) {
        QStringList cells;
        for (int r = 1; r <= lastRow; ++r)
            cells << geCharges->cellText(r, c);
        geCharges->setCellText(6, c, singleEntry::columnTotal(cells));
    }
}

void frmEntry::cmdCharges_Click()
{
    entry::printChargesStatement(cn(), txtPatInfo[0]->text(), employeeCode(), lblStatus);
}

// ---- doctors -----------------------------------------------------------------------------

void frmEntry::DoctorsGrid_Init()
{
    geDoctors->setCols(8);
    // One header row and 16 doctor rows, the range that checkBeforeWriting goes through.
    geDoctors->setRows(17);
    geDoctors->setFixedRows(1);
    geDoctors->setFixedCols(1);
    geDoctors->setFormatString(QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Solvanta |>Patient "
                                              "|<Services Performed |<Date Performed"));
    const int maxLengths[][2] = {{1, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 500}, {7, 10}};
    for (const auto &m : maxLengths)
        geDoctors->setColMaxLength(m[0], m[1]);
    const int width = std::max(ui::pixelsToTwips(geDoctors->viewport()->width()), 15000);
    // A tenth of the width, rounded. For 15000 this gives 1500: 3000 for the category, 1500 for
    // the code, 5725 for the name, 1500 for each amount, 9000 for the services and 3000 or 0 for
    // the date. The columns together are wider than the view, so the grid scrolls sideways.
    const int w = (width + 5) / 10;
    const bool showDate = app::hospital().IsAllowShowPerformedDate;
    geDoctors->setColWidth(1, w);
    geDoctors->setColWidth(0, 2 * w);
    geDoctors->setColWidth(2, 4 * w - 275);
    for (int c = 3; c <= 5; ++c)
        geDoctors->setColWidth(c, w);
    geDoctors->setColWidth(6, width - 4 * w);
    // Without the setting the date column has no width and is locked below, but its cells are
    // still filled, checked and saved.
    geDoctors->setColWidth(7, showDate ? 2 * w : 0);
    for (int row = 1; row <= 16; ++row)
        geDoctors->setCellText(row, 0, entry::doctorRowCaption(row));
    geDoctors->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDoctors->setColEntryKind(6, ui::GridEntry::TextEntry);
    for (int c = 3; c <= 5; ++c)
        geDoctors->setColEntryKind(c, ui::GridEntry::AmountEntry);
    // The name is not typed by the clerk; it is filled in from the doctor's code.
    geDoctors->setColLocked(2, true);
    geDoctors->setColLocked(7, !showDate);
    geDoctors->setLookupColumn(1);
}

void frmEntry::geDoctors_EditKeyPress(int &key)
{
    // 13 is Enter; other keys go through untouched, so nothing is computed while the clerk is
    // still typing.
    if (key != 13)
        return;
    const int row = geDoctors->Row();
    const int col = geDoctors->Col();
    const QString text = geDoctors->cellText(row, col);
    // An emptied code clears the whole row, so no name or fee stays behind without a doctor. Any
    // other code is looked up.
    if (col == 1) {
        if (text.isEmpty())
            entry::clearDoctorRow(*geDoctors, row);
        else
            entry::lookUpDoctor(*geDoctors, row, text, true);
    } else if (col == 3) {
        // A new fee first sets the insurer's share, from the case, the days and the fee. The block
        // below then takes the patient's part from that share, so this has to come first.
        const double days = values::val(txtDays->text());
        const double actual = values::val(geDoctors->cellText(row, 3));
        geDoctors->setCellText(row, 4, money(entry::doctorInsurerShare(caseChoice(), days, actual), LoadedAmount));
    }
    // The patient's share follows the insurer's, whether the clerk entered the fee or the share.
    if (col == 3 || col == 4 || col == 5) {
        // Two of the three amounts determine the third. With a fee of 1000 and a share of 600 the
        // patient pays 400; entering 500 as the patient's part instead raises the fee to 1100.
        if (col == 3 || col == 4)
            geDoctors->setCellText(
                row, 5,
                values::formatMask(values::val(geDoctors->cellText(row, 3)) - values::val(geDoctors->cellText(row, 4)),
                                   LoadedAmount));
        else
            geDoctors->setCellText(
                row, 3,
                values::formatMask(values::val(geDoctors->cellText(row, 4)) + values::val(geDoctors->cellText(row, 5)),
                                   LoadedAmount));
        // For ZTQ the fee is written again as the sum of share and patient's part. After an entry
        // in column 4 the patient's part was just derived from the fee, so the sum gives the same
        // fee back and only the mask differs.
        if (col != 3 && app::isClient(QStringLiteral("ZTQ")))
            geDoctors->setCellText(
                row, 3,
                values::formatMask(values::val(geDoctors->cellText(row, 4)) + values::val(geDoctors->cellText(row, 5)),
                                   ComputedAmount));
    }
}

void frmEntry::geDoctors_LeaveCell()
{
    entry::doctorCodeLeft(*geDoctors);
}

void frmEntry::geDoctors_LookupRequest()
{
    entry::doctorLookupRequest(*geDoctors);
}

void frmEntry::cmdOrder_Click()
{
    if (!app::validateUser(QStringLiteral("Update Doctor Type")))
        return;
    screenRequests::open({screens::frmDoctorType, {{QStringLiteral("IdNum"), txtPatInfo[0]->text()}}, true});
    // The grid is emptied, set up again and filled from the database, in that order, because the
    // other screen may have moved doctors to other rows. Entries typed here but not saved are
    // lost.
    geDoctors->clear();
    DoctorsGrid_Init();
    LoadDoctorInfo();
}

void frmEntry::cmdServicesEntry_Click()
{
    // The grid itself is handed over, so the services screen works on this window's cells; what it
    // changes there is stored only with the next save.
    screenRequests::open({screens::frmDoctorServices,
                          {{QStringLiteral("IdNum"), txtPatInfo[0]->text()},
                           {QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject *>(geDoctors)}},
                          true});
}

// ---- diagnoses ---------------------------------------------------------------------------

void frmEntry::geDx_EditKeyPress(int &key)
{
    // The last argument tells the helper whether Enter was pressed, as here, or the cell was
    // merely left, as in geDx_LeaveCell.
    if (key == 13)
        entry::checkDiagnosisCode(cn(), *geDx, true);
}

void frmEntry::geDx_LeaveCell()
{
    entry::checkDiagnosisCode(cn(), *geDx, false);
}

void frmEntry::cmdICDSearch_Click()
{
    entry::searchICDIntoGrid(cn(), *geDx);
}

void frmEntry::cmdMedDiag_Click()
{
    const screenRequests::Result shown =
        screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), txtPatInfo[0]->text()}}, true});
    // The five codes are taken over only while the grid has none of its own. A code missing from
    // the result comes back as an empty string and leaves its cell blank.
    if (!entry::WithICDCode(*geDx))
        for (int i = 1; i <= 5; ++i)
            geDx->setCellText(i, 2, shown.values.value(QStringLiteral("ICD%1").arg(i)).toString());
    if (!app::isClient(QStringLiteral("ZTQ")))
        SplitDiagnosis(shown.values.value(QStringLiteral("Diag1")).toString());
    if (app::isClient(QStringLiteral("KAVRET")))
        GetPatientHistory();
}

void frmEntry::Command1_Click()
{
    screenRequests::open({screens::frmProcedures, {{QStringLiteral("IdNum"), txtPatInfo[0]->text()}}, true});
}

// ---- member, employer and patient fields -------------------------------------------------

entry::MemberBoxes frmEntry::memberBoxes() const
{
    return {txtMemNumber, txtMember, txtEmplrNumber, dtpBday};
}

void frmEntry::txtMemNumber_Enter()
{
    // Also reached from eventFilter when the box is left with a changed number, so it must work
    // without an Enter key behind it.
    m_lookups.memberNumberEntered();
}

void frmEntry::cmdMemberList_Click()
{
    m_lookups.memberListClicked();
}

void frmEntry::txtMember_Change(int index)
{
    // Box 3 is the member's zip code and box 4 the town that follows it; the other boxes have
    // nothing to update.
    if (index == 3)
        entry::followZip(txtMember[3], txtMember[4]);
}

void frmEntry::txtMember_Enter(int index)
{
    m_lookups.memberBoxEntered(index);
}

void frmEntry::cmdMemFindZip_Click()
{
    m_lookups.memberZipClicked();
}

void frmEntry::txtEmplrNumber_Enter()
{
    m_lookups.employerNumberEntered();
}

void frmEntry::cmdEmployerList_Click()
{
    m_lookups.employerListClicked();
}

void frmEntry::txtPatInfo_Change(int index)
{
    if (index == 5)
        entry::followZip(txtPatInfo[5], txtPatInfo[6]);
}

void frmEntry::txtPatInfo_Enter(int index)
{
    if (index == 5)
        m_lookups.patientZipEntered();
}

void frmEntry::cmdFindZip_Click()
{
    m_lookups.patientZipClicked();
}

void frmEntry::UpDownAge_Click(int step)
{
    entry::stepAge(txtPatInfo[7], step);
}

void frmEntry::optRel_Click()
{
    // Self means that the patient is the member, so the patient's boxes are copied over the
    // member's. Other relationships leave the member boxes as they are.
    if (optRel[0]->isChecked())
        entry::copyPatientToMember(txtPatInfo, memberBoxes());
}

void frmEntry::cmbType_Click()
{
    if (app::isClient(QStringLiteral("TWZ")))
        entry::followTransmittalType(fraTrans, optOptions, cmbType->currentText());
}

bool frmEntry::isExistsPHICTable(const QString &code)
{
    return entryQueries::admittingTypeExists(cn(), code);
}

void frmEntry::txtMedCode_Enter()
{
    // A known code is stored straight away. An unknown one opens the list instead, and a choice
    // made there is stored at once too.
    if (isExistsPHICTable(txtMedCode->text()))
        cmdUpdateSolvanta_Click();
    else
        cmdHelp_Click();
}

void frmEntry::cmdHelp_Click()
{
    const entry::AdmittingType picked = entry::pickAdmittingType();
    // An empty code means that nothing was picked: the boxes and the stored type stay as they
    // were.
    if (picked.code.isEmpty())
        return;
    txtMedCode->setText(picked.code);
    txtMedDescription->setText(picked.description);
    cmdUpdateSolvanta_Click();
}

void frmEntry::cmdUpdateSolvanta_Click()
{
    // Written immediately and outside the transaction of Save, so closing without saving does not
    // take it back. Reading the type again afterwards shows what the database now holds, with its
    // description.
    entry::updateAdmittingType(cn(), IdNum(), txtMedCode->text());
    LoadAdmSolvantaType();
}
