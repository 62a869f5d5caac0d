#include "fixture.h"

#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmGenerateQO.h"
#include "transmittal/frmTransmittalByBatch.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmViewTransmittal.h"

#include "transmittal/transmittalQueries.h"

#include "app/hospitalsettings.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using transmittalTest::Claim;

class TransmittalScreens : public transmittalTest::Screens
{
protected:
    QString column(const QString &idNum, const char *col)
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(QLatin1String(col)),
                    {idNum})
            .toString();
    }
    static int rowOf(ui::FlexGrid *g, const QString &idNum)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1).trimmed() == idNum)
                return r;
        return 0;
    }
    // The batch screen on today's transmittals: 2001 under number 7, 2002 under 8, and the given
    // claims without a number.
    frmTransmittalByBatch &batchScreenOfToday(const QStringList &unnumbered)
    {
        const QDate today = QDate::currentDate();
        transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2001"),
                                         .packageId = QStringLiteral("1"),
                                         .transmittalNum = QStringLiteral("7"),
                                         .transmitted = today});
        transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2002"),
                                         .packageId = QStringLiteral("1"),
                                         .transmittalNum = QStringLiteral("8"),
                                         .transmitted = today});
        for (const QString &id : unnumbered)
            transmittalTest::add(cn(), Claim{.idNum = id, .packageId = QStringLiteral("1"), .transmitted = today});
        frmTransmittalByBatch &f = ui::single<frmTransmittalByBatch>();
        f.setTransDate(today);
        f.setBatchType(QStringLiteral("O"));
        support::open(f);
        return f;
    }
    // A connection of another workstation.
    std::unique_ptr<db::Connection> otherWorkstation()
    {
        auto other = std::make_unique<db::Connection>(cn().procedures());
        other->open(db().config());
        return other;
    }
    // The clerk clicks a batch number of the batch screen's first tab.
    static void clickBatch(frmTransmittalByBatch &f, const QString &number)
    {
        ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdBatch"));
        int row = 0;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1).trimmed() == number)
                row = r;
        ASSERT_GT(row, 0) << "batch " << number.toStdString() << " is not listed";
        QApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->gridModel()->index(row - g->FixedRows(), 1)).center());
    }
    // The batch screen's list of the chosen batch shows no claim, and its letter, with no one told
    // anything, is that batch's letter counting none, with no log row.
    void expectEmptyListAndItsLetter(frmTransmittalByBatch &f, const QString &batch)
    {
        ui::FlexGrid *chosen = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList"));
        ASSERT_EQ(chosen->Rows(), 2); // the heading and one blank row
        EXPECT_EQ(chosen->TextMatrix(1, 1), QString());
        script.clear();
        letters.clear();
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdGenerate")));
        EXPECT_EQ(script.texts(), QStringList());
        ASSERT_EQ(letters.size(), 1u);
        EXPECT_EQ(letters.back().value(QStringLiteral("TransmittalNum")).toString(), batch);
        EXPECT_EQ(letters.back().value(QStringLiteral("StartCount")).toString(), QStringLiteral("0"));
        EXPECT_EQ(letters.back().value(QStringLiteral("PatientType")).toString(), QStringLiteral("0"));
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 0);
    }
};

const QString LeftOutOfLetter =
    QStringLiteral("These claims are left out of this letter: another workstation took them off this batch or "
                   "changed them since they were listed.\n\n");

const QString Meanwhile =
    QStringLiteral(": another workstation transmitted or changed them since they were listed, and "
                   "they keep their own transmittal.\n\n");

