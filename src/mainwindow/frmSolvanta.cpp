/*
 * Builds and runs the main window: five patient tabs, menus, a toolbar, status panels and two
 * blinking claim indicators. The lists supply the patient data, the commands object carries out
 * most menu and toolbar actions, and hooks let both report back to the window. Menu entries are
 * found again by object name, so rights and tab changes can enable or disable them. mainWindow()
 * creates the window and loads it once; closing asks first, then stops the timers and shuts the
 * program down.
 */
#include "mainwindow/frmSolvanta.h"

#include "admin/UserSetting.h"
#include "app/clsSessionUser.h"
#include "app/frmSplash.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/startSteps.h"
#include "mainwindow/mainCommands.h"
#include "mainwindow/mainLists.h"
#include "mainwindow/mainQueries.h"
#include "mainwindow/screenRequests.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVersionNumber>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace mainwindow_impl {

constexpr int ReturnedClaimsInterval = 55000; // milliseconds
constexpr int BlinkInterval = 500;
// The picture counts are exclusive bounds for the blink counters: with 16 the pictures run from 1
// to 15, with 3 they alternate between 1 and 2.
constexpr int NotificationPictures = 16;
constexpr int RTHPictures = 3;

// A QPointer turns null by itself when the window is destroyed, so mainWindowExists and mainWindow
// never see a dangling pointer.
QPointer<frmSolvanta> &instance()
{
    static QPointer<frmSolvanta> w;
    return w;
}

// The pictures of a blinking button: a disc whose shade steps through the list.
QIcon blinkPicture(int index, int count, const QColor &colour)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor c = colour;
    // The index sets the opacity. Picture 1 of 3 gets 0.35 + 0.65 / 3, about 0.57, and picture 2
    // about 0.78; the 0.35 keeps the faintest disc visible.
    c.setAlphaF(0.35 + 0.65 * double(index) / double(count));
    painter.setBrush(c);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 14, 14);
    return QIcon(p);
}

// Button i uses entry i - 1, as both caption and tooltip. The empty entries belong to positions 2,
// 6 and 8, which buildToolbar makes separators.
const char *const Tooltips[12] = {"Manual Posting",
                                  "",
                                  "Data Entry",
                                  "Automatic Computation",
                                  "Solvanta Fee Update",
                                  "",
                                  "Payment Entry",
                                  "",
                                  "Statement of Accounts",
                                  "Form III and IV",
                                  "Solvanta Claim ( Form II )",
                                  "Transmittal Report"};

} // namespace mainwindow_impl

