#pragma once

#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "reports/viewers/catalogue.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace reportwindowtest {

// What a viewer was asked for: its name, report number and the request values it held.
struct Handed
{
    QString viewer;
    int number = 0;
    QVariantMap values;
};

// A viewer's catalogue entry that records the request for the length of a scope; the entry
// that was there before comes back afterwards.
template<class V> class Recording
{
public:
    using Read = std::function<QVariantMap(V &)>;
    Recording(reports::Catalogue<V> &catalogue, const QString &viewer, int number, std::vector<Handed> &out, Read read)
        : m_catalogue(catalogue), m_number(number)
    {
        if (const auto *e = catalogue.find(number))
            m_saved = std::make_unique<typename reports::Catalogue<V>::Entry>(*e);
        catalogue.add(number, [viewer, number, &out, read](V &v, reports::ReportLoad &) {
            out.push_back({viewer, number, read(v)});
        });
    }
    ~Recording()
    {
        m_catalogue.remove(m_number);
        if (m_saved)
            m_catalogue.add(m_number, *m_saved);
    }
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

private:
    reports::Catalogue<V> &m_catalogue;
    int m_number;
    std::unique_ptr<typename reports::Catalogue<V>::Entry> m_saved;
};

// A viewer's catalogue entry replaced for the length of a scope; the entry that was there
// before (the real report's) comes back afterwards.
template<class V> class Replace
{
public:
    using Entry = typename reports::Catalogue<V>::Entry;
    Replace(reports::Catalogue<V> &catalogue, int number, Entry entry) : m_catalogue(catalogue), m_number(number)
    {
        if (const auto *e = catalogue.find(number))
            m_saved = std::make_unique<Entry>(*e);
        catalogue.add(number, std::move(entry));
    }
    ~Replace()
    {
        m_catalogue.remove(m_number);
        if (m_saved)
            m_catalogue.add(m_number, *m_saved);
    }
    Replace(const Replace &) = delete;
    Replace &operator=(const Replace &) = delete;

private:
    reports::Catalogue<V> &m_catalogue;
    int m_number;
    std::unique_ptr<Entry> m_saved;
};

// A fresh database with five membership types, description rows, a signed-in employee and
// the report window's screens registered.
class Screens : public support::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    void signIn(const QString &employee);

    support::MessageScript messages;
    std::vector<Handed> handed;
};

} // namespace reportwindowtest
