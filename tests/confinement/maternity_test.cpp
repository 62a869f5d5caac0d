#include "confinement/frmMaternity.h"
#include "confinement/maternityRecord.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <stdexcept>

namespace {

TEST(MaternityRecord, lists_and_flags_keep_their_box_counts)
{
    using namespace maternityRecord;
    EXPECT_EQ(joinList({QString(), QString(), QString()}), QStringLiteral(";;"));
    EXPECT_EQ(splitList(QStringLiteral("a;b;c;d"), 3),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c;d")}));
    EXPECT_THROW(splitList(QStringLiteral("a;b"), 4), std::runtime_error);
    EXPECT_EQ(flagString({true, false, true}), QStringLiteral("101"));
    EXPECT_EQ(parseFlags(QStringLiteral("0110"), 3), (std::vector<bool>{false, true, true}));
    EXPECT_THROW(parseFlags(QStringLiteral("01"), 3), std::runtime_error);
    EXPECT_EQ(dateTimeText(QDate(2012, 3, 14), QTime(14, 5)), QStringLiteral("03/14/2012 14:05:00"));
    EXPECT_EQ(readDateTime(QStringLiteral("03/14/2012 14:05:00")), QDateTime(QDate(2012, 3, 14), QTime(14, 5)));
}

class Maternity : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("CLERK")));
        PatientLib::clsPatient::instance().Connect(cn());
        support::rows::add(cn(), support::rows::Patient{});
        support::rows::add(cn(), support::rows::Confinement{});
        screenRequests::registerScreen(screens::frmView2, [this](const screenRequests::Request &r) {
            previews.push_back(r.properties);
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView2);
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::takeSession();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }
    frmMaternity &open()
    {
        frmMaternity &f = ui::single<frmMaternity>();
        f.setIdNum(QStringLiteral("1001"));
        support::open(f);
        return f;
    }
    QString stored(const char *column)
    {
        return db::Recordset::toText(db().scalar(
            QStringLiteral("SELECT %1 FROM tbMedMaternity WHERE IDNum = '1001'").arg(QLatin1String(column))));
    }
    template<class T> T *c(QWidget &f, const QString &name) { return support::child<T>(f, name); }

    support::MessageScript script;
    std::vector<QVariantMap> previews;
};

TEST_P(Maternity, a_new_record_saves_its_defaults_in_the_stored_forms)
{
    frmMaternity &f = open();
    EXPECT_EQ(c<QLabel>(f, QStringLiteral("lblPatInfo(0)"))->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpPrenatalDate"))->date(), QDate::currentDate());
    EXPECT_FALSE(c<QRadioButton>(f, QStringLiteral("optYesNo(0)"))->isChecked());
    EXPECT_FALSE(c<QRadioButton>(f, QStringLiteral("optYesNo(1)"))->isChecked());
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Saved successfully!"));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].value(QStringLiteral("WhatReport")).toInt(), 4);
    EXPECT_EQ(stored("PrenatalDate"), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(stored("BenefitsAvailment"), QStringLiteral("0"));
    EXPECT_EQ(stored("ObstetricRisk"), QStringLiteral("000000000"));
    EXPECT_EQ(stored("MedSurgRisk"), QStringLiteral("00000000000"));
    EXPECT_EQ(stored("PostpartumCare"), QStringLiteral("0000000"));
    EXPECT_EQ(stored("ObstetricHist"), QStringLiteral(";;;;;"));
    EXPECT_EQ(stored("VisitDate"), QString(10, QLatin1Char(';')));
    EXPECT_EQ(stored("PospartumRemarks"), QStringLiteral(";;;;;;"));
}

TEST_P(Maternity, a_saved_record_reopens_with_its_values_and_a_typed_separator_moves_on)
{
    frmMaternity &f = open();
    support::type(c<QLineEdit>(f, QStringLiteral("txtSex")), QStringLiteral("female"));
    EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtSex"))->text(), QStringLiteral("FEMALE"));
    c<QLineEdit>(f, QStringLiteral("txtAOG(0)"))->setText(QStringLiteral("12;13"));
    c<QLineEdit>(f, QStringLiteral("txtVisitDate(1)"))->setText(QStringLiteral("05/12/24"));
    c<QCheckBox>(f, QStringLiteral("chkMedSurg(10)"))->setChecked(true);
    c<QRadioButton>(f, QStringLiteral("optYesNo(0)"))->setChecked(true);
    c<QDateEdit>(f, QStringLiteral("dtpDeliveryDate"))->setDate(QDate(2024, 5, 20));
    c<QTimeEdit>(f, QStringLiteral("dtpDeliveryTime"))->setTime(QTime(14, 5));
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(stored("DeliveryDate"), QStringLiteral("05/20/2024 14:05:00"));
    EXPECT_EQ(stored("VisitDate"), QStringLiteral(";05/12/24;;;;;;;;;"));
    f.reject();

    frmMaternity &again = open();
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtSex"))->text(), QStringLiteral("FEMALE"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(0)"))->text(), QStringLiteral("12"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(1)"))->text(), QStringLiteral("13"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(10)"))->text(), QStringLiteral(";"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtVisitDate(1)"))->displayText(), QStringLiteral("05/12/24"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtVisitDate(0)"))->displayText(), maternityRecord::BlankVisit);
    EXPECT_TRUE(c<QCheckBox>(again, QStringLiteral("chkMedSurg(10)"))->isChecked());
    EXPECT_TRUE(c<QRadioButton>(again, QStringLiteral("optYesNo(0)"))->isChecked());
    EXPECT_EQ(c<QTimeEdit>(again, QStringLiteral("dtpDeliveryTime"))->time(), QTime(14, 5));
}

INSTANTIATE_TEST_SUITE_P(Db, Maternity, support::backends(), support::backendName);

} // namespace
