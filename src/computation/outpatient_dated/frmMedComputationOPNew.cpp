#include "computation/outpatient_dated/frmMedComputationOPNew.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/inpatient_case_rate/computationQueries.h"
#include "computation/outpatient_case_rate/outpatientQueries.h"
#include "computation/outpatient_case_rate/outpatientRules.h"
#include "computation/outpatient_shared/caseType.h"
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
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;
using outpatient::employee;
using outpatient::status;

namespace {

const QString Title = QStringLiteral("MESSAGE");
const QString Outpatient = QStringLiteral("OUTPATIENT");
constexpr int GridWidth = 7440; // both grids, twips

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

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

// The grid's inner width divided by 6, halves to the even number.
int columnWidth()
{
    const int width = px(GridWidth) * ui::TwipsPerPixel - 240;
    const int whole = width / 6;
    const int rest = width % 6;
    if (rest * 2 > 6 || (rest * 2 == 6 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

} // namespace

frmMedComputationOPNew::frmMedComputationOPNew(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setEscapeCloses(false);
    buildControls();
    connectControls();
}

frmMedComputationOPNew::~frmMedComputationOPNew() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOPNew::buildControls()
{
    body = m_header.build(this);
    m_header.receivable->setToolTip(QStringLiteral("Solvanta Receivable"));
    m_header.forProcessing->setToolTip(QStringLiteral("For Processing only"));
    cmbzbenefit = ui::make<QComboBox>(m_header.patientFrame, QStringLiteral("cmbzbenefit"));
    cmbzbenefit->hide();

    Frame4 = ui::make<QGroupBox>(body, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(60, 1950, 1500, 700));
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(90, 270, 650, 285));
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(750, 270, 700, 285));

    for (int i = 0; i < 4; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide();
    fraCompute[2]->setTitle(QStringLiteral("Ty&pe"));
    fraCompute[2]->setGeometry(tw(1620, 1950, 2600, 700));
    cmbType = ui::make<QComboBox>(fraCompute[2], QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 270, 2420, 330));
    cmbType->installEventFilter(this);

    // the Cataract frame stays hidden; the package choice and a saved answer set it
    Frame5 = ui::make<QGroupBox>(body, QStringLiteral("Frame5"), QStringLiteral("Cataract "));
    Frame5->setGeometry(tw(4280, 1950, 1500, 700));
    optCataract[0] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[0]->setGeometry(tw(90, 270, 700, 285));
    optCataract[1] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[1]->setGeometry(tw(800, 270, 650, 285));
    Frame5->hide();

    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 2700, 2300, 680));
    m_caseType.build(fraCompute[0]);

    // the package block
    fraCompute[3]->setTitle(QStringLiteral("Package"));
    fraCompute[3]->setGeometry(tw(2420, 2700, 5320, 680));
    cmbPackage = ui::make<QComboBox>(fraCompute[3], QStringLiteral("cmbPackage"));
    cmbPackage->setGeometry(tw(90, 250, 3000, 330));
    lblCaseRates = ui::make<QLabel>(fraCompute[3], QStringLiteral("lblCaseRates"), QStringLiteral("Case Rate"));
    lblCaseRates->setGeometry(tw(3150, 210, 960, 230));
    (new QLabel(QStringLiteral("/"), fraCompute[3]))->setGeometry(tw(3150, 440, 100, 230));
    lblZBenefits = ui::make<QLabel>(fraCompute[3], QStringLiteral("lblZBenefits"), QStringLiteral("Z-Benefit"));
    lblZBenefits->setGeometry(tw(3260, 440, 900, 230));
    cmdManual = ui::make<QPushButton>(fraCompute[3], QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    cmdManual->setGeometry(tw(4100, 200, 1150, 420));

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 3420, 7680, 2000));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, GridWidth, 1650));
    m_packages.attach(geCompute, cmbPackage, lblCaseRates, lblZBenefits);
    m_packages.createEditBoxes(Frame2);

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
    chkPTB = ui::make<QCheckBox>(body, QStringLiteral("chkPTB"), QStringLiteral("&PTB"));
    chkPTB->setGeometry(tw(1020, 7740, 900, 285));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(60, 8040, 1880, 285));

    m_notices.build(body);

    mnuDoctors = new QMenu(this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    outpatient::buildRoleMenu(*mnuDoctors, outpatient::roleMenuWithoutOwnRowTest(), [this](int i) { tagRole(i); });

    // the compact layout until the notices are placed
    body->setGeometry(0, m_header.menuBar->sizeHint().height(), px(7800), px(9240 - 400));
    setFixedSize(px(7800), body->y() + px(9240 - 400));
}

