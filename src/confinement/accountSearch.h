#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class FlexGrid;
}

// The search line of the member and patient account views and its pick list: what is typed, how a
// search finds one account or offers several, and the days-used total with its 45-day warning. The
// views differ in their search keys, procedures and who the account is; those are parameters.
namespace accountSearch {

struct Line
{
    QComboBox *by;          // "cmbSearch": the search key
    QLineEdit *text;        // "txtSearch": upper case as typed, Enter searches
    QPushButton *search;    // "cmdSearch"
    QDateEdit *start;       // "dtpStart": the start of the counted period
    ui::FlexGrid *pickList; // "grdSearch": hidden until a search finds several accounts
    QHBoxLayout *row;       // the line, for the view's layout; the pick list goes under it
};

// Builds the line on the view with its search keys; the Search button and Enter in the text run
// `search`, a double-click on the pick list runs `pick`.
Line makeLine(QWidget *form, const QStringList &keys, const std::function<void()> &search,
              const std::function<void()> &pick);

// Empties the pick list and lays it out again.
void clearPickList(ui::FlexGrid *pickList);

// Runs the view's search procedure on the typed text and the chosen key. One match gives its account
// key (the pick list hidden); several fill the pick list and show it; none leave it as it is.
std::optional<QString> findOne(const Line &line, const QString &procedure);

// The account key of the pick list's current row, its name put in the search text and the pick list
// hidden; nothing when no row is current.
std::optional<QString> picked(const Line &line);

// Shows the days used ("TOTAL: n") and, from 45 days, the warning with the date in the last row of the
// account list: `who` is "Member" or "Patient".
void showDaysUsed(QLabel *total, const ui::FlexGrid *list, int days, const QString &who);

} // namespace accountSearch
