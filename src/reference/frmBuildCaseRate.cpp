/*
 * Lists, finds, adds and changes case rates. A double click on the list loads a package into the
 * entry boxes and keeps its id in m_selected; Save inserts when m_selected is empty and otherwise
 * updates that package, checked against m_loaded. The screen splits a package into a hospital and
 * a professional fee, while the table holds the total and the professional fee, so loading
 * subtracts and saving adds. Fee boxes are guarded twice: eventFilter judges single keys, and
 * boxAmount reads the whole text at Save.
 */
#include "reference/frmBuildCaseRate.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/numberBoxes.h"
#include "platform/values/format.h"
#include "reference/referenceQueries.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caseRateRules {

// The search starts at 1, so an empty list or one without a readable id gives 2. Ids that are not
// whole numbers are passed over: "7", "x" and " 12 " give 13.
qint32 nextPackageId(const QStringList &ids)
{
    qint64 highest = 1;
    for (const QString &id : ids) {
        bool ok = false;
        const qint64 n = id.trimmed().toLongLong(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return qint32(highest + 1);
}

bool amountKeyPasses(QChar key, const QString &boxText)
{
    // isDigit alone also accepts the digits of other scripts, so the code is held below 128.
    if (key.isDigit() && key.unicode() < 128)
        return true;
    // The control codes of backspace (8) and delete (127) pass, or the box could not be corrected.
    if (key.unicode() == 8 || key.unicode() == 127)
        return true;
    // A point passes only while the box has none: after "125" it does, after "12.5" it does not.
    // Signs, commas and letters end here as refused.
    return key == QLatin1Char('.') && !boxText.contains(QLatin1Char('.'));
}

} // namespace caseRateRules

namespace buildcaserate_impl {

const QColor FoundColor(247, 216, 157);

// Fills `pair` with buttons named like "optActive(0)" and "optActive(1)". Index 0 holds the first
// caption, and choose, entry and the completeness check all rely on that order.
QGroupBox *pairFrame(QWidget *parent, const QString &caption, std::array<QRadioButton *, 2> &pair, const char *name,
                     const char *first, const char *second)
{
    auto *frame = new QGroupBox(caption, parent);
    auto *line = new QHBoxLayout(frame);
    // Each pair is its own group, so a choice in one leaves the others alone; both may be unchosen.
    auto *group = new QButtonGroup(frame);
    group->setExclusive(true);
    const char *captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        pair[size_t(i)] = ui::make<QRadioButton>(frame, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i),
                                                 QString::fromLatin1(captions[i]));
        group->addButton(pair[size_t(i)]);
        line->addWidget(pair[size_t(i)]);
    }
    return frame;
}

// The box was made as a child of the form; setParent moves it under the frame, which owns it from
// then on.
QGroupBox *boxFrame(QWidget *parent, const QString &caption, QLineEdit *box)
{
    auto *frame = new QGroupBox(caption, parent);
    box->setParent(frame);
    (new QVBoxLayout(frame))->addWidget(box);
    return frame;
}

} // namespace buildcaserate_impl

using namespace buildcaserate_impl;