void frmMedComputationOPNew::connectControls()
{
    // A value the program sets runs the control's handling, and only when it really changes: the
    // toggled and index-changed signals carry exactly that.
    m_caseType.onTicked(this, [this] { caseOption_Click(); });
    connect(cmbType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ui::guard([&] { ChangeCaseType(false); });
    });
    for (QRadioButton *o : optCataract)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guard([&] { optCataract_Click(); });
        });
    connect(m_header.forProcessing, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guard([&] { optFP_Click(); });
    });
    connect(cmbPackage, &QComboBox::activated, this, [this](int i) { ui::guard([&] { cmbpackage_Click(i); }); });
    connect(m_notices.list, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmListOtherHospital, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(geCompute, &ui::GridEntry::validate, this, [this](bool &) { ui::guard([&] { RecapMedAmount(); }); });
    connect(geCompute, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmMedComputationOPNew::ComputeTotals));
    connect(m_doctors.grid, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { outpatient::enterDoctor(*m_doctors.grid, key, m_idNum); }); });
    connect(m_doctors.grid, &ui::GridEntry::lookupRequest, this, [this] {
        ui::guard([&] {
            // the look-up leaves the Actual column as it is
            outpatient::lookUpDoctor(*m_doctors.grid, m_idNum, false);
            AllocateRvsFees();
        });
    });
    connect(m_doctors.grid, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(m_doctors.grid, &ui::GridEntry::currentCellChanged, this, [this] {
        ui::guard([&] {
            outpatient::showSpecialization(*m_doctors.grid, m_doctors.specialization, m_doctors.specializationText);
        });
    });
    connect(m_doctors.grid, &ui::GridEntry::focusLost, m_doctors.specialization, &QWidget::hide);
    connect(m_doctors.addButton, &QPushButton::clicked, this,
            [this] { ui::guard([&] { outpatient::addDoctorRow(*m_doctors.grid); }); });
    connect(m_doctors.rvsButton, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdRUV_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdTentative_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdCharges_Click));
    connect(m_header.medItems, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdMedItems_Click));
    connect(m_header.diagnoses, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(m_header.procedures, &QPushButton::clicked, this, [this] {
        ui::guard([&] { openModal(screens::frmProcedures, {{QStringLiteral("IdNum"), m_idNum}}); });
    });
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdSlashing_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdDistribute_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdRecompute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::guard([] { outpatient::startCalculator(); }); });
    connect(cmdManual, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOPNew::cmdManual_Click));
    connect(m_header.creditMemo, &QCheckBox::toggled, this, ui::slot(this, &frmMedComputationOPNew::chkCM_Click));
    connect(chkRecompute, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            blnRefreshSlashedItems = true;
    });
}

QString frmMedComputationOPNew::cell(int row, int col) const
{
    return geCompute->cellText(row, col);
}

