/*
 * Runs the screen that gathers claims for a date, group and patient type, lists them and turns
 * them into a transmittal with its letter. Filter changes refill the grid through
 * optTransType_Click, which shows the claims held for a mode or, through LoadList, a transmitted
 * batch. Add and the ready list both pass a claim through admit first. m_batchStatus steers the
 * numbering: "NEW" writes a fresh number, empty stands for a batch already transmitted. m_listed
 * keeps the claims as the grid listed them, and Delete and Generate go by it.
 */
#include "transmittal/frmTransmittalReport.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalNumEntry.h"
#include "transmittal/heldGrid.h"
#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalLetter.h"
#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace transmittal;
namespace tq = transmittalQueries;

namespace frmTransmittalReport_impl {

// A button's handler through the error guard, a statement the database refuses told in the
// desk's words with the operation it was doing.
auto inOperation(frmTransmittalReport *self, void (frmTransmittalReport::*method)(), const char *operation)
{
    // The lambda keeps the bare operation pointer until the click, so the text has to outlive the
    // connection, as a string literal does. The guard is outermost and so also covers what
    // db::operation lets through.
    return [self, method, operation] {
        ui::guard([&] { db::operation(QString::fromLatin1(operation), [&] { (self->*method)(); }); });
    };
}

const QString Message = QStringLiteral("MESSAGE");
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

db::Connection &cn()
{
    return app::cn();
}

QString userCode()
{
    return app::session().EmployeeCode().trimmed();
}

// Qt's checkedId gives -1 when no button of the group is checked, and the letter and patient type
// rules are handed that value as it is.
int checkedIndex(const QButtonGroup *group)
{
    return group->checkedId();
}

} // namespace frmTransmittalReport_impl
using namespace frmTransmittalReport_impl;
using transmittalFrames::uncheck;

