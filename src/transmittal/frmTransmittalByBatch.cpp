/*
 * Lists the claims of one transmittal batch, takes claims off it, gives batch numbers to claims
 * listed without one, and logs and prints the transmittal letter. fullReload() fills the grids in
 * a fixed order: batch numbers, the claims of the chosen batch, then the claims of the second tab.
 * Marks are kept as text in grid columns, which chosenBatch() and the buttons read back. m_listed
 * and m_unnumbered remember the claims as they were read; writes go through them, so a claim
 * changed elsewhere in the meantime is left alone and reported.
 */
#include "transmittal/frmTransmittalByBatch.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/heldGrid.h"
#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalLetter.h"
#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace transmittal;
namespace tq = transmittalQueries;

namespace frmTransmittalByBatch_impl {

// In both batch grids this column holds "1" for a marked row. Init_Grid() gives it width 0, so the
// clerk sees only the picture in column 0.
constexpr int BatchMark = 2;
// Column 6 has two uses in turn: LoadTransmittalList() reads the result's own value there to set
// the package choice, then Grid_InitTransmittal() overwrites it with the mark. The two must run in
// that order.
constexpr int ListMark = 6;
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

db::Connection &cn()
{
    return app::cn();
}

} // namespace frmTransmittalByBatch_impl
using namespace frmTransmittalByBatch_impl;

