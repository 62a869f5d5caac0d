/*
 * Splits a confinement's hospital bill between the benefit and the patient, allots the doctors'
 * fees and saves or prints the result. Form_Load resets the widgets, reads the bill, the stored
 * case type and the doctors for m_idNum, and then lets the handlers run. A change of case goes
 * through ChangeCaseType, which shows the stored amounts or computes new ones from the rate
 * source. The ticked case box, the days box, the RUV label and the two grids are the working state
 * that computing, fee allotment and saving read, so they must be filled before those steps run.
 */
#include "computation/inpatient_earliest/frmMedComputation.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_earliest/earliestQueries.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/doctorGrid.h"
#include "computation/inpatient_shared/opening.h"
#include "computation/inpatient_shared/saveSteps.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/doctorGrid.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using values::Money;
namespace mr = moneyRules;

namespace {

const QString F9 = QStringLiteral("#########0.00");
// Building the role menu, ticking its entries and tagging a row all use the table of this one
// kind. An entry number is an index into that table, so a different kind in one place would make
// the number name another role.
constexpr inpatient::RoleMenuKind Roles = inpatient::RoleMenuKind::Earliest;

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

// The screen stands a quarter wider and taller than designed, so that every caption, amount and grid
// row shows whole; the designed twips stay the measure of the layout.
int wide(int twips)
{
    // Multiplies before dividing, because 5 / 4 in integers would be 1 and lose the enlargement.
    // The designed width of 6780 becomes 8475.
    return twips * 5 / 4;
}

// The computation grid's six rows stand taller than designed: the computation frame grows and everything
// below it moves down by as much.
constexpr int Grow = 320;
// The computation frame starts at 2820 and was designed 1980 high, so it ends at 4800, which is
// the threshold below. Move one of these figures and the other has to follow.
constexpr int GridFrameTop = 2820;
constexpr int BelowGrid = 4800;

// A frame designed at 4830 lands at 5150, while the computation frame at 2820 stays. Positions
// inside a group box go through here too, and pass unchanged because they are far smaller than the
// threshold.
int down(int top)
{
    return top >= BelowGrid ? top + Grow : top;
}

// Only the top is shifted for the taller grid. A widget that has to grow adds Grow to its own
// height, as Frame2 and geCompute do.
QRect tw(int left, int top, int width, int height)
{
    return {px(wide(left)), px(wide(down(top))), px(wide(width)), px(wide(height))};
}

QString employee()
{
    // Gives an empty code when nobody is logged in, so callers need no session check of their own.
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

constexpr int DesignedWidth = 6780;
constexpr int DesignedHeight = 8565;

} // namespace

// Sets up the window and its widgets only. Everything that belongs to a confinement waits for
// Form_Load, which works from m_idNum and can run again for a later opening on the same widgets.
frmMedComputation::frmMedComputation(QWidget *parent) : inpatient::ComputationScreen(parent)
{
    m_ruvAmountMask = QStringLiteral("#,###,###,##0.00");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
}

frmMedComputation::~frmMedComputation() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputation::buildControls()
{
    // The height is 8565 + 320 = 8885 designed twips before the quarter is added. noticeLayout
    // sets the fixed size again when notices need room.
    setFixedSize(px(wide(DesignedWidth)), px(wide(DesignedHeight + Grow)));

    buildDialogButtons(tw, {3390, 40, 660, 375}, {4080, 40, 660, 375}, {4800, 40, 1875, 375});

    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    Frame1->setGeometry(tw(30, 440, 6645, 1380));
    // Label1(0) to Label1(4) and the value beside each; the name takes the whole first line
    const struct
    {
        int label; // lblPatInfo index
        const char *caption;
        int left, top, width;
    } panel[] = {{0, "Name", 120, 270, 5300},
                 {1, "Adm. Date", 120, 630, 1800},
                 {2, "Disch. Date", 120, 990, 1800},
                 {3, "Adm. #", 3300, 630, 2150},
                 {4, "Account #", 3300, 990, 2150}};
    for (const auto &p : panel) {
        auto *caption =
            ui::make<QLabel>(Frame1, QStringLiteral("Label1(%1)").arg(p.label), QString::fromLatin1(p.caption));
        caption->setGeometry(tw(p.left, p.top, 1000, 300));
        QLabel *value = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(p.label));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setGeometry(tw(p.left + 1050, p.top, p.width, 300));
        lblPatInfo[size_t(p.label)] = value;
    }

