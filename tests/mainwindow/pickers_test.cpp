/*
 * Drives the main window's selection forms through their real controls, against a temporary
 * database. A test queues a handler with modals.then, the picker under test opens its window, and
 * the handler inspects the grid and clicks or types in place of a user. The result is then read
 * from the picker, from pickedPatient or from a fake computation screen. Shared forms come from
 * ui::single and keep state between showings, so the fixture releases them after each test. The
 * look-up cases add a registered CaseRateOpener that records what a pick hands back.
 */
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "app/pickedPatient.h"
#include "mainwindow/ListPatients.h"
#include "mainwindow/frmListPatients.h"
#include "mainwindow/frmLookUp.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/frmSearcher.h"
#include "mainwindow/screenRequests.h"
#include "platform/db/connection.h"
#include "platform/ui/caseRateOpener.h"
#include "platform/ui/flexgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A signed-in session on a fresh database; the pickers reach it through the session.
class Pickers : public testing::Test
{
protected:
    void SetUp() override { app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1"))); }
    // Screens go first and the session second, while the database member still exists. A shared
    // form left alive would carry its query and last selection into the next test.
    void TearDown() override
    {
        ui::releaseScreens();
        app::setSession(nullptr);
    }
    // The hospital's own package list (code, description, active).
    void hospitalPackages(const char *values)
    {
        // The rows are pasted into the statement as SQL text, so the argument must be complete
        // parenthesised tuples in the column order given here.
        db.cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPackageList (PackageCode, Description, isActive) "
                                       "VALUES ") +
                        QString::fromLatin1(values));
    }
    void packages(const char *values)
    {
        // These cases list only the packages they insert, without the schema's package "1".
        db.cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPackage WHERE PackageID = '1'"));
        // Each tuple needs eleven values in this order. The look-up cases depend on the last four:
        // whether the package can be repeated, the two percentages and the room and board amount.
        db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, "
                                       "isACR, isAllowSecondCR, canMultiple, HCIPercentage, PFPercentage, "
                                       "MedRoomBoard) VALUES ") +
                        QString::fromLatin1(values));
    }

    // Members are destroyed in reverse order, so the database declared first outlives the message
    // and modal scripts.
    support::TempDatabase db;
    support::MessageScript messages;
    support::ModalScript modals;
};

// ---- Generic code searcher -----------------------------------------------------------------

TEST(SearcherQuery, markers_become_bound_values_never_statement_text)
{
    // The marker appears once inside quotes and once bare. Both become a plain ? with the quotes
    // gone, and the criterion is bound once per marker, so its own apostrophes cannot end a
    // literal.
    const auto statement = frmSearcher::prepare(
        QStringLiteral("SELECT Package, PackageID FROM tbMedPackage WHERE PackageID = '##' OR Package LIKE ##"),
        QStringLiteral("X' OR '1'='1"));
    EXPECT_TRUE(statement.procedure.isEmpty());
    EXPECT_EQ(statement.statement,
              QStringLiteral("SELECT Package, PackageID FROM tbMedPackage WHERE PackageID = ? OR Package LIKE ?"));
    EXPECT_EQ(statement.args, (QVariantList{QStringLiteral("X' OR '1'='1"), QStringLiteral("X' OR '1'='1")}));

    // Text that names a procedure instead of a SELECT loses its database prefix. The empty
    // criterion still yields one argument, an empty string, so the call keeps its parameter.
    const auto call = frmSearcher::prepare(QStringLiteral("Patient_Data..sp_Adm_SearchPackage '##'"), QString());
    EXPECT_EQ(call.procedure, QStringLiteral("sp_Adm_SearchPackage"));
    EXPECT_EQ(call.args, QVariantList{QString()});
}

