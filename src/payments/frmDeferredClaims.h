#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Tags one transmitted claim as returned to the hospital by the insurer, with the date of
// return and remarks, or updates that tag.
class frmDeferredClaims final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDeferredClaims(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

private:
    void Form_Load() override;
    void LoadInfo();
    // The tag as stored, or today's date and no remarks for an untagged claim.
    void showStoredTag();
    bool CheckRTH();
    // Validates the clerk and writes the tag while it stands as loaded. False when it was changed
    // meanwhile: the clerk is told and the screen shows the tag again as stored.
    bool UpdateRTH();
    void cmdSave_Click();

    QLabel *lblName = nullptr;
    QLabel *lblIDNum = nullptr;
    QLabel *lblAdmDate = nullptr;
    QLabel *lblDcrDate = nullptr;
    QDateEdit *dtpRTH = nullptr;
    QLineEdit *txtRTHRemarks = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    QString m_idNum;
    db::LoadedRows m_loaded; // the claim's tag as the screen opened or last saved
};
