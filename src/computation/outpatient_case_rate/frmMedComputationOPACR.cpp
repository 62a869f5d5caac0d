#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_case_rate/saveRules.h"
#include "computation/outpatient_case_rate/outpatientQueries.h"
#include "computation/outpatient_case_rate/outpatientRules.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/packages/maskBoxes.h"
#include "computation/outpatient_shared/ceilings.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/outpatient_shared/visitHeader.h"
#include "computation/outpatient_shared/visitNotices.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;

namespace {

const QString Title = QStringLiteral("MESSAGE");
const QString F9 = QStringLiteral("#########0.00");
const QString F8 = QStringLiteral("########0.00");
const QString EndorsedText =
    QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
                   "permission from TUGL to Adjust the Account.");
const QString Outpatient = QStringLiteral("OUTPATIENT");

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

QRect tw(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

void moveTop(QWidget *w, int top)
{
    w->move(w->x(), px(top));
}

QString employee()
{
    return app::hasSession() ? app::session().EmployeeCode() : QString();
}

Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::leadingAmount(text));
}

void status(const QString &text)
{
    screenRequests::open({screens::frmSolvanta_Status, {{QStringLiteral("Text"), text}}, false});
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// Clears the status panel however the save ends.
struct StatusReset
{
    ~StatusReset() { status(QString()); }
};

} // namespace

frmMedComputationOPACR::frmMedComputationOPACR(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setEscapeCloses(false);
    buildControls();
    registerCaseRateOpener(Outpatient, this);
}