frmTransmittalReport::frmTransmittalReport(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Transmittal Report"));
    setEnterMovesFocus(true);

    auto *fra1 = transmittalFrames::admissionEntry(this, txtAdmNum, cmdAdd);

    auto *fra3 = transmittalFrames::transmittalDate(this, dpTransDate);

    fraType = ui::make<QGroupBox>(this, QStringLiteral("fraType"), QStringLiteral("&4. Solvanta Type"));
    cmbType = ui::make<QComboBox>(fraType, QStringLiteral("cmbType"));
    // The user may type in the box, but NoInsert keeps typed text from becoming an item.
    // memberCode derives the code from an item's position, so the list has to stay as fillTypes
    // filled it.
    cmbType->setEditable(true);
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    (new QHBoxLayout(fraType))->addWidget(cmbType);

    fraSSS = ui::make<QGroupBox>(this, QStringLiteral("fraSSS"), QStringLiteral("SSS -Type"));
    grpOptions = new QButtonGroup(this);
    auto *lSSS = new QHBoxLayout(fraSSS);
    const char *sssCaptions[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = ui::make<QRadioButton>(fraSSS, QStringLiteral("optOptions(%1)").arg(i),
                                               QString::fromLatin1(sssCaptions[i]));
        // The id equals the array index; transMemberType passes the checked id on to sssSubtype.
        grpOptions->addButton(optOptions[i], i);
        lSSS->addWidget(optOptions[i]);
    }

    auto *fra2 = ui::make<QGroupBox>(this, QStringLiteral("fraClaims"), QStringLiteral("&2. Claims for Transmittal"));
    flexMSHEntry = ui::make<ui::FlexGrid>(fra2, QStringLiteral("flexMSHEntry"));
    auto *grpTransType = new QButtonGroup(this);
    const std::pair<int, const char *> modes[] = {{1, "Fee For Service"}, {2, "Case Rate"}, {5, "Transmitted"}};
    auto *lModes = new QHBoxLayout;
    // The number is the array index, the id in the group and the mode given to optTransType_Click
    // at once: a click on "Transmitted" arrives there as 5. Slots 0, 3 and 4 get no button in this
    // loop.
    for (const auto &[i, caption] : modes) {
        optTransType[size_t(i)] =
            ui::make<QRadioButton>(fra2, QStringLiteral("optTransType(%1)").arg(i), QString::fromLatin1(caption));
        grpTransType->addButton(optTransType[size_t(i)], i);
        lModes->addWidget(optTransType[size_t(i)]);
    }
    lModes->addStretch();
    grpCancer = new QButtonGroup(this);
    auto *lCancer = new QHBoxLayout;
    transmittalFrames::batchOptions(fra2, lCancer, grpCancer, OptCancer);
    lCancer->addStretch();
    chkRefiled = ui::make<QCheckBox>(fra2, QStringLiteral("chkRefiled"), QStringLiteral("Refiled"));
    chkEClaims = ui::make<QCheckBox>(fra2, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims"));
    fraZPOF = ui::make<QGroupBox>(fra2, QStringLiteral("fraZPOF"));
    chkHemo = ui::make<QCheckBox>(fraZPOF, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkVoluntary = ui::make<QCheckBox>(fraZPOF, QStringLiteral("chkVoluntary"), QStringLiteral("Voluntary"));
    chkVoluntary->setVisible(false);
    (new QHBoxLayout(fraZPOF))->addWidget(chkHemo);
    chkAlphabetically =
        ui::make<QCheckBox>(fra2, QStringLiteral("chkAlphabetically"), QStringLiteral("Alphabetically Arranged"));
    chkTransmitted =
        ui::make<QCheckBox>(fra2, QStringLiteral("chkTransmitted"), QStringLiteral("Show Transmitted Claims"));
    chkDirect = ui::make<QCheckBox>(fra2, QStringLiteral("chkDirect"), QStringLiteral("Direct Filing"));
    chkOutRight = ui::make<QCheckBox>(fra2, QStringLiteral("chkOutRight"), QStringLiteral("Outright Deduction"));
    cmdDelete = ui::make<QPushButton>(fra2, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClear = ui::make<QPushButton>(fra2, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdForTransmittal =
        ui::make<QPushButton>(fra2, QStringLiteral("cmdForTransmittal"), QStringLiteral("Patient For Transmittal "));
    auto *lChecks = new QGridLayout;
    lChecks->addWidget(chkRefiled, 0, 0);
    lChecks->addWidget(chkEClaims, 0, 1);
    lChecks->addWidget(chkAlphabetically, 0, 2);
    lChecks->addWidget(chkTransmitted, 0, 3);
    lChecks->addWidget(chkDirect, 1, 0);
    lChecks->addWidget(chkOutRight, 1, 1);
    lChecks->addWidget(fraZPOF, 1, 2);
    auto *lButtons = new QHBoxLayout;
    lButtons->addWidget(cmdForTransmittal);
    lButtons->addStretch();
    lButtons->addWidget(cmdDelete);
    lButtons->addWidget(cmdClear);
    auto *l2 = new QVBoxLayout(fra2);
    l2->addLayout(lModes);
    l2->addWidget(flexMSHEntry, 1);
    l2->addLayout(lCancer);
    l2->addLayout(lChecks);
    l2->addLayout(lButtons);

    grpAll = new QButtonGroup(this);
    auto *lBottom = new QHBoxLayout;
    transmittalFrames::patientOptions(this, lBottom, grpAll, optAll, "&Case Rate");
    lBottom->addStretch();
    cmdGenerateNew =
        ui::make<QPushButton>(this, QStringLiteral("cmdGenerateNew"), QStringLiteral("&Tentative Transmittal Report"));
    cmdGenerate =
        ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    lBottom->addWidget(cmdGenerateNew);
    lBottom->addWidget(cmdGenerate);
    lBottom->addWidget(cmdClose);

    auto *top = new QHBoxLayout;
    top->addWidget(fra1, 2);
    top->addWidget(fra3, 1);
    top->addWidget(fraType, 1);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(fraSSS);
    root->addWidget(fra2, 1);
    root->addLayout(lBottom);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8625));

    heldGrid::connectBox(txtAdmNum, cmdAdd);
    connect(cmdAdd, &QPushButton::clicked, this,
            frmTransmittalReport_impl::inOperation(this, &frmTransmittalReport::cmdAdd_Click, "Adding the claim"));
    connect(cmdDelete, &QPushButton::clicked, this,
            frmTransmittalReport_impl::inOperation(this, &frmTransmittalReport::cmdDelete_Click, "Removing the claim"));
    connect(cmdClear, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalReport::cmdClear_Click));
    connect(cmdForTransmittal, &QPushButton::clicked, this,
            frmTransmittalReport_impl::inOperation(this, &frmTransmittalReport::cmdForTransmittal_Click,
                                                   "Loading the list"));
    connect(cmdClose, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalReport::cmdClose_Click));
    connect(cmdGenerate, &QPushButton::clicked, this,
            frmTransmittalReport_impl::inOperation(this, &frmTransmittalReport::cmdGenerate_Click,
                                                   "Generating the transmittal"));
    connect(cmdGenerateNew, &QPushButton::clicked, this,
            frmTransmittalReport_impl::inOperation(this, &frmTransmittalReport::cmdGenerateNew_Click,
                                                   "Generating the transmittal"));

    // m_listMode is read when the reload runs, not when the connection is made, so a filter change
    // lists again in whatever mode the screen is in by then.
    auto reload = [this] { ui::guard([this] { optTransType_Click(m_listMode); }); };
    connect(grpTransType, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of choice is reported twice, for the button that goes off and for the one that
        // goes on. Acting on the second alone avoids a load for the mode being left.
        if (on)
            ui::guard([this, id] { optTransType_Click(id); });
    });
    connect(cmbType, &QComboBox::activated, this, [this, reload](int) {
        reload();
        // The frame is adjusted under a guard of its own, so an error while the list loads does
        // not keep it from following the new type.
        ui::guard([this] { applySssFrame(); });
    });
    connect(cmbType, &QComboBox::editTextChanged, this, [reload](const QString &) { reload(); });
    connect(dpTransDate, &QDateEdit::dateChanged, this, [reload](const QDate &) { reload(); });
    connect(grpAll, &QButtonGroup::idToggled, this, [this, reload](int id, bool on) {
        if (!on)
            return;
        // For TWK, choosing option 1 or 2 also selects batch option 3. This comes before the
        // reload, so the list is read with the letter of that option.
        if (app::isClient(TWK) && (id == 1 || id == 2)) {
            const QSignalBlocker block(OptCancer[3]);
            OptCancer[3]->setChecked(true);
        }
        reload();
    });
    connect(grpCancer, &QButtonGroup::idToggled, this, [reload](int, bool on) {
        if (on)
            reload();
    });
    for (QCheckBox *box : {chkRefiled, chkEClaims, chkHemo, chkAlphabetically})
        connect(box, &QCheckBox::toggled, this, [reload](bool) { reload(); });
    // Ticking the box reads the batch again only while the transmitted list is the current mode;
    // unticking it leaves the grid as it is.
    connect(chkTransmitted, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_listMode == Transmitted)
            ui::guard([this] { LoadList(dpTransDate->date(), memberCode(), chkRefiled->isChecked()); });
    });
    connect(grpOptions, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // LoadList has no m_loading test of its own, unlike optTransType_Click, so the test is
        // made here.
        if (on && !m_loading)
            ui::guard([this] { LoadList(dpTransDate->date(), memberCode(), chkRefiled->isChecked()); });
    });
    connect(flexMSHEntry, &ui::FlexGrid::Click, this, ui::slot(this, &frmTransmittalReport::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmTransmittalReport::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::GotFocus, this, ui::slot(this, &frmTransmittalReport::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::LeaveCell, this, ui::slot(this, &frmTransmittalReport::highlight));
}

// ---- loading and the lists -------------------------------------------------------------------

void frmTransmittalReport::Form_Load()
{
    const QString client = app::clientCode();
    // While this is set optTransType_Click returns at once, so no list is read from controls that
    // are only half set.
    m_loading = true;
    cmdForTransmittal->setVisible(client != QTVF);
    fraType->setTitle(usesCaseTypes(client) ? QStringLiteral("&4. Case Type") : QStringLiteral("&4. Solvanta Type"));
    fraZPOF->setVisible(client == ZPOF);
    m_listMode = Transmitted;
    {
        const QSignalBlocker b1(dpTransDate), b2(cmbType), b3(grpAll), b4(grpCancer), b5(grpOptions);
        const QSignalBlocker b6(chkRefiled), b7(chkEClaims), b8(chkHemo), b9(chkAlphabetically), b10(chkTransmitted);
        // The limit is moved before the date is set: on a form loaded again on a later day, the
        // date would otherwise be held back to the old maximum.
        dpTransDate->setMaximumDate(QDate::currentDate());
        dpTransDate->setDate(QDate::currentDate());
        cmdAdd->setEnabled(false);
        cmbType->clear();
        transmittalFrames::fillTypes(cmbType, client);
        if (usesCaseTypes(client)) {
            // "Medical" chooses the item of that name, so its position gives the code.
            cmbType->setCurrentIndex(cmbType->findText(QStringLiteral("Medical")));
            // If the list has no such item, findText gives -1 and the box still reads "Medical",
            // but memberCode then returns "0".
            cmbType->setEditText(QStringLiteral("Medical"));
        } else {
            cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
        }
        txtAdmNum->clear();
        m_batchIndexNumber.clear();
        // Left set from an earlier hand-over, this would let the screen close without the
        // confirmation in done().
        m_closingToBatchScreen = false;
        optAll[0]->setChecked(true);
        // A button of an exclusive Qt group ignores setChecked(false) while it is the checked one,
        // so clearing the choice goes through uncheck with the group.
        for (QRadioButton *o : OptCancer)
            uncheck(grpCancer, o);
        optOptions[0]->setChecked(true);
        transmittalFrames::showClientBatchOptions(OptCancer, client);
        const QSignalBlocker b11(optTransType[5]);
        optTransType[5]->setChecked(true);
    }
    cmdGenerateNew->setVisible(app::hospital().isAllowTentativeTransmittal);
    applySssFrame();
    m_loading = false;
    // The first list is loaded here, after m_loading is cleared; called any earlier, this would do
    // nothing.
    optTransType_Click(Transmitted);
}

// The frame shows only for TWZ with the type text "SSS" or "GSIS", and the third option is
// relabelled to suit. Its id stays 2 either way, which is why transMemberType passes the type text
// along with the id.
void frmTransmittalReport::applySssFrame()
{
    const QString text = cmbType->currentText();
    const bool shown = app::isClient(TWZ) && (text == QLatin1String("SSS") || text == QLatin1String("GSIS"));
    fraSSS->setVisible(shown);
    if (shown) {
        const bool gsis = text == QLatin1String("GSIS");
        fraSSS->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
        optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
    }
}

// The code is the one-based position of the chosen type as text, so the third item gives "3". With
// nothing chosen, or with typed text that differs from the current item, it is "0". The order in
// which the box is filled therefore decides the codes.
QString frmTransmittalReport::memberCode() const
{
    const int i = cmbType->currentIndex();
    if (i < 0 || cmbType->itemText(i) != cmbType->currentText())
        return QStringLiteral("0");
    return QString::number(i + 1);
}

int frmTransmittalReport::patientType() const
{
    return patientTypeCode(checkedIndex(grpAll));
}

// The letter used to read lists and count numbers. It leaves the patient choice out, so it need
// not agree with tagBatchLetter. The call is qualified because this method hides the namespace
// function of the same name.
QString frmTransmittalReport::listBatchLetter() const
{
    return transmittal::listBatchLetter(checkedIndex(grpCancer), chkDirect->isChecked());
}

// The letter written with the claims' tags and handed to the batch screen; unlike the list letter
// it also takes the patient choice into account.
QString frmTransmittalReport::tagBatchLetter() const
{
    return transmittal::tagBatchLetter(checkedIndex(grpAll), checkedIndex(grpCancer), chkDirect->isChecked());
}

QString frmTransmittalReport::transMemberType() const
{
    return sssSubtype(checkedIndex(grpOptions), cmbType->currentText(), app::clientCode());
}

// Marks the third type of ZPOF, for which optTransType_Click keeps patient option 3 unchecked in
// each mode and asks for the held claims with withoutPackageInBoth.
bool frmTransmittalReport::zpofThirdCaseType() const
{
    return app::isClient(ZPOF) && memberCode() == QLatin1String("3");
}

// Refills the grid for a mode. It starts from an empty grid, an empty m_listed and the status
// "NEW", and LoadList takes that status back when it finds a transmitted batch. Rows and m_listed
// have to be renewed together, since Delete and Generate go by what m_listed recorded for the rows
// on show.
void frmTransmittalReport::optTransType_Click(int index)
{
    if (m_loading)
        return;
    cmdForTransmittal->setEnabled(true);
    m_batchStatus = QStringLiteral("NEW");
    ClearGrid();
    cmdGenerate->setEnabled(true);
    m_listMode = index;
    m_listed.clear();
    // This runs before either list is read, so the rows fetched below already reflect whatever it
    // gave back.
    giveBackAbandoned();
    if (index == Transmitted) {
        cmdForTransmittal->setEnabled(false);
        if (zpofThirdCaseType())
            uncheck(grpAll, optAll[3]);
        LoadList(dpTransDate->date(), memberCode(), chkRefiled->isChecked());
        return;
    }
    // Case rate mode also checks patient option 3 and the other held mode clears it, so
    // patientType() follows the mode. The third type of ZPOF clears it in both.
    if (index == CaseRate && !zpofThirdCaseType()) {
        const QSignalBlocker block(optAll[3]);
        optAll[3]->setChecked(true);
    } else {
        uncheck(grpAll, optAll[3]);
    }
    tq::HeldFilter f;
    f.listMode = index;
    f.withoutPackageInBoth = zpofThirdCaseType();
    f.eClaims = chkEClaims->isChecked();
    f.memberCode = memberCode();
    f.refiled = chkRefiled->isChecked();
    f.zpof = app::isClient(ZPOF);
    f.hemo = chkHemo->isChecked();
    f.alphabetical = chkAlphabetically->isChecked();
    // The || binds before the ?:, so KQJ and VTKR both get 10 and the other clients get 0.
    f.cap = app::isClient(KQJ) || app::isClient(VTKR) ? 10 : 0;
    const db::Recordset rows = tq::heldClaims(cn(), f);
    if (rows.rowCount() > 0) {
        flexMSHEntry->setDataSource(rows);
        // The extra row at the end is the empty entry row. cmdDelete_Click counts on the last row
        // being that one and refuses to delete it.
        flexMSHEntry->setRows(flexMSHEntry->Rows() + 1);
        RowNumber();
        m_listed.read(cn(), heldRows());
    }
    highlight();
}

// Shows the transmitted batch of a date and group. When rows are found, the status becomes empty
// and m_transmittedBatchShown is set, which makes Add ask about another batch and Generate look at
// the numbers already stored. An empty result goes back to "NEW" and leaves the grid cleared.
void frmTransmittalReport::LoadList(const QDate &date, const QString &code, bool refiled)
{
    const QString client = app::clientCode();
    const QString order = chkAlphabetically->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    flexMSHEntry->setRedraw(false);
    clearForClient();
    m_listed.clear();
    // The name is built from two choices: a refiled list for a client with case types ends up as
    // MedicTransmittalRefiled_List_New, a plain one for other clients as MedicTransmittal_List.
    QString procedure =
        refiled ? QStringLiteral("MedicTransmittalRefiled_List") : QStringLiteral("MedicTransmittal_List");
    if (usesCaseTypes(client))
        procedure += QStringLiteral("_New");
    // The arguments go by position, so their order is fixed: five for most procedures' callers and
    // the subtype as a sixth for TWZ.
    QVariantList args{date.toString(DateFormat), code, order, patientType(), listBatchLetter()};
    if (client == TWZ)
        args << transMemberType();
    const db::Recordset rows = cn().Call(procedure, args);
    if (rows.rowCount() == 0) {
        clearForClient();
        m_batchStatus = QStringLiteral("NEW");
        m_transmittedBatchShown = false;
    } else {
        heldGrid::showList(flexMSHEntry, rows);
        m_listed.read(cn(), heldRows());
        m_transmittedBatchShown = true;
        m_batchStatus.clear();
    }
    heldGrid::listShown(flexMSHEntry, cmdAdd, cmdDelete);
    highlight();
}

// Other methods address these columns by number: 1 is the admission number read by CheckIDNum,
// cmdDelete_Click and picks, and 4 is the column CheckRow tests. A heading moved here has to be
// moved there too.
void frmTransmittalReport::ClearGrid()
{
    heldGrid::clear(flexMSHEntry, QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |<Case Type |<Tracking No."),
                    7);
}

// TZVK's grid shows the confinement and the hospital's claim beside the member.
void frmTransmittalReport::ClearGridNew()
{
    const int unit = heldGrid::clear(
        flexMSHEntry, QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |< |<Confinement Date |< Claims"), 7);
    // clear returns the unit used for the width: column 5 gets seven of them, as it holds two
    // dates, and column 6 gets an eighth of the grid's width, converted to twips.
    flexMSHEntry->setColWidth(5, 7 * unit);
    flexMSHEntry->setColWidth(6, qRound(ui::pixelsToTwips(flexMSHEntry->width()) / 8.0));
}

void frmTransmittalReport::clearForClient()
{
    if (app::isClient(TZVK))
        ClearGridNew();
    else
        ClearGrid();
}

void frmTransmittalReport::RowNumber()
{
    heldGrid::numberRows(flexMSHEntry);
}

void frmTransmittalReport::highlight()
{
    modTemp::HighlightGridCell(flexMSHEntry, true, 0);
}

void frmTransmittalReport::rowChosen()
{
    heldGrid::rowChosen(flexMSHEntry, txtAdmNum, cmdAdd, cmdDelete, app::hospital().IsAllowDeleteTransmittal);
    highlight();
}

void frmTransmittalReport::setAdmissionNumber(const QString &idNum)
{
    txtAdmNum->setText(idNum);
}

// ---- row services ----------------------------------------------------------------------------

int frmTransmittalReport::SearchFromList(const QString &idNum) const
{
    // Row 0 is the heading, so callers treat a result of 0 as "not in the grid" and can test it as
    // a condition.
    return heldGrid::rowOf(flexMSHEntry, idNum);
}

bool frmTransmittalReport::ThereAreEntries() const
{
    return heldGrid::hasEntries(flexMSHEntry);
}

// Scans the whole grid and sets both flags afresh: a numeric admission number counts as an
// in-patient, the others as out-patients. The entry row has no number and is skipped, or it would
// be counted as one of the two kinds.
void frmTransmittalReport::CheckIDNum(const QString &)
{
    m_hasInPatientRows = false;
    m_hasOutPatientRows = false;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
        const QString id = flexMSHEntry->TextMatrix(r, 1);
        if (id.isEmpty())
            continue;
        if (isNumericAdmission(id))
            m_hasInPatientRows = true;
        else
            m_hasOutPatientRows = true;
    }
}

// True as soon as one row has something in column 4. For a shown batch, Generate then reuses the
// stored numbers, and otherwise asks whether to create one. A grid of four columns or fewer has no
// column 4 to read.
bool frmTransmittalReport::CheckRow() const
{
    if (flexMSHEntry->Cols() <= 4)
        return false;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 4).isEmpty())
            return true;
    return false;
}

