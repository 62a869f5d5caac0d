/*
 * Runs the in-patient computation screen from opening to save and print. The constructor builds
 * and wires the controls once; Form_Load then clears everything and fills it for the admission in
 * m_idNum, in an order where later steps read what earlier ones left in the labels, the slots and
 * the case buttons. The grids hold the working figures: changes of case, room days or doctors
 * rewrite cells and then the totals, and Save reads the screen into one record. Printing and
 * distributing save first and stop if the save was refused as stale. m_loading, m_inModal,
 * m_modalClosed and m_activeOnce decide which events are acted on.
 */
#include "computation/inpatient_case_rate/frmMedComputationACR.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/core/doctorFeeRules.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/creditMemo.h"
#include "computation/inpatient_shared/doctorGrid.h"
#include "computation/inpatient_shared/opening.h"
#include "computation/inpatient_shared/saveSteps.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/packages/maskBoxes.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/doctorGrid.h"
#include "computation/shared/doctorRoles.h"
#include "computation/shared/screenSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"
#include "reference/clsNewRates.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using values::Money;
namespace mr = moneyRules;

namespace {

const QString Title = QStringLiteral("MESSAGE");
const QString F9 = QStringLiteral("#########0.00");
// Shared by buildControls and by the no-notice branch of noticeLayout, so that a reopened screen
// without notices gets back the height it was built with.
constexpr int DesignedHeight = 9760; // twips

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

// Handed to the shared frame builders as a function, so positions throughout are written in twips.
// Where only a position matters it is called with a zero size and followed by topLeft().
QRect tw(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QString employee()
{
    // Without a session the code is an empty string, so the requests and calls below still get a
    // value for the user.
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

QString plain(double v)
{
    return values::plainNumber(v);
}

} // namespace

frmMedComputationACR::frmMedComputationACR(QWidget *parent) : inpatient::ComputationScreen(parent)
{
    // The controls come first, so that the screen registered as the opener for INPATIENT already
    // has the labels and boxes its methods write to.
    buildControls();
    registerCaseRateOpener(QStringLiteral("INPATIENT"), this);
}

frmMedComputationACR::~frmMedComputationACR()
{
    // Clears the registration made in the constructor; otherwise the registry would keep a pointer
    // to a destroyed screen.
    registerCaseRateOpener(QStringLiteral("INPATIENT"), nullptr);
}

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationACR::buildControls()
{
    resize(px(8100), px(DesignedHeight));

    buildPatientFrame(tw, lblPatInfo, {"Name:", "Adm. Date:", "Disch. Date:", "Adm. #:", "Account #:", "Age:"}, 7995,
                      4980, 3780);

    buildDialogButtons(tw, {6270, 60, 840, 375}, {7170, 60, 840, 375}, {4560, 60, 1650, 375});

    buildClaimAndDays(tw, fraCompute);

    fraCompute[4]->setGeometry(tw(4200, 1950, 3825, 735));
    cmdManual = ui::make<QPushButton>(fraCompute[4], QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(90, 240, 2250, 400));

    fraCompute[0]->setTitle(QStringLiteral("Case Type"));
    fraCompute[0]->setGeometry(tw(60, 2760, 2100, 960));
    buildCaseBoxes(tw, fraCompute[0]);

    fraDescription = ui::make<QFrame>(this, QStringLiteral("fraDescription"));
    fraDescription->setFrameStyle(QFrame::Box | QFrame::Plain);
    fraDescription->setAutoFillBackground(true);
    fraDescription->setGeometry(tw(6990, 2760, 6600, 1200));
    lblDescription = ui::make<QLabel>(fraDescription, QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(tw(90, 90, 5460, 1020));
    cmdHide = ui::make<QPushButton>(fraDescription, QStringLiteral("cmdHide"), QStringLiteral("close"));
    cmdHide->setGeometry(tw(5640, 90, 870, 315));
    fraDescription->hide();
    // Puts the panel back at its designed left of 6990, since eventFilter moved it to 30 to show
    // it.
    connect(cmdHide, &QPushButton::clicked, this, [this] {
        fraDescription->move(tw(6990, 2760, 0, 0).topLeft());
        fraDescription->hide();
    });

    fraCompute[5]->setTitle(QStringLiteral("Case Rate"));
    fraCompute[5]->setGeometry(tw(2220, 2760, 5805, 960));
    const char *slotCaptions[] = {"First : ", "Second : "};
    // Each slot gets one line, 330 twips apart: the first name label stands at 240 and the second
    // at 570. The index k is also the index into m_slot and m_packages.
    for (int k = 0; k < 2; ++k) {
        (new QLabel(QString::fromLatin1(slotCaptions[k]), fraCompute[5]))->setGeometry(tw(90, 240 + k * 330, 870, 285));
        lblCaseRates[size_t(k)] =
            ui::make<QLabel>(fraCompute[5], QStringLiteral("lblCaseRates(%1)").arg(k), QStringLiteral("NONE"));
        lblCaseRates[size_t(k)]->setGeometry(tw(960, 240 + k * 330, 4320, 285));
        lblCaseRates[size_t(k)]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
        lblCaseRates[size_t(k)]->installEventFilter(this);
        cmdLookPackage[size_t(k)] =
            ui::make<QPushButton>(fraCompute[5], QStringLiteral("cmdLookPackage(%1)").arg(k), QStringLiteral("..."));
        cmdLookPackage[size_t(k)]->setGeometry(tw(5310, 225 + k * 330, 420, 300));
        cmbPackage[size_t(k)] = ui::make<QComboBox>(this, QStringLiteral("cmbPackage(%1)").arg(k));
        cmbPackage[size_t(k)]->hide();
    }
    // The second slot stays locked until the first holds a case rate; Form_Load and the pickers
    // unlock it when the first slot's id is not 1.
    cmdLookPackage[1]->setEnabled(false);
    cmbPackage[1]->setEnabled(false);
    fraCompute[3]->setTitle(QStringLiteral("Cataract"));
    fraCompute[3]->setGeometry(tw(2220, 3390, 4425, 330));
    fraCompute[3]->hide();
    // The two buttons stay hidden and serve as the stored state: the package pickers set them and
    // Save reads the first. They share one parent, so Qt's automatic exclusivity clears one when
    // the other is checked. The check on No comes before toggled is connected and therefore runs
    // no handler.
    optCataract[0] = ui::make<QRadioButton>(fraCompute[5], QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[1] = ui::make<QRadioButton>(fraCompute[5], QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[0]->hide();
    optCataract[1]->hide();
    optCataract[1]->setChecked(true);

    fraOperation = ui::make<QGroupBox>(this, QStringLiteral("fraOperation"), QStringLiteral("Operation"));
    optMinor = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMinor"), QStringLiteral("Minor"));
    optMedium = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMedium"), QStringLiteral("Medium"));
    optMajor = ui::make<QRadioButton>(fraOperation, QStringLiteral("optMajor"), QStringLiteral("Major"));
    fraOperation->hide();
    // ZPOF's credit memo and processing frame, in the strip under the patient frame
    buildMemoAndProcessing(tw,
                           {{60, 1380, 2040, 540},
                            {1170, 150, 810, 315},
                            {120, 1530, 1050, 285},
                            {2160, 1380, 1560, 540},
                            120,
                            210,
                            660,
                            285,
                            690},
                           chkCM, fraCM, txtCM, Frame5, optFP, optMR);

    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 3780, 7995, 2955));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 240, 7785, 2595));
    // Read-only boxes laid over the computation grid; ShowPackageEditBoxes places them and
    // resizeEvent places them again when the grid's size may have changed.
    for (int i = 0; i < 4; ++i) {
        txtHidePackage[size_t(i)] =
            ui::make<QLineEdit>(Frame2, QStringLiteral("txtHidePackage(%1)").arg(i), QStringLiteral("0.00"));
        txtHidePackage[size_t(i)]->setReadOnly(true);
        txtHidePackage[size_t(i)]->setAlignment(Qt::AlignRight);
        txtHidePackage[size_t(i)]->hide();
    }

    buildDoctorFrame(tw, {60, 6750, 7995, 1900}, 7785, 5480);

    // four columns of buttons, each as wide as its widest caption needs
    const int lefts[] = {1920, 3195, 5340, 6705}, widths[] = {1260, 2130, 1350, 1380};
    // The button is taken as a reference to the member pointer, because the lambda creates the
    // widget and stores it there.
    const auto button = [&](QPushButton *&b, const char *name, const char *caption, int column, int top) {
        b = ui::make<QPushButton>(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(lefts[column], top, widths[column], 435));
    };
    button(cmdRecompute, "cmdRecompute", "&Recompute", 0, 8700);
    button(cmdSlashing, "cmdSlashing", "Slashing", 1, 8700);
    button(cmdSave, "cmdSave", "&Save", 2, 8700);
    button(cmdCancel, "cmdCancel", "&Close", 3, 8700);
    button(cmdCalc, "cmdCalc", "Calculator", 0, 9210);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", 1, 9210);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", 2, 9210);
    button(cmdCharges, "cmdCharges", "Print &Charges", 3, 9210);
    // Stands on exactly the same spot as cmdTentative; Form_Load shows this one and hides the
    // other when the hospital distributes slashing, so the two must not both be visible.
    button(cmdDistribute, "cmdDistribute", "&Distribute", 1, 9210);
    cmdDistribute->hide();
    cmdDistribute->setEnabled(false);
    cmdRecompute->setEnabled(false);
    cmdSlashing->setEnabled(false);
    buildOptionBoxes(tw, 8720, 1800, 1770);

