#pragma once

#include <QString>

class QCheckBox;
class QPushButton;
namespace ui {
class GridEntry;
}

// What a slashing screen reaches of the computation screen that opened it: the computation grid and
// its patient-type layout, the buttons it enables and the grid refresh after a slashing change. The
// computation screen hands itself over (the request's "Opener" property) when it opens a slashing
// screen by name, so neither library links the other.
class SlashingOpener
{
public:
    virtual ~SlashingOpener() = default;
    virtual ui::GridEntry &computeGrid() = 0;
    virtual QString patientTypeLayout() const = 0; // "INPATIENT" or "OUTPATIENT"
    virtual QPushButton &saveButton() = 0;         // cmdSave
    virtual QPushButton &print34Button() = 0;      // cmdPrint34
    virtual QPushButton &distributeButton() = 0;   // cmdDistribute
    virtual QCheckBox &recomputeBox() = 0;         // chkRecompute ("&Refresh")
    virtual void RefreshGrid() = 0;                // re-reads the Actual column after a slashing change
};