// Adds the four hospital charges as Money and converts only the sum to double. The amounts are
// those of the claim last loaded into the shared ClaimInfo, so the wanted claim has to be loaded
// first.
double frmTransmittalReport::ClaimAmount() const
{
    ClaimAmounts &a = ClaimInfo::instance().Charges().Amounts();
    const values::Money total = a.HospitalRoomBoard + a.HospitalDrugs + a.HospitalXrayLab + a.HospitalOR;
    return total.toDouble();
}

bool frmTransmittalReport::IsClaimInGroup(const QString &group, const QString &idNum)
{
    return tq::isClaimInGroup(cn(), group, idNum);
}

bool frmTransmittalReport::HasTransmittalNumber(const QString &idNum)
{
    return !tq::storedNumber(cn(), idNum, chkRefiled->isChecked()).trimmed().isEmpty();
}

// When no stored number is found, m_batchIndexNumber keeps the value it had.
void frmTransmittalReport::GetStoredIndexNumber(const QString &idNum)
{
    bool found = false;
    const QString stored = tq::storedIndexNumber(cn(), idNum, &found);
    if (found)
        m_batchIndexNumber = stored;
}

// Returns the number without storing it in m_batchIndexNumber; cmdGenerate_Click does that once
// its save has gone through.
QString frmTransmittalReport::GetNewIndexNumber()
{
    return tq::newIndexNumber(cn(), dpTransDate->date().toString(DateFormat));
}

