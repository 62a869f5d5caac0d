#pragma once

#include "platform/ui/form.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace ui {
class GridEntry;
}

namespace db {
class Recordset;
}

// The Mandatory Monthly Hospital Report: the period, its eight sections of NHIP and NONNHIP
// counts, the saved record of the period and the printing of its front and back parts.
class frmMandatory final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMandatory(QWidget *parent = nullptr);

    // The period in the pickers as the record keys it ("MM/dd/yyyy").
    QString startText() const;
    QString endText() const;

    void cmdSearch_Click();
    void cmdFront_Click();
    void cmdBack_Click();
    void LoadMandatoryData();
    void LoadMandatoryData_Exists();
    // Saves the sections as the record of the period in one transaction; throws on failure,
    // leaving the earlier record whole.
    void SaveStatisticsReport();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void setUpGrids();
    void setUpGrid(ui::GridEntry *g, const QString &header, int dataRows, int numberedRows, bool wideCauses);
    // True when the period may be used; otherwise shows the date message unless leaving a
    // picker has just shown it.
    bool periodAccepted();
    void showDateMessage();
    void blankSection(ui::GridEntry *g, int rows, bool descriptions);
    void writeCounted(ui::GridEntry *g, db::Recordset r, const QString &descriptionField);
    void writeSaved(const db::Recordset &r, const QString &code, ui::GridEntry *g, int rows, bool descriptions);
    void writeNewborn();
    void printPart(bool front);

    QGroupBox *fraPeriod = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEndDate = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::GridEntry *geConfinement = nullptr;
    ui::GridEntry *geSurgical = nullptr;
    ui::GridEntry *geSterilization = nullptr;
    ui::GridEntry *geObstetrical = nullptr;
    ui::GridEntry *geCeasarian = nullptr;
    ui::GridEntry *geMortality = nullptr;
    ui::GridEntry *geReferrals = nullptr;
    ui::GridEntry *geNewborn = nullptr;
    QCheckBox *chkNewFormat = nullptr;
    QPushButton *cmdFront = nullptr;
    QPushButton *cmdBack = nullptr;
    bool m_checkingDates = false;
    bool m_dateMessageShown = false; // by leaving a picker, for the button that took the focus
};
