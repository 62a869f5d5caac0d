// Insurer payments by receipt on the large-data tool's database (computed claims, receipts and
// payments). With 4,999 payments on one receipt: posting the 5,000th through the batch entry's save
// (its checks, the payment and its split in one transaction, the list reload, the total and what
// is left of the receipt; limit 300 ms), and the receipt's list of 5,000 loading as the receipt is
// accepted (limit 0.5 s). Then a remittance of 5,000 claims posted without the screen, each payment
// and its split in one transaction as the save writes them, what is left of the receipt read with
// the receipt locked (limit 60 s), and the part of it spent committing. Runs on the embedded
// database, and on PostgreSQL too when SOLVANTA_TEST_PG names a server (a scratch database is
// created there and dropped afterwards).
//   bench_payments [payments]      (offscreen unless QT_QPA_PLATFORM is set)

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/paymentQueries.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/components/receipts.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench_payments {

bool slow = false;

// Wall time, which the limits are for, and the processor time of the run beside it: on a
// loaded machine the two part, and the second shows what the work itself costs.
struct Timing
{
    qint64 ms = 0;
    qint64 cpuMs = 0;
};

class Stopwatch
{
public:
    Stopwatch() : m_cpu(cpuNs()) { m_wall.start(); }
    Timing elapsed() const { return {m_wall.elapsed(), (cpuNs() - m_cpu) / 1000000}; }

private:
    static qint64 cpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    QElapsedTimer m_wall;
    qint64 m_cpu;
};

void report(const QString &step, Timing t, qint64 limit)
{
    std::printf("%-60s %7lld ms  (limit %lld ms, processor %lld ms) %s\n", qPrintable(step),
                static_cast<long long>(t.ms), static_cast<long long>(limit), static_cast<long long>(t.cpuMs),
                t.ms <= limit ? "ok" : "SLOW");
    slow = slow || t.ms > limit;
}

void pressEnter(QWidget *box)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &up);
    QApplication::processEvents();
}

template<class T> T *child(QWidget &screen, const char *name)
{
    return screen.findChild<T *>(QString::fromLatin1(name));
}

// Opens the batch entry and accepts the receipt (Yes to the confirmation); answers the time of
// the acceptance, which loads the receipt's list.
Timing acceptReceipt(frmPaymentBatchEntry &screen, const QString &orNumber)
{
    screen.show();
    QApplication::processEvents();
    child<QLineEdit>(screen, "txtPayment")->setText(orNumber);
    Stopwatch t;
    child<QPushButton>(screen, "cmdOK")->click();
    QApplication::processEvents();
    return t.elapsed();
}

// The claim's computed shares as its split, and 2 % tax.
struct Split
{
    QString idNum;
    double part[4] = {};
    double tax = 0;
};

std::vector<Split> unpaidClaims(db::Connection &cn, int count)
{
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT a.IDNum, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR
          FROM Solvanta.tbMedActual a
         WHERE NOT EXISTS (SELECT 1 FROM Solvanta.tbMedPayment y WHERE y.IDNum = a.IDNum)
         ORDER BY a.IDNum LIMIT %1)")
                                        .arg(count));
    std::vector<Split> out;
    for (const QVariantList &v : r.rows()) {
        Split s;
        s.idNum = db::Recordset::toText(v.at(0));
        double gross = 0;
        for (int k = 0; k < 4; ++k)
            gross += (s.part[k] = db::toDouble(v.at(k + 1)));
        s.tax = qRound64(gross * 2.0) / 100.0;
        out.push_back(s);
    }
    return out;
}

