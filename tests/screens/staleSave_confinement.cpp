#include "claimSteps.h"
#include "staleSave.h"

#include "confinement/frmCancellation.h"
#include "confinement/frmDoctorListPatient.h"
#include "confinement/frmDoctorServices.h"
#include "confinement/frmDoctorType.h"
#include "confinement/frmMaternity.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/values/money.h"
#include "support/screens.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>

// The confinement's doctors on the demo appendectomy 2024000302: its surgeon D002, listed twice (his fee
// row and his share of OR-0240320), and its anaesthetist D006, every doctor withholding at the rate 10.
// Then the doctors' service dates, the maternity care package record and the Form 1 cancellation.
namespace stalesave {

namespace {

using values::Money;

const QString Claim = QStringLiteral("2024000302");

// "code receipt payment date tax net role order" of each of the claim's doctor rows, by key
std::map<qint64, QString> doctorRows(db::Connection &cn)
{
    std::map<qint64, QString> out;
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT DoctorsID, DocCode, ORNumber, Payment, DatePaid, WTax, Net, DocType, OrderNum "
                               "FROM Solvanta.tbMedDoctors WHERE IDNum = ?"),
                QVariantList{Claim});
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList line;
        for (int c = 1; c < 9; ++c)
            line << (c == 3 || c == 5 || c == 6 ? Money::fromVariant(r.value(i, c)).toText()
                                                : db::Recordset::toText(r.value(i, c)).trimmed());
        out[db::toInt(r.value(i, 0))] = line.join(QLatin1Char(' '));
    }
    return out;
}

// A meeting on the claim's doctor lines: the grid B's screen shows, D002's first line and D006's, and
// the doctor rows as stored when B opened the screen.
class DoctorLines : public Meeting
{
protected:
    // after B's screen opened: finds the lines in its grid, whose column `codeCol` holds the codes
    void find(Desk &desk, ui::FlexGrid *grid, int codeCol)
    {
        m_grid = grid;
        m_d002 = lineOf(codeCol, "D002");
        m_d006 = lineOf(codeCol, "D006");
        ASSERT_GT(m_d002, 0);
        ASSERT_GT(m_d006, 0);
        m_before = doctorRows(desk.b);
    }
    qint64 key(int line) const { return m_grid->TextMatrix(line, 6).trimmed().toLongLong(); }
    // the rows as B opened the screen but for the rows given, by the key of their line
    void expectStored(Desk &desk, const std::vector<std::pair<int, QString>> &changed)
    {
        std::map<qint64, QString> expected = m_before;
        for (const auto &[line, row] : changed)
            expected[key(line)] = row;
        const std::map<qint64, QString> after = doctorRows(desk.b);
        for (const auto &[k, row] : expected)
            EXPECT_EQ(after.count(k) ? after.at(k).toStdString() : std::string(), row.toStdString()) << k;
    }
    // "role order" of the line's row as B opened the screen
    QString roleBefore(int line) { return m_before[key(line)].section(QLatin1Char(' '), -2); }

    ui::FlexGrid *m_grid = nullptr;
    int m_d002 = -1, m_d006 = -1;
    std::map<qint64, QString> m_before;

private:
    int lineOf(int codeCol, const char *doctor) const
    {
        for (int r = 1; r < m_grid->Rows(); ++r)
            if (m_grid->TextMatrix(r, codeCol).trimmed() == QLatin1String(doctor))
                return r;
        return -1;
    }
};

