#include "staleSave.h"

#include "admin/frmHospInfo.h"
#include "admin/frmSignatory.h"
#include "admin/frmUserSetting.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "support/screens.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The saves and deletes of the hospital's settings, users' rights and signatories, on two workstations.
// The hospital information is one row, so each of its meetings takes a column of its own and reads
// the row as it stands when B opens; the rights meetings take menu numbers of their own of the demo
// administrator ADMIN (every right granted) or a new employee; each signatory meeting adds its own
// signatory before B's list opens.
namespace stalesave {

namespace admin_meetings {

template<class T> T *control(QObject &parent, const char *name)
{
    return support::child<T>(parent, QString::fromLatin1(name));
}

QString storedText(Desk &desk, const QString &sql, const QVariantList &values = {})
{
    const db::Recordset r = desk.b.Open(sql, values);
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0)).trimmed();
}

// ---- hospital information ----------------------------------------------------------------------

const QString HospitalColumns =
    QStringLiteral("HospitalName, HospitalAddress, AccreditationNo, Beds, Category, PCF, AccountNum, "
                   "NewBornPackageID, Administrator, AdminTitle, FormsImplementationDate, "
                   "BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD");

// The settings row as stored, one text per column the screen saves ("" for Null, PCF to two decimals).
QStringList hospitalRow(Desk &desk)
{
    const db::Recordset r = desk.b.Open(QStringLiteral("SELECT %1 FROM Solvanta.tbMedHospital").arg(HospitalColumns));
    QStringList out;
    for (int c = 0; c < r.fieldCount(); ++c)
        out << (c == 5 ? QString::number(db::toDouble(r.value(0, c)), 'f', 2)
                       : db::Recordset::toText(r.value(0, c)).trimmed());
    return out;
}
int hospitalColumn(const char *name)
{
    return int(HospitalColumns.split(QStringLiteral(", ")).indexOf(QLatin1String(name)));
}

class HospitalInfo : public Meeting
{
protected:
    static frmHospInfo &form() { return ui::single<frmHospInfo>(); }
    static QLineEdit *box(int i) { return support::child<QLineEdit>(form(), QStringLiteral("txtHospInfo(%1)").arg(i)); }
    static void save() { support::click(control<QPushButton>(form(), "cmdSave")); }
    // The row as stored when B opened, with the changes given.
    void expectStored(Desk &desk, const std::vector<std::pair<const char *, QString>> &changes)
    {
        QStringList expected = m_opened;
        for (const auto &[column, value] : changes)
            expected[hospitalColumn(column)] = value;
        EXPECT_EQ(hospitalRow(desk).join(QLatin1Char('|')).toStdString(),
                  expected.join(QLatin1Char('|')).toStdString());
    }
    QStringList m_opened;

public:
    void openOnB(Desk &desk) override
    {
        m_opened = hospitalRow(desk);
        support::open(form());
    }
};

const QString HospitalRefused = QStringLiteral(
    "The hospital information was changed on another workstation after you opened it. Nothing was saved.");

// A raises the PCF to 55.50; B, whose screen showed the PCF before, types a new address and saves:
// B is told, nothing of B's is written, and the screen, still open, shows A's PCF.
class HospitalPcfMeanwhile final : public HospitalInfo
{
public:
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET PCF = 55.5"));
    }
    void changeAndSaveOnB(Desk &) override
    {
        box(1)->setText(QStringLiteral("45 Mabini Street, San Isidro"));
        save();
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{HospitalRefused});
        expectStored(desk, {{"PCF", QStringLiteral("55.50")}});
        EXPECT_TRUE(form().isVisible());
        EXPECT_EQ(box(5)->text(), QStringLiteral("55.50"));
        EXPECT_EQ(box(1)->text(), m_opened[hospitalColumn("HospitalAddress")]);
        form().reject();
    }
};

// A saves the administrator as stored; B changes the administrator's position and saves: stored, and
// this workstation's running settings take it.
class HospitalSameValuesMeanwhile final : public HospitalInfo
{
public:
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET Administrator = ?, PCF = ?"),
                       {m_opened[hospitalColumn("Administrator")], m_opened[hospitalColumn("PCF")].toDouble()});
    }
    void changeAndSaveOnB(Desk &) override
    {
        box(11)->setText(QStringLiteral("Medical Center Chief"));
        save();
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_FALSE(form().isVisible());
        expectStored(desk, {{"AdminTitle", QStringLiteral("Medical Center Chief")}});
        EXPECT_EQ(app::hospital().AdminTitle, QStringLiteral("Medical Center Chief"));
    }
};

