/*
 * Stores claims for the transmittal tests and surrounds them with a signed-in workstation. SetUp
 * starts the database fixture, adds the membership types, signs in and registers recorders that
 * append each request's properties to letters or handOffs. TearDown takes the recorders, start
 * steps, screens and session away before the database fixture ends.
 */
#include "fixture.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startSteps.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"

#include <QDateTime>

namespace transmittalTest {

void add(db::Connection &cn, const Claim &c)
{
    // A fixed admission on 5 January 2026 and a discharge four days later, on the 9th, keep the
    // rows the same whatever day the tests run.
    const QDateTime admitted(QDate(2026, 1, 5), QTime(8, 0));
    // This one value decides the transmittal fields together: with a date the row gets batch "1",
    // tag 1 and type "O", without one NULL, 0 and NULL. The number is independent, so a claim may
    // have a number without being transmitted, or the reverse.
    const QVariant when = c.transmitted.isValid() ? QVariant(QDateTime(c.transmitted, QTime(0, 0))) : QVariant();
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MiddleName, AdmDate, "
                              "DcrDate, MemberNumber, MemberType, isFiled, TrackingNumber, TransDate, TransBatch, "
                              "TagTransmittal, BatchType, TransmittalNum, isTBDotsPatient) "
                              "VALUES (?, ?, 'JUAN', 'S', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{c.idNum, c.lastName, admitted, admitted.addDays(4), c.memberNumber, c.memberType,
                            c.filed ? 1 : 0, c.trackingNumber.isEmpty() ? QVariant() : QVariant(c.trackingNumber), when,
                            when.isValid() ? QVariant(QStringLiteral("1")) : QVariant(), when.isValid() ? 1 : 0,
                            when.isValid() ? QVariant(QStringLiteral("O")) : QVariant(),
                            c.transmittalNum.isEmpty() ? QVariant() : QVariant(c.transmittalNum), c.tbDots ? 1 : 0});
    // Without a package the claim gets no tbMedActual row at all, not a row with an empty package.
    if (!c.packageId.isEmpty())
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, PackageID) VALUES (?, ?)"),
                   QVariantList{c.idNum, c.packageId});
}

void signIn(db::Connection &cn)
{
    app::resetRun();
    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    ClaimInfo::instance().Connect(cn);
    BenefitTypes::instance().Connect(cn);
}

void Screens::SetUp()
{
    support::DatabaseTest::SetUp();
    // A skip in the base SetUp returns only from that method, so the inserts below would still run
    // without this check.
    if (IsSkipped())
        return;
    const char *types[] = {"SSS", "GSIS", "Indigent", "OWP", "Voluntary"};
    // Codes follow the order of the names, 1 for SSS to 5 for Voluntary; a claim's default type
    // "1" is therefore SSS.
    for (int i = 0; i < 5; ++i)
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name, OfficeAddress1, OfficeAddress2) "
                                    "VALUES (?, ?, 'OFFICE', 'CITY')"),
                     QVariantList{i + 1, QString::fromLatin1(types[i])});
    signIn(cn());
    screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
        letters.push_back(r.properties);
        return screenRequests::Result{true, {}};
    });
    screenRequests::registerScreen(screens::frmView2, [this](const screenRequests::Request &r) {
        letters.push_back(r.properties);
        return screenRequests::Result{true, {}};
    });
    screenRequests::registerScreen(screens::frmTransmittalByBatch, [this](const screenRequests::Request &r) {
        handOffs.push_back(r.properties);
        return screenRequests::Result{true, {}};
    });
}

void Screens::TearDown()
{
    // The recorders capture this fixture, so they have to go before it is destroyed. Unregistering
    // by name also removes one that a test put in their place.
    screenRequests::unregisterScreen(screens::frmView);
    screenRequests::unregisterScreen(screens::frmView2);
    screenRequests::unregisterScreen(screens::frmTransmittalByBatch);
    for (const QString &step : app::startSteps())
        app::unregisterStartStep(step);
    ui::releaseScreens();
    app::setSession(nullptr);
    app::resetRun();
    support::DatabaseTest::TearDown();
}

} // namespace transmittalTest