frmTransmittalByBatch::frmTransmittalByBatch(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Transmittal by Batch"));
    tabTransmittal = ui::make<QTabWidget>(this, QStringLiteral("tabTransmittal"));
    auto *tab1 = new QWidget(tabTransmittal);
    auto *fraBatch = ui::make<QGroupBox>(tab1, QStringLiteral("fraBatch"), QStringLiteral("Batch Number"));
    grdBatch = ui::make<ui::FlexGrid>(fraBatch, QStringLiteral("grdBatch"));
    (new QVBoxLayout(fraBatch))->addWidget(grdBatch);
    auto *fraList = ui::make<QGroupBox>(tab1, QStringLiteral("fraList"), QStringLiteral("Transmittal List"));
    grdTransmittalList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("grdTransmittalList"));
    (new QVBoxLayout(fraList))->addWidget(grdTransmittalList);
    auto *l1 = new QHBoxLayout(tab1);
    l1->addWidget(fraBatch, 1);
    l1->addWidget(fraList, 5);
    tabTransmittal->addTab(tab1, QStringLiteral("For Transmittal"));

    auto *tab2 = new QWidget(tabTransmittal);
    auto *Frame5 = ui::make<QGroupBox>(tab2, QStringLiteral("Frame5"), QStringLiteral("Transmittal Number"));
    grdBatch2 = ui::make<ui::FlexGrid>(Frame5, QStringLiteral("grdBatch2"));
    (new QVBoxLayout(Frame5))->addWidget(grdBatch2);
    auto *Frame4 = ui::make<QGroupBox>(tab2, QStringLiteral("Frame4"), QStringLiteral("Transmittal List"));
    grdTransmittalList2 = ui::make<ui::FlexGrid>(Frame4, QStringLiteral("grdTransmittalList2"));
    (new QVBoxLayout(Frame4))->addWidget(grdTransmittalList2);
    auto *Label3 =
        ui::make<QLabel>(tab2, QStringLiteral("Label3"),
                         QStringLiteral("Mark check the batch number and the patient if you want to allocate "
                                        "patient's transmittal # then click UPDATE Button..."));
    Label3->setWordWrap(true);
    cmdUpdate = ui::make<QPushButton>(tab2, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    auto *l2 = new QGridLayout(tab2);
    l2->addWidget(Frame5, 0, 0);
    l2->addWidget(Frame4, 0, 1);
    l2->addWidget(Label3, 1, 0, 1, 2);
    l2->addWidget(cmdUpdate, 2, 1, Qt::AlignRight);
    l2->setColumnStretch(1, 5);
    tabTransmittal->addTab(tab2, QStringLiteral("Allocation of Transmittal #"));

    auto *Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"));
    grpAll = new QButtonGroup(this);
    transmittalFrames::patientOptions(Frame2, new QHBoxLayout(Frame2), grpAll, optAll, "&Package");
    grpCancer = new QButtonGroup(this);
    auto *lCancer = new QHBoxLayout;
    transmittalFrames::batchOptions(this, lCancer, grpCancer, OptCancer);
    Label2 = ui::make<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Solvanta Type"));
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    // The text may therefore be one that is not in the list; cmbType_Click() sends whatever it
    // does not recognise to its third case.
    cmbType->setEditable(true);
    auto *Label1 = ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Transmittal Date"));
    dpTransDate = ui::make<QDateEdit>(this, QStringLiteral("dpTransDate"));
    dpTransDate->setDisplayFormat(DateFormat);
    dpTransDate->setCalendarPopup(true);
    chkEClaims = ui::make<QCheckBox>(this, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims"));
    fraZPOF = ui::make<QGroupBox>(this, QStringLiteral("fraZPOF"));
    chkHemo = ui::make<QCheckBox>(fraZPOF, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkVoluntary = ui::make<QCheckBox>(fraZPOF, QStringLiteral("chkVoluntary"), QStringLiteral("Voluntary"));
    auto *lZ = new QHBoxLayout(fraZPOF);
    lZ->addWidget(chkHemo);
    lZ->addWidget(chkVoluntary);
    cmdGenerate =
        ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *choices = new QGridLayout;
    choices->addWidget(Label2, 0, 0);
    choices->addWidget(cmbType, 0, 1);
    choices->addWidget(Label1, 0, 2);
    choices->addWidget(dpTransDate, 0, 3);
    choices->addWidget(chkEClaims, 0, 4);
    choices->addWidget(Frame2, 1, 0, 1, 2);
    choices->addLayout(lCancer, 1, 2, 1, 2);
    choices->addWidget(fraZPOF, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(choices);
    root->addWidget(tabTransmittal, 1);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(7500));
    // The results bind from column 0: their first field stays under the mark picture.
    for (ui::FlexGrid *g : {grdBatch, grdBatch2, grdTransmittalList, grdTransmittalList2})
        g->setFixedCols(0);

    // The activated signal comes from the clerk's choice and not from setCurrentIndex(), so
    // Form_Load() can select the type without setting off a reload.
    connect(cmbType, &QComboBox::activated, this, [this](int) { ui::guard([this] { cmbType_Click(); }); });
    connect(grdBatch, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdBatch_Click(grdBatch->MouseRow()); }); });
    connect(grdBatch2, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdBatch2_Click(grdBatch2->MouseRow()); }); });
    connect(grdTransmittalList, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdTransmittalList_Click(grdTransmittalList->MouseRow()); }); });
    connect(grdTransmittalList2, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdTransmittalList2_Click(grdTransmittalList2->MouseRow()); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalByBatch::cmdUpdate_Click));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalByBatch::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTransmittalByBatch::Form_Load()
{
    // Done before the lists are read, so that they show the claims as this step leaves them.
    giveBackAbandoned();
    const QString client = app::clientCode();
    dpTransDate->setMaximumDate(QDate::currentDate());
    dpTransDate->setDate(m_transDate);
    fraZPOF->setVisible(client == ZPOF);
    tabTransmittal->setTabEnabled(1, true);
    cmbType->clear();
    transmittalFrames::fillTypes(cmbType, client);
    Label2->setText(usesCaseTypes(client) ? QStringLiteral("Case Type") : QStringLiteral("Solvanta Type"));
    // Both members count from 0, like the combo box; listCode() adds 1 for the procedures.
    cmbType->setCurrentIndex(usesCaseTypes(client) ? m_caseType : m_medicType);
    transmittalFrames::showClientBatchOptions(OptCancer, client);
    OptCancer[batchOptionOfLetter(m_batchType)]->setChecked(true);
    // The range check guards the index into the four options: type 1 is optAll[0] and type 4 is
    // optAll[3]. This must precede the reload, because LoadGrid() reads optAll[3].
    if (m_patientType >= 1 && m_patientType <= 4)
        optAll[m_patientType - 1]->setChecked(true);
    // For clients with case types cmbType_Click() derives m_caseType from the selected text and
    // reloads; for the others it would return at once, so the reload is called directly.
    if (usesCaseTypes(client))
        cmbType_Click();
    else
        fullReload();
}

