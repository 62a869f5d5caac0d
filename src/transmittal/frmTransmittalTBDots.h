#pragma once

#include "platform/ui/form.h"
#include "transmittal/transmittalQueries.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// Transmits the claims of TB-DOTS patients as the transmittal of one date and prints their letter.
class frmTransmittalTBDots final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransmittalTBDots(QWidget *parent = nullptr);

    ui::FlexGrid *grid() const { return flexMSHEntry; }
    int SearchFromList(const QString &idNum) const;
    bool ThereAreEntries() const;
    bool isTBDotsPatient(const QString &idNum);

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load() override;
    void LoadList(const QDate &date);
    void rowChosen();
    void AddPatientToGrid();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdGenerate_Click();

    QLineEdit *txtAdmNum = nullptr;
    QPushButton *cmdAdd = nullptr;
    ui::FlexGrid *flexMSHEntry = nullptr;
    QPushButton *cmdDelete = nullptr;
    QDateEdit *dpTransDate = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;
    // The grid's claims as they stood when listed or added.
    transmittalQueries::ListedClaims m_listed;
};
