#pragma once

#include "computation/core/outpatientRules.h"
#include "computation/shared/saveRules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ui {
class GridEntry;
}

// The save of an out-patient computation, shared by the out-patient screens: the log line, the
// endorsement check, and the stored computation with its flags, case and membership types, credit memo,
// late flag, statement of account, non-compensable items and doctors in one transaction.
namespace outpatient {

struct SaveRequest
{
    QString idNum;       // the screen's IdNum
    QString shown;       // the visit number the patient frame shows, trimmed
    QString visitNumber; // the visit's own number and hospital number (the stored row's keys)
    QString visitHospNum;
    moneyRules::OutPatientRows rows{};
    int claimCode = 1;
    double ruv = 0;
    QString rvsCode;
    bool hospitalClaim = true;
    std::optional<bool> maximize; // written only where the hospital shows the box
    bool cataract = false;
    QString firstPackage = QStringLiteral("1");
    std::optional<QString> secondPackage; // the case-rate screens' second slot; none on the dated schedule
    QString caseCode;
    int memberTypeIndex = -1; // the membership combo's pick; -1 keeps the stored type
    bool creditMemo = false;
    std::array<double, 4> creditMemoAmounts{}; // room and board, drugs, others, O.R.
    QString creditMemoNumber;
    bool late = false;
    using Doctor = saveRules::DoctorLine;
    std::vector<Doctor> doctors;
    // The earliest generation's save: no case rate and no credit memo are stored, KWV clears only the
    // rows of the grid's doctors, as every other hospital does, and TQRW's bill loses its "MF" lines
    // where the later generations' loses its "MD" ones.
    bool earliest = false;
};

// The doctors' rows with a code.
std::vector<SaveRequest::Doctor> readDoctors(const ui::GridEntry &doctors);

// The save's log line, written on its own: new, or saved again by the same or another user.
void writeSaveLog(const QString &idNum, bool recomputeTicked);

// An endorsed account is not adjusted: true (with the message) when the visit's invoice stands without
// the adjustment permission. A visit without a patient record is an error.
bool refusedAsEndorsed(const QString &shown);
// The message that an endorsed account is not adjusted.
void showEndorsedRefusal();

// Steps from the stored computation to the doctors, in one transaction: an error rolls every one back.
void storeComputation(const SaveRequest &request);

} // namespace outpatient
