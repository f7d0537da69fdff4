#pragma once

#include "connector/wire/ClientConfig.h"

#include <QString>

#include <future>
#include <memory>
#include <thread>

class GameServer;
class HttpFront;

/// The game server inside the game: on loopback, on a free port, on a thread of its own, with its data in the
/// profile's "server" folder. Its client configuration is written to "server/client.json" on a thread of its
/// own, for other programs; the game itself takes it from Config, so that neither the disk's sync nor a
/// disk too full for the file holds up or stops its start.
class EmbeddedServer {
public:
    /// Starts serving at once; throws when it cannot.
    explicit EmbeddedServer(const QString& folder);
    ~EmbeddedServer();

    /// What the database keeps of its pages in memory.
    static constexpr int PageCacheKibibytes = 512;

    /// The file a client reads to reach this server; waits until it is written (or could not be).
    QString ClientConfigPath() const;
    /// What that file holds.
    ClientConfig Config() const;
    int Port() const;
    /// For tests that bring a second player to the game's server.
    GameServer& Server() const { return *_server; }

    /// The one the game runs; started by Start, stopped with the other services when the game shuts down. Throws,
    /// with a message for the player, when it cannot start.
    static void Start();

private:
    std::unique_ptr<GameServer> _server;
    std::unique_ptr<HttpFront> _front;
    std::shared_future<void> _clientConfigWritten;
    std::thread _clientConfigWriter;
    std::thread _thread;
};