void frmMedComputationOPNew::setCell(int row, int col, const QString &text)
{
    geCompute->setCellText(row, col, text);
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOPNew::Form_Load()
{
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();
    const QString id = m_idNum.trimmed();

    // the controls as designed, without running their handling
    {
        QList<QObject *> quiet{cmbType, m_header.creditMemo,    chkRecompute,       chkLate, chkMaximize,
                               chkPTB,  m_header.forProcessing, m_header.receivable};
        for (QRadioButton *o : m_caseType.buttons())
            quiet << o;
        for (QRadioButton *o : {optPTB[0], optPTB[1], optCataract[0], optCataract[1]})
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
        optCataract[1]->setChecked(true);
        optPTB[1]->setChecked(true);
        cmbType->clear();
        for (QCheckBox *c : {m_header.creditMemo, chkRecompute, chkLate, chkMaximize, chkPTB})
            c->setChecked(false);
        m_header.creditMemoNumber->clear();
    }
    for (QLabel *l : {m_doctors.rvs, m_doctors.ruv, m_doctors.amount})
        l->clear();
    m_packages.reset();
    geCompute->setEditable(true);
    m_doctors.grid->setEditable(true);
    fraCompute[0]->setEnabled(true);
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    chkRecompute->setEnabled(true);
    chkLate->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdTentative, cmdCharges, m_header.medItems, m_header.diagnoses,
                                                       m_header.procedures, cmdCancel, cmdCalc, m_doctors.rvsButton,
                                                       m_doctors.addButton}) {
        w->setEnabled(true);
        w->show();
    }
    // Save and Part 3 and 4 wait for the slashing check below
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdSlashing, cmdManual, cmdRecompute,
                                                       cmdDistribute, chkPTB})
        w->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{cmdSave, cmdPrint34, cmdSlashing, chkRecompute, m_header.creditMemo,
                                          m_header.creditMemoFrame, m_header.processing})
        w->show();
    cmdDistribute->hide();
    chkPTB->hide();
    chkMaximize->hide();
    m_notices.benefits->hide();
    m_doctors.specialization->hide();
    moveTop(m_notices.within90Days, 9930);
    moveTop(m_notices.otherHospital, 9480);

    // 1. the screen's values
    blnExitWithoutAsking = false;
    blnSavedEntry = false;
    blnRefreshSlashedItems = false;
    blnSavedComputationFound = false;
    blnFirstCaseTypeChange = true;
    blnLoadingCreditMemo = true;
    blnCloseAfterSave = true;
    blnSavedMaximize = blnSavedCataract = false;
    m_activatedOnce = false;
    strSavedCaseType.clear();
    strVisitHospNum.clear();
    m_visitNumber.clear();
    dblCM.fill(0);

    // 2. the slashing work rows
    outpatient::prepareSlashing(cn, id, cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 5. the bill summary and the grid
    status(QStringLiteral("Loading Automatic Computation..."));
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(cn);
    claim.BillSummary().Open(id, employee());
    outpatient::layoutComputeGrid(*geCompute, columnWidth());
    geCompute->setScrollBars(0);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            setCell(r, c, QString());

    // 6. the visit
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    if (visit.OpenOutPatient(id)) {
        m_header.showVisit(visit);
        strVisitHospNum = visit.HospitalNumber;
        m_visitNumber = visit.IDNumber;
    }
    const QString shown = m_header.patientInfo[2]->text().trimmed();

    // 7, 8. packages
    LoadPackageList();
    LoadPackage(QString::number(mdlMembers::GetPackageID(shown)));

    // 9. membership types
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
        cmbType->setCurrentIndex(memberType - 1); // runs the case-type change

    // 10. late submission
    blnComputedInBilling = lateSubmission().ComputationInBilling(shown);
    chkLate->setEnabled(!blnComputedInBilling);
    if (!blnComputedInBilling)
        chkLate->setChecked(lateSubmission().IsLate(shown));

    // 11 to 14. the bill and the claimable amounts
    status(QStringLiteral("Computing Actual Charges..."));
    if (claim.BillSummary().Compute(id, employee(), 2)) {
        const BillSummary &bill = claim.BillSummary();
        const QString f8 = QStringLiteral("########0.00");
        setCell(1, 1, values::formatMask(bill.Drugs(), f8));
        setCell(2, 1, values::formatMask(bill.XrayLabOthers(), f8));
        setCell(3, 1, values::formatMask(bill.ORFee(), f8));
    }
    outpatient::fillClaimable(*geCompute, id);
    ComputeTotals();

    // 15, 16. the case and the credit memo
    if (!client("TWK"))
        m_caseType.ordinary()->setChecked(true);
    const db::Recordset stored = cn.Call(QStringLiteral("Medic_GetMemberCaseType"), {id});
    if (!stored.Eof()) {
        strSavedCaseType = stored.text(QStringLiteral("CaseType")).trimmed();
        m_caseType.selectCode(strSavedCaseType);
        m_header.showStoredMemo(stored, dblCM);
    }

    // 17 to 19
    cmdRecompute->setEnabled(modTemp::HasMenuRight(QStringLiteral("211")));
    status(QString());
    ChangeCaseType(false);

    // 20. doctors
    outpatient::initDoctorGrid(*m_doctors.grid, px(GridWidth) * ui::TwipsPerPixel);
    m_doctors.grid->setScrollBars(2);
    outpatient::loadStoredDoctors(*m_doctors.grid, id);

    // 21, 22. buttons by slashing
    if (h.isAllowSlashing) {
        if (CheckCompensable() && m_caseType.band() != mr::CaseBand::None) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(true);
            cmdDistribute->setEnabled(true);
        }
        if (!mdlMembers::CheckPTB(shown))
            chkPTB->setEnabled(true);
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    ComputeTotals();

    // 23 to 29
    LoadAutomaticRUV(id);
    if (!modTemp::HasSavedComputation(id)) {
        // a first computation: the O.R. ceiling follows the RUV just read
        if (const auto rates = loadCeilings()) {
            outpatient::writeOperatingRoomCeiling(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(), true);
            ComputeTotals();
        }
    }
    cmdManual->setVisible(client("TWZ"));
    if (GetPTB() == QLatin1String("N"))
        optPTB[0]->setChecked(true);
    else
        optPTB[1]->setChecked(true);
    chkMaximize->setChecked(blnSavedMaximize);
    if (blnSavedCataract) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        optCataract[1]->setChecked(true);
    }
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
    chkMaximize->setVisible(h.isAllowMaximize);

    // 30 to 32. the package's shares
    if (client("ZQ")) {
        ShowPackageEditBoxes();
        SpreadPackageAmount();
    }
    if (client("TWZ")) {
        LoadSavedPackageSplit(id);
        const bool slashing = packages::truth(m_packages.current().slashing);
        cmdSlashing->setEnabled(slashing);
        cmdManual->setEnabled(!slashing);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    }
    if (!HasSavedComputation(id) && modTemp::GetCFAmount(id) > 0)
        ClearPackageShares();

    // 33
    if (!client("ZPOF"))
        m_header.hideMemoAndProcessing();
}

