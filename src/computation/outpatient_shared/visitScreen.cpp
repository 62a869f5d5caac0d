/*
 * Carries the behaviour the out-patient computation screens share, from building the common
 * controls and loading a bill to slashing, printing and saving. The build methods create the
 * controls that `connectCommon` and the loading methods use, so they come first. The amounts live
 * in the `geCompute` grid and the doctors' rows in `m_doctors`: loading and case changes write
 * there, and `Save` reads them back into one request. The traits given at construction switch the
 * steps in which the screens differ. A few flags decide when the opening checks run and whether
 * closing asks a question.
 */
#include "computation/outpatient_shared/visitScreen.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/outpatientQueries.h"
#include "computation/outpatient_shared/outpatientRules.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/outpatient_shared/twips.h"
#include "computation/shared/computationQueries.h"
#include "computation/shared/doctorGrid.h"
#include "computation/shared/screenSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;

namespace outpatient {

// Only the window itself is set up here; no control exists until the build methods have run.
VisitScreen::VisitScreen(QWidget *parent, const ScreenTraits &traits) : ui::Form(parent), m_traits(traits)
{
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Escape goes through `keyPressEvent` instead, and so through `close` and the exit question.
    setEscapeCloses(false);
}

VisitScreen::~VisitScreen() = default;

int VisitScreen::px(int twips)
{
    return ui::twipsToPixels(twips);
}

QRect VisitScreen::tw(int left, int top, int width, int height)
{
    return twipsRect(left, top, width, height);
}

void VisitScreen::moveTop(QWidget *w, int top)
{
    w->move(w->x(), px(top));
}

bool VisitScreen::client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

QString VisitScreen::cell(int row, int col) const
{
    return geCompute->cellText(row, col);
}

void VisitScreen::setCell(int row, int col, const QString &text)
{
    geCompute->setCellText(row, col, text);
}

// ---- building ----------------------------------------------------------------------------------------

void VisitScreen::buildActions(const ActionPlaces &p)
{
    // The pointer is taken by reference so that the member itself is filled; the places vary by
    // screen, the size does not.
    const auto button = [this](QPushButton *&b, const char *name, const char *caption, ActionPlaces::Place at) {
        b = ui::make<QPushButton>(body, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(at.left, at.top, 1420, 435));
    };
    // A top of 0 or less means the screen has no such button. `cmdRecompute` is then not set here,
    // so code using it must allow for that.
    if (p.recompute.top > 0)
        button(cmdRecompute, "cmdRecompute", "&Recompute", p.recompute);
    button(cmdSlashing, "cmdSlashing", "Slashing", p.slashing);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", p.print34);
    button(cmdCancel, "cmdCancel", "&Close", p.cancel);
    button(cmdSave, "cmdSave", "&Save", p.save);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", p.tentative);
    button(cmdDistribute, "cmdDistribute", "&Distribute", p.distribute);
    button(cmdCharges, "cmdCharges", "Print &Charges", p.charges);
    button(cmdCalc, "cmdCalc", "Calculator", p.calc);
    chkLate = ui::make<QCheckBox>(body, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkLate->setGeometry(tw(p.late.x(), p.late.y(), p.late.width(), p.late.height()));
    chkRecompute = ui::make<QCheckBox>(body, QStringLiteral("chkRecompute"), QStringLiteral("&Recompute"));
    chkRecompute->setGeometry(
        tw(p.recomputeBox.x(), p.recomputeBox.y(), p.recomputeBox.width(), p.recomputeBox.height()));
}

void VisitScreen::buildHospitalClaim(int left, int top)
{
    Frame4 = ui::make<QGroupBox>(body, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(left, top, 1500, 700));
    // Index 0 is "No" and 1 is "Yes", the reverse of `optCataract`.
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(90, 270, 650, 285));
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(750, 270, 700, 285));
}

void VisitScreen::buildMemberTypes(QGroupBox *frame, const QRect &place, int width)
{
    frame->setTitle(QStringLiteral("Ty&pe"));
    frame->setGeometry(tw(place.x(), place.y(), place.width(), place.height()));
    cmbType = ui::make<QComboBox>(frame, QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 270, width, 330));
    // Sends the combo's events through `eventFilter` first, which keeps typed keys from changing
    // the type.
    cmbType->installEventFilter(this);
}

