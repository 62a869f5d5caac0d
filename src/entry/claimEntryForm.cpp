/*
 * Drives the claim entry screen from opening to saving or printing. startUp prepares the grids and
 * lists, then LoadInfo shows the stored claim or, when there is none, fills the boxes from the
 * admission or out-patient record. The current admission number is application-wide state, and the
 * claim itself lives in the ClaimInfo singleton: LoadSaveInfo copies the boxes into it just before
 * its Save, and the remaining columns are written after it. Save and Print Form 2 both pass
 * checkBeforeWriting first, because the conversions in the save rely on its checks. A tracking
 * number or filed flag set before the claim has a row waits in a pending member until the first
 * save.
 */
#include "entry/claimEntryForm.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/claimSteps.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/entryScreen.h"
#include "entry/entryShared.h"
#include "entry/optionGroups.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/controls.h"
#include "platform/components/eclaims.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using entry::DoctorRole;
using entry::doctorRow;

// Neither mask has a thousands separator. The cells are read back with values::val, which stops at
// a comma, so "12,500.00" would come back as 12.
const QString LoadedAmount = QStringLiteral("#########0.00");
const QString ComputedAmount = QStringLiteral("######0.00");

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

QString money(values::Money m, const QString &mask)
{
    return values::formatMask(m, mask);
}

QDateTime noDate()
{
    return QDateTime(values::NoDate, QTime(0, 0));
}

// A second marker date beside noDate. LoadSaveInfo hands both to transferDoctors one after the
// other, and as they share a type, swapping them would compile without a word.
QDateTime zeroDateTime()
{
    return QDateTime(values::ZeroDate, QTime(0, 0));
}

} // namespace

namespace entry {

// ---- construction --------------------------------------------------------------------------

ClaimEntryForm::ClaimEntryForm(QWidget *parent, const ClaimEntryNames &names)
    : ClaimScreen(parent, {QStringLiteral("Are you sure to close this form?"), QStringLiteral("Solvanta")}),
      m_names(names)
{
    setWindowTitle(QStringLiteral("Solvanta Data Entry"));
}

// Reads the number from the application's run state on each call instead of keeping a copy in the
// form. The longer methods take it into a local first, so that one run works on one number
// throughout.
QString ClaimEntryForm::IdNum()
{
    return app::run().CurrentIdNum;
}

// Changes the number for the whole application, not just for this form.
void ClaimEntryForm::setIdNum(const QString &idNum)
{
    app::run().CurrentIdNum = idNum;
}

// ---- start-up ----------------------------------------------------------------------------

void ClaimEntryForm::startUp()
{
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();

    // 1. E-claims mode.
    const bool eclaims = settings.ActivatePhase1_2;
    // In e-claims mode printing starts hidden and the tracking button takes its place;
    // cmdChkMDR_Click swaps the two once a number has been issued.
    cmdPrintClaim->setVisible(!eclaims);
    cmdChkMDR->setVisible(eclaims);
    lblTrackingNumber->setVisible(eclaims);
    BarCodeWiz1->setVisible(eclaims);
    if (eclaims)
        BarCodeWiz1->setBarcode(mdlMembers::GetTrackingNumber(idNum));

    // 2. The computing user (and the case-rate codes), then the per-user charge work tables.
    m_computingUser = mdlMembers::GetComputationUser(idNum);
    loadCaseRateCodes();

    // Takes the computing user found above, so the two steps cannot change places, and it runs
    // ahead of the charges grid and the load.
    entry::prepareChargeTables(idNum, m_computingUser);
    const QString trimmedId = idNum.trimmed();

    // 3, 4. Placement: centred at the top of the screen.
    placeAtTop();
    fraWait->move(ui::twipsToPixels(2730), ui::twipsToPixels(2940));

    // 5. The screen state.
    m_saved = false;
    // Puts the check flags and pending values back to their starting state. A pending number or
    // filed flag left from an earlier claim would otherwise be written to this one at its first
    // save.
    m_daysPassed = true;
    m_daysCheckText.clear();
    m_firstTabEvent = true;
    m_memberFound = false;
    m_employerEntry = false;
    m_codesFound = false;
    m_pendingTrackingNumber.reset();
    m_pendingFiled.reset();
    lblStatus->clear();

    // 6. The diagnosis grid.
    setUpDiagnosisGrid();

    // 7. The charges grid.
    entry::setUpChargesGrid(*geCharges, trimmedId);

    // 8. The doctors grid.
    DoctorsGrid_Init();

    // 9. The membership types.
    {
        // Adding the first item to an empty combo box selects it and signals a change. The blocker
        // holds the signals back until the list is complete.
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // The type list counts from 1, so the combo index is one less than the position in the
        // list.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
    }
    // With no types at all the index is -1, which is no selection.
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);

    // 10. Medical records' final diagnosis.
    cmdMedDiag->setEnabled(entry::hasMedicalRecordsDiagnosis(idNum));

    // 11, 12. The packages, before the claim: the load reads the stored one.
    loadPackages();

    // 13, 14. The claim, then the package choice applied once.
    LoadInfo(idNum);
    applyPackageChoice();

    // 15 to 17.
    {
        // Showing the stored flag is not a change by the clerk. chkFiled_Click writes the status
        // to the database, so the box's signals are held back while it is set.
        QSignalBlocker block(chkFiled);
        chkFiled->setChecked(modTemp::IsClaimFiled(idNum));
    }
    txtFooter->setText(entry::footerRemarks(cn(), idNum));
    showAdmittingType(*this, idNum);
    loadConfinementDetails();

