#pragma once

#include "computation/core/outpatientRules.h"
#include "computation/shared/loadedComputation.h"
#include "computation/shared/saveRules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class LoadedRows;
}
namespace ui {
class GridEntry;
}

// The save of an out-patient computation, shared by the out-patient screens.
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

// The message that an endorsed account is not adjusted.
void showEndorsedRefusal();

// The save after the user's validation, in one transaction: the check of what the screen loaded
// (`loaded`, computationQueries::recordLoaded), the endorsement of the visit, the grid's numbers, the log line
// (new, or saved again by the same or another user), then the stored computation with its flags, case
// and membership types, credit memo, late flag, statement of account, non-compensable items and doctors,
// and what was loaded read again. A refusal leaves nothing written, not even the log line; an error rolls
// every step back. A visit without a patient record is an error.
computation::SaveOutcome saveComputation(const SaveRequest &request, const ui::GridEntry &grid, db::LoadedRows &loaded,
                                         bool recomputeTicked);

} // namespace outpatient
