/*
 * Builds five tab pages, each with a search box, filters and a grid, and fills the grid with
 * patient rows from the database. A change of text or filter either reloads the list at once or
 * just enables the Search button, depending on the auto-search switch. A load gathers the controls
 * into a Filters value, lets listRules turn that into a request, binds the answer to the grid and
 * then colours rows from follow-up queries. Reading the selected row stores a working number,
 * which the hospital number lookup needs, and sets the therapy boxes. Calls to the outside window
 * go through optional hooks, tested before use.
 */
#include "mainwindow/mainLists.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "mainwindow/mainQueries.h"
#include "mainwindow/typing.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mainlists_impl {

// The bytes run blue, green, red: FlagColour 0xFFC0C0 is blue FF, green C0, red C0, the light
// lavender LoadLists mentions. Pass these through ui::vbColor, since QColor would read the same
// number as red, green, blue.
const long Form1Colour = 0xF9D7CA;
const long FlagColour = 0xFFC0C0;
const long TransmittedColour = 0xC0C0FF;
const long FiledColour = 0x80FFFF;

// Captions of one tab page: list titles the frame round the grid, search the box round the search
// line. The & marks the keyboard shortcut letter.
struct TabText
{
    const char *list;
    const char *search;
};
// The row index is the tab index, so the order must follow the pages. The texts are read with
// fromLatin1, so characters outside Latin-1 would come out wrong.
const TabText tabTexts[5] = {
    {"&B. List of currently confined patients", "&A. Type Lastname or Admission No. to search "},
    {"&F. List of patients registered as out-patient", "&C. Type Lastname or OPD no. to search"},
    {"&I. List of discharged / billed patients", "&G. Type Lastname or Hospital no. to search"},
    {"&N. List of patients with computed solvanta", "&K. Type Lastname or Admission no."},
    {"&R. List of patients with computed solvanta", "&O. Type Lastname or Admission no."},
};

// Swallows every key: the type filter can only be picked.
class NoKeys final : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the event before the combo box sees it. Other event types return false,
    // so picking with the mouse still works.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::KeyPress; }
};

// Qt makes radio buttons under the same parent exclude each other, so each set of choices needs a
// parent of its own. Callers pass a separate group box for each set.
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, QLayout *layout)
{
    auto *o = ui::make<QRadioButton>(parent, name, caption);
    layout->addWidget(o);
    return o;
}

} // namespace mainlists_impl

