#pragma once

#include "platform/ui/form.h"

#include <array>

class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

// The date on which the insurer received one claim; a claim tagged re-filed takes the date on
// which the insurer received the re-filed claim instead.
class frmPHICReceived final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPHICReceived(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

private:
    void Form_Load() override;
    // Whether the stored claim is tagged re-filed; at opening it also presets the received date.
    bool refiled(bool atOpening);
    void cmdSave_Click();

    std::array<QLabel *, 6> lblPatInfo{};
    QDateEdit *dtpDateReceived = nullptr;
    QWidget *fraRefiled = nullptr;
    QDateEdit *dtpRefiledDateReceived = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum;
    bool m_hasRecord = false;
};
