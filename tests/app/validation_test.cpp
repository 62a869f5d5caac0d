/*
 * Tests the two ways of asking for a password before an operation: app::validateUser() and the
 * supervisor dialogs frmDeletePassword and frmPassword. Both groups use the users added in
 * UserValidation::SetUp, who differ in department or rights. validateUser() closes its dialog
 * after one check and logs an accepted user in tbMedLogs, while the supervisor dialogs allow
 * further tries and answer through OKCharge(). The counts of messages and log rows show which way
 * a check went.
 */
#include "sessionfixture.h"

#include "app/frmPassword.h"
#include "app/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using support::child;

class UserValidation : public apptest::SessionTest
{
protected:
    void SetUp() override
    {
        apptest::SessionTest::SetUp();
        if (IsSkipped())
            return;
        // Set directly on the shared settings, without a table row. While it is off,
        // validateUser() answers true without opening a dialog and these tests would prove
        // nothing.
        app::hospital().isAllowUserVerification = true;
        addUser(QStringLiteral("SUP8"), QStringLiteral("pass8"), QStringLiteral("8"), QStringLiteral("A"),
                QStringLiteral("S"));
        addUser(QStringLiteral("SUP00"), QStringLiteral("pass00"), QStringLiteral("00"), QStringLiteral("A"),
                QStringLiteral("S"));
        // NOS lacks right S and NOA lacks right A, both in the accepted department 8; DEPT46 has
        // both rights in another department. Each differs from SUP8 in one condition, so a refusal
        // points to that condition.
        addUser(QStringLiteral("NOS"), QStringLiteral("pass"), QStringLiteral("8"), QStringLiteral("A"),
                QStringLiteral("X"));
        addUser(QStringLiteral("NOA"), QStringLiteral("pass"), QStringLiteral("8"), QStringLiteral("X"),
                QStringLiteral("S"));
        addUser(QStringLiteral("DEPT46"), QStringLiteral("pass"), QStringLiteral("46"), QStringLiteral("A"),
                QStringLiteral("S"));
    }

    // Runs a guarded operation whose dialog is answered with this user code and password.
    bool validateAs(const QString &user, const QString &password, const QString &remarks = QStringLiteral("Save CF2"))
    {
        support::ModalScript modal;
        modal.then([&](QDialog &d) {
            // The text goes in key by key, as a user types it, so the box's own key handling takes
            // part; setText would go past it.
            QTest::keyClicks(child<QLineEdit>(d, QStringLiteral("txtUserID")), user);
            QTest::keyClicks(child<QLineEdit>(d, QStringLiteral("txtAccessCode")), password);
            child<QPushButton>(d, QStringLiteral("cmdOK"))->click();
            EXPECT_FALSE(d.isVisible()) << "the dialog closes after one check";
        });
        return app::validateUser(remarks);
    }
};

struct ValidationCase
{
    const char *name;
    const char *user;
    const char *password;
    bool accepted;
};

