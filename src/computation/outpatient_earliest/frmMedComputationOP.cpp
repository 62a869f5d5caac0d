#include "computation/outpatient_earliest/frmMedComputationOP.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/core/earliestRates.h"
#include "computation/core/outpatientRules.h"
#include "computation/inpatient_case_rate/computationQueries.h"
#include "computation/inpatient_case_rate/saveRules.h"
#include "computation/inpatient_shared/checks.h"
#include "computation/outpatient_case_rate/outpatientQueries.h"
#include "computation/outpatient_case_rate/outpatientRules.h"
#include "computation/outpatient_earliest/earliestVisitRules.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/doctorPanel.h"
#include "computation/outpatient_shared/saveComputation.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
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
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using values::Money;
namespace mr = moneyRules;
using outpatient::employee;
using outpatient::status;
using outpatient::StatusReset;

namespace {

const QString F9 = QStringLiteral("#########0.00");
const QString F8 = QStringLiteral("########0.00");
const QString F6 = QStringLiteral("######0.00");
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

// A cell as the totals read it: a numeric text (grouping allowed) rounded to two decimals, any other
// text its leading number, an empty one 0.
Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::val(values::formatMaskText(text, F6)));
}

bool client(const char *code)
{
    return app::isClient(QString::fromLatin1(code));
}

} // namespace

frmMedComputationOP::frmMedComputationOP(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setEscapeCloses(false);
    buildControls();
}

frmMedComputationOP::~frmMedComputationOP() = default;

// ---- layout ------------------------------------------------------------------------------------------

