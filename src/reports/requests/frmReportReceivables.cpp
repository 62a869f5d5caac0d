/*
 * Asks for a period and a membership type in two dialogs, has the database prepare rows for the
 * report types that need it, and hands a request to the report viewer. Form_Load sets the controls
 * up for the request type, and cmdGenerate_Click reads them into a ReceivableChoice. Static
 * functions that touch no widget turn that choice into a procedure name, its arguments and the
 * viewer request. The procedure has to run before the hand-over, because it prepares what the
 * viewer is asked to show. Both dialogs take their common controls from receivables_impl::build,
 * so a change there reaches both.
 */
#include "reports/requests/frmReportReceivables.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <optional>
#include <stdexcept>

using reports::requests::periodText;
using reports::requests::ReceivableChoice;
using reports::requests::ViewerRequest;

namespace reports::requests {

// The name is a prefix, the kind's word and at most one suffix. Kind 2 with viewAll gives
// MedicRep_GetOverPaidAll; with updated it gives MedicRep_GetOverPaidUpdated whether or not
// viewAll is set. An updated name therefore can't show that every type is wanted, and
// frmReport::cmdGenerate_Click says so in the type argument instead.
QString agingPreparation(int kind, bool updated, bool viewAll)
{
    static const char *const names[] = {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"};
    // Keeps kind - 1 inside the array. The empty result for other kinds is what makes
    // frmReport::cmdGenerate_Click skip the database call.
    if (kind < 1 || kind > 4)
        return {};
    // Every kind's All variant serves "View All Member Type", the fully paid one included:
    // the report is titled ALL and must count every type.
    const QString variant = updated ? QStringLiteral("Updated") : viewAll ? QStringLiteral("All") : QString();
    return QStringLiteral("MedicRep_Get") + QLatin1String(names[kind - 1]) + variant;
}

} // namespace reports::requests

namespace receivables_impl {

// Carries plain pointers from build to the constructors, which copy them into their own members.
// The widgets belong to their Qt parents, so dropping this struct frees nothing.
struct Built
{
    QGroupBox *Frame1;
    QComboBox *cmbType;
    QCheckBox *chkViewAll;
    QGroupBox *Period;
    QDateEdit *dpStart;
    QDateEdit *dpEnd;
    QPushButton *cmdGenerate;
    QPushButton *cmdClose;
};

// The controls both receivable dialogs share, laid out in the dialog's body: membership type,
// "View All Member Type", the period and the two buttons.
Built build(QWidget *self, QVBoxLayout *body, QWidget *extra)
{
    Built b{};
    b.Frame1 = ui::make<QGroupBox>(self, QStringLiteral("Frame1"), QStringLiteral("Type"));
    b.cmbType = ui::make<QComboBox>(b.Frame1, QStringLiteral("cmbType"));
    (new QVBoxLayout(b.Frame1))->addWidget(b.cmbType);
    b.chkViewAll = ui::make<QCheckBox>(self, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    b.Period = ui::make<QGroupBox>(self, QStringLiteral("Period"), QStringLiteral("Period"));
    // One lambda makes both ends of the period, so they keep the same format and popup. The
    // display format matters to the user only: choice() reads the QDate, not the shown text.
    auto picker = [&](const char *name) {
        auto *d = ui::make<QDateEdit>(b.Period, QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    b.dpStart = picker("dpStart");
    b.dpEnd = picker("dpEnd");
    auto *grid = new QGridLayout(b.Period);
    grid->addWidget(ui::make<QLabel>(b.Period, QStringLiteral("Label1"), QStringLiteral("From")), 0, 0);
    grid->addWidget(b.dpStart, 0, 1);
    grid->addWidget(ui::make<QLabel>(b.Period, QStringLiteral("Label2"), QStringLiteral("To")), 1, 0);
    grid->addWidget(b.dpEnd, 1, 1);
    b.cmdGenerate = ui::make<QPushButton>(self, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    b.cmdClose = ui::make<QPushButton>(self, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Enter in the dialog presses Generate. Close gives up auto-default, or it would become the
    // default button as soon as it had the focus.
    b.cmdGenerate->setDefault(true);
    b.cmdClose->setAutoDefault(false);

    body->addWidget(b.Frame1);
    body->addWidget(b.chkViewAll);
    // frmReport puts its "Per Doctor" box here, between "View All Member Type" and the period;
    // frmReportWPatienttype passes nullptr and gets no extra row.
    if (extra)
        body->addWidget(extra);
    body->addWidget(b.Period);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(b.cmdGenerate);
    buttons->addWidget(b.cmdClose);
    body->addLayout(buttons);
    // The lambda copies the Frame1 pointer because b is gone once build returns, and a captured
    // reference would dangle. Disabling the frame leaves the list's selection as it was, so the
    // selected position is still read by choice().
    QObject::connect(b.chkViewAll, &QCheckBox::toggled, b.Frame1,
                     [frame = b.Frame1](bool on) { frame->setEnabled(!on); });
    return b;
}

// The choices as they stand: the type's name is the list item of the type code.
ReceivableChoice choice(const QComboBox *cmbType, const QCheckBox *chkViewAll, const QDateEdit *dpStart,
                        const QDateEdit *dpEnd)
{
    ReceivableChoice c;
    c.typeIndex = cmbType->currentIndex();
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // List positions start at 0 and type codes at 1, so position 2 is looked up as Item(3). With
    // nothing selected the position is -1 and the code 0, which fails the range check below; the
    // text shown in the box is then used as the name.
    const int code = c.typeIndex + 1;
    c.typeName = code >= 1 && code <= types.Count() ? types.Item(code).Description : cmbType->currentText();
    c.viewAll = chkViewAll->isChecked();
    c.start = dpStart->date();
    c.end = dpEnd->date();
    return c;
}

} // namespace receivables_impl

// ---- frmReport -----------------------------------------------------------------------------

frmReport::frmReport(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReport"), QStringLiteral("PhilHealth Reports"), 6120, 3840, parent)
{
    // Has to exist before build runs, since build places it in the layout.
    chkPerDoctor = ui::make<QCheckBox>(this, QStringLiteral("chkPerDoctor"), QStringLiteral("Per Doctor"));
    const auto b = receivables_impl::build(this, body(), chkPerDoctor);
    Frame1 = b.Frame1;
    cmbType = b.cmbType;
    chkViewAll = b.chkViewAll;
    Period = b.Period;
    dpStart = b.dpStart;
    dpEnd = b.dpEnd;
    cmdGenerate = b.cmdGenerate;
    cmdClose = b.cmdClose;
    swallowTyping(cmbType);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReport::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// LoadedCaption and LoadedViewAll are only stored here and take effect in the next Form_Load. A
// name that isn't handled here goes to the base class, whose answer is returned.
bool frmReport::setRequestProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("isUpdated"))
        setIsUpdated(value.toBool());
    else if (name == QLatin1String("PatientType"))
        setPatientType(value.toString());
    else if (name == QLatin1String("LoadedCaption"))
        m_loadedCaption = value.toString();
    else if (name == QLatin1String("LoadedViewAll"))
        m_loadedViewAll = value.toBool();
    else
        return RequestDialog::setRequestProperty(name, value);
    return true;
}

void frmReport::Form_Load()
{
    loadFrame();
    fillMemberTypes(cmbType);
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    chkViewAll->setChecked(false);
    chkViewAll->setEnabled(true);
    // Set outright because unticking a box that is already clear emits no toggled signal, so the
    // connection made in build can't be relied on to enable the frame.
    Frame1->setEnabled(true);
    chkPerDoctor->setChecked(false);
    chkPerDoctor->setVisible(false);
    // Besides the title, type 11 shows the "Per Doctor" box and type 16 locks "View All Member
    // Type". A type without a case, such as 4, gets the general title.
    switch (requestTypeNumber()) {
    case 1:
        setWindowTitle(QStringLiteral("UnderPaid Report"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("OverPaid Report"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("FullyPaid Report"));
        break;
    case 6:
        setWindowTitle(QStringLiteral("Aging Report"));
        break;
    case 11:
        setWindowTitle(QStringLiteral("Reports"));
        chkPerDoctor->setVisible(true);
        break;
    case 15:
        setWindowTitle(QStringLiteral("Claims in Progress Report"));
        break;
    case 16:
        setWindowTitle(QStringLiteral("Patient List With Tracking Number"));
        chkViewAll->setEnabled(false);
        break;
    default:
        setWindowTitle(QStringLiteral("PhilHealth Reports"));
        break;
    }
    // Comes after the switch so that the opener's values win: the caption replaces the type's
    // title, and LoadedViewAll unlocks the box that type 16 has just locked.
    if (!m_loadedCaption.isEmpty())
        setWindowTitle(m_loadedCaption);
    if (m_loadedViewAll)
        chkViewAll->setEnabled(true);
    // Cleared so that a later load of the same dialog goes back to what the switch decides. The
    // updated flag and the patient type are not reset here and stay until they are set again.
    m_loadedCaption.clear();
    m_loadedViewAll = false;
}

// The match is exact and case-sensitive. The result only matters for the request types listed in
// the map of request().
bool frmReport::secondViewerClient(const QString &clientCode)
{
    for (const char *c : {"TJX", "TWZ", "ZPOF", "QKRZWF", "KWV"})
        if (clientCode == QLatin1String(c))
            return true;
    return false;
}

// Types 1 to 4 are those for which agingPreparation names a procedure. Type 7 is cleaned up as
// well although cmdGenerate_Click prepares nothing for it, so this test can't be replaced by a
// check for an empty procedure name.
bool frmReport::cleansUp(int type)
{
    return (type >= 1 && type <= 4) || type == 7;
}

// Tries three routes in order: type 16 goes to frmView2 for every client, the types in the map go
// there when secondViewer is set, and the rest go to frmView. Type 15 thus becomes frmView2 with
// number 9 for a second-viewer client, and frmView with number 5 and ReportType 15 for the others.
ViewerRequest frmReport::request(int type, const ReceivableChoice &c, bool perDoctor, const QString &patientType,
                                 bool secondViewer)
{
    const QString start = periodText(c.start);
    const QString end = periodText(c.end);
    // Only Agency shows that every type was asked for; MedicType below still carries the code of
    // the selected list position.
    const QString agency = c.viewAll ? QStringLiteral("ALL") : c.typeName;
    const QString category = perDoctor ? QStringLiteral("1") : QStringLiteral("2");
    const QString code = reports::requests::memberTypeText(c.typeIndex);
    if (type == 16)
        return ViewerRequest{QStringLiteral("frmView2"), 17, {}}
            .set(QStringLiteral("StartDate"), start)
            .set(QStringLiteral("EndDate"), end)
            .set(QStringLiteral("Agency"), agency)
            .set(QStringLiteral("MedicType"), code);
    // Maps a request type to its frmView2 number. A type that isn't listed, such as 5, stays with
    // frmView even for a second-viewer client.
    static const std::map<int, int> second = {{4, 6}, {14, 8}, {15, 9}, {17, 22}, {18, 23}, {19, 24}, {20, 25}};
    const auto it = second.find(type);
    if (secondViewer && it != second.end()) {
        ViewerRequest r{QStringLiteral("frmView2"), it->second, {}};
        r.set(QStringLiteral("ReportType"), type);
        // Only type 4 maps to number 6, so on this route the patient type and the "Per Doctor"
        // category are sent for that type alone.
        if (it->second == 6)
            r.set(QStringLiteral("PatientName"), patientType);
        r.set(QStringLiteral("StartDate"), start);
        if (it->second == 6)
            r.set(QStringLiteral("Category"), category);
        return r.set(QStringLiteral("EndDate"), end)
            .set(QStringLiteral("Agency"), agency)
            .set(QStringLiteral("MedicType"), code);
    }
    // Type 6 is split by the "View All" choice: 8 for every type, 6 for a single one. Other types
    // pass through unchanged.
    const int kind = type == 6 ? (c.viewAll ? 8 : 6) : type;
    return ViewerRequest{QStringLiteral("frmView"), 5, {}}
        .set(QStringLiteral("ReportType"), kind)
        .set(QStringLiteral("PatientName"), patientType)
        .set(QStringLiteral("StartDate"), start)
        .set(QStringLiteral("Category"), category)
        .set(QStringLiteral("EndDate"), end)
        .set(QStringLiteral("Agency"), agency)
        .set(QStringLiteral("MedicType"), code);
}

void frmReport::cmdGenerate_Click()
{
    const int type = requestTypeNumber();
    // Read once, so the procedure and the viewer work from the same period and type.
    const ReceivableChoice c = receivables_impl::choice(cmbType, chkViewAll, dpStart, dpEnd);
    ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    const QString preparation = reports::requests::agingPreparation(type, m_isUpdated, c.viewAll);
    // An updated run over every type asks its procedure for type "0"; the viewer keeps the code.
    const QString code =
        m_isUpdated && c.viewAll ? QStringLiteral("0") : reports::requests::memberTypeText(c.typeIndex);
    if (!preparation.isEmpty())
        app::cn().Call(preparation, {periodText(c.start), periodText(c.end), code, employee});
    const ViewerRequest r =
        request(type, c, chkPerDoctor->isChecked(), m_patientType, secondViewerClient(app::clientCode()));
    // Set up before the hand-over and destroyed when the method is left, also by an exception, so
    // the employee's rows outlast handOver. Narrowing its scope would remove them too early.
    std::optional<reports::requests::CleanUpAfter> cleanUp;
    if (cleansUp(type))
        cleanUp.emplace(QStringLiteral("MedicRep_DeleteUnderPaid"), employee);
    reports::requests::handOver(r);
}

// ---- frmReportWPatienttype -----------------------------------------------------------------

frmReportWPatienttype::frmReportWPatienttype(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportWPatienttype"), QStringLiteral("PhilHealth Reports"), 6945, 4695, parent)
{
    // Added to the body before build runs, which puts the patient type above the shared controls.
    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"));
    cmbPatientType = ui::make<QComboBox>(Frame2, QStringLiteral("cmbPatientType"));
    // The patient type takes typing; a typed text chooses no type.
    cmbPatientType->setEditable(true);
    // Without this, pressing Enter on a typed text would add it to the list, and the positions
    // would no longer stop at the four known types.
    cmbPatientType->setInsertPolicy(QComboBox::NoInsert);
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    (new QVBoxLayout(Frame2))->addWidget(cmbPatientType);
    body()->addWidget(Frame2);
    const auto b = receivables_impl::build(this, body(), nullptr);
    Frame1 = b.Frame1;
    cmbType = b.cmbType;
    chkViewAll = b.chkViewAll;
    Period = b.Period;
    dpStart = b.dpStart;
    dpEnd = b.dpEnd;
    cmdGenerate = b.cmdGenerate;
    cmdClose = b.cmdClose;
    swallowTyping(cmbType);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportWPatienttype::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmReportWPatienttype::setRequestProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("isUpdated"))
        setIsUpdated(value.toBool());
    else
        return RequestDialog::setRequestProperty(name, value);
    return true;
}

void frmReportWPatienttype::Form_Load()
{
    loadFrame();
    fillMemberTypes(cmbType);
    cmbPatientType->setCurrentIndex(0);
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    chkViewAll->setChecked(false);
    Frame1->setEnabled(true);
    // Indexed by type - 1, and has to keep the same order as preparation(): type 9 reads entry 8,
    // "OverPaid Report", and preparation() also picks OverPaid for it.
    static const char *const captions[] = {
        "UnPaid Report",    "UnderPaid Report", "FullyPaid Report", "OverPaid Report", "UnderPaid Report",
        "OverPaid Report",  "FullyPaid Report", "UnderPaid Report", "OverPaid Report", "FullyPaid Report",
        "UnderPaid Report", "OverPaid Report",  "FullyPaid Report"};
    const int type = requestTypeNumber();
    setWindowTitle(type >= 1 && type <= 13 ? QString::fromLatin1(captions[type - 1])
                                           : QStringLiteral("PhilHealth Reports"));
}

// Types 1 to 4 reuse the aging procedures, and types 5 to 13 build a payment procedure's name from
// three states and three groupings. The patient type is an argument of the payment procedures
// only; for the aging types it reaches just the viewer.
frmReportWPatienttype::Preparation frmReportWPatienttype::preparation(int type, const ReceivableChoice &c,
                                                                      int patientIndex, const QString &employee)
{
    const QString start = periodText(c.start);
    const QString end = periodText(c.end);
    const QString code = reports::requests::memberTypeText(c.typeIndex);
    // Types 1 to 4 are the aging kinds in the order unpaid, underpaid, fully paid, overpaid.
    static const int agingKind[] = {4, 1, 3, 2};
    // Type 2 reads agingKind[1], which is 1, and so gets MedicRep_GetUnderPaid, or
    // MedicRep_GetUnderPaidAll with viewAll.
    if (type >= 1 && type <= 4)
        return {reports::requests::agingPreparation(agingKind[type - 1], false, c.viewAll),
                {start, end, code, employee}};
    // Stops an unknown type before it can index the tables below or reach the database.
    if (type < 5 || type > 13)
        throw std::logic_error(QStringLiteral("frmReportWPatienttype has no request type %1").arg(type).toStdString());
    static const char *const states[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char *const groupings[] = {"", "ByIndividual", "ByCompany"};
    // The remainder by 3 picks the state and the quotient the grouping. Type 9 gives n = 4, so
    // state 1 and grouping 1: MedicRep_GetPaymentOverPaidByIndividual, or
    // MedicRep_GetPaymentOverPaidAllByIndividual with viewAll.
    const int n = type - 5;
    // The procedures count patient types from 1: BOTH is "1", DOS PATIENT "4", and a typed text
    // (-1) becomes "0".
    const QString patientCode = QString::number(patientIndex + 1);
    const QString name = QStringLiteral("MedicRep_GetPayment") + QLatin1String(states[n % 3]) +
                         (c.viewAll ? QStringLiteral("All") : QString()) + QLatin1String(groupings[n / 3]);
    // The two variants take different argument lists. The All variant has no type code and expects
    // the patient code before the employee; the other expects it last.
    if (c.viewAll)
        return {name, {start, end, patientCode, employee}};
    return {name, {start, end, code, employee, patientCode}};
}

// Title is the patient type's position without the shift made in preparation(): OUTPATIENT is "2"
// here and "3" for the procedure. MedicType is the type's text from the list, where frmReport
// sends a code.
ViewerRequest frmReportWPatienttype::request(int type, const ReceivableChoice &c, int patientIndex,
                                             const QString &typeText)
{
    return ViewerRequest{QStringLiteral("frmView"), 54, {}}
        .set(QStringLiteral("ReportType"), type)
        .set(QStringLiteral("StartDate"), periodText(c.start))
        .set(QStringLiteral("EndDate"), periodText(c.end))
        .set(QStringLiteral("Title"), QString::number(patientIndex))
        .set(QStringLiteral("MedicType"), typeText);
}

void frmReportWPatienttype::cmdGenerate_Click()
{
    const int type = requestTypeNumber();
    const ReceivableChoice c = receivables_impl::choice(cmbType, chkViewAll, dpStart, dpEnd);
    // A typed text that is not one of the four chooses none.
    const int chosen = cmbPatientType->currentIndex();
    // An editable box can keep its old position while other text is typed over it, so the text is
    // compared too. Choosing INPATIENT and then typing "IN" may leave position 1, but the texts
    // differ and the result is -1.
    const int patientIndex =
        chosen >= 0 && cmbPatientType->currentText() == cmbPatientType->itemText(chosen) ? chosen : -1;
    {
        // The block ends the busy cursor before the question below is asked.
        ui::BusyCursor busy;
        const Preparation p = preparation(type, c, patientIndex, app::session().EmployeeCode());
        app::cn().Call(p.procedure, QVariantList(p.arguments.cbegin(), p.arguments.cend()));
        reports::requests::handOver(request(type, c, patientIndex, cmbType->currentText().trimmed()));
    }
    // The aging types end here with the dialog still open; the question belongs to the payment
    // types 5 to 13.
    if (type < 5)
        return;
    if (ui::msgBox(QStringLiteral("Do you want to print Individual Solvanta Payment on this category?"), ui::YesNo) !=
        ui::Answer::Yes)
        return;
    // The payment list numbers its reports from 1, so types 5 to 13 become 1 to 9. It gets list
    // positions for the patient and membership types, not the codes sent to the procedure, and the
    // dates as QDate values.
    screenRequests::open({screens::frmMedPaymentByPatient,
                          {{QStringLiteral("ReportType"), QString::number(type - 4)},
                           {QStringLiteral("FromReport"), true},
                           {QStringLiteral("PatientType"), QString::number(patientIndex)},
                           {QStringLiteral("MedType"), QString::number(c.typeIndex)},
                           {QStringLiteral("StartDate"), c.start},
                           {QStringLiteral("EndDate"), c.end},
                           {QStringLiteral("ViewAll"), c.viewAll}},
                          true});
    // Reached only after a Yes; any other answer leaves the dialog open for another report.
    close();
}