// A names another officer of the medical social service division; B saves the screen untouched:
// B is told, and A's officer stands.
class HospitalUntouched final : public HospitalInfo
{
public:
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET MSSD = 'ROSARIO T. BAUTISTA'"));
    }
    void changeAndSaveOnB(Desk &) override { save(); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{HospitalRefused});
        expectStored(desk, {{"MSSD", QStringLiteral("ROSARIO T. BAUTISTA")}});
        EXPECT_EQ(box(12)->text(), QStringLiteral("ROSARIO T. BAUTISTA"));
        form().reject();
    }
};

// A renamed the hospital after B's program started, before B opened the screen: B's screen shows A's
// name, not the one B's program read at its start, and B's save of the beds keeps it.
class HospitalCopyOlderThanTheRow final : public HospitalInfo
{
public:
    void openOnB(Desk &desk) override
    {
        desk.a.Execute(
            QStringLiteral("UPDATE Solvanta.tbMedHospital SET HospitalName = 'MERCY VALLEY MEDICAL CENTER'"));
        ASSERT_NE(ClaimInfo::instance().Hospital().Name, QStringLiteral("MERCY VALLEY MEDICAL CENTER"));
        HospitalInfo::openOnB(desk);
        m_shownName = box(0)->text();
    }
    void saveOnA(Desk &) override {} // A saved before B opened
    void changeAndSaveOnB(Desk &) override
    {
        box(3)->setText(QStringLiteral("175"));
        save();
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(m_shownName, QStringLiteral("MERCY VALLEY MEDICAL CENTER"));
        EXPECT_EQ(desk.messages.texts(), QStringList());
        expectStored(desk, {{"Beds", QStringLiteral("175")}});
        EXPECT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("MERCY VALLEY MEDICAL CENTER"));
        EXPECT_EQ(ClaimInfo::instance().Hospital().Beds, QStringLiteral("175"));
    }

private:
    QString m_shownName;
};

// ---- user rights -----------------------------------------------------------------------------

QString storedRight(Desk &desk, const QString &employee, const char *menu)
{
    return storedText(
        desk, QStringLiteral("SELECT Status FROM Solvanta.tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ?"),
        {employee, QString::fromLatin1(menu)});
}

// B's rights screen on one employee; A stores rights of that employee through the call A's screen
// makes; B clicks the check cells of some rights and saves.
class Rights : public Meeting
{
protected:
    using Right = std::pair<const char *, int>; // a menu number, 1 granted or 0 not
    Rights(QString employee, std::vector<Right> savedOnA, std::vector<const char *> clickedOnB)
        : m_employee(std::move(employee)), m_savedOnA(std::move(savedOnA)), m_clickedOnB(std::move(clickedOnB))
    {}
    static frmUserSetting &form() { return ui::single<frmUserSetting>(); }
    void expectRights(Desk &desk, const std::vector<Right> &rights)
    {
        for (const auto &[menu, status] : rights)
            EXPECT_EQ(storedRight(desk, m_employee, menu), QString::number(status)) << "menu " << menu;
    }
    const QString m_employee;

public:
    void openOnB(Desk &) override
    {
        support::open(form());
        auto *users = control<ui::FlexGrid>(form(), "grdUsers");
        int row = -1;
        for (int r = 1; r < users->Rows(); ++r)
            if (users->TextMatrix(r, 1).trimmed() == m_employee)
                row = r;
        ASSERT_GT(row, 0) << m_employee.toStdString() << " is not listed";
        users->setRow(row);
        emit users->DblClick();
    }
    void saveOnA(Desk &desk) override
    {
        for (const auto &[menu, status] : m_savedOnA)
            desk.a.Call(QStringLiteral("Medic_SaveUserRights"), {m_employee, QString::fromLatin1(menu), status});
    }
    void changeAndSaveOnB(Desk &) override
    {
        for (const char *menu : m_clickedOnB) {
            bool found = false;
            for (int t = 0; t < frmUserSetting::RightsTabs && !found; ++t) {
                ui::FlexGrid *grid = form().rightsGrid(t);
                for (int r = 1; r < grid->Rows() && !found; ++r) {
                    if (grid->TextMatrix(r, 1).trimmed() != QLatin1String(menu))
                        continue;
                    grid->setRow(r);
                    grid->setCol(0);
                    emit grid->Click();
                    found = true;
                }
            }
            EXPECT_TRUE(found) << "menu " << menu << " is not shown";
        }
        support::click(control<QPushButton>(form(), "cmdSave"));
    }

private:
    std::vector<Right> m_savedOnA;
    std::vector<const char *> m_clickedOnB;
};