    // 18. Tab 0; the focus skip flag waits for the first tab event when there is no change.
    entry::openFirstPage(stMed, [this] {
        stMed_Click(0);
        m_firstTabEvent = true;
    });

    // 19 to 21.
    if (!settings.isAllowCashMeds)
        chkCashMeds->setVisible(false);
    if (app::isClient(QStringLiteral("TWZ"))) {
        entry::showTransmittal(*this, trimmedId);
        fraTrans->setVisible(true);
    }
    if (app::isClient(QStringLiteral("ZPOF"))) {
        ZPOF[0]->setVisible(true);
        ZPOF[1]->setVisible(true);
    }

    // 22.
    CheckConfinementDays();
}

// A trailing B marks an out-patient visit: "12345B" is a visit, "12345" an admission. Blanks are
// trimmed first, and a small b does not count. LoadInfo applies the same test to the number it is
// given.
bool ClaimEntryForm::outPatient() const
{
    const QString id = IdNum().trimmed();
    return id.endsWith(QLatin1Char('B'));
}

int ClaimEntryForm::caseChoice() const
{
    return chosen(optCase);
}

// ---- code letters ------------------------------------------------------------------------

QString ClaimEntryForm::GetSex() const
{
    return sexOf(claimBoxes());
}

QString ClaimEntryForm::GetRelationship() const
{
    return relationshipOf(claimBoxes());
}

QString ClaimEntryForm::GetCondition() const
{
    return conditionOf(claimBoxes());
}

QString ClaimEntryForm::GetCase() const
{
    return caseOf(claimBoxes());
}

// Tells the shared doctor code which grid row holds the k-th doctor of a role. Cardiologists are
// absent because they are loaded and saved apart from the claim record. Physicians have four rows,
// but the third and fourth, rows 9 and 13, are saved by SavePhysician, which is the reason for the
// 2 in the second group.
DoctorRows ClaimEntryForm::doctorRows()
{
    return {[](ClaimRole role, int k) {
                return doctorRow(role == ClaimRole::Physician ? DoctorRole::Physician
                                 : role == ClaimRole::Surgeon ? DoctorRole::Surgeon
                                                              : DoctorRole::Anesthesiologist,
                                 k);
            },
            {4, 4, 4},
            {2, 4, 4}};
}

// True when Yes is chosen and No is not; with neither button chosen the answer is false.
bool ClaimEntryForm::GetPTB() const
{
    return optPTBYes->isChecked() && !optPTBNo->isChecked();
}

// ---- loading -----------------------------------------------------------------------------

void ClaimEntryForm::LoadInfo(const QString &idNum)
{
    // 1. The total row's label.
    const bool benefitPackage = (app::isClient(QStringLiteral("FJXQW")) || app::isClient(QStringLiteral("TWZ"))) &&
                                firstPackageId() != QLatin1String("1");
    // Row 6 is the total row. firstPackageId must already have its answer, which is why startUp
    // loads the packages before the claim; package "1" keeps the plain TOTAL label.
    geCharges->setCellText(6, 0, benefitPackage ? QStringLiteral("Benefit Package") : QStringLiteral("TOTAL"));

    // 2, 3. The kind and the editable pickers.
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    auto client = [](const char *code) { return app::isClient(QString::fromLatin1(code)); };
    const bool dischargeClients = client("KWV") || client("QWFT") || client("TQRW") || client("ZTQ");
    if (!visit) {
        // The admission date of an admission is read-only at every client. KWV may change the
        // admission time and the discharge, while QWFT, TQRW and ZTQ may change the discharge
        // alone. For a visit just the discharge time depends on the client.
        dtpAdm->setEnabled(false);
        dpAdmTime->setEnabled(client("KWV"));
        dtpDcr->setEnabled(dischargeClients);
        dpDcrTime->setEnabled(dischargeClients);
    } else {
        dtpAdm->setEnabled(true);
        dpAdmTime->setEnabled(true);
        dtpDcr->setEnabled(true);
        dpDcrTime->setEnabled(dischargeClients || client("TWK") || client("ZVQT"));
    }

    // 4, 5. The stored claim, else the pre-fill.
    ClaimInfo &claim = ClaimInfo::instance();
    // Load both answers whether the claim is stored and fills the singleton that loadStoredClaim
    // reads. When neither a stored claim nor a visit record is found, the boxes are left as they
    // are.
    if (claim.Load(IdNum())) {
        loadStoredClaim(visit);
    } else if (!visit) {
        prefillAdmission();
    } else if (PatientLib::clsPatient::instance().OutPatient().OpenOutPatient(IdNum())) {
        prefillOutPatient();
    }
}

