#include "claimSteps.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "registration.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Every screen exists once and its controls outlive a closing, so each opening must start afresh: a
// clerk who opens a screen on one record, overtypes its boxes, ticks its boxes and options and closes
// it unsaved, then opens it on another record, sees what a first opening on that record shows.
namespace {

// Controls nothing of an earlier opening can stay in, left out of the comparison.
struct Exempt
{
    const char *screen;  // the screen's class; "*" every screen
    const char *control; // the control's name; "name*" every name that begins so
};
const Exempt exemptControls[] = {
    // grid cell editors: each showing over a cell fills them from the cell
    {"*", "editor"},                           // a ui::GridEntry's own
    {"frmDoctorType", "txtEntry"},             // over the doctors' order
    {"frmDoctorListPatient", "txtDocAmount"},  // over the doctors' amounts
    {"frmDoctorServices", "txtDate(*"},        // over each doctor's dates of service
    {"frmManualComputation", "txtPHICAmount"}, // over the allocation
    {"frmPHICAmountNew", "txtEntry"},          // over the distribution
    {"frmPHICAmount", "txtEntry"},             // over the distribution
    {"frmOverMedication", "txtEntry"},         // over the medication lines
    {"frmOverMedicationNew", "txtEntry"},      // over the medication lines
    // the read-only "0.00" mask boxes over the insurer cells, which nothing types into
    {"*", "txtHidePackage(*"},
    // hidden for good, and nothing reads it
    {"frmOverMedication", "chkAutoUpdate"},
    {"frmOverMedicationNew", "chkAutoUpdate"},
};

bool exempt(const QWidget &w)
{
    const QString screen = QString::fromLatin1(w.window()->metaObject()->className());
    for (const Exempt &e : exemptControls) {
        const QString control = QString::fromLatin1(e.control);
        const bool named = control.endsWith(QLatin1Char('*')) ? w.objectName().startsWith(control.chopped(1))
                                                              : w.objectName() == control;
        if ((qstrcmp(e.screen, "*") == 0 || screen == QLatin1String(e.screen)) && named)
            return true;
    }
    return false;
}

// A control's place on its screen, the same on every instance of the screen.
QString placeOf(const QWidget &w, const QWidget &form)
{
    QStringList path;
    for (const QObject *o = &w; o && o != &form; o = o->parent()) {
        QString step = o->objectName();
        if (step.isEmpty()) {
            int index = 0;
            if (const QObject *parent = o->parent())
                for (const QObject *sibling : parent->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->objectName().isEmpty() && sibling->metaObject() == o->metaObject())
                        ++index;
                }
            step = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') + QString::number(index);
        }
        path.prepend(step);
    }
    return path.join(QLatin1Char('/'));
}

using Snapshot = std::map<QString, QString>;

Snapshot snapshot(const QWidget &form)
{
    Snapshot s;
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (!exempt(*w) && w->window() == &form)
            s[placeOf(*w, form)] = screenstest::shownText(*w);
    return s;
}

// A clerk's hand on every box: types over each box that takes typing, picks another entry of each
// list, and ticks each box and option (the last option of a group stays chosen). A control the clerk
// cannot reach at the moment (hidden or disabled) is written as the screen itself would write it.
void overtypeEverything(QWidget &form)
{
    const QString typed = QStringLiteral("9876");
    const auto reachable = [](const QWidget *w) { return w->isVisible() && w->isEnabled(); };
    QList<QPointer<QWidget>> controls;
    for (QWidget *w : form.findChildren<QWidget *>())
        controls << w;
    for (QWidget *w : controls) {
        if (!w || exempt(*w) || w->window() != &form) // gone with an earlier click, or a pop-up
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->isReadOnly()) // shows what the screen writes: compared, never typed into
                continue;
            if (reachable(e)) {
                e->selectAll();
                support::type(e, typed);
            } else {
                e->setText(typed);
            }
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            if (!t->isReadOnly())
                t->setPlainText(typed);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            if (!p->isReadOnly())
                p->setPlainText(typed);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (c->count() > 1)
                c->setCurrentIndex(c->currentIndex() == c->count() - 1 ? 0 : c->count() - 1);
            if (c->isEditable())
                c->setEditText(typed);
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) {
            d->setDate(d->date().addDays(-3));
        } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
            s->setValue(s->value() == s->maximum() ? s->minimum() : s->value() + 1);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (!(qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) || b->isChecked())
                continue;
            if (reachable(b))
                support::click(b);
            else
                b->setChecked(true);
        }
        QApplication::processEvents();
    }
}

