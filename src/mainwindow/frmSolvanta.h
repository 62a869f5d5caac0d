#pragma once

#include "app/startup.h"
#include "mainwindow/optionRules.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class MainCommands;
class MainLists;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

// The program's main window: five tabs of patient lists, the menus and the twelve toolbar
// buttons of the commands, the notification buttons and therapy boxes, and the six-panel
// status bar. Loaded once at start-up; closing it ends the program.
class frmSolvanta final : public QMainWindow, public app::MainShell
{
    Q_OBJECT
public:
    explicit frmSolvanta(QWidget *parent = nullptr);
    ~frmSolvanta() override;

    // The application-wide current confinement number.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Enables the toolbar buttons and menu entries of a tab for the signed-in user's rights.
    void EnableDisableOptions(int tab) override;
    QWidget *window() override { return this; }
    int currentTab() const override;

    void load(); // runs Form_Load once, as the first touch of the window does
    void mnuLock_Click();
    void TimerRTH_Timer();     // the returned-claims check; skipped while not signed in
    void timerImg_Timer();     // blinks the nearly-elapsed button
    void TimerImg2_Timer();    // blinks the returned-claims button
    void CheckElapsedClaims(); // skipped while not signed in
    void ssTabMed_Click(int tab);
    void tbSolvanta_ButtonClick(int index); // 1 to 12
    void cmdPrintCM_Click();
    void btnNotification_Click();
    void btnRTH_Click();
    void mnuAutoSearch_Click();
    bool closeAnswered() const { return m_closeAnswered; }
    // The width the window opens with where the screen has room for it.
    int openingWidth() const;

    // The working confinement number's hospital number.
    QString GetHospNumOfIDNum() const;
    QString GetIDNUM() const;

    // The menu entry (or submenu entry) of that objectName; nullptr when there is none.
    QAction *entry(const QString &name) const;
    // Toolbar button 1 to 12.
    QAction *button(int index) const { return m_buttons[size_t(index - 1)]; }

    QTabWidget *ssTabMed = nullptr;
    std::array<QLabel *, 6> sbPanels{}; // status panels 1 to 6
    QMenu *mnuOptions = nullptr;
    QAction *mnuLock = nullptr;
    QTimer *TimerRTH = nullptr;
    QTimer *timerImg = nullptr;
    QTimer *TimerImg2 = nullptr;
    QToolBar *tbSolvanta = nullptr;
    QToolButton *btnRTH = nullptr;
    QToolButton *btnNotification = nullptr;
    QAction *btnRTHAction = nullptr; // the buttons show and hide through these
    QAction *btnNotificationAction = nullptr;
    MainLists *lists = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void openingSize();
    void buildMenus();
    void buildToolbar();
    QAction *addEntry(QMenu *menu, const char *name, const char *caption, std::function<void()> handler = {});
    QMenu *addSubmenu(QMenu *parent, const char *name, const char *caption);
    void command(const std::function<void()> &run);
    void setStatus(const QString &text);
    void showSignedInUser(); // the user's initials in status panel 2
    optionRules::RightFlags rights() const;

    std::unique_ptr<MainCommands> m_commands;
    std::array<QAction *, 12> m_buttons{};
    QMenu *m_dataEntryMenu = nullptr;
    bool m_loaded = false;
    bool m_closeAnswered = false;
    bool m_skipFocus = false;
    int m_notificationPicture = 0;
    int m_rthPicture = 0;
};

// The one main window of the run.
frmSolvanta &mainWindow();
bool mainWindowExists();
void releaseMainWindow();
