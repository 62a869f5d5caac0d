/*
 * Collects what the slashing screen needs for one admission and opens that screen modally.
 * Form_Load fills the labels, the type list and the case type from m_idNum, which must be set
 * beforehand. The button handler first settles the case type with the database, then optionally
 * deletes earlier work rows, and only then fills and shows the shared frmSlashingNew. m_loaded
 * ties the two halves together: it holds the case type as last read, against which a choice on the
 * screen is compared.
 */
#include "slashing/frmSlashingInfo.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"
#include "platform/values/number.h"
#include "slashing/frmSlashingNew.h"
#include "slashing/patientHeader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSlashingInfo::frmSlashingInfo(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSlashingInfo"));
    setWindowTitle(QStringLiteral("Pharmacy's Slashing "));

    auto *Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"));
    auto *info = new QGridLayout(Frame1);
    // The order is fixed by index: LoadInfo fills lblPatInfo in the same order, and entry 3 (Adm.
    // #) is read back as the id by Form_Load and cmdSlashing_Click.
    const char *captions[5] = {"Name", "Adm. Date", "Disch. Date", "Adm. #", "Account #"};
    for (int i = 0; i < 5; ++i) {
        info->addWidget(ui::make<QLabel>(Frame1, QStringLiteral("Label1_%1").arg(i), QLatin1String(captions[i])), i, 0);
        lblPatInfo[i] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo_%1").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::Panel);
        lblPatInfo[i]->setFrameShadow(QFrame::Sunken);
        lblPatInfo[i]->setMinimumWidth(260);
        info->addWidget(lblPatInfo[i], i, 1);
    }

    auto *caseFrame = ui::make<QGroupBox>(this, QStringLiteral("fraCompute_0"), QStringLiteral("Case Type"));
    // The captions differ from the recorded codes: A stands for O and B for I, while C and D are
    // the same. Sharing caseFrame as parent makes the four options exclusive.
    optOrdinary = ui::make<QRadioButton>(caseFrame, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = ui::make<QRadioButton>(caseFrame, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic = ui::make<QRadioButton>(caseFrame, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = ui::make<QRadioButton>(caseFrame, QStringLiteral("optD"), QStringLiteral("D"));
    auto *cases = new QHBoxLayout(caseFrame);
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        cases->addWidget(o);

    auto *typeFrame = ui::make<QGroupBox>(this, QStringLiteral("fraCompute_2"), QStringLiteral("Ty&pe"));
    cmbType = ui::make<QComboBox>(typeFrame, QStringLiteral("cmbType"));
    auto *types = new QHBoxLayout(typeFrame);
    types->addWidget(cmbType, 1);

    ChkRecompute = ui::make<QCheckBox>(this, QStringLiteral("ChkRecompute"), QStringLiteral("&Refresh Slashed Item"));
    cmdSlashing = ui::make<QPushButton>(this, QStringLiteral("cmdSlashing"), QStringLiteral("SLASHING"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    cmdSlashing->setAutoDefault(false);
    cmdExit->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    root->addWidget(Frame1);
    auto *choices = new QHBoxLayout;
    choices->addWidget(caseFrame);
    choices->addWidget(typeFrame, 1);
    root->addLayout(choices);
    root->addWidget(ChkRecompute);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSlashing);
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);

    connect(cmdSlashing, &QPushButton::clicked, this, ui::slot(this, &frmSlashingInfo::cmdSlashing_Click));
    connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });
}

void frmSlashingInfo::Form_Load()
{
    ChkRecompute->setChecked(false);
    // Must run before the member type is looked up, because the id for that is taken from label 3.
    LoadInfo();
    // Without this, loading the form again would add the list a second time.
    cmbType->clear();
    const BenefitTypeList &list = BenefitTypes::instance().Types();
    for (int i = 1; i <= list.Count(); ++i)
        cmbType->addItem(list.Item(i).Description);
    // A membership type beyond the list selects the first entry.
    const int t = mdlMembers::GetMemberType(lblPatInfo[3]->text().trimmed());
    // Types count from 1 and combo entries from 0. With five entries, type 3 selects index 2 and
    // type 9 selects index 0; an empty list selects nothing (-1).
    cmbType->setCurrentIndex(t >= 1 && t <= cmbType->count() ? t - 1 : (cmbType->count() > 0 ? 0 : -1));
    LoadCaseType();
}

