#include "staleSave.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/gridentry.h"
#include "reports/mandatory/frmMandatory.h"
#include "support/screens.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The saves and deletes of the reports' own records, on two workstations.
namespace stalesave {

namespace {

// ---- the mandatory report -------------------------------------------------------------------

// The demo's saved record of May 2024, whose referrals are "NO ICU BED AVAILABLE" (NHIP 0,
// NONNHIP 1) and "PATIENT'S REQUEST FOR A TERTIARY HOSPITAL" (1, 0), and whose sterilization
// counts are 1 and 0. Each case keeps a period of its own: the demo's May, or a copy of it
// under the first or the second half of the month.
struct Period
{
    const char *start, *end;
};

// A saves the period as its own screen does: the record deleted and its rows written again, with
// the first referral's NONNHIP count `nonNhip`.
void saveOnOtherWorkstation(Desk &desk, const Period &p, int nonNhip)
{
    const QVariantList period{QString::fromLatin1(p.start), QString::fromLatin1(p.end)};
    const db::Recordset rows = desk.a.Open(QStringLiteral("SELECT TransType, Description, NHIP, NONNHIP, RowNumber "
                                                          "FROM Solvanta.tbMedStatisticsReport "
                                                          "WHERE StartDate = ? AND EndDate = ? "
                                                          "ORDER BY TransType, RowNumber"),
                                           period);
    ASSERT_EQ(rows.rowCount(), 39);
    db::Transaction t(desk.a);
    desk.a.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?"),
                   period);
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QString code = db::Recordset::toText(rows.value(i, 0));
        const qint64 row = db::toInt(rows.value(i, 4));
        const bool firstReferral = code == QLatin1String("G") && row == 1;
        desk.a.Call(QStringLiteral("Medic_SaveMandatoryData"),
                    {period[0], period[1], code, rows.value(i, 1), rows.value(i, 2),
                     firstReferral ? QVariant(nonNhip) : rows.value(i, 3), row});
    }
    t.commit();
}

// A count of the period's record.
qint64 storedCount(Desk &desk, const Period &p, const char *code, int row, const char *column)
{
    return db::toInt(
        desk.b
            .Open(QStringLiteral("SELECT %1 FROM Solvanta.tbMedStatisticsReport WHERE StartDate = ? "
                                 "AND EndDate = ? AND TransType = ? AND RowNumber = ?")
                      .arg(QLatin1String(column)),
                  {QString::fromLatin1(p.start), QString::fromLatin1(p.end), QString::fromLatin1(code), row})
            .value(0, 0));
}

// B opens the mandatory report, searches the period and keeps its record (No to a new record);
// A saves the period meanwhile; B types the vasectomies' NHIP count or not and generates a part.
class Mandatory : public Meeting
{
public:
    Mandatory(Period period, bool copied) : m_period(period), m_copied(copied) {}

    void openOnB(Desk &desk) override
    {
        // the copy keeps the demo's first referral count, which the refused print's case changes in May
        if (m_copied)
            desk.b.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedStatisticsReport (StartDate, EndDate, TransType, "
                                          "RowNumber, Description, NHIP, NONNHIP) SELECT ?, ?, TransType, RowNumber, "
                                          "Description, NHIP, CASE WHEN TransType = 'G' AND RowNumber = 1 THEN 1 "
                                          "ELSE NONNHIP END FROM Solvanta.tbMedStatisticsReport "
                                          "WHERE StartDate = '05/01/2024' AND EndDate = '05/31/2024'"),
                           {QString::fromLatin1(m_period.start), QString::fromLatin1(m_period.end)});
        m_form = &ui::single<frmMandatory>();
        support::open(*m_form);
        const auto date = [](const char *text) { return QDate::fromString(QString::fromLatin1(text), "MM/dd/yyyy"); };
        support::child<QDateEdit>(*m_form, QStringLiteral("dpStart"))->setDate(date(m_period.start));
        support::child<QDateEdit>(*m_form, QStringLiteral("dpEndDate"))->setDate(date(m_period.end));
        desk.messages.answer(ui::Answer::No);
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdSearch")));
        ASSERT_EQ(referral(1), QStringLiteral("NO ICU BED AVAILABLE||1"));
        desk.messages.clear();
    }

