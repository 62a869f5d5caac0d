#pragma once

#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "database/procedures.h"
#include "entry/frmDirect.h"
#include "entry/frmEntryACR.h"
#include "entry/screens.h"
#include "platform/components/claiminfo.h"
#include "platform/components/eclaims.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace entrytest {

// Stand-ins for what other subsystems provide, registered only while the real ones have not
// landed: each records its calls.
struct StandIns
{
    std::vector<std::pair<QString, QVariantList>> calls;
    std::vector<std::pair<QString, QString>> actualDoctors; // DocType, DoctorID
    QStringList medicalRecordsCodes;
    // Keyed by the trimmed first argument of the save; the value holds the remaining arguments in
    // the order of confinementColumns().
    std::map<QString, QVariantList> confinementInfo;
    // Compared on every call without regard to case. Once it is set, the named procedure throws
    // db::Error before its body runs, so that call changes no data; while it is empty nothing
    // fails.
    QString failOn; // a procedure that fails when called
    std::vector<screenRequests::Request> screens;
    // A screen without an entry here still answers as accepted, with an empty map.
    std::map<QString, QVariantMap> answers; // what a stand-in screen answers its opener, by the screen's name

    int count(const QString &name) const
    {
        int n = 0;
        for (const auto &c : calls)
            n += c.first.compare(name, Qt::CaseInsensitive) == 0;
        return n;
    }
};

inline const QStringList &confinementColumns()
{
    static const QStringList columns{QStringLiteral("isPatientReferred"),
                                     QStringLiteral("NameOfReferralHCI"),
                                     QStringLiteral("ReferralAddress"),
                                     QStringLiteral("ReferralReason"),
                                     QStringLiteral("PatientDisposition"),
                                     QStringLiteral("AccomodationType"),
                                     QStringLiteral("isHemoProcedure"),
                                     QStringLiteral("isPDProcedure"),
                                     QStringLiteral("isRLINACProcedure"),
                                     QStringLiteral("isRCOBALTProcedure"),
                                     QStringLiteral("isBTProcedure"),
                                     QStringLiteral("isBrachyProcedure"),
                                     QStringLiteral("isChemoProcedure"),
                                     QStringLiteral("isSDProcedure"),
                                     QStringLiteral("HemoProcedureDates"),
                                     QStringLiteral("PDProcedureDates"),
                                     QStringLiteral("RLINACProcedureDates"),
                                     QStringLiteral("RCOBALTProcedureDates"),
                                     QStringLiteral("BTProcedureDates"),
                                     QStringLiteral("BrachyProcedureDates"),
                                     QStringLiteral("ChemoProcedureDates"),
                                     QStringLiteral("SDProcedureDates"),
                                     QStringLiteral("ZBPCode"),
                                     QStringLiteral("ABPackageDayZero"),
                                     QStringLiteral("ABPackageDayThree"),
                                     QStringLiteral("ABPackageDaySeven"),
                                     QStringLiteral("ABPackageRIG"),
                                     QStringLiteral("ABPackageOthers"),
                                     QStringLiteral("MCPPackageFirst"),
                                     QStringLiteral("MCPPackageSecond"),
                                     QStringLiteral("MCPPackageThird"),
                                     QStringLiteral("MCPPackageFourth"),
                                     QStringLiteral("ENewbornCareIDON"),
                                     QStringLiteral("ENewbornCareEStSC"),
                                     QStringLiteral("ENewbornCareTCC"),
                                     QStringLiteral("ENewbornCareEP"),
                                     QStringLiteral("ENewbornCareWotN"),
                                     QStringLiteral("ENewbornCareVkA"),
                                     QStringLiteral("ENewbornCareBCGV"),
                                     QStringLiteral("ENewbornCareNsoMBfEBFI"),
                                     QStringLiteral("ENewbornCareHepaB"),
                                     QStringLiteral("TBDotsPackge"),
                                     QStringLiteral("NewbornCarePackge"),
                                     QStringLiteral("LaboratoryNumber")};
    return columns;
}