void VisitScreen::buildCataract(const QRect &place, int yesWidth, int noLeft, int noWidth)
{
    Frame5 = ui::make<QGroupBox>(body, QStringLiteral("Frame5"), QStringLiteral("Cataract "));
    Frame5->setGeometry(tw(place.x(), place.y(), place.width(), place.height()));
    // Index 0 is "Yes" here; `Save` and `optCataract_Click` rely on it.
    optCataract[0] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[0]->setGeometry(tw(90, 270, yesWidth, 285));
    optCataract[1] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[1]->setGeometry(tw(noLeft, 270, noWidth, 285));
}

void VisitScreen::buildRoleMenu(const QString &title)
{
    // The entries report their index and the handler looks the role up in `roleMenu()` again, so
    // that list must give the same order at both times.
    mnuDoctors = new QMenu(title, this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    // every entry but the blank first carries a check mark
    computation::buildRoleMenu(
        *mnuDoctors, roleMenu(),
        [this](int i) { tagRole(*m_doctors.grid, roleMenu()[size_t(i)], m_doctors.ruv->text()); },
        int(roleMenu().size()) - 1);
}

void VisitScreen::connectCommon(QPushButton *medItems, QPushButton *diagnoses, QPushButton *procedures,
                                QPushButton *otherHospitals)
{
    // A value the program sets runs the control's handling, and only when it really changes: the
    // toggled and index-changed signals carry exactly that.
    m_caseType.onTicked(this, [this] { caseOption_Click(); });
    // Clearing the pick gives index -1, which must not reload the amounts.
    connect(cmbType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ui::guard([&] { ChangeCaseType(false); });
    });
    // `clicked` comes from the user's click and not from `setChecked`, so the flag records a
    // deliberate tick. Unticking does not take it back: once ticked, the save is told so.
    connect(chkRecompute, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_recomputeTicked = true;
    });
    connect(geCompute, &ui::GridEntry::totalsRequested, this, [this] { ui::guard([&] { ComputeTotals(); }); });

    ui::GridEntry *doctors = m_doctors.grid;
    connect(doctors, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { enterDoctor(*m_doctors.grid, key, m_idNum); }); });
    // The lookup may change the doctor in the row, so the fees are shared out again afterwards.
    connect(doctors, &ui::GridEntry::lookupRequest, this, [this] {
        ui::guard([&] {
            lookUpDoctor(*m_doctors.grid, m_idNum, m_traits.unlockZeroActual);
            AllocateRvsFees();
        });
    });
    connect(doctors, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(doctors, &ui::GridEntry::currentCellChanged, this, [this] {
        ui::guard([&] {
            showSpecialization(*m_doctors.grid, m_doctors.specialization, m_doctors.specializationText,
                               m_traits.specializationCodeOnly);
        });
    });
    connect(doctors, &ui::GridEntry::focusLost, m_doctors.specialization, &QWidget::hide);
    connect(m_doctors.addButton, &QPushButton::clicked, this,
            [this] { ui::guard([&] { addDoctorRow(*m_doctors.grid); }); });
    connect(m_doctors.rvsButton, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdRUV_Click));

    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guard([&] { Save(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ui::guard([this] { close(); }); });
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdSlashing_Click));
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdTentative_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdCharges_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdDistribute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::guard([] { startCalculator(); }); });
    connect(medItems, &QPushButton::clicked, this, ui::slot(this, &VisitScreen::cmdMedItems_Click));
    // Each handler keeps its own copy of the screen's name, since the loop variable is gone by the
    // time of a click. `m_idNum` is read at the click, so the visit may be opened after the
    // wiring.
    for (auto [b, screen] : {std::pair{diagnoses, screens::frmDiagnosis}, std::pair{procedures, screens::frmProcedures},
                             std::pair{otherHospitals, screens::frmListOtherHospital}})
        connect(b, &QPushButton::clicked, this, [this, s = screen] {
            ui::guard([&] { openModal(s, {{QStringLiteral("IdNum"), m_idNum}}); });
        });
}

// ---- opening -----------------------------------------------------------------------------------------