// The tab widget must already hold its five pages, because build puts a layout on each one. It is
// also the QObject parent, so it deletes this object with itself.
MainLists::MainLists(QTabWidget *ssTabMed) : QObject(ssTabMed), m_tabs(ssTabMed)
{
    setObjectName(QStringLiteral("MainLists"));
    // The therapy boxes sit on the window's toolbar, which takes them over.
    chkHemo = ui::make<QCheckBox>(ssTabMed, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkRT = ui::make<QCheckBox>(ssTabMed, QStringLiteral("chkRT"), QStringLiteral("Radiotherapy"));
    chkChemo = ui::make<QCheckBox>(ssTabMed, QStringLiteral("chkChemo"), QStringLiteral("Chemo"));
    // The order is shared with the therapies table in therapyClick: position 0 is hemodialysis, 1
    // radiotherapy, 2 chemo. Change both together, or a click writes the wrong column.
    m_therapy = {chkHemo, chkRT, chkChemo};
    for (int i = 0; i < 3; ++i) {
        m_therapy[size_t(i)]->hide();
        // Disabled until readSelectedRow finds a number in the current row, because a flag can
        // only be written to a numbered record.
        m_therapy[size_t(i)]->setEnabled(false);
        // clicked, not toggled: only the user's click writes a flag.
        connect(m_therapy[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { ui::guard([this, i] { therapyClick(i); }); });
    }
    // All five pages are built before any load, because filters() reads controls of every page,
    // whichever tab is asked for.
    for (int k = 0; k < 5; ++k)
        build(k, ssTabMed->widget(k));
}

// Lays out one page: a row with the search box and that tab's filters on top, the grid below. The
// grid's signals are connected last, so setting its columns and header here does not run the
// handlers.
void MainLists::build(int tab, QWidget *page)
{
    using namespace mainlists_impl;
    auto *pageLayout = new QVBoxLayout(page);
    fraList[size_t(tab)] =
        ui::make<QGroupBox>(page, QStringLiteral("fraList(%1)").arg(tab), QString::fromLatin1(tabTexts[tab].list));
    pageLayout->addWidget(fraList[size_t(tab)], 1);
    QGroupBox *frame = fraList[size_t(tab)];
    auto *frameLayout = new QVBoxLayout(frame);
    auto *top = new QHBoxLayout;
    frameLayout->addLayout(top);

    auto *fraSearch =
        ui::make<QGroupBox>(frame, QStringLiteral("fraSearch(%1)").arg(tab), QString::fromLatin1(tabTexts[tab].search));
    auto *searchLine = new QHBoxLayout(fraSearch);
    txtSearch[size_t(tab)] = ui::make<QLineEdit>(fraSearch, QStringLiteral("txtSearch(%1)").arg(tab));
    cmdSearch[size_t(tab)] =
        ui::make<QPushButton>(fraSearch, QStringLiteral("cmdSearch(%1)").arg(tab), QStringLiteral("Search"));
    searchLine->addWidget(txtSearch[size_t(tab)], 1);
    searchLine->addWidget(cmdSearch[size_t(tab)]);
    top->addWidget(fraSearch, 1);

    // Gives each box a horizontal layout straight away, since callers add their controls through
    // g->layout(). The name is copied into a QString during the call, so a temporary from
    // qPrintable lives long enough.
    auto group = [&](const char *name, const char *caption) {
        auto *g = ui::make<QGroupBox>(frame, QString::fromLatin1(name), QString::fromLatin1(caption));
        new QHBoxLayout(g);
        top->addWidget(g);
        return g;
    };
    // The index numbers the sets of sex options, not the tabs: tab 1 uses set 0, tab 2 set 1 and
    // tab 3 set 2. The handler needs a tab, so tabOfSexOptions converts it back.
    auto sexOptions = [&](int index, const char *caption) {
        QGroupBox *g = group(qPrintable(QStringLiteral("fraListBy(%1)").arg(index)), caption);
        optAll[size_t(index)] = option(g, QStringLiteral("optAll(%1)").arg(index), QStringLiteral("All"), g->layout());
        optMale[size_t(index)] =
            option(g, QStringLiteral("optMale(%1)").arg(index), QStringLiteral("Male"), g->layout());
        optFemale[size_t(index)] =
            option(g, QStringLiteral("optFemale(%1)").arg(index), QStringLiteral("Female"), g->layout());
        // setChecked does not emit clicked, so choosing the default starts no load.
        optAll[size_t(index)]->setChecked(true);
        for (QRadioButton *o : {optAll[size_t(index)], optMale[size_t(index)], optFemale[size_t(index)]})
            connect(o, &QRadioButton::clicked, this,
                    [this, index] { ui::guard([this, index] { filterChanged(listRules::tabOfSexOptions(index)); }); });
    };
    // owner is the tab whose Search button the option enables when auto-search is off.
    auto filterOption = [&](QRadioButton *o, int owner) {
        connect(o, &QRadioButton::clicked, this, [this, owner] { ui::guard([this, owner] { filterChanged(owner); }); });
    };

    switch (tab) {
    case 1: {
        QGroupBox *g = group("fraRegistration", "&D. Registration");
        optPast = option(g, QStringLiteral("optPast"), QStringLiteral("Past"), g->layout());
        optCurrent = option(g, QStringLiteral("optCurrent"), QStringLiteral("Current"), g->layout());
        optCurrent->setChecked(true);
        filterOption(optPast, 1);
        filterOption(optCurrent, 1);
        sexOptions(0, "&E. List by");
        break;
    }
    case 2:
        sexOptions(1, "&H. List by");
        break;
    case 3: {
        sexOptions(2, "&M. List by");
        QGroupBox *g = group("fraPatientType(3)", "&L. Patient Type");
        optInOut[0] = option(g, QStringLiteral("optInOut(0)"), QStringLiteral("I.P."), g->layout());
        optInOut[1] = option(g, QStringLiteral("optInOut(1)"), QStringLiteral("O.P"), g->layout());
        optInOut[0]->setChecked(true);
        filterOption(optInOut[0], 3);
        filterOption(optInOut[1], 3);
        // No handler is attached here; filters() picks up the state at the next load.
        chkRecent =
            ui::make<QCheckBox>(frame, QStringLiteral("chkRecent"), QStringLiteral("Show patients computed today"));
        chkRecent->setChecked(true);
        top->addWidget(chkRecent);
        cmdPrintCM = ui::make<QPushButton>(frame, QStringLiteral("cmdPrintCM"), QStringLiteral("&Print CM"));
        top->addWidget(cmdPrintCM);
        break;
    }
    case 4: {
        QGroupBox *t = group("fraType", "&Q. Type");
        cmbType = ui::make<QComboBox>(t, QStringLiteral("cmbType"));
        // The filter is a child of the combo box, so both are deleted together.
        cmbType->installEventFilter(new NoKeys(cmbType));
        t->layout()->addWidget(cmbType);
        // activated: the user's pick only, not the window's own fill at loading.
        connect(cmbType, &QComboBox::activated, this, [this] {
            // Qt does not emit activated for changes made by code; the flag also keeps fillTypes
            // from starting a load should the signal arrive while it runs.
            if (!m_fillingTypes)
                ui::guard([this] { filterChanged(4); });
        });
        QGroupBox *g = group("fraPatientType(4)", "&P. Patient Type");
        optPT[0] = option(g, QStringLiteral("optPT(0)"), QStringLiteral("I.P."), g->layout());
        optPT[1] = option(g, QStringLiteral("optPT(1)"), QStringLiteral("O.P."), g->layout());
        optPT[2] = option(g, QStringLiteral("optPT(2)"), QStringLiteral("Direct Filer"), g->layout());
        optPT[0]->setChecked(true);
        for (QRadioButton *o : optPT)
            filterOption(o, 4);
        chkWithPayments = ui::make<QCheckBox>(frame, QStringLiteral("chkWithPayments"),
                                              QStringLiteral("Show patients with posted payments"));
        top->addWidget(chkWithPayments);
        break;
    }
    default:
        break;
    }

    ui::FlexGrid *grid = ui::make<ui::FlexGrid>(frame, QStringLiteral("flexMSHList(%1)").arg(tab));
    flexMSHList[size_t(tab)] = grid;
    grid->setFixedCols(0);
    grid->setFormatString(listRules::headerFormat(listRules::listOfTab(tab)));
    frameLayout->addWidget(grid, 1);
    // Only this tab has a second grid. Its frame takes the extra slot 5 of fraList, after the five
    // slots indexed by tab.
    if (tab == 2) {
        fraList[5] =
            ui::make<QGroupBox>(page, QStringLiteral("fraList(5)"), QStringLiteral("&J. List of Confinements"));
        flexMSHSubList = ui::make<ui::FlexGrid>(fraList[5], QStringLiteral("flexMSHSubList"));
        flexMSHSubList->setFixedCols(0);
        flexMSHSubList->setFormatString(listRules::headerFormat('J'));
        (new QVBoxLayout(fraList[5]))->addWidget(flexMSHSubList);
        pageLayout->addWidget(fraList[5], 1);
        // Row 0 is the header, so Rows() > 1 means there is a row below it to highlight.
        connect(flexMSHSubList, &ui::FlexGrid::EnterCell, this, [this] {
            if (flexMSHSubList->Rows() > 1)
                modTemp::HighlightGridCell(flexMSHSubList, true, 0);
        });
    }

    typing::capitals(txtSearch[size_t(tab)], typing::Quote::ToBlank, [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        ui::guard([this] { cmdSearch_Click(currentTab()); });
        return true;
    });
    // textChanged fires for text set by code as well as typed text, so filling the box from
    // elsewhere also counts as a search change.
    connect(txtSearch[size_t(tab)], &QLineEdit::textChanged, this,
            [this, tab] { ui::guard([this, tab] { searchChanged(tab); }); });
    connect(cmdSearch[size_t(tab)], &QPushButton::clicked, this,
            [this, tab] { ui::guard([this, tab] { cmdSearch_Click(tab); }); });
    connect(grid, &ui::FlexGrid::GotFocus, this, [this] { ui::guard([this] { readSelectedRow(); }); });
    connect(grid, &ui::FlexGrid::Click, this, [this, tab] { ui::guard([this, tab] { listClick(tab); }); });
    connect(grid, &ui::FlexGrid::DblClick, this, [this, tab] { ui::guard([this, tab] { listDblClick(tab); }); });
    // The key arrives before the row moves, so the row cannot be read yet. The flag leaves that to
    // RowColChange, which clears it first. Row changes made by a load, such as setRow in the
    // colouring methods, find no flag and cause no extra queries.
    connect(grid, &ui::FlexGrid::KeyDown, this, [this](int &keyCode, int) {
        if (keyCode == 38 || keyCode == 40) // Up, Down: read the row that becomes current
            m_keyMove = true;
    });
    connect(grid, &ui::FlexGrid::RowColChange, this, [this] {
        if (m_keyMove) {
            m_keyMove = false;
            ui::guard([this] { readSelectedRow(); });
        }
    });
    connect(grid, &ui::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2 && m_hooks.popupDataEntry) {
            const QPoint at = QCursor::pos();
            m_hooks.popupDataEntry(at.x(), at.y());
        }
    });
    // On tab 2, entering a cell also reloads the confinements below, using column 2 of the new row
    // as the hospital number. The Row() >= 1 test keeps the header text from being used as a
    // number.
    connect(grid, &ui::FlexGrid::EnterCell, this, [this, grid, tab] {
        ui::guard([this, grid, tab] {
            if (grid->Rows() > 1)
                modTemp::HighlightGridCell(grid, true, 0);
            if (tab == 2 && grid->Rows() > 1 && grid->Row() >= 1)
                LoadSubReceivableList(cell(2, 2));
        });
    });
}

