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

namespace {

// The first value the statement reads, as trimmed text; "" without a row.
QString stored(db::Connection &cn, const char *sql, const QVariantList &values)
{
    const db::Recordset r = cn.Open(QString::fromLatin1(sql), values);
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0)).trimmed();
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

} // namespace

std::vector<Case> form1Cases()
{
    return {

        {"member deletion after a correction",
         [] {
             return std::make_unique<FileDeletion>(
                 Deletion{true, "190123", "1901234567",
                          [](db::Connection &a) {
                              saveMemberOnA(a, QStringLiteral("1901234567"), QStringLiteral("21 DEL PILAR ST."),
                                            QStringLiteral("100006"));
                          },
                          true, "SELECT Street FROM Solvanta.tbMedMember WHERE MemberNumber = ?", "21 DEL PILAR ST."});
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
