/*
 * Shows one claim's patient, number and dates, and lets a clerk store or change the date and
 * remarks of its return to the hospital. On load the labels are filled first, then the stored tag
 * is read into the boxes and into m_loaded. A save hands m_loaded back, so a tag that changed in
 * between is refused instead of overwritten. The claim number must be set before the form loads,
 * because the lookups and the save all go by it.
 */
#include "payments/frmDeferredClaims.h"

#include "payments/followUpQueries.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/mdlMembers.h"
#include "app/remarks.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An invalid date, or one on or before 12/30/1899, gives an empty text, so its label stays blank;
// 12/31/1899 is the first day that shows.
QString deferredDateText(const QDateTime &d)
{
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The comma and the blanks go in whatever the parts hold: "Cruz", "Ana" and no middle name give
// "Cruz, Ana " with a blank at the end.
QString deferredPersonName(const PatientLib::PatientPerson &p)
{
    return p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
           p.MiddleName.trimmed();
}

} // namespace

frmDeferredClaims::frmDeferredClaims(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Returned to Hopital Claims"));
    lblName = ui::make<QLabel>(this, QStringLiteral("lblName"));
    lblIDNum = ui::make<QLabel>(this, QStringLiteral("lblIDNum"));
    lblAdmDate = ui::make<QLabel>(this, QStringLiteral("lblAdmDate"));
    lblDcrDate = ui::make<QLabel>(this, QStringLiteral("lblDcrDate"));
    for (QLabel *l : {lblName, lblIDNum, lblAdmDate, lblDcrDate}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(280);
    }
    dtpRTH = ui::make<QDateEdit>(this, QStringLiteral("dtpRTH"));
    dtpRTH->setCalendarPopup(true);
    dtpRTH->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtRTHRemarks = ui::make<QLineEdit>(this, QStringLiteral("txtRTHRemarks"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Patient Name:"), lblName);
    fields->addRow(QStringLiteral("Admission #   :"), lblIDNum);
    fields->addRow(QStringLiteral("Adm. Date     :"), lblAdmDate);
    fields->addRow(QStringLiteral("Dcr. Date       :"), lblDcrDate);
    fields->addRow(QStringLiteral("Date Returned  :"), dtpRTH);
    fields->addRow(QStringLiteral("Remarks:"), txtRTHRemarks);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDeferredClaims::cmdSave_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDeferredClaims::Form_Load()
{
    LoadInfo();
    showStoredTag();
}

void frmDeferredClaims::showStoredTag()
{
    // The defaults go in first because CheckRTH fills the boxes only when it finds a tag. Without
    // them, a redisplay after a refused save would keep the clerk's entries if the tag had been
    // removed meanwhile.
    dtpRTH->setDate(QDate::currentDate());
    txtRTHRemarks->clear();
    cmdSave->setText(QStringLiteral("&Save"));
    CheckRTH();
}

void frmDeferredClaims::LoadInfo()
{
    // Cleared up front, so a claim that cannot be opened leaves four blank labels.
    for (QLabel *l : {lblName, lblIDNum, lblAdmDate, lblDcrDate})
        l->clear();
    const QString idNum = m_idNum.trimmed();
    // A number made up of digits alone is opened as an admission, anything else as an outpatient:
    // "12345" takes the first branch, "12345A" the second. An empty number counts as not numeric.
    bool numeric = !idNum.isEmpty();
    for (QChar c : idNum)
        numeric = numeric && c.isDigit();
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    if (numeric) {
        PatientLib::clsAdmission &a = patient.Admission();
        if (!a.OpenAdmission(idNum))
            return;
        lblName->setText(deferredPersonName(a.Patient));
        lblAdmDate->setText(deferredDateText(a.AdmissionDate));
        lblDcrDate->setText(mdlMembers::GetValidDischargeDate(idNum));
        lblIDNum->setText(a.IDNumber);
    } else {
        PatientLib::clsOutPatient &o = patient.OutPatient();
        if (!o.OpenOutPatient(idNum))
            return;
        lblName->setText(deferredPersonName(o.Patient));
        lblIDNum->setText(o.IDNumber);
        lblAdmDate->setText(deferredDateText(o.AdmissionDate));
        // An outpatient has no discharge date of its own here; the admission date stands in both
        // labels.
        lblDcrDate->setText(deferredDateText(o.AdmissionDate));
    }
}

// Reading the tag also records it in m_loaded, which the next save is compared with. False means
// no record or no tag, and the boxes then keep what showStoredTag put there.
bool frmDeferredClaims::CheckRTH()
{
    const std::optional<followUpQueries::ReturnedTag> tag =
        followUpQueries::recordReturnedTag(m_loaded, app::cn(), m_idNum.trimmed());
    if (!tag || !tag->tagged)
        return false;
    // A tag stored without a date leaves today's date in the box.
    if (tag->returned.isValid())
        dtpRTH->setDate(tag->returned);
    txtRTHRemarks->setText(tag->remarks);
    cmdSave->setText(QStringLiteral("&Update"));
    return true;
}

bool frmDeferredClaims::UpdateRTH()
{
    if (!app::validateUser(remarks::SaveDeferredClaims))
        return true;
    // No value means the tag no longer stands as loaded; otherwise the answer is the number of
    // records changed, which may be 0.
    const std::optional<int> changed = followUpQueries::saveReturnedTag(
        app::cn(), m_loaded, m_idNum.trimmed(), dtpRTH->date(), txtRTHRemarks->text().trimmed());
    if (!changed) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The claim's return to the hospital")),
                   ui::Exclamation | ui::OKOnly);
        // This also renews m_loaded, so a second Save is measured against the tag now on screen.
        // The clerk's own entries are dropped and must be typed again.
        showStoredTag();
        return false;
    }
    if (*changed == 0)
        ui::msgBox(QStringLiteral("No claim record to update."), ui::Information, QStringLiteral("Message"));
    return true;
}

void frmDeferredClaims::cmdSave_Click()
{
    if (UpdateRTH())
        accept();
}
