/*
 * Works out what a click on a classification row does, without touching a screen or a database:
 * click takes the row's marks and returns the new marks, the chosen code, where to write it and
 * the log text. The marks form groups (M and NM, RB to OR, A to the variant's last category), and
 * a click on a group's column leaves one X in that group. Apart from this, tab looks up the fixed
 * texts of a tab, and columnWidths shares out a list's width with a different rounding for each
 * variant.
 */
#include "reference/buildFileRules.h"

#include <cmath>

namespace buildFileRules {

namespace {

const QString X = QStringLiteral("X");

// Writes by index, so marks must already reach `last`; click pads the row before it calls this.
void markOne(QStringList &marks, int column, int first, int last)
{
    for (int c = first; c <= last; ++c)
        marks[c] = c == column ? X : QString();
}

QString categoryName(const QString &k)
{
    static const char *const names[][2] = {
        {"1", "Room and Board"}, {"2", "Drugs"},    {"3", "Others"},        {"4", "OR"},
        {"A", "Xray/Lab"},       {"B", "Supplies"}, {"C", "Miscellaneous"}, {"D", "D"}};
    for (const auto &n : names)
        if (k == QLatin1String(n[0]))
            return QString::fromLatin1(n[1]);
    // A code outside the table stands for itself, so the log text still names it.
    return k;
}

int roundHalfEven(double v)
{
    return int(std::nearbyint(v)); // the default rounding mode: halves to even
}

int roundHalfAway(double v)
{
    return int(std::lround(v));
}

} // namespace

// "1" to "4" are types and any other k counts as a category: logText("2", false) ends with "Type
// was changed under Drugs".
QString logText(const QString &k, bool covered)
{
    const bool type =
        k == QLatin1String("1") || k == QLatin1String("2") || k == QLatin1String("3") || k == QLatin1String("4");
    QString prefix = covered ? QStringLiteral("Solvanta ") : QStringLiteral("Non-Solvanta ");
    prefix += type ? QStringLiteral("Type was changed under ") : QStringLiteral("Category was changed under ");
    return prefix + categoryName(k);
}

ClickResult click(const ClickInput &in)
{
    ClickResult out;
    out.marks = in.marks;
    // A short row is padded to twelve cells, because the code below reads and writes cells up to
    // index 11.
    while (out.marks.size() < ColumnCount)
        out.marks << QString();
    const int c = in.column;
    // Code, Description and columns out of range leave here with the marks as they were and
    // writeTo still Nothing.
    if (c < M || c >= ColumnCount)
        return out;
    const bool older = in.variant == Variant::Older;
    // Index 11 is D in the newer variant but NC in the older one. The older categories must
    // therefore end at C, or a click on a category would wipe the NC flag.
    const int lastCategory = older ? C : D;
    QStringList &marks = out.marks;

    if (c == M || c == NM) {
        markOne(marks, c, M, NM);
        // The newer variant drops the category marks here, so only a type can be left to report;
        // the older one keeps A to C.
        if (!older)
            for (int col = A; col <= D; ++col)
                marks[col].clear();
        // The type still marked is reported again under the new M or NM: with PH marked, column 5
        // minus RB's 4 is 1, so k is "2". With no type marked k stays empty and no log text is
        // made.
        static const char *const types[] = {"1", "2", "3", "4"};
        for (int col = RB; col <= OR; ++col)
            if (marks[col] == X) {
                out.k = QString::fromLatin1(types[col - RB]);
                break;
            }
    } else if (c >= RB && c <= OR) {
        markOne(marks, c, RB, OR);
        // OT is column 6, so k is 6 - 4 + 1, "3".
        out.k = QString::number(c - RB + 1);
    } else if (c >= A && c <= lastCategory) {
        markOne(marks, c, A, lastCategory);
        // Column 9 is one past A, so k is "B".
        out.k = QString(QLatin1Char(char('A' + (c - A))));
    } else if (older && c == NC) {
        // The cell toggles only for an equipment item on the Others tab with M empty; an empty
        // cell turns to "Y" first.
        if (in.clientTWK && in.tab == OthersTab && marks[M].isEmpty() && in.equipment)
            marks[NC] = marks[NC] == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
    }

    // Read after the marks have changed, so a click on M already counts as covered and one on NM
    // as not covered.
    const bool covered = marks[M] == X;
    out.writeTo = covered ? WriteTo::SectionObject : WriteTo::NonSolvantaProc;
    // The compensable flag is stored for the clicked row only, after its own item was found an
    // equipment item.
    if (older && in.clientTWK && in.tab == OthersTab && !covered && in.equipment)
        out.compensable = marks[NC] == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    if (!out.k.isEmpty())
        out.logText = logText(out.k, covered);
    return out;
}

// The index must lie in 0 to TabCount - 1, as it is used unchecked. The table is static, so the
// reference stays valid.
const Tab &tab(int index)
{
    static const Tab tabs[TabCount] = {
        {"&A. CT-Scan", "MedicUpdate_CTScanNonMed", "CT", "&1", "&2"},
        {"&B. Drugs", "MedicUpdate_DrugsSuppliesNonMed", "INV", "&3", "&4"},
        {"&C. HeartStation", "MedicUpdate_HeartStationNonMed", "HS", "&5", "&6"},
        {"&D. Laboratory", "MedicUpdate_LaboratoryNonMed", "LB", "&7", "&8"},
        {"&E. Nuclear Med", "MedicUpdate_NuclearNOnMed", "NU", "&L", "&M"},
        {"&F. Physical Therapy", "MedicUpdate_PTNonMed", "PT", "&N", "&O"},
        {"&G. Respiratory", "MedicUpdate_RespiratoryNonMed", "PA", "&P", "&Q"},
        {"&H. Xray", "MedicUpdate_XrayNonMed", "XR", "&R", "&S"},
        {"&I. Ultrasound", "MedicUpdate_UltrasoundNonMed", "US", "&T", "&U"},
        {"&J. Others", "MedicUpdate_OthersNonMed", "", "&V", "&W"},
        {"&K. Revenue Centers", "MedicUpdate_RevenueCentersNonMed", "", "&X", "&Y"},
        {"&M.Operating Room", "MedicUpdate_OthersNonMed", "OR", "&Z", "&A"},
        {"&N. Supplies", "MedicUpdate_DrugsSuppliesNonMed", "INV", "&9", "&10"},
    };
    return tabs[index];
}

Widths columnWidths(Variant variant, bool clientTWK, int tabIndex, int listWidthTwips)
{
    Widths w;
    if (variant == Variant::Newer) {
        // A list 14000 wide gives w0 = 1000, mark and last 600, description 8000 - 3.75 * 600 =
        // 5750 and code 1200.
        const double w0 = roundHalfAway(listWidthTwips / 14.0);
        w.mark = roundHalfAway(w0 / 2 + 100);
        w.description = roundHalfAway(8 * w0 - 3.75 * (w0 / 2 + 100));
        w.last = w.mark;
        w.code = roundHalfAway(w0 + 200);
    } else {
        const double base = roundHalfEven(listWidthTwips / 14.0);
        const bool nc = clientTWK && tabIndex == OthersTab;
        w.mark = roundHalfEven(base / 2 + 100);
        // With base 1000 the description is 8000 - 3 * 600 = 6200; where the NC column shows it
        // gives up room for that column and is 5750.
        w.description = roundHalfEven(8 * base - (nc ? 3.75 : 3.0) * (base / 2 + 100));
        w.last = nc ? w.mark : 0;
        w.code = roundHalfEven(base + 200);
    }
    return w;
}

} // namespace buildFileRules
