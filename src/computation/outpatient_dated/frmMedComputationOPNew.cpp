/*
 * Computes one out-patient visit's shares on the dated schedule, with a single package. The
 * constructor only builds and connects the controls; Form_Load then clears the previous state and
 * loads the bill, package, case and doctors in a fixed order, because later steps override buttons
 * and amounts set by earlier ones. m_packages keeps the chosen package and works on the same grid,
 * geCompute, that the totals are computed from, so a change to the shares is followed by
 * ComputeTotals. Manual allocation goes through a separate window, and its result comes back by
 * way of the database.
 */
#include "computation/outpatient_dated/frmMedComputationOPNew.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/shared/screenSteps.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;

namespace {

const QString Outpatient = QStringLiteral("OUTPATIENT");
constexpr int GridWidth = 7440; // both grids, twips

// The grid's inner width divided by 6, halves to the even number.
int columnWidth()
{
    // Going to pixels and back gives the width the grid really gets on screen, which can differ
    // from the twips constant when that is no whole number of pixels.
    const int width = ui::twipsToPixels(GridWidth) * ui::TwipsPerPixel - 240;
    const int whole = width / 6;
    const int rest = width % 6;
    // A rest of 3 is the exact half and goes to the even neighbour: a width of 7203 gives 1200
    // rest 3 and stays 1200, while 7209 gives 1201 rest 3 and becomes 1202. A rest of 4 or 5
    // rounds up, 1 or 2 down.
    if (rest * 2 > 6 || (rest * 2 == 6 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

// The calendar-day bill check, the user's verification, the checks again after each request, F1 to F4,
// the doctors' look-up leaving the Actual column as it is and the RVS labels' leading blank.
outpatient::ScreenTraits datedTraits()
{
    // Only unlockZeroActual departs from the defaults of ScreenTraits, so a changed default there
    // changes this screen as well.
    outpatient::ScreenTraits t;
    t.unlockZeroActual = false;
    return t;
}

} // namespace

frmMedComputationOPNew::frmMedComputationOPNew(QWidget *parent)
    : outpatient::ScheduleScreen(parent, datedTraits(), true, true)
{
    // The widgets have to exist before connectControls runs, since Qt makes no connection from a
    // null sender. No visit is read here; that waits for Form_Load, when the number is known.
    buildControls();
    connectControls();
}

frmMedComputationOPNew::~frmMedComputationOPNew() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOPNew::buildControls()
{
    // The header creates the body that the later frames are placed on, so it comes first.
    body = m_header.build(this);
    m_header.receivable->setToolTip(QStringLiteral("Solvanta Receivable"));
    m_header.forProcessing->setToolTip(QStringLiteral("For Processing only"));
    cmbzbenefit = ui::make<QComboBox>(m_header.patientFrame, QStringLiteral("cmbzbenefit"));
    cmbzbenefit->hide();

    buildHospitalClaim(60, 1950);
    // All four frames are made before any is filled: 0 takes the case type, 2 the membership types
    // and 3 the package, while 1 stays hidden.
    for (int i = 0; i < 4; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide();
    buildMemberTypes(fraCompute[2], QRect(1620, 1950, 2600, 700), 2420);
    // the Cataract frame stays hidden; the package choice and a saved answer set it
    buildCataract(QRect(4280, 1950, 1500, 700), 700, 800, 650);
    Frame5->hide();

    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 2700, 2300, 680));
    m_caseType.build(fraCompute[0]);

    // the package block
    fraCompute[3]->setTitle(QStringLiteral("Package"));
    fraCompute[3]->setGeometry(tw(2420, 2700, 5320, 680));
    cmbPackage = ui::make<QComboBox>(fraCompute[3], QStringLiteral("cmbPackage"));
    cmbPackage->setGeometry(tw(90, 250, 3000, 330));
    lblCaseRates = ui::make<QLabel>(fraCompute[3], QStringLiteral("lblCaseRates"), QStringLiteral("Case Rate"));
    lblCaseRates->setGeometry(tw(3150, 210, 960, 230));
    (new QLabel(QStringLiteral("/"), fraCompute[3]))->setGeometry(tw(3150, 440, 100, 230));
    lblZBenefits = ui::make<QLabel>(fraCompute[3], QStringLiteral("lblZBenefits"), QStringLiteral("Z-Benefit"));
    lblZBenefits->setGeometry(tw(3260, 440, 900, 230));
    cmdManual = ui::make<QPushButton>(fraCompute[3], QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(4100, 200, 1150, 420));

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 3420, 7680, 2000));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, GridWidth, 1650));
    // The block works on these four widgets, so they must exist by now. The edit boxes get the
    // grid's own parent and come after it, because Qt stacks a later sibling above an earlier one.
    m_packages.attach(geCompute, cmbPackage, lblCaseRates, lblZBenefits);
    m_packages.createEditBoxes(Frame2);

    m_doctors.build(body, 5460, 1940);
    buildScheduleActions();
    chkPTB = ui::make<QCheckBox>(body, QStringLiteral("chkPTB"), QStringLiteral("&PTB"));
    chkPTB->setGeometry(tw(1020, 7740, 900, 285));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(60, 8040, 1880, 285));

    m_notices.build(body);
    buildRoleMenu(QString());

    // the compact layout until the notices are placed
    body->setGeometry(0, m_header.menuBar->sizeHint().height(), px(7800), px(9240 - 400));
    // body->y() is the menu bar's height; adding it keeps the bottom of the body from being cut
    // off.
    setFixedSize(px(7800), body->y() + px(9240 - 400));
}