// The benchmark on one database; answers 1 when a step was over its limit or the claims fell short.
int run(const char *name, const db::Config &config, qint64 payments)
{
    slow = false;
    std::printf("%s\n", name);
    db::Connection cn(&database::procedures());
    cn.open(config);
    db::migrate(cn, database::migrations());
    QElapsedTimer t;
    t.start();
    // Computed claims for both receipts: five in six confinements have a claim.
    largedata::Options options;
    options.amounts = true;
    options.confinements = 2 * payments * 6 / 5 + payments / 10 + 10;
    options.patients = qMax<qint64>(1, options.confinements * 2 / 3);
    largedata::fill(cn, options);
    // The batch's receipt with all its payments but the last, and room for that one; the
    // remittance's receipt, holding all of its 5,000 payments.
    largedata::PaymentOptions batch;
    batch.paymentsPerReceipt = payments - 1;
    batch.spare = 1000000;
    largedata::fillPayments(cn, batch);
    largedata::PaymentOptions remittance;
    remittance.firstReceipt = batch.firstReceipt + 1;
    remittance.paymentsPerReceipt = 0;
    remittance.spare = 1.0e9;
    largedata::fillPayments(cn, remittance);
    const QString batchOR = largedata::receiptNumber(batch, 0);
    const QString remittanceOR = largedata::receiptNumber(remittance, 0);
    std::printf("generate claims and %lld payments on %s: %lld ms\n", static_cast<long long>(payments - 1),
                qPrintable(batchOR), static_cast<long long>(t.restart()));

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    app::run().UserValidated = true;
    ClaimInfo::instance().Connect(cn);
    PatientLib::clsPatient::instance().Connect(cn);
    ui::setMessageHandler([](const ui::Message &) { return ui::Answer::Yes; });
    ui::setModalHandler([](QDialog &) {});
    const std::vector<Split> next = unpaidClaims(cn, int(payments) + 1);
    if (next.size() < size_t(payments) + 1) {
        std::fprintf(stderr, "too few computed claims without a payment\n");
        return 1;
    }

    {
        frmPaymentBatchEntry screen;
        screen.resize(980, 720);
        const Timing accept = acceptReceipt(screen, batchOR);
        auto *list = child<ui::FlexGrid>(screen, "flexMSHList");
        std::printf("accept the receipt (%d payments listed): %lld ms (processor %lld ms)\n", list->Rows() - 1,
                    static_cast<long long>(accept.ms), static_cast<long long>(accept.cpuMs));
        const Split &claim = next.front();
        child<QLineEdit>(screen, "txtSearch")->setText(claim.idNum);
        pressEnter(child<QLineEdit>(screen, "txtSearch"));
        const char *boxes[] = {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"};
        for (int k = 0; k < 4; ++k)
            child<QLineEdit>(screen, boxes[k])->setText(QString::number(claim.part[k], 'f', 2));
        child<QLineEdit>(screen, "txtTax")->setText(QString::number(claim.tax, 'f', 2));
        pressEnter(child<QLineEdit>(screen, "txtTax"));
        Stopwatch saving;
        child<QPushButton>(screen, "cmdSave")->click();
        QApplication::processEvents();
        const Timing save = saving.elapsed();
        const int posted = db::toInt(
            cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPayment WHERE ORNumber = ?"), {batchOR})
                .value(0, 0));
        report(QStringLiteral("post payment %1 of the receipt (%2 listed)").arg(posted).arg(list->Rows() - 1), save,
               300);
        screen.hide();
    }
    {
        frmPaymentBatchEntry screen;
        screen.resize(980, 720);
        const Timing accept = acceptReceipt(screen, batchOR);
        report(QStringLiteral("the receipt's list of %1 payments loads")
                   .arg(child<ui::FlexGrid>(screen, "flexMSHList")->Rows() - 1),
               accept, 500);
        screen.hide();
    }

    // The remittance: the receipt checked once, then each claim's payment and split as the save
    // writes them, one transaction each.
    Stopwatch posting;
    mdlMembers::ValidateORNumber(remittanceOR);
    const values::Money receipt = values::Money::fromVariant(mdlMembers::state().checkedReceiptAmount);
    const QString employee = app::session().EmployeeCode();
    const QDate paid(2024, 6, 14);
    int posted = 0;
    qint64 commitNs = 0;
    for (size_t i = 1; i < next.size(); ++i) {
        const Split &s = next[i];
        db::Transaction tx(cn);
        if (paymentQueries::orExists(cn, s.idNum, remittanceOR))
            continue;
        const double gross = s.part[0] + s.part[1] + s.part[2] + s.part[3];
        if (values::Money::fromDouble(gross - s.tax) > receipts::receiptLeft(cn, remittanceOR, receipt))
            continue;
        const int order = ClaimInfo::instance().Payments().Add(s.idNum, gross - s.tax, paid, remittanceOR, employee);
        if (!modTemp::UpdatePaymentRoomDrugOthers(s.idNum, remittanceOR, s.part[0], s.part[1], s.part[2], s.part[3],
                                                  s.tax, paid.toString(QStringLiteral("MM/dd/yyyy")), employee,
                                                  QString::number(order), QString())
                 .isEmpty())
            continue;
        QElapsedTimer committing;
        committing.start();
        tx.commit();
        commitNs += committing.nsecsElapsed();
        ++posted;
    }
    report(QStringLiteral("post a remittance of %1 claims without the screen").arg(posted), posting.elapsed(), 60000);
    // The commits wait on the disk (each is made durable); the rest is the work itself.
    std::printf("  of which the %d commits: %lld ms\n", posted, static_cast<long long>(commitNs / 1000000));
    ui::setMessageHandler({});
    ui::setModalHandler({});
    app::setSession(nullptr);
    return slow ? 1 : 0;
}

} // namespace bench_payments

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const qint64 payments = argc > 1 ? qMax<qint64>(2, QString::fromLocal8Bit(argv[1]).toLongLong()) : 5000;
    int result = 0;
    largedata::onEachDatabase([&](const char *name, const db::Config &config) {
        result = std::max(result, bench_payments::run(name, config, payments));
    });
    return result;
}
