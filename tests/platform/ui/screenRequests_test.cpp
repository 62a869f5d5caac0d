#include "support/messages.h"

#include "platform/ui/screenRequests.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

QStringList &capturedLog()
{
    static QStringList lines;
    return lines;
}

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedLog().append(text);
}

// A name nobody registered (a screen left out at start-up) opens nothing, but never in silence:
// the clerk reads what did not open and the log keeps the name.
TEST(ScreenRequests, a_name_nobody_registered_says_it_cannot_open_and_logs_the_name)
{
    constexpr screens::Name missing("frmNobodyRegistered");
    ASSERT_FALSE(screenRequests::available(missing));
    support::MessageScript messages;
    capturedLog().clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const screenRequests::Result result = screenRequests::open({missing, {{QStringLiteral("IdNum"), 1}}});
    qInstallMessageHandler(previous);

    EXPECT_FALSE(result.opened);
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Unable to open frmNobodyRegistered."));
    EXPECT_EQ(messages.last().title, QStringLiteral("MESSAGE"));
    const QString log = capturedLog().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("frmNobodyRegistered"))) << log.toStdString();
}

// An opener that answers "not opened" itself has said what it has to say: the registry adds
// nothing, and the opener's answer reaches the caller.
TEST(ScreenRequests, an_opener_that_declines_stays_silent)
{
    constexpr screens::Name declining("frmDeclinesOnPurpose");
    screenRequests::registerScreen(declining, [](const screenRequests::Request &) {
        return screenRequests::Result{false, {{QStringLiteral("Why"), QStringLiteral("no connection")}}};
    });
    support::MessageScript messages;
    const screenRequests::Result result = screenRequests::open({declining, {}});
    screenRequests::unregisterScreen(declining);

    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.values.value(QStringLiteral("Why")).toString(), QStringLiteral("no connection"));
    EXPECT_EQ(messages.shownCount(), 0);
}

} // namespace