void frmMedComputationOPNew::connectControls()
{
    connectCommon(m_header.medItems, m_header.diagnoses, m_header.procedures, m_notices.list);
    connectSchedule();
    // activated fires for the user's own pick and not when code sets the index, so filling the
    // list at opening does not run the click handling.
    connect(cmbPackage, &QComboBox::activated, this, [this](int i) { ui::guard([&] { cmbpackage_Click(i); }); });
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdManual_Click));
}

const std::vector<doctorRoles::RoleEntry> &frmMedComputationOPNew::roleMenu() const
{
    return outpatient::roleMenuWithoutOwnRowTest();
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOPNew::Form_Load()
{
    const app::HospitalSettings &h = app::hospital();
    const QString id = m_idNum.trimmed();

    // the controls as designed, without running their handling
    resetScheduleControls({chkPTB}, {chkPTB});
    m_packages.reset();
    fraCompute[0]->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdTentative, cmdCharges, m_header.medItems, m_header.diagnoses,
                                                       m_header.procedures, cmdCancel, cmdCalc, m_doctors.rvsButton,
                                                       m_doctors.addButton}) {
        w->setEnabled(true);
        w->show();
    }
    // Save and Part 3 and 4 wait for the slashing check below
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdSlashing, cmdManual, cmdRecompute,
                                                       cmdDistribute, chkPTB})
        w->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdSlashing, chkRecompute, m_header.creditMemo,
                                          m_header.creditMemoFrame, m_header.processing})
        w->show();
    cmdDistribute->hide();
    chkPTB->hide();
    chkMaximize->hide();

    // 1. the screen's values; 2. the slashing work rows
    resetValues();
    dblCM.fill(0);
    outpatient::prepareSlashing(app::cn(), id, cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 6. the bill summary, the grid and the visit
    openBill(id, columnWidth(), true);
    // Without a visit the header is not filled and the opening still goes on. The shown number is
    // read only after this step.
    if (const PatientLib::clsOutPatient *visit = openVisit(id))
        m_header.showVisit(*visit);
    const QString shown = shownNumber();

    // 7, 8. packages; 9, 10. membership types and late submission; 11 to 14. the bill
    LoadPackageList();
    LoadPackage(QString::number(mdlMembers::GetPackageID(shown)));
    fillMemberTypes(shown);
    loadLateSubmission(shown);
    showBill(id);

    // 15 to 19. the case and the credit memo; 20. doctors
    loadStoredCase(id);
    loadDoctors(id, true);

    // 21, 22. buttons by slashing
    if (enableBySlashing() && !mdlMembers::CheckPTB(shown))
        chkPTB->setEnabled(true);
    ComputeTotals();

    // 23 to 29
    loadRuvAndOperatingRoom(id);
    cmdManual->setVisible(client("TWZ"));
    showStoredAnswers();
    showDistribute();
    chkMaximize->setVisible(h.isAllowMaximize);

    // 30 to 32. the package's shares
    if (client("ZQ")) {
        // These shares change the grid after the totals above were computed; SpreadPackageAmount
        // computes them again when it has spread something.
        ShowPackageEditBoxes();
        SpreadPackageAmount();
    }
    if (client("TWZ")) {
        // The shared step decides which of the two callbacks applies. The first captures id by
        // reference, so it must not be kept beyond this call of Form_Load.
        computation::savedSplitAtOpening(
            m_packages.chosen(), m_computedAfresh, [this, &id] { LoadSavedPackageSplit(id); },
            [this] { outpatient::patientSharesFollowInsurer(*geCompute); });
        // Slashing and manual allocation exclude each other: a package with slashing enables
        // cmdSlashing and disables cmdManual, one without it does the reverse.
        const bool slashing = packages::truth(m_packages.current().slashing);
        cmdSlashing->setEnabled(slashing);
        cmdManual->setEnabled(!slashing);
        // This comes after enableBySlashing so that it has the last word over it: Save and Part 3
        // and 4 are off here for either kind of package. cmdManual_Click turns both on again.
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    }
    finishOpening(id);
}

