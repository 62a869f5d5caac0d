/*
 * Runs the out-patient computation screen that works with up to two case rates. Form_Load resets
 * the controls, then loads the bill, the visit, the stored case rates and the doctors, and the
 * buttons follow from what was found. m_slot holds the two chosen case rates, and the id "1" in a
 * slot means that none is chosen. A pick from a list, a look-up or a manual allocation changes the
 * slots or the database, after which the insurer's shares are spread again over grid rows 1 to 3
 * and the totals recomputed. The opening, saving and case handling common to the schedule screens
 * come from the base class, which calls back into the overrides here.
 */
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/outpatient_shared/outpatientRules.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/packages/maskBoxes.h"
#include "computation/shared/screenSteps.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;

namespace {

// Has no thousands separators, so 1234.5 is written as 1234.50.
const QString F8 = QStringLiteral("########0.00");
// One text serves as the key of the opener's registration and as the patient type sent to the
// look-up and to the manual allocation.
const QString Outpatient = QStringLiteral("OUTPATIENT");

// The bill-closing check to the second, the user's verification, the checks again after each request,
// F1 to F4, the doctors' look-up opening Actual for a zero fee and the RVS labels' trailing blank.
outpatient::ScreenTraits caseRateTraits()
{
    outpatient::ScreenTraits t;
    t.calendarDays = false;
    t.rvsTrailingBlank = true;
    return t;
}

} // namespace

// The screen registers itself after buildControls, so whoever reaches it through the registration
// finds its controls in place.
frmMedComputationOPACR::frmMedComputationOPACR(QWidget *parent)
    : outpatient::ScheduleScreen(parent, caseRateTraits(), false, false)
{
    buildControls();
    registerCaseRateOpener(Outpatient, this);
}

