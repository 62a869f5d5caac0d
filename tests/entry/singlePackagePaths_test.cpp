#include "entryFixture.h"

#include "entry/frmEntry.h"
#include "platform/ui/gridentry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

// Paths of the single-package entry screen as a clerk takes them: out-patient visits, a member
// not on file, the discharge of a claim without one, e-claims, the ICD-10 check and Claim Form 2.
namespace single_package_paths_test {

const QString SavedClaim = QStringLiteral("2010006001"); // VILLANUEVA, ROSARIO BAUTISTA; member 0323456789
const QString ErVisit = QStringLiteral("2010000404B");   // GARCIA, ANA LOPEZ: 07/14/2010 10:00 to 12:00, ER-0002

class SinglePackagePaths : public entrytest::EntryScreen
{
protected:
    std::unique_ptr<frmEntry> open(const QString &idNum)
    {
        frmEntry::setIdNum(idNum);
        auto form = std::make_unique<frmEntry>();
        support::open(*form);
        EXPECT_FALSE(form->openFailed()) << messages.lastText().toStdString();
        return form;
    }
    template<class T> static T *of(frmEntry &form, const char *name)
    {
        return support::child<T>(form, QString::fromLatin1(name));
    }
    static QString text(frmEntry &form, const char *name) { return of<QLineEdit>(form, name)->text(); }
    static bool ticked(frmEntry &form, const char *name) { return of<QRadioButton>(form, name)->isChecked(); }
    static QDate date(frmEntry &form, const char *name) { return of<QDateEdit>(form, name)->date(); }
    static QTime time(frmEntry &form, const char *name) { return of<QTimeEdit>(form, name)->time(); }
    static bool enabled(frmEntry &form, const char *name) { return of<QWidget>(form, name)->isEnabled(); }
    QString claimText(const char *column, const QString &idNum)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)),
                      {idNum})
            .toString();
    }
};

// ---- loading --------------------------------------------------------------------------------

// A new out-patient claim: the visit's patient, its admission date as the discharge date, no
// days, "Discharged" with the condition frame disabled, case A and PTB "No" without a
// computation; the discharge time of an emergency-room visit only. The pickers a clerk may change
// depend on the client.
TEST_F(SinglePackagePaths, a_new_out_patient_visit)
{
    // a visit without an emergency-room number, discharged at 15:45
    support::rows::Confinement visit;
    visit.idNum = QStringLiteral("2010000405B");
    visit.hospNum = QStringLiteral("100002");
    visit.admitted = QDateTime(QDate(2010, 7, 20), QTime(9, 0));
    visit.discharged = QDateTime(QDate(2010, 7, 20), QTime(15, 45));
    support::rows::add(db.cn(), visit);
    const struct
    {
        const char *idNum, *client;
        QDate admitted;
        QTime admittedAt;
        bool dischargeTimeFromVisit; // the visit's discharge time, 12:00, shown
        bool dischargeTimeEditable;
    } cases[] = {
        {"2010000404B", "KWV", QDate(2010, 7, 14), QTime(10, 0), true, true},
        {"2010000404B", "TWK", QDate(2010, 7, 14), QTime(10, 0), true, true},
        {"2010000404B", "TWZ", QDate(2010, 7, 14), QTime(10, 0), true, false},
        {"2010000405B", "KWV", QDate(2010, 7, 20), QTime(9, 0), false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.idNum << " " << c.client);
        app::run().ClientCode = QString::fromLatin1(c.client);
        auto form = open(QString::fromLatin1(c.idNum));
        EXPECT_EQ(text(*form, "txtPatInfo(0)"), QString::fromLatin1(c.idNum));
        EXPECT_EQ(text(*form, "txtPatInfo(1)"), QStringLiteral("100002"));
        EXPECT_EQ(text(*form, "txtPatInfo(2)"), QStringLiteral("GARCIA"));
        EXPECT_EQ(text(*form, "txtPatInfo(8)"), QStringLiteral("ANA"));
        EXPECT_EQ(text(*form, "txtPatInfo(9)"), QStringLiteral("LOPEZ"));
        EXPECT_TRUE(ticked(*form, "optPatFemale"));
        EXPECT_EQ(date(*form, "dtpAdm"), c.admitted);
        EXPECT_EQ(time(*form, "dpAdmTime"), c.admittedAt);
        EXPECT_EQ(date(*form, "dtpDcr"), c.admitted); // the admission date
        if (c.dischargeTimeFromVisit) {
            EXPECT_EQ(time(*form, "dpDcrTime"), QTime(12, 0));
        } else {
            EXPECT_NE(time(*form, "dpDcrTime"), QTime(15, 45));
        }
        EXPECT_EQ(text(*form, "txtDays"), QString());
        EXPECT_TRUE(ticked(*form, "optCondition(0)"));
        EXPECT_FALSE(enabled(*form, "fraCondition"));
        EXPECT_TRUE(ticked(*form, "optCase(0)"));
        EXPECT_TRUE(ticked(*form, "optPTBNo"));
        EXPECT_TRUE(enabled(*form, "dtpAdm"));
        EXPECT_TRUE(enabled(*form, "dpAdmTime"));
        EXPECT_FALSE(enabled(*form, "dtpDcr"));
        EXPECT_EQ(enabled(*form, "dpDcrTime"), c.dischargeTimeEditable);
        form->close();
    }
}