TEST_P(UserValidation, accepts_only_departments_8_and_00_with_rights_a_and_s)
{
    // The blank after "pass8 " counts as part of the password here, whereas the supervisor dialogs
    // trim it.
    const std::vector<ValidationCase> cases{
        {"department_8", "SUP8", "pass8", true},
        {"department_00", "SUP00", "pass00", true},
        {"without_right_s", "NOS", "pass", false},
        {"without_right_a", "NOA", "pass", false},
        {"another_department", "DEPT46", "pass", false},
        {"wrong_password", "SUP8", "pass0", false},
        {"password_with_a_trailing_blank", "SUP8", "pass8 ", false},
        {"empty_user_and_password", "", "", false},
    };
    // The log rows stay in the table through the loop, so the expected count is a running total:
    // 1, then 2, then still 2 after each of the six refusals.
    int logged = 0;
    for (const ValidationCase &c : cases) {
        messages.clear();
        const bool go = validateAs(QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        EXPECT_EQ(go, c.accepted) << c.name;
        if (c.accepted) {
            ++logged;
            EXPECT_EQ(messages.shownCount(), 0) << c.name;
        } else {
            // Stops the test if there is no message, since the lines below read the last one.
            ASSERT_EQ(messages.shownCount(), 1) << c.name;
            EXPECT_EQ(messages.last().text, QStringLiteral("Unauthorized User on this department"));
            EXPECT_EQ(messages.last().title, QStringLiteral("Message"));
            EXPECT_EQ(messages.last().icon(), ui::Information);
        }
        EXPECT_EQ(db().count(QStringLiteral("tbMedLogs")), logged) << c.name;
    }
}

TEST_P(UserValidation, logs_the_user_code_as_typed_and_the_remark_unchanged_with_the_server_time)
{
    // The apostrophe in this remark has to reach the table unchanged, although apostrophes cannot
    // be typed into the user code box.
    ASSERT_TRUE(validateAs(QStringLiteral("SUP8"), QStringLiteral("pass8"), QStringLiteral("Save Doctor's Payment")));
    ASSERT_TRUE(validateAs(QStringLiteral("SUP00"), QStringLiteral("pass00"), QStringLiteral("Delete Payment")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedLogs")), 2);
    EXPECT_EQ(db().count(QStringLiteral("tbMedLogs"),
                         QStringLiteral("UserID = ? AND Remarks = ? AND LogDate IS NOT NULL"),
                         {QStringLiteral("SUP8"), QStringLiteral("Save Doctor's Payment")}),
              1);
}

TEST_P(UserValidation, escape_refuses_even_after_an_earlier_success)
{
    // The first success must not carry over: the second call has to take its answer from its own
    // dialog. The log therefore stays at one row.
    ASSERT_TRUE(validateAs(QStringLiteral("SUP8"), QStringLiteral("pass8")));
    support::ModalScript modal;
    modal.then([](QDialog &d) { support::pressEscape(support::child<QLineEdit>(d, QStringLiteral("txtUserID"))); });
    EXPECT_FALSE(app::validateUser(QStringLiteral("Save CF2")));
    // Escape is a silent refusal, unlike a failed check, which shows a message.
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedLogs")), 1);
}

TEST_P(UserValidation, apostrophes_cannot_be_typed)
{
    support::ModalScript modal;
    QString typed;
    modal.then([&](QDialog &d) {
        auto *box = child<QLineEdit>(d, QStringLiteral("txtUserID"));
        QTest::keyClicks(box, QStringLiteral("SU'P8"));
        typed = box->text();
    });
    // The hand-off leaves without pressing OK, so the answer does not matter here. The text was
    // copied inside the hand-off, while the box still existed.
    app::validateUser(QStringLiteral("Save CF2"));
    EXPECT_EQ(typed, QStringLiteral("SUP8"));
}

TEST_P(UserValidation, enter_in_the_password_box_checks)
{
    support::ModalScript modal;
    modal.then([](QDialog &d) {
        auto *user = child<QLineEdit>(d, QStringLiteral("txtUserID"));
        QTest::keyClicks(user, QStringLiteral("SUP8"));
        // Enter in the user box only moves the focus on to the password; Enter there runs the
        // check without cmdOK.
        support::pressEnter(user);
        auto *password = child<QLineEdit>(d, QStringLiteral("txtAccessCode"));
        EXPECT_EQ(d.focusWidget(), password);
        QTest::keyClicks(password, QStringLiteral("pass8"));
        support::pressEnter(password);
    });
    EXPECT_TRUE(app::validateUser(QStringLiteral("Save CF2")));
}

TEST_P(UserValidation, with_verification_off_no_dialog_opens_and_the_operation_runs)
{
    app::hospital().isAllowUserVerification = false;
    // Has no hand-off and is there to count dialogs. The operation is allowed without a check, and
    // so no log row is written either.
    support::ModalScript modal;
    EXPECT_TRUE(app::validateUser(QStringLiteral("Save CF2")));
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedLogs")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, UserValidation, support::backends(), support::backendName);

// ---- supervisor dialogs

class SupervisorPassword : public UserValidation
{
protected:
    // Types each attempt into the dialog in turn; answers OKCharge and whether it closed.
    template<class Dialog>
    bool attempt(const std::vector<std::pair<QString, QString>> &tries, bool *closedBySelf = nullptr)
    {
        // Every call makes a new dialog, so refusals do not add up from one attempt() to the next.
        Dialog dialog;
        support::ModalScript modal;
        modal.then([&](QDialog &d) {
            // The loop ends as soon as the dialog has closed, so later pairs are not typed into
            // it.
            for (const auto &[user, password] : tries) {
                if (!d.isVisible())
                    break;
                auto *u = child<QLineEdit>(d, QStringLiteral("txtUserID"));
                auto *p = child<QLineEdit>(d, QStringLiteral("txtPassword"));
                u->setText(user);
                p->setText(password);
                support::pressEnter(p);
            }
            // Read inside the hand-off, where a closed dialog can only have closed through one of
            // the tries. After showModal() returns, this could no longer be told from a dialog
            // closed in another way.
            if (closedBySelf)
                *closedBySelf = !d.isVisible();
        });
        ui::showModal(dialog);
        return dialog.OKCharge();
    }
};

TEST_P(SupervisorPassword, three_refusals_then_the_right_password_is_accepted)
{
    bool closed = false;
    EXPECT_TRUE(attempt<frmDeletePassword>({{QStringLiteral("SUP8"), QStringLiteral("x")},
                                            {QStringLiteral("SUP8"), QStringLiteral("y")},
                                            {QStringLiteral("SUP8"), QStringLiteral("z")},
                                            {QStringLiteral("SUP8"), QStringLiteral("pass8")}},
                                           &closed));
    EXPECT_TRUE(closed);
    // Four tries give three messages, as the accepted one shows none. Three refusals are thus
    // still within the limit.
    EXPECT_EQ(messages.shownCount(), 3);
    EXPECT_EQ(messages.last().text, QStringLiteral("Password not valid!"));
    EXPECT_EQ(messages.last().title, ui::applicationTitle());
}

TEST_P(SupervisorPassword, the_fourth_refusal_closes_the_dialog)
{
    bool closed = false;
    const std::pair<QString, QString> wrong{QStringLiteral("SUP8"), QStringLiteral("bad")};
    // The fifth pair would be accepted, so it tests the limit: a dialog still open after four
    // refusals would take it and OKCharge() would be true.
    EXPECT_FALSE(attempt<frmDeletePassword>(
        {wrong, wrong, wrong, wrong, {QStringLiteral("SUP8"), QStringLiteral("pass8")}}, &closed));
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages.shownCount(), 4);
}

TEST_P(SupervisorPassword, departments_and_rights_decide_which_dialog_accepts)
{
    const std::pair<QString, QString> sup8{QStringLiteral("SUP8"), QStringLiteral("pass8")};
    const std::pair<QString, QString> sup00{QStringLiteral("SUP00"), QStringLiteral("pass00")};
    const std::pair<QString, QString> dept46{QStringLiteral("DEPT46"), QStringLiteral("pass")};
    // The two dialogs accept different departments: frmDeletePassword takes 8 and 00 but not 46,
    // frmPassword takes 46 but not 8. DEPT46 is refused by the first and accepted by the second
    // with the same password.
    EXPECT_TRUE(attempt<frmDeletePassword>({sup8}));
    EXPECT_TRUE(attempt<frmDeletePassword>({sup00}));
    EXPECT_FALSE(attempt<frmDeletePassword>({dept46}));
    EXPECT_TRUE(attempt<frmPassword>({dept46}));
    EXPECT_FALSE(attempt<frmPassword>({sup8}));
    // NOS and NOA belong to department 8, so only the missing right can refuse them.
    EXPECT_FALSE(attempt<frmDeletePassword>({{QStringLiteral("NOS"), QStringLiteral("pass")}}));
    EXPECT_FALSE(attempt<frmDeletePassword>({{QStringLiteral("NOA"), QStringLiteral("pass")}}));
}

TEST_P(SupervisorPassword, surrounding_blanks_are_trimmed_and_empty_input_is_refused)
{
    // Blanks around both the user code and the password are dropped before the check.
    EXPECT_TRUE(attempt<frmDeletePassword>({{QStringLiteral("  SUP8 "), QStringLiteral(" pass8  ")}}));
    messages.clear();
    EXPECT_FALSE(attempt<frmDeletePassword>({{QString(), QString()}}));
    // An empty entry is refused with the same message as a wrong password and is not passed over
    // in silence.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Password not valid!")});
}

TEST_P(SupervisorPassword, escape_closes_with_ok_charge_false)
{
    frmPassword dialog;
    support::ModalScript modal;
    // The key goes to the password box, where a user would press it, and must still close the
    // dialog.
    modal.then([](QDialog &d) { support::pressEscape(support::child<QLineEdit>(d, QStringLiteral("txtPassword"))); });
    ui::showModal(dialog);
    EXPECT_FALSE(dialog.OKCharge());
    EXPECT_EQ(messages.shownCount(), 0);
}

// The tests inherited from UserValidation do not run again here; only those declared for
// SupervisorPassword do.
INSTANTIATE_TEST_SUITE_P(Db, SupervisorPassword, support::backends(), support::backendName);

} // namespace