void VisitScreen::resetValues()
{
    // This belongs before the loading steps, because they set some of these values: `openVisit`
    // the visit's numbers and `loadLateSubmission` the billing flag. Run later, it would wipe
    // them.
    m_firstActivation = m_loadingCreditMemo = m_closeAfterSave = m_firstCasePass = true;
    m_noExitPrompt = m_savedEntry = m_recomputeTicked = m_storedFound = m_computedAfresh = false;
    m_computedInBilling = m_savedMaximize = m_savedCataract = false;
    m_storedCase.clear();
    m_visitNumber.clear();
    m_visitHospNum.clear();
}

void VisitScreen::openBill(const QString &idNum, int columnWidth, bool noScrollBars)
{
    status(QStringLiteral("Loading Automatic Computation..."));
    ClaimInfo &claim = ClaimInfo::instance();
    // The claim object is one shared instance, so an earlier screen may have connected it already.
    if (!claim.connected())
        claim.Connect(app::cn());
    // Opens the summary that `showBill` later computes for the same visit and employee.
    claim.BillSummary().Open(idNum, employee());
    layoutComputeGrid(*geCompute, columnWidth);
    if (noScrollBars)
        geCompute->setScrollBars(0);
    // Blanks the amount columns of every row down to the total, so that nothing stays from an
    // earlier bill where a later step writes no value.
    for (int r = 1; r <= TotalRow; ++r)
        for (int c = 1; c <= 4; ++c)
            geCompute->setCellText(r, c, QString());
}

// The result points into the shared patient object: the caller must not delete it. Null means the
// visit could not be opened, and the members then keep their former values.
PatientLib::clsOutPatient *VisitScreen::openVisit(const QString &idNum)
{
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    if (!visit.OpenOutPatient(idNum))
        return nullptr;
    m_visitNumber = visit.IDNumber;
    m_visitHospNum = visit.HospitalNumber;
    return &visit;
}

// Expects an empty combo, as the items are added to whatever it holds.
void VisitScreen::fillMemberTypes(const QString &shown)
{
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(app::cn());
    {
        // A combo selects its first item by itself when that is added to an empty list, which
        // would run a case-type change. The blocker ends with this block, so the stored type
        // picked below does signal.
        const QSignalBlocker quiet(cmbType);
        // The types count from 1 and the combo from 0: stored type 3 is entry 2.
        for (int i = 1; i <= types.Types().Count(); ++i)
            cmbType->addItem(types.Types().Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    // a stored type beyond the list selects none
    const int memberType = mdlMembers::GetMemberType(shown);
    // Type 0 or less also falls outside and leaves the combo without a pick.
    if (memberType >= 1 && memberType <= cmbType->count())
        cmbType->setCurrentIndex(memberType - 1); // runs the case-type change
}

void VisitScreen::loadLateSubmission(const QString &shown)
{
    // A computation made in billing locks the box, and its tick is then not loaded; `activate`
    // leaves it alone for the same reason.
    m_computedInBilling = lateSubmission().ComputationInBilling(shown);
    chkLate->setEnabled(!m_computedInBilling);
    if (!m_computedInBilling)
        chkLate->setChecked(lateSubmission().IsLate(shown));
}

bool VisitScreen::showBill(const QString &idNum)
{
    status(QStringLiteral("Computing Actual Charges..."));
    ClaimInfo &claim = ClaimInfo::instance();
    // If the bill cannot be computed, column 1 is not written here, but the claimable amounts and
    // totals are still filled. The caller learns of it from the result.
    const bool computed = claim.BillSummary().Compute(idNum, employee(), 2);
    if (computed) {
        const BillSummary &bill = claim.BillSummary();
        // The order is that of the grid's rows: drugs in row 1, X-ray, laboratory and others in
        // row 2, the O.R. fee in row 3.
        const double amounts[] = {bill.Drugs(), bill.XrayLabOthers(), bill.ORFee()};
        for (int r = 1; r <= 3; ++r)
            geCompute->setCellText(r, 1, values::formatMask(amounts[r - 1], QStringLiteral("########0.00")));
    }
    fillClaimable(*geCompute, idNum);
    ComputeTotals();
    return computed;
}

// Tells whether the hospital slashes. Without slashing, saving and printing are open at once; with
// it they open here only for a compensable visit with a case band picked, and otherwise stay as
// they were.
bool VisitScreen::enableBySlashing()
{
    if (!app::hospital().isAllowSlashing) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        return false;
    }
    if (CheckCompensable() && m_caseType.band() != mr::CaseBand::None) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdDistribute->setEnabled(true);
    }
    return true;
}

