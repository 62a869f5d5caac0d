/*
 * Lets the user pick a case rate for a claim from a grid filled either by a limited starting list
 * or by a typed search. Both queries pass through withShares, which fixes the five columns that
 * the click handlers later read by position. strCase and strPatType must be set before the form
 * loads, because they decide the query, the shares and which opener receives the choice. Selecting
 * hands the multiplier, caption and package to that opener and accepts; cancelling rejects without
 * touching it.
 */
#include "mainwindow/frmLookUp.h"

#include "app/clsSessionUser.h"
#include "mainwindow/lookUpRules.h"
#include "mainwindow/mainQueries.h"
#include "platform/ui/caseRateOpener.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace frmlookup_impl {

// Caps the starting list alone; the typed search passes no limit.
constexpr int ListLimit = 200;

} // namespace frmlookup_impl

frmLookUp::frmLookUp(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QStringLiteral("Search"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    const QStringList kinds{QStringLiteral("DESCRIPTION"), QStringLiteral("ICDCODE"), QStringLiteral("RVSCODE")};
    // The position in kinds is the search kind: SearchPackageLookup tests slots 0, 1 and 2 in this
    // same order, so reordering the captions changes what each button searches for.
    for (int i = 0; i < 3; ++i)
        optSearchType[size_t(i)] =
            ui::make<QRadioButton>(this, QStringLiteral("optSearchType(%1)").arg(i), kinds.at(i));
    fraRepitition = ui::make<QGroupBox>(this, QStringLiteral("fraRepitition"), QStringLiteral("No. of repetition:"));
    txtRepitition = ui::make<QLineEdit>(fraRepitition, QStringLiteral("txtRepitition"));
    flxPackage = ui::make<ui::FlexGrid>(this, QStringLiteral("flxPackage"));
    cmdOptions[0] = ui::make<QPushButton>(this, QStringLiteral("cmdOptions(0)"), QStringLiteral("&Cancel"));
    cmdOptions[1] = ui::make<QPushButton>(this, QStringLiteral("cmdOptions(1)"), QStringLiteral("&Select"));
    cmdOptions[1]->setDefault(true);
    cmdOptions[1]->setAutoDefault(true);

    auto *root = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    line->addWidget(txtSearch, 1);
    for (QRadioButton *o : optSearchType)
        line->addWidget(o);
    root->addLayout(line);
    root->addWidget(flxPackage, 1);
    auto *bottom = new QHBoxLayout;
    (new QHBoxLayout(fraRepitition))->addWidget(txtRepitition);
    bottom->addWidget(fraRepitition);
    bottom->addStretch();
    bottom->addWidget(cmdOptions[1]);
    bottom->addWidget(cmdOptions[0]);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(7000));

    // Enter selects (the default button); Escape cancels through the form.
    setEnterMovesFocus(false);
    // textChanged also fires for changes made by code, which is why the places that clear the box
    // block its signals first.
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmLookUp::SearchPackageLookup));
    for (QRadioButton *o : optSearchType)
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmLookUp::optSearchType_Click));
    connect(flxPackage, &ui::FlexGrid::Click, this, ui::slot(this, &frmLookUp::flxPackage_Click));
    connect(flxPackage, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmLookUp::cmdSelect_Click));
    connect(cmdOptions[1], &QPushButton::clicked, this, ui::slot(this, &frmLookUp::cmdSelect_Click));
    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { reject(); });
}

