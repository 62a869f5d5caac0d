/*
 * Checks how the account screens list the stays of a member or a patient, total their days and
 * limit them by a start date. Availment stores stays of the current year and works the two screens
 * through their widgets. DemoAvailment runs over the demo data on each backend and compares grid
 * rows and procedure results as text, one line for each row. The lists are read when a form opens
 * or searches, so whatever a test expects to see has to be stored before that.
 */
#include "fixture.h"

#include "confinement/frmMemberAccount.h"
#include "confinement/frmPatientAccount.h"
#include "platform/ui/flexgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using confinementTest::Screen;

// IDA is both patient H1 and member M1, so one stay serves the member screen and the patient
// screen alike. LEO (M2) has no stay: he makes the last name ROXAS match twice.
class Availment : public Screen
{
protected:
    // A stay of this year for patient H1, member M1, of the given days.
    void stay(const char *idNum, int firstDay, int days)
    {
        // The dates follow the current year because the patient screen opens with the first of
        // January as its start date. The day of discharge is not counted: 20 days from January 1
        // end on January 21.
        const QDate adm(QDate::currentDate().year(), 1, firstDay);
        exec(QStringLiteral(
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, 'H1', ?, ?)"),
             {QString::fromLatin1(idNum), QDateTime(adm, QTime(8, 0)), QDateTime(adm.addDays(days), QTime(8, 0))});
        // The patient record above carries no member number; this row is what ties the stay to M1.
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, MemberNumber) VALUES (?, 'H1', 'M1')"),
             {QString::fromLatin1(idNum)});
    }
    void SetUp() override
    {
        Screen::SetUp();
        exec(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ROXAS', 'IDA')"));
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberNumber, LastName, FirstName) VALUES "
                            "('M1', 'ROXAS', 'IDA'), ('M2', 'ROXAS', 'LEO')"));
        stay("9001", 1, 20);
    }
};

TEST_F(Availment, member_screen_totals_the_days_and_warns_from_45)
{
    // January 25 plus 24 days is February 18. With the 20 days of 9001 the total is 44, one short
    // of the warning.
    stay("9002", 25, 24); // 44 days in all
    frmMemberAccount form;
    support::open(form);
    form.SearchMemberAccount(QStringLiteral("M1"));
    EXPECT_EQ(support::child<QLabel>(form, QStringLiteral("lblTotal"))->text(), QStringLiteral("TOTAL: 44"));
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    // January 25 to February 19 is 25 days, and 20 + 25 = 45: the warning is due at 45 itself, not
    // only above it.
    exec(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = ? WHERE IDNum = '9002'"),
         {QDateTime(QDate(QDate::currentDate().year(), 2, 19), QTime(8, 0))});
    form.SearchMemberAccount(QStringLiteral("M1"));
    ASSERT_EQ(messages.shownCount(), 1);
    // The date is taken from row 2 of the list, so the expected text holds in whichever year the
    // test runs.
    const QString since = support::child<ui::FlexGrid>(form, QStringLiteral("grdMemberAccountList"))->TextMatrix(2, 3);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Warning:Member already consumed the maximum of 45 days since %1.").arg(since));
    EXPECT_EQ(messages.last().title, QStringLiteral("Warning"));
}

TEST_F(Availment, member_search_with_two_matches_offers_the_pick_list)
{
    frmMemberAccount form;
    support::open(form);
    // Lower case has to find ROXAS, and with two matches the choice is left to the clerk.
    support::type(support::child<QLineEdit>(form, QStringLiteral("txtSearch")), QStringLiteral("rox"));
    support::pressEnter(support::child<QLineEdit>(form, QStringLiteral("txtSearch")));
    auto *pick = support::child<ui::FlexGrid>(form, QStringLiteral("grdSearch"));
    ASSERT_TRUE(pick->isVisible()) << messages.lastText().toStdString();
    // The pick list has no heading row: row 0 is already a member, here M1, whose stay 9001 then
    // fills the account list.
    pick->setRow(0);
    emit pick->DblClick();
    EXPECT_FALSE(pick->isVisible());
    EXPECT_EQ(support::child<ui::FlexGrid>(form, QStringLiteral("grdMemberAccountList"))->TextMatrix(1, 0),
              QStringLiteral("9001"));
}

