/*
 * Creates the controls of the claim screen, places them, connects them to their handlers and
 * shapes the three entry grids. buildLayout drives the page and frame builders, which leave the
 * widgets in members shared with the rest of the class, partly by handing *this to helpers in
 * entry. connectHandlers and setUpGrids dereference those members, so both need buildLayout to
 * have run. The builders preset options before anything is connected, so these presets set off no
 * handler. Widgets get a Qt parent, which owns and deletes them; the members are plain pointers.
 */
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

// Start date for makeDate and for the birthday picker, which a helper creates; without it a
// QDateEdit opens on its own built-in date.
const QDate PickerStart(1999, 9, 16);

// The doctors grid: rows 1 to 10, the physicians, surgeons and anaesthetists in list order.
const char *const DoctorRowCaptions[] = {
    "Physician 1",        "Surgeon 1 ", "Anesthesiologist 1", "Physician 2", "Surgeon 2",
    "Anesthesiologist 2", "Surgeon 3",  "Anesthesiologist 3", "Surgeon 4",   "Anesthesiologist 4"};

using entry::groupOptions;

// The minimum is set before the date because a date edit keeps its value within its range: a start
// earlier than values::ZeroDate would not be shown as given.
QDateEdit *makeDate(QWidget *parent, const QString &name, const QDate &start = PickerStart)
{
    auto *d = ui::make<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setMinimumDate(values::ZeroDate);
    d->setCalendarPopup(true);
    d->setDate(start);
    return d;
}

// The AP in the format makes this a 12-hour display, so the starting time of midnight reads
// 12:00:00 AM, not 00:00:00.
QTimeEdit *makeTime(QWidget *parent, const QString &name)
{
    auto *t = ui::make<QTimeEdit>(parent, name);
    t->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    t->setTime(QTime(0, 0));
    return t;
}

using entry::upperCaseBox;

} // namespace

// ---- the screen's controls, their layout and their connections ------------------------------

void frmDirect::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(buildPatientFrame());

    // The first four pages come from builders passed as lambdas, numbered 0 to 3 in their
    // framedPage calls. The two addTab calls have to follow, so that the tabs captioned 5 and 6
    // stand in those positions.
    makePages([this] { return buildMemberPage(); }, [this] { return buildDiagnosisPage(); },
              [this] { return buildChargesPage(); }, [this] { return buildDoctorsPage(); });
    stMed->addTab(buildTBDotsPage(), QStringLiteral("&5. TB DOTS"));
    stMed->addTab(buildWaiverPage(), QStringLiteral("&6. Waiver"));
    // Only the tabs have a stretch factor, so extra window height goes to them and not to the
    // patient frame or the command bar.
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());
    resize(1200, 820);
}

