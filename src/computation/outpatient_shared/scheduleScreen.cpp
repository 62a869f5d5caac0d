/*
 * Carries an out-patient deduction screen of the dated schedule from opening to its save request.
 * Opening resets the controls with their signals held back, then reads the stored case, the
 * doctors and the RUV; the case has to be in place before the RUV step, because the O.R. ceiling
 * is written from the case's band. After that the signals of the header and the grid lead to
 * re-caps and totals on geCompute, with the ceilings looked up afresh through loadCeilings. The
 * notices found for the visit pick a layout that moves the lower controls. The credit memo amounts
 * wait in dblCM until completeSaveRequest copies them.
 */
#include "computation/outpatient_shared/scheduleScreen.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/outpatient_shared/ceilings.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/shared/computationQueries.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/options.h"
#include "platform/values/dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mr = moneyRules;

namespace outpatient {

namespace {

constexpr int GridWidth = 7440; // both grids, twips

} // namespace

// The values follow the order of the Places members. Here both strips have tops (9930 and 9480)
// beyond the screen's height of 9240, which keeps them out of view. With the other hospital's
// strip at 3420 the frames move down by 540 (Frame2 from 3420 to 3960), and with both strips by
// 1000 (to 4420). A change to one top has to be carried through the rows below it.
const ScheduleScreen::Places ScheduleScreen::Compact{9240, 9930, 9480, 3420, 5460, 7440, 7440, 7935, 7935, 7740};
const ScheduleScreen::Places ScheduleScreen::OtherHospital{9820, 9930, 3420, 3960, 6000, 7980, 7980, 8475, 8505, 8280};
const ScheduleScreen::Places ScheduleScreen::BothNotices{10360, 3420, 3960, 4420, 6460, 8440, 8440, 8935, 8935, 8740};

ScheduleScreen::ScheduleScreen(QWidget *parent, const ScreenTraits &traits, bool emptyActualEmptiesInsurer,
                               bool memoKeepsRoom)
    : VisitScreen(parent, traits), m_emptyActualEmptiesInsurer(emptyActualEmptiesInsurer),
      m_memoKeepsRoom(memoKeepsRoom)
{}

QString ScheduleScreen::shownNumber() const
{
    // The header's labels double as the store of the visit's data: slot 0 is the name, 2 the visit
    // number and 3 the registration date. The recompute and the endorsement check send this
    // trimmed text to the database, so a change to the label's wording would change their key.
    return m_header.patientInfo[2]->text().trimmed();
}

QString ScheduleScreen::patientName() const
{
    return m_header.patientInfo[0]->text();
}

QString ScheduleScreen::GetCase() const
{
    return m_caseType.code();
}

QString ScheduleScreen::caseName() const
{
    return m_caseType.name();
}

// ---- building ----------------------------------------------------------------------------------------

void ScheduleScreen::buildScheduleActions()
{
    // The places are matched to the buttons by position, so their order must stay. The tops are
    // those of the Compact layout (7440, 7935 and 7740); place() later changes the tops, while the
    // left edges come from here.
    buildActions({{1980, 7440},
                  {3420, 7440},
                  {4860, 7440},
                  {6300, 7440},
                  {1980, 7935},
                  {3420, 7935},
                  {3420, 7935},
                  {4860, 7935},
                  {6300, 7935},
                  QRect(60, 7440, 1880, 285),
                  QRect(60, 7740, 1880, 285)});
    cmdSave->setToolTip(QStringLiteral("Save Computation"));
}

void ScheduleScreen::connectSchedule()
{
    // The third cataract radio exists on some screens only, hence the null test. Switching radios
    // sends toggled twice, once for the one going off, and the test of `on` lets the handler run
    // once.
    for (QRadioButton *o : optCataract)
        if (o)
            connect(o, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    ui::guard([&] { optCataract_Click(); });
            });
    connect(m_header.forProcessing, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guard([&] { optFP_Click(); });
    });
    connect(geCompute, &ui::GridEntry::validate, this, [this](bool &) { ui::guard([&] { RecapMedAmount(); }); });
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &ScheduleScreen::cmdRecompute_Click));
    // toggled also fires when code changes the box, so chkCM_Click has to tell a stored memo being
    // loaded from a tick by the user.
    connect(m_header.creditMemo, &QCheckBox::toggled, this, ui::slot(this, &ScheduleScreen::chkCM_Click));
}

