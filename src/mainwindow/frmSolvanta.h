#pragma once

#include "app/startup.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;

// The program's main window: tabs, status bar, the Options menu with Lock, and the close
// question. Its lists, toolbar and commands grow on this shell.
class frmSolvanta final : public QMainWindow, public app::MainShell
{
    Q_OBJECT
public:
    explicit frmSolvanta(QWidget *parent = nullptr);

    // The application-wide current confinement number.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Enables the toolbar buttons and menu entries of a tab for the signed-in user's rights.
    void EnableDisableOptions(int tab) override;
    QWidget *window() override { return this; }
    int currentTab() const override;

    void load(); // runs Form_Load once, as the first touch of the window does
    void mnuLock_Click();
    void TimerRTH_Timer(); // the returned-claims check; skipped while not signed in
    bool closeAnswered() const { return m_closeAnswered; }

    QTabWidget *ssTabMed = nullptr;
    std::array<QLabel *, 6> sbPanels{}; // status panels 1 to 6
    QMenu *mnuOptions = nullptr;
    QAction *mnuLock = nullptr;
    QTimer *TimerRTH = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();

    bool m_loaded = false;
    bool m_closeAnswered = false;
};

// The one main window of the run.
frmSolvanta &mainWindow();
bool mainWindowExists();
void releaseMainWindow();