// Code 12 is also the start of 120, yet only the package with exactly that code comes back, and a
// single row is taken without asking.
TEST_F(Pickers, package_code_of_one_package_is_taken_without_a_window)
{
    hospitalPackages("('12', 'DENGUE', 1), ('120', 'DENGUE II', 1)");
    ListPatients picker;
    EXPECT_TRUE(picker.SearchPackage(QStringLiteral("12")));
    EXPECT_EQ(picker.code(), QStringLiteral("12"));
    EXPECT_EQ(picker.Description(), QStringLiteral("DENGUE"));
    EXPECT_EQ(modals.shownCount(), 0);
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_F(Pickers, unknown_package_code_says_invalid_once_and_keeps_the_last_package)
{
    hospitalPackages("('12', 'DENGUE', 1)");
    ListPatients picker;
    ASSERT_TRUE(picker.SearchPackage(QStringLiteral("12")));
    // The failed search must leave the picker as it was, so the second call is made on the same
    // picker that already holds package 12.
    EXPECT_FALSE(picker.SearchPackage(QStringLiteral("99")));
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Invalid Code!"));
    EXPECT_EQ(messages.last().icon(), int(ui::Critical));
    EXPECT_EQ(picker.code(), QStringLiteral("12"));
}

TEST_F(Pickers, several_packages_open_the_searcher_and_take_the_selected_row)
{
    hospitalPackages("('12', 'DENGUE', 1), ('31', 'ASTHMA', 1)");
    modals.then([](QDialog &form) {
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdDispWindow"));
        // Rows counts the heading, so two packages make three rows. DENGUE was inserted first but
        // stands in row 2, behind ASTHMA, so the list does not follow the order of insertion.
        ASSERT_EQ(grid->Rows(), 3);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Type of Package"));
        EXPECT_TRUE(grid->cellFontBold(0, 1));
        grid->setRow(2);
        EXPECT_EQ(support::child<QLineEdit>(form, QStringLiteral("txtSearchStr"))->text(), QStringLiteral("DENGUE"))
            << "the current row's description shows in the search line";
        support::child<QPushButton>(form, QStringLiteral("cmdSelect"))->click();
    });
    ListPatients picker;
    EXPECT_TRUE(picker.SearchPackage(QString()));
    EXPECT_EQ(modals.shownNames(), QStringList{QStringLiteral("frmSearcher")});
    EXPECT_EQ(picker.code(), QStringLiteral("12"));
    EXPECT_EQ(picker.Description(), QStringLiteral("DENGUE"));
}

TEST_F(Pickers, cancelling_the_searcher_answers_false_even_after_an_earlier_selection)
{
    hospitalPackages("('12', 'DENGUE', 1), ('31', 'ASTHMA', 1)");
    // Handlers are used up in the order they are queued: the first showing selects a row, the
    // second is left with Escape.
    modals.then([](QDialog &form) { support::child<QPushButton>(form, QStringLiteral("cmdSelect"))->click(); });
    modals.then(
        [](QDialog &form) { support::pressEscape(support::child<QLineEdit>(form, QStringLiteral("txtSearchStr"))); });
    ListPatients picker;
    ASSERT_TRUE(picker.SearchPackage(QString()));
    const QString first = picker.code();
    EXPECT_FALSE(picker.SearchPackage(QString()));
    // The searcher is one shared form, so its Valid from the first showing would still be true
    // here if a new showing did not reset it.
    EXPECT_FALSE(ui::single<frmSearcher>().Valid());
    EXPECT_EQ(picker.code(), first);
}

TEST_F(Pickers, searcher_without_rows_offers_nothing_to_select)
{
    // The form is set up by hand, without a picker: query and criterion must both be in place
    // before it is shown. No PackageID equals none, so the grid holds its heading alone.
    frmSearcher &searcher = ui::single<frmSearcher>();
    searcher.setQuery(QStringLiteral("SELECT Package, PackageID FROM Solvanta.tbMedPackage WHERE PackageID = '##'"));
    searcher.setCriteria(QStringLiteral("none"));
    modals.then([](QDialog &form) {
        auto *select = support::child<QPushButton>(form, QStringLiteral("cmdSelect"));
        EXPECT_FALSE(select->isEnabled());
        EXPECT_EQ(support::child<ui::FlexGrid>(form, QStringLiteral("grdDispWindow"))->Rows(), 1);
        auto *line = support::child<QLineEdit>(form, QStringLiteral("txtSearchStr"));
        // The search line drops the apostrophe and raises the letters, so ab'c becomes ABC. The
        // patient list further down keeps the apostrophe, so the two boxes must not share one
        // filter.
        QTest::keyClicks(line, QStringLiteral("ab'c"));
        EXPECT_EQ(line->text(), QStringLiteral("ABC"));
        support::pressEnter(line);
        EXPECT_TRUE(form.isVisible()) << "Enter moves on when there is nothing to select";
    });
    ui::showModal(searcher);
    EXPECT_FALSE(searcher.Valid());
}

// ---- Patient list picker -------------------------------------------------------------------

TEST_F(Pickers, patient_list_starts_from_the_trimmed_text_and_answers_the_first_column)
{
    // The claim is discharged today, in step with the list's period filter; a fixed date would
    // drift out of a recent period as time passes.
    db.cn().Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, DcrDate) VALUES (?, ?, ?)"),
        QVariantList{QStringLiteral("1001"), QStringLiteral("CRUZ"), QDateTime(QDate::currentDate(), QTime(9, 0))});
    modals.then([](QDialog &form) {
        EXPECT_EQ(support::child<QLineEdit>(form, QStringLiteral("txtSearch"))->text(), QStringLiteral("CRUZ"));
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("flexMSHList"));
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("1001"));
        EXPECT_TRUE(support::child<QPushButton>(form, QStringLiteral("cmdOK"))->isEnabled());
        support::child<QPushButton>(form, QStringLiteral("cmdOK"))->click();
    });
    ListPatients picker;
    // The blanks around CRUZ are gone by the time the handler reads the box, and the answer is
    // column 0 of the chosen row, the claim's number.
    EXPECT_EQ(picker.ShowList(QStringLiteral("  CRUZ "), QStringLiteral("1")), QStringLiteral("1001"));
}

