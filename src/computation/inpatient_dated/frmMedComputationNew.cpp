/*
 * Runs a computation screen that shares one in-patient bill between the insurer and the patient,
 * from schedule ceilings or a chosen package, then saves and prints it. buildControls makes and
 * connects the controls once, and Form_Load fills them for each opening in numbered steps that
 * rely on each other. A change of case type or days goes through ChangeCaseType with
 * LoadTempAmounts, and a package pick goes to m_packages with SpreadPackageAmount; both write to
 * geCompute, which Save reads. m_admission is taken from the patient labels partway through the
 * load and keys most later lookups, so code that needs it belongs after that point. Notices and
 * stay checks wait for the first activation, because they resize the window or ask questions.
 */
#include "computation/inpatient_dated/frmMedComputationNew.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/core/caseRateRules.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/inpatient_shared/doctorGrid.h"
#include "computation/inpatient_shared/opening.h"
#include "computation/inpatient_shared/saveSteps.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/doctorGrid.h"
#include "computation/shared/screenSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using values::Money;
namespace mr = moneyRules;

namespace {

const QString Title = QStringLiteral("MESSAGE");
const QString F9 = QStringLiteral("#########0.00");

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

// The screen stands a quarter wider than designed, so that every caption and amount shows whole.
int wide(int twips)
{
    // Multiplies before dividing, since 5 / 4 alone would be 1 in integers. The form's 6720 twips
    // become 8400; 6615 becomes 8268, the fraction being dropped.
    return twips * 5 / 4;
}

// Only left and width are stretched; top and height stay as designed, so vertical positions can be
// worked out in plain twips elsewhere. tw(4200, 1950, 2445, 735) starts at 5250 twips and is 3056
// wide, still 735 high.
QRect tw(int left, int top, int width, int height)
{
    return {px(wide(left)), px(top), px(wide(width)), px(height)};
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// The designed tops of the controls the notices move, in twips, for the screen without notices.
constexpr int Frame2Top = 3780;
// Whatever stands below the grid adds this to its designed top (the button row at 8700 lands at
// 9100), and the form's height adds it too, 9760 + 400 = 10160. A control added down there needs
// the same addition or it will overlap.
constexpr int Grow = 400; // the computation grid's rows stand taller than designed
constexpr int DesignedHeight = 9760 + Grow;
// The notices' tops of the designed screen lie this much higher than here (the frames above stand taller).
constexpr int NoticeOffset = Frame2Top - 3235 - 20;

} // namespace

// Only the controls are made here. The patient's data comes with Form_Load, which resets and
// refills the same widgets at each opening.
frmMedComputationNew::frmMedComputationNew(QWidget *parent) : inpatient::ComputationScreen(parent)
{
    buildControls();
}

frmMedComputationNew::~frmMedComputationNew() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationNew::buildControls()
{
    // Tops are given as if there were no menu bar; near the end all direct children are moved down
    // by its height. A new direct child has to be created before that loop, or be placed with
    // m_barHeight added.
    resize(px(wide(6720)), px(DesignedHeight));

    // ZPOF's credit memo (the box beside the frame of its number) and processing frame, over the patient
    // frame
    buildMemoAndProcessing(
        tw,
        {{1230, 0, 1080, 480}, {60, 90, 960, 330}, {60, 120, 1150, 285}, {2340, 0, 1020, 480}, 60, 180, 450, 270, 480},
        chkCM, fraCM, txtCM, Frame5, optFP, optMR);

    // The caption order fixes the indexes Form_Load writes to: 0 name, 1 admission date, 2
    // discharge date, 3 admission number, 4 account, 5 age. Other methods read 0, 1 and 3 back as
    // data, so these labels are more than display.
    buildPatientFrame(tw, lblPatInfo, {"Name:", "Adm. Date:", "Disch. Date:", "Adm. #:", "Account #:", "Age:"}, 6615,
                      3780, 2580);

    buildDialogButtons(tw, {3390, 60, 660, 375}, {4080, 60, 660, 375}, {4800, 60, 1845, 375});

    buildClaimAndDays(tw, fraCompute);

    // the right slot of the row: manual allocation (TWZ) or the operation sizes (ZPOF)
    fraCompute[4]->setGeometry(tw(4200, 1950, 2445, 735));
    cmdManual = ui::make<QPushButton>(fraCompute[4], QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(90, 240, 2250, 400));
    cmdManual->setEnabled(false);
    fraOperation = ui::make<QGroupBox>(this, QStringLiteral("fraOperation"), QStringLiteral("Operation"));
    // The same rectangle as fraCompute[4], so only one of the two may be visible. Form_Load shows
    // the manual allocation frame for TWZ and keeps this one off there.
    fraOperation->setGeometry(tw(4200, 1950, 2445, 735));
    optMinor = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMinor"), QStringLiteral("Minor"));
    optMedium = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMedium"), QStringLiteral("Medium"));
    optMajor = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMajor"), QStringLiteral("Major"));
    optMinor->setGeometry(tw(60, 330, 760, 285));
    optMedium->setGeometry(tw(820, 330, 820, 285));
    optMajor->setGeometry(tw(1660, 330, 760, 285));
    fraOperation->hide();

    fraCompute[0]->setTitle(QStringLiteral("Case Type"));
    fraCompute[0]->setGeometry(tw(60, 2760, 2100, 960));
    buildCaseBoxes(tw, fraCompute[0]);

    // the package block
    fraCompute[5]->setTitle(QStringLiteral("Package"));
    fraCompute[5]->setGeometry(tw(2220, 2760, 4425, 960));
    cmbPackage = ui::make<QComboBox>(fraCompute[5], QStringLiteral("cmbPackage"));
    cmbPackage->setGeometry(tw(90, 240, 4245, 330));
    lblCaseRates = ui::make<QLabel>(fraCompute[5], QStringLiteral("lblCaseRates"), QStringLiteral("Case Rate"));
    lblCaseRates->setGeometry(tw(90, 620, 1000, 285));
    lblZBenefits = ui::make<QLabel>(fraCompute[5], QStringLiteral("lblZBenefits"), QStringLiteral("Z-Benefit"));
    lblZBenefits->setGeometry(tw(1150, 620, 1000, 285));
    // From here the frame's geometry is relative to the package frame, and it moves along with it
    // when the menu bar pushes the controls down.
    fraCompute[3]->setParent(fraCompute[5]);
    fraCompute[3]->setTitle(QString());
    fraCompute[3]->setFlat(true);
    fraCompute[3]->setGeometry(tw(2200, 580, 2150, 360));
    (new QLabel(QStringLiteral("Cataract:"), fraCompute[3]))->setGeometry(tw(0, 30, 800, 285));
    optCataract[0] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[0]->setGeometry(tw(830, 30, 620, 285));
    optCataract[1] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[1]->setGeometry(tw(1460, 30, 650, 285));
    // Set before the toggled connection below exists, so the default answer does not run
    // setCataract and change the buttons.
    optCataract[1]->setChecked(true);

    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, Frame2Top, 6615, 2955 + Grow));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 240, inpatient::GridWidthTwips, 2595 + Grow));
    // m_packages works directly on these controls, so the grid, the combo box and both labels have
    // to exist before this call.
    m_packages.attach(geCompute, cmbPackage, lblCaseRates, lblZBenefits);
    m_packages.createEditBoxes(Frame2);

    buildDoctorFrame(tw, {60, 6750 + Grow, 6615, 1900}, 6405, 4100);

    const auto button = [this](QPushButton *&b, const char *name, const char *caption, int left, int top, int width) {
        b = ui::make<QPushButton>(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(left, top, width, 435));
    };
    button(cmdRecompute, "cmdRecompute", "&Recompute", 1800, 8700 + Grow, 1190);
    button(cmdSlashing, "cmdSlashing", "Slashing", 3018, 8700 + Grow, 1190);
    button(cmdSave, "cmdSave", "&Save", 4236, 8700 + Grow, 1190);
    button(cmdCancel, "cmdCancel", "&Close", 5454, 8700 + Grow, 1190);
    button(cmdCalc, "cmdCalc", "Calculator", 1800, 9210 + Grow, 900);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", 2730, 9210 + Grow, 1700);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", 4460, 9210 + Grow, 1100);
    button(cmdCharges, "cmdCharges", "Print &Charges", 5590, 9210 + Grow, 1055);
    // Occupies the same place as cmdTentative. Form_Load swaps the two when
    // isAllowDistributeSlashing is on.
    button(cmdDistribute, "cmdDistribute", "&Distribute", 2730, 9210 + Grow, 1700);
    cmdDistribute->hide();
    buildOptionBoxes(tw, 8720 + Grow, 1700, 1700);

    Picture1 = ui::make<QFrame>(this, QStringLiteral("Picture1"));
    (new QLabel(QStringLiteral("This patient has previous confinement w/in 90 days"), Picture1))
        ->setGeometry(tw(60, 60, 5000, 300));
    auto *details = ui::make<QPushButton>(Picture1, QStringLiteral("cmdDetails"), QStringLiteral("Details"));
    details->setGeometry(tw(5300, 30, 1200, 360));
    Picture2 = ui::make<QFrame>(this, QStringLiteral("Picture2"));
    (new QLabel(QStringLiteral("This patient has previous confinement in other hospital"), Picture2))
        ->setGeometry(tw(60, 60, 5000, 300));
    auto *list = ui::make<QPushButton>(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    list->setGeometry(tw(5300, 30, 1200, 360));
    for (QFrame *p : {Picture1, Picture2}) {
        p->setFrameShape(QFrame::Box);
        p->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
        p->resize(px(wide(6645)), px(435));
        // Both notices start hidden without a position; noticeLayout places and shows the ones
        // that apply.
        p->hide();
    }
    auto *benefits = ui::make<QGroupBox>(this, QStringLiteral("fraBenefitsLeft"), QStringLiteral("Benefits List"));
    // Exactly the rectangle of Frame2, so the list covers the computation while it is open.
    // noticeLayout has to move it whenever it moves Frame2.
    benefits->setGeometry(tw(60, Frame2Top, 6615, 2955 + Grow));
    fgBenefits = ui::make<ui::FlexGrid>(benefits, QStringLiteral("grdBenefits"));
    fgBenefits->setGeometry(tw(120, 300, 6375, 2535 + Grow));
    auto *benefitsExit = ui::make<QPushButton>(benefits, QStringLiteral("cmdBenefitsExit"), QStringLiteral("x"));
    benefitsExit->setGeometry(tw(6200, 0, 300, 285));
    benefits->hide();

    // the Edit menu above everything: its keys are the screen's own (F1 to F4), shown beside the entries
    auto *bar = ui::make<QMenuBar>(this, QStringLiteral("menuBar"));
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    // The table copies the button pointers, so it must come after the buttons are created. The
    // text behind the tab is only a caption here; no shortcut is set on the actions.
    const struct
    {
        const char *name, *caption;
        QPushButton *button;
    } entries[] = {{"mnuPart34", "Part 3 And 4\tF1", cmdPrint34},
                   {"mnuSave", "Save\tF2", cmdSave},
                   {"mnuExit", "Exit\tF3", cmdCancel},
                   {"mnuSlashing", "Slashing\tF4", cmdSlashing}};
    for (const auto &e : entries) {
        QAction *a = edit->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
        QPushButton *b = e.button;
        // An entry presses its button instead of calling the method, so it obeys the same state:
        // while cmdSave is disabled or hidden, the Save entry does nothing.
        connect(a, &QAction::triggered, this, [b] {
            if (b->isEnabled() && b->isVisible())
                b->click();
        });
    }
    m_barHeight = bar->sizeHint().height();
    // Direct children only: widgets inside a frame move with the frame and would otherwise be
    // shifted twice. The bar itself stays at the top, and the form grows by the same height below.
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != bar)
            w->move(w->x(), w->y() + m_barHeight);
    bar->setGeometry(0, 0, px(wide(6720)), m_barHeight);
    resize(width(), height() + m_barHeight);

    // The number handed to tagRole is a position in the Dated role table. The menu, its check
    // marks and tagRole all have to use that same table, or a click would tag another role.
    mnuDoctors = new QMenu(this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    computation::buildRoleMenu(
        *mnuDoctors, inpatient::roleTable(inpatient::RoleMenuKind::Dated), [this](int i) { tagRole(i); },
        inpatient::checkedRoleEntries(inpatient::RoleMenuKind::Dated));

    connectCaseControls([this](bool roomOnly) { ChangeCaseType(roomOnly); });
    // The order matches the F1 to F4 captions of the Edit menu; change both together.
    m_functionKeys = {cmdPrint34, cmdSave, cmdCancel, cmdSlashing};
    // Only the Yes button is connected. Its toggled signal also fires when it goes off, so
    // choosing No arrives as setCataract(false).
    connect(optCataract[0], &QRadioButton::toggled, this, [this](bool on) { ui::guard([&] { setCataract(on); }); });
    inpatient::OperationButtons{optMinor, optMedium, optMajor}.connectSizes(this, *geCompute,
                                                                            [this] { ComputeTotals(); });
    connect(cmbPackage, &QComboBox::activated, this, [this](int i) { ui::guard([&] { cmbpackage_Click(i); }); });
    connect(geCompute, &ui::GridEntry::validate, this, [this](bool &) { ui::guard([&] { LoadMedAmount(); }); });
    connect(geCompute, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmMedComputationNew::ComputeTotals));
    // Only Enter (13) is handled here; other keys pass through unchanged.
    connect(geDoctor, &ui::GridEntry::keyPress, this, [this](int &key) {
        if (key == 13)
            ui::guard([&] { inpatient::doctorEnter(*geDoctor, m_idNum, inpatient::datedDoctorRules()); });
    });
    connect(geDoctor, &ui::GridEntry::lookupRequest, this, [this] {
        ui::guard([&] {
            inpatient::doctorLookup(*geDoctor, m_idNum);
            // The lookup can change the doctor in a row, so the fees that follow from the relative
            // value are allocated again at once.
            inpatient::allocateRvsFees(*geDoctor, lblRUV->text());
        });
    });
    connect(geDoctor, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { ui::guard([&] { inpatient::addDoctorRow(*geDoctor); }); });
    connect(cmdRUV, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdRUV_Click));
    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guard([&] { Save(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdTentative_Click));
    // The visit flag is passed as a function and read at the click, because Form_Load sets it anew
    // for each opening while this connection is made once.
    connectReportButtons(lblPatInfo[0], list, [this] { return m_erVisit; });
    connect(details, &QPushButton::clicked, this, [benefits] {
        benefits->setVisible(!benefits->isVisible());
        benefits->raise();
    });
    connect(benefitsExit, &QPushButton::clicked, benefits, &QWidget::hide);
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdSlashing_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdDistribute_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, [this] {
        ui::guard([&] {
            if (inpatient::recomputeSlashing(m_admission))
                close();
        });
    });
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::guard([] { inpatient::startCalculator(); }); });
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationNew::cmdManual_Click));
    m_memo.attach(chkCM, txtCM, fraCM);
    // clicked, unlike toggled, does not fire when code sets the button, so the resets in Form_Load
    // cannot overwrite the claimable amounts.
    connect(optFP, &QRadioButton::clicked, this, [this] {
        // for processing only: the claimable amounts become the insurer's shares, unless a saved
        // computation was shown
        if (m_savedShown)
            return;
        inpatient::copyInsurerToActual(*geCompute);
        ComputeTotals();
    });
    connect(chkCM, &QCheckBox::toggled, this, [this] { ui::guard([&] { m_memo.toggled(*geCompute, *geDoctor); }); });
}

