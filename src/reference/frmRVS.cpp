/*
 * Lets the user pick one procedure from a tree of categories and procedures and hands its code,
 * parent key, description and units to the caller. Form_Load empties the fields and arms a flag,
 * and the first show event after it builds the tree from two database lists. A click on a node
 * fills the details and enables OK for a procedure; OK copies the node into the result members and
 * closes. The search dialog gives back a key text, which is looked up along m_order. The rvsTree
 * key rules tie the lists, the details and the search together.
 */
#include "reference/frmRVS.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rvsTree {

// The parent key is part of the key so that one code can stand under several categories: code
// 12345 under _7 gives "|12345_7", under _8 "|12345_8".
QString procedureKey(const QString &code, const QString &parentKey)
{
    return QLatin1Char('|') + code.trimmed() + parentKey.trimmed();
}

// The cut relies on parent keys starting with "_": "|12345_7" gives "12345". A category key such
// as "_7" has its underscore at position 0 and gives an empty text.
QString codeOfKey(const QString &key)
{
    QString code = key;
    code.remove(QLatin1Char('|'));
    const int cut = code.indexOf(QLatin1Char('_'));
    return cut < 0 ? code : code.left(cut);
}

// A category has an empty code, so it can only be met by its whole key. An empty rvs would equal
// that empty code and match the root, so callers must rule it out first.
bool matchesSearch(const QString &key, const QString &rvs)
{
    return codeOfKey(key) == rvs || (key.startsWith(QLatin1Char('_')) && key == rvs);
}

QString ruvText(const QVariant &units)
{
    if (db::Recordset::isNullValue(units))
        return {};
    return values::formatMask(db::toDouble(units), QStringLiteral("#########"));
}

} // namespace rvsTree

// ---- frmRVSSearch ----------------------------------------------------------------------------

frmRVSSearch::frmRVSSearch(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRVSSearch"));
    setWindowTitle(QStringLiteral("Search RVS"));
    flexMSH = ui::make<ui::FlexGrid>(this, QStringLiteral("flexMSH"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdOK->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    auto *root = new QVBoxLayout(this);
    root->addWidget(flexMSH, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(8000), ui::twipsToPixels(6000));

    setEnterMovesFocus(false);
    flexMSH->installEventFilter(this);
    connect(flexMSH, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmRVSSearch::cmdOK_Click));
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmRVSSearch::cmdOK_Click));
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmRVSSearch::Form_Load()
{
    flexMSH->Clear();
    flexMSH->setFixedCols(0);
    flexMSH->setFixedRows(1);
    flexMSH->setRows(2);
    flexMSH->setCols(2);
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_ListRVS"), {m_searchString});
    if (r.rowCount() > 0)
        flexMSH->fillRecordset(r, 0);
    // One heading, "<RVS Description": the key text stays in the hidden second column.
    flexMSH->setTextMatrix(0, 0, QStringLiteral("RVS Description"));
    flexMSH->setTextMatrix(0, 1, QString());
    flexMSH->setColAlignment(0, ui::flexAlignLeftCenter);
    // The column fills the grid less 60 twips. The floor of 400 pixels covers a viewport that is
    // still narrow; at 15 twips a pixel it gives 5940.
    flexMSH->setColWidth(0, ui::pixelsToTwips(qMax(flexMSH->viewport()->width(), 400)) - 60);
    flexMSH->setColWidth(1, 0);
}

// Row 0 is the heading, so only a row from 1 up yields a key. Without one the dialog still closes,
// with an empty RVS, which the caller takes as no choice.
void frmRVSSearch::cmdOK_Click()
{
    const int row = flexMSH->Row();
    m_rvs = row >= 1 && row < flexMSH->Rows() ? flexMSH->TextMatrix(row, 1) : QString();
    accept();
}

// The caller reads RVS whichever way the dialog closes, so a key left from an earlier use has to
// go before closing.
void frmRVSSearch::reject()
{
    m_rvs.clear();
    ui::Form::reject();
}

bool frmRVSSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == flexMSH && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdOK_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- frmRVS ------------------------------------------------------------------------------------

