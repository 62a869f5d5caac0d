/*
 * Lets the user pick one receipt from those of a period and hands back its number and amount.
 * Changing either date checks the period and searches again; SearchReceipts fills the grid and
 * FormatReceiptGrid sets its captions and widths. A double click or the select label leads to
 * chooseRow, which stores the result and closes the dialog. The outcome lives in m_ok, m_orNumber
 * and m_orAmount, and the last two count only while m_ok is true.
 */
#include "payments/frmSearchOR.h"

#include "payments/paymentQueries.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmSearchOR::frmSearchOR(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("OR List"));
    auto *Picture1 = ui::make<QFrame>(this, QStringLiteral("Picture1"));
    auto *top = new QHBoxLayout(Picture1);
    top->addWidget(new QLabel(QStringLiteral("<b>OR List</b>"), Picture1));
    top->addStretch();
    cmdExit = ui::make<QPushButton>(Picture1, QStringLiteral("cmdExit"), QStringLiteral("X"));
    cmdExit->setMaximumWidth(28);
    top->addWidget(cmdExit);

    auto *Picture2 = ui::make<QFrame>(this, QStringLiteral("Picture2"));
    auto *period = new QHBoxLayout(Picture2);
    dpStart = ui::make<QDateEdit>(Picture2, QStringLiteral("dpStart"));
    dpEnd = ui::make<QDateEdit>(Picture2, QStringLiteral("dpEnd"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    period->addWidget(new QLabel(QStringLiteral("OR Period :"), Picture2));
    period->addWidget(dpStart);
    period->addWidget(new QLabel(QStringLiteral("To"), Picture2));
    period->addWidget(dpEnd);
    period->addStretch();

    auto *picButton = ui::make<QFrame>(this, QStringLiteral("picButton"));
    picButton->setFrameShape(QFrame::StyledPanel);
    auto *actions = new QVBoxLayout(picButton);
    shapeSwitch = ui::make<QFrame>(picButton, QStringLiteral("shapeSwitch"));
    shapeSwitch->setFrameShape(QFrame::Box);
    shapeSwitch->setFixedHeight(3);
    lblSelect = ui::make<QLabel>(picButton, QStringLiteral("lblSelect"), QStringLiteral("Select Item"));
    lblSearch = ui::make<QLabel>(picButton, QStringLiteral("lblSearch"), QStringLiteral("Search Item"));
    lblCancel = ui::make<QLabel>(picButton, QStringLiteral("lblCancel"), QStringLiteral("Cancel"));
    // These labels act as buttons, with eventFilter handling their clicks and hover, so they get a
    // hand cursor and no clicked signal is connected.
    for (QLabel *l : {lblSelect, lblSearch, lblCancel}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        actions->addWidget(l);
    }
    actions->addWidget(shapeSwitch);
    actions->addStretch();

    auto *picSearch = ui::make<QFrame>(this, QStringLiteral("picSearch"));
    auto *result = new QVBoxLayout(picSearch);
    auto *captions = new QHBoxLayout;
    const char *names[] = {"OR Number", "OR DATE", "OR AMOUNT"};
    for (int i = 0; i < 3; ++i) {
        cmdGrid[size_t(i)] = ui::make<QPushButton>(picSearch, QStringLiteral("cmdGrid(%1)").arg(i),
                                                   QString::fromLatin1(names[i]));
        cmdGrid[size_t(i)]->setVisible(false); // the grid's own header shows the captions
        captions->addWidget(cmdGrid[size_t(i)]);
    }
    result->addLayout(captions);
    grdOR = ui::make<ui::FlexGrid>(picSearch, QStringLiteral("grdOR"));
    result->addWidget(grdOR);

    auto *body = new QHBoxLayout;
    body->addWidget(picButton);
    body->addWidget(picSearch, 1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(Picture1);
    root->addWidget(Picture2);
    root->addLayout(body, 1);

    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(dpStart, &QDateEdit::userDateChanged, this, ui::slot(this, &frmSearchOR::dpStart_Change));
    connect(dpEnd, &QDateEdit::userDateChanged, this, ui::slot(this, &frmSearchOR::dpEnd_Change));
    connect(grdOR, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmSearchOR::chooseRow));
    resize(640, 420);
}

// Gives the three labels button behaviour. Select and cancel act when the mouse button is
// released, while the search label only moves the marker, since the date pickers already search on
// each change. The event is passed on to the base class in every case.
bool frmSearchOR::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblSelect) {
            moveMarker(lblSelect);
            ui::guard([this] { chooseRow(); });
        } else if (watched == lblSearch) {
            moveMarker(lblSearch);
        } else if (watched == lblCancel) {
            moveMarker(lblCancel);
            ui::guard([this] { lblCancel_Click(); });
        }
    } else if (event->type() == QEvent::Enter) {
        if (auto *label = qobject_cast<QLabel *>(watched); label == lblSelect || label == lblSearch || label == lblCancel) {
            // font() gives a constant reference, so the underline is set on a copy and the copy is
            // assigned back; the Leave branch undoes it the same way.
            QFont f = label->font();
            f.setUnderline(true);
            label->setFont(f);
        }
    } else if (event->type() == QEvent::Leave) {
        if (auto *label = qobject_cast<QLabel *>(watched); label == lblSelect || label == lblSearch || label == lblCancel) {
            QFont f = label->font();
            f.setUnderline(false);
            label->setFont(f);
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// The label must sit directly in a widget whose layout is the QVBoxLayout holding shapeSwitch,
// because the cast is not checked.
void frmSearchOR::moveMarker(QLabel *label)
{
    // The marker stands under the label clicked last.
    auto *layout = static_cast<QVBoxLayout *>(label->parentWidget()->layout());
    // Taken out before the index is looked up, as its own place shifts the labels below it. With
    // the marker under Search, Cancel stands at 3; after the removal it is at 2 and the marker
    // goes in at 3, right below it.
    layout->removeWidget(shapeSwitch);
    layout->insertWidget(layout->indexOf(label) + 1, shapeSwitch);
}

void frmSearchOR::Form_Load()
{
    // Keeps a choice from an earlier opening from counting again. The stored number and amount are
    // not cleared, so m_ok must be read before them.
    m_ok = false;
    {
        // Without the blockers, setting the start to today while the end still held an older date,
        // such as Qt's default in 2000, would raise the invalid date message. The scope ends
        // before the search, so later changes by the user are heard.
        const QSignalBlocker b1(dpStart), b2(dpEnd);
        dpStart->setDate(QDate::currentDate());
        dpEnd->setDate(QDate::currentDate());
    }
    grdOR->Clear();
    grdOR->setRows(2);
    SearchReceipts();
    FormatReceiptGrid();
}

void frmSearchOR::dpStart_Change()
{
    // Equal dates pass and give a period of one day.
    if (dpStart->date() > dpEnd->date()) {
        ui::msgBox(QStringLiteral("Invalid Date! Start date must be lower than the end date."), ui::Information,
                   QStringLiteral("OR LIST"));
        // Keeps the correction below from calling this handler again.
        const QSignalBlocker b(dpStart);
        dpStart->setDate(QDate::currentDate());
        dpStart->setFocus();
        return;
    }
    SearchReceipts();
    FormatReceiptGrid();
}

void frmSearchOR::dpEnd_Change()
{
    if (dpStart->date() > dpEnd->date()) {
        ui::msgBox(QStringLiteral("Invalid Date! End date must be higher than the start date."), ui::Information,
                   QStringLiteral("OR LIST"));
        // As in dpStart_Change, the corrected date must not start a second round.
        const QSignalBlocker b(dpEnd);
        dpEnd->setDate(QDate::currentDate());
        dpEnd->setFocus();
        return;
    }
    SearchReceipts();
    FormatReceiptGrid();
}

void frmSearchOR::SearchReceipts()
{
    const auto receipts =
        paymentQueries::searchReceipts(app::cn(), app::clientCode(), dpStart->date(), dpEnd->date());
    // A search that finds nothing empties the grid: no receipt of another period can be chosen.
    grdOR->setRedraw(false);
    grdOR->Clear();
    grdOR->setCols(4);
    // One header row and at least one body row: no receipts give 2 rows, 12 receipts give 13.
    grdOR->setRows(1 + std::max<int>(1, int(receipts.size())));
    int row = 1;
    for (const auto &r : receipts) {
        grdOR->setTextMatrix(row, 1, r.refNum);
        grdOR->setTextMatrix(row, 2, r.date.toString(QStringLiteral("MM/dd/yyyy")));
        // chooseRow reads the amount back from this text, so a changed mask must stay readable for
        // leadingAmount; 1234.5 is shown as 1,234.50.
        grdOR->setTextMatrix(row, 3, values::formatMask(r.amount, QStringLiteral("###,###,##0.00")));
        ++row;
    }
    grdOR->setEnabled(!receipts.empty());
    grdOR->setRedraw(true);
    if (!receipts.empty()) {
        // Selects the first receipt, so the select label works without a click in the grid.
        grdOR->setRow(1);
        grdOR->setCol(1);
    }
}

// Called after each SearchReceipts, which clears the grid and sets its four columns anew.
void frmSearchOR::FormatReceiptGrid()
{
    grdOR->setFormatString(QStringLiteral(" |<OR NUMBER |<OR DATE |>OR AMOUNT"));
    grdOR->setColWidth(0, 300); // twips, as given
    for (int col = 1; col <= 3; ++col)
        grdOR->setColWidth(col, 1800);
}

// Turns away the header and the blank row of an empty result, leaving the dialog open.
void frmSearchOR::chooseRow()
{
    const int row = grdOR->Row();
    if (row < 1 || row >= grdOR->Rows())
        return;
    const QString number = grdOR->TextMatrix(row, 1);
    if (number.isEmpty())
        return;
    // The number, the amount and m_ok are stored before accept ends the dialog, so they are ready
    // when the caller goes on.
    m_orNumber = number;
    m_orAmount = values::leadingAmount(grdOR->TextMatrix(row, 3));
    m_ok = true;
    accept();
}

// The exit button goes straight to reject and relies on the false that Form_Load put in m_ok.
void frmSearchOR::lblCancel_Click()
{
    m_ok = false;
    reject();
}