// ---- load ------------------------------------------------------------------------------------------

void frmMedComputationNew::Form_Load()
{
    // The order of the steps matters: the admission number is known only after step 7, and the
    // packages, member types, late submission and bill are then read with it. The full case-type
    // load waits until the doctors' grid and the relative value are ready.
    m_loading = true;
    // Lets the next activation place the notices and run the stay checks again for the patient now
    // being opened.
    m_activeOnce = false;
    const QString id = m_idNum.trimmed();
    const app::HospitalSettings &h = app::hospital();

    // 1. state: everything starts afresh at each opening
    m_savedReloaded = false;
    m_memo.reset();
    dblDoctorActual.clear();
    dblLastActualPF.clear();
    m_admission.clear();
    m_erVisit = false;
    m_packages.reset();
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));

    // The blockers last until this method returns. Days, member type, credit memo and recompute
    // box can therefore be filled without their handlers running, which is why ChangeCaseType is
    // called by hand further down. The case buttons are not blocked here.
    const QSignalBlocker b1(txtDays), b2(cmbType), b3(chkCM), b4(chkRecompute);
    for (QLabel *l : lblPatInfo)
        l->clear();
    resetCommon();
    resetOptions({{optMinor, optMedium, optMajor}, optCataract[0], optCataract[1], chkCM, txtCM, fraCM, optFP, optMR});
    chkRecompute->setVisible(true);
    geCompute->setEditable(true);
    geDoctor->setEditable(true);
    fraCompute[0]->setEnabled(true);
    cmdRecompute->setEnabled(false);
    cmdManual->setEnabled(false);
    findChild<QGroupBox *>(QStringLiteral("fraBenefitsLeft"))->hide();

    // 2. slashing work tables
    inpatient::prepareSlashingRows(id, *chkRecompute, {cmdSlashing, cmdDistribute, chkRecompute});

    // 3, 4. the bill
    inpatient::openBill(id);

    // 5. grid
    inpatient::layoutComputeGrid(*geCompute, wide(inpatient::GridWidthTwips));
    // Rows 1 to 4 are the benefit categories and row 5 the total. Emptying them keeps amounts of
    // the previous patient from showing where the new bill has none.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 7; ++c)
            setCell(r, c, QString());

    const auto name = [](const PatientLib::PatientPerson &p) {
        return QStringLiteral(" %1, %2 %3").arg(p.LastName.trimmed(), p.FirstName.trimmed(), p.MiddleName.trimmed());
    };
    // Counts calendar days, not hours: 1 May 23:00 to 4 May gives 3. The result is held between 0
    // and 45, so a stay of 60 days shows 45 and an end before the admission shows 0. An invalid
    // date also gives 0, because daysTo returns 0 for it.
    const auto setDays = [this](const QDateTime &admitted, const QDate &until) {
        const qint64 days = admitted.date().daysTo(until);
        txtDays->setText(QString::number(days > 45 ? 45 : days < 0 ? 0 : days));
    };
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    // 6. ZPOF's emergency-room visit
    if (inpatient::isEmergencyVisit(id)) {
        m_erVisit = true;
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
        const inpatient::EmergencyVisit visit = inpatient::openEmergencyVisit(id);
        // When no visit is found the labels stay blank, yet m_erVisit remains true. The admission
        // lookup below is then skipped as well, and m_admission ends up empty.
        if (visit.found) {
            lblPatInfo[0]->setText(QStringLiteral(" ") + visit.name);
            lblPatInfo[3]->setText(QStringLiteral(" ") + visit.idNumber);
            if (!visit.admitted.isEmpty())
                lblPatInfo[1]->setText(QStringLiteral(" ") + visit.admitted);
            if (!visit.discharged.isEmpty()) {
                lblPatInfo[2]->setText(QStringLiteral(" ") + visit.discharged);
                txtDays->setText(QString::number(visit.days));
            }
            strHospNum = visit.hospNum;
            lblPatInfo[5]->setText(QStringLiteral(" ") + visit.age);
        }
    }
    // 7. the admission
    PatientLib::clsAdmission &adm = patient.Admission();
    if (!m_erVisit && adm.OpenAdmission(id)) {
        lblPatInfo[0]->setText(name(adm.Patient));
        // 1 January 1900 or earlier counts as no date and leaves the label blank. scheduleLookUp
        // and noticeLayout take the admission date from this label, so they see the blank too.
        if (adm.AdmissionDate.isValid() && adm.AdmissionDate.date() > QDate(1900, 1, 1))
            lblPatInfo[1]->setText(QStringLiteral(" ") +
                                   values::formatDate(adm.AdmissionDate, QStringLiteral("MM/DD/YYYY")));
        lblPatInfo[3]->setText(QStringLiteral(" ") + adm.IDNumber);
        lblPatInfo[5]->setText(QStringLiteral(" ") + inpatient::patientAge(adm.HospitalNumber));
        const QString discharge = mdlMembers::GetValidDischargeDate(id);
        // A patient without a discharge date is counted up to today's server date, so the days of
        // a running confinement differ from one opening to the next.
        QDate until = app::run().ServerDate.date();
        if (!discharge.trimmed().isEmpty()) {
            const QDateTime d = mdlMembers::parseDateTimeText(discharge);
            lblPatInfo[2]->setText(QStringLiteral(" ") + values::formatDate(d, QStringLiteral("MM/DD/YYYY")));
            until = d.date();
        }
        setDays(adm.AdmissionDate, until);
        lblPatInfo[4]->setText(QStringLiteral(" ") + adm.Account.AccountNum);
        strHospNum = adm.HospitalNumber.trimmed();
    }
    // Read back from the label because both the visit and the admission branch fill it; trimmed()
    // removes the leading space the labels carry. Steps 8 onward depend on it.
    m_admission = lblPatInfo[3]->text().trimmed();

    // 8. packages
    m_packages.loadList(app::cn(), false);
    m_packages.load(app::cn(), QString::number(mdlMembers::GetPackageID(m_admission)));

    // 9. membership type
    inpatient::fillMemberTypes(*cmbType, m_admission);

    // 10. late submission
    blnComputedInBilling = inpatient::loadLateSubmission(*chkLate, m_admission);

    // 11. bill and claimable amounts
    loadBill(id, m_idNum, m_erVisit, [this] { ComputeTotals(); });
    m_loading = false; // from here the handlers run as the user's changes would
    // what the days box's handler does while loading: with a saved computation and no case chosen yet,
    // the saved shares come back, so that the case preset below asks nothing
    ChangeCaseType(true);

    // 12. case preset
    if (!client("TWK"))
        optOrdinary->setChecked(true);

    // 13. stored case, credit memo and operation
    inpatient::showStoredCase(inpatient::storedCase(m_idNum), strSavedCaseType, m_cases, m_memo,
                              {optMinor, optMedium, optMajor});

    // 14 to 17. doctors, the relative value, then the case-type load
    inpatient::status(QString());
    inpatient::initDoctorGrid(*geDoctor, h.isAllowUpdateDoctorPF, wide(6405));
    // Must come before the case-type load, since LoadTempAmounts passes the text of lblRUV to the
    // ceilings. The result is ignored: without an automatic value the labels stay as reset.
    LoadAutomaticRUV(m_idNum);
    // The earlier call was for room only; this one loads every category, now that the stored case
    // and the relative value are known.
    ChangeCaseType(false);
    // 18.
    fraCompute[4]->setVisible(client("TWZ"));

    // 19. stored doctors' fees
    inpatient::loadStoredDoctors(*geDoctor, m_idNum, dblDoctorActual);

    // 20. buttons after the slashing check
    if (h.isAllowSlashing) {
        // With slashing allowed, the buttons open only if the compensable check passes and a case
        // is chosen. TQRW gets just Distribute here. Later steps can still change the result, as
        // the TWZ branch does when it closes Save and Part 3 and 4 again.
        if (inpatient::checkCompensable(m_idNum, m_admission) && band() != mr::CaseBand::None) {
            if (!client("TQRW")) {
                cmdSave->setEnabled(true);
                cmdPrint34->setEnabled(true);
            }
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }

    // 21. stored answers
    const inpatient::SavedAnswers answers = inpatient::savedAnswers(m_erVisit ? m_admission : adm.IDNumber);
    blnMaximize = answers.maximize;
    blnCataract = answers.cataract;
    computation::showSavedAnswers(
        {{optPTB[0], optPTB[1]}, chkMaximize, {optCataract[0], optCataract[1]}, cmdSave, cmdPrint34, cmdSlashing},
        answers.ptb, blnMaximize, blnCataract);

    // 22 to 25. settings
    chkMaximize->setVisible(h.isAllowMaximize);
    chkPackage->setVisible(client("TWK") || client("QWFT"));
    if (client("QWFT"))
        chkPackage->setEnabled(true);
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
    cmdRecompute->setEnabled(modTemp::HasMenuRight(QStringLiteral("211")));

    // 26 to 28. the package's shares
    if (client("ZQ") && m_packages.chosen()) {
        m_packages.placeEditBoxes();
        SpreadPackageAmount();
    }
    if (client("TWZ")) {
        computation::savedSplitAtOpening(
            m_packages.chosen(), m_computedAfresh, [this] { m_packages.loadSavedSplit(app::cn(), m_idNum); },
            [this] { inpatient::patientSharesFollowInsurer(*geCompute); });
        // The package's slashing flag opens either slashing or manual allocation, never both. Save
        // and Part 3 and 4 are closed right after and open again later, for instance at the end of
        // cmdManual_Click.
        cmdSlashing->setEnabled(packages::truth(m_packages.current().slashing));
        cmdManual->setEnabled(!packages::truth(m_packages.current().slashing));
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    }
    // Stands after the package steps so that it also removes shares they have just written. It
    // applies only while nothing is saved for this patient and GetCFAmount gives a positive
    // amount.
    if (!modTemp::HasSavedComputation(m_idNum.trimmed()) && modTemp::GetCFAmount(m_idNum) > 0)
        ClearPackageShares();

    // 29. the credit memo, processing and operation frames are ZPOF's
    for (QWidget *w : std::initializer_list<QWidget *>{chkCM, fraCM, Frame5})
        w->setVisible(client("ZPOF"));
    fraOperation->setVisible(client("ZPOF") && !client("TWZ"));
}

