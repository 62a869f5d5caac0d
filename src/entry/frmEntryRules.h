#pragma once

#include "platform/values/money.h"

#include <QString>
#include <QStringList>

#include <vector>

// Rules of the single-package entry screen that need no screen: where a listed doctor goes in
// the doctors grid, and the charges grid's totals.
namespace singleEntry {

// ---- listed doctors ----------------------------------------------------------------------

enum class Placement {
    NewAdmission, // a new in-patient claim
    Reload,       // "Update Order", in- and out-patients alike
    Visit,        // a new out-patient claim: by family and position only
};

// The doctors grid row (1 to 16) of a listed doctor from its role code and its position in
// its family (1 for the family's first listed doctor); 0 when the pair has no row.
int listedDoctorRow(const QString &docType, int position, Placement placement);
// The rows of a whole list, in the list's order: each family counts its doctors as they
// come, also those without a row; 0 for a doctor without a row.
std::vector<int> placeListedDoctors(const QStringList &docTypes, Placement placement);
// The row of a saved cardiologist by its code "C" to "C4" (3, 7, 11, 15); 0 for any other.
int cardiologistRow(const QString &docCode);

// ---- charges -----------------------------------------------------------------------------

struct ChargesState
{
    bool ptbYes = false;
    bool cashMeds = false; // "Cash Meds." ticked
    bool allowDirectAutomaticCompute = false;
    bool allowEntryAutomaticCompute = false;
    bool allowCashMeds = false;
    bool twk = false; // client TWK
};
// Whether the totals event recomputes the patient claims of rows 1 to 4.
bool recomputesPatientClaims(const ChargesState &s);
// The last row (4 or 5) that the totals sum.
int lastTotalledRow(const ChargesState &s);
// The total of a column's cells as the total row shows it ("######0.00"): a running sum kept
// to centavos, each cell read by the number its text begins with.
QString columnTotal(const QStringList &cells);

} // namespace singleEntry
