#include "entry/frmOldEntry.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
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

const QString LoadedAmount = QStringLiteral("#########0.00");
const QString ComputedAmount = QStringLiteral("######0.00");
const QString DoctorFee = QStringLiteral("########0.00");
const QString DateMask = QStringLiteral("mm/dd/yyyy");

db::Connection &cn()
{
    return app::cn();
}

QString employeeCode()
{
    return app::session().EmployeeCode();
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// The screen reads an amount cell by the number it begins with, grouping commas allowed.
double amountOf(const QString &cell)
{
    return values::leadingAmount(cell);
}

values::Money moneyOf(const QString &cell)
{
    return values::Money::fromDouble(amountOf(cell));
}

// The date a new claim-record doctor gets when its cell is empty.
QDateTime zeroDateTime()
{
    return QDateTime(values::ZeroDate, QTime(0, 0));
}

QString shownDate(const QDateTime &date)
{
    // A stored "none" (Null, the zero date, 01/01/1900) shows an empty cell.
    return date.isValid() && date.date() > values::NoDate ? values::formatDate(date, DateMask) : QString();
}

bool physicianServiceRow(int row)
{
    return row == 1 || row == 4 || row == 7 || row == 10;
}

using entry::choose;
using entry::chosen;
using entry::groupOptions;

} // namespace

// ---- construction --------------------------------------------------------------------------

frmOldEntry::frmOldEntry(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmOldEntry"));
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildLayout();
    connectHandlers();
}

QString frmOldEntry::IdNum()
{
    return app::run().CurrentIdNum;
}

void frmOldEntry::setIdNum(const QString &idNum)
{
    app::run().CurrentIdNum = idNum;
}

entry::MemberBoxes frmOldEntry::memberBoxes() const
{
    return {txtMemNumber, txtMember, txtEmplrNumber, dtpBday};
}

void frmOldEntry::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(buildPatientFrame());

    stMed = ui::make<QTabWidget>(this, QStringLiteral("stMed"));
    stMed->addTab(buildMemberPage(), QStringLiteral("&1. Member"));
    stMed->addTab(buildDiagnosisPage(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesPage(), QStringLiteral("&3. Charges"));
    stMed->addTab(buildDoctorsPage(), QStringLiteral("&4. Doctors"));
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());

    // The inner area the clerks know, grown where the fonts need more.
    resize(std::max(ui::twipsToPixels(10125), 1080), std::max(ui::twipsToPixels(8325), 760));
}

