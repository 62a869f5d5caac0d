/*
 * Writes a claim into the numbered parameter fields of the open claim form report. FillForm2Fields
 * maps hospital, patient, member, charges and diagnoses; the doctor methods each fill one doctor
 * of a role by form number, and FillForm2Confinement fills the case-rate block. Client code and
 * admission date choose the layout, and one field number can carry different contents in different
 * layouts. The methods share the form2() state, the doctor fee totals and the run's current
 * confinement number, so the order in which they are called matters.
 */
#include "claimform/form2Fill.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "claimform/doctorRoles.h"
#include "claimform/form2Queries.h"
#include "claimform/form2Rules.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/form2report.h"

#include <QLocale>

namespace modTemp {

namespace fill_impl {

using values::Money;

// The date arrives as text. Text that doesn't parse raises an error quoting it, because the doctor
// fills choose their layout by this date and an invalid one would pick a layout by accident.
QDateTime admissionOf(const QString &idNum)
{
    const QString text = mdlMembers::GetAdmissionDate(idNum.trimmed());
    const QDateTime date = mdlMembers::parseDateTimeText(text);
    if (!date.isValid())
        throw db::Error(QStringLiteral("The admission date of %1 is not a date (\"%2\").").arg(idNum.trimmed(), text));
    return date;
}

// The implementation moment itself counts as later, so an admission exactly at it gets the newer
// layout.
bool formsOrLater(const QDateTime &admission)
{
    return admission >= app::hospital().FormsImplementationDate;
}

// Tested against its own date, separate from the one above, and also inclusive. It decides whether
// the operations and case-rate codes are loaded and printed.
bool caseRateOrLater(const QDateTime &admission)
{
    return admission >= app::hospital().ACRFormsImplementationDate;
}

bool oldPeriod(const QDateTime &admission)
{
    return !formsOrLater(admission);
}

bool isClient(const char *code)
{
    return app::clientCode() == QLatin1String(code);
}

QString amount(Money m)
{
    return form2::amountText(m);
}

const QString na = QStringLiteral("n/a");

// Marks a whole block as not applicable, so that the fields of an absent doctor still receive a
// value.
void writeNA(std::initializer_list<int> indices)
{
    for (int i : indices)
        addForm2Value(i, na);
}

// The doctor at the form number, or none when the list is shorter or the code is no doctor's.
DoctorItem *printedDoctor(DoctorList &list, int n)
{
    // Form numbers count from 1. The result points into the claim's own list, so it must not be
    // kept once that list changes.
    if (n < 1 || list.Count() < n)
        return nullptr;
    DoctorItem &d = list.Item(n);
    return form2::isPrintedDoctorCode(d.DoctorCode) ? &d : nullptr;
}

// The doctor's fee of the role from the computation, kept in the doctor fee totals.
void doctorFee(const QString &code, const char *role, double mdlMembers::DoctorFeeTotals::*total)
{
    mdlMembers::DoctorFeeTotals &fees = mdlMembers::state().doctorFees;
    // Zeroed before the load, so that a load that finds nothing leaves 0 and not the fee of the
    // doctor printed before.
    fees.*total = 0;
    mdlMembers::LoadDoctorSolvantaPF(code, QLatin1String(role));
    // Built again from the three roles, not added to, so filling a role twice doesn't count it
    // twice. Fees of 500, 2000 and 800 give 3300.
    fees.sum = fees.physician + fees.surgeon + fees.anaesthetist;
}

// Used when a form has no doctor of the role: that fee drops out and the sum is rebuilt from the
// other two.
void clearFee(double mdlMembers::DoctorFeeTotals::*total)
{
    mdlMembers::DoctorFeeTotals &fees = mdlMembers::state().doctorFees;
    fees.*total = 0;
    fees.sum = fees.physician + fees.surgeon + fees.anaesthetist;
}

// The patient's share, and for TQRW in the old period the HMO and FD amounts of the
// doctor's bill lines in the block's two extra fields.
void patientShare(const DoctorItem &d, const QString &idNum, bool tqrwOld, int shareField, int hmoField)
{
    // Outside the old TQRW layout the stored share is printed as it stands, and the two extra
    // fields are left alone because other layouts use those numbers.
    if (!tqrwOld) {
        addForm2Value(shareField, amount(d.PatientPF));
        return;
    }
    // The share is worked out again from the actual fee, the insurer's part and both amounts.
    // hmoField takes the HMO amount and the number after it the FD amount, so a surgeon's 122 also
    // fills 123.
    const double hmo = mdlMembers::GetItemHMOAmount(idNum.trimmed(), d.DoctorCode.trimmed());
    const double fd = mdlMembers::GetItemFDAmount(idNum.trimmed(), d.DoctorCode.trimmed());
    addForm2Value(shareField, amount(form2::tqrwPatientShare(d.ActualPF, d.InsurerPF, hmo, fd)));
    addForm2Value(hmoField, form2::amountText(hmo));
    addForm2Value(hmoField + 1, form2::amountText(fd));
}

QString services(const QString &text, bool formsLater, bool cardiologist = false)
{
    bool attached = false;
    const QString out = form2::servicesText(text, app::clientCode(), formsLater, cardiologist, &attached);
    // The flag is only ever raised here. One service text that needs an attachment marks the whole
    // form, and a later doctor whose text fits must not take the mark away.
    if (attached)
        form2().seeAttached = true;
    return out;
}

QString timeText(const QDateTime &dt)
{
    // The fixed locale keeps the AM and PM marks the same whatever the desk's regional settings:
    // 14:05 prints as "02:05 PM".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dt, QStringLiteral("hh:mm AP"));
}

QString dateText(const QDateTime &dt)
{
    return form2::formDate(dt);
}

// A number as the old numeric test read it: digits with an optional sign and decimals.
bool isNumeric(const QString &text, double *value)
{
    // The value is written only on success, so callers give it a starting value. Blank text is not
    // a number.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok && !text.trimmed().isEmpty();
}

} // namespace fill_impl

using namespace fill_impl;

void addForm2Value(int index, const QVariant &value)
{
    const std::shared_ptr<report::Report> &r = report::form2::report();
    // Without an open report the fill stops with an error at its first field.
    if (!r)
        throw db::Error(QStringLiteral("No claim form is open to fill."));
    r->ParameterFields().Item(index).AddValue(value);
}

// ---- doctors

void FillForm2Physicians(qint16 formNumber)
{
    ClaimInfo &claim = ClaimInfo::instance();
    // The attachment flag and all the fee totals start afresh here, and the other roles then build
    // on them. This fill has to come before the surgeons, anesthesiologists and cardiologist of
    // the same form, or it wipes what they stored.
    form2().seeAttached = false;
    mdlMembers::state().doctorFees = {};
    app::run().CurrentIdNum = claim.IdNum;
    const QDateTime admission = admissionOf(claim.IdNum);
    const bool formsLater = formsOrLater(admission);
    const bool twkForms = isClient("TWK") && formsLater;
    const bool tqrwOld = isClient("TQRW") && !formsLater;
    DoctorItem *d = printedDoctor(claim.Doctors().Physicians(), formNumber);
    if (!d) {
        writeNA({53, 54, 55, 56, 57, 58, 59});
        // The extra fields belong to single layouts, so they are written only for the client and
        // period that have them. The two TQRW fields are amounts and get "0.00" where the others
        // get n/a.
        if (twkForms)
            addForm2Value(109, na);
        if (tqrwOld) {
            addForm2Value(120, QStringLiteral("0.00"));
            addForm2Value(121, QStringLiteral("0.00"));
        }
        return;
    }
    doctorFee(d->DoctorCode, "P", &mdlMembers::DoctorFeeTotals::physician);
    addForm2Value(53, d->DoctorName);
    addForm2Value(54, d->DoctorText2);
    addForm2Value(55, d->DoctorText1);
    addForm2Value(56, services(d->Services, formsLater));
    addForm2Value(57, amount(d->ActualPF));
    addForm2Value(58, amount(d->InsurerPF));
    if (twkForms) {
        clsPhysician &physicians = clsPhysician::instance();
        // The date comes from a separate query, not from the claim's own doctor list. The two are
        // matched by position alone: form number 2 takes the second row of the query.
        physicians.setIdNum(claim.IdNum);
        addForm2Value(109,
                      physicians.LoadPhysicianInfo() ? form2::doctorDate(physicians.DatePeformed(formNumber)) : na);
    }
    patientShare(*d, claim.IdNum, tqrwOld, 59, 120);
    // Numbers 1 and 2 are labelled as the medical fee, and from 3 on the label is the referral
    // date. A form without a doctor has returned by now, so its label is not written.
    if (isClient("TWZ"))
        addForm2Value(94, formNumber <= 2 ? QStringLiteral("Medical Fee") : QStringLiteral("Referral Date"));
}

// Fills fields 60 to 66 and 99 for the surgeon at the form number. It relies on the physicians'
// fill having reset the totals, and changes only the surgeon's fee and the sum.
void FillForm2Surgeons(qint16 formNumber)
{
    ClaimInfo &claim = ClaimInfo::instance();
    app::run().CurrentIdNum = claim.IdNum;
    const QDateTime admission = admissionOf(claim.IdNum);
    const bool formsLater = formsOrLater(admission);
    const bool tqrwOld = isClient("TQRW") && !formsLater;
    DoctorList &surgeons = claim.Doctors().Surgeons();
    DoctorItem *d = printedDoctor(surgeons, formNumber);
    if (!d) {
        clearFee(&mdlMembers::DoctorFeeTotals::surgeon);
        writeNA({60, 61, 62, 63, 64, 65, 66, 99});
        // The blank operation date is for a list that is too short: with one surgeon, form number
        // 2 gets it. An entry that is listed but whose code is not a printed doctor's doesn't.
        if (surgeons.Count() < formNumber && app::hospital().isAllowOperationDate)
            addForm2Value(93, QString());
        if (tqrwOld) {
            addForm2Value(122, QStringLiteral("0.00"));
            addForm2Value(123, QStringLiteral("0.00"));
        }
        return;
    }
    doctorFee(d->DoctorCode, "S", &mdlMembers::DoctorFeeTotals::surgeon);
    addForm2Value(60, d->DoctorName);
    addForm2Value(61, d->DoctorText2);
    addForm2Value(62, d->DoctorText1);
    addForm2Value(63, services(d->Services, formsLater));
    addForm2Value(64, amount(d->ActualPF));
    addForm2Value(65, amount(d->InsurerPF));
    // This date comes from the list item's Extra value, not from DatePerformed, which can go to
    // field 93 below.
    addForm2Value(99, form2::doctorDate(d->Extra()));
    patientShare(*d, claim.IdNum, tqrwOld, 66, 122);
    // With the setting on, each surgeon shows his own date. With it off, all of them show the one
    // operation date of the confinement.
    if (!isClient("TWK")) {
        if (app::hospital().IsAllowShowPerformedDate)
            addForm2Value(93, dateText(d->DatePerformed));
        else
            addForm2Value(93, form2::formDate(mdlMembers::GetOperationDate(claim.IdNum)));
    }
}

// Works as the surgeons' fill does, on fields 67 to 73 and 100, but looks for the date in two
// places.
void FillForm2Anesthesiologists(qint16 formNumber)
{
    ClaimInfo &claim = ClaimInfo::instance();
    app::run().CurrentIdNum = claim.IdNum;
    const QDateTime admission = admissionOf(claim.IdNum);
    const bool formsLater = formsOrLater(admission);
    const bool tqrwOld = isClient("TQRW") && !formsLater;
    DoctorItem *d = printedDoctor(claim.Doctors().Anesthesiologists(), formNumber);
    if (!d) {
        clearFee(&mdlMembers::DoctorFeeTotals::anaesthetist);
        writeNA({67, 68, 69, 70, 71, 72, 73, 100});
        if (tqrwOld) {
            addForm2Value(124, QStringLiteral("0.00"));
            addForm2Value(125, QStringLiteral("0.00"));
        }
        return;
    }
    doctorFee(d->DoctorCode, "A", &mdlMembers::DoctorFeeTotals::anaesthetist);
    addForm2Value(67, d->DoctorName);
    addForm2Value(68, d->DoctorText2);
    addForm2Value(69, d->DoctorText1);
    addForm2Value(70, services(d->Services, formsLater));
    addForm2Value(71, amount(d->ActualPF));
    addForm2Value(72, amount(d->InsurerPF));
    clsAnesthesiologist &anaesthetists = clsAnesthesiologist::instance();
    anaesthetists.setIdNum(claim.IdNum);
    // Starts out invalid and stays so when neither source below has a date; doctorDate is then
    // given the invalid value.
    QDateTime date;
    if (anaesthetists.LoadAnesInfo()) {
        date = anaesthetists.DatePeformed(formNumber);
    } else {
        // When the query has no rows, the date is taken from the surgeon with the same form
        // number. The range test is needed because the surgeon list can be shorter than the list
        // of anesthesiologists.
        DoctorList &surgeons = claim.Doctors().Surgeons();
        if (formNumber >= 1 && formNumber <= surgeons.Count())
            date = surgeons.Item(formNumber).Extra();
    }
    addForm2Value(100, form2::doctorDate(date));
    patientShare(*d, claim.IdNum, tqrwOld, 73, 124);
}

// Unlike the other doctor fills, this one takes the confinement number from its caller and reads
// everything from the role query. It changes neither the fee totals nor the current confinement
// number.
void FillForm2Cardiologist(qint16 formNumber, const QString &idNum)
{
    clsCardiologist &cardiologists = clsCardiologist::instance();
    cardiologists.setIdNum(idNum);
    // The load has to come first in this condition, because DocCode reads the rows it stores. When
    // nothing is loaded the second test is skipped, and fields 101 to 107 get n/a.
    if (!cardiologists.LoadCardioInfo() || !form2::isPrintedDoctorCode(cardiologists.DocCode(formNumber))) {
        writeNA({101, 102, 103, 104, 105, 106, 107});
        return;
    }
    addForm2Value(101, cardiologists.DocName(formNumber));
    addForm2Value(102, cardiologists.PHICNumber(formNumber));
    // The newer form's wording is always asked for, since there is no admission date here to
    // choose by.
    addForm2Value(103, services(cardiologists.ServicePerformed(formNumber), true, true));
    addForm2Value(104, amount(cardiologists.ActualPF(formNumber)));
    addForm2Value(105, amount(cardiologists.SolvantaPF(formNumber)));
    addForm2Value(106, amount(cardiologists.PatientPF(formNumber)));
    addForm2Value(107, form2::doctorDate(cardiologists.DatePeformed(formNumber)));
}

// ---- the case-rate confinement block

void FillForm2Confinement(const QString &idNum)
{
    // A confinement without details leaves the whole block unwritten and raises no error.
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetConfinementInfo"), {idNum.trimmed()});
    if (r.Eof())
        return;
    // Checks that the column is there before reading it, so a changed procedure is reported by
    // column name and doesn't print as a blank.
    auto text = [&r](const char *column) {
        if (!r.hasField(QLatin1String(column)))
            throw db::Error(QStringLiteral("The confinement details lack the column %1.").arg(QLatin1String(column)));
        return r.text(QLatin1String(column));
    };
    // The call to text is made only for its column check and its result is dropped; the date
    // reader below does the same.
    auto flag = [&r, &text](const char *column) {
        text(column);
        return db::toBool(r.Fields(QLatin1String(column)));
    };
    auto date = [&r, &text](const char *column) {
        text(column);
        return form2::confinementDate(db::toDateTime(r.Fields(QLatin1String(column))));
    };
    addForm2Value(110, text("PatientDisposition"));
    addForm2Value(111, flag("isPatientReferred"));
    addForm2Value(112, text("NameOfReferralHCI"));
    addForm2Value(113, text("ReferralAddress"));
    addForm2Value(114, text("ReferralReason"));
    addForm2Value(115, text("AccomodationType"));
    // From here the order of the names decides the field numbers: eight flags take 116 to 123,
    // nine texts 124 to 132 and five dates 133 to 137. A name added in the middle moves every one
    // after it to the wrong field.
    int i = 116;
    for (const char *c : {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
                          "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure"})
        addForm2Value(i++, flag(c));
    for (const char *c :
         {"HemoProcedureDates", "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates", "BTProcedureDates",
          "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates", "ZBPCode"})
        addForm2Value(i++, text(c));
    for (const char *c :
         {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG", "ABPackageOthers"})
        addForm2Value(i++, date(c));
    // The four dates take 150 to 153, beyond the twelve texts that are written next.
    i = 150;
    for (const char *c : {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"})
        addForm2Value(i++, date(c));
    // Goes back to where the first run ended. The twelve texts take 138 to 149 and so meet the
    // dates at 150 without a gap or an overlap.
    i = 138;
    for (const char *c : {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP",
                          "ENewbornCareWotN", "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI",
                          "ENewbornCareHepaB", "TBDotsPackge", "NewbornCarePackge", "LaboratoryNumber"})
        addForm2Value(i++, text(c));
}

// ---- the main field map

void FillForm2Fields(bool mainForm, bool hideDoctor)
{
    // With mainForm false the fill ends after field 51, but the charges and diagnoses have been
    // placed in the shared state by then. hideDoctor is used only in the ZPOF layout, as field
    // 119.
    ClaimInfo &claim = ClaimInfo::instance();
    const app::HospitalSettings &settings = app::hospital();
    Form2State &f2 = form2();

    // 1. Scratch values of this fill; the membership name.
    clearForm2Scratch();
    ClaimMember &member = claim.Member();
    // A blank membership type counts as "1". Any other text that is not a number stops the fill
    // before a field is written.
    const QString typeText = member.MemberType.trimmed().isEmpty() ? QStringLiteral("1") : member.MemberType.trimmed();
    bool typeOk = false;
    const int memberType = typeText.toInt(&typeOk);
    if (!typeOk)
        throw db::Error(QStringLiteral("The membership type \"%1\" is not a number.").arg(member.MemberType));
    const QString membershipName = GetMembershipName(memberType);

    // 2. Hospital and patient.
    ClaimHospital &hospital = claim.Hospital();
    addForm2Value(1, hospital.AccreditationNo);
    addForm2Value(2, hospital.Category);
    addForm2Value(3, hospital.Name);
    addForm2Value(4, hospital.HeaderText4());
    addForm2Value(5, hospital.HeaderText5());
    addForm2Value(6, hospital.HeaderText6());
    addForm2Value(7, hospital.HeaderText7());
    addForm2Value(8, hospital.HeaderText8());
    addForm2Value(18, claim.PatientLastName.trimmed());
    addForm2Value(19, claim.PatientFirstName);
    addForm2Value(20, claim.PatientMiddleName);
    addForm2Value(22, claim.Sex);
    const QString idNum = claim.IdNum;
    app::run().CurrentIdNum = idNum;
    const QString admissionText = mdlMembers::GetAdmissionDate(idNum.trimmed());
    const QDateTime admission = mdlMembers::parseDateTimeText(admissionText);
    // The check is put off until the charges. Up to there an unreadable date only counts as
    // earlier than both implementation dates, and the patient fields are filled regardless.
    auto requireAdmission = [&] {
        if (!admission.isValid())
            throw db::Error(
                QStringLiteral("The admission date of %1 is not a date (\"%2\").").arg(idNum.trimmed(), admissionText));
    };
    const bool formsLater = admission.isValid() && formsOrLater(admission);
    const bool caseRateLater = admission.isValid() && caseRateOrLater(admission);
    const bool tqrw = isClient("TQRW");
    const bool tqrwOld = tqrw && !formsLater;

    // 3. Age.
    const QString birthDate = GetBirthDate(claim.HospitalNumber);
    const QString age = claim.Age;
    if (isClient("ZVQT")) {
        double value = 0;
        // This client prints years only: an age such as "8M" or "20D" becomes 0, while "45" is
        // printed as it is.
        if (age.contains(QLatin1Char('M')) || age.contains(QLatin1Char('D')) || !isNumeric(age, &value))
            addForm2Value(21, 0);
        else
            addForm2Value(21, age);
    } else {
        // For the other clients an age that is 0 or not a plain number gives way to the age in
        // months at admission, so "0" and "8M" both print the months.
        const QString months = GetAgeInMonths(birthDate, dateText(claim.AdmissionDate));
        double value = 0;
        addForm2Value(21, isNumeric(age, &value) && value != 0 ? age : months);
    }

    // 4. Member, admitting diagnosis, dates.
    addForm2Value(9, member.LastName);
    addForm2Value(10, member.FirstName);
    addForm2Value(11, member.MiddleName);
    addForm2Value(12, member.MemberNumber);
    addForm2Value(13, member.Street);
    addForm2Value(14, member.Barangay);
    addForm2Value(15, member.Town());
    addForm2Value(16, member.AddressText());
    addForm2Value(17, member.ZipCode);
    const QString admitting = claim.Diagnosis().AdmittingDiagnosis;
    // Text of 254 characters or fewer is kept whole; 255 or more is cut to 254.
    addForm2Value(23, admitting.size() >= 255 ? admitting.left(254) : admitting);
    const QDateTime discharge = claim.dischargeDateTime();
    addForm2Value(24, dateText(claim.AdmissionDate));
    // A patient not yet discharged gets a blank date here and a blank time in field 27.
    addForm2Value(25, discharge.isValid() ? dateText(discharge) : QString());
    addForm2Value(26, timeText(claim.AdmissionDate));
    addForm2Value(27, discharge.isValid() ? timeText(discharge) : QString());
    addForm2Value(29, claim.Condition == QLatin1String("E") && discharge.isValid() ? dateText(discharge) : na);

    // 5. Cash meds.
    const bool cashMeds = settings.isAllowCashMeds && mdlMembers::IsCashMeds(idNum);

    // 6. Days.
    if (isClient("TWZ") && (idNum.isEmpty() || !idNum.back().isDigit())) {
        // The condition tests for an empty number first, because back() must not be called on an
        // empty string. A number ending in anything but a digit also prints 0 days.
        addForm2Value(28, QStringLiteral("0"));
    } else if (settings.IsAllowEditPatientDays && GetPatientDays(idNum) > 0) {
        // An entered number of days wins over the calculated one, but only above 0, so 0 falls
        // through to the calculation.
        addForm2Value(28, QString::number(GetPatientDays(idNum)));
    } else {
        // A missing discharge date is an error only here, where the days have to be worked out
        // from it. The two cases above let the fill go on without one.
        if (!discharge.isValid())
            throw db::Error(QStringLiteral("The discharge date of %1 is not a date.").arg(idNum.trimmed()));
        addForm2Value(28, form2::daysText(claim.AdmissionDate.date(), discharge.date()));
    }

    // 7. Actual charges, total, hospital claim, package.
    ClaimAmounts &a = claim.Charges().Amounts();
    addForm2Value(30, amount(a.ActualRoomBoard));
    addForm2Value(31, amount(a.ActualDrugs));
    addForm2Value(32, amount(a.ActualXrayLab));
    addForm2Value(33, amount(a.ActualOR));
    addForm2Value(34, amount(a.ActualOutside));
    const Money fiveActual = a.ActualRoomBoard + a.ActualDrugs + a.ActualXrayLab + a.ActualOR + a.ActualOutside;
    requireAdmission();
    const bool packageClaim = mdlMembers::CheckPackageID(idNum);
    // At most one of the adjustments below applies, the first that matches; all other claims keep
    // the plain sum of the five charges.
    Money total = fiveActual;
    if (isClient("KAVRET") && f2.maternity) {
        const std::optional<QString> temp = GetTempActualTotal(idNum, QStringLiteral("5"));
        double value = 0;
        // The English locale accepts thousands separators, so "1,250.50" is read as 1250.50, and
        // charges of 10000 leave a total of 8749.50. Text that can't be read counts as 0 and
        // leaves the sum unchanged.
        if (temp && !temp->isEmpty())
            value = QLocale(QLocale::English, QLocale::UnitedStates).toDouble(*temp);
        total = fiveActual - Money::fromDouble(value);
    } else if (isClient("TWK") && cashMeds && formsLater) {
        // Charges from outside are taken off again here, though field 34 still shows them.
        total = fiveActual - a.ActualOutside;
    } else if ((isClient("ZURKA") || tqrw) && packageClaim) {
        total = fiveActual + Money::fromDouble(GetActualPFTotal(idNum));
    } else if (isClient("TJX") && packageClaim) {
        total = fiveActual + Money::fromDouble(GetTotalPF(idNum));
    }
    addForm2Value(45, amount(total));
    addForm2Value(35, amount(a.HospitalRoomBoard));
    addForm2Value(36, amount(a.HospitalDrugs));
    addForm2Value(37, amount(a.HospitalXrayLab));
    addForm2Value(38, amount(a.HospitalOR));
    addForm2Value(39, amount(a.HospitalOutside));
    if (packageClaim) {
        // The amounts are delivered through the shared state, so this call has to come before
        // packageAmount is read. A package claim prints that amount in place of the sum of the
        // hospital's five parts.
        GetPackageAmounts(QString::number(mdlMembers::GetPackageID(idNum)));
        addForm2Value(46, form2::amountText(f2.packageAmount));
    } else {
        addForm2Value(
            46, amount(a.HospitalRoomBoard + a.HospitalDrugs + a.HospitalXrayLab + a.HospitalOR + a.HospitalOutside));
    }

    // 8, 9. Patient claim and the total deduction.
    const Money patientTotal = a.PatientRoomBoard + a.PatientDrugs + a.PatientXrayLab + a.PatientOR + a.PatientOutside;
    // The old TQRW layout writes these fields further down, after HMO and discount have been taken
    // off.
    if (!tqrw) {
        addForm2Value(40, amount(a.PatientRoomBoard));
        addForm2Value(41, amount(a.PatientDrugs));
        addForm2Value(42, amount(a.PatientXrayLab));
        addForm2Value(43, amount(a.PatientOR));
        addForm2Value(44, amount(a.PatientOutside));
        addForm2Value(47, amount(patientTotal));
    }
    // This is the full patient share for every client, before the HMO and discount deductions of
    // the old TQRW layout.
    f2.totalDeduction = patientTotal.toDouble();

    // 10. Certification.
    addForm2Value(48, settings.isAllowSignatoryUserAccount ? app::session().EmployeeName() : claim.Signatory().Name);
    // The day of filling, not a date of the claim, so a form filled again later shows the later
    // day.
    addForm2Value(49, QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    addForm2Value(50, claim.Signatory().Capacity);

    // 11. Diagnoses. Lines 6 to 20 saved for another confinement give way to this claim's own.
    DiagnosisList &finals = claim.Diagnosis().FinalList();
    if (f2.diagnosisSavedFor != idNum.trimmed()) {
        for (int i = 6; i <= 20; ++i)
            f2.diagnosis[size_t(i)] = i <= finals.Count()
                                          ? Form2DiagnosisLine{finals.Item(i).Text, finals.Item(i).ICDCode}
                                          : Form2DiagnosisLine{};
        f2.diagnosisSavedFor = idNum.trimmed();
    }
    // The diagnoses counted are those that hold a text or a code.
    f2.diagnosisCount = 0;
    for (int i = 1; i <= finals.Count(); ++i)
        if (!finals.Item(i).Text.trimmed().isEmpty() || !finals.Item(i).ICDCode.trimmed().isEmpty())
            ++f2.diagnosisCount;
    QStringList joined;
    // The first five lines are emptied on each fill, so a shorter list doesn't leave a previous
    // claim's diagnoses behind.
    for (int i = 1; i <= 5; ++i)
        f2.diagnosis[size_t(i)] = {};
    for (int i = 1; i <= finals.Count(); ++i) {
        const DiagnosisItem &item = finals.Item(i);
        // Entries without a text are passed over, so the joined line has no empty pieces between
        // its separators.
        if (!item.Text.isEmpty())
            joined << item.Text;
        if (i <= 10)
            f2.diagnosis[size_t(i)] = {item.Text, item.ICDCode};
        // The operations are looked up by the diagnosis's Extra number and passed with its
        // position in the list.
        if (caseRateLater)
            FillForm2Operations(idNum, QString::number(item.Extra), i);
    }
    if (caseRateLater)
        GetCaseRateCodes(idNum);
    // Field 51 holds the diagnoses in one line, cut at 250 characters even if that falls inside a
    // text.
    addForm2Value(51, joined.join(QStringLiteral("; ")).left(250));

    // 12.
    if (!mainForm)
        return;

    // 13. Diagnosis lines, case type, operations, case-rate codes, claim facts.
    for (int i = 1; i <= 5; ++i)
        addForm2Value(73 + i, f2.diagnosis[size_t(i)].text);
    for (int i = 1; i <= 5; ++i)
        addForm2Value(78 + i, f2.diagnosis[size_t(i)].icdCode);
    addForm2Value(89, f2.diagnosis[6].icdCode);
    addForm2Value(90, f2.diagnosis[7].icdCode);
    addForm2Value(87, f2.diagnosis[6].text);
    addForm2Value(88, f2.diagnosis[7].text);
    // A claim without a case type prints "O".
    addForm2Value(52, claim.CaseType.isEmpty() ? QStringLiteral("O") : claim.CaseType);
    if (caseRateLater) {
        // Four columns of seven operations, each starting ten numbers after the last: 154, 164,
        // 174 and 184. Operation 3 therefore fills 156, 166, 176 and 186.
        for (int k = 1; k <= 7; ++k)
            addForm2Value(153 + k, f2.operations[size_t(k)].laterality);
        for (int k = 1; k <= 7; ++k)
            addForm2Value(163 + k, f2.operations[size_t(k)].relatedOperation);
        for (int k = 1; k <= 7; ++k)
            addForm2Value(173 + k, f2.operations[size_t(k)].rvsCode);
        for (int k = 1; k <= 7; ++k)
            addForm2Value(183 + k, f2.operations[size_t(k)].dateOfOperation);
        addForm2Value(194, f2.firstCaseRate);
        addForm2Value(195, f2.secondCaseRate);
    }
    addForm2Value(86, app::run().CurrentIdNum);
    addForm2Value(91, int(f2.diagnosisCount));
    if (!isClient("ZURKA"))
        addForm2Value(92, membershipName);
    // The surgeons' fill uses the same number for an operation date, so what field 93 means
    // depends on the hospital's settings.
    if (settings.isAllowCashMeds)
        addForm2Value(93, cashMeds);

    // 14. Case codes.
    LoadCaseCodes(idNum);

    // 15. The TQRW old layout: diagnosis lines 8 to 14 and the HMO and discount deductions.
    if (tqrwOld) {
        for (int i = 8; i <= 14; ++i)
            addForm2Value(86 + i, f2.diagnosis[size_t(i)].text);
        for (int i = 8; i <= 14; ++i)
            addForm2Value(93 + i, f2.diagnosis[size_t(i)].icdCode);
        // Element 0 stays unused, so that the index equals the number, 1 to 4, that the amounts
        // are asked for by.
        double h[5] = {}, d[5] = {};
        for (int k = 1; k <= 4; ++k)
            h[k] = mdlMembers::GetHMOAmount(idNum, QString::number(k));
        for (int k = 1; k <= 4; ++k)
            d[k] = mdlMembers::GetDiscountAmount(idNum, QString::number(k));
        const double hmoTotal = h[1] + h[2] + h[3] + h[4];
        const double discountTotal = d[1] + d[2] + d[3] + d[4];
        // HMO amounts take fields 110 to 113 with their total in 114, and discounts 115 to 118
        // with their total in 119.
        for (int k = 1; k <= 4; ++k)
            addForm2Value(109 + k, form2::amountText(h[k]));
        addForm2Value(114, form2::amountText(hmoTotal));
        for (int k = 1; k <= 4; ++k)
            addForm2Value(114 + k, form2::amountText(d[k]));
        addForm2Value(119, form2::amountText(discountTotal));
        // The empty first element lines the shares up with the two arrays: 1 room and board, 2
        // drugs, 3 X-ray and laboratory, 4 operating room.
        const Money patient[5] = {{}, a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR};
        // Each share is printed less its own HMO amount and discount. A drugs share of 1000 with
        // 300 from the HMO and a discount of 100 prints 600 in field 41.
        for (int k = 1; k <= 4; ++k)
            addForm2Value(39 + k, amount(patient[k] - Money::fromDouble(d[k] + h[k])));
        // Outside charges have no HMO amount or discount of their own and are printed in full.
        addForm2Value(44, amount(a.PatientOutside));
        addForm2Value(47, amount(patientTotal - Money::fromDouble(discountTotal + hmoTotal)));
        return;
    }

    // 16. Every other case.
    addForm2Value(95, f2.caseRvs);
    addForm2Value(96, f2.illnessCode);
    // Admissions from the forms implementation date on also get the room class in this field, at
    // the very end.
    addForm2Value(97, mdlMembers::GetUserInitial().trimmed());
    addForm2Value(98, form2::formDate(form2BirthDate().trimmed()));
    if (!formsLater)
        return;
    if (isClient("QWFT") || tqrw) {
        addForm2Value(108, mdlMembers::CheckPackageID(app::run().CurrentIdNum));
        // Has to run before packageFee is read, as it leaves the fee in the shared state. A claim
        // without a package prints a fee of zero.
        GetPackageAmounts(QString::number(mdlMembers::GetPackageID(app::run().CurrentIdNum)));
        addForm2Value(110,
                      form2::amountText(mdlMembers::CheckPackageID(app::run().CurrentIdNum) ? f2.packageFee : 0.0));
    } else {
        if (isClient("ZPOF")) {
            // Fields 111 to 121 have these meanings for ZPOF alone; the confinement block writes
            // other values under the same numbers.
            addForm2Value(111, PayOption());
            addForm2Value(112, PayeeOption());
            addForm2Value(113, IsHemodialysisOutPatient(idNum));
            addForm2Value(114, GetBloodComponentFlag(idNum));
            addForm2Value(115, GetERFlag(idNum));
            addForm2Value(116, mdlMembers::GetPackageName(idNum));
            addForm2Value(117, HasSpecialRevenue(idNum));
            addForm2Value(118, ProcedureDates());
            addForm2Value(119, hideDoctor);
            addForm2Value(120, GetDialysisSessions(idNum));
            addForm2Value(121, GetBloodBags(idNum));
        }
        // Reuses the answer obtained with the charges, so this flag agrees with the choice made
        // for field 46.
        addForm2Value(108, packageClaim);
    }
    addForm2Value(97, GetRoomClass(app::run().CurrentIdNum).trimmed());
}

} // namespace modTemp
