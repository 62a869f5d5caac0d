#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <vector>

namespace reports {

class ReportLoad;

// A viewer's report catalogue: report number -> the branch that sets the caption, opens
// the report file, fills its parameters and opens its subreports. Later catalogues add
// their branches; a number without a branch fails the load.
template<class Viewer> class Catalogue
{
public:
    using Entry = std::function<void(Viewer &viewer, ReportLoad &load)>;

    void add(int number, Entry entry) { m_entries[number] = std::move(entry); }
    void remove(int number) { m_entries.erase(number); }
    bool contains(int number) const { return m_entries.count(number) > 0; }
    // The report numbers that have an entry, in ascending order.
    std::vector<int> numbers() const
    {
        std::vector<int> out;
        out.reserve(m_entries.size());
        for (const auto &[number, entry] : m_entries)
            out.push_back(number);
        return out;
    }
    const Entry *find(int number) const
    {
        const auto it = m_entries.find(number);
        return it == m_entries.end() ? nullptr : &it->second;
    }

    // An entry for the length of a scope (tests add their own); the number's own entry, if
    // any, comes back after it.
    class Scoped
    {
    public:
        Scoped(Catalogue &catalogue, int number, Entry entry) : m_catalogue(catalogue), m_number(number)
        {
            if (const Entry *own = m_catalogue.find(number))
                m_previous = *own;
            m_catalogue.add(number, std::move(entry));
        }
        ~Scoped()
        {
            if (m_previous)
                m_catalogue.add(m_number, std::move(m_previous));
            else
                m_catalogue.remove(m_number);
        }
        Q_DISABLE_COPY_MOVE(Scoped)

    private:
        Catalogue &m_catalogue;
        int m_number;
        Entry m_previous;
    };

private:
    std::map<int, Entry> m_entries;
};

} // namespace reports