void ClaimEntryForm::loadStoredClaim(bool visit)
{
    ClaimInfo &claim = ClaimInfo::instance();
    const app::HospitalSettings &settings = app::hospital();
    const QString idNum = IdNum();

    txtPatInfo[0]->setText(claim.IdNum);
    txtPatInfo[1]->setText(claim.HospitalNumber);
    dtpAdm->setDate(claim.AdmissionDate.date());

    if (!visit) {
        // Chooses between the hospital record's discharge and the claim's own. Equal texts need no
        // choice. A stored date on or after admission gives way to the record, except at QWFT or
        // when the record is empty: stored 03/09 and record 03/10 show 03/10, but 03/09 at QWFT. A
        // stored date that is missing or before admission is replaced by the record, or by the
        // present moment when there is none.
        const QString record = mdlMembers::LoadDischargeDate(idNum);
        const QString stored = claim.DischargeDate();
        QDateTime shown;
        if (record == stored) {
            shown = values::parseDateTime(stored);
        } else if (claim.dischargeDateTime().isValid() && claim.dischargeDateTime() >= claim.AdmissionDate) {
            shown = app::isClient(QStringLiteral("QWFT")) || record.isEmpty() ? values::parseDateTime(stored)
                                                                              : values::parseDateTime(record);
        } else {
            shown = record.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(record);
        }
        // When no valid date came out, the pickers keep what they show. The time is also
        // remembered, because LoadSaveInfo may save it in place of the picker's.
        if (shown.isValid()) {
            dtpDcr->setDate(shown.date());
            dpDcrTime->setTime(shown.time());
            m_dischargeTime = shown.time();
        }
        dpAdmTime->setTime(claim.AdmissionDate.time());
    } else {
        dpAdmTime->setTime(claim.AdmissionDate.time());
        // A stored time of exactly noon is checked against the visit's recorded time, which
        // replaces it when it parses as HH:mm:ss. Otherwise noon stays.
        if (dpAdmTime->time().toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QString visitTime = mdlMembers::GetAdmissionTime(idNum);
            const QTime t = QTime::fromString(visitTime, QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                dpAdmTime->setTime(t);
        }
        // 01/01/1900 marks a claim without a discharge. The visit then shows its admission day as
        // the discharge day, and the time picker is left alone.
        if (claim.DischargeDate() != QLatin1String("01/01/1900")) {
            dtpDcr->setDate(claim.dischargeDateTime().date());
            dpDcrTime->setTime(claim.dischargeDateTime().time());
        } else {
            dtpDcr->setDate(claim.AdmissionDate.date());
        }
    }

    // Days.
    const int storedDays = settings.IsAllowEditPatientDays ? GetPatientDays(idNum) : 0;
    if (storedDays >= 1)
        txtDays->setText(QString::number(storedDays));
    else
        showDaysFromPickers();

    showStoredPatient(claimBoxes(), claim, visit);
    entry::showStoredMember(memberBoxes(), claim.Member(), optRel[0]->isChecked());

    // Diagnoses.
    txtAdmDx->setText(claim.Diagnosis().AdmittingDiagnosis);
    if (!visit && txtAdmDx->text().trimmed().isEmpty())
        txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(idNum));
    // The history goes into the grid before the stored lines do, so on rows filled by both the
    // claim's own diagnoses win. Turning the order round would cover them with the history.
    if (!visit && app::isClient(QStringLiteral("ZURKA")))
        GetPatientHistory();
    DiagnosisList &list = claim.Diagnosis().FinalList();
    if (visit && list.Count() == 0)
        GetPatientHistory();
    // A visit shows at most five stored lines; an admission shows them all.
    const int lines = visit ? std::min(list.Count(), 5) : list.Count();
    for (int i = 1; i <= lines; ++i) {
        if (i >= geDx->Rows()) {
            geDx->setRows(i + 1);
            entry::numberDiagnosisRows(*geDx);
        }
        const DiagnosisItem &item = list.Item(i);
        geDx->setCellText(i, 1, item.Text);
        geDx->setCellText(i, 2, item.ICDCode);
        diagnosisLoaded(i, item);
    }

    // Cash medicines.
    if (settings.isAllowCashMeds)
        chkCashMeds->setChecked(mdlMembers::IsCashMeds(idNum));

    // Charges.
    entry::showStoredCharges(*geCharges, claim, idNum);

    // Doctors: a fifth of a role has no row and stays as stored.
    showStoredDoctors(*geDoctors, claim, doctorRows(), [](const QDateTime &date) {
        return date.isValid() ? values::formatDate(date, QStringLiteral("mm/dd/yyyy")) : QStringLiteral("01/01/1900");
    });
    // Cardiologists are not among the roles of doctorRows, so showStoredDoctors leaves their rows
    // to this call.
    LoadCardiologists();
    entry::showRvsCodes(*this, IdNum(), true);
}

void ClaimEntryForm::prefillAdmission()
{
    const QString idNum = IdNum();
    // When showAdmission reports failure, nothing else is filled in, as the rest depends on the
    // admission it opens.
    if (!showAdmission(idNum, m_dischargeTime))
        return;
    const PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();

    // Cleared first so that no value from an earlier claim survives: computedCaseType receives the
    // member, and the comparison with "N" below relies on what it holds afterwards. The case index
    // must therefore be worked out before showPrefilledPatient is called.
    m_storedPTB.clear();
    const int caseIdx = entry::caseIndex(entry::computedCaseType(IdNum(), m_storedPTB));
    showPrefilledPatient(claimBoxes(), adm.Patient, idNum, adm.Condition == QLatin1String("4") ? 1 : 0, caseIdx,
                         m_storedPTB == QLatin1String("N"));

    txtAdmDx->setText(adm.History.AdmittingDiagnosis);
    GetPatientHistory();
    entry::showHemodialysisDiagnosis(idNum, *geDx, txtAdmDx);

    entry::finishPrefill(claimBoxes(), *geCharges, idNum);
    entry::showRvsCodes(*this, IdNum(), false);
    // Left to the end because prefillDoctors reads the admission and discharge dates from the
    // pickers, which have to show this admission by then.
    prefillDoctors(false, adm.AttendingDoctor1.code, adm.AttendingDoctor1.CompleteName, adm.DischargeDate);
}