bool frmMedComputationNew::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // The first showing runs the activation checks here; every dialog the screen opens runs them again
    // when it closes (its handler does). A message box closing re-activates the window too, and must not
    // ask its question again.
    if (e->type() == QEvent::WindowActivate && isVisible() && !m_inModal && !m_activeOnce) {
        // Set before the checks run: a message box they open re-activates the window, and the flag
        // then stops a second round.
        m_activeOnce = true;
        ui::guard([this] { noticeLayout(); });
        ui::guard([this] { activationChecks(); });
    }
    return handled;
}

void frmMedComputationNew::resizeEvent(QResizeEvent *e)
{
    ui::Form::resizeEvent(e);
    if (isVisible() && geCompute && m_packages.editBoxesShown())
        m_packages.placeEditBoxes();
}

void frmMedComputationNew::noticeLayout()
{
    const inpatient::Notices n = inpatient::notices(m_idNum, m_admission, strHospNum, lblPatInfo[1]->text());
    const bool ninety = n.show90Days();
    const bool other = n.otherHospital;
    // the computation frame's top in each layout; everything below it moves with it
    int frame2 = 3235;
    if (ninety && other)
        frame2 = 4235;
    else if (ninety || other)
        frame2 = 3805;
    // The list is needed only with this notice, because the Details button that opens it sits on
    // Picture1.
    if (ninety)
        LoadBenefitsList();
    // Only the difference from the designed top counts: 0 without notices, 570 twips with one,
    // 1000 with both. Frame2 itself stands at 3780 plus this shift.
    const int shift = frame2 - 3235;
    // Worked out from the designed height and not the current one, so opening another patient does
    // not add the shift a second time. With both notices it is 10160 + 1000 = 11160 twips plus the
    // menu bar.
    resize(width(), px(DesignedHeight + shift) + m_barHeight);
    inpatient::placeBelowDesignedTop({Frame2, Frame3, cmdRecompute, cmdSlashing, cmdSave, cmdCancel, cmdCalc,
                                      cmdTentative, cmdPrint34, cmdCharges, cmdDistribute, chkLate, chkRecompute,
                                      chkPackage, chkMaximize},
                                     px(shift));
    // Copies the position Frame2 has just been given, so it has to follow the move above. The line
    // for chkMaximize relies on chkPackage in the same way.
    findChild<QGroupBox *>(QStringLiteral("fraBenefitsLeft"))->move(Frame2->pos());
    // "Maximize" stands beside the package box
    chkMaximize->move(px(wide(90)), chkPackage->y());
    // With this notice alone, its top is 3375 + 525 = 3900 twips and it is 435 high, ending at
    // 4335, just above Frame2 at 3780 + 570 = 4350. The other notice takes the same place when
    // alone and goes below when both show.
    if (ninety)
        Picture1->move(px(wide(30)), px(3375 + NoticeOffset) + m_barHeight);
    if (other)
        Picture2->move(px(wide(30)), px((ninety ? 3845 : 3375) + NoticeOffset) + m_barHeight);
    Picture1->setVisible(ninety);
    Picture2->setVisible(other);
}

