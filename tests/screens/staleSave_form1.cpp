#include "staleSave.h"

#include "app/pickedPatient.h"
#include "confinement/frmDeleteMember.h"
#include "confinement/frmForm1Entry.h"
#include "entry/frmDirect.h"
#include "entry/frmOldEntry.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

// The saves and deletes of Form 1 and the member file, on two workstations, and the admitting
// membership type's "Update" on Form 1 and the claim entry screens. Demo members: 0345678901 (MENDOZA,
// RAMON AQUINO, 5 JACINTO ST., SAN ROQUE, 4004, born 12/01/1970, type 1, employer E001) of the
// appendectomy 2024000302, whose Form 1 was received 02/11/2024; 0312345678 (SANTOS, JUAN, 12 RIZAL
// ST.) of 2008000101; 0323456789 (GARCIA) of 2010000201; 2002345678 (TORRES) of 2024000303, which has
// no Form 1; 0356789012 and 0367890123 of 2024000304 and 2024000305, without a Form 1 either.
namespace stalesave {

// Named, not anonymous: the area files are compiled together, and each keeps its own helpers.
namespace form1 {

// The first value the statement reads, as trimmed text; "" without a row.
QString stored(db::Connection &cn, const char *sql, const QVariantList &values)
{
    const db::Recordset r = cn.Open(QString::fromLatin1(sql), values);
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0)).trimmed();
}

QString street(db::Connection &cn, const QString &member)
{
    return stored(cn, "SELECT Street FROM Solvanta.tbMedMember WHERE MemberNumber = ?", {member});
}

// The member's confinements in other hospitals as stored: "order:hospital", by order.
QString otherHospitals(db::Connection &cn, const QString &member)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT OrderNum, HospitalName FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber = ? "
                               "ORDER BY OrderNum"),
                {member});
    QStringList rows;
    for (int i = 0; i < r.rowCount(); ++i)
        rows << db::Recordset::toText(r.value(i, 0)) + QLatin1Char(':') + db::Recordset::toText(r.value(i, 1));
    return rows.join(QStringLiteral(", "));
}

// What A's Form 1 stores of a member on file, the street as given and every other value as the file
// holds it: the member with the employer's name and address.
void saveMemberOnA(db::Connection &a, const QString &member, const QString &newStreet, const QString &hospNum)
{
    const db::Recordset m = a.Open(
        QStringLiteral("SELECT m.MemberType, m.LastName, m.FirstName, m.MiddleName, m.Barangay, m.ZipCode, "
                       "m.EmployerNum, m.BirthDate, e.EmployerName, e.EmployerAddress FROM Solvanta.tbMedMember m "
                       "LEFT JOIN Solvanta.tbMedEmployer e ON e.EmployerNum = m.EmployerNum WHERE m.MemberNumber = ?"),
        {member});
    ASSERT_FALSE(m.Eof()) << member.toStdString();
    const auto text = [&m](const char *column) { return m.text(QString::fromLatin1(column)); };
    a.Call(QStringLiteral("Medic_SaveMemberInfo"),
           {member, text("MemberType"), text("LastName"), text("FirstName"), text("MiddleName"), newStreet,
            text("Barangay"), text("ZipCode"), text("EmployerNum"),
            db::toDate(m.Fields(QStringLiteral("BirthDate"))).toString(QStringLiteral("MM/dd/yyyy")),
            text("EmployerName"), text("EmployerAddress"), hospNum});
}

// A confinement in another hospital as A's Form 1 saves it.
void saveOtherHospitalOnA(db::Connection &a, const QString &member, int order, const char *hospital)
{
    a.Call(QStringLiteral("sp_PHIC_OtherHospital"),
           {member, QStringLiteral("01/04/2024-01/08/2024"), QString::fromLatin1(hospital), QStringLiteral("1500.00"),
            QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), order, QStringLiteral("0.00"),
            QStringLiteral("0.00"), QStringLiteral("0.00")});
}

// The member's confinements in other hospitals as A leaves them: these hospitals, in order from 1.
void setOtherHospitalsOnA(db::Connection &a, const QString &member, const QStringList &hospitals)
{
    a.Execute(QStringLiteral("DELETE FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber = ?"), {member});
    for (int i = 0; i < hospitals.size(); ++i)
        saveOtherHospitalOnA(a, member, i + 1, hospitals[i].toLatin1().constData());
}