void frmSlashingInfo::LoadInfo()
{
    const slashing::PatientHeader h = slashing::patientHeader(m_idNum);
    lblPatInfo[0]->setText(h.name);
    lblPatInfo[1]->setText(h.admissionDate);
    lblPatInfo[2]->setText(h.dischargeDate);
    lblPatInfo[3]->setText(h.idNumber);
    lblPatInfo[4]->setText(h.account);
}

namespace {

// The option a recorded case type shows: Ordinary for none, or for one no option has.
QString optionOf(const QString &recorded)
{
    for (const char *code : {"I", "C", "D"})
        if (recorded == QLatin1String(code))
            return recorded;
    return QStringLiteral("O");
}

} // namespace

// load() also keeps the value in m_loaded, so each call moves the point that cmdSlashing_Click
// compares and records against.
void frmSlashingInfo::LoadCaseType()
{
    const QString c = optionOf(m_loaded.load(app::cn(), m_idNum));
    if (c == QLatin1String("I"))
        optIntensive->setChecked(true);
    else if (c == QLatin1String("C"))
        optCatastrophic->setChecked(true);
    else if (c == QLatin1String("D"))
        optD->setChecked(true);
    else
        optOrdinary->setChecked(true);
}

QString frmSlashingInfo::caseType() const
{
    if (optOrdinary->isChecked())
        return QStringLiteral("O");
    if (optIntensive->isChecked())
        return QStringLiteral("I");
    if (optCatastrophic->isChecked())
        return QStringLiteral("C");
    if (optD->isChecked())
        return QStringLiteral("D");
    // Reached only when no option is checked; the answer matches the default of optionOf.
    return QStringLiteral("O");
}

// A case type chosen on the screen is recorded only while the recorded one is what the screen
// showed; otherwise the clerk is told, nothing is written or opened, and the screen shows the
// recorded case type. Options left as loaded write nothing: the slashing goes on with the case
// type recorded now.
void frmSlashingInfo::cmdSlashing_Click()
{
    // Both sides are option codes, so an admission with no recorded case type, shown as O and left
    // there, counts as unchanged. The reload then picks up a value recorded since the screen
    // opened.
    if (caseType() == optionOf(m_loaded.loaded())) {
        LoadCaseType();
    } else if (!m_loaded.record(app::cn(), caseType())) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The case type of %1").arg(m_idNum.trimmed())), ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        LoadCaseType();
        return;
    }
    // Read only now, because the reload above may have moved the option.
    const QString code = caseType();
    const QString idNumber = lblPatInfo[3]->text().trimmed();
    // Removes the admission's rows for location 20 whichever user they belong to, before the
    // slashing screen loads.
    if (ChkRecompute->isChecked())
        app::cn().Execute(
            QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND LocationID = '20'"),
            QVariantList{idNumber});
    // The instance is shared and may hold values from an earlier opening, so each property is set
    // again, the opener included.
    frmSlashingNew &f = ui::single<frmSlashingNew>();
    f.setIdNum(idNumber);
    f.setCaseType(code);
    // Undoes the shift made in Form_Load: index 2 is passed as 3, and no selection as 0.
    f.setMedType(QString::number(cmbType->currentIndex() + 1));
    // An id of digits only, such as 12345, is an inpatient; one with a letter, such as 12345B, is
    // an outpatient.
    f.setPatientType(values::isAllDigits(m_idNum.trimmed()) ? QStringLiteral("INPATIENT")
                                                            : QStringLiteral("OUTPATIENT"));
    f.setDepartment(QStringLiteral("PHARMA"));
    f.setRefreshed(ChkRecompute->isChecked());
    f.setOpener(nullptr);
    ui::showModal(f);
}
