#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "reports/demorequests.h"
#include "reports/viewers/frmView.h"
#include "support/database.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace printedrows {

inline QString unescaped(QString text)
{
    return text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// The texts a band printed, one list per printing of the band (page and line), each from
// left to right: "detail" gives the report's rows as the clerk reads them.
inline std::vector<QStringList> rows(const QString &dump, const QString &band)
{
    static const QRegularExpression item(
        QStringLiteral("^  (\\S+) (?:field|text) (\\d+),(\\d+) \\d+x\\d+ \\[[^\\]]*\\] \"(.*)\"$"));
    std::map<std::tuple<int, int>, std::map<int, QString>> placed;
    int page = 0;
    for (const QString &line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("page ")))
            page = line.mid(5).toInt();
        const auto m = item.match(line);
        if (m.hasMatch() && m.captured(1) == band)
            placed[{page, m.captured(3).toInt()}][m.captured(2).toInt()] = unescaped(m.captured(4));
    }
    std::vector<QStringList> out;
    for (const auto &[at, items] : placed) {
        QStringList texts;
        for (const auto &[x, text] : items)
            texts << text;
        out.push_back(texts);
    }
    return out;
}

// Every text printed anywhere, in order.
inline QStringList texts(const QString &dump)
{
    static const QRegularExpression item(QStringLiteral("\\] \"(.*)\"$"));
    QStringList out;
    for (const QString &line : dump.split(QLatin1Char('\n'))) {
        const auto m = item.match(line);
        if (m.hasMatch())
            out << unescaped(m.captured(1));
    }
    return out;
}

// A fresh database with the clerk signed in and the viewers set up as at start-up; the test
// writes its own small fixture rows (or takes the demonstration set, fill()) and loads reports
// as the report windows do.
class ViewerTest : public testing::TestWithParam<support::Backend>
{
protected:
    // The rows the database starts with: none unless a test asks for more.
    virtual std::function<void(db::Connection &)> fill() const { return {}; }

    void SetUp() override
    {
        if (GetParam() == support::Backend::PostgreSQL && support::postgresKeywords().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
        m_saved = report::viewerContext();
        m_db = std::make_unique<support::TempDatabase>(GetParam(), fill());
        reports::startDemoRun(m_db->cn(), QStringLiteral(SOLVANTA_REPORTS));
    }
    void TearDown() override
    {
        if (!m_db)
            return;
        report::viewerContext() = m_saved;
        app::setSession(nullptr);
        app::resetRun();
        m_db.reset();
    }

    db::Connection &cn() { return m_db->cn(); }
    void exec(const QString &sql, const QVariantList &args = {}) { cn().Execute(sql, args); }

    // The report the main viewer shows for a request: number, then the values the requester sets.
    QString printed(int number, const std::function<void(frmView &)> &set, const QString &client = {})
    {
        return printedBy<frmView>(QStringLiteral("frmView"), number, set, client);
    }
    // The same for the viewer of that name.
    template<class Viewer>
    QString printedBy(const QString &viewer, int number, const std::function<void(Viewer &)> &set,
                      const QString &client = {})
    {
        reports::DemoRequest r;
        r.viewer = viewer;
        r.number = number;
        r.client = client;
        r.set = [number, set](reports::ReportViewer &v) {
            auto &view = static_cast<Viewer &>(v);
            view.setWhatReport(qint16(number));
            set(view);
        };
        auto report = reports::loadDemoRequest(r, cn());
        return report::dump(*report);
    }

    std::unique_ptr<support::TempDatabase> m_db;
    report::ViewerContext m_saved;
};

} // namespace printedrows