// A's Form 1 of a confinement, naming the member with the patient as himself.
void saveForm1OnA(db::Connection &a, const QString &idNum, const QString &member, const char *user)
{
    a.Call(QStringLiteral("Medic_InsertUpdateForm1"), {idNum, member, QString::fromLatin1(user)});
    a.Call(QStringLiteral("Medic_SaveMemberRelationship"), {idNum, member, QString()});
}

// B's Form 1, opened as the main window's menu entry opens it on the confinement.
class Form1Meeting : public Meeting
{
public:
    ~Form1Meeting() override
    {
        m_form.close();
        pickedPatient::hospNum().clear();
        pickedPatient::idNum().clear();
    }

protected:
    void openForm1(const QString &idNum)
    {
        pickedPatient::hospNum() = idNum;
        pickedPatient::idNum() = idNum;
        support::open(m_form);
    }
    QLineEdit *box(const char *name) { return support::child<QLineEdit>(m_form, QString::fromLatin1(name)); }
    // Types over what the box shows, a key at a time.
    void typeOver(const char *name, const QString &typed)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        b->selectAll();
        support::type(b, typed);
    }
    void press(const char *name) { support::click(support::child<QPushButton>(m_form, QString::fromLatin1(name))); }
    ui::FlexGrid *otherGrid() { return support::child<ui::FlexGrid>(m_form, QStringLiteral("geList")); }
    // The member's list as stored ("order:hospital, ..."), and the grid showing its hospitals in order.
    void expectList(Desk &desk, const QString &member, const char *list)
    {
        EXPECT_EQ(otherHospitals(desk.b, member).toStdString(), list);
        QStringList hospitals;
        for (const QString &row : QString::fromLatin1(list).split(QStringLiteral(", ")))
            hospitals << row.section(QLatin1Char(':'), 1);
        EXPECT_EQ(shownHospitals(), hospitals.join(QStringLiteral(", ")));
    }
    // A line typed on the other-hospital grid after its last line: Enter past the last line's last
    // amount opens a new line on its period; the period, Enter, the hospital, Enter.
    void typeLine(const char *hospital)
    {
        support::child<QTabWidget>(m_form, QStringLiteral("tabForm1"))->setCurrentIndex(1);
        const int last = otherGrid()->Rows() - 1;
        otherGrid()->setRow(last);
        otherGrid()->setCol(9);
        ASSERT_TRUE(box("txtEntry")->isVisible());
        support::pressEnter(box("txtEntry"));
        ASSERT_EQ(otherGrid()->Row(), last + 1);
        ASSERT_TRUE(box("txtMBCondate")->isVisible());
        box("txtMBCondate")->selectAll();
        support::type(box("txtMBCondate"), QStringLiteral("0301202403042024"));
        support::pressEnter(box("txtMBCondate"));
        support::type(box("txtEntry"), QString::fromLatin1(hospital));
        support::pressEnter(box("txtEntry"));
    }
    // The hospital names the other-hospital grid shows, in its order.
    QString shownHospitals()
    {
        QStringList names;
        for (int r = 1; r < otherGrid()->Rows(); ++r)
            if (!otherGrid()->TextMatrix(r, 2).isEmpty())
                names << otherGrid()->TextMatrix(r, 2);
        return names.join(QStringLiteral(", "));
    }
    // B was told exactly this, and nothing else.
    static void expectTold(Desk &desk, const char *told)
    {
        EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')).toStdString(), told);
    }
    // The Form 1 record's member, user and day received, "member user yyyy-MM-dd".
    static QString form1(db::Connection &cn, const QString &idNum)
    {
        const db::Recordset r = cn.Open(
            QStringLiteral("SELECT MemberNumber, UserID, EntryDate FROM Solvanta.tbMedForm1 WHERE IDNum = ?"), {idNum});
        if (r.Eof())
            return {};
        return QStringList{r.text(QStringLiteral("MemberNumber")), r.text(QStringLiteral("UserID")),
                           db::toDate(r.Fields(QStringLiteral("EntryDate"))).toString(Qt::ISODate)}
            .join(QLatin1Char(' '));
    }

    frmForm1Entry m_form;
};