QWidget *frmOldEntry::buildPatientFrame()
{
    fraPatInfo = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    fraPatInfo->setTitle(QStringLiteral("&Patient Information"));
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = entry::upperCaseBox(fraPatInfo, QStringLiteral("txtPatInfo(%1)").arg(i));
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[0]->setMaxLength(11); // a visit's number whole: ten digits and its letter
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[1]->setMaxLength(10);
    txtPatInfo[5]->setMaxLength(4);
    txtPatInfo[6]->setEnabled(false);
    txtPatInfo[7]->setMaxLength(3);
    for (int i : {2, 8, 9})
        txtPatInfo[size_t(i)]->setToolTip(QStringLiteral("Lastname, First Name MiddleName"));
    cmdFindZip = ui::make<QPushButton>(fraPatInfo, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);

    dtpAdm = entry::dateBox(fraPatInfo, QStringLiteral("dtpAdm"));
    dpAdmTime = entry::timeBox(fraPatInfo, QStringLiteral("dpAdmTime"));
    dtpDcr = entry::dateBox(fraPatInfo, QStringLiteral("dtpDcr"));
    dpDcrTime = entry::timeBox(fraPatInfo, QStringLiteral("dpDcrTime"));

    const entry::AgeSpinner age = entry::ageSpinner(fraPatInfo);
    UpDownAge = age.widget;
    UpDownAgeUp = age.up;
    UpDownAgeDown = age.down;

    cmbType = ui::make<QComboBox>(fraPatInfo, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(140);

    fraPatSex = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraPatSex"));
    fraPatSex->setTitle(QStringLiteral("Sex"));
    optPatMale = ui::make<QRadioButton>(fraPatSex, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    optPatFemale = ui::make<QRadioButton>(fraPatSex, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    auto *sexRow = new QHBoxLayout(fraPatSex);
    sexRow->addWidget(optPatMale);
    sexRow->addWidget(optPatFemale);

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
    for (int i = 0; i < 4; ++i) {
        optCase[size_t(i)] =
            ui::make<QRadioButton>(fraCase, QStringLiteral("optCase(%1)").arg(i), QString::fromLatin1(caseCaptions[i]));
        caseRow->addWidget(optCase[size_t(i)]);
    }

    fraRelationship = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraRelationship"));
    fraRelationship->setTitle(QStringLiteral("&Relationship"));
    auto *relRow = new QHBoxLayout(fraRelationship);
    const char *relCaptions[] = {"None", "Spouse", "Child", "Parent"};
    for (int i = 0; i < 4; ++i) {
        optRel[size_t(i)] = ui::make<QRadioButton>(fraRelationship, QStringLiteral("optRel(%1)").arg(i),
                                                   QString::fromLatin1(relCaptions[i]));
        relRow->addWidget(optRel[size_t(i)]);
    }

    fraCondition = ui::make<QGroupBox>(fraPatInfo, QStringLiteral("fraCondition"));
    fraCondition->setTitle(QStringLiteral("&Condition"));
    auto *condRow = new QHBoxLayout(fraCondition);
    optCondition[0] =
        ui::make<QRadioButton>(fraCondition, QStringLiteral("optCondition(0)"), QStringLiteral("Discharged"));
    optCondition[1] =
        ui::make<QRadioButton>(fraCondition, QStringLiteral("optCondition(1)"), QStringLiteral("Expired"));
    condRow->addWidget(optCondition[0]);
    condRow->addWidget(optCondition[1]);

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
    groupOptions(this, std::array<QRadioButton *, 2>{optPTBYes, optPTBNo});
    groupOptions(this, optCase);
    groupOptions(this, optRel);
    groupOptions(this, optCondition);

    const entry::PatientGrid patient = entry::layOutPatientBoxes(
        fraPatInfo, {txtPatInfo, dtpAdm, dpAdmTime, dtpDcr, dpDcrTime, UpDownAge, cmbType, cmdFindZip},
        entry::PatientCaptions::WithKeys, entry::AgeRow::AsWide);
    QGridLayout *g = patient.grid;
    g->addWidget(Frame3, 2, 6, 2, 1);
    g->addWidget(chkFiled, 2, 7);
    auto *options = new QHBoxLayout;
    options->addWidget(fraPatSex);
    options->addWidget(fraRelationship);
    options->addWidget(fraCondition);
    options->addWidget(fraCase);
    options->addWidget(fraPTB);
    g->addLayout(options, 4, 0, 1, 8);
    return fraPatInfo;
}

QWidget *frmOldEntry::buildMemberPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[0] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(0)"));
    frmMain[0]->setFlat(true);
    pageLayout->addWidget(frmMain[0]);

    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::AsTyped);
    txtMemNumber = m.boxes.number;
    txtMember = m.boxes.member;
    dtpBday = m.boxes.birthDate;
    txtEmplrNumber = m.boxes.employerNumber;
    cmdMemberList = m.memberList;
    cmdMemFindZip = m.zipSearch;
    cmdEmployerList = m.employerList;
    txtMemNumber->setMaxLength(20);
    for (int i : {0, 1, 2, 5, 7, 8})
        txtMember[size_t(i)]->setMaxLength(60);
    txtMember[3]->setMaxLength(4);
    txtMember[4]->setEnabled(false);
    txtMember[6]->setMaxLength(70);
    txtEmplrNumber->setMaxLength(20);

    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("OWWA #"), QStringLiteral("lblMember(0)"), true);
    lblMemberNumber = member.numberLabel;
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
    fraTrans->setVisible(false);

    auto *admType = ui::make<QGroupBox>(frmMain[0], QStringLiteral("Frame1"));
    admType->setTitle(QStringLiteral("Update Admitting Solvanta Type"));
    auto *at = new QHBoxLayout(admType);
    txtMedCode = entry::upperCaseBox(admType, QStringLiteral("txtMedCode"));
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
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[1] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(1)"));
    frmMain[1]->setFlat(true);
    pageLayout->addWidget(frmMain[1]);
    auto *v = new QVBoxLayout(frmMain[1]);

    auto *adm = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraAdmDx"));
    adm->setTitle(QStringLiteral("&Admission Diagnosis"));
    auto *a = new QHBoxLayout(adm);
    txtAdmDx = entry::upperCaseBox(adm, QStringLiteral("txtAdmDx"));
    a->addWidget(txtAdmDx, 1);
    v->addWidget(adm);

    auto *dx = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraDx"));
    dx->setTitle(QStringLiteral("&Diagnosis"));
    auto *d = new QVBoxLayout(dx);
    geDx = ui::make<ui::GridEntry>(dx, QStringLiteral("geDx"));
    d->addWidget(geDx);
    v->addWidget(dx, 1);

    auto *codes = ui::make<QGroupBox>(frmMain[1], QStringLiteral("Frame2"));
    auto *c = new QHBoxLayout(codes);
    txtIllnessCode = ui::make<QLineEdit>(codes, QStringLiteral("txtIllnessCode"));
    txtRVS = ui::make<QLineEdit>(codes, QStringLiteral("txtRVS"));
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

QWidget *frmOldEntry::buildChargesPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QGridLayout(page);
    frmMain[2] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(2)"));
    frmMain[2]->setFlat(true);
    auto *inner = new QVBoxLayout(frmMain[2]);
    auto *charges = ui::make<QGroupBox>(frmMain[2], QStringLiteral("fraCharges"));
    charges->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *v = new QVBoxLayout(charges);
    geCharges = ui::make<ui::GridEntry>(charges, QStringLiteral("geCharges"));
    v->addWidget(geCharges);
    inner->addWidget(charges);
    pageLayout->addWidget(frmMain[2], 0, 0);

    auto *footer = new QHBoxLayout;
    txtFooter = ui::make<QLineEdit>(page, QStringLiteral("txtFooter"));
    footer->addWidget(ui::make<QLabel>(page, QStringLiteral("lblMember(11)"), QStringLiteral("Footer Remarks")));
    footer->addWidget(txtFooter, 1);
    pageLayout->addLayout(footer, 1, 0);
    pageLayout->setRowStretch(0, 1);
    return page;
}

