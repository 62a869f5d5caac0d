#include "reports/requests/frmReportDates.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

namespace reportdates_impl {

// The OK and Cancel pair: OK the default (Enter), Cancel closes (Escape through it).
void makeOptions(QWidget *parent, QPushButton *(&options)[2], QHBoxLayout *row)
{
    options[0] = ui::make<QPushButton>(parent, QStringLiteral("cmdOptions_0"), QStringLiteral("&OK"));
    options[1] = ui::make<QPushButton>(parent, QStringLiteral("cmdOptions_1"), QStringLiteral("&Cancel"));
    options[0]->setDefault(true);
    options[0]->setAutoDefault(true);
    options[1]->setAutoDefault(false);
    row->addWidget(options[0]);
    row->addWidget(options[1]);
}

} // namespace reportdates_impl

// ---- frmReportByMonth ----------------------------------------------------------------------

frmReportByMonth::frmReportByMonth(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportByMonth"), QStringLiteral("Monthly Report"), 2970, 1755, parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Report Month")));
    dtpReportMonth = makePicker(this, QStringLiteral("dtpReportMonth"), QStringLiteral("MM/yyyy"));
    row->addWidget(dtpReportMonth);
    body()->addLayout(row);
    auto *buttons = new QHBoxLayout;
    reportdates_impl::makeOptions(this, cmdOptions, buttons);
    body()->addLayout(buttons);
    for (int i = 0; i < 2; ++i)
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { ui::guard([&] { cmdOptions_Click(i); }); });
}

void frmReportByMonth::Form_Load()
{
    startAtToday(dtpReportMonth, false);
    loadFrame();
    switch (requestTypeNumber()) {
    case 1:
        setWindowTitle(QStringLiteral("Details of Monthly Transmittal"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Summary of Monthly Transmittal by Month of Discharged"));
        break;
    default:
        setWindowTitle(QStringLiteral("Monthly Report"));
        break;
    }
}

ViewerRequest frmReportByMonth::request(int type, const QDate &picked)
{
    const auto [first, last] = reports::requests::monthBounds(picked.year(), picked.month());
    switch (type) {
    case 1:
    case 2:
        return ViewerRequest{QStringLiteral("frmView"), 50, {}}
            .set(QStringLiteral("StartDate"), periodText(picked))
            .set(QStringLiteral("ReportType"), type);
    case 3:
        return ViewerRequest{QStringLiteral("frmView"), 52, {}}
            .set(QStringLiteral("StartDate"), periodText(first))
            .set(QStringLiteral("EndDate"), periodText(last));
    case 4:
        return ViewerRequest{QStringLiteral("frmView2"), 14, {}}
            .set(QStringLiteral("StartDate"), periodText(first))
            .set(QStringLiteral("EndDate"), periodText(last));
    default:
        throw std::logic_error(QStringLiteral("frmReportByMonth has no request type %1").arg(type).toStdString());
    }
}

void frmReportByMonth::cmdOptions_Click(int index)
{
    const QDate picked = dtpReportMonth->date();
    const auto [first, last] = reports::requests::monthBounds(picked.year(), picked.month());
    m_firstDay = periodText(first);
    m_lastDay = periodText(last);
    if (index == 1) {
        reject();
        return;
    }
    reports::requests::handOver(request(requestTypeNumber(), picked));
}

// ---- frmReportDate -------------------------------------------------------------------------

frmReportDate::frmReportDate(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportDate"), QStringLiteral("Report Date Entry"), 3000, 1740, parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Report Date")));
    dtpReportDate = makePicker(this, QStringLiteral("dtpReportDate"));
    row->addWidget(dtpReportDate);
    body()->addLayout(row);
    auto *buttons = new QHBoxLayout;
    reportdates_impl::makeOptions(this, cmdOptions, buttons);
    body()->addLayout(buttons);
    connect(cmdOptions[0], &QPushButton::clicked, this, ui::slot(this, &frmReportDate::cmdOK_Click));
    connect(cmdOptions[1], &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportDate::Form_Load()
{
    loadFrame();
    startAtToday(dtpReportDate, false);
    if (ReportType().toString() == QLatin1String("A"))
        setWindowTitle(QStringLiteral("Filed Solvanta Claims"));
}

ViewerRequest frmReportDate::request(const QString &type, const QDate &date)
{
    const QString day = periodText(date);
    if (type == QLatin1String("A") || type == QLatin1String("B"))
        return ViewerRequest{QStringLiteral("frmView"), 42, {}}
            .set(QStringLiteral("StartDate"), day)
            .set(QStringLiteral("strtype"), type == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2"));
    if (type == QLatin1String("C"))
        return ViewerRequest{QStringLiteral("frmView"), 43, {}}.set(QStringLiteral("StartDate"), day);
    if (type == QLatin1String("D") || type == QLatin1String("E"))
        return ViewerRequest{QStringLiteral("frmView"), 67, {}}
            .set(QStringLiteral("ReportType"), type == QLatin1String("D") ? 1 : 2)
            .set(QStringLiteral("StartDate"), day)
            .set(QStringLiteral("EndDate"), day);
    if (type == QLatin1String("F"))
        return ViewerRequest{QStringLiteral("frmView3"), 12, {}}.set(QStringLiteral("StartDate"), day);
    throw std::logic_error(QStringLiteral("frmReportDate has no request type %1").arg(type).toStdString());
}

void frmReportDate::cmdOK_Click()
{
    ui::BusyCursor busy;
    const QString type = ReportType().toString();
    const ViewerRequest r = request(type, dtpReportDate->date());
    if (type == QLatin1String("C"))
        app::cn().Call(QStringLiteral("sp_Adm_DailyDischarges"), {periodText(dtpReportDate->date())});
    reports::requests::handOver(r);
}