const QString Appendectomy = QStringLiteral("2024000302");
const QString Mendoza = QStringLiteral("0345678901");

// A, on Form 1 on another workstation, saves MENDOZA's street; B presses "&Save/Check MDR" on the
// Form 1 of the appendectomy with the member untouched. B is told and nothing of B's save is written:
// A's street stands, and the Form 1 keeps the day it was received. B's screen shows A's street, and
// B's next save, of what it now shows, goes through.
class UntouchedMember final : public Form1Meeting
{
public:
    void openOnB(Desk &) override { openForm1(Appendectomy); }
    void saveOnA(Desk &desk) override
    {
        saveMemberOnA(desk.a, Mendoza, QStringLiteral("STREET SAVED BY A"), QStringLiteral("100007"));
    }
    void changeAndSaveOnB(Desk &) override { press("cmdCheckMDR"); }
    void check(Desk &desk) override
    {
        expectTold(desk, "The Form 1 of 2024000302 (member 0345678901) was changed on another workstation after "
                         "you opened it. Nothing was saved.");
        EXPECT_EQ(street(desk.b, Mendoza).toStdString(), "STREET SAVED BY A");
        EXPECT_EQ(form1(desk.b, Appendectomy).toStdString(), "0345678901 CLERK 2024-02-11");
        EXPECT_TRUE(m_form.isVisible());
        EXPECT_EQ(box("txtMember(11)")->text().toStdString(), "STREET SAVED BY A");

        desk.messages.clear();
        press("cmdCheckMDR");
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        EXPECT_FALSE(m_form.isVisible());
        EXPECT_EQ(street(desk.b, Mendoza).toStdString(), "STREET SAVED BY A");
        EXPECT_EQ(form1(desk.b, Appendectomy).toStdString(), "0345678901 CLERK 2024-02-11");
    }
};

// A, on Form 1 of another confinement of SANTOS, saves him as the file holds him; B types another
// street over SANTOS's on the Form 1 of 2008000101 and saves. B's street is stored, with no message.
class MemberSavedAlike final : public Form1Meeting
{
public:
    void openOnB(Desk &) override { openForm1(QStringLiteral("2008000101")); }
    void saveOnA(Desk &desk) override
    {
        saveMemberOnA(desk.a, QStringLiteral("0312345678"), QStringLiteral("12 RIZAL ST."), QStringLiteral("100001"));
    }
    void changeAndSaveOnB(Desk &) override
    {
        typeOver("txtMember(11)", QStringLiteral("14 RIZAL ST."));
        press("cmdCheckMDR");
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        EXPECT_FALSE(m_form.isVisible());
        EXPECT_EQ(street(desk.b, QStringLiteral("0312345678")).toStdString(), "14 RIZAL ST.");
    }
};

// GARCIA's list of confinements in other hospitals holds 1:HOSP ONE when B opens the Form 1 of
// 2010000201; A adds 2:HOSP TWO; B types HOSP THREE on a new row and saves. B is told, the list stays
// as A left it, and B's grid shows it.
class OtherHospitalAdded final : public Form1Meeting
{
public:
    void openOnB(Desk &desk) override
    {
        setOtherHospitalsOnA(desk.a, Garcia, {QStringLiteral("HOSP ONE")});
        openForm1(QStringLiteral("2010000201"));
        ASSERT_EQ(shownHospitals().toStdString(), "HOSP ONE");
    }
    void saveOnA(Desk &desk) override { saveOtherHospitalOnA(desk.a, Garcia, 2, "HOSP TWO"); }
    void changeAndSaveOnB(Desk &) override
    {
        // B's grid shows line 1 alone: the new line is its line 2
        typeLine("HOSP THREE");
        press("cmdCheckMDR");
    }
    void check(Desk &desk) override
    {
        expectTold(desk, "The Form 1 of 2010000201 (the confinements in other hospitals) was changed on another "
                         "workstation after you opened it. Nothing was saved.");
        EXPECT_TRUE(m_form.isVisible());
        expectList(desk, Garcia, "1:HOSP ONE, 2:HOSP TWO");
    }

private:
    const QString Garcia = QStringLiteral("0323456789");
};

