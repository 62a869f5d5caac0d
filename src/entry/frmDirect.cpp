#include "entry/frmDirect.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/claimSteps.h"
#include "entry/directQueries.h"
#include "entry/directRules.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"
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
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

const QString LoadedAmount = QStringLiteral("#########0.00");
const QDate PickerStart(1999, 9, 16);

// The doctors grid: rows 1 to 10, the physicians, surgeons and anaesthetists in list order.
constexpr int PhysicianRows[] = {1, 4};
constexpr int SurgeonRows[] = {2, 5, 7, 9};
constexpr int AnesthesiologistRows[] = {3, 6, 8, 10};
const char *const DoctorRowCaptions[] = {
    "Physician 1",        "Surgeon 1 ", "Anesthesiologist 1", "Physician 2", "Surgeon 2",
    "Anesthesiologist 2", "Surgeon 3",  "Anesthesiologist 3", "Surgeon 4",   "Anesthesiologist 4"};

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

QDateEdit *makeDate(QWidget *parent, const QString &name, const QDate &start = PickerStart)
{
    auto *d = ui::make<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setMinimumDate(values::ZeroDate);
    d->setCalendarPopup(true);
    d->setDate(start);
    return d;
}

QTimeEdit *makeTime(QWidget *parent, const QString &name)
{
    auto *t = ui::make<QTimeEdit>(parent, name);
    t->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    t->setTime(QTime(0, 0));
    return t;
}

using entry::upperCaseBox;

// A charge or fee cell as the save reads it: the number it begins with, at the centavo.
values::Money cellAmount(const QString &cell)
{
    return values::Money::fromDouble(values::val(cell));
}

// A "Date Performed" cell that the save converts; a text that is no date stops the save.
QDateTime performedDate(const QString &cell)
{
    const std::optional<QDateTime> d = entry::performedDateTime(cell);
    if (!d)
        throw std::runtime_error(
            QStringLiteral("Date Performed \"%1\" is not a date (mm/dd/yyyy).").arg(cell.trimmed()).toStdString());
    return *d;
}

QString dateText(const QDateTime &d)
{
    return d.isValid() && !values::isNoDate(d.date()) ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

// ---- construction --------------------------------------------------------------------------

frmDirect::frmDirect(QWidget *parent)
    : ClaimScreen(parent, {QStringLiteral("Are you sure to exit?"), QStringLiteral("MESSAGE")})
{
    setObjectName(QStringLiteral("frmDirect"));
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
    buildLayout();
    connectHandlers();
}

void frmDirect::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(buildPatientFrame());

    stMed = ui::make<QTabWidget>(this, QStringLiteral("stMed"));
    stMed->addTab(buildMemberPage(), QStringLiteral("&1. Member"));
    stMed->addTab(buildDiagnosisPage(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesPage(), QStringLiteral("&3. Charges"));
    stMed->addTab(buildDoctorsPage(), QStringLiteral("&4. Doctors"));
    stMed->addTab(buildTBDotsPage(), QStringLiteral("&5. TB DOTS"));
    stMed->addTab(buildWaiverPage(), QStringLiteral("&6. Waiver"));
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());
    resize(1200, 820);
}

QWidget *frmDirect::buildPatientFrame()
{
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    frame->setTitle(QStringLiteral("&Patient Information"));
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = upperCaseBox(frame, QStringLiteral("txtPatInfo(%1)").arg(i));
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[6]->setReadOnly(true);
    txtPatInfo[7]->setMaximumWidth(70);
    cmdFindZip = ui::make<QPushButton>(frame, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);
    const entry::AgeSpinner age = entry::ageSpinner(frame);
    UpDownAge = age.widget;
    UpDownAgeUp = age.up;
    UpDownAgeDown = age.down;
    cmbType = ui::make<QComboBox>(frame, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(130);
    dtpAdm = makeDate(frame, QStringLiteral("dtpAdm"));
    dpAdmTime = makeTime(frame, QStringLiteral("dpAdmTime"));
    dtpDcr = makeDate(frame, QStringLiteral("dtpDcr"));
    dpDcrTime = makeTime(frame, QStringLiteral("dpDcrTime"));

    auto *days = ui::make<QGroupBox>(frame, QStringLiteral("Frame10"));
    days->setTitle(QStringLiteral("   Conf."));
    auto *dl = new QHBoxLayout(days);
    txtDays = ui::make<QLineEdit>(days, QStringLiteral("txtDays"));
    txtDays->setMaximumWidth(50);
    dl->addWidget(txtDays);
    dl->addWidget(new QLabel(QStringLiteral("Days"), days));

    auto *sex = ui::make<QGroupBox>(frame, QStringLiteral("fraPatSex"));
    sex->setTitle(QStringLiteral("Sex"));
    auto *sl = new QHBoxLayout(sex);
    optPatFemale = ui::make<QRadioButton>(sex, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    optPatMale = ui::make<QRadioButton>(sex, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    sl->addWidget(optPatFemale);
    sl->addWidget(optPatMale);
    groupOptions(this, std::array<QRadioButton *, 2>{optPatFemale, optPatMale});

    fraRelationship = entry::optionFrame(frame, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"),
                                         QStringLiteral("optRel"),
                                         std::array<const char *, 4>{"Self", "Spouse", "Child", "Parent"}, optRel);
    fraCondition = entry::optionFrame(frame, QStringLiteral("fraCondition"), QStringLiteral("&Condition"),
                                      QStringLiteral("optCondition"),
                                      std::array<const char *, 2>{"Discharged", "Expired"}, optCondition);
    entry::caseFrame(frame, *this);
    entry::ptbFrame(frame, *this, nullptr);
    auto *tb = ui::make<QGroupBox>(frame, QStringLiteral("Frame2"));
    tb->setTitle(QStringLiteral("&TBDOTS"));
    auto *tl = new QHBoxLayout(tb);
    optTBDotsYes = ui::make<QRadioButton>(tb, QStringLiteral("optTBDotsYes"), QStringLiteral("Yes"));
    optTBDotsNo = ui::make<QRadioButton>(tb, QStringLiteral("optTBDotsNo"), QStringLiteral("No"));
    tl->addWidget(optTBDotsYes);
    tl->addWidget(optTBDotsNo);
    groupOptions(this, std::array<QRadioButton *, 2>{optTBDotsYes, optTBDotsNo});
    optTBDotsNo->setChecked(true);

    ZPOF[0] = entry::optionFrame(frame, QStringLiteral("ZPOF(0)"), QString(), QStringLiteral("optPS"),
                                 std::array<const char *, 2>{"PAY", "SERVICE"}, optPS);
    optPS[0]->setChecked(true);
    ZPOF[0]->setVisible(false);

    lblType =
        entry::layOutPatientFrame(frame, *this, entry::PatientCaptions::WithKeys, entry::AgeRow::Packed, days, 2,
                                  nullptr, {sex, fraRelationship, fraCondition, fraCase, fraPTB, tb, ZPOF[0]}, true)
            .typeLabel;
    return frame;
}

QWidget *frmDirect::buildMemberPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[0] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(0)"));
    frmMain[0]->setFlat(true);
    pageLayout->addWidget(frmMain[0], 1);

    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::Capitals);
    entry::keepMemberPage(*this, m);
    txtMember[4]->setReadOnly(true);
    // The member's zip code takes digits only.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
    dtpBday->setDate(PickerStart);

    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("OWWA #"), QStringLiteral("lblMember(0)"), false);
    lblMember0 = member.numberLabel;

    entry::transmittalFrame(frmMain[0], *this, true);
    QGroupBox *admType = entry::admittingTypeFrame(frmMain[0], *this, QStringLiteral("Frame1"));

    QGroupBox *employer = entry::employerFrame(frmMain[0], m);

    auto *inner = new QGridLayout(frmMain[0]);
    inner->addWidget(member.frame, 0, 0, 3, 1);
    inner->addWidget(employer, 0, 1);
    inner->addWidget(admType, 1, 1);
    inner->addWidget(fraTrans, 2, 1);
    inner->setRowStretch(3, 1);
    inner->setColumnStretch(0, 3);
    inner->setColumnStretch(1, 2);

    ZPOF[1] = entry::optionFrame(page, QStringLiteral("ZPOF(1)"), QString(), QStringLiteral("optDC"),
                                 std::array<const char *, 2>{"Pay to the Doctor", "Pay to the Chief"}, optDC);
    optDC[0]->setChecked(true);
    ZPOF[1]->setVisible(false);
    pageLayout->addWidget(ZPOF[1], 0, Qt::AlignLeft);
    return page;
}