// Clears the registration, which would otherwise keep a pointer to a destroyed screen.
frmMedComputationOPACR::~frmMedComputationOPACR()
{
    registerCaseRateOpener(Outpatient, nullptr);
}

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOPACR::buildControls()
{
    // The header comes first: it returns the body that the later frames are placed in and creates
    // the patient frame that holds the Z-Benefit list.
    body = m_header.build(this);
    (new QLabel(QStringLiteral("Z-Benefit"), m_header.patientFrame))->setGeometry(tw(120, 990, 1050, 300));
    cmbzbenefit = ui::make<QComboBox>(m_header.patientFrame, QStringLiteral("cmbzbenefit"));
    cmbzbenefit->setGeometry(tw(1200, 960, 2900, 330));

    buildHospitalClaim(60, 1950);
    for (int i = 0; i < 6; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide();
    fraCompute[4]->hide();
    buildMemberTypes(fraCompute[2], QRect(1620, 1950, 1900, 700), 1720);
    buildCataract(QRect(3580, 1950, 1500, 700), 700, 800, 650);

    Frame7 = ui::make<QGroupBox>(body, QStringLiteral("Frame7"));
    Frame7->setGeometry(tw(5140, 1950, 2600, 700));
    cmdManual = ui::make<QPushButton>(Frame7, QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(90, 200, 1720, 420));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(60, 8040, 1880, 285));

    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 2700, 2300, 680));
    m_caseType.build(fraCompute[0]);

    fraCompute[5]->setTitle(QStringLiteral("Case Rate"));
    fraCompute[5]->setGeometry(tw(2420, 2700, 5320, 680));
    // the case-rate lists lie in the caption-less frame under "Case Rate"; the look-up picks
    fraCompute[3]->setGeometry(tw(2420, 2700, 5320, 680));
    fraCompute[3]->hide();
    const char *slotCaptions[] = {"First : ", "Second : "};
    const char *listCaptions[] = {"1st Case Rate : ", "2nd Case Rate : "};
    for (int k = 0; k < 2; ++k) {
        (new QLabel(QString::fromLatin1(slotCaptions[k]), fraCompute[5]))
            ->setGeometry(tw(90, 200 + k * 240, 1000, 240));
        lblCaseRates[size_t(k)] =
            ui::make<QLabel>(fraCompute[5], QStringLiteral("lblCaseRates(%1)").arg(k), QStringLiteral("NONE"));
        lblCaseRates[size_t(k)]->setGeometry(tw(1100, 200 + k * 240, 3550, 240));
        lblCaseRates[size_t(k)]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the click on a case-rate name is caught in
        // eventFilter.
        lblCaseRates[size_t(k)]->installEventFilter(this);
        cmdLookPackage[size_t(k)] =
            ui::make<QPushButton>(fraCompute[5], QStringLiteral("cmdLookPackage(%1)").arg(k), QStringLiteral("..."));
        cmdLookPackage[size_t(k)]->setGeometry(tw(4740, 195 + k * 240, 480, 240));
        (new QLabel(QString::fromLatin1(listCaptions[k]), fraCompute[3]))
            ->setGeometry(tw(90, 210 + k * 225, 1200, 225));
        cmbPackage[size_t(k)] = ui::make<QComboBox>(fraCompute[3], QStringLiteral("cmbPackage(%1)").arg(k));
        cmbPackage[size_t(k)]->setGeometry(tw(1300, 195 + k * 225, 2600, 225));
    }
    optCataract[2] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(2)"), QStringLiteral("No"));
    optCataract[2]->setGeometry(tw(4000, 210, 600, 225));
    optCataract[3] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(3)"), QStringLiteral("Yes"));
    optCataract[3]->setGeometry(tw(4600, 210, 600, 225));

    fraDescription = ui::make<QGroupBox>(body, QStringLiteral("fraDescription"));
    // The panel's resting place is at 6990; eventFilter moves it to the left edge to show a full
    // case-rate name, and the close button puts it back and hides it.
    fraDescription->setGeometry(tw(6990, 2700, 5000, 680));
    lblDescription = ui::make<QLabel>(fraDescription, QStringLiteral("lblDescription"));
    lblDescription->setGeometry(tw(90, 90, 3900, 540));
    lblDescription->setWordWrap(true);
    cmdHide = ui::make<QPushButton>(fraDescription, QStringLiteral("cmdHide"), QStringLiteral("close"));
    cmdHide->setGeometry(tw(4080, 180, 800, 330));
    fraDescription->hide();

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 3420, 7680, 2000));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, 7440, 1650));
    // The boxes share the grid's parent and are created after it, so they stack above it and can
    // cover its cells. They are hidden until placeMaskBoxes is asked to show them.
    for (int i = 0; i < 3; ++i) {
        txtHidePackage[size_t(i)] =
            ui::make<QLineEdit>(Frame2, QStringLiteral("txtHidePackage(%1)").arg(i), QStringLiteral("0.00"));
        txtHidePackage[size_t(i)]->setReadOnly(true);
        txtHidePackage[size_t(i)]->setAlignment(Qt::AlignRight);
        txtHidePackage[size_t(i)]->hide();
    }

    m_doctors.build(body, 5460, 1940);
    buildScheduleActions();
    m_notices.build(body);
    buildRoleMenu(QString());

    // The signals are connected once every control exists, since a connection needs a valid
    // sender.
    connectCommon(m_header.medItems, m_header.diagnoses, m_header.procedures, m_notices.list);
    connectSchedule();
    for (int k = 0; k < 2; ++k) {
        connect(cmdLookPackage[size_t(k)], &QPushButton::clicked, this,
                [this, k] { ui::guard([&] { cmdLookPackage_Click(k); }); });
        // QComboBox::activated comes from a choice by the user and not from setCurrentIndex, so
        // restoring a stored case rate does not run the handling of a pick.
        connect(cmbPackage[size_t(k)], &QComboBox::activated, this,
                [this, k](int i) { ui::guard([&] { cmbPackage_Click(k, i); }); });
    }
    connect(cmdHide, &QPushButton::clicked, this, [this] {
        fraDescription->move(px(6990), fraDescription->y());
        fraDescription->hide();
    });
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdManual_Click));

    // the design's size: both warning strips below the visible area
    body->setGeometry(0, m_header.menuBar->sizeHint().height(), px(7800), px(8840));
    setFixedSize(px(7800), body->y() + px(8840));
}

