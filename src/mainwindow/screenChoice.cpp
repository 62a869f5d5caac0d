/*
 * Picks the entry or computation screen for a selected confinement and turns that choice into a
 * registered screen name. Both choosers first rule out the tab and an empty number, then read the
 * admission date through a callback and place it in a period. They answer a value holding a screen
 * or a message, or neither when the command does not apply. Nothing is shown or stored here.
 */
#include "mainwindow/screenChoice.h"

#include "platform/values/dates.h"

namespace screenChoice {

namespace screenchoice_impl {

const QString ZQ = QStringLiteral("ZQ");
const QString KWV = QStringLiteral("KWV");
const QString ZPOF = QStringLiteral("ZPOF");
// A count that reaches this stops the computation; both warning texts spell the number out
// themselves and must change with it.
constexpr int MaximumDays = 45;

} // namespace screenchoice_impl

QString missingAdmissionDateMessage(const QString &idNum)
{
    return QStringLiteral("ERROR : No admission date was found for confinement %1.").arg(idNum.trimmed());
}

bool dataEntryActsOn(const QString &client, int tab)
{
    if (tab == TabComputed || tab == TabPosted)
        return true;
    return client == screenchoice_impl::ZQ && (tab == TabConfined || tab == TabOutPatient);
}

EntryScreen entryScreenFor(const QDate &admission, const QDate &formsDate, const QDate &acrDate)
{
    // The later date is tested first, or a case-rate admission would already match the forms date.
    // An invalid date sorts before every valid one in Qt and would end as OldEntry, so chooseEntry
    // rejects it beforehand.
    if (admission >= acrDate)
        return EntryScreen::EntryACR;
    if (admission >= formsDate)
        return EntryScreen::Entry;
    return EntryScreen::OldEntry;
}

EntryChoice chooseEntry(const EntryRequest &request, const std::function<QString(const QString &)> &admissionDateOf,
                        const QDate &formsDate, const QDate &acrDate)
{
    if (!dataEntryActsOn(request.client, request.tab) || request.idNum.isEmpty())
        return {};
    // Comes before the date look-up, so a direct filing opens even without an admission date; on
    // other tabs directFiler is ignored.
    if (request.tab == TabPosted && request.directFiler)
        return {EntryScreen::Direct, {}};
    // A confinement without an admission date cannot be placed in a generation of forms.
    const QDate admission = values::parseDate(admissionDateOf(request.idNum));
    if (!admission.isValid())
        return {EntryScreen::None, missingAdmissionDateMessage(request.idNum)};
    return {entryScreenFor(admission, formsDate, acrDate), {}};
}

screens::Name screenName(EntryScreen screen)
{
    switch (screen) {
    case EntryScreen::EntryACR:
        return screens::frmEntryACR;
    case EntryScreen::Entry:
        return screens::frmEntry;
    case EntryScreen::OldEntry:
        return screens::frmOldEntry;
    case EntryScreen::Direct:
        return screens::frmDirect;
    case EntryScreen::None:
        break;
    }
    return {};
}

Generation generationFor(const QDate &admission, const QDate &acrDate)
{
    // Both boundaries belong to the later period: with a later acrDate, April 4, 2009 is Earliest,
    // April 5 is DatedSchedule and acrDate itself is CaseRates.
    if (admission < DatedScheduleStart)
        return Generation::Earliest;
    if (admission < acrDate)
        return Generation::DatedSchedule;
    return Generation::CaseRates;
}

ComputationScreen computationScreen(Generation generation, bool outPatient)
{
    switch (generation) {
    case Generation::Earliest:
        return outPatient ? ComputationScreen::MedComputationOP : ComputationScreen::MedComputation;
    case Generation::DatedSchedule:
        return outPatient ? ComputationScreen::MedComputationOPNew : ComputationScreen::MedComputationNew;
    case Generation::CaseRates:
        return outPatient ? ComputationScreen::MedComputationOPACR : ComputationScreen::MedComputationACR;
    }
    return ComputationScreen::None;
}

ComputationChoice chooseComputation(const ComputationRequest &request, const ComputationLookups &lookups,
                                    const QDate &acrDate)
{
    using namespace screenchoice_impl;
    ComputationChoice choice;
    if (request.tab < TabConfined || request.tab > TabComputed)
        return choice;
    // On this tab the patient type decides the screen, so with neither chosen (-1) the answer
    // stays empty.
    if (request.tab == TabComputed && request.computedPatientType != 0 && request.computedPatientType != 1)
        return choice;
    if (request.idNum.isEmpty())
        return choice;

    const bool outPatient =
        request.tab == TabOutPatient || (request.tab == TabComputed && request.computedPatientType == 1);
    const QDate admission = values::parseDate(lookups.admissionDate(request.idNum));
    if (!admission.isValid()) {
        choice.error = missingAdmissionDateMessage(request.idNum);
        return choice;
    }
    const Generation generation = generationFor(admission, acrDate);
    // Set before the limits below, so it can be true in an answer that carries only a warning. On
    // tab 3 an in-patient admitted April 4, 2009 gives false and one admitted April 5 gives true;
    // an out-patient there gives false.
    choice.removesRowOnSave = request.tab == TabConfined || request.tab == TabOutPatient ||
                              request.tab == TabDischarged ||
                              (request.tab == TabComputed && !outPatient && generation != Generation::Earliest);
    // The earliest period leaves here, so its cases skip the day limits and the emergency-room
    // rule and keep setsWorkingNumber false.
    if (generation == Generation::Earliest) {
        choice.screen = computationScreen(generation, outPatient);
        return choice;
    }

    choice.setsWorkingNumber = request.tab == TabConfined || request.tab == TabOutPatient || outPatient;
    if (request.client == KWV) {
        const QString hospNum = (request.tab == TabConfined || request.tab == TabOutPatient)
                                    ? lookups.hospNumOf(request.idNum)
                                    : request.listHospNum;
        // 44 days pass and 45 stop. This count is tested first, so a patient at both limits gets
        // only this warning.
        if (lookups.confinementDays(hospNum, false) >= MaximumDays) {
            choice.warning =
                QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.");
            return choice;
        }
        if (lookups.confinementDays(hospNum, true) >= MaximumDays) {
            choice.warning =
                QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.");
            return choice;
        }
    }
    // Client ZPOF computes an out-patient who came through the emergency room as an in-patient.
    const bool asInPatient = outPatient && request.client == ZPOF && lookups.erFlag(request.idNum) == "W/ ER";
    // Only the screen switches: an out-patient of the dated schedule gets MedComputationNew
    // instead of MedComputationOPNew, while the flags set above still treat the case as an
    // out-patient.
    choice.screen = computationScreen(generation, outPatient && !asInPatient);
    return choice;
}

screens::Name screenName(ComputationScreen screen)
{
    switch (screen) {
    case ComputationScreen::MedComputation:
        return screens::frmMedComputation;
    case ComputationScreen::MedComputationOP:
        return screens::frmMedComputationOP;
    case ComputationScreen::MedComputationNew:
        return screens::frmMedComputationNew;
    case ComputationScreen::MedComputationOPNew:
        return screens::frmMedComputationOPNew;
    case ComputationScreen::MedComputationACR:
        return screens::frmMedComputationACR;
    case ComputationScreen::MedComputationOPACR:
        return screens::frmMedComputationOPACR;
    case ComputationScreen::None:
        break;
    }
    return {};
}

} // namespace screenChoice