void frmMedComputationOP::buildControls()
{
    body = new QWidget(this);

    cmdMedItems = ui::make<QPushButton>(body, QStringLiteral("cmdMedItems"), QStringLiteral("&Solvanta Items"));
    cmdMedItems->setGeometry(tw(4620, 60, 1500, 400));
    cmdDx = ui::make<QPushButton>(body, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    cmdDx->setGeometry(tw(6180, 60, 760, 400));
    cmdOP = ui::make<QPushButton>(body, QStringLiteral("cmdOP"), QStringLiteral("IC&P"));
    cmdOP->setGeometry(tw(6980, 60, 760, 400));

    Frame1 = ui::make<QGroupBox>(body, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    Frame1->setGeometry(tw(60, 510, 7680, 960));
    const char *captions[] = {"Name", "Account #", "Adm. #", "Registered"};
    const int lefts[] = {120, 120, 4560, 4560};
    const int tops[] = {270, 600, 270, 600};
    for (int i = 0; i < 4; ++i) {
        (new QLabel(QString::fromLatin1(captions[i]), Frame1))->setGeometry(tw(lefts[i], tops[i], 1050, 300));
        lblPatInfo[size_t(i)] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[size_t(i)]->setGeometry(tw(lefts[i] + 1080, tops[i], i < 2 ? 3330 : 1980, 300));
        lblPatInfo[size_t(i)]->setFrameShape(QFrame::Panel);
        lblPatInfo[size_t(i)]->setFrameShadow(QFrame::Sunken);
    }

    for (int i = 0; i < 3; ++i)
        fraCompute[size_t(i)] = ui::make<QGroupBox>(body, QStringLiteral("fraCompute(%1)").arg(i));
    fraCompute[1]->hide(); // no confinement days on a visit
    fraCompute[0]->setTitle(QStringLiteral("Case &Type"));
    fraCompute[0]->setGeometry(tw(60, 1980, 2300, 700));
    m_caseType.build(fraCompute[0]);
    fraCompute[2]->setTitle(QStringLiteral("Ty&pe"));
    fraCompute[2]->setGeometry(tw(2420, 1980, 1900, 700));
    cmbType = ui::make<QComboBox>(fraCompute[2], QStringLiteral("cmbType"));
    cmbType->setGeometry(tw(90, 270, 1720, 330));
    cmbType->setPlaceholderText(QStringLiteral("SSS"));
    cmbType->installEventFilter(this);

    Frame4 = ui::make<QGroupBox>(body, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"));
    Frame4->setGeometry(tw(4380, 1980, 1500, 700));
    optPTB[0] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(0)"), QStringLiteral("No"));
    optPTB[0]->setGeometry(tw(90, 270, 650, 285));
    optPTB[1] = ui::make<QRadioButton>(Frame4, QStringLiteral("optPTB(1)"), QStringLiteral("Yes"));
    optPTB[1]->setGeometry(tw(750, 270, 700, 285));
    optPTB[1]->setChecked(true);

    Frame5 = ui::make<QGroupBox>(body, QStringLiteral("Frame5"), QStringLiteral("Cataract "));
    Frame5->setGeometry(tw(5940, 1980, 1800, 700));
    optCataract[0] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(0)"), QStringLiteral("Yes"));
    optCataract[0]->setGeometry(tw(90, 270, 750, 285));
    optCataract[1] = ui::make<QRadioButton>(Frame5, QStringLiteral("optCataract(1)"), QStringLiteral("No"));
    optCataract[1]->setGeometry(tw(900, 270, 750, 285));
    optCataract[1]->setChecked(true);

    Frame2 = ui::make<QGroupBox>(body, QStringLiteral("Frame2"), QStringLiteral("&Computation"));
    Frame2->setGeometry(tw(60, 2820, 7680, 1980));
    geCompute = ui::make<ui::GridEntry>(Frame2, QStringLiteral("geCompute"));
    geCompute->setGeometry(tw(120, 270, 7440, 1620));

    m_doctors.build(body, 4860, 1920, this);

    const auto button = [this](QPushButton *&b, const char *name, const char *caption, int left, int top) {
        b = ui::make<QPushButton>(body, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setGeometry(tw(left, top, 1420, 435));
    };
    button(cmdSlashing, "cmdSlashing", "Slashing", 1980, 6840);
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4", 3420, 6960);
    button(cmdCancel, "cmdCancel", "&Close", 6300, 6960);
    button(cmdSave, "cmdSave", "&Save", 1980, 7530);
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4", 3420, 7530);
    button(cmdDistribute, "cmdDistribute", "&Distribute", 3420, 7530);
    button(cmdCharges, "cmdCharges", "Print &Charges", 4860, 7530);
    button(cmdCalc, "cmdCalc", "Calculator", 6300, 7740);
    cmdCalc->resize(cmdCalc->width(), px(375));
    chkLate = ui::make<QCheckBox>(body, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkLate->setGeometry(tw(60, 6810, 1880, 285));
    chkRecompute = ui::make<QCheckBox>(body, QStringLiteral("chkRecompute"), QStringLiteral("&Recompute"));
    chkRecompute->setGeometry(tw(60, 7110, 1880, 285));
    chkMaximize = ui::make<QCheckBox>(body, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setGeometry(tw(90, 7400, 1850, 285));

    Picture2 = ui::make<QFrame>(body, QStringLiteral("Picture2"));
    Picture2->setGeometry(tw(60, 9480, 7680, 435));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    (new QLabel(QStringLiteral("This patient has previous confinement in other hospital"), Picture2))
        ->setGeometry(tw(90, 60, 5800, 300));
    cmdlist = ui::make<QPushButton>(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    cmdlist->setGeometry(tw(6300, 30, 1300, 375));

    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    const auto &menu = earliestVisit::roleMenu();
    for (int i = 0; i < int(menu.size()); ++i) {
        QAction *a = mnuDoctors->addAction(menu[size_t(i)].caption);
        a->setObjectName(menu[size_t(i)].menuName);
        a->setCheckable(i >= 1);
        connect(a, &QAction::triggered, this, [this, i] { ui::guard([&] { tagRole(i); }); });
    }

    // A value the program sets runs the control's handling, and only when it really changes: the
    // toggled and index-changed signals carry exactly that.
    m_caseType.onTicked(this, [this] { caseOption_Click(); });
    connect(cmbType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ui::guard([&] { ChangeCaseType(false); });
    });
    for (int i = 0; i < 2; ++i)
        connect(optCataract[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard([&] { optCataract_Click(i); });
        });
    connect(chkRecompute, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            blnRefreshSlashed = true;
    });
    connect(geCompute, &ui::GridEntry::totalsRequested, this,
            ui::slot(this, &frmMedComputationOP::geCompute_TotalsRequested));
    connect(m_doctors.grid, &ui::GridEntry::keyPress, this,
            [this](int &key) { ui::guard([&] { geDoctor_KeyPress(key); }); });
    connect(m_doctors.grid, &ui::GridEntry::lookupRequest, this,
            ui::slot(this, &frmMedComputationOP::geDoctor_LookupRequest));
    connect(m_doctors.grid, &ui::GridEntry::mouseDown, this,
            [this](int b, int, int, int) { ui::guard([&] { geDoctor_MouseDown(b); }); });
    connect(m_doctors.grid, &ui::GridEntry::currentCellChanged, this,
            ui::slot(this, &frmMedComputationOP::geDoctor_CellChanged));
    connect(m_doctors.grid, &ui::GridEntry::focusLost, m_doctors.specialization, &QWidget::hide);
    connect(m_doctors.addButton, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdAdd_Click));
    connect(m_doctors.rvsButton, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdRUV_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ui::guard([this] { close(); }); });
    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdSlashing_Click));
    connect(cmdPrint34, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdPrint34_Click));
    connect(cmdTentative, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdTentative_Click));
    connect(cmdCharges, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdCharges_Click));
    connect(cmdMedItems, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdMedItems_Click));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &frmMedComputationOP::cmdDistribute_Click));
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::guard([] { outpatient::startCalculator(); }); });
    for (auto [b, screen] : {std::pair{cmdDx, screens::frmDiagnosis}, std::pair{cmdOP, screens::frmProcedures},
                             std::pair{cmdlist, screens::frmListOtherHospital}})
        connect(b, &QPushButton::clicked, this, [this, s = screen] {
            ui::guard([&] { openModal(s, {{QStringLiteral("IdNum"), m_idNum}}); });
        });

    body->setGeometry(0, 0, px(7800), px(8520 - 360));
    setFixedSize(px(7800), px(8520 - 360));
}

void frmMedComputationOP::layoutGrid()
{
    geCompute->setCols(5);
    geCompute->setRows(5);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(QStringLiteral("<Category |>Actual HB |>Solvanta |>Patient |>Actual"));
    const char *rows[] = {"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = 1; r <= 4; ++r)
        geCompute->setCellText(r, 0, QString::fromLatin1(rows[r - 1]));
    geCompute->verticalHeader()->setDefaultSectionSize(px(285));
    const int w = int(std::lround((px(7440) * ui::TwipsPerPixel - 240) / 6.0));
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, 2 * w);
    for (int c = 1; c <= 4; ++c) {
        geCompute->setColWidth(c, w);
        geCompute->setColEntryKind(c, 2);
        if (c >= 2)
            geCompute->setColMaxLength(c, 12);
    }
    geCompute->setScrollBars(0);
    geCompute->setColLocked(1, true);
    geCompute->setColLocked(4, true);
    geCompute->setRowLocked(4, true);
}