// The Delete of a line on the other-hospital grid. The member's list holds `loaded` (hospitals in
// order from 1) when B, on the Form 1 of 2024000303, enters the member's number; A then `a` on the
// list; B deletes its line 1. Where A changed or took away that line, B is told and nothing is
// deleted; else it is deleted and the lines below, A's included, move up one, keeping what A stored.
// Either way B's grid then shows the list as stored (`left`, "order:hospital"). Then, with `typed`, B
// types that hospital on a new line after the last and saves: it is stored beside the others (`saved`).
struct LineDelete
{
    const char *member;
    const char *loaded;
    std::function<void(db::Connection &, const QString &member)> a;
    bool refused;
    const char *left;
    const char *typed = nullptr;
    const char *saved = nullptr;
};

class OtherHospitalDeleted final : public Form1Meeting
{
public:
    explicit OtherHospitalDeleted(LineDelete d) : m_d(std::move(d)), m_member(QString::fromLatin1(m_d.member)) {}

    void openOnB(Desk &desk) override
    {
        const QStringList loaded = QString::fromLatin1(m_d.loaded).split(QStringLiteral(", "));
        setOtherHospitalsOnA(desk.a, m_member, loaded);
        openForm1(QStringLiteral("2024000303"));
        typeOver("txtMemNumber", m_member);
        support::pressEnter(box("txtMemNumber"));
        ASSERT_EQ(shownHospitals(), loaded.join(QStringLiteral(", ")));
    }
    void saveOnA(Desk &desk) override { m_d.a(desk.a, m_member); }
    void changeAndSaveOnB(Desk &) override
    {
        otherGrid()->setRow(1);
        otherGrid()->setCol(2);
        press("cmdDelete");
    }
    void check(Desk &desk) override
    {
        expectTold(desk, m_d.refused ? "The confinement in another hospital was changed or deleted on another "
                                       "workstation after you opened it. Nothing was deleted."
                                     : "");
        expectList(desk, m_member, m_d.left);
        if (!m_d.typed)
            return;
        typeLine(m_d.typed);
        press("cmdCheckMDR");
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
        EXPECT_FALSE(m_form.isVisible());
        EXPECT_EQ(otherHospitals(desk.b, m_member).toStdString(), m_d.saved);
    }

private:
    LineDelete m_d;
    QString m_member;
};

// A deletes line 1 and moves line 2 up to 1.
void deleteFirstLineOnA(db::Connection &a, const QString &member)
{
    a.Execute(QStringLiteral("DELETE FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber = ? AND OrderNum = 1"),
              {member});
    a.Execute(QStringLiteral("UPDATE Solvanta.tbPHICOtherHospital SET OrderNum = 1 WHERE MemberNumber = ? "
                             "AND OrderNum = 2"),
              {member});
}

// A stores the member's line of that order number as this hospital.
std::function<void(db::Connection &, const QString &)> lineSavedOnA(int order, const char *hospital)
{
    return [order, hospital](db::Connection &a, const QString &member) {
        saveOtherHospitalOnA(a, member, order, hospital);
    };
}

std::function<std::unique_ptr<Meeting>()> lineDeleted(const LineDelete &d)
{
    return [d] { return std::make_unique<OtherHospitalDeleted>(d); };
}

// A Form 1 of a confinement, stored by A before B opens it; A then cancels it with its reason
// (`cancelled`) or saves it again as it was, by another user. B presses "&Refresh" and answers Yes:
// A's cancellation stays, and B is told; a Form 1 saved again alike is deleted.
class Refresh final : public Form1Meeting
{
public:
    Refresh(const char *idNum, const char *member, bool cancelled)
        : m_idNum(QString::fromLatin1(idNum)), m_member(QString::fromLatin1(member)), m_cancelled(cancelled)
    {}