    Picture1 = ui::make<QFrame>(this, QStringLiteral("Picture1"));
    Picture1->setGeometry(tw(30, 9420, 8025, 435));
    (new QLabel(QStringLiteral("This patient has previous confinement w/in 90 days"), Picture1))
        ->setGeometry(tw(60, 60, 5850, 300));
    cmdDetails = ui::make<QPushButton>(Picture1, QStringLiteral("cmdDetails"), QStringLiteral("Details"));
    cmdDetails->setGeometry(tw(7305, 45, 690, 345));
    cmdDetails->raise();
    Picture2 = ui::make<QFrame>(this, QStringLiteral("Picture2"));
    Picture2->setGeometry(tw(30, 8910, 8025, 435));
    (new QLabel(QStringLiteral("This patient has previous confinement in other hospital"), Picture2))
        ->setGeometry(tw(60, 60, 5850, 300));
    cmdlist = ui::make<QPushButton>(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    cmdlist->setGeometry(tw(7305, 45, 690, 345));
    cmdlist->raise();
    for (QFrame *p : {Picture1, Picture2}) {
        p->setFrameShape(QFrame::Box);
        p->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    }

    fraBenefitsLeft = ui::make<QGroupBox>(this, QStringLiteral("fraBenefitsLeft"), QStringLiteral("Benefits List"));
    fraBenefitsLeft->setGeometry(tw(60, 1950, 7995, 1845));
    // Without a filled background the fields under the list would show through it.
    fraBenefitsLeft->setAutoFillBackground(true); // covers the controls beneath while shown
    grdBenefits = ui::make<ui::FlexGrid>(fraBenefitsLeft, QStringLiteral("grdBenefits"));
    grdBenefits->setGeometry(tw(90, 270, 7815, 1485));
    grdBenefits->setFixedCols(0);
    grdBenefits->setCols(7);
    cmdBenefitsExit = ui::make<QPushButton>(fraBenefitsLeft, QStringLiteral("cmdBenefitsExit"), QStringLiteral("x"));
    cmdBenefitsExit->setGeometry(tw(7635, 0, 300, 255));
    fraBenefitsLeft->hide();

    mnuDoctors = new QMenu(this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    // The menu entry's number is the index into this same role table, which tagRole uses again, so
    // both calls have to name the same table kind.
    computation::buildRoleMenu(
        *mnuDoctors, inpatient::roleTable(inpatient::RoleMenuKind::CaseRate), [this](int i) { tagRole(i); },
        inpatient::checkedRoleEntries(inpatient::RoleMenuKind::CaseRate));

    connectCaseControls([this](bool roomOnly) { ChangeCaseType(roomOnly); });
    cmbType->installEventFilter(this);
    // the function keys press their buttons whenever they are enabled
    m_functionKeys = {cmdPrint34, cmdSave, cmdCancel, cmdSlashing};
    m_keysWhenVisible = false;
    // Runs for both directions of the change, but not when the button is set to the state it
    // already has; callers that need the buttons set in any case call setCataract themselves.
    connect(optCataract[0], &QRadioButton::toggled, this, [this](bool on) { ui::guard([&] { setCataract(on); }); });
    inpatient::OperationButtons{optMinor, optMedium, optMajor}.connectSizes(this, *geCompute,
                                                                            [this] { ComputeTotals(); });
    for (int k = 0; k < 2; ++k) {
        connect(cmdLookPackage[size_t(k)], &QPushButton::clicked, this,
                [this, k] { ui::guard([&] { cmdLookPackage_Click(k); }); });
        connect(cmbPackage[size_t(k)], &QComboBox::activated, this,
                [this, k](int i) { ui::guard([&] { cmbPackage_Click(k, i); }); });
    }
    // The signal's flag is not touched, so LoadMedAmount reacts to an entry but cannot turn it
    // down.
    connect(geCompute, &ui::GridEntry::validate, this, [this](bool &) { ui::guard([&] { LoadMedAmount(); }); });
    connect(geCompute, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmMedComputationACR::ComputeTotals));
    connect(geDoctor, &ui::GridEntry::keyPress, this, [this](int &key) { ui::guard([&] { geDoctor_KeyPress(key); }); });
    connect(geDoctor, &ui::GridEntry::lookupRequest, this,
            ui::slot(this, &frmMedComputationACR::geDoctor_LookupRequest));
    connect(geDoctor, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(cmdAdd, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdAdd_Click));
    connect(cmdRUV, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdRUV_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdCancel_Click));
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdTentative_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdCharges_Click));
    connect(cmdMedItems, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdMedItems_Click));
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdSlashing_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdDistribute_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdRecompute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdCalc_Click));
    connect(cmdDetails, &QPushButton::clicked, this, [this] {
        fraBenefitsLeft->setVisible(!fraBenefitsLeft->isVisible());
        if (fraBenefitsLeft->isVisible())
            fraBenefitsLeft->raise();
    });
    connect(cmdBenefitsExit, &QPushButton::clicked, this, [this] { fraBenefitsLeft->hide(); });
    connect(cmdDx, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(cmdOP, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmProcedures, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(cmdlist, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmListOtherHospital, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationACR::cmdManual_Click));
    // The memo gets its three controls before chkCM's toggled signal is connected, so its handler
    // does not run on a memo without them.
    m_memo.attach(chkCM, txtCM, fraCM);
    connect(optFP, &QRadioButton::clicked, this, ui::slot(this, &frmMedComputationACR::optFP_Click));
    connect(chkCM, &QCheckBox::toggled, this, [this] { ui::guard([&] { m_memo.toggled(*geCompute, *geDoctor); }); });
}