// B's doctors' list under OR2024-0101 of 05/06/2024.
class DoctorsListMeeting : public DoctorLines
{
protected:
    void openList(Desk &desk)
    {
        m_form.setIDNumber(Claim);
        m_form.setORNumber(QStringLiteral("OR2024-0101"));
        m_form.setDatePaid(QDate(2024, 5, 6));
        support::open(m_form);
        find(desk, support::child<ui::FlexGrid>(m_form, QStringLiteral("gridDoctors")), 0);
    }
    // Add Payment, 1,500.00 typed on the line (none: nothing typed), and Save
    void payAndSave(int line)
    {
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdAddPayment")));
        if (line > 0) {
            m_grid->setRow(line);
            m_grid->setCol(3);
            auto *editor = support::child<QLineEdit>(m_form, QStringLiteral("txtDocAmount"));
            ASSERT_TRUE(editor->isVisible());
            editor->setText(QStringLiteral("1500"));
            support::pressEnter(editor);
        }
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdSave")));
    }

    frmDoctorListPatient m_form;
};

// B's doctors' list under OR2024-0101 of 05/06/2024; A pays D002's fee line (the first) under the same
// receipt. B then pays D006's line (`sameLine` false: stored beside A's payment), or D002's fee line
// (B is told, and nothing of B's is written).
class DoctorsList final : public DoctorsListMeeting
{
public:
    DoctorsList(bool sameLine, const char *payment, const char *net)
        : m_sameLine(sameLine), m_payment(payment), m_net(net)
    {}

    void openOnB(Desk &desk) override { openList(desk); }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR2024-0101', Payment = ?, "
                                      "DatePaid = '05/06/2024', WTax = 10, Net = ? WHERE DoctorsID = ?"),
                       {QString::fromLatin1(m_payment), QString::fromLatin1(m_net), key(m_d002)});
    }
    void changeAndSaveOnB(Desk &) override { payAndSave(m_sameLine ? m_d002 : m_d006); }
    void check(Desk &desk) override
    {
        std::vector<std::pair<int, QString>> changed{
            {m_d002, QStringLiteral("D002 OR2024-0101 %1 05/06/2024 10.00 %2 %3")
                         .arg(Money::fromVariant(QString::fromLatin1(m_payment)).toText(),
                              Money::fromVariant(QString::fromLatin1(m_net)).toText(), roleBefore(m_d002))}};
        if (m_sameLine) {
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')).toStdString(),
                      "The doctors' list (D002 SALVADOR, MIGUEL C.) was changed on another workstation after you "
                      "opened it. Nothing was saved.");
        } else {
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
            // |1500 / 112 x 10 - 1500| = 1366.07
            changed.push_back(
                {m_d006, QStringLiteral("D006 OR2024-0101 1500.00 05/06/2024 10.00 1366.07 ") + roleBefore(m_d006)});
        }
        expectStored(desk, changed);
        m_form.close();
    }

private:
    bool m_sameLine;
    const char *m_payment, *m_net;
};

// B's doctors' list under OR2024-0101 of 05/06/2024; A then labels D006's unpaid line with another
// receipt by a statement of its own ("OR-SAVED-BY-A", 07/07/2024), or stores it again as it stands
// (`sameValues`). B presses Add Payment: untouched, B saves at once, and D006 keeps A's values; else B
// types 1,500.00 on D006's line (net |1500 / 112 x 10 - 1500| = 1366.07) and saves it. B is told
// nothing, and no other row changes.
class DoctorLineLabelled final : public DoctorsListMeeting
{
public:
    explicit DoctorLineLabelled(bool sameValues) : m_sameValues(sameValues) {}

