#pragma once

#include "computation/shared/rvsPicker.h"

#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QWidget;
namespace ui {
class GridEntry;
}

namespace outpatient {

// The "&Doctor's Professional Fee" frame ("Frame3") of the out-patient computation screens: the doctors'
// grid, the RVS, RUV and amount labels, the hidden specialization strip and the "&RVS" and "&Add"
// buttons. The screens place the frame and wire the controls themselves.
struct DoctorPanel
{
    QGroupBox *frame = nullptr;
    ui::GridEntry *grid = nullptr;        // "geDoctor"
    QLabel *rvs = nullptr;                // "lblRVS", clickable
    QLabel *ruv = nullptr;                // "lblRUV"
    QLabel *amount = nullptr;             // "lblAmt"
    QFrame *specialization = nullptr;     // "fraDocSpec"
    QLabel *specializationText = nullptr; // "lblDocSpec"
    QPushButton *rvsButton = nullptr;     // "cmdRUV"
    QPushButton *addButton = nullptr;     // "cmdAdd"

    // Builds the frame in `body` at `top` twips, `height` twips tall; a click on the RVS label asks to
    // empty the RVS, RUV and amount (`computation::offerRvsClearing`).
    void build(QWidget *body, int top, int height);

    // The RUV label and its amount: the units times the hospital's PCF, empty for no units.
    void showRuv(const QString &text);
    // The RVS, RUV and amount labels.
    computation::RvsLabels labels() const { return {rvs, ruv, amount}; }
};

} // namespace outpatient
