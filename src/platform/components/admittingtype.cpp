#include "platform/components/admittingtype.h"

#include "platform/db/connection.h"

namespace admittingtype_impl {

// The one column "Update" writes, by the confinement.
const db::RowShape &storedType()
{
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedAdmSolvantaType"), {QStringLiteral("IDNum")}, {{QStringLiteral("Code")}}};
    return shape;
}

QString codeOf(const QString &code)
{
    return code.trimmed().toUpper();
}

} // namespace admittingtype_impl

void AdmittingTypeBox::remember(db::Connection &cn, const QString &idNum)
{
    m_loaded.clear();
    m_loaded.read(cn, admittingtype_impl::storedType(), {{idNum.trimmed()}});
}

AdmittingTypeBox::Type AdmittingTypeBox::load(db::Connection &cn, const QString &idNum)
{
    remember(cn, idNum);
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetAdmSolvantaType"), {idNum.trimmed()});
    if (r.Eof())
        return {};
    return {r.text(QStringLiteral("code")), r.text(QStringLiteral("Description"))};
}

AdmittingTypeBox::Outcome AdmittingTypeBox::update(db::Connection &cn, const QString &idNum, const QString &code)
{
    const db::LoadedRows::Key key{idNum.trimmed()};
    const std::optional<QVariantList> loaded = m_loaded.loaded(admittingtype_impl::storedType(), key);
    const QString shown = loaded ? admittingtype_impl::codeOf(db::Recordset::toText(loaded->value(0))) : QString();
    db::Transaction tx(cn);
    // A confinement the box never loaded counts as loaded without a type.
    if (!m_loaded.moved(cn, admittingtype_impl::storedType(), {key}).empty())
        return Outcome::Refused;
    if (admittingtype_impl::codeOf(code) == shown)
        return Outcome::Updated;
    cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {key.value(0), admittingtype_impl::codeOf(code)});
    db::LoadedRows stored = m_loaded; // kept once the commit went through
    stored.readAgain(cn, admittingtype_impl::storedType(), {key});
    tx.commit();
    m_loaded = std::move(stored);
    return Outcome::Updated;
}

void AdmittingTypeBox::store(db::Connection &cn, const QString &idNum, const QString &code)
{
    cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {idNum.trimmed(), admittingtype_impl::codeOf(code)});
    m_loaded.clear();
    m_loaded.read(cn, admittingtype_impl::storedType(), {{idNum.trimmed()}});
}

QString AdmittingTypeBox::refusedText()
{
    return db::staleSaveText(QStringLiteral("The admitting membership type"));
}
