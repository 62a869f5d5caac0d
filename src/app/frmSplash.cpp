/*
 * Draws the start window with its progress bar and, in the "StandBy" form type, turns the same
 * window into a lock screen. The form type has to be set before Form_Load, which chooses the
 * picture and shows either the bar or the UNLOCK button. While locked, closeEvent and reject
 * refuse to close until unlock has replaced the session and found it connected. It then announces
 * the new user and opens the way out for that one close.
 */
#include "app/frmSplash.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace splash_impl {

constexpr int PictureWidth = 275;
constexpr int PictureHeight = 170;

} // namespace splash_impl

frmSplash::frmSplash(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setEscapeCloses(false);
    setEnterMovesFocus(false);
    setFixedSize(splash_impl::PictureWidth, splash_impl::PictureHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    lblLoad = ui::make<QLabel>(this, QStringLiteral("lblLoad"), QStringLiteral("               Loading..."));
    pb = ui::make<QProgressBar>(this, QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->setFixedHeight(12);
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    cmdExit->setAutoDefault(false);
    cmdExit->setVisible(false);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 10);
    root->addStretch(1);
    root->addWidget(lblLoad);
    root->addWidget(pb);
    root->addWidget(cmdExit, 0, Qt::AlignRight);

    // Gives paintEvent a picture even if the window is painted before Form_Load has run.
    m_picture = startPicture();
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmSplash::cmdExit_Click));
}

QPixmap frmSplash::startPicture()
{
    QPixmap pm(splash_impl::PictureWidth, splash_impl::PictureHeight);
    pm.fill(Qt::white);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour runs across the full width, while the band is 64 pixels high; the cross and the
    // title are both centred on y = 32, half of that.
    QLinearGradient band(0, 0, splash_impl::PictureWidth, 0);
    band.setColorAt(0, QColor(0x0B, 0x4F, 0x8A));
    band.setColorAt(1, QColor(0x3E, 0x9B, 0xD6));
    painter.fillRect(QRect(0, 0, splash_impl::PictureWidth, 64), band);
    painter.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 6));
    painter.drawLine(QPoint(28, 20), QPoint(28, 44)); // a cross for the hospital
    painter.drawLine(QPoint(16, 32), QPoint(40, 32));
    QFont title(QStringLiteral("Sans Serif"), 20, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title box runs from x = 52, right of the cross, to 52 + 215 = 267, which leaves 8 pixels
    // at the right edge.
    painter.drawText(QRect(52, 8, splash_impl::PictureWidth - 60, 48), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Solvanta"));
    QFont small(QStringLiteral("Sans Serif"), 8);
    painter.setFont(small);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QRect(12, 70, splash_impl::PictureWidth - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Insurance claims desk"));
    return pm;
}

void frmSplash::Form_Load()
{
    // Starts again from the built-in picture, so a logo file that is absent or unreadable simply
    // leaves this one in place.
    m_picture = startPicture();
    // Compares with the client code in the run settings, so that code must be loaded before this
    // form for the logo to appear.
    if (app::isClient(QStringLiteral("QKRZWF"))) {
        QPixmap logo;
        if (logo.load(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("STARTLOGO.JPG"))))
            m_picture = logo.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (isLockScreen()) {
        lblLoad->setVisible(false);
        pb->setVisible(false);
        cmdExit->setText(QStringLiteral("UNLOCK"));
        cmdExit->setVisible(true);
    } else {
        // The bar has twelve steps and starts empty; nothing in this class advances it, so whoever
        // shows the splash moves the public pb.
        pb->setMinimum(0);
        pb->setMaximum(12);
        pb->setValue(0);
    }
    update();
}

void frmSplash::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Painted before the child widgets, which Qt draws on top; the picture is stretched to the
    // window's rectangle.
    painter.drawPixmap(rect(), m_picture);
    ui::Form::paintEvent(event);
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    if (isLockScreen() && !m_unlocking) {
        event->ignore(); // the lock screen closes only through UNLOCK
        return;
    }
    ui::Form::closeEvent(event);
}

void frmSplash::reject()
{
    // A dialog can also be dismissed through reject without a close event, so the lock needs the
    // same test here.
    if (isLockScreen() && !m_unlocking)
        return;
    ui::Form::reject();
}

void frmSplash::cmdExit_Click()
{
    if (!isLockScreen()) {
        close();
        return;
    }
    unlock();
}

void frmSplash::unlock()
{
    // The old session goes first; a failed sign-in leaves the new, unconnected one in place.
    app::setSession(nullptr);
    app::setSession(std::make_unique<UserSession::clsSessionUser>());
    UserSession::clsSessionUser &s = app::session();
    // The department has to be set before ShowMain runs the sign-in.
    s.setPasswordDeptCode(QStringLiteral("8"));
    s.ShowMain();
    // Returning here leaves m_unlocking false, so the screen stays locked and UNLOCK can be
    // pressed again.
    if (!s.Connected())
        return;
    db::Connection &cn = s.SQLConnection();
    cn.setDefaultDatabase(QStringLiteral("Solvanta"));
    cn.setCommandTimeout(120);
    emit unlocked();
    // The flag lets closeEvent and reject pass during accept; it is cleared afterwards so that the
    // same window can lock again.
    m_unlocking = true;
    accept();
    m_unlocking = false;
}
