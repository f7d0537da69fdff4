#include "Driver.h"
#include "Road.h"
#include "RoadAnswer.h"

#include "app/Game.h"
#include "engine/core/DateTime.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>

namespace {

/// `road [N]`: N steps (one by default) of a new player's road: each recognises the stop on screen and does there
/// what a player does. At Done, home with the road behind, it does nothing: what comes next is the caller's. Fails
/// when nothing on screen could be acted on for a minute of game time.
QByteArray PlayTheRoad(Road& road, double& idle, const QStringList& words)
{
    RoadAnswer answer;
    const int faults = Faults::Count();
    try {
        const int steps = words.size() > 1 ? words[1].toInt() : 1;
        if (words.size() > 2 || steps < 1)
            throw Exception("road wants a number of steps");
        for (int step = 0; step < steps; ++step) {
            const std::optional<RoadStop> stop = road.Where();
            answer.stop = stop ? Road::NameOf(*stop) : QString("");
            if (!stop) {
                road.driver().Wait(0.5);
                idle += 0.5;
                if (idle > 60)
                    throw Exception("nothing on screen could be acted on for a minute");
                continue;
            }
            idle = 0;
            road.Act(*stop);
        }
        if (UserStateUtil::AreUserStatesMergedAndValidated()) {
            const auto data = UserStateUtil::Data();
            answer.level = data->CurrentLevel;
            answer.exp = data->TotalExp;
            answer.games = data->TotalGamesPlayed;
            answer.cashed = data->LastLevelCashedOut;
            answer.tiles = int(data->Unlockables.values().count(true));
        }
    } catch (const std::exception& error) {
        answer.ok = false;
        answer.error = QString::fromUtf8(error.what());
    }
    if (answer.ok && Faults::Count() > faults) {
        answer.ok = false;
        answer.error = "a fault was reported: see the log";
    }
    return ToJson(answer);
}

void Declare(QCommandLineParser& parser)
{
    Options::Declare(parser);
    parser.addOptions({
        {"now", "Start the clock at this UTC time, such as 2027-03-10T12:00:00Z.", "ISO"},
        {"seed", "Fix the seeds of every random draw.", "N"},
        {"size", "The window's size in pixels, such as 750x1334.", "WxH"},
    });
}

} // namespace

/// Reads commands from standard input, one a line, and answers each with a line of JSON. Ends with its input, and
/// exits 1 after a failed command or a fault.
int main(int argc, char** argv)
{
    PrepareOffscreen(argc, argv, DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc));

    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays Lettaro offscreen: look, tap NAME|\"text\"|X Y, drag X1 Y1 X2 Y2, "
        "type TEXT, back, wait S, until NAME [S], shot FILE, resize W H, offline on|off, pause, "
        "resume, clock +S, road [N] (N steps of a new player's road); in a match, word "
        "WORD [ROW] (by taps on its tiles and on the "
        "row's points), autoplay [N] (N rounds, or to the end, with the best word in "
        "hand or a swap).");
    Declare(parser);
    parser.process(application);
    if (parser.isSet("seed"))
        Random::FixSeeds(parser.value("seed").toInt());
    QSize size(750, 1334);
    if (parser.isSet("size")) {
        const QStringList sides = parser.value("size").split('x');
        size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        if (size.isEmpty()) {
            std::fprintf(stderr, "lettaro-drive: --size wants WxH\n");
            return 2;
        }
    }

    const FrameLoop loop;
    try {
        Game::Start(Options::From(parser), size);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lettaro-drive: %s\n", error.what());
        return 1;
    }
    Driver driver;
    Road road(false);
    double idle = 0;
    bool roadSound = true;
    driver.Wait(FrameLoop::StepSeconds);
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        const QStringList words = SplitCommand(command);
        QByteArray answer;
        if (!words.isEmpty() && words[0] == "road") {
            answer = PlayTheRoad(road, idle, words);
            roadSound = roadSound && !answer.startsWith("{\"ok\":false");
        } else {
            answer = driver.Run(command);
        }
        // What the answer tells of is on disk before it goes out, as before a player is told.
        Files::Settle();
        std::cout << answer.toStdString() << std::endl;
    }
    const bool sound = driver.IsSound() && roadSound;
    FrameLoop::ShutDown();
    return sound ? 0 : 1;
}