    void openOnB(Desk &desk) override
    {
        // D006 paid nothing, whatever an earlier meeting stored
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = NULL, Payment = NULL, DatePaid = "
                                      "NULL, WTax = NULL, Net = NULL WHERE IDNum = ? AND DocCode = 'D006'"),
                       QVariantList{Claim});
        openList(desk);
        ASSERT_TRUE(m_before[key(m_d006)].startsWith(QStringLiteral("D006  0.00  "))) << "D006 paid nothing";
    }
    void saveOnA(Desk &desk) override
    {
        if (m_sameValues)
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = ORNumber, Payment = Payment, "
                                          "DatePaid = DatePaid, WTax = WTax, Net = Net WHERE DoctorsID = ?"),
                           QVariantList{key(m_d006)});
        else
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR-SAVED-BY-A', "
                                          "DatePaid = '07/07/2024' WHERE DoctorsID = ?"),
                           QVariantList{key(m_d006)});
    }
    void changeAndSaveOnB(Desk &) override { payAndSave(m_sameValues ? m_d006 : 0); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        QStringList d006 =
            m_before[key(m_d006)].split(QLatin1Char(' ')); // code receipt payment date tax net role order
        if (m_sameValues) {
            d006[1] = QStringLiteral("OR2024-0101");
            d006[2] = QStringLiteral("1500.00");
            d006[3] = QStringLiteral("05/06/2024");
            d006[4] = QStringLiteral("10.00");
            d006[5] = QStringLiteral("1366.07");
        } else {
            d006[1] = QStringLiteral("OR-SAVED-BY-A");
            d006[3] = QStringLiteral("07/07/2024");
        }
        expectStored(desk, {{m_d006, d006.join(QLatin1Char(' '))}});
        m_form.close();
    }

private:
    bool m_sameValues;
};

// B's doctors' order; A's UPDATE gives D006 the order 6 (the second anaesthetist), then B types 1 (the
// attending physician) on D002's first line. Each order stands.
class DoctorOrder final : public DoctorLines
{
public:
    void openOnB(Desk &desk) override
    {
        m_form.setIdNum(Claim);
        support::open(m_form);
        find(desk, support::child<ui::FlexGrid>(m_form, QStringLiteral("grdOrder")), 1);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Call(QStringLiteral("Medic_UpdateDoctorType"), {Claim, QStringLiteral("D006"), QStringLiteral("A2"),
                                                               QStringLiteral("6"), QString::number(key(m_d006))});
    }
    void changeAndSaveOnB(Desk &) override
    {
        m_grid->setRow(m_d002);
        m_grid->setCol(5);
        auto *editor = support::child<QLineEdit>(m_form, QStringLiteral("txtEntry"));
        ASSERT_TRUE(editor->isVisible());
        editor->setText(QStringLiteral("1"));
        support::pressEnter(editor);
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdUpdate")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        const auto withRole = [this](int line, const char *role) {
            return m_before[key(line)].section(QLatin1Char(' '), 0, -3) + QLatin1Char(' ') + QLatin1String(role);
        };
        expectStored(desk, {{m_d006, withRole(m_d006, "A2 6")}, {m_d002, withRole(m_d002, "P 1")}});
        m_form.close();
    }

private:
    frmDoctorType m_form;
};

// ---- service dates

// "code place MM/dd/yyyy" of each stored date of the claim's doctors, by code and place.
QStringList storedDates(db::Connection &cn, const QString &claim)
{
    QStringList out;
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT DocID, OrderNum, DateDischarges FROM Solvanta.tbMedicOutDischarges "
                               "WHERE IDNum = ? ORDER BY DocID, OrderNum"),
                QVariantList{claim});
    for (int i = 0; i < r.rowCount(); ++i)
        out << QStringLiteral("%1 %2 %3")
                   .arg(db::Recordset::toText(r.value(i, 0)).trimmed(), db::Recordset::toText(r.value(i, 1)),
                        db::toDate(r.value(i, 2)).toString(QStringLiteral("MM/dd/yyyy")));
    return out;
}

