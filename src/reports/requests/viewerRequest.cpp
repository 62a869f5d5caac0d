/*
 * Carries a request from a dialog to the report viewer it names. handOver picks the viewer class
 * from the name, and handOverTo fills that viewer and shows it modally. The properties arrive as
 * text names, so setProperty matches each against the setters that the viewer class has at compile
 * time. The values must all be on the viewer before it is shown, because the report branches read
 * them from there.
 */
#include "reports/requests/viewerRequest.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

#include <stdexcept>
#include <type_traits>

namespace reports::requests {

namespace viewerrequest_impl {

// Sets one property by its name where the viewer has it.
#define SOLVANTA_SET_IF(Name)                                                                                          \
    if constexpr (requires(V & x) { x.set##Name(x.Name()); }) {                                                        \
        if (name == QLatin1String(#Name)) {                                                                            \
            v.set##Name(value.value<std::remove_cvref_t<decltype(v.Name())>>());                                       \
            return true;                                                                                               \
        }                                                                                                              \
    }

// Each macro line compiles to nothing when V lacks the getter and setter pair, so one list serves
// all three viewers. The getter's return type decides what the QVariant is converted to; a value
// that cannot be converted arrives as that type's default, such as 0 or an empty string.
template<class V> bool setProperty(V &v, const QString &name, const QVariant &value)
{
    SOLVANTA_SET_IF(ReportType)
    SOLVANTA_SET_IF(Direct)
    SOLVANTA_SET_IF(StartDate)
    SOLVANTA_SET_IF(EndDate)
    SOLVANTA_SET_IF(IdNum)
    SOLVANTA_SET_IF(UserID)
    SOLVANTA_SET_IF(PatientName)
    SOLVANTA_SET_IF(PrepareBy)
    SOLVANTA_SET_IF(CheckedBy)
    SOLVANTA_SET_IF(MedicType)
    SOLVANTA_SET_IF(Agency)
    SOLVANTA_SET_IF(Title)
    SOLVANTA_SET_IF(Signatory)
    SOLVANTA_SET_IF(Category)
    SOLVANTA_SET_IF(CompanyID)
    SOLVANTA_SET_IF(Company)
    SOLVANTA_SET_IF(ReportDate)
    SOLVANTA_SET_IF(StartCount)
    SOLVANTA_SET_IF(PageCount)
    SOLVANTA_SET_IF(PreviousMonth)
    SOLVANTA_SET_IF(RevenueID)
    SOLVANTA_SET_IF(PatientType)
    SOLVANTA_SET_IF(MemberType)
    SOLVANTA_SET_IF(YearNumber)
    SOLVANTA_SET_IF(Month)
    SOLVANTA_SET_IF(DoctorID)
    SOLVANTA_SET_IF(ORNumber)
    if constexpr (requires(V & x) { x.strtype = QString(); }) {
        if (name == QLatin1String("strtype")) {
            v.strtype = value.toString();
            return true;
        }
    }
    return false;
}
#undef SOLVANTA_SET_IF

template<class V> void handOverTo(const ViewerRequest &r)
{
    V &v = ui::single<V>();
    // The report number is narrowed to 16 bits, so it must not exceed 32767.
    v.setWhatReport(qint16(r.number));
    // An unknown name throws before the viewer is shown, but the properties set ahead of it stay
    // on the viewer.
    for (const auto &[name, value] : r.properties)
        if (!setProperty(v, name, value))
            throw std::logic_error(QStringLiteral("%1 has no request property %2").arg(r.viewer, name).toStdString());
    // A viewer still open from an earlier request is closed first, so that showModal starts from a
    // hidden window.
    if (v.isVisible())
        v.close();
    ui::showModal(v);
}

} // namespace viewerrequest_impl

CleanUpAfter::~CleanUpAfter()
{
    // A destructor may run while another exception is unwinding, where a second one escaping would
    // end the program; the database call therefore runs inside ui::guard.
    ui::guard([this] { app::cn().Call(m_procedure, {m_employee}); });
}

QVariant ViewerRequest::value(const QString &name) const
{
    QVariant out;
    // The loop runs to the end so that the last entry wins, just as a later set overwrites an
    // earlier one on the viewer. An absent name gives an invalid QVariant.
    for (const auto &[n, v] : properties)
        if (n == name)
            out = v;
    return out;
}

void handOver(const ViewerRequest &request)
{
    using namespace viewerrequest_impl;
    if (request.viewer == QLatin1String("frmView"))
        handOverTo<frmView>(request);
    else if (request.viewer == QLatin1String("frmView2"))
        handOverTo<frmView2>(request);
    else if (request.viewer == QLatin1String("frmView3"))
        handOverTo<frmView3>(request);
    else
        throw std::logic_error(QStringLiteral("no report viewer %1").arg(request.viewer).toStdString());
}

} // namespace reports::requests
