#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/ui/form.h"
#include "support/database.h"

namespace referencetest {

// A fresh database per backend with a signed-in employee; screens are released after each test.
class ReferenceTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("E1")));
        app::resetRun();
    }
    void TearDown() override
    {
        ui::releaseScreens();
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    void exec(const char *sql, const QVariantList &args = {}) { cn().Execute(QString::fromUtf8(sql), args); }

    // The admitting membership types belong to the confinement details; the tests make their own.
    void admittingTypes(std::initializer_list<std::tuple<QVariant, QVariant, int>> rows)
    {
        exec("CREATE TABLE IF NOT EXISTS Solvanta.tbAdmPHICTable (PHICCode TEXT, PHICDescription TEXT, "
             "Sequence INTEGER)");
        for (const auto &[code, description, sequence] : rows)
            exec("INSERT INTO Solvanta.tbAdmPHICTable (PHICCode, PHICDescription, Sequence) VALUES (?, ?, ?)",
                 {code, description, sequence});
    }
};

} // namespace referencetest