    for (int i = 0; i < 3; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(this, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[0]->setTitle(QStringLiteral("Case Type"));
    fraCompute[0]->setGeometry(tw(30, 1860, 2040, 900));
    buildCaseBoxes(tw, fraCompute[0]);

    fraCompute[1]->setTitle(QStringLiteral("Confinement"));
    fraCompute[1]->setGeometry(tw(2130, 1860, 1350, 900));
    txtDays = ui::make<QLineEdit>(fraCompute[1], QStringLiteral("txtDays"), QStringLiteral("1"));
    txtDays->setGeometry(tw(90, 330, 500, 330));
    txtDays->setMaxLength(3);
    // The pattern also accepts an empty box, so code that reads the days must cope with text that
    // holds no digits.
    txtDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtDays));
    cmdDaysUp = ui::make<QToolButton>(fraCompute[1], QStringLiteral("UpDown.Up"));
    cmdDaysUp->setArrowType(Qt::UpArrow);
    cmdDaysUp->setGeometry(tw(600, 330, 240, 165));
    cmdDaysDown = ui::make<QToolButton>(fraCompute[1], QStringLiteral("UpDown.Down"));
    cmdDaysDown->setArrowType(Qt::DownArrow);
    cmdDaysDown->setGeometry(tw(600, 495, 240, 165));
    ui::make<QLabel>(fraCompute[1], QStringLiteral("Label1(5)"), QStringLiteral("days"))
        ->setGeometry(tw(880, 360, 420, 270));