// One screen another subsystem opens per claim, receipt or record, with what its opener hands it for
// the first record and for the other.
struct Case
{
    screens::Name screen;
    QVariantMap first, other;
};

QVariantMap claim(const char *idNum)
{
    return {{QStringLiteral("IdNum"), QString::fromLatin1(idNum)}};
}

using Grids = std::vector<std::unique_ptr<ui::GridEntry>>;

// A claim and the entry screen's doctors' grid as it hands it over (code and name of the first line),
// kept in `grids` for the test's length.
QVariantMap doctorsOf(Grids &grids, const char *idNum, const QStringList &firstLine)
{
    auto &grid = grids.emplace_back(std::make_unique<ui::GridEntry>());
    grid->setCols(8);
    grid->setRows(11);
    for (int c = 0; c < firstLine.size(); ++c)
        grid->setCellText(1, c + 1, firstLine[c]);
    QVariantMap properties = claim(idNum);
    properties.insert(QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject *>(grid.get()));
    return properties;
}

QList<Case> cases(Grids &grids)
{
    const QString inpatient = QStringLiteral("INPATIENT");
    return {
        // computation
        {screens::frmMedComputationACR, claim("2024001001"), claim("2024001002")},
        {screens::frmMedComputationNew, claim("2011011001"), claim("2011011002")},
        {screens::frmMedComputation, claim("2008021001"), claim("2008021002")},
        {screens::frmMedComputationOPACR, claim("2024010001B"), claim("2024010002B")},
        {screens::frmMedComputationOPNew, claim("2009020001B"), claim("2009020002B")},
        {screens::frmMedComputationOP, claim("2008022001B"), claim("2008022002B")},
        // entry
        {screens::frmEntryACR, claim("2024000302"), claim("2024013002")},
        {screens::frmEntry, claim("2010006001"), claim("2010006002")},
        {screens::frmOldEntry, claim("2007012001"), claim("2007012002")},
        {screens::frmDirect, claim("NEW"), claim("2026040007D")},
        // confinement
        {screens::frmDiagnosis, claim("2024000302"), claim("2024013002")},
        {screens::frmProcedures, claim("2024000302"), claim("2024013002")},
        {screens::frmDoctorType, claim("2024000302"), claim("2024013002")},
        {screens::frmMaternity, claim("2024000302"), claim("2024013002")},
        {screens::frmListOtherHospital, claim("2011011001"), claim("2011011002")},
        {screens::frmPatientAccount,
         {{QStringLiteral("HospNum"), QStringLiteral("100007")}},
         {{QStringLiteral("HospNum"), QStringLiteral("213002")}}},
        // the entry screen hands over its doctors' grid: the first claim's surgeon, the other's none
        {screens::frmDoctorServices, doctorsOf(grids, "2024000302", {"D002", "SALVADOR, MIGUEL C."}),
         doctorsOf(grids, "2024013002", {})},
        {screens::frmDoctorListPatient,
         {{QStringLiteral("IDNumber"), QStringLiteral("2024000302")},
          {QStringLiteral("ORNumber"), QStringLiteral("OR-0240320")},
          {QStringLiteral("DatePaid"), QDate(2024, 3, 20)}},
         {{QStringLiteral("IDNumber"), QStringLiteral("2010000201")},
          {QStringLiteral("ORNumber"), QStringLiteral("OR2024-0101")},
          {QStringLiteral("DatePaid"), QDate(2024, 5, 6)}}},
        // reference
        {screens::frmManualComputation,
         {{QStringLiteral("IdNum"), QStringLiteral("2024001001")}, {QStringLiteral("PatientType"), inpatient}},
         {{QStringLiteral("IdNum"), QStringLiteral("2024001002")}, {QStringLiteral("PatientType"), inpatient}}},
        {screens::frmPHICAmountNew, claim("2024001001"), claim("2024001002")},
        {screens::frmPHICAmount, claim("2008021001"), claim("2008021002")},
        // slashing
        {screens::frmSlashingNew, claim("2024001001"), claim("2024001002")},
        {screens::frmSlashing, claim("2024001001"), claim("2024001002")},
        {screens::frmNewSlashing, claim("2024001001"), claim("2024001002")},
        {screens::frmSlashingInfo, claim("2024001001"), claim("2024001002")},
        {screens::frmOverMedication, claim("2024001001"), claim("2024001002")},
        {screens::frmOverMedicationNew, claim("2024001001"), claim("2024001002")},
        // payments
        {screens::frmPaymentList, claim("2024000302"), claim("2024013002")},
        {screens::frmPayment,
         {{QStringLiteral("EntryMode"), 2},
          {QStringLiteral("IdNum"), QStringLiteral("2024000302")},
          {QStringLiteral("Payment"), 14700.0},
          {QStringLiteral("ORNumber"), QStringLiteral("OR2024-0101")},
          {QStringLiteral("DatePaid"), QDate(2024, 5, 6)},
          {QStringLiteral("PaymentOrder"), QStringLiteral("1")}},
         {{QStringLiteral("EntryMode"), 1},
          {QStringLiteral("IdNum"), QStringLiteral("2024013002")},
          {QStringLiteral("Payment"), 0.0},
          {QStringLiteral("DatePaid"), QDate::currentDate()}}},
        {screens::frmReason, claim("2010000201"), claim("2024000302")},
        {screens::frmPHICReceived, claim("2024000302"), claim("2008000101")},
        {screens::frmDeferredClaims, claim("2010000201"), claim("2024000302")},
        {screens::frmDenied,
         {{QStringLiteral("IdNum"), QStringLiteral("2010000201")},
          {QStringLiteral("PatientName"), QStringLiteral("A")}},
         {{QStringLiteral("IdNum"), QStringLiteral("2024013002")},
          {QStringLiteral("PatientName"), QStringLiteral("B")}}},
        // claim forms
        {screens::frmClaimForm3, claim("2024000302"), claim("2024013002")},
    };
}