QWidget *frmOldEntry::buildDoctorsPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[3] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(3)"));
    frmMain[3]->setFlat(true);
    pageLayout->addWidget(frmMain[3], 1);
    auto *v = new QVBoxLayout(frmMain[3]);
    auto *doctors = ui::make<QGroupBox>(frmMain[3], QStringLiteral("fraDoctors"));
    doctors->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *d = new QVBoxLayout(doctors);
    geDoctors = ui::make<ui::GridEntry>(doctors, QStringLiteral("geDoctors"));
    d->addWidget(geDoctors);
    v->addWidget(doctors, 1);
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
    OptPrint[1]->setChecked(true);
    cmdPrint = ui::make<QPushButton>(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = ui::make<QPushButton>(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    p->addWidget(OptPrint[0], 0, 0);
    p->addWidget(OptPrint[1], 1, 0);
    p->addWidget(cmdPrint, 0, 1);
    p->addWidget(Command3, 1, 1);
    fraPrint->setVisible(false);
    h->addWidget(fraPrint);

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
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdCancel_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdCharges_Click));
    connect(chkFiled, &QCheckBox::clicked, this, ui::slot(this, &frmOldEntry::chkFiled_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::Command1_Click));
    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });

    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmOldEntry::geCharges_Totals));
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_EditKeyPress(key); }); });
    connect(geDoctors, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmOldEntry::geDoctors_LeaveCell));
    connect(geDoctors, &ui::GridEntry::lookupRequest, this, ui::slot(this, &frmOldEntry::geDoctors_LookupRequest));
    connect(cmdOrder, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdOrder_Click));
    connect(cmdServicesEntry, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdServicesEntry_Click));

    connect(geDx, &ui::GridEntry::keyPress, this, [this](int &key) { ui::guard([&] { geDx_EditKeyPress(key); }); });
    connect(geDx, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmOldEntry::geDx_LeaveCell));
    connect(cmdICDSearch, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdICDSearch_Click));
    connect(cmdMedDiag, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdMedDiag_Click));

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
    connect(cmdMemberList, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdMemberList_Click));
    connect(cmdMemFindZip, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdMemFindZip_Click));
    connect(cmdEmployerList, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdEmployerList_Click));
    connect(cmdFindZip, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdFindZip_Click));
    connect(UpDownAgeUp, &QToolButton::clicked, this, [this] { ui::guard([&] { entry::stepAge(txtPatInfo[7], 1); }); });
    connect(UpDownAgeDown, &QToolButton::clicked, this,
            [this] { ui::guard([&] { entry::stepAge(txtPatInfo[7], -1); }); });
    connect(txtMember[3], &QLineEdit::textChanged, this,
            [this] { ui::guard([&] { entry::followZip(txtMember[3], txtMember[4]); }); });
    connect(txtPatInfo[5], &QLineEdit::textChanged, this,
            [this] { ui::guard([&] { entry::followZip(txtPatInfo[5], txtPatInfo[6]); }); });
    for (QRadioButton *o : optRel)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guard([&] { optRel_Click(); });
        });
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmOldEntry::cmbType_Click));
    connect(cmdHelp, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdHelp_Click));
    connect(cmdUpdateSolvanta, &QPushButton::clicked, this, ui::slot(this, &frmOldEntry::cmdUpdateSolvanta_Click));

    // The member zip code takes digits only; the patient's letters in capitals.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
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
    const bool relationship = std::find(optRel.begin(), optRel.end(), watched) != optRel.end();
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::OnlyChangesPage, [this] { stMed_GotFocus(); });
    entry::employerFocusJumps(watched, event, memberBoxes(), cmdEmployerList, blnToEmployerName, blnToEmployerNumber);
    if (event->type() == QEvent::FocusIn && relationship && optRel[0]->isChecked())
        ui::guard([&] { optRel_Click(); });
    entry::selectTextOnFocus(watched, event);
    if (entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // the type is chosen from the list only
    if (relationship && entry::enterPressed(event)) {
        focusNextChild();
        return true;
    }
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
        // Leaving the member number looks it up as Enter does.
        ui::guard([&] {
            if (txtMemNumber->text().trimmed() != ClaimInfo::instance().Member().MemberNumber.trimmed())
                txtMemNumber_Enter();
        });
    }
    return ui::Form::eventFilter(watched, event);
}

void frmOldEntry::stMed_Click(int tab)
{
    entry::enableCurrentPage(frmMain, tab);
    if (!entry::firstTabEvent(blnFirstTabEvent))
        focusPage(tab);
}

void frmOldEntry::stMed_GotFocus()
{
    if (!entry::firstTabEvent(blnFirstTabEvent))
        focusPage(stMed->currentIndex());
}

void frmOldEntry::focusPage(int tab)
{
    entry::focusPage({{txtMemNumber, txtAdmDx, geCharges, geDoctors}}, tab);
}

void frmOldEntry::cmdCancel_Click()
{
    close();
}

bool frmOldEntry::Form_QueryUnload()
{
    return entry::mayClose(blnSkipExitQuestion || m_closing, {QStringLiteral("Are you sure to exit?"), QString()});
}

void frmOldEntry::done(int result)
{
    if (!Form_QueryUnload())
        return;
    ui::Form::done(result);
}

void frmOldEntry::closeEvent(QCloseEvent *event)
{
    if (entry::acceptClose(event, Form_QueryUnload(), m_closing))
        ui::Form::closeEvent(event);
}

void frmOldEntry::chkFiled_Click()
{
    cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {IdNum(), chkFiled->isChecked() ? 1 : 0});
}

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

void frmOldEntry::Form_Load()
{
    entry::openOrClose(this, m_openFailed, m_closing, [this] { startUp(); });
}

void frmOldEntry::startUp()
{
    const QString idNum = IdNum();
    const QString trimmedId = idNum.trimmed();
    const app::HospitalSettings &settings = app::hospital();

    // 1, 2. The computing user's charge work tables.
    m_computingUser = mdlMembers::GetComputationUser(idNum);
    cn().Call(QStringLiteral("Medic_CreateTempTable"), {idNum, m_computingUser});
    const bool lastIsDigit = !trimmedId.isEmpty() && trimmedId.back().isDigit();
    cn().Call(lastIsDigit ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
              {idNum, m_computingUser});

    // 3. At the top of the screen, centred.
    if (QScreen *screen = QApplication::primaryScreen())
        move(int(screen->availableGeometry().width() / 2 - width() / 2), 0);

    // 4. The screen state.
    blnSkipExitQuestion = false;
    blnToEmployerNumber = false;
    blnToEmployerName = false;
    blnICDFromFinalDiagnosis = false;
    blnFirstTabEvent = true;
    strIsPTB.clear();
    lblStatus->clear();

    // 5. The diagnosis grid: 19 rows, the first five numbered.
    geDx->setCols(3);
    geDx->setRows(20);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    {
        const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 12000);
        geDx->setColWidth(0, 500);
        geDx->setColWidth(1, width - 2100);
        geDx->setColWidth(2, 1500);
    }
    entry::numberDiagnosisRows(*geDx, 5);
    geDx->setCellText(geDx->Row(), 1, QString());
    geDx->setCellText(geDx->Row(), 2, QString());
    geDx->setColMaxLength(1, 250);
    geDx->setColMaxLength(2, 20);
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);

    // 6, 7. The charges and doctors grids.
    entry::setUpChargesGrid(*geCharges, trimmedId);
    DoctorsGrid_Init();

    // 8. The membership types; the first one chosen.
    {
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    if (cmbType->count() > 0) {
        lblMemberNumber->setText(cmbType->itemText(0) + QStringLiteral(" #"));
        cmbType->setCurrentIndex(0);
    }

    // 9, 10. The medical records' diagnoses, then the claim.
    cmdMedDiag->setEnabled(GetDiagnosis(idNum));
    LoadInfo(idNum);

    // 11 to 14.
    geCharges_Totals();
    {
        QSignalBlocker block(chkFiled);
        chkFiled->setChecked(modTemp::IsClaimFiled(idNum));
    }
    txtFooter->setText(GetFooterRemarks(idNum));
    LoadAdmSolvantaType();

    // 15. The first tab; its first event moves no focus.
    entry::openFirstPage(stMed, [this] {
        stMed_Click(0);
        blnFirstTabEvent = true;
    });

    // 16, 17.
    if (!settings.isAllowCashMeds)
        chkCashMeds->setVisible(false);
    if (client("TWZ")) {
        Medic_GetTransmittalCategory(trimmedId, cmbType->currentText().trimmed());
        fraTrans->setVisible(true);
    }
}

