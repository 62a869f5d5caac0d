#pragma once

#include <QString>
#include <QVariant>

// The fill of Claim Form 2: each procedure writes its fields, by position, into the claim
// form being prepared (report::form2::report()). The claim is the one ClaimInfo holds.
namespace modTemp {

// One more value for the field at that position; an index the layout lacks is an error.
void addForm2Value(int index, const QVariant &value);

// The doctors' blocks, each for the doctor at the form number (the print passes 1).
void FillForm2Physicians(qint16 formNumber);
void FillForm2Surgeons(qint16 formNumber);
void FillForm2Anesthesiologists(qint16 formNumber);
void FillForm2Cardiologist(qint16 formNumber, const QString &idNum);

// The case-rate confinement block, fields 110 to 153 (nothing without a stored row).
void FillForm2Confinement(const QString &idNum);

// The main field map. Without the main-form flag it stops after field 51.
void FillForm2Fields(bool mainForm, bool hideDoctor);

} // namespace modTemp