void VisitScreen::showStoredAnswers()
{
    const QString ptb = GetPTB(); // reads the stored maximize and cataract answers too
    computation::showSavedAnswers(
        {{optPTB[0], optPTB[1]}, chkMaximize, {optCataract[0], optCataract[1]}, cmdSave, cmdPrint34, cmdSlashing}, ptb,
        m_savedMaximize, m_savedCataract);
}

void VisitScreen::showDistribute()
{
    // Distribute takes the place of the tentative print. Where the hospital does not distribute,
    // both buttons keep the visibility they had.
    if (app::hospital().isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
}

// ---- activation and requests -------------------------------------------------------------------------

bool VisitScreen::event(QEvent *e)
{
    // The base class goes first, so that visibility is settled before the checks below ask for it.
    const bool handled = ui::Form::event(e);
    // Showing is the screen's first resize: the notices take their places.
    if (e->type() == QEvent::Show && !m_idNum.isEmpty())
        ui::guard([this] { placeNotices(); });
    // The first activation comes when the screen shows, never after its own message boxes.
    if (e->type() == QEvent::WindowActivate && isVisible() && m_firstActivation && m_modalDepth == 0) {
        // Lowered before the checks run, because their own dialogs activate this window again on
        // closing. While a modal request is open the flag stays up, so the checks wait for a later
        // activation.
        m_firstActivation = false;
        ui::guard([this] { activate(); });
    }
    return handled;
}

// Runs at the first activation and, on screens with `checksAfterRequests`, again after each modal
// request and user verification.
void VisitScreen::activate()
{
    // The questions below can lead back here while they are still open; the second entry must do
    // nothing.
    if (m_activating)
        return;
    m_activating = true;
    // Lowers the flag on every way out, including the early return and an exception; left up, it
    // would block all later checks.
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_activating};

    if (!continuePast45Days(m_visitHospNum.trimmed())) {
        // The user has just answered, so the exit question is skipped.
        m_noExitPrompt = true;
        reject();
        return;
    }
    // The date check sets the box only for a visit with no stored computation and none made in
    // billing. Otherwise it would overwrite the loaded answer.
    if (!m_storedFound && !m_computedInBilling)
        chkLate->setChecked(!ComputeOK());
    // Without an RVS code there is no automatic value to look up.
    if (!m_doctors.rvs->text().trimmed().isEmpty())
        LoadAutomaticRUV(m_idNum);
    // Loading ends here: from now on a credit memo tick counts as the user's own.
    m_loadingCreditMemo = false;
}

screenRequests::Result VisitScreen::openModal(screens::Name screen, const QVariantMap &properties)
{
    // The result is taken before the checks run again. Those may close the screen, so a caller
    // cannot count on it still being open afterwards.
    const screenRequests::Result r = openCounted(m_modalDepth, screen, properties);
    if (m_traits.checksAfterRequests && isVisible())
        activate();
    return r;
}

bool VisitScreen::validated(const QString &remarks)
{
    // The checks are handed over as a callback, with the same conditions as in `openModal`, and so
    // run as part of the verification step.
    return userValidated(remarks, m_modalDepth, [this] {
        if (m_traits.checksAfterRequests && isVisible())
            activate();
    });
}

// ---- checks ------------------------------------------------------------------------------------------

bool VisitScreen::ComputeOK()
{
    return computeOK(m_idNum, m_traits.calendarDays);
}

bool VisitScreen::CheckCompensable()
{
    // Asked under `shownNumber()`, while the distribution and stored-answer queries use `m_idNum`.
    return computationQueries::checkCompensable(app::cn(), shownNumber(), employee());
}

bool VisitScreen::CheckisDistribute()
{
    return outpatientQueries::slashingDistributed(app::cn(), m_idNum);
}

QString VisitScreen::GetPTB()
{
    // One query gives all three answers: two go into members and only the third is returned, so
    // the members are stale until this has run.
    const outpatientQueries::StoredAnswers a = outpatientQueries::storedAnswers(app::cn(), m_idNum);
    m_savedMaximize = a.maximize;
    m_savedCataract = a.cataract;
    return a.isPTB;
}

// ---- case type and the grid --------------------------------------------------------------------------