// ---- code letters --------------------------------------------------------------------------

QString frmOldEntry::GetSex() const
{
    return entry::sexCode(optPatFemale->isChecked());
}

QString frmOldEntry::GetRelationship() const
{
    return entry::relationshipCode(chosen(optRel));
}

QString frmOldEntry::GetCondition() const
{
    return entry::conditionCode(chosen(optCondition));
}

QString frmOldEntry::GetCase() const
{
    return entry::caseCode(chosen(optCase));
}

bool frmOldEntry::GetPTB() const
{
    return optPTBYes->isChecked();
}

// ---- loading -------------------------------------------------------------------------------

void frmOldEntry::LoadInfo(const QString &idNum)
{
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    dtpAdm->setEnabled(visit);
    dtpDcr->setEnabled(visit);
    dpAdmTime->setEnabled(visit);
    dpDcrTime->setEnabled(client("KWV") || client("QWFT"));

    if (ClaimInfo::instance().Load(IdNum()))
        loadStoredClaim(visit);
    else if (!visit)
        prefillAdmission();
    else if (PatientLib::clsPatient::instance().OutPatient().OpenOutPatient(IdNum()))
        prefillOutPatient();
}

void frmOldEntry::showDaysFromPickers()
{
    txtDays->setText(QString::number(entry::calendarDays(dtpAdm->date(), dtpDcr->date())));
}

void frmOldEntry::writeTotals()
{
    entry::writeChargeTotals(*geCharges);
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
        if (claim.AdmissionDate.time().toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QTime t = QTime::fromString(mdlMembers::GetAdmissionTime(idNum), QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                dpAdmTime->setTime(t);
        }
        if (claim.DischargeDate() == QLatin1String("01/01/1900") || !claim.dischargeDateTime().isValid()) {
            dtpDcr->setDate(claim.AdmissionDate.date());
        } else {
            dtpDcr->setDate(claim.dischargeDateTime().date());
            dpDcrTime->setTime(claim.dischargeDateTime().time());
        }
    }
    m_dischargeTime = dpDcrTime->time();
    showDaysFromPickers();

    txtPatInfo[2]->setText(claim.PatientLastName);
    txtPatInfo[8]->setText(claim.PatientFirstName);
    txtPatInfo[9]->setText(claim.PatientMiddleName);
    txtPatInfo[3]->setText(claim.Street);
    txtPatInfo[4]->setText(claim.Barangay);
    txtPatInfo[5]->setText(claim.ZipCode); // looks its town up first
    txtPatInfo[6]->setText(claim.Town());
    cmbType->setCurrentIndex(entry::memberTypePosition(claim.Member().MemberType, cmbType->count()));
    (claim.Sex == QLatin1String("F") ? optPatFemale : optPatMale)->setChecked(true);
    if (const int rel = entry::relationshipIndex(claim.Relationship); rel >= 0)
        choose(optRel, rel);
    if (visit)
        fraCondition->setEnabled(true);
    if (const int condition = entry::conditionIndex(claim.Condition); condition >= 0)
        choose(optCondition, condition);
    if (const int caseIdx = entry::caseIndex(claim.CaseType); caseIdx >= 0)
        choose(optCase, caseIdx);
    (claim.PTB != 0 ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(claim.Age);

    ClaimMember &member = claim.Member();
    entry::showStoredMember(memberBoxes(), member, optRel[0]->isChecked());

    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    if (!visit && txtAdmDx->text().trimmed().isEmpty())
        txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(idNum));
    if (!visit && client("ZURKA"))
        GetPatientHistory();
    DiagnosisList &list = claim.Diagnosis().FinalList();
    if (visit && list.Count() < 1)
        GetPatientHistory();
    // Diagnosis i always has row i: the rows are there before the stored diagnoses are written,
    // so that none stays hidden and is blanked by the next save.
    if (list.Count() >= geDx->Rows())
        geDx->setRows(list.Count() + 1);
    for (int i = 1; i <= list.Count(); ++i) {
        geDx->setCellText(i, 1, list.Item(i).Text);
        geDx->setCellText(i, 2, list.Item(i).ICDCode);
    }

    if (settings.isAllowCashMeds)
        chkCashMeds->setChecked(mdlMembers::IsCashMeds(idNum));

    ClaimCharges &charges = claim.Charges();
    if (charges.Amounts().Load(idNum))
        entry::showClaimAmounts(*geCharges, charges.Amounts(), LoadedAmount);
    else
        entry::showComputedAmounts(*geCharges, charges.Actual(), LoadedAmount);
    writeTotals();

    // Doctor k of a role takes its row; a sixth of a role has none and stays as stored.
    const std::pair<Role, DoctorList *> roles[] = {
        {Role::Physician, &claim.Doctors().Physicians()},
        {Role::Surgeon, &claim.Doctors().Surgeons()},
        {Role::Anesthesiologist, &claim.Doctors().Anesthesiologists()},
    };
    for (const auto &[role, doctors] : roles) {
        for (int k = 1; k <= std::min(doctors->Count(), 5); ++k) {
            const DoctorItem &d = doctors->Item(k);
            const int row = oldEntry::doctorRow(role, k);
            geDoctors->setCellText(row, 1, d.DoctorCode);
            if (d.DoctorCode.isEmpty())
                continue;
            geDoctors->setCellText(row, 2, d.DoctorName);
            const values::Money fees[] = {d.ActualPF, d.InsurerPF, d.PatientPF};
            for (int f = 0; f < 3; ++f)
                if (fees[f] > values::Money{})
                    geDoctors->setCellText(row, 3 + f, values::plainNumber(fees[f]));
            geDoctors->setCellText(row, 6, d.Services);
            geDoctors->setCellText(row, 7, shownDate(role == Role::Surgeon ? d.Extra() : d.DatePerformed));
        }
    }
    GetRVSInfo(true);
}

