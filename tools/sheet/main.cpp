/*
 * Runs one offscreen tour of the game at one window size and turns its shots into a contact sheet.
 * The command line is checked first, and a bad size, a missing folder or a used profile ends the
 * run with exit code 2 before the game starts. After that Game::Start brings up the game, Tour
 * plays it, and the shots it gathered go to ContactSheet::Draw. What was reached and missed is
 * printed for each name.
 */
#include "sheet/ContactSheet.h"
#include "sheet/Tour.h"

#include "app/Game.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/FrameLoop.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

/// Plays every screen it can reach on a new profile at one window size, and writes a shot of each and a contact
/// sheet of them all. Exits 1 when the game reported a fault or the sheet could not be written.
int main(int argc, char** argv)
{
    // Comes before the application object because Qt picks its platform when that is constructed.
    PrepareOffscreen(argc, argv, DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc));

    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Lettaro offscreen on a new profile to every screen, popup and slide it "
                                     "can reach, and writes a shot of each and a contact sheet.");
    Options::Declare(parser);
    parser.addOptions({
        {"now", "Start the clock at this UTC time, such as 2027-03-10T12:00:00Z.", "ISO"},
        {"size", "The window's size in pixels (750x1334 unless given).", "WxH", "750x1334"},
        {"out", "The folder for the shots and the sheet.", "DIR"},
        {"most", "Stop after this many shots (every screen unless given).", "N", "0"},
    });
    parser.process(application);
    // "750x1334" splits into 750 and 1334. A missing or non-numeric side becomes 0, which makes
    // the size empty and is refused below.
    const QStringList sides = parser.value("size").split('x');
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    const QString out = parser.value("out");
    Options options = Options::From(parser);
    if (size.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "lettaro-sheet: give --out DIR and a --size WxH\n");
        return 2;
    }
    // The default profile carries the size in its name, so runs at different sizes into one folder
    // don't share a player.
    if (options.profile.isEmpty())
        options.profile = QDir(out).filePath(Format("profile-{0}", parser.value("size")));
    if (QDir(options.profile).exists() && !QDir(options.profile).isEmpty()) {
        std::fprintf(stderr, "lettaro-sheet: the tour starts with a new player: %s is not empty\n",
                     qPrintable(options.profile));
        return 2;
    }
    const QString shots = QDir(out).filePath(parser.value("size"));
    QDir().mkpath(shots);

    const FrameLoop loop;
    try {
        Game::Start(options, size);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lettaro-sheet: %s\n", error.what());
        return 1;
    }
    // Text that is not a number becomes 0 here, which means no limit.
    Tour tour(shots, parser.value("most").toInt());
    // A false result doesn't end the run: the shots taken so far are still listed and drawn, and
    // only the exit code tells.
    const bool sound = tour.Play();
    for (const SheetShot& shot : tour.shots())
        std::printf("reached %s\n", qPrintable(shot.name));
    for (const QString& missed : tour.missed())
        std::printf("not reached %s\n", qPrintable(missed));
    const QString sheet = QDir(out).filePath(Format("sheet-{0}.png", parser.value("size")));
    const bool drawn = ContactSheet::Draw(
        tour.shots(), Format("Lettaro at {0}: {1} screens", parser.value("size"), QString::number(tour.shots().size())),
        sheet);
    std::printf("%s %s\n", drawn ? "sheet" : "no sheet", qPrintable(sheet));
    std::fflush(nullptr);
    FrameLoop::ShutDown();
    return sound && drawn ? 0 : 1;
}