frmMedComputationOPACR::~frmMedComputationOPACR()
{
    registerCaseRateOpener(Outpatient, nullptr);
}

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOPACR::buildControls()
{
    body = m_header.build(this);
    (new QLabel(QStringLiteral("Z-Benefit"), m_header.patientFrame))->setGeometry(tw(120, 990, 1050, 300));
    cmbzbenefit = ui::make<QComboBox>(m_header.patientFrame, QStringLiteral("cmbzbenefit"));
    cmbzbenefit->setGeometry(tw(1200, 960, 2900, 330));

    Frame4 = ui::make<QGroupBox>(body, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(60, 1950, 1500, 700));
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(90, 270, 650, 285));
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(750, 270, 700, 285));

    for (int i = 0; i < 6; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide();
    fraCompute[4]->hide();
    fraCompute[2]->setTitle(QStringLiteral("Ty&pe"));
    fraCompute[2]->setGeometry(tw(1620, 1950, 1900, 700));
    cmbType = ui::make<QComboBox>(fraCompute[2], QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 270, 1720, 330));
    cmbType->installEventFilter(this);

    Frame5 = ui::make<QGroupBox>(body, QStringLiteral("Frame5"), QStringLiteral("Cataract "));
    Frame5->setGeometry(tw(3580, 1950, 1500, 700));
    optCataract[0] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[0]->setGeometry(tw(90, 270, 700, 285));
    optCataract[1] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[1]->setGeometry(tw(800, 270, 650, 285));

    Frame7 = ui::make<QGroupBox>(body, QStringLiteral("Frame7"));
    Frame7->setGeometry(tw(5140, 1950, 2600, 700));
    cmdManual = ui::make<QPushButton>(Frame7, QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(90, 200, 1720, 420));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(60, 8040, 1880, 285));

    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 2700, 2300, 680));
    m_caseType.build(fraCompute[0]);

    fraCompute[5]->setTitle(QStringLiteral("Case Rate"));
    fraCompute[5]->setGeometry(tw(2420, 2700, 5320, 680));
    // the case-rate lists lie in the caption-less frame under "Case Rate"; the look-up picks
    fraCompute[3]->setGeometry(tw(2420, 2700, 5320, 680));
    fraCompute[3]->hide();
    const char *slotCaptions[] = {"First : ", "Second : "};
    const char *listCaptions[] = {"1st Case Rate : ", "2nd Case Rate : "};
    for (int k = 0; k < 2; ++k) {
        (new QLabel(QString::fromLatin1(slotCaptions[k]), fraCompute[5]))
            ->setGeometry(tw(90, 200 + k * 240, 1000, 240));
        lblCaseRates[size_t(k)] =
            ui::make<QLabel>(fraCompute[5], QStringLiteral("lblCaseRates(%1)").arg(k), QStringLiteral("NONE"));
        lblCaseRates[size_t(k)]->setGeometry(tw(1100, 200 + k * 240, 3550, 240));
        lblCaseRates[size_t(k)]->setCursor(Qt::PointingHandCursor);
        lblCaseRates[size_t(k)]->installEventFilter(this);
        cmdLookPackage[size_t(k)] =
            ui::make<QPushButton>(fraCompute[5], QStringLiteral("cmdLookPackage(%1)").arg(k), QStringLiteral("..."));
        cmdLookPackage[size_t(k)]->setGeometry(tw(4740, 195 + k * 240, 480, 240));
        (new QLabel(QString::fromLatin1(listCaptions[k]), fraCompute[3]))
            ->setGeometry(tw(90, 210 + k * 225, 1200, 225));
        cmbPackage[size_t(k)] = ui::make<QComboBox>(fraCompute[3], QStringLiteral("cmbPackage(%1)").arg(k));
        cmbPackage[size_t(k)]->setGeometry(tw(1300, 195 + k * 225, 2600, 225));
    }
    optCataract[2] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(2)"), QStringLiteral("No"));
    optCataract[2]->setGeometry(tw(4000, 210, 600, 225));
    optCataract[3] = ui::make<QRadioButton>(fraCompute[3], QStringLiteral("optCataract(3)"), QStringLiteral("Yes"));
    optCataract[3]->setGeometry(tw(4600, 210, 600, 225));

    fraDescription = ui::make<QGroupBox>(body, QStringLiteral("fraDescription"));
    fraDescription->setGeometry(tw(6990, 2700, 5000, 680));
    lblDescription = ui::make<QLabel>(fraDescription, QStringLiteral("lblDescription"));
    lblDescription->setGeometry(tw(90, 90, 3900, 540));
    lblDescription->setWordWrap(true);
    cmdHide = ui::make<QPushButton>(fraDescription, QStringLiteral("cmdHide"), QStringLiteral("close"));
    cmdHide->setGeometry(tw(4080, 180, 800, 330));
    fraDescription->hide();

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 3420, 7680, 2000));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, 7440, 1650));
    for (int i = 0; i < 3; ++i) {
        txtHidePackage[size_t(i)] =
            ui::make<QLineEdit>(Frame2, QStringLiteral("txtHidePackage(%1)").arg(i), QStringLiteral("0.00"));
        txtHidePackage[size_t(i)]->setReadOnly(true);
        txtHidePackage[size_t(i)]->setAlignment(Qt::AlignRight);
        txtHidePackage[size_t(i)]->hide();
    }

    m_doctors.build(body, 5460, 1940, this);

    const auto button = [this](QPushButton *&b, const char *name, const char *caption, int left, int top) {
        b = ui::make<QPushButton>(body, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(left, top, 1420, 435));
    };
    button(cmdRecompute, "cmdRecompute", "&Recompute", 1980, 7440);
    button(cmdSlashing, "cmdSlashing", "Slashing", 3420, 7440);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", 4860, 7440);
    button(cmdCancel, "cmdCancel", "&Close", 6300, 7440);
    button(cmdSave, "cmdSave", "&Save", 1980, 7935);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", 3420, 7935);
    button(cmdDistribute, "cmdDistribute", "&Distribute", 3420, 7935);
    button(cmdCharges, "cmdCharges", "Print &Charges", 4860, 7935);
    button(cmdCalc, "cmdCalc", "Calculator", 6300, 7935);
    cmdSave->setToolTip(QStringLiteral("Save Computation"));
    chkLate = ui::make<QCheckBox>(body, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkLate->setGeometry(tw(60, 7440, 1880, 285));
    chkRecompute = ui::make<QCheckBox>(body, QStringLiteral("chkRecompute"), QStringLiteral("&Recompute"));
    chkRecompute->setGeometry(tw(60, 7740, 1880, 285));

    m_notices.build(body);

    mnuDoctors = new QMenu(this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    outpatient::buildRoleMenu(*mnuDoctors, outpatientRules::roleMenu(), [this](int i) { tagRole(i); });

    // A value the program sets runs the control's handling, and only when it really changes: the
    // toggled and index-changed signals carry exactly that.
    m_caseType.onTicked(this, [this] { caseOption_Click(); });
    connect(cmbType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ui::guard([&] { ChangeCaseType(false); });
    });
    for (int i = 0; i < 4; ++i)
        connect(optCataract[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard([&] { optCataract_Click(i); });
        });
    connect(m_header.forProcessing, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guard([&] { optFP_Click(); });
    });
    for (int k = 0; k < 2; ++k) {
        connect(cmdLookPackage[size_t(k)], &QPushButton::clicked, this,
                [this, k] { ui::guard([&] { cmdLookPackage_Click(k); }); });
        connect(cmbPackage[size_t(k)], &QComboBox::activated, this,
                [this, k](int i) { ui::guard([&] { cmbPackage_Click(k, i); }); });
    }
    connect(cmdHide, &QPushButton::clicked, this, [this] {
        fraDescription->move(px(6990), fraDescription->y());
        fraDescription->hide();
    });
    connect(m_notices.list, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmListOtherHospital, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(geCompute, &ui::GridEntry::validate, this, [this](bool &) { ui::guard([&] { RecapMedAmount(); }); });
    connect(geCompute, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmMedComputationOPACR::ComputeTotals));
    connect(m_doctors.grid, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctor_KeyPress(key); }); });
    connect(m_doctors.grid, &ui::GridEntry::lookupRequest, this,
            ui::slot(this, &frmMedComputationOPACR::geDoctor_LookupRequest));
    connect(m_doctors.grid, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(m_doctors.grid, &ui::GridEntry::currentCellChanged, this,
            ui::slot(this, &frmMedComputationOPACR::geDoctor_CellChanged));
    connect(m_doctors.grid, &ui::GridEntry::focusLost, m_doctors.specialization, &QWidget::hide);
    connect(m_doctors.addButton, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdAdd_Click));
    connect(m_doctors.rvsButton, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdRUV_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdCancel_Click));
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdTentative_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdCharges_Click));
    connect(m_header.medItems, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdMedItems_Click));
    connect(m_header.diagnoses, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(m_header.procedures, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmProcedures, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdSlashing_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdDistribute_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdRecompute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdCalc_Click));
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPACR::cmdManual_Click));
    connect(m_header.creditMemo, &QCheckBox::toggled, this, ui::slot(this, &frmMedComputationOPACR::chkCM_Click));
    connect(chkRecompute, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            blnRecomputeTicked = true;
    });

    // the design's size: both warning strips below the visible area
    body->setGeometry(0, m_header.menuBar->sizeHint().height(), px(7800), px(8840));
    setFixedSize(px(7800), body->y() + px(8840));
}

void frmMedComputationOPACR::layoutGrid()
{
    outpatient::layoutComputeGrid(*geCompute, (px(7440) * ui::TwipsPerPixel - 240) / 6);
}

void frmMedComputationOPACR::InitGridDoctor()
{
    outpatient::initDoctorGrid(*m_doctors.grid, px(7440) * ui::TwipsPerPixel);
}

QString frmMedComputationOPACR::cell(int row, int col) const
{
    return geCompute->cellText(row, col);
}

void frmMedComputationOPACR::setCell(int row, int col, const QString &text)
{
    geCompute->setCellText(row, col, text);
}

Money frmMedComputationOPACR::amountAt(int row, int col) const
{
    return outpatient::cellMoney(cell(row, col));
}

mr::OutPatientRows frmMedComputationOPACR::gridRows() const
{
    return outpatient::readRows(*geCompute);
}