void frmTransmittalByBatch::cmbType_Click()
{
    if (!usesCaseTypes(app::clientCode()))
        return;
    const QString text = cmbType->currentText();
    // Goes by the text and not the index: "Medical" is 0, "Surgical" 1 and everything else 2.
    m_caseType = text == QLatin1String("Medical") ? 0 : text == QLatin1String("Surgical") ? 1 : 2;
    // Puts the patient option back to the type the form was opened with, since
    // LoadTransmittalList() may have changed it. A type outside 2 to 4 falls to the first option.
    const int option = m_patientType == 2 ? 1 : m_patientType == 3 ? 2 : m_patientType == 4 ? 3 : 0;
    optAll[option]->setChecked(true);
    fullReload();
}

QString frmTransmittalByBatch::listCode() const
{
    // The procedures count types from 1, so a surgical case, held as 1, is sent as "2".
    return usesCaseTypes(app::clientCode()) ? QString::number(m_caseType + 1) : QString::number(m_medicType + 1);
}

int frmTransmittalByBatch::patientTypeCode() const
{
    // Goes by the option checked now, which loading a list may have changed, and not by
    // m_patientType. With none checked, checkedId() gives -1.
    return transmittal::patientTypeCode(grpAll->checkedId());
}

void frmTransmittalByBatch::fullReload()
{
    // The batch grids must be filled and marked first, because LoadTransmittalList() asks
    // chosenBatch() which batch to list. Each formatting step follows its load, since it works on
    // the rows just bound.
    LoadGrid();
    LoadTransmittalList();
    Init_Grid();
    Grid_InitTransmittal();
    LoadTransmittalList2();
    Init_Grid2();
}

void frmTransmittalByBatch::LoadGrid()
{
    tq::BatchFilter f;
    f.date = m_transDate;
    f.refiled = m_refiled == 1;
    f.package = optAll[3]->isChecked();
    f.client = app::clientCode();
    f.memberCode = QString::number(m_medicType + 1);
    f.caseType = m_caseType;
    f.subtype = m_transMemType;
    // With no batch numbers found, both batch grids keep the rows they had.
    const db::Recordset r = tq::batchNumbers(cn(), f);
    if (r.rowCount() == 0)
        return;
    // Both grids take the same result, so a row number means the same batch in each;
    // cmdUpdate_Click() relies on this.
    for (ui::FlexGrid *g : {grdBatch, grdBatch2}) {
        g->setDataSource(r);
        g->setEnabled(true);
    }
    // Makes the mark column before it is written. Init_Grid() would keep a "1" the result itself
    // left in column 2, so the marks are then set outright.
    Init_Grid();
    // The chosen batch of a full reload is the first one.
    for (int row = 1; row < grdBatch->Rows(); ++row)
        mark(grdBatch, row, BatchMark, row == 1);
}