frmRVS::frmRVS(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRVS"));
    setWindowTitle(QStringLiteral("Relative Value Scale New Version"));
    tvRVS = ui::make<QTreeWidget>(this, QStringLiteral("tvRVS"));
    tvRVS->setHeaderHidden(true);
    tvRVS->setUniformRowHeights(true);
    lblRVSCode = ui::make<QLabel>(this, QStringLiteral("lblRVSCode"));
    txtDescription = ui::make<QLineEdit>(this, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    lblRUV = ui::make<QLabel>(this, QStringLiteral("lblRUV"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSearch, cmdOK, cmdExit})
        b->setAutoDefault(false);
    for (QLabel *l : {lblRVSCode, lblRUV}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(22);
    }

    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("Relative Value Scale Structure"), this));
    root->addWidget(tvRVS, 1);
    auto *details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("RVS Code"), this), 0, 0);
    details->addWidget(new QLabel(QStringLiteral("Description"), this), 0, 1);
    details->addWidget(new QLabel(QStringLiteral("RUV Points"), this), 0, 2);
    details->addWidget(lblRVSCode, 1, 0);
    details->addWidget(txtDescription, 1, 1);
    details->addWidget(lblRUV, 1, 2);
    details->setColumnStretch(1, 1);
    root->addLayout(details);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(txtSearch, 1);
    bottom->addWidget(cmdSearch);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdExit);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8500));

    setEnterMovesFocus(false);
    tvRVS->installEventFilter(this);
    txtSearch->installEventFilter(this);
    connect(tvRVS, &QTreeWidget::itemClicked, this, ui::slot(this, &frmRVS::tvRVS_NodeClick));
    connect(tvRVS, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { ui::guard([this, item] { tvRVS_Collapse(item); }); });
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmRVS::txtSearch_Change));
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmRVS::cmdSearch_Click));
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmRVS::cmdOK_Click));
    connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
}

QString frmRVS::keyOf(const QTreeWidgetItem *item) const
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem *frmRVS::root() const
{
    return tvRVS->topLevelItemCount() > 0 ? tvRVS->topLevelItem(0) : nullptr;
}

// The code, classification and description keep their earlier values here; m_selection tells the
// caller whether they stem from this showing.
void frmRVS::Form_Load()
{
    m_selection = false;
    m_firstActivation = true;
    {
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    cmdSearch->setEnabled(false);
    cmdOK->setEnabled(false);
    lblRVSCode->clear();
    txtDescription->clear();
    lblRUV->clear();
}

void frmRVS::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (m_firstActivation) {
        // Dropped before loading, so a further show event, such as after minimising, does not
        // build the tree again.
        m_firstActivation = false;
        ui::guard([this] { LoadTree(); });
    }
}

void frmRVS::LoadTree()
{
    ui::BusyCursor busy;
    // Clearing and expanding must not reach the collapse handler, which can act as OK.
    const QSignalBlocker block(tvRVS);
    tvRVS->setUpdatesEnabled(false);
    tvRVS->clear();
    // The tree owns the items and clear() has just deleted them, so the old pointers go too.
    m_order.clear();
    QHash<QString, QTreeWidgetItem *> nodes;
    auto *top = new QTreeWidgetItem(tvRVS, QStringList{QStringLiteral("Relative Value Service")});
    top->setData(0, Qt::UserRole, rvsTree::RootKey);
    nodes.insert(rvsTree::RootKey, top);
    m_order.push_back(top);
    db::Connection &cn = app::cn();
    // A row whose parent is not in the tree, or whose key is, cannot hang anywhere: it is left out.
    const auto addRows = [&](const db::Recordset &rows, bool procedures) {
        const int parentCol = rows.fieldIndex(QStringLiteral("Parent_Key"));
        const int keyCol = rows.fieldIndex(QStringLiteral("Node_Key"));
        const int textCol = rows.fieldIndex(QStringLiteral("Description"));
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QString parentKey = db::Recordset::toText(rows.value(i, parentCol)).trimmed();
            const QString nodeKey = db::Recordset::toText(rows.value(i, keyCol)).trimmed();
            QString text = db::Recordset::toText(rows.value(i, textCol));
            const QString key = procedures ? rvsTree::procedureKey(nodeKey, parentKey) : nodeKey;
            // The lookup gives null for an unknown parent. A parent therefore has to come earlier
            // than its children, within a list as well as between the two.
            QTreeWidgetItem *parent = nodes.value(parentKey);
            if (!parent || nodes.contains(key))
                continue;
            auto *item = new QTreeWidgetItem(parent, QStringList{procedures ? text.toUpper() : text});
            item->setData(0, Qt::UserRole, key);
            nodes.insert(key, item);
            m_order.push_back(item);
        }
    };
    // Categories go first: procedures hang under them, and in the other order their parents would
    // not be found and the rows would be dropped.
    addRows(cn.Call(QStringLiteral("Med_ListRVSTree"), {1}), false);
    addRows(cn.Call(QStringLiteral("Med_ListRVSTree"), {2}), true);
    top->setExpanded(true);
    tvRVS->setCurrentItem(top);
    tvRVS->setUpdatesEnabled(true);
    cmdOK->setEnabled(false);
}

