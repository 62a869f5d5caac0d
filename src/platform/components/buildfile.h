#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace db {
class Connection;
}

// One classified section of the hospital's build file (CT scan, drugs, laboratory, ...): its
// items with their insurer classification, in Build_File.tbcoBuildFileItem.
class BuildFileSection
{
public:
    BuildFileSection(db::Connection *const &cn, const char *sectionCode) : m_cn(cn), m_section(sectionCode) {}

    // The section's items whose code starts with, or description contains, the search text (all
    // for an empty text), in twelve columns: Code, Description, M, NM, RB, PH, OT, OR, A, B, C, D
    // (each mark "X" or empty).
    db::Recordset List(const QString &search) const;
    // The same list for the older classification screen: the twelfth column is "NC", the item's
    // non-Solvanta compensable flag "Y"/"N" (NM_Compensable of Build_File.tbcoOtherRevenue).
    db::Recordset ListCompensable(const QString &search) const;
    // Stores the classification of a covered item: "1" to "4" its type (room and board, drugs,
    // X-ray/laboratory/others, operating room), "A" to "D" its category; empty text marks it covered
    // and leaves its type and category as they are.
    void SetCategory(const QString &itemCode, const QString &category) const;
    QString sectionCode() const { return QString::fromLatin1(m_section); }

private:
    db::Recordset listItems(const QString &search, bool compensable) const;
    db::Connection *const &m_cn;
    const char *m_section;
};

class BuildFileClasses
{
public:
    static BuildFileClasses &instance();
    bool Connect(db::Connection &cn);

    const BuildFileSection &CTScan() const { return m_ct; }
    const BuildFileSection &DrugsSupplies() const { return m_drugs; }
    const BuildFileSection &HeartStation() const { return m_heart; }
    const BuildFileSection &Laboratory() const { return m_lab; }
    const BuildFileSection &NuclearMed() const { return m_nuclear; }
    const BuildFileSection &Nuclear() const { return m_nuclear; }
    const BuildFileSection &PhysicalTherapy() const { return m_pt; }
    const BuildFileSection &PT() const { return m_pt; }
    const BuildFileSection &Respiratory() const { return m_respiratory; }
    const BuildFileSection &Xray() const { return m_xray; }
    const BuildFileSection &Ultrasound() const { return m_ultrasound; }
    const BuildFileSection &Others() const { return m_others; }
    const BuildFileSection &RevenueCenters() const { return m_revenue; }

private:
    db::Connection *m_cn = nullptr;
    BuildFileSection m_ct{m_cn, "CT"}, m_drugs{m_cn, "INV"}, m_heart{m_cn, "HS"}, m_lab{m_cn, "LB"},
        m_nuclear{m_cn, "NU"}, m_pt{m_cn, "PT"}, m_respiratory{m_cn, "PA"}, m_xray{m_cn, "XR"},
        m_ultrasound{m_cn, "US"}, m_others{m_cn, "OT"}, m_revenue{m_cn, "RC"};
};