// Counts with the same date, letter and type choices that the list uses. memberCode and
// comboPosition describe one choice in two ways: for the third item they are "3" and 2, and with
// no item chosen "0" and -1.
int frmTransmittalReport::CheckTransmittalNum()
{
    tq::CountFilter f;
    f.date = dpTransDate->date();
    f.refiled = chkRefiled->isChecked();
    f.patientType = patientType();
    f.batchLetter = listBatchLetter();
    f.client = app::clientCode();
    f.memberCode = memberCode();
    f.comboPosition = cmbType->currentIndex();
    f.subtype = transMemberType();
    return tq::countTransmittalNumbers(cn(), f);
}

QString frmTransmittalReport::TransNumber()
{
    return tq::drawTransmittalNumber(cn(), app::clientCode(), m_listMode, chkRefiled->isChecked()).trimmed();
}

// ---- holding claims --------------------------------------------------------------------------

// The admission checks of Add and of a pick from the ready list, in their order. A stored number
// is cleared only once the claim is admitted.
bool frmTransmittalReport::admit(const QString &idNum, Via via)
{
    const bool onAdd = via == Via::Add;
    // Ends a refusal and gives false in each case. Only Add gets the focus back and, where asked
    // for, a reload; a pick just has the box emptied, so the grid behind the ready list keeps its
    // rows.
    auto refuse = [&](bool reload) {
        txtAdmNum->clear();
        if (onAdd) {
            txtAdmNum->setFocus();
            if (reload)
                optTransType_Click(m_listMode);
        }
        return false;
    };
    if (const int row = SearchFromList(idNum)) {
        ui::msgBox(idNum + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral("."),
                   ui::Information, Message);
        refuse(true);
        return !onAdd; // a pick counts as accepted: the grid holds the claim
    }
    const QString transmitted = modTemp::GetTransmittalDate(idNum);
    // With Refiled ticked, a claim already transmitted goes on to the checks below, and its stored
    // number is dealt with only at the end.
    if (!transmitted.isEmpty() && !chkRefiled->isChecked()) {
        ui::msgBox(QStringLiteral("Patients already transmitted.! ") + transmitted, ui::Information, Message);
        if (onAdd && app::isClient(TWK))
            ui::msgBox(QStringLiteral("Claims Received from PHILHealth.! ") + modTemp::GetInsurerReceivedDate(idNum),
                       ui::Information, Message);
        return refuse(false);
    }
    // This refusal and the next leave the number in the box and reload nothing, unlike those that
    // go through refuse.
    if (optAll[1]->isChecked() && !isNumericAdmission(idNum)) {
        ui::msgBox(QStringLiteral("You have selected an out-patient!"));
        return false;
    }
    if (optAll[2]->isChecked() && isNumericAdmission(idNum)) {
        ui::msgBox(QStringLiteral("You have selected an inpatient!"));
        return false;
    }
    ClaimInfo &claim = ClaimInfo::instance();
    // Load fills the shared ClaimInfo. The group test below reads the member type from it, and
    // after a pick AddForTransmittal takes the grid row from it.
    if (!claim.Load(idNum)) {
        ui::msgBox(QStringLiteral("Record not found!"), ui::Information, Message);
        return refuse(true);
    }
    const QString client = app::clientCode();
    bool inGroup = true;
    // The first rule that fits decides. A KQJ pick is looked up with IsClaimInGroup, and a ZPOF
    // pick passes without a lookup. Where no rule fits, the claim's own member type has to equal
    // memberCode(): a claim of type "2" is refused while the third item is chosen.
    if (client == ZURKA && optAll[0]->isChecked() && (OptCancer[0]->isChecked() || OptCancer[2]->isChecked()))
        inGroup = true;
    else if ((usesCaseTypes(client) && onAdd) || (client == KQJ && !onAdd))
        inGroup = IsClaimInGroup(memberCode(), idNum);
    else if (client == ZPOF && !onAdd)
        inGroup = true;
    else
        inGroup = claim.Member().MemberType.trimmed() == memberCode();
    if (!inGroup) {
        ui::msgBox(QStringLiteral("Record does not belong in this group or you have not entered data for member."),
                   ui::Information, Message);
        return refuse(true);
    }
    // A refiling pick goes through clearForRefiling; when that returns false the claim is refused
    // with the stale-save text. Add with Refiled ticked takes the other branch and clears a stored
    // number only if there is one.
    if (!onAdd && chkRefiled->isChecked()) {
        if (!tq::clearForRefiling(cn(), idNum)) {
            ui::msgBox(db::staleSaveText(QStringLiteral("The claim ") + idNum), ui::Exclamation, Message);
            return refuse(true);
        }
    } else if (HasTransmittalNumber(idNum)) {
        tq::clearStoredNumber(cn(), idNum, chkRefiled->isChecked());
    }
    return true;
}

