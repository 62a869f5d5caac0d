/*
 * Runs the claim entry screen: it fills the boxes and grids for one id number, lets the clerk edit
 * them and writes them back. Loading tries a saved claim first, then an admission, then an
 * outpatient record, and ends with a blank new filing. Saving and both print buttons go through
 * writeClaim, which copies the screen into the shared ClaimInfo object, saves that, and then
 * writes some columns of its own. The box for the id number reads NEW until the first successful
 * save puts the drawn number there and in m_idNum. Look-ups load shared singletons, so their
 * results must be read before the next look-up.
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

// Loaded charges and the totals row share this mask, and cellAmount later reads the same text back
// for the save, so a change here affects both directions.
const QString LoadedAmount = QStringLiteral("#########0.00");

// The doctors grid's rows of the physicians, surgeons and anaesthetists in list order.
constexpr int PhysicianRows[] = {1, 4};
// Each of these tables is indexed without a range check in doctorRows, so its length must agree
// with the counts returned there: two physicians, four surgeons and four anaesthetists.
constexpr int SurgeonRows[] = {2, 5, 7, 9};
constexpr int AnesthesiologistRows[] = {3, 6, 8, 10};

db::Connection &cn()
{
    return app::cn();
}

QString employeeCode()
{
    return app::session().EmployeeCode();
}

using entry::choose;
using entry::chosen;

// A charge or fee cell as the save reads it: the number it begins with, at the centavo.
values::Money cellAmount(const QString &cell)
{
    return values::Money::fromDouble(values::val(cell));
}

// A "Date Performed" cell that the save converts; a text that is no date stops the save.
QDateTime performedDate(const QString &cell)
{
    const std::optional<QDateTime> d = entry::performedDateTime(cell);
    if (!d)
        throw std::runtime_error(
            QStringLiteral("Date Performed \"%1\" is not a date (mm/dd/yyyy).").arg(cell.trimmed()).toStdString());
    return *d;
}

QString dateText(const QDateTime &d)
{
    // Both an invalid date and the stored value for "no date" become an empty cell; otherwise the
    // month comes first, the order that performedDate's message asks for.
    return d.isValid() && !values::isNoDate(d.date()) ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

// ---- construction --------------------------------------------------------------------------

frmDirect::frmDirect(QWidget *parent)
    : ClaimScreen(parent, {QStringLiteral("Are you sure to exit?"), QStringLiteral("MESSAGE")})
{
    setObjectName(QStringLiteral("frmDirect"));
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
    buildLayout();
    connectHandlers();
}

// ---- keyboard, tabs and closing ----------------------------------------------------------

bool frmDirect::eventFilter(QObject *watched, QEvent *event)
{
    entry::tabBarEvent(stMed, watched, event, entry::TabBarClick::OnlyChangesPage, [this] { stMed_GotFocus(); });
    // Focus reaching any relationship button, by keyboard or mouse, runs the copying; optRel_Click
    // itself decides by the first button whether there is anything to copy.
    if (event->type() == QEvent::FocusIn && std::find(optRel.begin(), optRel.end(), watched) != optRel.end())
        ui::guard([&] { optRel_Click(); });
    entry::selectTextOnFocus(watched, event);
    // Leaving the member number looks it up as Enter does, once for each number typed.
    if (entry::leftByClerk(watched, event, txtMemNumber) && txtMemNumber->text() != m_memberLookedUp)
        ui::guard([&] { txtMemNumber_Enter(); });
    if (entry::countKeyRefused(watched, event, txtAmount) || entry::typedIntoChoiceList(watched, event, cmbType))
        return true; // a refused key; the type changes only by choosing from the list
    // Keys other than Enter, and all remaining events, go on to the base form; from here down the
    // event is known to be Enter.
    if (!entry::enterPressed(event))
        return ui::Form::eventFilter(watched, event);
    // A box with an entry in this list runs its own handler, which also decides where the focus
    // goes. Enter anywhere else acts like Tab and moves to the next widget.
    if (!entry::enterInto(watched, event,
                          {{txtMemNumber, [this] { txtMemNumber_Enter(); }},
                           {txtMember[3], [this] { txtMember_Enter(3); }},
                           {txtMember[6], [this] { txtMember_Enter(6); }},
                           {txtEmplrNumber, [this] { txtEmplrNumber_Enter(); }},
                           {txtPatInfo[5], [this] { txtPatInfo_Enter(5); }},
                           {txtAdmDx, [this] { geDx->setFocus(); }},
                           {dtTransaction, [this] { dtTransaction_Enter(); }}}))
        ui::guard([&] { focusNextChild(); });
    // Enter is used up in both cases, so the watched widget does not receive it as well.
    return true;
}

void frmDirect::done(int result)
{
    // Accepting and rejecting the dialog both arrive here, so a refusal by Form_QueryUnload keeps
    // the screen open whichever way it was being closed.
    if (!Form_QueryUnload())
        return;
    // Set before the base call, so that whatever runs during the closing finds the question
    // already answered.
    m_closingWithoutQuestion = true;
    ui::Form::done(result);
}

void frmDirect::cmbType_Click()
{
    // The number label follows the type for every client. The transmittal frame is for client TWZ
    // alone, where the third button changes its meaning with the type: "Self Employed" for SSS,
    // "Indigent" for GSIS, and no frame for other types.
    const QString type = cmbType->currentText();
    lblMember0->setText(type + QStringLiteral(" #"));
    if (!app::isClient(QStringLiteral("TWZ")))
        return;
    fraTrans->setTitle(type + QStringLiteral(" - Transmittal Category"));
    if (type.trimmed() == QLatin1String("SSS")) {
        optOptions[2]->setText(QStringLiteral("Self Employed"));
        fraTrans->setVisible(true);
    } else if (type.trimmed() == QLatin1String("GSIS")) {
        optOptions[2]->setText(QStringLiteral("Indigent"));
        fraTrans->setVisible(true);
    } else {
        fraTrans->setVisible(false);
    }
}

void frmDirect::optRel_Click()
{
    if (!optRel[0]->isChecked())
        return;
    // With the first relationship button checked, the patient's data serve as the member's. Each
    // pair is a patient box and its member box, for example {5, 3} for the zip code and {6, 4} for
    // the town. A member box that already has text keeps it.
    const std::pair<int, int> copies[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 7}, {9, 8}};
    for (const auto &[patient, member] : copies)
        if (txtMember[size_t(member)]->text().isEmpty())
            txtMember[size_t(member)]->setText(txtPatInfo[size_t(patient)]->text());
}

void frmDirect::UpDownAge_Click(int step)
{
    const double age = values::val(txtPatInfo[7]->text());
    // A step down at 0 does nothing, while a step down from 1 still gives 0.
    if (step < 0 && age <= 0)
        return;
    txtPatInfo[7]->setText(values::plainNumber(age + step));
}

void frmDirect::optTBDots_Click()
{
    // No is derived from Yes, so a state with neither button chosen ends as No.
    optTBDotsNo->setChecked(!optTBDotsYes->isChecked());
    stMed->setTabVisible(4, false);
}

void frmDirect::geCharges_Totals()
{
    // Rows 1 to 5 of each of the three amount columns are added up and row 6 receives the sum.
    // Cells of 100.00 and 250.50 with three zeros give 350.50. Row 6 stays outside the sum, so
    // running this repeatedly does not change the result.
    for (int c = 1; c <= 3; ++c) {
        values::Money total;
        for (int r = 1; r <= 5; ++r)
            total += cellAmount(geCharges->cellText(r, c));
        geCharges->setCellText(6, c, values::formatMask(total, LoadedAmount));
    }
}

void frmDirect::dtTransaction_Enter()
{
    // The item carries the date twice: as text for the clerk and as a QDate under UserRole, which
    // transactionDates reads back without parsing. Duplicates are not filtered, so a date entered
    // twice counts as two sessions on the waiver.
    auto *item = new QListWidgetItem(dtTransaction->date().toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
    item->setData(Qt::UserRole, dtTransaction->date());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void frmDirect::cmdDelete_Click()
{
    // Counting down keeps the remaining indexes right while items are removed. takeItem hands the
    // item over to the caller, hence the delete.
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked)
            delete lstTransDates->takeItem(i);
}

QList<QDate> frmDirect::transactionDates() const
{
    QList<QDate> dates;
    for (int i = 0; i < lstTransDates->count(); ++i)
        dates << lstTransDates->item(i)->data(Qt::UserRole).toDate();
    return dates;
}

// ---- opening -------------------------------------------------------------------------------

void frmDirect::startUp()
{
    // 1. At the top of the screen, centred.
    placeAtTop();

    // 2. The screen state.
    m_saved = false;
    // An empty value here means that no member number has been looked up yet; eventFilter compares
    // the box with it when the clerk leaves the number.
    m_memberLookedUp.clear();
    // A type chosen for an earlier unsaved filing must not reach the next one.
    m_pendingAdmType.reset();
    m_firstTabEvent = true;
    lblStatus->clear();

    // 3. The grids; 4. the waiver layout of the chosen kind with its data.
    setUpGrids();
    // This also queries the stored waiver data, so m_idNum must be set before startUp runs.
    // Without a chosen button the first kind is used.
    optWaiver_Click(waiverOption());

    // 5. The membership types, the first one chosen.
    listMembershipTypes(lblMember0);

    // 6. Medical records' diagnoses.
    cmdMedDiag->setEnabled(entry::hasMedicalRecordsDiagnosis(m_idNum));

    // 7. The claim, or a new filing.
    if (m_idNum != QLatin1String("NEW")) {
        // The membership types must be listed by now, because showing a stored claim selects its
        // type in that list; the transmittal category below in turn depends on the type selected.
        LoadInfo(m_idNum);
        LoadAdmSolvantaType();
        LoadSaveTBDots(QStringLiteral("A"), m_idNum);
        if (app::isClient(QStringLiteral("TWZ"))) {
            Medic_GetTransmittalCategory(m_idNum.trimmed(), cmbType->currentText().trimmed());
            fraTrans->setVisible(true);
        }
    } else {
        showNewFiling();
    }

    // 8. The first tab; 9. the payee and pay options of client ZPOF.
    entry::openFirstPage(stMed, [this] { stMed_Click(0); });
    m_firstTabEvent = true;
    if (app::isClient(QStringLiteral("ZPOF"))) {
        ZPOF[0]->setVisible(true);
        ZPOF[1]->setVisible(true);
    }
}

void frmDirect::showNewFiling()
{
    // The leading space is harmless to the test in isNewFiling, which trims the text before
    // comparing it with NEW.
    txtPatInfo[0]->setText(QStringLiteral(" NEW"));
    txtPatInfo[1]->setText(QStringLiteral(" NEW"));
    // The clock is read once, so that admission and discharge start out as the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    dtpAdm->setDate(now.date());
    dtpDcr->setDate(now.date());
    dpAdmTime->setTime(now.time());
    dpDcrTime->setTime(now.time());
}

// ---- code letters ------------------------------------------------------------------------

entry::DoctorRows frmDirect::doctorRows()
{
    // k counts from 1 within a role: the second surgeon reads SurgeonRows[1] and so sits in grid
    // row 5. Loading and saving both use this mapping, which is what brings each doctor back to
    // the row he was read from.
    return {[](entry::ClaimRole role, int k) {
                const int *rows = role == entry::ClaimRole::Physician ? PhysicianRows
                                  : role == entry::ClaimRole::Surgeon ? SurgeonRows
                                                                      : AnesthesiologistRows;
                return rows[k - 1];
            },
            {2, 4, 4},
            {2, 4, 4}};
}

// ---- loading -------------------------------------------------------------------------------

void frmDirect::LoadInfo(const QString &idNum)
{
    // The saved claim comes first, so that what a clerk has already entered takes precedence over
    // the hospital's own record. The two patient look-ups leave their record in the shared
    // clsPatient object, from which prefill reads it.
    if (ClaimInfo::instance().Load(idNum)) {
        loadSavedClaim();
        return;
    }
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    patient.Admission().OpenAdmission(idNum);
    if (patient.Admission().Found()) {
        prefill(true);
        return;
    }
    if (patient.OutPatient().OpenOutPatient(idNum)) {
        prefill(false);
        return;
    }
    // An unknown number ends as a new filing. m_idNum still holds that number, but the box reads
    // NEW, so the first save draws a fresh number and replaces m_idNum with it.
    showNewFiling();
}

void frmDirect::fillMemberBoxes()
{
    entry::showMember(memberBoxes(), ClaimInfo::instance().Member());
    // The number now shown counts as looked up, so leaving the box unchanged does not start a
    // second look-up.
    m_memberLookedUp = txtMemNumber->text();
}

void frmDirect::loadSavedClaim()
{
    ClaimInfo &claim = ClaimInfo::instance();
    txtPatInfo[0]->setText(claim.IdNum);
    txtPatInfo[1]->setText(claim.HospitalNumber);
    dtpAdm->setDate(claim.AdmissionDate.date());
    dpAdmTime->setTime(claim.AdmissionDate.time());
    const QString discharge = claim.DischargeDate();
    // This text marks a claim without a discharge date. The admission date is shown in its place
    // and the discharge time box is left as it stands.
    if (discharge == QLatin1String("01/01/1900")) {
        dtpDcr->setDate(claim.AdmissionDate.date());
    } else {
        const QDateTime d = values::parseDateTime(discharge);
        dtpDcr->setDate(d.date());
        dpDcrTime->setTime(d.time());
    }
    // A stored type without a list entry selects none; the save then keeps the stored code. A
    // condition not stored chooses none.
    entry::showStoredPatient(claimBoxes(), claim, true);
    if (entry::conditionIndex(claim.Condition) < 0)
        choose(optCondition, -1);
    // The copying needs the patient boxes to be filled, which showStoredPatient has just done. It
    // is skipped for a stored relationship that matches no button.
    if (entry::relationshipIndex(claim.Relationship) >= 0)
        optRel_Click();
    entry::showStoredMember(memberBoxes(), claim.Member(), optRel[0]->isChecked());
    m_memberLookedUp = txtMemNumber->text(); // leaving the stored number unchanged looks nothing up

    // A stored count is used when the hospital allows editing it and it is at least 1; otherwise
    // the days are worked out from the two date boxes, which must therefore be set before this. A
    // stored 3 shows 3, a stored 0 shows the calculated days.
    const int stored = app::hospital().IsAllowEditPatientDays ? GetSavedPatientDays(m_idNum) : 0;
    txtDays->setText(QString::number(stored >= 1 ? stored : entry::calendarDays(dtpAdm->date(), dtpDcr->date())));

    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    DiagnosisList &list = claim.Diagnosis().FinalList();
    // Grid rows and diagnosis lines both count from 1. Lines past the fifth are not shown, and the
    // save does not touch them in the list either.
    for (int i = 1; i <= std::min(list.Count(), 5); ++i) {
        geDx->setCellText(i, 1, list.Item(i).Text);
        geDx->setCellText(i, 2, list.Item(i).ICDCode);
    }

    ClaimAmounts &a = claim.Charges().Amounts();
    if (a.Load(m_idNum)) {
        // The outer index is the grid column less one, in the order actual, hospital, patient; the
        // inner one is the row less one. ActualDrugs, at [0][1], therefore goes to row 2, column
        // 1. LoadSaveInfo lists the same fields in another order, so a new row has to be added in
        // both.
        const values::Money cells[3][5] = {
            {a.ActualRoomBoard, a.ActualDrugs, a.ActualXrayLab, a.ActualOR, a.ActualOutside},
            {a.HospitalRoomBoard, a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR, a.HospitalOutside},
            {a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR, a.PatientOutside}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                geCharges->setCellText(r + 1, c + 1, values::formatMask(cells[c][r], LoadedAmount));
    }
    // Runs even when no amounts were loaded, so that the totals row is filled in that case too.
    geCharges_Totals();

    // Doctors past the grid's rows are not shown; the save leaves them as stored.
    entry::showStoredDoctors(*geDoctors, claim, doctorRows(), &dateText);
}

void frmDirect::prefill(bool admission)
{
    // The caller must have opened the matching record successfully, since this reads the shared
    // patient object without checking that it was found.
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    const PatientLib::PatientPerson &p = admission ? patient.Admission().Patient : patient.OutPatient().Patient;
    txtPatInfo[0]->setText(admission ? patient.Admission().IDNumber : patient.OutPatient().IDNumber);
    txtPatInfo[1]->setText(admission ? patient.Admission().HospitalNumber : patient.OutPatient().HospitalNumber);
    const QDateTime admitted = admission ? patient.Admission().AdmissionDate : patient.OutPatient().AdmissionDate;
    dtpAdm->setDate(admitted.date());
    dpAdmTime->setTime(admitted.time());
    // Without a recorded discharge the box gets today's date at midnight.
    const QString discharge = mdlMembers::LoadDischargeDate(m_idNum);
    const QDateTime d =
        discharge.isEmpty() ? QDateTime(QDate::currentDate(), QTime(0, 0)) : values::parseDateTime(discharge);
    dtpDcr->setDate(d.date());
    dpDcrTime->setTime(d.time());
    // On a prefilled claim the clerk cannot change the discharge date; the time box is not locked
    // here.
    dtpDcr->setEnabled(false);

    // When the call reports true, the number now in the member box is noted as looked up, and
    // leaving it unchanged starts no look-up.
    if (entry::showPrefilledPatient(claimBoxes(), p, m_idNum, -1, 0, std::nullopt))
        m_memberLookedUp = txtMemNumber->text();
    if (admission)
        txtAdmDx->setText(patient.Admission().History.AdmittingDiagnosis);
}

// ---- claim flags ---------------------------------------------------------------------------

void frmDirect::LoadSaveTBDots(const QString &mode, const QString &idNum)
{
    // Mode "A" reads the flag and any other mode writes it. When no flag is found, the buttons
    // keep their present state.
    if (mode == QLatin1String("A")) {
        const std::optional<bool> flag = directQueries::tbDotsFlag(cn(), idNum);
        if (!flag)
            return;
        (*flag ? optTBDotsYes : optTBDotsNo)->setChecked(true);
        stMed->setTabVisible(4, false);
        return;
    }
    // The Yes button alone decides what is stored, so a state with neither button chosen is
    // written as false.
    directQueries::setTBDotsFlag(cn(), idNum, optTBDotsYes->isChecked());
}

void frmDirect::Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType)
{
    // Shown first and hidden again below for any type other than SSS and GSIS. The stored letter
    // is read in either case.
    fraTrans->setVisible(true);
    fraTrans->setTitle(cmbType->currentText() + QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        optOptions[2]->setText(QStringLiteral("Indigent"));
    else
        fraTrans->setVisible(false);
    const entryQueries::PatientColumns c = entryQueries::patientColumns(cn(), idNum);
    if (!c.found)
        return;
    const QString stored = c.transMemberType;
    if (stored == QLatin1String("E"))
        optOptions[0]->setChecked(true);
    else if (stored == QLatin1String("P"))
        optOptions[1]->setChecked(true);
    else if (stored == QLatin1String("S") || stored == QLatin1String("I"))
        optOptions[2]->setChecked(true);
}

void frmDirect::UpdateTransmittalCategory(const QString &idNum)
{
    // The third category has two possible letters, S and I, so the membership type is passed along
    // with the state of the first two buttons.
    entryQueries::setTransMemberType(cn(), idNum,
                                     entry::transmittalCategory(optOptions[0]->isChecked(), optOptions[1]->isChecked(),
                                                                cmbType->currentText().trimmed()));
}

// A new filing's type, stored with the filing's first save under the number it has just drawn.
void frmDirect::UpdateSolvantaType(const QString &idNum, const QString &code)
{
    admittingTypeShown.store(cn(), idNum, code);
}

void frmDirect::LoadAdmSolvantaType()
{
    const entry::AdmittingType type = admittingTypeShown.load(cn(), m_idNum.trimmed());
    txtMedCode->setText(type.code);
    txtMedDescription->setText(type.description);
}

int frmDirect::GetSavedPatientDays(const QString &idNum)
{
    // The found mark is not examined here; loadSavedClaim treats a result below 1 as no stored
    // count.
    return entryQueries::patientColumns(cn(), idNum.trimmed()).patientDays;
}

// ---- saving --------------------------------------------------------------------------------

bool frmDirect::isNewFiling() const
{
    // The box decides, not m_idNum: after an unsuccessful search m_idNum still holds the number
    // asked for while the box already reads NEW.
    return txtPatInfo[0]->text().trimmed() == QLatin1String("NEW");
}

void frmDirect::LoadSaveInfo()
{
    // Copies the screen into the shared ClaimInfo object; the claim itself is stored by the Save
    // call that follows in writeClaim. Call this inside saveClaim's callback, since a cell may be
    // refused with an exception.
    ClaimInfo &claim = ClaimInfo::instance();
    // For a new filing this puts the text NEW into the claim. After Save, writeClaim reads the
    // drawn number from the same field.
    claim.IdNum = txtPatInfo[0]->text().trimmed();
    claim.HospitalNumber = txtPatInfo[1]->text().trimmed();
    claim.AdmissionDate = QDateTime(dtpAdm->date(), dpAdmTime->time());
    // The discharge is passed as text with a 24-hour clock, so half past two in the afternoon goes
    // in as 14:30:00.
    claim.setDischargeDate(dtpDcr->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') +
                           dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")));
    entry::transferPatient(claimBoxes(), txtAdmDx, claim,
                           {optPTBYes->isChecked() && !optPTBNo->isChecked(), true, false});

    DiagnosisList &dx = claim.Diagnosis().FinalList();
    // All five grid rows are transferred, blank ones included. With two lines in the list, rows 1
    // and 2 overwrite them and rows 3 to 5 are added; writeClaim drops the empty lines once the
    // claim is saved.
    for (int i = 1; i <= 5; ++i) {
        if (dx.Count() < i) {
            dx.Add(i, geDx->cellText(i, 1), QString());
            dx.Item(i).ICDCode = geDx->cellText(i, 2);
        } else {
            dx.Item(i).Text = geDx->cellText(i, 1);
            dx.Item(i).ICDCode = geDx->cellText(i, 2);
        }
    }

    ClaimAmounts &a = claim.Charges().Amounts();
    auto charge = [this](int row, int col) { return cellAmount(geCharges->cellText(row, col)); };
    // Pointers let one loop fill all fifteen fields. The order here is hospital, patient, actual,
    // and gridColumn translates it to the grid's columns 2, 3 and 1: for c = 2 and r = 0 the cell
    // in row 1, column 1 goes to ActualRoomBoard. The totals in row 6 are not read, as they are
    // derived.
    values::Money *columns[3][5] = {
        {&a.HospitalRoomBoard, &a.HospitalDrugs, &a.HospitalXrayLab, &a.HospitalOR, &a.HospitalOutside},
        {&a.PatientRoomBoard, &a.PatientDrugs, &a.PatientXrayLab, &a.PatientOR, &a.PatientOutside},
        {&a.ActualRoomBoard, &a.ActualDrugs, &a.ActualXrayLab, &a.ActualOR, &a.ActualOutside}};
    const int gridColumn[3] = {2, 3, 1};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            *columns[c][r] = charge(r + 1, gridColumn[c]);

    // performedDate throws on a text that is no date. This step comes before the case type below
    // and before Save, so such an exception leaves LoadSaveInfo ahead of both writes.
    entry::transferDoctors(*geDoctors, claim, doctorRows(),
                           {&cellAmount, &performedDate, QDateTime(values::ZeroDate, QTime(0, 0)),
                            QDateTime(values::ZeroDate, QTime(0, 0)), false});

    // A new filing's case type waits for its number (writeClaim).
    if (!isNewFiling())
        entryQueries::setComputationCaseType(cn(), m_idNum, entry::caseOf(claimBoxes()));
}

ClaimColumnsWritten frmDirect::claimColumnsWritten() const
{
    // Names the columns that writeClaim sets directly, besides what ClaimInfo saves, together with
    // how their values are compared. The conditions must stay in step with the writes there: a
    // further column written in writeClaim needs an entry here.
    ClaimColumnsWritten written;
    written.patient.push_back({QStringLiteral("isTBDotsPatient"), db::Compare::Number});
    if (app::hospital().IsAllowEditPatientDays)
        written.patient.push_back({QStringLiteral("PatientDays"), db::Compare::Number});
    if (app::isClient(QStringLiteral("TWZ")))
        written.patient.push_back({QStringLiteral("TransMemberType"), db::Compare::Text});
    written.actual.push_back({QStringLiteral("CaseType"), db::Compare::Text});
    return written;
}

bool frmDirect::writeClaim(std::optional<int> patientDays, bool category, bool afterSave)
{
    ClaimInfo &claim = ClaimInfo::instance();
    // Decided once, before anything is written, because the number box and m_idNum change at the
    // end of a first save.
    const bool isNew = isNewFiling();
    // The drawn number is kept in a local variable until the whole save has succeeded. After a
    // failure the box still reads NEW and m_idNum is unchanged, so the next attempt is again
    // treated as a new filing.
    QString idNum = m_idNum;
    const bool stored = saveClaim(lblStatus, entry::FailureShown::AsError, [&] {
        // A new filing starts from an empty record: nothing of the claim last loaded stays.
        if (isNew)
            claim.clear();
        // Must follow the clearing, which would otherwise wipe out what the screen has just
        // supplied, and must precede Save, which stores it.
        LoadSaveInfo();
        claim.Save();
        // The number exists only after Save, so the case type that LoadSaveInfo skipped for a new
        // filing is written here.
        if (isNew) {
            idNum = claim.IdNum;
            entryQueries::setComputationCaseType(cn(), idNum, entry::caseOf(claimBoxes()));
        }
        // Comes after Save because the blank lines that LoadSaveInfo put in the list have to be
        // stored before they can be dropped.
        entryQueries::dropEmptyDiagnosisLines(cn(), idNum);
        LoadSaveTBDots(QStringLiteral("B"), idNum);
        // An absent count leaves the stored days alone; both print buttons call it this way.
        if (patientDays)
            entryQueries::setPatientDays(cn(), idNum.trimmed(), *patientDays);
        if (category && app::isClient(QStringLiteral("TWZ")))
            UpdateTransmittalCategory(idNum);
        if (afterSave)
            claim.AfterSave(idNum, employeeCode());
        // A type chosen before the filing had a number was kept in m_pendingAdmType and is stored
        // now, under the drawn number.
        if (isNew && m_pendingAdmType)
            UpdateSolvantaType(idNum.trimmed(), *m_pendingAdmType);
    });
    if (!stored)
        return false;
    if (isNew) {
        // From now on the screen updates the filing it has made.
        m_idNum = idNum;
        txtPatInfo[0]->setText(idNum);
        m_pendingAdmType.reset();
    }
    return true;
}

void frmDirect::cmdSave_Click()
{
    std::optional<int> days;
    // A refusal ends the click before anything is written, with the screen still open for
    // correction.
    if (!daysToStore(QStringLiteral("Unable to save. Please check "), days))
        return;
    if (!writeClaim(days, true, false))
        return;
    lblStatus->clear();
    // Has to be set before accept, which leads to done and its closing check.
    m_saved = true;
    accept();
}

// ---- look-ups ------------------------------------------------------------------------------

void frmDirect::txtMemNumber_Enter()
{
    // Noted before the look-up, even if the number turns out to be unknown. The setFocus calls
    // below take the focus out of the box, and eventFilter would otherwise look up the same number
    // a second time.
    m_memberLookedUp = txtMemNumber->text();
    if (ClaimInfo::instance().Member().Load(txtMemNumber->text())) {
        fillMemberBoxes();
        txtEmplrNumber->setFocus();
        return;
    }
    dtpBday->setFocus();
    // For an unknown member the boxes of the previous one are emptied, except the employer's name
    // and address in 5 and 6. When the patient is the member, the boxes stay, since they may hold
    // the patient's own data.
    if (!optRel[0]->isChecked())
        for (int i : {0, 7, 8, 1, 2, 3, 4})
            txtMember[size_t(i)]->clear();
}

void frmDirect::cmdMemberList_Click()
{
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // The list box counts from 0 and the type list from 1, so the third entry, index 2, is
    // Item(3). This relies on both being in the same order. With nothing selected the position is
    // 0 and the picker gets an empty type code.
    const int position = cmbType->currentIndex() + 1;
    const QString typeCode =
        position >= 1 && position <= types.Count() ? QString::number(types.Item(position).Code) : QString();
    const QString key = MemberPicker::instance().Pick(QString(), typeCode);
    if (key.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    if (ClaimInfo::instance().Member().Load(key))
        fillMemberBoxes();
}

void frmDirect::txtMember_Enter(int index)
{
    // Box 3 is the zip code: a known one fills in the town, an unknown one opens the picker, and
    // the focus moves on to the employer number either way. Enter in box 6, the employer's
    // address, turns to the second page.
    if (index == 3) {
        if (ZipLookup::instance().Find(txtMember[3]->text()))
            txtMember[4]->setText(ZipLookup::instance().Town());
        else
            cmdMemFindZip_Click();
        txtEmplrNumber->setFocus();
    } else if (index == 6) {
        stMed->setCurrentIndex(1);
    }
}

void frmDirect::cmdMemFindZip_Click()
{
    const QString zip = ZipPicker::instance().Pick(QString());
    // Closing the picker without a choice leaves both zip code and town as they were.
    if (zip.isEmpty())
        return;
    txtMember[3]->setText(zip);
    if (ZipLookup::instance().Find(zip))
        txtMember[4]->setText(ZipLookup::instance().Town());
}

void frmDirect::txtEmplrNumber_Enter()
{
    const QString number = txtEmplrNumber->text();
    if (number.trimmed().isEmpty()) {
        focusNextChild();
        return;
    }
    // This employer object belongs to the claim's member, so a successful look-up changes the
    // claim being edited and not just the boxes.
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(number)) {
        txtEmplrNumber->setText(employer.EmployerNumber);
        txtMember[5]->setText(employer.EmployerName);
        txtMember[6]->setText(employer.EmployerAddress);
        txtMember[6]->setFocus();
        return;
    }
    // An unknown number stays in its box, while the name and address of the previous employer are
    // cleared so that the clerk can type the new ones.
    txtMember[5]->clear();
    txtMember[6]->clear();
    txtMember[5]->setFocus();
}

void frmDirect::cmdEmployerList_Click()
{
    const QString key = EmployerPicker::instance().Pick();
    if (key.isEmpty()) {
        cmdEmployerList->setFocus();
        return;
    }
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(key)) {
        txtEmplrNumber->setText(employer.EmployerNumber);
        txtMember[5]->setText(employer.EmployerName);
        txtMember[6]->setText(employer.EmployerAddress);
    }
}

void frmDirect::txtPatInfo_Enter(int index)
{
    if (index != 5)
        return;
    if (!ZipLookup::instance().Find(txtPatInfo[5]->text())) {
        // The picker's handler fills in the town and moves the focus itself, so nothing further is
        // done after it.
        cmdFindZip_Click();
        return;
    }
    txtPatInfo[6]->setText(ZipLookup::instance().Town());
    focusNextChild(); // past the zip list button
    focusNextChild();
}

void frmDirect::cmdFindZip_Click()
{
    const QString zip = ZipPicker::instance().Pick(txtPatInfo[5]->text().trimmed());
    if (zip.isEmpty())
        return;
    txtPatInfo[5]->setText(zip);
    if (ZipLookup::instance().Find(zip)) {
        txtPatInfo[6]->setText(ZipLookup::instance().Town());
        focusNextChild();
    }
}

void frmDirect::doctorFill(int row)
{
    // Reads whichever doctor the shared look-up found last, so a successful Find must come
    // directly before this call.
    DoctorLookup &master = DoctorLookup::instance();
    // While this row is being edited, the open editor holds its own text; it is set as well so
    // that it agrees with the cell.
    if (geDoctors->Row() == row && geDoctors->editing())
        geDoctors->setEditText(master.DoctorCode());
    geDoctors->setCellText(row, 1, master.DoctorCode());
    geDoctors->setCellText(row, 2, master.DoctorName());
}

void frmDirect::clearDoctorRow(int row)
{
    if (geDoctors->Row() == row && geDoctors->editing())
        geDoctors->setEditText(QString());
    // The whole row goes, not just the code, so that no name, date or fee stays behind without its
    // doctor. Column 0 is left alone.
    for (int c = 1; c < geDoctors->Cols(); ++c)
        geDoctors->setCellText(row, c, QString());
    geDoctors->setCol(1);
}

void frmDirect::geDoctors_KeyPress(int &key)
{
    // Acts on Enter (key 13) in the code column and nowhere else.
    if (key != 13 || geDoctors->Col() != 1)
        return;
    const int row = geDoctors->Row();
    // During editing the typed text is still in the editor, and the cell may hold the earlier
    // code.
    const QString typed = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, 1);
    if (typed.isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    DoctorLookup &master = DoctorLookup::instance();
    // A code that is known is taken as typed; otherwise the picker opens with the typed text. A
    // cancelled picker gives an empty code and leaves the row unchanged. The second Find makes the
    // chosen doctor the current one for doctorFill.
    const QString code = master.Find(typed) ? typed : DoctorPicker::instance().Pick(typed);
    if (!code.isEmpty() && master.Find(code))
        doctorFill(row);
}

void frmDirect::geDoctors_LeaveCell()
{
    if (geDoctors->Col() != 1)
        return;
    const int row = geDoctors->Row();
    const QString typed = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, 1);
    // Leaving an empty code cell does nothing, whereas Enter on it clears the row.
    if (typed.isEmpty())
        return;
    DoctorLookup &master = DoctorLookup::instance();
    const QString code = master.Find(typed) ? typed : DoctorPicker::instance().Pick(typed);
    if (code.isEmpty()) {
        // After a cancelled picker the cursor returns to the unknown code. The move waits for the
        // event loop, so that the grid first finishes leaving the cell and does not override it.
        // With geDoctors as the context object, the call is dropped if the grid is destroyed in
        // the meantime.
        QTimer::singleShot(0, geDoctors, [this, row] {
            geDoctors->setRow(row);
            geDoctors->setCol(1);
        });
        return;
    }
    if (master.Find(code))
        doctorFill(row);
}

void frmDirect::geDoctors_LookupRequest()
{
    const int row = geDoctors->Row();
    const QString current = geDoctors->editing() ? geDoctors->editText() : geDoctors->cellText(row, geDoctors->Col());
    // A request from an empty cell in a row that still has a code clears the row instead of
    // opening the list. This is the case when the clerk has emptied the code in the editor and the
    // cell below it still holds the old one.
    if (current.isEmpty() && !geDoctors->cellText(row, 1).isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    const QString code = DoctorPicker::instance().Pick(QString());
    if (!code.isEmpty() && DoctorLookup::instance().Find(code))
        doctorFill(row);
}

void frmDirect::cmdHelp_Click()
{
    // Closing that screen without a choice yields no code, and the boxes stay as they are. A
    // chosen type is stored at once through cmdUpdateSolvanta_Click, without waiting for the claim
    // to be saved, unless the filing is new.
    const screenRequests::Result picked = screenRequests::open({screens::frmMedType, {}, true});
    const QString code = picked.values.value(QStringLiteral("PHICCode")).toString();
    if (code.trimmed().isEmpty())
        return;
    txtMedCode->setText(code);
    txtMedDescription->setText(picked.values.value(QStringLiteral("PHICDescription")).toString());
    cmdUpdateSolvanta_Click();
}

void frmDirect::cmdUpdateSolvanta_Click()
{
    const QString code = txtMedCode->text().trimmed().toUpper();
    if (isNewFiling()) {
        // No number yet: the type is stored with the filing's first save.
        m_pendingAdmType = code;
        ui::msgBox(QStringLiteral("Membership updated."), ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    entry::updateAdmittingType(cn(), admittingTypeShown, m_idNum, code);
    // Read back from the database, so that the boxes show the stored type and its description and
    // not merely what was typed.
    LoadAdmSolvantaType();
}

void frmDirect::cmdMedDiag_Click()
{
    screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

void frmDirect::Command1_Click()
{
    screenRequests::open({screens::frmProcedures, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

// ---- printing ------------------------------------------------------------------------------

void frmDirect::cmdPrintClaim_Click()
{
    // The print and waiver frames take turns: each of the two buttons hides the other's frame
    // before showing its own.
    fraWaiver->setVisible(false);
    fraPrint->setVisible(true);
}

void frmDirect::cmdWaiver_Click()
{
    fraPrint->setVisible(false);
    fraWaiver->setVisible(true);
}

void frmDirect::cmdPrint_Click()
{
    const bool wasSaved = m_saved;
    // Printing saves the claim first, so it counts as saved from here on; the former value is put
    // back if the write fails.
    m_saved = true;
    ui::BusyCursor busy;
    if (!writeClaim(std::nullopt, true, true)) {
        m_saved = wasSaved; // nothing was stored: closing asks again
        return;
    }
    // The payee, pay option, procedure dates and form layout are handed over through modTemp's
    // shared state and not in the request, so they must be set before the print screen is opened.
    modTemp::setPayeeOption(optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor")
                                                  : QStringLiteral("Pay to the Chief"));
    modTemp::setPayOption(optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service"));
    modTemp::setProcedureDates(entry::transactionDatesText(transactionDates()));
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    const entry::Form2Layout layout = entry::form2Layout(OptPrint[0]->isChecked(), optTBDotsYes->isChecked());
    modTemp::form2().preprinted = layout.preprinted;
    modTemp::form2().maternity = false;
    screenRequests::open({screens::modTemp_PrintForm2,
                          {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                           {QStringLiteral("Kind"), layout.kind},
                           {QStringLiteral("HideDoctors"), false}},
                          true});
    lblStatus->clear();
}

int frmDirect::waiverOption() const
{
    const int option = chosen(optWaiver);
    // With no button chosen the first kind applies, so callers get a usable option in every case.
    return option < 0 ? 0 : option;
}

void frmDirect::optWaiver_Click(int option)
{
    const bool dates = entry::waiverShowsDates(option);
    for (QWidget *w : std::initializer_list<QWidget *>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(dates);
    const bool exams = entry::waiverShowsExaminations(option);
    lblExams->setVisible(exams);
    txtExaminations->setVisible(exams);
    const entry::WaiverKind kind = entry::waiverKind(option);
    const std::optional<directQueries::WaiverData> data = directQueries::waiverData(cn(), m_idNum, kind.code);
    // Without stored data for this kind, the boxes keep what they showed for the kind chosen
    // before.
    if (!data)
        return;
    txtAmount->setText(data->amount);
    txtExaminations->setText(data->examName);
    txtORNumber->setText(data->refNum);
    // For the kind "CO", or without a valid confinement date, the transaction date box keeps its
    // present date.
    if (kind.code != QLatin1String("CO") && data->confinement.isValid())
        dtTransaction->setDate(data->confinement);
}

void frmDirect::cmdPrintWaiver_Click()
{
    ui::BusyCursor busy;
    // The waiver is printed from a saved claim, so a failed save ends here. The transmittal
    // category and the patient days are not written on this path.
    if (!writeClaim(std::nullopt, false, true))
        return;
    lblStatus->setText(QStringLiteral("Loading Waiver..."));
    const int option = waiverOption();
    const entry::WaiverKind kind = entry::waiverKind(option);
    const QList<QDate> dates = transactionDates();
    QVariantMap values{{QStringLiteral("WhatReport"), 14},
                       {QStringLiteral("ReportType"), kind.variant},
                       {QStringLiteral("WaiverType"), kind.code}};
    // The examination name goes along for variant 4 alone.
    if (kind.variant == 4)
        values.insert(QStringLiteral("ExamNameVarious"), txtExaminations->text());
    // The number of listed dates is the number of sessions, sent as text: three dates give "3", an
    // empty list "0".
    values.insert(QStringLiteral("Session"), QString::number(dates.size()));
    // Read after writeClaim, which has by then replaced NEW with the drawn number for a first
    // save.
    values.insert(QStringLiteral("IdNum"), m_idNum);
    values.insert(QStringLiteral("isSingleOR"), optSingle[0]->isChecked());
    values.insert(QStringLiteral("AmountVariousOR"), entry::waiverAmount(txtAmount->text()));
    values.insert(QStringLiteral("RefNum"), txtORNumber->text().trimmed());
    values.insert(QStringLiteral("TransDate"), entry::waiverTransDate(option, dtpAdm->date(), dtpDcr->date(), dates));
    screenRequests::open({screens::frmView3, values, true});
    lblStatus->clear();
}