frmBuildCaseRate::frmBuildCaseRate(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBuildCaseRate"));
    setWindowTitle(QStringLiteral("Build File Case Rates"));
    // The widgets are made before the layouts, because boxFrame and the list group below move
    // existing boxes into their frames.
    txtCaseRate = ui::make<QLineEdit>(this, QStringLiteral("txtCaseRate"));
    txtHospital = ui::make<QLineEdit>(this, QStringLiteral("txtHospital"));
    txtPF = ui::make<QLineEdit>(this, QStringLiteral("txtPF"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    flxPackage = ui::make<ui::FlexGrid>(this, QStringLiteral("flxPackage"));
    cmdAdd = ui::make<QPushButton>(this, QStringLiteral("cmdAdd"), QStringLiteral("Save"));
    cmdNew = ui::make<QPushButton>(this, QStringLiteral("cmdNew(1)"), QStringLiteral("New"));
    lblMessage = ui::make<QLabel>(this, QStringLiteral("lblMessage"));
    for (QPushButton *b : {cmdAdd, cmdNew})
        b->setAutoDefault(false);

    auto *entry = new QGridLayout;
    entry->addWidget(boxFrame(this, QStringLiteral("Case Rate Name"), txtCaseRate), 0, 0, 1, 4);
    entry->addWidget(boxFrame(this, QStringLiteral("Hospital Care Institution Fee"), txtHospital), 1, 0);
    entry->addWidget(boxFrame(this, QStringLiteral("Professional Fee"), txtPF), 1, 1);
    entry->addWidget(pairFrame(this, QStringLiteral("Type"), optSurgical, "optSurgical", "Surgical", "Medical"), 1, 2);
    entry->addWidget(
        pairFrame(this, QStringLiteral("Allow Slashing"), optAllowSlashing, "optAllowSlashing", "Yes", "No"), 1, 3);
    entry->addWidget(pairFrame(this, QStringLiteral("Z Benefit?"), optZBenefit, "optZBenefit", "Yes", "No"), 2, 0);
    entry->addWidget(
        pairFrame(this, QStringLiteral("Allow as Second Case Rate"), optAllowSecondCR, "optAllowSecondCR", "Yes", "No"),
        2, 1);
    entry->addWidget(pairFrame(this, QStringLiteral("Status"), optActive, "optActive", "Active", "Inactive"), 2, 2);

    auto *list = new QGroupBox(QStringLiteral("List of Case Rates"), this);
    auto *listLayout = new QVBoxLayout(list);
    auto *searchLine = new QHBoxLayout;
    searchLine->addWidget(new QLabel(QStringLiteral("Search : "), list));
    txtSearch->setParent(list);
    flxPackage->setParent(list);
    searchLine->addWidget(txtSearch, 1);
    listLayout->addLayout(searchLine);
    listLayout->addWidget(flxPackage, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblMessage, 1);
    bottom->addWidget(cmdNew);
    bottom->addWidget(cmdAdd);

    auto *root = new QVBoxLayout(this);
    root->addLayout(entry);
    root->addWidget(list, 1);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(15500), ui::twipsToPixels(9500));

    setEnterMovesFocus(false);
    // Only the two fee boxes are filtered, so keys are checked and Enter moves the focus there,
    // while the name and search boxes take any text.
    txtHospital->installEventFilter(this);
    txtPF->installEventFilter(this);
    // textChanged also fires when code changes the text, so clearing a filled search box in
    // ClearEntry runs txtSearch_Change and takes the highlight off the list.
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmBuildCaseRate::txtSearch_Change));
    connect(flxPackage, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmBuildCaseRate::flxPackage_DblClick));
    connect(cmdAdd, &QPushButton::clicked, this, ui::slot(this, &frmBuildCaseRate::cmdAdd_Click));
    // New stores nothing: it empties the entries and the picked id, so the next complete Save
    // inserts a package.
    connect(cmdNew, &QPushButton::clicked, this, ui::slot(this, &frmBuildCaseRate::ClearEntry));
}

void frmBuildCaseRate::Form_Load()
{
    lblMessage->clear();
    ClearEntry();
    LoadCaseRateList();
}

// Only one button is checked here; the exclusive group made in pairFrame unchecks the other.
void frmBuildCaseRate::choose(const std::array<QRadioButton *, 2> &pair, bool first)
{
    pair[first ? 0 : 1]->setChecked(true);
}