void ClaimEntryForm::prefillOutPatient()
{
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    const QString idNum = IdNum();
    txtPatInfo[0]->setText(visit.IDNumber);
    txtPatInfo[1]->setText(visit.HospitalNumber);
    dtpAdm->setDate(visit.AdmissionDate.date());
    dpAdmTime->setTime(visit.AdmissionDate.time());
    // A new visit ends on the day it began. The discharge time is taken over when the visit
    // carries an emergency-room flag and has a valid discharge; otherwise the picker keeps its
    // time.
    dtpDcr->setDate(visit.AdmissionDate.date());
    if (!modTemp::GetERFlag(idNum).isEmpty() && visit.DischargeDate.isValid())
        dpDcrTime->setTime(visit.DischargeDate.time());
    // Overrides LoadInfo, which has just enabled this picker for visits: on a pre-filled visit the
    // discharge day stays equal to the admission day.
    dtpDcr->setEnabled(false);

    fraCondition->setEnabled(false);
    m_storedPTB.clear();
    const int caseIdx = entry::caseIndex(entry::computedCaseType(IdNum(), m_storedPTB));
    showPrefilledPatient(claimBoxes(), visit.Patient, idNum, 0, caseIdx, m_storedPTB == QLatin1String("N"));

    txtAdmDx->clear();
    GetPatientHistory();
    entry::showHemodialysisDiagnosis(idNum, *geDx, txtAdmDx);

    entry::finishPrefill(claimBoxes(), *geCharges, idNum);
    entry::showRvsCodes(*this, IdNum(), false);
    prefillDoctors(true, {}, {}, {});
}

void ClaimEntryForm::loadDoctorRow(int row)
{
    entry::showListedDoctor(*geDoctors, row, IdNum(), &values::val);
}

// Fills the doctor rows of a claim that is not stored yet. The kind tells the shared filler
// whether a visit or an admission is being filled, and the callback lets this form decide which
// row a listed doctor takes.
void ClaimEntryForm::prefillDoctors(bool visit, const QString &attendingCode, const QString &attendingName,
                                    const QDateTime &admissionDischarge)
{
    entry::fillListedDoctors(
        cn(), *geDoctors, visit ? entry::ListedDoctors::NewVisit : entry::ListedDoctors::NewAdmission,
        {IdNum(), dtpAdm->date(), dtpDcr->date(), attendingCode, attendingName, admissionDischarge},
        [this](const QStringList &roleCodes, ListedDoctors kind) { return placeListed(roleCodes, kind); });
}

// Reads the doctors again for a claim already on screen, after their order was changed. The
// attending doctor is left blank, as nothing is being pre-filled.
void ClaimEntryForm::LoadDoctorInfo()
{
    entry::fillListedDoctors(
        cn(), *geDoctors, entry::ListedDoctors::Reload, {IdNum(), dtpAdm->date(), dtpDcr->date(), {}, {}, {}},
        [this](const QStringList &roleCodes, ListedDoctors kind) { return placeListed(roleCodes, kind); });
}

void ClaimEntryForm::LoadCardiologists()
{
    // The claim's cardiologists as the shared cardiologist list reads them.
    db::Recordset r = cn().Call(QStringLiteral("Medic_DoctorInfo"), {IdNum(), QStringLiteral("C")});
    // With no cardiologist rows stored for the claim, the listed ones are shown instead.
    if (r.Eof()) {
        loadListedCardiologists();
        return;
    }
    int k = 0;
    // The grid has four cardiologist rows; further records are not shown. A record with an empty
    // code still uses up its row, so the ones after it keep their positions.
    for (r.MoveFirst(); !r.Eof() && k < 4; r.MoveNext()) {
        const int row = doctorRow(DoctorRole::Cardiologist, ++k);
        const QString code = r.text(QStringLiteral("DocCode"));
        geDoctors->setCellText(row, 1, code);
        if (code.isEmpty())
            continue;
        geDoctors->setCellText(row, 2, r.text(QStringLiteral("DoctorName")));
        const char *fees[] = {"ActualPF", "SolvantaPF", "PatientPF"};
        // The three fees go to columns 3, 4 and 5. An amount of zero or less is left out, so the
        // cell keeps what it had instead of showing 0.
        for (int f = 0; f < 3; ++f) {
            const values::Money fee = values::Money::fromVariant(r.Fields(QString::fromLatin1(fees[f])));
            if (fee > values::Money{})
                geDoctors->setCellText(row, 3 + f, values::plainNumber(fee));
        }
        geDoctors->setCellText(row, 6, r.text(QStringLiteral("ServicePerformed")));
        geDoctors->setCellText(row, 7,
                               values::formatDate(db::toDateTime(r.Fields(QStringLiteral("DatePerformed"))),
                                                  QStringLiteral("mm/dd/yyyy")));
    }
}

void ClaimEntryForm::SplitDiagnosis(QString text)
{
    // At TWK the splitter also reports through m_codesFound whether the text held codes.
    // GetPatientHistory looks at that flag next, so the split has to run first.
    if (app::isClient(QStringLiteral("TWK")))
        entry::SplitDiagnosisTextWithCodes(*geDx, text, m_codesFound);
    else
        entry::SplitDiagnosisText(*geDx, text);
}

void ClaimEntryForm::GetPatientHistory()
{
    // ZTQ does not take over the text of medical records, though the codes are still read below.
    if (!app::isClient(QStringLiteral("ZTQ"))) {
        if (const std::optional<QString> text = entryQueries::medicalRecordsDiagnosis(cn(), IdNum()))
            SplitDiagnosis(*text);
    }
    // Codes already taken from the text stand; reading on would overwrite them from row 1 down.
    if (m_codesFound)
        return;
    db::Recordset r = cn().Call(QStringLiteral("Medic_GetDiagnosisNew"), {IdNum().trimmed()});
    int k = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        ++k;
        if (k >= geDx->Rows()) {
            geDx->setRows(k + 1);
            entry::numberDiagnosisRows(*geDx);
        }
        // Fills the code column alone; the text in column 1 is left to SplitDiagnosis.
        geDx->setCellText(k, 2, r.text(QStringLiteral("ICDCode")).trimmed());
    }
}

