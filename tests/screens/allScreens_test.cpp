/*
 * Opens a fixed list of screens by name on the demo data and checks that each window shown can be
 * read at its designed size. The fixture installs a modal handler that inspects a window while it
 * stands open and adds the breaches to a list, together with the name of every window it met. The
 * test walks the openings, sets the confinement used as a label before each request, and compares
 * the number of windows met before and after it. The main window is not opened by request, so it
 * is checked directly at the end. Failures are gathered and reported together, so one run names
 * all the screens concerned.
 */
#include "readability.h"

#include "demoDesk.h"

#include "mainwindow/frmSolvanta.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"
#include "registration.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Controls the screens lay over others as designed.
const QList<readability::Overlay> &designedOverlays()
{
    // Built on the first call and handed out by reference, so the check of the modal windows and
    // that of the main window work with the same exceptions.
    static const QList<readability::Overlay> overlays{
        // the "0.00" boxes over the insurer cells of the category rows while a case rate is chosen
        {QStringLiteral("*"), QStringLiteral("txtHidePackage*"), QStringLiteral("geCompute")},
    };
    return overlays;
}

// Every screen another subsystem opens by name, with what its opener hands it: the demo
// confinements of the kind each one computes or shows.
struct Opening
{
    screens::Name screen;
    // Empty where the opener hands nothing over. The test also reads "IdNum" from here to label
    // what it finds.
    QVariantMap properties;
};

// Each computation screen on every demo confinement of its kind: stored computations, notices of
// earlier confinements and of other hospitals, credit memos.
QList<Opening> computations()
{
    const struct
    {
        screens::Name screen;
        // The first confinement's number, digits alone: it is converted to a number and counted
        // up, so a letter belongs in the suffix.
        const char *first;
        // How many consecutive numbers follow from the first one, itself included. It has to match
        // the demo data, as each number becomes an opening of its own.
        int count;
        // Put behind the number after the counting; empty for the first three screens, "B" for the
        // three OP ones.
        const char *suffix;
    } kinds[] = {{screens::frmMedComputationACR, "2024001001", 7, ""},    {screens::frmMedComputationNew, "2011011001", 6, ""},
                 {screens::frmMedComputation, "2008021001", 5, ""},       {screens::frmMedComputationOPACR, "2024010001", 5, "B"},
                 {screens::frmMedComputationOPNew, "2009020001", 6, "B"}, {screens::frmMedComputationOP, "2008022001", 4, "B"}};
    QList<Opening> list;
    // For frmMedComputationOPACR, first "2024010001", count 5 and suffix "B" give 2024010001B to
    // 2024010005B. The six kinds together make 7 + 6 + 5 + 5 + 6 + 4 = 33 openings, and the two
    // long names below bring the list to 35.
    for (const auto &k : kinds)
        for (int i = 0; i < k.count; ++i)
            list << Opening{k.screen,
                            {{QStringLiteral("IdNum"),
                              QString::number(QByteArray(k.first).toLongLong() + i) + QString::fromLatin1(k.suffix)}}};
    // long patient names
    for (const char *idNum : {"2026001001", "2026040001"})
        list << Opening{screens::frmMedComputationACR, {{QStringLiteral("IdNum"), QString::fromLatin1(idNum)}}};
    return list;
}

