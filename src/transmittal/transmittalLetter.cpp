/*
 * Turns the choices of a batch into the property map of the transmittal letter, then opens the
 * letter and records that it was printed. letterRequest only builds the map; printLetter takes
 * such a map, so a caller builds first and prints second. Whether the client uses case types
 * decides which half of the properties carries text and which goes empty.
 */
#include "transmittal/transmittalLetter.h"

#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"

namespace transmittal {

QVariantMap letterRequest(const LetterChoices &choices)
{
    const QString client = app::clientCode();
    const bool caseTypes = usesCaseTypes(client);
    const BenefitTypes &types = BenefitTypes::instance();
    const ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
    QString medicType = caseTypes ? QString() : types.TypeName().trimmed();
    // At ZURKA a checked option replaces the membership name; a choice of -1 keeps it.
    if (client == ZURKA) {
        if (choices.cancerChoice == 0)
            medicType = QStringLiteral("HEMODIALYSIS");
        else if (choices.cancerChoice == 2)
            medicType = QStringLiteral("CHEMOTHERAPY");
    }
    QString caption;
    // Outright deduction wins over the out-patient caption, so an outright batch with a
    // non-numeric first admission still reads "Outright Deduction".
    if (choices.outright)
        caption = QStringLiteral("Outright Deduction");
    else if (!isNumericAdmission(choices.firstAdmission))
        caption = QStringLiteral("OUTPATIENT");
    QVariantMap p;
    p[QStringLiteral("WhatReport")] = 3;
    p[QStringLiteral("StartCount")] = QString::number(choices.count);
    p[QStringLiteral("Address1")] = caseTypes ? QString() : types.OfficeAddress1();
    p[QStringLiteral("Address2")] = caseTypes ? QString() : types.OfficeAddress2();
    p[QStringLiteral("MedicType")] = medicType;
    p[QStringLiteral("CaseTypeName")] = caseTypes ? choices.caseTypeName : QString();
    p[QStringLiteral("isHemo")] = caseTypes && choices.hemo;
    p[QStringLiteral("isVoluntary")] = caseTypes && choices.voluntary;
    p[QStringLiteral("CaptionName")] = caption;
    p[QStringLiteral("Title")] =
        caseTypes ? QString()
                  : QStringLiteral("Transmittal Letter (") + types.TypeName().trimmed() + QStringLiteral(" Members)");
    p[QStringLiteral("UserID")] = choices.userID;
    p[QStringLiteral("Signatory")] = signatory.Name.toUpper();
    p[QStringLiteral("OffCap")] = signatory.Capacity;
    p[QStringLiteral("DateSigned")] = choices.dateSigned;
    p[QStringLiteral("Direct")] = choices.direct;
    p[QStringLiteral("Refiled")] = choices.refiled;
    p[QStringLiteral("TransmittalNum")] = choices.transmittalNum;
    p[QStringLiteral("PatientType")] = choices.patientType;
    p[QStringLiteral("TrackingNumber")] = choices.trackingNumber;
    return p;
}

void printLetter(const QVariantMap &request, const QString &user, const QString &date, const QStringList &ids,
                 const QDate &transDate)
{
    // The letter is opened before anything is recorded, so an exception from opening it leaves the
    // run unmarked and the claims unstamped. The stamp at TWK comes last, in a transaction of its
    // own: if it fails, the run has already been marked.
    screenRequests::open({screens::frmView, request});
    ClaimInfo::instance().TransmittalRun(user, date);
    if (app::clientCode() != TWK)
        return;
    transmittalQueries::stampQualityObjective(app::cn(), ids, modTemp::GetUserName(user), transDate);
}

} // namespace transmittal
