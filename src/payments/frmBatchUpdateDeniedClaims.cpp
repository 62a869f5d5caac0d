/*
 * Lists old claims of a chosen kind, lets the clerk tick them and denies the ticked ones together.
 * A search stores the kind in m_type, fills the grid and records the listed claims in m_listed as
 * they then stand. The batch update picks its procedure by the same m_type and hands m_listed to
 * followUpQueries::denyListed, which leaves out claims that have changed since. Those are named to
 * the clerk, and the list is then read and recorded again. A row's tick lives in a hidden grid
 * column as "1" or "0"; the picture in column 0 only mirrors it.
 */
#include "payments/frmBatchUpdateDeniedClaims.h"

#include "payments/followUpQueries.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <map>

namespace {

// These positions have to agree with the columns of the recordset bound in GetList, since claims
// are read back from the grid by position. The mark column is the last of the 14 that FormatGrid
// lays out.
enum { DeniedNameCol = 1, DeniedAdmCol = 4, DeniedMarkCol = 13 };

// Draws the tick box on a transparent 14 by 14 pixmap: a grey square and, for a marked row, two
// green strokes meeting at (6, 10).
QPixmap deniedMarkPicture(bool checked)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(1, 1, 11, 11);
    if (checked) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawLine(3, 7, 6, 10);
        painter.drawLine(6, 10, 11, 3);
    }
    return p;
}

} // namespace

frmBatchUpdateDeniedClaims::frmBatchUpdateDeniedClaims(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Batch Update Claims for Denial"));
    optUnderPaid0 = ui::make<QRadioButton>(this, QStringLiteral("optUnderPaid(0)"), QStringLiteral("Underpaid Claims"));
    optUnderPaid1 = ui::make<QRadioButton>(this, QStringLiteral("optUnderPaid(1)"), QStringLiteral("Unpaid Claims"));
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("W/ Break Down"), QStringLiteral("W/O Break Down")});
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"));
    grdClaims = ui::make<ui::FlexGrid>(Frame1, QStringLiteral("grdClaims"));
    chkSelectAll = ui::make<QCheckBox>(Frame1, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    cmdBatchUpdate = ui::make<QPushButton>(Frame1, QStringLiteral("cmdBatchUpdate"), QStringLiteral("Batch Update"));
    Command1 = ui::make<QPushButton>(Frame1, QStringLiteral("Command1"), QStringLiteral("Exit"));
    frmTotal = ui::make<QGroupBox>(this, QStringLiteral("frmTotal"), QStringLiteral("To be converted as SELF-PAY:"));
    lblClaim = ui::make<QLabel>(frmTotal, QStringLiteral("lblClaim"));
    lblPayment = ui::make<QLabel>(frmTotal, QStringLiteral("lblPayment"));
    lblBalance = ui::make<QLabel>(frmTotal, QStringLiteral("lblBalance"));
    lblRemaining = ui::make<QLabel>(frmTotal, QStringLiteral("lblRemaining"));

    auto *choice = new QHBoxLayout;
    choice->addWidget(optUnderPaid0);
    choice->addWidget(cmbType);
    choice->addWidget(optUnderPaid1);
    choice->addStretch();
    choice->addWidget(cmdSearch);
    auto *listBox = new QVBoxLayout(Frame1);
    listBox->addWidget(grdClaims, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(chkSelectAll);
    listButtons->addStretch();
    listButtons->addWidget(cmdBatchUpdate);
    listButtons->addWidget(Command1);
    listBox->addLayout(listButtons);
    auto *totals = new QGridLayout(frmTotal);
    const char *captions[] = {"Total Hospital Claim:", "Total Payments:", "Total Balance:"};
    QLabel *amounts[] = {lblClaim, lblPayment, lblBalance};
    for (int i = 0; i < 3; ++i) {
        totals->addWidget(new QLabel(QString::fromLatin1(captions[i]), frmTotal), i, 0);
        totals->addWidget(new QLabel(QStringLiteral("P"), frmTotal), i, 1);
        amounts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amounts[i]->setMinimumWidth(140);
        totals->addWidget(amounts[i], i, 2);
    }
    totals->addWidget(new QLabel(QStringLiteral("Claims remaining:"), frmTotal), 0, 3);
    totals->addWidget(lblRemaining, 0, 4);
    auto *root = new QVBoxLayout(this);
    root->addLayout(choice);
    root->addWidget(Frame1, 1);
    root->addWidget(frmTotal);

    // Search goes off until a type is picked, because cmdSearch_Click takes the kind from the
    // combo's index. The combo's activated signal fires even when the entry already shown is
    // picked again, so the same type can be kept.
    connect(optUnderPaid0, &QRadioButton::clicked, this, [this] {
        cmdSearch->setEnabled(false);
        cmbType->setEnabled(true);
    });
    connect(cmbType, qOverload<int>(&QComboBox::activated), this, [this] { cmdSearch->setEnabled(true); });
    connect(optUnderPaid1, &QRadioButton::clicked, this, [this] {
        cmdSearch->setEnabled(true);
        cmbType->setEnabled(false);
    });
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmBatchUpdateDeniedClaims::cmdSearch_Click));
    connect(grdClaims, &ui::FlexGrid::DblClick, this, [this] { toggleRow(grdClaims->Row()); });
    // Rewrites the mark of each row from 1 on, so ticks set one by one are overridden in both
    // directions.
    connect(chkSelectAll, &QCheckBox::toggled, this, [this](bool on) {
        chkSelectAll->setText(on ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
        for (int r = 1; r < grdClaims->Rows(); ++r)
            mark(r, on);
    });
    connect(cmdBatchUpdate, &QPushButton::clicked, this,
            ui::slot(this, &frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click));
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 480);
}

