/*
 * Runs the stored procedures and queries behind the main window against each database backend and
 * compares the rows they answer. A test inserts claims, computations and payments through the
 * fixture's helpers, calls a procedure by name or a function of mainQueries, and reduces the
 * answer to one column so that both content and order are checked. Dates are counted back from the
 * server's current day, which the fixture reads once per test, so period filters give the same
 * result whenever the tests run. The parameters are passed by position, so their order in each
 * call matters.
 */
#include "support/database.h"

#include "mainwindow/mainQueries.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

class MainWindowProcedures : public DatabaseTest
{
protected:
    // The fixed hour of 10:00 keeps each stamp well inside its day, so the day count alone decides
    // whether a row falls within a period.
    QDateTime daysAgo(int days) const { return QDateTime(m_today.addDays(-days), QTime(10, 0)); }

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip raised in the base SetUp ends only that function. Without this return the next
        // line would use a connection to a backend that was skipped.
        if (IsSkipped())
            return;
        // The server's clock is asked, not this machine's, so that daysAgo(0) is today where the
        // statements run.
        m_today = cn().serverNow().date();
    }

    void claim(const QString &idNum, const QString &last, const QString &sex, const QVariant &discharge = {},
               const QString &memberType = QStringLiteral("1"))
    {
        // The other numbers derive from IDNum, so 1001 gets hospital number H1001 and member
        // number M1001, which tests can search for. Without a discharge argument an invalid
        // QVariant is bound, which stores NULL. Each claim is admitted 60 days back.
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, "
                                    "AdmDate, DcrDate, MemberNumber, MemberType, MemberLastName) "
                                    "VALUES (?, ?, ?, 'ANA', ?, ?, ?, ?, ?, ?)"),
                     QVariantList{idNum, QStringLiteral("H") + idNum, last, sex, daysAgo(60), discharge,
                                  QStringLiteral("M") + idNum, memberType, last});
    }
    void computed(const QString &idNum, const QDateTime &when, const QString &user = QStringLiteral("EMP1"))
    {
        // No claim record is required for this row; one test relies on that to list computations
        // that have none.
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed) "
                                    "VALUES (?, ?, ?, ?)"),
                     QVariantList{idNum, QStringLiteral("H") + idNum, user, when});
    }
    void payment(const QString &idNum)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, Amount) VALUES (?, 100)"),
                     QVariantList{idNum});
    }
    QStringList column(const db::Recordset &r, int col)
    {
        // Values become text and keep the order of the rows, so comparing with a QStringList
        // checks the sorting as well. A QString() in an expected list also matches an empty text,
        // since Qt compares the two as equal.
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, col));
        return out;
    }

    QDate m_today;
};