void frmMedComputationOPACR::writeInsurerAndActual(const std::vector<Money> &shares)
{
    outpatient::writeShares(*geCompute, shares);
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOPACR::Form_Load()
{
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();
    const QString id = m_idNum.trimmed();

    // the controls as designed, without running their handling
    {
        QList<QObject *> quiet{cmbType,     m_header.creditMemo,    chkRecompute,       chkLate,
                               chkMaximize, m_header.forProcessing, m_header.receivable};
        for (QRadioButton *o : m_caseType.buttons())
            quiet << o;
        for (QRadioButton *o : optPTB)
            quiet << o;
        for (QRadioButton *o : optCataract)
            quiet << o;
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QObject *o : quiet)
            blockers.push_back(std::make_unique<QSignalBlocker>(o));
        for (QLabel *l : m_header.patientInfo)
            l->clear();
        for (QRadioButton *o : m_caseType.buttons())
            o->setChecked(false);
        for (QRadioButton *o : {m_header.forProcessing, m_header.receivable})
            o->setChecked(false);
        optCataract[0]->setChecked(false);
        optCataract[1]->setChecked(true);
        optCataract[2]->setChecked(true);
        optPTB[1]->setChecked(true);
        cmbType->clear();
        cmbType->setPlaceholderText(QStringLiteral("SSS"));
        for (QCheckBox *c : {m_header.creditMemo, chkRecompute, chkLate, chkMaximize})
            c->setChecked(false);
        m_header.creditMemoNumber->clear();
    }
    for (QLabel *l : {m_doctors.rvs, m_doctors.ruv, m_doctors.amount})
        l->clear();
    for (int k = 0; k < 2; ++k) {
        lblCaseRates[size_t(k)]->setText(QStringLiteral("NONE"));
        m_slot[size_t(k)] = {};
    }
    packages::layMaskBoxes(*geCompute, {txtHidePackage.begin(), txtHidePackage.end()}, 1, 2, false);
    geCompute->setEditable(true);
    m_doctors.grid->setEditable(true);
    fraCompute[0]->setEnabled(true);
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    chkRecompute->setEnabled(true);
    chkLate->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdTentative, cmdCharges, m_header.medItems,
                                                       m_header.diagnoses, m_header.procedures, cmdCancel, cmdCalc,
                                                       cmdLookPackage[0], m_doctors.rvsButton, m_doctors.addButton}) {
        w->setEnabled(true);
        w->show();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, cmdManual, cmdRecompute, cmdLookPackage[1]})
        w->setEnabled(false);
    cmdSlashing->show();
    chkRecompute->show();
    cmdDistribute->setEnabled(false);
    cmdDistribute->hide();
    cmbPackage[1]->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_header.creditMemo, m_header.creditMemoFrame, m_header.processing})
        w->show();
    m_notices.benefits->hide();
    fraDescription->hide();
    m_doctors.specialization->hide();
    moveTop(m_notices.within90Days, 9930);
    moveTop(m_notices.otherHospital, 9480);

    // 1. the screen's values
    blnNoExitPrompt = false;
    blnSavedEntry = false;
    blnRecomputeTicked = false;
    blnStoredFound = false;
    blnFirstCasePass = true;
    blnLoading = true;
    blnCloseAfterSave = true;
    strCurrentCaseType.clear();
    strHospNum.clear();
    m_visitNumber.clear();
    m_visitHospNum.clear();
    dblCM.fill(0);
    intFirstProcMultiplier = intSecondProcMultiplier = 0;

    // 2. the slashing work rows
    outpatient::prepareSlashing(cn, id, cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 5. the bill summary and the grid
    status(QStringLiteral("Loading Automatic Computation..."));
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(cn);
    claim.BillSummary().Open(id, employee());
    layoutGrid();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            setCell(r, c, QString());

    // 6. the visit
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    if (visit.OpenOutPatient(id)) {
        m_header.showVisit(visit);
        strHospNum = visit.HospitalNumber;
        m_visitNumber = visit.IDNumber;
        m_visitHospNum = visit.HospitalNumber;
    }
    const QString shown = m_header.patientInfo[2]->text().trimmed();

    // 7. case rates
    LoadPackageList(0);
    LoadPackage(0, QString::number(mdlMembers::GetPackageID(shown)));
    LoadPackageList(1);
    LoadPackage(1, QString::number(mdlMembers::GetSecondaryPackageID(shown)));
    if (m_slot[0].id != QLatin1String("1")) {
        cmbPackage[1]->setEnabled(true);
        cmdLookPackage[1]->setEnabled(true);
    }

    // 8. membership types
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(cn);
    {
        const QSignalBlocker quiet(cmbType);
        for (int i = 1; i <= types.Types().Count(); ++i)
            cmbType->addItem(types.Types().Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    const int memberType = mdlMembers::GetMemberType(shown);
    if (memberType >= 1 && memberType <= cmbType->count())
        cmbType->setCurrentIndex(memberType - 1); // runs the case-type pass

    // 9. late submission
    blnComputedInBilling = lateSubmission().ComputationInBilling(shown);
    chkLate->setEnabled(!blnComputedInBilling);
    if (!blnComputedInBilling)
        chkLate->setChecked(lateSubmission().IsLate(shown));

    // 10 to 13. the bill and the claimable amounts
    status(QStringLiteral("Computing Actual Charges..."));
    if (claim.BillSummary().Compute(id, employee(), 2)) {
        const BillSummary &bill = claim.BillSummary();
        setCell(1, 1, values::formatMask(bill.Drugs(), F8));
        setCell(2, 1, values::formatMask(bill.XrayLabOthers(), F8));
        setCell(3, 1, values::formatMask(bill.ORFee(), F8));
    }
    for (int r = 1; r <= 3; ++r)
        setCell(r, 4, modTemp::GetTempActualTotal(id, QString::number(r + 1)).value_or(QString()));
    ComputeTotals();

    // 14, 15. the case
    if (!client("TWK"))
        m_caseType.ordinary()->setChecked(true);
    const db::Recordset stored = cn.Call(QStringLiteral("Medic_GetMemberCaseType"), {id});
    if (!stored.Eof()) {
        strCurrentCaseType = stored.text(QStringLiteral("CaseType")).trimmed();
        m_caseType.selectCode(strCurrentCaseType);
        m_header.showStoredMemo(stored, dblCM);
    }

    // 16 to 18
    cmdRecompute->setEnabled(modTemp::HasMenuRight(QStringLiteral("211")));
    status(QString());
    ChangeCaseType(false);

    // 19. doctors
    InitGridDoctor();
    outpatient::loadStoredDoctors(*m_doctors.grid, id);

    // 20, 21
    if (h.isAllowSlashing) {
        if (CheckCompensable() && m_caseType.band() != mr::CaseBand::None) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(true);
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    ComputeTotals();

    // 22 to 25
    LoadAutomaticRUV(id);
    if (!modTemp::HasSavedComputation(id)) {
        // a first computation: the O.R. ceiling follows the RUV just read
        if (const auto rates = loadCeilings()) {
            outpatient::writeOperatingRoomCeiling(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(), false);
            ComputeTotals();
        }
    }
    cmdManual->setVisible(client("TWZ"));
    Frame7->setVisible(client("TWZ"));
    if (GetPTB() == QLatin1String("N"))
        optPTB[0]->setChecked(true);
    else
        optPTB[1]->setChecked(true);
    chkMaximize->setChecked(blnMaximize);
    if (blnCataract) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        optCataract[1]->setChecked(true);
    }

    // 26 to 29
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
    if (client("TWZ")) {
        LoadSavedPackageSplit(id);
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(lblCaseRates[0]->text() != QLatin1String("NONE"));
    } else {
        ShowPackageEditBoxes();
        LoadSavedPackageSplit(id);
    }
    if (!HasSavedComputation(id) && modTemp::GetCFAmount(id) > 0)
        ClearPackageShares();
    if (!client("ZPOF"))
        m_header.hideMemoAndProcessing();
}

bool frmMedComputationOPACR::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // Showing is the screen's first resize: the warning strips take their places.
    if (e->type() == QEvent::Show && !m_idNum.isEmpty())
        ui::guard([this] { placeStrips(); });
    // The first activation comes when the screen shows; later ones when a screen it opened closes
    // (openModal), never after its own message boxes.
    if (e->type() == QEvent::WindowActivate && isVisible() && blnLoading && m_modalDepth == 0)
        ui::guard([this] { activate(); });
    return handled;
}

void frmMedComputationOPACR::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_activating};

    if (!outpatient::continuePast45Days(strHospNum)) {
        blnNoExitPrompt = true;
        reject();
        return;
    }
    if (!blnStoredFound && !blnComputedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!m_doctors.rvs->text().trimmed().isEmpty())
        LoadAutomaticRUV(m_idNum);
    blnLoading = false;
}