// Admits the typed claim, settles whether it starts another batch, and then stores it as held. The
// question comes only after admit, so a refused claim leaves the batch status to admit's own
// reload.
void frmTransmittalReport::cmdAdd_Click()
{
    const QString idNum = txtAdmNum->text().trimmed();
    if (!admit(idNum, Via::Add))
        return;
    const QString client = app::clientCode();
    // The same condition under which admit spares ZURKA the group test. Here it brings up the
    // question for a shown batch even when the status is not empty.
    const bool zurkaNoGroupCheck =
        client == ZURKA && optAll[0]->isChecked() && (OptCancer[0]->isChecked() || OptCancer[2]->isChecked());
    if (m_transmittedBatchShown && (m_batchStatus.isEmpty() || zurkaNoGroupCheck)) {
        if (ui::msgBox(QStringLiteral("Do you want to create another batch?"), ui::YesNo) == ui::Answer::Yes) {
            m_batchStatus = QStringLiteral("NEW");
            const QSignalBlocker block(chkTransmitted);
            chkTransmitted->setChecked(false);
            clearForClient();
        } else {
            m_batchStatus.clear();
        }
    } else {
        m_batchStatus = QStringLiteral("NEW");
    }
    AddPatientToGrid(idNum);
    // After a successful add m_listMode is the mode AddPatientToGrid switched to, so this lists
    // that mode and not the one shown at the click.
    optTransType_Click(m_listMode);
    // Written last, after the reloads, so the box ends with this claim even where AddPatientToGrid
    // emptied it because the claim was already held.
    txtAdmNum->setText(idNum);
}

bool frmTransmittalReport::isAdded(const QString &idNum)
{
    return tq::isHeld(cn(), idNum.trimmed());
}