// A withdraws ADMIN's right 1; B takes away right 20 and saves: each change stands.
class RightsAnotherRight final : public Rights
{
public:
    RightsAnotherRight() : Rights(QStringLiteral("ADMIN"), {{"1", 0}}, {"20"}) {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_FALSE(form().isVisible());
        expectRights(desk, {{"1", 0}, {"20", 0}, {"19", 1}});
    }
};

// A withdraws ADMIN's right 2; B, whose screen still showed it granted, takes away rights 2 and 21:
// B is told, nothing of B's is written, and the screen shows right 2 withdrawn.
class RightsTheSameRight final : public Rights
{
public:
    RightsTheSameRight() : Rights(QStringLiteral("ADMIN"), {{"2", 0}}, {"2", "21"}) {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(),
                  QStringList{QStringLiteral("A right of ADMINISTRATOR, SYSTEM was changed on another workstation "
                                             "after you opened it. Nothing was saved.")});
        EXPECT_TRUE(form().isVisible());
        expectRights(desk, {{"2", 0}, {"21", 1}});
        for (int t = 0; t < frmUserSetting::RightsTabs; ++t) {
            const ui::FlexGrid *grid = form().rightsGrid(t);
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString menu = grid->TextMatrix(r, 1).trimmed();
                if (menu == QLatin1String("2") || menu == QLatin1String("21")) {
                    EXPECT_EQ(grid->TextMatrix(r, 3),
                              menu == QLatin1String("2") ? QStringLiteral("0") : QStringLiteral("1"));
                }
            }
        }
        form().reject();
    }
};

// A stores ADMIN's right 3 as it stands (granted); B takes it away: stored.
class RightsSameValueMeanwhile final : public Rights
{
public:
    RightsSameValueMeanwhile() : Rights(QStringLiteral("ADMIN"), {{"3", 1}}, {"3"}) {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        expectRights(desk, {{"3", 0}});
    }
};

// A withdraws ADMIN's right 4; B saves without a click: nothing is written, A's change stands.
class RightsUntouched final : public Rights
{
public:
    RightsUntouched() : Rights(QStringLiteral("ADMIN"), {{"4", 0}}, {}) {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_FALSE(form().isVisible());
        expectRights(desk, {{"4", 0}, {"5", 1}});
    }
};

// A new employee without stored rights: A grants right 5 meanwhile; B grants right 20 and saves.
// Every right B's screen showed is written as shown, but right 5, which A's grant holds.
class RightsOfANewEmployee final : public Rights
{
public:
    RightsOfANewEmployee() : Rights(QStringLiteral("NEW1"), {{"5", 1}}, {"20"}) {}
    void openOnB(Desk &desk) override
    {
        desk.b.Execute(QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, DepartmentID, LastName, "
                                      "FirstName) VALUES ('NEW1', '8', 'NAVARRO', 'LIZA')"));
        desk.b.Execute(QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, Initial, LastName, "
                                      "FirstName) VALUES ('NEW1', 'LN', 'NAVARRO', 'LIZA')"));
        Rights::openOnB(desk);
        for (int t = 0; t < frmUserSetting::RightsTabs; ++t)
            m_shown += form().rightsGrid(t)->Rows() - 1;
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList());
        expectRights(desk, {{"5", 1}, {"20", 1}, {"1", 0}});
        EXPECT_EQ(storedText(desk,
                             QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedUserSetting WHERE EmployeeID = ?"),
                             {m_employee}),
                  QString::number(m_shown));
        EXPECT_EQ(storedText(desk,
                             QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedUserSetting WHERE EmployeeID = ? "
                                            "AND Status = 1"),
                             {m_employee}),
                  QStringLiteral("2"));
    }

private:
    int m_shown = 0;
};

// ---- signatories -----------------------------------------------------------------------------

