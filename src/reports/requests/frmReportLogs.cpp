#include "reports/requests/frmReportLogs.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

frmReportLogBase::frmReportLogBase(const QString &name, int report, int tallTwips, int shortTwips, QWidget *parent)
    : RequestDialog(name, QStringLiteral("Solvanta Logbook"), tallTwips, shortTwips, parent), m_report(report)
{
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    auto *grid = new QGridLayout(Period);
    grid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label1"), QStringLiteral("From")), 0, 0);
    grid->addWidget(dpStart, 0, 1);
    grid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label2"), QStringLiteral("To")), 1, 0);
    grid->addWidget(dpEnd, 1, 1);
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Starting Number"));
    txtNumber = ui::make<QLineEdit>(Frame1, QStringLiteral("txtNumber"));
    txtNumber->setMaxLength(10);
    digitsOnly(txtNumber);
    auto *number = new QVBoxLayout(Frame1);
    number->addWidget(txtNumber);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdGenerate, cmdClose})
        b->setAutoDefault(false);
    body()->addWidget(Period);
    body()->addWidget(Frame1);
    body()->addWidget(cmdGenerate);
    body()->addWidget(cmdClose);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportLogBase::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportLogBase::loadLog(const QString &caption)
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    txtNumber->setText(QStringLiteral("1"));
}

ViewerRequest frmReportLogBase::request()
{
    if (txtNumber->text().trimmed().toLongLong() == 0)
        txtNumber->setText(QStringLiteral("1"));
    return ViewerRequest{QStringLiteral("frmView"), m_report, {}}
        .set(QStringLiteral("ReportType"), requestTypeNumber())
        .set(QStringLiteral("StartCount"), txtNumber->text())
        .set(QStringLiteral("Month"), reports::requests::logbookMonthCaption(dpEnd->date()))
        .set(QStringLiteral("StartDate"), periodText(dpStart->date()))
        .set(QStringLiteral("EndDate"), periodText(dpEnd->date()));
}

void frmReportLogBase::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    prepare(periodText(dpStart->date()), periodText(dpEnd->date()));
    reports::requests::handOver(request());
}

// ---- frmReportLog --------------------------------------------------------------------------

frmReportLog::frmReportLog(QWidget *parent) : frmReportLogBase(QStringLiteral("frmReportLog"), 7, 5385, 3390, parent)
{}

void frmReportLog::Form_Load()
{
    const int type = requestTypeNumber();
    loadLog(type == 1   ? QStringLiteral("Laboratory Logbook")
            : type == 2 ? QStringLiteral("X-Ray Logbook")
                        : QStringLiteral("Operating Logbook"));
}

void frmReportLog::prepare(const QString &start, const QString &end)
{
    db::Connection &cn = app::cn();
    const QString employee = app::session().EmployeeCode();
    switch (requestTypeNumber()) {
    case 1:
        cn.Call(QStringLiteral("MedicRep_DeleteLabLogBook"), {employee});
        cn.Call(QStringLiteral("MedicRep_LabLogBook"), {start, end, employee});
        break;
    case 2:
        cn.Call(QStringLiteral("MedicRep_DeleteXrayLogBook"), {employee});
        cn.Call(QStringLiteral("MedicRep_XrayLogBook"), {start, end, employee});
        break;
    default:
        cn.Call(QStringLiteral("MedicRep_OrLogBook"), {start, end, employee});
        break;
    }
}

// ---- frmReportLogNew -----------------------------------------------------------------------

frmReportLogNew::frmReportLogNew(QWidget *parent)
    : frmReportLogBase(QStringLiteral("frmReportLogNew"), 34, 5295, 3270, parent)
{}

void frmReportLogNew::Form_Load()
{
    const int type = requestTypeNumber();
    loadLog(type == 1   ? QStringLiteral("ADMISSION LOGBOOK")
            : type == 2 ? QStringLiteral("EMERGENCY ROOM LOGBOOK")
                        : QStringLiteral("Solvanta Logbook"));
}