const QList<Opening> &openings()
{
    // Put together once, with the computations in front, and opened in this order. A new screen
    // gets its line here; without one the test does not ask for it.
    static const QList<Opening> list =
        computations() +
        QList<Opening>{
            // entry
            {screens::frmEntryACR, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmEntry, {{QStringLiteral("IdNum"), QStringLiteral("2010006001")}}},
            {screens::frmOldEntry, {{QStringLiteral("IdNum"), QStringLiteral("2007012001")}}},
            {screens::frmDirect, {{QStringLiteral("IdNum"), QStringLiteral("NEW")}}},
            // confinement
            {screens::frmDiagnosis, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmProcedures, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmDoctorType, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmForm1Entry, {}},
            {screens::frmMaternity, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmCancellation, {}},
            {screens::frmDeleteMember, {}},
            {screens::frmMemberAccount, {}},
            {screens::frmPatientAccount, {}},
            {screens::frmListOtherHospital, {{QStringLiteral("IdNum"), QStringLiteral("2011011001")}}},
            {screens::frmDoctorListPatient, {}},
            // reference
            {screens::frmMedType, {}},
            {screens::frmBuildFilesNew, {}},
            {screens::frmBuildFiles, {}},
            {screens::frmBuildFileLogs, {}},
            {screens::frmBuildCaseRate, {}},
            {screens::frmRVS, {}},
            {screens::frmManualComputation,
             {{QStringLiteral("IdNum"), QStringLiteral("2024001001")},
              {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")}}},
            {screens::frmPHICAmountNew, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmPHICAmount, {{QStringLiteral("IdNum"), QStringLiteral("2008021001")}}},
            // slashing
            {screens::frmSlashingNew, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmSlashing, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmNewSlashing, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmSlashingInfo, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmVwCompenseMed, {}},
            {screens::frmOverMedication, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {screens::frmOverMedicationNew, {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            // transmittal
            {screens::frmTransmittalReport, {}},
            {screens::frmTransmittalByBatch, {}},
            {screens::frmTransmittalTBDots, {}},
            {screens::frmViewTransmittal, {}},
            {screens::frmGenerateQO, {}},
            // payments
            {screens::frmPaymentList, {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {screens::frmPayment, {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {screens::frmReason, {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {screens::frmPurging, {}},
            {screens::frmSearchOR, {}},
            {screens::frmPaymentBatchEntry, {}},
            {screens::frmPHICReceived, {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {screens::frmDeferredClaims, {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {screens::frmRTHList, {}},
            {screens::frmNearlyElapsedClaims, {}},
            {screens::frmStatusofClaims, {}},
            {screens::frmDenied, {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {screens::frmBatchUpdateDeniedClaims, {}},
            {screens::frmPettyCash, {}},
            {screens::frmORList, {}},
            {screens::frmMedPaymentByPatient, {}},
            {screens::frmOREntry, {}},
            // claim forms
            {screens::frmClaimForm3, {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {screens::frmContinuousPrint, {}},
            {screens::frmFiledClaimsPrint, {}},
            {screens::frmPassword, {}},
            // reports and logbooks
            {screens::frmMandatory, {}},
            {screens::frmMonthlySummary, {}},
            {screens::frmReportList, {}},
            {screens::frmReportOthers, {}},
            {screens::frmReportOthersNew, {}},
            {screens::frmReportByMonth, {}},
            {screens::frmReportDate, {}},
            {screens::frmReportLog, {}},
            {screens::frmReportLogNew, {}},
            {screens::frmReportAllYear, {}},
            {screens::frmReportByYear, {}},
            {screens::frmReportByYearNew, {}},
            {screens::frmReport, {}},
            {screens::frmReportWPatienttype, {}},
            {screens::frmReportCompany, {}},
            {screens::frmReportNew, {}},
            {screens::frmReportRangeWithDoc, {}},
            {screens::frmReportOR, {}},
            {screens::frmReportMonthMember, {}},
            {screens::frmReportLogOthers, {}},
            {screens::frmReportLogTWZ, {}},
            // the main window's editors and pickers
            {screens::frmHospInfo, {}},
            {screens::frmSignatory, {}},
            {screens::frmSearch, {}},
            {screens::frmUserSetting, {}},
            {screens::ListPatients_ShowList, {}},
        };
    return list;
}

// Holds what the modal handler collects during one test. The handler writes into these lists while
// the test body waits for a request to return, so the body can read them right afterwards.
class AllScreens : public screenstest::DemoDesk
{
protected:
    void SetUp() override
    {
        screenstest::DemoDesk::SetUp();
        // A skip in the base set-up merely returns from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        // every subsystem's screens, as the program registers them at start
        program::registerScreens();
    }
    // Looks at every window shown modally while it stands open (the screen asked for, and any
    // it opens while loading), then closes it as Cancel would.
    void lookAtEveryShownWindow()
    {
        ui::setModalHandler([this](QDialog &form) {
            // Lets pending layout and show events run first, so that the controls are measured
            // where they finally stand.
            QApplication::processEvents();
            const QString screen = QString::fromLatin1(form.metaObject()->className());
            // Noted before the check, so the window counts as shown whether or not it has
            // breaches.
            seen << screen;
            // Gives "frmSlashing on 2024001001: ..." with a confinement and "frmSlashing: ..."
            // without one. A window that the requested screen opens while loading carries the same
            // confinement.
            const QString on = onWhat.isEmpty() ? screen : screen + QStringLiteral(" on ") + onWhat;
            for (const QString &line : readability::breaches(form, screen, designedOverlays()))
                found << on + QStringLiteral(": ") + line;
        });
    }

    // Class names in the order shown. The list keeps growing through the test; its size is what
    // tells whether a request showed a window.
    QStringList seen;
    // One line for each breach, repeats included until the test removes them.
    QStringList found;
    QString onWhat; // the confinement the screen shows
};

// Runs through all openings before it judges anything, so a screen that fails to open does not
// hide the breaches of the later ones.
TEST_P(AllScreens, every_screen_is_readable_at_its_designed_size)
{
    lookAtEveryShownWindow();
    QStringList unopened;
    for (const Opening &o : openings()) {
        // Remembered so that a request which shows no window can be told from one that does.
        const int before = seen.size();
        onWhat = o.properties.value(QStringLiteral("IdNum")).toString();
        screenRequests::Request request{o.screen, o.properties, true};
        screenRequests::Result result;
        // An exception from one screen is noted with its text and the loop goes on with the next
        // opening.
        try {
            result = screenRequests::open(request);
        } catch (const std::exception &e) {
            unopened << o.screen + QStringLiteral(" (") + QString::fromLocal8Bit(e.what()) + QLatin1Char(')');
            continue;
        }
        // A request may report success without a window having passed through the handler. Nothing
        // was inspected then, so it counts as unopened too.
        if (!result.opened || seen.size() == before)
            unopened << o.screen;
    }
    // the main window at the size the clerk used
    frmSolvanta &w = mainWindow();
    // A maximized or minimized window would not take the size set next, so it is brought back to
    // the normal state first.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1600, 1000);
    w.show();
    QApplication::processEvents();
    for (const QString &line : readability::breaches(w, QStringLiteral("frmSolvanta"), designedOverlays()))
        found << QStringLiteral("frmSolvanta: ") + line;

    EXPECT_TRUE(unopened.isEmpty()) << "not opened: " << unopened.join(QStringLiteral(", ")).toStdString();
    // A window shown more than once on the same confinement gives the same lines again; one of
    // each is enough for the report.
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " breaches:\n" << found.join(QLatin1Char('\n')).toStdString();
}

// The whole walk is repeated for each backend that support::backends() supplies.
INSTANTIATE_TEST_SUITE_P(Db, AllScreens, support::backends(), support::backendName);

} // namespace
