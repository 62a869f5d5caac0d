/*
 * Declares the receipt dialog, whose opener sets the description id and the report type before the
 * form loads, because Form_Load reads both. The two grids depend on each other: the receipt
 * current in the first decides the claims shown in the second.
 */
#pragma once

#include "platform/ui/form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// The insurer's receipts of a membership type with the claims paid under each, from which the
// payment register and the schedule of underpayment per receipt are printed.
class frmORList final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmORList(QWidget *parent = nullptr);

    int DescriptionType() const { return m_descriptionType; }
    void setDescriptionType(int id) { m_descriptionType = id; }
    int ReportType() const { return m_reportType; }
    void setReportType(int type) { m_reportType = type; }

    void LoadORList(const QString &typeCode, const QString &search);
    void LoadORDetails(const QString &orNumber, const QString &typeCode);

private:
    void Form_Load() override;
    QString typeCode() const;
    QString selectedOR() const;
    void emptyReceipts();
    void emptyClaims();
    void reloadFromRow1();
    void chooseMode(bool byDate);
    void cmdGenerate_Click();

    QComboBox *cmbType = nullptr;
    QCheckBox *chkAll = nullptr;
    QRadioButton *OptByOR = nullptr;
    QRadioButton *OptByDate = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLabel *lblFrom = nullptr;
    QLabel *lblTo = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    ui::FlexGrid *flexMSHORList = nullptr;
    QGroupBox *fraOrDetails = nullptr;
    ui::FlexGrid *flexMSHORDetails = nullptr;
    QGroupBox *frmDescription = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

    int m_descriptionType = 0;
    // 2 titles the form as payment register and 1 as refundable by receipt; other values give the
    // general title. While All is ticked, the general report is sent 4 instead.
    int m_reportType = 2;
    // True only while Form_Load refills the widgets; the type and search handlers skip their
    // reloads then.
    bool m_loading = false;
};
