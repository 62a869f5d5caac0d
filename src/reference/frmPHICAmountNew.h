#pragma once

#include "computation/core/moneyRules.h"
#include "platform/ui/form.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// "Distribution of PHIC Amount": spreads the claim's stored insurer amounts of drugs, X-ray/laboratory/
// others and operating room over its compensable items, saves them with the claim's statement of
// account and prints Part 3 and 4. The older screen (frmPHICAmount) is the same class with fewer rules.
class PHICAmountScreen : public ui::Form
{
    Q_OBJECT
public:
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

    // What a save came to; Part 3 and 4 prints after anything but a refused validation.
    enum class SaveOutcome { ValidationRefused, AmountLeft, Saved };
    SaveOutcome Save();

protected:
    PHICAmountScreen(bool older, QWidget *parent);
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void LoadInfo();
    void LoadGrid();
    void Grid_Init();
    void LoadMedActual();
    void GetTotalPHIC();
    void ComputeAmount(int row);
    void MoveToNextCell();
    void grdPHICAmount_EnterCell();
    void storeEntry();
    void moveCell(int rowStep, int colStep);
    void cmdDistribute_Click();
    void cmdSave_Click();
    void cmdPart34_Click();
    void printPart34();
    void setButtons(bool distributed);
    int selectedOption() const;

    bool m_older;
    QString m_idNum;
    moneyRules::CategoryAmounts m_left{}; // DrugsLeft, OthersLeft, ORLeft by category
    std::array<QString, 5> m_phicText{};  // DrugsPHIC, OthersPHIC, ORPHIC by category
    std::array<bool, 11> LockedCols{};
    bool m_figureShown = false;

    QLabel *lblPatientName = nullptr;
    QLabel *lblAdmission = nullptr;
    QLabel *lblAdmDate = nullptr;
    QLabel *lblDcrDate = nullptr;
    std::array<QRadioButton *, 4> OptSearch{};
    QComboBox *cmbSearch = nullptr;
    QTabWidget *tabPages = nullptr;
    ui::FlexGrid *grdPHICAmount = nullptr;
    QLineEdit *txtEntry = nullptr;
    std::array<QLabel *, 3> figureCaptions{};
    QLabel *lblPHICAmount = nullptr;
    QLabel *lblTotalCompensable = nullptr;
    QLabel *lblAmountLeft = nullptr;
    QPushButton *cmdDistribute = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPart34 = nullptr;
    QPushButton *cmdCancel = nullptr;
};

class frmPHICAmountNew final : public PHICAmountScreen
{
    Q_OBJECT
public:
    explicit frmPHICAmountNew(QWidget *parent = nullptr);
};

class frmPHICAmount final : public PHICAmountScreen
{
    Q_OBJECT
public:
    explicit frmPHICAmount(QWidget *parent = nullptr);
};
