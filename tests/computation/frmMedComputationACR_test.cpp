#include "computation/inpatient_case_rate/frmMedComputationACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "confinement/frmDoctorListPatient.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/values/number.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"
#include "screenChecks.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace inpatient_case_rate_test {

// The computation's own demo confinements: 2024001001 is uncomputed, 2024001003 is endorsed.
const QString Fresh = QStringLiteral("2024001001");
const QString Endorsed = QStringLiteral("2024001003");

class Computation : public computationtest::DemoScreenTest
{
protected:
    frmMedComputationACR &openOn(const QString &idNum)
    {
        frmMedComputationACR &f = ui::single<frmMedComputationACR>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    ui::GridEntry *grid(frmMedComputationACR &f)
    {
        return support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    }
    QStringList remarks(const QString &idNum)
    {
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT Remarks FROM Solvanta.tbMedComputedLog WHERE IDNum = ? ORDER BY LogID"),
                      QVariantList{idNum});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0));
        return out;
    }
    // "doctor role | receipt payment date tax net | order" of each stored doctor row of the claim, in
    // the order the rows were made; with the fees, "| actual insurer" after it
    QStringList doctorRows(const QString &idNum, bool withFees = false)
    {
        QStringList out;
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT DocCode, DocType, ORNumber, Payment, DatePaid, WTax, Net, OrderNum, "
                           "ActualPF, SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"),
            QVariantList{idNum});
        for (int i = 0; i < r.rowCount(); ++i) {
            const auto text = [&](int c) { return db::Recordset::toText(r.value(i, c)).trimmed(); };
            const auto money = [&](int c) { return QString::number(db::toDouble(r.value(i, c)), 'f', 2); };
            out << text(0) + QLatin1Char(' ') + text(1) + QStringLiteral(" | ") + text(2) + QLatin1Char(' ') +
                       money(3) + QLatin1Char(' ') + text(4) + QLatin1Char(' ') + money(5) + QLatin1Char(' ') +
                       money(6) + QStringLiteral(" | ") + text(7) +
                       (withFees ? QStringLiteral(" | ") + money(8) + QLatin1Char(' ') + money(9) : QString());
        }
        return out;
    }
};

TEST_P(Computation, opens_on_the_bill_and_saves_the_grid_as_it_stands)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = openOn(Fresh);
    ui::GridEntry *g = grid(f);
    // the bill per category, summed from the confinement's bill lines
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("3000.00"));
    EXPECT_EQ(g->cellText(2, 1), QStringLiteral("5630.75"));
    EXPECT_EQ(g->cellText(3, 1), QStringLiteral("1230.00"));
    EXPECT_EQ(g->cellText(4, 1), QStringLiteral("11950.50"));
    EXPECT_EQ(g->cellText(5, 1), QStringLiteral("21,811.25"));
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optOrdinary"))->isChecked());
    // the patient pays the bill less the insurer share, row by row
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(values::Money::fromDouble(values::leadingAmount(g->cellText(r, 3))),
                  values::Money::fromDouble(values::leadingAmount(g->cellText(r, 1)) -
                                            values::leadingAmount(g->cellText(r, 2))))
            << "row " << r;

    g->setCellText(2, 2, QStringLiteral("4000.00"));
    f.ComputeTotals();
    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Fresh}).toDouble(),
        4000.0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT ActualOR FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Fresh}).toDouble(),
        11950.5);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT UserID FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Fresh}).toString(),
        QStringLiteral("CLERK"));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT CaseType FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Fresh}).toString(),
        QStringLiteral("O"));
}

TEST_P(Computation, logs_whether_a_save_replaces_its_own_or_another_users_computation)
{
    support::MessageScript boxes;
    ASSERT_TRUE(openOn(Fresh).Save());
    ASSERT_TRUE(openOn(Fresh).Save());
    signIn(QStringLiteral("ADMIN"));
    ASSERT_TRUE(openOn(Fresh).Save());
    const QString clerk = modTemp::GetUserName(QStringLiteral("CLERK"));
    ASSERT_FALSE(clerk.isEmpty());
    EXPECT_EQ(
        remarks(Fresh),
        (QStringList{QStringLiteral("Computed!"), QStringLiteral("Recompute without refreshing the Slashed Items!"),
                     QStringLiteral("Recompute from the last computation of ") + clerk + QStringLiteral("!")}));
}

