#pragma once

#include "connector/wire/ConnectorSecrets.h"
#include "server/Call.h"
#include "server/Catalogue.h"
#include "server/PushBox.h"
#include "server/ServerSettings.h"
#include "server/Store.h"

#include <QHash>

#include <atomic>
#include <memory>

/// The game server without its HTTP front: it decodes a request body, checks its shape, ticket, time and session,
/// runs the handler of its path in one transaction (or gives back the answer it gave to that very request before)
/// and encodes the answer. Any thread may call Handle.
class GameServer {
public:
    /// Bodies larger than this are refused unread; texts inflating past MaxText are refused while inflating.
    static constexpr qsizetype MaxBody = 1 << 20;
    static constexpr qsizetype MaxText = 4 << 20;

    struct Answer {
        int status = 200;
        QByteArray body;
    };

    /// Keeps its data, settings and secrets in `folder`, making them on first start. `sharing` says whether other
    /// processes may open its database meanwhile.
    explicit GameServer(const QString& folder, Store::Sharing sharing = Store::Sharing::OtherProcesses);
    /// Records when the players whom reads served were last seen.
    ~GameServer();

    /// One POST to `path` (such as "user/login") with the "payload-session" header `ivHex`.
    Answer Handle(const QString& path, const QString& ivHex, const QByteArray& body);

    const QString& Folder() const { return _folder; }
    const ConnectorSecrets& Secrets() const { return _secrets; }
    const ServerSettings& Settings() const { return _settings; }
    const Catalogue& Products() const { return _catalogue; }
    Store& Data() { return _store; }
    PushBox& Pushes() { return _pushes; }

    /// Where this server is reached, such as "http://127.0.0.1:4567/"; picture URLs start with it.
    QString BaseUrl() const;
    /// Also takes the players' pictures that an earlier start stored whole back to addresses relative to it.
    void SetBaseUrl(const QString& url);

    /// Adds the handler of a path; `requiresLogin` makes it take the user from the session.
    void Route(const QString& path, Handler handler, bool requiresLogin = true);
    /// A route whose calls first run `prepare` on a connection that only reads, so that its slow part is not done
    /// on the writer.
    void Route(const QString& path, Handler handler, Preparation prepare, bool requiresLogin);
    bool HasRoute(const QString& path) const { return _routes.contains(path); }

    /// Keeps a session that the disk had no room for, until the server stops.
    void KeepSessionInMemory(const QString& hash, qint64 userId);

    /// What DIR/client.json holds for a client.
    ClientConfig MakeClientConfig() const;
    /// Writes DIR/client.json (owner-only: it holds the shared key); false, and the old file left, when it cannot.
    [[nodiscard]] bool WriteClientConfig() const;

private:
    struct RouteEntry {
        Handler handler;
        bool requiresLogin = true;
        Preparation prepare;
        /// The calls in a row that the writer served and that changed nothing; below zero after one that ran as a
        /// read wrote.
        std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);
    };

    void KeepPictureAddressesRelative();
    void ReencodeKeptPictures();
    QByteArray Encode(const QByteArray& iv, const JsonValue& answer) const;
    Answer Refuse(const QByteArray& iv, const QString& message, const QString& description,
                  qint64 serverTime = 0) const;
    static JsonValue ErrorRecord(const QString& message, const QString& description, qint64 serverTime = 0);
    /// Runs the route's handler for its caller, within the open transaction, which only reads when `reading`.
    /// `changed` tells whether the handler wrote anything or left work for after the commit.
    Reply Run(SQLite::Database& db, const RouteEntry& route, const Json& data, const JsonValue& prepared, qint64 now,
              bool diskFull, bool reading, std::vector<std::function<void()>>& after, bool& changed);
    /// When players whom reads served were seen: kept here and written in the writer's next turn.
    void Sighted(qint64 userId, qint64 now);
    /// Whether enough sightings wait that the next call should write them.
    bool SightingsWaitedLong() const;
    QHash<qint64, qint64> TakeSightings();
    /// Puts back sightings whose transaction failed, unless the player was seen again since.
    void ReturnSightings(const QHash<qint64, qint64>& sightings);
    static void WriteSightings(SQLite::Database& db, const QHash<qint64, qint64>& sightings);
    /// Drops the kept answers that no fresh request can match any more, at most every half minute.
    void ForgetWhenDue(SQLite::Database& db, qint64 now);
    /// The user of a session, or 0.
    qint64 SessionUser(SQLite::Database& db, const QString& session) const;

    /// Whether the caller has changed as much in the last minute as anyone may, and counts what a call changed: a
    /// player's share of the disk's writes.
    bool OverBudget(const QString& caller, qint64 now);
    void Charge(const QString& caller, qint64 now, qint64 bytes);

    /// Carries out the privacy requests whose time has come, at most every ten minutes.
    void SweepWhenDue();

    QString _folder;
    ServerSettings _settings;
    ConnectorSecrets _secrets;
    QByteArray _key;
    Catalogue _catalogue;
    Store _store;
    PushBox _pushes;
    QHash<QString, RouteEntry> _routes;
    mutable std::mutex _urlMutex;
    QString _baseUrl;
    mutable std::mutex _sessionsMutex;
    QHash<QString, qint64> _sessionsInMemory;
    mutable std::mutex _sightingsMutex;
    QHash<qint64, qint64> _sightings;
    /// A path runs as a read once this many calls in a row changed nothing, and a call that ran as a read and
    /// wrote puts it back by this many more.
    static constexpr int ReadsBeforeReading = 8;
    static constexpr int WritesInARow = 256;
    /// The bytes that a caller's calls which changed something brought and kept, in the minute from `since`. The
    /// game writes some kilobytes a minute; what one caller may write is far more, and far below what fills a disk.
    struct Budget {
        qint64 since = 0;
        qint64 bytes = 0;
    };
    static constexpr qint64 BudgetWindow = 60 * 1000;
    static constexpr qint64 BudgetBytes = 16 << 20;
    std::mutex _budgetsMutex;
    QHash<QString, Budget> _budgets;
    std::atomic<qint64> _lastSweep = std::numeric_limits<qint64>::min() / 2;
    std::atomic<qint64> _lastForget = std::numeric_limits<qint64>::min() / 2;
};