int MainLists::currentTab() const
{
    return m_tabs->currentIndex();
}

// Takes a snapshot of the controls on all tabs, not just the current one. listRequest is given the
// tab separately.
listRules::Filters MainLists::filters() const
{
    listRules::Filters f;
    for (int k = 0; k < 5; ++k)
        f.search[size_t(k)] = txtSearch[size_t(k)]->text();
    f.optPast = optPast->isChecked();
    f.optCurrent = optCurrent->isChecked();
    // One loop serves four arrays because each has three entries, but the index differs in
    // meaning: for optPT it is the patient type, for the others the set of sex options.
    for (size_t i = 0; i < 3; ++i) {
        f.optAll[i] = optAll[i]->isChecked();
        f.optMale[i] = optMale[i]->isChecked();
        f.optFemale[i] = optFemale[i]->isChecked();
        f.optPT[i] = optPT[i]->isChecked();
    }
    f.optInOut = {optInOut[0]->isChecked(), optInOut[1]->isChecked()};
    f.chkRecent = chkRecent->isChecked();
    f.chkWithPayments = chkWithPayments->isChecked();
    f.typeText = cmbType->currentText();
    // Index 0 is the "ALL" entry that fillTypes puts first, so real types start at 1.
    f.typeIndex = cmbType->currentIndex();
    return f;
}

