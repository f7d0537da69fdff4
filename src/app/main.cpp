/*
 * Starts the program: it checks that a window can open, opens the application, parses the options,
 * starts the game and runs the frame loop.
 */
#include "app/Game.h"
#include "app/Launch.h"
#include "engine/core/Faults.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>

namespace {

/// A phone's shape, as tall as sits comfortably on the screen.
QSize WindowSize()
{
    // An available height of 1080 gives 972, so a window of 486 by 972; 1440 gives 1296, cut to
    // 1100.
    const int height = std::clamp(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10, 427, 1100);
    return {height / 2, height};
}

} // namespace

int main(int argc, char** argv)
{
    // Copied first, since the choice of platform must be made before the application exists.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    Headless::QuietRuntimeFolder();
    if (Launch::PrintsOnly(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (const QString why = Launch::WhyNoWindow(); !why.isEmpty()) {
        std::fprintf(stderr, "lettaro: %s\n", qUtf8Printable(why));
        return 1;
    }

    const std::unique_ptr<QGuiApplication> application = Launch::OpenApplication(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Lettaro: five rounds, seven tiles, one word a row.");
    Options::Declare(parser);
    parser.process(*application);
    QGuiApplication::setWindowIcon(Launch::Icon());

    // Made before the game, which needs it, and after the application, so it is destroyed first.
    const FrameLoop loop;
    try {
        Game::Start(Options::From(parser), WindowSize());
    } catch (const Exception& error) {
        std::fprintf(stderr, "lettaro: %s\n", error.what());
        return 1;
    }
    FrameLoop::Run();
}