TEST_P(TransmittalScreens, ready_list_picks_unpicks_and_holds_on_close)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1002"), .lastName = QStringLiteral("ABAD")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1003"), .memberType = QStringLiteral("2")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1004"), .packageId = QStringLiteral("CR-1")});
    frmTransmittalReport &entry = ui::single<frmTransmittalReport>();
    support::open(entry);
    support::child<QRadioButton>(entry, QStringLiteral("optTransType(1)"))->setChecked(true);

    support::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &list = static_cast<frmForTransmittal &>(d);
        ui::FlexGrid *g = support::child<ui::FlexGrid>(list, QStringLiteral("grdForTransmittal"));
        // Of type 1 without package: 1002 (ABAD) and 1001, by name.
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("1002"));
        list.grdForTransmittal_Click(1);
        list.grdForTransmittal_Click(2);
        EXPECT_EQ(entry.grid()->TextMatrix(1, 1), QStringLiteral("1002"));
        EXPECT_EQ(entry.grid()->TextMatrix(2, 1), QStringLiteral("1001"));
        list.grdForTransmittal_Click(1); // unpick: its provisional row goes
        EXPECT_EQ(entry.grid()->TextMatrix(1, 1), QStringLiteral("1001"));
        EXPECT_EQ(entry.grid()->TextMatrix(1, 0), QStringLiteral("1"));
        support::child<QPushButton>(list, QStringLiteral("cmdExit"))->click();
    });
    support::child<QPushButton>(entry, QStringLiteral("cmdForTransmittal"))->click();
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 1);
    EXPECT_EQ(entry.grid()->TextMatrix(1, 1), QStringLiteral("1001"));

    // Opened again, the held claim is marked already selected.
    modal.then([&](QDialog &d) {
        auto &list = static_cast<frmForTransmittal &>(d);
        ui::FlexGrid *g = support::child<ui::FlexGrid>(list, QStringLiteral("grdForTransmittal"));
        ASSERT_EQ(rowOf(g, QStringLiteral("1001")), 2);
        EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("2"));
        list.grdForTransmittal_Click(2);
        EXPECT_EQ(script.lastText(), QStringLiteral("Patient already selected!"));
    });
    support::child<QPushButton>(entry, QStringLiteral("cmdForTransmittal"))->click();
}

// The ready list of re-filings lists 1001 and 1002, returned to the hospital and not yet re-filed. Another
// workstation then re-files 1001 under number R-0007. A pick of 1001 from the list is refused and
// keeps that number; 1002 is picked as usual.
TEST_P(TransmittalScreens, a_pick_of_a_claim_refiled_since_the_list_was_read_keeps_its_refiling)
{
    for (const char *id : {"1001", "1002"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id),
                                         .transmittalNum = QStringLiteral("3"),
                                         .transmitted = QDate::currentDate().addDays(-30)});
        cn().Execute(
            QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1, TagRefiled = 0, RefiledNum = 'R-0001' "
                           "WHERE IDNum = ?"),
            {QString::fromLatin1(id)});
    }
    frmTransmittalReport &entry = ui::single<frmTransmittalReport>();
    support::open(entry);
    support::child<QCheckBox>(entry, QStringLiteral("chkRefiled"))->setChecked(true);
    support::child<QRadioButton>(entry, QStringLiteral("optTransType(1)"))->setChecked(true);
    db::Connection other(&database::procedures());
    other.open(db().config());

    support::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &list = static_cast<frmForTransmittal &>(d);
        ui::FlexGrid *g = support::child<ui::FlexGrid>(list, QStringLiteral("grdForTransmittal"));
        ASSERT_NE(rowOf(g, QStringLiteral("1001")), 0);
        ASSERT_NE(rowOf(g, QStringLiteral("1002")), 0);
        other.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TagRefiled = 1, RefiledNum = 'R-0007', "
                                     "RefiledDate = '2026-03-04 00:00:00' WHERE IDNum = '1001'"));
        list.grdForTransmittal_Click(rowOf(g, QStringLiteral("1001")));
        EXPECT_EQ(script.lastText(), QStringLiteral("The claim 1001 was changed on another workstation after you "
                                                    "opened it. Nothing was saved."));
        EXPECT_EQ(rowOf(entry.grid(), QStringLiteral("1001")), 0);
        list.grdForTransmittal_Click(rowOf(g, QStringLiteral("1002")));
        EXPECT_NE(rowOf(entry.grid(), QStringLiteral("1002")), 0);
        support::child<QPushButton>(list, QStringLiteral("cmdExit"))->click();
    });
    support::child<QPushButton>(entry, QStringLiteral("cmdForTransmittal"))->click();
    EXPECT_EQ(column(QStringLiteral("1001"), "RefiledNum"), QStringLiteral("R-0007"));
    EXPECT_EQ(column(QStringLiteral("1001"), "TagRefiled").toInt(), 1);
    EXPECT_EQ(column(QStringLiteral("1002"), "RefiledNum"), QString()); // taken into the new run
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal"), QStringLiteral("IdNum = '1001'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal"), QStringLiteral("IdNum = '1002'")), 1);
}

