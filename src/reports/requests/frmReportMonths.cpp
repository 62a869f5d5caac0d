#include "reports/requests/frmReportMonths.h"

#include "reports/operationsrequest.h"
#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using reports::requests::ViewerRequest;

namespace reports::requests {

QLabel *makeInformationIcon(QWidget *parent, const QString &name)
{
    auto *icon = ui::make<QLabel>(parent, name);
    icon->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

} // namespace reports::requests

namespace reportmonths_impl {

QGroupBox *iconFrame(QWidget *parent, QLabel *&icon)
{
    auto *frame = ui::make<QGroupBox>(parent, QStringLiteral("Frame2"));
    icon = reports::requests::makeInformationIcon(frame, QStringLiteral("Animation1"));
    (new QVBoxLayout(frame))->addWidget(icon);
    return frame;
}

} // namespace reportmonths_impl

// ---- frmReportOR ---------------------------------------------------------------------------

frmReportOR::frmReportOR(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportOR"), QStringLiteral("Operations"), 4095, 2790, parent)
{
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Option"));
    cmbOption = ui::make<QComboBox>(Frame1, QStringLiteral("cmbOption"));
    (new QVBoxLayout(Frame1))->addWidget(cmbOption);
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    dtDate = makePicker(Period, QStringLiteral("dtDate"), QStringLiteral("MM/yyyy"));
    auto *periodRow = new QHBoxLayout(Period);
    periodRow->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label1"), QStringLiteral("From")));
    periodRow->addWidget(dtDate);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate(1)"), QStringLiteral("&Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdGenerate->setDefault(true);
    cmdClose->setAutoDefault(false);
    auto *grid = new QGridLayout;
    grid->addWidget(Frame1, 0, 0, 1, 2);
    grid->addWidget(reportmonths_impl::iconFrame(this, Animation1), 1, 0, 2, 1);
    grid->addWidget(Period, 1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 2, 1);
    body()->addLayout(grid);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportOR::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportOR::Form_Load()
{
    loadFrame();
    dtDate->setMinimumDate(QDate(1998, 1, 1));
    dtDate->setMaximumDate(QDate(9999, 12, 31));
    dtDate->setDate(QDate::currentDate());
    cmbOption->clear();
    if (requestTypeNumber() == 1) {
        setWindowTitle(QStringLiteral("Operations"));
        LoadOptionCombo();
    }
}

void frmReportOR::LoadOptionCombo()
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT SectionID, SectionName FROM Build_File.tbCoSection WHERE RevenueID = 'OR'"));
    for (db::Recordset x = r; !x.Eof(); x.MoveNext())
        cmbOption->addItem(x.text(QStringLiteral("SectionID")) + QStringLiteral(" - ") +
                           x.text(QStringLiteral("SectionName")));
    if (cmbOption->count() > 0)
        cmbOption->setCurrentIndex(0);
}

void frmReportOR::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    m_reportDate = dtDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    m_sectionID = reports::requests::sectionCode(cmbOption->currentText());
    reports::OperationsRequest::instance() = {m_reportDate, m_sectionID}; // report 65 reads them as it loads
    reports::requests::handOver(ViewerRequest{QStringLiteral("frmView"), 65, {}});
}

// ---- frmReportMonthMember ------------------------------------------------------------------

frmReportMonthMember::frmReportMonthMember(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportMonthMember"), QStringLiteral("Monthly Receivable"), 4755, 3315, parent)
{
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Type"));
    cmbType = ui::make<QComboBox>(Frame1, QStringLiteral("cmbType"));
    (new QVBoxLayout(Frame1))->addWidget(cmbType);
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"), QStringLiteral("MM/yyyy"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"), QStringLiteral("MM/yyyy"));
    auto *periodGrid = new QGridLayout(Period);
    periodGrid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label1"), QStringLiteral("From")), 0, 0);
    periodGrid->addWidget(dpStart, 0, 1);
    periodGrid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label2"), QStringLiteral("To")), 1, 0);
    periodGrid->addWidget(dpEnd, 1, 1);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate(0)"), QStringLiteral("&Generate"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdGenerate->setDefault(true);
    cmdClose->setAutoDefault(false);
    auto *grid = new QGridLayout;
    grid->addWidget(Frame1, 0, 0, 1, 2);
    grid->addWidget(reportmonths_impl::iconFrame(this, Animation1), 1, 0, 2, 1);
    grid->addWidget(Period, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 2, 1);
    body()->addLayout(grid);
    // Like the other membership-type boxes, this one takes no typing: a choice is always made.
    swallowTyping(cmbType);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportMonthMember::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportMonthMember::Form_Load()
{
    loadFrame();
    fillMemberTypes(cmbType);
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
}

ViewerRequest frmReportMonthMember::request(const QDate &from, const QDate &to, int memberTypeIndex,
                                            const QString &typeName)
{
    return ViewerRequest{QStringLiteral("frmView2"), 16, {}}
        .set(QStringLiteral("StartDate"), from.toString(QStringLiteral("MM/yyyy")))
        .set(QStringLiteral("EndDate"), to.toString(QStringLiteral("MM/yyyy")))
        .set(QStringLiteral("MedicType"), reports::requests::memberTypeText(memberTypeIndex))
        .set(QStringLiteral("Agency"), typeName);
}

void frmReportMonthMember::cmdGenerate_Click()
{
    const int code = cmbType->currentIndex() + 1;
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    const QString name = code >= 1 && code <= types.Count() ? types.Item(code).Description : QString();
    ui::BusyCursor busy;
    reports::requests::handOver(request(dpStart->date(), dpEnd->date(), cmbType->currentIndex(), name));
}