void frmMedComputationOP::layoutDoctorGrid()
{
    m_doctors.grid->setScrollBars(2);
    m_doctors.grid->setCols(5);
    m_doctors.grid->setRows(2);
    m_doctors.grid->setFixedCols(0);
    m_doctors.grid->setFixedRows(1);
    m_doctors.grid->setFormatString(QStringLiteral("<Code |<Doctor's Name |>Actual |>Solvanta |"));
    for (int c = 0; c < 5; ++c)
        m_doctors.grid->setCellText(1, c, QString());
    m_doctors.grid->verticalHeader()->setDefaultSectionSize(px(285));
    m_doctors.grid->setColMaxLength(0, 15);
    m_doctors.grid->setColMaxLength(2, 8);
    m_doctors.grid->setColMaxLength(3, 8);
    const int actual = int(std::lround((px(7440) * ui::TwipsPerPixel - 400) / 5.0 - 75));
    m_doctors.grid->setColWidth(2, actual);
    m_doctors.grid->setColWidth(0, actual - 350);
    m_doctors.grid->setColWidth(1, 2 * actual);
    m_doctors.grid->setColWidth(3, actual);
    m_doctors.grid->setColWidth(4, 500);
    m_doctors.grid->setColEntryKind(0, 1);
    m_doctors.grid->setColEntryKind(2, 2);
    m_doctors.grid->setColEntryKind(3, 2);
    m_doctors.grid->setColLocked(1, true);
    m_doctors.grid->setColLocked(2, !app::hospital().isAllowUpdateDoctorPF);
    m_doctors.grid->setColLocked(4, true);
    m_doctors.grid->setLookupColumn(0);
}

QString frmMedComputationOP::cell(int row, int col) const
{
    return geCompute->cellText(row, col);
}

void frmMedComputationOP::setCell(int row, int col, const QString &text)
{
    geCompute->setCellText(row, col, text);
}

Money frmMedComputationOP::amountAt(int row, int col) const
{
    return cellMoney(cell(row, col));
}

QString frmMedComputationOP::shownNumber() const
{
    return lblPatInfo[2]->text().trimmed();
}

// ---- opening -----------------------------------------------------------------------------------------

void frmMedComputationOP::resetControls()
{
    // the controls as built, without running their handling
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject *o : std::initializer_list<QObject *>{cmbType, chkRecompute, chkLate, chkMaximize, optPTB[0],
                                                       optPTB[1], optCataract[0], optCataract[1]})
        quiet.push_back(std::make_unique<QSignalBlocker>(o));
    for (QRadioButton *o : m_caseType.buttons())
        quiet.push_back(std::make_unique<QSignalBlocker>(o));
    for (QLabel *l : lblPatInfo)
        l->clear();
    for (QLabel *l : {m_doctors.rvs, m_doctors.ruv, m_doctors.amount})
        l->clear();
    for (QRadioButton *o : m_caseType.buttons())
        o->setChecked(false);
    optPTB[1]->setChecked(true);
    optCataract[0]->setChecked(false);
    optCataract[1]->setChecked(true);
    cmbType->clear();
    for (QCheckBox *c : {chkRecompute, chkLate, chkMaximize})
        c->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdSlashing, cmdPrint34, cmdDistribute})
        w->setEnabled(false);
    cmdDistribute->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSlashing, chkRecompute, cmdTentative})
        w->show();
    chkRecompute->setEnabled(true);
    chkLate->setEnabled(true);
    m_doctors.specialization->hide();
    for (QAction *a : mnuDoctors->actions())
        a->setChecked(false);
    placeNotice(); // the layout without the notice until the screen shows
}

