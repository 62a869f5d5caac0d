/*
 * Lets an administrator pick an employee from a searchable list and edit that employee's menu
 * rights in a set of grids. Form_Load resets both pages, disables the rights page and fills the
 * list. grdUsers_DblClick checks the department, enables the rights page, keeps the employee's id
 * and runs LoadMenus, which records the stored rights in m_loaded before it fills the grids.
 * Clicks change only the hidden state column and its picture. cmdSave_Click then compares that
 * column with m_loaded and hands the rights to write to a single save.
 */
#include "admin/frmUserSetting.h"

#include "admin/UserSetting.h"
#include "admin/adminQueries.h"
#include "admin/adminSession.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace usersetting_form {

// One rights tab: its caption, its grid's object name, the group and level that select its rows in
// adminQueries::userMenu, and the layout that layoutRightsGrid applies.
struct RightsTab
{
    const char *caption;
    const char *grid;
    const char *group;
    const char *level;
    int descriptionWidth; // twips
    const char *format;
};

// The order matters: the constructor ties the named grid pointers to these indexes, and the inits
// table in LoadMenus follows the same sequence. Moving or adding a row means changing both, and
// RightsTabs with them.
constexpr RightsTab rightsTabs[frmUserSetting::RightsTabs] = {
    {"Menu", "grdMenu", "", "1", 4000, "|Code |Menu Description"},
    {"File", "gridFile", "A", "2", 5000, "|<Code |Menu Description"},
    {"Reports", "grdReports", "B", "2", 5000, "|<Code |<Menu Description"},
    {"Options", "grdOptions", "C", "2", 5000, "|Code |Menu Description"},
    {"Logbooks", "grdLogbooks", "D", "2", 5000, "|Code |Menu Description"},
    {"Special Buttons", "grdSpecialButtons", "E", "2", 5000, "|Code |Menu Description"},
};

// Columns of a rights grid. The state in column 3 gets width 0, so the user sees it only through
// the picture in column 0; the two must be changed together.
constexpr int CheckCol = 0;
constexpr int CodeCol = 1;
constexpr int StateCol = 3;
const QColor FoundColor(247, 216, 157);

// The state text of a granted right. Any other text, an empty one included, counts as not granted.
QString granted()
{
    return QStringLiteral("1");
}

} // namespace usersetting_form