void frmMedComputationNew::LoadBenefitsList()
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetBenefitsList"), {strHospNum, m_admission});
    // Cutting the grid down to its heading row drops the rows of an earlier opening. A result
    // without records leaves only the headings.
    fgBenefits->setRows(1);
    fgBenefits->setFormatString(QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days"));
    fgBenefits->setRows(1 + r.rowCount());
    // Stops at the number of fields returned, so a shorter result leaves its last columns blank
    // instead of reading past the record.
    for (int i = 0; i < r.rowCount(); ++i)
        for (int c = 0; c < 7 && c < r.fieldCount(); ++c)
            fgBenefits->setTextMatrix(i + 1, c, db::Recordset::toText(r.value(i, c))); // amounts come formatted
    const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 500};
    for (int c = 0; c < 7; ++c)
        fgBenefits->setColWidth(c, widths[c]);
}

void frmMedComputationNew::activationChecks()
{
    // The credit memo step is skipped when the stay checks return false.
    if (stayChecks())
        m_memo.activated(*chkLate);
}

// ---- case type and the schedule --------------------------------------------------------------------

mr::CaseBand frmMedComputationNew::band() const
{
    return m_cases.band();
}

void frmMedComputationNew::setBand(mr::CaseBand b)
{
    m_cases.check(b); // its toggled handler clears the other three
}