// ---- opening -----------------------------------------------------------------------------------------

void ScheduleScreen::resetScheduleControls(std::initializer_list<QObject *> alsoQuiet,
                                           std::initializer_list<QCheckBox *> alsoUnticked)
{
    {
        // Controls whose change would start a handler are muted first; otherwise clearing them
        // would recompute or ask about a credit memo halfway through the reset. A control added to
        // the reset that has a handler belongs in this list or in `alsoQuiet`.
        QList<QObject *> quiet{cmbType,     m_header.creditMemo,    chkRecompute,       chkLate,
                               chkMaximize, m_header.forProcessing, m_header.receivable};
        quiet << QList<QObject *>(alsoQuiet);
        for (QRadioButton *o : m_caseType.buttons())
            quiet << o;
        for (QRadioButton *o : optPTB)
            quiet << o;
        for (QRadioButton *o : optCataract)
            if (o)
                quiet << o;
        // The blockers live until the end of this block, so signals work again before the labels
        // and the enabled states below are set.
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QObject *o : quiet)
            blockers.push_back(std::make_unique<QSignalBlocker>(o));
        for (QLabel *l : m_header.patientInfo)
            l->clear();
        for (QRadioButton *o : m_caseType.buttons())
            o->setChecked(false);
        ui::clearOptions({m_header.forProcessing, m_header.receivable});
        optCataract[0]->setChecked(false);
        optCataract[1]->setChecked(true);
        if (optCataract[2])
            optCataract[2]->setChecked(true);
        optPTB[1]->setChecked(true);
        cmbType->clear();
        for (QCheckBox *c : {m_header.creditMemo, chkRecompute, chkLate, chkMaximize})
            c->setChecked(false);
        for (QCheckBox *c : alsoUnticked)
            c->setChecked(false);
        m_header.creditMemoNumber->clear();
    }
    for (QLabel *l : {m_doctors.rvs, m_doctors.ruv, m_doctors.amount})
        l->clear();
    geCompute->setEditable(true);
    m_doctors.grid->setEditable(true);
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    chkRecompute->setEnabled(true);
    chkLate->setEnabled(true);
    m_notices.benefits->hide();
    m_doctors.specialization->hide();
    // These are the strips' tops in the Compact layout, out of view until placeNotices finds a
    // notice.
    moveTop(m_notices.within90Days, 9930);
    moveTop(m_notices.otherHospital, 9480);
}

void ScheduleScreen::loadStoredCase(const QString &idNum)
{
    // The ordinary case is a default that a stored code then replaces. For TWK no case is preset,
    // so a visit without a stored row keeps none chosen.
    if (!client("TWK"))
        m_caseType.ordinary()->setChecked(true);
    const db::Recordset stored = app::cn().Call(QStringLiteral("Medic_GetMemberCaseType"), {idNum});
    if (!stored.Eof()) {
        m_storedCase = stored.text(QStringLiteral("CaseType")).trimmed();
        m_caseType.selectCode(m_storedCase);
        m_header.showStoredMemo(stored, dblCM);
    }
    cmdRecompute->setEnabled(modTemp::HasMenuRight(QStringLiteral("211")));
    status(QString());
    // Comes last, as it works from the case just selected.
    ChangeCaseType(false);
}

void ScheduleScreen::loadDoctors(const QString &idNum, bool scrollBars)
{
    // The width is turned into pixels and back into twips, so the columns are laid out on the
    // width the grid really gets on the screen.
    initDoctorGrid(*m_doctors.grid, px(GridWidth) * ui::TwipsPerPixel);
    if (scrollBars)
        m_doctors.grid->setScrollBars(2);
    loadStoredDoctors(*m_doctors.grid, idNum);
}

void ScheduleScreen::loadRuvAndOperatingRoom(const QString &idNum)
{
    // Has to run before the ceiling is written, which reads the RUV back from the m_doctors.ruv
    // label. A visit with a saved computation stops after this step, so its stored O.R. amounts
    // are not overwritten.
    LoadAutomaticRUV(idNum);
    if (modTemp::HasSavedComputation(idNum))
        return;
    // a first computation: the O.R. ceiling follows the RUV just read
    if (const auto rates = loadCeilings()) {
        writeOperatingRoomCeiling(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(),
                                  m_emptyActualEmptiesInsurer);
        // The new O.R. ceiling changes a row of the grid, so the totals are worked out again.
        ComputeTotals();
    }
}

