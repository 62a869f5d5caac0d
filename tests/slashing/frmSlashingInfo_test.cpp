/*
 * Runs the case type screen against a seeded database, once for each backend. Two work rows, a
 * patient and an admission go in first; the screen is then opened, its slashing command is run
 * with the refresh box unticked and then ticked, and the screen is opened again. The checks follow
 * the chosen case type into the slashing screen, which is reached through ui::single, and count
 * the work rows left after each run.
 */
#include "slashing/frmSlashingInfo.h"

#include "slashing/frmSlashingNew.h"
#include "slashingFixture.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using slashingtest::Adm;

class SlashingInfo : public slashingtest::SlashingTest
{
};

TEST_P(SlashingInfo, RecordsTheCaseTypeAndRefreshesOnlyPharmacyRows)
{
    // The two rows differ in nothing but the location, and both carry revenue PH, so the counts
    // further down show that the location decides which row a refresh deletes.
    for (const char *location : {"20", "30"})
        exec("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID) "
             "VALUES (?, 'E7', 'X', 'PH', ?)",
             {Adm, QString::fromLatin1(location)});
    support::rows::Patient patient;
    patient.hospNum = QStringLiteral("202001");
    support::rows::add(cn(), patient);
    support::rows::Confinement admission;
    admission.idNum = Adm;
    admission.hospNum = patient.hospNum;
    support::rows::add(cn(), admission);
    frmSlashingInfo &f = ui::single<frmSlashingInfo>();
    f.setIdNum(Adm);
    support::open(f);
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo_0"))->text(),
              QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo_3"))->text(), Adm);
    EXPECT_EQ(f.caseType(), QStringLiteral("O")); // nothing recorded
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pharmacy's Slashing "));

    // The slashing command shows a dialog, so its handler is queued before the click.
    support::ModalScript modal;
    modal.then([](QDialog &) {});
    support::click(support::child<QRadioButton>(f, QStringLiteral("optCatastrophic")));
    f.cmdSlashing_Click();
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable")), 2); // box unticked: nothing deleted
    EXPECT_EQ(ui::single<frmSlashingNew>().Department(), QStringLiteral("PHARMA"));
    EXPECT_EQ(ui::single<frmSlashingNew>().CaseType(), QStringLiteral("C"));

    support::child<QCheckBox>(f, QStringLiteral("ChkRecompute"))->setChecked(true);
    f.cmdSlashing_Click();
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("LocationID = '20'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Medic_DumpCompensable"), QStringLiteral("LocationID = '30'")), 1);

    // The recorded case type comes back at the next opening; no claim rows were made for it.
    support::open(f);
    EXPECT_EQ(f.caseType(), QStringLiteral("C"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedActual")), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, SlashingInfo, support::backends(), support::backendName);

} // namespace