// Creates the patient controls first and arranges them last: layOutPatientFrame receives the
// screen itself and finds the boxes, pickers and buttons in its members, so a control it places
// must exist before that call.
QWidget *frmDirect::buildPatientFrame()
{
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    frame->setTitle(QStringLiteral("&Patient Information"));
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = upperCaseBox(frame, QStringLiteral("txtPatInfo(%1)").arg(i));
    // Boxes 0, 1 and 6 refuse typing, yet setText still works on them, so code can fill them.
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[6]->setReadOnly(true);
    txtPatInfo[7]->setMaximumWidth(70);
    cmdFindZip = ui::make<QPushButton>(frame, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);
    // The spinner is one widget with two buttons. They are kept separately because connectHandlers
    // ties the up button to a step of 1 and the down button to a step of -1.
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
    // Neither sex is preselected here, unlike the TBDOTS pair below, so code that reads the two
    // buttons has to allow for both being off.
    groupOptions(this, std::array<QRadioButton *, 2>{optPatFemale, optPatMale});

    // optionFrame hands its buttons back through the last argument in caption order, so optRel[0]
    // is Self, 1 Spouse, 2 Child and 3 Parent. Reordering the captions would change what an index
    // means to the other methods.
    fraRelationship = entry::optionFrame(frame, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"),
                                         QStringLiteral("optRel"),
                                         std::array<const char *, 4>{"Self", "Spouse", "Child", "Parent"}, optRel);
    fraCondition = entry::optionFrame(frame, QStringLiteral("fraCondition"), QStringLiteral("&Condition"),
                                      QStringLiteral("optCondition"),
                                      std::array<const char *, 2>{"Discharged", "Expired"}, optCondition);
    // fraCase and fraPTB are in the list passed to layOutPatientFrame but are not assigned in this
    // method, so these two helper calls have to come before it.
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
    // No is the starting answer. The handler is tied to clicked, which setChecked does not emit,
    // so optTBDots_Click does not run for this preset.
    optTBDotsNo->setChecked(true);

    ZPOF[0] = entry::optionFrame(frame, QStringLiteral("ZPOF(0)"), QString(), QStringLiteral("optPS"),
                                 std::array<const char *, 2>{"PAY", "SERVICE"}, optPS);
    optPS[0]->setChecked(true);
    // The frame is hidden but still joins the layout; a hidden widget takes no room in a Qt layout
    // until it is shown. PAY is already checked, so the pair has an answer even while the clerk
    // cannot see it.
    ZPOF[0]->setVisible(false);

    // The layout helper also makes the label of the type list; it is kept in lblType so that the
    // screen can reach it later.
    lblType =
        entry::layOutPatientFrame(frame, *this, entry::PatientCaptions::WithKeys, entry::AgeRow::Packed, days, 2,
                                  nullptr, {sex, fraRelationship, fraCondition, fraCase, fraPTB, tb, ZPOF[0]}, true)
            .typeLabel;
    return frame;
}

// Builds the member tab from helper-made boxes: makeMemberBoxes creates them, keepMemberPage
// stores them in the screen's members, and the two frame helpers then arrange the same boxes. The
// frames are finally set in a grid inside frmMain[0].
QWidget *frmDirect::buildMemberPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[0], 0, 1);

    const entry::MemberPage m = entry::makeMemberBoxes(frmMain[0], entry::EmployerNumberCase::Capitals);
    // This has to come before the lines below, which reach the new boxes through txtMember and
    // dtpBday.
    entry::keepMemberPage(*this, m);
    txtMember[4]->setReadOnly(true);
    // The member's zip code takes digits only.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
    // The birthday picker does not come from makeDate, so it is given the common start date here.
    dtpBday->setDate(PickerStart);

    // The number label is returned as well as placed, because lblMember0 is kept for later use by
    // the screen.
    const entry::MemberFrame member =
        entry::memberFrame(frmMain[0], m, QStringLiteral("OWWA #"), QStringLiteral("lblMember(0)"), false);
    lblMember0 = member.numberLabel;

    entry::transmittalFrame(frmMain[0], *this, true);
    QGroupBox *admType = entry::admittingTypeFrame(frmMain[0], *this, QStringLiteral("Frame1"));

    QGroupBox *employer = entry::employerFrame(frmMain[0], m);

    // The member frame spans rows 0 to 2 on the left, beside the employer, admitting type and
    // transmittal frames stacked on the right. Empty row 3 takes the spare height and keeps them
    // at the top. The columns share the width 3 to 2, so 1000 pixels split into roughly 600 and
    // 400.
    auto *inner = new QGridLayout(frmMain[0]);
    inner->addWidget(member.frame, 0, 0, 3, 1);
    inner->addWidget(employer, 0, 1);
    inner->addWidget(admType, 1, 1);
    inner->addWidget(fraTrans, 2, 1);
    inner->setRowStretch(3, 1);
    inner->setColumnStretch(0, 3);
    inner->setColumnStretch(1, 2);

    // This frame belongs to the page and not to frmMain[0], so it sits outside the member grid. It
    // starts hidden with "Pay to the Doctor" checked, in the same way as ZPOF[0] on the patient
    // frame.
    ZPOF[1] = entry::optionFrame(page, QStringLiteral("ZPOF(1)"), QString(), QStringLiteral("optDC"),
                                 std::array<const char *, 2>{"Pay to the Doctor", "Pay to the Chief"}, optDC);
    optDC[0]->setChecked(true);
    ZPOF[1]->setVisible(false);
    pageLayout->addWidget(ZPOF[1], 0, Qt::AlignLeft);
    return page;
}

