/*
 * Moves a claim between the entry screens' boxes and grids and the shared claim record, and wraps
 * the save in one transaction. Stored claims are shown field by field, while a new claim is
 * pre-filled in two steps: showPrefilledPatient first, then finishPrefill, which sets the
 * relationship that the first step cleared. For a save, transferPatient and transferDoctors copy
 * the widgets back into the claim record. Box and column positions are shared by the showing and
 * the transferring code, so a change on one side needs the same change on the other.
 */
#include "entry/claimSteps.h"

#include "entry/claimWidgets.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/optionGroups.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace entry {

// The fields are filled by position, so this order must stay that of MemberBoxes. keepMemberPage
// does the reverse.
MemberBoxes ClaimWidgets::memberBoxes() const
{
    return {txtMemNumber, txtMember, txtEmplrNumber, dtpBday};
}

// Filled by position in the field order of ClaimBoxes; swapping two pointers of one type, such as
// the female and male buttons, would still compile. The pointers are copied as they are now, so
// the widgets have to exist before this is called.
ClaimBoxes ClaimWidgets::claimBoxes() const
{
    return {txtPatInfo, optPatFemale, optPatMale,   optPTBYes, optPTBNo,     optCase,
            optRel,     optCondition, fraCondition, cmbType,   memberBoxes()};
}

// The last character of the trimmed number picks the procedure: "12345" runs
// Medic_AutoComputeCharges, while "12345A" or a blank number runs Medic_AutoComputeChargesOP.
// Trimming serves this test only; both calls get idNum as it was passed.
void prepareChargeTables(const QString &idNum, const QString &computingUser)
{
    app::cn().Call(QStringLiteral("Medic_CreateTempTable"), {idNum, computingUser});
    const QString trimmed = idNum.trimmed();
    const bool lastIsDigit = !trimmed.isEmpty() && trimmed.back().isDigit();
    app::cn().Call(lastIsDigit ? QStringLiteral("Medic_AutoComputeCharges")
                               : QStringLiteral("Medic_AutoComputeChargesOP"),
                   {idNum, computingUser});
}

// Only a true answer from `writes` reaches the commit. After Stored the status still reads "Saving
// Entries...", so the caller has to replace or clear it. Exceptions not derived from
// std::exception pass through to the caller.
Written writeInOneTransaction(QLabel *status, FailureShown shown, const std::function<bool()> &writes)
{
    ui::BusyCursor busy;
    status->setText(QStringLiteral("Saving Entries..."));
    try {
        db::Transaction tx(app::cn()); // the claim and every statement after it, or nothing
        if (!writes()) {
            status->clear();
            return Written::Refused;
        }
        tx.commit();
    } catch (const std::exception &e) {
        if (shown == FailureShown::AsMessage) {
            tellFailure(status, e);
        } else {
            status->clear();
            // `busy` outlives the try block, so the override cursor is still set here and is taken
            // off by hand before the dialog opens.
            QApplication::restoreOverrideCursor();
            ui::showError(e);
        }
        return Written::Failed;
    }
    return Written::Stored;
}

void tellFailure(QLabel *status, const std::exception &e)
{
    status->clear();
    QApplication::restoreOverrideCursor();
    ui::msgBox(db::deskText(e, QStringLiteral("Saving the claim")), ui::OKOnly);
}

void noteQualityObjective(const QString &idNum, const QString &memberNumber)
{
    // Other clients return here, before any database call.
    if (!app::isClient(QStringLiteral("TWK")))
        return;
    const QString employee = app::session().EmployeeCode();
    app::cn().Call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
                   {idNum, modTemp::GetUserName(employee), QStringLiteral("3"), memberNumber, employee});
}

// The conditions run from left to right: other clients cost no query, and a form already printed
// raises no question. Only an answer of Yes writes anything.
void askUnprintedList(const QString &idNum)
{
    if (app::isClient(QStringLiteral("TWK")) && !mdlMembers::IsForm2Printed(idNum) &&
        ui::msgBox(QStringLiteral("Do you want to delete this patient to the Unprinted List"), ui::YesNo,
                   QStringLiteral("OPTION")) == ui::Answer::Yes)
        entryQueries::setForm2Printed(app::cn(), idNum);
}

