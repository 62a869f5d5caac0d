#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;
namespace db {
class Recordset;
}
namespace PatientLib {
class clsOutPatient;
}

namespace outpatient {

// The top of the case-rate and dated out-patient computations: the "Edit" menu that shows the keys,
// the "&Solvanta Items", "IC&D" and "IC&P" buttons, the credit memo box and number, the MR and FP
// processing radios and the "&Patient Information" frame with its five labels (name, account, visit
// number, registered, age). The screens add their own controls to the patient frame.
struct VisitHeader
{
    QMenuBar *menuBar = nullptr;
    QPushButton *medItems = nullptr;       // "cmdMedItems"
    QPushButton *diagnoses = nullptr;      // "cmdDx"
    QPushButton *procedures = nullptr;     // "cmdOP"
    QGroupBox *creditMemoFrame = nullptr;  // "fraCM"
    QCheckBox *creditMemo = nullptr;       // "chkCM"
    QLineEdit *creditMemoNumber = nullptr; // "txtCM"
    QGroupBox *processing = nullptr;       // "Frame6"
    QRadioButton *receivable = nullptr;    // "optMR"
    QRadioButton *forProcessing = nullptr; // "optFP"
    QGroupBox *patientFrame = nullptr;     // "Frame1"
    std::array<QLabel *, 5> patientInfo{}; // "lblPatInfo(0)" to "(4)"

    // The menu bar and then the screen's body on `form`, the rest in the body; returns the body.
    QWidget *build(QWidget *form);
    // The opened visit into the five labels: " Last, First Middle", the company, the visit number, the
    // registration date "MM/DD/YYYY" and the age.
    void showVisit(const PatientLib::clsOutPatient &visit);
    // The stored computation's credit memo (a `Medic_GetMemberCaseType` row): its number ticks the memo
    // box and its amounts (room and board, drugs, others, O.R.) go into `amounts`, so that a save keeps
    // them; without a number the memo frame is disabled.
    void showStoredMemo(const db::Recordset &stored, std::array<double, 4> &amounts);
    // Without credit memos and processing: their frames hide and the patient frame and the three buttons
    // keep their places at the top.
    void hideMemoAndProcessing();
};

} // namespace outpatient