void frmMedComputationOP::Form_Load()
{
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();
    const QString id = m_idNum.trimmed();
    resetControls();

    // 1. every value of the opening starts afresh, the saved case type included
    blnNoExitPrompt = blnSaved = blnShowingSaved = blnRefreshSlashed = false;
    blnFirstActivate = blnFirstCaseLoad = blnUnloadAfterSave = true;
    blnComputedInBilling = blnMaximize = blnCataract = false;
    strHospNum.clear();
    strSavedCaseType.clear();
    m_rates.reset();
    m_visitNumber.clear();
    m_visitHospNum.clear();

    // 2. the slashing work rows (every user's: the setting asks for a fresh start of the visit)
    outpatient::prepareSlashing(cn, id, cmdSlashing, cmdDistribute, chkRecompute);

    // 3 to 5
    status(QStringLiteral("Loading Automatic Computation..."));
    StatusReset clearStatus;
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(cn);
    claim.BillSummary().Open(m_idNum, employee());
    layoutGrid();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            setCell(r, c, QString());

    // 6. the visit
    PatientLib::clsOutPatient &visit = PatientLib::clsPatient::instance().OutPatient();
    if (visit.OpenOutPatient(m_idNum)) {
        const PatientLib::PatientPerson &p = visit.Patient;
        lblPatInfo[0]->setText(QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") +
                               p.FirstName.trimmed() + QStringLiteral(" ") + p.MiddleName.trimmed());
        lblPatInfo[1]->setText(visit.Account.Company);
        lblPatInfo[2]->setText(visit.IDNumber);
        lblPatInfo[3]->setText(values::formatDate(visit.AdmissionDate, QStringLiteral("MM/DD/YYYY")));
        strHospNum = visit.HospitalNumber;
        m_visitNumber = visit.IDNumber;
        m_visitHospNum = visit.HospitalNumber;
    }

    // 7. membership types; a stored type beyond the list selects none
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(cn);
    {
        const QSignalBlocker quiet(cmbType);
        for (int i = 1; i <= types.Types().Count(); ++i)
            cmbType->addItem(types.Types().Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    const int memberType = mdlMembers::GetMemberType(shownNumber());
    if (memberType >= 1 && memberType <= cmbType->count())
        cmbType->setCurrentIndex(memberType - 1); // runs the case-type load

    // 8. late submission
    blnComputedInBilling = lateSubmission().ComputationInBilling(shownNumber());
    chkLate->setEnabled(!blnComputedInBilling);
    if (!blnComputedInBilling)
        chkLate->setChecked(lateSubmission().IsLate(shownNumber()));

    // 9 to 11. the bill, then the claimable amounts and the totals whatever the bill summary answered
    status(QStringLiteral("Computing Actual Charges..."));
    const bool computed = claim.BillSummary().Compute(m_idNum, employee(), 2);
    if (computed) {
        const BillSummary &bill = claim.BillSummary();
        setCell(1, 1, values::formatMask(bill.Drugs(), F8));
        setCell(2, 1, values::formatMask(bill.XrayLabOthers(), F8));
        setCell(3, 1, values::formatMask(bill.ORFee(), F8));
    }
    for (int r = 1; r <= 3; ++r)
        setCell(r, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(r + 1)).value_or(QString()));
    geCompute_TotalsRequested();

    // 12. option A only for a bill the summary could not compute
    if (!client("TWK") && !computed)
        m_caseType.ordinary()->setChecked(true);

    // 13. the stored case; none leaves the options and the saved case as they are
    const db::Recordset stored = cn.Call(QStringLiteral("Medic_GetMemberCaseType"), {m_idNum});
    if (!stored.Eof()) {
        strSavedCaseType = stored.text(QStringLiteral("CaseType"));
        const mr::CaseBand storedBand = mr::earliestBandOfCode(strSavedCaseType);
        if (storedBand != mr::CaseBand::None)
            m_caseType.select(storedBand);
    }

    // 14 to 17
    status(QString());
    ChangeCaseType(false);
    layoutDoctorGrid();
    const db::Recordset fees = cn.Call(QStringLiteral("Medic_GetDoctorPF"), {m_idNum});
    if (!fees.Eof()) {
        m_doctors.grid->setRows(1 + fees.rowCount());
        for (int i = 0; i < fees.rowCount(); ++i) {
            const char *fields[] = {"DoctorID", "DoctorName", "Amount", "Solvanta", "DocType"};
            for (int c = 0; c < 5; ++c)
                m_doctors.grid->setCellText(i + 1, c,
                                            db::Recordset::toText(fees.value(i, QString::fromLatin1(fields[c]))));
        }
    }

    // 18, 19. the buttons, then the shared hospital-claim answer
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
    mdlMembers::CheckPTB(shownNumber());

    // 20, 21
    geCompute_TotalsRequested();
    LoadAutomaticRUV(m_idNum);

    // 22 to 24
    {
        const QString ptb = GetPTB();
        const QSignalBlocker quiet0(optPTB[0]), quiet1(optPTB[1]);
        (ptb == QLatin1String("N") ? optPTB[0] : optPTB[1])->setChecked(true);
        (ptb == QLatin1String("N") ? optPTB[1] : optPTB[0])->setChecked(false);
    }
    chkMaximize->setChecked(blnMaximize);
    if (blnCataract) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        optCataract[1]->setChecked(true);
    }

    // 25
    if (h.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    }
}

bool frmMedComputationOP::event(QEvent *e)
{
    const bool handled = ui::Form::event(e);
    // Showing is the screen's first resize: the notice takes its place.
    if (e->type() == QEvent::Show && !m_idNum.isEmpty())
        ui::guard([this] { placeNotice(); });
    // The checks run at the first activation of each opening only.
    if (e->type() == QEvent::WindowActivate && isVisible() && blnFirstActivate && m_modalDepth == 0)
        ui::guard([this] { activate(); });
    return handled;
}

void frmMedComputationOP::activate()
{
    if (m_activating || !blnFirstActivate)
        return;
    blnFirstActivate = false;
    m_activating = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_activating};

    if (!outpatient::continuePast45Days(strHospNum.trimmed())) {
        blnNoExitPrompt = true;
        reject();
        return;
    }
    if (!blnShowingSaved && !blnComputedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!m_doctors.rvs->text().trimmed().isEmpty())
        LoadAutomaticRUV(m_idNum);
}

screenRequests::Result frmMedComputationOP::openModal(screens::Name screen, const QVariantMap &properties)
{
    return outpatient::openCounted(m_modalDepth, screen, properties);
}

// The other-hospital notice and the two layouts (tops in twips).
void frmMedComputationOP::placeNotice()
{
    const bool notice = !m_idNum.isEmpty() && isVisible() && mdlMembers::HasConfinementInOtherHospital(m_idNum);
    const int d = notice ? 540 : 0;
    moveTop(Picture2, notice ? 2880 : 9480);
    moveTop(Frame2, 2820 + d);
    moveTop(m_doctors.frame, 4860 + d);
    moveTop(cmdSlashing, 6840 + d);
    moveTop(cmdPrint34, 6960 + d);
    moveTop(cmdCancel, 6960 + d);
    for (QWidget *w : {cmdSave, cmdTentative, cmdDistribute})
        moveTop(w, 7530 + d);
    moveTop(cmdCharges, notice ? 8100 : 7530);
    moveTop(cmdCalc, 7740 + d);
    moveTop(chkLate, 6810 + d);
    moveTop(chkRecompute, 7110 + d);
    // "Maximize" moves with the others so that it never covers "&Late Submission"
    moveTop(chkMaximize, 7400 + d);
    // the window's height less the title bar the design counts
    const int client = px((notice ? 9100 : 8520) - 360);
    body->resize(body->width(), client);
    setFixedSize(width(), client);
}