// A saved out-patient claim admitted at 12:00:00 shows the visit's admission time; a stored
// discharge of 01/01/1900 shows the admission date instead.
TEST_F(SinglePackagePaths, a_saved_out_patient_visit)
{
    app::run().ClientCode = QStringLiteral("KWV");
    {
        auto form = open(ErVisit);
        of<QLineEdit>(*form, "txtDays")->setText(QStringLiteral("1"));
        of<QPushButton>(*form, "cmdSave")->click();
        ASSERT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    }
    const struct
    {
        const char *admitted, *discharged;
        QTime admittedAt;
        QDate dischargeDate;
    } cases[] = {
        {"2010-07-14 12:00:00", "2010-07-14 12:00:00", QTime(10, 0), QDate(2010, 7, 14)}, // the visit's 10:00
        {"2010-07-14 09:15:00", "2010-07-15 08:00:00", QTime(9, 15), QDate(2010, 7, 15)}, // as stored
        {"2010-07-14 09:15:00", "1900-01-01 00:00:00", QTime(9, 15), QDate(2010, 7, 14)}, // no discharge
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.discharged);
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET AdmDate = ?, DcrDate = ? WHERE IDNum = ?"),
                        {QString::fromLatin1(c.admitted), QString::fromLatin1(c.discharged), ErVisit});
        auto form = open(ErVisit);
        EXPECT_EQ(time(*form, "dpAdmTime"), c.admittedAt);
        EXPECT_EQ(date(*form, "dtpDcr"), c.dischargeDate);
        EXPECT_TRUE(enabled(*form, "fraCondition"));
        EXPECT_TRUE(ticked(*form, "optCondition(0)"));
        form->close();
    }
}