const std::vector<doctorRoles::RoleEntry> &frmMedComputationOPACR::roleMenu() const
{
    return outpatientRules::roleMenu();
}

Money frmMedComputationOPACR::amountAt(int row, int col) const
{
    return outpatient::cellMoney(cell(row, col));
}

void frmMedComputationOPACR::writeInsurerAndActual(const std::vector<Money> &shares)
{
    outpatient::writeShares(*geCompute, shares);
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOPACR::Form_Load()
{
    const QString id = m_idNum.trimmed();

    // the controls as designed, without running their handling
    resetScheduleControls({}, {});
    cmbType->setPlaceholderText(QStringLiteral("SSS"));
    for (int k = 0; k < 2; ++k) {
        lblCaseRates[size_t(k)]->setText(QStringLiteral("NONE"));
        // The slots are emptied because LoadPackage leaves a slot as it is when it finds no case
        // rate; without this the previous patient's case rate would stay in the screen.
        m_slot[size_t(k)] = {};
    }
    packages::layMaskBoxes(*geCompute, {txtHidePackage.begin(), txtHidePackage.end()}, 1, 2, false);
    fraCompute[0]->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdTentative, cmdCharges, m_header.medItems,
                                                       m_header.diagnoses, m_header.procedures, cmdCancel, cmdCalc,
                                                       cmdLookPackage[0], m_doctors.rvsButton, m_doctors.addButton}) {
        w->setEnabled(true);
        w->show();
    }
    // The second look-up starts disabled and is opened further down, once the first slot is known
    // to hold a case rate.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, cmdManual, cmdRecompute, cmdLookPackage[1]})
        w->setEnabled(false);
    cmdSlashing->show();
    chkRecompute->show();
    cmdDistribute->setEnabled(false);
    cmdDistribute->hide();
    cmbPackage[1]->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_header.creditMemo, m_header.creditMemoFrame, m_header.processing})
        w->show();
    fraDescription->hide();

    // 1. the screen's values; 2. the slashing work rows
    resetValues();
    dblCM.fill(0);
    // The multipliers become part of the key that asks for the case-rate amounts, so those of the
    // previous patient must not survive.
    intFirstProcMultiplier = intSecondProcMultiplier = 0;
    // Comes after the three controls were reset above, so that whatever it does to them stands.
    outpatient::prepareSlashing(app::cn(), id, cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 6. the bill summary, the grid and the visit
    openBill(id, (px(7440) * ui::TwipsPerPixel - 240) / 6, false);
    if (const PatientLib::clsOutPatient *visit = openVisit(id))
        m_header.showVisit(*visit);
    // Read after openVisit; the stored case rates, the membership type and the late submission are
    // all looked up by this number.
    const QString shown = shownNumber();

    // 7. case rates
    LoadPackageList(0);
    // LoadPackage selects its entry by searching the list just filled, so each slot's list must be
    // loaded before its stored case rate.
    LoadPackage(0, QString::number(mdlMembers::GetPackageID(shown)));
    LoadPackageList(1);
    LoadPackage(1, QString::number(mdlMembers::GetSecondaryPackageID(shown)));
    // A second case rate can be chosen only beside a first one, so its list and look-up stay
    // disabled while the first slot holds "1".
    if (m_slot[0].id != QLatin1String("1")) {
        cmbPackage[1]->setEnabled(true);
        cmdLookPackage[1]->setEnabled(true);
    }

    // 8, 9. membership types and late submission; 10 to 13. the bill
    fillMemberTypes(shown);
    loadLateSubmission(shown);
    showBill(id);

    // 14 to 18. the case; 19. doctors
    loadStoredCase(id);
    loadDoctors(id, false);

    // 20 to 25
    enableBySlashing();
    ComputeTotals();
    loadRuvAndOperatingRoom(id);
    cmdManual->setVisible(client("TWZ"));
    Frame7->setVisible(client("TWZ"));
    showStoredAnswers();

    // 26 to 29
    showDistribute();
    // Gathers the restoring of the saved split in one place, because the two branches below need
    // it at different moments: the second places the edit boxes first, the first does not place
    // them at all.
    const auto savedSplit = [this, &id] {
        computation::savedSplitAtOpening(
            m_slot[0].id != QLatin1String("1"), m_computedAfresh, [this, &id] { LoadSavedPackageSplit(id); },
            [this] { outpatient::patientSharesFollowInsurer(*geCompute); });
    };
    if (client("TWZ")) {
        savedSplit();
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        // Save is blocked at this point of the opening because the amounts are still to be
        // allocated by hand; cmdManual_Click enables it again after the allocation.
        cmdSave->setEnabled(false);
        // A restored first case rate is enough for the print; with "NONE" it waits for the manual
        // allocation or for a pick that enables it.
        cmdPrint34->setEnabled(lblCaseRates[0]->text() != QLatin1String("NONE"));
    } else {
        ShowPackageEditBoxes();
        savedSplit();
    }
    finishOpening(id);
}