// No row and a row with both units null give the same invalid value. The call also sets RVSPoints
// back to 0; OK sets it again from the label.
QVariant frmRVS::GetRVSPoints(const QString &code)
{
    m_points = 0;
    const db::Recordset r =
        app::cn().Open(QStringLiteral("SELECT COALESCE(NewUnit, Unit) AS Units FROM tbMedRVS WHERE Node_Key = :code"),
                       {{QStringLiteral(":code"), code}});
    if (r.Eof() || r.isNull(QStringLiteral("Units")))
        return {};
    return r.Fields(QStringLiteral("Units"));
}

void frmRVS::showSelectedNode()
{
    QTreeWidgetItem *node = tvRVS->currentItem();
    if (!node)
        return;
    if (node == root() && !node->isExpanded())
        node->setExpanded(true);
    const QString key = keyOf(node);
    // The leading bar marks a procedure, and only a procedure enables OK: "|12345_7" shows 12345
    // with its units, "_7" shows n/a and disables the button.
    if (key.startsWith(QLatin1Char('|'))) {
        const QString code = rvsTree::codeOfKey(key);
        lblRVSCode->setText(code);
        txtDescription->setText(node->text(0));
        lblRUV->setText(rvsTree::ruvText(GetRVSPoints(code)));
        cmdOK->setEnabled(true);
    } else {
        lblRVSCode->setText(QStringLiteral("n/a"));
        txtDescription->setText(QStringLiteral("n/a"));
        lblRUV->clear();
        cmdOK->setEnabled(false);
    }
}

void frmRVS::tvRVS_NodeClick()
{
    showSelectedNode();
}

// The current item decides, not the collapsed one. A current root is opened again at once, which
// raises no further collapse; otherwise, while OK is enabled, collapsing acts as OK.
void frmRVS::tvRVS_Collapse(QTreeWidgetItem *)
{
    QTreeWidgetItem *selected = tvRVS->currentItem();
    if (selected && selected == root()) {
        if (!selected->isExpanded())
            selected->setExpanded(true);
    } else if (cmdOK->isEnabled()) {
        cmdOK_Click();
    }
}

// The button, Enter in the tree and a collapse all lead here, so the enabled state is tested
// again.
void frmRVS::cmdOK_Click()
{
    QTreeWidgetItem *node = tvRVS->currentItem();
    if (!cmdOK->isEnabled() || !node)
        return;
    m_code = rvsTree::codeOfKey(keyOf(node));
    m_classification = keyOf(node->parent());
    m_description = node->text(0);
    // Read back from the label, so the caller gets the whole number shown, not the stored unit:
    // 12.4 is handed over as 12.
    m_points = values::val(lblRUV->text());
    m_selection = true;
    accept();
}

void frmRVS::txtSearch_Change()
{
    cmdSearch->setEnabled(!txtSearch->text().isEmpty());
}

// Setting the current item raises no itemClicked, so the details are filled by a direct call, and
// after it, as they read the current item. Clearing the box disables Search through
// txtSearch_Change.
void frmRVS::selectNode(QTreeWidgetItem *item)
{
    tvRVS->setCurrentItem(item);
    item->setExpanded(true);
    showSelectedNode();
    txtSearch->clear();
}

void frmRVS::cmdSearch_Click()
{
    frmRVSSearch &search = ui::single<frmRVSSearch>();
    // Set before showing, since the dialog's Form_Load queries with it.
    search.setSearchString(txtSearch->text().trimmed());
    ui::showModal(search);
    const QString rvs = search.RVS();
    // Closed without a choice. Going on would select the root, whose code is empty too.
    if (rvs.isEmpty())
        return;
    // The first hit wins: categories were added before procedures, and a code under two categories
    // is found at the one listed first.
    for (QTreeWidgetItem *item : m_order)
        if (rvsTree::matchesSearch(keyOf(item), rvs)) {
            selectNode(item);
            return;
        }
}

bool frmRVS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == tvRVS) {
            QTreeWidgetItem *selected = tvRVS->currentItem();
            if (selected && selected == root() && !selected->isExpanded())
                selected->setExpanded(true);
            if (enter) {
                if (cmdOK->isEnabled())
                    ui::guard([this] { cmdOK_Click(); });
                return true;
            }
        } else if (watched == txtSearch && enter) {
            ui::guard([this] { cmdSearch_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