// A saved claim whose member number is not on file opens with every member and employer value it
// stored, birth date included, whether the patient is the member ("Self", stored empty) or not, so a
// second save keeps them.
TEST_F(SinglePackagePaths, a_saved_claim_whose_member_is_not_on_file)
{
    const std::pair<const char *, const char *> stored[] = {
        {"txtMemNumber", "0300000000"},     {"txtMember(0)", "REYES"},
        {"txtMember(7)", "CARLOS"},         {"txtMember(8)", "DIZON"},
        {"txtMember(1)", "45 MABINI ST."},  {"txtMember(2)", "SAN JOSE"},
        {"txtMember(3)", "4002"},           {"txtMember(4)", "CALAUAN"}, // the zip file's town of 4002
        {"txtEmplrNumber", "E777"},         {"txtMember(5)", "LAGUNA RICE MILL"},
        {"txtMember(6)", "CALAUAN, LAGUNA"}};
    const struct
    {
        const char *relationship, *option;
    } cases[] = {{"", "optRel(0)"}, {"S", "optRel(1)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // a claim whose member is not on file, with every member and employer value stored
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberNumber = '0300000000', "
                                       "MemberLastName = 'REYES', MemberFirstName = 'CARLOS', "
                                       "MemberMiddleName = 'DIZON', MemberStreet = '45 MABINI ST.', "
                                       "MemberBarangay = 'SAN JOSE', MemberZipCode = '4002', "
                                       "MemberBirthDate = '1963-05-21 00:00:00', EmployerNum = 'E777', "
                                       "EmployerName = 'LAGUNA RICE MILL', EmployerAddress = 'CALAUAN, LAGUNA', "
                                       "Relationship = ? WHERE IDNum = ?"),
                        {QString::fromLatin1(c.relationship), SavedClaim});
        auto form = open(SavedClaim);
        EXPECT_TRUE(ticked(*form, c.option));
        for (const auto &[name, value] : stored)
            EXPECT_EQ(text(*form, name), QString::fromLatin1(value)) << name;
        EXPECT_EQ(date(*form, "dtpBday"), QDate(1963, 5, 21));
        EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
        form->close();
        messages.clear();
    }
}

// A saved in-patient claim stored without a discharge (01/01/1900) shows the admission's
// discharge, 06/06/2010 10:30; without one there either, the present day.
TEST_F(SinglePackagePaths, a_saved_claim_without_a_discharge)
{
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET DcrDate = '1900-01-01 00:00:00' WHERE IDNum = ?"),
                    {SavedClaim});
    {
        auto form = open(SavedClaim);
        EXPECT_EQ(date(*form, "dtpDcr"), QDate(2010, 6, 6));
        EXPECT_EQ(time(*form, "dpDcrTime"), QTime(10, 30));
        form->close();
    }
    db.cn().Execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = NULL WHERE IDNum = ?"), {SavedClaim});
    auto form = open(SavedClaim);
    EXPECT_EQ(date(*form, "dtpDcr"), QDate::currentDate());
    form->close();
}

// ---- e-claims -------------------------------------------------------------------------------