frmUserSetting::frmUserSetting(QWidget *parent) : ui::Form(parent)
{
    using usersetting_form::rightsTabs;
    setObjectName(QStringLiteral("frmUserSetting"));
    setWindowTitle(QStringLiteral("User Rights"));

    sstUserSetting = ui::make<QTabWidget>(this, QStringLiteral("sstUserSetting"));
    auto *users = new QWidget(sstUserSetting);
    txtSearch = ui::make<QLineEdit>(users, QStringLiteral("txtSearch"));
    grdUsers = ui::make<ui::FlexGrid>(users, QStringLiteral("grdUsers"));
    auto *usersLayout = new QVBoxLayout(users);
    usersLayout->addWidget(txtSearch);
    usersLayout->addWidget(grdUsers, 1);

    auto *setting = new QWidget(sstUserSetting);
    lblName = ui::make<QLabel>(setting, QStringLiteral("lblName"));
    tabMenu = ui::make<QTabWidget>(setting, QStringLiteral("tabMenu"));
    for (int t = 0; t < RightsTabs; ++t) {
        auto *grid = ui::make<ui::FlexGrid>(tabMenu, QString::fromLatin1(rightsTabs[t].grid));
        grid->setFixedCols(0); // the check column is an ordinary clickable cell
        grid->setFixedRows(1);
        tabMenu->addTab(grid, QString::fromLatin1(rightsTabs[t].caption));
        m_grids[size_t(t)] = grid;
    }
    // Second names for the grids already held in m_grids, bound by index; the code that handles
    // all tabs alike goes through the array.
    grdMenu = m_grids[0];
    gridFile = m_grids[1];
    grdReports = m_grids[2];
    grdOptions = m_grids[3];
    grdLogbooks = m_grids[4];
    grdSpecialButtons = m_grids[5];
    chkSelect = ui::make<QCheckBox>(setting, QStringLiteral("chkSelect"), QStringLiteral("Select All"));
    cmdSave = ui::make<QPushButton>(setting, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::make<QPushButton>(setting, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *settingLayout = new QVBoxLayout(setting);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Employee Name:"), setting));
    nameRow->addWidget(lblName, 1);
    settingLayout->addLayout(nameRow);
    settingLayout->addWidget(tabMenu, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkSelect);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    settingLayout->addLayout(buttons);

    sstUserSetting->addTab(users, QStringLiteral("Users"));
    sstUserSetting->addTab(setting, QStringLiteral("User Setting"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(sstUserSetting);
    resize(720, 520);

    // Signals are connected only after the pages exist: QTabWidget emits currentChanged when its
    // first tab is added, and the handlers would otherwise run on a half-built form.
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmUserSetting::txtSearch_Change));
    connect(grdUsers, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmUserSetting::grdUsers_DblClick));
    connect(grdUsers, &ui::FlexGrid::KeyDown, this, [this](int &keyCode, int) {
        // 13 is the Enter key, which chooses the current employee just as a double click does.
        if (keyCode == 13)
            ui::guard([this] { grdUsers_DblClick(); });
    });
    // The tab index is captured by value, so one handler serves all the grids and still knows
    // which of them was clicked.
    for (int t = 0; t < RightsTabs; ++t)
        connect(m_grids[size_t(t)], &ui::FlexGrid::Click, this,
                [this, t] { ui::guard([this, t] { grdRights_Click(t); }); });
    // clicked fires for the user's action but not for setChecked. With toggled instead, the
    // setChecked in tabMenu_Click could run chkSelect_Click and overwrite every right on the tab
    // just opened.
    connect(chkSelect, &QCheckBox::clicked, this, ui::slot(this, &frmUserSetting::chkSelect_Click));
    connect(tabMenu, &QTabWidget::currentChanged, this, ui::slot(this, &frmUserSetting::tabMenu_Click));
    connect(sstUserSetting, &QTabWidget::currentChanged, this,
            [this](int index) { ui::guard([this, index] { sstUserSetting_Click(index); }); });
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmUserSetting::cmdSave_Click));
    connect(cmdClose, &QPushButton::clicked, this, ui::slot(this, &frmUserSetting::cmdClose_Click));
}