// With auto-search on, changes load the list themselves and the Search buttons are disabled.
// Turning it off enables all five, whether or not anything changed.
void MainLists::setAutoSearch(bool on)
{
    m_autoSearch = on;
    for (QPushButton *b : cmdSearch)
        b->setEnabled(!on);
}

void MainLists::fillTypes(const QStringList &types)
{
    m_fillingTypes = true;
    cmbType->clear();
    cmbType->addItem(QStringLiteral("ALL"));
    cmbType->addItems(types);
    cmbType->setCurrentIndex(0);
    m_fillingTypes = false;
}

bool MainLists::directFilerChosen() const
{
    return optPT[2]->isChecked();
}

// The first option is tested first; -1 is left for the case where neither is checked.
int MainLists::computedPatientType() const
{
    return optInOut[0]->isChecked() ? 0 : optInOut[1]->isChecked() ? 1 : -1;
}

// listRules decides the source and arguments; this method only dispatches them. Four sources go
// through the shared ClaimInfo object, connected on first use, and the fifth calls the named
// procedure directly.
db::Recordset MainLists::rowsOf(int tab)
{
    const listRules::Request r = listRules::listRequest(tab, filters());
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    return db::operation(QStringLiteral("Loading the list"), [&]() -> db::Recordset {
        switch (r.source) {
        case listRules::Source::ConfinedPatientList:
            // value(n) yields an empty QVariant when the list is shorter, so a missing argument
            // becomes an empty string instead of an out-of-range access.
            return claim.ConfinedPatientList(r.args.value(0).toString());
        case listRules::Source::OutPatientList:
            return claim.OutPatientList(r.args.value(0).toString(), r.args.value(1).toString(),
                                        r.args.value(2).toString());
        case listRules::Source::DischargedPatientList:
            return claim.DischargedPatientList(r.args.value(0).toString(), r.args.value(1).toString());
        case listRules::Source::PatientConfinementList:
            return claim.PatientConfinementList(r.args.value(0).toString());
        case listRules::Source::Procedure:
            return app::cn().Call(r.procedure, r.args);
        }
        return {};
    });
}