void frmMedComputationACR::layoutGrid()
{
    inpatient::layoutComputeGrid(*geCompute);
}

void frmMedComputationACR::InitGridDoctor()
{
    inpatient::initDoctorGrid(*geDoctor, app::hospital().isAllowUpdateDoctorPF);
}

// ---- load ------------------------------------------------------------------------------------------

void frmMedComputationACR::Form_Load()
{
    // Marks the figures written below as loading, not as the user's changes, until the bill has
    // been read in step 10.
    m_loading = true;
    // Makes event() treat the next activation as a first showing, so the notices are laid out
    // again for this admission.
    m_activeOnce = false;
    const QString id = m_idNum.trimmed();
    const app::HospitalSettings &h = app::hospital();

    // 1. state
    m_memo.reset();
    dblLoadedPF.clear();
    dblFilledPF.clear();
    intFirstProcMultiplier = intSecondProcMultiplier = 0;
    m_admIdNumber.clear();
    m_admHospNum.clear();

    // fresh controls
    const QSignalBlocker b1(txtDays), b2(cmbType), b3(chkCM), b4(chkRecompute);
    for (QLabel *l : lblPatInfo)
        l->clear();
    resetCommon();
    resetOptions({{optMinor, optMedium, optMajor}, optCataract[0], optCataract[1], chkCM, txtCM, fraCM, optFP, optMR});
    geCompute->setEditable(true);
    geDoctor->setEditable(true);
    fraCompute[0]->setEnabled(true);
    // Needed because LoadPackage leaves a slot as it is when the id is not found; without this the
    // previous patient's case rate would stay and be saved with this admission.
    for (int k = 0; k < 2; ++k) {
        lblCaseRates[size_t(k)]->setText(QStringLiteral("NONE"));
        m_slot[size_t(k)] = {};
    }
    cmdLookPackage[0]->setEnabled(true);
    cmdLookPackage[1]->setEnabled(false);
    cmbPackage[1]->setEnabled(false);
    chkRecompute->setVisible(true);
    Picture1->hide();
    Picture2->hide();

    // 2. work-table clean-up
    inpatient::prepareSlashingRows(id, *chkRecompute, {cmdSlashing, cmdDistribute, chkRecompute});

    // 3. the bill
    inpatient::openBill(id);

    // 4. grid
    layoutGrid();
    // Rows 1 to 4 are the categories and row 5 the total. Blanking all seven columns removes the
    // figures of an earlier opening before later steps fill just some of the cells.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 7; ++c)
            setCell(r, c, QString());

    // 5. ZPOF's emergency-room visit; the previous-confinement checks read the visit's numbers
    m_erVisit = inpatient::isEmergencyVisit(id);
    setWindowTitle(m_erVisit ? QStringLiteral("Automatic Computation (ER-Patient)")
                             : QStringLiteral("Automatic Computation (In-Patient)"));
    // When the visit is not found the labels and admission numbers stay empty, since step 6 is
    // skipped for an emergency visit either way. GetPTB and DumpTentativeActual then fall back on
    // m_idNum.
    if (m_erVisit) {
        const inpatient::EmergencyVisit visit = inpatient::openEmergencyVisit(id);
        if (visit.found) {
            lblPatInfo[0]->setText(visit.name);
            lblPatInfo[3]->setText(visit.idNumber);
            lblPatInfo[1]->setText(visit.admitted);
            // Without a discharge this step leaves the days box alone; the admission branch below
            // counts up to the server's date instead.
            if (!visit.discharged.isEmpty()) {
                lblPatInfo[2]->setText(visit.discharged);
                txtDays->setText(QString::number(visit.days));
            }
            strHospNum = visit.hospNum;
            lblPatInfo[5]->setText(visit.age);
            m_admIdNumber = visit.idNumber;
            m_admHospNum = visit.hospNum;
        }
    }

    // 6. admission record
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    // The admission object is shared through the patient singleton and is refilled by this call,
    // so the numbers needed later are copied into the screen's own members.
    if (!m_erVisit && adm.OpenAdmission(id)) {
        const PatientLib::PatientPerson &p = adm.Patient;
        lblPatInfo[0]->setText(QStringLiteral("%1, %2 %3").arg(p.LastName, p.FirstName, p.MiddleName).trimmed());
        // Dates up to and including 1 January 1900 are taken as not entered, and the label stays
        // blank.
        if (adm.AdmissionDate.isValid() && adm.AdmissionDate.date() > QDate(1900, 1, 1))
            lblPatInfo[1]->setText(values::formatDate(adm.AdmissionDate, QStringLiteral("MM/DD/YYYY")));
        lblPatInfo[3]->setText(id);
        lblPatInfo[5]->setText(inpatient::patientAge(adm.HospitalNumber));
        const QString discharge = mdlMembers::GetValidDischargeDate(id);
        // A patient who is still confined is counted up to the server's date, not the
        // workstation's; a discharge date replaces it below.
        QDate until = app::run().ServerDate.date();
        if (!discharge.trimmed().isEmpty()) {
            const QDateTime d = mdlMembers::parseDateTimeText(discharge);
            lblPatInfo[2]->setText(values::formatDate(d, QStringLiteral("MM/DD/YYYY")));
            until = d.date();
        }
        const qint64 days = adm.AdmissionDate.date().daysTo(until);
        // The count is capped at 45 days: 1 January to 20 February is 50 days and shows 45.
        // Admission and discharge on the same day give 0, and so does an invalid date, for which
        // daysTo returns 0.
        txtDays->setText(QString::number(days > 45 ? 45 : days));
        lblPatInfo[4]->setText(adm.Account.AccountNum);
        strHospNum = adm.HospitalNumber.trimmed();
        m_admIdNumber = adm.IDNumber;
        m_admHospNum = adm.HospitalNumber;
    }

    // 7. case rates
    LoadPackageList(0);
    LoadPackage(0, QString::number(mdlMembers::GetPackageID(id)));
    LoadPackageList(1);
    LoadPackage(1, QString::number(mdlMembers::GetSecondaryPackageID(id)));
    // Both the list and the look-up button of the second slot were locked above and are opened
    // together once the first slot has a rate.
    if (m_slot[0].id != QLatin1String("1")) {
        cmbPackage[1]->setEnabled(true);
        cmdLookPackage[1]->setEnabled(true);
    }

    // 8. membership type
    inpatient::fillMemberTypes(*cmbType, id);

    // 9. late submission
    blnComputedInBilling = inpatient::loadLateSubmission(*chkLate, id);

    // 10. actual charges
    loadBill(id, id, m_erVisit, [this] { ComputeTotals(); });
    m_loading = false; // from here the handlers run as the user's changes would
    // what the days box's and the membership type's handling do while loading: with a saved computation and
    // no case chosen yet, the saved shares come back, so that the case preset below asks nothing and only
    // the case-type load of step 14 asks about another case
    ChangeCaseType(true);

    // 11. case preset
    if (!app::isClient(QStringLiteral("TWK")))
        optOrdinary->setChecked(true);

    // 12. stored case
    inpatient::showStoredCase(inpatient::storedCase(id), strSavedCaseType, m_cases, m_memo,
                              {optMinor, optMedium, optMajor});

    // 13, 14. doctors and the relative value, then the case-type load
    inpatient::status(QString());
    // The order matters: LoadAutomaticRUV allocates fees in the doctors' grid, which must be laid
    // out by then, and it sets the relative value that ChangeCaseType hands on to the ceilings.
    InitGridDoctor();
    LoadAutomaticRUV(id);
    ChangeCaseType(false);
    cmdManual->setVisible(app::isClient(QStringLiteral("TWZ")));

    // 15. stored doctors' fees
    inpatient::loadStoredDoctors(*geDoctor, id, dblLoadedPF);

    // 16. buttons after the slashing check
    if (h.isAllowSlashing) {
        // The case band is settled only by steps 11 to 13, so this test cannot move further up.
        // With slashing allowed, save and distribute open only for a compensable admission with a
        // case chosen; for TQRW the print button stays off even then.
        if (inpatient::checkCompensable(id, lblPatInfo[3]->text()) && band() != mr::CaseBand::None) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(!app::isClient(QStringLiteral("TQRW")));
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }

    // 17. stored answers
    const QString ptb = GetPTB(); // reads the saved maximize and cataract flags too
    computation::showSavedAnswers(
        {{optPTB[0], optPTB[1]}, chkMaximize, {optCataract[0], optCataract[1]}, cmdSave, cmdPrint34, cmdSlashing}, ptb,
        blnMaximize, blnCataract);

    // 18. settings
    chkMaximize->setVisible(h.isAllowMaximize);
    chkPackage->setVisible(app::isClient(QStringLiteral("TWK")) || app::isClient(QStringLiteral("QWFT")));
    if (app::isClient(QStringLiteral("QWFT")))
        chkPackage->setEnabled(true);
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
    cmdRecompute->setEnabled(modTemp::HasMenuRight(QStringLiteral("211")));

    // 19, 20. the case-rate split
    const auto savedSplit = [this, &id] {
        computation::savedSplitAtOpening(
            m_slot[0].id != QLatin1String("1"), m_computedAfresh, [this, &id] { LoadSavedPackageSplit(id); },
            [this] { inpatient::patientSharesFollowInsurer(*geCompute); });
    };
    if (!app::isClient(QStringLiteral("TWZ"))) {
        ShowPackageEditBoxes();
        savedSplit();
    } else {
        savedSplit();
        // For TWZ the manual allocation comes before saving: cmdManual_Click turns save and print
        // on once its window has closed. Until then printing is open only if the first slot shows
        // a case rate.
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(lblCaseRates[0]->text() != QLatin1String("NONE"));
    }
    // Runs after the saved split, so the cleared shares are the ones that remain. It applies only
    // when nothing is saved yet and the CF amount is above zero.
    if (!HasSavedComputation(id) && modTemp::GetCFAmount(id) > 0)
        ClearPackageShares();

    // 21. the credit memo and the processing frame are ZPOF's, under the patient frame at the top
    const bool zpof = app::isClient(QStringLiteral("ZPOF"));
    for (QWidget *w : std::initializer_list<QWidget *>{fraCM, chkCM, Frame5})
        w->setVisible(zpof);
    chkCM->raise();
    // For ZPOF the frame moves up to the top edge to free the strip at 1380 twips for the memo and
    // processing frames, and the three buttons below move down into that strip at 1440.
    Frame1->move(Frame1->x(), px(zpof ? 0 : 510));
    cmdMedItems->setGeometry(zpof ? tw(3780, 1440, 1080, 375) : tw(3180, 60, 1650, 375));
    cmdDx->setGeometry(zpof ? tw(4890, 1440, 720, 375) : tw(4890, 60, 840, 375));
    cmdOP->setGeometry(zpof ? tw(5640, 1440, 990, 375) : tw(5790, 60, 840, 375));
}