// Creates the diagnosis grid without columns or rows; setUpGrids gives it those, along with its
// entry rules. The grid's frame has the only stretch factor, so it grows while the admission line
// and the button keep their height.
QWidget *frmDirect::buildDiagnosisPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[1], 1);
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

// Only places the charges grid. Its categories and amount columns come from setUpGrids, and
// connectHandlers ties its edits to geCharges_Totals.
QWidget *frmDirect::buildChargesPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[2], 2);
    auto *v = new QVBoxLayout(frmMain[2]);
    auto *charges = ui::make<QGroupBox>(frmMain[2], QStringLiteral("fraCharges"));
    charges->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *c = new QVBoxLayout(charges);
    geCharges = ui::make<ui::GridEntry>(charges, QStringLiteral("geCharges"));
    c->addWidget(geCharges);
    v->addWidget(charges);
    return page;
}

// Places the doctors grid above the procedures button. The ten row captions and the look-up column
// are added by setUpGrids.
QWidget *frmDirect::buildDoctorsPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[3], 3);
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
    // These arrays are local and only receive the buttons from optionFrame. The buttons outlive
    // them because their Qt parents own them; later code could reach them only by searching the
    // page, for instance by object name.
    std::array<QRadioButton *, 2> classTB{};
    auto *classFrame = entry::optionFrame(
        page, QStringLiteral("Frame3"), QStringLiteral("Classification of TB"), QStringLiteral("optClassTB"),
        std::array<const char *, 2>{"Pulmonary", "Extra-Pulmonary Site:"}, classTB, true);
    // Added to the layout optionFrame made, so the box for the site follows the "Extra-Pulmonary
    // Site:" option.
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
    // Spans columns 0 to 2, the width of the three frames in row 0: classification, patient type
    // and registration.
    g->addWidget(category, 1, 0, 1, 3);
    std::array<QRadioButton *, 3> enrollment{};
    auto *reg = entry::optionFrame(page, QStringLiteral("Frame9"), QStringLiteral("Date of Registration Enrollment"),
                                   QStringLiteral("optRegEnrollment"),
                                   std::array<const char *, 3>{"Intensive Phase", "Maintenance", "Date of Death"},
                                   enrollment, true);
    // Passes its own start date, so this picker does not open on PickerStart.
    reg->layout()->addWidget(makeDate(reg, QStringLiteral("dpDeathDate"), QDate(2008, 10, 27)));
    g->addWidget(reg, 0, 2);
    g->setRowStretch(2, 1);
    return page;
}

// Builds the waiver tab, whose receipt details, examinations and list of transaction dates are
// held in members for the printing methods to read.
QWidget *frmDirect::buildWaiverPage()
{
    auto *page = new QWidget(this);
    auto *g = new QGridLayout(page);
    lblORNumber = ui::make<QLabel>(page, QStringLiteral("lblORNumber"), QStringLiteral("OR Number:"));
    txtORNumber = upperCaseBox(page, QStringLiteral("txtORNumber"));
    lblAmount = ui::make<QLabel>(page, QStringLiteral("lblAmount"), QStringLiteral("Amount:"));
    txtAmount = ui::make<QLineEdit>(page, QStringLiteral("txtAmount"));
    // The amount starts as the text 0, not as an empty box. It is a plain text box with no
    // validator set here, so whoever reads it has to convert the text to a number.
    txtAmount->setText(QStringLiteral("0"));
    auto *orType =
        entry::optionFrame(page, QStringLiteral("fraORType"), QStringLiteral("OR Type"), QStringLiteral("optSingle"),
                           std::array<const char *, 2>{"Single", "Various"}, optSingle);
    optSingle[0]->setChecked(true);
    lblExams = ui::make<QLabel>(page, QStringLiteral("lblExams"), QStringLiteral("Examination/s:"));
    txtExaminations = upperCaseBox(page, QStringLiteral("txtExaminations"));
    lblTransaction = ui::make<QLabel>(page, QStringLiteral("lblTransaction"), QStringLiteral("Date of Transaction:"));
    // No signal of this picker is connected. The Enter key named in its tooltip reaches the screen
    // through the event filter that connectHandlers installs.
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
    // Row 5 and column 3 hold nothing; they absorb the spare space so that the boxes stay together
    // at the top left.
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);
    return page;
}