TEST_P(MainWindowProcedures, computed_list_filters_by_name_number_sex_kind_and_today)
{
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1002"), QStringLiteral("CRUZADO"), QStringLiteral("F"));
    claim(QStringLiteral("2001B"), QStringLiteral("CRUZ"), QStringLiteral("F"));
    claim(QStringLiteral("3001"), QStringLiteral("SANTOS"), QStringLiteral("M"));
    computed(QStringLiteral("1001"), daysAgo(0));
    computed(QStringLiteral("1002"), daysAgo(0));
    computed(QStringLiteral("2001B"), daysAgo(0));
    computed(QStringLiteral("3001"), daysAgo(3));
    const QString byName = QStringLiteral("Medic_PatientComputedInOutList");
    const QString byId = QStringLiteral("Medic_PatientComputedListInOutByID");
    // After the search text come sex, patient kind and recency. As used here, sex 1 lists both
    // sexes and 3 only women; kind 0 lists both kinds, 1 leaves out numbers ending in B and 2
    // takes just those; recency 1 keeps today's computations and 0 drops that limit.
    auto ids = [&](const QString &proc, const QString &search, const char *sex, const char *type, const char *recent) {
        return column(
            cn().Call(proc, {search, QString::fromLatin1(sex), QString::fromLatin1(type), QString::fromLatin1(recent)}),
            1);
    };
    // The order is by name and then by number: both CRUZ rows, 1001 and 2001B, come before
    // CRUZADO. SANTOS is missing because the name does not match.
    EXPECT_EQ(ids(byName, QStringLiteral("CRUZ"), "1", "0", "1"),
              (QStringList{QStringLiteral("1001"), QStringLiteral("2001B"), QStringLiteral("1002")}));
    EXPECT_EQ(ids(byName, QStringLiteral("CRUZ"), "3", "0", "1"),
              (QStringList{QStringLiteral("2001B"), QStringLiteral("1002")}));
    EXPECT_EQ(ids(byName, QStringLiteral("CRUZ"), "1", "1", "1"),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(ids(byName, QStringLiteral("CRUZ"), "1", "2", "1"), QStringList{QStringLiteral("2001B")});
    // The blank in front is trimmed and 3 matches the start of 3001. That claim was computed three
    // days ago, so it appears only once the limit to today is lifted.
    EXPECT_EQ(ids(byId, QStringLiteral(" 3"), "1", "0", "1"), QStringList{});
    EXPECT_EQ(ids(byId, QStringLiteral(" 3"), "1", "0", "0"), QStringList{QStringLiteral("3001")});

    const db::Recordset r =
        cn().Call(byId, {QStringLiteral("1001"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    ASSERT_EQ(r.rowCount(), 1);
    ASSERT_EQ(r.fieldCount(), 7);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("CRUZ, ANA"));
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("EMP1"));
    EXPECT_EQ(r.value(0, 5).toString(), QStringLiteral("H1001"));
    EXPECT_EQ(r.value(0, 6).toString(), QStringLiteral("False"));
}

TEST_P(MainWindowProcedures, computed_list_shows_a_computed_claim_without_a_claim_record)
{
    // Neither patient gets a claim record, so name and sex can come only from the master record,
    // reached through the inpatient or the outpatient table. PEDRO's empty middle name must leave
    // no trailing blank in the listed name.
    cn().Execute(
        QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                       "VALUES ('H4001', 'REYES', 'ROSA', 'LIM', 'F'), ('H4002B', 'REYES', 'PEDRO', '', 'M')"));
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum) VALUES "
                                "('4001', 'H4001', 'C9')"));
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum) VALUES ('4002B', 'H4002B')"));
    computed(QStringLiteral("4001"), daysAgo(0));
    computed(QStringLiteral("4002B"), daysAgo(0));
    claim(QStringLiteral("1001"), QStringLiteral("REYNA"), QStringLiteral("M"));
    computed(QStringLiteral("1001"), daysAgo(0));
    const QString byName = QStringLiteral("Medic_PatientComputedInOutList");
    // The lower-case rey finds the upper-case names, and rows from both sources are sorted
    // together: the two REYES entries without a claim stand before REYNA, who has one.
    const db::Recordset all =
        cn().Call(byName, {QStringLiteral("rey"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")});
    EXPECT_EQ(column(all, 0), (QStringList{QStringLiteral("REYES, PEDRO"), QStringLiteral("REYES, ROSA LIM"),
                                           QStringLiteral("REYNA, ANA")}));
    // Only the inpatient row carries an account number. The outpatient and the ordinary claim
    // answer an empty text there and are not dropped.
    EXPECT_EQ(column(all, 2), (QStringList{QString(), QStringLiteral("C9"), QString()}));
    EXPECT_EQ(column(all, 5),
              (QStringList{QStringLiteral("H4002B"), QStringLiteral("H4001"), QStringLiteral("H1001")}));
    const db::Recordset women =
        cn().Call(byName, {QStringLiteral("REY"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1")});
    EXPECT_EQ(column(women, 1), QStringList{QStringLiteral("4001")});
    const db::Recordset byId =
        cn().Call(QStringLiteral("Medic_PatientComputedListInOutByID"),
                  {QStringLiteral("4002"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")});
    // 4002 matches the start of 4002B, and kind 2 accepts it for its final B.
    EXPECT_EQ(column(byId, 1), QStringList{QStringLiteral("4002B")});
}

TEST_P(MainWindowProcedures, posted_list_filters_by_type_kind_and_payments)
{
    // Each claim fails a different filter: 1002 has a payment, 5D is a direct filing with no
    // computation, and 1003 is neither computed nor a direct filing.
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"), {}, QStringLiteral("1"));
    claim(QStringLiteral("1002"), QStringLiteral("DIAZ"), QStringLiteral("M"), {}, QStringLiteral("2"));
    claim(QStringLiteral("5D"), QStringLiteral("ESTRADA"), QStringLiteral("M"), {}, QStringLiteral("2"));
    claim(QStringLiteral("1003"), QStringLiteral("FLORES"), QStringLiteral("M"));
    computed(QStringLiteral("1001"), daysAgo(1));
    computed(QStringLiteral("1002"), daysAgo(1));
    payment(QStringLiteral("1002"));
    const QString proc = QStringLiteral("Medic_PatientPostedIPList");
    // Mode 1 is called with an empty position, while in mode 2 the position selects the member
    // type. The last argument chooses between claims without payments, 0, and claims with them, 1.
    auto ids = [&](int mode, const char *position, const char *type, int payments) {
        return column(
            cn().Call(proc, {QString(), mode, QString::fromLatin1(position), QString::fromLatin1(type), payments}), 4);
    };
    EXPECT_EQ(ids(1, "", "1", 0), QStringList{QStringLiteral("1001")}) << "uncomputed 1003 is not posted";
    EXPECT_EQ(ids(1, "", "1", 1), QStringList{QStringLiteral("1002")});
    // Type 3 picks the direct filings, the numbers ending in D. They count as posted without a
    // computation, unlike 1003.
    EXPECT_EQ(ids(1, "", "3", 0), QStringList{QStringLiteral("5D")});
    // Two claims have member type 2, but 1002 has a payment and is left out at payments 0, so 5D
    // remains.
    EXPECT_EQ(ids(2, "2", "0", 0), QStringList{QStringLiteral("5D")});
    EXPECT_EQ(ids(2, "1", "1", 0), QStringList{QStringLiteral("1001")});
    EXPECT_EQ(cn().Call(proc, {QString(), 1, QString(), QStringLiteral("1"), 0}).fieldCount(), 7);
}

// The posted list finds direct filings through the indexed last character of the number: it must
// list exactly the claims that a plain LIKE '%D' over every claim lists, on each database.
TEST_P(MainWindowProcedures, posted_list_takes_the_claims_a_suffix_scan_takes)
{
    const struct
    {
        const char *idNum;
        const char *last;
        bool computed;
        // The odd numbers probe the suffix rule: D8 and 9DB hold a D that is not last, D is
        // nothing but the suffix, and 7d is lower case. The last names rise with the rows, so the
        // sort order is easy to follow.
        bool paid;
    } claims[] = {{"1001", "CRUZ", true, false},    {"1002", "DIAZ", true, true}, {"1003", "EVA", false, false},
                  {"2001B", "FLORES", true, false}, {"5D", "GO", false, false},   {"6D", "HIZON", true, true},
                  {"7d", "ILAO", false, false},     {"D8", "JOSE", false, false}, {"9DB", "KHO", false, false},
                  {"D", "LIM", false, true}};
    for (const auto &c : claims) {
        claim(QString::fromLatin1(c.idNum), QString::fromLatin1(c.last), QStringLiteral("M"));
        if (c.computed)
            computed(QString::fromLatin1(c.idNum), daysAgo(1));
        if (c.paid)
            payment(QString::fromLatin1(c.idNum));
    }
    for (int payments : {0, 1}) {
        // The expected rows come from the database itself, so whether 7d matches '%D' follows each
        // backend's own comparison rule. The %1 becomes NOT for claims without payments and
        // nothing for claims with them.
        const QString scan =
            QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE (p.IDNum LIKE '%D' OR EXISTS (SELECT 1 "
                           "FROM Solvanta.tbMedActual a WHERE a.IDNum = p.IDNum)) AND %1 EXISTS (SELECT 1 FROM "
                           "Solvanta.tbMedPayment y WHERE y.IDNum = p.IDNum) ORDER BY p.LastName, p.FirstName, p.IDNum")
                .arg(payments ? QString() : QStringLiteral("NOT"));
        const QStringList expected = column(cn().Open(scan), 0);
        // Two empty lists would compare equal, so the scan must have found something. Without
        // payments 1001, 2001B and 5D qualify; with payments 1002, 6D and D do.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(column(cn().Call(QStringLiteral("Medic_PatientPostedIPList"),
                                   {QString(), 1, QString(), QStringLiteral("0"), payments}),
                         4),
                  expected)
            << "with payments: " << payments;
    }
}

TEST_P(MainWindowProcedures, returned_claims_check_answers_rows_only_for_unrefiled_returns)
{
    // One claim passes through three states: untagged, tagged as returned, and returned but
    // refiled. Only the middle one may answer a row, so a refiled date outweighs a tag that is
    // still set.
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    EXPECT_FALSE(mainQueries::procedureHasRows(cn(), QStringLiteral("Medic_CheckRTHClaims")));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTagRTH = 1"));
    EXPECT_TRUE(mainQueries::procedureHasRows(cn(), QStringLiteral("Medic_CheckRTHClaims")));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET RefiledDate = ?"), QVariantList{daysAgo(0)});
    EXPECT_FALSE(mainQueries::procedureHasRows(cn(), QStringLiteral("Medic_CheckRTHClaims")));
}

TEST_P(MainWindowProcedures, nearly_elapsed_check_finds_untransmitted_claims_near_the_filing_limit)
{
    const QString check = QStringLiteral("Medic_CheckNearlyElapsedClaims");
    // Discharges 30, 50 and 61 days back lie before, inside and beyond the warning period. They
    // bracket its limits without fixing the exact days.
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"), daysAgo(30));
    EXPECT_FALSE(mainQueries::procedureHasRows(cn(), check));
    claim(QStringLiteral("1002"), QStringLiteral("DIAZ"), QStringLiteral("M"), daysAgo(50));
    EXPECT_TRUE(mainQueries::procedureHasRows(cn(), check));
    // 1002 has to be transmitted before the next step. The check tells only whether some row
    // exists, so a 1002 still waiting would hide the answer for 1003.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ? WHERE IDNum = '1002'"),
                 QVariantList{daysAgo(1)});
    EXPECT_FALSE(mainQueries::procedureHasRows(cn(), check));
    claim(QStringLiteral("1003"), QStringLiteral("EVA"), QStringLiteral("M"), daysAgo(61));
    EXPECT_FALSE(mainQueries::procedureHasRows(cn(), check)) << "past the limit it is no longer near";
}

TEST_P(MainWindowProcedures, deleting_a_direct_filing_takes_its_claim_rows_and_nothing_else)
{
    claim(QStringLiteral("7D"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum) VALUES ('7D')"));
    // The number is passed with blanks around it and must still match. The row in tbMedClaim has
    // to go together with the claim itself.
    cn().Call(QStringLiteral("Medic_DeleteDirectFiling"), {QStringLiteral(" 7D ")});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '7D'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedClaim")), 0);
    // 1001 does not end in D, so the call leaves it in place and raises no error; a caller cannot
    // tell from the call alone that nothing was deleted.
    cn().Call(QStringLiteral("Medic_DeleteDirectFiling"), {QStringLiteral("1001")});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '1001'")), 1)
        << "an admission is never deleted as a direct filing";
}

TEST_P(MainWindowProcedures, discharge_list_takes_the_period_the_text_and_the_payment_flag)
{
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"), daysAgo(2));
    claim(QStringLiteral("1002"), QStringLiteral("CRUZADO"), QStringLiteral("M"), daysAgo(2));
    claim(QStringLiteral("1003"), QStringLiteral("CRUZ"), QStringLiteral("M"), daysAgo(40));
    payment(QStringLiteral("1002"));
    const QString proc = QStringLiteral("Medic_ListPatients_ByDischarges");
    // The period goes in as month/day/year text, not as a date value, so this format is part of
    // the procedure's interface. It covers the last five days and today, which leaves out 1003,
    // discharged 40 days ago.
    const QString start = m_today.addDays(-5).toString(QStringLiteral("MM/dd/yyyy"));
    const QString end = m_today.toString(QStringLiteral("MM/dd/yyyy"));
    // At flag 0 the claim with a payment, 1002, is left out although CRUZADO matches the text;
    // flag 1 lists claims with and without payments.
    EXPECT_EQ(column(cn().Call(proc, {QStringLiteral("CRUZ"), start, end, 0}), 0), QStringList{QStringLiteral("1001")});
    EXPECT_EQ(column(cn().Call(proc, {QStringLiteral("CRUZ"), start, end, 1}), 0),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    // The text is also matched against the member number: M1002 is no name, yet it finds that
    // claim.
    EXPECT_EQ(column(cn().Call(proc, {QStringLiteral("M1002"), start, end, 1}), 0),
              QStringList{QStringLiteral("1002")});
}

TEST_P(MainWindowProcedures, patient_search_codes_choose_kind_and_patient_type)
{
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES "
                                "('H1', 'CRUZ', 'ANA'), ('H2', 'DIAZ', 'BEN')"));
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum) VALUES "
                                "('1001', 'H1', 'A1'), ('1002', 'H2', 'A2')"));
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum) VALUES ('501B', 'H1')"));
    const QString proc = QStringLiteral("Medic_GetPatientList");
    auto ids = [&](const char *text, const char *code) {
        return column(cn().Call(proc, {QString::fromLatin1(text), QString::fromLatin1(code)}), 2);
    };
    // These are the codes frmSearch::searchCode builds. 7 to 9 search the last name, 4 admission
    // numbers and 1 hospital numbers; within 7 to 9 the steps are both kinds, inpatients and
    // outpatients.
    EXPECT_EQ(ids("CRUZ", "7"), (QStringList{QStringLiteral("1001"), QStringLiteral("501B")}));
    EXPECT_EQ(ids("CRUZ", "8"), QStringList{QStringLiteral("1001")});
    EXPECT_EQ(ids("CRUZ", "9"), QStringList{QStringLiteral("501B")});
    // Admission numbers match from their start, so 100 finds 1001 and 1002.
    EXPECT_EQ(ids("100", "4"), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(ids("H2", "1"), QStringList{QStringLiteral("1002")});
    // An empty text answers no rows instead of the whole patient file.
    EXPECT_EQ(ids("", "1"), QStringList{});
    const db::Recordset r = cn().Call(proc, {QStringLiteral("1001"), QStringLiteral("5")});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("H1"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("CRUZ, ANA"));
    EXPECT_EQ(r.value(0, 5).toString(), QStringLiteral("A1"));
}

TEST_P(MainWindowProcedures, package_search_answers_description_then_code)
{
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPackageList (PackageCode, Description, isActive) VALUES "
                                "('12', 'DENGUE', 1), ('120', 'DENGUE II', 1), ('7', 'OLD', 0)"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Status) VALUES "
                                "('99', 'CASE RATE', 1)"));
    const QString proc = QStringLiteral("sp_Adm_SearchPackage");
    // 120 also begins with 12, but a search by code wants the whole code. The picker depends on
    // this: one row is taken at once, several open the searcher.
    const db::Recordset one = cn().Call(proc, {QStringLiteral("12")});
    ASSERT_EQ(one.rowCount(), 1);
    // The column order is a contract with the searcher and the picker, which read the description
    // first and the code second.
    EXPECT_EQ(one.fieldName(0), QStringLiteral("Description"));
    EXPECT_EQ(one.fieldName(1), QStringLiteral("code"));
    EXPECT_EQ(one.value(0, 0).toString(), QStringLiteral("DENGUE"));
    EXPECT_EQ(cn().Call(proc, {QStringLiteral("DENG")}).rowCount(), 2);
    EXPECT_EQ(cn().Call(proc, {QString()}).rowCount(), 2) << "every active package for an empty code";
    // Code 7 exists but is inactive, so it is treated as unknown.
    EXPECT_EQ(cn().Call(proc, {QStringLiteral("7")}).rowCount(), 0);
    EXPECT_EQ(cn().Call(proc, {QStringLiteral("deng")}).rowCount(), 2) << "case does not count";
    EXPECT_EQ(cn().Call(proc, {QStringLiteral("99")}).rowCount(), 0) << "the case-rate file is not the hospital's list";
}