TEST_F(Pickers, patient_list_without_rows_disables_ok_and_cancel_answers_empty)
{
    // OK must stay disabled after typing too: the new text finds no row either, so there is still
    // nothing to answer with.
    modals.then([](QDialog &form) {
        auto *ok = support::child<QPushButton>(form, QStringLiteral("cmdOK"));
        EXPECT_FALSE(ok->isEnabled());
        auto *box = support::child<QLineEdit>(form, QStringLiteral("txtSearch"));
        QTest::keyClicks(box, QStringLiteral("o'x"));
        EXPECT_EQ(box->text(), QStringLiteral("O'X")) << "the apostrophe of a name stays (O'BRIEN)";
        EXPECT_FALSE(ok->isEnabled());
        support::pressEscape(box);
        EXPECT_TRUE(form.isVisible()) << "Escape has no effect here";
        support::child<QPushButton>(form, QStringLiteral("cmdCancel"))->click();
    });
    ListPatients picker;
    EXPECT_EQ(picker.ShowList(QString(), QString()), QString());
}

TEST_F(Pickers, without_payment_unticked_also_lists_claims_with_payments)
{
    const QDateTime today(QDate::currentDate(), QTime(9, 0));
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, DcrDate) VALUES "
                                   "('1001', 'CRUZ', ?), ('1002', 'CRUZ', ?)"),
                    QVariantList{today, today});
    // The payment keeps 1002 off the list as it first opens, which leaves the heading and 1001,
    // two rows.
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, Amount) VALUES ('1002', 10)"));
    modals.then([](QDialog &form) {
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("flexMSHList"));
        EXPECT_EQ(grid->Rows(), 2);
        auto *range = support::child<QCheckBox>(form, QStringLiteral("chkRange"));
        range->click();
        EXPECT_FALSE(support::child<QGroupBox>(form, QStringLiteral("fraRange"))->isEnabled());
        EXPECT_EQ(grid->Rows(), 2) << "the range box alone reloads nothing";
        // Unticking this box reloads at once and brings 1002 in as row 2. The double click on that
        // row then answers just as OK would.
        support::child<QCheckBox>(form, QStringLiteral("chkWithOutPayment"))->click();
        ASSERT_EQ(grid->Rows(), 3);
        grid->setRow(2);
        emit grid->DblClick();
    });
    ListPatients picker;
    EXPECT_EQ(picker.ShowList(QStringLiteral("CRUZ"), QString()), QStringLiteral("1002"));
}

