#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("lettaro-server");
    QCommandLineParser parser;
    parser.setApplicationDescription("The Lettaro game server, for several players.");
    parser.addHelpOption();
    parser.addOption({"data", "Where the server keeps its data, settings and secrets.", "DIR"});
    parser.addOption({"port", "The port to listen on (default: any free one).", "N", "0"});
    parser.addOption({"listen", "The address to listen on (default: 127.0.0.1).", "ADDRESS", "127.0.0.1"});
    parser.addOption({"cert", "TLS certificate (PEM); needed off loopback.", "FILE"});
    parser.addOption({"key", "TLS private key (PEM); needed off loopback.", "FILE"});
    parser.addOption({"url", "The address clients reach the server at, when it is not the one listened on.", "URL"});
    parser.addOption({"connections-per-address",
                      "Connections one address may hold open at once (default: 64); behind a proxy, every player's.",
                      "N", "64"});
    parser.process(application);
    if (!parser.isSet("data")) {
        fprintf(stderr, "lettaro-server: --data DIR is needed\n");
        return 2;
    }
    Log::SetPrintLevel(Log::Level::Info);
    // SIGINT and SIGTERM are taken by a thread of their own, so stopping runs outside any signal handler.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // Every connection and every open poll takes a file.
    HttpFront::RaiseOpenFileLimit();
    try {
        GameServer server(parser.value("data"));
        HttpFront::Options options;
        options.listen = parser.value("listen");
        options.port = parser.value("port").toInt();
        options.cert = parser.value("cert");
        options.key = parser.value("key");
        options.url = parser.value("url");
        options.connectionsPerAddress = parser.value("connections-per-address").toULong();
        HttpFront front(server, options);
        if (!server.WriteClientConfig())
            throw Exception("The client configuration could not be written to " + server.Folder() + "/client.json");
        std::thread([&] {
            int signal = 0;
            sigwait(&stopping, &signal);
            front.Stop();
        }).detach();
        Log::Info("Serving at {0}; clients read {1}/client.json", server.BaseUrl(), server.Folder());
        // Returns once the polls are answered and the requests in flight served; the database closes on the way
        // out. A request still running at the deadline is not waited for: what the server answered is in the
        // database already, and the rest was never acknowledged.
        if (!front.Run()) {
            fflush(stderr);
            _exit(0);
        }
    } catch (const std::exception& error) {
        fprintf(stderr, "lettaro-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