// The claim's dates stored again as the demo stores them ("code place" and the stored time), so that
// a case starts from them whatever the cases before it stored on the same claim.
void storeDemoDates(db::Connection &cn, const QString &claim)
{
    const struct
    {
        const char *claim, *code;
        int place;
        const char *at;
    } demo[] = {{"2024000302", "D002", 1, "2024-02-09T16:00:00"},  {"2024000402B", "D001", 1, "2024-03-02T00:00:00"},
                {"2024000402B", "D001", 2, "2024-03-05T00:00:00"}, {"2024000402B", "D001", 3, "2024-03-09T00:00:00"},
                {"2024000402B", "D003", 1, "2024-03-05T00:00:00"}, {"2010000201", "D003", 1, "2010-05-10T09:00:00"},
                {"2010000201", "D003", 2, "2010-05-17T09:00:00"},  {"2010000201", "D003", 3, "2010-05-24T09:00:00"}};
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedicOutDischarges WHERE IDNum = ?"), QVariantList{claim});
    for (const auto &d : demo)
        if (claim == QLatin1String(d.claim))
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, "
                                      "DateDischarges, GroupNum) VALUES (?, ?, ?, ?, 1)"),
                       QVariantList{claim, QString::fromLatin1(d.code), d.place,
                                    QDateTime::fromString(QString::fromLatin1(d.at), Qt::ISODate)});
}

// What B does on the services screen: types a date over a row, deletes a row, or saves it untouched.
struct DateEdit
{
    enum Kind { TypeOver, Delete, Untouched } kind;
    int tab = 0, row = 1;
    const char *date = "";
};

// B opens "Serv ices" of a claim whose entry lists `codes`; A stores dates as A's screen does
// (Medic_SaveOPServices: confinement, date, place, code, group); B then edits and saves or deletes.
// `told` is what B is told (empty: nothing), `stored` the claim's dates afterwards ("code place date").
// Where B is told, B's screen stays open on the dates as stored.
class ServiceDates final : public Meeting
{
public:
    ServiceDates(const char *claim, QStringList codes, QList<QStringList> aStores, DateEdit edit, QString told,
                 QStringList stored)
        : m_claim(QString::fromLatin1(claim)), m_codes(std::move(codes)), m_aStores(std::move(aStores)), m_edit(edit),
          m_told(std::move(told)), m_stored(std::move(stored))
    {}

    void openOnB(Desk &desk) override
    {
        storeDemoDates(desk.b, m_claim);
        m_opener.setCols(8);
        m_opener.setRows(11);
        for (int r = 0; r < m_codes.size(); ++r)
            m_opener.setCellText(r + 1, 1, m_codes[r]);
        m_form.setIdNum(m_claim);
        m_form.setGrdDoctors(&m_opener);
        support::open(m_form);
    }
    void saveOnA(Desk &desk) override
    {
        for (const QStringList &date : m_aStores)
            desk.a.Call(QStringLiteral("Medic_SaveOPServices"),
                        {m_claim, date.value(0), date.value(1), date.value(2), QStringLiteral("1")});
    }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_edit.kind == DateEdit::Untouched) {
            support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdSave")));
            return;
        }
        support::child<QTabWidget>(m_form, QStringLiteral("SSTab"))->setCurrentIndex(m_edit.tab);
        ui::FlexGrid *g = grid();
        g->setCol(1);
        g->setRow(m_edit.row);
        emit g->Click();
        if (m_edit.kind == DateEdit::Delete) {
            support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdDelete(%1)").arg(m_edit.tab)));
            return;
        }
        auto *box = support::child<QLineEdit>(m_form, QStringLiteral("txtDate(%1)").arg(m_edit.tab));
        ASSERT_TRUE(box->isVisible());
        box->selectAll();
        support::type(box, QString::fromLatin1(m_edit.date));
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')), m_told);
        EXPECT_EQ(storedDates(desk.b, m_claim), m_stored);
        if (!m_told.isEmpty()) {
            // still open, the tab showing its doctor's dates as stored
            EXPECT_TRUE(m_form.isVisible());
            const QString code = m_codes.value(m_edit.tab);
            QStringList shown;
            for (int r = 1; r < grid()->Rows(); ++r)
                shown << QStringLiteral("%1 %2 %3").arg(code).arg(r).arg(grid()->TextMatrix(r, 1));
            QStringList stored = m_stored.filter(QRegularExpression(QLatin1Char('^') + code + QLatin1Char(' ')));
            for (int i = 0; i < stored.size(); ++i)
                stored[i] = QStringLiteral("%1 %2 %3").arg(code).arg(i + 1).arg(stored[i].section(QLatin1Char(' '), 2));
            EXPECT_EQ(shown, stored);
        } else if (m_edit.kind != DateEdit::Delete) {
            EXPECT_FALSE(m_form.isVisible());
        }
        m_form.close();
    }