void frmMedComputationACR::optFP_Click()
{
    // for processing only: the claimable amounts become the insurer's shares, unless a saved
    // computation was shown
    if (m_savedShown)
        return;
    // The copy changes single cells only, so the totals have to be worked out again after it.
    inpatient::copyInsurerToActual(*geCompute);
    ComputeTotals();
}

bool frmMedComputationACR::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // The checks run when the screen first shows and when a window it opened closes, never after
    // one of its own message boxes.
    if (e->type() == QEvent::WindowActivate && isVisible() && !m_inModal && (!m_activeOnce || m_modalClosed)) {
        // Both flags are settled before the checks run. If a check shows a message box, closing it
        // activates the window again, and the condition above is then false, so the checks do not
        // start a second time from within themselves.
        m_modalClosed = false;
        if (!m_activeOnce)
            noticeLayout();
        m_activeOnce = true;
        ui::guard([this] { activationChecks(); });
    }
    return handled;
}

// A click on a case rate's name shows its whole text in the description panel, near the left edge.
bool frmMedComputationACR::eventFilter(QObject *watched, QEvent *e)
{
    // Any mouse button counts. The release is consumed for the two labels only; every other
    // watched event goes on to the form's own filter.
    if (e->type() == QEvent::MouseButtonRelease)
        for (QLabel *label : lblCaseRates)
            if (watched == label) {
                lblDescription->setText(label->text());
                fraDescription->move(tw(30, 2760, 0, 0).topLeft());
                fraDescription->show();
                fraDescription->raise();
                return true;
            }
    return ui::Form::eventFilter(watched, e);
}

