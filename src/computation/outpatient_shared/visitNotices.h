#pragma once

class QFrame;
class QGroupBox;
class QPushButton;
class QWidget;
namespace ui {
class FlexGrid;
}

namespace outpatient {

// The notice strips under the case-rate and dated out-patient computations: "Picture1" (a visit within
// 90 days, its "Details" button toggling the benefits list) and "Picture2" (a confinement in another
// hospital, with its "List" button), and the hidden "Benefits List" frame that "x" closes. The screens
// place the strips and wire "List" themselves.
struct VisitNotices
{
    QFrame *within90Days = nullptr;       // "Picture1"
    QPushButton *details = nullptr;       // "cmdDetails"
    QFrame *otherHospital = nullptr;      // "Picture2"
    QPushButton *list = nullptr;          // "cmdlist"
    QGroupBox *benefits = nullptr;        // "fraBenefitsLeft"
    ui::FlexGrid *benefitsGrid = nullptr; // "grdBenefits"
    QPushButton *benefitsClose = nullptr; // "cmdBenefitsExit"

    VisitNotices() = default;
    // the "Details" button's handling refers to this object
    VisitNotices(const VisitNotices &) = delete;
    VisitNotices &operator=(const VisitNotices &) = delete;

    void build(QWidget *body);
};

} // namespace outpatient