TEST_P(MainWindowProcedures, window_queries_read_hospital_number_ptb_and_therapy_flags)
{
    cn().Execute(
        QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, IsChemo) VALUES ('1001', 'H1', 1)"));
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, IsChemo) VALUES "
                                "('501B', 'H5', NULL)"));
    // The number is looked up among inpatients and outpatients alike, and one found in neither
    // answers an empty text instead of an error.
    EXPECT_EQ(mainQueries::hospNumOfIdNum(cn(), QStringLiteral("1001")), QStringLiteral("H1"));
    EXPECT_EQ(mainQueries::hospNumOfIdNum(cn(), QStringLiteral("501B")), QStringLiteral("H5"));
    EXPECT_EQ(mainQueries::hospNumOfIdNum(cn(), QStringLiteral("999")), QString());

    // The insert names no isPTB, and the flag still reads Y. Only a claim with no row in
    // tbMedActual, such as 1002 below, answers empty.
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum) VALUES ('1001')"));
    EXPECT_EQ(mainQueries::ptbFlag(cn(), QStringLiteral("1001")), QStringLiteral("Y"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET isPTB = 'N'"));
    EXPECT_EQ(mainQueries::ptbFlag(cn(), QStringLiteral("1001")), QStringLiteral("N"));
    EXPECT_EQ(mainQueries::ptbFlag(cn(), QStringLiteral("1002")), QString());

    // The last argument chooses the table: false reads tbPatient and true reads tbOutPatient. A
    // number missing from the chosen table gives an empty optional, which is different from flags
    // that are off.
    const auto in = mainQueries::therapyFlags(cn(), QStringLiteral("1001"), false);
    ASSERT_TRUE(in.has_value());
    EXPECT_TRUE(in->chemo);
    EXPECT_FALSE(in->hemodialysis);
    // The row for 501B was inserted above, so the optional holds a value and may be dereferenced
    // directly.
    EXPECT_FALSE(mainQueries::therapyFlags(cn(), QStringLiteral("501B"), true)->chemo) << "Null reads as off";
    EXPECT_FALSE(mainQueries::therapyFlags(cn(), QStringLiteral("501B"), false).has_value());

    mainQueries::setTherapyFlag(cn(), QStringLiteral("501B"), true, mainQueries::Therapy::Radiotherapy, true);
    EXPECT_TRUE(mainQueries::therapyFlags(cn(), QStringLiteral("501B"), true)->radiotherapy);
    // The flag must land in the outpatient table alone; a write to the wrong table would show up
    // here.
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("IsRadiotherapy = 1")), 0);
    // 501B is an outpatient, but the inpatient table is addressed, so the update matches no row.
    // Chemo of 1001 must survive it.
    mainQueries::setTherapyFlag(cn(), QStringLiteral("501B"), false, mainQueries::Therapy::Chemo, false);
    EXPECT_TRUE(mainQueries::therapyFlags(cn(), QStringLiteral("1001"), false)->chemo)
        << "a number the table does not hold changes nothing";
}

