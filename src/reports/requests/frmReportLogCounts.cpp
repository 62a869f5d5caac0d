#include "reports/requests/frmReportLogCounts.h"

#include "reports/requests/frmReportMonths.h"
#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"
#include "platform/values/number.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

namespace logcounts_impl {

QGroupBox *periodFrame(QWidget *parent, QDateEdit *&start, QDateEdit *&end,
                       QDateEdit *(*picker)(QWidget *, const QString &, const QString &))
{
    auto *period = ui::make<QGroupBox>(parent, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    start = picker(period, QStringLiteral("dpStart"), QStringLiteral("MM/dd/yyyy"));
    end = picker(period, QStringLiteral("dpEnd"), QStringLiteral("MM/dd/yyyy"));
    auto *grid = new QGridLayout(period);
    grid->addWidget(ui::make<QLabel>(period, QStringLiteral("Label1"), QStringLiteral("From")), 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(ui::make<QLabel>(period, QStringLiteral("Label2"), QStringLiteral("To")), 1, 0);
    grid->addWidget(end, 1, 1);
    return period;
}

QDateEdit *picker(QWidget *parent, const QString &name, const QString &format)
{
    auto *d = ui::make<QDateEdit>(parent, name);
    d->setDisplayFormat(format);
    d->setCalendarPopup(true);
    return d;
}

void atToday(QDateEdit *d)
{
    d->setMaximumDate(QDate::currentDate());
    d->setDate(QDate::currentDate());
}

} // namespace logcounts_impl

// ---- frmReportLogOthers --------------------------------------------------------------------

frmReportLogOthers::frmReportLogOthers(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportLogOthers"), QStringLiteral("Solvanta Logbook"), 6120, 4095, parent)
{
    Period = logcounts_impl::periodFrame(this, dpStart, dpEnd, logcounts_impl::picker);
    auto *starting = ui::make<QGroupBox>(this, QStringLiteral("Frame1(0)"), QStringLiteral("&Starting Number"));
    txtNumber = ui::make<QLineEdit>(starting, QStringLiteral("txtNumber"));
    txtNumber->setMaxLength(10);
    digitsOnly(txtNumber);
    (new QVBoxLayout(starting))->addWidget(txtNumber);
    auto *previous = ui::make<QGroupBox>(this, QStringLiteral("Frame1(1)"), QStringLiteral("&Previous Month"));
    txtPrevious = ui::make<QLineEdit>(previous, QStringLiteral("txtPrevious"));
    txtPrevious->setMaxLength(10);
    (new QVBoxLayout(previous))->addWidget(txtPrevious);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate(0)"), QStringLiteral("Generate"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdGenerate->setDefault(true);
    cmdClose->setAutoDefault(false);
    body()->addWidget(Period);
    body()->addWidget(starting);
    body()->addWidget(previous);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    body()->addLayout(buttons);
    connect(dpStart, &QDateEdit::dateChanged, this, ui::slot(this, &frmReportLogOthers::dpStart_Change));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportLogOthers::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmReportLogOthers::GetRemainingPreviousMonth(const QString &date)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetRemainingPreviousMonth"), {date});
    if (r.Eof())
        return QStringLiteral("0");
    const QVariant v = r.Fields(QStringLiteral("No. PrevMonth"));
    if (v.isNull())
        return QStringLiteral("0");
    return QString::number(std::nearbyint(values::val(db::Recordset::toText(v))), 'f', 0);
}

std::optional<qint16> frmReportLogOthers::previousMonthCount(const QString &text)
{
    const double n = std::nearbyint(values::val(text)); // halves to the even whole number
    if (n < -32768.0 || n > 32767.0)
        return std::nullopt;
    return qint16(n);
}

void frmReportLogOthers::Form_Load()
{
    loadFrame();
    {
        const QSignalBlocker quiet(dpStart);
        logcounts_impl::atToday(dpStart);
    }
    logcounts_impl::atToday(dpEnd);
    txtNumber->setText(QStringLiteral("1"));
    txtPrevious->setText(GetRemainingPreviousMonth(dpStart->date().toString(QStringLiteral("MM/dd/yyyy"))));
}

void frmReportLogOthers::dpStart_Change()
{
    txtPrevious->setText(GetRemainingPreviousMonth(dpStart->date().toString(QStringLiteral("MM/dd/yyyy"))));
}

void frmReportLogOthers::cmdGenerate_Click()
{
    const bool detailed = requestTypeNumber() == 1;
    std::optional<qint16> previous;
    if (!detailed) {
        previous = previousMonthCount(txtPrevious->text());
        if (!previous) {
            ui::msgBox(QStringLiteral("Please check the previous month count!"), ui::Exclamation);
            txtPrevious->setFocus();
            return;
        }
    }
    ui::BusyCursor busy;
    ViewerRequest r{QStringLiteral("frmView"), detailed ? 25 : 26, {}};
    if (!detailed)
        r.set(QStringLiteral("PreviousMonth"), *previous);
    r.set(QStringLiteral("ReportType"), 1);
    if (values::val(txtNumber->text().trimmed()) == 0)
        txtNumber->setText(QStringLiteral("1"));
    r.set(QStringLiteral("StartDate"), periodText(dpStart->date()))
        .set(QStringLiteral("EndDate"), periodText(dpEnd->date()))
        .set(QStringLiteral("StartCount"), txtNumber->text())
        .set(QStringLiteral("Signatory"), ClaimInfo::instance().Signatory().Name.toUpper());
    reports::requests::handOver(r);
}

// ---- frmReportLogTWZ -----------------------------------------------------------------------

frmReportLogTWZ::frmReportLogTWZ(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReportLogTWZ"));
    setWindowTitle(QStringLiteral("Solvanta Logbook"));
    setEnterMovesFocus(false);
    auto *frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"));
    Animation1 = reports::requests::makeInformationIcon(frame2, QStringLiteral("Animation1"));
    (new QVBoxLayout(frame2))->addWidget(Animation1);
    Period = logcounts_impl::periodFrame(this, dpStart, dpEnd, logcounts_impl::picker);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate(0)"), QStringLiteral("&Generate"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdGenerate->setDefault(true);
    cmdClose->setAutoDefault(false);
    Frame3 = ui::make<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("&Starting"));
    txtStartCase = ui::make<QLineEdit>(Frame3, QStringLiteral("txtStartCase"));
    txtStartPage = ui::make<QLineEdit>(Frame3, QStringLiteral("txtStartPage"));
    txtStartCase->setMaxLength(10);
    txtStartPage->setMaxLength(10);
    auto *starting = new QHBoxLayout(Frame3);
    starting->addWidget(ui::make<QLabel>(Frame3, QStringLiteral("Label3"), QStringLiteral("Case #")));
    starting->addWidget(txtStartCase);
    starting->addWidget(ui::make<QLabel>(Frame3, QStringLiteral("Label4"), QStringLiteral("Page #")));
    starting->addWidget(txtStartPage);
    fraPatientType = ui::make<QGroupBox>(this, QStringLiteral("fraPatientType"), QStringLiteral("&Patient Type"));
    optPatientType[0] =
        ui::make<QRadioButton>(fraPatientType, QStringLiteral("optPatientType(0)"), QStringLiteral("Inpatient"));
    optPatientType[1] =
        ui::make<QRadioButton>(fraPatientType, QStringLiteral("optPatientType(1)"), QStringLiteral("Outpatient"));
    auto *types = new QHBoxLayout(fraPatientType);
    types->addWidget(optPatientType[0]);
    types->addWidget(optPatientType[1]);

    auto *root = new QGridLayout(this);
    root->addWidget(frame2, 0, 0, 2, 1);
    root->addWidget(Period, 0, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons, 1, 1);
    // The patient type shows between the icon and the starting numbers for the laboratory log.
    root->addWidget(fraPatientType, 2, 0, 1, 2);
    root->addWidget(Frame3, 3, 0, 1, 2);
    root->setRowStretch(4, 1);
    for (QRadioButton *o : optPatientType)
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmReportLogTWZ::optPatientType_Click));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportLogTWZ::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmReportLogTWZ::setRequestProperty(const QString &name, const QVariant &value)
{
    if (name != QLatin1String("ReportType"))
        return false;
    setReportType(value.toInt());
    return true;
}

QString frmReportLogTWZ::countText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch() ? text : QStringLiteral("0");
}