int ClaimEntryForm::GetPatientDays(const QString &idNum)
{
    return entryQueries::patientColumns(cn(), idNum).patientDays;
}

// ---- saving ------------------------------------------------------------------------------

void ClaimEntryForm::txtDays_Change()
{
    // Only trailing blanks are dropped, which is enough to make a box of nothing but blanks count
    // as empty.
    QString text = txtDays->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const bool empty = text.isEmpty();
    showDaysFailed(empty);
    // Can only turn the result to failed. Typing a number again clears the red colour but not
    // m_daysPassed, so callers that need the result go through CheckConfinementDays.
    if (empty) {
        m_daysPassed = false;
        m_daysCheckText = QStringLiteral("(Confinement Days)");
    }
}

void ClaimEntryForm::showDaysFailed(bool failed)
{
    fraDays->setStyleSheet(failed ? QStringLiteral("QGroupBox { color: red; }") : QString());
    lblDays->setStyleSheet(failed ? QStringLiteral("color: red;") : QString());
}

// Assumes a pass, then runs the change handler, which withdraws it when the box is empty. Callers
// must run this before they read m_daysPassed or m_daysCheckText.
void ClaimEntryForm::CheckConfinementDays()
{
    m_daysPassed = true;
    txtDays_Change();
}

// What Save and Print Form 2 check before anything is written: the confinement days (an empty
// box refuses Save; where the days are stored, a text that is no whole number of days refuses
// both, and `days` takes what is stored), the two outside amounts, and every "Date Performed"
// cell that the save converts.
bool ClaimEntryForm::checkBeforeWriting(bool save, std::optional<int> &days)
{
    const QString title = QStringLiteral("MESSAGE");
    // The empty-box test applies to Save alone. Print goes straight to daysToStore, which judges
    // the text where the day count is stored.
    if (save) {
        CheckConfinementDays();
        if (!m_daysPassed) {
            ui::msgBox(QStringLiteral("Unable to save. Please check ") + m_daysCheckText + QStringLiteral("!"),
                       ui::OKOnly | ui::Information, title);
            return false;
        }
    }
    if (!daysToStore(save ? QStringLiteral("Unable to save. Please check ") : QStringLiteral("Please check "), days)) {
        showDaysFailed(true); // until the clerk changes the days
        return false;
    }
    if (!checkOwnBoxes())
        return false;
    // Rows that the save converts: every claim-record doctor row that is new to the record or
    // filled, and the rows saved by procedure, whose empty cell means none.
    ClaimDoctors &doctors = ClaimInfo::instance().Doctors();
    // The grid has 16 doctor rows below its heading row. An empty date is accepted in any of them.
    for (int row = 1; row <= 16; ++row) {
        const QString cell = geDoctors->cellText(row, 7).trimmed();
        if (cell.isEmpty())
            continue;
        const DoctorRole role = entry::roleOfRow(row);
        const int k = entry::orderOfRow(row);
        // The exception covers the first two physicians, when the record already has them, and a
        // cell that does not begin with a digit. "N/A" passes there, while "13/45/2024" begins
        // with a digit and goes on to the date test.
        if (role == DoctorRole::Physician && k <= 2 && k <= doctors.Physicians().Count() && !cell.at(0).isDigit())
            continue; // an existing physician's cell that is no date keeps the stored date
        // This test carries the save: LoadSaveInfo and saveDoctorRows dereference the result of
        // performedDateTime without looking, so a bad date let through here would be read from an
        // empty optional.
        if (!entry::performedDateTime(cell)) {
            ui::msgBox(QStringLiteral("Unable to save. Please check (Date Performed)!"), ui::OKOnly | ui::Information,
                       title);
            // Brings up the page at index 3, so that the clerk has the cell to correct in view.
            stMed->setCurrentIndex(3);
            return false;
        }
    }
    return true;
}

void ClaimEntryForm::cmdSave_Click()
{
    if (!app::validateUser(QStringLiteral("Save CF2")))
        return;
    std::optional<int> days;
    if (!checkBeforeWriting(true, days))
        return;
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();
    // The writes run inside saveClaim, which reports whether the claim was stored. On failure the
    // form stays open with the clerk's entries.
    const bool stored = saveClaim(lblStatus, FailureShown::AsError, [&] {
        // Must come first: ClaimInfo::Save writes what the singleton holds, and the boxes get
        // there through this call.
        LoadSaveInfo();
        ClaimInfo::instance().Save();
        // Needs the claim's row, which a new claim gets from the Save just above.
        writePendingClaimColumns();
        SaveDiagnosis();
        SavePhysician();
        SaveCardiologist();
        saveConfinementDetails();
        lblStatus->clear();
        storeFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
        noteQualityObjective(idNum, txtMemNumber->text().trimmed());
        if (settings.isAllowCashMeds)
            entryQueries::setCashMeds(cn(), idNum, chkCashMeds->isChecked());
        entryQueries::setIllnessAndRvs(cn(), idNum, txtIllnessCode->text().trimmed(), txtRVS->text().trimmed());
        saveCaseRateCodes();
        const auto [first, second] = chosenPackages();
        entryQueries::setPackages(cn(), idNum.trimmed(), first, second);
        // Empty when the day count is not stored, so the column is then left as it is.
        if (days)
            entryQueries::setPatientDays(cn(), idNum, *days);
        if (app::isClient(QStringLiteral("TWZ")))
            entry::saveTransmittal(*this, idNum);
    });
    if (!stored)
        return;
    // Set once everything is stored and before the form closes, so that code run by the closing
    // already finds the claim marked as saved.
    m_saved = true;
    accept();
}