void frmBuildCaseRate::LoadCaseRateList()
{
    // Redraw stays off while the grid is rebuilt and must be turned on again at the end, so a new
    // early return in between would have to restore it.
    flxPackage->setRedraw(false);
    flxPackage->Clear();
    flxPackage->setFixedCols(0);
    flxPackage->setFixedRows(1);
    // The hospital share is worked out in the query: Amount 10000 with PF 4000 is listed as
    // 6000.00 and 4000.00.
    const db::Recordset r =
        app::cn().Open(QStringLiteral("SELECT PackageID, Package, Amount - PF AS Hospital, PF FROM tbMedPackage"));
    // The rows are copied so that both amounts pass through Money and show two decimals whatever
    // type the driver delivers; a null shows as 0.00.
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i)
        rows.push_back({r.value(i, 0), r.value(i, 1), values::Money::fromVariant(r.value(i, 2)).toText(),
                        values::Money::fromVariant(r.value(i, 3)).toText()});
    // An empty table still gets a heading row and one blank row. The blank row has no id, so a
    // double click on it picks nothing.
    if (rows.empty()) {
        flxPackage->setCols(4);
        flxPackage->setRows(2);
    } else {
        flxPackage->fillRecordset(db::Recordset(r.fieldNames(), std::move(rows)), 0);
    }
    // Column 0 has to stay the id and column 1 the name: the double click and the search read them
    // by these positions.
    static const char *const headers[] = {"PackageID.", "Package", "Hospital", "PF"};
    static const int widths[] = {1000, 10000, 1500, 1500};
    for (int c = 0; c < 4; ++c) {
        flxPackage->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        flxPackage->setColAlignment(c, ui::flexAlignLeftCenter);
        flxPackage->setColWidth(c, widths[c]);
    }
    flxPackage->setRedraw(true);
}

// Shows one stored package. The read is given m_loaded, the same record that cmdAdd_Click later
// hands to updatePackage, so the entries on the screen and the state an update is checked against
// come from one read.
void frmBuildCaseRate::LoadCaseRate(const QString &packageId)
{
    const std::optional<db::Recordset> found = referenceQueries::readPackage(m_loaded, app::cn(), packageId);
    if (!found) {
        txtCaseRate->clear();
        txtPF->clear();
        txtHospital->clear();
        return;
    }
    const db::Recordset &r = *found;
    const values::Money pf = values::Money::fromVariant(r.Fields(QStringLiteral("PF")));
    const values::Money amount = values::Money::fromVariant(r.Fields(QStringLiteral("Amount")));
    txtCaseRate->setText(r.text(QStringLiteral("Package")));
    txtPF->setText(values::plainNumber(pf));
    // The box gets the difference because entry() adds the professional fee back: 10000 and 4000
    // show as 6000 and 4000, and an unchanged save stores 10000 again.
    txtHospital->setText(values::plainNumber(amount - pf));
    // Only the number 1 picks the first button, and any other value picks the second. Type works
    // alike below: everything but "S" shows as Medical.
    const auto flag = [&](const char *name) { return db::toInt(r.Fields(QLatin1String(name))) == 1; };
    choose(optActive, flag("Status"));
    choose(optSurgical, r.text(QStringLiteral("Type")) == QLatin1String("S"));
    choose(optAllowSlashing, flag("isAllowSlashing"));
    choose(optZBenefit, flag("isZBenefit"));
    choose(optAllowSecondCR, flag("isAllowSecondCR"));
}

void frmBuildCaseRate::txtSearch_Change()
{
    const QString typed = txtSearch->text();
    flxPackage->setRedraw(false);
    if (typed.isEmpty()) {
        // Clearing covers the same cells as the highlight, from column 1 on; column 0 is never
        // coloured by the search.
        const QColor window = QApplication::palette().color(QPalette::Base);
        for (int r = 1; r < flxPackage->Rows(); ++r)
            for (int c = 1; c < flxPackage->Cols(); ++c)
                flxPackage->setCellBackColor(r, c, window);
    } else {
        const QString wanted = typed.trimmed().toUpper();
        for (int r = 1; r < flxPackage->Rows(); ++r) {
            // As many leading characters of the name as were typed are compared in capitals, so
            // "app" finds "Appendectomy". The first match in list order ends the search.
            if (flxPackage->TextMatrix(r, 1).left(int(typed.size())).toUpper() != wanted)
                continue;
            // The match also becomes the current row, the one flxPackage_DblClick reads through
            // Row().
            flxPackage->setRow(r);
            flxPackage->setTopRow(r);
            for (int c = 1; c < flxPackage->Cols(); ++c)
                flxPackage->setCellBackColor(r, c, FoundColor);
            break;
        }
    }
    flxPackage->setRedraw(true);
}

