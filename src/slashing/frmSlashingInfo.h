#pragma once

#include "platform/ui/form.h"
#include "slashing/slashingWork.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Pharmacy's Slashing ": the pharmacy's way into the slashing screen. Shows who the patient is, takes
// the case type and membership type, records the case type, can drop the pharmacy's earlier slashing
// ("&Refresh Slashed Item") and opens the slashing screen for the pharmacy.
class frmSlashingInfo final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSlashingInfo(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }

    void cmdSlashing_Click();
    QString caseType() const; // the chosen option's code

protected:
    void Form_Load() override;

private:
    void LoadInfo();
    // Shows the recorded case type and keeps it as read: what SLASHING may write over.
    void LoadCaseType();

    QLabel *lblPatInfo[5] = {};
    QRadioButton *optOrdinary = nullptr;
    QRadioButton *optIntensive = nullptr;
    QRadioButton *optCatastrophic = nullptr;
    QRadioButton *optD = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *ChkRecompute = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdExit = nullptr;
    QString m_idNum;
    slashing::work::LoadedCaseType m_loaded; // the recorded case type as loaded
};