void VisitScreen::caseOption_Click()
{
    ChangeCaseType(false);
    // A cataract "Yes" switches slashing off; picking a case type opens it again.
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void VisitScreen::ChangeCaseType(bool blnRoomOnly)
{
    geCompute->setCol(1);
    // Hands over both ways of filling the grid, the stored amounts and newly worked-out ones, and
    // learns which applied. `blnRoomOnly` matters only to the second.
    const bool fresh = loadAmountsForCase(
        {m_idNum, GetCase(), caseName(), m_storedCase}, m_firstCasePass, m_storedFound,
        [this] { LoadTempActualAmount(); }, [this, blnRoomOnly] { LoadTempAmounts(blnRoomOnly); });
    m_computedAfresh = fresh;
    // Stored amounts bring their shares along through `LoadTempActualAmount`; writing them anew
    // would replace what was saved.
    if (fresh)
        writePatientShares(*geCompute);
    geCompute->totalColumn(1, TotalRow, 1);
    afterCaseChange();
}

void VisitScreen::LoadTempActualAmount()
{
    // Nothing is loaded here: the shared claim object must already hold this visit's charges.
    const ClaimActual &a = ClaimInfo::instance().Charges().Actual();
    showStoredShares(*geCompute, a);
    m_doctors.showRuv(values::formatMask(a.RUV, QStringLiteral("#########")));
    m_doctors.rvs->setText(a.RVSCode);
}

void VisitScreen::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    // With "Yes", saving and printing are open and slashing is closed. With "No" it is the
    // reverse, and `cmdSlashing_Click` opens them again.
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

// ---- slashing ----------------------------------------------------------------------------------------

void VisitScreen::cmdSlashing_Click()
{
    // Form "2" differs in two steps: the save button is left as it is, and no member type is
    // picked for the user.
    const bool formTwo = app::hospital().SlashingForm.trimmed() == QLatin1String("2");
    cmdPrint34->setEnabled(true);
    if (!formTwo)
        cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    // Without a band the case stored earlier is kept, and that one goes into the request.
    if (m_caseType.band() != mr::CaseBand::None)
        m_storedCase = GetCase();
    // Setting the index runs the case-type change at once, so this must come before the request is
    // put together; the request then carries index 0 instead of -1.
    if (!formTwo && cmbType->currentIndex() < 0 && cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
    SlashingRequest q = slashingRequest(m_idNum, shownNumber(), m_storedCase, chkRecompute->isChecked(),
                                        cmbType->currentIndex(), static_cast<SlashingOpener *>(this));
    q.properties.insert(QStringLiteral("NewCircularPatient"), m_traits.newCircularPatient);
    // A mere look leaves the grid untouched. After a change the claimable amounts are read again
    // and the type's fixed amounts applied; the totals come last because they add up both.
    if (slashingChanged(openModal(q.screen, q.properties))) {
        fillClaimable(*geCompute, m_idNum);
        LoadTypeFixedAmount();
        ComputeTotals();
    }
}

// ---- doctors -----------------------------------------------------------------------------------------

void VisitScreen::geDoctor_MouseDown(int button)
{
    // Only button 2, Qt's value for the right button, opens the menu.
    if (button != 2)
        return;
    const int row = m_doctors.grid->Row();
    // Rows below 1 and rows with an empty column 1 have no doctor to give a role.
    if (row < 1 || m_doctors.grid->cellText(row, 1).trimmed().isEmpty())
        return;
    checkRole(*mnuDoctors, roleMenu(), m_doctors.grid->cellText(row, 4));
    // `exec` returns when the menu closes, after the picked role has been written to the row. The
    // two steps below therefore see the new role; they also run when nothing was picked.
    mnuDoctors->exec(QCursor::pos());
    AllocateRvsFees();
    copyInsurerIntoZeroActual(*m_doctors.grid, row);
}

bool VisitScreen::FindDoctorRole(const QString &role, int row) const
{
    // Starts at 1 to pass over the heading row and leaves out `row`, so that a doctor does not
    // clash with his own entry. The cell is trimmed but `role` is not, so it must come without
    // blanks.
    for (int i = 1; i < m_doctors.grid->Rows(); ++i)
        if (i != row && m_doctors.grid->cellText(i, 4).trimmed() == role)
            return true;
    return false;
}

void VisitScreen::AllocateRvsFees()
{
    allocateRvsFees(*m_doctors.grid, m_doctors.ruv->text());
}

void VisitScreen::showRvs(const QString &code, const QString &units)
{
    const QString blank = QStringLiteral(" ");
    // The trait decides the side of the blank: code "12345" becomes "12345 " or " 12345". `Save`
    // passes the code on with its blank but trims the units.
    const bool after = m_traits.rvsTrailingBlank;
    m_doctors.rvs->setText(after ? code + blank : blank + code);
    m_doctors.showRuv(after ? units + blank : blank + units);
}

void VisitScreen::cmdRUV_Click()
{
    // The picker opens its screens through `openModal`, so they count as open requests and the
    // opening checks wait for them.
    const std::optional<computation::RvsChoice> choice =
        computation::pickRvs(m_doctors.labels(), rvsScale(),
                             [this](screens::Name screen, const QVariantMap &p) { return openModal(screen, p); });
    // Without a choice the code, the units and the fees stay as they were.
    if (!choice)
        return;
    showRvs(choice->code, values::plainNumber(choice->points));
    AllocateRvsFees();
}

bool VisitScreen::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    // No row leaves the shown value and the fees alone.
    if (r.Eof())
        return false;
    showAutomaticRuv(r);
    // The fees are shared out from the shown RUV text, so the new value has to be on the screen
    // first.
    AllocateRvsFees();
    return true;
}

// ---- prints and distribution -------------------------------------------------------------------------

int VisitScreen::part34Report()
{
    // Report 61 needs both the hospital's setting and a distributed slashing for this visit;
    // either one missing gives 2. The query runs only where the setting is on.
    return app::hospital().isAllowDistributeSlashing && CheckisDistribute() ? 61 : 2;
}

QVariantMap VisitScreen::part34Request()
{
    return deductionReport(m_idNum, patientName(), part34Report());
}

void VisitScreen::cmdPrint34_Click()
{
    if (m_traits.verifiesUser && !validated(QStringLiteral("OP Computation - Print Part 2 and 3")))
        return;
    // Keeps `Save` from closing the screen, which is still needed for the viewer.
    m_closeAfterSave = false;
    Save(); // an endorsed account's refused save still prints what is stored; an error stops here
    // The stale refusal has closed the screen already, so nothing is printed.
    if (m_record.refusedAsStale())
        return;
    // Put together after the save, so that the choice of report sees the state as stored.
    const QVariantMap request = part34Request();
    status(QStringLiteral("Generating Report"));
    StatusReset clear;
    openModal(screens::frmView, request);
}

void VisitScreen::DumpTentativeActual()
{
    dumpTentativeActual(*geCompute, tentativeNumber(), m_visitHospNum, GetCase(), m_doctors.rvs->text(),
                        m_doctors.ruv->text());
    // For this client the member type goes out counted from 1: the first entry is sent as "1" and
    // no pick as "0".
    if (client("TWZ"))
        computationQueries::markTentative(app::cn(), m_idNum, employee(), QString::number(cmbType->currentIndex() + 1),
                                          chkMaximize->isChecked());
}

void VisitScreen::cmdTentative_Click()
{
    m_closeAfterSave = false;
    // The amounts now in the grid are written out as tentative before the viewer opens; the
    // computation itself is not saved.
    DumpTentativeActual();
    openModal(screens::frmView, deductionReport(m_idNum, patientName(), 44));
}

void VisitScreen::cmdCharges_Click()
{
    // Declared before the gathering, so the panel is also cleared when that step throws.
    StatusReset clear;
    gatherCharges(m_idNum);
    status(QStringLiteral("Generating Report"));
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 1},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("UserID"), employee()}});
}

