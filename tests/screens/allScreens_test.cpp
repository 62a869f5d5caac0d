#include "readability.h"

#include "demoDesk.h"

#include "claimform/screens.h"
#include "computation/screens.h"
#include "confinement/screens.h"
#include "entry/screens.h"
#include "mainwindow/frmSolvanta.h"
#include "payments/screens.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"
#include "reference/screens.h"
#include "reports/screens.h"
#include "slashing/screens.h"
#include "transmittal/screens.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Controls the screens lay over others as designed.
const QList<readability::Overlay> &designedOverlays()
{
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
    QString screen;
    QVariantMap properties;
};

// Each computation screen on every demo confinement of its kind: stored computations, notices of
// earlier confinements and of other hospitals, credit memos.
QList<Opening> computations()
{
    const struct
    {
        const char *screen;
        const char *first;
        int count;
        const char *suffix;
    } kinds[] = {{"frmMedComputationACR", "2024001001", 7, ""},    {"frmMedComputationNew", "2011011001", 6, ""},
                 {"frmMedComputation", "2008021001", 5, ""},       {"frmMedComputationOPACR", "2024010001", 5, "B"},
                 {"frmMedComputationOPNew", "2009020001", 6, "B"}, {"frmMedComputationOP", "2008022001", 4, "B"}};
    QList<Opening> list;
    for (const auto &k : kinds)
        for (int i = 0; i < k.count; ++i)
            list << Opening{QString::fromLatin1(k.screen),
                            {{QStringLiteral("IdNum"),
                              QString::number(QByteArray(k.first).toLongLong() + i) + QString::fromLatin1(k.suffix)}}};
    // a long patient name
    list << Opening{QStringLiteral("frmMedComputationACR"), {{QStringLiteral("IdNum"), QStringLiteral("2026001001")}}};
    return list;
}

