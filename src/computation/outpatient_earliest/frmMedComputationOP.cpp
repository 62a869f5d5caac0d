#include "computation/outpatient_earliest/frmMedComputationOP.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/core/earliestRates.h"
#include "computation/core/outpatientRules.h"
#include "computation/outpatient_earliest/earliestVisitRules.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;
using outpatient::status;
using outpatient::StatusReset;

namespace {

const QString F9 = QStringLiteral("#########0.00");
const QString F8 = QStringLiteral("########0.00");
const QString F6 = QStringLiteral("######0.00");

// A cell as the totals read it: a numeric text (grouping allowed) rounded to two decimals, any other
// text its leading number, an empty one 0.
Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::val(values::formatMaskText(text, F6)));
}

// The bill-closing check by calendar days, no user verification, the checks at the first activation
// only, no function keys, the doctors' look-up opening Actual for a zero fee, a slashing request that is
// no new circular patient, the specialization code alone and the RVS labels' leading blank.
outpatient::ScreenTraits earliestTraits()
{
    outpatient::ScreenTraits t;
    t.verifiesUser = false;
    t.checksAfterRequests = false;
    t.functionKeys = false;
    t.newCircularPatient = false;
    t.specializationCodeOnly = true;
    return t;
}

} // namespace

frmMedComputationOP::frmMedComputationOP(QWidget *parent) : outpatient::VisitScreen(parent, earliestTraits())
{
    buildControls();
}

frmMedComputationOP::~frmMedComputationOP() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOP::buildControls()
{
    body = new QWidget(this);

    cmdMedItems = ui::make<QPushButton>(body, QStringLiteral("cmdMedItems"), QStringLiteral("&Solvanta Items"));
    cmdMedItems->setGeometry(tw(4620, 60, 1500, 400));
    cmdDx = ui::make<QPushButton>(body, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    cmdDx->setGeometry(tw(6180, 60, 760, 400));
    cmdOP = ui::make<QPushButton>(body, QStringLiteral("cmdOP"), QStringLiteral("IC&P"));
    cmdOP->setGeometry(tw(6980, 60, 760, 400));

    Frame1 = ui::make<QGroupBox>(body, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    Frame1->setGeometry(tw(60, 510, 7680, 960));
    const char *captions[] = {"Name", "Account #", "Adm. #", "Registered"};
    const int lefts[] = {120, 120, 4560, 4560};
    const int tops[] = {270, 600, 270, 600};
    for (int i = 0; i < 4; ++i) {
        (new QLabel(QString::fromLatin1(captions[i]), Frame1))->setGeometry(tw(lefts[i], tops[i], 1050, 300));
        lblPatInfo[size_t(i)] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[size_t(i)]->setGeometry(tw(lefts[i] + 1080, tops[i], i < 2 ? 3330 : 1980, 300));
        lblPatInfo[size_t(i)]->setFrameShape(QFrame::Panel);
        lblPatInfo[size_t(i)]->setFrameShadow(QFrame::Sunken);
    }

    for (int i = 0; i < 3; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide(); // no confinement days on a visit
    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 1980, 2300, 700));
    m_caseType.build(fraCompute[0]);
    buildMemberTypes(fraCompute[2], QRect(2420, 1980, 1900, 700), 1720);
    cmbType->setPlaceholderText(QStringLiteral("SSS"));
    buildHospitalClaim(4380, 1980);
    buildCataract(QRect(5940, 1980, 1800, 700), 750, 900, 750);
    optPTB[1]->setChecked(true);
    optCataract[1]->setChecked(true);

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 2820, 7680, 1980));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, 7440, 1620));

    m_doctors.build(body, 4860, 1920);
    buildActions({{0, 0},
                  {1980, 6840},
                  {3420, 6960},
                  {6300, 6960},
                  {1980, 7530},
                  {3420, 7530},
                  {3420, 7530},
                  {4860, 7530},
                  {6300, 7740},
                  QRect(60, 6810, 1880, 285),
                  QRect(60, 7110, 1880, 285)});
    cmdCalc->resize(cmdCalc->width(), px(375));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(90, 7400, 1850, 285));

    Picture2 = ui::make<QFrame>(body, QStringLiteral("Picture2"));
    Picture2->setGeometry(tw(60, 9480, 7680, 435));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    (new QLabel(QStringLiteral("This patient has previous confinement in other hospital"), Picture2))
        ->setGeometry(tw(90, 60, 5800, 300));
    cmdlist = ui::make<QPushButton>(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    cmdlist->setGeometry(tw(6300, 30, 1300, 375));

    buildRoleMenu(QStringLiteral("Doctors"));
    connectCommon(cmdMedItems, cmdDx, cmdOP, cmdlist);
    for (int i = 0; i < 2; ++i)
        connect(optCataract[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guard([&] { optCataract_Click(); });
        });

    body->setGeometry(0, 0, px(7800), px(8520 - 360));
    setFixedSize(px(7800), px(8520 - 360));
}