void ScheduleScreen::finishOpening(const QString &idNum)
{
    // Both conditions are needed: a saved computation keeps its package shares even when the visit
    // has a case-rate amount above 0.
    if (!modTemp::HasSavedComputation(idNum.trimmed()) && modTemp::GetCFAmount(idNum) > 0)
        ClearPackageShares();
    if (!client("ZPOF"))
        m_header.hideMemoAndProcessing();
}

void ScheduleScreen::showAutomaticRuv(const db::Recordset &r)
{
    showRvs(r.text(QStringLiteral("code")), r.text(QStringLiteral("Unit")));
}

// ---- notices -----------------------------------------------------------------------------------------

bool ScheduleScreen::CheckOtherConfinement()
{
    const QDate registered = values::parseDate(m_header.patientInfo[3]->text().trimmed());
    // The count must reach 2 for the notice; a single computed visit gives false.
    return outpatientQueries::computedVisits(app::cn(), m_visitNumber, m_visitHospNum, registered) > 1;
}

int ScheduleScreen::GetDaysDiffer()
{
    const db::Recordset r =
        app::cn().Call(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), {m_visitHospNum, m_visitNumber});
    // No row gives 0, which findNotices counts as within the 90 days.
    return r.Eof() ? 0 : db::toInt(r.Fields(QStringLiteral("DaysDiffer")));
}

ScheduleScreen::Notices ScheduleScreen::findNotices()
{
    Notices n;
    n.earlier = CheckOtherConfinement();
    // The day difference is queried only when there is an earlier visit. The limit is inclusive:
    // 90 days still sets the notice, 91 leaves just `earlier`.
    n.within90Days = n.earlier && GetDaysDiffer() <= 90;
    n.otherHospital = mdlMembers::HasConfinementInOtherHospital(m_idNum);
    // The list is read again on each call, and resizing a visible screen calls this too, so a slow
    // query added here would be felt while the window changes.
    if (n.within90Days)
        loadBenefitsList(*m_notices.benefitsGrid, m_visitHospNum, m_visitNumber);
    return n;
}

void ScheduleScreen::placeNotices()
{
    // place() sets the window's size, which can bring resizeEvent and so this method back in
    // before the first call ends. The flag stops that loop. It is static, so it is shared by the
    // screens of this class.
    static bool placing = false;
    if (placing)
        return;
    placing = true;
    struct Reset
    {
        // The destructor clears the flag even when a query in findNotices throws; left set, it
        // would block later placements.
        ~Reset() { placing = false; }
    } reset;
    if (const Places *p = placesFor(findNotices()))
        place(*p);
}

void ScheduleScreen::place(const Places &p)
{
    moveTop(m_notices.within90Days, p.within90Days);
    moveTop(m_notices.otherHospital, p.otherHospital);
    moveTop(Frame2, p.frame2);
    moveTop(m_doctors.frame, p.frame3);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, cmdPrint34, cmdRecompute, chkLate})
        moveTop(w, p.row1);
    moveTop(cmdCancel, p.cancel);
    for (QWidget *w : {cmdSave, cmdTentative, cmdCalc, cmdDistribute})
        moveTop(w, p.row2);
    moveTop(cmdCharges, p.charges);
    moveTop(chkRecompute, p.boxes);
    moveTop(chkMaximize, p.boxes + 300);
    // the screen's height as the layout gives it, less the title bar the design counts
    const int height = px(p.height - 400);
    // The body gets its height first, then the window is fixed to the body's top plus that height,
    // so both end at the same line.
    body->resize(body->width(), height);
    setFixedSize(width(), body->y() + height);
}

void ScheduleScreen::resizeEvent(QResizeEvent *e)
{
    ui::Form::resizeEvent(e);
    // Resizes before the screen is shown or before a visit is loaded have no notices to look up.
    if (!isVisible() || m_idNum.isEmpty())
        return;
    ui::guard([this] { placeNotices(); });
    // The edit boxes lie over the grid and do not follow it, so they are placed again after the
    // layout has moved.
    if (editBoxesShown())
        ShowPackageEditBoxes();
}

// ---- ceilings and the grid ---------------------------------------------------------------------------

std::optional<mr::RateSet> ScheduleScreen::loadCeilings()
{
    // An empty result means no ceilings for this visit; the callers then leave the grid as it is.
    return scheduleCeilings(m_caseType.band(), m_header.patientInfo[2]->text(), m_header.patientInfo[3]->text());
}