// Stores the claim as held in the database and then switches to the mode its package belongs to.
// The grid gets its row by being read again, not by a write from here, so a claim that is already
// held changes neither the list nor the mode.
void frmTransmittalReport::AddPatientToGrid(const QString &idNumGiven)
{
    const QString idNum = idNumGiven.trimmed();
    ClaimInfo &claim = ClaimInfo::instance();
    // ClaimInfo is shared and may hold another claim by now; picks().hold also comes here without
    // passing admit. Loading again makes the patient name below that of this claim.
    claim.Load(idNum);
    auto alreadyAdded = [this] {
        ui::msgBox(QStringLiteral("Patient is already added."), ui::Information, Message);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
    };
    if (isAdded(idNum)) {
        alreadyAdded();
        return;
    }
    const tq::ClaimFacts facts = tq::claimFacts(cn(), idNum);
    tq::HeldRow row;
    row.idNum = idNum;
    row.patientName = claim.PatientName();
    row.packageId = facts.found ? facts.packageId : QString();
    row.trackingNumber = facts.trackingNumber;
    row.isRefiled = chkRefiled->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    row.memberType = memberCode();
    row.zpof = app::isClient(ZPOF);
    if (row.zpof) {
        row.isHemo = modTemp::IsHemodialysisOutPatient(idNum) ? 1 : 0;
        row.isMemberType5 = facts.found && facts.memberType == QLatin1String("5") ? 1 : 0;
    }
    // The insert can still return false after the check above. It gets the same message, and the
    // mode stays as it was.
    if (!tq::insertHeld(cn(), row)) {
        alreadyAdded();
        return;
    }
    // Only package "1" leads to fee for service. Any other package, and also the empty one of a
    // claim without facts, is listed under case rate.
    const int mode = row.packageId != QLatin1String("1") ? CaseRate : FeeForService;
    {
        const QSignalBlocker block(optTransType[size_t(mode)]);
        optTransType[size_t(mode)]->setChecked(true);
    }
    optTransType_Click(mode);
}

void frmTransmittalReport::AddForTransmittal()
{
    // The outcome is left in this flag, which picks().add reads right after the call: true unless
    // admit refuses the claim.
    m_blnAddForTransmittal = true;
    const QString idNum = txtAdmNum->text().trimmed();
    // Looked up before admit, because admit returns true for a pick that is already in the grid
    // and so does not tell it from a newly accepted one.
    const bool inGrid = SearchFromList(idNum) != 0;
    const bool accepted = admit(idNum, Via::Pick);
    if (!accepted) {
        m_blnAddForTransmittal = false;
        return;
    }
    // Such a claim counts as accepted but gets no second row. For ZPOF no row is placed here at
    // all.
    if (inGrid || app::isClient(ZPOF)) {
        txtAdmNum->clear();
        return;
    }
    ClaimInfo &claim = ClaimInfo::instance();
    const int row = heldGrid::place(flexMSHEntry, cmdAdd, claim.IdNum, claim.PatientName());
    // The row was placed without a reload, so the claim's state has to be recorded separately;
    // Delete and Generate go by m_listed, not by the grid alone.
    m_listed.read(cn(), {claim.IdNum});
    if (app::isClient(TZVK)) {
        const ClaimMember &m = claim.Member();
        // The columns particular to TZVK come from the claim that admit has just loaded. Column 5
        // takes the admission and discharge dates as "MM/dd/yyyy - MM/dd/yyyy".
        flexMSHEntry->setTextMatrix(
            row, 3, m.LastName + QStringLiteral(", ") + m.FirstName + QStringLiteral(" ") + m.MiddleName);
        flexMSHEntry->setTextMatrix(row, 5,
                                    claim.AdmissionDate.date().toString(DateFormat) + QStringLiteral(" - ") +
                                        claim.dischargeDateTime().date().toString(DateFormat));
        flexMSHEntry->setTextMatrix(row, 6, values::plainNumber(ClaimAmount()));
    }
    txtAdmNum->clear();
}

// Also makes the found row the current one. When the claim is not listed the current row stays and
// the result is 0.
int frmTransmittalReport::GetRow(const QString &idNum)
{
    const int row = SearchFromList(idNum);
    if (row > 0)
        flexMSHEntry->setRow(row);
    return row;
}

// The user check and the confirmation come first, then the database, and the grid last. The row
// goes only once untag has succeeded; a refusal reloads the list instead, so the grid shows what
// is stored.
void frmTransmittalReport::cmdDelete_Click()
{
    if (!app::validateUser(QStringLiteral("Delete patient for transmittal")))
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to delete?"), ui::YesNo | ui::Question, Message) != ui::Answer::Yes)
        return;
    // With Rows() at 4, rows 1 and 2 can hold claims and row 3 is the entry row, so the test below
    // stops a delete at row 3.
    const int row = flexMSHEntry->Row();
    const QString idNum = flexMSHEntry->TextMatrix(row, 1).trimmed();
    // The empty entry row holds no claim: nothing to delete, and the grid keeps its entry row.
    if (row >= flexMSHEntry->Rows() - 1 || idNum.isEmpty())
        return;
    const bool refiled = chkRefiled->isChecked();
    // Only while the claim's transmittal is still as listed: another workstation's stands.
    if (!m_listed.untag(cn(), idNum, refiled, userCode())) {
        ui::msgBox(untagRefusedMessage(idNum), ui::Information, Message);
        optTransType_Click(m_listMode);
        return;
    }
    heldGrid::removeRow(flexMSHEntry, row);
}

// Empties the grid and sets the status for a new batch, but writes nothing to the claims
// themselves: those still held can appear again at the next reload.
void frmTransmittalReport::cmdClear_Click()
{
    if (!app::validateUser(QStringLiteral("Created another batch for transmittal")))
        return;
    if (ui::msgBox(QStringLiteral("Do you want enter another batch? Yes/No"), ui::YesNo) != ui::Answer::Yes)
        return;
    m_batchStatus = QStringLiteral("NEW");
    const QSignalBlocker block(chkTransmitted);
    chkTransmitted->setChecked(false);
    clearForClient();
}

void frmTransmittalReport::cmdForTransmittal_Click()
{
    cmdAdd->setText(QStringLiteral("&Add"));
    // The list form is a single shared instance, so what it was given last time is still there.
    // The settings for this client's branch and the picks are therefore set again before each
    // showing.
    frmForTransmittal &list = ui::single<frmForTransmittal>();
    list.setRefiled(chkRefiled->isChecked());
    list.setPatientType(m_listMode);
    if (usesCaseTypes(app::clientCode())) {
        list.setCaseType(memberCode());
        list.setCaseTypeName(cmbType->currentText().trimmed());
    } else {
        list.setMemberSubType(transMemberType());
        list.setMemberType(memberCode());
    }
    list.setPicks(picks());
    ui::showModal(list);
}