private:
    ui::FlexGrid *grid()
    {
        return support::child<ui::FlexGrid>(m_form, QStringLiteral("grdDoctor(%1)").arg(m_edit.tab));
    }

    QString m_claim;
    QStringList m_codes;
    QList<QStringList> m_aStores;
    DateEdit m_edit;
    QString m_told;
    QStringList m_stored;
    ui::GridEntry m_opener;
    frmDoctorServices m_form;
};

// ---- maternity care package record

// The stored record by column, as the load answers it.
std::map<QString, QString> maternityRecord(db::Connection &cn, const QString &claim)
{
    std::map<QString, QString> out;
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetMaternityInfo"), {claim});
    for (const QString &column : r.fieldNames())
        out[column.toLower()] = db::Recordset::toText(r.Fields(column));
    return out;
}

// B opens a demo mother's record; A stores the record with one value changed (`aColumn`, or none: the
// record as it stands, stored again), as A's screen sends it; B types into one box (none: untouched) and
// saves. B's change is stored beside A's, or B is told (`refused`) and A's stands; B's box then shows the
// value stored.
class MaternityRecord final : public Meeting
{
public:
    MaternityRecord(const char *claim, const char *aColumn, const char *aValue, const char *bBox, const char *bColumn,
                    const char *bValue, bool refused)
        : m_claim(QString::fromLatin1(claim)), m_aColumn(aColumn), m_aValue(aValue), m_bBox(bBox), m_bColumn(bColumn),
          m_bValue(bValue), m_refused(refused)
    {}

    void openOnB(Desk &desk) override
    {
        m_before = maternityRecord(desk.b, m_claim);
        ASSERT_EQ(m_before.size(), 31u);
        m_form.setIdNum(m_claim);
        support::open(m_form);
    }
    void saveOnA(Desk &desk) override
    {
        const db::Recordset r = desk.a.Call(QStringLiteral("Medic_GetMaternityInfo"), {m_claim});
        QVariantList args{m_claim};
        for (const QString &column : r.fieldNames())
            args << (m_aColumn && column.compare(QLatin1String(m_aColumn), Qt::CaseInsensitive) == 0
                         ? QString::fromLatin1(m_aValue)
                         : db::Recordset::toText(r.Fields(column)));
        desk.a.Call(QStringLiteral("Medic_SaveMaternity"), args);
    }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_bBox) {
            auto *box = support::child<QLineEdit>(m_form, QString::fromLatin1(m_bBox));
            box->selectAll();
            support::type(box, QString::fromLatin1(m_bValue));
        }
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        std::map<QString, QString> expected = m_before;
        if (m_aColumn)
            expected[QString::fromLatin1(m_aColumn).toLower()] = QString::fromLatin1(m_aValue);
        if (m_bColumn && !m_refused)
            expected[QString::fromLatin1(m_bColumn).toLower()] = QString::fromLatin1(m_bValue);
        EXPECT_EQ(maternityRecord(desk.b, m_claim), expected);
        EXPECT_EQ(desk.messages.texts(),
                  QStringList{m_refused ? db::staleSaveText(QStringLiteral("The maternity care package record"))
                                        : QStringLiteral("Saved successfully!")});
        EXPECT_EQ(m_screens.shown, m_refused ? QStringList() : QStringList{QStringLiteral("frmView2")});
        if (m_bBox) {
            EXPECT_EQ(support::child<QLineEdit>(m_form, QString::fromLatin1(m_bBox))->text(),
                      expected[QString::fromLatin1(m_bColumn).toLower()]);
        }
        m_form.reject();
    }

