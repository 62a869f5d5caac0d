/*
 * Lists patients whose claims were underpaid, overpaid or fully paid in a period, and opens a
 * report for each row the clerk ticks. A search runs the stored procedure that fits the report
 * kind and the filters, then reads the rows back with a second call; both calls carry the user's
 * employee code. LoadPatientList puts the rows in the grid and Grid_Init gives it its header,
 * widths and tick boxes. Whether a row is ticked is kept as text in a hidden column, which
 * clicking changes and printing reads.
 */
#include "payments/frmMedPaymentByPatient.h"

#include "app/clsSessionUser.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The flag column holds "1" for a ticked row and "0" for an unticked one. The picture in column 0
// is only drawn from it, so a change to one needs the other redrawn.
enum { StatusAdmCol = 1, StatusFlagCol = 9 };

// The ground is transparent, so the cell's own colour shows around the box. The tick is two
// strokes that meet at (6, 10).
QPixmap statusTickBox(bool ticked)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(1, 1, 11, 11);
    if (ticked) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawLine(3, 7, 6, 10);
        painter.drawLine(6, 10, 11, 3);
    }
    return p;
}

// The kind's place 0 to 8 is split over these tables: the remainder by 3 picks the caption and
// state, the quotient by 3 the grouping. Kind "5" has place 4, so 4 % 3 = 1 gives OverPaid and 4 /
// 3 = 1 gives ByIndividual.
const char *const StatusCaptions[] = {"Underpaid Claims", "Overpaid Claims", "Fullypaid Claims"};
const char *const StatusStates[] = {"UnderPaid", "OverPaid", "FullyPaid"};
const char *const StatusGroupings[] = {"", "ByIndividual", "ByCompany"};

// The kind's place 0..8, or -1 for a kind outside "1" to "9".
int statusKindIndex(const QString &kind)
{
    bool ok = false;
    const int k = kind.trimmed().toInt(&ok);
    // An empty or non-numeric kind leaves ok false and so gives -1, as do "0" and "10".
    return ok && k >= 1 && k <= 9 ? k - 1 : -1;
}

} // namespace

