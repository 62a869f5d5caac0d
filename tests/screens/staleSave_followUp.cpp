#include "claimSteps.h"
#include "staleSave.h"

#include "payments/frmBatchUpdateDeniedClaims.h"
#include "payments/frmDeferredClaims.h"
#include "payments/frmDenied.h"
#include "payments/frmPHICReceived.h"
#include "payments/frmReason.h"
#include "platform/components/controls.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "support/screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace stalesave {

namespace {

QVariant storedOn(Desk &desk, const QString &sql, const QString &claim)
{
    return desk.b.Open(sql, QVariantList{claim}).value(0, 0);
}

// The denial details of one claim: A stores `aDetails` (the six details as A's own screen sends them:
// the dates as MM/dd/yyyy text, empty for none); B, whose denial details were open before, types
// `bReason` as the main office's reason and saves. Refused, B is told and A's appeal date stands
// without B's reason; otherwise B's reason is stored beside A's details.
class DenialDetails : public Meeting
{
public:
    DenialDetails(const char *claim, const char *name, QStringList aDetails, const char *bReason, bool refused)
        : m_claim(QString::fromLatin1(claim)), m_name(QString::fromLatin1(name)), m_aDetails(std::move(aDetails)),
          m_bReason(QString::fromLatin1(bReason)), m_refused(refused)
    {}
    void openOnB(Desk &) override
    {
        frmDenied &f = ui::single<frmDenied>();
        f.setIdNum(m_claim);
        f.setPatientName(m_name);
        support::open(f);
    }
    void saveOnA(Desk &desk) override
    {
        QVariantList values{m_claim};
        for (const QString &d : m_aDetails)
            values << d;
        values << QStringLiteral("ADMIN");
        desk.a.Call(QStringLiteral("Medic_UpdateINFODenied"), values);
    }
    void changeAndSaveOnB(Desk &) override
    {
        frmDenied &f = ui::single<frmDenied>();
        support::child<QLineEdit>(f, QStringLiteral("txtReasonDenied"))->setText(m_bReason);
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        const auto stored = [&](const char *column) {
            return storedOn(
                desk,
                QStringLiteral("SELECT %1 FROM Solvanta.tbMedDenied WHERE IDNum = ?").arg(QString::fromLatin1(column)),
                m_claim);
        };
        EXPECT_EQ(db::toDate(stored("DateAppealMain")), QDate::fromString(m_aDetails[2], QStringLiteral("MM/dd/yyyy")));
        if (m_refused) {
            EXPECT_EQ(db::Recordset::toText(stored("ReasonDeniedMain")), QString());
            EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The claim's denial"))))
                << desk.messages.texts().join(QLatin1Char('/')).toStdString();
            ui::single<frmDenied>().reject();
        } else {
            EXPECT_EQ(db::Recordset::toText(stored("ReasonDeniedMain")), m_bReason);
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
            EXPECT_FALSE(ui::single<frmDenied>().isVisible()) << "the screen closes after its save";
        }
    }

private:
    QString m_claim, m_name;
    QStringList m_aDetails;
    QString m_bReason;
    bool m_refused;
};

// The return to the hospital of one claim, open on B: A stores `aRemarks` with the tag as A's own
// screen does; B changes the day to `bDay` and saves. Refused, B is told and A's remarks stand beside
// the day as it was (`loadedDay`); otherwise B's day is stored beside A's remarks.
class ReturnedToHospital : public Meeting
{
public:
    ReturnedToHospital(const char *claim, const char *aRemarks, QDate loadedDay, QDate bDay, bool refused)
        : m_claim(QString::fromLatin1(claim)), m_remarks(QString::fromLatin1(aRemarks)), m_loadedDay(loadedDay),
          m_bDay(bDay), m_refused(refused)
    {}
    void openOnB(Desk &) override
    {
        frmDeferredClaims &f = ui::single<frmDeferredClaims>();
        f.setIdNum(m_claim);
        support::open(f);
        ASSERT_EQ(support::child<QDateEdit>(f, QStringLiteral("dtpRTH"))->date(), m_loadedDay);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1, RTHRemarks = ? WHERE IDNum = ?"),
                       QVariantList{m_remarks, m_claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        frmDeferredClaims &f = ui::single<frmDeferredClaims>();
        support::child<QDateEdit>(f, QStringLiteral("dtpRTH"))->setDate(m_bDay);
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(db::Recordset::toText(storedOn(
                      desk, QStringLiteral("SELECT RTHRemarks FROM Solvanta.tbMedPatient WHERE IDNum = ?"), m_claim)),
                  m_remarks);
        EXPECT_EQ(db::toDate(storedOn(desk, QStringLiteral("SELECT RTHDate FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                      m_claim)),
                  m_refused ? m_loadedDay : m_bDay);
        if (m_refused) {
            EXPECT_TRUE(desk.messages.contains(db::staleSaveText(QStringLiteral("The claim's return to the hospital"))))
                << desk.messages.texts().join(QLatin1Char('/')).toStdString();
            ui::single<frmDeferredClaims>().reject();
        } else {
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        }
    }

private:
    QString m_claim, m_remarks;
    QDate m_loadedDay, m_bDay;
    bool m_refused;
};

// The insurer's received date of one claim. `fixture` prepares the claim before B opens it; A stores
// `aDay` in `column` as A's own screen does; B picks `bDay` (none: B leaves the picker as it opened)
// and saves. Refused, B is told and the picker shows the stored day; otherwise B's day is stored.
class ReceivedDate : public Meeting
{
public:
    ReceivedDate(const char *claim, const char *column, QDate aDay, QDate bDay, bool refused,
                 const char *fixture = nullptr)
        : m_claim(QString::fromLatin1(claim)), m_column(QString::fromLatin1(column)), m_aDay(aDay), m_bDay(bDay),
          m_refused(refused), m_fixture(fixture)
    {}
    void openOnB(Desk &desk) override
    {
        if (m_fixture)
            desk.b.Execute(QString::fromLatin1(m_fixture), QVariantList{m_claim});
        frmPHICReceived &f = ui::single<frmPHICReceived>();
        f.setIdNum(m_claim);
        support::open(f);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(m_column),
                       QVariantList{QDateTime(m_aDay, QTime(0, 0)), m_claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        frmPHICReceived &f = ui::single<frmPHICReceived>();
        if (m_bDay.isValid())
            picker()->setDate(m_bDay);
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        const QDate stored = db::toDate(storedOn(
            desk, QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(m_column), m_claim));
        if (m_refused) {
            EXPECT_EQ(stored, m_aDay);
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('/')),
                      db::staleSaveText(QStringLiteral("The claim's received date")));
            if (m_column == QLatin1String("PHICRefiledReceived")) {
                EXPECT_EQ(picker()->date(), m_aDay) << "the picker shows the stored day";
            }
        } else {
            EXPECT_EQ(stored, m_bDay);
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        }
        ui::single<frmPHICReceived>().reject();
    }

private:
    QDateEdit *picker()
    {
        return support::child<QDateEdit>(ui::single<frmPHICReceived>(), m_column == QLatin1String("PHICRefiledReceived")
                                                                            ? QStringLiteral("dtpRefiledDateReceived")
                                                                            : QStringLiteral("dtpDateReceived"));
    }
    QString m_claim, m_column;
    QDate m_aDay, m_bDay;
    bool m_refused;
    const char *m_fixture;
};

// The underpayment letter screen of a claim, whose letter or letter format B saves as A's workstation
// may have changed it.
class OnLetterScreen : public Meeting
{
protected:
    frmReason &form() { return ui::single<frmReason>(); }
    KorvelTextEditor *editor() { return support::child<KorvelTextEditor>(form(), QStringLiteral("KorvelTextEditor1")); }
    void open(const char *claim)
    {
        form().setIdNum(QString::fromLatin1(claim));
        support::open(form());
    }
    // B's words at the end of the editor's text, typed as the clerk types them; none leaves it as it is.
    void typeAtEnd(const char *typed)
    {
        if (!typed)
            return;
        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), QString::fromLatin1(typed));
    }
};

// The claim's letter: `fixture` saved before B opens (none: the letter the claim has), A saves `aLetter`,
// B types `typed` (none: B leaves the letter as it opened) and presses "Print & Save". Refused, B is
// told, the editor shows A's letter and nothing is printed; otherwise B's letter is saved and printed.
class Letter final : public OnLetterScreen
{
public:
    Letter(const char *claim, const char *fixture, const char *aLetter, const char *typed, bool refused)
        : m_claim(claim), m_fixture(fixture), m_aLetter(aLetter), m_typed(typed), m_refused(refused)
    {}
    void openOnB(Desk &desk) override
    {
        if (m_fixture)
            save(desk.b, m_fixture);
        m_loaded = letter(desk);
        open(m_claim);
        ASSERT_EQ(editor()->DocumentText(), m_loaded);
    }
    void saveOnA(Desk &desk) override { save(desk.a, m_aLetter); }
    void changeAndSaveOnB(Desk &) override
    {
        typeAtEnd(m_typed);
        screenstest::ScreenScript viewers;
        support::click(support::child<QPushButton>(form(), QStringLiteral("cmdNew")));
        m_printed = viewers.shown;
    }
    void check(Desk &desk) override
    {
        if (m_refused) {
            EXPECT_EQ(letter(desk), QString::fromLatin1(m_aLetter));
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('/')),
                      db::staleSaveText(QStringLiteral("The claim's underpayment letter")));
            EXPECT_EQ(editor()->DocumentText(), QString::fromLatin1(m_aLetter));
            EXPECT_TRUE(m_printed.isEmpty()) << m_printed.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(letter(desk), m_loaded + QString::fromLatin1(m_typed ? m_typed : ""));
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
            EXPECT_EQ(m_printed.size(), 1);
        }
        form().reject();
    }

private:
    void save(db::Connection &cn, const char *text)
    {
        cn.Call(QStringLiteral("Medic_SaveLetterUnderPayment"),
                {QString::fromLatin1(m_claim), QString::fromLatin1(text), QStringLiteral("CLERK")});
    }
    QString letter(Desk &desk)
    {
        return db::Recordset::toText(
            storedOn(desk, QStringLiteral("SELECT Document FROM Solvanta.tbMedLetterOfUnderpaid WHERE IDNum = ?"),
                     QString::fromLatin1(m_claim)));
    }
    const char *m_claim, *m_fixture, *m_aLetter, *m_typed;
    bool m_refused;
    QString m_loaded;
    QStringList m_printed;
};