// Draws the ticked box on a transparent ground, so the cell's own colour shows around it. As a
// QPixmap it needs the GUI application to be running, although the method is static.
QPixmap frmUserSetting::imgCheck()
{
    QPixmap p(21, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.setBrush(Qt::white);
    g.drawRect(3, 2, 14, 14);
    g.setPen(QPen(QColor(0, 160, 0), 2.5));
    g.drawPolyline(QPolygonF({QPointF(6, 9), QPointF(9, 13), QPointF(15, 4)}));
    return p;
}

QPixmap frmUserSetting::imgUncheck()
{
    QPixmap p(21, 17);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.setBrush(Qt::white);
    g.drawRect(3, 1, 14, 14);
    return p;
}

void frmUserSetting::Form_Load()
{
    {
        // Resetting the tabs and the search box would emit their change signals and run the
        // handlers in the middle of the reset; the blockers end with this scope, before the lists
        // are loaded.
        const QSignalBlocker outer(sstUserSetting);
        const QSignalBlocker inner(tabMenu);
        const QSignalBlocker search(txtSearch);
        sstUserSetting->setCurrentIndex(0);
        tabMenu->setCurrentIndex(RightsTabs - 1);
        txtSearch->clear();
    }
    sstUserSetting->tabBar()->setTabEnabled(1, false);
    m_employeeId.clear();
    m_loaded.clear();
    lblName->clear();
    for (int t = 0; t < RightsTabs; ++t) {
        // One row leaves just the headings, so no rights are on show before an employee is chosen.
        m_grids[size_t(t)]->setRows(1);
        layoutRightsGrid(t);
    }
    Grid_Init();
    LoadEmployees();
    // tabMenu_Click was blocked during the reset, so the box is cleared by hand to agree with the
    // emptied array.
    m_selectAll.fill(false);
    chkSelect->setChecked(false);
}

// Handles two kinds of key in the search box before the box sees them: Down moves to the list, and
// lower-case letters are entered as capitals. Returning true swallows the key; anything else goes
// on to the base class.
bool frmUserSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down) {
            ui::guard([this] { txtSearch_KeyDown(40); });
            return true;
        }
        const QString text = key->text();
        // Typing "a" inserts "A" and drops the original key, which would otherwise add a second
        // letter. Text that is already upper case takes the normal path, and control characters
        // fail isPrint. The capitals matter because txtSearch_Change compares case-sensitively.
        if (!text.isEmpty() && text.at(0).isPrint() && text != text.toUpper()) {
            txtSearch->insert(text.toUpper());
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmUserSetting::Grid_Init()
{
    grdUsers->setFixedRows(1);
    grdUsers->setFixedCols(1);
    grdUsers->setRows(2);
    grdUsers->setFormatString(QStringLiteral("|Code |Employee Name"));
    // Widths can be set only for columns that exist, so the grid has four for a moment; column 3,
    // where grdUsers_DblClick reads the department, gets width 0.
    grdUsers->setCols(4);
    const int widths[] = {500, 1500, 5000, 0};
    for (int c = 0; c < 4; ++c)
        grdUsers->setColWidth(c, widths[c]);
    grdUsers->setCols(3);
    for (int r = 1; r < grdUsers->Rows(); ++r)
        grdUsers->setTextMatrix(r, 0, QString::number(r));
}

void frmUserSetting::LoadEmployees()
{
    grdUsers->setDataSource(adminQueries::employeeList(admin::connection(), txtSearch->text()));
    // Column 0 shows a running number. It is written after the data is bound, and since row 0
    // holds the headings the first employee is number 1.
    for (int r = grdUsers->FixedRows(); r < grdUsers->Rows(); ++r)
        grdUsers->setTextMatrix(r, 0, QString::number(r));
}

// Finds the first employee whose name begins with the typed text, colours that row and scrolls to
// it. It searches the rows already loaded and does not query again.
void frmUserSetting::txtSearch_Change()
{
    const QString text = txtSearch->text();
    const int first = grdUsers->FixedRows();
    for (int r = first; r < grdUsers->Rows(); ++r) {
        // A name shorter than the typed text is compared whole and so cannot match. An empty text
        // matches the first row, because left(0) is empty too.
        if (grdUsers->TextMatrix(r, 2).left(int(text.size())) != text)
            continue;
        grdUsers->setRow(r);
        for (int c = 1; c < grdUsers->Cols(); ++c)
            grdUsers->setCellBackColor(r, c, usersetting_form::FoundColor);
        grdUsers->setTopRow(r);
        break;
    }
    // This must follow the loop: with an empty text the loop has just coloured the first row, and
    // this clears it along with the earlier finds before returning to the top of the list.
    if (text.isEmpty()) {
        for (int r = first; r < grdUsers->Rows(); ++r)
            for (int c = 1; c < grdUsers->Cols(); ++c)
                grdUsers->setCellBackColor(r, c, QColor());
        if (first < grdUsers->Rows()) {
            grdUsers->setRow(first);
            grdUsers->setTopRow(first);
        }
    }
}

void frmUserSetting::txtSearch_KeyDown(int keyCode)
{
    if (keyCode != 40)
        return;
    grdUsers->setFocus();
    // txtSearch_Change asks for its match as the top row, so Down starts from there. Column 0 to
    // the last column then selects the full row.
    grdUsers->setRow(grdUsers->TopRow());
    grdUsers->setCol(0);
    grdUsers->setColSel(grdUsers->Cols() - 1);
}

// Opens the rights of the current row's employee, for a double click or Enter. A row outside the
// data, such as the headings, is ignored.
void frmUserSetting::grdUsers_DblClick()
{
    const int r = grdUsers->Row();
    if (r < grdUsers->FixedRows() || r >= grdUsers->Rows())
        return;
    const QString department = grdUsers->TextMatrix(r, 3).trimmed();
    // The comparison is by text, not by number: " 8 " passes after trimming, while "08" and "0"
    // are refused.
    if (department != QLatin1String("8") && department != QLatin1String("00")) {
        ui::msgBox(QStringLiteral("Invalid User! Please verify your department!"), ui::OKOnly);
        return;
    }
    sstUserSetting->tabBar()->setTabEnabled(1, true);
    sstUserSetting->setCurrentIndex(1);
    lblName->setText(grdUsers->TextMatrix(r, 2).trimmed());
    // The id must be set before LoadMenus, which reads it for both the record and the grids.
    m_employeeId = grdUsers->TextMatrix(r, 1);
    LoadMenus();
}

void frmUserSetting::sstUserSetting_Click(int index)
{
    // Back on the list, the rights are reached again only by choosing an employee.
    if (index == 0)
        sstUserSetting->tabBar()->setTabEnabled(1, false);
}

void frmUserSetting::layoutRightsGrid(int tab)
{
    const usersetting_form::RightsTab &rights = usersetting_form::rightsTabs[tab];
    ui::FlexGrid *grid = m_grids[size_t(tab)];
    // Four columns whatever the result brought; the captions are set cell by cell so the
    // hidden state column keeps its values.
    grid->setCols(4);
    const std::vector<ui::GridCaption> captions = ui::parseFormatString(QString::fromLatin1(rights.format));
    // A column beyond the format's captions gets an empty heading, and a caption without an
    // alignment mark leaves the column's alignment alone.
    for (int c = 0; c < 4; ++c) {
        const bool has = c < int(captions.size());
        grid->setTextMatrix(0, c, has ? captions[size_t(c)].text : QString());
        if (has && captions[size_t(c)].hasAlignment)
            grid->setColAlignment(c, captions[size_t(c)].alignment);
    }
    const int widths[] = {400, 1000, rights.descriptionWidth, 0};
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, widths[c]);
}