QWidget *frmDirect::buildDiagnosisPage()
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
    a->addWidget(txtAdmDx);
    v->addWidget(adm);
    auto *dx = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraDx"));
    dx->setTitle(QStringLiteral("&Diagnosis"));
    auto *d = new QVBoxLayout(dx);
    geDx = ui::make<ui::GridEntry>(dx, QStringLiteral("geDx"));
    d->addWidget(geDx);
    v->addWidget(dx, 1);
    cmdMedDiag =
        ui::make<QPushButton>(frmMain[1], QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
    v->addWidget(cmdMedDiag, 0, Qt::AlignRight);
    return page;
}

QWidget *frmDirect::buildChargesPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[2] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(2)"));
    frmMain[2]->setFlat(true);
    pageLayout->addWidget(frmMain[2]);
    auto *v = new QVBoxLayout(frmMain[2]);
    auto *charges = ui::make<QGroupBox>(frmMain[2], QStringLiteral("fraCharges"));
    charges->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *c = new QVBoxLayout(charges);
    geCharges = ui::make<ui::GridEntry>(charges, QStringLiteral("geCharges"));
    c->addWidget(geCharges);
    v->addWidget(charges);
    return page;
}

QWidget *frmDirect::buildDoctorsPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    frmMain[3] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(3)"));
    frmMain[3]->setFlat(true);
    pageLayout->addWidget(frmMain[3]);
    auto *v = new QVBoxLayout(frmMain[3]);
    auto *doctors = ui::make<QGroupBox>(frmMain[3], QStringLiteral("fraDoctors"));
    doctors->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *d = new QVBoxLayout(doctors);
    geDoctors = ui::make<ui::GridEntry>(doctors, QStringLiteral("geDoctors"));
    d->addWidget(geDoctors);
    v->addWidget(doctors, 1);
    Command1 =
        ui::make<QPushButton>(frmMain[3], QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
    v->addWidget(Command1, 0, Qt::AlignRight);
    return page;
}

QWidget *frmDirect::buildTBDotsPage()
{
    // What the clerk notes of a TB-DOTS patient while filing; none of it is stored.
    auto *page = new QWidget(this);
    auto *g = new QGridLayout(page);
    std::array<QRadioButton *, 2> classTB{};
    auto *classFrame = entry::optionFrame(
        page, QStringLiteral("Frame3"), QStringLiteral("Classification of TB"), QStringLiteral("optClassTB"),
        std::array<const char *, 2>{"Pulmonary", "Extra-Pulmonary Site:"}, classTB, true);
    classFrame->layout()->addWidget(ui::make<QLineEdit>(classFrame, QStringLiteral("txtExtraPulmonary")));
    g->addWidget(classFrame, 0, 0);
    std::array<QRadioButton *, 6> patientType{};
    g->addWidget(entry::optionFrame(page, QStringLiteral("Frame4"), QStringLiteral("Type of Patient"),
                                    QStringLiteral("optPatientType"),
                                    std::array<const char *, 6>{"New", "Relapse", "Trans. In",
                                                                "Result After Default(RAD)", "Failure", "Other"},
                                    patientType, true),
                 0, 1);
    auto *category = ui::make<QGroupBox>(page, QStringLiteral("Frame5"));
    category->setTitle(QStringLiteral("Category"));
    auto *cl = new QHBoxLayout(category);
    std::array<QRadioButton *, 5> category1{};
    std::array<QRadioButton *, 4> category2{};
    std::array<QRadioButton *, 3> category3{};
    cl->addWidget(entry::optionFrame(
        category, QStringLiteral("Frame6"), QStringLiteral("I. 6-8CC (2HRZE/4HR)"), QStringLiteral("optCategory1"),
        std::array<const char *, 5>{"New Case", "Smear (+)", "2. Seriously",
                                    "2.1 Smear(-) MA or FA Radiographic lesion", "2.2 Extra-pulmonary"},
        category1, true));
    cl->addWidget(entry::optionFrame(
        category, QStringLiteral("Frame7"), QStringLiteral("II.  8CC (2HRZES/5HRE)"), QStringLiteral("optCategory2"),
        std::array<const char *, 4>{"Relapse", "Failure", "Return After Default (RAD)", "Other (smear +)"}, category2,
        true));
    cl->addWidget(entry::optionFrame(
        category, QStringLiteral("Frame8"), QStringLiteral("III.  8CC (2HRZ/HR)"), QStringLiteral("optCategory3"),
        std::array<const char *, 3>{"New Case", "1. Smear (-) Minimal", "2. Extra-pulmonary not seriously III"},
        category3, true));
    g->addWidget(category, 1, 0, 1, 3);
    std::array<QRadioButton *, 3> enrollment{};
    auto *reg = entry::optionFrame(page, QStringLiteral("Frame9"), QStringLiteral("Date of Registration Enrollment"),
                                   QStringLiteral("optRegEnrollment"),
                                   std::array<const char *, 3>{"Intensive Phase", "Maintenance", "Date of Death"},
                                   enrollment, true);
    reg->layout()->addWidget(makeDate(reg, QStringLiteral("dpDeathDate"), QDate(2008, 10, 27)));
    g->addWidget(reg, 0, 2);
    g->setRowStretch(2, 1);
    return page;
}