void ScheduleScreen::LoadTempAmounts(bool blnRoomOnly)
{
    // Without rates the method ends before the status text appears, so no message is left
    // standing. With blnRoomOnly set no amount is written, since a visit's grid has no room row to
    // fill.
    const auto rates = loadCeilings();
    if (!rates)
        return;
    status(QStringLiteral("Computing Solvanta Deduction..."));
    if (!blnRoomOnly)
        writeScheduleCeilings(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(),
                              m_emptyActualEmptiesInsurer);
    status(QString());
}

void ScheduleScreen::LoadTypeFixedAmount()
{
    const auto rates = loadCeilings();
    // A re-cap needs a band to choose its ceilings from, so without a case type the amounts stay
    // as entered.
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    recapAfterSlashing(*geCompute, *rates);
}

void ScheduleScreen::RecapMedAmount()
{
    const auto rates = loadCeilings();
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    recapOnLeaving(*geCompute, *rates);
}

void ScheduleScreen::ComputeTotals()
{
    mr::TotalsOptions options;
    // The options are read on each call, so a package chosen a moment ago already counts in these
    // totals.
    options.caseRateChosen = caseRateChosen();
    options.patientFollowsInsurer = app::hospital().isAllowPatientAutomaticCompute;
    computeTotals(*geCompute, options);
}

void ScheduleScreen::RefreshGrid()
{
    geCompute->viewport()->update();
}

void ScheduleScreen::optFP_Click()
{
    // Figures computed in billing keep their own Actual column; otherwise the insurer's shares are
    // copied over it.
    if (!m_computedInBilling)
        copyInsurerToActual(*geCompute);
}

// ---- credit memo, recompute and the manual allocation ------------------------------------------------

void ScheduleScreen::chkCM_Click()
{
    // An untick drops all four amounts and the number, the room amount included, whatever
    // m_memoKeepsRoom says.
    if (!m_header.creditMemo->isChecked()) {
        dblCM.fill(0);
        m_header.creditMemoNumber->clear();
        m_header.creditMemoFrame->setEnabled(false);
        return;
    }
    // The tick came from loading a stored memo, so there is no question and the loaded amounts
    // stay. The flag is used up here, and the next tick asks again.
    if (m_loadingCreditMemo) {
        m_loadingCreditMemo = false;
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), ui::YesNo | ui::Question,
                   QStringLiteral("MESSAGE")) != ui::Answer::Yes) {
        // Unticking fires toggled and runs this method again through its first branch, which
        // clears the amounts and disables the frame.
        m_header.creditMemo->setChecked(false);
        return;
    }
    const std::array<double, 4> memo = applyCreditMemo(*geCompute, *m_doctors.grid);
    // Slot 0 is room and board. With m_memoKeepsRoom, stored amounts 5, 0, 0, 0 and a new memo of
    // 10, 20, 30, 40 end as 5, 20, 30, 40; without it the 10 replaces the 5.
    for (size_t k = m_memoKeepsRoom ? 1 : 0; k < 4; ++k)
        dblCM[k] = memo[k];
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    m_header.creditMemoNumber->setFocus();
}

void ScheduleScreen::cmdRecompute_Click()
{
    if (!validated(QStringLiteral("Computation - Recompute")))
        return;
    // The procedure changes the stored data while the screen still shows the former figures, so
    // the screen closes afterwards instead of going on with them.
    app::cn().Call(QStringLiteral("Medic_ReSlashing"), {shownNumber()});
    ui::msgBox(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::OKOnly | ui::Information,
               QStringLiteral("Message"));
    close();
}

bool ScheduleScreen::refusedAsEndorsedForManual()
{
    // The endorsement is looked up at the moment of the click, because another user may have
    // endorsed the account since the screen opened. On true the caller has to stop.
    if (!computationQueries::endorsement(app::cn(), shownNumber()).endorsed)
        return false;
    showEndorsedRefusal();
    return true;
}

// ---- save --------------------------------------------------------------------------------------------

void ScheduleScreen::completeSaveRequest(SaveRequest &q)
{
    completePackages(q);
    // The amounts go along whether or not the box is ticked; chkCM_Click zeroes them when the user
    // unticks it.
    q.creditMemo = m_header.creditMemo->isChecked();
    q.creditMemoAmounts = dblCM;
    q.creditMemoNumber = m_header.creditMemoNumber->text();
}

} // namespace outpatient