// Keeps the stored mark and the picture in step. Code that reads a choice back looks at the text,
// so setting the picture alone would change nothing.
void frmTransmittalByBatch::mark(ui::FlexGrid *grid, int row, int markCol, bool on)
{
    grid->setTextMatrix(row, markCol, on ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setCellPicture(row, 0, transmittalFrames::markPicture(on ? 1 : 0));
}

void frmTransmittalByBatch::Init_Grid()
{
    for (ui::FlexGrid *g : {grdBatch, grdBatch2}) {
        // The marks are lifted out before the columns are laid out again and put back afterwards,
        // so that formatting does not lose the clerk's choice. A grid that had no mark column yet
        // yields empty marks.
        const QStringList keep = [g] {
            QStringList v;
            for (int r = 1; r < g->Rows(); ++r)
                v << (g->Cols() > BatchMark ? g->TextMatrix(r, BatchMark) : QString());
            return v;
        }();
        g->setCols(3);
        g->setFormatString(QStringLiteral("|^Batch #"));
        g->setCols(3);
        g->setColWidth(0, 300);
        g->setColWidth(1, 1500);
        g->setColWidth(2, 0);
        for (int r = 1; r < g->Rows(); ++r)
            g->setTextMatrix(r, BatchMark, keep.value(r - 1));
    }
    // The first grid should not be left without a chosen batch: existing marks are redrawn as they
    // are, and when there are none the first row gets one.
    bool any = false;
    for (int r = 1; r < grdBatch->Rows(); ++r)
        any = any || grdBatch->TextMatrix(r, BatchMark) == QLatin1String("1");
    for (int r = 1; r < grdBatch->Rows(); ++r)
        mark(grdBatch, r, BatchMark, any ? grdBatch->TextMatrix(r, BatchMark) == QLatin1String("1") : r == 1);
}

// Falls back to the first batch when no row is marked, and gives an empty string when the grid has
// no rows.
QString frmTransmittalByBatch::chosenBatch() const
{
    for (int r = 1; r < grdBatch->Rows(); ++r)
        if (grdBatch->Cols() > BatchMark && grdBatch->TextMatrix(r, BatchMark) == QLatin1String("1"))
            return grdBatch->TextMatrix(r, 1).trimmed();
    return grdBatch->Rows() > 1 ? grdBatch->TextMatrix(1, 1).trimmed() : QString();
}

void frmTransmittalByBatch::formatList(ui::FlexGrid *grid, const QString &lastHeading)
{
    grid->setCols(9);
    grid->setFormatString(
        QStringLiteral("|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |") + lastHeading +
        QStringLiteral("|<Voluntary"));
    // Wider than the old 1000 and 2000 twips for the number and the stay, which were cut off.
    const int widths[] = {300, 1400, 2500, 2800, 1500, 2500, 0, 0};
    for (int c = 0; c < 8; ++c)
        grid->setColWidth(c, widths[c]);
}

void frmTransmittalByBatch::LoadTransmittalList()
{
    const QString client = app::clientCode();
    // The arguments go by position; TWZ takes its member subtype as one more at the end.
    QVariantList args{
        m_transDate.toString(DateFormat), listCode(), m_patientType, m_batchType.trimmed(), chosenBatch(), m_refiled};
    if (client == TWZ)
        args << m_transMemType.trimmed();
    const QString procedure = usesCaseTypes(client) ? QStringLiteral("Medic_TransmittalListByBatch_New")
                                                    : QStringLiteral("Medic_TransmittalListByBatch");
    const db::Recordset r = cn().Call(procedure, args);
    // Forgotten before the new result is bound, so that an empty batch leaves no earlier claims
    // that could still be written.
    m_listed.clear();
    grdTransmittalList->setDataSource(r);
    if (r.rowCount() == 0)
        return;
    // Records how the claims stand now; untag() and saveBatch() later compare against this.
    m_listed.read(cn(), heldGrid::ids(grdTransmittalList));
    grdTransmittalList->setEnabled(true);
    if (client != TWZ) {
        // The first row speaks for the whole batch: a column 6 other than "1" checks the package
        // option, and a tracking number in column 7 checks E-Claims. This has to be read before
        // Grid_InitTransmittal() writes the marks into column 6.
        if (grdTransmittalList->TextMatrix(1, 6) != QLatin1String("1")) {
            optAll[3]->setChecked(true);
        } else {
            transmittalFrames::uncheck(grpAll, optAll[3]);
        }
        chkEClaims->setChecked(!grdTransmittalList->TextMatrix(1, 7).isEmpty());
    }
    if (client == ZPOF) {
        // For ZPOF the last row decides both boxes: "5" in column 8 checks Voluntary, and its
        // admission number is looked up for Hemodialysis.
        const int last = grdTransmittalList->Rows() - 1;
        chkVoluntary->setChecked(grdTransmittalList->TextMatrix(last, 8) == QLatin1String("5"));
        chkHemo->setChecked(modTemp::IsHemodialysisOutPatient(grdTransmittalList->TextMatrix(last, 1)));
    }
}

void frmTransmittalByBatch::Grid_InitTransmittal()
{
    formatList(grdTransmittalList, QStringLiteral("<Tracking Number"));
    // Claims start out marked, which shows them as part of the batch. In this grid the mark is
    // only for show: cmdGenerate_Click() takes its claims from the rows and not from the marks.
    for (int r = 1; r < grdTransmittalList->Rows(); ++r) {
        if (grdTransmittalList->TextMatrix(r, 1).trimmed().isEmpty())
            grdTransmittalList->setCellPicture(r, 0, QPixmap()); // the blank row of an empty batch
        else
            mark(grdTransmittalList, r, ListMark, true);
    }
    if (grdTransmittalList->Rows() > 1)
        grdTransmittalList->setRow(1);
}

void frmTransmittalByBatch::LoadTransmittalList2()
{
    // The fifth argument, where LoadTransmittalList() passes the chosen batch, stays empty here.
    const QVariantList args{
        m_transDate.toString(DateFormat), listCode(), m_patientType, m_batchType.trimmed(), QString(), m_refiled};
    const db::Recordset r = cn().Call(QStringLiteral("Medic_TransmittalListByBatch"), args);
    m_unnumbered.clear();
    // With nothing to allocate, the second tab is disabled and the first brought forward.
    // m_unnumbered was cleared just before, so it holds nothing from an earlier list.
    if (r.rowCount() == 0) {
        tabTransmittal->setTabEnabled(1, false);
        tabTransmittal->setCurrentIndex(0);
        return;
    }
    grdTransmittalList2->setDataSource(r);
    m_unnumbered.read(cn(), heldGrid::ids(grdTransmittalList2));
    grdTransmittalList2->setEnabled(true);
    tabTransmittal->setCurrentIndex(1);
}

void frmTransmittalByBatch::Init_Grid2()
{
    // Nothing is marked beforehand on this tab, so the clerk must choose both the number and the
    // claims before Update writes anything.
    for (int r = 1; r < grdBatch2->Rows(); ++r)
        mark(grdBatch2, r, BatchMark, false);
    formatList(grdTransmittalList2, QStringLiteral("<Tracking No."));
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r)
        mark(grdTransmittalList2, r, ListMark, false);
    if (grdTransmittalList2->Rows() > 1)
        grdTransmittalList2->setRow(1);
}