QWidget *frmDirect::buildWaiverPage()
{
    auto *page = new QWidget(this);
    auto *g = new QGridLayout(page);
    lblORNumber = ui::make<QLabel>(page, QStringLiteral("lblORNumber"), QStringLiteral("OR Number:"));
    txtORNumber = upperCaseBox(page, QStringLiteral("txtORNumber"));
    lblAmount = ui::make<QLabel>(page, QStringLiteral("lblAmount"), QStringLiteral("Amount:"));
    txtAmount = ui::make<QLineEdit>(page, QStringLiteral("txtAmount"));
    txtAmount->setText(QStringLiteral("0"));
    auto *orType =
        entry::optionFrame(page, QStringLiteral("fraORType"), QStringLiteral("OR Type"), QStringLiteral("optSingle"),
                           std::array<const char *, 2>{"Single", "Various"}, optSingle);
    optSingle[0]->setChecked(true);
    lblExams = ui::make<QLabel>(page, QStringLiteral("lblExams"), QStringLiteral("Examination/s:"));
    txtExaminations = upperCaseBox(page, QStringLiteral("txtExaminations"));
    lblTransaction = ui::make<QLabel>(page, QStringLiteral("lblTransaction"), QStringLiteral("Date of Transaction:"));
    dtTransaction = makeDate(page, QStringLiteral("dtTransaction"));
    dtTransaction->setToolTip(QStringLiteral("Press Enter to add the date to the list"));
    lstTransDates = ui::make<QListWidget>(page, QStringLiteral("lstTransDates"));
    lstTransDates->setMaximumHeight(140);
    cmdDelete = ui::make<QPushButton>(page, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    g->addWidget(lblORNumber, 0, 0);
    g->addWidget(txtORNumber, 0, 1);
    g->addWidget(orType, 0, 2, 2, 1);
    g->addWidget(lblAmount, 1, 0);
    g->addWidget(txtAmount, 1, 1);
    g->addWidget(lblExams, 2, 0);
    g->addWidget(txtExaminations, 2, 1, 1, 2);
    g->addWidget(lblTransaction, 3, 0);
    g->addWidget(dtTransaction, 3, 1);
    g->addWidget(lstTransDates, 4, 1);
    g->addWidget(cmdDelete, 4, 2, Qt::AlignTop | Qt::AlignLeft);
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget *frmDirect::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);

    fraPrint = ui::make<QGroupBox>(bar, QStringLiteral("fraPrint"));
    fraPrint->setTitle(QStringLiteral("Print Option"));
    auto *pl = new QHBoxLayout(fraPrint);
    OptPrint[0] = ui::make<QRadioButton>(fraPrint, QStringLiteral("OptPrint(0)"), QStringLiteral("Pre-printed"));
    OptPrint[1] = ui::make<QRadioButton>(fraPrint, QStringLiteral("OptPrint(1)"), QStringLiteral("Printed"));
    groupOptions(this, OptPrint);
    OptPrint[1]->setChecked(true);
    cmdPrint = ui::make<QPushButton>(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = ui::make<QPushButton>(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    for (QWidget *w : std::initializer_list<QWidget *>{OptPrint[0], OptPrint[1], cmdPrint, Command3})
        pl->addWidget(w);
    fraPrint->setVisible(false);

    fraWaiver = ui::make<QGroupBox>(bar, QStringLiteral("fraWaiver"));
    fraWaiver->setTitle(QStringLiteral("Waiver Option"));
    auto *wl = new QHBoxLayout(fraWaiver);
    const char *waiverCaptions[] = {"Confinement", "Chemotherapy", "CAPD", "Other OPD w/ operation"};
    for (int i = 0; i < 4; ++i) {
        optWaiver[size_t(i)] = ui::make<QRadioButton>(fraWaiver, QStringLiteral("optWaiver(%1)").arg(i),
                                                      QString::fromLatin1(waiverCaptions[i]));
        wl->addWidget(optWaiver[size_t(i)]);
    }
    groupOptions(this, optWaiver);
    optWaiver[0]->setChecked(true);
    cmdPrintWaiver = ui::make<QPushButton>(fraWaiver, QStringLiteral("cmdPrintWaiver"), QStringLiteral("&Print"));
    cmdClose = ui::make<QPushButton>(fraWaiver, QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    wl->addWidget(cmdPrintWaiver);
    wl->addWidget(cmdClose);
    fraWaiver->setVisible(false);

    lblStatus = ui::make<QLabel>(bar, QStringLiteral("lblStatus"));
    h->addWidget(fraPrint);
    h->addWidget(fraWaiver);
    h->addWidget(lblStatus, 1);
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdWaiver = ui::make<QPushButton>(bar, QStringLiteral("cmdWaiver"), QStringLiteral("Print &Waiver"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdPrint, Command3, cmdPrintWaiver, cmdClose, cmdSave, cmdPrintClaim, cmdWaiver, cmdCancel})
        b->setAutoDefault(false);
    for (QPushButton *b : {cmdSave, cmdPrintClaim, cmdWaiver, cmdCancel})
        h->addWidget(b, 0, Qt::AlignBottom);
    return bar;
}

void frmDirect::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdSave_Click));
    connect(cmdPrintClaim, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrintClaim_Click));
    connect(cmdWaiver, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdWaiver_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrint_Click));
    connect(Command3, &QPushButton::clicked, fraPrint, [this] { fraPrint->setVisible(false); });
    connect(cmdPrintWaiver, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrintWaiver_Click));
    connect(cmdClose, &QPushButton::clicked, fraWaiver, [this] { fraWaiver->setVisible(false); });
    for (int i = 0; i < 4; ++i)
        connect(optWaiver[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard([&] { optWaiver_Click(i); }); });
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdDelete_Click));

    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmDirect::cmbType_Click));
    for (QRadioButton *o : optRel) {
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmDirect::optRel_Click));
        o->installEventFilter(this);
    }
    connect(UpDownAgeUp, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(1); }); });
    connect(UpDownAgeDown, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(-1); }); });
    for (QRadioButton *o : {optTBDotsYes, optTBDotsNo})
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmDirect::optTBDots_Click));

    connect(geCharges, &ui::GridEntry::afterCellEdit, this, ui::slot(this, &frmDirect::geCharges_Totals));
    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmDirect::geCharges_Totals));
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_KeyPress(key); }); });
    connect(geDoctors, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmDirect::geDoctors_LeaveCell));
    connect(geDoctors, &ui::GridEntry::lookupRequest, this, ui::slot(this, &frmDirect::geDoctors_LookupRequest));
    connect(cmdMedDiag, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdMedDiag_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmDirect::Command1_Click));

    connect(cmdMemberList, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdMemberList_Click));
    connect(cmdMemFindZip, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdMemFindZip_Click));
    connect(cmdEmployerList, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdEmployerList_Click));
    connect(cmdFindZip, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdFindZip_Click));
    connect(cmdHelp, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdHelp_Click));
    connect(cmdUpdateSolvanta, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdUpdateSolvanta_Click));

    // Enter moves on from every box, picker, option of the patient frame and the type list.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{dtpAdm, dtpDcr, dpAdmTime, dpDcrTime, cmbType, dtTransaction})
        w->installEventFilter(this);
    for (QGroupBox *frame : {fraCase, fraCondition, fraPTB})
        for (QRadioButton *o : frame->findChildren<QRadioButton *>())
            o->installEventFilter(this);
}