// A signatory added before B's list opens; A changes it with one statement; B edits or deletes it
// from the list.
class Signatory : public Meeting
{
protected:
    Signatory(const char *name, const char *capacity, QString changeOnA)
        : m_name(QString::fromLatin1(name)), m_capacity(QString::fromLatin1(capacity)), m_change(std::move(changeOnA))
    {}
    static frmSignatory &list() { return ui::single<frmSignatory>(); }
    ui::FlexGrid *grid() { return control<ui::FlexGrid>(list(), "flexMSHList"); }
    void chooseRow()
    {
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->TextMatrix(r, 3).trimmed() == m_code)
                grid()->setRow(r);
        ASSERT_EQ(grid()->TextMatrix(grid()->Row(), 3).trimmed(), m_code);
    }
    // "name|capacity|active" as stored; "" when it is gone
    QString stored(Desk &desk)
    {
        const db::Recordset r = desk.b.Open(
            QStringLiteral("SELECT Name, Capacity, isActive FROM Solvanta.tbMedSignatory WHERE SignatoryID = ?"),
            QVariantList{m_code.toLongLong()});
        return r.Eof() ? QString()
                       : QStringList{r.text(QStringLiteral("Name")), r.text(QStringLiteral("Capacity")),
                                     QString::number(db::toInt(r.value(0, 2)))}
                             .join(QLatin1Char('|'));
    }
    // The list's line of the signatory, "name|capacity"; "" when it is not listed.
    QString listed()
    {
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->TextMatrix(r, 3).trimmed() == m_code)
                return grid()->TextMatrix(r, 0) + QLatin1Char('|') + grid()->TextMatrix(r, 1);
        return {};
    }
    const QString m_name, m_capacity, m_change;
    QString m_code; // the code the database handed out to the signatory

public:
    void openOnB(Desk &desk) override
    {
        desk.b.Call(QStringLiteral("Medic_SignatoryAdd"), {m_name, m_capacity});
        m_code = storedText(desk, QStringLiteral("SELECT MAX(SignatoryID) FROM Solvanta.tbMedSignatory"));
        support::open(list());
    }
    void saveOnA(Desk &desk) override { desk.a.Execute(m_change, QVariantList{m_code.toLongLong()}); }
};

// What B sees after B's edit or delete: told that it was refused or not, and the signatory as
// stored then ("name|capacity|active"; "" when gone), which B's list shows as well.
struct SignatoryAfter
{
    bool refused;
    const char *stored;
};

// B presses Edit and, in the dialog, types the name and the capacity given (none: leaves the box as
// it opened) and saves.
class SignatoryEdit final : public Signatory
{
public:
    SignatoryEdit(const char *name, const char *capacity, const char *changeOnA, const char *typedName,
                  const char *typedCapacity, SignatoryAfter after)
        : Signatory(name, capacity, QString::fromLatin1(changeOnA)), m_typedName(typedName),
          m_typedCapacity(typedCapacity), m_after(after)
    {}
    void changeAndSaveOnB(Desk &) override
    {
        chooseRow();
        support::ModalScript dialog;
        dialog.then([this](QDialog &d) {
            if (m_typedName)
                support::child<QLineEdit>(d, QStringLiteral("txtSignatory(0)"))
                    ->setText(QString::fromLatin1(m_typedName));
            if (m_typedCapacity)
                support::child<QLineEdit>(d, QStringLiteral("txtSignatory(1)"))
                    ->setText(QString::fromLatin1(m_typedCapacity));
            support::click(support::child<QPushButton>(d, QStringLiteral("cmdSave")));
        });
        support::click(control<QPushButton>(list(), "cdmEdit"));
        EXPECT_EQ(dialog.shownCount(), 1);
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(),
                  m_after.refused ? QStringList{QStringLiteral("The signatory was changed on another workstation "
                                                               "after you opened it. Nothing was saved.")}
                                  : QStringList());
        EXPECT_EQ(stored(desk), QString::fromLatin1(m_after.stored));
        EXPECT_EQ(listed(), QString::fromLatin1(m_after.stored).section(QLatin1Char('|'), 0, 1));
        list().reject();
    }

private:
    const char *m_typedName, *m_typedCapacity;
    SignatoryAfter m_after;
};

