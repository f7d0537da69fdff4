#include "app/Game.h"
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
    const int height = std::clamp(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10, 427, 1100);
    return {height / 2, height};
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    Headless::QuietRuntimeFolder();
    if (arguments.contains("--help") || arguments.contains("-h"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // help needs no display

    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Lettaro: five rounds, seven tiles, one word a row.");
    Options::Declare(parser);
    parser.process(application);

    const FrameLoop loop;
    try {
        Game::Start(Options::From(parser), WindowSize());
    } catch (const Exception& error) {
        std::fprintf(stderr, "lettaro: %s\n", error.what());
        return 1;
    }
    FrameLoop::Run();
}
