#include "staleSave.h"

#include "payments/frmDeferredClaims.h"
#include "payments/frmDenied.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "support/screens.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace stalesave {

namespace {

QVariant storedOn(Desk &desk, const QString &sql, const QString &claim)
{
    return desk.b.Open(sql, QVariantList{claim}).value(0, 0);
}

// 2024013002, denied on 05/02/2024 for no chest X-ray result. A enters the appeal of 05/15/2024; B, whose
// denial details were open before, types the main office's reason and saves: B is told, and the appeal
// stands without B's reason.
class DenialDetails : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        frmDenied &f = ui::single<frmDenied>();
        f.setIdNum(Claim);
        f.setPatientName(QStringLiteral("SANTOS, ROSA"));
        support::open(f);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Call(QStringLiteral("Medic_UpdateINFODenied"),
                    {Claim, QStringLiteral("05/02/2024"), QStringLiteral("NO CHEST X-RAY RESULT ATTACHED"),
                     QStringLiteral("05/15/2024"), QString(), QString(), QString(), QStringLiteral("ADMIN")});
    }
    void changeAndSaveOnB(Desk &) override
    {
        frmDenied &f = ui::single<frmDenied>();
        support::child<QLineEdit>(f, QStringLiteral("txtReasonDenied"))->setText(QStringLiteral("STILL NO X-RAY"));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        const auto stored = [&](const char *column) {
            return storedOn(
                desk,
                QStringLiteral("SELECT %1 FROM Solvanta.tbMedDenied WHERE IDNum = ?").arg(QString::fromLatin1(column)),
                Claim);
        };
        EXPECT_EQ(db::toDate(stored("DateAppealMain")), QDate(2024, 5, 15));
        EXPECT_EQ(db::Recordset::toText(stored("ReasonDeniedMain")), QString());
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The claim's denial"))))
            << desk.messages.texts().join(QLatin1Char('/')).toStdString();
        ui::single<frmDenied>().reject();
    }

private:
    const QString Claim = QStringLiteral("2024013002");
};

// 2024007004, returned on 08/01/2024 lacking its operative record. A adds the anaesthesia record to
// the remarks; B, whose return was open before, changes the day to 08/05/2024 and saves: B is told, and
// A's remarks stand beside the day as it was.
class ReturnedToHospital : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        frmDeferredClaims &f = ui::single<frmDeferredClaims>();
        f.setIdNum(Claim);
        support::open(f);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1, RTHRemarks = ? WHERE IDNum = ?"),
                       QVariantList{Remarks, Claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        frmDeferredClaims &f = ui::single<frmDeferredClaims>();
        support::child<QDateEdit>(f, QStringLiteral("dtpRTH"))->setDate(QDate(2024, 8, 5));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(db::Recordset::toText(storedOn(
                      desk, QStringLiteral("SELECT RTHRemarks FROM Solvanta.tbMedPatient WHERE IDNum = ?"), Claim)),
                  Remarks);
        EXPECT_EQ(db::toDate(storedOn(desk, QStringLiteral("SELECT RTHDate FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                      Claim)),
                  QDate(2024, 8, 1));
        EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The claim's return to the hospital"))))
            << desk.messages.texts().join(QLatin1Char('/')).toStdString();
        ui::single<frmDeferredClaims>().reject();
    }

private:
    const QString Claim = QStringLiteral("2024007004");
    const QString Remarks = QStringLiteral("LACKING OPERATIVE AND ANESTHESIA RECORDS");
};

} // namespace

std::vector<Case> followUpCases()
{
    return {
        {"denial details", [] { return std::make_unique<DenialDetails>(); }},
        {"returned to the hospital", [] { return std::make_unique<ReturnedToHospital>(); }},
    };
}

} // namespace stalesave
