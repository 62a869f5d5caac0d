#include "claimSteps.h"

#include "app/mdlMembers.h"
#include "platform/db/connection.h"
#include "support/screens.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The membership type of a claim that neither a claim record nor a computation gave one: the pneumonia
// 2024000303 of TORRES, LUZ (hospital number 100008), who is on the member file as 2002345678, type 2
// (GSIS). Its computation is saved without a type, and it has no claim yet.
namespace {

const QString Pneumonia = QStringLiteral("2024000303");

using MemberType = screenstest::ClaimDesk;

// The member on file under the patient's SSS/GSIS number gives the type, for an admission as for a
// visit (2024000403B of AQUINO, BENIGNO, member 1902345678, type 4); a patient without a number
// (2024000401B of CRUZ, MARIA) is of type 1. A type a computation saved, and a claim record's own
// type (2024000302 stored as 5 here; its member 0345678901 is type 1 on file), stand over the file.
TEST_P(MemberType, a_claim_without_a_chosen_type_takes_the_type_of_its_member_on_file)
{
    EXPECT_EQ(mdlMembers::GetMemberType(Pneumonia), 2);
    EXPECT_EQ(mdlMembers::GetMemberType(QStringLiteral("2024000403B")), 4);
    EXPECT_EQ(mdlMembers::GetMemberType(QStringLiteral("2024000401B")), 1);

    cn().Call(QStringLiteral("Medic_UpdateMemberType"), {Pneumonia, QStringLiteral("3")});
    EXPECT_EQ(mdlMembers::GetMemberType(Pneumonia), 3);

    exec(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = '5' WHERE IDNum = '2024000302'"));
    EXPECT_EQ(mdlMembers::GetMemberType(QStringLiteral("2024000302")), 5);
}

// The entry of 2024000303, pre-filled from the admission and the member file, shows GSIS; an untouched
// Save stores type 2, and the claim opens again under GSIS.
TEST_P(MemberType, a_new_claims_entry_shows_and_stores_its_members_type)
{
    bool closed = false;
    screenstest::onEntry(screens::frmEntryACR, Pneumonia, [&](QDialog &f) {
        EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtMemNumber"))->text(), QStringLiteral("2002345678"));
        EXPECT_EQ(support::child<QComboBox>(f, QStringLiteral("cmbType"))->currentText(), QStringLiteral("GSIS"));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        closed = !f.isVisible();
    });
    ASSERT_TRUE(closed) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MemberType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {Pneumonia})
                  .toString()
                  .trimmed(),
              QStringLiteral("2"));
    screenstest::onEntry(screens::frmEntryACR, Pneumonia, [](QDialog &f) {
        EXPECT_EQ(support::child<QComboBox>(f, QStringLiteral("cmbType"))->currentText(), QStringLiteral("GSIS"));
    });
}

// Its computation opens under GSIS, the member's type, not under SSS.
TEST_P(MemberType, a_computation_without_a_chosen_type_opens_under_the_members_type)
{
    screenstest::onEntry(screens::frmMedComputationACR, Pneumonia, [](QDialog &f) {
        EXPECT_EQ(support::child<QComboBox>(f, QStringLiteral("cmbType"))->currentText(), QStringLiteral("GSIS"));
    });
}

INSTANTIATE_TEST_SUITE_P(Db, MemberType, support::backends(), support::backendName);

} // namespace
