#pragma once

#include "platform/ui/form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// The status of the claims of a period: transmitted, processed, received by the insurer and
// the reason of a denial; printable as the same list.
class frmStatusofClaims final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmStatusofClaims(QWidget *parent = nullptr);

    QString StartDate() const { return m_startDate; }
    void setStartDate(const QString &d) { m_startDate = d; }
    QString EndDate() const { return m_endDate; }
    void setEndDate(const QString &d) { m_endDate = d; }

private:
    void Form_Load() override;
    void cmdPrint_Click();

    ui::FlexGrid *grdClaimStatus = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;
    QString m_startDate, m_endDate;
};
