#pragma once

#include "platform/ui/form.h"

#include <QPixmap>

class QLabel;
class QProgressBar;
class QPushButton;

// The splash window of the start and, with FormType "StandBy", the lock screen whose only
// way out is a successful UNLOCK.
class frmSplash final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    QString FormType() const { return m_formType; }
    void setFormType(const QString &type) { m_formType = type; }
    bool isLockScreen() const { return m_formType == QLatin1String("StandBy"); }

    QLabel *lblLoad = nullptr;
    QProgressBar *pb = nullptr;
    QPushButton *cmdExit = nullptr;

    static QPixmap startPicture(); // the built-in picture, 275 x 170

signals:
    // UNLOCK signed a user in, before the lock screen closes: whoever locked applies that user's rights.
    void unlocked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Form_Load() override;
    void cmdExit_Click();
    void unlock();

    QString m_formType;
    QPixmap m_picture;
    bool m_unlocking = false;
};