std::optional<mr::RateSet> frmMedComputationNew::scheduleLookUp(bool emergencyDate)
{
    QString date = lblPatInfo[1]->text().trimmed();
    // An emergency visit whose number is not numeric is rated by today's server date instead of
    // the date on the label. This happens only if the caller asks for it, as LoadTempAmounts does.
    if (emergencyDate && m_erVisit && !values::isNumeric(m_admission))
        date = values::formatDate(app::run().ServerDate, QStringLiteral("MM/DD/YYYY"));
    // with no case chosen the ordinary rows are read; the ceilings then write nothing
    return inpatient::scheduleRates(mr::scheduleCaseCode(band()), m_admission, date);
}

void frmMedComputationNew::LoadTempAmounts(bool roomOnly)
{
    const auto rates = scheduleLookUp(true);
    // Without a set of rates the grid keeps the ceilings it already shows; nothing is cleared.
    if (!rates)
        return;
    inpatient::status(QStringLiteral("Computing Solvanta Deduction..."));
    inpatient::fillCeilings(*geCompute, *rates, band(), int(values::val(txtDays->text())), roomOnly, lblRUV->text(),
                            inpatient::ClaimableCap::TwoDecimals);
    inpatient::status(QString());
}

// The shared changeCaseType decides whether and when to run the two steps passed to it; this
// screen only supplies them. Form_Load calls it directly, and the case controls reach it through
// connectCaseControls.
void frmMedComputationNew::ChangeCaseType(bool roomOnly)
{
    changeCaseType(
        roomOnly, band(), optCataract[0], [this](bool room) { LoadTempAmounts(room); }, [this] { ComputeTotals(); });
}