// Only the presence of a row counts; its contents are not read.
bool hasMedicalRecordsDiagnosis(const QString &idNum)
{
    return !app::cn().Call(QStringLiteral("Medic_GetDiagnosis"), {idNum.trimmed()}).Eof();
}

// Without a computation `isPTB` keeps the value the caller gave it, so the caller must set it
// beforehand. A computation with an empty case type also gives "O", but its PTB flag is still
// handed over.
QString computedCaseType(const QString &idNum, QString &isPTB)
{
    const std::optional<entryQueries::ComputationCase> c = entryQueries::computationCase(app::cn(), idNum);
    QString caseType;
    if (c) {
        caseType = c->caseType;
        isPTB = c->isPTB;
    }
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

// Only the female button is looked at, so no choice at all gives the same code as male.
QString sexOf(const ClaimBoxes &boxes)
{
    return sexCode(boxes.female->isChecked());
}

// The position of the chosen button is what becomes a code, so the button order in ClaimBoxes must
// agree with relationshipCode. The same holds for the condition and the case below.
QString relationshipOf(const ClaimBoxes &boxes)
{
    return relationshipCode(chosen(boxes.relationship));
}

QString conditionOf(const ClaimBoxes &boxes)
{
    return conditionCode(chosen(boxes.condition));
}

QString caseOf(const ClaimBoxes &boxes)
{
    return caseCode(chosen(boxes.caseOptions));
}

void showStoredPatient(const ClaimBoxes &boxes, ClaimInfo &claim, bool visit)
{
    // Positions do not follow reading order: 2, 8 and 9 are last, first and middle name, 3 to 6
    // street, barangay, zip code and town, 7 the age. transferPatient reads the same positions.
    const std::array<QLineEdit *, 10> &p = boxes.patient;
    p[2]->setText(claim.PatientLastName);
    p[8]->setText(claim.PatientFirstName);
    p[9]->setText(claim.PatientMiddleName);
    p[3]->setText(claim.Street);
    p[4]->setText(claim.Barangay);
    p[5]->setText(claim.ZipCode); // looks its town up first
    // Written after the zip code because a change of that box runs followZip on this one once
    // connectEntryHandlers has been called.
    p[6]->setText(claim.Town());
    boxes.type->setCurrentIndex(memberTypePosition(claim.Member().MemberType, boxes.type->count()));
    (claim.Sex == QLatin1String("F") ? boxes.female : boxes.male)->setChecked(true);
    // A code without an option gives a negative index and leaves the group as it was; condition
    // and case do the same. Choosing the first relationship can trigger copyPatientToMember, so
    // the names and address are filled before this.
    if (const int rel = relationshipIndex(claim.Relationship); rel >= 0)
        choose(boxes.relationship, rel);
    // The frame is only ever enabled here; for other claims it keeps the state the screen gave it.
    if (visit)
        boxes.conditionFrame->setEnabled(true);
    if (const int condition = conditionIndex(claim.Condition); condition >= 0)
        choose(boxes.condition, condition);
    if (const int caseIdx = caseIndex(claim.CaseType); caseIdx >= 0)
        choose(boxes.caseOptions, caseIdx);
    (claim.PTB != 0 ? boxes.ptbYes : boxes.ptbNo)->setChecked(true);
    p[7]->setText(claim.Age);
}

// `condition` and `caseIndex` are option positions, not code letters. The result is also false
// when the patient has no member number, in which case no member is looked up.
bool showPrefilledPatient(const ClaimBoxes &boxes, const PatientLib::PatientPerson &person, const QString &idNum,
                          int condition, int caseIndex, std::optional<bool> ptb)
{
    showPatientPerson(boxes.patient, boxes.female, boxes.male, person);
    choose(boxes.relationship, -1);
    choose(boxes.condition, condition);
    choose(boxes.caseOptions, caseIndex);
    if (ptb)
        (*ptb ? boxes.ptbYes : boxes.ptbNo)->setChecked(true);
    else
        choose(std::array<QRadioButton *, 2>{boxes.ptbYes, boxes.ptbNo}, -1);
    boxes.patient[7]->setText(person.Age);
    const int type = mdlMembers::GetMemberType(idNum);
    // The stored type counts from 1 and the list from 0: with five entries, type 5 selects entry
    // 4, while 0 or 6 selects nothing. transferPatient adds the one back.
    boxes.type->setCurrentIndex(type >= 1 && type <= boxes.type->count() ? type - 1 : -1);

    // The employer number is filled too, so that the save keeps the member's employer.
    ClaimMember &member = ClaimInfo::instance().Member();
    // `member` refers into the shared claim record, so a successful load fills that record as well
    // as the boxes.
    const bool found = !person.SSSGSIS.trimmed().isEmpty() && member.Load(person.SSSGSIS);
    if (found)
        showMember(boxes.member, member);
    else
        clearMember(boxes.member, false);
    return found;
}

void showStoredCharges(ui::GridEntry &charges, ClaimInfo &claim, const QString &idNum)
{
    const QString mask = QStringLiteral("#########0.00");
    ClaimCharges &stored = claim.Charges();
    if (stored.Amounts().Load(idNum))
        showClaimAmounts(charges, stored.Amounts(), mask);
    else
        showComputedAmounts(charges, stored.Actual(), mask);
    // The totals come last because writeChargeTotals is given nothing but the grid and so depends
    // on the amounts already in it.
    writeChargeTotals(charges);
}

// Must follow showPrefilledPatient, which clears the relationship chosen here. Without a
// computation the charge rows stay as they are, but the totals are still written.
void finishPrefill(const ClaimBoxes &boxes, ui::GridEntry &charges, const QString &idNum)
{
    ClaimActual &actual = ClaimInfo::instance().Charges().Actual();
    if (actual.Load(idNum))
        showComputedAmounts(charges, actual, QStringLiteral("########0.00"));
    writeChargeTotals(charges);

    // LoadRelationship leaves its result in the shared mdlMembers state, which is read only after
    // it answers true.
    if (mdlMembers::LoadRelationship(idNum.trimmed(), QString()))
        choose(boxes.relationship, foundRelationshipIndex(mdlMembers::state().currentRelationship));
}

// Neither town box is copied; only the zip codes go into the record.
void transferPatient(const ClaimBoxes &boxes, QLineEdit *admittingDiagnosis, ClaimInfo &claim,
                     const PatientTransfer &rules)
{
    const std::array<QLineEdit *, 10> &p = boxes.patient;
    claim.PatientLastName = p[2]->text();
    claim.PatientFirstName = p[8]->text();
    claim.PatientMiddleName = p[9]->text();
    claim.Relationship = relationshipOf(boxes);
    claim.Condition = conditionOf(boxes);
    claim.CaseType = caseOf(boxes);
    // showStoredPatient takes any value other than 0 as "Yes".
    claim.PTB = rules.ptbYes ? -1 : 0;
    claim.Sex = sexOf(boxes);
    claim.Age = rules.ageAsTyped ? p[7]->text() : ageToStore(p[7]->text());
    claim.Encoder().User().EmployeeCode = app::session().EmployeeCode();
    claim.Street = p[3]->text();
    claim.Barangay = p[4]->text();
    claim.ZipCode = p[5]->text();
    claim.Diagnosis().AdmittingDiagnosis =
        rules.trimAdmittingDiagnosis ? admittingDiagnosis->text().trimmed() : admittingDiagnosis->text();

    const MemberBoxes &m = boxes.member;
    ClaimMember &member = claim.Member();
    member.MemberNumber = m.number->text();
    // List entry 2 is stored as "3". With nothing selected, a stored "9" stays, but a blank type
    // becomes "0", from -1 + 1.
    if (boxes.type->currentIndex() >= 0 || member.MemberType.trimmed().isEmpty())
        member.MemberType = QString::number(boxes.type->currentIndex() + 1);
    member.LastName = m.member[0]->text();
    member.FirstName = m.member[7]->text();
    member.MiddleName = m.member[8]->text();
    member.Street = m.member[1]->text();
    member.Barangay = m.member[2]->text();
    member.ZipCode = m.member[3]->text();
    member.Employer().EmployerNumber = m.employerNumber->text();
    member.BirthDate = m.birthDate->date();
    member.Employer().EmployerName = m.member[5]->text();
    member.Employer().EmployerAddress = m.member[6]->text();
}

namespace {

// Ties a role to its list and to its place in DoctorRows::shown and saved. `list` points into the
// claim record and is not owned.
struct RoleList
{
    ClaimRole role;
    DoctorList *list;
    int index;
};

std::array<RoleList, 3> roleLists(ClaimInfo &claim)
{
    return {{{ClaimRole::Physician, &claim.Doctors().Physicians(), 0},
             {ClaimRole::Surgeon, &claim.Doctors().Surgeons(), 1},
             {ClaimRole::Anesthesiologist, &claim.Doctors().Anesthesiologists(), 2}}};
}

} // namespace

void showStoredDoctors(ui::GridEntry &doctors, ClaimInfo &claim, const DoctorRows &rows,
                       const std::function<QString(const QDateTime &)> &date)
{
    for (const RoleList &r : roleLists(claim)) {
        // Doctors count from 1. With four stored and three shown, the fourth is not displayed.
        for (int k = 1; k <= std::min(r.list->Count(), rows.shown[size_t(r.index)]); ++k) {
            const DoctorItem &d = r.list->Item(k);
            // Row 0 is the heading row, so 0 serves as "no row for this doctor".
            const int row = rows.row(r.role, k);
            if (row == 0)
                continue;
            // The code is written even when empty, which blanks that cell; the row's other cells
            // are then left alone.
            doctors.setCellText(row, 1, d.DoctorCode);
            if (d.DoctorCode.isEmpty())
                continue;
            doctors.setCellText(row, 2, d.DoctorName);
            // The order matches columns 3, 4 and 5. A fee of zero is not written, so its cell
            // keeps what it held.
            const values::Money fees[] = {d.ActualPF, d.InsurerPF, d.PatientPF};
            for (int f = 0; f < 3; ++f)
                if (fees[f] > values::Money{})
                    doctors.setCellText(row, 3 + f, values::plainNumber(fees[f]));
            doctors.setCellText(row, 6, d.Services);
            doctors.setCellText(row, 7, date(d.DatePerformed));
        }
    }
}

void transferDoctors(const ui::GridEntry &doctors, ClaimInfo &claim, const DoctorRows &rows,
                     const DoctorTransfer &rules)
{
    // One shared lookup that is searched again for each row, so the name and texts read below
    // belong to that row's code.
    DoctorLookup &master = DoctorLookup::instance();
    for (const RoleList &r : roleLists(claim)) {
        // Counted before anything is added: with two stored and four to save, 1 and 2 are updated,
        // 3 and 4 added.
        const int count = r.list->Count();
        for (int k = 1; k <= rows.saved[size_t(r.index)]; ++k) {
            // The row is not tested for 0 here, so rows.row must name a real row for each doctor
            // up to `saved`.
            const int row = rows.row(r.role, k);
            // A code the master does not know is stored with an empty name and texts.
            master.Find(doctors.cellText(row, 1).trimmed());
            auto fee = [&](int col) { return rules.fee(doctors.cellText(row, col)); };
            const QString dateCell = doctors.cellText(row, 7).trimmed();
            // A row without a code is added as well, which is why showStoredDoctors has to cope
            // with empty codes.
            if (count < k) {
                QDateTime date = r.role == ClaimRole::Physician ? rules.noDate : rules.newDoctorDate;
                if (!dateCell.isEmpty())
                    date = rules.date(dateCell);
                r.list->Add(k, doctors.cellText(row, 1), master.DoctorName(), doctors.cellText(row, 6), date, fee(3),
                            fee(4), fee(5), master.DoctorText1(), master.DoctorText2());
                continue;
            }
            DoctorItem &d = r.list->Item(k);
            d.DoctorName = master.DoctorName();
            d.DoctorCode = doctors.cellText(row, 1);
            d.Services = doctors.cellText(row, 6);
            // A physician's cell reading "none" keeps the stored date, while for the other roles
            // any text goes to rules.date. The emptiness test comes first because at(0) needs a
            // character. An empty cell keeps the stored date too, except for an anesthesiologist
            // when the rules clear it.
            if (!dateCell.isEmpty() && (r.role != ClaimRole::Physician || dateCell.at(0).isDigit()))
                d.DatePerformed = rules.date(dateCell);
            else if (dateCell.isEmpty() && r.role == ClaimRole::Anesthesiologist &&
                     rules.emptyAnesthesiologistDateClears)
                d.DatePerformed = rules.noDate;
            d.ActualPF = fee(3);
            d.InsurerPF = fee(4);
            d.PatientPF = fee(5);
            d.DoctorText1 = master.DoctorText1();
            d.DoctorText2 = master.DoctorText2();
        }
    }
}

} // namespace entry
