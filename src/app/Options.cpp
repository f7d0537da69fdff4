/*
 * Declares the command line's options to Qt's parser and, once that has parsed, copies them into
 * an Options.
 */
#include "app/Options.h"

#include "engine/core/Application.h"

#include <QCommandLineParser>
#include <QCoreApplication>

void Options::Declare(QCommandLineParser& parser)
{
    parser.addHelpOption();
    // Set before parsing, because --version prints the application's version.
    QCoreApplication::setApplicationVersion(Application::Version());
    parser.addVersionOption();
    parser.addOptions({
        {"profile", "Keep this player's files in DIR, not in ~/.local/share/lettaro.", "DIR"},
        {"backend", "Play on the server that wrote FILE (its client.json), not on the built-in one.", "FILE"},
        {"verbose", "Print the whole log, not only warnings and errors."},
    });
    parser.addPositionalArgument("link", "A link to open, such as lettaro://Slide/Settings?x", "[link]");
}

Options Options::From(const QCommandLineParser& parser)
{
    // The values follow the order of the struct's fields. An option not given yields an empty
    // string, which for the backend selects the built-in server.
    return {parser.value("profile"), parser.value("backend"), parser.positionalArguments(), parser.isSet("verbose")};
}