class FreshOpening : public screenstest::DemoDesk
{
protected:
    void SetUp() override
    {
        screenstest::DemoDesk::SetUp();
        if (IsSkipped())
            return;
        program::registerScreens();               // every subsystem's screens, as the program registers them at start
        messages.setDefaultYesNo(ui::Answer::No); // nothing is saved on the way
        messages.answerQuestionsBeginning(QStringLiteral("Are you sure to exit this window?"), ui::Answer::Yes);
    }

    // Opens the screen by name; `atScreen` runs while it stands open, then it closes unsaved. A
    // screen it opens meanwhile is closed at once.
    void open(const Case &c, const QVariantMap &properties, const std::function<void(QDialog &)> &atScreen)
    {
        int depth = 0;
        QPointer<QDialog> shown;
        ui::setModalHandler([&](QDialog &form) {
            if (depth > 0)
                return;
            ++depth;
            shown = &form;
            QApplication::processEvents();
            atScreen(form);
            --depth;
        });
        screenRequests::open({c.screen, properties, true});
        ui::setModalHandler({});
        EXPECT_FALSE(shown && shown->isVisible()) << c.screen.latin1() << " stayed open";
    }
};

TEST_P(FreshOpening, a_screen_opened_on_another_record_shows_nothing_of_the_first)
{
    QStringList kept;
    Grids grids;
    for (const Case &c : cases(grids)) {
        ui::releaseScreens(); // the screen as the program makes it, never opened
        Snapshot fresh, again;
        bool firstShown = false;
        open(c, c.other, [&](QDialog &form) { fresh = snapshot(form); });
        open(c, c.first, [&](QDialog &form) {
            firstShown = true;
            overtypeEverything(form);
        });
        const QTime before = QTime::currentTime();
        open(c, c.other, [&](QDialog &form) { again = snapshot(form); });
        const QTime after = QTime::currentTime();
        // A time box each opening sets to the clock shows the time of this opening, which may be a
        // minute past the first one's.
        const auto clockTime = [&](const QString &value) {
            const QTime t = QTime::fromString(value, QStringLiteral("HH:mm"));
            return t.isValid() && t >= QTime(before.hour(), before.minute()) &&
                   t <= QTime(after.hour(), after.minute());
        };
        EXPECT_TRUE(firstShown && !fresh.empty()) << c.screen.latin1() << " did not open";
        for (const auto &[place, value] : again) {
            const auto it = fresh.find(place);
            if (it != fresh.end() && it->second != value && !clockTime(value))
                kept << c.screen.text() + QLatin1Char(' ') + place + QStringLiteral(": \"") + value +
                            QStringLiteral("\", afresh \"") + it->second + QLatin1Char('"');
        }
    }
    EXPECT_TRUE(kept.isEmpty()) << kept.size() << " controls keep an earlier opening:\n"
                                << kept.join(QLatin1Char('\n')).toStdString();
}