TEST_P(Computation, refuses_an_endorsed_account_and_writes_no_log_line)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = openOn(Endorsed);
    EXPECT_FALSE(f.Save());
    EXPECT_TRUE(boxes.contains(QStringLiteral(
        "You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission "
        "from TUGL to Adjust the Account.")));
    EXPECT_EQ(remarks(Endorsed), QStringList{});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Endorsed}), 0);
    EXPECT_FALSE(f.SavedEntry());
}

TEST_P(Computation, refuses_an_unpaid_bill_on_an_all_digit_account_without_hospital_claim)
{
    support::MessageScript boxes;
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = '100201' WHERE IDNum = ?"), {Fresh});
    frmMedComputationACR &f = openOn(Fresh);
    support::child<QRadioButton>(f, QStringLiteral("optPTB(0)"))->setChecked(true);
    EXPECT_FALSE(f.Save());
    EXPECT_EQ(boxes.lastText(), QStringLiteral("This patient has an unpaid bill! "));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 0);

    // a company account (a letter in its number) files without the hospital claim
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = 'C-201' WHERE IDNum = ?"), {Fresh});
    f.setIdNum(Fresh);
    support::open(f);
    support::child<QRadioButton>(f, QStringLiteral("optPTB(0)"))->setChecked(true);
    EXPECT_TRUE(f.Save());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT isPTB FROM Solvanta.tbMedActual WHERE IDNum = ?"), {Fresh}).toString(),
              QStringLiteral("N"));
}

TEST_P(Computation, a_failing_doctor_write_leaves_the_stored_computation_as_it_was)
{
    support::MessageScript boxes;
    const QString stored = QStringLiteral("2024001002");
    const double before =
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"), {stored}).toDouble();
    frmMedComputationACR &f = openOn(stored);
    ASSERT_GE(support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"))->Rows(), 2);
    grid(f)->setCellText(2, 2, QStringLiteral("1.00"));
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"), {stored}).toDouble(),
        before);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedDoctors"), QStringLiteral("IDNum = ?"), {stored}), 2);
    EXPECT_FALSE(f.SavedEntry());
}

// A click on a case rate's name shows its whole text near the left edge; "close" puts the panel away.
TEST_P(Computation, a_case_rate_name_opens_its_description_panel)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = openOn(Fresh);
    auto *name = support::child<QLabel>(f, QStringLiteral("lblCaseRates(0)"));
    auto *panel = support::child<QFrame>(f, QStringLiteral("fraDescription"));
    name->setText(QStringLiteral("APPENDECTOMY WITH DRAINAGE OF PERITONEAL ABSCESS"));
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->x(), 2); // 30 twips
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblDescription"))->text(), name->text());
    support::child<QPushButton>(f, QStringLiteral("cmdHide"))->click();
    EXPECT_FALSE(panel->isVisible());
}

// With the hospital's user verification on, Save goes on only for a validated user: the dialog closed
// unanswered writes nothing, not even the log line; a supervisor's code and password save.
TEST_P(Computation, saves_only_after_the_users_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = false; // Save stands enabled
    app::hospital().isAllowUserVerification = true;
    computation_checks::expectSaveWaitsForValidation(openOn(Fresh), cn(), Fresh);
}

// After a slashing change every TOTAL adds up its rows. The IV fluids (1,380.00) slashed, the Actual
// total is the bill less them, 21811.25 - 1380.00 = 20431.25, and the insurer's and the patient's
// totals share the whole bill of 21811.25 between them.
TEST_P(Computation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("1");
    app::hospital().isAllowPatientAutomaticCompute = true;
    frmMedComputationACR &f = openOn(Fresh);
    computation_checks::SlashingStandIn slashing(cn(), Fresh, QStringLiteral("2"), 4250.75); // 5630.75 - 1380.00
    computation_checks::expectTotalsAfterSlashing(f, 5, 20431.25, 21811.25);
}