// A letter format's template: B picks the format of `code`, A's workstation stores `aTemplate` for it,
// B types `typed` (none: the template as it was given) and presses "Save New Format". Refused, B is
// told and the editor shows A's template; otherwise B's template is stored.
class LetterFormat final : public OnLetterScreen
{
public:
    LetterFormat(const char *code, const char *aTemplate, const char *typed, bool refused)
        : m_code(QString::fromLatin1(code)), m_aTemplate(aTemplate), m_typed(typed), m_refused(refused)
    {}
    void openOnB(Desk &desk) override
    {
        m_loaded = stored(desk);
        open("2024008009");
        auto *formats = support::child<QComboBox>(form(), QStringLiteral("cboFormat"));
        const int item = formats->findText(m_code + QStringLiteral(" - "), Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        formats->setCurrentIndex(item);
        ASSERT_EQ(editor()->DocumentText(), m_loaded);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDefaultDocument SET Document = ? WHERE code = ?"),
                       QVariantList{m_aTemplate ? QString::fromLatin1(m_aTemplate) : m_loaded, m_code});
    }
    void changeAndSaveOnB(Desk &) override
    {
        typeAtEnd(m_typed);
        support::click(support::child<QPushButton>(form(), QStringLiteral("cmdNewFormat")));
    }
    void check(Desk &desk) override
    {
        if (m_refused) {
            EXPECT_EQ(stored(desk), QString::fromLatin1(m_aTemplate));
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('/')),
                      db::staleSaveText(QStringLiteral("The letter format ") + m_code));
            EXPECT_EQ(editor()->DocumentText(), QString::fromLatin1(m_aTemplate));
        } else {
            EXPECT_EQ(stored(desk), m_loaded + QString::fromLatin1(m_typed ? m_typed : ""));
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('/')), QStringLiteral("Data successfuly saved."));
        }
        form().reject();
    }