void VisitScreen::cmdMedItems_Click()
{
    status(QStringLiteral("Generating Report"));
    StatusReset clear;
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 66},
                                 {QStringLiteral("UserID"), employee()},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("PatientName"), patientName()}});
}

void VisitScreen::cmdDistribute_Click()
{
    m_closeAfterSave = false;
    Save(); // an endorsed account's refused save still distributes what is stored; an error stops here
    // After a stale refusal the screen is closed, and the distribution must not open on amounts
    // the user has not seen.
    if (!m_record.refusedAsStale())
        openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}

// ---- save --------------------------------------------------------------------------------------------

bool VisitScreen::Save()
{
    const app::HospitalSettings &h = app::hospital();
    if (m_traits.verifiesUser && !validated(QStringLiteral("OP Computation - Save")))
        return false;
    SaveRequest q;
    q.idNum = m_idNum;
    q.shown = endorsementNumber();
    q.visitNumber = m_visitNumber;
    q.visitHospNum = m_visitHospNum;
    // Read from the grid at this moment, so edits not yet stored are included.
    q.rows = readRows(*geCompute);
    q.claimCode =
        outpatientRules::hospitalClaimCode(h.isAllowLateSubmission, chkLate->isChecked(), optPTB[1]->isChecked());
    q.ruv = values::val(m_doctors.ruv->text().trimmed());
    q.rvsCode = m_doctors.rvs->text();
    q.hospitalClaim = optPTB[1]->isChecked();
    // Where the hospital does not allow maximizing, the box is not read and the request keeps its
    // default.
    if (h.isAllowMaximize)
        q.maximize = chkMaximize->isChecked();
    q.cataract = optCataract[0]->isChecked();
    q.caseCode = GetCase();
    // Counted from 0, with -1 for no pick.
    q.memberTypeIndex = cmbType->currentIndex();
    q.late = chkLate->isChecked();
    q.doctors = readDoctors(*m_doctors.grid);
    // Comes after the common fields, so that a screen's own additions find them filled.
    completeSaveRequest(q);
    // one transaction: a refusal or a failure anywhere leaves the stored computation as it was
    const computation::SaveOutcome outcome = saveComputation(q, *geCompute, m_record.rows(), m_recomputeTicked);
    if (outcome == computation::SaveOutcome::Stale) {
        // what another workstation saved stands: the screen closes, and opened again shows it
        m_record.refuseAsStale();
        // The user has no choice to confirm here, so the exit question is skipped; it must be set
        // before `reject`, which leads into `done`.
        m_noExitPrompt = true;
        reject();
        return false;
    }
    // The screen stays open with its entries, and the exit question still applies.
    if (outcome != computation::SaveOutcome::Saved)
        return false;
    m_savedEntry = true;

    // Everything is stored, so closing needs no question, whether it happens just below or later
    // by the user.
    m_noExitPrompt = true;
    if (m_closeAfterSave)
        accept();
    // Staying open holds for one successful save; the next one closes the screen unless its caller
    // lowers the flag again.
    m_closeAfterSave = true;
    return true;
}