// The screen lives for the whole run: each opening lays the notices out from the designed places, so
// after four openings of a confinement with both notices Save still lies inside the window, where the
// first opening put it.
TEST_P(Computation, each_opening_lays_the_notices_out_from_the_designed_places)
{
    support::MessageScript boxes;
    const QString both = QStringLiteral("2024001004"); // within 90 days of 2024001002, and another hospital
    int saveTop = -1;
    for (int opening = 1; opening <= 4; ++opening) {
        frmMedComputationACR &f = openOn(both);
        auto *save = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
        EXPECT_TRUE(support::child<QWidget>(f, QStringLiteral("Picture1"))->isVisible());
        EXPECT_TRUE(support::child<QWidget>(f, QStringLiteral("Picture2"))->isVisible());
        EXPECT_LE(save->y() + save->height(), f.height()) << "opening " << opening;
        if (saveTop >= 0) {
            EXPECT_EQ(save->y(), saveTop) << "opening " << opening;
        }
        saveTop = save->y();
        f.reject();
    }
}

// The stored split of the delivery 2024000301 under its case rate: the Actual column shows the bill,
// 4,500.00 room and board, 3,200.00 drugs and 8,000.00 O.R., and its TOTAL is their 15,700.00; the
// insurer's TOTAL is the sum of the shares shown above it. The same at the next opening.
TEST_P(Computation, a_stored_case_rate_split_shows_totals_of_its_rows_at_each_opening)
{
    support::MessageScript boxes;
    boxes.setDefaultYesNo(ui::Answer::No); // keep the stored computation
    const QString delivery = QStringLiteral("2024000301");
    for (int opening = 1; opening <= 2; ++opening) {
        frmMedComputationACR &f = openOn(delivery);
        ui::GridEntry *g = grid(f);
        const auto amount = [g](int row, int col) {
            return values::Money::fromDouble(values::leadingAmount(g->cellText(row, col).remove(QLatin1Char(','))));
        };
        EXPECT_EQ(amount(1, 4), values::Money::fromDouble(4500.00)) << "opening " << opening;
        EXPECT_EQ(amount(2, 4), values::Money::fromDouble(3200.00)) << "opening " << opening;
        EXPECT_EQ(amount(4, 4), values::Money::fromDouble(8000.00)) << "opening " << opening;
        EXPECT_EQ(g->cellText(5, 4).toStdString(), "15,700.00") << "opening " << opening;
        EXPECT_EQ(amount(5, 2), amount(1, 2) + amount(2, 2) + amount(3, 2) + amount(4, 2)) << "opening " << opening;
        f.reject();
    }
}