void frmBatchUpdateDeniedClaims::Form_Load()
{
    // An empty kind means no search has run yet; cmdBatchUpdate_Click then finds no procedure and
    // denies nothing.
    m_type.clear();
    // The enabled states are set by hand because setChecked and setCurrentIndex emit neither
    // clicked nor activated, so the constructor's handlers do not run here.
    optUnderPaid0->setChecked(true);
    cmbType->setEnabled(true);
    cmbType->setCurrentIndex(-1);
    cmdSearch->setEnabled(false);
    frmTotal->setVisible(false);
    for (QLabel *l : {lblClaim, lblPayment, lblBalance, lblRemaining})
        l->clear();
    // The title is also the period passed to denyListed, so rewording it changes what the
    // procedure receives. In a system year of 2030 it reads "2028 Downwards".
    Frame1->setTitle(QString::number(QDate::currentDate().year() - 2) + QStringLiteral(" Downwards"));
    grdClaims->Clear();
    grdClaims->setRows(2);
    FormatGrid();
    ClearSelection();
}

void frmBatchUpdateDeniedClaims::FormatGrid()
{
    grdClaims->setFixedCols(1);
    grdClaims->setCols(14);
    // Width 0 hides columns 3 and 13; the latter still holds the marks.
    const int widths[] = {250, 3400, 1550, 0, 900, 950, 1100, 1100, 800, 800, 800, 800, 1000, 0};
    for (int c = 0; c < 14; ++c)
        grdClaims->setColWidth(c, widths[c]);
}

// Sets the text and the picture together, so that what the clerk sees matches what the batch
// update reads. Row 0, the heading, and rows past the end are ignored.
void frmBatchUpdateDeniedClaims::mark(int row, bool on)
{
    if (row < 1 || row >= grdClaims->Rows())
        return;
    grdClaims->setTextMatrix(row, DeniedMarkCol, on ? QStringLiteral("1") : QStringLiteral("0"));
    grdClaims->setCellPicture(row, 0, deniedMarkPicture(on));
}

void frmBatchUpdateDeniedClaims::ClearSelection()
{
    for (int r = 1; r < grdClaims->Rows(); ++r)
        mark(r, false);
}

void frmBatchUpdateDeniedClaims::toggleRow(int row)
{
    mark(row, grdClaims->TextMatrix(row, DeniedMarkCol) == QLatin1String("0"));
}

void frmBatchUpdateDeniedClaims::cmdSearch_Click()
{
    frmTotal->setVisible(true);
    // Unpaid claims give "1"; underpaid ones give "2" with a break down (index 0) and "0" without.
    if (optUnderPaid1->isChecked())
        m_type = QStringLiteral("1");
    else
        m_type = cmbType->currentIndex() == 0 ? QStringLiteral("2") : QStringLiteral("0");
    GetList();
}

