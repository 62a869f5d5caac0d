#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The transmittal codes and numbering rules: plain functions of the screen's choices and the
// stored counters, with no widgets and no SQL.
namespace transmittal {

// Client codes with a variant of their own on the transmittal screens.
inline const QString ZPOF = QStringLiteral("ZPOF");
inline const QString KQJ = QStringLiteral("KQJ");
inline const QString VTKR = QStringLiteral("VTKR");
inline const QString VTKRRevised = QStringLiteral("VTKR-Revised");
inline const QString TWK = QStringLiteral("TWK");
inline const QString TWZ = QStringLiteral("TWZ");
inline const QString TZVK = QStringLiteral("TZVK");
inline const QString ZURKA = QStringLiteral("ZURKA");
inline const QString TQRW = QStringLiteral("TQRW");
inline const QString FJXQW = QStringLiteral("FJXQW");
inline const QString QTVF = QStringLiteral("QTVF");
inline const QString ZTQ = QStringLiteral("ZTQ");

// The clients whose type combo lists case-type groups instead of membership types.
bool usesCaseTypes(const QString &client);

// List modes of the entry screen.
enum ListMode { FeeForService = 1, CaseRate = 2, Transmitted = 5 };

// The patient-type option chosen: -1 none, 0 "&All", 1 "&I.P.", 2 "&O.P.", 3 "&Case Rate".
// The code 1 to 4; no option counts as 1.
int patientTypeCode(int option);

// Batch-type option chosen: -1 none, 0 "Hemo", 1 "Radio Therapy", 2 "Chemo", 3 "Other", 4 "TP".
// The letter the lists and the count ask for: the option's letter first, then "D" for direct filing.
QString listBatchLetter(int batchOption, bool directFiling);
// The letter generation tags: "O" unless "&All", "&I.P." or "&O.P." is chosen; then "D" for
// direct filing, else the option's letter.
QString tagBatchLetter(int patientOption, int batchOption, bool directFiling);
// The batch-type option of a letter (the batch screen's preset): "H" 0, "C" 1, "R" 2, "T" 4, else 3.
int batchOptionOfLetter(const QString &letter);

// The SSS subtype of the option chosen (-1 none, 0..2) for the combo's text; empty unless the
// text is exactly "SSS" or "GSIS", and at the case-type clients.
QString sssSubtype(int option, const QString &comboText, const QString &client);

// An admission number of digits only is an in-patient admission; anything else (a visit ending
// in "B", a direct filing ending in "D") is not.
bool isNumericAdmission(const QString &idNum);

// How many of the batch's admission numbers the patient-type option (as for `patientTypeCode`)
// counts: the in-patients for "&I.P.", the others for "&O.P.", every one else (the letter lists them all).
int patientCount(const QStringList &ids, int patientOption);

// What the clerk is told of the claims a run leaves out, or the batch screen leaves without a
// number, because another workstation changed their transmittal since they were listed.
QString leftOutMessage(const QStringList &ids);
QString notNumberedMessage(const QStringList &ids);
// What the clerk is told of the claims the batch screen's letter leaves out, because another
// workstation took them off the batch or changed them since they were listed.
QString leftOutOfLetterMessage(const QStringList &ids);
// What the clerk is told when a Delete or an exclusion finds that another workstation changed the
// claim's transmittal, or took it off, since it was listed: nothing was taken off.
QString untagRefusedMessage(const QString &idNum);
// What the clerk is told of the claims the received list's Save leaves undated, because another
// workstation dated them, took their date away or refiled them since they were listed.
QString notDatedMessage(const QStringList &ids);

// The counter row of tbMedIndexNumber as text, the way it is stored.
struct Counters
{
    QString Sequence, YearNow, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate;
    bool operator==(const Counters &) const = default;
};

// A counter that holds no whole number: the draw fails with this error.
class CounterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One draw: the number given and the counters after it. At ZURKA the number is the server's
// year and the next sequence ("2014-37"), the sequence running on across years; at VTKR-Revised
// the counter of the list kind (nothing for the transmitted list); elsewhere TransNum or
// RefiledNum. A counter read is the next number to give, except ZURKA's Sequence, the last.
struct Draw
{
    QString number;
    Counters after;
};
Draw drawNumber(const Counters &before, const QString &client, int listMode, bool refiled, int serverYear);

} // namespace transmittal