// The request sends the member number trimmed and without "/", its digits without "-" too, the
// charges' total row (actual 4500 + 8200.50 + 15000 + 350 = 28050.50; hospital claim 4500 + 6000
// + 9000 = 19500) and the hospital's code.
TEST_F(SinglePackagePaths, e_claims_sends_the_member_number_and_the_totals)
{
    app::hospital().ActivatePhase1_2 = true;
    EClaimsClient &client = EClaimsClient::instance();
    const struct
    {
        const char *typed, *number, *digits;
    } cases[] = {
        {" 03-2345678-9 ", "03-2345678-9", "0323456789"},
        {"03/2345/6789", "0323456789", "0323456789"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto form = open(SavedClaim);
        auto *eclaims = of<QPushButton>(*form, "cmdChkMDR");
        EXPECT_TRUE(eclaims->isVisible()); // every opening starts before the request
        EXPECT_FALSE(of<QPushButton>(*form, "cmdPrintClaim")->isVisible());
        of<QLineEdit>(*form, "txtMemNumber")->setText(QString::fromLatin1(c.typed));
        eclaims->click();
        EXPECT_EQ(client.MemberNumber, QString::fromLatin1(c.number));
        EXPECT_EQ(client.MemberNumberDigits, QString::fromLatin1(c.digits));
        EXPECT_EQ(client.TotalActual, values::Money{2805050});
        EXPECT_EQ(client.TotalClaim, values::Money{1950000});
        EXPECT_EQ(client.RequestTracking, 1);
        EXPECT_EQ(client.HospitalCode, QStringLiteral("H12345"));
        form->close();
    }
}

// Without the days the request is refused and nothing is sent.
TEST_F(SinglePackagePaths, e_claims_without_days_sends_nothing)
{
    app::hospital().ActivatePhase1_2 = true;
    EClaimsClient &client = EClaimsClient::instance();
    client.MemberNumber = QStringLiteral("(unsent)");
    auto form = open(SavedClaim);
    of<QLineEdit>(*form, "txtDays")->clear();
    of<QPushButton>(*form, "cmdChkMDR")->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Please check (Confinement Days)!"));
    EXPECT_EQ(client.MemberNumber, QStringLiteral("(unsent)"));
    EXPECT_TRUE(of<QPushButton>(*form, "cmdChkMDR")->isVisible());
    EXPECT_FALSE(of<QPushButton>(*form, "cmdPrintClaim")->isVisible());
    form->close();
}

// ---- the ICD-10 check -----------------------------------------------------------------------

// A code typed in the code column of a row without a text is checked on Enter or on leaving the
// cell: a code on file brings its description (Enter also writes the code in capitals); a code
// not on file and a row with a text change nothing.
TEST_F(SinglePackagePaths, the_icd10_check_of_a_typed_code)
{
    const struct
    {
        const char *written; // the row's text before; "" none
        const char *typed;
        bool enter; // else the cell is left with a click on another
        const char *text;
        const char *code; // "" not checked
    } cases[] = {
        {"", "a91", true, "DENGUE HAEMORRHAGIC FEVER", "A91"},
        {"", "a91", false, "DENGUE HAEMORRHAGIC FEVER", ""},
        {"", "i10", true, "", ""}, // not on file
        {"FEVER", "a91", true, "FEVER", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.written << " " << c.typed << (c.enter ? " Enter" : " leave"));
        auto form = open(SavedClaim);
        of<QTabWidget>(*form, "stMed")->setCurrentIndex(1);
        auto *dx = of<ui::GridEntry>(*form, "geDx");
        dx->setCellText(4, 1, QString::fromLatin1(c.written));
        dx->setFocus();
        dx->setRow(4);
        dx->setCol(2);
        support::type(dx, QString::fromLatin1(c.typed));
        if (c.enter)
            support::pressEnter(dx);
        else // the model holds no header row: its row 1 is the grid's row 2
            QTest::mouseClick(dx->viewport(), Qt::LeftButton, {}, dx->visualRect(dx->model()->index(1, 1)).center());
        EXPECT_EQ(dx->cellText(4, 1), QString::fromLatin1(c.text));
        if (*c.code != 0) {
            EXPECT_EQ(dx->cellText(4, 2), QString::fromLatin1(c.code));
        }
        form->close();
    }
}

// "ICD10 Search" closed without a pick changes nothing and stays on the row.
TEST_F(SinglePackagePaths, an_icd10_search_without_a_pick_changes_nothing)
{
    auto form = open(SavedClaim);
    of<QTabWidget>(*form, "stMed")->setCurrentIndex(1);
    auto *dx = of<ui::GridEntry>(*form, "geDx");
    dx->setRow(3);
    of<QPushButton>(*form, "cmdICDSearch")->click();
    EXPECT_EQ(modals.shownCount(), 1);
    EXPECT_EQ(dx->Row(), 3);
    EXPECT_EQ(dx->cellText(3, 1), QString());
    EXPECT_EQ(dx->cellText(3, 2), QString());
    form->close();
}

// ---- Update Order ---------------------------------------------------------------------------

// "Update Order" whose dialog stored an order replaces the grid with the listed doctors, typed fees
// and all: each known doctor gets his fee and the insurer's share, the patient the rest; the
// physician's row says "DAILY VISIT" with the stay (06/01/2010 to 06/06/2010). A listed doctor the
// master does not know leaves his row empty.
TEST_F(SinglePackagePaths, update_order_brings_the_fees_of_the_listed_doctors)
{
    const std::map<QString, std::pair<double, double>> fees{{QStringLiteral("D001"), {3000, 1200}},
                                                            {QStringLiteral("D002"), {3000, 3200}}};
    auto feeOf = [&fees](bool insurer) {
        return [&fees, insurer](db::Connection &, const db::ProcArgs &a) {
            auto it = fees.find(a.trimmed(1));
            if (it == fees.end())
                return db::Recordset({QStringLiteral("Amount")}, {});
            return db::Recordset({QStringLiteral("Amount")}, {{insurer ? it->second.second : it->second.first}});
        };
    };
    standIn("Medic_GetPF", feeOf(false), true);
    standIn("Medic_GetSolvantaPF", feeOf(true), true);
    standIns.actualDoctors = {{QStringLiteral("A"), QStringLiteral("D006")},
                              {QStringLiteral("P"), QStringLiteral("D001")},
                              {QStringLiteral("S"), QStringLiteral("D002")},
                              {QStringLiteral("C"), QStringLiteral("D999")}}; // not on file
    auto form = open(SavedClaim);
    ui::GridEntry *doctors = of<ui::GridEntry>(*form, "geDoctors");
    doctors->setCellText(9, 1, QStringLiteral("D003"));
    doctors->setCellText(9, 3, QStringLiteral("2000"));
    standIns.answers[QStringLiteral("frmDoctorType")] = {{QStringLiteral("OrderSaved"), true}};
    of<QPushButton>(*form, "cmdOrder")->click(); // the dialog stored an order
    const struct
    {
        int row;
        const char *code, *actual, *insurer, *patient, *services;
    } rows[] = {
        {1, "D001", "3000.00", "1200.00", "1800.00", "DAILY VISIT 06/01/2010-06/06/2010"},
        {2, "D002", "3000.00", "3200.00", "-200.00", ""},
        {4, "D006", "0.00", "0.00", "0.00", ""}, // no fee listed: 0
        {3, "", "", "", "", ""},
        {9, "", "", "", "", ""}, // typed before: gone
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(doctors->cellText(r.row, 1), QString::fromLatin1(r.code));
        EXPECT_EQ(doctors->cellText(r.row, 3), QString::fromLatin1(r.actual));
        EXPECT_EQ(doctors->cellText(r.row, 4), QString::fromLatin1(r.insurer));
        EXPECT_EQ(doctors->cellText(r.row, 5), QString::fromLatin1(r.patient));
        EXPECT_EQ(doctors->cellText(r.row, 6), QString::fromLatin1(r.services));
    }
    form->close();
}

// ---- Claim Form 2 ---------------------------------------------------------------------------

// Client TWK is asked once per print whether to take a claim not yet printed off the unprinted
// list; a claim already marked is not asked about. Empty days do not stop the print, and after a
// print closing asks nothing.
TEST_F(SinglePackagePaths, print_form_2_for_client_twk)
{
    app::run().ClientCode = QStringLiteral("TWK");
    const QString question = QStringLiteral("Do you want to delete this patient to the Unprinted List");
    const struct
    {
        int markedBefore;
        ui::Answer answer;
        int asked;
        int markedAfter;
    } cases[] = {{0, ui::Answer::Yes, 1, 1}, {0, ui::Answer::No, 1, 0}, {1, ui::Answer::No, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markedBefore);
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isForm2Printed = ? WHERE IDNum = ?"),
                        {c.markedBefore, SavedClaim});
        standIns.screens.clear();
        messages.clear();
        auto form = open(SavedClaim);
        of<QLineEdit>(*form, "txtDays")->clear();
        if (c.asked)
            messages.answer(c.answer);
        of<QPushButton>(*form, "cmdPrintClaim")->click();
        EXPECT_EQ(int(messages.texts().count(question)), c.asked);
        ASSERT_EQ(standIns.screens.size(), 1u) << messages.lastText().toStdString();
        EXPECT_EQ(standIns.screens.front().screen, QStringLiteral("modTemp.PrintForm2"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT isForm2Printed FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {SavedClaim})
                .toInt(),
            c.markedAfter);
        const int shown = messages.shownCount();
        form->close();
        EXPECT_EQ(messages.shownCount(), shown); // no closing question
        EXPECT_FALSE(form->isVisible());
    }
}

} // namespace single_package_paths_test