const QList<Opening> &openings()
{
    static const QList<Opening> list =
        computations() +
        QList<Opening>{
            // entry
            {QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), QStringLiteral("2010006001")}}},
            {QStringLiteral("frmOldEntry"), {{QStringLiteral("IdNum"), QStringLiteral("2007012001")}}},
            {QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), QStringLiteral("NEW")}}},
            // confinement
            {QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmDoctorType"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmForm1Entry"), {}},
            {QStringLiteral("frmMaternity"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmCancellation"), {}},
            {QStringLiteral("frmDeleteMember"), {}},
            {QStringLiteral("frmMemberAccount"), {}},
            {QStringLiteral("frmPatientAccount"), {}},
            {QStringLiteral("frmListOtherHospital"), {{QStringLiteral("IdNum"), QStringLiteral("2011011001")}}},
            {QStringLiteral("frmDoctorListPatient"), {}},
            // reference
            {QStringLiteral("frmMedType"), {}},
            {QStringLiteral("frmBuildFilesNew"), {}},
            {QStringLiteral("frmBuildFiles"), {}},
            {QStringLiteral("frmBuildFileLogs"), {}},
            {QStringLiteral("frmBuildCaseRate"), {}},
            {QStringLiteral("frmRVS"), {}},
            {QStringLiteral("frmManualComputation"),
             {{QStringLiteral("IdNum"), QStringLiteral("2024001001")},
              {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")}}},
            {QStringLiteral("frmPHICAmountNew"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmPHICAmount"), {{QStringLiteral("IdNum"), QStringLiteral("2008021001")}}},
            // slashing
            {QStringLiteral("frmSlashingNew"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmSlashing"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmNewSlashing"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmSlashingInfo"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmVwCompenseMed"), {}},
            {QStringLiteral("frmOverMedication"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            {QStringLiteral("frmOverMedicationNew"), {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}}},
            // transmittal
            {QStringLiteral("frmTransmittalReport"), {}},
            {QStringLiteral("frmTransmittalByBatch"), {}},
            {QStringLiteral("frmTransmittalTBDots"), {}},
            {QStringLiteral("frmViewTransmittal"), {}},
            {QStringLiteral("frmGenerateQO"), {}},
            // payments
            {QStringLiteral("frmPaymentList"), {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {QStringLiteral("frmPayment"), {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {QStringLiteral("frmReason"), {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {QStringLiteral("frmPurging"), {}},
            {QStringLiteral("frmSearchOR"), {}},
            {QStringLiteral("frmPaymentBatchEntry"), {}},
            {QStringLiteral("frmPHICReceived"), {{QStringLiteral("IdNum"), QStringLiteral("2008000101")}}},
            {QStringLiteral("frmDeferredClaims"), {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {QStringLiteral("frmRTHList"), {}},
            {QStringLiteral("frmNearlyElapsedClaims"), {}},
            {QStringLiteral("frmStatusofClaims"), {}},
            {QStringLiteral("frmDenied"), {{QStringLiteral("IdNum"), QStringLiteral("2010000201")}}},
            {QStringLiteral("frmBatchUpdateDeniedClaims"), {}},
            {QStringLiteral("frmPettyCash"), {}},
            {QStringLiteral("frmORList"), {}},
            {QStringLiteral("frmMedPaymentByPatient"), {}},
            {QStringLiteral("frmOREntry"), {}},
            // claim forms
            {QStringLiteral("frmClaimForm3"), {{QStringLiteral("IdNum"), QStringLiteral("2024000302")}}},
            {QStringLiteral("frmContinuousPrint"), {}},
            {QStringLiteral("frmFiledClaimsPrint"), {}},
            {QStringLiteral("frmPassword"), {}},
            // reports and logbooks
            {QStringLiteral("frmMandatory"), {}},
            {QStringLiteral("frmMonthlySummary"), {}},
            {QStringLiteral("frmReportList"), {}},
            {QStringLiteral("frmReportOthers"), {}},
            {QStringLiteral("frmReportOthersNew"), {}},
            {QStringLiteral("frmReportByMonth"), {}},
            {QStringLiteral("frmReportDate"), {}},
            {QStringLiteral("frmReportLog"), {}},
            {QStringLiteral("frmReportLogNew"), {}},
            {QStringLiteral("frmReportAllYear"), {}},
            {QStringLiteral("frmReportByYear"), {}},
            {QStringLiteral("frmReportByYearNew"), {}},
            {QStringLiteral("frmReport"), {}},
            {QStringLiteral("frmReportWPatienttype"), {}},
            {QStringLiteral("frmReportCompany"), {}},
            {QStringLiteral("frmReportNew"), {}},
            {QStringLiteral("frmReportRangeWithDoc"), {}},
            {QStringLiteral("frmReportOR"), {}},
            {QStringLiteral("frmReportMonthMember"), {}},
            {QStringLiteral("frmReportLogOthers"), {}},
            {QStringLiteral("frmReportLogTWZ"), {}},
            // the main window's editors and pickers
            {QStringLiteral("frmHospInfo"), {}},
            {QStringLiteral("frmSignatory"), {}},
            {QStringLiteral("frmSearch"), {}},
            {QStringLiteral("frmUserSetting"), {}},
            {QStringLiteral("ListPatients.ShowList"), {}},
        };
    return list;
}

class AllScreens : public screenstest::DemoDesk
{
protected:
    void SetUp() override
    {
        screenstest::DemoDesk::SetUp();
        if (IsSkipped())
            return;
        // every subsystem's screens, as the program registers them at start
        reports::registerScreens();
        claimform::registerScreens();
        confinement::registerScreens();
        entry::registerScreens();
        reference::registerScreens();
        computation::registerScreens();
        slashing::registerScreens();
        transmittal::registerScreens();
        payments::registerScreens();
    }
    // Looks at every window shown modally while it stands open (the screen asked for, and any
    // it opens while loading), then closes it as Cancel would.
    void lookAtEveryShownWindow()
    {
        ui::setModalHandler([this](QDialog &form) {
            QApplication::processEvents();
            const QString screen = QString::fromLatin1(form.metaObject()->className());
            seen << screen;
            const QString on = onWhat.isEmpty() ? screen : screen + QStringLiteral(" on ") + onWhat;
            for (const QString &line : readability::breaches(form, screen, designedOverlays()))
                found << on + QStringLiteral(": ") + line;
        });
    }

    QStringList seen;
    QStringList found;
    QString onWhat; // the confinement the screen shows
};

TEST_P(AllScreens, every_screen_is_readable_at_its_designed_size)
{
    lookAtEveryShownWindow();
    QStringList unopened;
    for (const Opening &o : openings()) {
        const int before = seen.size();
        onWhat = o.properties.value(QStringLiteral("IdNum")).toString();
        screenRequests::Request request{o.screen, o.properties, true};
        screenRequests::Result result;
        try {
            result = screenRequests::open(request);
        } catch (const std::exception &e) {
            unopened << o.screen + QStringLiteral(" (") + QString::fromLocal8Bit(e.what()) + QLatin1Char(')');
            continue;
        }
        if (!result.opened || seen.size() == before)
            unopened << o.screen;
    }
    // the main window at the size the clerk used
    frmSolvanta &w = mainWindow();
    w.setWindowState(Qt::WindowNoState);
    w.resize(1600, 1000);
    w.show();
    QApplication::processEvents();
    for (const QString &line : readability::breaches(w, QStringLiteral("frmSolvanta"), designedOverlays()))
        found << QStringLiteral("frmSolvanta: ") + line;

    EXPECT_TRUE(unopened.isEmpty()) << "not opened: " << unopened.join(QStringLiteral(", ")).toStdString();
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " breaches:\n" << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, AllScreens, support::backends(), support::backendName);

} // namespace
