#include "server/EmbeddedServer.h"

#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <QDir>

#include <malloc.h>

EmbeddedServer::EmbeddedServer(const QString& folder)
{
    std::promise<void> serving;
    _serving = serving.get_future().share();
    _thread =
        std::thread([this, folder, serving = std::move(serving)]() mutable { Serve(folder, std::move(serving)); });
}

void EmbeddedServer::Serve(const QString& folder, std::promise<void> serving)
{
    try {
        // The profile is this game's alone, and so is its server's database.
        _server = std::make_unique<GameServer>(folder, Store::Sharing::ThisProcess);
        // The game is its only player: a few connections and a poll. Every thread that has served keeps some memory
        // of its own, so the game grows with each one that a new connection wakes.
        _front = std::make_unique<HttpFront>(*_server, HttpFront::Options{.threads = 16, .ioThreads = 1});
        // The page cache fills as the records and the analytics log grow, up to a bound that a server of its own can
        // spare; inside the game a small one does, for the system keeps the file's pages at hand anyway.
        _server->Data().LimitPageCache(PageCacheKibibytes);
    } catch (const std::exception& error) {
        _front.reset();
        _server.reset();
        // Its database, most often: a file that cannot be opened or written.
        serving.set_exception(
            dynamic_cast<const Exception*>(&error)
                ? std::current_exception()
                : std::make_exception_ptr(Exception("The built-in game server cannot start on " + folder + ": " +
                                                    QString::fromUtf8(error.what()))));
        return;
    }
    // The file, synced to disk, is for other programs: the game takes its configuration in memory, so neither its
    // start nor the server's first answer waits for the disk.
    std::promise<void> written;
    _clientConfigWritten = written.get_future().share();
    _clientConfigWriter = std::thread([this, written = std::move(written)]() mutable {
        if (!_server->WriteClientConfig())
            Log::Warning("The built-in server's address could not be written to {0}: the game plays on it all the "
                         "same, but other programs cannot reach it until that file can be written",
                         QDir(_server->Folder()).filePath("client.json"));
        written.set_value();
    });
    serving.set_value();
    _front->Run();
}

EmbeddedServer::~EmbeddedServer()
{
    _serving.wait();
    if (_front)
        _front->Stop();
    if (_thread.joinable())
        _thread.join();
    if (_clientConfigWriter.joinable())
        _clientConfigWriter.join();
}

void EmbeddedServer::AwaitServing() const
{
    _serving.get();
}

QString EmbeddedServer::ClientConfigPath() const
{
    AwaitServing();
    _clientConfigWritten.wait();
    return QDir(_server->Folder()).filePath("client.json");
}

ClientConfig EmbeddedServer::Config() const
{
    AwaitServing();
    return _server->MakeClientConfig();
}

int EmbeddedServer::Port() const
{
    AwaitServing();
    return _front->Port();
}

GameServer& EmbeddedServer::Server() const
{
    AwaitServing();
    return *_server;
}

void EmbeddedServer::Start()
{
    // Each of the server's threads would otherwise get a heap of its own, and what one frees stays with it, so the
    // game would grow match after match with memory that it no longer uses. Inside the game they share one.
    mallopt(M_ARENA_MAX, 2);
    // A service, so that it stops with the others at shut-down, while everything its threads use still stands.
    if (Services::Find<EmbeddedServer>())
        return;
    Services::Provide<EmbeddedServer>(std::make_shared<EmbeddedServer>(Profile::Path("server")));
}