frmMedPaymentByPatient::frmMedPaymentByPatient(QWidget *parent) : ui::Form(parent)
{
    auto *fraType = ui::make<QGroupBox>(this, QStringLiteral("fraType"), QStringLiteral("Type"));
    cmbType = ui::make<QComboBox>(fraType, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    chkViewAll = ui::make<QCheckBox>(fraType, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    auto *typeBox = new QVBoxLayout(fraType);
    typeBox->addWidget(cmbType);
    typeBox->addWidget(chkViewAll);
    auto *fraPatientType = ui::make<QGroupBox>(this, QStringLiteral("fraPatientType"), QStringLiteral("Patient Type"));
    cmbPatientType = ui::make<QComboBox>(fraPatientType, QStringLiteral("cmbPatientType"));
    cmbPatientType->setEditable(true);
    // The order of these entries matters: a search sends an entry's place counted from 1, so BOTH
    // is 1 and DOS PATIENT is 4, while Form_Load selects by the index counted from 0.
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    (new QVBoxLayout(fraPatientType))->addWidget(cmbPatientType);
    auto *fraPeriod = ui::make<QGroupBox>(this, QStringLiteral("fraPeriod"), QStringLiteral("Period"));
    dpStart = ui::make<QDateEdit>(fraPeriod, QStringLiteral("dpStart"));
    dpEnd = ui::make<QDateEdit>(fraPeriod, QStringLiteral("dpEnd"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    auto *period = new QHBoxLayout(fraPeriod);
    period->addWidget(new QLabel(QStringLiteral("From"), fraPeriod));
    period->addWidget(dpStart);
    period->addWidget(new QLabel(QStringLiteral("To"), fraPeriod));
    period->addWidget(dpEnd);
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    grdMedPayment = ui::make<ui::FlexGrid>(this, QStringLiteral("grdMedPayment"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(fraType, 2);
    filters->addWidget(fraPatientType, 1);
    filters->addWidget(fraPeriod, 2);
    filters->addWidget(cmdSearch, 0, Qt::AlignBottom);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Click on the selected patient to print"), this));
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(filters);
    root->addWidget(grdMedPayment, 1);
    root->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmMedPaymentByPatient::cmdSearch_Click));
    connect(grdMedPayment, &ui::FlexGrid::Click, this, [this] { tick(grdMedPayment->Row()); });
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmMedPaymentByPatient::cmdPrint_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(1060, 560);
}

void frmMedPaymentByPatient::Form_Load()
{
    cmbType->clear();
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // The type list counts from 1 and the combo from 0, so type 1 stands at index 0.
    for (int i = 1; i <= types.Count(); ++i)
        cmbType->addItem(types.Item(i).Description);
    grdMedPayment->Clear();
    grdMedPayment->setRows(2);
    // Opened from a report, the form takes over that report's filters and lists the rows at once,
    // without running the search procedure. Otherwise it starts on today's date and waits for
    // Search.
    if (m_fromReport) {
        cmbType->setCurrentIndex(m_medType.toInt());
        cmbPatientType->setCurrentIndex(m_patientType.toInt());
        // The handed-over dates also become the latest ones the clerk can pick. The limits are set
        // before the dates because a date edit cuts any value down to its current maximum.
        dpStart->setMaximumDate(m_startDate);
        dpEnd->setMaximumDate(m_endDate);
        dpStart->setDate(m_startDate);
        dpEnd->setDate(m_endDate);
        chkViewAll->setChecked(m_viewAll);
        LoadPatientList();
    } else {
        cmbType->setCurrentIndex(types.Count() > 0 ? 0 : -1);
        cmbPatientType->setCurrentIndex(0);
        const QDate today = QDate::currentDate();
        for (QDateEdit *d : {dpStart, dpEnd}) {
            d->setMaximumDate(today);
            d->setDate(today);
        }
        chkViewAll->setChecked(false);
    }
    const int kind = statusKindIndex(m_reportType);
    setWindowTitle(kind >= 0 ? QString::fromLatin1(StatusCaptions[kind % 3]) : QStringLiteral("Form1"));
    // After LoadPatientList this is a second pass over the grid. It does no harm, as Grid_Init
    // carries the hidden columns over and redraws the rest from them.
    Grid_Init();
}

void frmMedPaymentByPatient::cmdSearch_Click()
{
    const int kind = statusKindIndex(m_reportType);
    // With a kind outside 1 to 9 no procedure is called, and the list is merely read again.
    if (kind >= 0) {
        const bool all = chkViewAll->isChecked();
        // The name is built as state, then "All", then grouping. Kind "8" has place 7, so 7 % 3 =
        // 1 and 7 / 3 = 2 give MedicRep_GetPaymentOverPaidByCompany, or
        // MedicRep_GetPaymentOverPaidAllByCompany when all member types are viewed.
        const QString procedure = QStringLiteral("MedicRep_GetPayment") + QLatin1String(StatusStates[kind % 3]) +
                                  (all ? QStringLiteral("All") : QString()) + QLatin1String(StatusGroupings[kind / 3]);
        // A combo whose text names none of its entries sends 0.
        auto code = [](QComboBox *c) {
            // The text is looked up, not the current index, because typing in an editable combo
            // need not move the index. The match is exact and minds the case: "INPATIENT" gives 2,
            // "inpatient" gives 0.
            const int at = c->findText(c->currentText());
            return QString::number(at >= 0 ? at + 1 : 0);
        };
        const QString start = dpStart->date().toString(QStringLiteral("MM/dd/yyyy"));
        const QString end = dpEnd->date().toString(QStringLiteral("MM/dd/yyyy"));
        const QString user = app::session().EmployeeCode();
        ui::BusyCursor busy;
        // The arguments go by position and the two forms differ: the "All" procedures take no
        // member type and want the patient type before the user, the others want the user before
        // the patient type.
        if (all)
            app::cn().Call(procedure, {start, end, code(cmbPatientType), user});
        else
            app::cn().Call(procedure, {start, end, code(cmbType), user, code(cmbPatientType)});
    }
    LoadPatientList();
}

void frmMedPaymentByPatient::LoadPatientList()
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_PaymentStatusRows"), {app::session().EmployeeCode()});
    if (r.rowCount() > 0) {
        grdMedPayment->setRedraw(false);
        grdMedPayment->Clear();
        grdMedPayment->setFixedCols(1);
        grdMedPayment->setCols(10);
        // One row more than the records, for the header: record i goes to grid row i + 1.
        grdMedPayment->setRows(r.rowCount() + 1);
        for (int i = 0; i < r.rowCount(); ++i) {
            // This one text holds both dates, admission in its first ten characters and discharge
            // in its last ten: "01/05/2024 - 01/09/2024" is split into "01/05/2024" and
            // "01/09/2024". A text of just ten characters shows in both columns.
            const QString confinement = db::Recordset::toText(r.value(i, 5));
            // The values stand in grid column order, with the tick flag "0" last, so a freshly
            // loaded list starts with nothing ticked. Adding or moving a column means changing the
            // header, the widths and the column numbers in Grid_Init as well.
            const QString cells[] = {QString(),
                                     db::Recordset::toText(r.value(i, 0)),
                                     db::Recordset::toText(r.value(i, 1)),
                                     QString::number(db::toDouble(r.value(i, 2)), 'f', 2),
                                     QString::number(db::toDouble(r.value(i, 3)), 'f', 2),
                                     QString::number(db::toDouble(r.value(i, 4)), 'f', 2),
                                     confinement.left(10).trimmed(),
                                     confinement.right(10).trimmed(),
                                     db::Recordset::toText(r.value(i, 6)),
                                     QStringLiteral("0")};
            for (int c = 0; c < 10; ++c)
                grdMedPayment->setTextMatrix(i + 1, c, cells[c]);
        }
        grdMedPayment->setEnabled(true);
        grdMedPayment->setRedraw(true);
    }
    Grid_Init();
}

// Can be run again at any time on a filled grid: ticks survive, because the flags are saved before
// the header is set and put back after it.
void frmMedPaymentByPatient::Grid_Init()
{
    grdMedPayment->setRedraw(false);
    // The header names eight columns; the hidden member number and tick flag keep their texts.
    std::vector<std::pair<QString, QString>> hidden;
    // With fewer than ten columns the hidden ones do not exist yet, so there is nothing to save.
    if (grdMedPayment->Cols() >= 10)
        for (int r = 1; r < grdMedPayment->Rows(); ++r)
            hidden.emplace_back(grdMedPayment->TextMatrix(r, 8), grdMedPayment->TextMatrix(r, StatusFlagCol));
    grdMedPayment->setFixedCols(1);
    grdMedPayment->setFormatString(
        QStringLiteral("|<Adm. # |<Patient Name |> P.M.B. |>Amount Paid |>Excess/Credit Bal |<Admitted |<Discharged"));
    grdMedPayment->setCols(10);
    // Entry r - 1 belongs to row r, as the header row was not saved. The second bound guards
    // against the grid having fewer rows than before.
    for (int r = 1; r <= int(hidden.size()) && r < grdMedPayment->Rows(); ++r) {
        grdMedPayment->setTextMatrix(r, 8, hidden[size_t(r - 1)].first);
        grdMedPayment->setTextMatrix(r, StatusFlagCol, hidden[size_t(r - 1)].second);
    }
    // Width 0 is what hides the last two columns.
    const int widths[] = {250, 1200, 4000, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c)
        grdMedPayment->setColWidth(c, widths[c]);
    // Rows without an admission number, such as the blank one of an empty list, get no tick box.
    for (int r = 1; r < grdMedPayment->Rows(); ++r)
        if (!grdMedPayment->TextMatrix(r, StatusAdmCol).isEmpty())
            grdMedPayment->setCellPicture(
                r, 0, statusTickBox(grdMedPayment->TextMatrix(r, StatusFlagCol) == QLatin1String("1")));
    grdMedPayment->setRedraw(true);
}

void frmMedPaymentByPatient::tick(int row)
{
    // Clicks on the header, outside the rows or on a row without an admission number change
    // nothing, so a blank row can never be ticked and printed.
    if (row < 1 || row >= grdMedPayment->Rows() || grdMedPayment->TextMatrix(row, StatusAdmCol).isEmpty())
        return;
    // Only "0" turns on; any other text goes back to "0".
    const bool on = grdMedPayment->TextMatrix(row, StatusFlagCol) == QLatin1String("0");
    grdMedPayment->setTextMatrix(row, StatusFlagCol, on ? QStringLiteral("1") : QStringLiteral("0"));
    grdMedPayment->setCellPicture(row, 0, statusTickBox(on));
    grdMedPayment->setCol(0);
}

// Opens one report request for each ticked row, from top to bottom. The ticks stay set afterwards,
// so a second Print repeats the same patients, and with none ticked nothing happens.
void frmMedPaymentByPatient::cmdPrint_Click()
{
    for (int r = 1; r < grdMedPayment->Rows(); ++r) {
        if (grdMedPayment->TextMatrix(r, StatusFlagCol) != QLatin1String("1"))
            continue;
        ui::BusyCursor busy;
        screenRequests::open({screens::frmView,
                              {{QStringLiteral("IdNum"), grdMedPayment->TextMatrix(r, StatusAdmCol).trimmed()},
                               {QStringLiteral("WhatReport"), 55}},
                              true});
    }
}