bool frmMedComputationOPNew::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // Showing is the screen's first resize: the notices take their places.
    if (e->type() == QEvent::Show && !m_idNum.isEmpty())
        ui::guard([this] { placeStrips(); });
    // The first activation comes when the screen shows; later ones when a screen it opened closes
    // (openModal), never after its own message boxes.
    if (e->type() == QEvent::WindowActivate && isVisible() && !m_activatedOnce && m_modalDepth == 0) {
        m_activatedOnce = true;
        ui::guard([this] { activate(); });
    }
    return handled;
}

void frmMedComputationOPNew::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_activating};

    if (!outpatient::continuePast45Days(strVisitHospNum)) {
        blnExitWithoutAsking = true;
        reject();
        return;
    }
    if (!blnSavedComputationFound && !blnComputedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!m_doctors.rvs->text().trimmed().isEmpty())
        LoadAutomaticRUV(m_idNum);
    blnLoadingCreditMemo = false;
}

screenRequests::Result frmMedComputationOPNew::openModal(screens::Name screen, const QVariantMap &properties)
{
    const screenRequests::Result r = outpatient::openCounted(m_modalDepth, screen, properties);
    if (isVisible())
        activate();
    return r;
}

bool frmMedComputationOPNew::validated(const QString &remarks)
{
    return outpatient::userValidated(remarks, m_modalDepth, [this] {
        if (isVisible())
            activate();
    });
}

// ---- checks and history ------------------------------------------------------------------------------

bool frmMedComputationOPNew::ComputeOK()
{
    return outpatient::computeOK(m_idNum, true);
}

bool frmMedComputationOPNew::CheckCompensable()
{
    return computationQueries::checkCompensable(app::cn(), m_header.patientInfo[2]->text().trimmed(), employee());
}

bool frmMedComputationOPNew::CheckisDistribute()
{
    return outpatientQueries::slashingDistributed(app::cn(), m_idNum);
}

QString frmMedComputationOPNew::GetPTB()
{
    const outpatientQueries::StoredAnswers a = outpatientQueries::storedAnswers(app::cn(), m_idNum.trimmed());
    blnSavedMaximize = a.maximize;
    blnSavedCataract = a.cataract;
    return a.isPTB;
}

bool frmMedComputationOPNew::CheckOtherConfinement()
{
    const QDate registered = values::parseDate(m_header.patientInfo[3]->text().trimmed());
    return outpatientQueries::computedVisits(app::cn(), m_visitNumber, strVisitHospNum, registered) > 1;
}

int frmMedComputationOPNew::GetDaysDiffer()
{
    const db::Recordset r =
        app::cn().Call(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), {strVisitHospNum, m_visitNumber});
    return r.Eof() ? 0 : db::toInt(r.Fields(QStringLiteral("DaysDiffer")));
}

void frmMedComputationOPNew::LoadBenefitsList()
{
    outpatient::loadBenefitsList(*m_notices.benefitsGrid, strVisitHospNum, m_visitNumber);
}

void frmMedComputationOPNew::resizeEvent(QResizeEvent *e)
{
    ui::Form::resizeEvent(e);
    if (!isVisible() || m_idNum.isEmpty())
        return;
    ui::guard([this] { placeStrips(); });
    if (m_packages.editBoxesShown())
        ShowPackageEditBoxes();
}

