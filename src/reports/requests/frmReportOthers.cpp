/*
 * Runs a period dialog that serves many report types from one window, told apart by
 * requestTypeNumber(). On Generate Report the two dates become text, and request() joins them with
 * the type's row of requestTable() and with values from the dialog or the session; handOver then
 * passes the result on. Type 12 leaves this path early for a claim status screen, and type 4 runs
 * a database call before the hand-over. Values passed in by name have to be set before the press,
 * because request() reads them at that moment.
 */
#include "reports/requests/frmReportOthers.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using reports::requests::ViewerRequest;

namespace reportothers_impl {

// An entry that names no pointer gets Hourglass, so only the types that leave the pointer alone
// have to say so.
frmReportOthers::Request row(const char *viewer, int number,
                             std::initializer_list<std::pair<const char *, QVariant>> properties = {},
                             frmReportOthers::Pointer pointer = frmReportOthers::Pointer::Hourglass)
{
    ViewerRequest r{QString::fromLatin1(viewer), number, {}};
    for (const auto &[name, value] : properties)
        r.set(QString::fromLatin1(name), value);
    return {r, pointer};
}

} // namespace reportothers_impl

// Built once, on the first call, and shared by every later one. It can therefore hold only fixed
// values; the employee code, the ID number and the patient type vary between uses and are added by
// request(). Types 12, 31, 33 and 35 have no row.
const std::map<int, frmReportOthers::Request> &frmReportOthers::requestTable()
{
    using reportothers_impl::row;
    // For report 49 Title carries one of these codes, while rows 14 and 28 put a heading there.
    // With ReportType they make four variants: type 13 sends 1 and "1", type 16 sends 2 and "2".
    const QString in = QStringLiteral("1");
    const QString out = QStringLiteral("2");
    // clang-format off
    static const std::map<int, Request> table = {
        {4, row("frmView", 12)}, // UserID: the employee; prepared and cleaned up
        {5, row("frmView", 13)},
        {6, row("frmView", 16)},
        {7, row("frmView", 19)},
        {8, row("frmView", 28)},
        {9, row("frmView", 32)},
        {10, row("frmView", 33)},
        {11, row("frmView", 36)},
        {13, row("frmView", 49, {{"ReportType", 1}, {"Title", in}})},
        {14, row("frmView", 47, {{"Title", QStringLiteral("UNTAGGED CLAIMS")}})},
        {15, row("frmView", 49, {{"ReportType", 2}, {"Title", in}})},
        {16, row("frmView", 49, {{"ReportType", 2}, {"Title", out}})},
        {17, row("frmView", 49, {{"ReportType", 1}, {"Title", out}})},
        {18, row("frmView", 50, {{"ReportType", 3}})},
        {19, row("frmView", 59)},
        {20, row("frmView", 63)},
        {21, row("frmView", 68, {{"ReportType", 1}})},
        {22, row("frmView", 68, {{"ReportType", 2}})},
        {23, row("frmView", 68, {{"ReportType", 3}})},
        {24, row("frmView", 70, {{"ReportType", 1}}, Pointer::Unchanged)},
        {25, row("frmView", 70, {{"ReportType", 2}}, Pointer::Unchanged)},
        {26, row("frmView", 71)},
        {27, row("frmView2", 12)},
        {28, row("frmView2", 5, {{"Title", QStringLiteral("UNRECEIVED CLAIMS")}})},
        {29, row("frmView2", 19, {{"strtype", QStringLiteral("1")}})}, // IdNum: the dialog's
        {30, row("frmView2", 20)},
        {32, row("frmView3", 1, {}, Pointer::Unchanged)},
        {34, row("frmView3", 2)},
        {36, row("frmView3", 4)},
        {37, row("frmView3", 5)},
        {38, row("frmView3", 6)}, // ReportType: the patient type of the "Type" box
        {39, row("frmView3", 7)},
        {40, row("frmView3", 8)},
        {41, row("frmView3", 10)},
        {42, row("frmView2", 32)},
        {43, row("frmView3", 20)}, // PatientType: the dialog's, as text
    };
    // clang-format on
    return table;
}