// Queries by the stored m_type rather than the radio buttons, so the reload after a batch shows
// the same kind even if the choice was changed since the search.
void frmBatchUpdateDeniedClaims::GetList()
{
    ui::BusyCursor busy;
    grdClaims->Clear();
    grdClaims->setRows(2);
    // Cleared before the query, so an empty result leaves no claim recorded from the previous
    // list.
    m_listed.clear();
    const db::Recordset r = app::cn().Call(QStringLiteral("MedicRep_GetListofDeniedClaims"), {m_type});
    if (r.rowCount() > 0) {
        grdClaims->setDataSource(r);
        FormatGrid();
        ClearSelection();
        recordListed();
        LoadInfo();
    } else {
        FormatGrid();
    }
}

// Takes the admission numbers from the grid, so it has to follow setDataSource. They are trimmed
// because the batch update passes trimmed numbers to find the same records; rows without a number
// are skipped.
void frmBatchUpdateDeniedClaims::recordListed()
{
    std::vector<QString> claims;
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (const QString adm = grdClaims->TextMatrix(r, DeniedAdmCol).trimmed(); !adm.isEmpty())
            claims.push_back(adm);
    followUpQueries::recordListedDenials(m_listed, app::cn(), claims);
}

// The totals come from their own query by m_type, not from the grid's rows, so ticking claims does
// not change them.
void frmBatchUpdateDeniedClaims::LoadInfo()
{
    const db::Recordset r = app::cn().Call(QStringLiteral("MedicRep_GetTotalOfDeniedClaims"), {m_type});
    if (r.Eof())
        return;
    lblRemaining->setText(r.text(QStringLiteral("ctr")));
    const QString mask = QStringLiteral("###,###,##0.00");
    lblClaim->setText(values::formatMask(db::toDouble(r.Fields(QStringLiteral("Claim"))), mask));
    lblPayment->setText(values::formatMask(db::toDouble(r.Fields(QStringLiteral("Payments"))), mask));
    lblBalance->setText(values::formatMask(db::toDouble(r.Fields(QStringLiteral("Balance"))), mask));
}

void frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click()
{
    // Follows the kind of the last search, not the current radio buttons, so the procedure fits
    // the claims listed.
    QString procedure;
    if (m_type == QLatin1String("2") || m_type == QLatin1String("1"))
        procedure = QStringLiteral("Medic_UpdatePaymentDenied");
    else if (m_type == QLatin1String("0"))
        procedure = QStringLiteral("Medic_UpdatePDWithoutBreakDown");
    std::vector<QString> marked;
    std::map<QString, QString> names;
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (grdClaims->TextMatrix(r, DeniedMarkCol) == QLatin1String("1")) {
            const QString adm = grdClaims->TextMatrix(r, DeniedAdmCol).trimmed();
            marked.push_back(adm);
            // The key is the same trimmed text as in marked, since denyListed answers with those
            // strings and the message looks the names up by them. If a number is listed twice,
            // emplace keeps the first name.
            names.emplace(adm, grdClaims->TextMatrix(r, DeniedNameCol).trimmed());
        }
    QStringList skipped; // marked claims changed on another workstation since the list was read
    if (!procedure.isEmpty() && !marked.empty())
        for (const QString &adm : followUpQueries::denyListed(app::cn(), m_listed, procedure, marked, Frame1->title(),
                                                              app::session().EmployeeCode()))
            skipped << adm + QStringLiteral(" (") + names[adm] + QLatin1Char(')');
    if (!skipped.isEmpty())
        ui::msgBox((skipped.size() == 1 ? QStringLiteral("The claim %1 was changed on another workstation after the "
                                                         "list was read and was not denied.")
                                        : QStringLiteral("The claims %1 were changed on another workstation after the "
                                                         "list was read and were not denied."))
                       .arg(skipped.join(QStringLiteral("; "))),
                   ui::Exclamation | ui::OKOnly);
    {
        // Without the blocker, unchecking would run the toggled handler over every row of a list
        // about to be replaced. The handler also sets the caption, so that is done by hand here.
        const QSignalBlocker b(chkSelectAll);
        chkSelectAll->setChecked(false);
        chkSelectAll->setText(QStringLiteral("Select All"));
    }
    // Reading again drops the marks and records the claims as they now stand, so a skipped claim
    // that is still listed can be ticked and tried again.
    GetList();
}