void frmTransmittalByBatch::grdBatch_Click(int row)
{
    if (row < 1 || row >= grdBatch->Rows())
        return;
    // Exactly one batch is marked, and this comes before the reload because chosenBatch() takes
    // the batch from the marks.
    for (int r = 1; r < grdBatch->Rows(); ++r)
        mark(grdBatch, r, BatchMark, r == row);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

void frmTransmittalByBatch::grdBatch2_Click(int row)
{
    if (row < 1 || row >= grdBatch2->Rows())
        return;
    // Read before the loop rewrites the marks. With row 2 marked, a click on row 3 moves the mark
    // there, and a second click on row 3 leaves none, so at most one number is marked.
    const bool wasMarked = grdBatch2->TextMatrix(row, BatchMark) == QLatin1String("1");
    grdBatch2->setRedraw(false);
    for (int r = 1; r < grdBatch2->Rows(); ++r)
        mark(grdBatch2, r, BatchMark, !wasMarked && r == row);
    grdBatch2->setRedraw(true);
}

void frmTransmittalByBatch::grdTransmittalList2_Click(int row)
{
    if (row < 1 || row >= grdTransmittalList2->Rows())
        return;
    // Each claim is switched on its own, so several can take the same number in one update.
    mark(grdTransmittalList2, row, ListMark, grdTransmittalList2->TextMatrix(row, ListMark) != QLatin1String("1"));
}

void frmTransmittalByBatch::grdTransmittalList_Click(int row)
{
    // Claims can be taken off only where the hospital's settings allow it.
    if (!app::hospital().IsAllowDeleteTransmittal || row < 1 || row >= grdTransmittalList->Rows())
        return;
    const QString idNum = grdTransmittalList->TextMatrix(row, 1).trimmed();
    if (idNum.isEmpty())
        return;
    // The mark comes off while the question is shown and is put back if the clerk does not answer
    // Yes.
    mark(grdTransmittalList, row, ListMark, false);
    if (ui::msgBox(QStringLiteral("Are you sure you want to exclude this patient?"), ui::YesNo,
                   QStringLiteral("WARNING")) != ui::Answer::Yes) {
        mark(grdTransmittalList, row, ListMark, true);
        return;
    }
    // Only while the claim's transmittal is still as listed: another workstation's stands.
    if (!m_listed.untag(cn(), idNum, m_refiled != 0)) {
        ui::msgBox(untagRefusedMessage(idNum), ui::Information, QStringLiteral("MESSAGE"));
        // Reading the batch again shows how the claim stands now and records that as the new state
        // to compare with.
        LoadTransmittalList();
        Grid_InitTransmittal();
        return;
    }
    // The first row is emptied and kept, while a later one is removed and the rows below it move
    // up. The emptied row has no admission number, so the check above ignores further clicks on
    // it.
    if (row == 1) {
        for (int c = 1; c < grdTransmittalList->Cols(); ++c)
            grdTransmittalList->setTextMatrix(row, c, QString());
        grdTransmittalList->setCellPicture(row, 0, QPixmap());
    } else {
        grdTransmittalList->RemoveItem(row);
    }
}

void frmTransmittalByBatch::cmdUpdate_Click()
{
    // Row 0 is the heading, so 0 can stand for no number marked.
    int marked = 0;
    for (int r = 1; r < grdBatch2->Rows(); ++r)
        if (grdBatch2->TextMatrix(r, BatchMark) == QLatin1String("1")) {
            marked = r;
            break;
        }
    // With no number marked there is nothing to allocate.
    if (marked == 0)
        return;
    const QString number = grdBatch2->TextMatrix(marked, 1).trimmed();
    QStringList chosen;
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r)
        if (grdTransmittalList2->TextMatrix(r, ListMark) == QLatin1String("1"))
            chosen << grdTransmittalList2->TextMatrix(r, 1).trimmed();
    // A number goes only on a claim that still carries the date's tag without a number, as it was
    // listed.
    const tq::ListedClaims::Written written =
        m_unnumbered.save(cn(), chosen, m_refiled == 1, [&](const QStringList &unchanged) {
            // Receives only the chosen claims that still stand as recorded; the others come back
            // in `changed` and are named to the clerk.
            for (const QString &id : unchanged)
                tq::writeNumber(cn(), id, m_refiled == 1, number);
        });
    if (!written.changed.isEmpty())
        ui::msgBox(notNumberedMessage(written.changed), ui::Information, QStringLiteral("MESSAGE"));
    // Chooses the same batch on the first tab, so that the list read below shows the claims just
    // numbered. The row can be carried over because both grids hold one result.
    for (int r = 1; r < grdBatch->Rows(); ++r)
        mark(grdBatch, r, BatchMark, r == marked);
    // Claims that received a number should leave this list and appear under their batch, so both
    // are read again, each followed by its formatting.
    LoadTransmittalList2();
    Init_Grid2();
    LoadTransmittalList();
    Grid_InitTransmittal();
}

