#include "claimSteps.h"
#include "staleSave.h"

#include "app/hospitalsettings.h"
#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "platform/ui/gridentry.h"
#include "registration.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QPushButton>

// The demo's stored computations: the case-rate admission 2024001002 (D002 surgeon, insurer fee
// 12,000.00; D006 anaesthetist, 3,600.00; membership type 1) and the visit 2024010002B (D002 2,400.00,
// D006 720.00; membership type 1), and one claim not computed yet. A saves on another workstation
// while B's computation screen is open.
namespace stalesave {

namespace {

const QString Admission = QStringLiteral("2024001002");
const QString Visit = QStringLiteral("2024010002B");

QString staleText(const QString &claim)
{
    return QStringLiteral("The computation of claim %1 was changed on another workstation after you opened it. "
                          "Nothing was saved.")
        .arg(claim);
}

double insurerFee(Desk &desk, const QString &claim, const char *doctor)
{
    return desk.b
        .Open(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
              QVariantList{claim, QString::fromLatin1(doctor)})
        .value(0, 0)
        .toDouble();
}

int logLines(Desk &desk, const QString &claim)
{
    return desk.b.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedComputedLog WHERE IDNum = ?"), {claim})
        .value(0, 0)
        .toInt();
}

QString memberType(Desk &desk, const QString &claim)
{
    return desk.b.Open(QStringLiteral("SELECT MemberType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {claim})
        .value(0, 0)
        .toString()
        .trimmed();
}

// The entry's save of another membership type on A's workstation.
void changeMemberType(Desk &desk, const QString &claim)
{
    desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = '2' WHERE IDNum = ?"), {claim});
}

// B's computation screen of `claim`, opened with slashing off (Save and Part 3 and 4 stand enabled).
template<class Screen> class OnComputation : public Meeting
{
public:
    explicit OnComputation(QString claim) : m_claim(std::move(claim)) {}
    void openOnB(Desk &desk) override
    {
        desk.messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
        m_slashing = app::hospital().isAllowSlashing;
        app::hospital().isAllowSlashing = false;
        form = &ui::single<Screen>();
        form->setIdNum(m_claim);
        support::open(*form);
    }

protected:
    // B types the insurer fee of the doctor's line.
    void typeInsurerFee(const char *doctor, const QString &fee)
    {
        auto *g = support::child<ui::GridEntry>(*form, QStringLiteral("geDoctor"));
        for (int row = 1; row < g->Rows(); ++row)
            if (g->cellText(row, 0).trimmed() == QLatin1String(doctor))
                g->setCellText(row, 3, fee);
    }
    void press(const char *button)
    {
        auto *b = support::child<QPushButton>(*form, QString::fromLatin1(button));
        ASSERT_TRUE(b->isEnabled()) << button;
        support::click(b);
    }
    // B was told, nothing of B's was written, and the screen closed.
    void expectRefused(Desk &desk, int logLinesBefore)
    {
        EXPECT_EQ(desk.messages.texts().count(staleText(m_claim)), 1);
        EXPECT_EQ(desk.messages.lastText(), staleText(m_claim));
        EXPECT_EQ(logLines(desk, m_claim), logLinesBefore);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->SavedEntry());
        app::hospital().isAllowSlashing = m_slashing;
    }

    QString m_claim;
    Screen *form = nullptr;
    bool m_slashing = true;
};

// A lowers D002's insurer fee from 12,000.00 to 3,500.00 and saves; B, open before, types D006's as
// 1,111.00 and saves. D002 keeps A's fee, D006 its stored one.
class DoctorsFees : public OnComputation<frmMedComputationACR>
{
public:
    DoctorsFees() : OnComputation(Admission) {}
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET SolvantaPF = 3500, UserID = 'ADMIN' "
                                      "WHERE IDNum = ? AND DocCode = 'D002'"),
                       {m_claim});
    }
    void changeAndSaveOnB(Desk &) override
    {
        typeInsurerFee("D006", QStringLiteral("1111.00"));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        EXPECT_DOUBLE_EQ(insurerFee(desk, m_claim, "D002"), 3500.0);
        EXPECT_DOUBLE_EQ(insurerFee(desk, m_claim, "D006"), 3600.0);
        expectRefused(desk, 1);
    }
};

// A changes the visit's membership type on the entry; B types D006's insurer fee and saves.
class MemberTypeOnEntry : public OnComputation<frmMedComputationOPACR>
{
public:
    MemberTypeOnEntry() : OnComputation(Visit) {}
    void saveOnA(Desk &desk) override { changeMemberType(desk, m_claim); }
    void changeAndSaveOnB(Desk &) override
    {
        typeInsurerFee("D006", QStringLiteral("900.00"));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(memberType(desk, m_claim), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(insurerFee(desk, m_claim, "D006"), 720.0);
        expectRefused(desk, 1);
    }
};

// A changes the admission's membership type; B presses "Part 3 and 4", whose save is refused: nothing
// is printed.
class PrintAfterMemberType : public OnComputation<frmMedComputationACR>
{
public:
    PrintAfterMemberType() : OnComputation(Admission) {}
    void openOnB(Desk &desk) override
    {
        program::registerScreens(); // the viewer, as the program's start registers it
        OnComputation::openOnB(desk);
    }
    void saveOnA(Desk &desk) override { changeMemberType(desk, m_claim); }
    void changeAndSaveOnB(Desk &) override
    {
        screenstest::ScreenScript modals;
        press("cmdPrint34");
        m_printed = modals.shown;
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(memberType(desk, m_claim), QStringLiteral("2"));
        EXPECT_TRUE(m_printed.isEmpty()) << m_printed.join(QLatin1Char(' ')).toStdString();
        expectRefused(desk, 1);
    }

private:
    QStringList m_printed;
};

// The admission 2024001001 has a claim record (case A) and no computation yet. A saves case C on its
// entry, which writes the claim record alone; B, whose computation opened on case A, saves. B's save
// would store case A over A's C: B is told and nothing is written.
class CaseOnEntry : public OnComputation<frmMedComputationACR>
{
public:
    CaseOnEntry() : OnComputation(QStringLiteral("2024001001")) {}
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET CaseType = 'C' WHERE IDNum = ?"), {m_claim});
    }
    void changeAndSaveOnB(Desk &) override { press("cmdSave"); }
    void check(Desk &desk) override
    {
        const auto stored = [&](const char *sql) {
            return desk.b.Open(QString::fromLatin1(sql), {m_claim}).value(0, 0).toString().trimmed();
        };
        EXPECT_EQ(stored("SELECT CaseType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("C"));
        EXPECT_EQ(stored("SELECT COUNT(*) FROM Solvanta.tbMedActual WHERE IDNum = ?"), QStringLiteral("0"));
        expectRefused(desk, 0);
    }
};

} // namespace

std::vector<Case> computationCases()
{
    return {{"the computation's doctors' fees", [] { return std::make_unique<DoctorsFees>(); }},
            {"the membership type under the computation", [] { return std::make_unique<MemberTypeOnEntry>(); }},
            {"a print after the membership type changed", [] { return std::make_unique<PrintAfterMemberType>(); }},
            {"the claim's case type saved on its entry", [] { return std::make_unique<CaseOnEntry>(); }}};
}

} // namespace stalesave
