/*
 * Prepares and prints Claim Form 2 and its extra sheets. PrepareForm2 loads the claim, picks the
 * layout by kind and dates and fills numbered fields; PrintForm2 shows the result and then opens
 * the sheets that settings, client and period ask for. One report is held at a time in
 * report::form2, and openForm2 replaces it, so a form must be filled and shown before the next is
 * opened. The loaded claim, the form state and mdlMembers::state() are shared too, and PrintForm2
 * reads them again after the fill. PrintBlankForm takes the same path with a few header fields.
 */
#include "claimform/printForm2.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "claimform/form2Fill.h"
#include "claimform/form2Rules.h"
#include "claimform/modBarcode.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/report/engine.h"
#include "platform/report/form2report.h"
#include "platform/report/viewercontext.h"
#include "platform/settings/installation.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QDir>

namespace modTemp {

namespace print_impl {

using screenRequests::Request;

// Opens a Claim Form 2 layout as the form being prepared, replacing the one before.
void openForm2(const QString &file)
{
    report::form2::release();
    const report::ReportEngine engine(&app::cn());
    report::form2::report() = engine.OpenReport(QDir(report::viewerContext().reportsPath()).filePath(file));
    // Layouts that print a client's own meaning of a field test "Client".
    if (report::ReportFormula *client = report::form2::report()->FormulaFields().find(QStringLiteral("{@Client}")))
        client->setText(form2::clientFormula(app::clientCode()));
}

// The tracking switch: the per-user setting, on both formats.
void setTrackingSwitch()
{
    const bool shown = form2::trackingShown(platform::userSetting(QStringLiteral("printTrackingNumberForm2")));
    // The name is matched without regard to case, and the search stops at the first hit. A layout
    // without this formula is left as it is.
    for (report::ReportFormula &f : report::form2::report()->FormulaFields()) {
        if (f.Name().compare(QLatin1String("{@Options}"), Qt::CaseInsensitive) == 0) {
            f.setText(form2::optionsFormula(shown));
            return;
        }
    }
}

// Field 85 and the hospital claim answer.
void hospitalClaim(const QString &idNum)
{
    // A reference into the shared state, so the answer outlives this call and later becomes the
    // Title of Part V.
    QString &answer = mdlMembers::state().hospitalClaimAnswer;
    if (mdlMembers::CheckPTB(idNum)) {
        const ui::Answer pressed =
            ui::msgBox(QStringLiteral("Is it Hospital Claim?"), ui::YesNo | ui::Question, ui::applicationTitle());
        answer = pressed == ui::Answer::Yes ? QStringLiteral("Y") : QStringLiteral("N");
    }
    // When CheckPTB is false no question is asked and the answer already held decides. Text other
    // than "Y", empty text included, prints as "N".
    addForm2Value(85, answer == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
}

// Shows the prepared form; answers whether it went out.
bool showForm2(const QString &idNum, bool newFormat)
{
    const screenRequests::Result r = screenRequests::open({screens::frmViewForm2,
                                                           {{QStringLiteral("WhatReport"), 1},
                                                            {QStringLiteral("Index"), QStringLiteral("1")},
                                                            {QStringLiteral("IdNum"), idNum},
                                                            {QStringLiteral("Form2Type"), newFormat ? 3 : 1}},
                                                           true});
    // If the viewer gives back no "Printed" value, the empty variant reads as false.
    return r.values.value(QStringLiteral("Printed")).toBool();
}

void view(QVariantMap properties)
{
    // The map is a copy, so the caller's request is not changed; a "Direct" already in it would be
    // replaced.
    properties.insert(QStringLiteral("Direct"), false);
    screenRequests::open({screens::frmView, properties, true});
}

bool inPatient(const QString &idNum)
{
    // The last character decides: "12345" is an inpatient, "12345B" is not. The test for empty
    // text must come first, since back() needs at least one character.
    return !idNum.isEmpty() && idNum.back().isDigit();
}

} // namespace print_impl

using namespace print_impl;

// Answers nothing for a kind outside 1 to 12 or a claim that does not load, and throws when the
// admission date cannot be read. Otherwise the filled layout is left open in report::form2 for the
// caller to show.
std::optional<PreparedForm2> PrepareForm2(const QString &idNum, int kind, bool hideDoctor)
{
    const app::HospitalSettings &settings = app::hospital();
    const QString client = app::clientCode();
    if (kind < 1 || kind > 12)
        return std::nullopt;

    // 1, 2. The claim and its admission.
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.Load(idNum))
        return std::nullopt;
    const QString admissionText = mdlMembers::GetAdmissionDate(idNum);
    PreparedForm2 prepared;
    prepared.admission = mdlMembers::parseDateTimeText(admissionText);
    // Period and layout both depend on this date, so the work stops before a layout is chosen from
    // an invalid one.
    if (!prepared.admission.isValid())
        throw db::Error(
            QStringLiteral("The admission date of %1 is not a date (\"%2\").").arg(idNum.trimmed(), admissionText));
    const form2::Period period =
        form2::periodOf(prepared.admission, settings.FormsImplementationDate, settings.ACRFormsImplementationDate);
    prepared.period = period;