private:
    QString m_claim;
    const char *m_aColumn, *m_aValue, *m_bBox, *m_bColumn, *m_bValue;
    bool m_refused;
    std::map<QString, QString> m_before;
    screenstest::ScreenScript m_screens; // the printed record's preview, closed at once
    frmMaternity m_form;
};

// ---- Form 1 cancellation

// "flag reason" of a Form 1 record.
QString cancellationOf(db::Connection &cn, const QString &claim)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT Cancelled, CancelledRemarks FROM Solvanta.tbMedForm1 WHERE IDNum = ?"), {claim});
    return (db::Recordset::toText(r.value(0, 0)).trimmed() + QLatin1Char(' ') +
            db::Recordset::toText(r.value(0, 1)).trimmed())
        .trimmed();
}

// What A's cancellation window writes: a cancel with its reason, or the taking back.
void cancelOnA(Desk &desk, const QString &claim, const QString &reason)
{
    desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '1', CancelledRemarks = ?, "
                                  "CancelledBy = 'ADMIN', CancelledDate = {NOW} WHERE IDNum = ?"),
                   {reason, claim});
}
void uncancelOnA(Desk &desk, const QString &claim)
{
    desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '0', CancelledRemarks = '', "
                                  "UncancelledBy = 'ADMIN', UncancelledDate = {NOW} WHERE IDNum = ?"),
                   {claim});
}

// B's cancellation list, cancelled records shown. A cancels the claim's Form 1 (`aReason`), first taking a
// cancellation back where there is one (an empty `aReason` keeps the stored reason: A stores again what
// was stored). B then double-clicks the claim's row: a cancellation with `bReason` (Escape on a null
// reason: abandoned), or the taking back of a cancellation; `stored` is the record afterwards ("flag
// reason"), `refused` whether B was told.
class Form1Cancellation final : public Meeting
{
public:
    Form1Cancellation(const char *claim, const char *aReason, const char *bReason, const char *stored, bool refused)
        : m_claim(QString::fromLatin1(claim)), m_aReason(aReason), m_bReason(bReason), m_stored(stored),
          m_refused(refused)
    {}

    void openOnB(Desk &desk) override
    {
        m_before = cancellationOf(desk.b, m_claim);
        support::open(m_form);
        support::click(support::child<QCheckBox>(m_form, QStringLiteral("ChkHideShow")));
        m_grid = support::child<ui::FlexGrid>(m_form, QStringLiteral("grdCancel"));
        for (int r = 1; r < m_grid->Rows() && m_row < 0; ++r)
            if (m_grid->TextMatrix(r, 2).trimmed() == m_claim)
                m_row = r;
        ASSERT_GT(m_row, 0);
    }
    void saveOnA(Desk &desk) override
    {
        const QString reason = *m_aReason ? QString::fromLatin1(m_aReason) : m_before.section(QLatin1Char(' '), 1);
        if (m_before.startsWith(QLatin1Char('1')))
            uncancelOnA(desk, m_claim);
        cancelOnA(desk, m_claim, reason);
    }
    void changeAndSaveOnB(Desk &) override
    {
        m_grid->setRow(m_row);
        emit m_grid->DblClick();
        if (m_before.startsWith(QLatin1Char('1')))
            return; // taken back at once
        auto *reason = support::child<QLineEdit>(m_form, QStringLiteral("txtRemarks"));
        if (!m_bReason) {
            support::pressEscape(reason);
            return;
        }
        support::type(reason, QString::fromLatin1(m_bReason));
        support::pressEnter(reason);
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(cancellationOf(desk.b, m_claim), QString::fromLatin1(m_stored));
        if (m_refused) {
            EXPECT_EQ(desk.messages.texts(),
                      QStringList{db::staleSaveText(QStringLiteral("The Form 1 of ") + m_claim)});
        } else {
            EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        }
        if (m_refused) {
            // the row shows the record as stored: A's cancellation
            EXPECT_EQ((m_grid->TextMatrix(m_row, 7) + QLatin1Char(' ') + m_grid->TextMatrix(m_row, 6)).trimmed(),
                      QString::fromLatin1(m_stored));
        }
        m_form.close();
    }

private:
    QString m_claim;
    const char *m_aReason, *m_bReason, *m_stored;
    bool m_refused;
    QString m_before;
    ui::FlexGrid *m_grid = nullptr;
    int m_row = -1;
    frmCancellation m_form;
};

} // namespace