    void openOnB(Desk &desk) override
    {
        saveForm1OnA(desk.a, m_idNum, m_member, "CLERK");
        openForm1(m_idNum);
        ASSERT_EQ(box("txtMemNumber")->text(), m_member);
    }
    void saveOnA(Desk &desk) override
    {
        if (m_cancelled)
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET Cancelled = '1', CancelledRemarks = "
                                          "'MEMBER NOT QUALIFIED: LACKING CONTRIBUTIONS', CancelledBy = 'CLERK', "
                                          "CancelledDate = {NOW} WHERE IDNum = ?"),
                           {m_idNum});
        else
            saveForm1OnA(desk.a, m_idNum, m_member, "ADMIN");
    }
    void changeAndSaveOnB(Desk &) override { press("btnRefresh"); }
    void check(Desk &desk) override
    {
        const QString form1 = stored(desk.b,
                                     "SELECT Cancelled || ' ' || CancelledRemarks FROM Solvanta.tbMedForm1 "
                                     "WHERE IDNum = ?",
                                     {m_idNum});
        const QString relationship =
            stored(desk.b, "SELECT MemberNumber FROM Solvanta.tbMedRelationship WHERE IDNum = ?", {m_idNum});
        if (m_cancelled) {
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')),
                      QStringLiteral("Are you sure?\nThe Form 1 of %1 was changed or deleted on another workstation "
                                     "after you opened it. Nothing was deleted.")
                          .arg(m_idNum));
            EXPECT_EQ(form1.toStdString(), "1 MEMBER NOT QUALIFIED: LACKING CONTRIBUTIONS");
            EXPECT_EQ(relationship, m_member);
            EXPECT_TRUE(m_form.isVisible());
        } else {
            EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Are you sure?")});
            EXPECT_EQ(form1, QString());
            EXPECT_EQ(relationship, QString());
            EXPECT_FALSE(m_form.isVisible());
        }
    }

private:
    QString m_idNum, m_member;
    bool m_cancelled;
};

// B lists the members (`deleteType` true) or employers found by `search` to delete the one of
// `number`; A then `a` on it. B deletes it and answers Yes: `refused`, B is told and it stays as A
// left it (`left`: a query of it and its value), else it is deleted.
struct Deletion
{
    bool deleteType;
    const char *search, *number;
    std::function<void(db::Connection &)> a;
    bool refused;
    const char *left, *leftValue;
};

class FileDeletion final : public Meeting
{
public:
    explicit FileDeletion(Deletion d) : m_d(std::move(d)) {}
    ~FileDeletion() override { m_form.close(); }

    void openOnB(Desk &) override
    {
        m_form.setDeleteType(m_d.deleteType);
        support::open(m_form);
        support::type(support::child<QLineEdit>(m_form, QStringLiteral("txtSearch")), QString::fromLatin1(m_d.search));
        ASSERT_GT(row(), 0);
    }
    void saveOnA(Desk &desk) override { m_d.a(desk.a); }
    void changeAndSaveOnB(Desk &) override
    {
        list()->setRow(row());
        support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdDelete")));
    }
    void check(Desk &desk) override
    {
        const QString number = QString::fromLatin1(m_d.number);
        const QString question = m_d.deleteType
                                     ? QStringLiteral("Are you sure you want to delete this PhilHealth member?")
                                     : QStringLiteral("Are you sure you want to delete this employer?");
        const char *table = m_d.deleteType ? "SELECT COUNT(*) FROM Solvanta.tbMedMember WHERE MemberNumber = ?"
                                           : "SELECT COUNT(*) FROM Solvanta.tbMedEmployer WHERE EmployerNum = ?";
        if (m_d.refused) {
            EXPECT_EQ(desk.messages.texts(),
                      (QStringList{question, (m_d.deleteType ? QStringLiteral("The PhilHealth member ")
                                                             : QStringLiteral("The employer ")) +
                                                 number +
                                                 QStringLiteral(" was changed or deleted on another workstation "
                                                                "after you opened it. Nothing was deleted.")}));
            EXPECT_EQ(stored(desk.b, m_d.left, {number}).toStdString(), m_d.leftValue);
            EXPECT_GT(row(), 0) << "listed again as stored";
        } else {
            EXPECT_EQ(desk.messages.texts(), QStringList{question});
            EXPECT_EQ(stored(desk.b, table, {number}), QStringLiteral("0"));
            EXPECT_EQ(row(), -1);
        }
    }

private:
    ui::FlexGrid *list() { return support::child<ui::FlexGrid>(m_form, QStringLiteral("flexMSHList")); }
    int row()
    {
        for (int r = 1; r < list()->Rows(); ++r)
            if (list()->TextMatrix(r, 0) == QLatin1String(m_d.number))
                return r;
        return -1;
    }

