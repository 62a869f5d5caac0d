#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a click on a classification list does, for both classification screens: the newer one
// (mark columns ending with "D") and the older one (ending with "NC", the non-Solvanta compensable
// flag of Others items at client TWK).
namespace buildFileRules {

enum class Variant { Newer, Older };

// Columns of a classification list row.
enum Column : int { Code = 0, Description, M, NM, RB, PH, OT, OR, A, B, C, D };
constexpr int NC = 11; // the older screen's twelfth column
constexpr int ColumnCount = 12;
constexpr int OthersTab = 9;
constexpr int RevenueCentersTab = 10;
constexpr int TabCount = 13;

enum class WriteTo {
    Nothing,         // Code or Description: the click changes nothing
    SectionObject,   // a covered item: the tab's section object of BuildFileClasses
    NonSolvantaProc, // any other: the tab's MedicUpdate_…NonMed procedure
};

struct ClickInput
{
    Variant variant = Variant::Newer;
    bool clientTWK = false;
    int tab = 0;
    int column = 0;
    QStringList marks;      // the row's twelve cells
    bool equipment = false; // the row's item is an Others item whose other section is "EQ"
};

struct ClickResult
{
    QStringList marks; // the row's cells after the click
    QString k;         // the type "1" to "4", the category "A" to "D", or empty
    WriteTo writeTo = WriteTo::Nothing;
    std::optional<QString> logText;     // the change log's description; none for an empty k
    std::optional<QString> compensable; // "Y"/"N" to store as the item's NM_Compensable
};

ClickResult click(const ClickInput &in);

// The change log's description of a type or category change.
QString logText(const QString &k, bool covered);

// The thirteen tabs.
struct Tab
{
    const char *caption;
    const char *nonSolvantaProcedure;
    const char *logSection; // "" where the item decides (Others: its SectionID; Revenue Centers: its code)
    const char *searchKey;
    const char *listKey;
};
const Tab &tab(int index);

// Column widths in twips for a list W twips wide.
struct Widths
{
    int code, description, mark, last;
};
Widths columnWidths(Variant variant, bool clientTWK, int tab, int listWidthTwips);

} // namespace buildFileRules
