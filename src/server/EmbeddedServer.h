#pragma once

#include "connector/wire/ClientConfig.h"

#include <QString>

#include <future>
#include <memory>
#include <thread>

class GameServer;
class HttpFront;

/// The game server inside the game: on loopback, on a free port, on a thread of its own, with its data in the
/// profile's "server" folder. It opens its database on that thread, so that the game's window and first scene do not
/// wait for it: only what asks for its address does. Its client configuration is written to "server/client.json" on
/// a thread of its own, for other programs; the game itself takes it from Config, so that neither the disk's sync nor
/// a disk too full for the file holds up or stops its start.
class EmbeddedServer {
public:
    /// Starts opening its database and serving at once, and returns without waiting for either.
    explicit EmbeddedServer(const QString& folder);
    ~EmbeddedServer();

    /// Waits until it serves; throws, with a message for the player, when it cannot. Every accessor below waits so.
    void AwaitServing() const;

    /// What the database keeps of its pages in memory.
    static constexpr int PageCacheKibibytes = 512;

    /// The file a client reads to reach this server; waits until it is written (or could not be).
    QString ClientConfigPath() const;
    /// What that file holds.
    ClientConfig Config() const;
    int Port() const;
    /// For tests that bring a second player to the game's server.
    GameServer& Server() const;

    /// The one the game runs; started by Start, stopped with the other services when the game shuts down. Whether it
    /// could start shows when it is first asked for its address.
    static void Start();

private:
    /// On the server's thread: opens the database and binds the port, then serves until stopped.
    void Serve(const QString& folder, std::promise<void> serving);

    std::unique_ptr<GameServer> _server;
    std::unique_ptr<HttpFront> _front;
    /// Made, or failed with the reason, once the database is open and the port bound.
    std::shared_future<void> _serving;
    std::shared_future<void> _clientConfigWritten;
    std::thread _clientConfigWriter;
    std::thread _thread;
};
