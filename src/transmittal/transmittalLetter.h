#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace transmittal {

// What a transmittal letter shows of the batch on screen. A tentative letter (printed before
// the batch is numbered) leaves the number, patient type and tracking flag empty.
struct LetterChoices
{
    int count = 0;          // patients counted by the "All / In / Out" choice
    int cancerChoice = -1;  // checked cancer option at ZURKA: 0 hemodialysis, 2 chemotherapy
    QString caseTypeName;   // the type combo's text (case-type clients)
    bool hemo = false;      // case-type clients
    bool voluntary = false; // case-type clients
    bool outright = false;  // outright deduction
    QString firstAdmission; // the batch's first admission number: out-patient when not numeric
    QString userID;         // the preparer's employee code
    QString dateSigned;     // MM/dd/yyyy
    bool direct = false;    // direct filing: the long-paper letter
    bool refiled = false;
    QString transmittalNum; // empty on a tentative letter
    QString patientType;    // empty on a tentative letter
    QString trackingNumber; // "True" / "False"; empty on a tentative letter
};

// The report window's request for the transmittal letter (report 3) of the signed-in hospital.
// Every property the letter reads is set; what a run leaves unset goes empty or false, never as
// an earlier request left it. Reads the loaded benefit type and the claim signatory.
QVariantMap letterRequest(const LetterChoices &choices);

// Opens the letter in the report window and marks the transmittal run of `user` on `date`
// (MM/dd/yyyy); at TWK each claim of the batch is recorded for the quality-objective report with
// the transmittal day, in one transaction.
void printLetter(const QVariantMap &request, const QString &user, const QString &date, const QStringList &ids,
                 const QDate &transDate);

} // namespace transmittal
