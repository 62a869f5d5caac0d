/*
 * Builds the search line of an account view and turns a search into one account key. A single
 * match gives its key at once through findOne; several go to the pick list, and picked later reads
 * the key from the chosen row. In both ways column 1 of the procedure's result is the key, while
 * column 0 is the text shown. No state is held here between calls: it stays in the controls that
 * Line points to.
 */
#include "confinement/accountSearch.h"

#include "app/clsSessionUser.h"
#include "confinement/accountGrids.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace accountSearch {

namespace {

// Enter in the search text runs the search instead of moving on.
class EnterSearches final : public QObject
{
public:
    EnterSearches(QObject *parent, std::function<void()> search) : QObject(parent), m_search(std::move(search)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ui::guard(m_search);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_search;
};

} // namespace

Line makeLine(QWidget *form, const QStringList &keys, const std::function<void()> &search,
              const std::function<void()> &pick)
{
    Line line{};
    line.by = ui::make<QComboBox>(form, QStringLiteral("cmbSearch"));
    line.by->addItems(keys);
    line.text = ui::make<QLineEdit>(form, QStringLiteral("txtSearch"));
    line.search = ui::make<QPushButton>(form, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    // In a dialog, Enter in another field can press an auto-default button; the search text has
    // its own handling of Enter.
    line.search->setAutoDefault(false);
    line.start = ui::make<QDateEdit>(form, QStringLiteral("dtpStart"));
    line.start->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    line.start->setCalendarPopup(true);
    line.pickList = ui::make<ui::FlexGrid>(form, QStringLiteral("grdSearch"));
    line.pickList->hide();

    line.row = new QHBoxLayout;
    line.row->addWidget(line.by);
    line.row->addWidget(line.text, 1);
    line.row->addWidget(line.search);
    line.row->addWidget(new QLabel(QStringLiteral("Start Date:"), form));
    line.row->addWidget(line.start);

    QLineEdit *text = line.text;
    // The text field is the filter's parent, so the filter lives as long as the field it watches.
    text->installEventFilter(new EnterSearches(text, search));
    QObject::connect(text, &QLineEdit::textEdited, text, [text](const QString &typed) {
        if (typed == typed.toUpper())
            return;
        // setText puts the cursor at the end, so its place is kept for typing in the middle of a
        // word. The call does not come back here, as textEdited is not emitted for text set by
        // code.
        const int cursor = text->cursorPosition();
        text->setText(typed.toUpper());
        text->setCursorPosition(cursor);
    });
    QObject::connect(line.search, &QPushButton::clicked, form, [search] { ui::guard(search); });
    QObject::connect(line.pickList, &ui::FlexGrid::DblClick, form, [pick] { ui::guard(pick); });
    return line;
}

void clearPickList(ui::FlexGrid *pickList)
{
    pickList->setRows(1);
    pickList->gridModel()->clearCells();
    accountGrids::layoutPickList(pickList);
}

std::optional<QString> findOne(const Line &line, const QString &procedure)
{
    // The key goes to the procedure as a number from 1: the first entry of the combo sends "1".
    // The order of the keys given to makeLine must therefore match the procedure's numbering.
    const db::Recordset rs =
        app::cn().Call(procedure, {line.text->text().trimmed(), QString::number(line.by->currentIndex() + 1)});
    if (rs.rowCount() == 1) {
        line.pickList->hide();
        return rs.value(0, 1).toString();
    }
    if (rs.rowCount() > 1) {
        accountGrids::fillPickList(line.pickList, rs);
        line.pickList->show();
    }
    return std::nullopt;
}

std::optional<QString> picked(const Line &line)
{
    const int row = line.pickList->Row();
    if (row < 0 || row >= line.pickList->Rows())
        return std::nullopt;
    line.text->setText(line.pickList->TextMatrix(row, 0));
    line.pickList->hide();
    return line.pickList->TextMatrix(row, 1);
}

void showDaysUsed(QLabel *total, const ui::FlexGrid *list, int days, const QString &who)
{
    total->setText(QStringLiteral("TOTAL: %1").arg(days));
    // 44 days show the total alone, 45 the warning too. The date comes from column 3 of the last
    // row, so the list must be filled before this call.
    if (days >= 45)
        ui::msgBox(accountGrids::warningText(who, list->TextMatrix(list->Rows() - 1, 3)), ui::Information,
                   QStringLiteral("Warning"));
}

} // namespace accountSearch