// The refund panel of a claim without a refund, after the payment list of a refunded claim (voucher
// CV-24-118, debit memo DM-0412): Activate and Refunded show the panel empty, and Save records a
// refund of 0.00 with no voucher, no debit memo and no doctor's part on that claim alone.
TEST_P(FreshOpening, a_refund_saved_after_another_claims_payment_list_stores_nothing_of_it)
{
    const Case list{screens::frmPaymentList, claim("2024000302"), claim("2024013002")};
    const auto stored = [this](const char *idNum) {
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT isRefunded, RefundDate, TotalRefunded, VoucherNum, DebitMemo, DoctorRefunded, "
                           "isDenied FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
            QVariantList{QString::fromLatin1(idNum)});
        EXPECT_FALSE(r.Eof()) << idNum;
        QStringList row;
        for (int c = 0; c < 7; ++c) {
            const QVariant v = r.value(0, c);
            if (c == 0 || c == 6) // a flag, Null when never set
                row << QString::number(int(db::toDouble(v)));
            else if (c == 1)
                row << db::toDateTime(v).date().toString(Qt::ISODate);
            else if (c == 2 || c == 5)
                row << QString::number(db::toDouble(v), 'f', 2);
            else
                row << db::Recordset::toText(v).trimmed();
        }
        return row.join(QStringLiteral(" / ")).toStdString();
    };
    const std::string firstRefund = stored("2024000302");
    QStringList first;
    open(list, list.first, [&](QDialog &form) {
        for (const char *name : {"txtVoucherNum", "txtDebitMemo"})
            first << support::child<QLineEdit>(form, QString::fromLatin1(name))->text();
    });
    ASSERT_EQ(first.join(QStringLiteral(" / ")).toStdString(), "CV-24-118 / DM-0412");

    QStringList panel;
    bool panelShown = false;
    open(list, list.other, [&](QDialog &form) {
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdActivate")));
        support::click(support::child<QCheckBox>(form, QStringLiteral("chkRefund")));
        panelShown = support::child<QWidget>(form, QStringLiteral("picRefunded"))->isVisible();
        for (const char *name : {"txtRefund", "txtVoucherNum", "txtDebitMemo", "txtDoctorRefunded"})
            panel << support::child<QLineEdit>(form, QString::fromLatin1(name))->text();
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdSaveRefunded")));
    });
    EXPECT_TRUE(panelShown);
    // "Amount Refunded ", "Voucher Number", "Debit Memo Number", "Doctor Refunded "
    EXPECT_EQ(panel.join(QStringLiteral(" / ")).toStdString(), "0.00 /  /  / ");

    // refunded today, nothing refunded, no voucher, no debit memo, no doctor's part; the Refunded tick
    // took off the Denied tick
    EXPECT_EQ(stored("2024013002"),
              "1 / " + QDate::currentDate().toString(Qt::ISODate).toStdString() + " / 0.00 /  /  / 0.00 / 0");
    // the first claim's refund as it was
    EXPECT_EQ(stored("2024000302"), firstRefund);
}

INSTANTIATE_TEST_SUITE_P(Db, FreshOpening, support::backends(), support::backendName);

} // namespace