const std::vector<doctorRoles::RoleEntry> &frmMedComputationOP::roleMenu() const
{
    return earliestVisit::roleMenu();
}

Money frmMedComputationOP::amountAt(int row, int col) const
{
    return cellMoney(cell(row, col));
}

QString frmMedComputationOP::shownNumber() const
{
    return lblPatInfo[2]->text().trimmed();
}

QString frmMedComputationOP::patientName() const
{
    return lblPatInfo[0]->text();
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOP::resetControls()
{
    // the controls as built, without running their handling
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject *o : std::initializer_list<QObject *>{cmbType, chkRecompute, chkLate, chkMaximize, optPTB[0],
                                                       optPTB[1], optCataract[0], optCataract[1]})
        quiet.push_back(std::make_unique<QSignalBlocker>(o));
    for (QRadioButton *o : m_caseType.buttons())
        quiet.push_back(std::make_unique<QSignalBlocker>(o));
    for (QLabel *l : lblPatInfo)
        l->clear();
    for (QLabel *l : {m_doctors.rvs, m_doctors.ruv, m_doctors.amount})
        l->clear();
    for (QRadioButton *o : m_caseType.buttons())
        o->setChecked(false);
    optPTB[1]->setChecked(true);
    optCataract[0]->setChecked(false);
    optCataract[1]->setChecked(true);
    cmbType->clear();
    for (QCheckBox *c : {chkRecompute, chkLate, chkMaximize})
        c->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdSlashing, cmdPrint34, cmdDistribute})
        w->setEnabled(false);
    cmdDistribute->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, chkRecompute, cmdTentative})
        w->show();
    chkRecompute->setEnabled(true);
    chkLate->setEnabled(true);
    m_doctors.specialization->hide();
    for (QAction *a : mnuDoctors->actions())
        a->setChecked(false);
    placeNotices(); // the layout without the notice until the screen shows
}