void frmUserSetting::grdMenu_Init()
{
    layoutRightsGrid(0);
}

void frmUserSetting::grdFile_Init()
{
    layoutRightsGrid(1);
}

void frmUserSetting::grdReports_Init()
{
    layoutRightsGrid(2);
}

void frmUserSetting::grdOptions_Init()
{
    layoutRightsGrid(3);
}

void frmUserSetting::grdLogbooks_Init()
{
    layoutRightsGrid(4);
}

void frmUserSetting::grdSpecialButtons_Init()
{
    layoutRightsGrid(5);
}

// Loads the chosen employee's rights into all the grids, replacing unsaved ticks. Each grid is
// filled first and laid out second, since the data may bring its own columns; the pictures come
// last because they are derived from the state column.
void frmUserSetting::LoadMenus()
{
    using Init = void (frmUserSetting::*)();
    const Init inits[RightsTabs] = {&frmUserSetting::grdMenu_Init,     &frmUserSetting::grdFile_Init,
                                    &frmUserSetting::grdReports_Init,  &frmUserSetting::grdOptions_Init,
                                    &frmUserSetting::grdLogbooks_Init, &frmUserSetting::grdSpecialButtons_Init};
    db::Connection &cn = admin::connection();
    // The record is read first: a right changed elsewhere meanwhile shows in the grid no older than
    // in the record.
    adminQueries::recordStoredRights(m_loaded, cn, m_employeeId);
    for (int t = 0; t < RightsTabs; ++t) {
        const usersetting_form::RightsTab &rights = usersetting_form::rightsTabs[t];
        const db::Recordset rs = adminQueries::userMenu(cn, m_employeeId, QString::fromLatin1(rights.group),
                                                        QString::fromLatin1(rights.level));
        // A tab without rows is emptied: the rights of the employee chosen before must not
        // be shown, nor saved, as this employee's.
        if (rs.rowCount() > 0)
            m_grids[size_t(t)]->setDataSource(rs);
        else
            m_grids[size_t(t)]->setRows(1);
        const Init init = inits[t]; // taken first: GCC's bounds check misreads an indexed member call
        (this->*init)();
    }
    LoadGridImage();
}

// Sets each row's picture from its state text. The two pictures are drawn once and reused, and
// redraw is off while a grid is being filled so that it repaints once.
void frmUserSetting::LoadGridImage()
{
    const QPixmap check = imgCheck();
    const QPixmap uncheck = imgUncheck();
    for (ui::FlexGrid *grid : m_grids) {
        grid->setRedraw(false);
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setCellPicture(
                r, usersetting_form::CheckCol,
                grid->TextMatrix(r, usersetting_form::StateCol) == usersetting_form::granted() ? check : uncheck);
        grid->setRedraw(true);
    }
}