screenRequests::Result frmMedComputationOPACR::openModal(screens::Name screen, const QVariantMap &properties)
{
    const screenRequests::Result r = outpatient::openCounted(m_modalDepth, screen, properties);
    if (isVisible())
        activate();
    return r;
}

bool frmMedComputationOPACR::validated(const QString &remarks)
{
    return outpatient::userValidated(remarks, m_modalDepth, [this] {
        if (isVisible())
            activate();
    });
}

// ---- confinement checks ------------------------------------------------------------------------------

bool frmMedComputationOPACR::ComputeOK()
{
    return outpatient::computeOK(m_idNum, false);
}

bool frmMedComputationOPACR::CheckOtherConfinement()
{
    const QDate registered = values::parseDate(m_header.patientInfo[3]->text().trimmed());
    return outpatientQueries::computedVisits(app::cn(), m_visitNumber, m_visitHospNum, registered) > 1;
}

int frmMedComputationOPACR::GetDaysDiffer()
{
    const db::Recordset r =
        app::cn().Call(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), {m_visitHospNum, m_visitNumber});
    return r.Eof() ? 0 : db::toInt(r.Fields(QStringLiteral("DaysDiffer")));
}

void frmMedComputationOPACR::LoadBenefitsList()
{
    outpatient::loadBenefitsList(*m_notices.benefitsGrid, m_visitHospNum, m_visitNumber);
}

void frmMedComputationOPACR::resizeEvent(QResizeEvent *e)
{
    ui::Form::resizeEvent(e);
    if (!isVisible() || m_idNum.isEmpty())
        return;
    ui::guard([this] { placeStrips(); });
    if (packages::maskBoxesShown(*txtHidePackage[0]))
        ShowPackageEditBoxes();
}

void frmMedComputationOPACR::placeStrips()
{
    static bool placing = false;
    if (placing)
        return;
    placing = true;
    struct Reset
    {
        ~Reset() { placing = false; }
    } reset;

    const bool earlier = CheckOtherConfinement();
    const bool other = mdlMembers::HasConfinementInOtherHospital(m_idNum);
    struct Layout
    {
        int height, picture1, picture2, frame2, frame3, row1, row2, recompute, cancel, charges;
    };
    static const Layout L1{9820, 9930, 3420, 3960, 6000, 7980, 8475, 8280, 7980, 8505};
    static const Layout L2{10360, 3420, 3960, 4420, 6460, 8440, 8935, 8740, 8440, 8935};
    static const Layout L3{9240, 9930, 9480, 3420, 5460, 7440, 7935, 7740, 7440, 7935};
    static const Layout L4{9840, 3930, 9480, 4420, 6420, 8400, 8895, 8700, 8385, 8895};
    const Layout *l = nullptr;
    if (earlier && other) {
        if (GetDaysDiffer() > 90) {
            l = &L1;
        } else {
            LoadBenefitsList();
            l = &L2;
        }
    } else if (earlier) {
        if (GetDaysDiffer() > 90) {
            l = &L3;
        } else {
            LoadBenefitsList();
            l = &L4;
        }
    } else if (other) {
        l = &L1;
    } else {
        return;
    }
    moveTop(m_notices.within90Days, l->picture1);
    moveTop(m_notices.otherHospital, l->picture2);
    moveTop(Frame2, l->frame2);
    moveTop(m_doctors.frame, l->frame3);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, cmdPrint34, cmdRecompute, chkLate})
        moveTop(w, l->row1);
    moveTop(cmdCancel, l->cancel);
    for (QWidget *w : {cmdSave, cmdTentative, cmdCalc, cmdDistribute})
        moveTop(w, l->row2);
    moveTop(cmdCharges, l->charges);
    moveTop(chkRecompute, l->recompute);
    moveTop(chkMaximize, l->recompute + 300);
    // the screen's height as the layout gives it, less the title bar the design counts
    const int client = px(l->height - 400);
    body->resize(body->width(), client);
    setFixedSize(width(), body->y() + client);
}

