/*
 * Checks how the maternity record is turned into stored text and back, first through the plain
 * maternityRecord functions and then through frmMaternity against the database backends. The
 * screen tests share a fixture that prepares the data, opens the screen for one IDNum, and
 * collects the messages shown and the preview requests made. Their usual path is to store a
 * record, open the screen, edit or leave its boxes, click cmdSave, and then read tbMedMaternity
 * directly, so that what was written is judged apart from what the screen shows. A derived fixture
 * repeats the untouched save on the demonstration data.
 */
#include "confinement/frmMaternity.h"
#include "confinement/maternityRecord.h"
#include "fixture.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// A list of n boxes is stored with n - 1 separators and a flag set with one character per box, so
// a count that differs from the screen's decides whether a stored value can be read at all.
TEST(MaternityRecord, lists_and_flags_keep_their_box_counts)
{
    using namespace maternityRecord;
    // Three empty boxes still give two separators; dropping trailing ones would leave too few
    // parts for splitList to accept.
    EXPECT_EQ(joinList({QString(), QString(), QString()}), QStringLiteral(";;"));
    // The split stops at the requested count and the last part takes the rest, separators
    // included: with 3 parts, "a;b;c;d" ends in "c;d". Too few parts throw instead, as "a;b" does
    // when 4 are wanted.
    EXPECT_EQ(splitList(QStringLiteral("a;b;c;d"), 3),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c;d")}));
    EXPECT_THROW(splitList(QStringLiteral("a;b"), 4), std::runtime_error);
    EXPECT_EQ(flagString({true, false, true}), QStringLiteral("101"));
    // Characters past the requested count are ignored, so "0110" read as 3 flags gives 0, 1, 1. A
    // string shorter than the count throws.
    EXPECT_EQ(parseFlags(QStringLiteral("0110"), 3), (std::vector<bool>{false, true, true}));
    EXPECT_THROW(parseFlags(QStringLiteral("01"), 3), std::runtime_error);
    // The written form has a 24-hour clock and seconds, so 14:05 becomes "14:05:00" and reads back
    // to the same moment.
    EXPECT_EQ(dateTimeText(QDate(2012, 3, 14), QTime(14, 5)), QStringLiteral("03/14/2012 14:05:00"));
    EXPECT_EQ(readDateTime(QStringLiteral("03/14/2012 14:05:00")), QDateTime(QDate(2012, 3, 14), QTime(14, 5)));
}

TEST(MaternityRecord, stored_dates_in_the_twelve_hour_form_and_four_digit_visit_years_are_read)
{
    using namespace maternityRecord;
    // The two 12 o'clock rows guard the edge of the 12-hour clock: 12:05 AM is 00:05 and 12:30 PM
    // stays 12:30. Text in no known form gives a null QDateTime rather than an exception, so the
    // caller has to check for it.
    const std::pair<const char *, QDateTime> times[] = {
        {"04/03/2024 03:20 AM", QDateTime(QDate(2024, 4, 3), QTime(3, 20))},
        {"04/06/2024 10:00 PM", QDateTime(QDate(2024, 4, 6), QTime(22, 0))},
        {"12/01/2024 12:05 AM", QDateTime(QDate(2024, 12, 1), QTime(0, 5))},
        {"12/01/2024 12:30 PM", QDateTime(QDate(2024, 12, 1), QTime(12, 30))},
        {"APRIL 3, 2024", QDateTime()},
    };
    for (const auto &[text, when] : times)
        EXPECT_EQ(readDateTime(QString::fromLatin1(text)), when) << text;
    // A four-digit year is cut to the two digits the box shows, but only for a real calendar day:
    // 02/29/2024 passes because 2024 is a leap year, while 02/30/2024 gives nullopt. "9/12/23" is
    // refused because its month lacks the leading zero.
    const std::pair<const char *, std::optional<QString>> visits[] = {
        {"09/12/23", QStringLiteral("09/12/23")},
        {"05/  /  ", QStringLiteral("05/  /  ")}, // partly typed, kept as typed
        {"09/12/2023", QStringLiteral("09/12/23")},
        {"02/29/2024", QStringLiteral("02/29/24")},
        {"02/30/2024", std::nullopt},
        {"SEPT 12", std::nullopt},
        {"9/12/23", std::nullopt},
    };
    for (const auto &[text, shown] : visits)
        EXPECT_EQ(visitBoxText(QString::fromLatin1(text)), shown) << text;
}

// Fixture for the screen tests, run once per backend. The base class is set up first and torn down
// last, because the steps in between use its connection and the screen registry.
class Maternity : public confinementTest::ScreenOnBackends
{
protected:
    QString userCode() const override { return QStringLiteral("CLERK"); }
    void SetUp() override
    {
        ScreenOnBackends::SetUp();
        // The base SetUp may skip the test. A skip does not leave this function by itself, so the
        // return keeps the rows below from being added in that case.
        if (IsSkipped())
            return;
        if (onDemo()) {
            support::rows::addDemoData(cn());
        } else {
            support::rows::add(cn(), support::rows::Patient{});
            support::rows::add(cn(), support::rows::Confinement{});
        }
        // Takes the place of the preview screen: it records the properties of the request and
        // reports success, so a test can see whether a save asked for a preview. The lambda holds
        // this, so TearDown must unregister it before the fixture is destroyed.
        screenRequests::registerScreen(screens::frmView2, [this](const screenRequests::Request &r) {
            previews.push_back(r.properties);
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView2);
        ScreenOnBackends::TearDown();
    }
    frmMaternity &open(const QString &idNum = QStringLiteral("1001"))
    {
        frmMaternity &f = ui::single<frmMaternity>();
        // The IDNum is set before the screen opens, because it decides which record the screen
        // loads.
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    QString stored(const char *column, const QString &idNum = QStringLiteral("1001"))
    {
        // A placeholder cannot stand for a column name, so the column is put into the SQL text and
        // must be a literal from the test. The IDNum is bound as a parameter.
        return db::Recordset::toText(db().scalar(
            QStringLiteral("SELECT %1 FROM tbMedMaternity WHERE IDNum = ?").arg(QLatin1String(column)), {idNum}));
    }
    // A record of the confinement as the screen saves it unchanged, then the given stored values.
    void storeRecord(const QString &idNum, const QList<std::pair<const char *, QString>> &values)
    {
        // Saving through the screen first creates a complete row; the UPDATE below would change
        // nothing if no row existed. Writing the values afterwards by SQL allows texts the screen
        // itself would not produce, such as 12-hour times or unreadable dates.
        frmMaternity &f = open(idNum);
        c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
        f.reject();
        for (const auto &[column, value] : values)
            cn().Execute(QStringLiteral("UPDATE tbMedMaternity SET %1 = ? WHERE IDNum = ?").arg(QLatin1String(column)),
                         {value, idNum});
        // Drops the message of the save above so that later message counts start at zero. The
        // previews list is not cleared, so a test that counts previews after this helper must
        // allow for the one its save requested.
        script.clear();
    }
    // Finds a child widget by its object name; the index in names such as "txtAOG(0)" is part of
    // that name and counts from 0.
    template<class T> T *c(QWidget &f, const QString &name) { return support::child<T>(f, name); }
    // Chooses the data SetUp loads. A derived fixture can override it because SetUp runs after
    // construction, when virtual calls reach the derived class.
    virtual bool onDemo() const { return false; }

    support::MessageScript &script = messages;
    std::vector<QVariantMap> previews;
};

TEST_P(Maternity, a_new_record_saves_its_defaults_in_the_stored_forms)
{
    frmMaternity &f = open();
    EXPECT_EQ(c<QLabel>(f, QStringLiteral("lblPatInfo(0)"))->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpPrenatalDate"))->date(), QDate::currentDate());
    // On a new record neither answer is chosen, yet BenefitsAvailment is stored as "0" below, so
    // the stored value does not tell "no" from "not answered".
    EXPECT_FALSE(c<QRadioButton>(f, QStringLiteral("optYesNo(0)"))->isChecked());
    EXPECT_FALSE(c<QRadioButton>(f, QStringLiteral("optYesNo(1)"))->isChecked());
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Saved successfully!"));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].value(QStringLiteral("WhatReport")).toInt(), 4);
    EXPECT_EQ(stored("PrenatalDate"), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(stored("BenefitsAvailment"), QStringLiteral("0"));
    // The lengths follow the number of boxes: 9, 11 and 7 flags, then lists of 6, 11 and 7 boxes
    // with 5, 10 and 6 separators. A box added to or taken from the screen changes these texts and
    // the reading of records already stored.
    EXPECT_EQ(stored("ObstetricRisk"), QStringLiteral("000000000"));
    EXPECT_EQ(stored("MedSurgRisk"), QStringLiteral("00000000000"));
    EXPECT_EQ(stored("PostpartumCare"), QStringLiteral("0000000"));
    EXPECT_EQ(stored("ObstetricHist"), QStringLiteral(";;;;;"));
    EXPECT_EQ(stored("VisitDate"), QString(10, QLatin1Char(';')));
    EXPECT_EQ(stored("PospartumRemarks"), QStringLiteral(";;;;;;"));
}

TEST_P(Maternity, a_saved_record_reopens_with_its_values_and_a_typed_separator_moves_on)
{
    frmMaternity &f = open();
    support::type(c<QLineEdit>(f, QStringLiteral("txtSex")), QStringLiteral("female"));
    EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtSex"))->text(), QStringLiteral("FEMALE"));
    // setText does not pass through the key handling that refuses a typed ";", so the separator
    // reaches the stored list. The eleven AOG boxes then hold eleven separators instead of ten,
    // and on reopening box 0 reads "12", box 1 reads "13", and box 10 takes the remaining ";".
    c<QLineEdit>(f, QStringLiteral("txtAOG(0)"))->setText(QStringLiteral("12;13"));
    c<QLineEdit>(f, QStringLiteral("txtVisitDate(1)"))->setText(QStringLiteral("05/12/24"));
    c<QCheckBox>(f, QStringLiteral("chkMedSurg(10)"))->setChecked(true);
    c<QRadioButton>(f, QStringLiteral("optYesNo(0)"))->setChecked(true);
    c<QDateEdit>(f, QStringLiteral("dtpDeliveryDate"))->setDate(QDate(2024, 5, 20));
    c<QTimeEdit>(f, QStringLiteral("dtpDeliveryTime"))->setTime(QTime(14, 5));
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    // The date picker and the time picker are stored together as one value.
    EXPECT_EQ(stored("DeliveryDate"), QStringLiteral("05/20/2024 14:05:00"));
    // Box 0 was left blank and is stored as an empty part, not as the blank pattern the box
    // displays, so the date in box 1 follows the first separator.
    EXPECT_EQ(stored("VisitDate"), QStringLiteral(";05/12/24;;;;;;;;;"));
    f.reject();

    frmMaternity &again = open();
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtSex"))->text(), QStringLiteral("FEMALE"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(0)"))->text(), QStringLiteral("12"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(1)"))->text(), QStringLiteral("13"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtAOG(10)"))->text(), QStringLiteral(";"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtVisitDate(1)"))->displayText(), QStringLiteral("05/12/24"));
    EXPECT_EQ(c<QLineEdit>(again, QStringLiteral("txtVisitDate(0)"))->displayText(), maternityRecord::BlankVisit);
    EXPECT_TRUE(c<QCheckBox>(again, QStringLiteral("chkMedSurg(10)"))->isChecked());
    EXPECT_TRUE(c<QRadioButton>(again, QStringLiteral("optYesNo(0)"))->isChecked());
    EXPECT_EQ(c<QTimeEdit>(again, QStringLiteral("dtpDeliveryTime"))->time(), QTime(14, 5));
}

// A ";" typed into a box of a stored list is refused, so no later box moves on when the record
// is opened again.
TEST_P(Maternity, a_typed_separator_is_refused_in_the_list_boxes)
{
    frmMaternity &f = open();
    // One box from each of four lists, at different positions. Just the separator is dropped; the
    // digits typed after it still arrive, which gives "1213".
    for (const char *name : {"txtAOG(0)", "txtObstetricHist(2)", "txtBP(3)", "txtPostPartumRemarks(6)"}) {
        support::type(c<QLineEdit>(f, QString::fromLatin1(name)), QStringLiteral("12;13"));
        EXPECT_EQ(c<QLineEdit>(f, QString::fromLatin1(name))->text(), QStringLiteral("1213")) << name;
    }
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(stored("AOG"), QStringLiteral("1213;;;;;;;;;;")); // 11 boxes, 10 separators
}

// A stored record that cannot be shown is told, the pickers take today as for a new record, and
// Save stays off, so the stored record is not replaced by an empty one.
TEST_P(Maternity, a_record_that_cannot_be_shown_cannot_be_overwritten)
{
    frmMaternity &first = open();
    c<QPushButton>(first, QStringLiteral("cmdSave"))->click();
    first.reject();
    // Three parts for eleven boxes make the list unreadable, since splitList throws when parts are
    // missing.
    cn().Execute(QStringLiteral("UPDATE tbMedMaternity SET AOG = 'a;b;c' WHERE IDNum = '1001'"));
    script.clear();

    frmMaternity &f = open();
    // ASSERT rather than EXPECT, because the next line reads the last message and needs one to
    // exist. The script was cleared after the first save, so this message comes from the
    // reopening.
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_EQ(script.last().title, QStringLiteral("ERROR"));
    EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpPrenatalDate"))->date(), QDate::currentDate());
    EXPECT_FALSE(c<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_EQ(stored("AOG"), QStringLiteral("a;b;c"));
}

// Dates stored in the 12-hour form and visits stored with four-digit years are shown as they are,
// and an untouched save writes none of them: each keeps its stored text.
TEST_P(Maternity, an_untouched_save_keeps_the_stored_dates)
{
    // The visit list mixes four-digit and two-digit years on purpose: rebuilding it from the shown
    // boxes would give "09/12/23;11/14/23;01/16/24" and lose the stored text.
    storeRecord(QStringLiteral("1001"), {{"PrenatalDate", QStringLiteral("08/10/2023")},
                                         {"ExpectedDeliveryDate", QStringLiteral("04/08/2024")},
                                         {"DeliveryDate", QStringLiteral("04/03/2024 03:20 AM")},
                                         {"DCRDate", QStringLiteral("04/06/2024 02:00 PM")},
                                         {"VisitDate", QStringLiteral("09/12/2023;11/14/23;01/16/2024;;;;;;;;")}});
    // The second round opens what the first round's save left behind, so a change that appears
    // only after a save and a reload is caught as well.
    for (int opening = 1; opening <= 2; ++opening) {
        frmMaternity &f = open();
        EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
        EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpDeliveryDate"))->date(), QDate(2024, 4, 3)) << opening;
        EXPECT_EQ(c<QTimeEdit>(f, QStringLiteral("dtpDeliveryTime"))->time(), QTime(3, 20)) << opening;
        EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpDcrDate"))->date(), QDate(2024, 4, 6)) << opening;
        EXPECT_EQ(c<QTimeEdit>(f, QStringLiteral("dtpDcrTime"))->time(), QTime(14, 0)) << opening;
        EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtVisitDate(0)"))->displayText(), QStringLiteral("09/12/23"));
        EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtVisitDate(2)"))->displayText(), QStringLiteral("01/16/24"));
        ASSERT_TRUE(c<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
        c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
        EXPECT_EQ(script.lastText(), QStringLiteral("Saved successfully!"));
        f.reject();
        script.clear();
        // Compared as text, not as dates: a DeliveryDate written anew would read "04/03/2024
        // 03:20:00", the same moment but not the stored characters.
        EXPECT_EQ(stored("PrenatalDate"), QStringLiteral("08/10/2023")) << opening;
        EXPECT_EQ(stored("ExpectedDeliveryDate"), QStringLiteral("04/08/2024")) << opening;
        EXPECT_EQ(stored("DeliveryDate"), QStringLiteral("04/03/2024 03:20 AM")) << opening;
        EXPECT_EQ(stored("DCRDate"), QStringLiteral("04/06/2024 02:00 PM")) << opening;
        EXPECT_EQ(stored("VisitDate"), QStringLiteral("09/12/2023;11/14/23;01/16/2024;;;;;;;;")) << opening;
    }
}

// A changed value is written in the stored form, the values left as shown keep their stored text.
TEST_P(Maternity, a_changed_value_is_written_and_the_others_keep_their_stored_text)
{
    storeRecord(QStringLiteral("1001"), {{"DeliveryDate", QStringLiteral("04/03/2024 03:20 AM")},
                                         {"VisitDate", QStringLiteral("09/12/2023;;;;;;;;;;")}});
    frmMaternity &f = open();
    // Only the discharge time is changed, so DCRDate must be rewritten while DeliveryDate, stored
    // in the 12-hour form, must not.
    c<QTimeEdit>(f, QStringLiteral("dtpDcrTime"))->setTime(QTime(15, 30));
    support::type(c<QLineEdit>(f, QStringLiteral("txtSex")), QStringLiteral("f"));
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Saved successfully!")});
    EXPECT_EQ(stored("Sex"), QStringLiteral("F"));
    // Only the last eight characters are compared, because the date part is whatever the screen's
    // own save in storeRecord put there.
    EXPECT_EQ(stored("DCRDate").right(8), QStringLiteral("15:30:00"));
    EXPECT_EQ(stored("DeliveryDate"), QStringLiteral("04/03/2024 03:20 AM"));
    EXPECT_EQ(stored("VisitDate"), QStringLiteral("09/12/2023;;;;;;;;;;"));
}

// A record stored by another workstation after the screen opened on none is not replaced by the
// screen's: the clerk is told, and the screen shows the stored record.
TEST_P(Maternity, a_record_stored_since_the_screen_opened_on_none_is_kept)
{
    // Opened before the record exists, so the screen's idea of the stored state is "none" when the
    // other record arrives.
    frmMaternity &f = open();
    // the record another workstation stored: the 31 values in the save's order
    QStringList values(31);
    values[0] = QStringLiteral("01/15/2024");  // initial prenatal consultation
    values[3] = QStringLiteral("06/01/2023");  // LMP
    values[5] = QStringLiteral(";;;;;");       // obstetric history
    values[6] = QStringLiteral("000000000");   // obstetric risks
    values[7] = QStringLiteral("00000000000"); // medical and surgical risks
    values[10] = QStringLiteral("03/01/2024"); // expected delivery
    // Seven lists of eleven boxes each, hence ten separators. Positions not set here stay empty
    // strings.
    for (int list = 11; list <= 17; ++list)    // the follow-up consultations
        values[list] = QString(10, QLatin1Char(';'));
    values[18] = QStringLiteral("03/02/2024 08:00"); // delivery
    values[24] = QStringLiteral("M");                // sex
    values[27] = QStringLiteral("03/09/2024");       // postpartum follow-up
    values[28] = QStringLiteral("03/04/2024 10:00"); // discharge
    values[29] = QStringLiteral("0000000");          // postpartum care
    values[30] = QStringLiteral(";;;;;;");           // its remarks
    // The IDNum comes first and the 31 values follow in order, 32 arguments in all; the procedure
    // receives them by position, so a shifted index would land in another column.
    QVariantList args{QStringLiteral("1001")};
    for (const QString &v : values)
        args << v;
    cn().Call(QStringLiteral("Medic_SaveMaternity"), args);

    // The typed "F" differs from the stored "M", so the checks below can tell which record won,
    // both in the table and on the screen.
    support::type(c<QLineEdit>(f, QStringLiteral("txtSex")), QStringLiteral("F"));
    c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("The maternity care package record was changed on another "
                                                         "workstation after you opened it. Nothing was saved.")});
    // A refused save must not go on to the preview, which would otherwise present a record that
    // was not stored.
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(stored("Sex"), QStringLiteral("M"));
    EXPECT_EQ(stored("PrenatalDate"), QStringLiteral("01/15/2024"));
    EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtSex"))->text(), QStringLiteral("M"));
    EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpDeliveryDate"))->date(), QDate(2024, 3, 2));
}

// A stored value the screen cannot read is named, and Save stays off so that nothing is written
// over it.
TEST_P(Maternity, a_stored_value_that_cannot_be_read_is_named_and_not_overwritten)
{
    // The message has to name the column and quote the stored text. "08/10/23" is unreadable in
    // PrenatalDate although a visit box accepts that form. In VisitDate the part at index 1 is
    // called the 3rd consultation, so the number told is the index plus two.
    const struct
    {
        const char *column, *value, *named;
    } cases[] = {
        {"DeliveryDate", "APRIL 3, 2024 3:20", "DeliveryDate \"APRIL 3, 2024 3:20\""},
        {"PrenatalDate", "08/10/23", "PrenatalDate \"08/10/23\""},
        {"VisitDate", ";SEPT 12;;;;;;;;;", "VisitDate of the 3rd consultation \"SEPT 12\""},
    };
    for (const auto &k : cases) {
        // The row of the case before still holds an unreadable value, which would keep Save off
        // and stop storeRecord from saving. Deleting it lets each case start from no record.
        cn().Execute(QStringLiteral("DELETE FROM tbMedMaternity"));
        storeRecord(QStringLiteral("1001"), {{k.column, QString::fromLatin1(k.value)}});
        frmMaternity &f = open();
        ASSERT_EQ(script.shownCount(), 1) << k.column;
        EXPECT_EQ(script.last().title, QStringLiteral("ERROR"));
        EXPECT_TRUE(script.lastText().contains(QLatin1String(k.named))) << script.lastText().toStdString();
        EXPECT_FALSE(c<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled()) << k.column;
        f.reject();
        EXPECT_EQ(stored(k.column), QLatin1String(k.value)) << k.column;
        script.clear();
    }
}

// The screen opened again for another claim shows nothing of the claim before it: its dates are
// today's when the other claim has no record or one whose date cannot be read.
TEST_P(Maternity, a_screen_opened_for_another_claim_keeps_nothing_of_the_last)
{
    // These values all differ from those of an empty screen, so anything left over from claim 1001
    // would show in the checks below.
    storeRecord(QStringLiteral("1001"), {{"DeliveryDate", QStringLiteral("05/20/2024 14:05:00")},
                                         {"Sex", QStringLiteral("FEMALE")},
                                         {"BenefitsAvailment", QStringLiteral("1")},
                                         {"VisitDate", QStringLiteral("09/12/23;;;;;;;;;;")}});
    storeRecord(QStringLiteral("1003"), {{"DeliveryDate", QStringLiteral("APRIL 3, 2024")}});
    // "1002" has no record and "1003" has one whose delivery date cannot be read, so both ways of
    // ending without a date are covered. Claim 1001 is opened again in each pass to fill the
    // screen first.
    for (const char *other : {"1002", "1003"}) {
        frmMaternity &first = open();
        ASSERT_EQ(c<QDateEdit>(first, QStringLiteral("dtpDeliveryDate"))->date(), QDate(2024, 5, 20));
        first.reject();
        script.clear();
        frmMaternity &f = open(QString::fromLatin1(other));
        EXPECT_EQ(c<QDateEdit>(f, QStringLiteral("dtpDeliveryDate"))->date(), QDate::currentDate()) << other;
        EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtSex"))->text(), QString()) << other;
        EXPECT_FALSE(c<QRadioButton>(f, QStringLiteral("optYesNo(0)"))->isChecked()) << other;
        EXPECT_EQ(c<QLineEdit>(f, QStringLiteral("txtVisitDate(0)"))->displayText(), maternityRecord::BlankVisit)
            << other;
        f.reject();
    }
    // The unreadable text is still there after the screen was opened on it and closed without a
    // save.
    EXPECT_EQ(stored("DeliveryDate", QStringLiteral("1003")), QStringLiteral("APRIL 3, 2024"));
}

// A TEST_P body runs only through an instantiation; this one runs the suite once for each backend
// that support::backends() gives.
INSTANTIATE_TEST_SUITE_P(Db, Maternity, support::backends(), support::backendName);

} // namespace

namespace {

// The demonstration hospital's maternity records.
class MaternityDemo : public Maternity
{
protected:
    // Makes the inherited SetUp load the demonstration data instead of the single patient and
    // confinement.
    bool onDemo() const override { return true; }
    // Every value of the stored record, as the screen's load reads them.
    QStringList record(const QString &idNum)
    {
        // Reads through the procedure and puts the column name before each value, so a failed
        // comparison shows which column changed.
        const db::Recordset r = cn().Call(QStringLiteral("Medic_GetMaternityInfo"), {idNum});
        QStringList values;
        for (const QString &column : r.fieldNames())
            values << column + QLatin1Char('=') + db::Recordset::toText(r.Fields(column));
        return values;
    }
};

// Opened, saved untouched and opened again, each demo record keeps every stored value.
TEST_P(MaternityDemo, an_untouched_save_keeps_every_stored_value)
{
    // Delivery and discharge are already in the 24-hour form the screen writes, and the visits are
    // four dates in eleven boxes. Checking these texts first fixes the starting point before any
    // save.
    const struct
    {
        const char *idNum, *delivery, *discharge, *visits;
    } records[] = {
        {"2024007001", "04/03/2024 03:20:00", "04/06/2024 10:00:00", "09/12/23;11/14/23;01/16/24;03/12/24;;;;;;;"},
        {"2024014001", "05/14/2024 04:15:00", "05/16/2024 11:00:00", "10/02/23;12/04/23;02/12/24;04/15/24;;;;;;;"},
    };
    for (const auto &r : records) {
        const QString idNum = QString::fromLatin1(r.idNum);
        EXPECT_EQ(stored("DeliveryDate", idNum), QLatin1String(r.delivery));
        EXPECT_EQ(stored("DCRDate", idNum), QLatin1String(r.discharge));
        EXPECT_EQ(stored("VisitDate", idNum), QLatin1String(r.visits));
        // Taken once, before both rounds, so the second save is compared with the original record
        // and not with the result of the first.
        const QStringList before = record(idNum);
        for (int opening = 1; opening <= 2; ++opening) {
            frmMaternity &f = open(idNum);
            EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
            c<QPushButton>(f, QStringLiteral("cmdSave"))->click();
            EXPECT_EQ(script.lastText(), QStringLiteral("Saved successfully!")) << r.idNum;
            f.reject();
            script.clear();
            EXPECT_EQ(record(idNum), before) << r.idNum << ", save " << opening;
        }
    }
}

// The derived suite needs its own instantiation. Tests defined for Maternity belong to that suite
// alone and are not run again on the demonstration data.
INSTANTIATE_TEST_SUITE_P(Db, MaternityDemo, support::backends(), support::backendName);

} // namespace