TEST_P(TransmittalScreens, batch_screen_allocates_the_marked_number_to_the_marked_claims_only)
{
    frmTransmittalByBatch &f = batchScreenOfToday({QStringLiteral("2003"), QStringLiteral("2004")});
    ui::FlexGrid *batches = support::child<ui::FlexGrid>(f, QStringLiteral("grdBatch2"));
    ui::FlexGrid *open = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList2"));
    ui::FlexGrid *chosen = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList"));
    ASSERT_EQ(batches->Rows(), 3);
    ASSERT_EQ(open->Rows(), 3);

    f.cmdUpdate_Click(); // no number marked: nothing happens
    EXPECT_EQ(column(QStringLiteral("2003"), "TransmittalNum"), QString());

    f.grdBatch2_Click(2); // number 8
    f.grdTransmittalList2_Click(rowOf(open, QStringLiteral("2004")));
    f.cmdUpdate_Click();
    EXPECT_EQ(column(QStringLiteral("2004"), "TransmittalNum"), QStringLiteral("8"));
    EXPECT_EQ(column(QStringLiteral("2003"), "TransmittalNum"), QString());
    EXPECT_NE(rowOf(chosen, QStringLiteral("2004")), 0); // batch 8 is now the chosen one
    EXPECT_NE(rowOf(chosen, QStringLiteral("2002")), 0);

    f.cmdGenerate_Click();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.back().value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("8"));
    EXPECT_EQ(letters.back().value(QStringLiteral("StartCount")).toString(), QStringLiteral("2"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);
}

TEST_P(TransmittalScreens, received_dates_go_only_to_claims_selected_in_view)
{
    const QDate today = QDate::currentDate();
    for (const char *id : {"3001", "3002", "3003"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id), .transmitted = today});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET PHICReceived = ? WHERE IDNum = '3003'"),
                 QVariantList{QDateTime(QDate(2026, 1, 2), QTime(0, 0))});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TagRefiled = 1 WHERE IDNum = '3002'"));
    frmViewTransmittal &f = ui::single<frmViewTransmittal>();
    f.setViewType(QStringLiteral("Tagging"));
    support::open(f);
    ui::FlexGrid *g = support::child<ui::FlexGrid>(f, QStringLiteral("grdPHICReceived"));
    ASSERT_EQ(g->Rows(), 5); // three claims, then a blank row after the received one
    EXPECT_EQ(g->RowHeight(rowOf(g, QStringLiteral("3003"))), 0);
    support::child<QDateEdit>(f, QStringLiteral("dtpReceived"))->setDate(QDate(2026, 3, 4));
    support::child<QCheckBox>(f, QStringLiteral("chkSelectAll"))->setChecked(true);
    EXPECT_EQ(g->TextMatrix(rowOf(g, QStringLiteral("3003")), 9), QStringLiteral("0"));
    EXPECT_EQ(g->TextMatrix(4, 9), QString()); // the closing blank row is no claim
    support::child<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(column(QStringLiteral("3001"), "PHICReceived").startsWith(QStringLiteral("2026-03-04")));
    EXPECT_EQ(column(QStringLiteral("3002"), "PHICReceived"), QString());
    EXPECT_TRUE(column(QStringLiteral("3002"), "PHICRefiledReceived").startsWith(QStringLiteral("2026-03-04")));
    EXPECT_TRUE(column(QStringLiteral("3003"), "PHICReceived").startsWith(QStringLiteral("2026-01-02")));
}