// ---- case type and ceilings --------------------------------------------------------------------------

QString frmMedComputationOP::GetCase() const
{
    return mr::earliestCaseCode(m_caseType.band());
}

void frmMedComputationOP::caseOption_Click()
{
    ChangeCaseType(false);
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void frmMedComputationOP::ChangeCaseType(bool blnRoomOnly)
{
    geCompute->setCol(1);
    const bool computed = outpatient::loadAmountsForCase(
        {m_idNum, GetCase(), mr::earliestCaseName(m_caseType.band()), strSavedCaseType}, blnFirstCaseLoad,
        blnShowingSaved, [this] { LoadTempActualAmount(); }, [this, blnRoomOnly] { LoadTempAmounts(blnRoomOnly); });
    if (computed)
        for (int r = 1; r <= 3; ++r)
            setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F9));
    geCompute->totalColumn(1, 4, 1);
    geCompute_TotalsRequested();
}

// The earliest rates of the selected case for the visit's stored membership type; nullopt when the
// type is unknown. The source lives for one opening, so case D keeps what it last read.
std::optional<mr::RateSet> frmMedComputationOP::caseRates()
{
    BenefitTypes &types = BenefitTypes::instance();
    types.Connect(app::cn());
    if (!m_rates) // a visit's O.R. ceiling never follows the relative value: no band look-up
        m_rates = std::make_unique<mr::EarliestRateSource>(types, app::cn(), mr::EarliestRateSource::OrRateLookup{});
    if (!m_rates->load(QString::number(mdlMembers::GetMemberType(m_idNum))))
        return std::nullopt;
    return earliestVisit::visitRates(m_rates->rates(m_caseType.band()));
}

void frmMedComputationOP::LoadTempAmounts(bool)
{
    const auto rates = caseRates();
    if (!rates)
        return;
    status(QStringLiteral("Computing Solvanta Deduction..."));
    StatusReset clearStatus;
    const auto ceilings = mr::outPatientCeilings(*rates, m_caseType.band(), std::nullopt);
    for (int r = 1; r <= 3; ++r)
        if (ceilings[size_t(r + 1)].kind == mr::CellChange::Write)
            setCell(r, 2, values::formatMask(ceilings[size_t(r + 1)].amount, F9));
    // the cap writes the claimable amount without its grouping
    for (int r = 1; r <= 3; ++r)
        if (mr::capsAtClaimable(amountAt(r, 4), amountAt(r, 2)))
            setCell(r, 2, values::formatMask(amountAt(r, 4), r == 3 ? F8 : F9));
    for (int r = 1; r <= 3; ++r)
        setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F9));
}

void frmMedComputationOP::LoadTempActualAmount()
{
    const ClaimActual &a = ClaimInfo::instance().Charges().Actual();
    const Money insurer[] = {a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR};
    const Money patient[] = {a.PatientDrugs, a.PatientXrayLab, a.PatientOR};
    for (int r = 1; r <= 3; ++r)
        setCell(r, 2, values::formatMask(insurer[r - 1], F9));
    for (int r = 1; r <= 3; ++r)
        setCell(r, 3, values::formatMask(patient[r - 1], F9));
    m_doctors.showRuv(values::formatMask(a.RUV, QStringLiteral("#########")));
    m_doctors.rvs->setText(a.RVSCode);
}

void frmMedComputationOP::LoadTypeFixedAmount()
{
    if (m_caseType.band() == mr::CaseBand::None)
        return;
    const auto rates = caseRates();
    if (!rates)
        return;
    const Money ceilings[] = {rates->drugs, rates->others};
    for (int r = 1; r <= 2; ++r) {
        const QString actual = cell(r, 4);
        const Money capped = mr::recapAfterSlashing(ceilings[r - 1], amountAt(r, 4));
        // a claimable amount the ceiling covers is copied as it reads, an empty one stays empty
        if (capped == amountAt(r, 4) && actual.trimmed().isEmpty())
            setCell(r, 2, QString());
        else
            setCell(r, 2, values::formatMask(capped, F9));
    }
}

void frmMedComputationOP::geCompute_TotalsRequested()
{
    // the patient shares first, so that the TOTAL row sums the cells as they end up
    for (int r = 1; r <= 3; ++r)
        setCell(r, 3, values::formatMask(mr::patientShare(amountAt(r, 1), amountAt(r, 2)), F6));
    mr::OutPatientRows rows{};
    for (int r = 1; r <= 3; ++r)
        rows[size_t(r - 1)] = {amountAt(r, 1), amountAt(r, 2), amountAt(r, 3), amountAt(r, 4)};
    const mr::GridRow total = mr::totalsEvent(rows, {});
    setCell(4, 2, values::formatMask(total.insurer, F6));
    setCell(4, 3, values::formatMask(total.patient, F6));
    setCell(4, 4, values::formatMask(total.actual, F6));
}

void frmMedComputationOP::RefreshGrid()
{
    geCompute->refreshGrid();
}