// Flips one right when its check cell is clicked; clicks on the code, the description or the
// headings do nothing. The change stays in the grid until cmdSave_Click.
void frmUserSetting::grdRights_Click(int tab)
{
    ui::FlexGrid *grid = m_grids[size_t(tab)];
    const int r = grid->Row();
    if (grid->Col() != usersetting_form::CheckCol || r < 1 || r >= grid->Rows())
        return;
    const bool grant = grid->TextMatrix(r, usersetting_form::StateCol) != usersetting_form::granted();
    grid->setTextMatrix(r, usersetting_form::StateCol, grant ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setCellPicture(r, usersetting_form::CheckCol, grant ? imgCheck() : imgUncheck());
}

// Gives every row of the current tab the state of the box; the other tabs keep theirs.
void frmUserSetting::chkSelect_Click()
{
    const int tab = tabMenu->currentIndex();
    if (tab < 0)
        return;
    const bool all = chkSelect->isChecked();
    ui::FlexGrid *grid = m_grids[size_t(tab)];
    const QPixmap picture = all ? imgCheck() : imgUncheck();
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r) {
        grid->setTextMatrix(r, usersetting_form::StateCol, all ? QStringLiteral("1") : QStringLiteral("0"));
        grid->setCellPicture(r, usersetting_form::CheckCol, picture);
    }
    grid->setRedraw(true);
    // Remembered per tab, so tabMenu_Click can show the right box state when the user comes back.
    m_selectAll[size_t(tab)] = all;
}

void frmUserSetting::tabMenu_Click()
{
    const int tab = tabMenu->currentIndex();
    if (tab >= 0)
        chkSelect->setChecked(m_selectAll[size_t(tab)]);
}

void frmUserSetting::cmdSave_Click()
{
    using usersetting_form::granted;
    // The rights the administrator changed, each written only while its row holds what the screen
    // loaded; an employee without stored rights gets every shown right, a first setting.
    const bool firstSetting = adminQueries::holdsNoRights(m_loaded);
    std::vector<adminQueries::RightWritten> rights;
    for (int t = 0; t < RightsTabs; ++t) {
        const ui::FlexGrid *grid = m_grids[size_t(t)];
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString menuId = grid->TextMatrix(r, usersetting_form::CodeCol);
            // A row without a code has no right to store.
            if (menuId.trimmed().isEmpty())
                continue;
            const bool grant = grid->TextMatrix(r, usersetting_form::StateCol) == granted();
            // With stored rights present, a row loaded as granted and still "1" is skipped, while
            // one switched to "0" is written. In a first setting both go into the list, and the
            // changed flag tells them apart.
            const bool changed = grant != adminQueries::grantedAsLoaded(m_loaded, m_employeeId, menuId);
            if (changed || firstSetting)
                rights.push_back({menuId, grant, changed});
        }
    }
    // In one transaction: a failure stores none of them.
    bool saved = false;
    try {
        saved = adminQueries::saveRights(admin::connection(), m_loaded, m_employeeId, rights);
    } catch (const std::exception &e) {
        // The form stays open with its ticks, so the user can try again.
        ui::msgBox(QStringLiteral("ERROR : ") + db::deskText(e), ui::Critical, QStringLiteral("ERROR"));
        return;
    }
    if (!saved) {
        ui::msgBox(db::staleSaveText(QStringLiteral("A right of ") + lblName->text()), ui::Information,
                   QStringLiteral("MESSAGE"));
        // Nothing was accepted because the stored rights had moved on. Loading again renews both
        // m_loaded and the grids, so the next save compares with current data; the ticks made so
        // far are replaced.
        LoadMenus();
        return;
    }
    // The settings held in memory are read again after a successful save, before the form closes
    // as accepted.
    admin::userSetting().Load_UserSetting();
    done(QDialog::Accepted);
}

void frmUserSetting::cmdClose_Click()
{
    done(QDialog::Rejected);
}
