/*
 * Carries the shared part of the in-patient computation window: it builds the controls, wires
 * them, and moves amounts between the database, the grid and the record to be saved. The build
 * methods must run before the connect methods and resetCommon, which use the control pointers they
 * set. A change of case, days or type goes to the caller's changeCase; changeCaseType then either
 * shows the saved computation or computes afresh, and finishes with the totals. Flags such as
 * m_savedShown, m_inModal and blnNoExitPrompt carry the state between these steps, and each way of
 * closing passes through done().
 */
#include "computation/inpatient_shared/computationScreen.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/opening.h"
#include "computation/inpatient_shared/saveSteps.h"
#include "computation/inpatient_shared/tools.h"
#include "computation/shared/computationQueries.h"
#include "platform/components/claiminfo.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <tuple>

namespace inpatient {

ComputationScreen::ComputationScreen(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    // Escape is handled in keyPressEvent instead, where it goes through close() and so reaches the
    // exit question in done().
    setEscapeCloses(false);
}

ComputationScreen::~ComputationScreen() = default;

bool ComputationScreen::ComputeOK()
{
    return computeOK(m_idNum);
}

QString ComputationScreen::GetCase() const
{
    return m_cases.code();
}

void ComputationScreen::LoadTypeFixedAmount()
{
    // Both a rate set and a ticked case are needed; without either the grid keeps its present
    // amounts.
    const auto rates = scheduleLookUp(false);
    if (!rates || m_cases.band() == moneyRules::CaseBand::None)
        return;
    recapAfterSlashing(*geCompute, *rates);
}

void ComputationScreen::LoadMedAmount()
{
    const auto rates = scheduleLookUp(false);
    if (!rates || m_cases.band() == moneyRules::CaseBand::None)
        return;
    recapOnLeavingGrid(*geCompute, *rates);
}

std::optional<moneyRules::RateSet> ComputationScreen::scheduleLookUp(bool)
{
    // An empty answer tells the two loaders above to leave the grid alone.
    return std::nullopt;
}

void ComputationScreen::totals(bool packageCurrent)
{
    const app::HospitalSettings &h = app::hospital();
    // The hospital claim answer picks which setting governs: with Yes ticked the patient setting
    // decides and the direct one is ignored, with No the other way round.
    const bool yes = optPTB[1]->isChecked();
    computeTotals(*geCompute, packageCurrent,
                  (yes && h.isAllowPatientAutomaticCompute) || (!yes && h.isAllowDirectAutomaticCompute));
}

void ComputationScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // close() sends a close event, so Escape and the window's own close button share one path.
        ui::guard([this] { close(); });
        return;
    }
    static const int keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
    for (size_t i = 0; i < m_functionKeys.size(); ++i) {
        QPushButton *target = m_functionKeys[i];
        // The position in m_functionKeys ties a button to its key: entry 0 answers F1 and entry 3
        // answers F4. An empty entry falls through to the form's own key handling.
        if (event->key() != keys[i] || !target)
            continue;
        // A disabled button, or a hidden one when m_keysWhenVisible is set, still uses up the key,
        // so it does not reach the form's handling.
        if (target->isEnabled() && (!m_keysWhenVisible || target->isVisible()))
            target->click();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void ComputationScreen::closeEvent(QCloseEvent *event)
{
    // The event is refused first because done() may keep the window open. If the clerk answers No
    // there, nothing has been closed; if Yes, the form's done() closes it.
    event->ignore();
    reject();
}

void ComputationScreen::showEvent(QShowEvent *event)
{
    m_record.show(!loaded(), m_idNum, [&] { ui::Form::showEvent(event); });
}

void ComputationScreen::done(int result)
{
    // blnNoExitPrompt is tested first, so after a save or a refused stay the window closes without
    // the question. Returning here leaves the form running.
    if (!blnNoExitPrompt &&
        ui::msgBox(QStringLiteral("Are you sure to exit this window?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void ComputationScreen::resetCommon()
{
    blnSavedEntry = false;
    blnNoExitPrompt = false;
    blnCloseAfterSave = true;
    m_savedShown = false;
    m_computedAfresh = false;
    blnRefreshSlashed = false;
    strSavedCaseType.clear();
    strHospNum.clear();
    // When the days box held another value this sends textChanged, so once connectCaseControls has
    // run, changeCase(true) runs in the middle of the reset.
    txtDays->setText(QStringLiteral("1"));
    for (QRadioButton *o : m_cases.boxes) {
        // Blocking the signals keeps a cleared box from running handlers tied to its toggled
        // signal.
        const QSignalBlocker b(o);
        o->setChecked(false);
    }
    // Yes and No exclude each other, so this unticks No, whose handler then disables the package
    // box.
    optPTB[1]->setChecked(true);
    chkRecompute->setChecked(false);
    chkRecompute->setEnabled(true);
    chkLate->setChecked(false);
    chkMaximize->setChecked(false);
    lblRVS->clear();
    lblRUV->clear();
    lblAmt->clear();
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(false);
    // It stays disabled until a case box is ticked; see connectCaseControls.
    cmdSlashing->setEnabled(false);
    cmdSlashing->setVisible(true);
    cmdDistribute->setEnabled(false);
    cmdDistribute->setVisible(false);
    cmdTentative->setVisible(true);
}

void ComputationScreen::resetOptions(inpatient::FreshOptions options)
{
    // The package box belongs to this screen, so it is filled in here on the caller's copy of the
    // options.
    options.package = chkPackage;
    // The namespace must be named: a plain resetOptions would find this method again and call
    // itself without end.
    inpatient::resetOptions(options);
}

QString ComputationScreen::cell(int row, int col) const
{
    return geCompute->cellText(row, col);
}

void ComputationScreen::setCell(int row, int col, const QString &text)
{
    geCompute->setCellText(row, col, text);
}

values::Money ComputationScreen::amountAt(int row, int col) const
{
    return inpatient::amountAt(*geCompute, row, col);
}

screenRequests::Result ComputationScreen::openModal(screens::Name screen, const QVariantMap &properties)
{
    m_inModal = true;
    const screenRequests::Result result = screenRequests::open({screen, properties});
    // Cleared before afterModal(), so that the code run there no longer sees a dialog as open.
    m_inModal = false;
    afterModal();
    return result;
}

void ComputationScreen::buildPatientFrame(Twips tw, std::array<QLabel *, 6> &values,
                                          const std::array<const char *, 6> &captions, int frameWidth, int columnStep,
                                          int firstWidth)
{
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    Frame1->setGeometry(tw(30, 510, frameWidth, 1395));
    for (int i = 0; i < 6; ++i) {
        auto *caption = new QLabel(QString::fromLatin1(captions[size_t(i)]), Frame1);
        // The first three captions fill the left column from the top and the last three the right.
        // For i = 4 the column is 1 and the row 1, which puts the caption at 120 + columnStep
        // across and 240 + 360 = 600 down.
        const int col = i < 3 ? 0 : 1;
        const int row = i % 3;
        caption->setGeometry(tw(120 + col * columnStep, 240 + row * 360, 1140, 300));
        values[size_t(i)] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(i));
        values[size_t(i)]->setGeometry(tw(1290 + col * columnStep, 240 + row * 360, col ? 1500 : firstWidth, 300));
    }
}

void ComputationScreen::buildDialogButtons(Twips tw, QRect dx, QRect op, QRect items)
{
    // The first element of each tuple is a reference to the member pointer, so assigning `button`
    // in the loop sets cmdDx, cmdOP and cmdMedItems themselves.
    const std::tuple<QPushButton *&, const char *, const char *, QRect> buttons[] = {
        {cmdDx, "cmdDx", "IC&D", dx},
        {cmdOP, "cmdOP", "IC&P", op},
        {cmdMedItems, "cmdMedItems", "&Solvanta Items", items}};
    for (const auto &[button, name, caption, r] : buttons) {
        button = ui::make<QPushButton>(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        button->setGeometry(tw(r.x(), r.y(), r.width(), r.height()));
    }
}

void ComputationScreen::buildMemoAndProcessing(Twips tw, const MemoLayout &at, QCheckBox *&box, QGroupBox *&frame,
                                               QLineEdit *&number, QGroupBox *&processing, QRadioButton *&fp,
                                               QRadioButton *&mr)
{
    // The layout's rectangles are in twips, like the plain numbers in these methods, and `tw`
    // turns them into the widget's geometry.
    const auto place = [tw](QWidget *w, const QRect &r) { w->setGeometry(tw(r.x(), r.y(), r.width(), r.height())); };
    frame = ui::make<QGroupBox>(this, QStringLiteral("fraCM"));
    place(frame, at.frame);
    number = ui::make<QLineEdit>(frame, QStringLiteral("txtCM"));
    place(number, at.number);
    box = ui::make<QCheckBox>(this, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    place(box, at.box);
    processing = ui::make<QGroupBox>(this, QStringLiteral("Frame5"), QStringLiteral("Processing"));
    place(processing, at.processing);
    fp = ui::make<QRadioButton>(processing, QStringLiteral("optFP"), QStringLiteral("&FP"));
    fp->setToolTip(QStringLiteral("For Processing only"));
    fp->setGeometry(tw(at.optionsLeft, at.optionsTop, at.optionsWidth, at.optionsHeight));
    mr = ui::make<QRadioButton>(processing, QStringLiteral("optMR"), QStringLiteral("&MR"));
    mr->setToolTip(QStringLiteral("Solvanta Receivable"));
    mr->setGeometry(tw(at.optionsLeft + at.optionsStep, at.optionsTop, at.optionsWidth, at.optionsHeight));
    // Hiding the two frames hides the number box and both options inside them as well. A screen
    // that uses the memo or the processing choice has to show them.
    for (QWidget *w : std::initializer_list<QWidget *>{frame, box, processing})
        w->hide();
}

void ComputationScreen::buildClaimAndDays(Twips tw, std::array<QGroupBox *, 6> &frames)
{
    Frame4 = ui::make<QGroupBox>(this, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(60, 1950, 1050, 735));
    // The index is the answer: 1 is Yes and 0 is No. Other methods read optPTB[1] as the hospital
    // claim, so the two must not be swapped.
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(90, 240, 900, 225));
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(90, 470, 900, 225));
    optPTB[1]->setChecked(true);

    // All six frames are made, but only 1 and 2 get a title, a place and contents here; the rest
    // are left to the caller.
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = ui::make<QGroupBox>(this, QStringLiteral("fraCompute(%1)").arg(i));
    frames[1]->setTitle(QStringLiteral("Confinement"));
    frames[1]->setGeometry(tw(1170, 1950, 1320, 735));
    txtDays = ui::make<QLineEdit>(frames[1], QStringLiteral("txtDays"), QStringLiteral("1"));
    txtDays->setGeometry(tw(90, 300, 500, 330));
    // Three characters cap typing at 999.
    txtDays->setMaxLength(3);
    cmdDaysUp = ui::make<QToolButton>(frames[1], QStringLiteral("UpDown.Up"));
    cmdDaysUp->setArrowType(Qt::UpArrow);
    cmdDaysUp->setGeometry(tw(600, 300, 240, 165));
    cmdDaysDown = ui::make<QToolButton>(frames[1], QStringLiteral("UpDown.Down"));
    cmdDaysDown->setArrowType(Qt::DownArrow);
    cmdDaysDown->setGeometry(tw(600, 465, 240, 165));
    (new QLabel(QStringLiteral("days"), frames[1]))->setGeometry(tw(870, 330, 420, 270));

    frames[2]->setTitle(QStringLiteral("Ty&pe"));
    frames[2]->setGeometry(tw(2550, 1950, 1590, 735));
    cmbType = ui::make<QComboBox>(frames[2], QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 300, 1410, 330));
}

void ComputationScreen::buildCaseBoxes(Twips tw, QGroupBox *frame)
{
    optOrdinary = ui::make<QRadioButton>(frame, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = ui::make<QRadioButton>(frame, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic = ui::make<QRadioButton>(frame, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = ui::make<QRadioButton>(frame, QStringLiteral("optD"), QStringLiteral("D"));
    int left = 120;
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD}) {
        o->setGeometry(tw(left, 360, 450, 300));
        // Qt will not untick the checked button of an auto-exclusive set, so with it on
        // resetCommon could not clear the last box. Turning it off leaves the one-tick rule to
        // connectTicks.
        o->setAutoExclusive(false);
        left += 480;
    }
    // The order is fixed by CaseButtons, which turns positions 0 to 3 into the letters and the
    // bands.
    m_cases.boxes = {optOrdinary, optIntensive, optCatastrophic, optD};
}

void ComputationScreen::buildDoctorFrame(Twips tw, QRect frame, int gridWidth, int buttonsLeft)
{
    Frame3 = ui::make<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("&Doctor's Professional Fee"));
    Frame3->setGeometry(tw(frame.x(), frame.y(), frame.width(), frame.height()));
    geDoctor = ui::make<ui::GridEntry>(Frame3, QStringLiteral("geDoctor"));
    geDoctor->setGeometry(tw(120, 240, gridWidth, 1200));
    (new QLabel(QStringLiteral("RVS:"), Frame3))->setGeometry(tw(120, 1500, 450, 285));
    lblRVS = ui::make<QLabel>(Frame3, QStringLiteral("lblRVS"));
    lblRVS->setGeometry(tw(570, 1500, 1000, 285));
    (new QLabel(QStringLiteral("RUV:"), Frame3))->setGeometry(tw(1620, 1500, 450, 285));
    lblRUV = ui::make<QLabel>(Frame3, QStringLiteral("lblRUV"));
    lblRUV->setGeometry(tw(2070, 1500, 700, 285));
    lblAmt = ui::make<QLabel>(Frame3, QStringLiteral("lblAmt"));
    lblAmt->setGeometry(tw(2800, 1500, 1200, 285));
    // Must follow the making of the labels above, since it sets a tooltip on lblRVS and hands the
    // labels on.
    offerRvsClearing();
    cmdRUV = ui::make<QPushButton>(Frame3, QStringLiteral("cmdRUV"), QStringLiteral("R&VS"));
    cmdRUV->setGeometry(tw(buttonsLeft, 1470, 1000, 345));
    cmdAdd = ui::make<QPushButton>(Frame3, QStringLiteral("cmdAdd"), QStringLiteral("A&dd"));
    cmdAdd->setGeometry(tw(buttonsLeft + 1150, 1470, 1000, 345));
}

void ComputationScreen::offerRvsClearing()
{
    lblRVS->setToolTip(QStringLiteral("Double-click to remove the RVS"));
    computation::offerRvsClearing(rvsLabels(), QEvent::MouseButtonDblClick);
}

void ComputationScreen::buildOptionBoxes(Twips tw, int top, int width, int maximizeWidth)
{
    chkLate = ui::make<QCheckBox>(this, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkLate->setGeometry(tw(60, top, width, 285));
    chkRecompute = ui::make<QCheckBox>(this, QStringLiteral("chkRecompute"), QStringLiteral("&Refresh"));
    chkRecompute->setGeometry(tw(60, top + 330, width, 285));
    chkPackage = ui::make<QCheckBox>(this, QStringLiteral("chkPackage"), QStringLiteral("&Package"));
    chkPackage->setGeometry(tw(60, top + 660, width, 285));
    // "Maximize" stands where the package box does, on the hospitals that show it
    chkMaximize = ui::make<QCheckBox>(this, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(90, top + 660, maximizeWidth, 285));
    chkMaximize->hide();
}

void ComputationScreen::connectCaseControls(std::function<void(bool)> changeCase, bool quietCases, int mostDays)
{
    // A value set by the program runs the control's handling, and only when it really changes: the
    // toggled and text-changed signals carry exactly that.
    m_cases.connectTicks(
        this,
        [this, changeCase] {
            // Runs before the button is enabled, so a tick leaves slashing available even if
            // changeCase switched it off. Changes of days or type do not do this.
            changeCase(false);
            if (!cmdSlashing->isEnabled())
                cmdSlashing->setEnabled(true);
        },
        quietCases);
    // The true marks a change of days; ticks and type changes pass false. textChanged also covers
    // the up and down buttons, which write through setText.
    connect(txtDays, &QLineEdit::textChanged, this, [changeCase] { ui::guard([&] { changeCase(true); }); });
    connectDaysBox(this, txtDays, cmdDaysUp, cmdDaysDown, mostDays);
    connect(cmbType, &QComboBox::currentIndexChanged, this, [changeCase](int index) {
        // A combo box emptied or without a selection reports -1, which is no type to compute
        // under.
        if (index >= 0)
            ui::guard([&] { changeCase(false); });
    });
    // The package box can be used only while No is ticked. Listening to one option is enough, as
    // it toggles whichever of the two is clicked.
    connect(optPTB[0], &QRadioButton::toggled, this, [this] { chkPackage->setEnabled(optPTB[0]->isChecked()); });
    connect(chkRecompute, &QCheckBox::toggled, this, [this](bool on) {
        // Ticking sets the flag and unticking does not take it back; resetCommon clears it.
        if (on)
            blnRefreshSlashed = true;
    });
}

void ComputationScreen::setRuv(const QString &text)
{
    // An unchanged RUV keeps its amount and saves the database call. resetCommon clears both
    // labels together, so a later call with the same text still looks the amount up.
    if (lblRUV->text() == text)
        return;
    lblRUV->setText(text);
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetRVUPts"), {text});
    const double amount = r.Eof() ? 0 : db::toDouble(r.Fields(QStringLiteral("Amount")));
    // An RUV of zero or without a number shows a blank amount, whatever the query returned.
    if (values::val(text.trimmed()) != 0)
        lblAmt->setText(values::formatMask(amount, m_ruvAmountMask));
    else
        lblAmt->clear();
}

bool ComputationScreen::openSlashingScreen(const QString &admission, bool newCircularPatient)
{
    const QString form = app::hospital().SlashingForm.trimmed();
    cmdPrint34->setEnabled(true);
    // With slashing form "2" the save button is left as it was and no membership type is chosen
    // for the clerk.
    if (form != QLatin1String("2"))
        cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    // This has to come before the request is filled: choosing a type runs changeCase(false), and
    // the request should carry the type and case that result from it.
    if (form != QLatin1String("2") && cmbType->currentIndex() < 0 && cmbType->count() > 0)
        cmbType->setCurrentIndex(0); // runs the membership type's handling
    SlashingRequest request;
    request.admission = admission;
    request.caseCode = GetCase();
    // The type goes out counted from 1: the first entry is "1", and no selection, index -1,
    // becomes "0".
    request.medType = QString::number(cmbType->currentIndex() + 1);
    request.refresh = chkRecompute->isChecked();
    request.newCircularPatient = newCircularPatient;
    m_inModal = true;
    // The result goes back to the caller, which decides what to reload; unlike openModal, this
    // does not run afterModal().
    const bool reread = openSlashing(this, request);
    m_inModal = false;
    return reread;
}

void ComputationScreen::readRecord(ComputationRecord &r, const QString &admission) const
{
    // Takes a snapshot of the controls as they stand, so the grid and labels must be up to date
    // before the call. The case code is empty when no box is ticked.
    r.idNum = m_idNum.trimmed();
    r.admission = admission;
    readGrid(*geCompute, r);
    readDoctors(*geDoctor, r);
    r.ruvLabel = lblRUV->text().trimmed();
    r.rvsLabel = lblRVS->text();
    r.hospitalClaim = optPTB[1]->isChecked();
    r.lateTicked = chkLate->isChecked();
    r.packageTicked = chkPackage->isChecked();
    r.maximize = chkMaximize->isChecked();
    r.caseCode = GetCase();
}

void ComputationScreen::dumpTentative(const QString &idNumber, const QString &hospNum)
{
    // The namespace is named here for the same reason as in resetOptions.
    inpatient::dumpTentative(idNumber, hospNum, *geCompute, GetCase(), lblRVS->text(),
                             values::val(lblRUV->text().trimmed()));
    // This client alone also gets the computation marked as tentative, with the type counted from
    // 1 and the maximize choice.
    if (app::isClient(QStringLiteral("TWZ")))
        computationQueries::markTentative(app::cn(), m_idNum,
                                          app::hasSession() ? app::session().EmployeeCode() : QString(),
                                          QString::number(cmbType->currentIndex() + 1), chkMaximize->isChecked());
}

bool ComputationScreen::afterSave(computation::SaveOutcome outcome)
{
    // A stale record cannot be saved over, so the window closes without the exit question. The
    // false tells the caller that nothing was saved.
    if (outcome == computation::SaveOutcome::Stale) {
        m_record.refuseAsStale();
        blnNoExitPrompt = true;
        reject();
        return false;
    }
    // For other outcomes the window stays open with its entries, and leaving it still asks.
    if (outcome != computation::SaveOutcome::Saved)
        return false;
    blnSavedEntry = true;
    blnNoExitPrompt = true;
    if (blnCloseAfterSave)
        accept();
    // A request to stay open holds for one save: a caller sets blnCloseAfterSave to false
    // beforehand, and the next save closes the window again unless it is set once more.
    blnCloseAfterSave = true;
    return true;
}

void ComputationScreen::loadBill(const QString &billId, const QString &claimableId, bool erVisit,
                                 const std::function<void()> &totals)
{
    status(QStringLiteral("Computing Actual Charges..."));
    ClaimInfo &claim = ClaimInfo::instance();
    const bool computed = claim.BillSummary().Compute(
        billId, app::hasSession() ? app::session().EmployeeCode() : QString(), erVisit ? 2 : 1);
    // The grid takes the bill's charges only from a computation that succeeded.
    if (computed)
        showBill(*geCompute, claim.BillSummary());
    // An emergency-room visit gets its claimable amounts and totals even when the bill could not
    // be computed; an in-patient stay without a computed bill stops here. The totals come last
    // because they work on the filled grid.
    if (computed || erVisit) {
        fillClaimable(*geCompute, claimableId);
        totals();
    }
}

void ComputationScreen::showSavedComputation()
{
    const ClaimActual &a = ClaimInfo::instance().Charges().Actual();
    showSavedShares(*geCompute, a);
    // the saved code and RUV go in as they are stored
    setRuv(values::formatMask(a.RUV, QStringLiteral("#########")));
    lblRVS->setText(a.RVSCode);
}

// Chooses between the saved computation and a new one after a change of case, days or type. With
// nothing saved it computes at once. With a saved one it shows that when the case matches, and
// otherwise may ask the clerk first. Both ways end in the same totals.
void ComputationScreen::changeCaseType(bool roomOnly, moneyRules::CaseBand band, QRadioButton *cataractYes,
                                       const std::function<void(bool)> &computeAfresh,
                                       const std::function<void()> &totals)
{
    // While a record is being loaded the controls are set by the program, and those changes must
    // not start a computation.
    if (m_loading)
        return;
    // The band's number is the index: None is 0 and gives an empty text, A is 1 and gives
    // "Ordinary Case".
    static const char *texts[] = {"", "Ordinary Case", "Intensive Case", "Catastrophic Case",
                                  "Super Catastrophic Case"};
    const QString caseText = QString::fromLatin1(texts[int(band)]);
    geCompute->setCol(1);
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    bool newComputation = false;
    const auto showSaved = [this] {
        showSavedComputation();
        // Remembers that the saved figures were just put back, which lets the next change to
        // another case pass without a question.
        m_savedReloaded = true;
    };
    if (claim.Charges().Actual().Load(m_idNum)) {
        if (GetCase() == strSavedCaseType) {
            showSaved();
        } else if (m_savedReloaded) {
            showSaved();
            // Must follow showSaved(), which sets the flag again. With "I" saved, ticking B shows
            // the saved figures, C shows them once more without asking, and D then brings the
            // question. A No shows them again and sets the flag anew.
            m_savedReloaded = false;
        } else if (ui::msgBox(QStringLiteral("Do you want to compute under ") + caseText, ui::YesNo | ui::Question,
                              QStringLiteral("REMARKS")) == ui::Answer::Yes) {
            computeAfresh(roomOnly);
            newComputation = true;
        } else {
            showSaved();
        }
        m_savedShown = true;
    } else {
        // A cataract case without a saved computation skips slashing, so printing and saving are
        // opened here rather than by openSlashingScreen.
        if (cataractYes->isChecked()) {
            cmdSlashing->setEnabled(false);
            cmdPrint34->setEnabled(true);
            cmdSave->setEnabled(true);
        }
        computeAfresh(roomOnly);
        newComputation = true;
    }
    m_computedAfresh = newComputation;
    // Patient shares are written for new figures only; a saved computation brings its own through
    // showSavedShares.
    if (newComputation)
        writePatientShares(*geCompute, QStringLiteral("#########0.00"));
    geCompute->totalColumn(1, 5, 1);
    totals();
}

bool ComputationScreen::stayChecks()
{
    if (!confirmConfinementDays(strHospNum)) {
        // The clerk has already declined, so the exit question is skipped. The caller must stop on
        // false, as the window is closing.
        blnNoExitPrompt = true;
        reject();
        return false;
    }
    // ComputeOK() may show the late-submission reminder, so it is not asked when saved figures are
    // shown or billing did the computation. A bill closed yesterday gives false and ticks the box.
    if (!m_savedShown && !blnComputedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().trimmed().isEmpty())
        LoadAutomaticRUV(m_idNum);
    return true;
}

void ComputationScreen::openView(int report, bool tentative, const QVariantMap &extra)
{
    // Marks the report view as a modal window, in the same order as openModal: the flag is off
    // again before afterModal() runs.
    m_inModal = true;
    inpatient::openView(report, m_idNum, tentative, extra);
    m_inModal = false;
    afterModal();
}

void ComputationScreen::connectReportButtons(QLabel *name, QPushButton *list, std::function<bool()> erVisit)
{
    connect(cmdCharges, &QPushButton::clicked, this, [this, erVisit] {
        ui::guard([&] {
            ui::BusyCursor busy;
            status(QStringLiteral("Gathering Data..."));
            const QString employee = app::hasSession() ? app::session().EmployeeCode() : QString();
            // an emergency-room visit's charges come from the out-patient bill
            const bool visit = erVisit && erVisit() && !values::isAllDigits(m_idNum.trimmed());
            // The clearing call goes first, with the same admission and employee as the filling
            // call, so that it does not remove what the report is about to read.
            app::cn().Call(QStringLiteral("Medic_ChargesClearTable"), {m_idNum, employee});
            app::cn().Call(visit ? QStringLiteral("Medic_ChargesPatientOP") : QStringLiteral("Medic_ChargesPatient"),
                           {m_idNum, employee});
            status(QStringLiteral("Generating Report"));
            openView(1, false);
            status(QString());
        });
    });
    connect(cmdMedItems, &QPushButton::clicked, this, [this, name] {
        ui::guard([&] {
            status(QStringLiteral("Generating Report"));
            // The label is read at the click, so the report carries the name of the patient shown
            // at that time.
            openView(66, false, {{QStringLiteral("PatientName"), name->text()}});
            status(QString());
        });
    });
    // The button pointers are copied here, so the dialog buttons must have been built already. The
    // admission, in contrast, is read at each click.
    const std::pair<QPushButton *, screens::Name> dialogs[] = {
        {cmdDx, screens::frmDiagnosis}, {cmdOP, screens::frmProcedures}, {list, screens::frmListOtherHospital}};
    for (const auto &[button, screen] : dialogs)
        connect(button, &QPushButton::clicked, this, [this, screen] {
            ui::guard([&] { openModal(screen, {{QStringLiteral("IdNum"), m_idNum}}); });
        });
}

} // namespace inpatient
