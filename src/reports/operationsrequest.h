#pragma once

#include <QString>

namespace reports {

// What the monthly operations dialog (frmReportOR) chose when it asked for its report: the
// date ("MM/dd/yyyy") and the section code. Its Generate sets them just before the request;
// the report reads them as the dialog left them.
struct OperationsRequest
{
    QString ReportDate;
    QString SectionID;

    static OperationsRequest &instance();
};

} // namespace reports
