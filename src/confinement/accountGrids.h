#pragma once

#include <QString>

#include <initializer_list>

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// The availment lists and pick lists of the member and patient account views.
namespace accountGrids {

struct Column
{
    const char *header;
    int width;     // twips
    int alignment; // ui::FlexAlignment
};

// A header row, no fixed column, the columns as given; the rows of the result when given.
void layout(ui::FlexGrid *grid, std::initializer_list<Column> columns);
void fill(ui::FlexGrid *grid, const db::Recordset &rows, std::initializer_list<Column> columns);
// The pick list: two columns, no fixed row or column, the key column hidden.
void layoutPickList(ui::FlexGrid *grid);
void fillPickList(ui::FlexGrid *grid, const db::Recordset &rows);

// The warning after "TOTAL:" reaches 45 days: "Member" or "Patient".
QString warningText(const QString &who, const QString &since);

} // namespace accountGrids