// Returns the form to its starting state on each load: no text, one repetition, search by
// description. setChecked does not emit clicked, so the list is loaded once, by the last call.
void frmLookUp::Form_Load()
{
    {
        // Clearing text left from an earlier use would emit textChanged, and SearchPackageLookup
        // would load the list a first time before the call below loads it again.
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    txtRepitition->setText(QStringLiteral("1"));
    optSearchType[0]->setChecked(true);
    LoadPackageLookup();
}

// Turns the raw package rows into the grid's rows by replacing the amounts and percentages with
// computed hospital and professional shares. The column order is a contract: cmdSelect_Click reads
// columns 0 and 1, flxPackage_Click reads column 4.
db::Recordset frmLookUp::withShares(const db::Recordset &packages) const
{
    std::vector<QVariantList> rows;
    rows.reserve(size_t(packages.rowCount()));
    for (int i = 0; i < packages.rowCount(); ++i) {
        const auto num = [&](const char *field) { return db::toDouble(packages.value(i, QLatin1String(field))); };
        // The same package can show different shares for the first and the second case rate, since
        // the rule is told which of the two is being picked.
        const lookUpRules::Shares s = lookUpRules::caseRateShares(
            {num("Amount"), num("PF"), num("MedRoomBoard"), num("HCIPercentage"), num("PFPercentage")},
            firstCaseRate());
        // canMultiple travels as the text "True" or "False" because the grid gives back cell text,
        // which flxPackage_Click turns into a bool again.
        rows.push_back({packages.value(i, QStringLiteral("PackageID")), packages.value(i, QStringLiteral("Package")),
                        values::formatMask(s.hospital, QStringLiteral("###,##0.00")),
                        values::formatMask(s.pf, QStringLiteral("###,##0.00")),
                        db::toBool(packages.value(i, QStringLiteral("canMultiple"))) ? QStringLiteral("True")
                                                                                     : QStringLiteral("False")});
    }
    return db::Recordset({QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Hospital"),
                          QStringLiteral("PF"), QStringLiteral("canMultiple")},
                         std::move(rows));
}

// Shows the starting list for an empty search box. Drawing is off from the first change to the
// last, so the grid does not flicker through half-built states; a new early return would have to
// switch it on again.
void frmLookUp::LoadPackageLookup()
{
    flxPackage->setRedraw(false);
    flxPackage->Clear();
    flxPackage->setFixedCols(0);
    const db::Recordset rs =
        withShares(mainQueries::caseRatePackages(app::cn(), !firstCaseRate(), frmlookup_impl::ListLimit));
    if (rs.rowCount() == 0) {
        flxPackage->Clear();
        // Leaves the header and one blank row. Selecting that row yields an empty id and
        // description, which cmdSelect_Click refuses.
        flxPackage->setRows(2);
    } else {
        flxPackage->setDataSource(rs);
        // The captions over the bound columns; the fifth (canMultiple) stays hidden.
        static const char *const captions[] = {"PackageID. ", "Package ", "Hospital ", "PF"};
        // Width 0 hides the package id as well, yet its text stays readable for the selection.
        static const int widths[] = {0, 10550, 900, 900, 0};
        for (int c = 0; c < 5; ++c) {
            if (c < 4) {
                flxPackage->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
                flxPackage->setColAlignment(c, ui::flexAlignLeftCenter);
            }
            flxPackage->setColWidth(c, widths[c]);
        }
    }
    flxPackage->setRedraw(true);
}

void frmLookUp::SearchPackageLookup()
{
    // Trimming makes a box holding just spaces count as empty, so it brings back the starting list
    // instead of searching for blanks.
    const QString text = txtSearch->text().trimmed();
    if (text.isEmpty()) {
        LoadPackageLookup();
        return;
    }
    // Left unset on purpose of the chain below: each branch either assigns it or returns, so the
    // query never sees an undefined kind.
    mainQueries::PackageSearch kind;
    if (optSearchType[0]->isChecked())
        kind = mainQueries::PackageSearch::Description;
    else if (optSearchType[1]->isChecked())
        kind = mainQueries::PackageSearch::IcdCode;
    else if (optSearchType[2]->isChecked())
        kind = mainQueries::PackageSearch::RvsCode;
    else
        return;
    flxPackage->setRedraw(false);
    flxPackage->setFixedCols(0);
    flxPackage->setFormatString(QStringLiteral("<PackageID |<Package |<Hospital |<PF"));
    // The format string names four columns; the fifth has to be added for canMultiple.
    flxPackage->setCols(5);
    static const int widths[] = {0, 10000, 1500, 1500, 0};
    for (int c = 0; c < 5; ++c)
        flxPackage->setColWidth(c, widths[c]);
    const db::Recordset rs = withShares(mainQueries::searchCaseRatePackages(app::cn(), kind, text));
    if (rs.rowCount() == 0) {
        flxPackage->Clear();
        flxPackage->setRows(2);
    } else {
        flxPackage->setDataSource(rs);
    }
    flxPackage->setRedraw(true);
}

// A new search kind starts over: the old text is dropped without triggering a search and the
// starting list returns.
void frmLookUp::optSearchType_Click()
{
    {
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    LoadPackageLookup();
}

// Opens the repetition box just for packages that may be claimed more than once.
void frmLookUp::flxPackage_Click()
{
    // Column 4 exists only once five columns are set up, so a narrower grid is left alone.
    if (flxPackage->Cols() < 5)
        return;
    const QString canMultiple = flxPackage->TextMatrix(flxPackage->Row(), 4);
    fraRepitition->setEnabled(db::toBool(canMultiple));
}

// Validates the choice, then writes it to the opener in slot 0 for the first case rate or slot 1
// for the second. Each refusal returns before anything is written, so the opener is not left half
// updated and the form stays open.
void frmLookUp::cmdSelect_Click()
{
    const int row = flxPackage->Row();
    const QString packageId = flxPackage->Cols() > 1 ? flxPackage->TextMatrix(row, 0) : QString();
    const QString description = flxPackage->Cols() > 1 ? flxPackage->TextMatrix(row, 1) : QString();
    CaseRateOpener *opener = caseRateOpener(strPatType);
    // For any other patient type the opener is dropped, and the form simply accepts without
    // writing a choice.
    if (strPatType != QLatin1String("INPATIENT") && strPatType != QLatin1String("OUTPATIENT"))
        opener = nullptr;
    if (opener) {
        // An empty list offers nothing to pick.
        if (packageId.isEmpty() && description.isEmpty())
            return;
        const std::optional<int> multiplier = lookUpRules::repetitionMultiplier(txtRepitition->text());
        if (firstCaseRate()) {
            if (!multiplier) {
                ui::msgBox(QStringLiteral("Invalid No. of repetition!"), ui::Exclamation);
                return;
            }
            opener->setFirstProcMultiplier(*multiplier);
            opener->setCaseRateCaption(0, description);
            opener->ComputePackage(0, lookUpRules::packageArgument(packageId));
            // Picking "NONE" as the first case rate closes the look-up of the second; any other
            // package opens it.
            opener->setLookPackageEnabled(1, description != QLatin1String("NONE"));
        } else {
            // The duplicate test compares descriptions, not ids, and comes before the repetition
            // test, so a repeated package is reported even when the number is invalid too.
            if (description == opener->caseRateCaption(0)) {
                ui::msgBox(QStringLiteral("Already pick as first Case Rate!"), ui::Exclamation);
                return;
            }
            if (!multiplier) {
                ui::msgBox(QStringLiteral("Invalid No. of repetition!"), ui::Exclamation);
                return;
            }
            opener->setSecondProcMultiplier(*multiplier);
            opener->setCaseRateCaption(1, description);
            opener->ComputePackage(1, lookUpRules::packageArgument(packageId));
            // The reverse of the first branch: a real second case rate locks the look-up of the
            // first, and it takes "NONE" here to unlock it.
            opener->setLookPackageEnabled(0, description == QLatin1String("NONE"));
        }
    }
    accept();
}