// B presses Delete and answers Yes.
class SignatoryDelete final : public Signatory
{
public:
    SignatoryDelete(const char *name, const char *capacity, const char *changeOnA, SignatoryAfter after)
        : Signatory(name, capacity, QString::fromLatin1(changeOnA)), m_after(after)
    {}
    void changeAndSaveOnB(Desk &desk) override
    {
        chooseRow();
        desk.messages.answer(ui::Answer::Yes);
        support::click(control<QPushButton>(list(), "cmdDelete"));
    }
    void check(Desk &desk) override
    {
        QStringList told{QStringLiteral("Are you sure to delete?")};
        if (m_after.refused)
            told << QStringLiteral("The signatory was changed or deleted on another workstation after you opened "
                                   "it. Nothing was deleted.");
        EXPECT_EQ(desk.messages.texts(), told);
        EXPECT_EQ(stored(desk), QString::fromLatin1(m_after.stored));
        EXPECT_EQ(listed(), QString::fromLatin1(m_after.stored).section(QLatin1Char('|'), 0, 1));
        list().reject();
    }

private:
    SignatoryAfter m_after;
};

} // namespace admin_meetings

std::vector<Case> adminCases()
{
    using namespace admin_meetings;
    return {
        meeting<HospitalPcfMeanwhile>("hospital information, the PCF saved meanwhile"),
        meeting<HospitalSameValuesMeanwhile>("hospital information, the same values saved meanwhile"),
        meeting<HospitalUntouched>("hospital information, saved untouched"),
        meeting<HospitalCopyOlderThanTheRow>("hospital information, the header saved before the screen opened"),
        meeting<RightsAnotherRight>("user rights, another right"),
        meeting<RightsTheSameRight>("user rights, the same right"),
        meeting<RightsSameValueMeanwhile>("user rights, the same value saved meanwhile"),
        meeting<RightsUntouched>("user rights, saved untouched"),
        meeting<RightsOfANewEmployee>("user rights of an employee without stored rights"),
        // A changes the capacity; B corrects the name.
        {"signatory edit",
         [] {
             return std::make_unique<SignatoryEdit>(
                 "DR. CARMELA V. ONG", "Chief of Clinics",
                 "UPDATE Solvanta.tbMedSignatory SET Capacity = 'Chief of Hospital' WHERE SignatoryID = ?",
                 "DR. CARMELA V. ONG-REYES", nullptr, SignatoryAfter{true, "DR. CARMELA V. ONG|Chief of Hospital|0"});
         }},
        // A saves the signatory as it stands; B changes the capacity.
        {"signatory edit, the same values saved meanwhile",
         [] {
             return std::make_unique<SignatoryEdit>(
                 "ENGR. PAULO M. RAMOS", "Facility Manager",
                 "UPDATE Solvanta.tbMedSignatory SET Name = 'ENGR. PAULO M. RAMOS', Capacity = 'Facility Manager' "
                 "WHERE SignatoryID = ?",
                 nullptr, "Engineering Head", SignatoryAfter{false, "ENGR. PAULO M. RAMOS|Engineering Head|0"});
         }},
        // A corrects the name; B saves the dialog as it opened.
        {"signatory edit, saved untouched",
         [] {
             return std::make_unique<SignatoryEdit>(
                 "MS. TERESA L. GO", "Billing Supervisor",
                 "UPDATE Solvanta.tbMedSignatory SET Name = 'MS. TERESA L. GO-TAN' WHERE SignatoryID = ?", nullptr,
                 nullptr, SignatoryAfter{true, "MS. TERESA L. GO-TAN|Billing Supervisor|0"});
         }},
        {"signatory delete, the capacity changed meanwhile",
         [] {
             return std::make_unique<SignatoryDelete>(
                 "DR. VICTOR S. LAO", "Chief Resident",
                 "UPDATE Solvanta.tbMedSignatory SET Capacity = 'Training Officer' WHERE SignatoryID = ?",
                 SignatoryAfter{true, "DR. VICTOR S. LAO|Training Officer|0"});
         }},
        // The active signatory is the one printed: a delete of a signatory activated meanwhile is refused.
        {"signatory delete, made the active one meanwhile",
         [] {
             return std::make_unique<SignatoryDelete>(
                 "DR. NINA P. SY", "Chief Resident",
                 "UPDATE Solvanta.tbMedSignatory SET isActive = 1 WHERE SignatoryID = ?",
                 SignatoryAfter{true, "DR. NINA P. SY|Chief Resident|1"});
         }},
        {"signatory delete, the same values saved meanwhile",
         [] {
             return std::make_unique<SignatoryDelete>(
                 "MR. JOEL A. CRUZ", "Records Officer",
                 "UPDATE Solvanta.tbMedSignatory SET Capacity = 'Records Officer' WHERE SignatoryID = ?",
                 SignatoryAfter{false, ""});
         }},
    };
}

} // namespace stalesave