void frmOldEntry::showPrefilledMember(const QString &memberNumber)
{
    ClaimMember &member = ClaimInfo::instance().Member();
    if (!memberNumber.isEmpty() && member.Load(memberNumber))
        entry::showMember(memberBoxes(), member);
    else
        entry::clearMember(memberBoxes(), false);
}

void frmOldEntry::prefillAdmission()
{
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    const QString idNum = IdNum();
    adm.OpenAdmission(idNum);
    if (!adm.Found())
        return;
    txtPatInfo[0]->setText(adm.IDNumber);
    txtPatInfo[1]->setText(adm.HospitalNumber);
    dtpAdm->setDate(adm.AdmissionDate.date());
    dpAdmTime->setTime(adm.AdmissionDate.time());
    const QString discharge = mdlMembers::LoadDischargeDate(idNum);
    const QDateTime dcr = discharge.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(discharge);
    dtpDcr->setDate(dcr.date());
    dpDcrTime->setTime(dcr.time());
    m_dischargeTime = dcr.time();
    dtpDcr->setEnabled(false);
    showDaysFromPickers();

    const PatientLib::PatientPerson &p = adm.Patient;
    entry::showPatientPerson(txtPatInfo, optPatFemale, optPatMale, p);
    choose(optRel, -1);
    choose(optCondition, adm.Condition == QLatin1String("4") ? 1 : 0);
    choose(optCase, entry::caseIndex(GetCaseType()));
    (strIsPTB == QLatin1String("N") ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(p.Age);
    const int type = mdlMembers::GetMemberType(idNum);
    cmbType->setCurrentIndex(type >= 1 && type <= cmbType->count() ? type - 1 : -1);
    showPrefilledMember(p.SSSGSIS);
    txtAdmDx->setText(adm.History.AdmittingDiagnosis);
    GetPatientHistory();

    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    if (actual.Load(idNum))
        entry::showComputedAmounts(*geCharges, actual, DoctorFee);
    writeTotals();

    if (mdlMembers::LoadRelationship(idNum.trimmed(), QString()))
        choose(optRel, entry::foundRelationshipIndex(mdlMembers::state().currentRelationship));
    GetRVSInfo(false);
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
    dtpDcr->setDate(visit.AdmissionDate.date());
    dtpDcr->setEnabled(false);
    m_dischargeTime = dpDcrTime->time();

    const PatientLib::PatientPerson &p = visit.Patient;
    entry::showPatientPerson(txtPatInfo, optPatFemale, optPatMale, p);
    choose(optRel, -1);
    fraCondition->setEnabled(false);
    choose(optCondition, 0);
    choose(optCase, entry::caseIndex(GetCaseType()));
    (strIsPTB == QLatin1String("N") ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(p.Age);
    const int type = mdlMembers::GetMemberType(idNum);
    cmbType->setCurrentIndex(type >= 1 && type <= cmbType->count() ? type - 1 : -1);
    showPrefilledMember(p.SSSGSIS);
    txtAdmDx->clear();
    GetPatientHistory();

    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    if (actual.Load(idNum))
        entry::showComputedAmounts(*geCharges, actual, DoctorFee);
    writeTotals();

    if (mdlMembers::LoadRelationship(idNum.trimmed(), QString()))
        choose(optRel, entry::foundRelationshipIndex(mdlMembers::state().currentRelationship));
    GetRVSInfo(false);
    showComputedDoctors(true, {}, {}, {});
}

void frmOldEntry::loadDoctorRow(int row)
{
    entry::showListedDoctor(*geDoctors, row, IdNum(), &amountOf);
}

void frmOldEntry::placeDoctors(bool visit, bool reload)
{
    db::Recordset list = cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    QStringList types;
    QStringList codes;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        types << list.text(QStringLiteral("DocType"));
        codes << list.text(QStringLiteral("DoctorID"));
    }
    const oldEntry::Placement placement = reload  ? oldEntry::Placement::Reload
                                          : visit ? oldEntry::Placement::NewVisit
                                                  : oldEntry::Placement::NewAdmission;
    const std::vector<int> rows = oldEntry::placeComputedDoctors(types, placement);
    const QString stay =
        values::formatDate(dtpAdm->date(), DateMask) + QLatin1Char('-') + values::formatDate(dtpDcr->date(), DateMask);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        if (row == 0 || !DoctorLookup::instance().Find(codes.at(qsizetype(i))))
            continue;
        loadDoctorRow(row);
        if ((reload || !visit) && physicianServiceRow(row) && geDoctors->cellText(row, 6).isEmpty())
            geDoctors->setCellText(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + stay : stay);
    }
}

void frmOldEntry::showComputedDoctors(bool visit, const QString &attendingCode, const QString &attendingName,
                                      const QDateTime &admissionDischarge)
{
    if (!cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()}).Eof()) {
        placeDoctors(visit, false);
        return;
    }
    if (visit || attendingCode.isEmpty())
        return;
    // The attending physician of an admission whose computation lists no doctor.
    geDoctors->setCellText(1, 1, attendingCode);
    geDoctors->setCellText(1, 2, attendingName);
    const int row = geDoctors->Row();
    geDoctors->setCellText(
        row, 5, values::formatMask(modTemp::GetDoctorFee(IdNum(), geDoctors->cellText(row, 1), 1), DoctorFee));
    geDoctors->setCellText(
        row, 3,
        values::formatMask(amountOf(geDoctors->cellText(row, 4)) + amountOf(geDoctors->cellText(row, 5)), DoctorFee));
    if (client("TWK")) {
        const bool confined = !admissionDischarge.isValid() || admissionDischarge.date() == values::ZeroDate;
        const QString until =
            confined ? values::formatDate(QDate::currentDate(), DateMask)
                     : values::formatDate(values::parseDateTime(mdlMembers::state().currentDischargeDate), DateMask);
        geDoctors->setCellText(row, 6, values::formatDate(dtpAdm->date(), DateMask) + QLatin1Char('-') + until);
    } else {
        geDoctors->setCellText(row, 6, QStringLiteral("Daily Visit"));
    }
}

void frmOldEntry::LoadDoctorInfo()
{
    placeDoctors(IdNum().trimmed().endsWith(QLatin1Char('B')), true);
}

