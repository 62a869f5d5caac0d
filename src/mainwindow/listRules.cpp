/*
 * Turns the filter settings of a main window tab into a list request, and describes the columns of
 * the lists that show the results. listRequest picks the source, the procedure name where one is
 * needed, and the parameters, using the small code functions to reduce option buttons to numbers.
 * On the display side, listOfTab maps a tab to a list letter, which headerFormat turns into a
 * header string. Nothing here keeps state, so results depend on the arguments alone.
 */
#include "mainwindow/listRules.h"

#include "platform/values/number.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace listRules {

namespace listrules_impl {

using Field = std::pair<const char *, int>;

// Pads but does not cut: {"Admitted", 13} gives "<Admitted" plus five spaces, and a caption longer
// than its width stays whole.
QString format(const std::vector<Field> &fields)
{
    QStringList parts;
    for (const auto &[caption, width] : fields)
        parts << QLatin1Char('<') + QString::fromLatin1(caption).leftJustified(width, QLatin1Char(' '));
    return parts.join(QLatin1Char('|'));
}

} // namespace listrules_impl

int registrationCode(bool past, bool current)
{
    return past ? 2 : current ? 1 : 0;
}

// The first true flag wins, in the order female, male, all; 0 means none is set.
int sexCode(bool female, bool male, bool all)
{
    return female ? 3 : male ? 2 : all ? 1 : 0;
}

int computedTypeCode(bool op, bool ip)
{
    return op ? 2 : ip ? 1 : 0;
}

int postedTypeCode(bool directFiler, bool op, bool ip)
{
    return directFiler ? 3 : op ? 2 : ip ? 1 : 0;
}

// Only the first character after trimming decides, so " 12 Cruz" counts as a number. The empty
// check must come first, since at(0) needs a character.
bool searchesByNumber(const QString &search)
{
    const QString t = search.trimmed();
    return !t.isEmpty() && t.at(0).isDigit();
}

// An all-digit search such as "123" becomes "123B"; a name passes unchanged.
QString outPatientSearch(const QString &search)
{
    return values::isAllDigits(search) ? search + QLatin1Char('B') : search;
}

Request listRequest(int tab, const Filters &f)
{
    // Read before the switch, so tab must be a valid index into f.search even for the default
    // case.
    const QString &search = f.search.at(size_t(tab));
    switch (tab) {
    case 0:
        return {Source::ConfinedPatientList, {}, {search}};
    case 1:
        return {Source::OutPatientList,
                {},
                {outPatientSearch(search), registrationCode(f.optPast, f.optCurrent),
                 sexCode(f.optFemale[0], f.optMale[0], f.optAll[0])}};
    case 2:
        return {Source::DischargedPatientList, {}, {search, sexCode(f.optFemale[1], f.optMale[1], f.optAll[1])}};
    case 3:
        // This request sends its codes as text, unlike the integers of tabs 1 and 2. Parameter
        // order matters, as values carry no names.
        return {Source::Procedure,
                searchesByNumber(search) ? QStringLiteral("Medic_PatientComputedListInOutByID")
                                         : QStringLiteral("Medic_PatientComputedInOutList"),
                {search, QString::number(sexCode(f.optFemale[2], f.optMale[2], f.optAll[2])),
                 QString::number(computedTypeCode(f.optInOut[1], f.optInOut[0])),
                 QString::number(f.chkRecent ? 1 : 0)}};
    case 4: {
        // "ALL" sends 1 with an empty type; otherwise typeIndex 5 sends 2 and "5". The match is
        // case-sensitive.
        const bool all = f.typeText.trimmed() == QLatin1String("ALL");
        return {Source::Procedure,
                searchesByNumber(search) ? QStringLiteral("Medic_PatientPostedListIPByID")
                                         : QStringLiteral("Medic_PatientPostedIPList"),
                {search, all ? 1 : 2, all ? QString() : QString::number(f.typeIndex),
                 QString::number(postedTypeCode(f.optPT[2], f.optPT[1], f.optPT[0])), f.chkWithPayments ? 1 : 0}};
    }
    default:
        return {};
    }
}

QString headerFormat(char list, bool emptyResult)
{
    using listrules_impl::format;
    switch (list) {
    case 'B':
        return format(
            {{"Patient Name", 63}, {"Admitted", 13}, {"Discharged", 14}, {"Account #", 12}, {"Admission #", 11}});
    case 'F':
        return format({{"Patient Name", 70}, {"OPD Number", 16}, {"Account Number", 15}, {"Birth Date", 13}});
    case 'I':
        return format({{"Patient Name", 67}, {"Birth Date", 13}, {"Hospital Number", 20}, {"Admission Number", 16}});
    case 'J':
        return format({{"Patient Name", 67}, {"Discharged", 10}, {"Admission Number", 17}, {"Account Number", 24}});
    case 'N':
        return format(
            {{"Patient Name", 77}, {"Admission #", 14}, {"Account #", 13}, {"Date Computed", 16}, {"Computed by", 48}});
    case 'R':
        // Only list R uses emptyResult: the columns and their order stay the same, but three
        // widths differ, such as 64 against 67 for the name.
        if (emptyResult)
            return format({{"Patient Name", 64},
                           {"Member Number", 14},
                           {"Admitted", 13},
                           {"Discharged", 12},
                           {"Admission #", 12},
                           {"Transmittal", 13},
                           {"Refiled", 11}});
        return format({{"Patient Name", 67},
                       {"Member Number", 14},
                       {"Admitted", 13},
                       {"Discharged", 12},
                       {"Admission #", 12},
                       {"Transmittal", 14},
                       {"Refiled", 17}});
    default:
        return {};
    }
}

char listOfTab(int tab)
{
    static const char lists[] = {'B', 'F', 'I', 'N', 'R'};
    // The range check guards the array; '?' makes headerFormat return an empty string.
    return tab >= 0 && tab < 5 ? lists[tab] : '?';
}

int confinementColumn(int tab)
{
    switch (tab) {
    case 0:
    case 4:
        return 4;
    case 2:
        return 3; // of sub-list J
    default:
        return 1;
    }
}

// Differs from confinementColumn only for tab 2, which gives 1 here and 3 there.
int readColumn(int tab)
{
    return tab == 0 || tab == 4 ? 4 : 1;
}

} // namespace listRules