// The notices' layouts: an earlier visit within 90 days alone has its own.
const outpatient::ScheduleScreen::Places *frmMedComputationOPNew::placesFor(const Notices &n) const
{
    // Static because its address is returned and must stay valid after the call.
    static const Places Within90Days{9820, 3420, 9480, 3960, 6000, 7980, 7980, 8475, 8505, 8280};
    // Both notices give BothNotices, the 90-day one alone Within90Days, the other hospital alone
    // OtherHospital, and neither gives Compact.
    if (n.within90Days)
        return n.otherHospital ? &BothNotices : &Within90Days;
    return n.otherHospital ? &OtherHospital : &Compact;
}

void frmMedComputationOPNew::place(const Places &p)
{
    // The base class does not know chkPTB, so it is moved here to the row of the other check
    // boxes; without this it would keep its place from buildControls.
    outpatient::ScheduleScreen::place(p);
    moveTop(chkPTB, p.boxes);
}

bool frmMedComputationOPNew::caseRateChosen() const
{
    return m_packages.chosen();
}

// ---- packages ----------------------------------------------------------------------------------------

void frmMedComputationOPNew::LoadPackageList()
{
    m_packages.loadList(app::cn(), true);
}

void frmMedComputationOPNew::LoadPackage(const QString &packageId)
{
    m_packages.load(app::cn(), packageId);
}

void frmMedComputationOPNew::cmbpackage_Click(int index)
{
    // The braces fill the target by position. The two cataract options share a type, as do the
    // four buttons, so swapping two of them would still compile and act on the wrong control.
    m_packages.picked(index, {m_idNum, fraCompute[0], optCataract[0], optCataract[1], cmdSlashing, cmdManual, cmdSave,
                              cmdPrint34, [this] { SpreadPackageAmount(); }, [this] { ClearPackageShares(); },
                              [this] { ComputeTotals(); }});
}

// The hospital part is read from the database by the current package's id on each call, not taken
// from the row m_packages holds.
void frmMedComputationOPNew::SpreadPackageAmount()
{
    // a package without a row spreads 0; an empty bill takes no share
    const auto amounts = packageQueries::packageAmounts(app::cn(), m_packages.current().id);
    if (m_packages.spread(amounts ? amounts->hospitalPart : Money{}, mr::SpreadRetry::FollowingRows, 1))
        ComputeTotals();
}

// Takes the allocated total from the database, where cmdManual_Click expects it after the window
// has closed. Unlike SpreadPackageAmount it computes the totals in both cases, because the
// fallback changes cells too.
void frmMedComputationOPNew::SpreadCompensableTotal()
{
    const Money allocated = outpatientQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    // nothing to spread over: the insurer's shares stand and become the claimable amounts
    if (!m_packages.spread(allocated, mr::SpreadRetry::FollowingRows, 1))
        m_packages.copyInsurerToActual(1);
    ComputeTotals();
}

void frmMedComputationOPNew::ClearPackageShares()
{
    m_packages.clearShares(1);
    ComputeTotals();
}

void frmMedComputationOPNew::ShowPackageEditBoxes()
{
    m_packages.placeEditBoxes();
}

void frmMedComputationOPNew::LoadSavedPackageSplit(const QString &idNum)
{
    m_packages.loadSavedSplit(app::cn(), idNum);
}

void frmMedComputationOPNew::cmdManual_Click()
{
    // The refusal comes before anything is touched, so an endorsed claim keeps its shares and
    // buttons as they are.
    if (refusedAsEndorsedForManual())
        return;
    const Money package = Money::fromDouble(values::leadingAmount(m_packages.current().hospitalAmount));
    // The window gets the smaller of bill and package: a bill of 3000.00 with a package of 5000.00
    // passes 3000.00, a bill of 8000.00 passes 5000.00.
    const Money bill = outpatient::cellMoney(geCompute->cellText(outpatient::TotalRow, 1));
    openModal(screens::frmManualComputation,
              {{QStringLiteral("PackageID"), m_packages.current().id},
               {QStringLiteral("PackageAmount"), (bill < package ? bill : package).toDouble()},
               {QStringLiteral("Package"), m_packages.currentText()},
               {QStringLiteral("PatientType"), Outpatient},
               {QStringLiteral("IdNum"), m_idNum}});
    // Must follow the window, since it reads what was allocated there. The window's answer is not
    // looked at, so the spread and the two buttons follow however it was closed.
    SpreadCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
}

bool frmMedComputationOPNew::editBoxesShown() const
{
    return m_packages.editBoxesShown();
}

void frmMedComputationOPNew::completePackages(outpatient::SaveRequest &q)
{
    // This screen has one package, so only the first is filled; the other fields of the request
    // stay as the caller set them.
    q.firstPackage = m_packages.current().id;
}
