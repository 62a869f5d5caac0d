#include "staleSave.h"

#include "mainwindow/frmSolvanta.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

// The saves and deletes of the main window's lists, on two workstations: the delete of a direct
// filing from list R with "Direct Filer" chosen (a double-click, then Yes), on the demo's direct
// filings 2024003001D (TORRES), 2024003002D (LIM) and 2024003003D (AQUINO).
namespace stalesave {

namespace mainlist_meetings {

template<class T> T *control(QObject &parent, const QString &name)
{
    return support::child<T>(parent, name);
}

// The claim's rows in one of its tables, and one of its columns, as stored.
int claimRows(Desk &desk, const QString &idNum, const char *table = "tbMedPatient")
{
    return int(db::toInt(
        desk.b
            .Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.%1 WHERE IDNum = ?").arg(QLatin1String(table)), {idNum})
            .value(0, 0)));
}

QString storedText(Desk &desk, const QString &idNum, const char *column)
{
    const db::Recordset r = desk.b.Open(
        QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {idNum});
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0)).trimmed();
}

// B's list R shows the direct filings found by the patient's last name; A changes the claim with
// one statement; B double-clicks the filing's row and answers the question.
class FilingDelete : public Meeting
{
protected:
    FilingDelete(const char *idNum, const char *lastName, const char *change, ui::Answer answer)
        : m_idNum(QString::fromLatin1(idNum)), m_lastName(QString::fromLatin1(lastName)),
          m_change(QString::fromLatin1(change)), m_answer(answer)
    {}
    ui::FlexGrid *list() { return control<ui::FlexGrid>(mainWindow(), QStringLiteral("flexMSHList(4)")); }
    int rowOfFiling()
    {
        for (int r = 1; r < list()->Rows(); ++r)
            if (list()->TextMatrix(r, 4).trimmed() == m_idNum)
                return r;
        return -1;
    }
    const QString m_idNum;

public:
    void openOnB(Desk &) override
    {
        frmSolvanta &window = mainWindow();
        control<QTabWidget>(window, QStringLiteral("ssTabMed"))->setCurrentIndex(4);
        QApplication::processEvents();
        support::click(control<QRadioButton>(window, QStringLiteral("optPT(2)")));
        auto *search = control<QLineEdit>(window, QStringLiteral("txtSearch(4)"));
        search->clear();
        support::type(search, m_lastName);
        support::click(control<QPushButton>(window, QStringLiteral("cmdSearch(4)")));
        ASSERT_GT(rowOfFiling(), 0) << m_idNum.toStdString() << " is not listed";
    }
    void saveOnA(Desk &desk) override { desk.a.Execute(m_change, {m_idNum}); }
    void changeAndSaveOnB(Desk &desk) override
    {
        const int row = rowOfFiling();
        ASSERT_GT(row, 0);
        list()->setRow(row);
        desk.messages.answer(m_answer);
        emit list()->DblClick();
    }

private:
    const QString m_lastName, m_change;
    ui::Answer m_answer;
};

// A transmits the filing (its date and number) after B's list showed it untransmitted: B's delete
// is refused, the filing and A's transmittal stand, and the list shows the transmittal date.
class TransmittedMeanwhile final : public FilingDelete
{
public:
    TransmittedMeanwhile()
        : FilingDelete("2024003001D", "TORRES",
                       "UPDATE Solvanta.tbMedPatient SET TransDate = '2024-06-03 00:00:00', "
                       "TransmittalNum = 'T-2024-0603' WHERE IDNum = ?",
                       ui::Answer::Yes)
    {}
    void check(Desk &desk) override
    {
        EXPECT_TRUE(desk.messages.contains(QStringLiteral("Are you sure you want to delete this record?")));
        EXPECT_TRUE(desk.messages.contains(QStringLiteral(
            "The direct filing was changed or deleted on another workstation after you opened it. Nothing was "
            "deleted.")))
            << desk.messages.texts().join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(claimRows(desk, m_idNum), 1);
        EXPECT_EQ(storedText(desk, m_idNum, "TransmittalNum"), QStringLiteral("T-2024-0603"));
        EXPECT_GT(claimRows(desk, m_idNum, "tbMedDiagnosis"), 0);
        const int row = rowOfFiling();
        ASSERT_GT(row, 0);
        EXPECT_EQ(list()->TextMatrix(row, 5).trimmed(), QStringLiteral("06/03/2024"));
    }
};

// A saves the claim with the values it holds (the member number as stored): nothing B's row shows
// moved, so B's delete takes the filing and its claim rows.
class SameValuesMeanwhile final : public FilingDelete
{
public:
    SameValuesMeanwhile()
        : FilingDelete("2024003002D", "LIM",
                       "UPDATE Solvanta.tbMedPatient SET MemberNumber = MemberNumber, LastName = LastName "
                       "WHERE IDNum = ?",
                       ui::Answer::Yes)
    {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete this record?")});
        EXPECT_EQ(claimRows(desk, m_idNum), 0);
        EXPECT_EQ(claimRows(desk, m_idNum, "tbMedDiagnosis"), 0);
        EXPECT_EQ(rowOfFiling(), -1);
    }
};

// A corrects the member number; B, on the list that shows the old one, answers No: nothing changes.
class AnsweredNo final : public FilingDelete
{
public:
    AnsweredNo()
        : FilingDelete("2024003003D", "AQUINO",
                       "UPDATE Solvanta.tbMedPatient SET MemberNumber = '19-000555123-4' WHERE IDNum = ?",
                       ui::Answer::No)
    {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete this record?")});
        EXPECT_EQ(claimRows(desk, m_idNum), 1);
        EXPECT_EQ(storedText(desk, m_idNum, "MemberNumber"), QStringLiteral("19-000555123-4"));
    }
};

} // namespace mainlist_meetings

std::vector<Case> mainListCases()
{
    using namespace mainlist_meetings;
    return {meeting<TransmittedMeanwhile>("direct filing delete, transmitted meanwhile"),
            meeting<SameValuesMeanwhile>("direct filing delete, the same values stored meanwhile"),
            meeting<AnsweredNo>("direct filing delete, No on a stale list")};
}

} // namespace stalesave