protected:
    // B types the vasectomies' NHIP count, unless untouched, and generates the front or back part.
    void generateOnB(const char *vasectomies, const char *button)
    {
        if (vasectomies)
            support::child<ui::GridEntry>(*m_form, QStringLiteral("geSterilization"))
                ->setCellText(2, 2, QString::fromLatin1(vasectomies));
        support::ModalScript viewer;
        support::click(support::child<QPushButton>(*m_form, QString::fromLatin1(button)));
        m_shown = viewer.shownNames();
    }
    QString referral(int row) const
    {
        ui::GridEntry *g = support::child<ui::GridEntry>(*m_form, QStringLiteral("geReferrals"));
        return QStringLiteral("%1|%2|%3").arg(g->cellText(row, 1), g->cellText(row, 2), g->cellText(row, 3));
    }
    QString refusal() const
    {
        return db::staleSaveText(QStringLiteral("The mandatory report of %1 - %2")
                                     .arg(QLatin1String(m_period.start), QLatin1String(m_period.end)));
    }

    Period m_period;
    bool m_copied;
    frmMandatory *m_form = nullptr;
    QStringList m_shown; // the screens the Generate button showed
};

// A counted 3 patients referred for want of an ICU bed; B typed a vasectomy and generates the
// front part: refused and told, nothing printed, A's count stands, B's vasectomy is not stored,
// and the screen shows the record as stored.
class MandatoryChanged final : public Mandatory
{
public:
    MandatoryChanged() : Mandatory({"05/01/2024", "05/31/2024"}, false) {}
    void saveOnA(Desk &desk) override { saveOnOtherWorkstation(desk, m_period, 3); }
    void changeAndSaveOnB(Desk &) override { generateOnB("1", "cmdFront"); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{refusal()});
        EXPECT_EQ(m_shown, QStringList()) << "printed after a refused save";
        EXPECT_EQ(storedCount(desk, m_period, "G", 1, "NONNHIP"), 3);
        EXPECT_EQ(storedCount(desk, m_period, "H", 2, "NHIP"), 0);
        EXPECT_EQ(referral(1), QStringLiteral("NO ICU BED AVAILABLE||3"));
        EXPECT_EQ(support::child<ui::GridEntry>(*m_form, QStringLiteral("geSterilization"))->cellText(2, 2), QString());
        m_form->close();
    }
};

// A saved the same record again: B's vasectomy is stored and the back part prints.
class MandatorySameValues final : public Mandatory
{
public:
    MandatorySameValues() : Mandatory({"05/01/2024", "05/15/2024"}, true) {}
    void saveOnA(Desk &desk) override { saveOnOtherWorkstation(desk, m_period, 1); }
    void changeAndSaveOnB(Desk &) override { generateOnB("1", "cmdBack"); }
    void check(Desk &desk) override
    {
        EXPECT_FALSE(desk.messages.contains(refusal()));
        EXPECT_EQ(m_shown, QStringList{QStringLiteral("frmView")});
        EXPECT_EQ(storedCount(desk, m_period, "H", 2, "NHIP"), 1);
        EXPECT_EQ(storedCount(desk, m_period, "G", 1, "NONNHIP"), 1);
        m_form->close();
    }
};

// B generates the front part untouched after A's count: refused, nothing printed, A's count stands.
class MandatoryUntouched final : public Mandatory
{
public:
    MandatoryUntouched() : Mandatory({"05/16/2024", "05/31/2024"}, true) {}
    void saveOnA(Desk &desk) override { saveOnOtherWorkstation(desk, m_period, 3); }
    void changeAndSaveOnB(Desk &) override { generateOnB(nullptr, "cmdFront"); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{refusal()});
        EXPECT_EQ(m_shown, QStringList());
        EXPECT_EQ(storedCount(desk, m_period, "G", 1, "NONNHIP"), 3);
        EXPECT_EQ(referral(1), QStringLiteral("NO ICU BED AVAILABLE||3"));
        m_form->close();
    }
};

} // namespace

std::vector<Case> reportCases()
{
    return {
        {"mandatory report: the same record saved meanwhile", [] { return std::make_unique<MandatorySameValues>(); }},
        {"mandatory report: generated untouched", [] { return std::make_unique<MandatoryUntouched>(); }},
        {"mandatory report: a count saved meanwhile, a refused print",
         [] { return std::make_unique<MandatoryChanged>(); }},
    };
}

} // namespace stalesave
