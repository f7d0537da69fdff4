#include "server/EmbeddedServer.h"

#include "engine/core/Files.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <QDir>

EmbeddedServer::EmbeddedServer(const QString& folder)
    : _server(std::make_unique<GameServer>(folder)), _front(std::make_unique<HttpFront>(*_server, HttpFront::Options{}))
{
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
    static const std::unique_ptr<EmbeddedServer> running = std::make_unique<EmbeddedServer>(Profile::Path("server"));
}
