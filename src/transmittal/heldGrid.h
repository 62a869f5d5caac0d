#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QLineEdit;
class QObject;
class QPushButton;
namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// The claims grid of the transmittal entry and TB-DOTS screens, with the admission box, its
// Add button (captioned "&Change" while a claim's row is chosen) and the Delete button. The
// grid's last row is the entry row; column 1 holds the admission number, column 2 the patient.
namespace heldGrid {

// Every typed letter of the admission box is a capital; Add follows the box while it adds.
void connectBox(QLineEdit *box, QPushButton *add);
// Enter in the admission box runs `add`; true when the event was the box's Enter.
bool enterAdds(QObject *watched, QEvent *event, QLineEdit *box, const std::function<void()> &add);

// An empty grid of `cols` columns headed by `format`: the number a tenth of the grid's width,
// the admission number two tenths, the next two columns seven tenths each, the rest hidden.
// Answers the tenth in twips.
int clear(ui::FlexGrid *grid, const QString &format, int cols);
// Shows a list's rows (the fifth column hidden) above a new entry row.
void showList(ui::FlexGrid *grid, const db::Recordset &rows);
// After a list is shown: rows numbered, the entry row chosen, Add adding, Delete off.
void listShown(ui::FlexGrid *grid, QPushButton *add, QPushButton *del);
void numberRows(ui::FlexGrid *grid);

// The row holding `idNum` (compared trimmed), 0 when none does.
int rowOf(const ui::FlexGrid *grid, const QString &idNum);
bool hasEntries(const ui::FlexGrid *grid);
// The admission numbers held, trimmed, in their order.
QStringList ids(const ui::FlexGrid *grid);

// A row chosen: the entry row adds what the box holds; a claim's row is changed or deleted.
void rowChosen(ui::FlexGrid *grid, QLineEdit *box, QPushButton *add, QPushButton *del, bool deleteAllowed);
// Writes a claim into the chosen row while Add says "&Change", else into the entry row, which
// then moves one down. Answers the row written.
int place(ui::FlexGrid *grid, QPushButton *add, const QString &idNum, const QString &patientName);
void removeRow(ui::FlexGrid *grid, int row);

// "Are sure to close Transmittal Report windows?": true when the clerk answers Yes.
bool closingConfirmed();

} // namespace heldGrid
