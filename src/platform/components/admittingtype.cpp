/*
 * Reads and writes a confinement's admitting membership type and guards the write against changes
 * made elsewhere. load and remember take a snapshot of the stored row into m_loaded, and update
 * compares both the typed code and the stored row with it. The snapshot must therefore be taken
 * for the same confinement before update is called. store skips the check and takes a fresh
 * snapshot after writing.
 */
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
    // Used on the typed and the loaded code alike, so " a" against a stored "A" does not count as
    // a change.
    return code.trimmed().toUpper();
}

} // namespace admittingtype_impl

void AdmittingTypeBox::remember(db::Connection &cn, const QString &idNum)
{
    // Clearing first keeps only the confinement now shown; rows of the one shown before would
    // otherwise stay in the snapshot.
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
    using admittingtype_impl::codeOf;
    using admittingtype_impl::storedType;
    const db::LoadedRows::Key key{idNum.trimmed()};
    const QString typed = codeOf(code);
    const bool changed =
        typed != codeOf(db::Recordset::toText(m_loaded.loadedValue(storedType(), key, QStringLiteral("Code"))));
    // A confinement the box never loaded counts as loaded without a type.
    const auto write = [&] {
        // An unchanged code skips the call but still goes through save, so a type that moved in
        // the meantime is refused even when the clerk changed nothing.
        if (changed)
            cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {key.value(0), typed});
        return true;
    };
    return m_loaded.save(cn, {.parts = {{storedType(), std::vector<db::LoadedRows::Key>{key}}}, .write = write})
                   .written()
               ? Outcome::Updated
               : Outcome::Refused;
}

void AdmittingTypeBox::store(db::Connection &cn, const QString &idNum, const QString &code)
{
    cn.Call(QStringLiteral("Medic_UpdateAdmSolvantaType"), {idNum.trimmed(), admittingtype_impl::codeOf(code)});
    // The snapshot is renewed after the write; with the old one, the next update would take this
    // box's own write for a change made elsewhere.
    m_loaded.clear();
    m_loaded.read(cn, admittingtype_impl::storedType(), {{idNum.trimmed()}});
}

QString AdmittingTypeBox::refusedText()
{
    return db::staleSaveText(QStringLiteral("The admitting membership type"));
}
