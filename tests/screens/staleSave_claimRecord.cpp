#include "staleSave.h"

#include "entry/frmEntry.h"
#include "platform/db/recordset.h"
#include "support/screens.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace stalesave {

namespace {

// 2010006001 on its entry screen. A, at the payment desk, marks it denied and refunded on 06/14/2024;
// B, whose entry screen was open before, changes the patient's street and saves. Both stand: the
// entry screen shows neither mark and does not write them back.
class EntryAddress : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        frmEntry::setIdNum(Claim);
        m_form = std::make_unique<frmEntry>();
        support::open(*m_form);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isDenied = 1, isRefunded = 1, RefundDate = ? "
                                      "WHERE IDNum = ?"),
                       QVariantList{QDateTime(Refunded, QTime(0, 0)), Claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        support::child<QLineEdit>(*m_form, QStringLiteral("txtPatInfo(3)"))->setText(Street);
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        const db::Recordset r = desk.b.Open(QStringLiteral("SELECT Street, isDenied, isRefunded, RefundDate "
                                                           "FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                            QVariantList{Claim});
        EXPECT_EQ(r.text(QStringLiteral("Street")), Street);
        EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isDenied"))), 1);
        EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isRefunded"))), 1);
        EXPECT_EQ(db::toDate(r.Fields(QStringLiteral("RefundDate"))), Refunded);
        m_form.reset();
    }

private:
    const QString Claim = QStringLiteral("2010006001");
    const QString Street = QStringLiteral("27 MABINI ST.");
    const QDate Refunded{2024, 6, 14};
    std::unique_ptr<frmEntry> m_form;
};

} // namespace

std::vector<Case> claimRecordCases()
{
    return {{"claim record", [] { return std::make_unique<EntryAddress>(); }}};
}

} // namespace stalesave