// The notices' layouts: an earlier visit within 90 days alone has its own, and none keeps the design's.
const outpatient::ScheduleScreen::Places *frmMedComputationOPACR::placesFor(const Notices &n) const
{
    static const Places Within90Days{9840, 3930, 9480, 4420, 6420, 8400, 8385, 8895, 8895, 8700};
    // The other hospital's notice takes precedence over an earlier visit outside the 90 days: both
    // together give OtherHospital, while the same visit alone gives Compact. The returned table is
    // static or a shared constant, so the pointer outlives the call; null means the design's
    // places.
    if (n.earlier && n.otherHospital)
        return n.within90Days ? &BothNotices : &OtherHospital;
    if (n.earlier)
        return n.within90Days ? &Within90Days : &Compact;
    return n.otherHospital ? &OtherHospital : nullptr;
}

// ---- case type and the grid --------------------------------------------------------------------------

void frmMedComputationOPACR::afterCaseChange()
{
    // the other columns' totals follow the amounts just written
    geCompute->totalColumn(2, outpatient::TotalRow, 4);
}

void frmMedComputationOPACR::LoadTypeFixedAmount()
{
    // The base class's handling is passed on as a step together with the first slot's id, so the
    // shared rule decides whether a case rate keeps the fixed amounts from being applied. Calling
    // the base version directly would bypass that rule.
    computation::recapUnlessCaseRate(m_slot[0].id, [this] { ScheduleScreen::LoadTypeFixedAmount(); });
}

bool frmMedComputationOPACR::caseRateChosen() const
{
    // Looks at the first slot alone, as a second case rate depends on a first.
    return m_slot[0].id != QLatin1String("1");
}

bool frmMedComputationOPACR::editBoxesShown() const
{
    // The three boxes are laid and placed together, so the first one answers for all.
    return packages::maskBoxesShown(*txtHidePackage[0]);
}

// ---- case rates --------------------------------------------------------------------------------------

QString frmMedComputationOPACR::caseRateCaption(int slot) const
{
    // Any slot other than 0 counts as the second, so a caller passing 2 still reads index 1 and
    // stays inside the array. The two setters below do the same.
    return lblCaseRates[size_t(slot ? 1 : 0)]->text();
}

void frmMedComputationOPACR::setCaseRateCaption(int slot, const QString &caption)
{
    lblCaseRates[size_t(slot ? 1 : 0)]->setText(caption);
}

void frmMedComputationOPACR::setLookPackageEnabled(int slot, bool enabled)
{
    cmdLookPackage[size_t(slot ? 1 : 0)]->setEnabled(enabled);
}

