#include "entry/claimScreen.h"

#include "app/mdlMembers.h"
#include "entry/entryRules.h"
#include "platform/components/benefittypes.h"
#include "platform/components/patientlib.h"
#include "platform/values/dates.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimeEdit>

namespace entry {

ClaimScreen::ClaimScreen(QWidget *parent, const ClosingQuestion &question) : ui::Form(parent), m_question(question)
{}

void ClaimScreen::Form_Load()
{
    openOrClose(this, m_openFailed, m_closingWithoutQuestion, [this] { startUp(); });
}

bool ClaimScreen::Form_QueryUnload()
{
    return mayClose(m_saved || m_closingWithoutQuestion, m_question);
}

void ClaimScreen::done(int result)
{
    if (!Form_QueryUnload())
        return;
    ui::Form::done(result);
}

void ClaimScreen::closeEvent(QCloseEvent *event)
{
    if (acceptClose(event, Form_QueryUnload(), m_closingWithoutQuestion))
        ui::Form::closeEvent(event);
}

void ClaimScreen::stMed_Click(int tab)
{
    enableCurrentPage(frmMain, tab);
    stMed_GotFocus();
}

void ClaimScreen::stMed_GotFocus()
{
    if (!firstTabEvent(m_firstTabEvent))
        focusPage({{txtMemNumber, txtAdmDx, geCharges, geDoctors}}, stMed->currentIndex());
}

QGroupBox *ClaimScreen::makePatientBoxes()
{
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    frame->setTitle(QStringLiteral("&Patient Information"));
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = upperCaseBox(frame, QStringLiteral("txtPatInfo(%1)").arg(i));
    cmdFindZip = ui::make<QPushButton>(frame, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);
    dtpAdm = dateBox(frame, QStringLiteral("dtpAdm"));
    dpAdmTime = timeBox(frame, QStringLiteral("dpAdmTime"));
    dtpDcr = dateBox(frame, QStringLiteral("dtpDcr"));
    dpDcrTime = timeBox(frame, QStringLiteral("dpDcrTime"));
    const AgeSpinner age = ageSpinner(frame);
    UpDownAge = age.widget;
    UpDownAgeUp = age.up;
    UpDownAgeDown = age.down;
    cmbType = ui::make<QComboBox>(frame, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(140);
    return frame;
}

void ClaimScreen::makePages(const std::function<QWidget *()> &member, const std::function<QWidget *()> &diagnosis,
                            const std::function<QWidget *()> &charges, const std::function<QWidget *()> &doctors)
{
    stMed = ui::make<QTabWidget>(this, QStringLiteral("stMed"));
    stMed->addTab(member(), QStringLiteral("&1. Member"));
    stMed->addTab(diagnosis(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(charges(), QStringLiteral("&3. Charges"));
    stMed->addTab(doctors(), QStringLiteral("&4. Doctors"));
}

void ClaimScreen::listMembershipTypes(QLabel *numberCaption)
{
    {
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    if (cmbType->count() > 0) {
        numberCaption->setText(cmbType->itemText(0) + QStringLiteral(" #"));
        cmbType->setCurrentIndex(0);
    }
}

void ClaimScreen::placeAtTop()
{
    if (QScreen *screen = QApplication::primaryScreen())
        move(int(screen->availableGeometry().width() / 2 - width() / 2), 0);
}

bool ClaimScreen::enterInEntryBoxes(QObject *watched, QEvent *event, const MemberLookups &lookups, const QString &idNum)
{
    const MemberLookups *l = &lookups;
    return enterInto(watched, event,
                     {{txtMemNumber, [l] { l->memberNumberEntered(); }},
                      {txtMember[3], [l] { l->memberBoxEntered(3); }},
                      {txtMember[6], [l] { l->memberBoxEntered(6); }},
                      {txtEmplrNumber, [l] { l->employerNumberEntered(); }},
                      {txtPatInfo[5], [l] { l->patientZipEntered(); }},
                      {txtMedCode, [this, idNum] { admittingTypeEntered(*this, idNum); }},
                      {txtAdmDx, [this] { geDx->setFocus(); }}});
}

bool ClaimScreen::showAdmission(const QString &idNum, QTime &dischargeTime)
{
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    adm.OpenAdmission(idNum);
    if (!adm.Found())
        return false;
    txtPatInfo[0]->setText(adm.IDNumber);
    txtPatInfo[1]->setText(adm.HospitalNumber);
    dtpAdm->setDate(adm.AdmissionDate.date());
    dpAdmTime->setTime(adm.AdmissionDate.time());
    const QString discharge = mdlMembers::LoadDischargeDate(idNum);
    const QDateTime dcr = discharge.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(discharge);
    dtpDcr->setDate(dcr.date());
    dpDcrTime->setTime(dcr.time());
    dischargeTime = dcr.time();
    dtpDcr->setEnabled(false);
    showDaysFromPickers();
    return true;
}

void ClaimScreen::showDaysFromPickers()
{
    txtDays->setText(QString::number(calendarDays(dtpAdm->date(), dtpDcr->date())));
}

} // namespace entry