// ---- Patient search ------------------------------------------------------------------------

TEST(PatientSearchCode, combines_kind_and_patient_type)
{
    // The tested codes follow kind times 3 plus type plus 1: (1, 1) gives 3 + 1 + 1 = 5 and (2, 2)
    // gives 6 + 2 + 1 = 9. With no kind chosen, index -1, the code is empty.
    EXPECT_EQ(frmSearch::searchCode(0, 0), QStringLiteral("1"));
    EXPECT_EQ(frmSearch::searchCode(1, 1), QStringLiteral("5"));
    EXPECT_EQ(frmSearch::searchCode(2, 2), QStringLiteral("9"));
    EXPECT_EQ(frmSearch::searchCode(-1, 0), QString());
}

TEST_F(Pickers, patient_search_picks_hospital_and_admission_numbers_on_double_click)
{
    db.cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName) VALUES ('H1', 'CRUZ')"));
    db.cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum) VALUES ('501B', 'H1')"));
    // A leftover number is planted so that the final check proves the pick replaced it.
    pickedPatient::hospNum() = QStringLiteral("OLD");
    modals.then([](QDialog &form) {
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdAdmInfo"));
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Hospnum"));
        EXPECT_EQ(grid->Cols(), 8);
        support::child<QComboBox>(form, QStringLiteral("cmbSearch"))->setCurrentIndex(2);
        support::click(support::child<QRadioButton>(form, QStringLiteral("OptType(1)")));
        // A search without a hit still leaves a row to read, with empty cells, so the cell is
        // checked and not the row count.
        EXPECT_EQ(grid->TextMatrix(1, 3), QString()) << "Lastname and Inpatient find no visit";
        // Switching the patient type searches again by itself, with no button pressed. Kind 2 and
        // type 2 make code 9, which finds the outpatient visit 501B.
        support::click(support::child<QRadioButton>(form, QStringLiteral("OptType(2)")));
        ASSERT_EQ(grid->TextMatrix(1, 3), QStringLiteral("501B"));
        grid->setRow(1);
        emit grid->DblClick();
    });
    frmSearch &search = ui::single<frmSearch>();
    search.setSearch(QStringLiteral("CRUZ"));
    ui::showModal(search);
    EXPECT_EQ(pickedPatient::hospNum(), QStringLiteral("H1"));
    EXPECT_EQ(pickedPatient::idNum(), QStringLiteral("501B"));
}

TEST_F(Pickers, closing_the_patient_search_keeps_the_picked_numbers)
{
    // Both numbers are set beforehand, since a form that cleared them on opening or closing would
    // lose the patient already picked. No handler is queued, so nothing in the window chooses a
    // row.
    pickedPatient::hospNum() = QStringLiteral("H9");
    pickedPatient::idNum() = QStringLiteral("9009");
    frmSearch &search = ui::single<frmSearch>();
    search.setSearch(QString());
    ui::showModal(search);
    EXPECT_EQ(pickedPatient::hospNum(), QStringLiteral("H9"));
    EXPECT_EQ(pickedPatient::idNum(), QStringLiteral("9009"));
}

// ---- Case-rate package look-up -------------------------------------------------------------

