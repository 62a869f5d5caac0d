#include "computation/shared/loadedComputation.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

namespace computation {

namespace {

using db::Compare;

const std::vector<db::RowShape> &recordedShapes()
{
    static const std::vector<db::RowShape> shapes{
        {QStringLiteral("Solvanta.tbMedActual"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("HospNum"), Compare::Text},
          {QStringLiteral("FilingCode"), Compare::Number},
          {QStringLiteral("PatientKind"), Compare::Number},
          {QStringLiteral("RUV"), Compare::Money},
          {QStringLiteral("RVS"), Compare::Text},
          {QStringLiteral("CaseType"), Compare::Text},
          {QStringLiteral("isPTB"), Compare::Text},
          {QStringLiteral("isCataract"), Compare::Number},
          {QStringLiteral("PackageID"), Compare::Text},
          {QStringLiteral("PackageIDSecondary"), Compare::Text},
          {QStringLiteral("isMaximize"), Compare::Number},
          {QStringLiteral("OperationType"), Compare::Text},
          {QStringLiteral("ActualRoomBoard"), Compare::Money},
          {QStringLiteral("ActualDrug"), Compare::Money},
          {QStringLiteral("ActualOthers"), Compare::Money},
          {QStringLiteral("ActualOR"), Compare::Money},
          {QStringLiteral("MedRoomBoard"), Compare::Money},
          {QStringLiteral("MedDrug"), Compare::Money},
          {QStringLiteral("MedOthers"), Compare::Money},
          {QStringLiteral("MedOR"), Compare::Money},
          {QStringLiteral("PatientRoomBoard"), Compare::Money},
          {QStringLiteral("PatientDrug"), Compare::Money},
          {QStringLiteral("PatientOthers"), Compare::Money},
          {QStringLiteral("PatientOR"), Compare::Money}}},
        {QStringLiteral("Solvanta.tbMedPatient"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("MemberType"), Compare::Text}, {QStringLiteral("CaseType"), Compare::Text}}},
        {QStringLiteral("Solvanta.tbMedCM"),
         {QStringLiteral("IdNum")},
         {{QStringLiteral("CMNumber"), Compare::Text},
          {QStringLiteral("RoomBoard"), Compare::Money},
          {QStringLiteral("Drug"), Compare::Money},
          {QStringLiteral("Others"), Compare::Money},
          {QStringLiteral("ORFee"), Compare::Money}}},
        {QStringLiteral("Solvanta.tbMedLateSubmission"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("LateSubmission"), Compare::Number}}},
        // the payment columns are the payment desk's: a payment posted meanwhile refuses nothing
        {QStringLiteral("Solvanta.tbMedDoctors"),
         {QStringLiteral("DoctorsID")},
         {{QStringLiteral("DocCode"), Compare::Text},
          {QStringLiteral("DocType"), Compare::Text},
          {QStringLiteral("ActualPF"), Compare::Money},
          {QStringLiteral("SolvantaPF"), Compare::Money}},
         true},
        // written afresh by every computation's save, each row under a new number
        {QStringLiteral("Solvanta.tbMedActualDoctor"),
         {QStringLiteral("ActualDoctorID")},
         {{QStringLiteral("DoctorID"), Compare::Text}, {QStringLiteral("Actual"), Compare::Money}},
         true},
    };
    return shapes;
}

} // namespace

void recordLoaded(db::LoadedRows &rows, db::Connection &cn, const QString &claim)
{
    rows.clear();
    for (const db::RowShape &shape : recordedShapes())
        rows.readWhere(cn, shape, QStringLiteral("IDNum = ?"), {claim.trimmed()});
}

bool movedSinceOpening(db::Connection &cn, const db::LoadedRows &rows)
{
    return !rows.moved(cn).empty();
}

void showStaleRefusal(const QString &claim)
{
    ui::msgBox(db::staleSaveText(QStringLiteral("The computation of claim %1").arg(claim.trimmed())),
               ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
}

void LoadedComputation::show(bool opening, const QString &claim, const std::function<void()> &showing)
{
    if (opening) {
        m_rows.clear();
        m_refusedAsStale = false;
    }
    showing();
    if (opening)
        ui::guard([&] { recordLoaded(m_rows, app::cn(), claim); });
}

} // namespace computation