TEST_P(MainWindowProcedures, case_rate_packages_list_in_number_order_and_search_by_code)
{
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPackage WHERE PackageID = '1'")); // only these rows
    // Besides the two packages that qualify, TWO has isACR 0 and THREE has Status 0, so each shows
    // that one of these conditions is applied.
    cn().Execute(QStringLiteral(
        "INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, isACR, isAllowSecondCR) VALUES "
        "('10', 'TEN', 100, 30, 1, 1, 0), ('9', 'NINE', 100, 30, 1, 1, 1), ('2', 'TWO', 100, 30, 1, 0, 1), "
        "('3', 'THREE', 100, 30, 0, 1, 1)"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMed_MedicalCaseRates (PackageID, ICDCode) VALUES "
                                "('10', 'A90'), ('10', 'A91')"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMed_Procedures (PackageID, RVSCode) VALUES "
                                "('10', '11001'), ('10', '11002')"));
    // PackageID is text, and as text 10 would sort before 9. The expected order shows that it is
    // compared as a number.
    EXPECT_EQ(column(mainQueries::caseRatePackages(cn(), false, 200), 0),
              (QStringList{QStringLiteral("9"), QStringLiteral("10")}));
    EXPECT_EQ(column(mainQueries::caseRatePackages(cn(), true, 200), 0), QStringList{QStringLiteral("9")});
    // The limit cuts the list after sorting, so one row means package 9, the lowest number, and
    // not the first one inserted.
    EXPECT_EQ(column(mainQueries::caseRatePackages(cn(), false, 1), 0), QStringList{QStringLiteral("9")});
    using mainQueries::PackageSearch;
    // A90 and A91 both match but belong to package 10, which is listed once. The RVS search in
    // contrast answers one row for each matching code, so 11001 and 11002 give two.
    EXPECT_EQ(mainQueries::searchCaseRatePackages(cn(), PackageSearch::IcdCode, QStringLiteral("A9")).rowCount(), 1);
    EXPECT_EQ(mainQueries::searchCaseRatePackages(cn(), PackageSearch::RvsCode, QStringLiteral("110")).rowCount(), 2);
    // TEN, TWO and THREE all start with T, but the search keeps the same conditions as the list
    // and only TEN meets them.
    EXPECT_EQ(mainQueries::searchCaseRatePackages(cn(), PackageSearch::Description, QStringLiteral("T")).rowCount(), 1);
    // Case does not count on either database.
    EXPECT_EQ(mainQueries::searchCaseRatePackages(cn(), PackageSearch::Description, QStringLiteral("te")).rowCount(),
              1);
    EXPECT_EQ(mainQueries::searchCaseRatePackages(cn(), PackageSearch::IcdCode, QStringLiteral("a9")).rowCount(), 1);
}