void frmMedComputationOP::Form_Load()
{
    resetControls();

    // 1. every value of the opening starts afresh, the saved case type included
    resetValues();
    m_rates.reset();

    // 2. the slashing work rows (every user's: the setting asks for a fresh start of the visit)
    outpatient::prepareSlashing(app::cn(), m_idNum.trimmed(), cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 5
    StatusReset clearStatus;
    openBill(m_idNum, int(std::lround((px(7440) * ui::TwipsPerPixel - 240) / 6.0)), true);

    // 6. the visit
    if (const PatientLib::clsOutPatient *visit = openVisit(m_idNum)) {
        const PatientLib::PatientPerson &p = visit->Patient;
        lblPatInfo[0]->setText(QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") +
                               p.FirstName.trimmed() + QStringLiteral(" ") + p.MiddleName.trimmed());
        lblPatInfo[1]->setText(visit->Account.Company);
        lblPatInfo[2]->setText(visit->IDNumber);
        lblPatInfo[3]->setText(values::formatDate(visit->AdmissionDate, QStringLiteral("MM/DD/YYYY")));
    }

    // 7, 8. membership types (a stored type beyond the list selects none) and late submission
    fillMemberTypes(shownNumber());
    loadLateSubmission(shownNumber());

    // 9 to 11. the bill, then the claimable amounts and the totals whatever the bill summary answered;
    // 12. option A only for a bill the summary could not compute
    if (!showBill(m_idNum) && !client("TWK"))
        m_caseType.ordinary()->setChecked(true);

    // 13. the stored case; none leaves the options and the saved case as they are
    const db::Recordset stored = app::cn().Call(QStringLiteral("Medic_GetMemberCaseType"), {m_idNum});
    if (!stored.Eof()) {
        m_storedCase = stored.text(QStringLiteral("CaseType"));
        const mr::CaseBand storedBand = mr::earliestBandOfCode(m_storedCase);
        if (storedBand != mr::CaseBand::None)
            m_caseType.select(storedBand);
    }

    // 14 to 17. the doctors' fees as stored
    status(QString());
    ChangeCaseType(false);
    outpatient::initDoctorGrid(*m_doctors.grid, px(7440) * ui::TwipsPerPixel);
    m_doctors.grid->setScrollBars(2);
    m_doctors.grid->setFixedCols(0);
    outpatient::loadStoredDoctors(*m_doctors.grid, m_idNum, true);

    // 18, 19. the buttons, then the shared hospital-claim answer
    enableBySlashing();
    mdlMembers::CheckPTB(shownNumber());

    // 20 to 25
    ComputeTotals();
    LoadAutomaticRUV(m_idNum);
    showStoredAnswers();
    showDistribute();
}

void frmMedComputationOP::showAutomaticRuv(const db::Recordset &r)
{
    m_doctors.rvs->setText(r.isNull(QStringLiteral("code")) ? QString()
                                                            : QStringLiteral(" ") + r.text(QStringLiteral("code")));
    m_doctors.showRuv(r.isNull(QStringLiteral("Unit")) ? QString()
                                                       : QStringLiteral(" ") + r.text(QStringLiteral("Unit")));
}

// The other-hospital notice and the two layouts (tops in twips).
void frmMedComputationOP::placeNotices()
{
    const bool notice = !m_idNum.isEmpty() && isVisible() && mdlMembers::HasConfinementInOtherHospital(m_idNum);
    const int d = notice ? 540 : 0;
    moveTop(Picture2, notice ? 2880 : 9480);
    moveTop(Frame2, 2820 + d);
    moveTop(m_doctors.frame, 4860 + d);
    moveTop(cmdSlashing, 6840 + d);
    moveTop(cmdPrint34, 6960 + d);
    moveTop(cmdCancel, 6960 + d);
    for (QWidget *w : {cmdSave, cmdTentative, cmdDistribute})
        moveTop(w, 7530 + d);
    moveTop(cmdCharges, notice ? 8100 : 7530);
    moveTop(cmdCalc, 7740 + d);
    moveTop(chkLate, 6810 + d);
    moveTop(chkRecompute, 7110 + d);
    // "Maximize" moves with the others so that it never covers "&Late Submission"
    moveTop(chkMaximize, 7400 + d);
    // the window's height less the title bar the design counts
    const int client = px((notice ? 9100 : 8520) - 360);
    body->resize(body->width(), client);
    setFixedSize(width(), client);
}

// ---- case type and ceilings --------------------------------------------------------------------------

QString frmMedComputationOP::GetCase() const
{
    return mr::earliestCaseCode(m_caseType.band());
}

QString frmMedComputationOP::caseName() const
{
    return mr::earliestCaseName(m_caseType.band());
}

// The earliest rates of the selected case for the visit's stored membership type; nullopt when the
// type is unknown. The source lives for one opening, so case D keeps what it last read.
std::optional<mr::RateSet> frmMedComputationOP::caseRates()
{
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(app::cn());
    if (!m_rates) // a visit's O.R. ceiling never follows the relative value: no band look-up
        m_rates = std::make_unique<mr::EarliestRateSource>(types, app::cn(), mr::EarliestRateSource::OrRateLookup{});
    if (!m_rates->load(QString::number(mdlMembers::GetMemberType(m_idNum))))
        return std::nullopt;
    return earliestVisit::visitRates(m_rates->rates(m_caseType.band()));
}

void frmMedComputationOP::LoadTempAmounts(bool)
{
    const auto rates = caseRates();
    if (!rates)
        return;
    status(QStringLiteral("Computing Solvanta Deduction..."));
    StatusReset clearStatus;
    const auto ceilings = mr::outPatientCeilings(*rates, m_caseType.band(), std::nullopt);
    for (int r = 1; r <= 3; ++r)
        if (ceilings[size_t(r + 1)].kind == mr::CellChange::Write)
            setCell(r, 2, values::formatMask(ceilings[size_t(r + 1)].amount, F9));
    // the cap writes the claimable amount without its grouping
    for (int r = 1; r <= 3; ++r)
        if (mr::capsAtClaimable(amountAt(r, 4), amountAt(r, 2)))
            setCell(r, 2, values::formatMask(amountAt(r, 4), r == 3 ? F8 : F9));
    for (int r = 1; r <= 3; ++r)
        setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F9));
}