void frmBuildCaseRate::flxPackage_DblClick()
{
    const int row = flxPackage->Row();
    // Row 0 is the heading and cannot be picked, and the current row must still lie within the
    // grid.
    if (row < 1 || row >= flxPackage->Rows())
        return;
    const QString id = flxPackage->TextMatrix(row, 0).trimmed();
    if (id.isEmpty())
        return;
    lblMessage->clear();
    LoadCaseRate(id);
    // From here on Save updates this package instead of inserting one, until ClearEntry empties
    // the id.
    m_selected = id;
}

// Checks only that something is there; whether the fees are amounts is found out later by entry().
// The Z Benefit and second case rate pairs are not required.
bool frmBuildCaseRate::IsEntryComplete() const
{
    const auto chosen = [](const std::array<QRadioButton *, 2> &pair) {
        return pair[0]->isChecked() || pair[1]->isChecked();
    };
    return !txtCaseRate->text().trimmed().isEmpty() && !txtPF->text().trimmed().isEmpty() &&
           !txtHospital->text().trimmed().isEmpty() && chosen(optActive) && chosen(optSurgical) &&
           chosen(optAllowSlashing);
}

// The values carry no names, so insertPackage and updatePackage can only go by their order: a
// field added or moved here must be matched there. `amount` is the total of both fees and not the
// hospital fee.
QVariantList frmBuildCaseRate::Entry::columns() const
{
    return {name, pf.toVariant(), amount.toVariant(), status, type, allowSlashing, zBenefit, allowSecondCR};
}

