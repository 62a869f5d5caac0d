/*
 * Carries one report request from file name to a filled report whose tables point at the target
 * database. OpenReport comes first, since header texts, subreports and relocation throw without an
 * open report. relocateTables comes after the subreports are opened, because it reaches only those
 * already in their slots.
 */
#include "reports/viewers/reportload.h"

#include <QDir>

namespace reports {

ReportLoad::ReportLoad(const report::ViewerContext &context, std::function<void(const QString &)> setCaption)
    : m_context(context), m_setCaption(std::move(setCaption)), m_target(QStringLiteral("Solvanta"))
{}

report::Report &ReportLoad::OpenReport(const QString &fileName)
{
    if (!m_engine) // every load makes its own engine
        m_engine = std::make_unique<report::ReportEngine>(m_context.connection);
    QString name = fileName;
    // "Under" becomes "Under.rpt", while a name ending in ".RPT" stays as it is.
    if (!name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        name += QStringLiteral(".rpt");
    m_report = m_engine->OpenReport(QDir(m_context.reportsPath()).filePath(name));
    return *m_report;
}

void ReportLoad::setHeaderTexts()
{
    // Goes first because it holds the check for an open report; the next line uses m_report
    // without one.
    setFirstHeaderText();
    m_report->setSummaryText2(m_context.address1);
}

void ReportLoad::setFirstHeaderText()
{
    if (!m_report)
        throw report::Error(QStringLiteral("No report is open."));
    m_report->setSummaryText1(m_context.company);
}

void ReportLoad::fillParameters(report::Report &report, const ParameterValues &names,
                                const ParameterValues &clientNames)
{
    // A report name " @StartDate " is compared as "@STARTDATE", so the lists must hold capitals.
    // The break leaves one list only: clientNames is still searched, and its value is set last and
    // wins.
    for (report::ReportParameter &field : report.ParameterFields()) {
        const QString key = field.Name().trimmed().toUpper();
        for (const ParameterValues *list : {&names, &clientNames}) {
            for (const auto &[name, value] : *list) {
                if (name == key) {
                    field.SetValue(value);
                    break;
                }
            }
        }
    }
}

void ReportLoad::fillParametersByStoredName(report::Report &report, const ParameterValues &names)
{
    for (report::ReportParameter &field : report.ParameterFields()) {
        for (const auto &[name, value] : names) {
            // Nothing is trimmed or turned into capitals: "@StartDate" does not match
            // "@STARTDATE".
            if (name == field.Name()) {
                field.SetValue(value);
                break;
            }
        }
    }
}

report::Report &ReportLoad::OpenSubreport(int slot, const QString &name)
{
    if (slot < 1 || slot > SubreportSlots)
        throw report::Error(QStringLiteral("There is no subreport slot %1.").arg(slot));
    if (!m_report)
        throw report::Error(QStringLiteral("No report is open."));
    // Slots count from 1, so slot 1 is element 0; opening a slot again replaces its subreport.
    m_subreports[size_t(slot - 1)] = m_report->OpenSubreport(name);
    return *m_subreports[size_t(slot - 1)];
}

report::Report *ReportLoad::subreport(int slot) const
{
    // Gives null for a bad slot as for an unused one, where OpenSubreport throws.
    if (slot < 1 || slot > SubreportSlots)
        return nullptr;
    return m_subreports[size_t(slot - 1)].get();
}

void ReportLoad::relocateTables()
{
    if (!m_report)
        throw report::Error(QStringLiteral("No report was opened for this request."));
    // The main report logs on as reportLogOnUser, the subreports as userID.
    relocate(*m_report, m_context.reportLogOnUser);
    for (const auto &sub : m_subreports)
        if (sub)
            relocate(*sub, m_context.userID);
}

void ReportLoad::relocate(report::Report &report, const QString &user)
{
    for (report::ReportTable &table : report.Database()) {
        const QString location = table.Location();
        const int dot = int(location.indexOf(QLatin1Char('.')));
        if (dot < 0)
            throw report::Error(QStringLiteral("%1: the table %2 has the location \"%3\", which has no \".\".")
                                    .arg(report.fileName(), table.Name(), location));
        // The text from the first dot on is kept, dot included: "Old.dbo.Rows" with the target
        // "REPORTS" becomes "REPORTS.dbo.Rows".
        table.setLocation(m_target + location.mid(dot));
        table.SetLogOnInfo(m_context.serverName(), m_target, user);
    }
}

} // namespace reports