frmReportOthers::frmReportOthers(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportOthers"), QStringLiteral("Solvanta Logbook"), 5280, 3030, parent)
{
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    fraType = ui::make<QGroupBox>(Period, QStringLiteral("fraType"), QStringLiteral("Type"));
    cmbType = ui::make<QComboBox>(fraType, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // Typed text must not become a new item, as the position in the list is what identifies the
    // type.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    cmbType->addItems({QStringLiteral("INPATIENT"), QStringLiteral("ER/ HEMO")});
    auto *typeLayout = new QVBoxLayout(fraType);
    typeLayout->addWidget(cmbType);
    auto *grid = new QGridLayout(Period);
    auto *label1 = ui::make<QLabel>(Period, QStringLiteral("Label1"), QStringLiteral("From"));
    auto *label2 = ui::make<QLabel>(Period, QStringLiteral("Label2"), QStringLiteral("To"));
    grid->addWidget(label1, 0, 0);
    grid->addWidget(dpStart, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(dpEnd, 1, 1);
    grid->addWidget(fraType, 2, 0, 1, 2);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Push buttons in a QDialog are auto-default, so Enter in a date field could otherwise press
    // one of them.
    for (QPushButton *b : {cmdGenerate, cmdClose})
        b->setAutoDefault(false);
    body()->addWidget(Period);
    body()->addWidget(cmdGenerate);
    body()->addWidget(cmdClose);
    // The narrow column of the design, widened where the pickers would not show a whole date.
    const QMargins m = layout()->contentsMargins();
    // Fixed only after the grid is filled, because the size hint depends on its widgets.
    setFixedWidth(std::max(ui::twipsToPixels(2235 + 120), Period->sizeHint().width() + m.left() + m.right()));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportOthers::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the values an opener passes by name. toInt() turns a value that is no number into 0; other
// names go to the base class, whose answer is returned.
bool frmReportOthers::setRequestProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("PatientType"))
        setPatientType(value.toInt());
    else if (name == QLatin1String("IdNum"))
        setIdNum(value.toString());
    else if (name == QLatin1String("strtype"))
        setStrtype(value.toInt());
    else
        return RequestDialog::setRequestProperty(name, value);
    return true;
}

void frmReportOthers::Form_Load()
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    // Index -1 clears the edit text, so the text has to be set second. The box then shows
    // INPATIENT with no item selected, which differs from picking INPATIENT at index 0.
    cmbType->setCurrentIndex(-1);
    cmbType->setEditText(QStringLiteral("INPATIENT"));
    switch (requestTypeNumber()) {
    case 4:
        setWindowTitle(QStringLiteral("Daily Solvanta Deductions"));
        break;
    case 5:
        setWindowTitle(QStringLiteral("Payment Summary"));
        break;
    case 6:
    case 7:
        setWindowTitle(QStringLiteral("Patients With Solvanta Claims"));
        break;
    case 8:
        setWindowTitle(QStringLiteral("Doctors Patient With Philhealth"));
        break;
    case 9:
        setWindowTitle(QStringLiteral("PHIC Licensing Report"));
        break;
    default:
        break;
    }
}

int frmReportOthers::chosenPatientType() const
{
    // In an editable box the index can still point to an item after other text was typed, so the
    // shown text and the item's text are passed along for comparison.
    const int index = cmbType->currentIndex();
    return reports::requests::patientTypeCode(index, cmbType->currentText(),
                                              index >= 0 ? cmbType->itemText(index) : QString());
}

// Adds the period first, then the row's fixed properties, then the value known only at run time.
// Type 29 becomes frmView2 report 19 with StartDate, EndDate, strtype "1" and IdNum. A type
// without a row throws std::logic_error.
ViewerRequest frmReportOthers::request(const QString &start, const QString &end) const
{
    const int type = requestTypeNumber();
    const auto it = requestTable().find(type);
    if (it == requestTable().end())
        throw std::logic_error(QStringLiteral("frmReportOthers has no request type %1").arg(type).toStdString());
    ViewerRequest r{it->second.viewer.viewer, it->second.viewer.number, {}};
    r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
    for (const auto &p : it->second.viewer.properties)
        r.properties.push_back(p);
    switch (type) {
    case 4:
        r.set(QStringLiteral("UserID"), app::session().EmployeeCode());
        break;
    case 29:
        r.set(QStringLiteral("IdNum"), m_idNum);
        break;
    // These three reports take their type from the box; the other types do not read it.
    case 38:
    case 39:
    case 40:
        r.set(QStringLiteral("ReportType"), chosenPatientType());
        break;
    case 43:
        r.set(QStringLiteral("PatientType"), QString::number(m_patientType));
        break;
    default:
        break;
    }
    return r;
}

void frmReportOthers::showClaimStatus(const QString &start, const QString &end)
{
    screenRequests::open(
        {screens::frmStatusofClaims, {{QStringLiteral("StartDate"), start}, {QStringLiteral("EndDate"), end}}, true});
    close();
}

void frmReportOthers::cmdGenerate_Click()
{
    using reports::requests::periodText;
    const QString start = periodText(dpStart->date());
    const QString end = periodText(dpEnd->date());
    const int type = requestTypeNumber();
    // Has to be tested before request(), which would throw for type 12.
    if (type == 12) {
        showClaimStatus(start, end);
        return;
    }
    const ViewerRequest r = request(start, end);
    std::optional<ui::BusyCursor> busy;
    // at() finds a row here, since request() has already thrown for a type that has none.
    if (requestTable().at(type).pointer == Pointer::Hourglass)
        busy.emplace();
    if (type == 4) {
        const QString employee = app::session().EmployeeCode();
        app::cn().Call(QStringLiteral("MedicRep_DailySolvantaActual"), {start, end, employee});
        // Created once the preparing call has returned, and for the same employee, so it spans the
        // whole hand-over and also goes out of scope if that throws.
        reports::requests::CleanUpAfter cleanUp(QStringLiteral("MedicRep_DeleteDailySolvanta"), employee);
        reports::requests::handOver(r);
        // Locals are destroyed in reverse order, so without this reset cleanUp would go before the
        // busy cursor does.
        busy.reset();
        return;
    }
    reports::requests::handOver(r);
}
