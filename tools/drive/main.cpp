#include "Driver.h"

#include "app/Game.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>

namespace {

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DateTime now(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc);
    for (int index = 1; index + 1 < argc; ++index)
        if (QByteArray(argv[index]) == "--now")
            if (const auto parsed = DateTime::Parse(QString::fromLocal8Bit(argv[index + 1])))
                now = parsed->ToUniversalTime();
    Headless::Prepare(now);

    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Lettaro offscreen: look, tap NAME|\"text\"|X Y, drag X1 Y1 X2 Y2, "
                                     "type TEXT, back, wait S, until NAME [S], shot FILE, offline on|off, pause, "
                                     "resume, clock +S; in a match, word WORD [ROW] (by taps on its tiles and on the "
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
    driver.Wait(FrameLoop::StepSeconds);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << driver.Run(QString::fromStdString(line)).toStdString() << std::endl;
    }
    const bool sound = driver.IsSound();
    FrameLoop::ShutDown();
    return sound ? 0 : 1;
}
