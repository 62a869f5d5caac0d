#include "staleSave.h"

#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmViewTransmittal.h"
#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace stalesave {

namespace {

// B's transmittal report lists today's transmitted claims; A's batch screen gives 2026002004,
// the one without a number, the day's number 7; B deletes 2026002004 from the transmittal. B is
// told, and the claim stays transmitted under A's number.
class TransmittalDelete final : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        m_form = &ui::single<frmTransmittalReport>();
        support::open(*m_form); // today's transmitted claims
        ASSERT_GT(m_form->SearchFromList(Claim), 0);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransmittalNum = '7' WHERE IDNum = ?"),
                       {Claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        m_form->grid()->setRow(m_form->SearchFromList(Claim));
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdDelete")));
    }
    void check(Desk &desk) override
    {
        EXPECT_TRUE(
            desk.messages.contains(QStringLiteral("The transmittal of claim 2026002004 was changed or taken off on "
                                                  "another workstation after you opened it. Nothing was "
                                                  "taken off.")))
            << desk.messages.texts().join(QLatin1Char('|')).toStdString();
        const db::Recordset r = desk.a.Open(
            QStringLiteral(
                "SELECT TagTransmittal, TransDate, TransmittalNum FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
            {Claim});
        EXPECT_EQ(db::toInt(r.value(0, 0)), 1);
        EXPECT_EQ(db::toDate(r.value(0, 1)), desk.a.serverNow().date());
        EXPECT_EQ(db::Recordset::toText(r.value(0, 2)), QStringLiteral("7"));
        EXPECT_GT(m_form->SearchFromList(Claim), 0) << "the list loads again and still shows it";
        m_form->close();
    }

private:
    const QString Claim = QStringLiteral("2026002004");
    frmTransmittalReport *m_form = nullptr;
};

// ---- the insurer's received date by batch ------------------------------------------------------

// B's "PHIC Received" list of the first membership type's claims transmitted `daysAgo` days ago
// (today's: 2026002001 to 2026002004 and 202604001B, none received; 30 days ago: 2026003001, received
// 20 days ago, and the refiled 2026003002, whose refiling is not received yet). A stores received
// dates meanwhile as A's own list's Save does; B picks claims and saves 03/04/2026.
class ReceivedByBatch : public Meeting
{
public:
    ReceivedByBatch(int daysAgo, bool showReceived) : m_daysAgo(daysAgo), m_showReceived(showReceived) {}

    void openOnB(Desk &desk) override
    {
        m_form = &ui::single<frmViewTransmittal>();
        m_form->setViewType(QStringLiteral("Tagging"));
        support::open(*m_form);
        support::child<QDateEdit>(*m_form, QStringLiteral("dtpDate3"))
            ->setDate(desk.b.serverNow().date().addDays(-m_daysAgo));
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdSearch3")));
        if (m_showReceived)
            support::click(support::child<QCheckBox>(*m_form, QStringLiteral("chkShow")));
        desk.messages.clear();
    }

protected:
    static const QDate &onA()
    {
        static const QDate date(2026, 1, 2);
        return date;
    }
    static const QDate &onB()
    {
        static const QDate date(2026, 3, 4);
        return date;
    }
    int rowOf(const char *idNum) const
    {
        ui::FlexGrid *g = support::child<ui::FlexGrid>(*m_form, QStringLiteral("grdPHICReceived"));
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1).trimmed() == QLatin1String(idNum))
                return r;
        return -1;
    }
    // B clicks the claims' rows (none: B saves what is selected, nothing), picks 03/04/2026, saves.
    void pickAndSave(std::initializer_list<const char *> ids)
    {
        for (const char *id : ids) {
            ASSERT_GT(rowOf(id), 0) << id;
            m_form->grdPHICReceived_Click(rowOf(id));
        }
        saveOnB();
    }
    void saveOnB()
    {
        support::child<QDateEdit>(*m_form, QStringLiteral("dtpReceived"))->setDate(onB());
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdSave")));
    }
    static QDate received(Desk &desk, const char *idNum, bool refiled = false)
    {
        return db::toDate(
            desk.b
                .Open(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?")
                          .arg(refiled ? QStringLiteral("PHICRefiledReceived") : QStringLiteral("PHICReceived")),
                      {QString::fromLatin1(idNum)})
                .value(0, 0));
    }
    static QString notDated(const char *idNum) { return transmittal::notDatedMessage({QString::fromLatin1(idNum)}); }

    int m_daysAgo;
    bool m_showReceived;
    frmViewTransmittal *m_form = nullptr;
};

