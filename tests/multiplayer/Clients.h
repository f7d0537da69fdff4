/*
 * Gives the multiplayer tests a complete client that can be restarted, and small game types to
 * fill the backend templates. A Client stacks stores, request queue, cache, multiplayer methods
 * and backend, each using the ones below it. Tests log it in, create a backend and then call Pump,
 * which advances the frames and every named client's queue together. Clients built on the same
 * transport talk to the same server.
 */
#pragma once

#include "RoomServer.h"
#include "connector/FilePersistence.h"
#include "connector/QueueExecutor.h"
#include "multiplayer/MultiplayerEventBackend.h"
#include "multiplayer/RoundBasedBackend.h"
#include "support/Testing.h"

// Players of these tests: each has its own request queue, stores and multiplayer client over one server.

struct TestPlayer {
    QString TileBack;
    void Members(JsonMembers& member) { member("TileBack", TileBack); }
};

struct TestRound : IRoundBasedRound {
    QString PlayedWord;
    int Score = 0;
    // The interface wants a double; the stored int converts without loss.
    double GetScore() const override { return Score; }
    void Members(JsonMembers& member)
    {
        member("PlayedWord", PlayedWord);
        member("Score", Score);
    }
};

class TestRoom : public RoundBasedRoom<TestPlayer, TestRound, TestRoom> {
public:
    using RoundBasedRoom::RoundBasedRoom;
};
using TestBackend = RoundBasedBackend<TestPlayer, TestRound, TestRoom>;

struct TestEntrant {
    qint64 Score = 0;
    bool ClaimedRewards = false;
    void Members(JsonMembers& member)
    {
        member("Score", Score);
        member("ClaimedRewards", ClaimedRewards);
    }
};

class TestEventRoom : public MultiplayerEventRoom<TestEntrant, TestEventRoom, Unused> {
public:
    using MultiplayerEventRoom::MultiplayerEventRoom;
};
using TestEventBackend = MultiplayerEventBackend<TestEntrant, TestEventRoom, Unused>;

inline TestRound Word(const QString& word, int score)
{
    TestRound round;
    round.PlayedWord = word;
    round.Score = score;
    return round;
}

/// One device: its stores live in folders that survive Restart, as on a phone.
class Client {
public:
    explicit Client(FakeServer& transport, qint64 userId) : _transport(transport), userId(userId) { Restart(); }

    // Takes the layers down from the top, because each refers to those below it; the stores are
    // replaced only once nothing uses them. Folders and secrets stay, so the new stores can read
    // what the old ones wrote. User, session and backend do not come back by themselves.
    void Restart()
    {
        backend.reset();
        methods.reset();
        cache.reset();
        executor.reset();
        store = std::make_unique<FilePersistence>(_folder, _secrets.SharedKeyBytes(), _secrets.StoreIvBytes());
        cacheStore =
            std::make_unique<FilePersistence>(_cacheFolder, _secrets.SharedKeyBytes(), _secrets.StoreIvBytes());
        executor = std::make_unique<QueueExecutor>("https://api.test/", _secrets, store.get(),
                                                   std::make_shared<WebRequestHttpExecutor>(_transport));
        executor->Version = "1.0.0";
        cache = std::make_unique<BrisolCache>(*cacheStore);
        methods = std::make_unique<MultiplayerMethods>(*executor, *cache);
    }
    void Login()
    {
        // User and session are set first, so that the stored and waiting requests queued below go
        // out for a known player. User 42 gets the session "S-42".
        executor->UserId = userId;
        executor->Session = "S-" + QString::number(userId);
        executor->QueuePersistedRequests();
        executor->QueueWaitingForLogin();
    }
    /// A round-based backend without interval, whose first refresh is answered.
    TestBackend& Backend(std::optional<float> interval = std::nullopt)
    {
        // Replaces an earlier backend, so a reference returned before is dead after the next call,
        // and likewise after Restart.
        backend = std::make_unique<TestBackend>(*methods, pushes, interval);
        return *backend;
    }
    // Searches the joined rooms of the current view and not the invitations; null means the room
    // is not among them.
    std::shared_ptr<IRoom> ViewRoom(const QString& id) const
    {
        for (const auto& room : methods->CurrentRefreshResult()->Rooms)
            if (room->Id() == id)
                return room;
        return nullptr;
    }

    ClientPushHandler pushes;
    // Members are destroyed in reverse order, so the backend goes first and the stores last,
    // matching the order in Restart.
    std::unique_ptr<FilePersistence> store, cacheStore;
    std::unique_ptr<QueueExecutor> executor;
    std::unique_ptr<BrisolCache> cache;
    std::unique_ptr<MultiplayerMethods> methods;
    std::unique_ptr<TestBackend> backend;

private:
    FakeServer& _transport;
    ConnectorSecrets _secrets = TestSecrets();
    QString _folder = TemporaryFolder();
    QString _cacheFolder = TemporaryFolder();

public:
    qint64 userId;
};

/// Runs frames, pumping every client's queue.
inline void Pump(std::initializer_list<Client*> clients, int frames = 4)
{
    // One frame runs before the queues are updated, and all clients share it, so they advance in
    // step and in the order given.
    while (frames-- > 0) {
        RunFrames(1);
        for (Client* client : clients)
            client->executor->Update();
    }
}
