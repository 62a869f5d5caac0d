/*
 * Holds two period dialogs that each hand one fixed report to frmView. The first adds a member
 * type, a patient type and a check box for all member types, and folds the last two into a single
 * code. The second adds a doctor, found by typed code or through a picker, and does nothing on
 * Generate Report while the doctor's code is empty. Both set their dates to today when they load
 * and read their controls only when the button is pressed.
 */
#include "reports/requests/frmReportRanges.h"

#include "reports/requests/requestRules.h"

#include "platform/components/lookups.h"
#include "platform/components/pickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

namespace reportranges_impl {

// Lays the two dates out on the given row and the one below it. The rows above stay free for the
// caller: the doctor dialog passes 1 and puts its own line in row 0. The group box owns the
// returned grid, so the caller must not delete it.
QGridLayout *periodGrid(QGroupBox *period, QDateEdit *start, QDateEdit *end, int row)
{
    auto *grid = new QGridLayout(period);
    grid->addWidget(ui::make<QLabel>(period, QStringLiteral("Label1"), QStringLiteral("From")), row, 0);
    grid->addWidget(start, row, 1);
    grid->addWidget(ui::make<QLabel>(period, QStringLiteral("Label2"), QStringLiteral("To")), row + 1, 0);
    grid->addWidget(end, row + 1, 1);
    return grid;
}

} // namespace reportranges_impl

// ---- frmReportNew --------------------------------------------------------------------------

frmReportNew::frmReportNew(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportNew"), QStringLiteral("Report"), 6855, 4665, parent)
{
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    reportranges_impl::periodGrid(Period, dpStart, dpEnd, 0);
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Type"));
    cmbType = ui::make<QComboBox>(Frame1, QStringLiteral("cmbType"));
    (new QVBoxLayout(Frame1))->addWidget(cmbType);
    chkViewAll = ui::make<QCheckBox>(this, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"));
    cmbPatientType = ui::make<QComboBox>(Frame2, QStringLiteral("cmbPatientType"));
    cmbPatientType->setEditable(true);
    cmbPatientType->setInsertPolicy(QComboBox::NoInsert);
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    (new QVBoxLayout(Frame2))->addWidget(cmbPatientType);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Enter generates the report in this dialog, unlike in the doctor dialog below, where no
    // button reacts to it by default.
    cmdGenerate->setDefault(true);
    cmdClose->setAutoDefault(false);
    body()->addWidget(Period);
    body()->addWidget(Frame1);
    body()->addWidget(chkViewAll);
    body()->addWidget(Frame2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    body()->addLayout(buttons);
    swallowTyping(cmbType);
    // Only greys the box out. Its selection stays and is still sent as MedicType; the Title code
    // is what tells the viewer that all member types are wanted.
    connect(chkViewAll, &QCheckBox::toggled, this, [this](bool on) { Frame1->setEnabled(!on); });
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportNew::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportNew::Form_Load()
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    fillMemberTypes(cmbType);
    chkViewAll->setChecked(false);
    // toggled is not emitted when the check box was already clear, so the frame is enabled
    // explicitly.
    Frame1->setEnabled(true);
    cmbPatientType->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Report"));
}

// Folds two choices into one code. With a single member type, positions 1 to 3 give "1" to "3",
// and BOTH (0) or no choice (-1) gives "0". With all member types, INPATIENT (1) gives "5",
// OUTPATIENT (2) gives "6" and every other index "4". The numbers are positions in cmbPatientType,
// so the order of its items must not change without this method.
QString frmReportNew::patientTypeCode(int patientIndex, bool allMemberTypes)
{
    if (allMemberTypes)
        return patientIndex == 1 ? QStringLiteral("5") : patientIndex == 2 ? QStringLiteral("6") : QStringLiteral("4");
    return patientIndex >= 1 && patientIndex <= 3 ? QString::number(patientIndex) : QStringLiteral("0");
}

// Works from its arguments alone and touches no control. Title carries the patient type code here,
// not a heading: INPATIENT with one member type sends "1", with all of them "5".
ViewerRequest frmReportNew::request(const QDate &start, const QDate &end, int memberTypeIndex, int patientIndex,
                                    bool allMemberTypes)
{
    return ViewerRequest{QStringLiteral("frmView"), 53, {}}
        .set(QStringLiteral("Title"), patientTypeCode(patientIndex, allMemberTypes))
        .set(QStringLiteral("StartDate"), periodText(start))
        .set(QStringLiteral("EndDate"), periodText(end))
        .set(QStringLiteral("MedicType"), reports::requests::memberTypeText(memberTypeIndex));
}

// The patient box is editable, so its index may still be that of the last picked item while other
// text stands in it. With INPATIENT picked (1) and the text then changed to INPAT, the comparison
// fails and -1 is passed, which ends up as "0", or as "4" when all member types are viewed.
void frmReportNew::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    const int chosen = cmbPatientType->currentIndex();
    // A typed text that is not one of the four chooses none.
    const int patientIndex =
        chosen >= 0 && cmbPatientType->currentText() == cmbPatientType->itemText(chosen) ? chosen : -1;
    reports::requests::handOver(
        request(dpStart->date(), dpEnd->date(), cmbType->currentIndex(), patientIndex, chkViewAll->isChecked()));
}

// ---- frmReportRangeWithDoc -----------------------------------------------------------------

frmReportRangeWithDoc::frmReportRangeWithDoc(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportRangeWithDoc"), QStringLiteral("Doctors Report"), 4080, 2790, parent)
{
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    txtDoctorID = ui::make<QLineEdit>(Period, QStringLiteral("txtDoctorID"));
    cmdDoctor = ui::make<QPushButton>(Period, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    txtDoctor = ui::make<QLineEdit>(Period, QStringLiteral("txtDoctor"));
    // Filled by FindDoctor alone, so the name shown comes from a lookup and cannot be typed.
    txtDoctor->setReadOnly(true);
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    auto *grid = reportranges_impl::periodGrid(Period, dpStart, dpEnd, 1);
    auto *doctor = new QHBoxLayout;
    doctor->addWidget(txtDoctorID);
    doctor->addWidget(cmdDoctor);
    doctor->addWidget(txtDoctor, 1);
    grid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label3"), QStringLiteral("Dr.")), 0, 0);
    grid->addLayout(doctor, 0, 1);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate(1)"), QStringLiteral("Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdDoctor, cmdGenerate, cmdClose})
        b->setAutoDefault(false);
    body()->addWidget(Period);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    body()->addLayout(buttons);
    // Lets eventFilter see Enter in these two fields before they handle it themselves.
    txtDoctorID->installEventFilter(this);
    dpStart->installEventFilter(this);
    connect(cmdDoctor, &QPushButton::clicked, this, ui::slot(this, &frmReportRangeWithDoc::FindDoctor));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportRangeWithDoc::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportRangeWithDoc::Form_Load()
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    if (requestTypeNumber() == 1)
        setWindowTitle(QStringLiteral("Doctors Report"));
}

// Treats Enter on either key block as a command: in the code field it looks the doctor up, in the
// start date it moves the focus to Generate Report without pressing it. Returning true ends the
// handling of the key there; everything else goes on to the base class.
bool frmReportRangeWithDoc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorID) {
                ui::guard([this] { FindDoctor(); });
                return true;
            }
            if (watched == dpStart) {
                cmdGenerate->setFocus();
                return true;
            }
        }
    }
    return RequestDialog::eventFilter(watched, event);
}

