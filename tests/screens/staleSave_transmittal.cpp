#include "staleSave.h"

#include "transmittal/frmTransmittalReport.h"

#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <QDate>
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

} // namespace

std::vector<Case> transmittalCases()
{
    return {{"transmittal report: a claim deleted from the transmittal",
             [] { return std::make_unique<TransmittalDelete>(); }}};
}

} // namespace stalesave
