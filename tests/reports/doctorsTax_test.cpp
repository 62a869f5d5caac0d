#include "confinement/screens.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"
#include "printedRows.h"
#include "reports/viewers/frmView2.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using printedrows::rows;
using Rows = std::vector<QStringList>;

// The doctors' payment reports print the tax withheld from each payment, the payment less its net,
// in the money columns: the doctors' list keeps the doctor's tax rate beside them, not an amount.
// On the demo hospital, signed in as the demo user; D002 (DR. MIGUEL SALVADOR) withholds at 10.
class DoctorsTax : public printedrows::ViewerTest
{
protected:
    std::function<void(db::Connection &)> fill() const override { return support::rows::addDemoData; }

    // The doctors' list as a payment screen opens it, by name with the claim, its receipt and the
    // day: Add Payment, the amount typed on the first doctor's line, Enter, Save. Answers the line
    // as the list showed it before the save.
    QStringList postOnTheDoctorsList(const QString &idNum, const QString &orNumber, const QDate &paid,
                                     const QString &amount)
    {
        confinement::registerScreens();
        support::MessageScript messages;
        support::ModalScript modal;
        QStringList line;
        modal.then([&](QDialog &list) {
            support::click(support::child<QPushButton>(list, QStringLiteral("cmdAddPayment")));
            auto *editor = support::child<QLineEdit>(list, QStringLiteral("txtDocAmount"));
            support::type(editor, amount);
            support::pressEnter(editor);
            auto *grid = support::child<ui::FlexGrid>(list, QStringLiteral("gridDoctors"));
            for (int col = 0; col < 6; ++col)
                line << grid->TextMatrix(1, col).trimmed();
            support::click(support::child<QPushButton>(list, QStringLiteral("cmdSave")));
        });
        screenRequests::open({screens::frmDoctorListPatient,
                              {{QStringLiteral("IDNumber"), idNum},
                               {QStringLiteral("ORNumber"), orNumber},
                               {QStringLiteral("DatePaid"), paid}}});
        EXPECT_EQ(modal.shownCount(), 1);
        EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
        return line;
    }

    // Report 68 of the kind for May 2024, as the payment summary request sends it.
    QString summary(int kind)
    {
        return printed(68, [kind](frmView &v) {
            v.setReportType(qint16(kind));
            v.setStartDate(QStringLiteral("05/01/2024"));
            v.setEndDate(QStringLiteral("05/31/2024"));
        });
    }
};

TEST_P(DoctorsTax, a_payment_posted_on_the_doctors_list_prints_the_payment_less_its_net_as_its_tax)
{
    // 2024013003, paid by the insurer under OR-2024-13003 on 12 May 2024; D002 is its one doctor.
    // 5,000.00 at 10: net |5,000.00 / 112 x 10 - 5,000.00| = |446.43 - 5,000.00| = 4,553.57. The
    // insurer's cheque covers the claim's 6,762.00 and this fee: 11,762.00.
    for (const char *table : {"Billing.tbBillOPDailyOut", "Billing.tbCashORMaster"})
        cn().Execute(
            QStringLiteral("UPDATE %1 SET Amount = 11762 WHERE RefNum = 'OR-2024-13003'").arg(QLatin1String(table)));
    cn().Execute(
        QStringLiteral("UPDATE Billing.tbCashORMaster SET CheckAmount = 11762 WHERE RefNum = 'OR-2024-13003'"));
    const QStringList line = postOnTheDoctorsList(QStringLiteral("2024013003"), QStringLiteral("OR-2024-13003"),
                                                  QDate(2024, 5, 12), QStringLiteral("5000"));
    ASSERT_EQ(line.size(), 6);
    EXPECT_EQ(line.at(0), QStringLiteral("D002"));
    EXPECT_EQ(line.mid(3), (QStringList{"5000.00", "10", "4553.57"}));

    // May's doctors' payments: 2024013001's demo payment of 3,000.00 (net 2,732.14, 267.86
    // withheld) and the one just posted (446.43 withheld); 714.29 withheld of 8,000.00.
    const Rows detail{
        {"2024013001", "AQUINO, ROBERTO SANTOS", "DR. MIGUEL SALVADOR", "05/10/2024", "3,000.00", "267.86", "2,732.14"},
        {"2024013003", "CASTILLO, DANILO SANTOS", "DR. MIGUEL SALVADOR", "05/12/2024", "5,000.00", "446.43",
         "4,553.57"}};
    const Rows total{{"GRAND TOTAL", "8,000.00", "714.29", "7,285.71"}, {"Count:", "2"}};
    for (int kind : {1, 2, 3}) {
        const QString out = summary(kind);
        EXPECT_EQ(rows(out, QStringLiteral("detail")), detail) << "kind " << kind << '\n' << out.toStdString();
        EXPECT_EQ(rows(out, QStringLiteral("reportFooter")), total) << "kind " << kind;
        if (kind != 1) {
            EXPECT_EQ(rows(out, QStringLiteral("groupFooter1")), (Rows{{"Total", "8,000.00", "714.29", "7,285.71"}}))
                << "kind " << kind;
        }
    }
}

TEST_P(DoctorsTax, the_package_fee_collection_prints_the_payment_less_its_net_as_its_tax)
{
    // The package claims' doctors' payments of May and June 2024, both D002's at 10: 2024013001's
    // 3,000.00 (net 2,732.14) and 2024007002's 4,000.00 (net 3,642.86); 267.86 + 357.14 = 625.00
    // withheld.
    const QString out = printedBy<frmView2>(QStringLiteral("frmView2"), 20, [](frmView2 &v) {
        v.setStartDate(QStringLiteral("05/01/2024"));
        v.setEndDate(QStringLiteral("06/30/2024"));
    });
    EXPECT_EQ(rows(out, QStringLiteral("detail")), (Rows{{"2024013001", "AQUINO, ROBERTO SANTOS", "5", "OR-2024-13001",
                                                          "05/10/2024", "3,000.00", "267.86", "2,732.14"},
                                                         {"2024007002", "REYES, JOSE MAGBANUA", "5", "OR-2024-7002",
                                                          "06/14/2024", "4,000.00", "357.14", "3,642.86"}}))
        << out.toStdString();
    EXPECT_EQ(rows(out, QStringLiteral("groupFooter1")),
              (Rows{{"Total", "7,000.00", "625.00", "6,375.00"}, {"Count:", "2"}}));
}

INSTANTIATE_TEST_SUITE_P(Db, DoctorsTax, support::backends(), support::backendName);

} // namespace
