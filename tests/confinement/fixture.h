#pragma once

#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/startup.h"
#include "platform/components/patientlib.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace confinementTest {

// Texts as a failure names them, one a line.
inline std::string lines(const QStringList &texts)
{
    return texts.join(QLatin1Char('\n')).toStdString();
}

// A list's rows under its header row, each row's cells joined by "|"; empty rows left out.
inline QStringList gridRows(const ui::FlexGrid *grid)
{
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        if (!cells.join(QString()).isEmpty())
            rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A signed-in clerk on a fresh database, the patient object connected to it.
class Screen : public testing::Test
{
protected:
    void SetUp() override
    {
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
        PatientLib::clsPatient::instance().Connect(db.cn());
    }
    void TearDown() override
    {
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::setSession(nullptr);
        app::resetRun();
    }
    void exec(const QString &sql, const QVariantList &values = {}) { db.cn().Execute(sql, values); }

    support::TempDatabase db;
    support::MessageScript messages;
    support::ModalScript modals;
};

// The same on each backend: a signed-in clerk on a fresh database of its own.
class ScreenOnBackends : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), userCode()));
        PatientLib::clsPatient::instance().Connect(cn());
    }
    virtual QString userCode() const { return QStringLiteral("EMP1"); }
    void TearDown() override
    {
        ui::releaseScreens();
        PatientLib::clsPatient::instance().CloseConnection();
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    support::MessageScript messages;
};

// The demonstration rows on each backend, CLERK signed in, the components connected as at start.
class DemoOnBackends : public ScreenOnBackends
{
protected:
    QString userCode() const override { return QStringLiteral("CLERK"); }
    void SetUp() override
    {
        ScreenOnBackends::SetUp();
        if (IsSkipped())
            return;
        support::rows::addDemoData(cn());
        for (const app::ComponentConnect &connect : app::standardComponents())
            connect(cn());
    }
};

} // namespace confinementTest
