#pragma once

#include <QString>
#include <QVariantList>

#include <array>

// The five patient lists of the main window: the codes their filters send, which source a
// load asks and with which arguments, their header formats and where each list keeps the
// confinement number. Plain rules over the filter states.
namespace listRules {

// The filter controls of the lists as they stand when a list loads.
struct Filters
{
    std::array<QString, 5> search;                // txtSearch(0..4), as typed
    bool optPast = false, optCurrent = true;      // list F registration
    std::array<bool, 3> optAll{true, true, true}; // sex options of tabs 1, 2 and 3
    std::array<bool, 3> optMale{};
    std::array<bool, 3> optFemale{};
    std::array<bool, 2> optInOut{true, false};     // list N: "I.P.", "O.P"
    std::array<bool, 3> optPT{true, false, false}; // list R: "I.P.", "O.P.", "Direct Filer"
    bool chkRecent = true;                         // "Show patients computed today"
    bool chkWithPayments = false;                  // "Show patients with posted payments"
    QString typeText = QStringLiteral("ALL");      // cmbType's text
    int typeIndex = 0;                             // cmbType's list position (0 "ALL")
};

int registrationCode(bool past, bool current);          // 2 past, 1 current, else 0
int sexCode(bool female, bool male, bool all);          // 3 female, 2 male, 1 all, else 0
int computedTypeCode(bool op, bool ip);                 // list N: 2 O.P, 1 I.P., else 0
int postedTypeCode(bool directFiler, bool op, bool ip); // list R: 3, 2, 1, else 0

// A search text "by number": its first character, blanks around removed, is a digit.
bool searchesByNumber(const QString &search);

enum class Source { ConfinedPatientList, OutPatientList, DischargedPatientList, PatientConfinementList, Procedure };

// What a load of tab k asks: a list of the claim record component or a stored procedure, and
// the arguments in their order.
struct Request
{
    Source source = Source::Procedure;
    QString procedure; // for Source::Procedure
    QVariantList args;
};
Request listRequest(int tab, const Filters &filters);

// The header format of a list: each caption left-aligned and padded with blanks to its field.
// list: 'B', 'F', 'I', 'J', 'N', 'R'; emptyResult gives list R's format for a source without rows.
QString headerFormat(char list, bool emptyResult = false);
char listOfTab(int tab); // 'B', 'F', 'I', 'N', 'R'

// The column of the confinement number that the commands read on each tab (tab 2: of sub-list J).
int confinementColumn(int tab);
// The column read as the selected row's number (working number, therapy boxes): tab 2 reads list I.
int readColumn(int tab);

// The sex options of index 0, 1 and 2 belong to tabs 1, 2 and 3.
inline int tabOfSexOptions(int index)
{
    return index + 1;
}

// List F searches a visit number by its digits: "123" asks for "123B".
QString outPatientSearch(const QString &search);

} // namespace listRules