class FakeComputation final : public CaseRateOpener
{
public:
    // Slots count from 0 here while the look-up's strCase counts from 1, so strCase 2 reads and
    // writes captions[1]. A slot outside 0 and 1 would run past the arrays.
    QString caseRateCaption(int slot) const override { return captions[size_t(slot)]; }
    void setCaseRateCaption(int slot, const QString &caption) override { captions[size_t(slot)] = caption; }
    void setFirstProcMultiplier(int m) override { firstMultiplier = m; }
    void setSecondProcMultiplier(int m) override { secondMultiplier = m; }
    void ComputePackage(int slot, const QString &value) override
    {
        // Each call is logged as slot:value, so a test can check the slot, the value and the
        // number of calls in one comparison.
        computed << QStringLiteral("%1:%2").arg(slot).arg(value);
    }
    void setLookPackageEnabled(int slot, bool on) override { lookEnabled[size_t(slot)] = on; }

    std::array<QString, 2> captions{QStringLiteral("NONE"), QStringLiteral("NONE")};
    // -1 means the setter was not called, which lets a refusal test tell an untouched multiplier
    // from one set to some count.
    int firstMultiplier = -1, secondMultiplier = -1;
    QStringList computed;
    // The second slot's look-up starts off, so a test can see that picking the first case rate
    // turns it on.
    std::array<bool, 2> lookEnabled{true, false};
};

class LookUp : public Pickers
{
protected:
    void SetUp() override
    {
        Pickers::SetUp();
        // The fake is registered under the patient type that open() puts in strPatType; the two
        // texts must match for a pick to reach it.
        registerCaseRateOpener(QStringLiteral("INPATIENT"), &computation);
        // The pair is built to differ: DENGUE may be a second case rate, can be repeated and has a
        // 50 % share, while PNEUMONIA may not, cannot and has 100 %.
        packages("('25', 'DENGUE', 10000, 3000, 1, 1, 1, 1, 50, 30, 2000), "
                 "('26', 'PNEUMONIA', 20000, 6000, 1, 1, 0, 0, 100, 30, 8000)");
    }
    void TearDown() override
    {
        // The registration is a pointer to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        registerCaseRateOpener(QStringLiteral("INPATIENT"), nullptr);
        Pickers::TearDown();
    }
    // Slot and patient type are set before the form opens, because the list it shows on opening
    // already depends on the slot. The grid returned belongs to the form and must not outlive it.
    ui::FlexGrid *open(frmLookUp &form, const char *slot)
    {
        form.strCase = QString::fromLatin1(slot);
        form.strPatType = QStringLiteral("INPATIENT");
        support::open(form);
        return support::child<ui::FlexGrid>(form, QStringLiteral("flxPackage"));
    }
    FakeComputation computation;
};

TEST_F(LookUp, first_case_rate_lists_amount_less_fee_and_hands_the_pick_back)
{
    frmLookUp form;
    ui::FlexGrid *grid = open(form, "1");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("DENGUE"));
    // The amount column shows the package amount less the fee: 10,000 - 3,000 = 7,000, with the
    // fee of 3,000 in the next column.
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("7,000.00"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("3,000.00"));
    EXPECT_EQ(grid->ColWidth(0), 0);
    grid->setRow(1);
    // The box takes text, but the multiplier is a whole number: 2.5 arrives as 2. A half to even
    // rounding and a plain cut both give 2, so this case does not tell them apart.
    support::child<QLineEdit>(form, QStringLiteral("txtRepitition"))->setText(QStringLiteral("2.5"));
    support::child<QPushButton>(form, QStringLiteral("cmdOptions(1)"))->click();
    EXPECT_EQ(computation.firstMultiplier, 2);
    EXPECT_EQ(computation.captions[0], QStringLiteral("DENGUE"));
    // The value handed over is 24, one less than the PackageID 25 of the row picked.
    EXPECT_EQ(computation.computed, QStringList{QStringLiteral("0:24")});
    EXPECT_TRUE(computation.lookEnabled[1]);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LookUp, second_case_rate_lists_only_packages_allowed_second_with_percentage_shares)
{
    frmLookUp form;
    ui::FlexGrid *grid = open(form, "2");
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("5,000.00")) << "50 % of the amount";
    // The fee is a share of the amount too, 30 % of 10,000. DENGUE's room and board of 2,000 plays
    // no part at a 50 % share.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("3,000.00"));
    support::child<QLineEdit>(form, QStringLiteral("txtSearch"))->setText(QStringLiteral("PNEU"));
    ASSERT_EQ(grid->Rows(), 2) << "a search finds second case rates among all packages";
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("8,000.00")) << "100 % takes the room and board";
    // 30 % of 20,000. PNEUMONIA is not allowed second and was missing from the opening list; it is
    // the search that lets it in.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("6,000.00"));
}