// Fills and colours one tab's grid. An index outside 0 to 4 is ignored, which covers the -1 a tab
// widget reports when it has no current page.
void MainLists::LoadLists(int tab)
{
    if (tab < 0 || tab > 4)
        return;
    ui::BusyCursor busy;
    if (m_hooks.status)
        m_hooks.status(QStringLiteral("Loading List..."));
    ui::FlexGrid *grid = flexMSHList[size_t(tab)];
    const char list = listRules::listOfTab(tab);
    grid->setRedraw(false);
    grid->setFixedCols(0);
    grid->setFormatString(listRules::headerFormat(list));
    if (tab == 2) {
        QPalette p = grid->palette();
        p.setColor(QPalette::Highlight, ui::vbColor(mainlists_impl::FlagColour));
        p.setColor(QPalette::HighlightedText, Qt::black); // white on light lavender cannot be read
        grid->setPalette(p);
    }
    const db::Recordset rs = rowsOf(tab);
    // An empty answer still leaves the header and one row beneath it. Code that tests Rows() > 1
    // or reads the current row therefore works the same for an empty list.
    if (rs.RecordCount() < 1) {
        grid->Clear();
        grid->setFormatString(listRules::headerFormat(list, true));
        grid->setRows(2);
    } else {
        grid->setDataSource(rs);
        // Column 6 is a marker, not something to show: its width is set to 0, and rows where it
        // reads "True" get the flag colour. The column count is checked first because the answer
        // may be narrower.
        if (tab == 3 && grid->Cols() > 1) {
            if (grid->Cols() > 6) {
                grid->setColWidth(6, 0);
                for (int r = 1; r < grid->Rows(); ++r)
                    if (grid->gridModel()->text(r, 6) == QLatin1String("True"))
                        colourRow(grid, r, ui::vbColor(mainlists_impl::FlagColour));
            }
        }
    }
    grid->setRedraw(true);

    // Runs after the flag colouring, so on tab 3 a transmitted or filed claim's colour replaces
    // the flag colour. Tab 2 has no record test: its sub-list must be reloaded even for an empty
    // list, or it would still show the previous patient's confinements.
    if (tab == 0 && rs.RecordCount() > 0)
        colourForm1(grid);
    else if (tab == 2)
        LoadSubReceivableList(cell(2, 2));
    else if (tab == 3 && rs.RecordCount() > 0)
        colourClaimState(grid, 1);
    else if (tab == 4 && rs.RecordCount() > 0)
        colourClaimState(grid, 4);

    // Comes last because the colouring methods move the current row.
    if (grid->Rows() > 1)
        modTemp::HighlightGridCell(grid, true, 0);
    if (m_hooks.status)
        m_hooks.status(QString());
}

void MainLists::colourRow(ui::FlexGrid *grid, int row, const QColor &color)
{
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setCellBackColor(row, c, color);
}

// List B: a row whose confinement has a Form 1. The Form 1 numbers are read once, not per row,
// so a long list colours at once; the last row ends current.
void MainLists::colourForm1(ui::FlexGrid *grid)
{
    // The number is in column 4, so at least five columns are needed.
    if (grid->Cols() <= 4)
        return;
    // Grid row r is stored at r - 1, as the header is skipped. Blank numbers are kept too; leaving
    // one out would shift every later row onto its neighbour's number.
    QStringList shown;
    shown.reserve(grid->Rows());
    for (int r = 1; r < grid->Rows(); ++r)
        shown << grid->gridModel()->text(r, 4).trimmed();
    const QSet<QString> form1 = mainQueries::form1Numbers(app::cn(), shown);
    const QColor colour = ui::vbColor(mainlists_impl::Form1Colour);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        if (form1.contains(shown.at(r - 1))) {
            colourRow(grid, r, colour);
            // The text is set to black as well, so it does not depend on the theme's colour
            // against the fixed background.
            for (int c = 0; c < grid->Cols(); ++c)
                grid->setCellForeColor(r, c, QColor(Qt::black));
        }
    grid->setRedraw(true);
    grid->setRow(grid->Rows() - 1);
}