    Deletion m_d;
    frmDeleteMember m_form;
};

// The admitting membership type's box of B's screen on the confinement, as stored when B opened it
// (`loaded`, "" for none); A then stores `onA`; B types `typed` over the box (nullptr: untouched) and
// presses "Update". Where A's code differs from the one loaded, B is told and A's code stands, with A's
// stamp; else B's code is stored.
struct TypeUpdate
{
    const char *idNum;
    const char *loaded, *onA, *typed;
};

QString typeStored(db::Connection &cn, const QString &idNum)
{
    return stored(cn,
                  "SELECT Code || ' ' || CAST(UpdatedDate AS TEXT) FROM Solvanta.tbMedAdmSolvantaType WHERE IDNum = ?",
                  {idNum});
}

template<class Screen> class AdmittingTypeUpdate final : public Meeting
{
public:
    explicit AdmittingTypeUpdate(TypeUpdate t) : m_t(t) {}
    ~AdmittingTypeUpdate() override
    {
        if constexpr (std::is_same_v<Screen, frmForm1Entry>) {
            m_form->close();
            pickedPatient::hospNum().clear();
            pickedPatient::idNum().clear();
        }
    }

    void openOnB(Desk &desk) override
    {
        const QString idNum = QString::fromLatin1(m_t.idNum);
        if (*m_t.loaded && typeStored(desk.b, idNum).section(QLatin1Char(' '), 0, 0) != QLatin1String(m_t.loaded))
            desk.a.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {idNum, QString::fromLatin1(m_t.loaded)});
        if constexpr (std::is_same_v<Screen, frmForm1Entry>) {
            pickedPatient::hospNum() = idNum;
            pickedPatient::idNum() = idNum;
            m_form = std::make_unique<Screen>();
        } else if constexpr (std::is_same_v<Screen, frmDirect>) {
            m_form = std::make_unique<Screen>();
            m_form->setIdNum(idNum);
        } else {
            Screen::setIdNum(idNum);
            m_form = std::make_unique<Screen>();
        }
        support::open(*m_form);
        ASSERT_EQ(code()->text().toStdString(), m_t.loaded);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"),
                    {QString::fromLatin1(m_t.idNum), QString::fromLatin1(m_t.onA)});
        m_storedOnA = typeStored(desk.a, QString::fromLatin1(m_t.idNum));
    }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_t.typed)
            code()->setText(QString::fromLatin1(m_t.typed));
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdUpdateSolvanta")));
    }
    void check(Desk &desk) override
    {
        const QString now = typeStored(desk.b, QString::fromLatin1(m_t.idNum));
        if (QLatin1String(m_t.onA) != QLatin1String(m_t.loaded)) {
            EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')).toStdString(),
                      "The admitting membership type was changed on another workstation after you opened it. "
                      "Nothing was saved.");
            EXPECT_EQ(now, m_storedOnA);
            EXPECT_EQ(code()->text().toStdString(), m_t.onA);
        } else {
            EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Membership updated.")});
            EXPECT_EQ(now.section(QLatin1Char(' '), 0, 0).toStdString(), m_t.typed);
            EXPECT_EQ(code()->text().toStdString(), m_t.typed);
        }
    }

private:
    QLineEdit *code() { return support::child<QLineEdit>(*m_form, QStringLiteral("txtMedCode")); }

    TypeUpdate m_t;
    std::unique_ptr<Screen> m_form;
    QString m_storedOnA;
};

// A deletes the employer E004 (SOUTHERN TRANSPORT LINES, INC.) on its deletion screen and files
// another employer under the number on its Form 1.
void refileEmployer(db::Connection &a)
{
    a.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedEmployer WHERE EmployerNum = 'E004'"));
    a.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) "
                             "VALUES ('E004', 'CALAUAN RICE MILL', 'NATIONAL ROAD, CALAUAN, LAGUNA')"));
}

} // namespace form1

