#pragma once

#include "claimform/form2Rules.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace modTemp {

// Prints the Claim Form 2 of a confinement in the layout of its kind (1 to 12) and shows the
// reports that go with it. Answers true when the Claim Form 2 went out to the printer.
// Without a claim, or for a kind outside 1 to 12, nothing happens.
bool PrintForm2(const QString &idNum, int kind, bool hideDoctor);

// The fill of a print without the window and what follows it: opens the kind's layout as
// the form being prepared and writes the claim into it. Nothing without a claim or kind.
struct PreparedForm2
{
    QString file; // the layout's file name
    QDateTime admission;
    form2::Period period = form2::Period::Old;
};
std::optional<PreparedForm2> PrepareForm2(const QString &idNum, int kind, bool hideDoctor);

// The blank forms (kinds 1 to 5; another prints nothing) and the hospital header they carry.
void PrintBlankForm(int kind);
void FillHospitalHeader();
void FillHospitalHeaderShort();

} // namespace modTemp