// A doctor's payment posted through the doctors-list screen stays with its row through every later
// save of the computation, also at KWV, which clears the doctors' rows before writing them again.
// 2024007002 lists its surgeon D002 (given order 2), paid 4,000.00 under OR-2024-7002 on 06/14/2024;
// D006 is added as attending physician (order 1) and anaesthetist (order 3). The clerk posts 1,000.00
// for D006 as attending physician under receipt OR-2024-7099 on 07/01/2024 (the anaesthetist's line,
// left as it was, stays unpaid and takes no receipt), then saves the
// computation with D002's insurer fee changed to 3,500.00.
TEST_P(Computation, a_saved_computation_keeps_the_doctors_payments_and_orders)
{
    support::MessageScript boxes;
    app::hospital().isAllowSlashing = false; // Save stands enabled
    const QString claim = QStringLiteral("2024007002");
    const QString receipt = QStringLiteral("OR-2024-7099");
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET OrderNum = '2' WHERE IDNum = ? AND DocCode = 'D002'"),
                 {claim});
    for (const char *row : {"'P', '1'", "'A', '3'"})
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, ActualPF, "
                                    "SolvantaPF) VALUES (?, 'D006', %1, 2000, 1000)")
                         .arg(QLatin1String(row)),
                     {claim});
    frmDoctorListPatient list;
    list.setIDNumber(claim);
    list.setORNumber(receipt);
    list.setDatePaid(QDate(2024, 7, 1));
    support::open(list);
    support::click(support::child<QPushButton>(list, QStringLiteral("cmdAddPayment")));
    auto *amount = support::child<QLineEdit>(list, QStringLiteral("txtDocAmount"));
    ASSERT_EQ(support::child<ui::FlexGrid>(list, QStringLiteral("gridDoctors"))->TextMatrix(1, 0),
              QStringLiteral("D002"));
    auto *grid = support::child<ui::FlexGrid>(list, QStringLiteral("gridDoctors"));
    ASSERT_EQ(grid->TextMatrix(2, 0), QStringLiteral("D006"));
    grid->setRow(2);
    grid->setCol(3);
    amount->setText(QStringLiteral("1000"));
    support::pressEnter(amount);
    support::click(support::child<QPushButton>(list, QStringLiteral("cmdSave")));
    list.close();
    const QStringList posted = doctorRows(claim);
    ASSERT_EQ(posted.size(), 3);
    EXPECT_TRUE(posted[0].startsWith(QStringLiteral("D002 S | OR-2024-7002 4000.00 06/14/2024 ")))
        << posted[0].toStdString();
    EXPECT_TRUE(posted[0].endsWith(QStringLiteral(" | 2"))) << posted[0].toStdString();
    EXPECT_TRUE(posted[1].startsWith(QStringLiteral("D006 P | OR-2024-7099 1000.00 07/01/2024 ")))
        << posted[1].toStdString();
    EXPECT_EQ(posted[2], QStringLiteral("D006 A |  0.00  0.00 0.00 | 3"))
        << "a line the clerk left as it was is not written";
    EXPECT_EQ(mdlMembers::GetORPaymentTotal(receipt, QString()), 1000.00);

    for (const char *client : {"", "KWV"}) {
        app::run().ClientCode = QString::fromLatin1(client);
        frmMedComputationACR &f = openOn(claim);
        auto *doctors = support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"));
        ASSERT_EQ(doctors->cellText(1, 0), QStringLiteral("D002"));
        doctors->setCellText(1, 3, QStringLiteral("3500.00"));
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        EXPECT_TRUE(f.SavedEntry()) << "client " << client << ": " << boxes.lastText().toStdString();
        EXPECT_EQ(doctorRows(claim).join(QLatin1Char('\n')).toStdString(), posted.join(QLatin1Char('\n')).toStdString())
            << "client " << client;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND "
                                             "DocCode = 'D002'"),
                              {claim})
                      .toDouble(),
                  3500.00)
            << "client " << client;
        // the receipt still has the 1,000.00 of D002 used: what is left of it does not grow
        EXPECT_EQ(mdlMembers::GetORPaymentTotal(receipt, QString()), 1000.00) << "client " << client;
    }
}

// The demo appendectomy 2024000302 holds its surgeon D002 twice: the fee row with his order 2
// (12,000.00, insurer 8,000.00) and the row of his share of receipt OR-0240320 (insurer 6,000.00, paid
// 6,000.00). A save nobody changed anything for leaves both rows, and D006's, as they were.
TEST_P(Computation, an_untouched_save_keeps_each_row_of_a_doctor_listed_twice)
{
    support::MessageScript boxes;
    boxes.setDefaultYesNo(ui::Answer::No); // keep the stored computation
    app::hospital().isAllowSlashing = false;
    const QString claim = QStringLiteral("2024000302");
    // billing has endorsed the account and opens it for one more adjustment
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET isAdjust = 1 WHERE IDNum = ?"), {claim});
    const QStringList before = doctorRows(claim, true);
    ASSERT_EQ(before.filter(QStringLiteral("D002 S")).size(), 2) << before.join(QLatin1Char('\n')).toStdString();
    frmMedComputationACR &f = openOn(claim);
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    ASSERT_TRUE(f.SavedEntry()) << boxes.lastText().toStdString();
    EXPECT_EQ(doctorRows(claim, true).join(QLatin1Char('\n')).toStdString(),
              before.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Backends, Computation, support::backends(), support::backendName);

} // namespace inpatient_case_rate_test