std::vector<Case> form1Cases()
{
    using namespace form1;
    return {
        {"Form 1, the member untouched", [] { return std::make_unique<UntouchedMember>(); }},
        {"Form 1, a row added to the confinements in other hospitals",
         [] { return std::make_unique<OtherHospitalAdded>(); }},
        {"Form 1, a confinement in another hospital deleted after a delete", // TORRES
         lineDeleted({"2002345678", "HOSP ONE, HOSP TWO", deleteFirstLineOnA, true, "1:HOSP TWO"})},
        {"Form 1, a confinement in another hospital deleted after a change of it", // AQUINO
         lineDeleted({"1902345678", "HOSP ONE, HOSP TWO", lineSavedOnA(1, "HOSP ONE SAVED BY A"), true,
                      "1:HOSP ONE SAVED BY A, 2:HOSP TWO"})},
        {"Form 1, refreshed after a cancellation",
         [] { return std::make_unique<Refresh>("2024000304", "0356789012", true); }},
        {"member deletion after a correction",
         [] {
             return std::make_unique<FileDeletion>(
                 Deletion{true, "190123", "1901234567",
                          [](db::Connection &a) {
                              // the name the list shows corrected
                              a.Execute(QStringLiteral("UPDATE Solvanta.tbMedMember SET LastName = 'DE LEON-CRUZ' "
                                                       "WHERE MemberNumber = '1901234567'"));
                          },
                          true, "SELECT LastName FROM Solvanta.tbMedMember WHERE MemberNumber = ?", "DE LEON-CRUZ"});
         }},
        {"employer deletion after another employer is filed under its number",
         [] {
             return std::make_unique<FileDeletion>(Deletion{
                 false, "E004", "E004", refileEmployer, true,
                 "SELECT EmployerName FROM Solvanta.tbMedEmployer WHERE EmployerNum = ?", "CALAUAN RICE MILL"});
         }},
        // the gastroenteritis 2007012002 was stored as self-employed
        {"entry, the admitting type untouched",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmOldEntry>>(TypeUpdate{"2007012002", "SE", "E", nullptr});
         }},
        {"Form 1, the admitting type typed",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmForm1Entry>>(TypeUpdate{"2024000301", "", "SP", "I"});
         }},
        // not refused
        {"Form 1, the member saved alike", [] { return std::make_unique<MemberSavedAlike>(); }},
        {"Form 1, a confinement in another hospital deleted after a line was added", // BAUTISTA
         lineDeleted({"0334567890", "HOSP ONE", lineSavedOnA(2, "HOSP TWO"), false, "1:HOSP TWO", "HOSP THREE",
                      "1:HOSP TWO, 2:HOSP THREE"})},
        {"Form 1, a confinement in another hospital deleted after it was saved alike", // NAVARRO
         lineDeleted({"0356789012", "HOSP ONE, HOSP TWO", lineSavedOnA(1, "HOSP ONE"), false, "1:HOSP TWO"})},
        // RAMOS: the line below the one deleted moves up with what A stored
        {"Form 1, a confinement in another hospital deleted after a change of the line below",
         lineDeleted({"0367890123", "HOSP ONE, HOSP TWO, HOSP THREE", lineSavedOnA(2, "HOSP TWO SAVED BY A"), false,
                      "1:HOSP TWO SAVED BY A, 2:HOSP THREE"})},
        {"Form 1, refreshed after a save alike",
         [] { return std::make_unique<Refresh>("2024000305", "0367890123", false); }},
        {"member deletion after a save alike",
         [] {
             return std::make_unique<FileDeletion>(Deletion{true, "200123", "2001234567",
                                                            [](db::Connection &a) {
                                                                saveMemberOnA(a, QStringLiteral("2001234567"),
                                                                              QStringLiteral("8 BONIFACIO AVE."),
                                                                              QStringLiteral("100003"));
                                                            },
                                                            false, nullptr, nullptr});
         }},
        {"direct filing, the admitting type stored alike",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmDirect>>(TypeUpdate{"2024003001D", "P", "P", "SP"});
         }},
    };
}

} // namespace stalesave