    // 3, 4. The layout.
    prepared.file = form2::reportFileFor(kind, app::run().ServerDate, prepared.admission,
                                         settings.FormsImplementationDate, settings.ACRFormsImplementationDate);
    openForm2(prepared.file);

    // 5, 6. Doctors.
    const bool mainForm = form2::isMainForm(kind);
    FillForm2Physicians(1);
    FillForm2Surgeons(1);
    FillForm2Anesthesiologists(1);

    // 7. By period.
    if (period == form2::Period::CaseRate) {
        // Case rate admissions get the confinement block in place of the cardiologist, barcode and
        // tracking switch of the Forms period. Old admissions get neither set.
        FillForm2Confinement(idNum);
    } else if (period == form2::Period::Forms) {
        FillForm2Cardiologist(1, idNum);
        if (kind == 5 || kind == 6)
            addForm2Value(108, true);
        // Prints the tracking number in the barcode font's characters, with its start, check and
        // stop characters, not as plain digits.
        addForm2Value(109, modBarcode::Form2BarcodeText(mdlMembers::GetTrackingNumber(idNum)));
        setTrackingSwitch();
    }

    // 8 to 12. Main fields and the driver's own.
    FillForm2Fields(mainForm, hideDoctor);
    if (kind == 5 || kind == 6)
        addForm2Value(84, QString());
    if (kind == 3 || kind == 4)
        hospitalClaim(idNum);
    if (client != QLatin1String("TWK") && client != QLatin1String("TQRW") && client != QLatin1String("TWZ"))
        addForm2Value(94, QStringLiteral("1"));
    // Fields 108 and 109 have other contents here than in the Forms period. Both get "1" on this
    // form, while the second form of step 21 gets "1" and "2".
    if (client == QLatin1String("TQRW") && period == form2::Period::Old) {
        addForm2Value(108, QStringLiteral("1"));
        addForm2Value(109, QStringLiteral("1"));
    }
    return prepared;
}

// Returns whether the main form went out, or false when nothing could be prepared. The order of
// the steps matters, because several of them replace the open report or read state left by an
// earlier one.
bool PrintForm2(const QString &idNum, int kind, bool hideDoctor)
{
    const app::HospitalSettings &settings = app::hospital();
    const QString client = app::clientCode();
    const std::optional<PreparedForm2> prepared = PrepareForm2(idNum, kind, hideDoctor);
    if (!prepared)
        return false;
    const form2::Period period = prepared->period;
    const QDateTime admission = prepared->admission;

    // 13. The form itself.
    const bool newFormat = admission >= settings.FormsImplementationDate;
    // Must come before PrintBlankForm, which releases the prepared report. The answer is kept for
    // the return value and does not decide whether the steps below run.
    const bool printed = showForm2(idNum, newFormat);

    // 14. The separate blank Part IV with the signatory.
    if (settings.IsAllowSeparatePart45)
        PrintBlankForm(5);

    // 15. Part V.
    const Form2State &f2 = form2();
    if (period == form2::Period::Old && settings.isAllowPrintPartV && client != QLatin1String("ZURKA")) {
        // A preprinted form gives "1" and an inpatient "2". For an outpatient the user is asked:
        // Yes gives "4" and No gives "2".
        QString medicType;
        if (f2.preprinted)
            medicType = QStringLiteral("1");
        else if (inPatient(idNum))
            medicType = QStringLiteral("2");
        else
            medicType = ui::msgBox(QStringLiteral("Do you want Preprinted Part 5?"), ui::YesNo | ui::Question,
                                   ui::applicationTitle()) == ui::Answer::Yes
                            ? QStringLiteral("4")
                            : QStringLiteral("2");
        view({{QStringLiteral("WhatReport"), 37},
              {QStringLiteral("MedicType"), medicType},
              {QStringLiteral("Title"), mdlMembers::state().hospitalClaimAnswer},
              {QStringLiteral("IdNum"), idNum},
              {QStringLiteral("TotalPF"), QString::number(mdlMembers::state().doctorFees.sum, 'f', 2)},
              {QStringLiteral("TotalDeduction"), QString::number(f2.totalDeduction, 'f', 2)}});
    }

    // 17 to 19. Attachments.
    if (settings.isAllowPrintOutDiagnosis && f2.diagnosisCount > settings.AllowedPrintOutDiagnosis)
        view({{QStringLiteral("WhatReport"), 45}, {QStringLiteral("IdNum"), idNum}});
    if (mdlMembers::HasOutDischargeList(idNum))
        view({{QStringLiteral("WhatReport"), 48},
              {QStringLiteral("IdNum"), idNum},
              {QStringLiteral("StartDate"), mdlMembers::GetFirstDischargeDate(idNum)},
              {QStringLiteral("EndDate"), mdlMembers::GetLastDischargeDate(idNum)}});
    if (client == QLatin1String("TWK") && f2.seeAttached)
        view({{QStringLiteral("WhatReport"), 56}, {QStringLiteral("IdNum"), idNum}});

    // 20.
    if (client != QLatin1String("TQRW"))
        return printed;

    // 21. The second form of a long diagnosis list.
    if (period == form2::Period::Old && f2.diagnosisCount > settings.AllowedPrintOutDiagnosis) {
        // Reached when the diagnosis count is above the limit; with a limit of 5, a sixth
        // diagnosis brings the second form. Opening it drops the first one, so the doctors and
        // fields are filled anew.
        openForm2(QStringLiteral("NewClaimWithICD.rpt"));
        FillForm2Physicians(1);
        FillForm2Surgeons(1);
        FillForm2Anesthesiologists(1);
        FillForm2Fields(true, hideDoctor);
        addForm2Value(84, QString());
        hospitalClaim(idNum);
        addForm2Value(108, QStringLiteral("1"));
        addForm2Value(109, QStringLiteral("2"));
        showForm2(idNum, newFormat);
    }

    // 22. Parts III and IV.
    db::Connection &cn = app::cn();
    const QString user = mdlMembers::GetComputationUser(idNum).trimmed();
    // The temporary table call and the computation get the same trimmed number and user, and both
    // run before the viewer opens.
    cn.Call(QStringLiteral("Medic_CreateTempTable"), {idNum.trimmed(), user});
    cn.Call(inPatient(idNum) ? QStringLiteral("Medic_AutoComputeCharges")
                             : QStringLiteral("Medic_AutoComputeChargesOP"),
            {idNum.trimmed(), user});
    // COALESCE is needed because NULL + 1 stays NULL in SQL: a count never set becomes 1, and 2
    // becomes 3.
    cn.Execute(
        QStringLiteral("UPDATE tbMedActual SET CountPrinting = COALESCE(CountPrinting, 0) + 1 WHERE IDNum = :idNum"),
        {{QStringLiteral(":idNum"), idNum}});
    QVariantMap request{{QStringLiteral("PatientName"), mdlMembers::GetPatientName(idNum)},
                        {QStringLiteral("TotalDeduction"), QString()},
                        {QStringLiteral("TotalPF"), QString()},
                        {QStringLiteral("UserID"), user},
                        {QStringLiteral("IdNum"), idNum}};
    // Package 4 goes to report 2 with ReportType 1, and other packages to report 61 without a
    // ReportType.
    if (mdlMembers::GetPackageID(idNum) == 4) {
        request.insert(QStringLiteral("WhatReport"), 2);
        request.insert(QStringLiteral("ReportType"), 1);
    } else {
        request.insert(QStringLiteral("WhatReport"), 61);
    }
    view(request);
    return printed;
}

// ---- blank forms

void FillHospitalHeader()
{
    // Reads the hospital from the shared ClaimInfo and needs the blank layout to be open already,
    // since the values go into the form being prepared.
    ClaimHospital &hospital = ClaimInfo::instance().Hospital();
    addForm2Value(1, hospital.AccreditationNo);
    addForm2Value(2, hospital.Category);
    addForm2Value(3, hospital.Name);
    addForm2Value(4, hospital.HeaderText4());
    addForm2Value(5, hospital.HeaderText5());
    addForm2Value(6, hospital.HeaderText6());
    addForm2Value(7, hospital.HeaderText7());
    addForm2Value(8, hospital.HeaderText8());
}

// Fields 1 and 2 hold the signatory here, but the accreditation number and category in
// FillHospitalHeader. The caller must therefore pick the filler that suits the layout.
void FillHospitalHeaderShort()
{
    ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
    addForm2Value(1, signatory.Name);
    addForm2Value(2, signatory.Capacity);
}

// Opens, fills and shows a blank layout. Kinds 1 to 3 get the hospital header, 4 and 5 the
// signatory; a kind outside 1 to 5 does nothing. The form prepared before is lost.
void PrintBlankForm(int kind)
{
    static const char *const files[] = {"BlankForm2.rpt", "NewClaimWithICDBlank.rpt", "BlankForm4.rpt", "Part4And5.rpt",
                                        "ClaimNewPart4.rpt"};
    if (kind < 1 || kind > 5)
        return;
    // Kinds count from 1 and the array from 0, so kind 5 takes files[4], "ClaimNewPart4.rpt".
    openForm2(QLatin1String(files[kind - 1]));
    if (kind == 4 || kind == 5)
        FillHospitalHeaderShort();
    else
        FillHospitalHeader();
    screenRequests::open(
        {screens::frmViewForm2, {{QStringLiteral("WhatReport"), 2}, {QStringLiteral("Form2Type"), 2}}, true});
}

} // namespace modTemp
