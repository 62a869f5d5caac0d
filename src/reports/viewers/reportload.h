#pragma once

#include "platform/report/engine.h"
#include "platform/report/viewercontext.h"
#include "reports/viewers/catalogue.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace reports {

// Parameter names of a catalogue entry with their values, in the entry's order. Names are
// written as the catalogue gives them: upper case, "@" included where the report has it.
using ParameterValues = std::vector<std::pair<QString, QVariant>>;

// The engine objects of one viewer load and the steps a catalogue entry takes with them:
// caption, open, header texts, parameters, subreports, target database.
class ReportLoad
{
public:
    static constexpr int SubreportSlots = 7;

    ReportLoad(const report::ViewerContext &context, std::function<void(const QString &)> setCaption);

    const report::ViewerContext &context() const { return m_context; }

    void setCaption(const QString &caption) { m_setCaption(caption); }
    // Opens the named file of the reports folder (".rpt" added when the name lacks it); it
    // becomes the load's report. A load opens one main report.
    report::Report &OpenReport(const QString &fileName);
    // SummaryText1 = hospital name, SummaryText2 = its first address line.
    void setHeaderTexts();
    void setFirstHeaderText();

    // The parameter walk: each field of the report, in its own order, by its trimmed and
    // upper-cased name; the first equal name of `names` gives the value; `clientNames` (a
    // second list for certain clients) is tried after it. Other fields keep what they have.
    static void fillParameters(report::Report &report, const ParameterValues &names,
                               const ParameterValues &clientNames = {});

    // The same walk comparing each field's name exactly as the report stores it: case and
    // blanks count.
    static void fillParametersByStoredName(report::Report &report, const ParameterValues &names);

    // Opens a subreport of the load's report into slot 1 to 7.
    report::Report &OpenSubreport(int slot, const QString &name);

    QString targetDatabase() const { return m_target; }
    void setTargetDatabase(const QString &name) { m_target = name; }

    report::Report *report() const { return m_report.get(); }
    std::shared_ptr<report::Report> reportHandle() const { return m_report; }
    report::Report *subreport(int slot) const;

    // Points every table at the target database and logs it on: main-report tables with
    // the report log-on user, subreport tables with the signed-in user's log-on name.
    // A location without "." is an error.
    void relocateTables();

private:
    void relocate(report::Report &report, const QString &user);

    const report::ViewerContext &m_context;
    std::function<void(const QString &)> m_setCaption;
    std::unique_ptr<report::ReportEngine> m_engine;
    std::shared_ptr<report::Report> m_report;
    std::array<std::shared_ptr<report::Report>, SubreportSlots> m_subreports;
    QString m_target;
};

// Which header texts a one-file entry sets: none, the hospital name, or name and address.
enum class HeaderTexts { None, Name, Both };

// A catalogue entry with one report file and one parameter list. `caption` is a text (empty:
// the window keeps its own caption) or a function of the viewer (such as its Title);
// `names` gives the parameters from the viewer, or from the viewer and the load; without
// `names` the parameters keep what they have.
template<class Viewer, class Caption, class Names = std::nullptr_t>
void addOneFile(Catalogue<Viewer> &catalogue, int number, Caption caption, const QString &file, HeaderTexts header,
                Names names = nullptr)
{
    catalogue.add(number, [=](Viewer &v, ReportLoad &load) {
        if constexpr (std::is_invocable_v<const Caption &, Viewer &>) {
            load.setCaption(std::invoke(caption, v));
        } else {
            const QString text(caption);
            if (!text.isEmpty())
                load.setCaption(text);
        }
        report::Report &r = load.OpenReport(file);
        if (header == HeaderTexts::Both)
            load.setHeaderTexts();
        else if (header == HeaderTexts::Name)
            load.setFirstHeaderText();
        if constexpr (std::is_invocable_v<const Names &, Viewer &, ReportLoad &>)
            ReportLoad::fillParameters(r, names(v, load));
        else if constexpr (std::is_invocable_v<const Names &, Viewer &>)
            ReportLoad::fillParameters(r, names(v));
    });
}

} // namespace reports