std::vector<Case> confinementCases()
{
    return {
        // A pays 5,000.00 (net 4553.57) on D002's fee line; B pays D006's
        {"doctors' list, another line", [] { return std::make_unique<DoctorsList>(false, "5000", "4553.57"); }},
        // A pays 7,000.00 (net 6375.00) on D002's fee line; B types 1,500.00 on it
        {"doctors' list, the same line", [] { return std::make_unique<DoctorsList>(true, "7000", "6375.00"); }},
        // A labels D006's unpaid line with another receipt; B saves the list untouched
        {"doctors' list, an untouched save after a line was labelled",
         [] { return std::make_unique<DoctorLineLabelled>(false); }},
        // A stores D006's line again as it stands; B pays it
        {"doctors' list, a line stored again as it was", [] { return std::make_unique<DoctorLineLabelled>(true); }},
        {"doctors' order", [] { return std::make_unique<DoctorOrder>(); }},

        // D002 of 2024000302 served on 02/09/2024; A adds 02/20/2024, B types 03/04/2021 over 02/09/2024
        {"service dates, a date added meanwhile",
         [] {
             return std::make_unique<ServiceDates>(
                 "2024000302", QStringList{QStringLiteral("D002")},
                 QList<QStringList>{{QStringLiteral("02/20/2024"), QStringLiteral("2"), QStringLiteral("D002")}},
                 DateEdit{DateEdit::TypeOver, 0, 1, "03/04/2021"},
                 db::staleSaveText(QStringLiteral("The list of daily discharges")),
                 QStringList{QStringLiteral("D002 1 02/09/2024"), QStringLiteral("D002 2 02/20/2024")});
         }},
        // the hemodialysis visit 2024000402B: D001 on 03/02, 03/05 and 03/09/2024, D003 on 03/05/2024; A
        // stores D001's 03/05/2024 again, B types 03/07/2024 over D003's date
        {"service dates, a date stored again as it was",
         [] {
             return std::make_unique<ServiceDates>(
                 "2024000402B", QStringList{QStringLiteral("D001"), QStringLiteral("D003")},
                 QList<QStringList>{{QStringLiteral("03/05/2024"), QStringLiteral("2"), QStringLiteral("D001")}},
                 DateEdit{DateEdit::TypeOver, 1, 1, "03/07/2024"}, QString(),
                 QStringList{QStringLiteral("D001 1 03/02/2024"), QStringLiteral("D001 2 03/05/2024"),
                             QStringLiteral("D001 3 03/09/2024"), QStringLiteral("D003 1 03/07/2024")});
         }},
        // 2010000201: D003 on 05/10, 05/17 and 05/24/2010; A types 05/18/2010 over 05/17/2010, B saves
        // untouched
        {"service dates, an untouched save",
         [] {
             return std::make_unique<ServiceDates>(
                 "2010000201", QStringList{QStringLiteral("D003")},
                 QList<QStringList>{{QStringLiteral("05/18/2010"), QStringLiteral("2"), QStringLiteral("D003")}},
                 DateEdit{DateEdit::Untouched}, QString(),
                 QStringList{QStringLiteral("D003 1 05/10/2010"), QStringLiteral("D003 2 05/18/2010"),
                             QStringLiteral("D003 3 05/24/2010")});
         }},
        // 2024000402B: A types 03/06/2024 over D001's 03/05/2024, which B then deletes
        {"service dates, a delete of a date changed meanwhile",
         [] {
             return std::make_unique<ServiceDates>(
                 "2024000402B", QStringList{QStringLiteral("D001"), QStringLiteral("D003")},
                 QList<QStringList>{{QStringLiteral("03/06/2024"), QStringLiteral("2"), QStringLiteral("D001")}},
                 DateEdit{DateEdit::Delete, 0, 2}, db::deleteRefusedText(QStringLiteral("The service date 03/05/2024")),
                 QStringList{QStringLiteral("D001 1 03/02/2024"), QStringLiteral("D001 2 03/06/2024"),
                             QStringLiteral("D001 3 03/09/2024"), QStringLiteral("D003 1 03/05/2024")});
         }},
        // 2010000201: A stores D003's 05/10/2010 again, which B then deletes
        {"service dates, a delete of a date stored again as it was",
         [] {
             return std::make_unique<ServiceDates>(
                 "2010000201", QStringList{QStringLiteral("D003")},
                 QList<QStringList>{{QStringLiteral("05/10/2010"), QStringLiteral("1"), QStringLiteral("D003")}},
                 DateEdit{DateEdit::Delete, 0, 1}, QString(),
                 QStringList{QStringLiteral("D003 2 05/17/2010"), QStringLiteral("D003 3 05/24/2010")});
         }},

        // 2024014001, a boy of 3250 G: A corrects the weight, B the obstetric index
        {"maternity record, another value",
         [] {
             return std::make_unique<MaternityRecord>("2024014001", "BirthWeight", "3400 G", "txtObstetricIndex",
                                                      "ObstetricIndex", "G2P1 (1001)", false);
         }},
        // 2024007001, a girl of 3100 G: A and B each correct the weight
        {"maternity record, the same value",
         [] {
             return std::make_unique<MaternityRecord>("2024007001", "BirthWeight", "3150 G", "txtBirthWeight",
                                                      "BirthWeight", "3120 G", true);
         }},
        // A stores 2024007001's record again as it stands; B types the APGAR score
        {"maternity record, stored again as it was",
         [] {
             return std::make_unique<MaternityRecord>("2024007001", nullptr, nullptr, "txtAPGARScore", "APGARScore",
                                                      "9/9", false);
         }},
        {"maternity record, an untouched save",
         [] {
             return std::make_unique<MaternityRecord>("2024014001", "APGARScore", "9/10", nullptr, nullptr, nullptr,
                                                      false);
         }},

        // 2008000101, not cancelled: A cancels it, B starts its cancellation
        {"Form 1 cancellation, cancelled meanwhile",
         [] {
             return std::make_unique<Form1Cancellation>("2008000101", "WRONG MEMBER NUMBER", "duplicate claim",
                                                        "1 WRONG MEMBER NUMBER", true);
         }},
        // 2010000201, cancelled for lacking contributions: A takes it back and cancels it for another
        // reason; B takes the cancellation back
        {"Form 1 cancellation, cancelled again for another reason",
         [] {
             return std::make_unique<Form1Cancellation>("2010000201", "NO MEMBER DATA RECORD", "",
                                                        "1 NO MEMBER DATA RECORD", true);
         }},
        // A takes 2010000201's cancellation back and cancels it again for the same reason; B takes it back
        {"Form 1 cancellation, cancelled again as it was",
         [] { return std::make_unique<Form1Cancellation>("2010000201", "", "", "0", false); }},
        // 2024000302, not cancelled: A cancels it, B starts a cancellation and abandons it
        {"Form 1 cancellation, an abandoned cancellation",
         [] {
             return std::make_unique<Form1Cancellation>("2024000302", "TRANSFERRED TO ANOTHER HOSPITAL", nullptr,
                                                        "1 TRANSFERRED TO ANOTHER HOSPITAL", false);
         }},
    };
}

} // namespace stalesave