TEST_P(MainWindowProcedures, list_colouring_reads_the_states_of_the_shown_numbers_only_in_parts)
{
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1002"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1900"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ? WHERE IDNum = '1001'"),
                 QVariantList{daysAgo(1)});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isFiled = 1 WHERE IDNum IN ('1002', '1900')"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedForm1 (IDNum) VALUES ('1002'), ('1900'), ('5000')"));
    // A list longer than one statement's share of numbers, with repeats and blanks.
    QStringList shown;
    // This makes 1,200 numbers, 1000 to 2199, and the next line adds a repeat and a blank. 1900
    // stands at position 901, well down the list.
    for (int n = 1000; n < 2200; ++n)
        shown << QString::number(n);
    shown << QStringLiteral("1001") << QString();
    const auto states = mainQueries::claimStates(cn(), shown);
    // The answer holds marked claims only: 1001 is transmitted, 1002 and 1900 are filed. Numbers
    // without a claim get no entry, and the repeated 1001 is not counted twice.
    ASSERT_EQ(states.size(), 3);
    EXPECT_TRUE(states.value(QStringLiteral("1001")).transmitted);
    EXPECT_TRUE(states.value(QStringLiteral("1900")).filed) << "found in a later part";
    EXPECT_EQ(mainQueries::form1Numbers(cn(), shown), (QSet<QString>{QStringLiteral("1002"), QStringLiteral("1900")}))
        << "a Form 1 of a number not shown is not read";
    // A list without rows is a normal case, so no numbers must give an empty answer instead of a
    // failing statement.
    EXPECT_TRUE(mainQueries::claimStates(cn(), {}).isEmpty());
}

