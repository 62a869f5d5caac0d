/*
 * Builds the report window's menus from one table and opens the chosen report. The constructor
 * walks the table once, making a menu, separator or action for each row and looking up by name
 * what an action should open. A click goes to choose, which builds the screen request and opens
 * it. Actions without a target are hidden and kept hidden, even when the menu settings applied in
 * Form_Load try to show them. Row names tie it together: they link children to parents, actions to
 * targets, and entry to the finished actions.
 */
#include "reports/window/frmReportList.h"

#include "admin/UserSetting.h"
#include "reports/window/reportTargets.h"

#include <QAction>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <optional>

namespace reportlist_impl {

// A Menu can hold other rows; Separator and Action are leaves and cannot be named as a parent. The
// constructor's switch has one case for each kind and no default, so a new kind needs its own case
// there or its rows add nothing to the window.
enum class Item { Menu, Separator, Action };

// One row of the menu table. Rows become entries in table order, so moving a row moves its entry
// within its parent. To add a report entry, put the row below its parent's row and give its name a
// target; without a target the entry is built but stays hidden.
struct MenuItem
{
    // Used in three ways: as the key that child rows name as their parent, as the object name
    // entry searches for, and as the key for reportTarget. Renaming a row therefore means changing
    // its children's parent fields and its target too. It must be unique: a second menu of the
    // same name would take over the children listed after it.
    const char *name;
    // Must be the name of a Menu row further up. "mnuDedInpatient", for example, names
    // "mnuDetailed", which names "mnuMedDedClaims2", which names "mnuReports", and that one sits
    // on the menu bar.
    const char *parent; // "" for the menu bar
    // An & marks the next letter as the keyboard shortcut, as Qt menus read it: "Payment
    // Regis&ter" underlines the t. A separator's caption is not shown.
    const char *caption;
    Item kind;
};

// The menu bar in display order; a parent always comes before its entries.
// clang-format off
constexpr MenuItem menuItems[] = {
    {"mnuReports", "", "Reports", Item::Menu},
    {"mnuLogBooks", "", "&Logbooks", Item::Menu},
    {"mnuSpecialReports", "", "Special Reports", Item::Menu},
    {"mnuDailyPHICCensus", "mnuReports", "Daily PHIC Census", Item::Menu},
    {"mnuDailyMedCensusIP", "mnuDailyPHICCensus", "&Inpatient", Item::Action},
    {"mnuDailyMedCensusOP", "mnuDailyPHICCensus", "&Outpatient", Item::Action},
    {"mnuControlAndRefund", "mnuReports", "Control And Refund", Item::Action},
    {"mnuMedDedClaims2", "mnuReports", "&Solvanta Deductions/Claims Report", Item::Menu},
    {"mnuDetailed", "mnuMedDedClaims2", "&Detailed", Item::Menu},
    {"mnuDedInpatient", "mnuDetailed", "&In-Patient", Item::Action},
    {"mnuDedOutPatient", "mnuDetailed", "&Out-Patient", Item::Action},
    {"mnuMedDedClaims", "mnuDetailed", "&All", Item::Action},
    {"mnuDedSummary", "mnuMedDedClaims2", "&Summary", Item::Menu},
    {"mnuDedSummaryInPatient", "mnuDedSummary", "&In-Patient", Item::Action},
    {"mnuDedSummaryOutPatient", "mnuDedSummary", "&Out-Patient", Item::Action},
    {"mnuMedDedSummary", "mnuDedSummary", "&All", Item::Action},
    {"mnuPaymentSummary", "mnuReports", "PHIC Summary of Payment", Item::Menu},
    {"mnuPaymentSummaryPHIC", "mnuPaymentSummary", "Summary of Payment", Item::Action},
    {"mnuWithHoldingTax", "mnuPaymentSummary", "Withholding Tax", Item::Action},
    {"mnuDifferenceOnPackage", "mnuPaymentSummary", "Difference On Package", Item::Action},
    {"mnuPackagePayment", "mnuPaymentSummary", "Package Payment", Item::Action},
    {"mnuOverPayment", "mnuPaymentSummary", "Over Payment (Package)", Item::Action},
    {"mnuPaySummary", "mnuReports", "Payment Summary Report", Item::Menu},
    {"mnuPaymentSum", "mnuPaySummary", "Payment Summary Report", Item::Action},
    {"mnuPS", "mnuPaySummary", "Summary Report", Item::Action},
    {"mnuPaymentSumByOR", "mnuReports", "Payment Summary By OR Number", Item::Action},
    {"mnuPaymentCollection", "mnuReports", "Payment Collection Received", Item::Action},
    {"mnuPaymentRegister", "mnuReports", "Payment Regis&ter", Item::Action},
    {"mnuClaimsRegisterSummary", "mnuReports", "Claims Register Summary", Item::Action},
    {"mnuSkedperOR", "mnuReports", "Schedule Of Underpayment Per OR", Item::Action},
    {"mnuDSD", "mnuReports", "Daily Solvanta Deductions", Item::Action},
    {"mnuRS", "mnuReports", "Receivable Status", Item::Menu},
    {"mnuAS", "mnuRS", "Aging Support", Item::Menu},
    {"mnuUnderPaid", "mnuAS", "&Underpaid Claims", Item::Action},
    {"mnuOverPaidClaims", "mnuAS", "&Overpaid Claims", Item::Action},
    {"mnuFullyPaid", "mnuAS", "&Fullypaid Claims", Item::Action},
    {"mnuUnpaid", "mnuAS", "Un&paid Claims", Item::Action},
    {"mnuUnpaidClaimsNewFormat", "mnuAS", "Unpaid Claims (New Format)", Item::Action},
    {"mnuUpdate", "mnuRS", "Updated", Item::Menu},
    {"mnuUnderpaidUpdated", "mnuUpdate", "&Underpaid Claims", Item::Action},
    {"mnuOverPaidUpdated", "mnuUpdate", "&Overpaid Claims", Item::Action},
    {"mnuFullyPaidUpdated", "mnuUpdate", "&Fullypaid Claims", Item::Action},
    {"mnuUpaidUpdated", "mnuUpdate", "Un&paid Claims", Item::Action},
    {"mnuPossibleMed", "mnuRS", "Possible Solvanta Charges", Item::Menu},
    {"mnuPSCUnpaid", "mnuPossibleMed", "Unpaid Claims", Item::Action},
    {"mnuPSCUnpaidbyYear", "mnuPossibleMed", "Unpaid By Year", Item::Action},
    {"mnuMedicPaymentAccount", "mnuRS", "Solvanta Payment", Item::Menu},
    {"mnuMedicpaymentUnpaid", "mnuMedicPaymentAccount", "Underpaid Claims", Item::Action},
    {"mnuMedicpaymentOverpaid", "mnuMedicPaymentAccount", "Overpaid Claims", Item::Action},
    {"mnuMedicpaymentFullypaid", "mnuMedicPaymentAccount", "Fullypaid Claims", Item::Action},
    {"mnuMedicPaymentByPx", "mnuRS", "Med. Payment by Patient", Item::Menu},
    {"mnuMedicPaymentByPxIndividual", "mnuMedicPaymentByPx", "By Indvidual", Item::Menu},
    {"mnuMedicPaymentByPxIndividualUnderpaid", "mnuMedicPaymentByPxIndividual", "Underpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxIndividualOverpaid", "mnuMedicPaymentByPxIndividual", "Overpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxIndividualFullypaid", "mnuMedicPaymentByPxIndividual", "Fullypaid Claims", Item::Action},
    {"mnuMedicPaymentByPxCompany", "mnuMedicPaymentByPx", "By Company", Item::Menu},
    {"mnuMedicPaymentByPxCompanyUnderpaid", "mnuMedicPaymentByPxCompany", "Underpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxCompanyOverpaid", "mnuMedicPaymentByPxCompany", "Overpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxCompanyFullypaid", "mnuMedicPaymentByPxCompany", "Fullypaid Claims", Item::Action},
    {"mnuMedicPaymentByPxAll", "mnuMedicPaymentByPx", "Both", Item::Menu},
    {"mnuMedicPaymentByPxUnpaid", "mnuMedicPaymentByPxAll", "Underpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxOverpaid", "mnuMedicPaymentByPxAll", "Overpaid Claims", Item::Action},
    {"mnuMedicPaymentByPxFullypaid", "mnuMedicPaymentByPxAll", "Fullypaid Claims", Item::Action},
    {"mnuMedicPaymentIndividualAccount", "mnuRS", "Med. Payment by Individual Account", Item::Menu},
    {"mnuMedicpaymentbyIndividuaUnderpaid", "mnuMedicPaymentIndividualAccount", "Underpaid Claims", Item::Action},
    {"mnuMedicpaymentbyIndividualOverpaid", "mnuMedicPaymentIndividualAccount", "Overpaid Claims", Item::Action},
    {"mnuMedicpaymentbyIndividualFullypaid", "mnuMedicPaymentIndividualAccount", "Fullypaid Claims", Item::Action},
    {"mnuMedicPaymentByCompany", "mnuRS", "Med. Payment by Company ", Item::Menu},
    {"mnuMedicpaymentbyCompanyUnderpaid", "mnuMedicPaymentByCompany", "Underpaid Claims", Item::Action},
    {"mnuMedicpaymentbyCompanyOverpaid", "mnuMedicPaymentByCompany", "Overpaid Claims", Item::Action},
    {"mnuMedicpaymentbyCompanyFullypaid", "mnuMedicPaymentByCompany", "Fullypaid Claims", Item::Action},
    {"mnuAgingReport", "mnuReports", "&Aging Report", Item::Menu},
    {"mnuARMemberType", "mnuAgingReport", "&by Member Type", Item::Menu},
    {"mnuARMTY", "mnuARMemberType", "&Yearly (NEW)", Item::Action},
    {"mnuARMTYORIG", "mnuARMemberType", "Year&ly", Item::Action},
    {"mnuARMTM", "mnuARMemberType", "&Monthly", Item::Action},
    {"mnuARAll", "mnuAgingReport", "&All Patients", Item::Menu},
    {"mnuARAPY", "mnuARAll", "&Yearly", Item::Action},
    {"mnuARAPM", "mnuARAll", "&Monthly", Item::Action},
    {"mnuYearlyGroupedAging", "mnuARAll", "&Yearly (Grouped)", Item::Action},
    {"mnuYearlyAgingSummary", "mnuARAll", "&Yearly (Summary)", Item::Action},
    {"mnuARTrasmittalDate", "mnuAgingReport", "By Transmittal Date", Item::Menu},
    {"mnuARTDMemberType", "mnuARTrasmittalDate", "By MemberType (Yearly)", Item::Action},
    {"mnuARTDAPYearly", "mnuARTrasmittalDate", "All Patient (Yearly)", Item::Action},
    {"mnuARTDAPYearlyGrouped", "mnuARTrasmittalDate", "All Patient (Yearly Grouped)", Item::Action},
    {"mnuARTDAPYearlySummary", "mnuARTrasmittalDate", "All Patient (Yearly Summary)", Item::Action},
    {"mnuPHICLansing", "mnuReports", "PHIC Lapsing Scheduler", Item::Menu},
    {"mnuPHICLapsingSummary", "mnuPHICLansing", "Summary", Item::Action},
    {"mnuPHICLapsingDetailed", "mnuPHICLansing", "Detailed", Item::Action},
    {"mnuDenied", "mnuReports", "&Denied Claims", Item::Action},
    {"mnuRefund", "mnuReports", "&Refunded Claims", Item::Action},
    {"mnuBlankForm2", "mnuReports", "&Blank Form", Item::Menu},
    {"mnuBFNF", "mnuBlankForm2", "&Form 2 New Format", Item::Action},
    {"mnuBFOF", "mnuBlankForm2", "&Form 2 Old Format", Item::Action},
    {"mnuHemoCF2", "mnuBlankForm2", "&Form 2 Hemo Format", Item::Action},
    {"mnuBlankForm4", "mnuBlankForm2", "Form IV", Item::Action},
    {"mnuBlankForm1", "mnuBlankForm2", "Form 1 New Format", Item::Action},
    {"mnuRefundCompany", "mnuReports", "Refundable Patients Per Company", Item::Action},
    {"mnuSummPHICUnderpaid", "mnuReports", "Summary of PHIC Underpayment", Item::Action},
    {"mnuMonthlyTransmittalRep", "mnuReports", "Monthly Transmittal Report", Item::Menu},
    {"mnuDetailTransmittalRep", "mnuMonthlyTransmittalRep", "Details of Monthly Transmittal", Item::Action},
    {"mnuSummaryTransmittalRep", "mnuMonthlyTransmittalRep", "Summary of Monthly Transmittal", Item::Action},
    {"mnuMonthlyTransmittalList", "mnuMonthlyTransmittalRep", "Monthly Transmittal List", Item::Action},
    {"mnuClassSolvantaClaims", "mnuReports", "Classification of Solvanta Claims", Item::Action},
    {"mnuDSC", "mnuReports", "Daily Solvanta Summary", Item::Menu},
    {"mnuDSCIP", "mnuDSC", "In-Patient", Item::Action},
    {"mnuDSCOP", "mnuDSC", "Out-Patient", Item::Action},
    {"mnuDoctorsReceivable", "mnuReports", "Doctors Receivable", Item::Menu},
    {"mnuMachineFee", "mnuDoctorsReceivable", "Machine Fee", Item::Action},
    {"mnuPFPackage", "mnuDoctorsReceivable", "Package", Item::Action},
    {"mnuDocIn", "mnuDoctorsReceivable", "In - Patient", Item::Action},
    {"mnuDocOut", "mnuDoctorsReceivable", "Out - Patient", Item::Action},
    {"mnuPaymentSumDoc", "mnuDoctorsReceivable", "Payment Summary For Doctors", Item::Action},
    {"mnuDoctorsAll", "mnuDoctorsReceivable", "Payment Summary (SSS/OWWA/GSIS)", Item::Action},
    {"mnuNotYetTransmitted", "mnuReports", "List of Untransmitted Claims", Item::Menu},
    {"mnuSortedbyDay", "mnuNotYetTransmitted", "Sorted by Last Day of Submission (Out Patient and In-Patient)", Item::Action},
    {"mnuSortedbyDayDirectFiler", "mnuNotYetTransmitted", "Sorted by Last Day of Submission (Direct Filer)", Item::Action},
    {"mnuSortedbyDoctor", "mnuNotYetTransmitted", "Sorted by Doctor", Item::Action},
    {"mnuSummPhilhealth", "mnuReports", " Monthly Summary Report - Philhealth", Item::Action},
    {"mnuTotalRec", "mnuReports", "Total Solvanta Receivable", Item::Action},
    {"mnuGeneralLedger", "mnuReports", "General Ledger", Item::Action},
    {"mnuDOHYearly", "mnuReports", "DOH  Report", Item::Action},
    {"mnuPHICLicensing", "mnuReports", "PHIC Licensing Report", Item::Action},
    {"mnuDocPatientWithPhic", "mnuReports", "Doctors Patient With PhilHealth", Item::Action},
    {"mnuDocPatientWithPhicPerDoc", "mnuReports", "Doctors Patient With PhilHealth per Doctor", Item::Action},
    {"mnuMonthlyPHICReport", "mnuReports", "Monthly PHIC Report", Item::Action},
    {"mnuMonthlyPDPS", "mnuReports", "Monthly PHIC Deduction and Payment Summary", Item::Action},
    {"mnuQaulity", "mnuReports", "Quality Objective Report", Item::Action},
    {"mnuClaimStatus", "mnuReports", "Claim Status", Item::Action},
    {"mnuCEWSPatientList", "mnuReports", "CEWS Patient List", Item::Action},
    {"mnuCF2Tracking", "mnuReports", "Claim Form 2 Print Tracking", Item::Action},
    {"mnuClaimsWithoutPayments", "mnuReports", "Claims Without Payments", Item::Action},
    {"mnuCreditMemo", "mnuReports", "Credit Memo Report", Item::Action},
    {"mnuSPO", "mnuReports", "Summary of Patients with Operations", Item::Action},
    {"mnuMembership", "mnuReports", "Summary of PHIC Patients Based on Membership Category", Item::Menu},
    {"mnuDetailsPHIC", "mnuMembership", "Details and Summary", Item::Action},
    {"mnuDetailsOnly", "mnuMembership", "Details Only", Item::Action},
    {"mnuSummaryPHIC", "mnuMembership", "Summary", Item::Action},
    {"mnuRPA", "mnuReports", "PhilHealth Adjustment", Item::Action},
    {"mnuPaymentAPVPosted", "mnuReports", "Payments Per APV", Item::Action},
    {"mnuServicePatientsList", "mnuReports", "Cover Letter of Service Patients", Item::Action},
    {"mnuServicePatients", "mnuReports", "Service Patients", Item::Action},
    {"mnuAPerType", "mnuReports", "Availments Per Type", Item::Menu},
    {"mnuACaseRate", "mnuAPerType", "Case Rate", Item::Action},
    {"mnuADirectFiler", "mnuAPerType", "Direct Filer", Item::Action},
    {"mnuAZBenefit", "mnuAPerType", "Z-Benefit", Item::Action},
    {"mnuAER", "mnuAPerType", "ER", Item::Action},
    {"mnuAHemo", "mnuAPerType", "Hemo", Item::Action},
    {"mnuNewPHIC", "mnuLogBooks", "NEW PHIC LogBook", Item::Menu},
    {"mnuNewPHICAdm", "mnuNewPHIC", "Admission Logbook", Item::Action},
    {"mnuERLogbook", "mnuNewPHIC", "Emergency Room Logbook", Item::Action},
    {"mnuSolvantLogBook", "mnuLogBooks", "&Solvanta LogBook", Item::Menu},
    {"mnuSolvantaLogBook", "mnuSolvantLogBook", "&Detailed", Item::Action},
    {"mnuSolvantaLogBookSum", "mnuSolvantLogBook", "Summary", Item::Action},
    {"mnuLabLogbook", "mnuLogBooks", "&Laboratory Logbook", Item::Action},
    {"mnuXrayLogBook", "mnuLogBooks", "&X-Ray LogBook", Item::Action},
    {"mnuORLogbook", "mnuLogBooks", "&Operating Room Logbook", Item::Action},
    {"ep13", "mnuLogBooks", "-", Item::Separator},
    {"mnuDailyClaims", "mnuLogBooks", "&Patient With Solvanta Claims (Daily Discharges)", Item::Action},
    {"mnuDailyClaimsLogbook", "mnuLogBooks", "&Patient With Solvanta Claims (LogBook)", Item::Action},
    {"mnuHospConsultants", "mnuLogBooks", "List of Hospital &Consultants", Item::Action},
    {"mnuSummary", "mnuLogBooks", "Monthly Summary of Activities", Item::Action},
    {"mnuMonthlyOR", "mnuLogBooks", "Monthly OR Reports", Item::Action},
    {"mnusep17", "mnuLogBooks", "-", Item::Separator},
    {"mnulistledger", "mnuLogBooks", "List of Patient Ledger", Item::Menu},
    {"mnulistHemo", "mnulistledger", "List of Hemodialysis Patient", Item::Action},
    {"mnuListChemo", "mnulistledger", "List of Chemotherapy Patient", Item::Action},
    {"mnulistRadio", "mnulistledger", "List of Radiotherapy Patient", Item::Action},
    {"mnuFiledMedClaims", "mnuLogBooks", "Filed Solvanta Claims", Item::Menu},
    {"mnuFiledMedClaimsIn", "mnuFiledMedClaims", "Inpatient", Item::Action},
    {"mnuFiledMedClaimsOut", "mnuFiledMedClaims", "Outpatient", Item::Action},
    {"mnuDailyDischarge", "mnuLogBooks", "Discharge on the Day", Item::Action},
    {"mnuMonitoring", "mnuLogBooks", "Monitoring Report", Item::Menu},
    {"mnuUntaggedClaims", "mnuMonitoring", "Untagged PHIC Claims", Item::Action},
    {"mnuUnprintedClaims", "mnuMonitoring", "Unprinted Claims", Item::Menu},
    {"mnuUnprintedClaimOut", "mnuUnprintedClaims", "Inpatient", Item::Action},
    {"mnuUnprintedClaimIN", "mnuUnprintedClaims", "Outpatient", Item::Action},
    {"mnuUntransmittedClaims", "mnuMonitoring", "Unacted/Untransmitted  Claims", Item::Menu},
    {"mnuUntransmittedClaimsIN", "mnuUntransmittedClaims", "Inpatient", Item::Action},
    {"mnuUntransmittedClaimsOP", "mnuUntransmittedClaims", "Outpatient", Item::Action},
    {"mnuUnReceivedClaims", "mnuMonitoring", "Unreceived Claims", Item::Action},
    {"mnuGenerateQO", "mnuLogBooks", "Generate Quality Objective", Item::Action},
    {"mnuMonthlyStatistical", "mnuLogBooks", "Monthly Statistical Report", Item::Action},
    {"mnuBackLog", "mnuSpecialReports", "Claims in Progress Report", Item::Action},
    {"mnuClaimsPayment", "mnuSpecialReports", "Claims Payment Performance", Item::Action},
    {"mnuUnpaidRep", "mnuSpecialReports", "Unpaid Report", Item::Action},
    {"mnuUnderPaidRep", "mnuSpecialReports", "Under Paid Report", Item::Action},
    {"mnuUnallocatedPayment", "mnuSpecialReports", "Unallocated Payment Report", Item::Action},
    {"mnuUnclaimRefunds", "mnuSpecialReports", "PHIC Unclaimed Refunds", Item::Action},
};
// clang-format on

} // namespace reportlist_impl