QString frmOldEntry::GetCaseType()
{
    const std::optional<entryQueries::ComputationCase> c = entryQueries::computationCase(cn(), IdNum());
    QString caseType;
    if (c) {
        caseType = c->caseType;
        strIsPTB = c->isPTB;
    }
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

void frmOldEntry::GetRVSInfo(bool found)
{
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

bool frmOldEntry::GetDiagnosis(const QString &idNum)
{
    return !cn().Call(QStringLiteral("Medic_GetDiagnosis"), {idNum.trimmed()}).Eof();
}

void frmOldEntry::SplitFinalDiagnosis(QString &text)
{
    entry::SplitDiagnosisText(*geDx, text, 5);
}

void frmOldEntry::SplitFinalDiagnosisWithCodes(QString &text)
{
    entry::SplitDiagnosisTextWithCodes(*geDx, text, blnICDFromFinalDiagnosis, 5);
}

void frmOldEntry::splitIntoGrid(QString text)
{
    if (client("TWK"))
        SplitFinalDiagnosisWithCodes(text);
    else
        SplitFinalDiagnosis(text);
}

void frmOldEntry::GetPatientHistory()
{
    const QString id = IdNum().trimmed();
    const bool admission = !id.isEmpty() && id.back().isDigit();
    if (!client("ZTQ") && (admission || id.endsWith(QLatin1Char('B'))))
        if (const std::optional<QString> text = entryQueries::medicalRecordsDiagnosis(cn(), id))
            splitIntoGrid(*text);
    if (blnICDFromFinalDiagnosis)
        return;
    db::Recordset r = cn().Call(QStringLiteral("Medic_GetDiagnosisNew"), {id});
    int n = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        ++n;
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

QString frmOldEntry::GetFooterRemarks(const QString &idNum)
{
    return entry::footerRemarks(cn(), idNum);
}

void frmOldEntry::LoadAdmSolvantaType()
{
    const entry::AdmittingType type = entry::admittingType(cn(), IdNum());
    txtMedCode->setText(type.code);
    txtMedDescription->setText(type.description);
}

void frmOldEntry::Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType)
{
    entry::showTransmittalCategory(cn(), idNum, fraTrans, optOptions, cmbType->currentText(), memberType);
}

// ---- saving and printing -------------------------------------------------------------------

// Every "Date Performed" cell that the save converts must hold a date "MM/dd/yyyy"; a cell that
// keeps an existing physician's date is left as it is.
bool frmOldEntry::checkDatesPerformed()
{
    const int physicians = ClaimInfo::instance().Doctors().Physicians().Count();
    for (int row = 1; row <= 12; ++row) {
        const QString cell = geDoctors->cellText(row, 7).trimmed();
        if (cell.isEmpty())
            continue;
        const bool keptPhysician = (row == 1 && physicians >= 1) || (row == 4 && physicians >= 2);
        if (keptPhysician && !cell.at(0).isDigit())
            continue;
        if (!entry::performedDate(cell)) {
            ui::msgBox(QStringLiteral("Unable to save. Please check (Date Performed)!"), ui::OKOnly | ui::Information,
                       QStringLiteral("MESSAGE"));
            stMed->setCurrentIndex(3);
            return false;
        }
    }
    return true;
}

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
    {
        ui::BusyCursor busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        try {
            db::Transaction tx(cn()); // the claim and every statement after it, or nothing
            LoadSaveInfo();
            ClaimInfo::instance().Save();
            SaveDiagnosis();
            SavePhysician();
            lblStatus->clear();
            SaveFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
            if (client("TWK"))
                cn().Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                          {idNum, modTemp::GetUserName(employeeCode()), QStringLiteral("3"),
                           txtMemNumber->text().trimmed(), employeeCode()});
            saveClaimColumns();
            if (client("TWZ"))
                UpdateTransmittalCategory(idNum);
            tx.commit();
        } catch (const std::exception &e) {
            lblStatus->clear();
            QApplication::restoreOverrideCursor();
            ui::msgBox(dynamic_cast<const db::Error *>(&e) ? static_cast<const db::Error &>(e).message()
                                                           : QString::fromLocal8Bit(e.what()),
                       ui::OKOnly);
            return;
        }
    }
    blnSkipExitQuestion = true;
    accept();
}

void frmOldEntry::cmdPrint_Click()
{
    if (!checkDatesPerformed())
        return;
    const QString idNum = IdNum();
    auto fail = [this](const std::exception &e) {
        lblStatus->clear();
        QApplication::restoreOverrideCursor();
        ui::msgBox(dynamic_cast<const db::Error *>(&e) ? static_cast<const db::Error &>(e).message()
                                                       : QString::fromLocal8Bit(e.what()),
                   ui::OKOnly);
    };
    {
        ui::BusyCursor busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        try {
            db::Transaction tx(cn());
            LoadSaveInfo();
            ClaimInfo::instance().Save();
            SavePhysician();
            SaveDiagnosis();
            saveClaimColumns();
            ClaimInfo::instance().AfterSave(idNum, employeeCode());
            SaveFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
            tx.commit();
        } catch (const std::exception &e) {
            fail(e);
            return;
        }
    }
    // Only a stored claim lets the screen close without asking.
    blnSkipExitQuestion = true;
    try {
        ui::BusyCursor busy;
        if (client("TWK") && !mdlMembers::IsForm2Printed(idNum) &&
            ui::msgBox(QStringLiteral("Do you want to delete this patient to the Unprinted List"), ui::YesNo,
                       QStringLiteral("OPTION")) == ui::Answer::Yes)
            entryQueries::setForm2Printed(cn(), idNum);
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        const bool preprinted = OptPrint[0]->isChecked();
        const bool maternity = chkMaternity->isChecked();
        modTemp::form2().preprinted = preprinted;
        modTemp::form2().maternity = maternity;
        const int kind = preprinted ? (maternity ? 6 : 4) : (maternity ? 5 : 3);
        screenRequests::open({screens::modTemp_PrintForm2,
                              {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                               {QStringLiteral("Kind"), kind},
                               {QStringLiteral("HideDoctors"), false}},
                              true});
        lblStatus->clear();
        fraPrint->setVisible(false);
    } catch (const std::exception &e) {
        fail(e);
    }
}

