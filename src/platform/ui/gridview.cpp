/*
 * Builds the common starting state of a table view over a GridModel and translates mouse buttons.
 * setUp shapes the model before the view sees it, then adjusts headers and selection.
 */
#include "platform/ui/gridview.h"

namespace ui::gridview {

GridModel *setUp(QTableView *view)
{
    // The view is the parent and so deletes the model; setModel alone would not take ownership.
    auto *model = new GridModel(view);
    model->setFixedBackground(view->palette().color(QPalette::Button));
    model->setCols(2);
    model->setRows(2);
    model->setFixedRows(1);
    model->setFixedCols(1);
    // Attached once shaped, so the view starts with two columns and one body row below the header.
    view->setModel(model);

    view->verticalHeader()->hide();
    // Old layouts give rows and columns narrower than the style's least section.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    return model;
}

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace ui::gridview
