#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What became of a claim the insurer denied (the regional office's denial, the appeal to the
// main office, its approval or denial), with the returned-to-hospital and denial letters.
class frmDenied final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDenied(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    QString PatientName() const { return m_patientName; }
    void setPatientName(const QString &name) { m_patientName = name; }

    void LoadInfo();
    void ClearAll();
    // The date rule of the four dates; an invalid one says "Invalid date!".
    bool ValidDate(const QString &text);

private:
    void Form_Load() override;
    // The details as the boxes show them, in the order of the stored columns (a date box without a
    // date as no date).
    QVariantList shownDetails() const;
    // Whether the boxes still show the details as loaded.
    bool unchanged() const;
    // The clerk's validation and the date rule; false when the save or print stops there.
    bool mayWrite();
    // Stores the details while they still stand as loaded; otherwise tells the clerk, shows them
    // again as stored and answers false.
    bool write();
    bool save();
    void cmdSave_Click();
    void Command1_Click();
    QString letterType() const;

    std::array<QLabel *, 2> lblPatInfo{};
    QLineEdit *dtDenied = nullptr;
    QLineEdit *txtReasonForDenial = nullptr;
    QLineEdit *dtAppeal = nullptr;
    QLineEdit *dtApproved = nullptr;
    QLineEdit *dtDeniedMan = nullptr;
    QLineEdit *txtReasonDenied = nullptr;
    std::array<QRadioButton *, 2> optLetter{};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *Command1 = nullptr;

    QString m_idNum, m_patientName;
    db::LoadedRows m_loaded; // the claim's denial details as the boxes were filled
};