TEST_P(TransmittalScreens, tb_dots_add_checks_and_generation_with_the_fixed_codes)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("4001B"), .tbDots = true});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("4002B")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("4003B"), .memberNumber = QString(), .tbDots = true});
    transmittalTest::add(cn(),
                         Claim{.idNum = QStringLiteral("4004B"), .transmitted = QDate(2026, 2, 1), .tbDots = true});
    frmTransmittalTBDots &f = ui::single<frmTransmittalTBDots>();
    support::open(f);
    QLineEdit *box = support::child<QLineEdit>(f, QStringLiteral("txtAdmNum"));
    auto add = [&](const char *id) {
        box->setText(QString::fromLatin1(id));
        support::pressEnter(box);
    };
    add("4004B");
    EXPECT_EQ(script.lastText(), QStringLiteral("Patients already transmitted.! 02/01/2026"));
    add("4002B");
    EXPECT_EQ(script.lastText(), QStringLiteral("Record does not belong to TBDots Patient! "));
    add("4003B");
    EXPECT_EQ(script.lastText(), QStringLiteral("You have not yet entered data for member."));
    add("4001B");
    add("4001B");
    EXPECT_EQ(script.lastText(), QStringLiteral("4001B is already in line number 1."));
    support::child<QPushButton>(f, QStringLiteral("cmdGenerate"))->click();
    EXPECT_EQ(column(QStringLiteral("4001B"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("4001B"), "BatchType"), QStringLiteral("O"));
    EXPECT_EQ(column(QStringLiteral("4001B"), "TransmittalNum"), QString());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 1);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.front().value(QStringLiteral("WhatReport")).toInt(), 13);
    EXPECT_EQ(letters.front().value(QStringLiteral("Title")).toString(), QStringLiteral("Transmittal Letter"));
}

// The TB-DOTS run tags a claim only as it was listed or added: one transmitted meanwhile on
// another workstation keeps its transmittal and is named before the letter; with no claim
// left, no letter.
TEST_P(TransmittalScreens, tb_dots_run_leaves_out_a_claim_transmitted_meanwhile_elsewhere)
{
    const QDate today = QDate::currentDate();
    for (const char *id : {"4001B", "4005B", "4006B"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id), .tbDots = true});
    std::vector<QStringList> toldBefore;
    screenRequests::registerScreen(screens::frmView2, [&](const screenRequests::Request &r) {
        letters.push_back(r.properties);
        toldBefore.push_back(script.texts());
        return screenRequests::Result{true, {}};
    });
    frmTransmittalTBDots &f = ui::single<frmTransmittalTBDots>();
    support::open(f);
    QLineEdit *box = support::child<QLineEdit>(f, QStringLiteral("txtAdmNum"));
    for (const char *id : {"4001B", "4005B"}) {
        box->setText(QString::fromLatin1(id));
        support::pressEnter(box);
    }
    const auto other = otherWorkstation();
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    transmittalQueries::tagTransmittal(*other, QStringLiteral("4005B"), QStringLiteral("EMP2"), day, false, 3,
                                       QStringLiteral("T"));
    transmittalQueries::writeNumber(*other, QStringLiteral("4005B"), false, QStringLiteral("W-77"));
    script.clear();
    support::child<QPushButton>(f, QStringLiteral("cmdGenerate"))->click();
    EXPECT_EQ(column(QStringLiteral("4001B"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "BatchType"), QStringLiteral("T"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "TransBatch"), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "UpdateUserID"), QStringLiteral("EMP2"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 1);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(toldBefore.front(), QStringList{QStringLiteral("These claims are left out of this transmittal") +
                                              Meanwhile + QStringLiteral("4005B")});

    // The claim this run tagged stays in the grid and is tagged again by the next run; the one
    // added then, transmitted elsewhere, is left out.
    box->setText(QStringLiteral("4006B"));
    support::pressEnter(box);
    transmittalQueries::tagTransmittal(*other, QStringLiteral("4006B"), QStringLiteral("EMP2"), day, false, 3,
                                       QStringLiteral("T"));
    script.clear();
    support::child<QPushButton>(f, QStringLiteral("cmdGenerate"))->click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("These claims are left out of this transmittal") + Meanwhile +
                                          QStringLiteral("4005B, 4006B")});
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);

    // Another workstation takes 4001B out of the transmittal: no claim is left, and no letter.
    transmittalQueries::untagTransmittal(*other, QStringLiteral("4001B"), false);
    script.clear();
    support::child<QPushButton>(f, QStringLiteral("cmdGenerate"))->click();
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("These claims are left out of this transmittal") + Meanwhile +
                                          QStringLiteral("4001B, 4005B, 4006B")});
}