void frmMedComputationACR::resizeEvent(QResizeEvent *e)
{
    ui::Form::resizeEvent(e);
    // The resize in buildControls comes before the grid is made, hence the test on geCompute.
    // Boxes that are not showing are left alone, so a resize never brings them up.
    if (isVisible() && geCompute && packages::maskBoxesShown(*txtHidePackage[0]))
        ShowPackageEditBoxes();
}

void frmMedComputationACR::noticeLayout()
{
    const inpatient::Notices n =
        inpatient::notices(m_idNum, m_admIdNumber, m_admHospNum, lblPatInfo[1]->text().trimmed());
    // The three answers choose the layout: an earlier confinement counts up to and including day
    // 90, while one in another hospital counts regardless of the days.
    const bool p = n.previous;
    const bool hOther = n.otherHospital;
    const int d = n.daysSince;
    // Takes one shift in pixels for everything below the patient and case frames. It is measured
    // from the designed layout, not from the present one, so calling it again does not add up and
    // place(0) restores the design.
    const auto place = [this](int shift) {
        inpatient::placeBelowDesignedTop({Frame2, Frame3, cmdRecompute, cmdSlashing, cmdSave, cmdCancel, cmdCalc,
                                          cmdTentative, cmdPrint34, cmdCharges, cmdDistribute, chkLate, chkRecompute,
                                          chkMaximize, chkPackage},
                                         shift);
    };
    Picture1->hide();
    Picture2->hide();
    // A picture position of -1 means that notice is not shown.
    int height = 0, frame2 = 0, picture1 = -1, picture2 = -1;
    // With an earlier confinement 91 days back and one elsewhere, only the other-hospital notice
    // appears; the same 91 days without the other hospital falls through to the plain layout.
    if (p && hOther && d > 90) {
        height = 9060, frame2 = 3805, picture2 = 3375;
    } else if (p && hOther) {
        height = 10020, frame2 = 4235, picture1 = 3375, picture2 = 3845;
    } else if (p && d <= 90) {
        height = 9645, frame2 = 4260, picture1 = 3780;
    } else if (hOther) {
        height = 9720, frame2 = 3805, picture2 = 3375;
    } else {
        // no notice: the designed layout, whatever an earlier opening showed
        resize(width(), px(DesignedHeight));
        place(0);
        return;
    }
    // The case-rate frame reaches down to the computation frame, so notices start no higher than
    // where the computation frame stood, and everything below them moves down by as much more.
    const int below = std::max(0, 3780 - (picture1 >= 0 ? picture1 : picture2));
    // The computation frame's title starts below the lower notice, not under it.
    const int clear = std::max(0, std::max(picture1, picture2) + 435 + 15 - frame2);
    // With only the other-hospital notice, picture2 is 3375 and frame2 3805: below is 405, clear
    // is 3825 - 3805 = 20, and the shift is 25 + 405 + 20 = 450. The notice then stands at 3780
    // and ends at 4215, and the computation frame starts at 4230, 15 twips lower.
    const int shift = frame2 - 3780 + below + clear;
    resize(width(), px(height + 1045 + below + clear)); // the computation grid stands 960 twips taller than designed
    place(px(shift));
    // The benefits are read only here, because the Details button that opens their list sits on
    // this notice.
    if (picture1 >= 0) {
        LoadBenefitsList();
        Picture1->move(px(30), px(picture1 + below));
        Picture1->show();
    }
    if (picture2 >= 0) {
        Picture2->move(px(30), px(picture2 + below));
        Picture2->show();
    }
}