// Gives the ready list its ways back into this grid. The callbacks hold a bare pointer to this
// form, so they may be used only while it exists.
TransmittalPicks frmTransmittalReport::picks()
{
    TransmittalPicks picks;
    // The grid's number is trimmed but the given one is not, so idNum has to come without blanks.
    // The entry row is passed over, and an empty idNum is therefore not reported as listed.
    picks.listed = [this](const QString &idNum) {
        for (int e = 1; e < flexMSHEntry->Rows(); ++e)
            if (!flexMSHEntry->TextMatrix(e, 1).isEmpty() && flexMSHEntry->TextMatrix(e, 1).trimmed() == idNum)
                return true;
        return false;
    };
    // AddForTransmittal takes its claim from the text box, so the number has to be put there
    // first; the flag it leaves is the answer to the ready list.
    picks.add = [this](const QString &idNum) {
        setAdmissionNumber(idNum);
        AddForTransmittal();
        return blnAddForTransmittal();
    };
    // Takes back only the grid row; nothing stored for the claim is changed here. GetRow gives 0
    // for a claim that is not listed, and then nothing is removed.
    picks.drop = [this](const QString &idNum) {
        if (const int entryRow = GetRow(idNum); entryRow > 0)
            heldGrid::removeRow(flexMSHEntry, entryRow);
    };
    picks.hold = [this](const QString &idNum) { AddPatientToGrid(idNum); };
    return picks;
}

void frmTransmittalReport::cmdClose_Click()
{
    close();
}

// Returning without the base call keeps the screen open when the user does not confirm. The
// hand-over to the batch screen sets its flag beforehand and so closes without the question.
void frmTransmittalReport::done(int result)
{
    if (!m_closingToBatchScreen && !heldGrid::closingConfirmed())
        return;
    ui::Form::done(result);
}

bool frmTransmittalReport::eventFilter(QObject *watched, QEvent *event)
{
    // Once enterAdds reports the key as handled, the base class is not asked, so the same key
    // press does not also count as ordinary input.
    return heldGrid::enterAdds(watched, event, txtAdmNum, [this] { cmdAdd_Click(); }) ||
           ui::Form::eventFilter(watched, event);
}

// ---- generation ------------------------------------------------------------------------------

bool frmTransmittalReport::patientTypeCheck()
{
    // Only the in-patient and out-patient choices are tested; under the others mixed rows pass.
    // One row of the wrong kind is enough to stop the run, and both generate methods ask this
    // before they write anything.
    if (optAll[1]->isChecked()) {
        CheckIDNum(QStringLiteral("1"));
        if (m_hasOutPatientRows) {
            ui::msgBox(QStringLiteral("Data entered does not match"));
            return false;
        }
    } else if (optAll[2]->isChecked()) {
        CheckIDNum(QStringLiteral("2"));
        if (m_hasInPatientRows) {
            ui::msgBox(QStringLiteral("Data entered does not match"));
            return false;
        }
    }
    return true;
}

QStringList frmTransmittalReport::heldRows() const
{
    return heldGrid::ids(flexMSHEntry);
}

