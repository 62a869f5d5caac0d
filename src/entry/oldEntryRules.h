#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Rules of the oldest entry screen that need no screen: the rows of its doctors grid. Its
// grid has four physicians, surgeons and anaesthetists in turn (rows 1 to 12) and three rows
// without a caption for a fifth of each (13 to 15); there are no cardiologists.
namespace oldEntry {

enum class Role { Physician = 1, Surgeon = 2, Anesthesiologist = 3 };

// The role a doctor type names: "S…" a surgeon, "A…" an anaesthetist, any other (a
// cardiologist's "C" or an empty code too) a physician.
Role roleOfDocType(const QString &docType);
// The grid row of the k-th doctor of a role (1 to 5); 0 past the fifth.
int doctorRow(Role role, int k);
// The caption of a grid row ("Physician 1", "Surgeon 1 ", … "Anesthesiologist 4"; rows 13 to
// 15 have none).
QString doctorRowCaption(int row);

enum class Placement {
    NewAdmission, // a new in-patient claim
    NewVisit,     // a new out-patient claim
    Reload,       // "Update Order"
};

// The rows of the computed doctors, in the list's order; 0 for a doctor that gets no row. Each
// role counts its doctors as they come. A pair of type and count that the placement's table
// lists keeps its row; otherwise a numbered type goes by its number and a bare letter by its
// count. A role's fifth doctor takes its row among 13 to 15; a sixth, and a doctor whose row
// is already taken, get none, so no doctor is ever written over another.
std::vector<int> placeComputedDoctors(const QStringList &docTypes, Placement placement);

} // namespace oldEntry