void frmMedComputationACR::activationChecks()
{
    // The memo's step depends on the result of the stay checks; when they return false it is
    // skipped.
    if (stayChecks())
        m_memo.activated(*chkLate);
}

QString frmMedComputationACR::CaseType(const QString &idNum)
{
    return inpatient::caseType(idNum);
}

bool frmMedComputationACR::CheckOtherConfinement()
{
    return inpatient::notices(m_idNum, m_admIdNumber, m_admHospNum, lblPatInfo[1]->text()).previous;
}

qint16 frmMedComputationACR::GetDaysDiffer()
{
    return qint16(inpatient::daysDiffer(m_admHospNum, m_admIdNumber));
}

QString frmMedComputationACR::GetPTB()
{
    // Besides returning the answer this sets blnMaximize and blnCataract, so Form_Load must call
    // it before it shows those two. Without an admission number, as for an emergency visit that
    // was not found, m_idNum is used.
    const inpatient::SavedAnswers a = inpatient::savedAnswers(m_admIdNumber.isEmpty() ? m_idNum : m_admIdNumber);
    blnMaximize = a.maximize;
    blnCataract = a.cataract;
    return a.ptb;
}

// ---- schedule amounts ------------------------------------------------------------------------------

mr::CaseBand frmMedComputationACR::band() const
{
    return m_cases.band();
}

void frmMedComputationACR::setBand(mr::CaseBand b)
{
    m_cases.check(b); // its toggled handler clears the other three
}

std::optional<mr::RateSet> frmMedComputationACR::scheduleLookUp(bool emergencyDate)
{
    // with no case chosen the ordinary rows are read; the ceilings then write nothing
    const QString code = mr::scheduleCaseCode(band());
    QString date = lblPatInfo[1]->text().trimmed();
    const QString adm = lblPatInfo[3]->text().trimmed();
    // For ZPOF, an admission flagged W/ ER whose number is not numeric is looked up by the
    // server's date instead of the admission date, and only when the caller asks for it.
    if (emergencyDate && app::isClient(QStringLiteral("ZPOF")) && modTemp::GetERFlag(adm) == QLatin1String("W/ ER") &&
        !values::isNumeric(adm))
        date = values::formatDate(app::run().ServerDate, QStringLiteral("MM/DD/YYYY"));
    return inpatient::scheduleRates(code, adm, date);
}

void frmMedComputationACR::LoadTempAmounts(bool roomOnly)
{
    const auto rates = scheduleLookUp(true);
    // Without a schedule the grid and the room ceiling keep their earlier values; nothing is
    // blanked.
    if (!rates)
        return;
    inpatient::status(QStringLiteral("Computing Solvanta Deduction..."));
    const auto roomCeiling = inpatient::fillCeilings(*geCompute, *rates, band(), int(values::val(txtDays->text())),
                                                     roomOnly, lblRUV->text(), inpatient::ClaimableCap::CopyActualText);
    // The ceiling is replaced only when the fill returns one, so a case change that yields none
    // leaves the last value standing.
    if (roomCeiling)
        dblRoomBoardCeiling = roomCeiling->toDouble();
    inpatient::status(QString());
}

void frmMedComputationACR::LoadTypeFixedAmount()
{
    // The base version is named in full because this method replaces it; a plain call inside the
    // lambda would call this method again without end. The first slot's id decides whether the
    // step runs.
    computation::recapUnlessCaseRate(m_slot[0].id, [this] { ComputationScreen::LoadTypeFixedAmount(); });
}

void frmMedComputationACR::ChangeCaseType(bool roomOnly)
{
    // The base class decides what a case change needs and calls back for the two parts that differ
    // here: the ceilings, with its own choice of room only or all rows, and the totals. Form_Load
    // calls it with true and later with false, the case buttons through the handler set in
    // buildControls.
    changeCaseType(
        roomOnly, band(), optCataract[0], [this](bool room) { LoadTempAmounts(room); }, [this] { ComputeTotals(); });
}