// A list showing most of the claims on file reads the marked claims once; a short one looks each
// number up. Either way the answer is the same: the marked claims among those shown, no other.
TEST_P(MainWindowProcedures, list_colouring_reads_the_same_states_for_a_short_list_and_a_long_one)
{
    claim(QStringLiteral("1001"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1002"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1003"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    claim(QStringLiteral("1900"), QStringLiteral("CRUZ"), QStringLiteral("M"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ? WHERE IDNum = '1001'"),
                 QVariantList{daysAgo(1)});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isFiled = 1 WHERE IDNum IN ('1002', '1900')"));
    const struct
    {
        QStringList shown;
        QStringList transmitted;
        QStringList filed;
        const char *why;
    } cases[] = {
        // 4 claims on file, more than twice the 1 shown: looked up.
        {{QStringLiteral("1001")}, {QStringLiteral("1001")}, {}, "one of four looked up"},
        // 4 claims, not more than twice the 2 shown: read at once; 1900 is filed but not shown.
        {{QStringLiteral("1002"), QStringLiteral("1003")}, {}, {QStringLiteral("1002")}, "two of four read at once"},
        // all four shown: read at once.
        {{QStringLiteral("1900"), QStringLiteral("1001"), QStringLiteral("1003"), QStringLiteral("1002")},
         {QStringLiteral("1001")},
         {QStringLiteral("1002"), QStringLiteral("1900")},
         "all four read at once"},
    };
    for (const auto &c : cases) {
        // The lists are chosen to fall on both sides of the switch between the two ways of
        // reading, so a change to either one that alters the answer fails here.
        const auto states = mainQueries::claimStates(cn(), c.shown);
        QStringList transmitted, filed;
        for (auto it = states.cbegin(); it != states.cend(); ++it) {
            if (it->transmitted)
                transmitted << it.key();
            if (it->filed)
                filed << it.key();
        }
        // The order in which the states are walked is not part of what is tested, so both lists
        // are sorted to match the ascending expected ones.
        transmitted.sort();
        filed.sort();
        // The sizes add up because no claim here is both transmitted and filed. An entry for the
        // unmarked 1003, or for 1900 when it was not shown, would make the count too high.
        EXPECT_EQ(states.size(), c.transmitted.size() + c.filed.size()) << c.why;
        EXPECT_EQ(transmitted, c.transmitted) << c.why;
        EXPECT_EQ(filed, c.filed) << c.why;
    }
}

TEST_P(MainWindowProcedures, charges_work_rows_are_the_users_bill_lines_of_the_confinement)
{
    cn().Execute(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName) VALUES ('RB', 'ROOM')"));
    // C2 is inserted first but dated a day later than C1, so the work rows can come out as C1, C2
    // only if the lines are numbered by date. C3 belongs to another confinement and must stay out.
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Amount) "
                                "VALUES ('1001', 'C2', 'RB', ?, 300), ('1001', 'C1', 'RB', ?, 200.5), "
                                "('1002', 'C3', 'RB', ?, 50)"),
                 QVariantList{daysAgo(1), daysAgo(2), daysAgo(1)});
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, ItemID, RevenueID, TransDate, Amount) "
                                "VALUES ('501B', 'O1', 'LB', ?, 75)"),
                 QVariantList{daysAgo(1)});
    // The work table is shared, and its rows are told apart by confinement and user together, so
    // reads always name both.
    const auto rows = [this](const QString &idNum, const QString &user) {
        return cn().Open(QStringLiteral("SELECT LineNo, ItemID, Department, Amount FROM Solvanta.tbMedTempCharges "
                                        "WHERE IDNum = ? AND UserID = ? ORDER BY LineNo"),
                         QVariantList{idNum, user});
    };
    cn().Call(QStringLiteral("Medic_ChargesClearTable"), {QStringLiteral("1001"), QStringLiteral("EMP1")});
    cn().Call(QStringLiteral("Medic_ChargesPatient"), {QStringLiteral("1001"), QStringLiteral("EMP1")});
    cn().Call(QStringLiteral("Medic_ChargesPatient"), {QStringLiteral("1001"), QStringLiteral("EMP2")});
    // Filling twice for the same user must replace the rows and not add to them: EMP1 still has
    // two lines afterwards, not four.
    cn().Call(QStringLiteral("Medic_ChargesPatient"), {QStringLiteral("1001"), QStringLiteral("EMP1")}); // again
    const db::Recordset mine = rows(QStringLiteral("1001"), QStringLiteral("EMP1"));
    ASSERT_EQ(mine.rowCount(), 2);
    EXPECT_EQ(column(mine, 1), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")})) << "in the bill's order";
    EXPECT_EQ(column(mine, 2), (QStringList{QStringLiteral("ROOM"), QStringLiteral("ROOM")}));
    EXPECT_DOUBLE_EQ(db::toDouble(mine.value(0, 3)), 200.5);

    // Outpatient bills are copied by a procedure of their own from a separate table. Revenue code
    // LB has no entry in the code table, and the line must still arrive.
    cn().Call(QStringLiteral("Medic_ChargesPatientOP"), {QStringLiteral("501B"), QStringLiteral("EMP1")});
    EXPECT_EQ(rows(QStringLiteral("501B"), QStringLiteral("EMP1")).rowCount(), 1);

    // Clearing matches on both number and user. The two counts after the first prove it from
    // either side: the same number under another user, and another number under the same user.
    cn().Call(QStringLiteral("Medic_ChargesClearTable"), {QStringLiteral("1001"), QStringLiteral("EMP1")});
    EXPECT_EQ(rows(QStringLiteral("1001"), QStringLiteral("EMP1")).rowCount(), 0);
    EXPECT_EQ(rows(QStringLiteral("1001"), QStringLiteral("EMP2")).rowCount(), 2) << "another user's rows stay";
    EXPECT_EQ(rows(QStringLiteral("501B"), QStringLiteral("EMP1")).rowCount(), 1) << "another confinement's stay";
}

