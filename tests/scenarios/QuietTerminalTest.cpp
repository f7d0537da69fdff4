#include "app/Game.h"
#include "drive/Road.h"
#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "scenarios/AtHome.h"
#include "support/Testing.h"

#include <QFile>

#include <mutex>

// Errors and warnings are for faults and for what the player or the operator must act on. A new player's road and
// one more match are normal work: the terminal stays quiet, and a normal close leaves no crash log.

namespace {

QStringList LinesStartingWith(const QString& text, const QStringList& starts)
{
    QStringList found;
    for (const QString& line : text.split('\n'))
        for (const QString& start : starts)
            if (line.startsWith(start))
                found.append(line);
    return found;
}

} // namespace

TEST(QuietTerminal, ANewPlayersRoadAndOneMoreMatchPrintNoErrorOrWarningAndACloseLeavesNoCrashLog)
{
    CapturedStderr terminal;
    // Whatever the print level, nothing of normal work goes out as a warning or an error.
    QStringList logged;
    std::mutex loggedMutex; // the embedded server logs from threads of its own
    const int sink = Log::AddSink([&](Log::Level level, const QString& line) {
        const std::scoped_lock lock(loggedMutex);
        if (level != Log::Level::Info)
            logged.append(EnumName(level) + ": " + line);
    });
    Game::Start(Options{.profile = Profile::Folder()}, {750, 1334});
    Road road(false);
    const bool roadDone = road.GoTo(RoadStop::Done);
    QString match = "the road did not end";
    if (roadDone) {
        int played = 0;
        if (!road.driver().Tap("play"))
            match = "Play cannot be tapped";
        else if (!RunUntil(&Road::OurHandIsReady, 60))
            match = "the match did not deal";
        else
            match = road.driver().Autoplay(-1, played);
        if (match.isEmpty() && !HomeFromTheResultScreen(road.driver()))
            match = "the result screen did not lead home";
        if (!match.isEmpty())
            match += "\n" + road.driver().Look();
    }
    FrameLoop::ShutDown();
    Log::RemoveSink(sink);
    const QString printed = terminal.Stop();

    ASSERT_TRUE(roadDone) << road.Met() << "\n" << road.Screen();
    EXPECT_EQ(match, "");
    const QStringList loud = LinesStartingWith(printed, {"Error", "Warning"});
    EXPECT_EQ(loud.size(), 0) << loud.join("\n");
    EXPECT_EQ(logged.size(), 0) << logged.join("\n");
    EXPECT_FALSE(QFile::exists(Profile::Path("crashes.log")))
        << Files::Read(Profile::Path("crashes.log")).value_or("").toStdString();
}