// ---- keys and closing --------------------------------------------------------------------------------

void VisitScreen::showEvent(QShowEvent *event)
{
    m_record.show(!loaded(), m_idNum, [&] { ui::Form::showEvent(event); });
}

void VisitScreen::done(int result)
{
    // Accepting and rejecting both end in `done`, so this one question covers every way out. Any
    // answer but Yes leaves the screen open.
    if (!m_noExitPrompt &&
        ui::msgBox(QStringLiteral("Are you sure to exit this window?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void VisitScreen::closeEvent(QCloseEvent *event)
{
    // The close is refused and turned into a rejection, so the window goes away only if `done`
    // lets it.
    event->ignore();
    reject();
}

bool VisitScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Presses and releases are both caught, or a release would still reach the combo after its
    // press was stopped. The combo's other events, such as those of the mouse, pass on.
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return membershipComboKey(static_cast<QKeyEvent *>(event), m_traits.functionKeys,
                                  [this](QKeyEvent *e) { keyPressEvent(e); });
    }
    return ui::Form::eventFilter(watched, event);
}

void VisitScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape closes (with the exit question); F1 to F4 press their buttons where the screen has them
    const std::array<QPushButton *, 4> keys =
        m_traits.functionKeys ? std::array<QPushButton *, 4>{cmdPrint34, cmdSave, cmdCancel, cmdSlashing}
                              : std::array<QPushButton *, 4>{};
    // The array's order is the key order: F1 prints, F2 saves, F3 closes and F4 slashes, as the
    // "Edit" menu shows. Without `functionKeys` all four are null and only Escape has a duty; a
    // key not used here goes on to the base class.
    if (!screenKey(this, event->key(), keys))
        ui::Form::keyPressEvent(event);
}

} // namespace outpatient