void frmMedComputationOPNew::placeStrips()
{
    static bool placing = false;
    if (placing)
        return;
    placing = true;
    struct Reset
    {
        ~Reset() { placing = false; }
    } reset;

    struct Layout
    {
        int height, frame2, frame3, row1, row2, charges, boxes;
    };
    static const Layout Compact{9240, 3420, 5460, 7440, 7935, 7935, 7740};
    static const Layout Middle{9820, 3960, 6000, 7980, 8475, 8505, 8280};
    static const Layout Tall{10360, 4420, 6460, 8440, 8935, 8935, 8740};

    const bool earlier = CheckOtherConfinement();
    const bool within90 = earlier && GetDaysDiffer() <= 90;
    const bool other = mdlMembers::HasConfinementInOtherHospital(m_idNum);
    const Layout *l = &Compact;
    int picture1 = 9930, picture2 = 9480;
    if (within90)
        LoadBenefitsList();
    if (within90 && other) {
        l = &Tall;
        picture1 = 3420;
        picture2 = 3960;
    } else if (within90) {
        l = &Middle;
        picture1 = 3420;
    } else if (other) {
        l = &Middle;
        picture2 = 3420;
    }
    moveTop(m_notices.within90Days, picture1);
    moveTop(m_notices.otherHospital, picture2);
    moveTop(Frame2, l->frame2);
    moveTop(m_doctors.frame, l->frame3);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, cmdPrint34, cmdRecompute, cmdCancel, chkLate})
        moveTop(w, l->row1);
    for (QWidget *w : {cmdSave, cmdTentative, cmdCalc, cmdDistribute})
        moveTop(w, l->row2);
    moveTop(cmdCharges, l->charges);
    moveTop(chkRecompute, l->boxes);
    moveTop(chkPTB, l->boxes);
    moveTop(chkMaximize, l->boxes + 300);
    // the screen's height as the layout gives it, less the title bar the design counts
    const int height = px(l->height - 400);
    body->resize(body->width(), height);
    setFixedSize(width(), body->y() + height);
}

// ---- case type, ceilings and totals ------------------------------------------------------------------

QString frmMedComputationOPNew::GetCase() const
{
    return m_caseType.code();
}

