#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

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
    // leaving the earlier record whole. Answers false, having stored nothing, when a count cell
    // holds no whole number (the clerk is told which) or when the period's record is no longer
    // what the screen showed: changed on another workstation after it loaded, or, for a period
    // the screen never showed, saved before. The clerk is then told, and the screen shows the
    // record as stored.
    bool SaveStatisticsReport();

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
    // Keeps the saved record of the period as the load read it: what a save may write over.
    void recordLoaded(const db::Recordset &saved);
    // Whether the period in the pickers has a kept record (its top ten procedures).
    bool recordKept();
    // The counts of the saved sections, section by section and row by row, each read whole;
    // nullopt after the clerk was told which cell holds no number.
    std::optional<std::vector<qint64>> savedCounts();
    // The grids of the saved sections, in the order of their codes.
    std::array<ui::GridEntry *, 7> savedGrids() const;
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
    // The record of the period last loaded or saved, as it was read then.
    db::LoadedRows m_loaded;
    bool m_checkingDates = false;
    bool m_dateMessageShown = false; // by leaving a picker, for the button that took the focus
};