// Builds the bottom row: the two option frames, the status label and the four main buttons. Both
// frames start hidden and take no room until they are shown; their Cancel buttons hide them again.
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
    // "Printed", index 1, is the preset form, so printing has a choice even if the clerk touches
    // neither option.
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
    // The index i is at once the caption's position, the number in the object name and the value
    // connectHandlers passes to optWaiver_Click: 0 Confinement, 1 Chemotherapy, 2 CAPD, 3 the
    // other OPD case. The captions must keep this order.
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
    // The label takes the spare width, which pushes the four main buttons to the right edge.
    h->addWidget(lblStatus, 1);
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdWaiver = ui::make<QPushButton>(bar, QStringLiteral("cmdWaiver"), QStringLiteral("Print &Waiver"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    // Push buttons in a dialog are auto-default, so Enter in a text box could press one of them.
    // Here Enter is meant to move on to the next field, so these buttons give that up.
    for (QPushButton *b : {cmdPrint, Command3, cmdPrintWaiver, cmdClose, cmdSave, cmdPrintClaim, cmdWaiver, cmdCancel})
        b->setAutoDefault(false);
    for (QPushButton *b : {cmdSave, cmdPrintClaim, cmdWaiver, cmdCancel})
        h->addWidget(b, 0, Qt::AlignBottom);
    return bar;
}

// Ties the controls to their handlers and installs the event filter. Call it once, after
// buildLayout: a second call would make each handler run twice for one click, and the search for
// text boxes finds only those that already exist.
void frmDirect::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdSave_Click));
    connect(cmdPrintClaim, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrintClaim_Click));
    connect(cmdWaiver, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdWaiver_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrint_Click));
    // Cancel only hides the frame; nothing is printed or stored, and the chosen option stays as it
    // was. The waiver frame's Cancel works the same way.
    connect(Command3, &QPushButton::clicked, fraPrint, [this] { fraPrint->setVisible(false); });
    connect(cmdPrintWaiver, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdPrintWaiver_Click));
    connect(cmdClose, &QPushButton::clicked, fraWaiver, [this] { fraWaiver->setVisible(false); });
    // i is captured by value, so each button keeps its own option number after the loop has ended.
    for (int i = 0; i < 4; ++i)
        connect(optWaiver[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard([&] { optWaiver_Click(i); }); });
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmDirect::cmdDelete_Click));

    entry::connectTabs(stMed, this, [this](int tab) { stMed_Click(tab); });
    // currentIndexChanged also fires when code changes the selection, so cmbType_Click runs while
    // the list is being filled or a claim is loaded, not just on a clerk's choice. The radio
    // buttons use clicked, which setChecked does not emit; code that sets one must call its
    // handler itself if it needs the effect.
    connect(cmbType, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmDirect::cmbType_Click));
    for (QRadioButton *o : optRel) {
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmDirect::optRel_Click));
        // The relationship options get their event filter here, which is why fraRelationship is
        // absent from the frame loop at the end.
        o->installEventFilter(this);
    }
    connect(UpDownAgeUp, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(1); }); });
    connect(UpDownAgeDown, &QToolButton::clicked, this, [this] { ui::guard([&] { UpDownAge_Click(-1); }); });
    for (QRadioButton *o : {optTBDotsYes, optTBDotsNo})
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmDirect::optTBDots_Click));

    // Both an edited cell and the grid's own request for totals lead to the same method, so there
    // is one place where the totals are handled.
    connect(geCharges, &ui::GridEntry::afterCellEdit, this, ui::slot(this, &frmDirect::geCharges_Totals));
    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmDirect::geCharges_Totals));
    // The key is passed by reference, so geDoctors_KeyPress can change it for the grid. That needs
    // a direct call, as here within one thread; a queued connection could not hand the change
    // back.
    connect(geDoctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctors_KeyPress(key); }); });
    connect(geDoctors, &ui::GridEntry::leaveCell, this, ui::slot(this, &frmDirect::geDoctors_LeaveCell));
    // Belongs with setLookupColumn(1) in setUpGrids, which makes the code column the one for
    // look-ups.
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
    // The search above also finds the inner text boxes of the date and time pickers, but those
    // pass the keyboard focus to the picker itself. The pickers therefore need the filter in their
    // own right to see Enter.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpAdm, dtpDcr, dpAdmTime, dpDcrTime, cmbType, dtTransaction})
        w->installEventFilter(this);
    for (QGroupBox *frame : {fraCase, fraCondition, fraPTB})
        for (QRadioButton *o : frame->findChildren<QRadioButton *>())
            o->installEventFilter(this);
}