TEST_F(LookUp, second_case_rate_refuses_the_package_of_the_first)
{
    // The first slot's caption is all the look-up has to recognise the duplicate, so the
    // comparison goes by package name.
    computation.captions[0] = QStringLiteral("DENGUE");
    frmLookUp form;
    ui::FlexGrid *grid = open(form, "2");
    grid->setRow(1);
    support::child<QPushButton>(form, QStringLiteral("cmdOptions(1)"))->click();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Already pick as first Case Rate!"));
    EXPECT_TRUE(computation.computed.isEmpty());
    // The refusal comes before anything is handed over: no multiplier, no computation, and the
    // form stays open for another choice.
    EXPECT_EQ(computation.secondMultiplier, -1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LookUp, a_repetition_a_count_cannot_hold_is_refused_and_the_look_up_stays)
{
    frmLookUp form;
    ui::FlexGrid *grid = open(form, "1");
    grid->setRow(1);
    // The number is refused with a message before the computation is called, so it can be
    // corrected in the same window.
    support::child<QLineEdit>(form, QStringLiteral("txtRepitition"))->setText(QStringLiteral("40000"));
    support::child<QPushButton>(form, QStringLiteral("cmdOptions(1)"))->click();
    EXPECT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(computation.computed.isEmpty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LookUp, package_click_enables_repetition_only_for_multipliable_packages)
{
    frmLookUp form;
    ui::FlexGrid *grid = open(form, "1");
    auto *frame = support::child<QGroupBox>(form, QStringLiteral("fraRepitition"));
    // Setting the row alone does not switch the frame, so the click is emitted after it. Row 2 is
    // PNEUMONIA, which cannot be repeated; going back to DENGUE proves the frame is enabled again.
    grid->setRow(2);
    emit grid->Click();
    EXPECT_FALSE(frame->isEnabled());
    grid->setRow(1);
    emit grid->Click();
    EXPECT_TRUE(frame->isEnabled());
}

// The case-rate "..." buttons of the computation screens open the look-up by its name, with the
// slot and the patient type; the pick lands in the screen of that patient type.
TEST_F(LookUp, opened_by_name_it_takes_the_slot_and_patient_type_of_the_request)
{
    // Opening by name works through a registry, so the screens have to be registered before the
    // request.
    screenRequests::registerLandedScreens();
    support::ModalScript modal;
    QString caption;
    modal.then([&](QDialog &d) {
        // The title is copied out while the form is open, since the handler's reference to it ends
        // with the showing.
        caption = d.windowTitle();
        auto *grid = support::child<ui::FlexGrid>(d, QStringLiteral("flxPackage"));
        ASSERT_EQ(grid->Rows(), 2) << "the second slot lists only DENGUE, allowed second";
        grid->setRow(1);
        support::child<QPushButton>(d, QStringLiteral("cmdOptions(1)"))->click();
    });
    const screenRequests::Result result =
        screenRequests::open({screens::frmLookUp,
                              {{QStringLiteral("strCase"), QStringLiteral("2")},
                               {QStringLiteral("strPatType"), QStringLiteral("INPATIENT")}}});
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_EQ(caption, QStringLiteral("Search"));
    EXPECT_EQ(computation.captions[1], QStringLiteral("DENGUE"));
    EXPECT_EQ(computation.secondMultiplier, 1) << "the repetition box starts at 1";
}

} // namespace
