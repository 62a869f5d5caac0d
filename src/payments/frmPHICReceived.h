#pragma once

#include "platform/db/loadedRows.h"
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
    // The stored dates in their pickers and the layout of the claim's tag, recorded as shown.
    void showStored();
    // Whether the stored claim is tagged re-filed; presets the received dates and records the row.
    bool refiled();
    void cmdSave_Click();

    std::array<QLabel *, 6> lblPatInfo{};
    QDateEdit *dtpDateReceived = nullptr;
    QWidget *fraRefiled = nullptr;
    QDateEdit *dtpRefiledDateReceived = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_idNum;
    db::LoadedRows m_loaded; // the claim's tag and received dates as the screen shows them
};