void frmOldEntry::LoadSaveInfo()
{
    ClaimInfo &claim = ClaimInfo::instance();
    claim.IdNum = txtPatInfo[0]->text().isEmpty() ? IdNum() : txtPatInfo[0]->text();
    claim.HospitalNumber = txtPatInfo[1]->text();
    claim.PatientLastName = txtPatInfo[2]->text();
    claim.PatientFirstName = txtPatInfo[8]->text();
    claim.PatientMiddleName = txtPatInfo[9]->text();
    ClaimMember &member = claim.Member();
    member.MemberNumber = txtMemNumber->text();

    const QString stamp = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    const QDateTime admission(dtpAdm->date(), dpAdmTime->time());
    // The discharge date field keeps the time the load gave it; only client QWFT sends the time
    // typed in the discharge time field.
    if (client("QWFT"))
        m_dischargeTime = dpDcrTime->time();
    claim.AdmissionDate = admission;
    if (values::isAllDigits(claim.IdNum.trimmed()))
        claim.setDischargeDate(QDateTime(dtpDcr->date(), m_dischargeTime).toString(stamp));
    else
        claim.setDischargeDate(QDateTime(dtpDcr->date(), dpDcrTime->time()).toString(stamp));

    claim.Relationship = GetRelationship();
    claim.Condition = GetCondition();
    claim.CaseType = GetCase();
    claim.PTB = GetPTB() ? -1 : 0;
    claim.Sex = GetSex();
    claim.Age = txtPatInfo[7]->text(); // as typed, a unit after the number included
    claim.Encoder().User().EmployeeCode = employeeCode();
    claim.Street = txtPatInfo[3]->text();
    claim.Barangay = txtPatInfo[4]->text();
    claim.ZipCode = txtPatInfo[5]->text();
    claim.Diagnosis().AdmittingDiagnosis = txtAdmDx->text().trimmed();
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
    entry::transferCharges(*geCharges, claim.Charges().Amounts(), &amountOf);

    // Physicians 1 and 2 (rows 1, 4), surgeons and anaesthetists 1 to 4; physicians 3 and 4
    // are saved by SavePhysician.
    const std::tuple<Role, DoctorList *, int> roles[] = {
        {Role::Physician, &claim.Doctors().Physicians(), 2},
        {Role::Surgeon, &claim.Doctors().Surgeons(), 4},
        {Role::Anesthesiologist, &claim.Doctors().Anesthesiologists(), 4},
    };
    DoctorLookup &master = DoctorLookup::instance();
    for (const auto &[role, list, members] : roles) {
        const int count = list->Count();
        for (int k = 1; k <= members; ++k) {
            const int row = oldEntry::doctorRow(role, k);
            master.Find(geDoctors->cellText(row, 1).trimmed()); // an unknown code reports empty texts
            const QString dateCell = geDoctors->cellText(row, 7).trimmed();
            const QDateTime cellDate = dateCell.isEmpty()
                                           ? QDateTime()
                                           : QDateTime(entry::performedDate(dateCell).value_or(QDate()), QTime(0, 0));
            if (count < k) {
                list->Add(k, geDoctors->cellText(row, 1), master.DoctorName(), geDoctors->cellText(row, 6),
                          dateCell.isEmpty() ? zeroDateTime() : cellDate, moneyOf(geDoctors->cellText(row, 3)),
                          moneyOf(geDoctors->cellText(row, 4)), moneyOf(geDoctors->cellText(row, 5)),
                          master.DoctorText1(), master.DoctorText2());
                continue;
            }
            DoctorItem &d = list->Item(k);
            d.DoctorName = master.DoctorName();
            d.DoctorCode = geDoctors->cellText(row, 1);
            d.Services = geDoctors->cellText(row, 6);
            if (!dateCell.isEmpty() && (role != Role::Physician || dateCell.at(0).isDigit()))
                d.DatePerformed = cellDate;
            d.ActualPF = moneyOf(geDoctors->cellText(row, 3));
            d.InsurerPF = moneyOf(geDoctors->cellText(row, 4));
            d.PatientPF = moneyOf(geDoctors->cellText(row, 5));
            d.DoctorText1 = master.DoctorText1();
            d.DoctorText2 = master.DoctorText2();
        }
    }
    entryQueries::setComputationCaseType(cn(), IdNum(), GetCase());
}

void frmOldEntry::SaveDiagnosis()
{
    entry::saveDiagnosisLines(cn(), txtPatInfo[0]->text(), *geDx);
}

void frmOldEntry::SavePhysician()
{
    // Physicians 3 and 4 are orders 7 and 10, both always sent, an empty row too.
    for (int row : {7, 10}) {
        const QString dateCell = geDoctors->cellText(row, 7).trimmed();
        const QString date = dateCell.isEmpty()
                                 ? QStringLiteral("12/30/1899")
                                 : entry::performedDate(dateCell)->toString(QStringLiteral("MM/dd/yyyy"));
        cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
                  {txtPatInfo[0]->text(), geDoctors->cellText(row, 1), geDoctors->cellText(row, 6), date,
                   values::plainNumber(amountOf(geDoctors->cellText(row, 3))),
                   values::plainNumber(amountOf(geDoctors->cellText(row, 4))),
                   values::plainNumber(amountOf(geDoctors->cellText(row, 5))), row});
    }
}

void frmOldEntry::SaveFooterRemarks(const QString &idNum, const QString &remarks)
{
    entry::saveFooterRemarksOrTell(cn(), idNum, remarks);
}

void frmOldEntry::UpdateTransmittalCategory(const QString &idNum)
{
    entryQueries::setTransMemberType(
        cn(), idNum,
        entry::transmittalCategory(optOptions[0]->isChecked(), optOptions[1]->isChecked(), cmbType->currentText()));
}

// ---- charges -------------------------------------------------------------------------------

