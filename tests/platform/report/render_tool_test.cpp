/*
 * Runs the report rendering tool as a separate process and checks its exit code, its output and
 * the files it writes. runTool passes the arguments, waits and gathers both output streams in a
 * ToolRun. Success is exit code 0, a refused definition or value 1, and a command line without a
 * report 2.
 */
#include "reporttesting.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    // Stays -1 when the tool does not start or does not finish, so such a run matches none of the
    // exit codes expected below.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &args)
{
    QProcess p;
    // The arguments go as a list with no shell between, so blanks as in GENERAL HOSPITAL need no
    // quoting.
    p.start(QStringLiteral(SOLVANTA_RENDER_TOOL), args);
    ToolRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(RenderTool, dumps_a_definition_with_the_values_given_on_the_command_line)
{
    // --set gives a field its value, while each --add appends one, so Initials ends up with two.
    const ToolRun r = runTool({QStringLiteral("--set"), QStringLiteral("IDNUM=70000123"), QStringLiteral("--add"),
                               QStringLiteral("Initials=JDC"), QStringLiteral("--add"), QStringLiteral("Initials=WARD"),
                               QStringLiteral("--header1"), QStringLiteral("GENERAL HOSPITAL"),
                               QStringLiteral("--dump"), reporttesting::fixture(QStringLiteral("FixedForm.rpt"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("3000,1200 3000x300 [Arial 10] \"70000123\"")));
    // The dump writes a line break inside a value as backslash and n, which keeps one item on one
    // line.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"JDC\\nWARD\"")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"GENERAL HOSPITAL\"")));
}

TEST(RenderTool, writes_a_pdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    const ToolRun r = runTool({QStringLiteral("--pdf"), pdf, reporttesting::fixture(QStringLiteral("FixedForm.rpt"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(RenderTool, a_malformed_definition_fails_with_file_line_and_what_and_writes_nothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bad.pdf"));
    const ToolRun r = runTool({QStringLiteral("--pdf"), pdf, reporttesting::fixture(QStringLiteral("Malformed.rpt"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Malformed.rpt:5: height must be a whole number")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(RenderTool, a_value_the_field_refuses_or_an_unknown_field_fails)
{
    const QString form = reporttesting::fixture(QStringLiteral("FixedForm.rpt"));
    EXPECT_EQ(runTool({QStringLiteral("--set"), QStringLiteral("Amount=abc"), QStringLiteral("--dump"), form}).exitCode,
              1);
    EXPECT_EQ(runTool({QStringLiteral("--set"), QStringLiteral("NOPE=1"), QStringLiteral("--dump"), form}).exitCode, 1);
    EXPECT_EQ(runTool({QStringLiteral("--dump")}).exitCode, 2);
}

} // namespace