void frmMedComputationOPNew::caseOption_Click()
{
    ChangeCaseType(false);
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void frmMedComputationOPNew::ChangeCaseType(bool blnRoomOnly)
{
    geCompute->setCol(1);
    const bool fresh = outpatient::loadAmountsForCase(
        {m_idNum, GetCase(), m_caseType.name(), strSavedCaseType}, blnFirstCaseTypeChange, blnSavedComputationFound,
        [this] { LoadTempActualAmount(); }, [this, blnRoomOnly] { LoadTempAmounts(blnRoomOnly); });
    if (fresh)
        outpatient::writePatientShares(*geCompute);
    geCompute->totalColumn(1, outpatient::TotalRow, 1);
    ComputeTotals();
}

std::optional<mr::RateSet> frmMedComputationOPNew::loadCeilings()
{
    return outpatient::scheduleCeilings(m_caseType.band(), m_header.patientInfo[2]->text(),
                                        m_header.patientInfo[3]->text());
}

void frmMedComputationOPNew::LoadTempAmounts(bool blnRoomOnly)
{
    const auto rates = loadCeilings();
    if (!rates)
        return;
    status(QStringLiteral("Computing Solvanta Deduction..."));
    if (!blnRoomOnly) {
        outpatient::writeScheduleCeilings(*geCompute, *rates, m_caseType.band(), m_doctors.ruv->text(), true);
    }
    status(QString());
}

void frmMedComputationOPNew::LoadTempActualAmount()
{
    const ClaimActual &a = ClaimInfo::instance().Charges().Actual();
    outpatient::showStoredShares(*geCompute, a);
    m_doctors.showRuv(values::formatMask(a.RUV, QStringLiteral("#########")));
    m_doctors.rvs->setText(a.RVSCode);
}

void frmMedComputationOPNew::LoadTypeFixedAmount()
{
    const auto rates = loadCeilings();
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    outpatient::recapAfterSlashing(*geCompute, *rates);
}

void frmMedComputationOPNew::RecapMedAmount()
{
    const auto rates = loadCeilings();
    if (!rates || m_caseType.band() == mr::CaseBand::None)
        return;
    outpatient::recapOnLeaving(*geCompute, *rates);
}

void frmMedComputationOPNew::ComputeTotals()
{
    mr::TotalsOptions options;
    options.caseRateChosen = m_packages.chosen();
    options.patientFollowsInsurer = app::hospital().isAllowPatientAutomaticCompute;
    outpatient::computeTotals(*geCompute, options);
}

void frmMedComputationOPNew::RefreshGrid()
{
    geCompute->viewport()->update();
}

void frmMedComputationOPNew::optFP_Click()
{
    if (!blnComputedInBilling)
        outpatient::copyInsurerToActual(*geCompute);
}

void frmMedComputationOPNew::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

// ---- packages ----------------------------------------------------------------------------------------

void frmMedComputationOPNew::LoadPackageList()
{
    m_packages.loadList(app::cn(), true);
}

void frmMedComputationOPNew::LoadPackage(const QString &packageId)
{
    m_packages.load(app::cn(), packageId);
}

void frmMedComputationOPNew::cmbpackage_Click(int index)
{
    m_packages.picked(index, {m_idNum, fraCompute[0], optCataract[0], optCataract[1], cmdSlashing, cmdManual, cmdSave,
                              cmdPrint34, [this] { SpreadPackageAmount(); }, [this] { ClearPackageShares(); },
                              [this] { ComputeTotals(); }});
}

void frmMedComputationOPNew::SpreadPackageAmount()
{
    // a package without a row spreads 0; an empty bill takes no share
    const auto amounts = packageQueries::packageAmounts(app::cn(), m_packages.current().id);
    if (m_packages.spread(amounts ? amounts->hospitalPart : Money{}, mr::SpreadRetry::FollowingRows, 1))
        ComputeTotals();
}

void frmMedComputationOPNew::SpreadCompensableTotal()
{
    const Money allocated = outpatientQueries::allocatedTotal(app::cn(), m_idNum.trimmed());
    // nothing to spread over: the insurer's shares stand and become the claimable amounts
    if (!m_packages.spread(allocated, mr::SpreadRetry::FollowingRows, 1))
        m_packages.copyInsurerToActual(1);
    ComputeTotals();
}

void frmMedComputationOPNew::ClearPackageShares()
{
    m_packages.clearShares(1);
    ComputeTotals();
}

void frmMedComputationOPNew::ShowPackageEditBoxes()
{
    m_packages.placeEditBoxes();
}

bool frmMedComputationOPNew::HasSavedComputation(const QString &idNum)
{
    return modTemp::HasSavedComputation(idNum.trimmed());
}

void frmMedComputationOPNew::LoadSavedPackageSplit(const QString &idNum)
{
    m_packages.loadSavedSplit(app::cn(), idNum);
}

void frmMedComputationOPNew::cmdManual_Click()
{
    if (computationQueries::endorsement(app::cn(), m_header.patientInfo[2]->text().trimmed()).endorsed) {
        ui::msgBox(QStringLiteral("You cannot make any adjustments in this account because its already been "
                                  "endorsed. Kindly asked permission from TUGL to Adjust the Account."),
                   ui::OKOnly | ui::Information, Title);
        return;
    }
    const Money package = Money::fromDouble(values::leadingAmount(m_packages.current().hospitalAmount));
    const Money bill = outpatient::cellMoney(cell(outpatient::TotalRow, 1));
    openModal(screens::frmManualComputation,
              {{QStringLiteral("PackageID"), m_packages.current().id},
               {QStringLiteral("PackageAmount"), (bill < package ? bill : package).toDouble()},
               {QStringLiteral("Package"), m_packages.currentText()},
               {QStringLiteral("PatientType"), Outpatient},
               {QStringLiteral("IdNum"), m_idNum}});
    SpreadCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
}

// ---- doctors -----------------------------------------------------------------------------------------

void frmMedComputationOPNew::geDoctor_MouseDown(int button)
{
    if (button != 2)
        return;
    const int row = m_doctors.grid->Row();
    if (row < 1 || m_doctors.grid->cellText(row, 1).trimmed().isEmpty())
        return;
    outpatient::checkRole(*mnuDoctors, outpatient::roleMenuWithoutOwnRowTest(), m_doctors.grid->cellText(row, 4));
    mnuDoctors->exec(QCursor::pos());
    AllocateRvsFees();
    outpatient::copyInsurerIntoZeroActual(*m_doctors.grid, row);
}

void frmMedComputationOPNew::tagRole(int entry)
{
    outpatient::tagRole(*m_doctors.grid, outpatient::roleMenuWithoutOwnRowTest()[size_t(entry)], m_doctors.ruv->text());
}

void frmMedComputationOPNew::AllocateRvsFees()
{
    outpatient::allocateRvsFees(*m_doctors.grid, m_doctors.ruv->text());
}

void frmMedComputationOPNew::cmdRUV_Click()
{
    m_doctors.rvs->clear();
    m_doctors.showRuv(QString());
    const screenRequests::Result r = openModal(screens::frmRVS, {});
    m_doctors.rvs->setText(QStringLiteral(" ") + r.values.value(QStringLiteral("RVSCode")).toString());
    m_doctors.showRuv(QStringLiteral(" ") +
                      values::plainNumber(r.values.value(QStringLiteral("RVSPoints")).toDouble()));
    AllocateRvsFees();
}

bool frmMedComputationOPNew::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    if (r.Eof())
        return false;
    m_doctors.rvs->setText(QStringLiteral(" ") + r.text(QStringLiteral("code")));
    m_doctors.showRuv(QStringLiteral(" ") + r.text(QStringLiteral("Unit")));
    AllocateRvsFees();
    return true;
}

