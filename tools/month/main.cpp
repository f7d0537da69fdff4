/*
 * Turns the command line into a Month::Plan, starts the game on a missing or empty profile folder
 * and hands the plan to Month::Player, which does the playing. Random draws are seeded before the
 * game starts, and the report is printed and flushed before the frame loop shuts down. Exit code 2
 * means the profile argument was refused before the game was started.
 */
#include "month/Month.h"

#include "app/Game.h"
#include "engine/core/DateTime.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

/// Plays a month of daily play on a new profile and prints what it reached. Exits 1 when a kind of event or reward
/// was never reached, or the game could not be played on.
int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the QGuiApplication is constructed, so the offscreen
    // setup has to come first.
    PrepareOffscreen(argc, argv, DateTime(2027, 3, 10, 9, 0, 0, DateTimeKind::Utc));

    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a month of Lettaro as a player would, offscreen, and tells what it "
                                     "reached: each kind of event and reward, levels, tiles and currencies.");
    Options::Declare(parser);
    parser.addOptions({
        {"now", "Start on this UTC time, such as 2027-03-10T09:00:00Z.", "ISO"},
        {"seed", "The seed of every random draw (1 unless given).", "N", "1"},
        {"days", "How many days to play (30 unless given).", "N", "30"},
        {"matches", "Quick matches a day (3 unless given).", "N", "3"},
        {"event-matches", "Matches of each live leaderboard a day (2 unless given).", "N", "2"},
        {"climb-matches",
         "Matches of each ladder, solo climb and journey an evening at most, played on while it lets and waited "
         "for while it is locked, until bedtime (8 unless given).",
         "N", "8"},
        {"shots", "A folder for a picture of each evening's screen.", "DIR"},
    });
    parser.process(application);
    const int seed = parser.value("seed").toInt();
    // Seeded before Game::Start, so that draws made during the start follow the seed too.
    Random::FixSeeds(seed);
    Options options = Options::From(parser);
    if (options.profile.isEmpty()) {
        std::fprintf(stderr, "lettaro-month: give a new profile folder with --profile DIR\n");
        return 2;
    }
    // A folder that does not exist yet passes, as does an existing empty one.
    if (QDir(options.profile).exists() && !QDir(options.profile).isEmpty()) {
        std::fprintf(stderr, "lettaro-month: the month starts with a new player: %s is not empty\n",
                     qPrintable(options.profile));
        return 2;
    }

    const FrameLoop loop;
    try {
        Game::Start(options, {750, 1334});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lettaro-month: %s\n", error.what());
        return 1;
    }
    Month::Plan plan;
    // The parser's defaults stand in only for options left out; toInt reads text that is not a
    // number as 0.
    plan.days = parser.value("days").toInt();
    plan.matchesPerDay = parser.value("matches").toInt();
    plan.eventMatchesPerDay = parser.value("event-matches").toInt();
    plan.climbMatchesPerDay = parser.value("climb-matches").toInt();
    plan.seed = seed;
    plan.shots = parser.value("shots");
    Month::Player player(plan);
    const bool played = player.PlayTheMonth();
    // Printed even when play broke off, so the figures up to that point are still shown.
    std::printf("%s\n", qPrintable(player.Report()));
    if (!played)
        std::fprintf(stderr, "lettaro-month: %s\n%s\n", qPrintable(player.Failure()), qPrintable(player.LastScreen()));
    std::fflush(nullptr);
    // Missing() runs with `everything` on, so each catalogue box and each climb played to its end
    // counts as well: a run of a few days can play without trouble and still exit 1.
    const bool reached = played && player.Missing().isEmpty();
    FrameLoop::ShutDown();
    return reached ? 0 : 1;
}
