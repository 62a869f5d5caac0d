#pragma once

#include "computation/shared/loadedComputation.h"
#include "computation/shared/saveRules.h"
#include "platform/values/money.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace db {
class LoadedRows;
}
namespace ui {
class GridEntry;
}

// The save of the in-patient screens: what the screen hands over and the steps that store it.
namespace inpatient {

using values::Money;

using DoctorFee = saveRules::DoctorLine;

// Everything a save stores, read from the screen by the caller.
struct ComputationRecord
{
    QString idNum;     // the screen's IdNum, trimmed
    QString hospNum;   // the patient's hospital number
    QString admission; // the admission number the patient frame shows
    std::array<Money, 4> bill{}, insurer{}, patient{};
    QString ruvLabel, rvsLabel;
    bool hospitalClaim = true;
    bool lateTicked = false;
    bool packageTicked = false;
    bool cataract = false;
    bool maximize = false;
    // The package columns of the claim row in the order they are written ("PackageID" and, on the
    // case-rate screen, "PackageIDSecondary").
    std::vector<std::pair<QString, QString>> packages;
    QString caseCode;
    int patientKind = 1; // 1 an admission, 2 an emergency-room visit
    bool creditMemo = false;
    QString cmNumber;
    std::array<double, 4> cmAmounts{};
    QString operationType; // "", "1", "2", "3"
    QString memberType;
    QString insurerTotalText; // the grid's TOTAL row under "Solvanta"; a slashing screen may group it
    std::vector<DoctorFee> doctors;
};

// The grid's rows 1 to 4 into the record's bill, insurer and patient amounts.
void readGrid(const ui::GridEntry &g, ComputationRecord &r);
// The doctors' grid's named rows.
void readDoctors(const ui::GridEntry &g, ComputationRecord &r);

// Where a generation's save differs.
struct SaveForm
{
    // The user's validation first ("IP Computation - Save").
    bool validateUser = true;
    // The earliest stores: the hospital claim's 23 values and the patient claim's 21, each with four
    // further amounts (0) after the patient amounts; the patient claim sends the RVS label as it shows.
    bool earliestStores = false;
    // The later generations' columns: isCataract, the package columns, the operation type, the credit
    // memo (stored or deleted) and KWV's clearing of every doctor's rows no line takes (without it
    // only the grid's doctors' are cleared).
    bool caseRateColumns = true;
    // The bill lines TQRW's save deletes, by revenue code.
    QString tqrwDeletedRevenue = QStringLiteral("MD");
};

// The whole save: the user's validation, then in one transaction the check of what the screen loaded
// (`loaded`, computationQueries::recordLoaded), the grid's numbers, the endorsement, the log line and every
// other write, and what was loaded read again; a refusal (a moved row, an amount that is no number, an
// endorsed account, an unpaid bill) leaves nothing written, not even the log line. `remarks` of the
// validation dialog: "IP Computation - Save".
computation::SaveOutcome saveComputation(const ComputationRecord &r, db::LoadedRows &loaded, const ui::GridEntry &grid,
                                         bool refreshedSlashed, const SaveForm &form = {});

} // namespace inpatient