bool frmMedComputationOP::CheckCompensable()
{
    return computationQueries::checkCompensable(app::cn(), shownNumber(), employee());
}

bool frmMedComputationOP::CheckisDistribute()
{
    return outpatientQueries::slashingDistributed(app::cn(), m_idNum);
}

QString frmMedComputationOP::GetPTB()
{
    const outpatientQueries::StoredAnswers a = outpatientQueries::storedAnswers(app::cn(), m_idNum);
    blnMaximize = a.maximize;
    blnCataract = a.cataract;
    return a.isPTB;
}

void frmMedComputationOP::optCataract_Click(int)
{
    const bool yes = optCataract[0]->isChecked();
    // Without slashing nothing could enable Save again after a "No": it stays as it is.
    if (!yes && !app::hospital().isAllowSlashing)
        return;
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

bool frmMedComputationOP::ComputeOK()
{
    // calendar days: a bill closed earlier today still counts as today's
    return outpatient::computeOK(m_idNum, true);
}

// ---- slashing ----------------------------------------------------------------------------------------

void frmMedComputationOP::cmdSlashing_Click()
{
    const app::HospitalSettings &h = app::hospital();
    db::Connection &cn = app::cn();
    const QString shown = shownNumber();
    const QString form = h.SlashingForm.trimmed();
    cmdPrint34->setEnabled(true);
    if (form != QLatin1String("2"))
        cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    if (m_caseType.band() != mr::CaseBand::None)
        strSavedCaseType = GetCase();

    screens::Name screen;
    QVariantMap p{{QStringLiteral("IdNum"), shown}, {QStringLiteral("CaseType"), strSavedCaseType}};
    if (form == QLatin1String("2")) {
        if (chkRecompute->isChecked())
            computationQueries::clearSlashingRows(cn, shown, true);
        screen = screens::frmSlashingNew;
    } else {
        if (form != QLatin1String("3") && (!modTemp::HasSavedComputation(m_idNum) || chkRecompute->isChecked()))
            computationQueries::clearSlashingRows(cn, shown, false);
        if (cmbType->currentIndex() < 0 && cmbType->count() > 0)
            cmbType->setCurrentIndex(0);
        screen = form == QLatin1String("3") ? screens::frmNewSlashing : screens::frmSlashing;
    }
    p.insert(QStringLiteral("MedType"), QString::number(cmbType->currentIndex() + 1));
    p.insert(QStringLiteral("PatientType"), Outpatient);
    if (form == QLatin1String("2")) {
        p.insert(QStringLiteral("Department"), QStringLiteral("BILLING"));
        p.insert(QStringLiteral("Refreshed"), chkRecompute->isChecked());
    }
    p.insert(QStringLiteral("NewCircularPatient"), false);
    p.insert(QStringLiteral("Opener"), QVariant::fromValue(static_cast<QObject *>(this)));
    const screenRequests::Result r = openModal(screen, p);
    if (form != QLatin1String("2") && r.values.value(QStringLiteral("ViewingOnly")).toBool())
        return;
    for (int row = 1; row <= 3; ++row)
        setCell(row, 4, modTemp::GetTempActualTotal(m_idNum, QString::number(row + 1)).value_or(QString()));
    LoadTypeFixedAmount();
    geCompute_TotalsRequested();
}

// ---- save --------------------------------------------------------------------------------------------

void frmMedComputationOP::cmdSave_Click()
{
    Save();
}

bool frmMedComputationOP::Save()
{
    const app::HospitalSettings &h = app::hospital();
    const QString id = m_idNum;

    // 1, 2. the claim kind, then the log line on its own
    outpatient::SaveRequest q;
    q.claimCode =
        outpatientRules::hospitalClaimCode(h.isAllowLateSubmission, chkLate->isChecked(), optPTB[1]->isChecked());
    outpatient::writeSaveLog(id, blnRefreshSlashed);

    // 3. an endorsed account is not adjusted, and an amount that is no number is not stored
    if (outpatient::refusedAsEndorsed(id) || !outpatient::gridAmountsValid(*geCompute))
        return false;

    // 4 to 16 in one transaction: a failure anywhere leaves the stored computation as it was
    status(QStringLiteral("Saving Solvanta Computations..."));
    StatusReset clearStatus;
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    q.earliest = true;
    q.idNum = id;
    q.shown = id;
    q.visitNumber = m_visitNumber;
    q.visitHospNum = m_visitHospNum;
    q.rows = outpatient::readRows(*geCompute);
    q.ruv = values::val(m_doctors.ruv->text());
    q.rvsCode = m_doctors.rvs->text();
    q.hospitalClaim = optPTB[1]->isChecked();
    if (h.isAllowMaximize)
        q.maximize = chkMaximize->isChecked();
    q.cataract = optCataract[0]->isChecked();
    q.caseCode = GetCase();
    q.memberTypeIndex = cmbType->currentIndex();
    q.late = chkLate->isChecked();
    q.doctors = outpatient::readDoctors(*m_doctors.grid);
    outpatient::storeComputation(q);
    blnSaved = true;

    // 17
    blnNoExitPrompt = true;
    if (blnUnloadAfterSave)
        accept();
    blnUnloadAfterSave = true;
    return true;
}

void frmMedComputationOP::cmdDistribute_Click()
{
    blnUnloadAfterSave = false;
    Save(); // a refused save still distributes what is stored; an error stops here
    openModal(screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), m_idNum}});
}

// ---- prints ------------------------------------------------------------------------------------------

