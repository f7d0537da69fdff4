#pragma once

#include <QStringList>

class QCommandLineParser;

/// What the command line says, for the game and for its driver.
struct Options {
    QString profile;
    QString backendFile; ///< empty for the built-in server
    QStringList links;
    bool verbose = false;

    static void Declare(QCommandLineParser& parser);
    static Options From(const QCommandLineParser& parser);
};