// The number given before opening is enough: the list fills with no button pressed. The stay
// begins on January 1, so the start date itself counts as inside the range.
TEST_F(Availment, patient_screen_opens_on_the_given_patient_from_the_first_of_january)
{
    frmPatientAccount form;
    form.setHospNum(QStringLiteral("H1"));
    support::open(form);
    EXPECT_EQ(support::child<QLineEdit>(form, QStringLiteral("txtSearch"))->text(), QStringLiteral("H1"));
    EXPECT_EQ(support::child<QComboBox>(form, QStringLiteral("cmbSearch"))->currentText(),
              QStringLiteral("Hospital #"));
    auto *list = support::child<ui::FlexGrid>(form, QStringLiteral("grdPatientAccountList"));
    EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("9001"));
    // Column 5 holds the final diagnosis, the sixth field of PatientLine; it stays in the grid at
    // zero width.
    EXPECT_EQ(list->ColWidth(5), 0);
    EXPECT_EQ(support::child<QLabel>(form, QStringLiteral("lblTotal"))->text(), QStringLiteral("TOTAL: 20"));
}

} // namespace

namespace {

using confinementTest::lines;

// The demo patient 100007 (MENDOZA, RAMON), member 0345678901, has one confinement here: the
// appendectomy 2024000302, admitted 02/05/2024 22:10 and discharged 02/10/2024 (5 days), final
// diagnosis ACUTE APPENDICITIS, whose claim gives the hospital 7,500.00 room and board, 9,800.00
// drugs, nothing for others, 6,700.00 operating room and nothing outside.
class DemoAvailment : public confinementTest::DemoOnBackends
{
protected:
    // Every value goes through toText, so the results of each backend can be held against the same
    // expected lines.
    static QStringList rowsOf(const db::Recordset &rs)
    {
        QStringList rows;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << db::Recordset::toText(rs.value(r, c));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

// Serves as the grid's row and as the procedure's row, so the two have to keep the same columns in
// the same order.
const QString PatientLine =
    QStringLiteral("2024000302|100007|02/05/2024|02/10/2024|5|ACUTE APPENDICITIS|7500.00|9800.00|0.00|6700.00|0.00");

// The account look-ups from a start date or without one (every confinement): the patient screen from
// the start date the clerk picks, this year's first day leaving the 2024 stay out and the first of
// 2024 listing it; the procedures with a start date and with none, which no screen sends but the
// Form 1 tab's look-up of a member.
TEST_P(DemoAvailment, the_account_look_ups_take_a_start_date_or_none)
{
    frmPatientAccount form;
    form.setHospNum(QStringLiteral("100007"));
    support::open(form);
    auto *list = support::child<ui::FlexGrid>(form, QStringLiteral("grdPatientAccountList"));
    EXPECT_EQ(lines(confinementTest::gridRows(list)), "");
    support::child<QDateEdit>(form, QStringLiteral("dtpStart"))->setDate(QDate(2024, 1, 1));
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdSearch")));
    EXPECT_EQ(lines(confinementTest::gridRows(list)), PatientLine.toStdString());
    EXPECT_EQ(lines(messages.texts()), "");

    // Unlike the patient's line, this one has the patient's name after the hospital number and no
    // diagnosis.
    const QString memberLine =
        QStringLiteral("2024000302|100007|MENDOZA, RAMON|02/05/2024|02/10/2024|5|7500.00|9800.00|0.00|6700.00|0.00");
    // The start date is held against the admission, not the discharge. The stay of 02/05 to 02/10
    // is listed from 02/05, though admitted at 22:10, and left out from 02/06, though it was still
    // running then.
    const struct
    {
        const char *procedure, *key, *start;
        QStringList rows;
    } cases[] = {
        {"Medic_GetPatientAccount", "100007", "", {PatientLine}},
        {"Medic_GetPatientAccount", "100007", "01/01/2024", {PatientLine}},
        {"Medic_GetPatientAccount", "100007", "02/06/2024", {}},
        {"Medic_GetMemberAccount", "0345678901", "", {memberLine}},
        {"Medic_GetMemberAccount", "0345678901", "02/05/2024", {memberLine}},
        {"Medic_GetMemberAccount", "0345678901", "02/06/2024", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.procedure << " \"" << c.start << '"');
        // Both arguments go as text, the start date as month/day/year; an empty start date sets no
        // limit.
        const QVariantList args{QString::fromLatin1(c.key), QString::fromLatin1(c.start)};
        EXPECT_EQ(lines(rowsOf(cn().Call(QString::fromLatin1(c.procedure), args))), lines(c.rows));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoAvailment, support::backends(), support::backendName);

} // namespace