// The batch screen writes a number only on a claim that still carries the date's tag without a
// number, as it listed it, and names the others.
TEST_P(TransmittalScreens, batch_screen_numbers_only_claims_still_as_listed)
{
    frmTransmittalByBatch &f =
        batchScreenOfToday({QStringLiteral("2003"), QStringLiteral("2004"), QStringLiteral("2005")});
    ui::FlexGrid *open = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList2"));
    ASSERT_EQ(open->Rows(), 4);
    // Meanwhile another workstation numbers 2003 and takes 2004 out of the transmittal.
    const auto other = otherWorkstation();
    transmittalQueries::writeNumber(*other, QStringLiteral("2003"), false, QStringLiteral("W-77"));
    transmittalQueries::untagTransmittal(*other, QStringLiteral("2004"), false);
    f.grdBatch2_Click(2); // number 8
    for (const char *id : {"2003", "2004", "2005"})
        f.grdTransmittalList2_Click(rowOf(open, QString::fromLatin1(id)));
    script.clear();
    f.cmdUpdate_Click();
    EXPECT_EQ(column(QStringLiteral("2005"), "TransmittalNum"), QStringLiteral("8"));
    EXPECT_EQ(column(QStringLiteral("2003"), "TransmittalNum"), QStringLiteral("W-77"));
    EXPECT_EQ(column(QStringLiteral("2004"), "TransmittalNum"), QString());
    EXPECT_EQ(column(QStringLiteral("2004"), "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("These claims get no number") + Meanwhile + QStringLiteral("2003, 2004")});
}

// The TB-DOTS screen's Delete and the batch screen's exclude take a claim off the transmittal
// only while its tags are as the screen listed them: one another workstation has changed since
// keeps that workstation's transmittal, and the clerk is told which claim; the other is taken off.
TEST_P(TransmittalScreens, tb_dots_delete_and_batch_exclude_take_off_only_claims_still_as_listed)
{
    app::hospital().IsAllowDeleteTransmittal = true;
    const QDate today = QDate::currentDate();
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    for (const char *id : {"4001B", "4005B"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id), .transmitted = today, .tbDots = true});
    frmTransmittalTBDots &tbDots = ui::single<frmTransmittalTBDots>();
    support::open(tbDots);
    frmTransmittalByBatch &batch = batchScreenOfToday({});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2005"),
                                     .packageId = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("7"),
                                     .transmitted = today});
    batch.grdBatch_Click(1); // number 7: 2001 and 2005
    ui::FlexGrid *tbGrid = support::child<ui::FlexGrid>(tbDots, QStringLiteral("flexMSHEntry"));
    ui::FlexGrid *chosen = support::child<ui::FlexGrid>(batch, QStringLiteral("grdTransmittalList"));
    ASSERT_NE(rowOf(tbGrid, QStringLiteral("4005B")), 0);
    ASSERT_NE(rowOf(chosen, QStringLiteral("2005")), 0);

    // Another workstation tags 4005B again as an out-patient "T" batch and gives 2005 the number 8.
    const auto other = otherWorkstation();
    transmittalQueries::tagTransmittal(*other, QStringLiteral("4005B"), QStringLiteral("EMP2"), day, false, 3,
                                       QStringLiteral("T"));
    transmittalQueries::writeNumber(*other, QStringLiteral("2005"), false, QStringLiteral("8"));

    const auto refused = [](const char *id) {
        return QStringLiteral("The transmittal of claim %1 was changed or taken off on another workstation after "
                              "you opened it. Nothing was taken off.")
            .arg(QString::fromLatin1(id));
    };
    const auto tbDelete = [&](const char *id) {
        tbGrid->setRow(rowOf(tbGrid, QString::fromLatin1(id)));
        support::child<QPushButton>(tbDots, QStringLiteral("cmdDelete"))->setEnabled(true);
        support::child<QPushButton>(tbDots, QStringLiteral("cmdDelete"))->click();
    };
    script.clear();
    tbDelete("4005B");
    EXPECT_EQ(script.lastText(), refused("4005B"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "BatchType"), QStringLiteral("T"));
    EXPECT_EQ(column(QStringLiteral("4005B"), "TransBatch"), QStringLiteral("3"));
    tbDelete("4001B");
    EXPECT_EQ(column(QStringLiteral("4001B"), "TagTransmittal"), QStringLiteral("0"));

    script.clear();
    batch.grdTransmittalList_Click(rowOf(chosen, QStringLiteral("2005")));
    EXPECT_EQ(script.lastText(), refused("2005"));
    EXPECT_EQ(column(QStringLiteral("2005"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("2005"), "TransmittalNum"), QStringLiteral("8"));
    batch.grdTransmittalList_Click(rowOf(chosen, QStringLiteral("2001")));
    EXPECT_EQ(column(QStringLiteral("2001"), "TagTransmittal"), QStringLiteral("0"));
}

