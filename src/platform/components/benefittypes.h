#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

// The insurer's membership types (tbMedType) with the office address the transmittal letter
// prints, and the earliest benefit rates of one type. The type at list position i has code i.
struct BenefitTypeItem
{
    int Code = 0;
    QString Description;
};

class BenefitTypeList
{
public:
    int Count() const { return int(m_items.size()); }
    const BenefitTypeItem &Item(int index) const; // 1-based; throws std::out_of_range
    std::vector<BenefitTypeItem> &items() { return m_items; }

private:
    std::vector<BenefitTypeItem> m_items;
};

// The earliest rates of one case type: room and board per day, the drugs ceiling and the
// X-ray/laboratory/others ceiling.
struct TypeRates
{
    double RoomBoard = 0;
    double Drugs = 0;
    double Others = 0;
    const TypeRates &Rate() const { return *this; }
};

struct TypeRateItem
{
    double Value = 0; // the O.R. ceiling of the case
};

class TypeRateList
{
public:
    long Count() const { return long(m_items.size()); }
    const TypeRateItem &Item(int caseNo) const; // 1-based; throws std::out_of_range
    std::vector<TypeRateItem> &items() { return m_items; }

private:
    std::vector<TypeRateItem> m_items;
};

class BenefitTypes
{
public:
    static BenefitTypes &instance();

    bool Connect(db::Connection &cn); // reads the list of types; false when there is none
    const BenefitTypeList &Types() const { return m_types; }

    // Selects a type by its code ("1", "2", ...); false (nothing changed) when there is none.
    bool Load(const QString &code);
    QString TypeName() const { return m_name; }
    QString OfficeAddress1() const { return m_office1; }
    QString OfficeAddress2() const { return m_office2; }
    // Case "A" ordinary, "B" intensive, "C" catastrophic; any other gives zero rates.
    TypeRates RateTable(const QString &caseType) const;
    const TypeRateList &RateList() const { return m_orCeilings; }

private:
    db::Connection *m_cn = nullptr;
    BenefitTypeList m_types;
    QString m_name, m_office1, m_office2;
    TypeRates m_rates[3];
    TypeRateList m_orCeilings;
};