void frmMedComputationOPACR::LoadPackageList(int slot)
{
    // Clearing and refilling the list would emit index changes that are no choice of the user's.
    const QSignalBlocker quiet(cmbPackage[size_t(slot)]);
    cmbPackage[size_t(slot)]->clear();
    // The list on the screen and m_packages are filled in the same order, which is what lets
    // cmbPackage_Click use the chosen index directly. Sorting or filtering one of them alone would
    // pick the wrong case rate.
    m_packages[size_t(slot)] = computationQueries::caseRateList(app::cn(), slot == 1);
    for (const auto &p : m_packages[size_t(slot)])
        cmbPackage[size_t(slot)]->addItem(p.name);
}

void frmMedComputationOPACR::LoadPackage(int slot, const QString &packageId)
{
    // the first slot restores a first case rate only; the second restores any active case rate
    const auto p = slot == 0 ? computationQueries::caseRate(app::cn(), packageId)
                             : outpatientQueries::activeCaseRate(app::cn(), packageId);
    // Not found changes the caption only; the slot keeps its content, so a caller must have
    // emptied it before.
    if (!p) {
        lblCaseRates[size_t(slot)]->setText(QStringLiteral("NONE"));
        return;
    }
    m_slot[size_t(slot)] = *p;
    lblCaseRates[size_t(slot)]->setText(p->name);
    // The case rate may be absent from the list, above all in the second slot, which accepts any
    // active one. The slot and the caption then still hold it and the list keeps its selection.
    for (int i = 0; i < int(m_packages[size_t(slot)].size()); ++i)
        if (m_packages[size_t(slot)][size_t(i)].id == p->id) {
            const QSignalBlocker quiet(cmbPackage[size_t(slot)]);
            cmbPackage[size_t(slot)]->setCurrentIndex(i);
        }
}

// Asks for the amount of one slot by itself. The other slot is sent as "1~1", the form of an empty
// one: for slot 0 with id "25" and multiplier 2 the query gets "25~2" and "1~1", for the second
// slot the same pair the other way round.
double frmMedComputationOPACR::GetCaseRateAmount(int slot)
{
    const QString empty = QStringLiteral("1~1");
    const QString own = m_slot[size_t(slot ? 1 : 0)].id + QStringLiteral("~") +
                        QString::number(slot == 0 ? intFirstProcMultiplier : intSecondProcMultiplier);
    return mr::slotAmount(computationQueries::caseRateAmounts(app::cn(), slot == 0 ? own : empty,
                                                              slot == 0 ? empty : own, categoryBills()))
        .toDouble();
}

mr::CategoryAmounts frmMedComputationOPACR::categoryBills() const
{
    // rows 1 to 3 are drugs, others and O.R.; there is no room and board
    mr::CategoryAmounts bill{};
    // The categories are numbered one above the grid rows: row 1 goes to index 2, row 2 to 3 and
    // row 3 to 4. Index 1, room and board, stays zero.
    for (int r = 1; r <= 3; ++r)
        bill[size_t(r + 1)] = amountAt(r, 1);
    return bill;
}

// Shares the case rates over the three bill rows. Unlike GetCaseRateAmount, it sends both slots in
// one query, so the amounts returned cover the two together.
void frmMedComputationOPACR::SpreadPackageAmount()
{
    std::vector<Money> bills;
    for (int r = 1; r <= 3; ++r)
        bills.push_back(amountAt(r, 1));
    bool found = false;
    const mr::CaseRateAmounts a = computationQueries::caseRateAmounts(
        app::cn(), m_slot[0].id + QStringLiteral("~") + QString::number(intFirstProcMultiplier),
        m_slot[1].id + QStringLiteral("~") + QString::number(intSecondProcMultiplier), categoryBills(), &found);
    // The doctors' part is taken off before the split: an amount of 10000 with a `pf` of 3000
    // leaves 7000 for the hospital's rows. When no case rate is found the amount is zero.
    const Money hospital = found ? a.amount - a.pf : Money{};
    // The order must match the grid's rows (drugs, others, operating room), because packageSplit
    // receives these amounts and the bills as parallel lists.
    const std::array<Money, 3> amounts{a.categories[mr::Drugs], a.categories[mr::Others],
                                       a.categories[mr::OperatingRoom]};
    writeInsurerAndActual(mr::packageSplit(hospital, found, amounts, bills).shares);
    ComputeTotals();
}