// Everything is built here, before the window is first shown: the menus with their connections,
// then the banner, then the registration as the report menu window. Rights are not applied yet;
// that waits for Form_Load. The widgets and layout are parented to this window or its menus, so Qt
// deletes them with it.
frmReportList::frmReportList(QWidget *parent) : ui::Form(parent)
{
    using reportlist_impl::Item;
    setObjectName(QStringLiteral("frmReportList"));
    setWindowTitle(QStringLiteral("Reports And Logbooks"));
    setEscapeCloses(false);

    // Kept as a member because entry searches for actions from here.
    m_menuBar = ui::make<QMenuBar>(this, QStringLiteral("menuBar"));
    // Finds the menus already built by name while the table is walked. It is needed just for the
    // building: separators and actions are not put in, and the menus themselves belong to their Qt
    // parents.
    QHash<QString, QMenu *> menus;
    for (const reportlist_impl::MenuItem &item : reportlist_impl::menuItems) {
        const QString name = QString::fromLatin1(item.name);
        const QString caption = QString::fromLatin1(item.caption);
        // Gives null for a parent not built yet and for "", since no row has an empty name. That
        // null is how the next lines recognise a top-level menu.
        QMenu *parentMenu = menus.value(QString::fromLatin1(item.parent));
        switch (item.kind) {
        case Item::Menu: {
            // Null means the menu bar. A misspelt or later-listed parent also gives null, so such
            // a menu would turn up on the bar without any error instead of in its place.
            QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : m_menuBar->addMenu(caption);
            // The name goes on the menu's action, not on the QMenu, because entry looks for
            // QAction objects. So a whole submenu can be found, hidden or disabled in the same way
            // as a single report.
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            break;
        }
        case Item::Separator:
            // Separators and actions use the parent without a null check, so their parent row must
            // exist and come first; unlike a menu, they have no fallback to the bar.
            parentMenu->addSeparator()->setObjectName(name);
            break;
        case Item::Action: {
            QAction *action = parentMenu->addAction(caption);
            action->setObjectName(name);
            // A null result means nothing is known to open for this name. With a target, the break
            // below leaves the switch, so the hiding further down is reached just by actions
            // without one.
            if (const reports::ReportTarget *target = reports::reportTarget(name)) {
                // The lambda keeps the pointer, not a copy, so the target must live as long as
                // this window. Naming this window as the context object ends the connection when
                // the window is destroyed.
                connect(action, &QAction::triggered, this, [target] { choose(*target); });
                break;
            }
            // An entry the target table gives nothing to stays hidden, whatever the menu rights say:
            // a clerk is never offered an entry that does nothing.
            action->setVisible(false);
            // Showing the action emits visibleChanged, and this handler hides it again at once.
            // Hiding emits the signal a second time, but isVisible is then false, so the handler
            // does nothing and the chain ends after one round. Without the check the intent would
            // be less plain, and without the handler one setVisible(true) would bring a dead entry
            // back.
            connect(action, &QAction::visibleChanged, action, [action] {
                if (action->isVisible())
                    action->setVisible(false);
            });
            break;
        }
        }
    }

    // Made with this window as parent, the layout becomes the window's own. Giving it the menu bar
    // keeps the bar along the top, outside the space shared by the banner labels.
    auto *banner = new QVBoxLayout(this);
    banner->setMenuBar(m_menuBar);
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPointSize(28);
    georgia.setBold(true);
    // Three separate labels, so each line is centred by itself and shares the height evenly. The &
    // in the second line shows as a plain character, because a QLabel without a buddy does not
    // treat it as a shortcut mark.
    const char *lines[] = {"PHILHEALTH", "REPORTS &", "LOGBOOKS"};
    for (const char *text : lines) {
        auto *label = new QLabel(QString::fromLatin1(text), this);
        label->setFont(georgia);
        label->setAlignment(Qt::AlignCenter);
        banner->addWidget(label);
    }
    resize(640, 360);

    // Comes last, when the menus are complete, so that code reaching this window through the
    // registration finds its entries in place.
    admin::setMenuWindow(admin::MenuWindow::Report, this);
}