// The case-rate entry screen over the demo data, signed in as the clerk.
class EntryScreen : public testing::Test
{
protected:
    // The procedures are wrapped and handed to the connection before the clerk signs in and the
    // components connect, so a procedure called by those steps is recorded too. A test that counts
    // the calls of one action therefore empties standIns.calls first.
    void SetUp() override
    {
        app::resetRun();
        registry = database::procedures();
        addStandIns();
        db.cn().setProcedures(&registry);
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("CLERK")));
        for (const app::ComponentConnect &connectComponent : app::standardComponents())
            connectComponent(db.cn());
        EClaimsClient::instance().Connect(db.cn());
        // This is a reference, so the lines below change the application's shared settings, and
        // they do so before a test opens a screen.
        app::HospitalSettings &h = app::hospital();
        h.ACRFormsImplementationDate = QDateTime(QDate(2011, 9, 1), QTime(0, 0));
        h.BenefitsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
        h.IsAllowEditPatientDays = true;
        h.IsAllowShowPerformedDate = true;
        h.isAllowCashMeds = true;
        h.HospitalCode = QStringLiteral("H12345");
        // The handler notes the request and reports success without values. It captures the
        // fixture, which is why TearDown() has to unregister it.
        screenRequests::registerIfFree(screens::modTemp_PrintForm2, [this](const screenRequests::Request &r) {
            standIns.screens.push_back(r);
            return screenRequests::Result{true, {}};
        });
        for (const screens::Name name : {screens::frmDiagnosis, screens::frmProcedures, screens::frmDoctorType,
                                         screens::frmDoctorServices, screens::frmView, screens::frmMedType})
            screenRequests::registerIfFree(name, [this](const screenRequests::Request &r) {
                standIns.screens.push_back(r);
                // The answer is looked up when the request arrives, so a test can still set it
                // after SetUp() has run.
                return screenRequests::Result{true, standIns.answers[r.screen.text()]};
            });
    }

    // The list has to name the same seven screens as SetUp(). A handler left behind would point to
    // a fixture that no longer exists when a later test asks for that screen.
    void TearDown() override
    {
        for (const screens::Name name :
             {screens::modTemp_PrintForm2, screens::frmDiagnosis, screens::frmProcedures, screens::frmDoctorType,
              screens::frmDoctorServices, screens::frmView, screens::frmMedType})
            screenRequests::unregisterScreen(name);
        // The session was made over this fixture's connection, so it is dropped while the database
        // member still exists.
        app::setSession(nullptr);
        app::resetRun();
    }

    // A stand-in steps aside for a landed procedure unless the test must control its rows.
    void standIn(const char *name, db::Procedure body, bool replaceLanded = false)
    {
        const QString n = QString::fromLatin1(name);
        // Returning here leaves the recording wrapper from addStandIns() in place, so calls to the
        // real procedure are still noted.
        if (registry.contains(n) && !replaceLanded)
            return;
        registry.add(n, [this, n, body](db::Connection &cn, const db::ProcArgs &a) {
            standIns.calls.push_back({n, a.values()});
            if (standIns.failOn.compare(n, Qt::CaseInsensitive) == 0)
                throw db::Error(QStringLiteral("%1 failed").arg(n));
            return body ? body(cn, a) : db::Recordset();
        });
    }

    void addStandIns()
    {
        // Every registered procedure may be told to fail: wrap the real ones too.
        for (const QString &name : registry.names()) {
            // The real procedure is copied out before the wrapper takes over its name. A lookup by
            // name inside the wrapper would find the wrapper itself and call it without end.
            db::Procedure real = registry.find(name);
            registry.add(name, [this, name, real](db::Connection &cn, const db::ProcArgs &a) {
                standIns.calls.push_back({name, a.values()});
                if (standIns.failOn.compare(name, Qt::CaseInsensitive) == 0)
                    throw db::Error(QStringLiteral("%1 failed").arg(name));
                return real(cn, a);
            });
        }
        for (const char *name : {"Medic_CreateTempTable", "Medic_AutoComputeCharges", "Medic_AutoComputeChargesOP",
                                 "sp_Medic_UpdateQualityObjective", "Medic_ChargesClearTable", "Medic_ChargesPatient",
                                 "Medic_ChargesPatientOP", "Medic_UpdateAdmSolvantaType"})
            standIn(name, {});
        // Replaced even where a real one is registered, so the answer is no rows whatever the
        // database holds.
        standIn("Medic_GetAdmSolvantaType", {}, true);
        // The rows are built anew on each call from standIns.actualDoctors, in list order, so a
        // test can change the doctors between two calls.
        standIn(
            "Medic_ListActualDoctor",
            [this](db::Connection &, const db::ProcArgs &) {
                std::vector<QVariantList> rows;
                for (const auto &[type, id] : standIns.actualDoctors)
                    rows.push_back({type, id});
                return db::Recordset({QStringLiteral("DocType"), QStringLiteral("DoctorID")}, rows);
            },
            true);
        standIn(
            "Medic_GetDiagnosisNew",
            [this](db::Connection &, const db::ProcArgs &) {
                std::vector<QVariantList> rows;
                for (const QString &code : standIns.medicalRecordsCodes)
                    rows.push_back({code});
                return db::Recordset({QStringLiteral("ICDCode")}, rows);
            },
            true);
        standIn("Medic_SaveConfinementInfo", [this](db::Connection &, const db::ProcArgs &a) {
            // A second save for the same confinement replaces the first.
            standIns.confinementInfo[a.trimmed(0)] = a.values().mid(1);
            return db::Recordset();
        });
        standIn("Medic_GetConfinementInfo", [this](db::Connection &, const db::ProcArgs &a) {
            auto it = standIns.confinementInfo.find(a.trimmed(0));
            // A confinement with nothing saved answers no rows, not a row of blanks.
            if (it == standIns.confinementInfo.end())
                return db::Recordset();
            return db::Recordset(confinementColumns(), {it->second});
        });
    }

    // Opens the screen on a confinement as the main window does.
    std::unique_ptr<frmEntryACR> openScreen(const QString &idNum)
    {
        // setIdNum is static on this form, so the number is set on the class before the object is
        // made.
        frmEntryACR::setIdNum(idNum);
        auto form = std::make_unique<frmEntryACR>();
        support::open(*form);
        return form;
    }

    template<class T> static T *child(frmEntryACR &form, const QString &name) { return support::child<T>(form, name); }
    static QLineEdit *box(frmEntryACR &form, const QString &name) { return child<QLineEdit>(form, name); }
    static QString text(frmEntryACR &form, const QString &name) { return box(form, name)->text(); }
    // Looks for a radio button; a check box has to be read through child<QCheckBox>().
    static bool checked(frmEntryACR &form, const QString &name) { return child<QRadioButton>(form, name)->isChecked(); }

    QVariant scalar(const QString &sql, const QVariantList &args = {}) { return db.scalar(sql, args); }

    // GoogleTest makes a new fixture object for each test, so rows saved by one test are not there
    // for the next.
    support::TempDatabase db{support::Backend::SQLite, support::rows::addDemoData};
    db::ProcedureRegistry registry;
    StandIns standIns;
    support::MessageScript messages;
    support::ModalScript modals;
};