void frmOldEntry::geCharges_Totals()
{
    const app::HospitalSettings &s = app::hospital();
    // This generation keeps "Outside" in every total, "Cash Meds." or not.
    const singleEntry::ChargesState state{
        optPTBYes->isChecked(),         chkCashMeds->isChecked(), s.isAllowDirectAutomaticCompute,
        s.isAllowEntryAutomaticCompute, s.isAllowCashMeds,        false};
    if (singleEntry::recomputesPatientClaims(state))
        for (int r = 1; r <= 4; ++r)
            geCharges->setCellText(r, 3,
                                   values::formatMask(entry::chargeAmount(geCharges->cellText(r, 1)) -
                                                          entry::chargeAmount(geCharges->cellText(r, 2)),
                                                      ComputedAmount));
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
    geDoctors->setCols(8);
    geDoctors->setRows(16);
    geDoctors->setFixedRows(1);
    geDoctors->setFixedCols(1);
    geDoctors->setFormatString(QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Solvanta |>Patient "
                                              "|<Services Performed |<Date Performed"));
    const int maxLengths[][2] = {{1, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 500}, {7, 10}};
    for (const auto &m : maxLengths)
        geDoctors->setColMaxLength(m[0], m[1]);
    geDoctors->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDoctors->setColEntryKind(6, ui::GridEntry::TextEntry);
    for (int c = 3; c <= 5; ++c)
        geDoctors->setColEntryKind(c, ui::GridEntry::AmountEntry);
    const bool showDate = app::hospital().IsAllowShowPerformedDate;
    geDoctors->setColLocked(2, true);
    geDoctors->setColLocked(7, !showDate);
    const int width = std::max(ui::pixelsToTwips(geDoctors->viewport()->width()), 15000);
    const int w = width / 10;
    geDoctors->setColWidth(1, w);
    geDoctors->setColWidth(0, 2 * w);
    geDoctors->setColWidth(2, 4 * w - 275);
    for (int c = 3; c <= 5; ++c)
        geDoctors->setColWidth(c, w);
    geDoctors->setColWidth(6, width - 2 * w - 2 * w);
    geDoctors->setColWidth(7, showDate ? 2 * w : 0);
    for (int row = 1; row <= 15; ++row)
        geDoctors->setCellText(row, 0, oldEntry::doctorRowCaption(row));
    geDoctors->setLookupColumn(1);
    geDoctors->setRow(1);
    geDoctors->setCol(1);
}

void frmOldEntry::geDoctors_EditKeyPress(int &key)
{
    if (key != 13)
        return;
    const int row = geDoctors->Row();
    const int col = geDoctors->Col();
    if (col == 1) {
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

void frmOldEntry::geDoctors_LeaveCell()
{
    entry::doctorCodeLeft(*geDoctors);
}

void frmOldEntry::geDoctors_LookupRequest()
{
    entry::doctorLookupRequest(*geDoctors);
}

void frmOldEntry::cmdOrder_Click()
{
    screenRequests::open({screens::frmDoctorType, {{QStringLiteral("IdNum"), IdNum()}}, true});
    geDoctors->clear();
    DoctorsGrid_Init();
    LoadDoctorInfo();
}

void frmOldEntry::cmdServicesEntry_Click()
{
    screenRequests::open({screens::frmDoctorServices,
                          {{QStringLiteral("IdNum"), txtPatInfo[0]->text()},
                           {QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject *>(geDoctors)}},
                          true});
}

// ---- diagnoses -----------------------------------------------------------------------------

void frmOldEntry::geDx_EditKeyPress(int &key)
{
    if (key == 13)
        entry::checkDiagnosisCode(cn(), *geDx, true);
}

void frmOldEntry::geDx_LeaveCell()
{
    entry::checkDiagnosisCode(cn(), *geDx, false);
}

void frmOldEntry::cmdICDSearch_Click()
{
    entry::searchICDIntoGrid(cn(), *geDx);
}

void frmOldEntry::cmdMedDiag_Click()
{
    const screenRequests::Result shown =
        screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), IdNum()}}, true});
    if (!entry::WithICDCode(*geDx))
        for (int i = 1; i <= 5; ++i)
            geDx->setCellText(i, 2, shown.values.value(QStringLiteral("ICD%1").arg(i)).toString());
    QString text = shown.values.value(QStringLiteral("Diag1")).toString();
    if (client("TWK"))
        SplitFinalDiagnosisWithCodes(text);
    else if (!client("ZTQ"))
        SplitFinalDiagnosis(text);
    if (client("KAVRET"))
        GetPatientHistory();
}

// ---- member, employer and patient fields ---------------------------------------------------

void frmOldEntry::txtMemNumber_Enter()
{
    m_lookups.memberNumberEntered();
}

void frmOldEntry::cmdMemberList_Click()
{
    m_lookups.memberListClicked();
}

void frmOldEntry::txtMember_Enter(int index)
{
    m_lookups.memberBoxEntered(index);
}

void frmOldEntry::cmdMemFindZip_Click()
{
    m_lookups.memberZipClicked();
}

void frmOldEntry::txtEmplrNumber_Enter()
{
    m_lookups.employerNumberEntered();
}

void frmOldEntry::cmdEmployerList_Click()
{
    m_lookups.employerListClicked();
}

void frmOldEntry::txtPatInfo_Enter(int index)
{
    if (index == 5)
        m_lookups.patientZipEntered();
}

void frmOldEntry::cmdFindZip_Click()
{
    m_lookups.patientZipClicked();
}

void frmOldEntry::optRel_Click()
{
    if (optRel[0]->isChecked())
        entry::copyPatientToMember(txtPatInfo, memberBoxes());
}

void frmOldEntry::cmbType_Click()
{
    lblMemberNumber->setText(cmbType->currentText() + QStringLiteral(" #"));
    if (client("TWZ"))
        entry::followTransmittalType(fraTrans, optOptions, cmbType->currentText());
}

void frmOldEntry::txtMedCode_Enter()
{
    if (entryQueries::admittingTypeExists(cn(), txtMedCode->text()))
        cmdUpdateSolvanta_Click();
    else
        cmdHelp_Click();
}

void frmOldEntry::cmdHelp_Click()
{
    const entry::AdmittingType picked = entry::pickAdmittingType();
    if (picked.code.isEmpty())
        return;
    txtMedCode->setText(picked.code);
    txtMedDescription->setText(picked.description);
    cmdUpdateSolvanta_Click();
}

void frmOldEntry::cmdUpdateSolvanta_Click()
{
    entry::updateAdmittingType(cn(), IdNum(), txtMedCode->text());
    LoadAdmSolvantaType();
}