void frmMedComputationOPACR::ClearPackageShares()
{
    // Rows 1 to 3 are the bill rows; the totals are recomputed afterwards because they still
    // contain the shares just cleared.
    packages::clearShares(*geCompute, 1, 3);
    ComputeTotals();
}

void frmMedComputationOPACR::ShowPackageEditBoxes()
{
    // The last argument asks for the boxes to be shown or not, so this also has to run when a case
    // rate is taken away.
    packages::placeMaskBoxes(*geCompute, {txtHidePackage.begin(), txtHidePackage.end()}, 1,
                             m_slot[0].id != QLatin1String("1"));
}

void frmMedComputationOPACR::LoadSavedPackageSplit(const QString &idNum)
{
    outpatientQueries::StoredSplit split;
    // Without a stored split the grid keeps the amounts it already has.
    if (!outpatientQueries::storedSplit(app::cn(), idNum, split))
        return;
    const Money amounts[] = {split.drugs, split.others, split.operatingRoom};
    for (int r = 1; r <= 3; ++r) {
        setCell(r, 2, values::formatMask(amounts[r - 1], F8));
        // The actual totals are stored under the category number, one above the row: row 1 reads
        // "2" and row 3 reads "4". One that is not stored leaves its cell empty.
        setCell(r, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(r + 1)).value_or(QString()));
    }
    // the insurer's and the actual TOTAL follow the rows just written; no other cell changes
    geCompute->totalColumn(2, outpatient::TotalRow, 2);
    geCompute->totalColumn(4, outpatient::TotalRow, 4);
}

// Takes a case rate chosen in the look-up. The slot must be filled before its amount is asked for,
// since GetCaseRateAmount builds its key from the slot's id. The amount is kept as text in the
// slot, where cmdManual_Click reads it later.
void frmMedComputationOPACR::ComputePackage(int slot, const QString &value)
{
    const int k = slot == 0 ? 0 : 1;
    computation::takeLookedUp(m_slot[size_t(k)], m_packages[size_t(k)], value);
    m_slot[size_t(k)].hospitalAmount = values::plainNumber(GetCaseRateAmount(k));
    computation::caseRateLookedUp(computation::caseRateStepsOf(*this), m_slot[size_t(k)].id != QLatin1String("1"));
    // The comparison is numeric here, so the second list opens for any first id whose value is not
    // 1.
    if (k == 0)
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
}

void frmMedComputationOPACR::cmbPackage_Click(int slot, int index)
{
    // A list without a selection reports -1, and an index past the end has no case rate behind it;
    // both leave the slot unchanged.
    if (index < 0 || index >= int(m_packages[size_t(slot)].size()))
        return;
    m_slot[size_t(slot)] = m_packages[size_t(slot)][size_t(index)];
    ShowPackageEditBoxes();
    // Runs before the button states below, so that those have the last word on Slashing, Save and
    // the print.
    computation::caseRatePicked(computation::caseRateStepsOf(*this), m_slot[size_t(slot)].id != QLatin1String("1"));
    if (!client("ZPOF")) {
        // A case rate that needs slashing opens that button and holds back Save and the print; one
        // that does not does the reverse. Any text other than "true", in whatever case, counts as
        // no slashing.
        const bool slashing = m_slot[size_t(slot)].slashing.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        cmdSlashing->setEnabled(slashing);
        cmdSave->setEnabled(!slashing);
        cmdPrint34->setEnabled(!slashing);
    }
    if (slot == 0) {
        // The answer follows the position in the first list, not the case rate's id: index 6, the
        // seventh entry, checks optCataract[0] and every other index checks optCataract[1]. A
        // change in the order of caseRateList would therefore change the answer.
        optCataract[index == 6 ? 0 : 1]->setChecked(true);
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
    }
}

