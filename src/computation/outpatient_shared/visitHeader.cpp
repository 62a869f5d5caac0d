/*
 * Builds the top strip of an out-patient computation screen and fills it from an opened visit and
 * from a stored computation row. `build` has to run first, because the other methods use the
 * widget pointers it keeps without checking them. After that the labels, the credit memo and the
 * hiding of frames are independent steps, which a screen uses as it needs them.
 */
#include "computation/outpatient_shared/visitHeader.h"

#include "app/modTemp.h"
#include "computation/outpatient_shared/twips.h"
#include "platform/components/patientlib.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/values/format.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace outpatient {

// A second call would make a second set of controls and point the members at those. Neither the
// menu bar nor the returned body gets a geometry here; both are children of `form`, which deletes
// them.
QWidget *VisitHeader::build(QWidget *form)
{
    menuBar = new QMenuBar(form);
    // A native menu bar would leave the window on platforms with one global bar; this keeps it a
    // widget inside the form.
    menuBar->setNativeMenuBar(false);
    QMenu *edit = menuBar->addMenu(QStringLiteral("Edit"));
    // The keys act through the screen itself; the entries only show them.
    for (const char *e : {"Save\tF2", "Slashing\tF4", "Part 3 and 4\tF1", "Exit\tF3"})
        edit->addAction(QString::fromLatin1(e));
    QWidget *body = new QWidget(form);

    medItems = ui::make<QPushButton>(body, QStringLiteral("cmdMedItems"), QStringLiteral("&Solvanta Items"));
    medItems->setGeometry(twipsRect(4620, 60, 1500, 400));
    diagnoses = ui::make<QPushButton>(body, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    diagnoses->setGeometry(twipsRect(6180, 60, 760, 400));
    procedures = ui::make<QPushButton>(body, QStringLiteral("cmdOP"), QStringLiteral("IC&P"));
    procedures->setGeometry(twipsRect(6980, 60, 760, 400));

    creditMemoFrame = ui::make<QGroupBox>(body, QStringLiteral("fraCM"));
    creditMemoFrame->setGeometry(twipsRect(60, 0, 2700, 480));
    // Parented to the frame, so the position counts from the frame's corner, and disabling or
    // hiding the frame takes the box and the number with it.
    creditMemo = ui::make<QCheckBox>(creditMemoFrame, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    creditMemo->setGeometry(twipsRect(90, 120, 1250, 285));
    creditMemoNumber = ui::make<QLineEdit>(creditMemoFrame, QStringLiteral("txtCM"));
    creditMemoNumber->setGeometry(twipsRect(1350, 90, 1280, 330));
    processing = ui::make<QGroupBox>(body, QStringLiteral("Frame6"), QStringLiteral("Processing"));
    processing->setGeometry(twipsRect(2820, 0, 1740, 480));
    // Qt makes radio buttons with the same parent exclude each other, so these two form a group of
    // their own inside this frame.
    receivable = ui::make<QRadioButton>(processing, QStringLiteral("optMR"), QStringLiteral("&MR"));
    receivable->setGeometry(twipsRect(90, 200, 750, 255));
    forProcessing = ui::make<QRadioButton>(processing, QStringLiteral("optFP"), QStringLiteral("&FP"));
    forProcessing->setGeometry(twipsRect(900, 200, 750, 255));

    patientFrame = ui::make<QGroupBox>(body, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    patientFrame->setGeometry(twipsRect(60, 510, 7680, 1395));
    const char *captions[] = {"Name", "Account #", "Adm. #", "Registered", "Age"};
    // Captions 0 and 1 stand in the left column, 2 to 4 in the right one. Each value starts 1080
    // twips after its caption: for i = 0 it runs from 1200 to 4100, just short of the right column
    // at 4200, and for i = 2 from 5280 to 7580, inside the frame's 7680.
    const int lefts[] = {120, 120, 4200, 4200, 4200};
    const int tops[] = {270, 630, 270, 630, 990};
    for (int i = 0; i < 5; ++i) {
        (new QLabel(QString::fromLatin1(captions[i]), patientFrame))
            ->setGeometry(twipsRect(lefts[i], tops[i], 1050, 300));
        QLabel *info = ui::make<QLabel>(patientFrame, QStringLiteral("lblPatInfo(%1)").arg(i));
        info->setGeometry(twipsRect(lefts[i] + 1080, tops[i], i < 2 ? 2900 : 2300, 300));
        info->setFrameShape(QFrame::Panel);
        info->setFrameShadow(QFrame::Sunken);
        // The index is the meaning of the label: `showVisit` fills the labels by these positions,
        // so the captions and that method must keep the same order.
        patientInfo[size_t(i)] = info;
    }
    return body;
}

void VisitHeader::showVisit(const PatientLib::clsOutPatient &visit)
{
    const PatientLib::PatientPerson &p = visit.Patient;
    // The separators are written whatever the parts hold, so an empty middle name leaves one blank
    // at the end.
    patientInfo[0]->setText(QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() +
                            QStringLiteral(" ") + p.MiddleName.trimmed());
    patientInfo[1]->setText(visit.Account.Company);
    patientInfo[2]->setText(visit.IDNumber);
    patientInfo[3]->setText(values::formatDate(visit.AdmissionDate, QStringLiteral("MM/DD/YYYY")));
    // The age is worked out from the birth date looked up under the hospital number, not taken
    // from the visit.
    patientInfo[4]->setText(modTemp::GetAge(modTemp::GetBirthDate(visit.HospitalNumber)));
}

void VisitHeader::showStoredMemo(const db::Recordset &stored, std::array<double, 4> &amounts)
{
    // A number of blanks only counts as none; `amounts` then keeps what the caller put there.
    const QString cm = stored.text(QStringLiteral("CMNumber")).trimmed();
    if (cm.isEmpty()) {
        creditMemoFrame->setEnabled(false);
        return;
    }
    creditMemo->setChecked(true); // the screen's loading flag keeps the question away
    creditMemoNumber->setText(cm);
    amounts = {
        db::toDouble(stored.Fields(QStringLiteral("RoomBoard"))), db::toDouble(stored.Fields(QStringLiteral("Drugs"))),
        db::toDouble(stored.Fields(QStringLiteral("Others"))), db::toDouble(stored.Fields(QStringLiteral("OR")))};
}

void VisitHeader::hideMemoAndProcessing()
{
    creditMemo->hide();
    creditMemoFrame->hide();
    processing->hide();
    // 510 and 60 are the tops `build` gives, so these moves undo an earlier vertical shift and
    // leave the horizontal places alone.
    patientFrame->move(patientFrame->x(), ui::twipsToPixels(510));
    for (QWidget *w : {medItems, diagnoses, procedures})
        w->move(w->x(), ui::twipsToPixels(60));
}

} // namespace outpatient