// Sets size, headings, widths and entry rules of the three grids. Row and column counts include
// the fixed heading row and caption column, so data starts at index 1 in both directions.
void frmDirect::setUpGrids()
{
    // Widths are in twips, 1440 to the inch; at 96 dots per inch that is 15 a pixel, so the floor
    // of 15000 equals 1000 pixels. It keeps the columns usable when the viewport is still narrow,
    // as before the first layout. The diagnosis grid's width serves the other two grids as well.
    const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 15000);
    geDx->setCols(3);
    geDx->setRows(6);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    geDx->setColWidth(0, 500);
    // The diagnosis text gets what the other columns leave, less a margin of 100: at a width of
    // 15000 the columns are 500, 12900 and 1500, together 14900.
    geDx->setColWidth(1, width - 2100);
    geDx->setColWidth(2, 1500);
    for (int r = 1; r <= 5; ++r)
        geDx->setCellText(r, 0, QString::number(r));
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(1, 100);
    geDx->setColEntryKind(2, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(2, 20);

    geCharges->setCols(4);
    // One heading row, five charge categories and the TOTAL row, which is row 6.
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
    // The TOTAL row takes no typing; its figures are a matter for geCharges_Totals, not for the
    // clerk.
    geCharges->setRowLocked(6, true);
    const int claimWidth = width / 7;
    // Reads the width of column 1 before it is set two lines below, so the order matters. With a
    // width of 1000 here, 4 * 1000 - 175 = 3825 and the floor of 6000 applies. Read after the
    // change, at a grid width of 15000, column 1 would be 2192 and this column 8593.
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
    // A tenth of the width is the unit. At 15000 it is 1500, giving columns of 3000, 1500, 5725,
    // three of 1500, then 9000 and 0. They add up to 23725, so this grid is wider than the width
    // it is derived from.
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
    // Width 0 keeps the date column out of sight while its cells can still hold text for the code;
    // it is also locked below.
    geDoctors->setColWidth(7, 0);
    geDoctors->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDoctors->setColMaxLength(1, 4);
    geDoctors->setColEntryKind(6, ui::GridEntry::TextEntry);
    geDoctors->setColMaxLength(6, 90);
    geDoctors->setColMaxLength(7, 10);
    // The doctor's name is not typed: the clerk enters a code in column 1, and the look-up methods
    // work from there.
    geDoctors->setColLocked(2, true);
    geDoctors->setColLocked(7, true);
    geDoctors->setLookupColumn(1);
    // Row 0 is the heading, so captions are read one position back: row 4 takes
    // DoctorRowCaptions[3], "Physician 2". The array needs at least ten entries for this loop, in
    // the order in which the rows are used elsewhere.
    for (int row = 1; row <= 10; ++row)
        geDoctors->setCellText(row, 0, QString::fromLatin1(DoctorRowCaptions[row - 1]));
}