// Another workstation takes off the one claim both batch screens list. This screen's exclusion
// of it is refused, and the list then shows the batch as stored: empty. Its letter is then the
// letter of an empty batch, with no log row.
TEST_P(TransmittalScreens, batch_exclusion_refused_shows_the_batch_as_stored_and_its_letter_counts_none)
{
    app::hospital().IsAllowDeleteTransmittal = true;
    frmTransmittalByBatch &f = batchScreenOfToday({});
    ui::FlexGrid *chosen = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList"));
    ASSERT_NE(rowOf(chosen, QStringLiteral("2001")), 0); // number 7
    const auto other = otherWorkstation();
    transmittalQueries::untagTransmittal(*other, QStringLiteral("2001"), false);

    script.clear();
    f.grdTransmittalList_Click(rowOf(chosen, QStringLiteral("2001")));
    EXPECT_EQ(script.lastText(), QStringLiteral("The transmittal of claim 2001 was changed or taken off on another "
                                                "workstation after you opened it. Nothing was taken off."));
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2001")), 0);
    EXPECT_EQ(chosen->Rows(), 2); // the heading and one blank row

    script.clear();
    f.cmdGenerate_Click();
    EXPECT_EQ(script.texts(), QStringList());
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.back().value(QStringLiteral("StartCount")).toString(), QStringLiteral("0"));
    EXPECT_EQ(letters.back().value(QStringLiteral("PatientType")).toString(), QStringLiteral("0"));
    EXPECT_EQ(letters.back().value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("7"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalRun")), 2);
}

// The batch letter logs, counts and names only the listed claims still in the chosen batch as
// listed; the clerk is told of the others before the letter, and the list is read again. When
// no claim is left there is no letter and no second run row.
TEST_P(TransmittalScreens, batch_letter_leaves_out_claims_taken_off_or_changed_elsewhere)
{
    frmTransmittalByBatch &f = batchScreenOfToday({});
    const QDate today = QDate::currentDate();
    for (const char *id : {"2005B", "2006"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id),
                                         .packageId = QStringLiteral("1"),
                                         .transmittalNum = QStringLiteral("7"),
                                         .transmitted = today});
    f.grdBatch_Click(1); // number 7: 2001, 2005B and 2006
    ui::FlexGrid *chosen = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList"));
    ASSERT_NE(rowOf(chosen, QStringLiteral("2005B")), 0);
    std::vector<QStringList> toldBefore;
    screenRequests::registerScreen(screens::frmView, [&](const screenRequests::Request &r) {
        letters.push_back(r.properties);
        toldBefore.push_back(script.texts());
        return screenRequests::Result{true, {}};
    });
    // Another workstation takes 2001 off the transmittal and gives 2006 the number 8.
    const auto other = otherWorkstation();
    transmittalQueries::untagTransmittal(*other, QStringLiteral("2001"), false);
    transmittalQueries::writeNumber(*other, QStringLiteral("2006"), false, QStringLiteral("8"));

    script.clear();
    support::child<QRadioButton>(f, QStringLiteral("optAll(1)"))->setChecked(true); // in-patients
    f.cmdGenerate_Click();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(toldBefore.front(), QStringList{LeftOutOfLetter + QStringLiteral("2001, 2006")});
    EXPECT_EQ(letters.back().value(QStringLiteral("StartCount")).toString(), QStringLiteral("0"));
    EXPECT_EQ(letters.back().value(QStringLiteral("CaptionName")).toString(), QStringLiteral("OUTPATIENT"));
    EXPECT_EQ(letters.back().value(QStringLiteral("PatientType")).toString(), QStringLiteral("2"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedTransmittalLog")).toString(),
              QStringLiteral("2005B"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalRun")), 2);
    // Read again: only 2005B is still in batch 7.
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2001")), 0);
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2006")), 0);
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2005B")), 1);

    // Generated again with nothing changed, nothing changes on the screen and no one is told.
    script.clear();
    f.cmdGenerate_Click();
    EXPECT_EQ(script.texts(), QStringList());
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2005B")), 1);

    // The last claim is taken off too: no letter, no log row and no second run row.
    transmittalQueries::untagTransmittal(*other, QStringLiteral("2005B"), false);
    script.clear();
    f.cmdGenerate_Click();
    EXPECT_EQ(script.texts(), QStringList{LeftOutOfLetter + QStringLiteral("2005B")});
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalRun")), 5);
}

// Batch 7 (2001) is shown; another workstation takes 2002, the only claim of batch 8, off the
// transmittal. The clerk clicks batch 8: its list is empty, not batch 7's, and its letter counts
// none, with no one told of a claim left out.
TEST_P(TransmittalScreens, a_batch_emptied_elsewhere_shows_empty_when_clicked_and_its_letter_counts_none)
{
    frmTransmittalByBatch &f = batchScreenOfToday({});
    ui::FlexGrid *chosen = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList"));
    ASSERT_EQ(rowOf(chosen, QStringLiteral("2001")), 1);
    transmittalQueries::untagTransmittal(*otherWorkstation(), QStringLiteral("2002"), false);

    clickBatch(f, QStringLiteral("8"));
    EXPECT_EQ(rowOf(chosen, QStringLiteral("2001")), 0);
    expectEmptyListAndItsLetter(f, QStringLiteral("8"));
}

// Another workstation takes 2001, the only claim of the shown batch 7, off the transmittal. The
// letter leaves it out, tells the clerk once and prints nothing; the list read again is empty, and
// the next letter is batch 7's counting none, with nothing told again.
TEST_P(TransmittalScreens, a_letter_that_left_out_the_last_claim_shows_the_batch_empty)
{
    frmTransmittalByBatch &f = batchScreenOfToday({});
    transmittalQueries::untagTransmittal(*otherWorkstation(), QStringLiteral("2001"), false);

    script.clear();
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdGenerate")));
    EXPECT_EQ(script.texts(), QStringList{LeftOutOfLetter + QStringLiteral("2001")});
    EXPECT_TRUE(letters.empty());
    expectEmptyListAndItsLetter(f, QStringLiteral("7"));
}

TEST(QualityObjectiveMonths, run_across_years_and_none_when_the_end_is_earlier)
{
    const auto months = frmGenerateQO::months(QDate(2025, 11, 20), QDate(2026, 2, 3));
    EXPECT_EQ(months, (QList<QDate>{QDate(2025, 11, 1), QDate(2025, 12, 1), QDate(2026, 1, 1), QDate(2026, 2, 1)}));
    EXPECT_TRUE(frmGenerateQO::months(QDate(2025, 12, 1), QDate(2025, 2, 28)).isEmpty());
    EXPECT_EQ(frmGenerateQO::months(QDate(2026, 3, 9), QDate(2026, 3, 1)).size(), 1);
}

TEST_P(TransmittalScreens, quality_objective_holds_one_run_of_the_months_transmittals)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("5001"), .transmitted = QDate(2026, 1, 20)});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("5002"), .transmitted = QDate(2026, 3, 20)});
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbmedQO (IDNum) VALUES ('OLD')"));
    frmGenerateQO &f = ui::single<frmGenerateQO>();
    support::open(f);
    support::child<QDateEdit>(f, QStringLiteral("dtpStartDate"))->setDate(QDate(2026, 1, 1));
    support::child<QDateEdit>(f, QStringLiteral("dtpEndDate"))->setDate(QDate(2026, 1, 31));
    support::child<QPushButton>(f, QStringLiteral("cmdGenerate"))->click();
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbmedQO")), 1);
    // Discharged 01/09/2026, transmitted 01/20/2026: 11 days, within the filing period.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DaysToTransmit FROM Solvanta.tbmedQO")).toInt(), 11);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT WithinFilingPeriod FROM Solvanta.tbmedQO")).toInt(), 1);
    support::child<QPushButton>(f, QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.front().value(QStringLiteral("WhatReport")).toInt(), 51);
}

INSTANTIATE_TEST_SUITE_P(Db, TransmittalScreens, support::backends(), support::backendName);

} // namespace
