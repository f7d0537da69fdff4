/*
 * Runs the file-backed analytics service and crash reporter against real files and reads back what
 * they wrote. The files hold one JSON value per line, so Lines() gives the entries in the order of
 * writing. Both tests end by writing far more than before, and expect the file to stay within the
 * byte limit passed to the constructor with the newest entry still last.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "platform/AnalyticsService.h"
#include "platform/CrashReporter.h"
#include "support/Testing.h"

#include <QFile>
#include <QFileInfo>

namespace {

// An unreadable file counts as empty text and gives an empty list. Blank pieces are skipped, since
// a closing newline leaves one after the split.
QList<JsonValue> Lines(const QString& path)
{
    QList<JsonValue> lines;
    for (const QByteArray& line : Files::Read(path).value_or("").split('\n'))
        if (!line.isEmpty())
            lines.append(JsonValue::Parse(line));
    return lines;
}

} // namespace

TEST(FileAnalyticsService, WritesEventsToABoundedFileOfTheProfile)
{
    FileAnalyticsService analytics("analytics.log", 4096);
    EXPECT_EQ(analytics.Path(), Profile::Path("analytics.log"));
    analytics.SetUserId("42");
    QList<AnalyticsParameter> many;
    for (int i = 0; i < 30; ++i)
        many.append({QString("p%1").arg(i), qint64(i)});
    analytics.LogEvent("big", many);
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("hidden");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("word", {{"text", QString("QUIZ")}, {"ratio", 0.5}});

    const QList<JsonValue> lines = Lines(analytics.Path());
    // The two logged events are at 1 and 2, after an opening line that is not checked here.
    // "hidden" came while collection was off and leaves no line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(json::AsText(*json::Find(*lines[1], "event")), "big");
    EXPECT_EQ(json::AsText(*json::Find(*lines[1], "userId")), "42");
    int parameters = 0;
    json::ForEachMember(*json::Find(*lines[1], "parameters"), [&](const QString&, const Json&) { ++parameters; });
    EXPECT_EQ(parameters, AnalyticsService::MaxParameters);
    EXPECT_EQ(json::AsDouble(*json::Find(*json::Find(*lines[2], "parameters"), "ratio")), 0.5);

    for (int i = 0; i < 200; ++i)
        analytics.LogEvent("again", many);
    EXPECT_LE(QFileInfo(analytics.Path()).size(), 4096);
    EXPECT_EQ(json::AsText(*json::Find(*Lines(analytics.Path()).last(), "event")), "again");
}

TEST(FileCrashReporter, WritesLinesAndReportsWithWhoAndWhere)
{
    FileCrashReporter reporter("crashes.log", 2048);
    reporter.Log("opened the shop");
    // A log line waits for a report: a run without one leaves no file.
    EXPECT_FALSE(QFile::exists(reporter.Path()));
    reporter.SetUserId("42");
    reporter.SetCustomKey("scene", "Shop");
    reporter.LogException(std::make_exception_ptr(JsonError("no price")));
    // A null exception writes nothing: the file still has two lines, the waiting log line and then
    // the report on JsonError.
    reporter.LogException(nullptr);

    const QList<JsonValue> lines = Lines(reporter.Path());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(json::AsText(*json::Find(*lines[0], "log")), "opened the shop");
    EXPECT_EQ(json::AsText(*json::Find(*lines[1], "exception")), "JsonError");
    EXPECT_EQ(json::AsText(*json::Find(*lines[1], "message")), "no price");
    EXPECT_EQ(json::AsText(*json::Find(*lines[1], "userId")), "42");
    EXPECT_EQ(json::AsText(*json::Find(*json::Find(*lines[1], "keys"), "scene")), "Shop");

    for (int i = 0; i < 100; ++i)
        reporter.Log("again and again");
    reporter.LogException(std::make_exception_ptr(JsonError("again")));
    EXPECT_LE(QFileInfo(reporter.Path()).size(), 2048);
    EXPECT_EQ(json::AsText(*json::Find(*Lines(reporter.Path()).last(), "message")), "again");
}