// Runs on each click of an entry that has a target. The work is done inside ui::guard, so building
// the request and opening the screen are both covered by it, not just the opening.
void frmReportList::choose(const reports::ReportTarget &target)
{
    ui::guard([&] {
        // Left empty unless the target asks for a busy cursor. Being declared outside the if, a
        // cursor that was made lasts to the end of the lambda, through building and opening, and
        // is destroyed there even when one of them throws.
        std::optional<ui::BusyCursor> busy;
        if (target.busy)
            busy.emplace();
        // The request is made on the click, not when the menu was built, so values it works out
        // are those of this moment and a second click makes a new one.
        screenRequests::open(target.request());
    });
}

// Searches the whole tree below the menu bar, so the depth of an entry does not matter:
// "mnuDedInpatient" is found three menus down, and "mnuReports" gives the action of the menu
// itself. An unknown name gives null, which callers must check. Hidden entries are found too, so a
// result does not mean the user can see it.
QAction *frmReportList::entry(const QString &name) const
{
    return m_menuBar->findChild<QAction *>(name);
}

// Takes no window as an argument, so it relies on the constructor having registered this one with
// setMenuWindow. If the settings show an entry without a target, the handler connected in the
// constructor hides it again.
void frmReportList::Form_Load()
{
    admin::applyMenuSettings();
}