// values::boxAmount reads a blank box as 0, so the blank check in IsEntryComplete has to come
// before this call to keep an empty fee from being saved as zero.
std::optional<values::Money> frmBuildCaseRate::boxAmount(QLineEdit *box, const QString &caption)
{
    // The box's whole text, never the digits it begins with: a pasted "3O00" is no fee. The key
    // filter lets no sign in, so a pasted negative fee is refused as well.
    const std::optional<values::Money> amount = values::boxAmount(box->text());
    if (amount && *amount >= values::Money{})
        return amount;
    lblMessage->setText(ui::invalidAmountText(caption));
    // With its whole text selected, the refused box is overwritten by the next key typed.
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

std::optional<frmBuildCaseRate::Entry> frmBuildCaseRate::entry()
{
    // The fees are read one after the other and the first bad one ends the reading, so the message
    // and the focus belong to the same box.
    const std::optional<values::Money> hospital =
        boxAmount(txtHospital, QStringLiteral("Hospital Care Institution Fee"));
    if (!hospital)
        return std::nullopt;
    const std::optional<values::Money> pf = boxAmount(txtPF, QStringLiteral("Professional Fee"));
    if (!pf)
        return std::nullopt;
    Entry e;
    e.name = txtCaseRate->text().trimmed();
    e.pf = *pf;
    // The table keeps the total: 6000 hospital and 4000 professional are stored as Amount 10000
    // with PF 4000.
    e.amount = *hospital + *pf;
    e.status = optActive[0]->isChecked() ? 1 : 0;
    e.type = optSurgical[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("M");
    e.allowSlashing = optAllowSlashing[0]->isChecked() ? 1 : 0;
    // This pair and the next may be left open, and an open pair is stored as 0, the same as No.
    e.zBenefit = optZBenefit[0]->isChecked() ? 1 : 0;
    e.allowSecondCR = optAllowSecondCR[0]->isChecked() ? 1 : 0;
    return e;
}

void frmBuildCaseRate::cmdAdd_Click()
{
    const QString typedName = txtCaseRate->text();
    if (!IsEntryComplete()) {
        lblMessage->setText(QStringLiteral("Fill up all necessary details."));
    } else {
        // An amount box that holds no amount keeps the entries, so the clerk mends the box named.
        const std::optional<Entry> e = entry();
        // Leaving here skips ClearEntry; boxAmount has already set the message and the focus.
        if (!e)
            return;
        if (m_selected.isEmpty()) {
            referenceQueries::insertPackage(app::cn(), e->columns());
            lblMessage->setText(typedName + QStringLiteral(" has been added."));
        } else {
            // The package is written only while it holds what the entries were loaded from: a change
            // another workstation saved after the pick is never undone.
            QString loadedName = referenceQueries::recordedPackageName(m_loaded, m_selected);
            // The name is taken before LoadCaseRate below reads the package again, so the message
            // speaks of the one that was picked. The id stands in when no name was recorded.
            if (loadedName.isEmpty())
                loadedName = m_selected;
            switch (referenceQueries::updatePackage(app::cn(), m_loaded, m_selected, e->columns())) {
            case referenceQueries::PackageUpdate::Updated:
                lblMessage->setText(typedName + QStringLiteral(" has been updated."));
                break;
            case referenceQueries::PackageUpdate::Gone:
                lblMessage->setText(typedName + QStringLiteral(" no longer exists."));
                break;
            case referenceQueries::PackageUpdate::Moved:
                // Nothing written: the entries show the package as stored now, still picked.
                lblMessage->setText(db::staleSaveText(QStringLiteral("The case rate %1").arg(loadedName)));
                // Reading the package again renews m_loaded, so another Save is checked against
                // the present state. The return keeps the pick, which ClearEntry below would drop.
                LoadCaseRate(m_selected);
                LoadCaseRateList();
                return;
            }
        }
    }
    // Reached after an insert, an update or a package found gone; the list is read again so that
    // it shows what the table now holds.
    ClearEntry();
    LoadCaseRateList();
}

// Drops the picked id and the loaded record together, because Save decides by the first and checks
// against the second. lblMessage is left alone: cmdAdd_Click sets its text just before it calls
// this.
void frmBuildCaseRate::ClearEntry()
{
    m_selected.clear();
    m_loaded.clear();
    txtCaseRate->clear();
    txtPF->clear();
    txtHospital->clear();
    txtSearch->clear();
    for (auto *pair : {&optActive, &optSurgical, &optAllowSlashing, &optZBenefit, &optAllowSecondCR})
        for (QRadioButton *o : *pair) {
            // An exclusive group keeps one button on: lift it for the moment of unchoosing.
            QButtonGroup *group = o->group();
            if (group)
                group->setExclusive(false);
            // Works only while the group is not exclusive, so lifting the rule, unchecking and
            // restoring it must keep this order.
            o->setChecked(false);
            if (group)
                group->setExclusive(true);
        }
}

// Returning true swallows a key before the box sees it. Other widgets and other events go on to
// the base form's filter.
bool frmBuildCaseRate::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == txtHospital || watched == txtPF) && event->type() == QEvent::KeyPress) {
        // Both casts hold because the condition above has settled the event type and that the
        // object is one of the two line edits.
        auto *ke = static_cast<QKeyEvent *>(event);
        auto *box = static_cast<QLineEdit *>(watched);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Enter moves on to the next widget as Tab would, and the box itself never receives
            // it.
            focusNextChild();
            return true;
        }
        // the platform's editing shortcuts reach the box: what they put in is read whole at Save
        if (ui::editingShortcut(ke))
            return ui::Form::eventFilter(watched, event);
        const QString text = ke->text();
        // A printable key is judged against the text now in the box, so a letter, a sign, a comma,
        // a blank or a second point is swallowed.
        if (!text.isEmpty() && text.at(0).isPrint() && !caseRateRules::amountKeyPasses(text.at(0), box->text()))
            return true;
        // Other control characters are swallowed except for the deleting and focus keys. Keys that
        // carry no text, such as the arrows, fail both tests and reach the box.
        if (!text.isEmpty() && !text.at(0).isPrint() && ke->key() != Qt::Key_Backspace && ke->key() != Qt::Key_Delete &&
            ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab)
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}