// Tries the typed code first and opens the picker only when that finds nothing. An empty code from
// the picker counts as no choice and is not looked up. A picked code goes through Find as well,
// because the code and name shown below are read from the lookup, not from the picker.
void frmReportRangeWithDoc::FindDoctor()
{
    DoctorLookup &doctors = DoctorLookup::instance();
    QString code = txtDoctorID->text();
    bool found = doctors.Find(code);
    if (!found) {
        code = DoctorPicker::instance().Pick(QString());
        found = !code.isEmpty() && doctors.Find(code);
    }
    if (found) {
        // Read straight after the successful Find, since the lookup is a shared instance and
        // another search could replace its current doctor.
        txtDoctorID->setText(doctors.DoctorCode());
        txtDoctor->setText(doctors.DoctorName());
        dpEnd->setFocus();
    } else {
        // Code and name are cleared together, so a failed search leaves no earlier doctor's name
        // behind, and the empty code also blocks Generate Report.
        txtDoctorID->clear();
        txtDoctor->clear();
        txtDoctorID->setFocus();
    }
}

void frmReportRangeWithDoc::cmdGenerate_Click()
{
    // Checked before the busy cursor is set, so a press without a doctor has no visible effect.
    // The doctor's code travels in the property named CompanyID.
    if (txtDoctorID->text().isEmpty())
        return;
    ui::BusyCursor busy;
    reports::requests::handOver(ViewerRequest{QStringLiteral("frmView"), 31, {}}
                                    .set(QStringLiteral("CompanyID"), txtDoctorID->text())
                                    .set(QStringLiteral("StartDate"), periodText(dpStart->date()))
                                    .set(QStringLiteral("EndDate"), periodText(dpEnd->date())));
}
