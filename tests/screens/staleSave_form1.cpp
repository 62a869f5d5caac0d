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

} // namespace

std::vector<Case> form1Cases()
{
    return {

        // the gastroenteritis 2007012002 was stored as self-employed
        {"entry, the admitting type untouched",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmOldEntry>>(TypeUpdate{"2007012002", "SE", "E", nullptr});
         }},
        {"Form 1, the admitting type typed",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmForm1Entry>>(TypeUpdate{"2024000301", "", "SP", "I"});
         }},
        {"direct filing, the admitting type stored alike",
         [] {
             return std::make_unique<AdmittingTypeUpdate<frmDirect>>(TypeUpdate{"2024003001D", "P", "P", "SP"});
         }},
    };
}

} // namespace stalesave