// Lists N and R: transmitted claims, else filed ones. The claim states are read once for the list.
void MainLists::colourClaimState(ui::FlexGrid *grid, int idCol)
{
    // idCol is the column holding the claim number: 1 for list N, 4 for list R. A grid too narrow
    // to have it is left uncoloured.
    if (grid->Cols() <= 1 || grid->Cols() <= idCol)
        return;
    QStringList shown;
    shown.reserve(grid->Rows());
    for (int r = 1; r < grid->Rows(); ++r)
        shown << grid->gridModel()->text(r, idCol).trimmed();
    const QHash<QString, mainQueries::ClaimState> states = mainQueries::claimStates(app::cn(), shown);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r) {
        // claimStates returns only claims that are transmitted or filed, so a number not found
        // keeps its present colour.
        const auto it = states.constFind(shown.at(r - 1));
        if (it == states.cend())
            continue;
        // Transmitted wins when both are set: a claim with a TransDate and isFiled = 1 gets
        // TransmittedColour.
        if (it->transmitted)
            colourRow(grid, r, ui::vbColor(mainlists_impl::TransmittedColour));
        else if (it->filed)
            colourRow(grid, r, ui::vbColor(mainlists_impl::FiledColour));
    }
    if (grid->Rows() > 1)
        grid->setRow(1);
    grid->setRedraw(true);
}

void MainLists::LoadSubReceivableList(const QString &hospNum)
{
    ui::FlexGrid *grid = flexMSHSubList;
    grid->setRedraw(false);
    grid->setFixedCols(0);
    grid->setFormatString(listRules::headerFormat('J'));
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    const db::Recordset rs = claim.PatientConfinementList(hospNum);
    if (rs.RecordCount() < 1) {
        grid->Clear();
        grid->setFormatString(listRules::headerFormat('J'));
        grid->setRows(2);
    } else {
        grid->setDataSource(rs);
        grid->setCol(0);
        grid->setRow(1);
    }
    grid->setRedraw(true);
    if (grid->Rows() > 1)
        modTemp::HighlightGridCell(grid, true, 0);
}

// Loads the current tab, while index names the button to disable. The button goes off only after
// the load returns, so a load that throws leaves it enabled for another try. The next text or
// filter change enables it again.
void MainLists::cmdSearch_Click(int index)
{
    LoadLists(currentTab());
    cmdSearch[size_t(index)]->setEnabled(false);
}

// With auto-search on, this loads the list again for each character typed.
void MainLists::searchChanged(int tab)
{
    if (m_autoSearch)
        LoadLists(currentTab());
    else
        cmdSearch[size_t(tab)]->setEnabled(true);
}

void MainLists::filterChanged(int tab)
{
    if (m_autoSearch)
        LoadLists(currentTab());
    else
        cmdSearch[size_t(tab)]->setEnabled(true);
}

// Reads from the grid's current row, so the result changes when a load or colouring moves that
// row.
QString MainLists::cell(int tab, int col) const
{
    const ui::FlexGrid *grid = flexMSHList[size_t(tab)];
    return grid->gridModel()->text(grid->Row(), col);
}

QString MainLists::subListCell(int col) const
{
    return flexMSHSubList->gridModel()->text(flexMSHSubList->Row(), col);
}

// On tab 2 the number comes from the sub-list, as the main list there shows patients and not
// single confinements. The text is returned untrimmed.
QString MainLists::selectedIdNum(int tab) const
{
    if (tab == 2)
        return subListCell(listRules::confinementColumn(2));
    if (tab < 0 || tab > 4)
        return {};
    return cell(tab, listRules::confinementColumn(tab));
}

QString MainLists::GetIDNUM() const
{
    const int tab = currentTab();
    if (tab == 2 || tab < 0 || tab > 4)
        return {};
    return cell(tab, listRules::confinementColumn(tab));
}

// Uses the stored working number, not the grid, so readSelectedRow or setWorkingIdNum must come
// first. The query looks among in-patients for an all-digit number and among out-patients
// otherwise.
QString MainLists::GetHospNumOfIDNum() const
{
    return mainQueries::hospNumOfIdNum(app::cn(), m_workingIdNum);
}