// ---- keyboard, tabs and closing ----------------------------------------------------------

bool frmDirect::eventFilter(QObject *watched, QEvent *event)
{
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::OnlyChangesPage, [this] { stMed_GotFocus(); });
    if (event->type() == QEvent::FocusIn && std::find(optRel.begin(), optRel.end(), watched) != optRel.end())
        ui::guard([&] { optRel_Click(); });
    entry::selectTextOnFocus(watched, event);
    // Leaving the member number looks it up as Enter does, once for each number typed.
    if (entry::leftByClerk(watched, event, txtMemNumber) && txtMemNumber->text() != m_memberLookedUp)
        ui::guard([&] { txtMemNumber_Enter(); });
    if (entry::countKeyRefused(watched, event, txtAmount) || entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // a refused key; the type changes only by choosing from the list
    if (!entry::enterPressed(event))
        return ui::Form::eventFilter(watched, event);
    if (!entry::enterInto(watched, event,
                          {{txtMemNumber, [this] { txtMemNumber_Enter(); }},
                           {txtMember[3], [this] { txtMember_Enter(3); }},
                           {txtMember[6], [this] { txtMember_Enter(6); }},
                           {txtEmplrNumber, [this] { txtEmplrNumber_Enter(); }},
                           {txtPatInfo[5], [this] { txtPatInfo_Enter(5); }},
                           {txtAdmDx, [this] { geDx->setFocus(); }},
                           {dtTransaction, [this] { dtTransaction_Enter(); }}}))
        ui::guard([&] { focusNextChild(); });
    return true;
}

void frmDirect::done(int result)
{
    if (!Form_QueryUnload())
        return;
    m_closingWithoutQuestion = true;
    ui::Form::done(result);
}

void frmDirect::cmbType_Click()
{
    const QString type = cmbType->currentText();
    lblMember0->setText(type + QStringLiteral(" #"));
    if (!app::isClient(QStringLiteral("TWZ")))
        return;
    fraTrans->setTitle(type + QStringLiteral(" - Transmittal Category"));
    if (type.trimmed() == QLatin1String("SSS")) {
        optOptions[2]->setText(QStringLiteral("Self Employed"));
        fraTrans->setVisible(true);
    } else if (type.trimmed() == QLatin1String("GSIS")) {
        optOptions[2]->setText(QStringLiteral("Indigent"));
        fraTrans->setVisible(true);
    } else {
        fraTrans->setVisible(false);
    }
}

void frmDirect::optRel_Click()
{
    if (!optRel[0]->isChecked())
        return;
    const std::pair<int, int> copies[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 7}, {9, 8}};
    for (const auto &[patient, member] : copies)
        if (txtMember[size_t(member)]->text().isEmpty())
            txtMember[size_t(member)]->setText(txtPatInfo[size_t(patient)]->text());
}

void frmDirect::UpDownAge_Click(int step)
{
    const double age = values::val(txtPatInfo[7]->text());
    if (step < 0 && age <= 0)
        return;
    txtPatInfo[7]->setText(values::plainNumber(age + step));
}

void frmDirect::optTBDots_Click()
{
    optTBDotsNo->setChecked(!optTBDotsYes->isChecked());
    stMed->setTabVisible(4, false);
}

void frmDirect::geCharges_Totals()
{
    for (int c = 1; c <= 3; ++c) {
        values::Money total;
        for (int r = 1; r <= 5; ++r)
            total += cellAmount(geCharges->cellText(r, c));
        geCharges->setCellText(6, c, values::formatMask(total, LoadedAmount));
    }
}