// ---- slashing, distribution, recompute and credit memo -----------------------------------------------

void frmMedComputationOPNew::cmdSlashing_Click()
{
    const app::HospitalSettings &h = app::hospital();
    const QString shown = m_header.patientInfo[2]->text().trimmed();
    cmdPrint34->setEnabled(true);
    if (h.SlashingForm != QLatin1String("2"))
        cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    if (m_caseType.band() != mr::CaseBand::None)
        strSavedCaseType = GetCase();
    if (h.SlashingForm != QLatin1String("2") && cmbType->currentIndex() < 0 && cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
    const outpatient::SlashingRequest q =
        outpatient::slashingRequest(m_idNum, shown, strSavedCaseType, chkRecompute->isChecked(),
                                    cmbType->currentIndex(), static_cast<SlashingOpener *>(this));
    if (outpatient::slashingChanged(openModal(q.screen, q.properties))) {
        outpatient::fillClaimable(*geCompute, m_idNum);
        LoadTypeFixedAmount();
        ComputeTotals();
    }
}

void frmMedComputationOPNew::cmdDistribute_Click()
{
    blnCloseAfterSave = false;
    Save(); // a refused save still distributes what is stored; an error stops here
    openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}

void frmMedComputationOPNew::cmdRecompute_Click()
{
    if (!validated(QStringLiteral("Computation - Recompute")))
        return;
    app::cn().Call(QStringLiteral("Medic_ReSlashing"), {m_header.patientInfo[2]->text().trimmed()});
    ui::msgBox(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::OKOnly | ui::Information,
               QStringLiteral("Message"));
    close();
}

void frmMedComputationOPNew::chkCM_Click()
{
    if (!m_header.creditMemo->isChecked()) {
        dblCM.fill(0);
        m_header.creditMemoNumber->clear();
        m_header.creditMemoFrame->setEnabled(false);
        return;
    }
    if (blnLoadingCreditMemo) {
        blnLoadingCreditMemo = false;
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), ui::YesNo | ui::Question,
                   Title) != ui::Answer::Yes) {
        m_header.creditMemo->setChecked(false);
        return;
    }
    const std::array<double, 4> memo = outpatient::applyCreditMemo(*geCompute, *m_doctors.grid);
    for (size_t k = 1; k < 4; ++k) // room and board keeps its amount
        dblCM[k] = memo[k];
    m_header.creditMemoFrame->setEnabled(true);
    m_header.creditMemoNumber->setEnabled(true);
    m_header.creditMemoNumber->setFocus();
}

// ---- prints ------------------------------------------------------------------------------------------

void frmMedComputationOPNew::DumpTentativeActual()
{
    outpatient::dumpTentativeActual(*geCompute, m_idNum, strVisitHospNum, GetCase(), m_doctors.rvs->text(),
                                    m_doctors.ruv->text());
    if (client("TWZ"))
        computationQueries::markTentative(app::cn(), m_idNum, employee(), QString::number(cmbType->currentIndex() + 1),
                                          chkMaximize->isChecked());
}

void frmMedComputationOPNew::cmdTentative_Click()
{
    blnCloseAfterSave = false;
    DumpTentativeActual();
    openModal(screens::frmView, outpatient::deductionReport(m_idNum, m_header.patientInfo[0]->text(), 44));
}