private:
    QString stored(Desk &desk)
    {
        return db::Recordset::toText(storedOn(
            desk, QStringLiteral("SELECT Document FROM Solvanta.tbMedDefaultDocument WHERE code = ?"), m_code));
    }
    QString m_code;
    const char *m_aTemplate, *m_typed;
    bool m_refused;
    QString m_loaded;
};

// The batch denial of old claims: `fixture` prepares the claim, B lists `kind` ("Unpaid Claims", or
// "Underpaid Claims" with the breakdown item `breakdown`), A's workstation runs `aSql` on the claim, and B
// marks it (or, `untouched`, marks nothing) and runs "Batch Update". Skipped, the claim keeps isDenied 0
// (or, `deniedByA`, A's denial: the mark and A as the one who updated it) and B is told its number and
// name; denied, it has isDenied 1 and B is told nothing.
class BatchDenial final : public Meeting
{
public:
    BatchDenial(const char *claim, const char *name, int breakdown, const char *aSql, bool untouched, bool denied,
                const char *fixture = nullptr, bool deniedByA = false)
        : m_claim(QString::fromLatin1(claim)), m_name(name), m_breakdown(breakdown), m_aSql(aSql),
          m_untouched(untouched), m_denied(denied), m_fixture(fixture), m_deniedByA(deniedByA)
    {}
    void openOnB(Desk &desk) override
    {
        if (m_fixture)
            desk.b.Execute(QString::fromLatin1(m_fixture), QVariantList{m_claim});
        frmBatchUpdateDeniedClaims &f = form();
        support::open(f);
        if (m_breakdown < 0) {
            support::click(support::child<QRadioButton>(f, QStringLiteral("optUnderPaid(1)")));
        } else {
            support::click(support::child<QRadioButton>(f, QStringLiteral("optUnderPaid(0)")));
            auto *kinds = support::child<QComboBox>(f, QStringLiteral("cmbType"));
            kinds->setCurrentIndex(m_breakdown);
            emit kinds->activated(m_breakdown);
        }
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSearch")));
        ASSERT_GT(listedRow(), 0) << m_claim.toStdString() << " is not listed";
    }
    void saveOnA(Desk &desk) override { desk.a.Execute(QString::fromLatin1(m_aSql), QVariantList{m_claim}); }
    void changeAndSaveOnB(Desk &) override
    {
        if (!m_untouched) {
            grid()->setRow(listedRow());
            emit grid()->DblClick();
        }
        support::click(support::child<QPushButton>(form(), QStringLiteral("cmdBatchUpdate")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(db::toInt(storedOn(desk, QStringLiteral("SELECT isDenied FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                     m_claim)),
                  m_denied || m_deniedByA ? 1 : 0);
        if (m_deniedByA) {
            EXPECT_EQ(
                db::Recordset::toText(storedOn(
                    desk, QStringLiteral("SELECT UpdateUserID FROM Solvanta.tbMedPatient WHERE IDNum = ?"), m_claim)),
                QStringLiteral("ADMIN"));
        }
        if (m_denied || m_untouched) {
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        } else {
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('/')),
                      QStringLiteral("The claim %1 (%2) was changed on another workstation after the list was read "
                                     "and was not denied.")
                          .arg(m_claim, QString::fromLatin1(m_name)));
        }
        form().reject();
    }

private:
    frmBatchUpdateDeniedClaims &form() { return ui::single<frmBatchUpdateDeniedClaims>(); }
    ui::FlexGrid *grid() { return support::child<ui::FlexGrid>(form(), QStringLiteral("grdClaims")); }
    int listedRow()
    {
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->TextMatrix(r, 4).trimmed() == m_claim)
                return r;
        return -1;
    }
    QString m_claim;
    const char *m_name;
    int m_breakdown;
    const char *m_aSql;
    bool m_untouched, m_denied;
    const char *m_fixture;
    bool m_deniedByA;
};

} // namespace

std::vector<Case> followUpCases()
{
    static const char *const request = "We request the review of the payment of this claim.";
    return {
        // 2010000201's saved letter: A saves another; B adds a sentence and prints
        {"underpayment letter",
         [] {
             return std::make_unique<Letter>("2010000201", nullptr, "We ask the difference of 2,850.00 be paid.",
                                             " The computation is enclosed.", true);
         }},
        // 2024008007's letter: A saves it again as it was; B adds a sentence and prints (2024008006 is
        // fully paid once the batch denial's case ran)
        {"underpayment letter saved again elsewhere",
         [] { return std::make_unique<Letter>("2024008007", request, request, " The chart is enclosed.", false); }},
        // 2024008007's letter: A saves another; B prints the letter as it opened
        {"underpayment letter, untouched",
         [] {
             return std::make_unique<Letter>("2024008007", request, "Please pay the balance of 2,200.00.", nullptr,
                                             true);
         }},
        // format A: A rewords its template; B adds a sentence and saves the format
        {"letter format",
         [] {
             return std::make_unique<LetterFormat>("A", "The room and board paid is below the benefit due.",
                                                   " Kindly review.", true);
         }},
        // format B: A stores its template again as it was; B adds a sentence and saves the format
        {"letter format stored again elsewhere",
         [] { return std::make_unique<LetterFormat>("B", nullptr, " Kindly review.", false); }},
        // format C: A rewords its template; B saves the format as it was given
        {"letter format, untouched",
         [] {
             return std::make_unique<LetterFormat>("C", "We request the reconsideration of this claim.", nullptr, true);
         }},
        // 2024008006, under paid 8,000.00 with a breakdown on a claim of 12,800.00: A posts the remaining
        // 4,800.00; B marks the claim and runs the batch update
        {"batch denial",
         [] {
             return std::make_unique<BatchDenial>(
                 "2024008006", "PANGILINAN, RODRIGO SALAZAR", 0,
                 "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, "
                 "DrugAmt, DatePaid, UserID) VALUES (?, 'OR2026-1218', 2, 4704, 96, 0, 4800, '2026-12-18 00:00:00', "
                 "'ADMIN')",
                 false, false);
         }},
        // 2024008007, under paid 3,000.00 without a breakdown: A stores its payment again as it was; B marks
        // the claim and runs the batch update
        {"batch denial, the payment stored again elsewhere",
         [] {
             return std::make_unique<BatchDenial>(
                 "2024008007", "ESPIRITU, NORMA CASTRO", 1,
                 "UPDATE Solvanta.tbMedPayment SET Amount = 3000, Tax = 0 WHERE IDNum = ? AND PaymentOrder = 1", false,
                 true);
         }},
        // 2024008005, unpaid: A posts 7,600.00; B runs the batch update with nothing marked
        {"batch denial, nothing marked",
         [] {
             return std::make_unique<BatchDenial>(
                 "2024008005", "BAUTISTA, CONCHITA LEGASPI", -1,
                 "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, DatePaid, UserID) "
                 "VALUES (?, 'OR2026-1219', 1, 7448, 152, '2026-12-18 00:00:00', 'ADMIN')",
                 true, false);
         }},
        // 2024008001 transmitted in 2023 and unpaid, its hospital claim 8,200.00 (drugs 5,200.00): A corrects
        // the drugs to 5,000.00; B marks the claim and runs the batch update
        {"batch denial, the hospital claim corrected elsewhere",
         [] {
             return std::make_unique<BatchDenial>(
                 "2024008001", "SANTIAGO, ROSARIO VELASCO", -1,
                 "UPDATE Solvanta.tbMedClaim SET HospitalDrug = 5000 WHERE IDNum = ?", false, false,
                 "UPDATE Solvanta.tbMedPatient SET TransDate = '2023-06-01 00:00:00', TagTransmittal = 1 "
                 "WHERE IDNum = ?");
         }},
        // 2024008002 transmitted in 2023 and unpaid: A's batch update denies it first; B marks the claim and
        // runs the batch update
        {"batch denial, denied elsewhere first",
         [] {
             return std::make_unique<BatchDenial>(
                 "2024008002", "VILLANUEVA, ERNESTO PADILLA", -1,
                 "UPDATE Solvanta.tbMedPatient SET isDenied = 1, UpdateUserID = 'ADMIN' WHERE IDNum = ?", false, false,
                 "UPDATE Solvanta.tbMedPatient SET TransDate = '2023-06-01 00:00:00', TagTransmittal = 1 "
                 "WHERE IDNum = ?",
                 true);
         }},
        // 2024013002, denied 05/02/2024 for no chest X-ray result: A enters the appeal of 05/15/2024; B types
        // the main office's reason and saves
        {"denial details",
         [] {
             return std::make_unique<DenialDetails>(
                 "2024013002", "SANTOS, ROSA",
                 QStringList{QStringLiteral("05/02/2024"), QStringLiteral("NO CHEST X-RAY RESULT ATTACHED"),
                             QStringLiteral("05/15/2024"), QString(), QString(), QString()},
                 "STILL NO X-RAY", true);
         }},
        // 2024008008, denied 80 days ago as a confinement below 24 hours and appealed 70 days ago: A stores the
        // same details again; B types the main office's reason and saves
        {"denial details stored again elsewhere",
         [] {
             const auto daysAgo = [](int n) {
                 return QDate::currentDate().addDays(-n).toString(QStringLiteral("MM/dd/yyyy"));
             };
             return std::make_unique<DenialDetails>("2024008008", "FLORES, BENIGNO AQUINO",
                                                    QStringList{daysAgo(80),
                                                                QStringLiteral("Confinement below 24 hours"),
                                                                daysAgo(70), QString(), QString(), QString()},
                                                    "APPEAL DENIED, BELOW 24 HOURS", false);
         }},
        // 2024007004, returned on 08/01/2024 lacking its operative record: A adds the anaesthesia record to the
        // remarks; B changes the day to 08/05/2024 and saves
        {"returned to the hospital",
         [] {
             return std::make_unique<ReturnedToHospital>("2024007004", "LACKING OPERATIVE AND ANESTHESIA RECORDS",
                                                         QDate(2024, 8, 1), QDate(2024, 8, 5), true);
         }},
        // 2024008004, returned 6 days ago lacking the member's data record: A stores the same remarks again;
        // B changes the day to 2 days ago and saves
        {"returned to the hospital, stored again elsewhere",
         [] {
             return std::make_unique<ReturnedToHospital>("2024008004", "Lacks the member's data record",
                                                         QDate::currentDate().addDays(-6),
                                                         QDate::currentDate().addDays(-2), false);
         }},
        // 2024007002, received 05/25/2024: A records 05/27/2024; B, whose screen opened on today, picks
        // 05/28/2024 and saves
        {"received date",
         [] {
             return std::make_unique<ReceivedDate>("2024007002", "PHICReceived", QDate(2024, 5, 27), QDate(2024, 5, 28),
                                                   true);
         }},
        // 2024007008, received 05/25/2024: A's save stores the same day; B picks 05/26/2024 and saves
        {"received date stored again elsewhere",
         [] {
             return std::make_unique<ReceivedDate>("2024007008", "PHICReceived", QDate(2024, 5, 25), QDate(2024, 5, 26),
                                                   false);
         }},
        // the re-filed 2026003002, its re-filed claim received 03/01/2024: A changes the day to
        // 03/05/2024; B's screen, open on 03/01/2024, is saved untouched
        {"re-filed received date, untouched",
         [] {
             return std::make_unique<ReceivedDate>(
                 "2026003002", "PHICRefiledReceived", QDate(2024, 3, 5), QDate(), true,
                 "UPDATE Solvanta.tbMedPatient SET PHICRefiledReceived = '2024-03-01 00:00:00' WHERE IDNum = ?");
         }},
    };
}

} // namespace stalesave
