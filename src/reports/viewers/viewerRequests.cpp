/*
 * Makes the report viewers available to the rest of the program as named screens. registerViewers
 * stores an opener for each; an opener fetches the viewer, copies the request's properties into it
 * and shows it, in that order, because the viewer must hold its values before it is shown. The
 * three general viewers share setRequested and showLoaded, while the Claim Form 2 window sets its
 * few properties by hand and adds an answer to the result.
 */
#include "reports/viewers/viewerRequests.h"

#include "app/hospitalsettings.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"
#include "reports/viewers/frmViewForm2.h"

#include <type_traits>

namespace reports {

namespace viewerRequests_impl {

// A missing name gives empty text, the same as a name sent with empty text; setRequested checks
// contains first to tell the two apart.
QString text(const QVariantMap &p, const char *name)
{
    return p.value(QLatin1String(name)).toString();
}

// Sets every request value the viewer has a property for; a value not in the request is left
// as the last request left it. Callers name the properties as the viewers do ("StartDate",
// "DateSigned", "Refiled" ...).
#define SOLVANTA_SET_REQUESTED(Name)                                                                                   \
    if constexpr (requires(V & x) { x.set##Name(x.Name()); }) {                                                        \
        if (p.contains(QStringLiteral(#Name)))                                                                         \
            v.set##Name(p.value(QStringLiteral(#Name)).value<std::remove_cvref_t<decltype(v.Name())>>());              \
    }

// One list serves all three viewers. For each name the macro asks at compile time whether the
// viewer has both a getter and a matching setter; if not, the branch is dropped and the request's
// value is ignored without an error. The value is converted to the getter's type, and one that
// cannot be converted sets that type's default. Since unsent values stay, a request with a new
// StartDate but no EndDate runs up to the earlier request's end date.
template<class V> void setRequested(V &v, const QVariantMap &p)
{
    // The name here must match the viewer's property and the request's key letter for letter,
    // including lower-case starts such as isHemo. A property missing from this list does not reach
    // a viewer even when the request carries it.
    SOLVANTA_SET_REQUESTED(WhatReport)
    SOLVANTA_SET_REQUESTED(ReportType)
    SOLVANTA_SET_REQUESTED(Direct)
    SOLVANTA_SET_REQUESTED(IdNum)
    SOLVANTA_SET_REQUESTED(UserID)
    SOLVANTA_SET_REQUESTED(StartDate)
    SOLVANTA_SET_REQUESTED(EndDate)
    SOLVANTA_SET_REQUESTED(PatientName)
    SOLVANTA_SET_REQUESTED(TotalDeduction)
    SOLVANTA_SET_REQUESTED(TotalPF)
    SOLVANTA_SET_REQUESTED(HospNum)
    SOLVANTA_SET_REQUESTED(RoomID)
    SOLVANTA_SET_REQUESTED(MedicType)
    SOLVANTA_SET_REQUESTED(MemberType)
    SOLVANTA_SET_REQUESTED(Title)
    SOLVANTA_SET_REQUESTED(Signatory)
    SOLVANTA_SET_REQUESTED(OffCap)
    SOLVANTA_SET_REQUESTED(Agency)
    SOLVANTA_SET_REQUESTED(Category)
    SOLVANTA_SET_REQUESTED(YearNumber)
    SOLVANTA_SET_REQUESTED(Month)
    SOLVANTA_SET_REQUESTED(PrepareBy)
    SOLVANTA_SET_REQUESTED(CheckedBy)
    SOLVANTA_SET_REQUESTED(CompanyID)
    SOLVANTA_SET_REQUESTED(Company)
    SOLVANTA_SET_REQUESTED(ORNumber)
    SOLVANTA_SET_REQUESTED(ReportDate)
    SOLVANTA_SET_REQUESTED(PaymentRegisterByDate)
    SOLVANTA_SET_REQUESTED(StartCount)
    SOLVANTA_SET_REQUESTED(PageCount)
    SOLVANTA_SET_REQUESTED(PreviousMonth)
    SOLVANTA_SET_REQUESTED(RevenueID)
    SOLVANTA_SET_REQUESTED(Address1)
    SOLVANTA_SET_REQUESTED(Address2)
    SOLVANTA_SET_REQUESTED(CaseTypeName)
    SOLVANTA_SET_REQUESTED(PatientType)
    SOLVANTA_SET_REQUESTED(TrackingNumber)
    SOLVANTA_SET_REQUESTED(TransmittalNum)
    SOLVANTA_SET_REQUESTED(DateSigned)
    SOLVANTA_SET_REQUESTED(isHemo)
    SOLVANTA_SET_REQUESTED(isVoluntary)
    SOLVANTA_SET_REQUESTED(UserName)
    SOLVANTA_SET_REQUESTED(DoctorID)
    SOLVANTA_SET_REQUESTED(BenefitDrug)
    SOLVANTA_SET_REQUESTED(BenefitOthers)
    SOLVANTA_SET_REQUESTED(Refiled)
    SOLVANTA_SET_REQUESTED(CaptionName)
    SOLVANTA_SET_REQUESTED(WaiverType) // the waiver values of the direct-filing screen
    SOLVANTA_SET_REQUESTED(ExamNameVarious)
    SOLVANTA_SET_REQUESTED(Session)
    SOLVANTA_SET_REQUESTED(RefNum)
    SOLVANTA_SET_REQUESTED(TransDate)
    SOLVANTA_SET_REQUESTED(isSingleOR)
    SOLVANTA_SET_REQUESTED(AmountVariousOR)
    SOLVANTA_SET_REQUESTED(TotalORAmount)
    if constexpr (requires(V & x) { x.setReportOption(qint16(0)); }) {
        // Set by hand rather than through the macro: the test asks just for a setter taking
        // qint16, and the value is read as an int and then narrowed.
        if (p.contains(QStringLiteral("ReportOption")))
            v.setReportOption(qint16(p.value(QStringLiteral("ReportOption")).toInt()));
    }
    // strtype is a plain data member without a setter, which the macro's test would not recognise,
    // so it is assigned directly.
    if constexpr (requires(V & x) { x.strtype = QString(); }) {
        if (p.contains(QStringLiteral("strtype")))
            v.strtype = text(p, "strtype");
    }
}
#undef SOLVANTA_SET_REQUESTED

// Every request gets its own load: a viewer still open from an earlier request (a modeless
// "PHIC Summary", a ledger) is closed first, so a modal request never shows the earlier report.
screenRequests::Result showLoaded(QDialog &viewer, const screenRequests::Request &r)
{
    // A window still on screen would otherwise keep its earlier showing; closing it first makes
    // the next show a fresh start. A hidden viewer needs no closing.
    if (viewer.isVisible())
        viewer.close();
    return screenRequests::show(viewer, r);
}

} // namespace viewerRequests_impl

// Must run before a viewer is first requested by name. Each opener asks ui::single for its viewer
// when the request arrives, so registering by itself creates no window.
void registerViewers()
{
    using namespace viewerRequests_impl;
    // A name registered already (a test's stand-in) keeps its opener.
    const auto add = screenRequests::registerIfFree;
    add(screens::frmView, [](const screenRequests::Request &r) {
        frmView &v = ui::single<frmView>();
        setRequested(v, r.properties);
        return showLoaded(v, r);
    });
    add(screens::frmView2, [](const screenRequests::Request &r) {
        frmView2 &v = ui::single<frmView2>();
        setRequested(v, r.properties);
        return showLoaded(v, r);
    });
    add(screens::frmView3, [](const screenRequests::Request &r) {
        frmView3 &v = ui::single<frmView3>();
        setRequested(v, r.properties);
        return showLoaded(v, r);
    });
    // The Claim Form 2 window shows the form the printing prepared; it answers "Printed".
    add(screens::frmViewForm2, [](const screenRequests::Request &r) {
        frmViewForm2 &v = ui::single<frmViewForm2>();
        // Each property is set only if the request carries it, so one left out keeps its value, as
        // with the other viewers. WhatReport, IdNum and Index are passed on as variants, without
        // conversion; Form2Type is narrowed to qint16.
        if (r.properties.contains(QStringLiteral("WhatReport")))
            v.setWhatReport(r.properties.value(QStringLiteral("WhatReport")));
        if (r.properties.contains(QStringLiteral("Form2Type")))
            v.setForm2Type(qint16(r.properties.value(QStringLiteral("Form2Type")).toInt()));
        if (r.properties.contains(QStringLiteral("IdNum")))
            v.setIdNum(r.properties.value(QStringLiteral("IdNum")));
        if (r.properties.contains(QStringLiteral("Index")))
            v.setIndex(r.properties.value(QStringLiteral("Index")));
        // Set on each request, not just when sent: the value comes from the hospital's settings,
        // and a requester cannot override it through the properties.
        v.setLockedFormsPrinting(app::hospital().IsAllowLockedFormsPrinting);
        screenRequests::Result result = screenRequests::show(v, r);
        // Read after show has returned, so the answer covers what was done during this showing;
        // taken earlier it would tell the state before it.
        result.values.insert(QStringLiteral("Printed"), v.printed());
        return result;
    });
}

} // namespace reports