// Collects the choices for both kinds of letter. A tentative one goes without number, patient type
// and tracking flag, and is marked as not refiled even when Refiled is ticked.
QVariantMap frmTransmittalReport::letterRequest(const QStringList &ids, const QString &number, bool tentative)
{
    LetterChoices choices;
    // The count comes from the ids given, not from the grid, so claims left out of a run are not
    // counted in its letter.
    choices.count = transmittal::patientCount(ids, checkedIndex(grpAll));
    choices.cancerChoice = transmittalFrames::letterBatchChoice(OptCancer);
    choices.caseTypeName = cmbType->currentText().trimmed();
    choices.hemo = chkHemo->isChecked();
    choices.voluntary = chkVoluntary->isChecked();
    choices.outright = chkOutRight->isChecked();
    // value(0) gives an empty string for an empty list, where an index access would be out of
    // range.
    choices.firstAdmission = ids.value(0);
    choices.userID = userCode();
    choices.dateSigned = dpTransDate->date().toString(DateFormat);
    choices.direct = chkDirect->isChecked();
    choices.refiled = !tentative && chkRefiled->isChecked();
    if (!tentative) {
        choices.transmittalNum = number.trimmed();
        choices.patientType = QString::number(patientType());
        choices.trackingNumber = chkEClaims->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return transmittal::letterRequest(choices);
}

// Checks the grid, stores the run in one save, and then either hands over to the batch screen or
// prints the letter. The questions are asked before the save and the notice about left-out claims
// comes after it, so none of these messages waits on the user while the transaction is open.
void frmTransmittalReport::cmdGenerate_Click()
{
    const QString client = app::clientCode();
    const QString user = userCode();
    const QString date = dpTransDate->date().toString(DateFormat);
    const bool refiled = chkRefiled->isChecked();
    if (!patientTypeCheck())
        return;
    QString runNumber;
    const bool severalNumbers = CheckTransmittalNum() > 1;
    bool numberingAgreed = false;
    // Asked only for a shown batch whose column 4 is empty throughout. A run therefore does not
    // both create a number on agreement and reuse the batch's own.
    if (m_batchStatus.isEmpty() && !CheckRow())
        numberingAgreed =
            ui::msgBox(QStringLiteral("Do you want to create Transmittal Number?"), ui::YesNo) == ui::Answer::Yes;
    if (!ThereAreEntries()) {
        ui::msgBox(QStringLiteral("There are not entries."), ui::Information, Message);
        txtAdmNum->setFocus();
        optTransType_Click(m_listMode);
        return;
    }
    if (!usesCaseTypes(client))
        BenefitTypes::instance().Load(memberCode());
    // FJXQW stays on this screen even when the date carries several numbers, and goes on to the
    // letter.
    const bool handOver = severalNumbers && client != FJXQW;
    const int type = patientType();
    const QString batchLetter = tagBatchLetter();
    QString letterNumber;
    // What the run draws inside its transaction is the screen's only once the commit went through:
    // a run that fails leaves the index number as it was, so the next run draws again.
    QString indexNumber = m_batchIndexNumber;
    QString lastFound;
    // The claims' tags, numbers, index numbers and log rows are written together or not at all. A
    // claim that another workstation has transmitted, numbered or taken back since this grid listed
    // it keeps what it has; what the run stored is what the grid lists, so a Delete in the same
    // sitting is not refused.
    const tq::ListedClaims::Written run = m_listed.save(
        cn(), heldRows(), refiled,
        [&](const QStringList &ids) {
            // A number is drawn only for a run that writes it on a claim, so no number is used up
            // by a run that numbers nothing; the draw commits with the run.
            const bool numbersClaims = m_batchStatus == QLatin1String("NEW") || (numberingAgreed && !handOver);
            // The ids given here are those still as listed. If other workstations changed them
            // all, the list is empty and nothing is drawn.
            if (numbersClaims && !ids.isEmpty())
                runNumber = TransNumber();
            // One index number serves the whole run. A number kept from an earlier run is used
            // again, so several runs before the form is next loaded can share it.
            if (app::hospital().IsAllowIndexNumber && indexNumber.isEmpty() && !ids.isEmpty())
                indexNumber = GetNewIndexNumber();
            // Taken once, before the loop writes anything, so the same rule holds for each claim
            // of the run.
            const bool fromShownBatch = m_batchStatus.isEmpty() && CheckRow();
            if (fromShownBatch) {
                // Claims above the first numbered one take the first number found further down.
                for (const QString &id : ids) {
                    const QString n = tq::storedNumber(cn(), id, false);
                    if (!n.isEmpty()) {
                        lastFound = n;
                        break;
                    }
                }
            }
            for (const QString &id : ids) {
                tq::tagTransmittal(cn(), id, user, date, refiled, type, batchLetter);
                // For a shown batch that is handed over, the tag is the only thing written per
                // claim. Number, index number and log row are skipped, as the numbers are
                // allocated on the batch screen.
                if (m_batchStatus.isEmpty() && severalNumbers && client != FJXQW)
                    continue;
                if (m_batchStatus == QLatin1String("NEW")) {
                    tq::writeNumber(cn(), id, refiled, runNumber);
                } else if (fromShownBatch) {
                    // A claim keeps its own number, and one without takes the last number seen
                    // above it. With Refiled off and stored numbers none, 7, none, 9, the search
                    // above starts lastFound at 7, so the claims end as 7, 7, 7, 9.
                    const QString own = tq::storedNumber(cn(), id, false);
                    if (!own.isEmpty())
                        lastFound = own;
                    runNumber = lastFound;
                    if (own.isEmpty())
                        tq::writeNumber(cn(), id, refiled, runNumber);
                } else if (numberingAgreed) {
                    tq::writeNumber(cn(), id, refiled, runNumber);
                }
                if (app::hospital().IsAllowIndexNumber)
                    tq::writeIndexNumber(cn(), id, indexNumber);
                // Overwritten for each claim, so the letter carries the number of the last one: 9
                // in the example above.
                letterNumber = runNumber;
                tq::logTransmittal(cn(), id, user, date, refiled, type);
            }
        },
        [&] { ClaimInfo::instance().TransmittalRun(user, date); });
    // From here on only the claims the run stored count. The letter is made from them, so it can
    // cover fewer claims than the grid showed.
    const QStringList &ids = run.unchanged;
    const QStringList &leftOut = run.changed;
    m_batchIndexNumber = indexNumber;
    if (!leftOut.isEmpty())
        ui::msgBox(leftOutMessage(leftOut), ui::Information, Message);
    // Nothing was stored, so there is neither a hand-over nor a letter; the reload shows the
    // claims as they now are.
    if (ids.isEmpty()) {
        optTransType_Click(m_listMode);
        return;
    }
    if (handOver) {
        handOff();
        return;
    }
    // For TQRW the typed number replaces the drawn one on the letter only; what the run wrote on
    // the claims stays.
    if (client == TQRW) {
        frmTransmittalNumEntry &entry = ui::single<frmTransmittalNumEntry>();
        ui::showModal(entry);
        letterNumber = entry.TransmittalNum();
    }
    printLetter(letterRequest(ids, letterNumber, false), user, date, ids, dpTransDate->date());
    // The reload also takes a new reading of the claims into m_listed, on which the next Delete or
    // Generate depends.
    optTransType_Click(m_listMode);
}

// Passes this screen's choices to the batch screen as named parameters. CaseType and MedicType
// carry the zero-based position, not the one-based memberCode: the third item goes over as 2.
// BatchType is the letter the claims were tagged with, not the one used for listing.
void frmTransmittalReport::handOff()
{
    QVariantMap p;
    if (usesCaseTypes(app::clientCode())) {
        p[QStringLiteral("CaseType")] = cmbType->currentIndex();
        p[QStringLiteral("CaseTypeName")] = cmbType->currentText();
    } else {
        p[QStringLiteral("MedicType")] = cmbType->currentIndex();
        p[QStringLiteral("TransMemType")] = transMemberType();
    }
    p[QStringLiteral("TransDate")] = dpTransDate->date();
    p[QStringLiteral("PatientType")] = patientType();
    p[QStringLiteral("BatchType")] = tagBatchLetter();
    p[QStringLiteral("DirectFile")] = chkDirect->isChecked() ? 1 : 0;
    p[QStringLiteral("OutRightDeduction")] = chkOutRight->isChecked();
    p[QStringLiteral("Refiled")] = chkRefiled->isChecked() ? 1 : 0;
    // Has to be set before close(), because done() asks for confirmation without it and a refusal
    // would leave this screen open behind the next.
    m_closingToBatchScreen = true;
    close();
    screenRequests::open({screens::frmTransmittalByBatch, p});
}

// Shows the letter for the claims in the grid without keeping the result: they are tagged and
// logged, the letter is opened, and the tags are then taken back. No transmittal number or index
// number is drawn, so a tentative run uses none up.
void frmTransmittalReport::cmdGenerateNew_Click()
{
    if (!patientTypeCheck())
        return;
    if (!ThereAreEntries()) {
        ui::msgBox(QStringLiteral("There are not entries."), ui::Information, Message);
        txtAdmNum->setFocus();
        return;
    }
    const QString client = app::clientCode();
    if (!usesCaseTypes(client))
        BenefitTypes::instance().Load(memberCode());
    const QString user = userCode();
    const QString date = dpTransDate->date().toString(DateFormat);
    const bool refiled = chkRefiled->isChecked();
    const int type = patientType();
    const QString batchLetter = tagBatchLetter();
    // Read once, so the letter covers exactly the claims that were tagged.
    const QStringList ids = heldRows();

    // What the run changes is recorded with its tags and given back once the letter has closed;
    // a run whose program ends while the letter is open is given back by the next program that
    // starts or opens a transmittal screen (abandonedRuns.h).
    tq::TentativeRun run(cn());
    run.tagAndLog({user, refiled, dpTransDate->date(), type, batchLetter}, ids,
                  [&] { ClaimInfo::instance().TransmittalRun(user, date); });
    screenRequests::open({screens::frmView, letterRequest(ids, QString(), true)});
    ClaimInfo::instance().TransmittalRun(user, date);
    run.giveBack();
}
