#pragma once

#include <QString>

#include <array>
#include <span>

// The menu number table: the fixed meaning of every MenuID stored in tbMedMenu (what the
// installation shows) and tbMedUserSetting (what an employee may use). A number addresses
// one menu entry of the main window or of the report window by the entry's objectName.
namespace admin {

enum class MenuWindow { None, Main, Report };

// What the two start passes do to an entry before the stored rows are applied.
enum class StartState {
    HiddenDisabled,     // the visibility pass hides it, the rights pass disables it
    Disabled,           // only the rights pass disables it
    DisabledBothPasses, // the visibility pass disables it (keeps it visible), the rights pass too
    Untouched,          // neither pass changes it
};

// The ten Booleans of the main window that the rights rows of ten numbers also set.
enum class RightFlag {
    None = -1,
    DataEntry,            // 1
    AutomaticComputation, // 4
    Form1Entry,           // 6
    ReceivedTagging,      // 9
    PaymentEntry,         // 13
    UnderpaymentReason,   // 19
    SOA,                  // 22
    Form3And4,            // 25
    ClaimFormII,          // 28
    TransmittalReport,    // 37
};
constexpr int RightFlagCount = 10;

struct MenuNumber
{
    int number = 0;
    MenuWindow window = MenuWindow::None; // None: the number addresses no entry
    const char *entry = nullptr;          // objectName of the menu entry
    const char *caption = nullptr;        // as the window defines it ("&" marks the access key)
    StartState start = StartState::Untouched;
    const char *guard1 = nullptr; // entries of the same window that must be visible for a
    const char *guard2 = nullptr; // tbMedMenu row of this number to be applied
    RightFlag flag = RightFlag::None;

    bool hasEntry() const { return entry != nullptr; }
    QString entryName() const { return QString::fromLatin1(entry); }
    QString captionText() const { return QString::fromLatin1(caption); }
};

constexpr int MenuNumberCount = 225;

// Every row, numbers 1 to 225 in order.
std::span<const MenuNumber> menuNumbers();

// The row of a stored MenuID. Only the exact text of a number matches: " 7", "7 " and "07"
// address nothing. Null for every other text and for the numbers without an entry.
const MenuNumber *menuEntry(const QString &menuId);

// 205 is a rights number only: the visibility rows of that number are read and ignored, so
// the entry stays as the visibility start pass leaves it.
constexpr int RightsOnlyNumber = 205;

// The menu number that carries a right flag.
int rightFlagNumber(RightFlag flag);

} // namespace admin
