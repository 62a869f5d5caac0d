/*
 * Runs the screen on which items are listed by section and reclassified by clicking a cell in
 * their row. Each tab has a search box and a grid: LoadList fills the grid, and flexMSHList_Click
 * hands the clicked row to the rules in click(), saves the outcome and only then repaints the
 * marks. Two thin form classes share all of this and differ by the variant they pass, which
 * affects the queries, the last heading, the widths and the click rules. Form_Load must connect
 * BuildFileClasses before a list is read. The Auto Search box decides whether typing and changing
 * tabs reload the list.
 */
#include "reference/frmBuildFiles.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/buildfile.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/tabrows.h"
#include "reference/referenceQueries.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace buildFileRules;

namespace buildfiles_impl {

const QString ClientTWK = QStringLiteral("TWK");

} // namespace buildfiles_impl

// Builds the pages and connections without reading the database; the first list comes from
// Form_Load.
BuildFilesScreen::BuildFilesScreen(Variant variant, QWidget *parent) : ui::Form(parent), m_variant(variant)
{
    setWindowTitle(QStringLiteral("Solvanta Build File Maintenance"));
    chkAutoLoad = ui::make<QCheckBox>(this, QStringLiteral("chkAutoLoad"), QStringLiteral("Auto Search"));
    sstabBF = ui::make<QTabWidget>(this, QStringLiteral("sstabBF"));
    for (int i = 0; i < TabCount; ++i) {
        const Tab &t = tab(i);
        auto *page = new QWidget(sstabBF);
        fraSearch[i] = ui::make<QGroupBox>(page, QStringLiteral("fraSearch(%1)").arg(i),
                                           QString::fromLatin1(t.searchKey) +
                                               QStringLiteral(". Type in the item to search then click button."));
        txtSearch[i] = ui::make<QLineEdit>(fraSearch[i], QStringLiteral("txtSearch(%1)").arg(i));
        cmdSearch[i] = ui::make<QPushButton>(fraSearch[i], QStringLiteral("cmdSearch(%1)").arg(i));
        cmdSearch[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        cmdSearch[i]->setToolTip(QStringLiteral("Search"));
        cmdSearch[i]->setAutoDefault(false);
        fraList[i] = ui::make<QGroupBox>(page, QStringLiteral("fraList(%1)").arg(i),
                                         QString::fromLatin1(t.listKey) +
                                             QStringLiteral(". Click the appropriate solvanta type for the item."));
        flexMSHList[i] = ui::make<ui::FlexGrid>(fraList[i], QStringLiteral("flexMSHList(%1)").arg(i));
        auto *searchLine = new QHBoxLayout(fraSearch[i]);
        searchLine->addWidget(txtSearch[i], 1);
        searchLine->addWidget(cmdSearch[i]);
        (new QVBoxLayout(fraList[i]))->addWidget(flexMSHList[i]);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(fraSearch[i]);
        pageLayout->addWidget(fraList[i], 1);
        sstabBF->addTab(page, QString::fromLatin1(t.caption));

        // Without this filter, Enter would not search and typed letters would not be capitalised,
        // since both are done in eventFilter.
        txtSearch[i]->installEventFilter(this);
        connect(txtSearch[i], &QLineEdit::textChanged, this,
                [this, i] { ui::guard([this, i] { txtSearch_Change(i); }); });
        connect(cmdSearch[i], &QPushButton::clicked, this, [this, i] { ui::guard([this, i] { cmdSearch_Click(i); }); });
        connect(flexMSHList[i], &ui::FlexGrid::Click, this,
                [this, i] { ui::guard([this, i] { flexMSHList_Click(i); }); });
        // Entering a cell, leaving one and gaining focus share one handler, which looks up the
        // current row itself.
        for (auto signal : {&ui::FlexGrid::EnterCell, &ui::FlexGrid::LeaveCell, &ui::FlexGrid::GotFocus})
            connect(flexMSHList[i], signal, this, [this, i] { HighlightGridCell(i); });
    }
    auto *root = new QVBoxLayout(this);
    root->addWidget(chkAutoLoad);
    // thirteen sections do not fit one row at the screen's size: every caption shows whole
    root->addWidget(new ui::TabRows(sstabBF, 7, this), 1);
    resize(ui::twipsToPixels(12500), ui::twipsToPixels(9000));

    // Enter in a search box searches; Escape closes the screen.
    setEnterMovesFocus(false);
    // Listens to clicked, which setChecked does not emit, so code that sets the box has to call
    // chkAutoLoad_Click itself, as Form_Load does.
    connect(chkAutoLoad, &QCheckBox::clicked, this, ui::slot(this, &BuildFilesScreen::chkAutoLoad_Click));
    // Connected after the loop because adding the first tab makes QTabWidget emit currentChanged,
    // which would otherwise run sstabBF_Click during construction.
    connect(sstabBF, &QTabWidget::currentChanged, this, [this](int i) { ui::guard([this, i] { sstabBF_Click(i); }); });
}

// Only the variant and the object name are set here; the behaviour lives in BuildFilesScreen, so a
// change there reaches both screens.
frmBuildFilesNew::frmBuildFilesNew(QWidget *parent) : BuildFilesScreen(Variant::Newer, parent)
{
    setObjectName(QStringLiteral("frmBuildFilesNew"));
}

frmBuildFiles::frmBuildFiles(QWidget *parent) : BuildFilesScreen(Variant::Older, parent)
{
    setObjectName(QStringLiteral("frmBuildFiles"));
}

bool BuildFilesScreen::autoSearch() const
{
    return chkAutoLoad->isChecked();
}

// The order matters: the section objects are connected before LoadList uses them, and the tab is
// reset with its signals blocked so that the first list is loaded once, by the explicit call. Auto
// Search then ends up on.
void BuildFilesScreen::Form_Load()
{
    BuildFileClasses::instance().Connect(app::cn());
    {
        const QSignalBlocker block(sstabBF);
        sstabBF->setCurrentIndex(0);
    }
    {
        const QSignalBlocker block(chkAutoLoad);
        chkAutoLoad->setChecked(false);
    }
    LoadList(0);
    chkAutoLoad->setChecked(true);
    // Called by hand to disable the search button of the current tab, as setChecked alone does
    // not.
    chkAutoLoad_Click();
}

// Maps a tab to the object that lists and saves its items. Tabs 11 and 12 are listed by their own
// calls in LoadList, but a click on them still saves through this mapping: 11 through Others and
// 12, by the default case, through DrugsSupplies.
const BuildFileSection &BuildFilesScreen::section(int tabIndex) const
{
    const BuildFileClasses &c = BuildFileClasses::instance();
    switch (tabIndex) {
    case 0:
        return c.CTScan();
    case 1:
        return c.DrugsSupplies();
    case 2:
        return c.HeartStation();
    case 3:
        return c.Laboratory();
    case 4:
        return c.Nuclear();
    case 5:
        return c.PT();
    case 6:
        return c.Respiratory();
    case 7:
        return c.Xray();
    case 8:
        return c.Ultrasound();
    case 9:
        return c.Others();
    case 10:
        return c.RevenueCenters();
    case 11:
        return c.Others();
    default:
        return c.DrugsSupplies();
    }
}

// Reads the list for the tab's search text and lays out the grid. The query comes before the first
// change to the grid, so if it throws, the old list stays. Headings and widths are set even when
// nothing was found.
void BuildFilesScreen::LoadList(int tabIndex)
{
    ui::BusyCursor busy;
    ui::FlexGrid *grid = flexMSHList[tabIndex];
    const bool older = m_variant == Variant::Older;
    const QString search = txtSearch[tabIndex]->text();
    db::Recordset rows;
    // These two tabs have no list of their own in section(), so they are read by name; the other
    // tabs choose between ListCompensable and List by variant.
    if (tabIndex == 11 || tabIndex == 12)
        rows = app::cn().Call(tabIndex == 11 ? QStringLiteral("MedicBuild_OR") : QStringLiteral("MedicBuild_Supplies"),
                              {search, older ? QStringLiteral("NC") : QString()});
    else
        rows = older ? section(tabIndex).ListCompensable(search) : section(tabIndex).List(search);

    grid->setRedraw(false);
    if (rows.rowCount() == 0) {
        // Nothing found: the list keeps what it showed and takes no clicks.
        grid->setEnabled(false);
    } else {
        // Undoes the disabling left by an earlier search that found nothing.
        grid->setEnabled(true);
        grid->setFixedCols(0);
        grid->setFixedRows(1);
        grid->fillRecordset(rows, 0);
        // Row 0 is the fixed heading row, so row 1 is the first item.
        grid->setRow(1);
        grid->setCol(1);
    }
    // The variants differ only in the last heading. The Newer screen heads that column D, although
    // the code still addresses it as NC.
    grid->setFormatString(older ? QStringLiteral("<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<NC")
                                : QStringLiteral("<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<D"));
    // flexMSHList_Click ignores a grid with fewer than ColumnCount columns, so this count has to
    // be in place before clicks can work.
    grid->setCols(ColumnCount);
    const bool twk = app::isClient(buildfiles_impl::ClientTWK);
    // columnWidths reckons in twips, so the grid's pixel width is converted first. The widths are
    // worked out only on a load, from the width the grid has then.
    const Widths w = columnWidths(m_variant, twk, tabIndex, ui::pixelsToTwips(grid->width()));
    grid->setColWidth(Description, w.description);
    for (int c = M; c < NC; ++c)
        grid->setColWidth(c, w.mark);
    grid->setColWidth(NC, w.last);
    grid->setColWidth(Code, w.code);
    grid->setRedraw(true);
}

// Only the current tab's button is updated; the others catch up in sstabBF_Click when their tab is
// opened.
void BuildFilesScreen::chkAutoLoad_Click()
{
    cmdSearch[sstabBF->currentIndex()]->setEnabled(!autoSearch());
}

// With Auto Search on, the list is read again each time the tab is opened; with it off, the tab
// keeps its list and waits for the button or Enter.
void BuildFilesScreen::sstabBF_Click(int tabIndex)
{
    if (autoSearch()) {
        cmdSearch[tabIndex]->setEnabled(false);
        LoadList(tabIndex);
    } else {
        cmdSearch[tabIndex]->setEnabled(true);
    }
}

// Each change of text runs its own query: typing ABC loads the list for A, AB and ABC. The
// visibility test keeps text set before the form is shown from querying.
void BuildFilesScreen::txtSearch_Change(int tabIndex)
{
    if (autoSearch() && isVisible())
        LoadList(tabIndex);
}

void BuildFilesScreen::cmdSearch_Click(int tabIndex)
{
    LoadList(sstabBF->currentIndex());
    // Selecting the text lets the next typed character replace the old search.
    txtSearch[tabIndex]->selectAll();
}

// Does nothing when the grid holds only headings or the current row is a heading, so only item
// rows are highlighted.
void BuildFilesScreen::HighlightGridCell(int tabIndex)
{
    ui::FlexGrid *grid = flexMSHList[tabIndex];
    if (grid->Rows() > grid->FixedRows() && grid->Row() >= grid->FixedRows())
        modTemp::HighlightGridCell(grid, true, 0);
}

// Tells whether the item's OtherSectionID is exactly EQ; an unknown code gives false. m_eq is
// cleared first, so a query that throws does not leave the previous item's answer in it.
bool BuildFilesScreen::CheckRevenueID(const QString &itemCode)
{
    m_eq = false;
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT OtherSectionID FROM Build_File.tbcoOtherRevenue WHERE OtherRevenueID = :code"),
        {{QStringLiteral(":code"), itemCode}});
    m_eq = !r.Eof() && r.text(QStringLiteral("OtherSectionID")) == QLatin1String("EQ");
    return m_eq;
}