void frmMedComputationNew::ComputeTotals()
{
    totals(m_packages.chosen());
}

void frmMedComputationNew::RefreshGrid()
{
    // The claimable amounts are read first, the fixed amounts of the case type are applied next,
    // and the totals come last so that they add up the final cells.
    inpatient::fillClaimable(*geCompute, m_idNum);
    LoadTypeFixedAmount();
    ComputeTotals();
}

// ---- packages --------------------------------------------------------------------------------------

void frmMedComputationNew::cmbpackage_Click(int index)
{
    m_packages.picked(index, {m_idNum, fraCompute[0], optCataract[0], optCataract[1], cmdSlashing, cmdManual, cmdSave,
                              cmdPrint34, [this] { SpreadPackageAmount(); }, [this] { ClearPackageShares(); },
                              [this] { ComputeTotals(); }});
}

// Yes closes slashing and opens Save and Part 3 and 4; No does the reverse. Going back to No
// therefore closes Save even if an earlier step had opened it.
void frmMedComputationNew::setCataract(bool yes)
{
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

void frmMedComputationNew::SpreadPackageAmount()
{
    // A package may have no amounts on record. ZQ then carries on with zeros and still rewrites
    // the shares, while the other clients leave the grid as it is.
    const auto amounts = packageQueries::packageAmounts(app::cn(), m_packages.current().id);
    if (client("ZQ")) {
        // a package without category amounts pays its hospital part over the bill
        mr::CaseRateAmounts package;
        mr::CategoryAmounts bill{};
        // The rule arrays count the categories from 1, like the grid rows, while packageAmounts
        // counts from 0. Row 1 thus reads categories[0] and is stored at index 1.
        for (int r = 1; r <= 4; ++r) {
            package.categories[size_t(r)] = amounts ? amounts->categories[r - 1] : Money{};
            bill[size_t(r)] = amountAt(r, 1);
        }
        package.amount = amounts ? amounts->hospitalPart : Money{};
        package = mr::splitOverBill(package, bill);
        for (int r = 1; r <= 4; ++r)
            setCell(r, 2, values::plainNumber(package.categories[size_t(r)]));
        // Column 4 takes the text just written to column 2, so this loop has to follow the one
        // above; run first, it would copy the shares of the previous package.
        for (int r = 1; r <= 4; ++r)
            setCell(r, 4, cell(r, 2));
        ComputeTotals();
        return;
    }
    if (!amounts)
        return;
    // an empty bill takes no share
    if (m_packages.spread(amounts->hospitalPart, mr::SpreadRetry::FollowingRows, 1))
        ComputeTotals();
}

void frmMedComputationNew::ClearPackageShares()
{
    m_packages.clearShares(2); // room and board keeps its share
    ComputeTotals();
}

void frmMedComputationNew::cmdManual_Click()
{
    // For an endorsed account the allocation screen does not open and the shares and buttons stay
    // as they are.
    if (inpatient::endorsed(m_admission, true))
        return;
    // Loads the package again, so the split starts from its stored hospital amount.
    m_packages.load(app::cn(), m_packages.current().id);
    // Room and board's share in row 1 is taken off first: a hospital amount of 10,000 with 2,000
    // in row 1 leaves 8,000 for the other categories.
    const Money a = Money::fromDouble(values::leadingAmount(m_packages.current().hospitalAmount)) - amountAt(1, 2);
    const Money b = amountAt(5, 1);
    const Money amount = b < a ? b - amountAt(1, 2) : a;
    // Keeps event() from starting the activation checks while the dialog is open; they are run
    // explicitly at the end of this method.
    m_inModal = true;
    screenRequests::open({screens::frmManualComputation,
                          {{QStringLiteral("PackageID"), m_packages.current().id},
                           {QStringLiteral("PackageAmount"), amount.toDouble()},
                           {QStringLiteral("Package"), m_packages.currentText()},
                           {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                           {QStringLiteral("IdNum"), m_idNum}}});
    m_inModal = false;
    // The dialog hands nothing back directly. The allocated total is read from the database, so
    // this runs in the same way when the user changed nothing.
    GetCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    activationChecks();
}

void frmMedComputationNew::GetCompensableTotal()
{
    // The total is spread from row 2 on, because cmdManual_Click had already taken out room and
    // board's share before the allocation. Starting at row 1 would count that share twice.
    const Money allocated = computationQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    // nothing to spread over: the insurer's shares stand and become the claimable amounts
    if (!m_packages.spread(allocated, mr::SpreadRetry::RowAgainFinalOnly, 2))
        m_packages.copyInsurerToActual(2);
    ComputeTotals();
}

// ---- doctors ---------------------------------------------------------------------------------------

void frmMedComputationNew::geDoctor_MouseDown(int button)
{
    // Only the right button (2) opens the role menu; a left click just selects the cell.
    if (button != 2)
        return;
    const int row = geDoctor->Row();
    // A row with nothing in column 1 has no doctor to tag.
    if (geDoctor->cellText(row, 1).trimmed().isEmpty())
        return;
    inpatient::checkRole(*mnuDoctors, inpatient::roleTable(inpatient::RoleMenuKind::Dated), geDoctor->cellText(row, 4));
    // exec returns only after the menu has closed, and by then a chosen entry has gone through
    // tagRole. The two fee steps below thus see the new role; they also run when the menu is
    // dismissed.
    mnuDoctors->exec(QCursor::pos());
    inpatient::allocateRvsFees(*geDoctor, lblRUV->text());
    inpatient::rightButtonFees(*geDoctor, row, dblDoctorActual, dblLastActualPF, inpatient::datedDoctorRules());
}

void frmMedComputationNew::tagRole(int entry)
{
    inpatient::tagRole(*geDoctor, inpatient::roleTable(inpatient::RoleMenuKind::Dated)[size_t(entry)],
                       int(values::val(txtDays->text())), lblRUV->text());
}

void frmMedComputationNew::cmdRUV_Click()
{
    // As with the other dialogs, the flag holds back the activation checks until the picker has
    // closed. Cancelling leaves the code, the points and the fees unchanged.
    m_inModal = true;
    const std::optional<computation::RvsChoice> choice = computation::pickRvs(rvsLabels());
    m_inModal = false;
    if (choice) {
        lblRVS->setText(QStringLiteral(" ") + choice->code.trimmed());
        // Zero points show as a blank and not as 0, while the code is still shown.
        // LoadAutomaticRUV treats a null unit the same way, so the fee allocation gets an empty
        // text in both cases.
        setRuv(choice->points != 0 ? QStringLiteral(" ") + values::plainNumber(choice->points) : QString());
        inpatient::allocateRvsFees(*geDoctor, lblRUV->text());
    }
    activationChecks();
}

bool frmMedComputationNew::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    // Without an automatic value the labels and the doctors' fees stay untouched, and the caller
    // learns this from the false result.
    if (r.Eof())
        return false;
    lblRVS->setText(QStringLiteral(" ") + r.text(QStringLiteral("code")).trimmed());
    setRuv(r.isNull(QStringLiteral("Unit")) ? QString()
                                            : QStringLiteral(" ") + r.text(QStringLiteral("Unit")).trimmed());
    inpatient::allocateRvsFees(*geDoctor, lblRUV->text());
    return true;
}

// ---- save ------------------------------------------------------------------------------------------

bool frmMedComputationNew::Save()
{
    const QString id = m_idNum.trimmed();
    inpatient::ComputationRecord r;
    // Fills the part common to the computation screens; the lines after it add what this screen
    // holds itself, such as cataract, package, credit memo and operation size.
    readRecord(r, m_admission);
    r.hospNum = strHospNum;
    r.cataract = optCataract[0]->isChecked();
    r.packages = {{QStringLiteral("PackageID"), m_packages.current().id}};
    r.patientKind = m_erVisit ? 2 : 1;
    m_memo.fill(r);
    r.operationType = inpatient::OperationButtons{optMinor, optMedium, optMajor}.type();
    // The saved type is the position in the list plus one, so the first entry is stored as 1;
    // changing the order of the list would change what is stored. With nothing selected, the
    // member's own type is looked up instead.
    r.memberType = cmbType->currentIndex() >= 0 ? QString::number(cmbType->currentIndex() + 1)
                                                : QString::number(mdlMembers::GetMemberType(id));
    // The callers in this class ignore the returned value. Those that go on to print or distribute
    // ask refusedAsStale() instead.
    return afterSave(inpatient::saveComputation(r, m_record.rows(), *geCompute, blnRefreshSlashed));
}

// ---- prints, hand-offs, closing ------------------------------------------------------------------

QVariantMap frmMedComputationNew::viewerRequest()
{
    return inpatient::claimTotalsRequest(m_idNum, m_admission, lblPatInfo[0]->text());
}

// Gives the report number and a report type, where 0 means that no type is sent. The order
// decides: for TQRW a stored distribution comes before the package box, so with package 4 it gives
// report 2 type 1 and with another package report 61, even if the box is ticked. Undistributed, a
// ticked box gives 72.
std::pair<int, int> frmMedComputationNew::part34Report()
{
    if (!app::hospital().isAllowDistributeSlashing)
        return {2, 0};
    const bool tqrw = client("TQRW");
    const bool package4 = m_packages.current().id.trimmed() == QLatin1String("4");
    if (tqrw && computationQueries::checkIsDistribute(app::cn(), m_idNum.trimmed()))
        return package4 ? std::pair{2, 1} : std::pair{61, 0};
    if (chkPackage->isChecked())
        return {72, 0};
    if (tqrw && package4)
        return {2, 1};
    return {2, 0};
}

void frmMedComputationNew::cmdPrint34_Click()
{
    if (!app::validateUser(QStringLiteral("IP Computation - Print Part 3 and 4")))
        return;
    // Keeps the screen open after this save, as the report request below is still built from its
    // labels and numbers.
    blnCloseAfterSave = false;
    Save(); // an endorsed account's refused save prints what was stored before
    // A save refused as stale must not be followed by a print, which would show figures other than
    // those on the screen.
    if (refusedAsStale())
        return;
    QVariantMap request = viewerRequest();
    const auto [report, type] = part34Report();
    if (type != 0)
        request.insert(QStringLiteral("ReportType"), type);
    openView(report, false, request);
}

void frmMedComputationNew::DumpTentativeActual()
{
    const PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    // Form_Load does not open an admission for an emergency visit, so the shared patient object
    // may still hold an earlier one. The screen's own numbers are used in that case.
    dumpTentative(m_erVisit ? m_admission : adm.IDNumber, m_erVisit ? strHospNum : adm.HospitalNumber);
}

void frmMedComputationNew::cmdTentative_Click()
{
    // Does not call Save: the figures on the screen go out through dumpTentative and report 44 is
    // opened on them.
    blnCloseAfterSave = false;
    DumpTentativeActual();
    openView(44, true, viewerRequest());
}

void frmMedComputationNew::cmdSlashing_Click()
{
    // The grid is rebuilt only when the slashing screen reports a change; the activation checks
    // run either way.
    if (openSlashingScreen(m_admission, true))
        RefreshGrid();
    activationChecks();
}

void frmMedComputationNew::cmdDistribute_Click()
{
    blnCloseAfterSave = false;
    Save();
    // The distribution screen receives only the patient's number, so the computation has to be
    // saved before it opens; after a stale refusal it stays closed.
    if (!refusedAsStale())
        openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}