// ---- case type ---------------------------------------------------------------------------------------

QString frmMedComputationOPACR::GetCase() const
{
    return m_caseType.code();
}

void frmMedComputationOPACR::caseOption_Click()
{
    ChangeCaseType(false);
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void frmMedComputationOPACR::ChangeCaseType(bool blnRoomOnly)
{
    geCompute->setCol(1);
    const bool fresh = outpatient::loadAmountsForCase(
        {m_idNum, GetCase(), m_caseType.name(), strCurrentCaseType}, blnFirstCasePass, blnStoredFound,
        [this] { LoadTempActualAmount(); }, [this, blnRoomOnly] { LoadTempAmounts(blnRoomOnly); });
    if (fresh)
        for (int r = 1; r <= 3; ++r)
            setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F9));
    geCompute->totalColumn(1, 4, 1);
    // the other columns' totals follow the amounts just written
    geCompute->totalColumn(2, 4, 4);
}

// ---- ceilings and the grid ---------------------------------------------------------------------------

std::optional<mr::RateSet> frmMedComputationOPACR::loadCeilings()
{
    return outpatient::scheduleCeilings(m_caseType.band(), m_header.patientInfo[2]->text(),
                                        m_header.patientInfo[3]->text());
}

void frmMedComputationOPACR::LoadTempAmounts(bool blnRoomOnly)
{
    const auto rates = loadCeilings();
    if (!rates)
        return;
    status(QStringLiteral("Computing Solvanta Deduction..."));
    if (!blnRoomOnly) {
        outpatient::writeScheduleCeilings(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(), false);
    }
    status(QString());
}

void frmMedComputationOPACR::LoadTempActualAmount()
{
    const ClaimActual &a = ClaimInfo::instance().Charges().Actual();
    outpatient::showStoredShares(*geCompute, a);
    m_doctors.showRuv(values::formatMask(a.RUV, QStringLiteral("#########")));
    m_doctors.rvs->setText(a.RVSCode);
}

void frmMedComputationOPACR::LoadTypeFixedAmount()
{
    const auto rates = loadCeilings();
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    outpatient::recapAfterSlashing(*geCompute, *rates);
}

void frmMedComputationOPACR::RecapMedAmount()
{
    const auto rates = loadCeilings();
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    outpatient::recapOnLeaving(*geCompute, *rates);
}

void frmMedComputationOPACR::ComputeTotals()
{
    mr::TotalsOptions options;
    options.caseRateChosen = m_slot[0].id != QLatin1String("1");
    options.patientFollowsInsurer = app::hospital().isAllowPatientAutomaticCompute;
    outpatient::computeTotals(*geCompute, options);
}

void frmMedComputationOPACR::RefreshGrid()
{
    geCompute->viewport()->update();
}

bool frmMedComputationOPACR::CheckCompensable()
{
    return computationQueries::checkCompensable(app::cn(), m_header.patientInfo[2]->text().trimmed(), employee());
}

bool frmMedComputationOPACR::CheckisDistribute()
{
    return outpatientQueries::slashingDistributed(app::cn(), m_idNum);
}

QString frmMedComputationOPACR::GetPTB()
{
    const outpatientQueries::StoredAnswers a = outpatientQueries::storedAnswers(app::cn(), m_idNum);
    blnMaximize = a.maximize;
    blnCataract = a.cataract;
    return a.isPTB;
}

void frmMedComputationOPACR::chkCM_Click()
{
    if (!m_header.creditMemo->isChecked()) {
        dblCM.fill(0);
        m_header.creditMemoNumber->clear();
        m_header.creditMemoFrame->setEnabled(false);
        return;
    }
    if (blnLoading) {
        blnLoading = false;
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), ui::YesNo | ui::Question,
                   Title) != ui::Answer::Yes) {
        m_header.creditMemo->setChecked(false);
        return;
    }
    dblCM = outpatient::applyCreditMemo(*geCompute, *m_doctors.grid);
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    m_header.creditMemoNumber->setFocus();
}

void frmMedComputationOPACR::cmdRecompute_Click()
{
    if (!validated(QStringLiteral("Computation - Recompute")))
        return;
    app::cn().Call(QStringLiteral("Medic_ReSlashing"), {m_header.patientInfo[2]->text().trimmed()});
    ui::msgBox(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::OKOnly | ui::Information,
               QStringLiteral("Message"));
    close();
}

void frmMedComputationOPACR::optFP_Click()
{
    if (blnComputedInBilling)
        return;
    outpatient::copyInsurerToActual(*geCompute);
}