void frmReportLogTWZ::Form_Load()
{
    logcounts_impl::atToday(dpStart);
    logcounts_impl::atToday(dpEnd);
    txtStartCase->clear();
    txtStartPage->clear();
    optPatientType[0]->setChecked(true);
    const bool laboratory = m_reportType == 2;
    fraPatientType->setVisible(laboratory);
    if (laboratory) {
        resize(width(), ui::twipsToPixels(3780 - 405));
        optPatientType_Click();
    } else {
        setWindowTitle(QStringLiteral("Solvanta LogBook"));
        adjustSize();
    }
}

void frmReportLogTWZ::optPatientType_Click()
{
    if (m_reportType == 2)
        setWindowTitle(optPatientType[1]->isChecked() ? QStringLiteral("Lab LogBook Out Patient")
                                                      : QStringLiteral("Lab LogBook In Patient"));
}

void frmReportLogTWZ::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    const QString start = periodText(dpStart->date());
    const QString end = periodText(dpEnd->date());
    const QString caseNumber = countText(txtStartCase->text());
    const QString page = countText(txtStartPage->text());
    if (m_reportType == 1) {
        reports::requests::handOver(ViewerRequest{QStringLiteral("frmView"), 34, {}}
                                        .set(QStringLiteral("StartDate"), start)
                                        .set(QStringLiteral("EndDate"), end)
                                        .set(QStringLiteral("StartCount"), caseNumber)
                                        .set(QStringLiteral("PageCount"), page)
                                        .set(QStringLiteral("ReportType"), 3));
    } else if (m_reportType == 2) {
        reports::requests::handOver(ViewerRequest{QStringLiteral("frmView"), 69, {}}
                                        .set(QStringLiteral("StartDate"), start)
                                        .set(QStringLiteral("EndDate"), end)
                                        .set(QStringLiteral("RevenueID"), QStringLiteral("LB"))
                                        .set(QStringLiteral("StartCount"), caseNumber)
                                        .set(QStringLiteral("PageCount"), page)
                                        .set(QStringLiteral("ReportType"), optPatientType[1]->isChecked() ? 2 : 1));
    }
}
