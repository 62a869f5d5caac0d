#pragma once

#include "platform/ui/form.h"
#include "reports/viewers/reportload.h"

#include <QString>

#include <exception>
#include <memory>

namespace report {
class CRViewer;
}

// A request property of a viewer: a getter, a setter and the stored value, which keeps
// what the last request put there (nothing clears it between requests).
#define SOLVANTA_REQUEST_PROPERTY(Type, Name)                                                                          \
public:                                                                                                                \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    void set##Name(const Type &value)                                                                                  \
    {                                                                                                                  \
        m_##Name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};

namespace reports {

// What the three report windows share: the viewer control filling the window, the
// request properties every one has, and the load sequence run when the window opens
// (catalogue entry, table relocation, preview, export offer, printing, release).
class ReportViewer : public ui::Form
{
    Q_OBJECT
public:
    report::CRViewer *CRViewer1 = nullptr;

    SOLVANTA_REQUEST_PROPERTY(qint16, WhatReport)
    SOLVANTA_REQUEST_PROPERTY(qint16, ReportType)
    SOLVANTA_REQUEST_PROPERTY(bool, Direct)

public:
    // The spreadsheet file an export of this caption gets today: the export folder, the
    // caption made safe as a file name, the date "MMddyyyy" and ".xlsx".
    QString exportFileName(const QString &caption) const;

    // Runs the request's catalogue entry and relocates its tables, without preview, export
    // offer or printing: the report as the window would show it (render checks, tools).
    // Throws as the load would fail.
    std::shared_ptr<report::Report> loadReport();

protected:
    ReportViewer(const QString &designCaption, QWidget *parent);

    void Form_Load() override;
    void Form_Unload() override;

    // Runs the catalogue entry of WhatReport; throws when the number has none.
    virtual void runEntry(ReportLoad &load) = 0;
    // Whether this request gets the export offer.
    virtual bool exportOffered() const { return false; }
    virtual QString failureMessage(const std::exception &error) const;

    void ExportReportToDisk(bool &offer, const QString &caption);
    void Set_Nothing();
    ReportLoad *currentLoad() const { return m_load.get(); }

private:
    QString m_designCaption;
    std::unique_ptr<ReportLoad> m_load;
    int m_opening = 0; // counts the openings, so a close meant for one never reaches the next
};

// The message every viewer shows when a load fails.
inline const QString UnableToOpenReport =
    QStringLiteral("Unable to open the report! Please contact EDP personell for assistance.");

} // namespace reports