void frmMedComputationOPACR::optCataract_Click(int)
{
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

// ---- slashing and the tentative Part 3 and 4 ---------------------------------------------------------

void frmMedComputationOPACR::cmdSlashing_Click()
{
    const app::HospitalSettings &h = app::hospital();
    const QString shown = m_header.patientInfo[2]->text().trimmed();
    cmdPrint34->setEnabled(true);
    if (h.SlashingForm != QLatin1String("2"))
        cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    if (m_caseType.band() != mr::CaseBand::None)
        strCurrentCaseType = GetCase();
    if (h.SlashingForm != QLatin1String("2") && cmbType->currentIndex() < 0 && cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
    const outpatient::SlashingRequest q =
        outpatient::slashingRequest(m_idNum, shown, strCurrentCaseType, chkRecompute->isChecked(),
                                    cmbType->currentIndex(), static_cast<SlashingOpener *>(this));
    if (outpatient::slashingChanged(openModal(q.screen, q.properties))) {
        outpatient::fillClaimable(*geCompute, m_idNum);
        LoadTypeFixedAmount();
        ComputeTotals();
    }
}

void frmMedComputationOPACR::DumpTentativeActual()
{
    outpatient::dumpTentativeActual(*geCompute, m_idNum, m_visitHospNum, GetCase(), m_doctors.rvs->text(),
                                    m_doctors.ruv->text());
    if (client("TWZ"))
        computationQueries::markTentative(app::cn(), m_idNum, employee(), QString::number(cmbType->currentIndex() + 1),
                                          chkMaximize->isChecked());
}

void frmMedComputationOPACR::openView(const QVariantMap &properties)
{
    openModal(screens::frmView, properties);
}

void frmMedComputationOPACR::cmdTentative_Click()
{
    blnCloseAfterSave = false;
    DumpTentativeActual();
    openView(outpatient::deductionReport(m_idNum, m_header.patientInfo[0]->text(), 44));
}

// ---- case rates --------------------------------------------------------------------------------------

QString frmMedComputationOPACR::caseRateCaption(int slot) const
{
    return lblCaseRates[size_t(slot ? 1 : 0)]->text();
}

void frmMedComputationOPACR::setCaseRateCaption(int slot, const QString &caption)
{
    lblCaseRates[size_t(slot ? 1 : 0)]->setText(caption);
}

void frmMedComputationOPACR::setLookPackageEnabled(int slot, bool enabled)
{
    cmdLookPackage[size_t(slot ? 1 : 0)]->setEnabled(enabled);
}

void frmMedComputationOPACR::LoadPackageList(int slot)
{
    const QSignalBlocker quiet(cmbPackage[size_t(slot)]);
    cmbPackage[size_t(slot)]->clear();
    m_packages[size_t(slot)] = computationQueries::caseRateList(app::cn(), slot == 1);
    for (const auto &p : m_packages[size_t(slot)])
        cmbPackage[size_t(slot)]->addItem(p.name);
}

void frmMedComputationOPACR::LoadPackage(int slot, const QString &packageId)
{
    // the first slot restores a first case rate only; the second restores any active case rate
    const auto p = slot == 0 ? computationQueries::caseRate(app::cn(), packageId)
                             : outpatientQueries::activeCaseRate(app::cn(), packageId);
    if (!p) {
        lblCaseRates[size_t(slot)]->setText(QStringLiteral("NONE"));
        return;
    }
    m_slot[size_t(slot)] = *p;
    lblCaseRates[size_t(slot)]->setText(p->name);
    for (int i = 0; i < int(m_packages[size_t(slot)].size()); ++i)
        if (m_packages[size_t(slot)][size_t(i)].id == p->id) {
            const QSignalBlocker quiet(cmbPackage[size_t(slot)]);
            cmbPackage[size_t(slot)]->setCurrentIndex(i);
        }
}

double frmMedComputationOPACR::GetCaseRateAmount(int slot)
{
    const QString empty = QStringLiteral("1~1");
    const QString own = m_slot[size_t(slot ? 1 : 0)].id + QStringLiteral("~") +
                        QString::number(slot == 0 ? intFirstProcMultiplier : intSecondProcMultiplier);
    return mr::slotAmount(computationQueries::caseRateAmounts(app::cn(), slot == 0 ? own : empty,
                                                              slot == 0 ? empty : own, categoryBills()))
        .toDouble();
}

mr::CategoryAmounts frmMedComputationOPACR::categoryBills() const
{
    // rows 1 to 3 are drugs, others and O.R.; there is no room and board
    mr::CategoryAmounts bill{};
    for (int r = 1; r <= 3; ++r)
        bill[size_t(r + 1)] = amountAt(r, 1);
    return bill;
}

void frmMedComputationOPACR::SpreadPackageAmount()
{
    std::vector<Money> bills;
    for (int r = 1; r <= 3; ++r)
        bills.push_back(amountAt(r, 1));
    bool found = false;
    const mr::CaseRateAmounts a = computationQueries::caseRateAmounts(
        app::cn(), m_slot[0].id + QStringLiteral("~") + QString::number(intFirstProcMultiplier),
        m_slot[1].id + QStringLiteral("~") + QString::number(intSecondProcMultiplier), categoryBills(), &found);
    const Money hospital = found ? a.amount - a.pf : Money{};
    const std::array<Money, 3> amounts{a.categories[mr::Drugs], a.categories[mr::Others],
                                       a.categories[mr::OperatingRoom]};
    writeInsurerAndActual(mr::packageSplit(hospital, found, amounts, bills).shares);
    ComputeTotals();
}

void frmMedComputationOPACR::ClearPackageShares()
{
    for (int r = 1; r <= 4; ++r)
        setCell(r, 3, cell(r, 1));
    for (int r = 1; r <= 3; ++r) {
        setCell(r, 2, QStringLiteral("0.00"));
        setCell(r, 4, QStringLiteral("0.00"));
    }
    ComputeTotals();
}

void frmMedComputationOPACR::ShowPackageEditBoxes()
{
    geCompute->setCol(2);
    const bool show = m_slot[0].id != QLatin1String("1");
    if (show)
        geCompute->setRow(3); // the grid is left on the last box's row
    packages::layMaskBoxes(*geCompute, {txtHidePackage.begin(), txtHidePackage.end()}, 1, 2, show);
}

bool frmMedComputationOPACR::HasSavedComputation(const QString &idNum)
{
    return modTemp::HasSavedComputation(idNum.trimmed());
}

void frmMedComputationOPACR::LoadSavedPackageSplit(const QString &idNum)
{
    outpatientQueries::StoredSplit split;
    if (!outpatientQueries::storedSplit(app::cn(), idNum, split))
        return;
    const Money amounts[] = {split.drugs, split.others, split.operatingRoom};
    for (int r = 1; r <= 3; ++r) {
        setCell(r, 2, values::formatMask(amounts[r - 1], F8));
        setCell(r, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(r + 1)).value_or(QString()));
    }
}

bool frmMedComputationOPACR::visitAfterBenefits()
{
    const QDateTime registered = mdlMembers::parseDateTimeText(mdlMembers::GetAdmissionDate(m_idNum));
    return registered > app::hospital().BenefitsImplementationDate;
}

void frmMedComputationOPACR::noCaseRate()
{
    if (client("TWZ") && modTemp::GetCFAmount(m_idNum) > 0)
        ClearPackageShares();
    fraCompute[0]->setEnabled(true);
    LoadSavedPackageSplit(m_idNum);
}

void frmMedComputationOPACR::ComputePackage(int slot, const QString &value)
{
    const int k = slot == 0 ? 0 : 1;
    m_slot[size_t(k)].id = QString::number(qint64(values::val(value)) + 1);
    for (const PackageRow &p : m_packages[size_t(k)])
        if (p.id == m_slot[size_t(k)].id) {
            m_slot[size_t(k)].name = p.name;
            m_slot[size_t(k)].slashing = p.slashing;
        }
    m_slot[size_t(k)].hospitalAmount = values::plainNumber(GetCaseRateAmount(k));
    if (visitAfterBenefits()) {
        if (m_slot[size_t(k)].id != QLatin1String("1")) {
            fraCompute[0]->setEnabled(false);
            if (client("TWZ")) {
                ClearPackageShares();
            } else {
                ShowPackageEditBoxes();
                SpreadPackageAmount();
            }
        } else {
            noCaseRate();
        }
        ComputeTotals();
    }
    if (client("TWZ")) {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    } else if (!client("ZPOF")) {
        cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
    if (k == 0)
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
}

void frmMedComputationOPACR::cmbPackage_Click(int slot, int index)
{
    if (index < 0 || index >= int(m_packages[size_t(slot)].size()))
        return;
    m_slot[size_t(slot)] = m_packages[size_t(slot)][size_t(index)];
    ShowPackageEditBoxes();
    if (visitAfterBenefits()) {
        if (m_slot[size_t(slot)].id != QLatin1String("1")) {
            fraCompute[0]->setEnabled(false);
            SpreadPackageAmount();
        } else {
            noCaseRate();
        }
        ComputeTotals();
    }
    if (!client("ZPOF")) {
        const bool slashing = m_slot[size_t(slot)].slashing.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        cmdSlashing->setEnabled(slashing);
        cmdSave->setEnabled(!slashing);
        cmdPrint34->setEnabled(!slashing);
    }
    if (slot == 0) {
        optCataract[index == 6 ? 0 : 1]->setChecked(true);
        cmbPackage[1]->setEnabled(values::val(m_slot[0].id) != 1);
    }
}

void frmMedComputationOPACR::cmdLookPackage_Click(int slot)
{
    openModal(screens::frmLookUp, {{QStringLiteral("strCase"), slot == 0 ? QStringLiteral("1") : QStringLiteral("2")},
                                   {QStringLiteral("strPatType"), Outpatient}});
}

// ---- manual allocation and distribution --------------------------------------------------------------

void frmMedComputationOPACR::cmdManual_Click()
{
    if (computationQueries::endorsement(app::cn(), m_header.patientInfo[2]->text().trimmed()).endorsed) {
        ui::msgBox(EndorsedText, ui::OKOnly | ui::Information, Title);
        return;
    }
    const Money amount = mr::outPatientAllocationAmount(cellMoney(m_slot[0].hospitalAmount),
                                                        cellMoney(m_slot[1].hospitalAmount), amountAt(4, 1));
    QVariantMap p{{QStringLiteral("PackageID"), m_slot[0].id}};
    QString package = lblCaseRates[0]->text();
    if (lblCaseRates[1]->text() != QLatin1String("NONE"))
        p.insert(QStringLiteral("PackageIDSecondary"), m_slot[1].id);
    if (lblCaseRates[1]->text().toUpper() != QLatin1String("NONE"))
        package += QStringLiteral(" and ") + lblCaseRates[1]->text();
    p.insert(QStringLiteral("PackageAmount"), amount.toDouble());
    p.insert(QStringLiteral("Package"), package);
    p.insert(QStringLiteral("PatientType"), Outpatient);
    p.insert(QStringLiteral("IdNum"), m_idNum);
    openModal(screens::frmManualComputation, p);
    SpreadAllocatedAmount();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmMedComputationOPACR::SpreadAllocatedAmount()
{
    const Money allocated = outpatientQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    std::vector<Money> bills;
    Money billed;
    for (int r = 1; r <= 3; ++r) {
        bills.push_back(amountAt(r, 1));
        billed += bills.back();
    }
    if (billed == Money{}) {
        // nothing to share by: the insurer cells stay and the actual cells take them
        for (int r = 1; r <= 3; ++r)
            setCell(r, 4, values::formatMask(amountAt(r, 2), F8));
    } else {
        writeInsurerAndActual(mr::spreadFollowingRows(allocated, bills).shares);
    }
    ComputeTotals();
}

void frmMedComputationOPACR::cmdDistribute_Click()
{
    blnCloseAfterSave = false;
    Save(); // a refused save still distributes what is stored; an error stops here
    openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}

// ---- prints ------------------------------------------------------------------------------------------

void frmMedComputationOPACR::cmdPrint34_Click()
{
    if (!validated(QStringLiteral("OP Computation - Print Part 2 and 3")))
        return;
    blnCloseAfterSave = false;
    Save(); // a refused save still prints what is stored; an error stops here
    QVariantMap p = outpatient::deductionReport(m_idNum, m_header.patientInfo[0]->text(), 0);
    status(QStringLiteral("Generating Report"));
    const outpatientRules::ReportChoice choice = outpatientRules::part34Report(
        app::hospital().isAllowDistributeSlashing, app::run().ClientCode, CheckisDistribute(), m_slot[0].id);
    p.insert(QStringLiteral("WhatReport"), choice.report);
    if (choice.reportType)
        p.insert(QStringLiteral("ReportType"), *choice.reportType);
    openView(p);
    status(QString());
}

void frmMedComputationOPACR::cmdCharges_Click()
{
    outpatient::gatherCharges(m_idNum);
    status(QStringLiteral("Generating Report"));
    openView({{QStringLiteral("WhatReport"), 1},
              {QStringLiteral("IdNum"), m_idNum},
              {QStringLiteral("UserID"), employee()}});
    status(QString());
}

void frmMedComputationOPACR::cmdMedItems_Click()
{
    status(QStringLiteral("Generating Report"));
    openView({{QStringLiteral("WhatReport"), 66},
              {QStringLiteral("UserID"), employee()},
              {QStringLiteral("IdNum"), m_idNum},
              {QStringLiteral("PatientName"), m_header.patientInfo[0]->text()}});
    status(QString());
}

// ---- doctors -----------------------------------------------------------------------------------------

void frmMedComputationOPACR::geDoctor_KeyPress(int &key)
{
    outpatient::enterDoctor(*m_doctors.grid, key, m_idNum);
}

void frmMedComputationOPACR::geDoctor_LookupRequest()
{
    outpatient::lookUpDoctor(*m_doctors.grid, m_idNum, true);
    AllocateRvsFees();
}

void frmMedComputationOPACR::geDoctor_CellChanged()
{
    outpatient::showSpecialization(*m_doctors.grid, m_doctors.specialization, m_doctors.specializationText);
}

void frmMedComputationOPACR::geDoctor_MouseDown(int button)
{
    if (button != 2)
        return;
    const int row = m_doctors.grid->Row();
    if (row < 1 || m_doctors.grid->cellText(row, 1).trimmed().isEmpty())
        return;
    outpatient::checkRole(*mnuDoctors, outpatientRules::roleMenu(), m_doctors.grid->cellText(row, 4));
    mnuDoctors->exec(QCursor::pos());
    AllocateRvsFees();
    outpatient::copyInsurerIntoZeroActual(*m_doctors.grid, row);
}

bool frmMedComputationOPACR::FindDoctorRole(const QString &role, int row) const
{
    for (int i = 1; i < m_doctors.grid->Rows(); ++i)
        if (i != row && m_doctors.grid->cellText(i, 4).trimmed() == role)
            return true;
    return false;
}

void frmMedComputationOPACR::tagRole(int entry)
{
    outpatient::tagRole(*m_doctors.grid, outpatientRules::roleMenu()[size_t(entry)], m_doctors.ruv->text());
}

void frmMedComputationOPACR::cmdAdd_Click()
{
    outpatient::addDoctorRow(*m_doctors.grid);
}

void frmMedComputationOPACR::cmdRUV_Click()
{
    m_doctors.rvs->clear();
    m_doctors.showRuv(QString());
    const screenRequests::Result r = openModal(screens::frmRVS, {});
    m_doctors.rvs->setText(r.values.value(QStringLiteral("RVSCode")).toString() + QStringLiteral(" "));
    m_doctors.showRuv(values::plainNumber(r.values.value(QStringLiteral("RVSPoints")).toDouble()) +
                      QStringLiteral(" "));
    AllocateRvsFees();
}

bool frmMedComputationOPACR::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    if (r.Eof())
        return false;
    m_doctors.rvs->setText(r.text(QStringLiteral("code")) + QStringLiteral(" "));
    m_doctors.showRuv(r.text(QStringLiteral("Unit")) + QStringLiteral(" "));
    AllocateRvsFees();
    return true;
}

void frmMedComputationOPACR::AllocateRvsFees()
{
    outpatient::allocateRvsFees(*m_doctors.grid, m_doctors.ruv->text());
}

// ---- save --------------------------------------------------------------------------------------------

void frmMedComputationOPACR::cmdSave_Click()
{
    Save();
}

bool frmMedComputationOPACR::Save()
{
    const app::HospitalSettings &h = app::hospital();
    const QString id = m_idNum;
    const QString shown = m_header.patientInfo[2]->text().trimmed();

    // 1, 2
    if (!validated(QStringLiteral("OP Computation - Save")))
        return false;
    outpatient::SaveRequest q;
    q.claimCode =
        outpatientRules::hospitalClaimCode(h.isAllowLateSubmission, chkLate->isChecked(), optPTB[1]->isChecked());

    // 3. the log line, written on its own; 4. an endorsed account is not adjusted
    outpatient::writeSaveLog(id, blnRecomputeTicked);
    if (outpatient::refusedAsEndorsed(shown) || !outpatient::gridAmountsValid(*geCompute))
        return false;

    // 5 to 18 in one transaction: a failure anywhere leaves the stored computation as it was
    status(QStringLiteral("Saving Solvanta Computations..."));
    StatusReset clearStatus;
    q.idNum = id;
    q.shown = shown;
    q.visitNumber = m_visitNumber;
    q.visitHospNum = m_visitHospNum;
    q.rows = gridRows();
    q.ruv = values::val(m_doctors.ruv->text().trimmed());
    q.rvsCode = m_doctors.rvs->text();
    q.hospitalClaim = optPTB[1]->isChecked();
    if (h.isAllowMaximize)
        q.maximize = chkMaximize->isChecked();
    q.cataract = optCataract[0]->isChecked();
    q.firstPackage = m_slot[0].id;
    q.secondPackage = m_slot[1].id;
    q.caseCode = GetCase();
    q.memberTypeIndex = cmbType->currentIndex();
    q.creditMemo = m_header.creditMemo->isChecked();
    q.creditMemoAmounts = dblCM;
    q.creditMemoNumber = m_header.creditMemoNumber->text();
    q.late = chkLate->isChecked();
    q.doctors = outpatient::readDoctors(*m_doctors.grid);
    outpatient::storeComputation(q);
    blnSavedEntry = true;

    // 19
    blnNoExitPrompt = true;
    if (blnCloseAfterSave)
        accept();
    blnCloseAfterSave = true;
    return true;
}

// ---- keys and closing --------------------------------------------------------------------------------

void frmMedComputationOPACR::cmdCalc_Click()
{
    outpatient::startCalculator();
}

void frmMedComputationOPACR::cmdCancel_Click()
{
    close();
}

void frmMedComputationOPACR::done(int result)
{
    if (!blnNoExitPrompt &&
        ui::msgBox(QStringLiteral("Are you sure to exit this window?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void frmMedComputationOPACR::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

bool frmMedComputationOPACR::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return outpatient::membershipComboKey(static_cast<QKeyEvent *>(event), true,
                                              [this](QKeyEvent *e) { keyPressEvent(e); });
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_doctors.rvs) {
            ui::guard([this] { m_doctors.askClearRvs(); });
            return true;
        }
        for (int k = 0; k < 2; ++k)
            if (watched == lblCaseRates[size_t(k)]) {
                fraDescription->move(px(30), fraDescription->y());
                lblDescription->setText(lblCaseRates[size_t(k)]->text());
                fraDescription->show();
                fraDescription->raise();
                return true;
            }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmMedComputationOPACR::keyPressEvent(QKeyEvent *event)
{
    if (!outpatient::screenKey(this, event->key(), {cmdPrint34, cmdSave, cmdCancel, cmdSlashing}))
        ui::Form::keyPressEvent(event);
}
