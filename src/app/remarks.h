/*
 * Holds the log texts as inline constants, one object for each text however many sources include
 * the header, plus one function that builds the texts for printed letters. The constants don't
 * depend on each other and are not changed after start-up. A changed text splits the log, since
 * entries written before the change keep the old wording.
 */
#pragma once

#include <QString>

// The texts that name each guarded operation in the transaction log. They are logged as
// they stand, so one text may stand for several screens.
namespace remarks {

inline const QString UpdateHospitalInfo = QStringLiteral("Update Hospital Info");
inline const QString DeleteSignatory = QStringLiteral("Delete Signatory");
inline const QString SaveSignatory = QStringLiteral("Save Signatory");
inline const QString RefreshForm1 = QStringLiteral("Refresh Form 1");
inline const QString SaveForm1 = QStringLiteral("Save Form 1");
inline const QString DeleteDailyDischarge = QStringLiteral("Delete List of Daily Discharge");
inline const QString SaveDailyDischarge = QStringLiteral("Save List of Daily Discharge");
inline const QString UpdateDoctorType = QStringLiteral("Update Doctor Type");
inline const QString SaveDoctorsPayment = QStringLiteral("Save Doctor's Payment");
// The dash follows "Entry" with no space before it, unlike the computation texts below, so an
// exact comparison has to use the same spacing.
inline const QString MaternitySave = QStringLiteral("Maternity Data Entry- Save");
inline const QString DeleteMember = QStringLiteral("Delete Member");
inline const QString PrintCF2 = QStringLiteral("Print CF2");
inline const QString SaveCF2 = QStringLiteral("Save CF2");
inline const QString SavePHICAmount = QStringLiteral("Save PHIC Amount");
// Recompute names neither IP nor OP, while the print and save texts below come in a separate pair
// for each.
inline const QString ComputationRecompute = QStringLiteral("Computation - Recompute");
inline const QString IPComputationPrint34 = QStringLiteral("IP Computation - Print Part 3 and 4");
inline const QString IPComputationSave = QStringLiteral("IP Computation - Save");
inline const QString OPComputationPrint23 = QStringLiteral("OP Computation - Print Part 2 and 3");
inline const QString OPComputationSave = QStringLiteral("OP Computation - Save");
inline const QString UpdateCharges = QStringLiteral("Update Charges");
// This text and the next differ by a single letter, "Update" against "Updated". They are two
// separate log entries, so a search for one as a whole text misses the other.
inline const QString UpdateOverMedication = QStringLiteral("Update Over Medication");
inline const QString UpdatedOverMedication = QStringLiteral("Updated Over Medication");
inline const QString RecomputeSlashedItems = QStringLiteral("Recompute Slashed Items");
inline const QString SaveSlashedItems = QStringLiteral("Save Slashed Items");
inline const QString CreatedAnotherBatch = QStringLiteral("Created another batch for transmittal");
inline const QString DeletePatientForTransmittal = QStringLiteral("Delete patient for transmittal");
inline const QString DeletedTBDotsPatient = QStringLiteral("Deleted TBDots Patient for transmittal");
inline const QString TaggedAsDenied = QStringLiteral("Tagged as Denied");
inline const QString DeletePayment = QStringLiteral("Delete Payment");
inline const QString Refunded = QStringLiteral("Refunded");
inline const QString DeletePaymentBatch = QStringLiteral("Delete Payment - Batch");
inline const QString SavePaymentBatch = QStringLiteral("Save Payment - Batch");
inline const QString SaveEditPaymentIndividual = QStringLiteral("Save/Edit Payment - Individual");
inline const QString SavePHICReceived = QStringLiteral("Save PHIC Received");
inline const QString SaveDeferredClaims = QStringLiteral("Save - Deferred Claims");
// This text and the next two name no screen or record, so an entry read on its own tells the
// action but not what it was done to.
inline const QString DeletePurging = QStringLiteral("Delete (Purging)");
inline const QString DeleteAll = QStringLiteral("Delete All");
inline const QString TagSelected = QStringLiteral("Tag Selected");
inline const QString StatisticsBack = QStringLiteral("Statistics Report - Generate Back Part");
inline const QString StatisticsFront = QStringLiteral("Statistics Report - Generate Front Part");
inline const QString MandatoryBack = QStringLiteral("Mandatory Report - Generate Back Part");
inline const QString MandatoryFront = QStringLiteral("Mandatory Report - Generate Front Part");

// "Print Letter - " followed by the letter type, "RTH" or "Denied".
inline QString printLetter(const QString &letterType)
{
    // The letter type is appended unchecked: "RTH" gives "Print Letter - RTH", and an empty type
    // leaves the text ending in the dash and a space.
    return QStringLiteral("Print Letter - ") + letterType;
}

} // namespace remarks