void frmMedComputationOP::cmdPrint34_Click()
{
    blnUnloadAfterSave = false;
    Save(); // a refused save still prints what is stored; an error stops here
    const bool distributed = app::hospital().isAllowDistributeSlashing && CheckisDistribute();
    QVariantMap request = outpatient::deductionReport(m_idNum, lblPatInfo[0]->text(), distributed ? 61 : 2);
    status(QStringLiteral("Generating Report"));
    StatusReset clearStatus;
    openModal(screens::frmView, request);
}

void frmMedComputationOP::DumpTentativeActual()
{
    outpatient::dumpTentativeActual(*geCompute, m_visitNumber, m_visitHospNum, GetCase(), m_doctors.rvs->text(),
                                    m_doctors.ruv->text());
    if (client("TWZ"))
        computationQueries::markTentative(app::cn(), m_idNum, employee(), QString::number(cmbType->currentIndex() + 1),
                                          chkMaximize->isChecked());
}

void frmMedComputationOP::cmdTentative_Click()
{
    blnUnloadAfterSave = false;
    DumpTentativeActual();
    openModal(screens::frmView, outpatient::deductionReport(m_idNum, lblPatInfo[0]->text(), 44));
}

void frmMedComputationOP::cmdCharges_Click()
{
    StatusReset clearStatus;
    outpatient::gatherCharges(m_idNum);
    status(QStringLiteral("Generating Report"));
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 1},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("UserID"), employee()}});
}

void frmMedComputationOP::cmdMedItems_Click()
{
    status(QStringLiteral("Generating Report"));
    StatusReset clearStatus;
    openModal(screens::frmView, {{QStringLiteral("WhatReport"), 66},
                                 {QStringLiteral("UserID"), employee()},
                                 {QStringLiteral("IdNum"), m_idNum},
                                 {QStringLiteral("PatientName"), lblPatInfo[0]->text()}});
}

// ---- doctors -----------------------------------------------------------------------------------------

void frmMedComputationOP::clearDoctorRow(int row)
{
    for (int c = 1; c < m_doctors.grid->Cols(); ++c)
        m_doctors.grid->setCellText(row, c, QString());
    m_doctors.grid->setCol(1);
}

void frmMedComputationOP::fillDoctorRow(int row)
{
    DoctorLookup &d = DoctorLookup::instance();
    m_doctors.grid->setEditText(d.DoctorCode());
    m_doctors.grid->setCellText(row, 0, d.DoctorCode());
    m_doctors.grid->setCellText(row, 1, d.DoctorName());
    m_doctors.grid->setCellText(row, 2, values::formatMask(modTemp::GetDoctorFee(m_idNum, d.DoctorCode(), 1), F8));
    m_doctors.grid->setCellText(row, 3, values::formatMask(modTemp::GetDoctorFee(m_idNum, d.DoctorCode(), 2), F8));
}

