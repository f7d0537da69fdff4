#include "server/EmbeddedServer.h"

#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <QDir>

#include <malloc.h>

EmbeddedServer::EmbeddedServer(const QString& folder)
    : _server(std::make_unique<GameServer>(folder)),
      // The game is its only player: a few connections and a poll. Every thread that has served keeps some memory
      // of its own, so the game grows with each one that a new connection wakes.
      _front(std::make_unique<HttpFront>(*_server, HttpFront::Options{.threads = 16, .ioThreads = 1}))
{
    // The page cache fills as the records and the analytics log grow, up to a bound that a server of its own can
    // spare; inside the game a small one does, for the system keeps the file's pages at hand anyway.
    _server->Data().LimitPageCache(PageCacheKibibytes);
    _server->WriteClientConfig();
    _thread = std::thread([this] { _front->Run(); });
}

EmbeddedServer::~EmbeddedServer()
{
    _front->Stop();
    if (_thread.joinable())
        _thread.join();
}

QString EmbeddedServer::ClientConfigPath() const
{
    return QDir(_server->Folder()).filePath("client.json");
}

int EmbeddedServer::Port() const
{
    return _front->Port();
}

void EmbeddedServer::Start()
{
    // Each of the server's threads would otherwise get a heap of its own, and what one frees stays with it, so the
    // game would grow match after match with memory that it no longer uses. Inside the game they share one.
    mallopt(M_ARENA_MAX, 2);
    // A service, so that it stops with the others at shut-down, while everything its threads use still stands.
    if (!Services::Find<EmbeddedServer>())
        Services::Provide<EmbeddedServer>(std::make_shared<EmbeddedServer>(Profile::Path("server")));
}