void frmMedComputationACR::ComputeTotals()
{
    // The flag tells the base whether the first slot holds a case rate. Every method that writes
    // grid amounts ends here, so a new one should do the same to keep row 5 in step.
    totals(m_slot[0].id != QLatin1String("1"));
}

void frmMedComputationACR::RefreshGrid()
{
    // Reads the actual amounts back from the work rows after slashing; a category without a total
    // is blanked. The fixed amounts are applied next and the totals last, since both work on these
    // cells.
    for (int r = 1; r <= 4; ++r)
        setCell(r, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(r)).value_or(QString()));
    LoadTypeFixedAmount();
    ComputeTotals();
}

// ---- doctors ---------------------------------------------------------------------------------------

void frmMedComputationACR::fillDoctorRow(int row)
{
    inpatient::fillDoctorRow(*geDoctor, row, m_idNum);
}

void frmMedComputationACR::geDoctor_KeyPress(int &key)
{
    // Key 13 is Enter; other keys are left to the grid.
    if (key == 13)
        inpatient::doctorEnter(*geDoctor, m_idNum, inpatient::caseRateDoctorRules());
}

void frmMedComputationACR::geDoctor_LookupRequest()
{
    inpatient::doctorLookup(*geDoctor, m_idNum);
    // The look-up may have changed a doctor's row, so the fees are shared out again over the whole
    // grid.
    AllocateRvsFees();
}

void frmMedComputationACR::cmdAdd_Click()
{
    inpatient::addDoctorRow(*geDoctor);
}

void frmMedComputationACR::geDoctor_MouseDown(int button)
{
    // Button 2 is the right button here. A row without an entry in column 1 has no doctor to give
    // a role, so no menu opens.
    if (button != 2)
        return;
    const int row = geDoctor->Row();
    if (geDoctor->cellText(row, 1).trimmed().isEmpty())
        return;
    inpatient::checkRole(*mnuDoctors, inpatient::roleTable(inpatient::RoleMenuKind::CaseRate),
                         geDoctor->cellText(row, 4));
    // exec returns only when the menu has closed, and tagRole has run by then if an entry was
    // chosen. The fee steps below therefore see the new role; they also run when the menu is
    // dismissed without a choice.
    mnuDoctors->exec(QCursor::pos());
    AllocateRvsFees();
    inpatient::rightButtonFees(*geDoctor, row, dblLoadedPF, dblFilledPF, inpatient::caseRateDoctorRules());
}

void frmMedComputationACR::tagRole(int entry)
{
    // The room days and the relative value are read from the screen at the moment of tagging, so a
    // later change of either does not reach the role's amounts through this call.
    inpatient::tagRole(*geDoctor, inpatient::roleTable(inpatient::RoleMenuKind::CaseRate)[size_t(entry)],
                       int(values::val(txtDays->text())), lblRUV->text());
}

void frmMedComputationACR::setRvs(const QString &text)
{
    lblRVS->setText(text);
}

void frmMedComputationACR::cmdRUV_Click()
{
    const std::optional<computation::RvsChoice> choice =
        computation::pickRvs(rvsLabels(), computation::RvsScale::Current,
                             [this](screens::Name screen, const QVariantMap &p) { return openModal(screen, p); });
    // No choice means the picker was left without one, and the labels and fees stay as they are.
    if (!choice)
        return;
    setRvs(QStringLiteral(" ") + choice->code.trimmed());
    // The value has to be set before AllocateRvsFees, which reads it back from the label text.
    setRuv((QStringLiteral(" ") + plain(choice->points)).trimmed());
    AllocateRvsFees();
}

bool frmMedComputationACR::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    // Without a row both labels keep their text and no fees are allocated; the caller in Form_Load
    // goes on regardless of the result.
    if (r.Eof())
        return false;
    setRvs(QStringLiteral(" ") + r.text(QStringLiteral("code")));
    // A null unit clears the relative value instead of showing 0, while the code is still shown.
    setRuv(r.isNull(QStringLiteral("Unit")) ? QString() : QStringLiteral(" ") + r.text(QStringLiteral("Unit")));
    AllocateRvsFees();
    return true;
}

void frmMedComputationACR::AllocateRvsFees()
{
    inpatient::allocateRvsFees(*geDoctor, lblRUV->text());
}

// ---- save ------------------------------------------------------------------------------------------

void frmMedComputationACR::cmdSave_Click()
{
    Save();
}

bool frmMedComputationACR::Save()
{
    const QString id = m_idNum.trimmed();
    inpatient::ComputationRecord r;
    // The shared fields are read first and this screen's own are set after them, so that the
    // values given below are the ones saved.
    readRecord(r, lblPatInfo[3]->text().trimmed());
    r.hospNum = strHospNum;
    r.cataract = optCataract[0]->isChecked();
    r.packages = {{QStringLiteral("PackageID"), m_slot[0].id}, {QStringLiteral("PackageIDSecondary"), m_slot[1].id}};
    // 2 marks an emergency visit and 1 an ordinary admission.
    r.patientKind = m_erVisit ? 2 : 1;
    m_memo.fill(r);
    r.operationType = inpatient::OperationButtons{optMinor, optMedium, optMajor}.type();
    // Member types are numbered from 1 while the list counts from 0, so the first entry saves as
    // 1. With nothing selected the index is -1, and the member's recorded type is used instead.
    r.memberType = cmbType->currentIndex() >= 0 ? QString::number(cmbType->currentIndex() + 1)
                                                : QString::number(mdlMembers::GetMemberType(id));
    // The grid goes along besides the record, and afterSave turns the outcome into the method's
    // result; callers that continue after a save ask refusedAsStale instead.
    return afterSave(inpatient::saveComputation(r, m_record.rows(), *geCompute, blnRefreshSlashed));
}

