/*
 * Offers a second period dialog whose behaviour per request type comes from a table. A row gives
 * the viewer, the report number, fixed properties and, for the daily deduction types, the name of
 * a database routine to run first. That name steers two places: request() adds the employee's code
 * when it is present, and cmdGenerate_Click runs the routine before the hand-over and sets up a
 * clean-up for afterwards. The member type box matters to types 12 and 15 alone, and Form_Load has
 * to fill it before a choice can be read.
 */
#include "reports/requests/frmReportOthersNew.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

using reports::requests::ViewerRequest;

namespace reportothersnew_impl {

// Without a preparation the pointer stays null, which is how the rest of the class recognises a
// type that needs none.
frmReportOthersNew::Request row(const char *viewer, int number,
                                std::initializer_list<std::pair<const char *, QVariant>> properties = {},
                                const char *preparation = nullptr)
{
    ViewerRequest r{QString::fromLatin1(viewer), number, {}};
    for (const auto &[name, value] : properties)
        r.set(QString::fromLatin1(name), value);
    return {r, preparation};
}

} // namespace reportothersnew_impl

const std::map<int, frmReportOthersNew::Request> &frmReportOthersNew::requestTable()
{
    using reportothersnew_impl::row;
    // The static table keeps these pointers and not copies of the text. That works because string
    // literals live as long as the program; a pointer into a temporary string would dangle.
    const char *all = "MedicRep_DailySolvantaNew";
    const char *in = "MedicRep_IPDailySolvantaNew";
    const char *out = "MedicRep_OPDailySolvantaNew";
    // clang-format off
    static const std::map<int, Request> table = {
        {1, row("frmView", 29, {{"ReportType", 1}}, all)}, // UserID: the employee
        {2, row("frmView", 29, {{"ReportType", 2}}, all)},
        {3, row("frmView", 29, {{"ReportType", 3}}, in)},
        {4, row("frmView", 29, {{"ReportType", 4}}, out)},
        {5, row("frmView", 29, {{"ReportType", 5}}, in)},
        {6, row("frmView", 29, {{"ReportType", 6}}, out)},
        {7, row("frmView", 13)},
        {8, row("frmView2", 10, {{"Title", QStringLiteral("Claims Payment Performance")}})},
        {9, row("frmView2", 11, {{"ReportType", 1}, {"Title", QStringLiteral("UNPAID REPORT BY DISCHARGED DATE")}})},
        {10, row("frmView2", 11, {{"ReportType", 2}, {"Title", QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE")}})},
        {11, row("frmView2", 11, {{"ReportType", 3}, {"Title", QStringLiteral("UNALLOCATED PAYMENT REPORT")}})},
        {12, row("frmView2", 18, {{"Title", QStringLiteral("REPORT ON UNCLAIMED REFUNDS")}})}, // MedicType: the box
        {13, row("frmView2", 27)},
        {14, row("frmView3", 11)},
        {15, row("frmView3", 17, {{"ReportType", 1}})}, // MemberType: the box
    };
    // clang-format on
    return table;
}

frmReportOthersNew::frmReportOthersNew(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportOthersNew"), QStringLiteral("Solvanta Logbook"), 3165, 1905, parent)
{
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("&Report Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    auto *grid = new QGridLayout(Period);
    grid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label1"), QStringLiteral("From")), 0, 0);
    grid->addWidget(dpStart, 0, 1);
    grid->addWidget(ui::make<QLabel>(Period, QStringLiteral("Label2"), QStringLiteral("To")), 1, 0);
    grid->addWidget(dpEnd, 1, 1);
    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Type"));
    cmbType = ui::make<QComboBox>(Frame1, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // Keeps typed text out of the list, so positions go on matching the member types loaded into
    // it.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    auto *typeLayout = new QVBoxLayout(Frame1);
    typeLayout->addWidget(cmbType);
    auto *top = new QHBoxLayout;
    top->addWidget(Period);
    top->addWidget(Frame1);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdGenerate, cmdClose})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    body()->addLayout(top);
    body()->addLayout(buttons);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportOthersNew::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportOthersNew::Form_Load()
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    // The constructor leaves the box empty, so there is nothing to pick from until this has run.
    fillMemberTypes(cmbType);
    const int type = requestTypeNumber();
    // Disabling the frame disables the box inside it. The two types have to match those for which
    // request() reads the box; a new type that uses it needs a change in both places.
    Frame1->setEnabled(type == 12 || type == 15);
    // For types 8 to 12 the window title repeats the Title property in the table. They are
    // separate literals, so a new wording has to be entered twice.
    switch (type) {
    case 1:
        setWindowTitle(QStringLiteral("Solvanta Deductions/Claims"));
        break;
    case 8:
        setWindowTitle(QStringLiteral("Claims Payment Performance"));
        break;
    case 9:
        setWindowTitle(QStringLiteral("UNPAID REPORT BY DISCHARGED DATE"));
        break;
    case 10:
        setWindowTitle(QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE"));
        break;
    case 11:
        setWindowTitle(QStringLiteral("UNALLOCATED PAYMENT REPORT"));
        break;
    case 12:
        setWindowTitle(QStringLiteral("REPORT ON UNCLAIMED REFUNDS"));
        break;
    default:
        break;
    }
}

// Returns the code as text because the viewer property is filled with a string. The shown text
// goes along with the index, as an editable box can hold text that belongs to no item.
QString frmReportOthersNew::chosenMemberType() const
{
    const int index = cmbType->currentIndex();
    return QString::number(reports::requests::patientTypeCode(index, cmbType->currentText(),
                                                              index >= 0 ? cmbType->itemText(index) : QString()));
}

// The properties are added in the order period, employee, fixed values, box. Type 3 gives frmView
// report 29 with StartDate, EndDate, UserID and ReportType 3; type 12 has no UserID and ends with
// MedicType. An unknown type throws std::logic_error.
ViewerRequest frmReportOthersNew::request(const QString &start, const QString &end) const
{
    const int type = requestTypeNumber();
    const auto it = requestTable().find(type);
    if (it == requestTable().end())
        throw std::logic_error(QStringLiteral("frmReportOthersNew has no request type %1").arg(type).toStdString());
    ViewerRequest r{it->second.viewer.viewer, it->second.viewer.number, {}};
    r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
    if (it->second.preparation)
        r.set(QStringLiteral("UserID"), app::session().EmployeeCode());
    for (const auto &p : it->second.viewer.properties)
        r.properties.push_back(p);
    if (type == 12)
        r.set(QStringLiteral("MedicType"), chosenMemberType());
    else if (type == 15)
        r.set(QStringLiteral("MemberType"), chosenMemberType());
    return r;
}

void frmReportOthersNew::cmdGenerate_Click()
{
    using reports::requests::periodText;
    const QString start = periodText(dpStart->date());
    const QString end = periodText(dpEnd->date());
    // Built before the busy cursor and the database call, so an unknown type stops here with
    // nothing prepared.
    const ViewerRequest r = request(start, end);
    ui::BusyCursor busy;
    const char *preparation = requestTable().at(requestTypeNumber()).preparation;
    if (!preparation) {
        reports::requests::handOver(r);
        return;
    }
    // The same code that request() stored as UserID, so the preparation, the viewer and the
    // clean-up all refer to one employee.
    const QString employee = app::session().EmployeeCode();
    app::cn().Call(QString::fromLatin1(preparation), {start, end, employee});
    // One clean-up routine serves all three preparations. The object is declared after busy and so
    // is destroyed before it, which keeps the busy cursor up until the clean-up object is gone.
    reports::requests::CleanUpAfter cleanUp(QStringLiteral("MedicRep_DeleteDailySolvanta"), employee);
    reports::requests::handOver(r);
}