void ClaimEntryForm::writePendingClaimColumns()
{
    // What E-Claims or "Already Filed" asked for before the claim had its row.
    const QString idNum = IdNum();
    // An empty optional means nothing was asked for, which is different from an empty number or a
    // filed flag of false. The flag is written for both answers.
    if (m_pendingTrackingNumber)
        entryQueries::setTrackingNumber(cn(), idNum.trimmed(), *m_pendingTrackingNumber);
    if (m_pendingFiled)
        cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {idNum, *m_pendingFiled ? 1 : 0});
}

void ClaimEntryForm::cmdPrintClaim_Click()
{
    cmdPrint_Click();
}

void ClaimEntryForm::cmdPrint_Click()
{
    const QString idNum = IdNum();
    const app::HospitalSettings &settings = app::hospital();
    if (!app::validateUser(QStringLiteral("Print CF2")))
        return;
    std::optional<int> days;
    if (!checkBeforeWriting(false, days))
        return;
    const QString payee =
        optPayee[0]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
    const QString pay = optPay[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
    // Stores the claim much as Save does, so that the form is printed from stored data. The
    // quality-objective note and TWZ's transmittal entry are left to Save, while AfterSave is
    // called here alone. A column added to one of the two lists of writes usually belongs in the
    // other too.
    const bool stored = saveClaim(lblStatus, FailureShown::AsMessage, [&] {
        LoadSaveInfo();
        ClaimInfo::instance().Save();
        writePendingClaimColumns();
        SavePhysician();
        SaveDiagnosis();
        SaveCardiologist();
        saveConfinementDetails();
        if (settings.isAllowCashMeds)
            entryQueries::setCashMeds(cn(), idNum, chkCashMeds->isChecked());
        entryQueries::setIllnessAndRvs(cn(), idNum, txtIllnessCode->text().trimmed(), txtRVS->text().trimmed());
        saveCaseRateCodes();
        ClaimInfo::instance().AfterSave(idNum, employeeCode());
        storeFooterRemarks(idNum.trimmed(), txtFooter->text().trimmed());
        const auto [first, second] = chosenPackages();
        entryQueries::setPackages(cn(), idNum.trimmed(), first, second);
        if (days)
            entryQueries::setPatientDays(cn(), idNum, *days);
    });
    if (!stored)
        return;
    // The form stays open after printing, so the written values are dropped. Kept, they would be
    // written again by the next save, over anything changed in the meantime.
    m_pendingTrackingNumber.reset();
    m_pendingFiled.reset();
    m_saved = true;
    // The claim is stored by now. A failure from here on concerns the printing and is shown in the
    // status label, without undoing the save.
    try {
        askUnprintedList(idNum);
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        platform::setUserSetting(QStringLiteral("printTrackingNumberForm2"), QStringLiteral("1"));
        // The print options travel through shared modTemp state, so they have to be set before the
        // print request is opened. Maternity claims ask for kind 5, all others for kind 3.
        const bool maternity = chkMaternity->isChecked();
        modTemp::setProcedureDates(QString());
        modTemp::setPayeeOption(payee);
        modTemp::setPayOption(pay);
        modTemp::form2().preprinted = false;
        modTemp::form2().maternity = maternity;
        screenRequests::open({screens::modTemp_PrintForm2,
                              {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                               {QStringLiteral("Kind"), maternity ? 5 : 3},
                               {QStringLiteral("HideDoctors"), true}},
                              true});
        lblStatus->clear();
    } catch (const std::exception &e) {
        tellFailure(lblStatus, e);
    }
}

void ClaimEntryForm::LoadSaveInfo()
{
    ClaimInfo &claim = ClaimInfo::instance();
    const QString idNum = IdNum();
    claim.IdNum = txtPatInfo[0]->text().isEmpty() ? idNum : txtPatInfo[0]->text();
    claim.HospitalNumber = txtPatInfo[1]->text();
    const QDateTime admission(dtpAdm->date(), dpAdmTime->time());
    // A number made up of digits alone is an admission. Any other, such as a visit's "12345B",
    // takes both discharge parts from the pickers as text, for example "07/01/2024 14:30:00".
    if (values::isAllDigits(claim.IdNum.trimmed())) {
        // The discharge takes the time picker's time; where the loaded time is kept, only for
        // client QWFT.
        const QTime time =
            m_keepsLoadedDischargeTime && !app::isClient(QStringLiteral("QWFT")) ? m_dischargeTime : dpDcrTime->time();
        claim.setDischargeDate(mdlMembers::dateTimeText(QDateTime(dtpDcr->date(), time)));
        claim.AdmissionDate = admission;
    } else {
        claim.AdmissionDate = admission;
        claim.setDischargeDate(dtpDcr->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') +
                               dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")));
    }

    transferPatient(claimBoxes(), txtAdmDx, claim, {GetPTB(), false, false});

    entry::transferDiagnoses(*geDx, claim.Diagnosis().FinalList());
    // An amount cell is read by the number it begins with, up to any comma.
    entry::transferCharges(*geCharges, claim.Charges().Amounts(), &values::val);

    // The date converter dereferences its result, which holds because checkBeforeWriting has
    // already refused cells that do not convert.
    transferDoctors(*geDoctors, claim, doctorRows(),
                    {[](const QString &cell) { return values::Money::fromDouble(values::val(cell)); },
                     [](const QString &cell) { return *entry::performedDateTime(cell); }, noDate(), zeroDateTime(),
                     true});
    // Unlike the rest of this method, this writes to the database at once. LoadSaveInfo therefore
    // belongs inside the saveClaim block and is not a harmless way to refresh the singleton.
    entryQueries::setComputationCaseType(cn(), idNum, GetCase());
}

// Names the columns this form writes besides the claim record, with the way their values are
// compared. The conditions repeat those of the writes in cmdSave_Click, so a column added or made
// optional there has to change here too.
ClaimColumnsWritten ClaimEntryForm::claimColumnsWritten() const
{
    const app::HospitalSettings &settings = app::hospital();
    ClaimColumnsWritten written;
    if (settings.isAllowCashMeds)
        written.patient.push_back({QStringLiteral("isCashMeds"), db::Compare::Number});
    written.patient.push_back({QStringLiteral("IllnessCode"), db::Compare::Text});
    written.patient.push_back({QStringLiteral("RVS"), db::Compare::Text});
    if (settings.IsAllowEditPatientDays)
        written.patient.push_back({QStringLiteral("PatientDays"), db::Compare::Number});
    if (app::isClient(QStringLiteral("TWZ")))
        written.patient.push_back({QStringLiteral("TransMemberType"), db::Compare::Text});
    for (const char *column : {"CaseType", "PackageID", "PackageIDSecondary"})
        written.actual.push_back({QString::fromLatin1(column), db::Compare::Text});
    written.showsComputedShares = true;
    return written;
}

void ClaimEntryForm::SaveDiagnosis()
{
    entry::saveDiagnosisLines(cn(), txtPatInfo[0]->text(), *geDx);
}

// Sends each given row through the procedure, blank ones included, along with its row number. An
// empty date goes out as 01/01/1900; a filled one must have passed checkBeforeWriting. Amounts are
// reduced to plain numbers, as a cell may hold formatted text.
void ClaimEntryForm::saveDoctorRows(const QString &procedure, std::initializer_list<int> rows)
{
    for (int row : rows) {
        const QString dateCell = geDoctors->cellText(row, 7).trimmed();
        const QString date = dateCell.isEmpty()
                                 ? QStringLiteral("01/01/1900")
                                 : entry::performedDateTime(dateCell)->toString(QStringLiteral("MM/dd/yyyy"));
        cn().Call(procedure, {txtPatInfo[0]->text(), geDoctors->cellText(row, 1), geDoctors->cellText(row, 6), date,
                              values::plainNumber(values::val(geDoctors->cellText(row, 3))),
                              values::plainNumber(values::val(geDoctors->cellText(row, 4))),
                              values::plainNumber(values::val(geDoctors->cellText(row, 5))), row});
    }
}

// Covers the third and fourth physicians; the first two are saved with the claim record.
void ClaimEntryForm::SavePhysician()
{
    saveDoctorRows(QStringLiteral("Medic_SavePhysicianInfo"), {9, 13});
}

// All four cardiologist rows are saved this way, none through the claim record. Roles repeat every
// four rows, hence the step from 3 to 15.
void ClaimEntryForm::SaveCardiologist()
{
    saveDoctorRows(QStringLiteral("Medic_SaveCardiologistInfo"), {3, 7, 11, 15});
}

// ---- e-claims and filed status -----------------------------------------------------------

void ClaimEntryForm::endWaiting()
{
    fraWait->setVisible(false);
    cmdChkMDR->setEnabled(true);
}

void ClaimEntryForm::cmdChkMDR_Click()
{
    CheckConfinementDays();
    if (!m_daysPassed) {
        ui::msgBox(QStringLiteral("Please check ") + m_daysCheckText + QStringLiteral("!"),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    EClaimsClient &client = EClaimsClient::instance();
    client.setSession(EClaimsUser{employeeCode(), app::session().EmployeeName()});
    QString number;
    {
        ui::BusyCursor busy;
        fraWait->setVisible(true);
        fraWait->raise();
        cmdChkMDR->setEnabled(false);
        // The destructor hides the wait frame and enables the button again on any way out of the
        // block, including an exception from the request. The block closes before the messages
        // below, so they do not appear under the busy cursor.
        struct Leave
        {
            ClaimEntryForm *self;
            ~Leave() { self->endWaiting(); }
        } leave{this};
        // Two forms of the number are sent: the first without slashes, the second without hyphens
        // as well. "12-345/6" gives "12-3456" and then "123456", so the order of the replacements
        // matters.
        QString memberNumber = txtMemNumber->text().trimmed();
        modUtils::ReplaceText(memberNumber, QStringLiteral("/"), QString());
        client.MemberNumber = memberNumber;
        modUtils::ReplaceText(memberNumber, QStringLiteral("-"), QString());
        client.MemberNumberDigits = memberNumber;
        // Row 6 is the total row; column 1 holds the actual charges and column 2 the claimed
        // amount.
        client.TotalActual = entry::chargeAmount(geCharges->cellText(6, 1));
        client.TotalClaim = entry::chargeAmount(geCharges->cellText(6, 2));
        client.RequestTracking = 1;
        client.HospitalCode = app::hospital().HospitalCode;
        client.HospitalName = ClaimInfo::instance().Hospital().Name;
        number = client.TrackingNumber();
    }
    modUtils::ReplaceText(number, QStringLiteral("-"), QString());
    if (number.isEmpty()) {
        // No number: the stored one and "E-Claims" stay; the client says why.
        ui::msgBox(client.LastMessage().isEmpty() ? QStringLiteral("The insurer issued no tracking number.")
                                                  : client.LastMessage(),
                   ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
        return;
    }
    BarCodeWiz1->setBarcode(number);
    const QString idNum = txtPatInfo[0]->text().trimmed();
    // An update needs an existing row. When the claim has none yet, the number is kept and
    // writePendingClaimColumns stores it after the first save.
    if (idNum.isEmpty() || entryQueries::patientColumns(cn(), idNum).found) {
        entryQueries::setTrackingNumber(cn(), idNum.isEmpty() ? IdNum().trimmed() : idNum, number);
        m_pendingTrackingNumber.reset();
    } else {
        m_pendingTrackingNumber = number; // written with the claim's first save
    }
    cmdChkMDR->setVisible(false);
    cmdPrintClaim->setVisible(true);
}

void ClaimEntryForm::chkFiled_Click()
{
    const bool filed = chkFiled->isChecked();
    // The same split as for the tracking number: a stored claim is updated at once, without
    // waiting for Save, and an unsaved one remembers the choice. Clicking again before the save
    // replaces the remembered value.
    if (entryQueries::patientColumns(cn(), IdNum()).found) {
        cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {IdNum(), filed ? 1 : 0});
        m_pendingFiled.reset();
    } else {
        m_pendingFiled = filed;
    }
}

// ---- charges -----------------------------------------------------------------------------

void ClaimEntryForm::cmdCharges_Click()
{
    entry::printChargesStatement(cn(), txtPatInfo[0]->text(), employeeCode(), lblStatus);
}

// ---- doctors -----------------------------------------------------------------------------

void ClaimEntryForm::DoctorsGrid_Init()
{
    // Seventeen rows are the heading and four rows for each of the four roles, the same 1 to 16
    // that checkBeforeWriting goes through.
    setUpDoctorsGrid(*geDoctors, 17, &doctorRowCaption, true);
}

void ClaimEntryForm::geDoctors_EditKeyPress(int &key)
{
    // 13 is the Enter key; a cell is worked on when the clerk confirms it, not while typing.
    if (key != 13)
        return;
    const int row = geDoctors->Row();
    const int col = geDoctors->Col();
    const QString text = geDoctors->cellText(row, col);
    if (col == 1) {
        if (text.isEmpty())
            entry::clearDoctorRow(*geDoctors, row);
        else
            entry::lookUpDoctor(*geDoctors, row, text, true);
    } else if (col == 3) {
        // A new fee in column 3 sets the insurer's share from the case type, the confinement days
        // and the fee. It has to be written before the block below, which subtracts it.
        const double days = values::val(txtDays->text());
        const double actual = values::val(geDoctors->cellText(row, 3));
        geDoctors->setCellText(row, 4, money(entry::doctorInsurerShare(caseChoice(), days, actual), LoadedAmount));
    }
    // The patient's share follows the insurer's, whether the clerk entered the fee or the share.
    if (col == 3 || col == 4 || col == 5) {
        // Keeps fee = insurer's share + patient's share. A fee of 5000 with a share of 3000 puts
        // 2000 in column 5. Entering 1500 in column 5 instead leaves the 3000 alone and changes
        // the fee to 4500.
        if (col == 3 || col == 4)
            geDoctors->setCellText(
                row, 5,
                values::formatMask(values::val(geDoctors->cellText(row, 3)) - values::val(geDoctors->cellText(row, 4)),
                                   LoadedAmount));
        else
            geDoctors->setCellText(
                row, 3,
                values::formatMask(values::val(geDoctors->cellText(row, 4)) + values::val(geDoctors->cellText(row, 5)),
                                   LoadedAmount));
        // By now the three cells already agree, so the sum is the same amount; ZTQ just gets it
        // written with the other mask.
        if (col != 3 && app::isClient(QStringLiteral("ZTQ")))
            geDoctors->setCellText(
                row, 3,
                values::formatMask(values::val(geDoctors->cellText(row, 4)) + values::val(geDoctors->cellText(row, 5)),
                                   ComputedAmount));
    }
}

void ClaimEntryForm::cmdOrder_Click()
{
    // The order dialog asks for the user's validation itself, when its change is stored.
    updateDoctorsOrder(txtPatInfo[0]->text(), [this] {
        // Runs as the callback of the order dialog. The grid is set up afresh before the reload,
        // so that no doctor stays in a row that the new order leaves empty.
        DoctorsGrid_Init();
        LoadDoctorInfo();
    });
}

// ---- diagnoses ---------------------------------------------------------------------------

void ClaimEntryForm::cmdMedDiag_Click()
{
    const screenRequests::Result shown =
        screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), txtPatInfo[0]->text()}}, true});
    // Codes from the dialog fill rows 1 to 5 if the grid has none yet. Codes already there are
    // kept, since the dialog's list may be shorter and would blank them.
    if (!entry::WithICDCode(*geDx))
        for (int i = 1; i <= 5; ++i)
            geDx->setCellText(i, 2, shown.values.value(QStringLiteral("ICD%1").arg(i)).toString());
    if (!app::isClient(QStringLiteral("ZTQ")))
        SplitDiagnosis(shown.values.value(QStringLiteral("Diag1")).toString());
    // KAVRET reads the history again after the dialog's text is in place, so where both fill a row
    // the history wins.
    if (app::isClient(QStringLiteral("KAVRET")))
        GetPatientHistory();
}

// ---- member, employer and patient fields -------------------------------------------------

void ClaimEntryForm::cmbType_Click()
{
    // The transmittal options are used at TWZ alone, where they follow the membership type now
    // chosen.
    if (app::isClient(QStringLiteral("TWZ")))
        entry::followTransmittalType(fraTrans, optOptions, cmbType->currentText());
}

} // namespace entry