// Stores the trimmed number even when it is blank, so a blank row does not leave the previous
// patient's number in use. Tab 1 takes its flags from the out-patient table, the other tabs from
// the in-patient one.
void MainLists::readSelectedRow()
{
    const int tab = currentTab();
    const QString idNum = cell(tab, listRules::readColumn(tab)).trimmed();
    m_workingIdNum = idNum;
    for (QCheckBox *box : m_therapy)
        box->setEnabled(!idNum.isEmpty());
    if (!idNum.isEmpty()) {
        if (const auto flags = mainQueries::therapyFlags(app::cn(), idNum, tab == 1)) {
            // Keeps listeners from taking these ticks, which only mirror the database, for changes
            // by the user.
            const QSignalBlocker b1(chkHemo), b2(chkRT), b3(chkChemo);
            chkHemo->setChecked(flags->hemodialysis);
            chkRT->setChecked(flags->radiotherapy);
            chkChemo->setChecked(flags->chemo);
        }
    }
    ui::FlexGrid *grid = flexMSHList[size_t(tab)];
    if (grid->Rows() > 1)
        modTemp::HighlightGridCell(grid, true, 0);
}

void MainLists::listClick(int tab)
{
    // Read first, so the working number already matches the clicked row when the hook runs.
    readSelectedRow();
    if (tab == 3 && m_hooks.computedRowClicked)
        m_hooks.computedRowClicked(cell(3, 1).trimmed(), cell(3, 0).trimmed(), cell(3, 3).trimmed());
}

void MainLists::listDblClick(int tab)
{
    // Deleting is offered only on tab 4 with Direct Filer chosen and a number in column 4.
    if (tab == 4 && optPT[2]->isChecked() && !cell(4, 4).isEmpty()) {
        // The filing as its row shows it: the delete takes it only while its claim still holds that.
        db::LoadedRows shown;
        // Recorded before the question is asked, so the comparison uses what the user saw when
        // deciding. Column 4 is the claim number; the others are the values compared with the
        // stored claim.
        mainQueries::recordListedFiling(
            shown, {cell(4, 4), cell(4, 0), cell(4, 1), cell(4, 2), cell(4, 3), cell(4, 5), cell(4, 6)});
        if (ui::msgBox(QStringLiteral("Are you sure you want to delete this record?"), ui::YesNo | ui::Information,
                       QStringLiteral("Message")) == ui::Answer::Yes) {
            const bool deleted = db::operation(QStringLiteral("Deleting the direct filing"), [&] {
                return mainQueries::deleteListedFiling(app::cn(), shown, cell(4, 4));
            });
            if (!deleted)
                ui::msgBox(mainQueries::filingDeleteRefusedText(), ui::Information, QStringLiteral("Message"));
            // Reloads whether the delete went through or was refused, so the list shows what the
            // database now holds.
            cmdSearch_Click(4);
        }
    }
    // Has to follow the reload, which may have made another row current, and precede the hook,
    // whose hospital number is looked up from the working number.
    readSelectedRow();
    if ((tab == 0 || tab == 1) && m_hooks.patientAccount)
        m_hooks.patientAccount(GetHospNumOfIDNum());
}

// Writes one flag for the current row, reading the number from the grid at the moment of the
// click. Qt changes the box before emitting clicked, so isChecked() is the new state. Example:
// ticking box 1 on tab 1 sets IsRadiotherapy to 1 in Patient_Data.tbOutPatient.
void MainLists::therapyClick(int box)
{
    static const mainQueries::Therapy therapies[] = {mainQueries::Therapy::Hemodialysis,
                                                     mainQueries::Therapy::Radiotherapy, mainQueries::Therapy::Chemo};
    const int tab = currentTab();
    const QString idNum = cell(tab, listRules::readColumn(tab)).trimmed();
    mainQueries::setTherapyFlag(app::cn(), idNum, tab == 1, therapies[box], m_therapy[size_t(box)]->isChecked());
}

// Changes only the ticks: the working number and the enabled state of the boxes stay as they were.
void MainLists::untickTherapy()
{
    for (QCheckBox *box : m_therapy) {
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
}

void MainLists::removeSelectedRow(int tab)
{
    ui::FlexGrid *grid = tab == 2 ? flexMSHSubList : flexMSHList[size_t(tab)];
    // Rows() counts the header, so more than 2 means at least two data rows and one can go. With
    // 2, the last data row is cleared instead of removed, keeping the header and one row that the
    // other methods expect.
    if (grid->Rows() > 2) {
        grid->RemoveItem(grid->Row());
    } else {
        grid->Clear();
        grid->setRows(2);
    }
}