// Gives a null string when the code has no row, and logSection passes that on unchanged.
QString BuildFilesScreen::GetSectionID(const QString &itemCode)
{
    const db::Recordset r =
        app::cn().Open(QStringLiteral("SELECT SectionID FROM Build_File.tbcoOtherRevenue WHERE OtherRevenueID = :code"),
                       {{QStringLiteral(":code"), itemCode}});
    return r.Eof() ? QString() : r.text(QStringLiteral("SectionID"));
}

// The section a change is logged under depends on the tab: looked up per item on the Others tab,
// the item code itself on the Revenue Centers tab, and a fixed value from the tab table elsewhere.
QString BuildFilesScreen::logSection(int tabIndex, const QString &itemCode)
{
    if (tabIndex == OthersTab)
        return GetSectionID(itemCode);
    if (tabIndex == RevenueCentersTab)
        return itemCode;
    return QString::fromLatin1(tab(tabIndex).logSection);
}

// Works in steps: collect the row as shown, let click() decide, save, then repaint. Leaving early
// at any step before the save changes neither the database nor the grid.
void BuildFilesScreen::flexMSHList_Click(int tabIndex)
{
    ui::FlexGrid *grid = flexMSHList[tabIndex];
    const int row = grid->Row();
    const int column = grid->MouseCol();
    if (row < grid->FixedRows() || row >= grid->Rows() || grid->Cols() < ColumnCount)
        return;
    ClickInput in;
    in.variant = m_variant;
    in.clientTWK = app::isClient(buildfiles_impl::ClientTWK);
    in.tab = tabIndex;
    in.column = column;
    // All columns are copied, code and description included, so marks can be indexed by the grid's
    // column constants. The same list later tells the save what the row showed.
    for (int c = 0; c < ColumnCount; ++c)
        in.marks << grid->TextMatrix(row, c);
    const QString code = in.marks.at(Code);
    // The lookup costs a query, so it is made only for the one combination of variant, client and
    // tab that asks for it.
    if (m_variant == Variant::Older && in.clientTWK && tabIndex == OthersTab)
        in.equipment = CheckRevenueID(code);
    // click() only works out the result; a click that changes nothing ends here without a save.
    const ClickResult out = click(in);
    if (out.writeTo == WriteTo::Nothing)
        return;
    // A click writes only while the item holds the classification its row shows: a change another
    // workstation saved after the list was loaded is never undone.
    referenceQueries::ClassificationClick clicked;
    clicked.variant = m_variant;
    clicked.section = &section(tabIndex);
    clicked.code = code;
    clicked.marks = in.marks;
    clicked.out = out;
    clicked.nonSolvantaProcedure = QString::fromLatin1(tab(tabIndex).nonSolvantaProcedure);
    // On the Others tab this runs a query, so the section is fetched only when there is something
    // to log.
    if (out.logText)
        clicked.logSection = logSection(tabIndex, code);
    clicked.employeeId = app::session().EmployeeCode();
    // A false return means the stored classification no longer matched the row, so the clerk is
    // told and the list is read again.
    const bool moved = !referenceQueries::saveClassification(app::cn(), clicked);
    if (moved) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The classification of %1").arg(code.trimmed())), ui::Exclamation);
        // the list shows what is stored, on the same item
        LoadList(tabIndex);
        // Compares the code as the grid holds it, untrimmed. If the item is no longer in a
        // reloaded list, the selection stays on the first item, where LoadList put it.
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, Code) == code) {
                grid->setRow(r);
                break;
            }
        return;
    }
    // Reached only after a successful save, so the row does not show marks that were refused. It
    // starts at M because the code and description do not change.
    for (int c = M; c < ColumnCount; ++c)
        grid->setTextMatrix(row, c, out.marks.at(c));
}

// Handles keys for the search boxes before the boxes see them; returning true stops a key there,
// and everything else, Escape included, goes to the base form.
bool BuildFilesScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < TabCount; ++i) {
            if (watched != txtSearch[i])
                continue;
            auto *ke = static_cast<QKeyEvent *>(event);
            // Enter searches even while Auto Search has the button disabled.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                ui::guard([this, i] {
                    LoadList(sstabBF->currentIndex());
                    txtSearch[i]->selectAll();
                });
                return true;
            }
            // Typed letters go in as capitals.
            const QString text = ke->text();
            // A typed "a" goes in as "A", while digits and Backspace equal their own capitals and
            // pass through. Ctrl and Alt combinations are left for shortcuts. The insert changes
            // the text, so Auto Search runs with the capital already in place.
            if (!text.isEmpty() && text != text.toUpper() &&
                !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                txtSearch[i]->insert(text.toUpper());
                return true;
            }
        }
    }
    return ui::Form::eventFilter(watched, event);
}