void frmTransmittalByBatch::cmdGenerate_Click()
{
    const QString client = app::clientCode();
    const bool caseTypes = usesCaseTypes(client);
    const QString user = app::session().EmployeeCode().trimmed();
    // The log and the letter carry the date chosen on the screen, whereas the lists were read with
    // m_transDate.
    const QString date = dpTransDate->date().toString(DateFormat);
    const bool refiled = m_refiled != 0;
    const int type = patientTypeCode();
    const QString batch = chosenBatch();
    // Loads the benefit type by its 1-based number: the first entry of the combo box is "1".
    if (!caseTypes)
        BenefitTypes::instance().Load(QString::number(cmbType->currentIndex() + 1));
    const QStringList ids = heldGrid::ids(grdTransmittalList);
    // The log rows go only to claims still in the chosen batch as listed: one that another
    // workstation took off or changed since keeps what it has.
    const tq::ListedClaims::Written written = m_listed.saveBatch(
        cn(), ids, refiled, batch,
        [&](const QStringList &unchanged) {
            for (const QString &id : unchanged)
                tq::logTransmittal(cn(), id, user, date, refiled, type);
        },
        [&] { ClaimInfo::instance().TransmittalRun(user, date); });
    // From here on the count, the first admission and the printed claims come from those that were
    // logged, so the letter names no claim that was left out.
    const QStringList &kept = written.unchanged;
    LetterChoices choices;
    choices.count = patientCount(kept, grpAll->checkedId());
    choices.cancerChoice = transmittalFrames::letterBatchChoice(OptCancer);
    choices.caseTypeName = cmbType->currentText();
    choices.hemo = chkHemo->isChecked();
    choices.voluntary = chkVoluntary->isChecked();
    choices.outright = m_outRightDeduction;
    // value(0) gives an empty string when no claim is left, where indexing the list would be out
    // of range.
    choices.firstAdmission = kept.value(0);
    choices.userID = user;
    choices.dateSigned = date;
    choices.direct = m_directFile;
    choices.refiled = m_refiled == 1;
    choices.transmittalNum = batch;
    // An empty list gives "0", whichever patient option is checked.
    choices.patientType = kept.isEmpty() ? QStringLiteral("0") : QString::number(type);
    choices.trackingNumber = chkEClaims->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    // The clerk is told which claims were left out, and the grid is read again, before the letter
    // is printed.
    if (!written.changed.isEmpty()) {
        ui::msgBox(leftOutOfLetterMessage(written.changed), ui::Information, QStringLiteral("MESSAGE"));
        LoadTransmittalList();
        Grid_InitTransmittal();
        // With no claim left, no letter: a list that held none still gives its letter.
        if (kept.isEmpty())
            return;
    }
    printLetter(letterRequest(choices), user, date, kept, dpTransDate->date());
}
