#include "mainwindow/frmSolvanta.h"

#include "app/clsSessionUser.h"
#include "app/frmSplash.h"
#include "app/hospitalsettings.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>

namespace mainwindow_impl {

constexpr int ReturnedClaimsInterval = 55000; // milliseconds

QPointer<frmSolvanta> &instance()
{
    static QPointer<frmSolvanta> w;
    return w;
}

} // namespace mainwindow_impl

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

    auto *sbSolvanta = ui::make<QStatusBar>(this, QStringLiteral("sbSolvanta"));
    for (int i = 0; i < int(sbPanels.size()); ++i) {
        sbPanels[size_t(i)] = ui::make<QLabel>(sbSolvanta, QStringLiteral("sbPanel(%1)").arg(i + 1));
        sbSolvanta->addPermanentWidget(sbPanels[size_t(i)], i == 0 ? 1 : 0);
    }
    setStatusBar(sbSolvanta);

    mnuOptions = menuBar()->addMenu(QStringLiteral("Op&tions"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuLock = mnuOptions->addAction(QStringLiteral("&Lock"));
    mnuLock->setObjectName(QStringLiteral("mnuLock"));
    connect(mnuLock, &QAction::triggered, this, [this] { ui::guard([this] { mnuLock_Click(); }); });

    TimerRTH = ui::make<QTimer>(this, QStringLiteral("TimerRTH"));
    TimerRTH->setInterval(mainwindow_impl::ReturnedClaimsInterval);
    connect(TimerRTH, &QTimer::timeout, this, [this] { ui::guard([this] { TimerRTH_Timer(); }); });
    connect(ssTabMed, &QTabWidget::currentChanged, this, [this](int tab) {
        ui::guard([this, tab] {
            for (int k = 0; k < ssTabMed->count(); ++k)
                ssTabMed->widget(k)->setEnabled(k == tab);
            EnableDisableOptions(tab);
        });
    });
}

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

void frmSolvanta::EnableDisableOptions(int)
{
    // The toolbar and the menus it switches are built with the full window.
}

void frmSolvanta::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void frmSolvanta::Form_Load()
{
    if (app::sessionConnected())
        sbPanels[1]->setText(app::session().Initial());
    EnableDisableOptions(currentTab());
    for (int k = 0; k < ssTabMed->count(); ++k)
        ssTabMed->widget(k)->setEnabled(k == currentTab());
    if (app::hospital().isAllowShowRTHClaims)
        TimerRTH->start();
    sbPanels[5]->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    const QVersionNumber v = QVersionNumber::fromString(QApplication::applicationVersion());
    setWindowTitle(windowTitle() +
                   QStringLiteral(" v.%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion()));
}

void frmSolvanta::mnuLock_Click()
{
    frmSplash &splash = ui::single<frmSplash>();
    splash.setFormType(QStringLiteral("StandBy"));
    ui::showModal(splash);
}

void frmSolvanta::TimerRTH_Timer()
{
    // After a failed UNLOCK the session in place has no connection: nothing to ask.
    if (!app::sessionConnected())
        return;
}

void frmSolvanta::closeEvent(QCloseEvent *event)
{
    m_closeAnswered = false;
    if (ui::msgBox(QStringLiteral("Are you sure to close the Solvanta program?"), ui::Question | ui::YesNo,
                   QStringLiteral("MESSAGE")) != ui::Answer::Yes) {
        event->ignore();
        return;
    }
    m_closeAnswered = true;
    event->accept();
    ui::guard([this] { Form_Unload(); });
}

void frmSolvanta::Form_Unload()
{
    TimerRTH->stop();
    app::shutDown();
}

frmSolvanta &mainWindow()
{
    auto &w = mainwindow_impl::instance();
    if (!w) {
        w = new frmSolvanta;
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
    delete mainwindow_impl::instance().data();
}