int frmMedComputationOPNew::part34Report()
{
    return app::hospital().isAllowDistributeSlashing && CheckisDistribute() ? 61 : 2;
}

void frmMedComputationOPNew::cmdPrint34_Click()
{
    if (!validated(QStringLiteral("OP Computation - Print Part 2 and 3")))
        return;
    blnCloseAfterSave = false;
    Save(); // a refused save still prints what is stored; an error stops here
    const QVariantMap request = outpatient::deductionReport(m_idNum, m_header.patientInfo[0]->text(), part34Report());
    status(QStringLiteral("Generating Report"));
    outpatient::StatusReset clear;
    openModal(screens::frmView, request);
}

void frmMedComputationOPNew::cmdCharges_Click()
{
    outpatient::gatherCharges(m_idNum);
    status(QStringLiteral("Generating Report"));
    outpatient::StatusReset clear;
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 1},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("UserID"), employee()}});
}

void frmMedComputationOPNew::cmdMedItems_Click()
{
    status(QStringLiteral("Generating Report"));
    outpatient::StatusReset clear;
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 66},
                                 {QStringLiteral("UserID"), employee()},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("PatientName"), m_header.patientInfo[0]->text()}});
}

// ---- save --------------------------------------------------------------------------------------------

void frmMedComputationOPNew::cmdSave_Click()
{
    Save();
}

bool frmMedComputationOPNew::Save()
{
    const app::HospitalSettings &h = app::hospital();
    const QString shown = m_header.patientInfo[2]->text().trimmed();

    // 1, 2
    if (!validated(QStringLiteral("OP Computation - Save")))
        return false;
    // 3. the log line, written on its own; 4. an endorsed account is not adjusted
    outpatient::writeSaveLog(m_idNum, blnRefreshSlashedItems);
    if (outpatient::refusedAsEndorsed(shown) || !outpatient::gridAmountsValid(*geCompute))
        return false;

    // 5 to 20 in one transaction: a failure anywhere leaves the stored computation as it was
    status(QStringLiteral("Saving Solvanta Computations..."));
    outpatient::StatusReset clearStatus;
    outpatient::SaveRequest q;
    q.idNum = m_idNum;
    q.shown = shown;
    q.visitNumber = m_visitNumber;
    q.visitHospNum = strVisitHospNum;
    q.rows = outpatient::readRows(*geCompute);
    q.claimCode =
        outpatientRules::hospitalClaimCode(h.isAllowLateSubmission, chkLate->isChecked(), optPTB[1]->isChecked());
    q.ruv = values::val(m_doctors.ruv->text().trimmed());
    q.rvsCode = m_doctors.rvs->text();
    q.hospitalClaim = optPTB[1]->isChecked();
    if (h.isAllowMaximize)
        q.maximize = chkMaximize->isChecked();
    q.cataract = optCataract[0]->isChecked();
    q.firstPackage = m_packages.current().id;
    q.caseCode = GetCase();
    q.memberTypeIndex = cmbType->currentIndex();
    q.creditMemo = m_header.creditMemo->isChecked();
    q.creditMemoAmounts = dblCM;
    q.creditMemoNumber = m_header.creditMemoNumber->text();
    q.late = chkLate->isChecked();
    q.doctors = outpatient::readDoctors(*m_doctors.grid);
    outpatient::storeComputation(q);
    blnSavedEntry = true;

    // 21
    blnExitWithoutAsking = true;
    if (blnCloseAfterSave)
        accept();
    blnCloseAfterSave = true;
    return true;
}

// ---- keys and closing --------------------------------------------------------------------------------

void frmMedComputationOPNew::done(int result)
{
    if (!blnExitWithoutAsking &&
        ui::msgBox(QStringLiteral("Are you sure to exit this window?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void frmMedComputationOPNew::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

bool frmMedComputationOPNew::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return outpatient::membershipComboKey(static_cast<QKeyEvent *>(event), true,
                                              [this](QKeyEvent *e) { keyPressEvent(e); });
    }
    if (watched == m_doctors.rvs && event->type() == QEvent::MouseButtonRelease) {
        ui::guard([this] { m_doctors.askClearRvs(); });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmMedComputationOPNew::keyPressEvent(QKeyEvent *event)
{
    if (!outpatient::screenKey(this, event->key(), {cmdPrint34, cmdSave, cmdCancel, cmdSlashing}))
        ui::Form::keyPressEvent(event);
}