// The order of construction matters: the lists exist before the commands that take them by
// reference, and the commands before the menus whose handlers refer to them. The signals that look
// up menu entries are connected after those entries have been made.
frmSolvanta::frmSolvanta(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmSolvanta"));
    setWindowTitle(QStringLiteral("ZELKRA PhilHealth"));

    ssTabMed = ui::make<QTabWidget>(this, QStringLiteral("ssTabMed"));
    const QStringList captions{QStringLiteral("&1. In-Patient"), QStringLiteral("&2. Out-Patient"),
                               QStringLiteral("&3. Discharge"), QStringLiteral("&4. Computed"),
                               QStringLiteral("&5. Posted")};
    for (int k = 0; k < captions.size(); ++k)
        ssTabMed->addTab(ui::make<QWidget>(ssTabMed, QStringLiteral("frmMain(%1)").arg(k)), captions.at(k));
    setCentralWidget(ssTabMed);
    lists = new MainLists(ssTabMed);

    auto *sbSolvanta = ui::make<QStatusBar>(this, QStringLiteral("sbSolvanta"));
    for (int i = 0; i < int(sbPanels.size()); ++i) {
        QLabel *panel = ui::make<QLabel>(sbSolvanta, QStringLiteral("sbPanel(%1)").arg(i + 1));
        // Every panel shows, empty or not: status text, user's initials, Caps, Num, Insert, date.
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // The first panel gets a fixed minimum and takes the spare width; the others are made wide
        // enough for a date in the current font.
        panel->setMinimumWidth(i == 0 ? 200 : panel->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
        panel->setAlignment(Qt::AlignCenter);
        sbPanels[size_t(i)] = panel;
        sbSolvanta->addPermanentWidget(panel, i == 0 ? 1 : 0);
    }
    sbPanels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStatusBar(sbSolvanta);

    // The commands know nothing of the window itself. They reach its status panel, the two Claim
    // Form 3 entries and the lock through these three hooks.
    m_commands = std::make_unique<MainCommands>(
        *lists, MainCommands::Hooks{[this](const QString &text) { setStatus(text); },
                                    [this](bool mcp, bool on) {
                                        if (QAction *a = entry(mcp ? QStringLiteral("mnuCF3MCP")
                                                                   : QStringLiteral("mnuCF3NonMCP")))
                                            a->setEnabled(on);
                                    },
                                    [this] { mnuLock_Click(); }});
    // These hooks are installed before buildMenus runs, hence the null checks on the menu and the
    // entries. The last hook ignores its arguments and turns both Claim Form 3 entries on again
    // after the commands may have turned them off.
    lists->setHooks(
        {[this](const QString &text) { setStatus(text); },
         [this](int x, int y) {
             if (m_dataEntryMenu)
                 m_dataEntryMenu->popup(QPoint(x, y));
         },
         [](const QString &hospNum) {
             screenRequests::open({screens::frmPatientAccount, {{QStringLiteral("HospNum"), hospNum}}, true});
         },
         [this](const QString &, const QString &, const QString &) {
             for (const char *name : {"mnuCF3MCP", "mnuCF3NonMCP"})
                 if (QAction *a = entry(QString::fromLatin1(name)))
                     a->setEnabled(true);
         }});

    buildMenus();
    buildToolbar();

    // The three timers are only prepared here. Form_Load starts the returned-claims check where
    // the hospital allows it, and the checks start or stop the two blink timers.
    TimerRTH = ui::make<QTimer>(this, QStringLiteral("TimerRTH"));
    TimerRTH->setInterval(mainwindow_impl::ReturnedClaimsInterval);
    timerImg = ui::make<QTimer>(this, QStringLiteral("timerImg"));
    timerImg->setInterval(mainwindow_impl::BlinkInterval);
    TimerImg2 = ui::make<QTimer>(this, QStringLiteral("TimerImg2"));
    TimerImg2->setInterval(mainwindow_impl::BlinkInterval);
    connect(TimerRTH, &QTimer::timeout, this, [this] { ui::guard([this] { TimerRTH_Timer(); }); });
    connect(timerImg, &QTimer::timeout, this, [this] { ui::guard([this] { timerImg_Timer(); }); });
    connect(TimerImg2, &QTimer::timeout, this, [this] { ui::guard([this] { TimerImg2_Timer(); }); });
    // Connected after the tabs and menus are in place. Adding the first tab already emits
    // currentChanged, and ssTabMed_Click uses entries such as mnuReason without a null check.
    connect(ssTabMed, &QTabWidget::currentChanged, this,
            [this](int tab) { ui::guard([this, tab] { ssTabMed_Click(tab); }); });
    connect(lists->printCM(), &QPushButton::clicked, this, [this] { ui::guard([this] { cmdPrintCM_Click(); }); });
    screenRequests::registerLandedScreens();
    // Other screens write their progress into the first panel ("Loading ...", "Saving ...").
    screenRequests::registerScreen(screens::frmSolvanta_Status, [this](const screenRequests::Request &r) {
        setStatus(r.properties.value(QStringLiteral("Text")).toString());
        return screenRequests::Result{true, {}};
    });
    admin::setMenuWindow(admin::MenuWindow::Main, this);
}

// The status handler captured this window, so it must be withdrawn before the window is gone. The
// menu window is cleared just when it still points here, so a registration made by another window
// survives.
frmSolvanta::~frmSolvanta()
{
    screenRequests::unregisterScreen(screens::frmSolvanta_Status);
    if (admin::menuWindow(admin::MenuWindow::Main) == this)
        admin::setMenuWindow(admin::MenuWindow::Main, nullptr);
}

// The object name is the key by which entry() finds the action later, so it must be unique within
// the window. The action is returned so that callers can chain a shortcut, visibility or enabled
// state.
QAction *frmSolvanta::addEntry(QMenu *menu, const char *name, const char *caption, std::function<void()> handler)
{
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    // An empty std::function would throw when called, so an entry without a handler is left
    // unconnected.
    if (handler)
        connect(a, &QAction::triggered, this, [this, handler] { command(handler); });
    return a;
}

QMenu *frmSolvanta::addSubmenu(QMenu *parent, const char *name, const char *caption)
{
    QMenu *m = parent->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    // The menu's own action needs the name too: entry() looks for actions, and this is how
    // EnableDisableOptions can grey a whole submenu such as mnuForm3.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

void frmSolvanta::command(const std::function<void()> &run)
{
    ui::guard(run);
}

// The handlers hold a reference to the MainCommands object, so m_commands must not be replaced
// once the menus are built. Menus and entries are named here, and those names are used as keys in
// the rest of the class.
void frmSolvanta::buildMenus()
{
    MainCommands &c = *m_commands;
    // Makes a handler for screens that need no work of their own. The screen name is captured by
    // value because the handler outlives this call.
    auto plain = [&c](screens::Name screen) { return [&c, screen] { c.openPlain(screen); }; };

    QMenu *data = menuBar()->addMenu(QStringLiteral("Data Entr&y"));
    data->setObjectName(QStringLiteral("mnuDataEntry"));
    data->menuAction()->setObjectName(QStringLiteral("mnuDataEntry"));
    // The same menu also serves as the pop-up that the lists request through their hook.
    m_dataEntryMenu = data;
    addEntry(data, "mnuSolvantaDataEntry", "&Solvanta Data Entry", [&c] { c.mnuSolvantaDataEntry_Click(); });
    addEntry(data, "mnuDirect", "&Direct Filing", [&c] {
        c.mnuDirect_Click();
    })->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    addEntry(data, "mnuForm1", "Solvanta Form 1 Entry", [&c] { c.mnuForm1_Click(); })->setShortcut(Qt::Key_F1);
    addEntry(data, "mnuF1Cancellation", "Form 1 Cancellation", [&c] {
        c.mnuF1Cancellation_Click();
    })->setShortcut(Qt::Key_F2);
    addEntry(data, "mnuMaternityEntry", "Maternity Data Entry", [&c] { c.mnuMaternityEntry_Click(); });
    addEntry(data, "mnuSlashing", "Slashing for Pharmacy", [&c] { c.mnuSlashing_Click(); });
    addEntry(data, "mnuAutomaticComputation", "&Automatic Computation", [&c] { c.mnuAutomaticComputation_Click(); });
    // A hidden entry is still found by name, so EnableDisableOptions can go on setting its state.
    addEntry(data, "mnuFeeAdjustment", "Solvanta &Fee Adjustment")->setVisible(false);
    addEntry(data, "mnuPaymentEntry", "&Payment Entry", [&c] { c.mnuPaymentEntry_Click(); });
    addEntry(data, "mnuBatchPayment", "&Batch Payment Entry", plain(screens::frmPaymentBatchEntry));
    QMenu *received = addSubmenu(data, "mnuPHICClaimReceived", "PHIC Received Date of Claims");
    // Starts greyed; ssTabMed_Click enables it according to the tab and the user's rights.
    addEntry(received, "mnuPHICReceived", "Individual Tagging", [&c] { c.mnuPHICReceived_Click(); })->setEnabled(false);
    addEntry(received, "mnuPHICBatchReceived", "By Batch", [&c] {
        c.openPlain(screens::frmViewTransmittal, {{QStringLiteral("ViewType"), QStringLiteral("Tagging")}});
    });
    addEntry(data, "mnuRTHClaims", "Returned to Hospital Claims", [&c] { c.mnuRTHClaims_Click(); });
    addEntry(data, "mnuPurging", "P&urging", plain(screens::frmPurging));
    addEntry(data, "mnuViewResults", "View E&xam Results", [&c] { c.mnuViewResults_Click(); })->setVisible(false);
    // Deleting a member and deleting an employer share one screen; DeleteType true means the
    // member, false the employer.
    addEntry(data, "mnuDeleteMember", "Delete Member", [&c] {
        c.openPlain(screens::frmDeleteMember, {{QStringLiteral("DeleteType"), true}});
    });
    addEntry(data, "mnuDeleteEmployer", "Delete Employer", [&c] {
        c.openPlain(screens::frmDeleteMember, {{QStringLiteral("DeleteType"), false}});
    });
    addEntry(data, "mnuPettyCashVoucher", "Petty Cash Voucher", plain(screens::frmPettyCash));
    addEntry(data, "mnuTransmittedClaims", "View Transmitted Claims", [&c] {
        c.openPlain(screens::frmViewTransmittal, {{QStringLiteral("ViewType"), QStringLiteral("View")}});
    });
    addEntry(data, "mnuPreviousMemberAvailment", "View Previous Member Availment", plain(screens::frmMemberAccount));
    addEntry(data, "mnuPreviousPatientAvailment", "View Previous Patient Availment", plain(screens::frmPatientAccount));
    addEntry(data, "mnuReason", "&Reason for Underpayment", [&c] { c.mnuReason_Click(); });
    addEntry(data, "mnuBatchUpdate", "&Batch Update Claims for Denial", plain(screens::frmBatchUpdateDeniedClaims))
        ->setVisible(false);
    QMenu *reprint = addSubmenu(data, "mnuReprinting", "Reprinting Part 3 and 4");
    addEntry(reprint, "mnuBatchPrinting", "Computed Claims Only", plain(screens::frmContinuousPrint));
    addEntry(reprint, "mnuReprintP34", "With Form 2", plain(screens::frmFiledClaimsPrint));
    data->addSeparator();
    addEntry(data, "mnuExit", "E&xit");

    QMenu *reports = menuBar()->addMenu(QStringLiteral("&Reports"));
    reports->setObjectName(QStringLiteral("mnuReports"));
    reports->menuAction()->setObjectName(QStringLiteral("mnuReports"));
    QMenu *soa = addSubmenu(reports, "mnuSOA", "&Statement of Accounts");
    addEntry(soa, "mnuSOAComplete", "SOA Complete", [&c] { c.mnuSOAComplete_Click(); });
    addEntry(soa, "mnuPHIC", "PHIC Summary", [&c] { c.mnuPHIC_Click(); });
    // Hidden for most sites; Form_Load shows it for one client code.
    addEntry(soa, "mnuSOAMaternity", "Maternity SOA", [&c] { c.mnuSOAMaternity_Click(); })->setVisible(false);
    QMenu *form3 = addSubmenu(reports, "mnuForm3", "&Form III and IV");
    // The number selects the format: 0 old, 1 new, 2 ACR. Toolbar button 10 passes 1, the same as
    // the new format.
    addEntry(form3, "mnuOldFormat", "&Old Format", [&c] { c.partsThreeAndFour(0); });
    addEntry(form3, "mnuNewFormat", "&New Format", [&c] { c.partsThreeAndFour(1); });
    addEntry(form3, "mnuACRFormat", "ACR Format", [&c] { c.partsThreeAndFour(2); });
    QMenu *claim = addSubmenu(reports, "mnuSolvantaClaim", "Solvanta &Claim (Form II)");
    // Form type 4 is also what toolbar button 11 prints, so the two must be changed together.
    addEntry(claim, "mnuPPFNew", "&Pre-printed Format (New)", [&c] { c.printForm2(4); });
    addEntry(claim, "mnuSFNew", "&Standard Format (New)", [&c] { c.mnuSFNew_Click(); });
    addEntry(claim, "mnuMaternity", "&Maternity Care Package", [&c] { c.printForm2(5); });
    addEntry(claim, "mnuPPFormOld", "&Pre-printed Format (Old)", [&c] { c.printForm2(2); });
    addEntry(claim, "mnuStandardForm2", "&Standard Format (Old)", [&c] { c.printForm2(1); });
    addEntry(reports, "mnuPart4and5", "Part &4 and 5", [&c] { c.mnuPart4and5_Click(); });
    QMenu *part5 = addSubmenu(reports, "mnuPart5", "&Part V");
    addEntry(part5, "mnuPartVStandard", "Standard Format", [&c] { c.mnuPartVStandard_Click(); });
    addEntry(part5, "mnuPartVBlank", "Blank Form", [&c] { c.mnuPartVBlank_Click(); });
    QMenu *cf3 = addSubmenu(reports, "mnuClaimForm3", "Claim Form 3 (Patient's Clinical Record)");
    addEntry(cf3, "mnuCF3MCP", "Maternity Care Package", [&c] { c.claimForm3(true); });
    addEntry(cf3, "mnuCF3NonMCP", "Non-Maternity Care Package", [&c] { c.claimForm3(false); });
    addEntry(reports, "mnuTransmittalReport", "&Transmittal Report", plain(screens::frmTransmittalReport));
    addEntry(reports, "mnuTBDotsTransmittalReport", "TB-DOTS Transmittal Report", plain(screens::frmTransmittalTBDots));
    addEntry(reports, "mnuMMHR", "Mandatory Monthly  Report Hospital", plain(screens::frmMandatory));
    QMenu *ledger = addSubmenu(reports, "mnuPatientLedger", "Patient Ledger");
    addEntry(ledger, "mnuHemoLedger", "Hemodialysis Ledger", [&c] { c.mnuHemoLedger_Click(); });
    addEntry(ledger, "mnuChemoLedger", "Chemotherapy Ledger", [&c] { c.mnuChemoLedger_Click(); });
    addEntry(ledger, "mnuRadioLedger", "Radiotherapy Ledger", [&c] { c.mnuRadioLedger_Click(); });

    QMenu *list = menuBar()->addMenu(QStringLiteral("Li&st"));
    list->setObjectName(QStringLiteral("mnuList"));
    list->menuAction()->setObjectName(QStringLiteral("mnuList"));
    addEntry(list, "mnuRefresh", "&Refresh", [this] { lists->LoadLists(currentTab()); });
    QAction *autoSearch = addEntry(list, "mnuAutoSearch", "&Auto Search", [this] { mnuAutoSearch_Click(); });
    // Qt flips the tick before it emits triggered, so the handler can take the tick as the new
    // mode.
    autoSearch->setCheckable(true);

    mnuOptions = menuBar()->addMenu(QStringLiteral("Op&tions"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->menuAction()->setObjectName(QStringLiteral("mnuOptions"));
    addEntry(mnuOptions, "mnuBuildFilesClassification", "&Build Files Classification",
             [&c] { c.mnuBuildFilesClassification_Click(); });
    addEntry(mnuOptions, "mnuBuildFileLogs", "Build File Logs", plain(screens::frmBuildFileLogs));
    addEntry(mnuOptions, "mnuBuildCaseRates", "Build File Case &Rates", plain(screens::frmBuildCaseRate));
    addEntry(mnuOptions, "mnuCompenseMed", "Compensable Medicine", plain(screens::frmVwCompenseMed));
    addEntry(mnuOptions, "mnuHospitalInfo", "&Hospital Information", plain(screens::frmHospInfo));
    addEntry(mnuOptions, "mnuSignatories", "&Signatories", plain(screens::frmSignatory));
    mnuLock = addEntry(mnuOptions, "mnuLock", "&Lock", [this] { mnuLock_Click(); });
    addEntry(mnuOptions, "mnuPrinterSetup", "&Printer Setup", [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        dialog.exec();
    });
    addEntry(mnuOptions, "mnuUserSetting", "&User Setting", [&c] { c.mnuUserSetting_Click(); });

    QAction *logbooks = menuBar()->addAction(QStringLiteral("&Reports And Logbooks"));
    logbooks->setObjectName(QStringLiteral("mnuReportAndLogBooks"));
    // This action sits directly on the menu bar and does not pass through addEntry, so it is named
    // and connected by hand, still going through command().
    connect(logbooks, &QAction::triggered, this, [this, open = plain(screens::frmReportList)] { command(open); });
    entry(QStringLiteral("mnuPHICReceived"))->setEnabled(false);
}

// Fills twelve fixed positions, then adds the therapy boxes and the two indicators. Separators
// count as positions, which keeps m_buttons[i - 1] in step with the button numbers used by
// EnableDisableOptions and tbSolvanta_ButtonClick.
void frmSolvanta::buildToolbar()
{
    tbSolvanta = ui::make<QToolBar>(this, QStringLiteral("tbSolvanta"));
    addToolBar(tbSolvanta);
    for (int i = 1; i <= 12; ++i) {
        QAction *a = nullptr;
        if (i == 2 || i == 6 || i == 8) {
            a = tbSolvanta->addSeparator();
        } else {
            a = tbSolvanta->addAction(QString::fromLatin1(mainwindow_impl::Tooltips[i - 1]));
            a->setToolTip(QString::fromLatin1(mainwindow_impl::Tooltips[i - 1]));
            // The position is captured by value, so each button reports its own number and not the
            // loop's last one.
            connect(a, &QAction::triggered, this, [this, i] { ui::guard([this, i] { tbSolvanta_ButtonClick(i); }); });
        }
        a->setObjectName(QStringLiteral("tbSolvanta.Buttons(%1)").arg(i));
        m_buttons[size_t(i - 1)] = a;
    }
    // "Manual Posting" has nothing behind it: greyed, so that no clerk presses a button that does nothing.
    m_buttons[0]->setEnabled(false);
    tbSolvanta->addSeparator();
    // A widget on a toolbar shows and hides through its action: the toolbar overrides the
    // widget's own visibility.
    for (int i = 0; i < 3; ++i) {
        // The boxes are made by the lists but shown here; addWidget places them in the toolbar and
        // returns the action that controls their visibility.
        QWidget *box = lists->therapyBox(i);
        QAction *a = tbSolvanta->addWidget(box);
        a->setObjectName(box->objectName() + QStringLiteral("Action"));
        a->setVisible(true);
    }
    btnRTH = ui::make<QToolButton>(tbSolvanta, QStringLiteral("btnRTH"));
    btnRTH->setToolTip(QStringLiteral("List of RTH"));
    btnNotification = ui::make<QToolButton>(tbSolvanta, QStringLiteral("btnNotification"));
    btnRTHAction = tbSolvanta->addWidget(btnRTH);
    btnRTHAction->setObjectName(QStringLiteral("btnRTHAction"));
    btnNotificationAction = tbSolvanta->addWidget(btnNotification);
    btnNotificationAction->setObjectName(QStringLiteral("btnNotificationAction"));
    // Both indicators stay hidden until a check finds claims to report.
    btnRTHAction->setVisible(false);
    btnNotificationAction->setVisible(false);
    connect(btnRTH, &QToolButton::clicked, this, [this] { ui::guard([this] { btnRTH_Click(); }); });
    connect(btnNotification, &QToolButton::clicked, this, [this] { ui::guard([this] { btnNotification_Click(); }); });
}

// Searches the window's children at any depth and returns null for an unknown name. Several
// callers use the result directly, so renaming a menu entry means changing its name there as well.
QAction *frmSolvanta::entry(const QString &name) const
{
    return findChild<QAction *>(name);
}

// The current admission number lives in the application's run state, not in the window, so the
// getter and setter work on a value shared with other screens.
QString frmSolvanta::IdNum() const
{
    return app::run().CurrentIdNum;
}

void frmSolvanta::setIdNum(const QString &idNum)
{
    app::run().CurrentIdNum = idNum;
}

int frmSolvanta::currentTab() const
{
    return ssTabMed->currentIndex();
}

QString frmSolvanta::GetHospNumOfIDNum() const
{
    return lists->GetHospNumOfIDNum();
}

QString frmSolvanta::GetIDNUM() const
{
    return lists->GetIDNUM();
}

void frmSolvanta::setStatus(const QString &text)
{
    sbPanels[0]->setText(text);
}

// Copies the administration flags into the plain structure that optionRules works with. It reads
// them afresh on each call, so a changed set of rights counts from the next tab change on.
optionRules::RightFlags frmSolvanta::rights() const
{
    using admin::RightFlag;
    const admin::RightFlags &f = admin::rightFlags();
    optionRules::RightFlags r;
    r.dataEntry = f[RightFlag::DataEntry];
    r.automaticComputation = f[RightFlag::AutomaticComputation];
    r.form1Entry = f[RightFlag::Form1Entry];
    r.receivedTagging = f[RightFlag::ReceivedTagging];
    r.paymentEntry = f[RightFlag::PaymentEntry];
    r.reasonUnderpayment = f[RightFlag::UnderpaymentReason];
    r.soaComplete = f[RightFlag::SOA];
    r.form34 = f[RightFlag::Form3And4];
    r.claimForm2 = f[RightFlag::ClaimFormII];
    r.transmittalReport = f[RightFlag::TransmittalReport];
    return r;
}

void frmSolvanta::EnableDisableOptions(int tab)
{
    // QTabWidget reports -1 when it has no current tab; such a value leaves the options as they
    // are.
    if (tab < 0 || tab > 4)
        return;
    const optionRules::OptionStates s = optionRules::optionsForTab(tab, app::clientCode(), rights());
    // Button 0 means that no toolbar button belongs to the option, and a null name means no menu
    // entry. The claim form uses both: button 11 and the menu mnuSolvantaClaim follow separate
    // states.
    auto set = [this](int button, const char *name, bool on) {
        if (button)
            m_buttons[size_t(button - 1)]->setEnabled(on);
        if (name)
            if (QAction *a = entry(QString::fromLatin1(name)))
                a->setEnabled(on);
    };
    set(3, "mnuSolvantaDataEntry", s.dataEntry);
    set(4, "mnuAutomaticComputation", s.automaticComputation);
    set(5, "mnuFeeAdjustment", s.feeAdjustment);
    set(7, "mnuPaymentEntry", s.paymentEntry);
    set(9, "mnuSOAComplete", s.soaComplete);
    set(10, "mnuForm3", s.form34);
    set(11, nullptr, s.claimButton);
    set(0, "mnuSolvantaClaim", s.claimMenu);
    set(12, "mnuTransmittalReport", s.transmittalReport);
}

// Brings the window in line with the newly chosen tab: page, options, list, focus, menu entries
// and therapy boxes. It sets states that depend on the tab, so Form_Load has to set the starting
// ones itself, as no tab change happens then.
void frmSolvanta::ssTabMed_Click(int tab)
{
    // Just the visible page stays enabled, so controls on hidden pages can't take focus or
    // shortcuts.
    for (int k = 0; k < ssTabMed->count(); ++k)
        ssTabMed->widget(k)->setEnabled(k == tab);
    EnableDisableOptions(tab);
    // Without auto search the list keeps its rows until the user refreshes or searches.
    if (lists->autoSearch())
        lists->LoadLists(tab);
    // Works once: Form_Load sets the flag, and the first tab change after it clears it instead of
    // moving the focus to the search box.
    if (m_skipFocus)
        m_skipFocus = false;
    else
        lists->txtSearch[size_t(tab)]->setFocus();
    const optionRules::TabEntries e = optionRules::tabEntries(tab, rights());
    entry(QStringLiteral("mnuReason"))->setEnabled(e.reason);
    entry(QStringLiteral("mnuPHICReceived"))->setEnabled(e.phicReceived);
    entry(QStringLiteral("mnuForm1"))->setEnabled(e.form1);
    lists->untickTherapy();
}

// The numbers are the toolbar positions counted from 1, separators included, so inserting a button
// shifts the cases after it.
void frmSolvanta::tbSolvanta_ButtonClick(int index)
{
    MainCommands &c = *m_commands;
    switch (index) {
    case 3:
        c.mnuSolvantaDataEntry_Click();
        break;
    case 4:
        c.mnuAutomaticComputation_Click();
        break;
    case 7:
        c.mnuPaymentEntry_Click();
        break;
    case 9:
        c.ShowChargesReport();
        break;
    case 10:
        c.partsThreeAndFour(1);
        break;
    case 11:
        c.printForm2(4);
        break;
    case 12:
        c.openPlain(screens::frmTransmittalReport);
        break;
    default:
        break;
    }
}

void frmSolvanta::load()
{
    if (m_loaded)
        return;
    // Set before Form_Load runs, so a call that comes back here during loading returns at once
    // instead of loading twice.
    m_loaded = true;
    Form_Load();
}

// Prepares the window for the signed-in user and the client: entries, types, checks, title and
// size. It must run once only, because it appends to the title; load() sees to that.
void frmSolvanta::Form_Load()
{
    m_skipFocus = true;
    showSignedInUser();
    EnableDisableOptions(currentTab());
    // Without a connection the type list is filled empty, so the window can still open.
    lists->fillTypes(app::sessionConnected() ? mainQueries::membershipTypes(app::cn()) : QStringList());
    if (!app::isClient(QStringLiteral("TQRW")))
        entry(QStringLiteral("mnuSlashing"))->setVisible(false);
    if (app::isClient(QStringLiteral("KAVRET")))
        entry(QStringLiteral("mnuSOAMaternity"))->setVisible(true);
    // Repeats the page rule of ssTabMed_Click for the starting tab, since no tab change has been
    // signalled to it yet.
    for (int k = 0; k < ssTabMed->count(); ++k)
        ssTabMed->widget(k)->setEnabled(k == currentTab());
    // What other subsystems put right before the lists and checks read the claims (a tentative
    // transmittal left behind by a program that ended with its letter open).
    if (app::sessionConnected())
        app::runStartSteps();
    if (app::hospital().isAllowShowElapsedClaims)
        CheckElapsedClaims();
    // Starting the timer does not check at once: the first look for returned claims comes one
    // interval, 55 seconds, later.
    if (app::hospital().isAllowShowRTHClaims)
        TimerRTH->start();
    // Greyed until the first tab change decides it from the tab and the rights.
    entry(QStringLiteral("mnuReason"))->setEnabled(false);
    sbPanels[5]->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // Missing parts count as 0, so an application version "2.5" adds " v.2.5.0" to the title.
    const QVersionNumber v = QVersionNumber::fromString(QApplication::applicationVersion());
    setWindowTitle(windowTitle() +
                   QStringLiteral(" v.%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion()));
    if (!app::isClient(QStringLiteral("ZPOF")))
        lists->printCM()->setVisible(false);
    // Comes last, when the toolbar holds its final set of items and its size hint can be trusted
    // for the width.
    openingSize();
}

// Wide enough for the whole toolbar at the font of the day, the two blinking indicators
// included even while they are hidden: one that shows later must not fall behind the
// toolbar's extension button.
int frmSolvanta::openingWidth() const
{
    int width = tbSolvanta->sizeHint().width() + 24;
    const int spacing = tbSolvanta->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, tbSolvanta);
    // The toolbar's size hint leaves hidden actions out, so each hidden indicator is added by
    // hand. With a 24 pixel icon size, a 24 pixel hint and a spacing of 4, each adds max(24, 32) +
    // 4 = 36, or 72 for both.
    for (const auto &[action, indicator] : {std::pair{btnRTHAction, btnRTH}, {btnNotificationAction, btnNotification}})
        if (!action->isVisible())
            width += std::max(indicator->sizeHint().width(), tbSolvanta->iconSize().width() + 8) + spacing;
    // 1066 pixels is the floor, however short the toolbar is.
    return std::max(width, 1066);
}

// Large enough for the whole toolbar (nothing behind its extension button); maximised where
// the screen is smaller than that.
void frmSolvanta::openingSize()
{
    const QSize wanted(openingWidth(), std::max(sizeHint().height(), 700));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the room equals the wanted size, so neither comparison is true and the
    // window is simply resized. A wanted width of 1300 on a 1280 pixel screen maximises, even if
    // the height would fit.
    const QSize room = screen ? screen->availableSize() : wanted;
    if (room.width() < wanted.width() || room.height() < wanted.height())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(wanted);
}

// Shows the shared splash form as a stand-by screen and continues when it closes. Menu rights are
// applied again as soon as it signals the unlock, while it may still be open.
void frmSolvanta::mnuLock_Click()
{
    frmSplash &splash = ui::single<frmSplash>();
    splash.setFormType(QStringLiteral("StandBy"));
    // The splash is one shared object that outlives this call. The connection is kept so it can be
    // cut afterwards; otherwise each lock would add one more call to applyMenuRights.
    const QMetaObject::Connection rights =
        connect(&splash, &frmSplash::unlocked, this, [this] { app::applyMenuRights(currentTab()); });
    ui::showModal(splash);
    disconnect(rights);
    showSignedInUser(); // UNLOCK may have signed in another user
}

void frmSolvanta::showSignedInUser()
{
    // Without a connection the panel keeps the initials it already shows.
    if (app::sessionConnected())
        sbPanels[1]->setText(app::session().Initial());
}

void frmSolvanta::mnuAutoSearch_Click()
{
    QAction *a = entry(QStringLiteral("mnuAutoSearch"));
    // The entry ticks itself when triggered; its new state is the new mode.
    lists->setAutoSearch(a->isChecked());
}

// Asks the server at each tick whether returned claims exist and shows or hides the indicator to
// match. Its blink timer runs just while the indicator is shown.
void frmSolvanta::TimerRTH_Timer()
{
    // After a failed UNLOCK the session in place has no connection: nothing to ask.
    if (!app::sessionConnected())
        return;
    const bool any = mainQueries::procedureHasRows(app::cn(), QStringLiteral("Medic_CheckRTHClaims"));
    // The action is switched, not the button, because the toolbar decides the visibility of its
    // widgets through their actions.
    btnRTHAction->setVisible(any);
    if (any)
        TimerImg2->start();
    else
        TimerImg2->stop();
}

// Has no timer of its own: it runs at load and again after the list of nearly elapsed claims has
// been opened. timerImg drives the blinking, not the check.
void frmSolvanta::CheckElapsedClaims()
{
    if (!app::sessionConnected())
        return;
    const bool any = mainQueries::procedureHasRows(app::cn(), QStringLiteral("Medic_CheckNearlyElapsedClaims"));
    btnNotificationAction->setVisible(any);
    if (any)
        timerImg->start();
    else
        timerImg->stop();
    mdlMembers::LoadServerDate();
}

void frmSolvanta::timerImg_Timer()
{
    using namespace mainwindow_impl;
    // 0 is the state before the first tick; reaching the bound starts over. At 500 milliseconds a
    // step, the 15 shades take 7.5 seconds.
    if (m_notificationPicture == 0 || m_notificationPicture >= NotificationPictures)
        m_notificationPicture = 1;
    btnNotification->setIcon(blinkPicture(m_notificationPicture, NotificationPictures, QColor(220, 40, 40)));
    // Keeps the picture's number on the button, since the icon itself doesn't tell which one is
    // showing.
    btnNotification->setProperty("picture", m_notificationPicture);
    ++m_notificationPicture;
}

void frmSolvanta::TimerImg2_Timer()
{
    using namespace mainwindow_impl;
    // The same counting as for the other indicator, but with a bound of 3 the disc just switches
    // between two shades.
    if (m_rthPicture == 0 || m_rthPicture >= RTHPictures)
        m_rthPicture = 1;
    btnRTH->setIcon(blinkPicture(m_rthPicture, RTHPictures, QColor(230, 140, 0)));
    btnRTH->setProperty("picture", m_rthPicture);
    ++m_rthPicture;
}

void frmSolvanta::btnRTH_Click()
{
    screenRequests::open({screens::frmRTHList, {}, true});
}

void frmSolvanta::btnNotification_Click()
{
    screenRequests::open({screens::frmNearlyElapsedClaims, {}, true});
    // Asked again after the list was opened, so the indicator goes out if no such claims are left.
    CheckElapsedClaims();
}

// Prints from the fourth list, the "Computed" tab, whose index is 3.
void frmSolvanta::cmdPrintCM_Click()
{
    ui::FlexGrid *n = lists->list(3);
    if (n->Cols() < 1)
        return;
    // The last column of the current row acts as the permission to print; any text other than
    // exactly "True" ends the click silently.
    if (n->gridModel()->text(n->Row(), n->Cols() - 1) != QLatin1String("True"))
        return;
    screenRequests::open(
        {screens::frmView3, {{QStringLiteral("WhatReport"), 18}, {QStringLiteral("IdNum"), lists->cell(3, 1)}}, true});
}

void frmSolvanta::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Goes through closeEvent, so Escape also asks before the program ends. The return keeps
        // the key from being handled a second time by the base class.
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Asks before closing. m_closeAnswered is true only after a Yes, so it tells a confirmed close
// from a refused one.
void frmSolvanta::closeEvent(QCloseEvent *event)
{
    m_closeAnswered = false;
    if (ui::msgBox(QStringLiteral("Are you sure to close the Solvanta program?"), ui::Question | ui::YesNo,
                   QStringLiteral("MESSAGE")) != ui::Answer::Yes) {
        // Ignoring the event keeps the window open, and since Form_Unload is not reached, the
        // timers go on running.
        event->ignore();
        return;
    }
    m_closeAnswered = true;
    event->accept();
    ui::guard([this] { Form_Unload(); });
}

void frmSolvanta::Form_Unload()
{
    // The timers stop before the shutdown, so no tick can query the connection while the program
    // is being taken down.
    TimerRTH->stop();
    timerImg->stop();
    TimerImg2->stop();
    app::shutDown();
}

// Returns the one main window and creates it on first use. Code that merely wants to know whether
// it exists should call mainWindowExists, which creates nothing.
frmSolvanta &mainWindow()
{
    auto &w = mainwindow_impl::instance();
    if (!w) {
        // The pointer is stored before load() runs, so code that asks for the main window during
        // loading gets this one and doesn't build a second.
        w = new frmSolvanta;
        // Closing just hides the window; it stays valid for holders of the reference until
        // releaseMainWindow deletes it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->load();
    }
    return *w;
}

bool mainWindowExists()
{
    return !mainwindow_impl::instance().isNull();
}

void releaseMainWindow()
{
    // Deleting a null pointer does nothing, so this may be called without a window. Afterwards the
    // QPointer is null and a later mainWindow() would build a new one.
    delete mainwindow_impl::instance().data();
}