// A dates 2026002001 on 01/02/2026; B's list showed it without a date, and B picks it and 2026002002:
// 2026002001 keeps A's date and B is told, 2026002002 is dated 03/04/2026.
class ReceivedDatedMeanwhile final : public ReceivedByBatch
{
public:
    ReceivedDatedMeanwhile() : ReceivedByBatch(0, false) {}
    void saveOnA(Desk &desk) override
    {
        transmittalQueries::setReceived(desk.a, QStringLiteral("2026002001"), false, onA());
    }
    void changeAndSaveOnB(Desk &) override { pickAndSave({"2026002001", "2026002002"}); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{notDated("2026002001")});
        EXPECT_EQ(received(desk, "2026002001"), onA());
        EXPECT_EQ(received(desk, "2026002002"), onB());
        m_form->close();
    }
};

// The refiled 2026003002's refiling received on 01/02/2026 by A; B's "Select All" and Save of the
// list, which showed it without one, leaves A's date and tells B; 2026003001, hidden as received,
// keeps its date.
class ReceivedSelectAll final : public ReceivedByBatch
{
public:
    ReceivedSelectAll() : ReceivedByBatch(30, false) {}
    void saveOnA(Desk &desk) override
    {
        transmittalQueries::setReceived(desk.a, QStringLiteral("2026003002"), true, onA());
    }
    void changeAndSaveOnB(Desk &desk) override
    {
        m_firstReceived = received(desk, "2026003001");
        support::click(support::child<QCheckBox>(*m_form, QStringLiteral("chkSelectAll")));
        saveOnB();
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{notDated("2026003002")});
        EXPECT_EQ(received(desk, "2026003002", true), onA());
        EXPECT_EQ(received(desk, "2026003002"), QDate());
        EXPECT_EQ(received(desk, "2026003001"), m_firstReceived);
        m_form->close();
    }

private:
    QDate m_firstReceived;
};

// A dates 2026003001 again with the date it holds; B, whose list shows the received claims,
// re-dates it: stored.
class ReceivedSameDate final : public ReceivedByBatch
{
public:
    ReceivedSameDate() : ReceivedByBatch(30, true) {}
    void saveOnA(Desk &desk) override
    {
        transmittalQueries::setReceived(desk.a, QStringLiteral("2026003001"), false, received(desk, "2026003001"));
    }
    void changeAndSaveOnB(Desk &) override { pickAndSave({"2026003001"}); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_EQ(received(desk, "2026003001"), onB());
        m_form->close();
    }
};

// A dates 2026002003; B saves with no claim picked: nothing is written, A's date stands.
class ReceivedUntouched final : public ReceivedByBatch
{
public:
    ReceivedUntouched() : ReceivedByBatch(0, false) {}
    void saveOnA(Desk &desk) override
    {
        transmittalQueries::setReceived(desk.a, QStringLiteral("2026002003"), false, onA());
    }
    void changeAndSaveOnB(Desk &) override { pickAndSave({}); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_EQ(received(desk, "2026002003"), onA());
        EXPECT_EQ(received(desk, "2026002004"), QDate());
        m_form->close();
    }
};

} // namespace

std::vector<Case> transmittalCases()
{
    return {
        {"transmittal report: a claim deleted from the transmittal",
         [] { return std::make_unique<TransmittalDelete>(); }},
        {"received date by batch: untouched Save", [] { return std::make_unique<ReceivedUntouched>(); }},
        {"received date by batch: the same date stored", [] { return std::make_unique<ReceivedSameDate>(); }},
        {"received date by batch: a claim dated meanwhile", [] { return std::make_unique<ReceivedDatedMeanwhile>(); }},
        {"received date by batch: a refiling dated meanwhile, Select All",
         [] { return std::make_unique<ReceivedSelectAll>(); }},
    };
}

} // namespace stalesave