// ---- prints, hand-offs, closing ------------------------------------------------------------------

// Part 3 and 4, stored (73) or tentative (44): the claim's totals, the patient's place and name.
void frmMedComputationACR::part34Request(int report)
{
    QVariantMap request =
        inpatient::claimTotalsRequest(m_idNum, lblPatInfo[3]->text().trimmed(), lblPatInfo[0]->text());
    // insert replaces a value already under the same key, so the report number, user and admission
    // given here win over the prepared request.
    request.insert(QStringLiteral("WhatReport"), report);
    request.insert(QStringLiteral("UserID"), employee());
    request.insert(QStringLiteral("IdNum"), m_idNum);
    openModal(screens::frmView, request);
}

// Part 3 and 4 of the stored computation: the user's validation, then the save (kept open), then the
// print of what is stored, unless the save was refused as stale (an endorsed account's refused save
// prints what was stored before).
void frmMedComputationACR::cmdPrint34_Click()
{
    // Keeps event() from running the stay checks when the validation window closes and this screen
    // becomes active again.
    m_inModal = true;
    const bool validated = app::validateUser(QStringLiteral("IP Computation - Print Part 3 and 4"));
    m_inModal = false;
    // With verification switched on, the next activation is treated like the return from an opened
    // window, so the checks are made up for then. This is set before the early return, so it also
    // holds when the user was not validated.
    if (app::hospital().isAllowUserVerification)
        m_modalClosed = true;
    if (!validated)
        return;
    blnCloseAfterSave = false;
    Save();
    if (!refusedAsStale())
        part34Request(73);
}

// The grid as it stands, unsaved, into the user's tentative row of the admission.
void frmMedComputationACR::DumpTentativeActual()
{
    db::Connection &cn = app::cn();
    // The admission number read at opening is preferred; it is empty when no admission or visit
    // was found, and the screen's own number takes its place.
    const QString admission = m_admIdNumber.trimmed().isEmpty() ? m_idNum.trimmed() : m_admIdNumber;
    inpatient::dumpTentative(admission, m_admHospNum, *geCompute, GetCase(), lblRVS->text(),
                             values::leadingAmount(lblRUV->text()));
    if (app::isClient(QStringLiteral("TWZ")))
        computationQueries::markTentative(cn, m_idNum.trimmed(), employee(),
                                          QString::number(cmbType->currentIndex() + 1), chkMaximize->isChecked());
}

void frmMedComputationACR::cmdTentative_Click()
{
    blnCloseAfterSave = false;
    // The tentative row has to be written before the report opens, because the report is given
    // only the admission, the user and the claim totals, not the grid. Nothing is stored as a
    // computation here.
    DumpTentativeActual();
    part34Request(44);
}

void frmMedComputationACR::cmdCharges_Click()
{
    ui::BusyCursor busy;
    db::Connection &cn = app::cn();
    inpatient::status(QStringLiteral("Gathering Data..."));
    // The clear call goes before the one for the patient, both for this admission and user, and
    // the report then opens with the same two values. Changing the order would leave report 1
    // without its rows.
    cn.Call(QStringLiteral("Medic_ChargesClearTable"), {m_idNum, employee()});
    cn.Call(QStringLiteral("Medic_ChargesPatient"), {m_idNum, employee()});
    inpatient::status(QStringLiteral("Generating Report"));
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 1},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("UserID"), employee()}});
    inpatient::status(QString());
}

void frmMedComputationACR::cmdMedItems_Click()
{
    inpatient::status(QStringLiteral("Generating Report"));
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 66},
                                 {QStringLiteral("UserID"), employee()},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("PatientName"), lblPatInfo[0]->text()}});
    // openModal returns when the viewer has closed, so the status text stays up for as long as the
    // report is open.
    inpatient::status(QString());
}

// The benefits the patient used in earlier confinements, behind the 90-day notice's "Details".
void frmMedComputationACR::LoadBenefitsList()
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetBenefitsList"), {m_admHospNum, m_admIdNumber});
    // With no earlier benefits the grid's data is not touched; the headings and widths below are
    // set in either case.
    if (!r.Eof()) {
        grdBenefits->setEnabled(true);
        grdBenefits->setDataSource(r);
    }
    // The seven headings, the seven widths and the setCols(7) of buildControls belong together; a
    // column added to one needs adding to the others.
    grdBenefits->setFormatString(QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days"));
    const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 500};
    for (int c = 0; c < 7; ++c)
        grdBenefits->setColWidth(c, widths[c]);
}

// The slashing screen of the hospital's setting, handed this screen as its opener; when it closes
// the Actual column is read again from the user's work rows (not after a viewing-only opening).
void frmMedComputationACR::cmdSlashing_Click()
{
    if (openSlashingScreen(lblPatInfo[3]->text().trimmed(), true))
        RefreshGrid();
    // Runs whether or not the slashing window changed anything, as after the other windows this
    // screen opens itself.
    activationChecks();
}

// Save (kept open), then the distribution of the insurer amount, unless the save was refused as stale.
void frmMedComputationACR::cmdDistribute_Click()
{
    blnCloseAfterSave = false;
    Save();
    if (!refusedAsStale())
        openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}

void frmMedComputationACR::cmdRecompute_Click()
{
    // The screen closes only when the recomputation reports success, since its grid would then
    // show figures from before it; otherwise it stays open as it was.
    if (inpatient::recomputeSlashing(lblPatInfo[3]->text()))
        close();
}

// The workstation's calculator (the installation's Programs/Calculator), started on its own, with
// no arguments and no shell; the screen does not wait for it.
void frmMedComputationACR::cmdCalc_Click()
{
    inpatient::startCalculator();
}

void frmMedComputationACR::cmdCancel_Click()
{
    close();
}