TEST_P(MainWindowProcedures, deduction_and_pf_answer_the_insurers_shares)
{
    computed(QStringLiteral("1001"), daysAgo(1));
    // The total adds the claim's separate benefit columns: 1,000 + 234.5 = 1,234.5.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET MedRoomBoard = 1000, MedDrug = 234.5"));
    // The fee total is the sum of SolvantaPF for this claim, 1,200 + 800.25 = 2,000.25. The 9 of
    // claim 1002 would show if the claim filter were lost, and the actual fees differ enough to be
    // noticed if summed instead.
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, ActualPF, SolvantaPF) VALUES "
                                "('1001', 'D1', 5000, 1200), ('1001', 'D2', 3000, 800.25), ('1002', 'D1', 9, 9)"));
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, Actual) VALUES ('1001', 8000)"));
    const db::Recordset r = cn().Call(QStringLiteral("Medic_GetDeductionAndPF"), {QStringLiteral("1001")});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("TotalSolvanta"))), 1234.5);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("TotalPF"))), 2000.25) << "not the actual fees";
    // A claim that was not computed answers no row, not a row of zeros, so callers have to check
    // the row count before reading the totals.
    EXPECT_EQ(cn().Call(QStringLiteral("Medic_GetDeductionAndPF"), {QStringLiteral("1003")}).rowCount(), 0);
}

// The TEST_P bodies above run only through this line, once for each backend that
// support::backends() lists, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Db, MainWindowProcedures, support::backends(), support::backendName);

} // namespace