void frmDirect::dtTransaction_Enter()
{
    auto *item = new QListWidgetItem(dtTransaction->date().toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
    item->setData(Qt::UserRole, dtTransaction->date());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void frmDirect::cmdDelete_Click()
{
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked)
            delete lstTransDates->takeItem(i);
}

QList<QDate> frmDirect::transactionDates() const
{
    QList<QDate> dates;
    for (int i = 0; i < lstTransDates->count(); ++i)
        dates << lstTransDates->item(i)->data(Qt::UserRole).toDate();
    return dates;
}

// ---- opening -------------------------------------------------------------------------------

void frmDirect::setUpGrids()
{
    const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 15000);
    geDx->setCols(3);
    geDx->setRows(6);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    geDx->setColWidth(0, 500);
    geDx->setColWidth(1, width - 2100);
    geDx->setColWidth(2, 1500);
    for (int r = 1; r <= 5; ++r)
        geDx->setCellText(r, 0, QString::number(r));
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(1, 100);
    geDx->setColEntryKind(2, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(2, 20);

    geCharges->setCols(4);
    geCharges->setRows(7);
    geCharges->setFixedRows(1);
    geCharges->setFixedCols(1);
    geCharges->setFormatString(QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    const char *categories[] = {"a. Room and Board",
                                "b. Drugs & Medicines",
                                "c. Xray/Lab/Others",
                                "d. O.R. Fee",
                                "e. Meds bought & Lab performed outside hosp. during conf'nt",
                                "TOTAL"};
    for (int r = 1; r <= 6; ++r)
        geCharges->setCellText(r, 0, QString::fromLatin1(categories[r - 1]));
    for (int c = 1; c <= 3; ++c) {
        geCharges->setColEntryKind(c, ui::GridEntry::AmountEntry);
        geCharges->setColMaxLength(c, 12);
    }
    geCharges->setRowLocked(6, true);
    const int claimWidth = width / 7;
    geCharges->setColWidth(0, std::max(4 * geCharges->ColWidth(1) - 175, 6000));
    geCharges->setColWidth(2, claimWidth);
    geCharges->setColWidth(1, claimWidth + 50);
    geCharges->setColWidth(3, claimWidth);

    geDoctors->setCols(8);
    geDoctors->setRows(11);
    geDoctors->setFixedRows(1);
    geDoctors->setFixedCols(1);
    geDoctors->setFormatString(QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Solvanta |>Patient "
                                              "|<Services Performed |<Date Performed"));
    const int c = width / 10;
    geDoctors->setColWidth(0, 2 * c);
    geDoctors->setColWidth(1, c);
    geDoctors->setColWidth(2, 4 * c - 275);
    for (int col = 3; col <= 5; ++col) {
        geDoctors->setColWidth(col, c);
        geDoctors->setColEntryKind(col, ui::GridEntry::AmountEntry);
        geDoctors->setColMaxLength(col, 8);
    }
    geDoctors->setColWidth(6, width - 4 * c);
    geDoctors->setColWidth(7, 0);
    geDoctors->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDoctors->setColMaxLength(1, 4);
    geDoctors->setColEntryKind(6, ui::GridEntry::TextEntry);
    geDoctors->setColMaxLength(6, 90);
    geDoctors->setColMaxLength(7, 10);
    geDoctors->setColLocked(2, true);
    geDoctors->setColLocked(7, true);
    geDoctors->setLookupColumn(1);
    for (int row = 1; row <= 10; ++row)
        geDoctors->setCellText(row, 0, QString::fromLatin1(DoctorRowCaptions[row - 1]));
}

void frmDirect::startUp()
{
    // 1. At the top of the screen, centred.
    if (QScreen *screen = QApplication::primaryScreen())
        move(int(screen->availableGeometry().width() / 2 - width() / 2), 0);

    // 2. The screen state.
    m_saved = false;
    m_memberLookedUp.clear();
    m_pendingAdmType.reset();
    m_firstTabEvent = true;
    lblStatus->clear();

    // 3. The grids; 4. the waiver layout of the chosen kind with its data.
    setUpGrids();
    optWaiver_Click(waiverOption());

    // 5. The membership types, the first one chosen.
    {
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    if (cmbType->count() > 0) {
        lblMember0->setText(cmbType->itemText(0) + QStringLiteral(" #"));
        cmbType->setCurrentIndex(0);
    }

    // 6. Medical records' diagnoses.
    cmdMedDiag->setEnabled(entry::hasMedicalRecordsDiagnosis(m_idNum));

    // 7. The claim, or a new filing.
    if (m_idNum != QLatin1String("NEW")) {
        LoadInfo(m_idNum);
        LoadAdmSolvantaType();
        LoadSaveTBDots(QStringLiteral("A"), m_idNum);
        if (app::isClient(QStringLiteral("TWZ"))) {
            Medic_GetTransmittalCategory(m_idNum.trimmed(), cmbType->currentText().trimmed());
            fraTrans->setVisible(true);
        }
    } else {
        showNewFiling();
    }

    // 8. The first tab; 9. the payee and pay options of client ZPOF.
    entry::openFirstPage(stMed, [this] { stMed_Click(0); });
    m_firstTabEvent = true;
    if (app::isClient(QStringLiteral("ZPOF"))) {
        ZPOF[0]->setVisible(true);
        ZPOF[1]->setVisible(true);
    }
}

void frmDirect::showNewFiling()
{
    txtPatInfo[0]->setText(QStringLiteral(" NEW"));
    txtPatInfo[1]->setText(QStringLiteral(" NEW"));
    const QDateTime now = QDateTime::currentDateTime();
    dtpAdm->setDate(now.date());
    dtpDcr->setDate(now.date());
    dpAdmTime->setTime(now.time());
    dpDcrTime->setTime(now.time());
}

// ---- code letters ------------------------------------------------------------------------

entry::DoctorRows frmDirect::doctorRows()
{
    return {[](entry::ClaimRole role, int k) {
                const int *rows = role == entry::ClaimRole::Physician ? PhysicianRows
                                  : role == entry::ClaimRole::Surgeon ? SurgeonRows
                                                                      : AnesthesiologistRows;
                return rows[k - 1];
            },
            {2, 4, 4},
            {2, 4, 4}};
}

// ---- loading -------------------------------------------------------------------------------

void frmDirect::LoadInfo(const QString &idNum)
{
    if (ClaimInfo::instance().Load(idNum)) {
        loadSavedClaim();
        return;
    }
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    patient.Admission().OpenAdmission(idNum);
    if (patient.Admission().Found()) {
        prefill(true);
        return;
    }
    if (patient.OutPatient().OpenOutPatient(idNum)) {
        prefill(false);
        return;
    }
    showNewFiling();
}

void frmDirect::fillMemberBoxes()
{
    entry::showMember(memberBoxes(), ClaimInfo::instance().Member());
    m_memberLookedUp = txtMemNumber->text();
}

void frmDirect::loadSavedClaim()
{
    ClaimInfo &claim = ClaimInfo::instance();
    txtPatInfo[0]->setText(claim.IdNum);
    txtPatInfo[1]->setText(claim.HospitalNumber);
    dtpAdm->setDate(claim.AdmissionDate.date());
    dpAdmTime->setTime(claim.AdmissionDate.time());
    const QString discharge = claim.DischargeDate();
    if (discharge == QLatin1String("01/01/1900")) {
        dtpDcr->setDate(claim.AdmissionDate.date());
    } else {
        const QDateTime d = values::parseDateTime(discharge);
        dtpDcr->setDate(d.date());
        dpDcrTime->setTime(d.time());
    }
    // A stored type without a list entry selects none; the save then keeps the stored code. A
    // condition not stored chooses none.
    entry::showStoredPatient(claimBoxes(), claim, true);
    if (entry::conditionIndex(claim.Condition) < 0)
        choose(optCondition, -1);
    if (entry::relationshipIndex(claim.Relationship) >= 0)
        optRel_Click();
    entry::showStoredMember(memberBoxes(), claim.Member(), optRel[0]->isChecked());

    const int stored = app::hospital().IsAllowEditPatientDays ? GetSavedPatientDays(m_idNum) : 0;
    txtDays->setText(QString::number(stored >= 1 ? stored : entry::calendarDays(dtpAdm->date(), dtpDcr->date())));

    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    DiagnosisList &list = claim.Diagnosis().FinalList();
    for (int i = 1; i <= std::min(list.Count(), 5); ++i) {
        geDx->setCellText(i, 1, list.Item(i).Text);
        geDx->setCellText(i, 2, list.Item(i).ICDCode);
    }

    ClaimAmounts &a = claim.Charges().Amounts();
    if (a.Load(m_idNum)) {
        const values::Money cells[3][5] = {
            {a.ActualRoomBoard, a.ActualDrugs, a.ActualXrayLab, a.ActualOR, a.ActualOutside},
            {a.HospitalRoomBoard, a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR, a.HospitalOutside},
            {a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR, a.PatientOutside}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                geCharges->setCellText(r + 1, c + 1, values::formatMask(cells[c][r], LoadedAmount));
    }
    geCharges_Totals();

    // Doctors past the grid's rows are not shown; the save leaves them as stored.
    entry::showStoredDoctors(*geDoctors, claim, doctorRows(), &dateText);
}

void frmDirect::prefill(bool admission)
{
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    const PatientLib::PatientPerson &p = admission ? patient.Admission().Patient : patient.OutPatient().Patient;
    txtPatInfo[0]->setText(admission ? patient.Admission().IDNumber : patient.OutPatient().IDNumber);
    txtPatInfo[1]->setText(admission ? patient.Admission().HospitalNumber : patient.OutPatient().HospitalNumber);
    const QDateTime admitted = admission ? patient.Admission().AdmissionDate : patient.OutPatient().AdmissionDate;
    dtpAdm->setDate(admitted.date());
    dpAdmTime->setTime(admitted.time());
    const QString discharge = mdlMembers::LoadDischargeDate(m_idNum);
    const QDateTime d =
        discharge.isEmpty() ? QDateTime(QDate::currentDate(), QTime(0, 0)) : values::parseDateTime(discharge);
    dtpDcr->setDate(d.date());
    dpDcrTime->setTime(d.time());
    dtpDcr->setEnabled(false);

    if (entry::showPrefilledPatient(claimBoxes(), p, m_idNum, -1, 0, std::nullopt))
        m_memberLookedUp = txtMemNumber->text();
    if (admission)
        txtAdmDx->setText(patient.Admission().History.AdmittingDiagnosis);
}

// ---- claim flags ---------------------------------------------------------------------------

void frmDirect::LoadSaveTBDots(const QString &mode, const QString &idNum)
{
    if (mode == QLatin1String("A")) {
        const std::optional<bool> flag = directQueries::tbDotsFlag(cn(), idNum);
        if (!flag)
            return;
        (*flag ? optTBDotsYes : optTBDotsNo)->setChecked(true);
        stMed->setTabVisible(4, false);
        return;
    }
    directQueries::setTBDotsFlag(cn(), idNum, optTBDotsYes->isChecked());
}

void frmDirect::Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType)
{
    fraTrans->setVisible(true);
    fraTrans->setTitle(cmbType->currentText() + QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        optOptions[2]->setText(QStringLiteral("Indigent"));
    else
        fraTrans->setVisible(false);
    const entryQueries::PatientColumns c = entryQueries::patientColumns(cn(), idNum);
    if (!c.found)
        return;
    const QString stored = c.transMemberType;
    if (stored == QLatin1String("E"))
        optOptions[0]->setChecked(true);
    else if (stored == QLatin1String("P"))
        optOptions[1]->setChecked(true);
    else if (stored == QLatin1String("S") || stored == QLatin1String("I"))
        optOptions[2]->setChecked(true);
}

void frmDirect::UpdateTransmittalCategory(const QString &idNum)
{
    entryQueries::setTransMemberType(cn(), idNum,
                                     entry::transmittalCategory(optOptions[0]->isChecked(), optOptions[1]->isChecked(),
                                                                cmbType->currentText().trimmed()));
}

void frmDirect::UpdateSolvantaType(const QString &idNum, const QString &code)
{
    cn().Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {idNum, code});
}

void frmDirect::LoadAdmSolvantaType()
{
    const entry::AdmittingType type = entry::admittingType(cn(), m_idNum.trimmed());
    txtMedCode->setText(type.code);
    txtMedDescription->setText(type.description);
}

int frmDirect::GetSavedPatientDays(const QString &idNum)
{
    return entryQueries::patientColumns(cn(), idNum.trimmed()).patientDays;
}

// ---- saving --------------------------------------------------------------------------------

bool frmDirect::isNewFiling() const
{
    return txtPatInfo[0]->text().trimmed() == QLatin1String("NEW");
}

void frmDirect::LoadSaveInfo()
{
    ClaimInfo &claim = ClaimInfo::instance();
    claim.IdNum = txtPatInfo[0]->text().trimmed();
    claim.HospitalNumber = txtPatInfo[1]->text().trimmed();
    claim.AdmissionDate = QDateTime(dtpAdm->date(), dpAdmTime->time());
    claim.setDischargeDate(dtpDcr->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') +
                           dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")));
    entry::transferPatient(claimBoxes(), txtAdmDx, claim,
                           {optPTBYes->isChecked() && !optPTBNo->isChecked() ? -1 : 0, true, false});

    DiagnosisList &dx = claim.Diagnosis().FinalList();
    for (int i = 1; i <= 5; ++i) {
        if (dx.Count() < i) {
            dx.Add(i, geDx->cellText(i, 1), QString());
            dx.Item(i).ICDCode = geDx->cellText(i, 2);
        } else {
            dx.Item(i).Text = geDx->cellText(i, 1);
            dx.Item(i).ICDCode = geDx->cellText(i, 2);
        }
    }

    ClaimAmounts &a = claim.Charges().Amounts();
    auto charge = [this](int row, int col) { return cellAmount(geCharges->cellText(row, col)); };
    values::Money *columns[3][5] = {
        {&a.HospitalRoomBoard, &a.HospitalDrugs, &a.HospitalXrayLab, &a.HospitalOR, &a.HospitalOutside},
        {&a.PatientRoomBoard, &a.PatientDrugs, &a.PatientXrayLab, &a.PatientOR, &a.PatientOutside},
        {&a.ActualRoomBoard, &a.ActualDrugs, &a.ActualXrayLab, &a.ActualOR, &a.ActualOutside}};
    const int gridColumn[3] = {2, 3, 1};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            *columns[c][r] = charge(r + 1, gridColumn[c]);

    entry::transferDoctors(*geDoctors, claim, doctorRows(),
                           {&cellAmount, &performedDate, QDateTime(values::ZeroDate, QTime(0, 0)),
                            QDateTime(values::ZeroDate, QTime(0, 0)), false});

    // A new filing's case type waits for its number (writeClaim).
    if (!isNewFiling())
        entryQueries::setComputationCaseType(cn(), m_idNum, entry::caseOf(claimBoxes()));
}

bool frmDirect::writeClaim(bool patientDays, bool category, bool afterSave)
{
    ClaimInfo &claim = ClaimInfo::instance();
    const bool isNew = isNewFiling();
    QString idNum = m_idNum;
    const bool stored = entry::writeInOneTransaction(lblStatus, entry::FailureShown::AsError, [&] {
        // A new filing starts from an empty record: nothing of the claim last loaded stays.
        if (isNew)
            claim.clear();
        LoadSaveInfo();
        claim.Save();
        if (isNew) {
            idNum = claim.IdNum;
            entryQueries::setComputationCaseType(cn(), idNum, entry::caseOf(claimBoxes()));
        }
        entryQueries::dropEmptyDiagnosisLines(cn(), idNum);
        LoadSaveTBDots(QStringLiteral("B"), idNum);
        if (patientDays && app::hospital().IsAllowEditPatientDays)
            entryQueries::setPatientDays(cn(), idNum.trimmed(), entry::patientDaysToStore(txtDays->text()));
        if (category && app::isClient(QStringLiteral("TWZ")))
            UpdateTransmittalCategory(idNum);
        if (afterSave)
            claim.AfterSave(idNum, employeeCode());
        if (isNew && m_pendingAdmType)
            UpdateSolvantaType(idNum.trimmed(), *m_pendingAdmType);
    });
    if (!stored)
        return false;
    if (isNew) {
        // From now on the screen updates the filing it has made.
        m_idNum = idNum;
        txtPatInfo[0]->setText(idNum);
        m_pendingAdmType.reset();
    }
    return true;
}

void frmDirect::cmdSave_Click()
{
    if (!writeClaim(true, true, false))
        return;
    lblStatus->clear();
    m_saved = true;
    accept();
}

// ---- look-ups ------------------------------------------------------------------------------

void frmDirect::txtMemNumber_Enter()
{
    m_memberLookedUp = txtMemNumber->text();
    if (ClaimInfo::instance().Member().Load(txtMemNumber->text())) {
        fillMemberBoxes();
        txtEmplrNumber->setFocus();
        return;
    }
    dtpBday->setFocus();
    if (!optRel[0]->isChecked())
        for (int i : {0, 7, 8, 1, 2, 3, 4})
            txtMember[size_t(i)]->clear();
}

void frmDirect::cmdMemberList_Click()
{
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    const int position = cmbType->currentIndex() + 1;
    const QString typeCode =
        position >= 1 && position <= types.Count() ? QString::number(types.Item(position).Code) : QString();
    const QString key = MemberPicker::instance().Pick(QString(), typeCode);
    if (key.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    if (ClaimInfo::instance().Member().Load(key))
        fillMemberBoxes();
}

void frmDirect::txtMember_Enter(int index)
{
    if (index == 3) {
        if (ZipLookup::instance().Find(txtMember[3]->text()))
            txtMember[4]->setText(ZipLookup::instance().Town());
        else
            cmdMemFindZip_Click();
        txtEmplrNumber->setFocus();
    } else if (index == 6) {
        stMed->setCurrentIndex(1);
    }
}

void frmDirect::cmdMemFindZip_Click()
{
    const QString zip = ZipPicker::instance().Pick(QString());
    if (zip.isEmpty())
        return;
    txtMember[3]->setText(zip);
    if (ZipLookup::instance().Find(zip))
        txtMember[4]->setText(ZipLookup::instance().Town());
}

void frmDirect::txtEmplrNumber_Enter()
{
    const QString number = txtEmplrNumber->text();
    if (number.trimmed().isEmpty()) {
        focusNextChild();
        return;
    }
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(number)) {
        txtEmplrNumber->setText(employer.EmployerNumber);
        txtMember[5]->setText(employer.EmployerName);
        txtMember[6]->setText(employer.EmployerAddress);
        txtMember[6]->setFocus();
        return;
    }
    txtMember[5]->clear();
    txtMember[6]->clear();
    txtMember[5]->setFocus();
}

void frmDirect::cmdEmployerList_Click()
{
    const QString key = EmployerPicker::instance().Pick();
    if (key.isEmpty()) {
        cmdEmployerList->setFocus();
        return;
    }
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(key)) {
        txtEmplrNumber->setText(employer.EmployerNumber);
        txtMember[5]->setText(employer.EmployerName);
        txtMember[6]->setText(employer.EmployerAddress);
    }
}

void frmDirect::txtPatInfo_Enter(int index)
{
    if (index != 5)
        return;
    if (!ZipLookup::instance().Find(txtPatInfo[5]->text())) {
        cmdFindZip_Click();
        return;
    }
    txtPatInfo[6]->setText(ZipLookup::instance().Town());
    focusNextChild(); // past the zip list button
    focusNextChild();
}

void frmDirect::cmdFindZip_Click()
{
    const QString zip = ZipPicker::instance().Pick(txtPatInfo[5]->text().trimmed());
    if (zip.isEmpty())
        return;
    txtPatInfo[5]->setText(zip);
    if (ZipLookup::instance().Find(zip)) {
        txtPatInfo[6]->setText(ZipLookup::instance().Town());
        focusNextChild();
    }
}

void frmDirect::doctorFill(int row)
{
    DoctorLookup &master = DoctorLookup::instance();
    if (geDoctors->Row() == row && geDoctors->editing())
        geDoctors->setEditText(master.DoctorCode());
    geDoctors->setCellText(row, 1, master.DoctorCode());
    geDoctors->setCellText(row, 2, master.DoctorName());
}

void frmDirect::clearDoctorRow(int row)
{
    if (geDoctors->Row() == row && geDoctors->editing())
        geDoctors->setEditText(QString());
    for (int c = 1; c < geDoctors->Cols(); ++c)
        geDoctors->setCellText(row, c, QString());
    geDoctors->setCol(1);
}

void frmDirect::geDoctors_KeyPress(int &key)
{
    if (key != 13 || geDoctors->Col() != 1)
        return;
    const int row = geDoctors->Row();
    const QString typed = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, 1);
    if (typed.isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    DoctorLookup &master = DoctorLookup::instance();
    const QString code = master.Find(typed) ? typed : DoctorPicker::instance().Pick(typed);
    if (!code.isEmpty() && master.Find(code))
        doctorFill(row);
}

void frmDirect::geDoctors_LeaveCell()
{
    if (geDoctors->Col() != 1)
        return;
    const int row = geDoctors->Row();
    const QString typed = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, 1);
    if (typed.isEmpty())
        return;
    DoctorLookup &master = DoctorLookup::instance();
    const QString code = master.Find(typed) ? typed : DoctorPicker::instance().Pick(typed);
    if (code.isEmpty()) {
        QTimer::singleShot(0, geDoctors, [this, row] {
            geDoctors->setRow(row);
            geDoctors->setCol(1);
        });
        return;
    }
    if (master.Find(code))
        doctorFill(row);
}

void frmDirect::geDoctors_LookupRequest()
{
    const int row = geDoctors->Row();
    const QString current = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, geDoctors->Col());
    if (current.isEmpty() && !geDoctors->cellText(row, 1).isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    const QString code = DoctorPicker::instance().Pick(QString());
    if (!code.isEmpty() && DoctorLookup::instance().Find(code))
        doctorFill(row);
}

void frmDirect::cmdHelp_Click()
{
    const screenRequests::Result picked = screenRequests::open({screens::frmMedType, {}, true});
    const QString code = picked.values.value(QStringLiteral("PHICCode")).toString();
    if (code.trimmed().isEmpty())
        return;
    txtMedCode->setText(code);
    txtMedDescription->setText(picked.values.value(QStringLiteral("PHICDescription")).toString());
    cmdUpdateSolvanta_Click();
}

void frmDirect::cmdUpdateSolvanta_Click()
{
    const QString code = txtMedCode->text().trimmed().toUpper();
    if (isNewFiling()) {
        // No number yet: the type is stored with the filing's first save.
        m_pendingAdmType = code;
        ui::msgBox(QStringLiteral("Membership updated."), ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    UpdateSolvantaType(m_idNum.trimmed(), code);
    ui::msgBox(QStringLiteral("Membership updated."), ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    LoadAdmSolvantaType();
}

void frmDirect::cmdMedDiag_Click()
{
    screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

void frmDirect::Command1_Click()
{
    screenRequests::open({screens::frmProcedures, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

// ---- printing ------------------------------------------------------------------------------

void frmDirect::cmdPrintClaim_Click()
{
    fraWaiver->setVisible(false);
    fraPrint->setVisible(true);
}

void frmDirect::cmdWaiver_Click()
{
    fraPrint->setVisible(false);
    fraWaiver->setVisible(true);
}

void frmDirect::cmdPrint_Click()
{
    const bool wasSaved = m_saved;
    m_saved = true;
    ui::BusyCursor busy;
    if (!writeClaim(false, true, true)) {
        m_saved = wasSaved; // nothing was stored: closing asks again
        return;
    }
    modTemp::setPayeeOption(optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor")
                                                  : QStringLiteral("Pay to the Chief"));
    modTemp::setPayOption(optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service"));
    modTemp::setProcedureDates(entry::transactionDatesText(transactionDates()));
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    const entry::Form2Layout layout = entry::form2Layout(OptPrint[0]->isChecked(), optTBDotsYes->isChecked());
    modTemp::form2().preprinted = layout.preprinted;
    modTemp::form2().maternity = false;
    screenRequests::open({screens::modTemp_PrintForm2,
                          {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                           {QStringLiteral("Kind"), layout.kind},
                           {QStringLiteral("HideDoctors"), false}},
                          true});
    lblStatus->clear();
}

int frmDirect::waiverOption() const
{
    const int option = chosen(optWaiver);
    return option < 0 ? 0 : option;
}

void frmDirect::optWaiver_Click(int option)
{
    const bool dates = entry::waiverShowsDates(option);
    for (QWidget *w : std::initializer_list<QWidget *>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(dates);
    const bool exams = entry::waiverShowsExaminations(option);
    lblExams->setVisible(exams);
    txtExaminations->setVisible(exams);
    const entry::WaiverKind kind = entry::waiverKind(option);
    const std::optional<directQueries::WaiverData> data = directQueries::waiverData(cn(), m_idNum, kind.code);
    if (!data)
        return;
    txtAmount->setText(data->amount);
    txtExaminations->setText(data->examName);
    txtORNumber->setText(data->refNum);
    if (kind.code != QLatin1String("CO") && data->confinement.isValid())
        dtTransaction->setDate(data->confinement);
}

void frmDirect::cmdPrintWaiver_Click()
{
    ui::BusyCursor busy;
    if (!writeClaim(false, false, true))
        return;
    lblStatus->setText(QStringLiteral("Loading Waiver..."));
    const int option = waiverOption();
    const entry::WaiverKind kind = entry::waiverKind(option);
    const QList<QDate> dates = transactionDates();
    QVariantMap values{{QStringLiteral("WhatReport"), 14},
                       {QStringLiteral("ReportType"), kind.variant},
                       {QStringLiteral("WaiverType"), kind.code}};
    if (kind.variant == 4)
        values.insert(QStringLiteral("ExamNameVarious"), txtExaminations->text());
    values.insert(QStringLiteral("Session"), QString::number(dates.size()));
    values.insert(QStringLiteral("IdNum"), m_idNum);
    values.insert(QStringLiteral("isSingleOR"), optSingle[0]->isChecked());
    values.insert(QStringLiteral("AmountVariousOR"), entry::waiverAmount(txtAmount->text()));
    values.insert(QStringLiteral("RefNum"), txtORNumber->text().trimmed());
    values.insert(QStringLiteral("TransDate"), entry::waiverTransDate(option, dtpAdm->date(), dtpDcr->date(), dates));
    screenRequests::open({screens::frmView3, values, true});
    lblStatus->clear();
}