void frmMedComputationOP::LoadTypeFixedAmount()
{
    if (m_caseType.band() == mr::CaseBand::None)
        return;
    const auto rates = caseRates();
    if (!rates)
        return;
    const Money ceilings[] = {rates->drugs, rates->others};
    for (int r = 1; r <= 2; ++r) {
        const QString actual = cell(r, 4);
        const Money capped = mr::recapAfterSlashing(ceilings[r - 1], amountAt(r, 4));
        // a claimable amount the ceiling covers is copied as it reads, an empty one stays empty
        if (capped == amountAt(r, 4) && actual.trimmed().isEmpty())
            setCell(r, 2, QString());
        else
            setCell(r, 2, values::formatMask(capped, F9));
    }
}

void frmMedComputationOP::ComputeTotals()
{
    // the patient shares first, so that the TOTAL row sums the cells as they end up
    for (int r = 1; r <= 3; ++r)
        setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F6));
    mr::OutPatientRows rows{};
    for (int r = 1; r <= 3; ++r)
        rows[size_t(r - 1)] = {amountAt(r, 1), amountAt(r, 2), amountAt(r, 3), amountAt(r, 4)};
    const mr::GridRow total = mr::totalsEvent(rows, {});
    setCell(4, 2, values::formatMask(total.insurer, F6));
    setCell(4, 3, values::formatMask(total.patient, F6));
    setCell(4, 4, values::formatMask(total.actual, F6));
}

void frmMedComputationOP::RefreshGrid()
{
    geCompute->refreshGrid();
}

void frmMedComputationOP::optCataract_Click()
{
    // Without slashing nothing could enable Save again after a "No": it stays as it is.
    if (!optCataract[0]->isChecked() && !app::hospital().isAllowSlashing)
        return;
    outpatient::VisitScreen::optCataract_Click();
}

// ---- save and the RVS --------------------------------------------------------------------------------

void frmMedComputationOP::completeSaveRequest(outpatient::SaveRequest &q)
{
    // no case rate and no credit memo are stored
    q.earliest = true;
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
}

computation::RvsScale frmMedComputationOP::rvsScale() const
{
    // a missing registration date counts as before the new scale
    const QDate registered = values::parseDate(mdlMembers::GetAdmissionDate(m_idNum));
    return !registered.isValid() || registered < QDate(2009, 4, 1) ? computation::RvsScale::Old
                                                                   : computation::RvsScale::Current;
}
