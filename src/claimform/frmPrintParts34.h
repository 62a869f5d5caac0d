#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// Batch reprint of Parts III and IV: list claims by last name or admission number, mark
// rows, print each through the main report viewer. One design for the computed claims
// (frmContinuousPrint) and the filed claims (frmFiledClaimsPrint); Differences says where
// they part.
class frmPrintParts34 : public ui::Form
{
    Q_OBJECT
public:
    struct Differences
    {
        QString name, caption, listProcedure;
        long printedColour;     // BGR, of rows marked "1"
        bool reselectAsPrinted; // a second click gives "1" when CheckAlreadyPrinted holds
        bool totals;            // the request carries Medic_GetDeductionAndPF's totals
        bool unmarkAfterPrint;  // the row is unmarked once its report closed
        bool showSearchErrors;  // a failed search is shown (else it ends silently)
    };

    // The columns of the list.
    enum Column { Marker = 0, AdmNo = 1, PatientName = 2, ComputingUser = 6, PrintMark = 8, ColumnCount = 10 };

    int loadedRows() const { return m_loadedRows; }

protected:
    frmPrintParts34(Differences differences, QWidget *parent);

private:
    void Form_Load() override;
    void Grid_Init();
    void cmdSearch_Click();
    void txtSearch_Change();
    void grdPrint_Click();
    void cmdPrint_Click();
    bool CheckAlreadyPrinted(const QString &idNum);
    void markRow(int row, const QString &mark);

    Differences m_d;
    int m_loadedRows = 0;

    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::FlexGrid *grdPrint = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *imgPrint = nullptr;
    QLabel *imgEmpty = nullptr;
    QLabel *ImgPrinted = nullptr;
};

class frmContinuousPrint final : public frmPrintParts34
{
    Q_OBJECT
public:
    explicit frmContinuousPrint(QWidget *parent = nullptr);
};

class frmFiledClaimsPrint final : public frmPrintParts34
{
    Q_OBJECT
public:
    explicit frmFiledClaimsPrint(QWidget *parent = nullptr);
};