void frmMedComputationOPACR::cmdLookPackage_Click(int slot)
{
    // The look-up numbers the case rates from 1, the slots count from 0.
    openModal(screens::frmLookUp, {{QStringLiteral("strCase"), slot == 0 ? QStringLiteral("1") : QStringLiteral("2")},
                                   {QStringLiteral("strPatType"), Outpatient}});
}

// ---- manual allocation and distribution --------------------------------------------------------------

void frmMedComputationOPACR::cmdManual_Click()
{
    // An endorsed account is turned away before the dialog opens, so nothing is allocated for it.
    if (refusedAsEndorsedForManual())
        return;
    // Built from the hospital amounts kept in the two slots and the bill in row 4, below the three
    // rows that are shared.
    const Money amount =
        mr::outPatientAllocationAmount(outpatient::cellMoney(m_slot[0].hospitalAmount),
                                       outpatient::cellMoney(m_slot[1].hospitalAmount), amountAt(4, 1));
    const QVariantMap p = computation::manualAllocationRequest({m_slot[0].id, m_slot[1].id},
                                                               {lblCaseRates[0]->text(), lblCaseRates[1]->text()},
                                                               amount.toDouble(), Outpatient, m_idNum);
    openModal(screens::frmManualComputation, p);
    // Reads the allocation back from the database, so it has to follow the dialog. Save and the
    // print open after it, when the grid shows the allocated shares.
    SpreadAllocatedAmount();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmMedComputationOPACR::SpreadAllocatedAmount()
{
    const Money allocated = outpatientQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    std::vector<Money> bills;
    Money billed;
    for (int r = 1; r <= 3; ++r) {
        bills.push_back(amountAt(r, 1));
        billed += bills.back();
    }
    // A bill of zero gives no proportion to share by, so the spreading is skipped.
    if (billed == Money{}) {
        // nothing to share by: the insurer cells stay and the actual cells take them
        for (int r = 1; r <= 3; ++r)
            setCell(r, 4, values::formatMask(amountAt(r, 2), F8));
    } else {
        writeInsurerAndActual(mr::spreadFollowingRows(allocated, bills).shares);
    }
    ComputeTotals();
}

// ---- prints, save and keys ---------------------------------------------------------------------------

QVariantMap frmMedComputationOPACR::part34Request()
{
    QVariantMap p = outpatient::deductionReport(m_idNum, patientName(), 0);
    const outpatientRules::ReportChoice choice = outpatientRules::part34Report(
        app::hospital().isAllowDistributeSlashing, app::run().ClientCode, CheckisDistribute(), m_slot[0].id);
    // Replaces any report number already in the map; the 0 passed to deductionReport is no choice
    // of a report. "ReportType" is added only when the rule gives one, so its absence is
    // meaningful to the receiver.
    p.insert(QStringLiteral("WhatReport"), choice.report);
    if (choice.reportType)
        p.insert(QStringLiteral("ReportType"), *choice.reportType);
    return p;
}

void frmMedComputationOPACR::completePackages(outpatient::SaveRequest &q)
{
    // The ids go into the save request as they stand, including "1" for a slot without a case
    // rate.
    q.firstPackage = m_slot[0].id;
    q.secondPackage = m_slot[1].id;
}

bool frmMedComputationOPACR::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the release of any mouse button on either case-rate name. Returning true ends the
    // event there; everything else goes on to the base class, whose own filtering would be lost
    // without that call.
    for (int k = 0; k < 2; ++k)
        if (watched == lblCaseRates[size_t(k)] && event->type() == QEvent::MouseButtonRelease) {
            fraDescription->move(px(30), fraDescription->y());
            lblDescription->setText(lblCaseRates[size_t(k)]->text());
            fraDescription->show();
            fraDescription->raise();
            return true;
        }
    return outpatient::ScheduleScreen::eventFilter(watched, event);
}