void frmMedComputationOP::geDoctor_KeyPress(int &key)
{
    // Enter looks up the code; it never changes an amount
    if (key != 13 || m_doctors.grid->Col() != 0)
        return;
    const int row = m_doctors.grid->Row();
    QString text = m_doctors.grid->editText().trimmed();
    if (text.isEmpty())
        text = m_doctors.grid->cellText(row, 0).trimmed();
    if (text.isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    DoctorLookup &d = DoctorLookup::instance();
    d.Connect(app::cn());
    if (!d.Find(text)) {
        DoctorPicker::instance().Connect(app::cn());
        text = DoctorPicker::instance().Pick(text);
    }
    if (!text.isEmpty() && d.Find(text))
        fillDoctorRow(row);
}

void frmMedComputationOP::geDoctor_LookupRequest()
{
    const int row = m_doctors.grid->Row();
    if (m_doctors.grid->editText().trimmed().isEmpty() && !m_doctors.grid->cellText(row, 0).trimmed().isEmpty()) {
        clearDoctorRow(row);
    } else {
        DoctorPicker::instance().Connect(app::cn());
        DoctorLookup &d = DoctorLookup::instance();
        d.Connect(app::cn());
        const QString code = DoctorPicker::instance().Pick(QString());
        if (!code.isEmpty() && d.Find(code)) {
            fillDoctorRow(row);
            if (app::hospital().isAllowUpdateDoctorPF && m_doctors.grid->cellText(row, 2) == QLatin1String("0.00"))
                m_doctors.grid->setColLocked(2, false);
        }
    }
    AllocateRvsFees();
}

void frmMedComputationOP::geDoctor_CellChanged()
{
    const int row = m_doctors.grid->Row();
    const QString code = row >= 1 ? m_doctors.grid->cellText(row, 0).trimmed() : QString();
    if (m_doctors.grid->Col() != 0 || code.isEmpty()) {
        m_doctors.specialization->hide();
        return;
    }
    const QString pmcc = mdlMembers::GetDoctorPMCC(code);
    QFont f = m_doctors.specializationText->font();
    if (pmcc.isEmpty()) {
        f.setPointSize(9);
        m_doctors.specializationText->setText(
            QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
    } else {
        f.setPointSize(12);
        m_doctors.specializationText->setText(pmcc);
    }
    m_doctors.specializationText->setFont(f);
    m_doctors.specialization->show();
    m_doctors.specialization->raise();
}

void frmMedComputationOP::geDoctor_MouseDown(int button)
{
    if (button != 2)
        return;
    const int row = m_doctors.grid->Row();
    if (row < 1 || m_doctors.grid->cellText(row, 1).trimmed().isEmpty())
        return;
    const QString role = m_doctors.grid->cellText(row, 4);
    const auto &menu = earliestVisit::roleMenu();
    const QList<QAction *> actions = mnuDoctors->actions();
    for (int i = 1; i < int(menu.size()) && i < actions.size(); ++i) {
        const bool mine = menu[size_t(i)].code == role;
        actions[i]->setChecked(mine);
        if (mine && role == QLatin1String("S2"))
            actions[i]->setVisible(true);
    }
    mnuDoctors->exec(QCursor::pos());
    AllocateRvsFees();
    if (values::parseAmount(m_doctors.grid->cellText(row, 2)) == 0)
        m_doctors.grid->setCellText(row, 2, m_doctors.grid->cellText(row, 3));
}

bool frmMedComputationOP::FindDoctorRole(const QString &role, int row) const
{
    for (int i = 1; i < m_doctors.grid->Rows(); ++i)
        if (i != row && m_doctors.grid->cellText(i, 4) == role)
            return true;
    return false;
}

void frmMedComputationOP::tagRole(int entry)
{
    const doctorRoles::RoleEntry &e = earliestVisit::roleMenu()[size_t(entry)];
    const int row = m_doctors.grid->Row();
    QStringList roles;
    for (int r = 1; r < m_doctors.grid->Rows(); ++r)
        roles << m_doctors.grid->cellText(r, 4);
    const doctorRoles::RoleDecision d = doctorRoles::decideRole(e, row - 1, roles);
    if (!d.accepted) {
        if (!d.refusal.isEmpty())
            ui::msgBox(d.refusal, ui::OKOnly, QString());
        return;
    }
    m_doctors.grid->setCellText(row, 4, e.code);
    if (client("KAVRET") && e.fee != doctorRoles::RoleFee::None) {
        const mr::FeeRole role = e.fee == doctorRoles::RoleFee::Physician ? mr::FeeRole::Physician
                                 : e.fee == doctorRoles::RoleFee::Surgeon ? mr::FeeRole::Surgeon
                                                                          : mr::FeeRole::Anaesthetist;
        m_doctors.grid->setCellText(
            row, 3,
            values::formatMask(mr::roleFee(role, 0, values::val(m_doctors.ruv->text()), mr::outPatientRoleFeeRates()),
                               QStringLiteral("0.00")));
    }
}

void frmMedComputationOP::cmdAdd_Click()
{
    const int last = m_doctors.grid->Rows() - 1;
    if (m_doctors.grid->Rows() == 2 && m_doctors.grid->cellText(1, 0).trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter at least one doctor."), ui::OKOnly | ui::Information,
                   QStringLiteral("TITLE"));
        return;
    }
    if (m_doctors.grid->cellText(last, 0).trimmed().isEmpty())
        return;
    m_doctors.grid->setRows(last + 2);
    m_doctors.grid->setRow(last + 1);
    m_doctors.grid->setCol(0);
    m_doctors.grid->setFocus();
}

void frmMedComputationOP::cmdRUV_Click()
{
    m_doctors.rvs->clear();
    m_doctors.showRuv(QString());
    // a missing registration date counts as before the new scale
    const QDate registered = values::parseDate(mdlMembers::GetAdmissionDate(m_idNum));
    if (!registered.isValid() || registered < QDate(2009, 4, 1)) {
        RvsLookup &lookup = RvsLookup::instance();
        lookup.Connect(app::cn());
        lookup.Pick(QString());
        m_doctors.rvs->setText(QStringLiteral(" ") + lookup.RVSCode());
        m_doctors.showRuv(QStringLiteral(" ") + values::plainNumber(lookup.RUV()));
    } else {
        const screenRequests::Result r = openModal(screens::frmRVS, {});
        m_doctors.rvs->setText(QStringLiteral(" ") + r.values.value(QStringLiteral("RVSCode")).toString().trimmed());
        m_doctors.showRuv(QStringLiteral(" ") +
                          values::plainNumber(r.values.value(QStringLiteral("RVSPoints")).toDouble()));
    }
    AllocateRvsFees();
}

bool frmMedComputationOP::LoadAutomaticRUV(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {idNum});
    if (r.Eof())
        return false;
    m_doctors.rvs->setText(r.isNull(QStringLiteral("code")) ? QString()
                                                            : QStringLiteral(" ") + r.text(QStringLiteral("code")));
    m_doctors.showRuv(r.isNull(QStringLiteral("Unit")) ? QString()
                                                       : QStringLiteral(" ") + r.text(QStringLiteral("Unit")));
    AllocateRvsFees();
    return true;
}

void frmMedComputationOP::AllocateRvsFees()
{
    outpatient::allocateRvsFees(*m_doctors.grid, m_doctors.ruv->text());
}

// ---- keys and closing --------------------------------------------------------------------------------

void frmMedComputationOP::done(int result)
{
    if (!blnNoExitPrompt &&
        ui::msgBox(QStringLiteral("Are you sure to exit this window?"), ui::YesNo | ui::Question) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void frmMedComputationOP::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

bool frmMedComputationOP::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return outpatient::membershipComboKey(static_cast<QKeyEvent *>(event), false,
                                              [this](QKeyEvent *e) { keyPressEvent(e); });
    }
    if (watched == m_doctors.rvs && event->type() == QEvent::MouseButtonRelease) {
        ui::guard([this] { m_doctors.askClearRvs(); });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmMedComputationOP::keyPressEvent(QKeyEvent *event)
{
    // Escape closes (with the exit question); no other key has a duty of its own
    if (!outpatient::screenKey(this, event->key(), {}))
        ui::Form::keyPressEvent(event);
}