    fraCompute[2]->setTitle(QStringLiteral("Ty&pe"));
    fraCompute[2]->setGeometry(tw(3540, 1860, 1815, 900));
    cmbType = ui::make<QComboBox>(fraCompute[2], QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 330, 1635, 330));
    cmbType->installEventFilter(this);

    Frame4 = ui::make<QGroupBox>(this, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(5415, 1860, 1260, 900));
    // The index carries the answer: 1 is Yes and 0 is No, although Yes stands first on the screen.
    // Form_Load picks the button by that index.
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(120, 270, 1000, 270));
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(120, 560, 1000, 270));
    optPTB[1]->setChecked(true);

    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(30, GridFrameTop, 6645, 1980 + Grow));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(90, 240, 6465, 1680 + Grow));

    Frame3 = ui::make<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("&Doctor's Professional Fee"));
    Frame3->setGeometry(tw(30, 4830, 6645, 1920));
    geDoctor = ui::make<ui::GridEntry>(Frame3, QStringLiteral("geDoctor"));
    geDoctor->setGeometry(tw(90, 240, 6465, 1020));
    ui::make<QLabel>(Frame3, QStringLiteral("lblRVSCaption"), QStringLiteral("RVS:"))
        ->setGeometry(tw(90, 1320, 450, 285));
    lblRVS = ui::make<QLabel>(Frame3, QStringLiteral("lblRVS"));
    lblRVS->setGeometry(tw(540, 1320, 1000, 285));
    ui::make<QLabel>(Frame3, QStringLiteral("lblRUVCaption"), QStringLiteral("RUV:"))
        ->setGeometry(tw(1600, 1320, 450, 285));
    lblRUV = ui::make<QLabel>(Frame3, QStringLiteral("lblRUV"));
    lblRUV->setGeometry(tw(2050, 1320, 700, 285));
    lblAmt = ui::make<QLabel>(Frame3, QStringLiteral("lblAmt"));
    lblAmt->setGeometry(tw(2780, 1320, 1350, 285));
    lblAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    offerRvsClearing();
    cmdRUV = ui::make<QPushButton>(Frame3, QStringLiteral("cmdRUV"), QStringLiteral("&RVS"));
    cmdRUV->setGeometry(tw(4300, 1290, 1100, 345));
    cmdAdd = ui::make<QPushButton>(Frame3, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdAdd->setGeometry(tw(5460, 1290, 1100, 345));
    fraDocSpec = ui::make<QFrame>(Frame3, QStringLiteral("fraDocSpec"));
    fraDocSpec->setGeometry(tw(90, 1640, 6465, 260));
    lblDocSpec = ui::make<QLabel>(fraDocSpec, QStringLiteral("lblDocSpec"));
    lblDocSpec->setGeometry(0, 0, fraDocSpec->width(), fraDocSpec->height());
    fraDocSpec->hide();

    const auto button = [this](QPushButton *&b, const char *name, const char *caption, int left, int top, int width) {
        b = ui::make<QPushButton>(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(left, top, width, 435));
    };
    button(cmdSlashing, "cmdSlashing", "Slashing", 2880, 6840, 1150);
    button(cmdSave, "cmdSave", "&Save", 4150, 6870, 1150);
    button(cmdCancel, "cmdCancel", "&Close", 5420, 6870, 1150);
    button(cmdCalc, "cmdCalc", "Calculator", 1860, 7650, 900);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", 2790, 7530, 1650);
    // Takes exactly the same place as cmdTentative. Form_Load shows this one and hides the other
    // where the hospital distributes the slashing, so the two must stay a pair when either is
    // moved.
    button(cmdDistribute, "cmdDistribute", "&Distribute", 2790, 7530, 1650);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", 4470, 7530, 1100);
    button(cmdCharges, "cmdCharges", "Print &Charges", 5600, 7530, 1075);
    cmdSave->setEnabled(false);
    cmdSlashing->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdDistribute->setEnabled(false);
    cmdDistribute->hide();
    chkLate = ui::make<QCheckBox>(this, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkLate->setGeometry(tw(60, 6780, 2000, 285));
    chkRecompute = ui::make<QCheckBox>(this, QStringLiteral("chkRecompute"), QStringLiteral("&Refresh Slashed Item"));
    chkRecompute->setGeometry(tw(60, 7080, 2500, 285));
    chkPackage = ui::make<QCheckBox>(this, QStringLiteral("chkPackage"), QStringLiteral("&Package"));
    chkPackage->setGeometry(tw(1050, 7380, 800, 285));
    chkPackage->setEnabled(false);
    chkMaximize = ui::make<QCheckBox>(this, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(90, DesignedHeight + 600, 950, 285)); // below the visible area

    Picture1 = ui::make<QFrame>(this, QStringLiteral("Picture1"));
    auto *label2 = ui::make<QLabel>(Picture1, QStringLiteral("Label2"),
                                    QStringLiteral("This patient has previous confinement w/in 90 days"));
    label2->setGeometry(tw(0, 60, 6645, 315));
    label2->setAlignment(Qt::AlignCenter);
    label2->setStyleSheet(QStringLiteral("color: #c00000; font: bold 12pt 'Arial';"));
    Picture2 = ui::make<QFrame>(this, QStringLiteral("Picture2"));
    auto *label6 = ui::make<QLabel>(Picture2, QStringLiteral("Label6"),
                                    QStringLiteral("This patient has previous confinement in other hospital"));
    label6->setGeometry(tw(0, 60, 5700, 315));
    label6->setAlignment(Qt::AlignCenter);
    label6->setStyleSheet(QStringLiteral("color: #000080; font: bold 11.25pt 'Arial';"));
    auto *list = ui::make<QPushButton>(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    list->setGeometry(tw(5760, 45, 840, 345));
    for (QFrame *p : {Picture1, Picture2}) {
        p->setFrameShape(QFrame::Box);
        p->setGeometry(tw(30, DesignedHeight + 600, 6645, 435));
        p->hide();
    }

    mnuDoctors = new QMenu(this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    // The callback hands tagRole the number of the chosen entry, not the role text, so the menu
    // has to be built from the same table that tagRole indexes.
    computation::buildRoleMenu(
        *mnuDoctors, inpatient::roleTable(Roles), [this](int i) { tagRole(i); }, inpatient::checkedRoleEntries(Roles));

    // the case boxes untick each other quietly; the days box holds three digits
    connectCaseControls([this](bool roomOnly) { ChangeCaseType(roomOnly); }, true, 999);

    connect(geCompute, &ui::GridEntry::totalsRequested, this,
            ui::slot(this, &frmMedComputation::geCompute_TotalsRequested));
    // Enter (13) on the doctors' grid runs the entry rules of this computation. Other keys pass
    // through untouched.
    connect(geDoctor, &ui::GridEntry::keyPress, this, [this](int &key) {
        if (key == 13)
            ui::guard([&] { inpatient::doctorEnter(*geDoctor, m_idNum, inpatient::earliestDoctorRules()); });
    });
    // The fees are allotted again after the lookup, because the row may now hold another doctor
    // and the earlier split would no longer fit the grid.
    connect(geDoctor, &ui::GridEntry::lookupRequest, this, [this] {
        ui::guard([&] {
            inpatient::doctorLookup(*geDoctor, m_idNum);
            // the Actual column is already editable wherever the hospital lets fees change
            allocateRvsFees();
        });
    });
    connect(geDoctor, &ui::GridEntry::currentCellChanged, this,
            [this] { ui::guard([&] { geDoctor_CurrentCellChanged(); }); });
    // The strip describes the doctor code under the cursor, so it goes away as soon as the grid
    // loses the focus.
    connect(geDoctor, &ui::GridEntry::focusLost, fraDocSpec, &QWidget::hide);
    connect(geDoctor, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { ui::guard([&] { inpatient::addDoctorRow(*geDoctor); }); });
    connect(cmdRUV, &QPushButton::clicked, this, ui::slot(this, &frmMedComputation::cmdRUV_Click));

    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guard([&] { Save(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputation::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputation::cmdTentative_Click));
    connectReportButtons(lblPatInfo[0], list);
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputation::cmdSlashing_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputation::cmdDistribute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::guard([] { inpatient::startCalculator(); }); });
}

// Returning true swallows the event before the combo sees it. The open drop-down list is a widget
// of its own, so keys and wheel still work there.
bool frmMedComputation::eventFilter(QObject *watched, QEvent *e)
{
    // the membership combo changes only by picking an entry of its list
    if (watched == cmbType && (e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel))
        return true;
    return ui::Form::eventFilter(watched, e);
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputation::resetControls()
{
    // Every opening starts from the designed state: nothing of an earlier opening is kept.
    blnFirstActivate = true;
    // Lets ChangeCaseType show the stored amounts once without a question when the ticked case
    // differs from the stored one. It has to be set again for each opening, or a later patient
    // would be met with the question during loading.
    blnFirstCaseLoad = true;
    blnComputedInBilling = false;
    blnMaximize = false;
    m_admission.clear();
    dblRoomBoardCeiling = 0;
    dblLoadedActualPF.clear();
    dblFilledActualPF.clear();
    // Has to exist before a handler can compute, since memberTypeLoaded uses the pointer without
    // testing it.
    m_rates = std::make_unique<mr::EarliestRateSource>(BenefitTypes::instance(), app::cn(), &mdlMembers::GetORRate);

    // Clearing these widgets would otherwise emit their change signals and start handlers on a
    // half-reset screen. The blockers last until the end of this method.
    const QSignalBlocker b1(txtDays), b2(cmbType), b3(chkRecompute), b4(optPTB[0]);
    for (QLabel *l : lblPatInfo)
        l->clear();
    resetCommon();
    cmbType->clear();
    chkLate->setEnabled(true);
    chkPackage->setChecked(false);
    chkPackage->setEnabled(false);
    chkPackage->setVisible(true);
    fraDocSpec->hide();
    // the notices' layout of the last opening stays until noticeLayout moves from it
    Picture1->hide();
    Picture2->hide();
}

void frmMedComputation::Form_Load()
{
    // Raised before the reset, because ChangeCaseType returns at once while it is set. Without it,
    // a case box changed by the reset would compute on a grid that has no rows yet.
    m_loading = true;
    resetControls();
    const QString id = m_idNum.trimmed();
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();

    // the computation grid: five columns, no scroll bars
    geCompute->setCols(5);
    geCompute->setRows(6);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    // These positions are used by number in the rest of the code: 0 category, 1 actual hospital
    // bill, 2 benefit share, 3 patient share, 4 actual. Reordering the headings means changing the
    // amountAt and setCellText calls as well.
    geCompute->setFormatString(QStringLiteral("<Category |>Actual HB |>Solvanta |>Patient |>Actual"));
    const char *rows[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = 1; r <= 5; ++r) {
        geCompute->setCellText(r, 0, QString::fromLatin1(rows[r - 1]));
        for (int c = 1; c <= 4; ++c)
            geCompute->setCellText(r, c, QString());
    }
    // The width is cut into six shares, two for the category and one for each of the four amounts,
    // less 20 twips a share so that the columns do not fill the grid to the edge. A grid 7800
    // twips wide gives 1300 - 20 = 1280 a share, 2560 for the category and 7680 in all.
    const int column = int(std::lround(double(geCompute->width() * ui::TwipsPerPixel) / 6.0)) - 20;
    geCompute->setColWidth(1, column);
    geCompute->setColWidth(0, 2 * column);
    for (int c = 2; c <= 4; ++c)
        geCompute->setColWidth(c, column);
    geCompute->setScrollBars(0);
    // With columns 1 and 4 and the total row locked, the benefit and patient shares of rows 1 to 4
    // remain open for typing.
    geCompute->setColLocked(1, true);
    geCompute->setColLocked(4, true);
    geCompute->setRowLocked(5, true);
    for (int c = 1; c <= 4; ++c)
        geCompute->setColEntryKind(c, 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->setColMaxLength(c, 12);

    // slashing work rows of a confinement computed afresh
    inpatient::prepareSlashingRows(id, *chkRecompute, {cmdSlashing, cmdDistribute});

    inpatient::openBill(m_idNum);
    m_loading = false; // from here the handlers run as the user's changes would

    // the patient panel and the stay
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    // Opens the shared admission object, which Save and DumpTentativeActual read again later for
    // the hospital number. It must still hold this confinement at that time. When the opening
    // fails, the panel stays blank and m_admission ends up empty.
    if (adm.OpenAdmission(m_idNum)) {
        lblPatInfo[0]->setText(QStringLiteral(" %1, %2 %3")
                                   .arg(adm.Patient.LastName.trimmed(), adm.Patient.FirstName.trimmed(),
                                        adm.Patient.MiddleName.trimmed()));
        // 30 December 1899 is day zero of OLE Automation dates, so a date that is not later than
        // that stands for no admission date and the panel stays blank.
        if (adm.AdmissionDate.isValid() && adm.AdmissionDate.date() > QDate(1899, 12, 30))
            lblPatInfo[1]->setText(QStringLiteral(" ") +
                                   values::formatDate(adm.AdmissionDate, QStringLiteral("MM/DD/YYYY")));
        const QString discharge = mdlMembers::GetValidDischargeDate(m_idNum);
        // A patient without a discharge date is counted up to the server's date, so the result
        // does not depend on the workstation's clock.
        QDate until = app::run().ServerDate.date();
        if (!discharge.trimmed().isEmpty()) {
            const QDateTime d = mdlMembers::parseDateTimeText(discharge);
            lblPatInfo[2]->setText(QStringLiteral(" ") + values::formatDate(d, QStringLiteral("MM/DD/YYYY")));
            until = d.date();
        }
        // a clock before the admission counts no day; the box takes at most 45
        const qint64 stay = adm.AdmissionDate.date().daysTo(until);
        // The day of discharge is not counted: in on 1 March and out on 4 March gives 3, and a
        // stay within one day gives 0. A stay of 60 days shows 45.
        txtDays->setText(QString::number(std::clamp<qint64>(stay, 0, 45)));
        lblPatInfo[3]->setText(QStringLiteral(" ") + adm.IDNumber);
        lblPatInfo[4]->setText(QStringLiteral(" ") + adm.Account.AccountNum);
        strHospNum = adm.HospitalNumber.trimmed();
    }
    // The panel texts start with a space for looks, so the number is trimmed before it serves as a
    // key.
    m_admission = lblPatInfo[3]->text().trimmed();

    // membership types; the confinement's stored one selected
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(cn);
    {
        // Qt selects the first entry by itself when an empty combo receives one. The blocker keeps
        // that from passing for a change of membership type, and the index is then put back to
        // none.
        const QSignalBlocker b(cmbType);
        for (int i = 1; i <= types.Types().Count(); ++i)
            cmbType->addItem(types.Types().Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    const int memberType = mdlMembers::GetMemberType(m_admission);
    // a type beyond the list selects no entry
    if (memberType >= 1 && memberType <= cmbType->count())
        cmbType->setCurrentIndex(memberType - 1);

    // late submission
    blnComputedInBilling = inpatient::loadLateSubmission(*chkLate, m_admission);

    // the bill and the claimable amounts
    loadBill(m_idNum, m_idNum, false, [this] { geCompute_TotalsRequested(); });

    // A starting choice only: a band found below replaces it. For TWK no box is ticked here, so
    // its case may stay open when neither source names a band.
    if (!client("TWK"))
        optOrdinary->setChecked(true);

    // the stored case type, else the one the confinement's entry suggests
    const db::Recordset stored = cn.Call(QStringLiteral("Medic_GetMemberCaseType"), {m_idNum});
    if (!stored.Eof()) {
        // Stored before setBand ticks the box, because ChangeCaseType compares the ticked case
        // with this text. In the other order the stored case would look like a different one.
        strSavedCaseType = stored.text(QStringLiteral("CaseType")).trimmed();
        const mr::CaseBand b = mr::earliestBandOfCode(strSavedCaseType);
        if (b != mr::CaseBand::None)
            setBand(b);
    } else {
        const QString letter = inpatient::caseType(m_idNum);
        const QString letters = QStringLiteral("ABCD");
        // The length test matters, because indexOf finds an empty text at position 0 and would
        // select the first band. "B" gives 1 and so band 2; a letter outside A to D gives -1 and
        // leaves the boxes alone.
        const int i = letter.size() == 1 ? int(letters.indexOf(letter)) : -1;
        if (i >= 0)
            setBand(mr::CaseBand(i + 1));
    }
    inpatient::status(QString());

    // The grid has to be set up before LoadAutomaticRUV, which allots fees into it. The stored
    // doctors come last, so the fees of an earlier save are loaded after that automatic step.
    inpatient::initDoctorGrid(*geDoctor, h.isAllowUpdateDoctorPF, geDoctor->width() * ui::TwipsPerPixel);
    geDoctor->setScrollBars(2);
    LoadAutomaticRUV(m_idNum);
    // Called directly so that the amounts are settled even when no box changed above, and only now
    // because the ceilings also take the RUV that was just loaded.
    ChangeCaseType(false);

    // the stored doctors' fees
    inpatient::loadStoredDoctors(*geDoctor, m_idNum, dblLoadedActualPF);

    // Where slashing is allowed, these buttons open only when the compensable check passes and a
    // case is ticked. For TQRW that enables Distribute alone; Save and Part 3 and 4 are left as
    // they are.
    if (h.isAllowSlashing) {
        if (CheckCompensable() && band() != mr::CaseBand::None) {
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

    // the stored hospital-claim answer
    const earliestQueries::StoredClaimKind kind = earliestQueries::storedClaimKind(cn, m_idNum);
    blnMaximize = kind.maximize;
    // Only a stored "N" selects No. The "Y" given for a null flag and the empty text of a
    // confinement without a stored row both select Yes.
    if (kind.ptb == QLatin1String("N"))
        optPTB[0]->setChecked(true);
    else
        optPTB[1]->setChecked(true);
    chkMaximize->setChecked(blnMaximize);
    chkMaximize->move(px(wide(90)), px(wide(down(h.isAllowMaximize ? 7380 : DesignedHeight + 600))));

    if (!client("TWK"))
        chkPackage->hide();
    // TWK sees the package box but it is left disabled here, QWFT can tick it, and for the other
    // clients it is hidden and unticked. part34Report reads the tick.
    if (client("QWFT")) {
        chkPackage->show();
        chkPackage->setEnabled(true);
    }
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
    // Comes last because it moves the controls from where they stand now and needs the hospital
    // number and admission date already read.
    noticeLayout();
}

bool frmMedComputation::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // The first activation of each opening runs the stay checks; returning from a dialog or a message
    // box runs nothing again.
    if (e->type() == QEvent::WindowActivate && isVisible() && !m_inModal && blnFirstActivate)
        ui::guard([this] { Form_Activate(); });
    return handled;
}

void frmMedComputation::Form_Activate()
{
    if (!blnFirstActivate)
        return;
    // Cleared before the checks run, so that an activation arriving while they are busy finds the
    // work already taken and does not start them a second time.
    blnFirstActivate = false;
    stayChecks();
}

int frmMedComputation::noticeCount() const
{
    return m_notices;
}

void frmMedComputation::noticeLayout()
{
    // The count includes the present admission, so a first stay of the year gives 1 and is no
    // earlier confinement; 2 or more means there is another. Because of the && below, the 90-day
    // query runs only in that case.
    const bool sameYear = earliestQueries::admissionsInYear(app::cn(), strHospNum, lblPatInfo[1]->text()) > 1;
    const bool other = mdlMembers::HasConfinementInOtherHospital(m_idNum);
    const bool ninety = sameYear && inpatient::daysDiffer(strHospNum, m_admission) <= 90;
    const int count = (ninety ? 1 : 0) + (other ? 1 : 0);
    // everything below the notices moves down by 570 twips for one notice, 1000 for two; the window
    // grows by 660 and 960
    const int shifts[] = {0, 570, 1000};
    const int grows[] = {0, 660, 960};
    // The controls keep their places between openings, so they move by the difference from the
    // last layout. Going from one notice to two shifts them 1000 - 570 = 430 twips, and from two
    // to none 1000 back up. Resetting m_notices elsewhere would make the shifts add up.
    const int delta = shifts[count] - shifts[m_notices];
    m_notices = count;
    setFixedSize(width(), px(wide(DesignedHeight + Grow + grows[count])));
    for (QWidget *w :
         std::initializer_list<QWidget *>{Frame2, Frame3, cmdSlashing, cmdSave, cmdCancel, cmdCalc, cmdTentative,
                                          cmdPrint34, cmdCharges, cmdDistribute, chkLate, chkRecompute, chkPackage})
        w->move(w->x(), w->y() + px(wide(delta)));
    // Maximize is not in the list above. It takes its height from the package box after that box
    // has moved, which keeps the two on one line.
    if (app::hospital().isAllowMaximize)
        chkMaximize->move(chkMaximize->x(), chkPackage->y());
    // A single notice stands at 2880 and ends at 3315, above the grid frame that has moved to
    // 3390. With both, the second stands at 3350 and ends at 3785, and the frame is at 3820.
    // Change a notice's height and the shifts must change too.
    Picture1->move(px(wide(30)), px(wide(down(ninety ? 2880 : DesignedHeight + 600))));
    Picture2->move(px(wide(30)), px(wide(down(other ? (ninety ? 3350 : 2880) : DesignedHeight + 600))));
    Picture1->setVisible(ninety);
    Picture2->setVisible(other);
}

// ---- case type and ceilings --------------------------------------------------------------------------

mr::CaseBand frmMedComputation::band() const
{
    // Worked out from the boxes at every call and kept nowhere, so it cannot disagree with what is
    // ticked.
    return mr::earliestBandOfCode(GetCase());
}

void frmMedComputation::setBand(mr::CaseBand b)
{
    m_cases.check(b); // its toggled handler clears the other three
}

bool frmMedComputation::memberTypeLoaded()
{
    // the confinement's stored type, not the combo's selection
    return m_rates->load(QString::number(mdlMembers::GetMemberType(lblPatInfo[3]->text().trimmed())));
}

// Stored amounts are shown when the ticked case is the stored one, at the first difference of an
// opening, or when the user answers No. They are computed anew after a Yes, or when nothing is
// stored for the confinement. The totals are refreshed on each of these paths.
void frmMedComputation::ChangeCaseType(bool roomOnly)
{
    if (m_loading)
        return;
    const mr::CaseBand b = band();
    geCompute->setCol(1);
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    // Tells the end of the method whether the amounts are new. Stored amounts keep the patient
    // shares they were saved with, so those are not written over.
    bool computed = false;
    if (claim.Charges().Actual().Load(m_idNum)) {
        if (GetCase() == strSavedCaseType) {
            showSavedComputation();
        } else if (blnFirstCaseLoad) {
            // the first disagreement of an opening shows the stored amounts without asking
            showSavedComputation();
            // Used up only by a real difference. While the ticked case matches the stored one the
            // flag stays set, and the next differing case is still shown without a question.
            blnFirstCaseLoad = false;
        } else if (ui::msgBox(QStringLiteral("Do you want to compute under ") + mr::earliestCaseName(b), ui::YesNo,
                              QStringLiteral("REMARKS")) == ui::Answer::Yes) {
            LoadTempAmounts(roomOnly);
            computed = true;
        } else {
            showSavedComputation();
        }
        m_savedShown = true;
    } else {
        LoadTempAmounts(roomOnly);
        computed = true;
    }
    if (computed)
        inpatient::writePatientShares(*geCompute, F9);
    geCompute->totalColumn(1, 5, 1);
    geCompute_TotalsRequested();
}

// The steps build on each other: ceilings go into the grid, are capped at what is claimable, and
// the patient share is then derived from the bill and the capped benefit. With roomOnly, the caps
// and shares touch row 1 alone. If the rates cannot be loaded, the grid stays as it was.
void frmMedComputation::LoadTempAmounts(bool roomOnly)
{
    if (!memberTypeLoaded())
        return;
    inpatient::status(QStringLiteral("Computing Solvanta Deduction..."));
    const mr::CaseBand b = band();
    const int days = int(values::val(txtDays->text()));
    // Without a ticked case there is no rate to look up, so the ceilings are skipped. The caps and
    // patient shares below still run on whatever the grid holds.
    if (b != mr::CaseBand::None) {
        inpatient::writeCeilings(*geCompute, m_rates->ceilings(b, days, roomOnly, lblRUV->text()));
        dblRoomBoardCeiling = mr::roomAndBoardCeiling(days, m_rates->rates(b).roomAndBoardPerDay).toDouble();
    }
    inpatient::capAtClaimable(*geCompute, 1, 1, inpatient::ClaimableCap::CopyActualTextEveryRow);
    // Runs between the two caps so that the O.R. row is settled before rows 2 to 4 are capped.
    inpatient::zeroEmptyOperatingRoom(*geCompute);
    if (!roomOnly)
        inpatient::capAtClaimable(*geCompute, 2, 4, inpatient::ClaimableCap::CopyActualTextEveryRow);
    // Stops before row 5, which holds the total and is filled by geCompute_TotalsRequested.
    for (int r = 1; r <= (roomOnly ? 1 : 4); ++r)
        geCompute->setCellText(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F9));
    inpatient::status(QString());
}

// Used after slashing instead of LoadTempAmounts, since the claimable amounts have changed but the
// case has not. With no case ticked there are no rates to cap by, and the amounts stand.
void frmMedComputation::LoadTypeFixedAmount()
{
    if (!memberTypeLoaded() || band() == mr::CaseBand::None)
        return;
    inpatient::recapAfterSlashing(*geCompute, m_rates->rates(band()), true);
}

// The one place where this screen totals the grid: the grid's own signal, the bill loading, a case
// change and the return from slashing all end here. A new step that writes amounts should call it
// last.
void frmMedComputation::geCompute_TotalsRequested()
{
    inpatient::computeTotals(*geCompute, false, true);
}

bool frmMedComputation::CheckCompensable()
{
    return computationQueries::checkCompensable(app::cn(), lblPatInfo[3]->text().trimmed(), employee());
}

bool frmMedComputation::CheckisDistribute()
{
    return earliestQueries::firstItemDistributed(app::cn(), m_idNum);
}

void frmMedComputation::RefreshGrid()
{
    // a slashing screen has written shares into the grid while it is open: show them
    geCompute->update();
}

// ---- doctors -----------------------------------------------------------------------------------------

void frmMedComputation::geDoctor_CurrentCellChanged()
{
    // The strip appears only while the cursor is on a filled code cell in column 0. Leaving that
    // column or reaching an empty row hides it.
    const int row = geDoctor->Row();
    const QString code = geDoctor->cellText(row, 0).trimmed();
    if (geDoctor->Col() != 0 || code.isEmpty()) {
        fraDocSpec->hide();
        return;
    }
    fraDocSpec->show();
    const QString pmcc = mdlMembers::GetDoctorPMCC(code);
    QFont f = lblDocSpec->font();
    // The missing-specialization sentence is much longer than a code, so it is set in 9 points and
    // the code in 12, both in the same strip.
    if (pmcc.isEmpty()) {
        f.setPointSize(9);
        lblDocSpec->setText(QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
    } else {
        f.setPointSize(12);
        lblDocSpec->setText(QStringLiteral("Specialization Code: ") + pmcc);
    }
    lblDocSpec->setFont(f);
}

void frmMedComputation::geDoctor_MouseDown(int button)
{
    if (button != 2)
        return;
    // The row is noted before the menu opens and used again after it closes, so ticking, the
    // empty-row test and the fee step all concern the same doctor.
    const int row = geDoctor->Row();
    if (geDoctor->cellText(row, 1).trimmed().isEmpty())
        return;
    const QString role = geDoctor->cellText(row, 4);
    inpatient::checkRole(*mnuDoctors, inpatient::roleTable(Roles), role, inpatient::checkedRoleEntries(Roles));
    // The mnuSurgeon2 entry is made visible for a row that already carries S2, so its present role
    // can be seen. The lookup may return null, hence the test.
    if (role.trimmed() == QLatin1String("S2"))
        if (QAction *s2 = mnuDoctors->findChild<QAction *>(QStringLiteral("mnuSurgeon2")))
            s2->setVisible(true);
    // exec waits until the menu closes, and tagRole runs inside it when an entry is picked. The
    // fee steps therefore see the new role; they run also when the menu is dismissed without a
    // choice.
    mnuDoctors->exec(QCursor::pos());
    allocateRvsFees();
    inpatient::rightButtonFees(*geDoctor, row, dblLoadedActualPF, dblFilledActualPF, inpatient::earliestDoctorRules());
}

void frmMedComputation::tagRole(int entry)
{
    // Days and RUV are read at the moment of the pick, so a later change of either does not reach
    // the row through this call.
    inpatient::tagRole(*geDoctor, inpatient::roleTable(Roles)[size_t(entry)], int(values::val(txtDays->text())),
                       lblRUV->text());
}

void frmMedComputation::allocateRvsFees()
{
    // Works from the RUV label, not from a kept number. Whoever changes the RUV has to set the
    // label first and call this afterwards, as cmdRUV_Click and LoadAutomaticRUV do.
    inpatient::allocateRvsFees(*geDoctor, lblRUV->text(), QStringLiteral("Medic_GetRVUPts"));
}

void frmMedComputation::cmdRUV_Click()
{
    // The admission date decides which scale the list offers: 31 March 2009 opens the old one, 1
    // April 2009 the current one. An unreadable date also opens the old one.
    const bool oldScale = earliestQueries::beforeNewRelativeValues(mdlMembers::GetAdmissionDate(m_idNum));
    // While this is set, event() does not take the window's return from the dialog for its first
    // activation.
    m_inModal = true;
    const std::optional<computation::RvsChoice> choice =
        computation::pickRvs(rvsLabels(), oldScale ? computation::RvsScale::Old : computation::RvsScale::Current);
    m_inModal = false;
    // Closing the list without a choice leaves the code, the RUV and the allotted fees as they
    // were.
    if (!choice)
        return;
    // the old scale's code as the list gives it, the relative value scale's trimmed
    lblRVS->setText(QStringLiteral(" ") + (oldScale ? choice->code : choice->code.trimmed()));
    setRuv(QStringLiteral(" ") + values::plainNumber(choice->points));
    allocateRvsFees();
}

bool frmMedComputation::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    // With no row the labels keep their text and the caller learns it from the false. A row with a
    // null code or unit, by contrast, clears that label, and the fees are then allotted from the
    // cleared value.
    if (r.Eof())
        return false;
    lblRVS->setText(r.isNull(QStringLiteral("code")) ? QString()
                                                     : QStringLiteral(" ") + r.text(QStringLiteral("code")).trimmed());
    setRuv(r.isNull(QStringLiteral("Unit")) ? QString()
                                            : QStringLiteral(" ") + r.text(QStringLiteral("Unit")).trimmed());
    allocateRvsFees();
    return true;
}

// ---- save --------------------------------------------------------------------------------------------

bool frmMedComputation::Save()
{
    inpatient::ComputationRecord r;
    // Fills the record from the screen first; the hospital number and membership type are then set
    // on top, so they must stay after this call.
    readRecord(r, m_admission);
    r.hospNum = PatientLib::clsPatient::instance().Admission().HospitalNumber;
    // a type beyond the list keeps the stored one
    r.memberType = cmbType->currentIndex() >= 0 ? QString::number(cmbType->currentIndex() + 1)
                                                : QString::number(mdlMembers::GetMemberType(m_admission));
    // These settings fit the shared save routine to this computation: its own stores, no case-rate
    // columns and no user validation inside the routine. The outcome goes through afterSave, whose
    // answer is the one returned.
    inpatient::SaveForm form;
    form.validateUser = false;
    form.earliestStores = true;
    form.caseRateColumns = false;
    form.tqrwDeletedRevenue = QStringLiteral("MF");
    return afterSave(inpatient::saveComputation(r, m_record.rows(), *geCompute, blnRefreshSlashed, form));
}

// ---- prints, hand-offs, closing ----------------------------------------------------------------------

QVariantMap frmMedComputation::viewerRequest()
{
    return inpatient::claimTotalsRequest(m_idNum, m_admission, lblPatInfo[0]->text());
}

int frmMedComputation::part34Report()
{
    if (!app::hospital().isAllowDistributeSlashing)
        return 2;
    // Distribution outranks the package: a distributed bill gives 61 even with the package ticked.
    // Undistributed, it gives 72 with the package and 2 without. Hospitals that do not distribute
    // get 2 before the database is asked.
    if (CheckisDistribute())
        return 61;
    return chkPackage->isChecked() ? 72 : 2;
}

void frmMedComputation::cmdPrint34_Click()
{
    blnCloseAfterSave = false;
    Save(); // an endorsed account's refused save prints what was stored before
    // Only a save refused as stale stops the print. part34Report is called after Save, so it reads
    // the distribution flag as it stands then.
    if (!refusedAsStale())
        openView(part34Report(), false, viewerRequest());
}

void frmMedComputation::DumpTentativeActual()
{
    const PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    dumpTentative(adm.IDNumber, adm.HospitalNumber);
}

void frmMedComputation::cmdTentative_Click()
{
    blnCloseAfterSave = false;
    // Nothing is saved on this path. The tentative amounts are dumped before the report opens, so
    // that it does not start ahead of them.
    DumpTentativeActual();
    openView(44, true, viewerRequest());
}

void frmMedComputation::cmdSlashing_Click()
{
    // the slashing screen writes nothing back into this screen
    if (!openSlashingScreen(m_admission, false))
        return;
    // The order counts: the claimable amounts are read again after slashing, the benefit is capped
    // against them, and the totals are taken last. If the slashing screen did not open, none of
    // this runs and the grid is unchanged.
    inpatient::fillClaimable(*geCompute, m_idNum);
    LoadTypeFixedAmount();
    geCompute_TotalsRequested();
}

void frmMedComputation::cmdDistribute_Click()
{
    blnCloseAfterSave = false;
    Save(); // the distribution opens also when the account is endorsed
    // Like the print, this goes on after an ordinary refusal but not after a stale one, and hands
    // the distribution screen the confinement number.
    if (!refusedAsStale())
        openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}