// Opens an entry screen on a confinement as the main window does.
template<class F> std::unique_ptr<ui::Form> opened(const QString &idNum)
{
    F::setIdNum(idNum);
    auto form = std::make_unique<F>();
    support::open(*form);
    return form;
}

// frmDirect takes its number on the object, so opened(), which sets it on the class, cannot serve
// it. Here the form is made first, then numbered, then opened.
inline std::unique_ptr<ui::Form> openedDirect(const QString &idNum)
{
    auto form = std::make_unique<frmDirect>();
    form->setIdNum(idNum);
    support::open(*form);
    return form;
}

// A hand-off for a pick list: notes the search text the list opened with, then types `picked` into
// its search box and takes the first row; an empty `picked` closes the list without a pick.
inline std::function<void(QDialog &)> pickFromList(QString &search, const QString &picked)
{
    // The caller's search string is held by reference and must outlive the dialog; picked is
    // copied, so a temporary will do.
    return [&search, picked](QDialog &list) {
        auto *text = support::child<QLineEdit>(list, QStringLiteral("txtSearch"));
        search = text->text();
        if (picked.isEmpty())
            return;
        // Without this the typed text would join the text the list opened with, which has been
        // noted just above.
        text->clear();
        support::type(text, picked);
        auto *rows = support::child<QTableWidget>(list, QStringLiteral("lstResults"));
        // Enter is meant for the current row, so the first row is made current; the typed text has
        // to find at least one.
        rows->setCurrentCell(0, 0);
        support::pressEnter(rows);
    };
}

} // namespace entrytest
