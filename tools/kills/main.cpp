#include "drive/RoadAnswer.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QTimeZone>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <memory>

// Plays the real game (lettaro-drive) against a real server (lettaro-server) on loopback and sends SIGKILL to one
// of them at random moments of play: in a round, while a word goes out, at a level-up, at the rewards and their
// packs, at the result screen, or at any time in between, which is also while the records are written. Each killed
// process is started again. After each kill the game must be playable again, and nothing that had been
// acknowledged may be missing: what the server had stored, and what the game had shown as done.

namespace {

/// The player's private record as the server stores it: the fields that only ever grow.
struct StoredRecord {
    int _currentLevel = 0;
    int _totalExp = 0;
    int _totalGamesPlayed = 0;
    int _lastLevelCashedOut = 0;
    int _gemsPurchased = 0;
    int _totalGemsSpent = 0;
    bool _purchasedStarterPack = false;

    void Members(JsonMembers& member)
    {
        member("_gemsPurchased", _gemsPurchased);
        member("_totalGemsSpent", _totalGemsSpent);
        member("_purchasedStarterPack", _purchasedStarterPack);
        member("_currentLevel", _currentLevel);
        member("_totalExp", _totalExp);
        member("_totalGamesPlayed", _totalGamesPlayed);
        member("_lastLevelCashedOut", _lastLevelCashedOut);
    }
};

/// What has been acknowledged so far; none of it may go back.
struct Acknowledged {
    int level = 0;
    int exp = 0;
    int games = 0;
    int cashed = 0;
    int tiles = 0;
    qint64 purchases = 0;
    int gemsBought = 0;
    int gemsSpent = 0;
    int starterPack = 0;
    QMap<QString, qint64> rooms; // room id: version

    /// What in `now` fell below this, as a list of "name was, is".
    QStringList Lost(const Acknowledged& now) const
    {
        QStringList lost;
        const auto check = [&](const char* name, qint64 was, qint64 is) {
            if (is < was)
                lost.append(Format("{0} was {1}, is {2}", name, was, is));
        };
        check("level", level, now.level);
        check("experience", exp, now.exp);
        check("games", games, now.games);
        check("levels paid", cashed, now.cashed);
        check("tiles", tiles, now.tiles);
        check("purchases", purchases, now.purchases);
        check("gems bought", gemsBought, now.gemsBought);
        check("gems spent", gemsSpent, now.gemsSpent);
        check("starter pack", starterPack, now.starterPack);
        for (auto room = rooms.begin(); room != rooms.end(); ++room)
            check(qPrintable("room " + room.key()), room.value(), now.rooms.value(room.key(), -1));
        return lost;
    }

    void Raise(const Acknowledged& now)
    {
        level = std::max(level, now.level);
        exp = std::max(exp, now.exp);
        games = std::max(games, now.games);
        cashed = std::max(cashed, now.cashed);
        tiles = std::max(tiles, now.tiles);
        purchases = std::max(purchases, now.purchases);
        gemsBought = std::max(gemsBought, now.gemsBought);
        gemsSpent = std::max(gemsSpent, now.gemsSpent);
        starterPack = std::max(starterPack, now.starterPack);
        for (auto room = now.rooms.begin(); room != now.rooms.end(); ++room)
            rooms[room.key()] = std::max(rooms.value(room.key(), 0), room.value());
    }
};

/// The server's copy of the first player: their record, purchases and rooms. Read while the server runs, or after
/// it was killed: the database's log is read as the server would on its next start.
Acknowledged ServerCopy(const QString& database)
{
    Acknowledged copy;
    if (!QFile::exists(database))
        return copy;
    SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
    db.setBusyTimeout(5000);
    SQLite::Statement record(db, "SELECT data FROM userStates WHERE userId = 1 AND type = "
                                 "'private_client_read_write_type' AND namespace = ''");
    if (record.executeStep()) {
        const auto stored = FromJson<StoredRecord>(QByteArray::fromStdString(record.getColumn(0).getString()));
        copy.level = stored._currentLevel;
        copy.exp = stored._totalExp;
        copy.games = stored._totalGamesPlayed;
        copy.cashed = stored._lastLevelCashedOut;
        copy.gemsBought = stored._gemsPurchased;
        copy.gemsSpent = stored._totalGemsSpent;
        copy.starterPack = stored._purchasedStarterPack ? 1 : 0;
    }
    SQLite::Statement purchases(db, "SELECT COUNT(*) FROM purchases WHERE userId = 1");
    if (purchases.executeStep())
        copy.purchases = purchases.getColumn(0).getInt64();
    SQLite::Statement rooms(db, "SELECT id, version FROM rooms");
    while (rooms.executeStep())
        copy.rooms[QString::fromStdString(rooms.getColumn(0).getString())] = rooms.getColumn(1).getInt64();
    return copy;
}

Acknowledged Shown(const RoadAnswer& answer)
{
    Acknowledged shown;
    shown.level = answer.level;
    shown.exp = answer.exp;
    shown.games = answer.games;
    shown.cashed = answer.cashed;
    shown.tiles = answer.tiles;
    return shown;
}

int FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class Harness {
public:
    Harness(const QString& bin, const QString& work, int seed)
        : _bin(bin), _work(work), _seed(seed), _random(seed), _port(FreePort())
    {
        QDir().mkpath(work + "/server");
        QDir().mkpath(work + "/profile");
    }

    ~Harness()
    {
        for (QProcess* process : {_client.get(), _server.get()})
            if (process && process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
    }

    int clientKills = 0, serverKills = 0, recovered = 0, lostCount = 0, hangs = 0;
    QStringList problems;
    QMap<QString, int> killedAt; // what the screen showed: kills

    /// The player's progress as the game last told it.
    const RoadAnswer& Last() const { return _last; }

    bool StartServer()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            _server = std::make_unique<QProcess>();
            _server->setProcessChannelMode(QProcess::MergedChannels);
            _server->setStandardOutputFile(_work + "/server.log", QIODevice::Append);
            QFile::remove(_work + "/server/client.json");
            _server->start(_bin + "/lettaro-server", {"--data", _work + "/server", "--port", QString::number(_port)});
            _server->waitForStarted(10'000);
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < 10'000 && !QFile::exists(_work + "/server/client.json"))
                if (_server->waitForFinished(20))
                    break;
            if (_server->state() == QProcess::Running && QFile::exists(_work + "/server/client.json"))
                return true;
            _server->kill();
            _server->waitForFinished(5000);
            QThread::msleep(250); // the port is still held by the killed one
        }
        return false;
    }

    bool StartClient()
    {
        _client = std::make_unique<QProcess>();
        _client->setStandardErrorFile(_work + "/client.log", QIODevice::Append);
        // Each launch starts its clock later than the last one could have reached.
        const QString now = QDateTime(QDate(2027, 3, 10), QTime(12, 0), QTimeZone::utc())
                                .addSecs(qint64(_launches++) * 3600)
                                .toString(Qt::ISODate);
        _client->start(_bin + "/lettaro-drive",
                       {"--profile", _work + "/profile", "--backend", _work + "/server/client.json", "--size",
                        "750x1334", "--now", now, "--seed", QString::number(_seed + _launches)});
        return _client->waitForStarted(10'000);
    }

    /// Sends a command and waits for its answer; empty when the game died or gave none within the time.
    QByteArray Ask(const QString& command, int milliseconds = 180'000)
    {
        _client->write((command + "\n").toUtf8());
        return Answer(milliseconds);
    }

    /// The next answer of the game.
    QByteArray Answer(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (!_client->canReadLine()) {
            if (_client->state() == QProcess::NotRunning || timer.elapsed() > milliseconds)
                return {};
            _client->waitForReadyRead(100);
        }
        return _client->readLine().trimmed();
    }

    std::optional<RoadAnswer> Road(int steps)
    {
        const QByteArray line = Ask(Format("road {0}", steps));
        if (line.isEmpty())
            return std::nullopt;
        auto answer = FromJson<RoadAnswer>(line);
        if (answer.ok && answer.level >= 0)
            _shown.Raise(Shown(answer));
        // The road does not go through the shop or the other tabs: a player goes home from there.
        _blank = answer.stop.isEmpty() ? _blank + 1 : 0;
        if (_blank % 8 == 7)
            (void)Ask("tap HomeTab");
        _last = answer;
        return answer;
    }

    /// Plays on until a stop shows that the game is playable: after a launch, anything but a screen that never
    /// leaves. False, and a problem noted, when it hangs or stays blocked.
    bool Playable(const QString& after)
    {
        for (int step = 0; step < 150; ++step) {
            const auto answer = Road(1);
            if (!answer) {
                ++hangs;
                problems.append(after + ": the game gave no answer or died");
                return false;
            }
            if (!answer->ok) {
                ++hangs;
                const QString shot = Format("{0}/hang-{1}.png", _work, hangs);
                (void)Ask("shot " + shot);
                problems.append(Format("{0}: {1}; the screen ({2}): {3}", after, answer->error, shot,
                                       QString::fromUtf8(Ask("look"))));
                return false;
            }
            if (!answer->stop.isEmpty() && answer->level >= 0)
                return true;
        }
        ++hangs;
        problems.append(after + ": no playable screen in 150 steps");
        return false;
    }

    void CheckNothingLost(const QString& after)
    {
        const Acknowledged server = ServerCopy(_work + "/server/server.sqlite");
        QStringList lost = _stored.Lost(server);
        for (QString& each : lost)
            each = "server " + each;
        if (_last.level >= 0)
            for (const QString& each : _shown.Lost(Shown(_last)))
                lost.append("game " + each);
        if (!lost.isEmpty()) {
            ++lostCount;
            problems.append(after + ": " + lost.join("; "));
        }
        _stored.Raise(server);
        _shown.Raise(Shown(_last));
    }

    /// One step of play: the road's, or at home what a player chooses there, mostly Play and now and then a buy.
    bool Step()
    {
        if (!Road(1) || !_last.ok)
            return false;
        if (_last.stop != "Done")
            return true;
        if (_random.Range(0, 100) < 20) {
            const QByteArray buy = OpenTheShop();
            return !buy.isEmpty() && !Ask("tap " + buy).isEmpty() && !Ask("wait 1").isEmpty() &&
                   !Ask("tap HomeTab").isEmpty() && !Ask("wait 2").isEmpty();
        }
        return !Ask("tap play").isEmpty();
    }

    /// Opens the shop tab and gives what to buy there: the starter pack while it is sold, else a card stack.
    QByteArray OpenTheShop()
    {
        if (Ask("tap ShopTab").isEmpty() || Ask("wait 2").isEmpty())
            return {};
        const QByteArray screen = Ask("look");
        return screen.contains("\"buy_starter_pack\"") ? "buy_starter_pack" : "buy_card_stack";
    }

    /// One kill: play a while, then kill the client or the server at a moment chosen by the seed.
    bool KillOnce(int index)
    {
        static const QStringList Moments = {"any",     "Match",       "Match", "LevelUp",
                                            "Rewards", "MatchResult", "Play",  "Shop"};
        const bool server = _random.Range(0, 100) < 35;
        const QString moment = _random.Pick(Moments);
        const QString at = moment == "Shop" ? QString("Done") : moment;
        // Up to the moment, within bounds.
        const int lead = _random.Range(1, 12);
        for (int step = 0; step < lead || (moment != "any" && _last.stop != at && step < 120); ++step) {
            if (!(step >= lead && at == "Done" ? Road(1) && _last.ok : Step()))
                return Playable(Format("kill {0}, before it", index));
        }
        _stored.Raise(ServerCopy(_work + "/server/server.sqlite"));
        // Into the next step, and the kill some way into it.
        QString doing = _last.stop.isEmpty() ? QString("a move") : _last.stop;
        if (moment == "Shop" && _last.stop == "Done") {
            const QByteArray buy = OpenTheShop();
            doing = "buying " + buy;
            _client->write("tap " + buy + "\n");
        } else {
            _client->write(Format("road {0}\n", _random.Range(1, 3)).toUtf8());
        }
        QThread::msleep(_random.Range(0, 400));
        QProcess& victim = server ? *_server : *_client;
        victim.kill();
        victim.waitForFinished(10'000);
        ++killedAt[(server ? "server at " : "game at ") + doing];
        const QString what = Format("kill {0} of the {1} at {2}", index, server ? "server" : "game", doing);
        if (server) {
            ++serverKills;
            // What the server had answered must be in its database as it stands after the kill.
            CheckNothingLost(what + ", the stored copy");
            if (!StartServer()) {
                problems.append(what + ": the server did not start again");
                return false;
            }
            // The answer the game was working on when its server went.
            if (Answer(180'000).isEmpty()) {
                ++hangs;
                problems.append(what + ": the game gave no answer or died");
                return false;
            }
        } else {
            ++clientKills;
            if (!StartClient()) {
                problems.append(what + ": the game did not start again");
                return false;
            }
        }
        const bool playable = Playable(what);
        if (playable)
            ++recovered;
        CheckNothingLost(what);
        return playable;
    }

    bool Start() { return StartServer() && StartClient(); }

    /// After the last kill: every store purchase that the store took has reached the server, none waits in the
    /// profile. Gives the store purchases the server credited.
    int CheckStorePurchases()
    {
        if (!Playable("the end") || Ask("wait 10").isEmpty())
            return 0;
        const QByteArray pending = Files::Read(_work + "/profile/store-pending.json").value_or("[]").simplified();
        if (pending != "[]") {
            ++lostCount;
            problems.append("the end: store purchases never credited: " + QString::fromUtf8(pending));
        }
        SQLite::Database db((_work + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement credited(db, "SELECT COUNT(*) FROM purchases WHERE transactionId IS NOT NULL");
        return credited.executeStep() ? credited.getColumn(0).getInt() : 0;
    }

private:
    QString _bin, _work;
    int _seed;
    Random _random;
    int _port;
    int _launches = 0;
    int _blank = 0; // answers in a row with no stop on screen
    std::unique_ptr<QProcess> _server, _client;
    RoadAnswer _last;
    Acknowledged _stored, _shown;
};

} // namespace

/// Ends with one line of JSON with the figures; exits 1 when a restart did not recover or something was lost.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Kills the game or its server at random moments of play and checks that each "
                                     "starts again with nothing acknowledged lost.");
    parser.addHelpOption();
    parser.addOptions({
        {"kills", "How many kills, 200 by default.", "N", "200"},
        {"seed", "The seed of the moments and victims.", "N", "1"},
        {"work", "The folder for the server's data, the profile and the logs (emptied first).", "DIR"},
    });
    parser.process(application);
    const int kills = parser.value("kills").toInt();
    QString work = parser.value("work");
    if (work.isEmpty())
        work = QDir::tempPath() + Format("/lettaro-kills-{0}", QCoreApplication::applicationPid());
    QDir(work).removeRecursively();

    QElapsedTimer timer;
    timer.start();
    Harness harness(QCoreApplication::applicationDirPath(), work, parser.value("seed").toInt());
    if (!harness.Start()) {
        std::fprintf(stderr, "lettaro-kills: could not start the server and the game\n");
        return 1;
    }
    for (int index = 1; index <= kills; ++index) {
        if (!harness.KillOnce(index))
            break;
        std::fprintf(stderr, "kill %d: game %d, server %d, recovered %d, lost %d; level %d, games %d\n", index,
                     harness.clientKills, harness.serverKills, harness.recovered, harness.lostCount,
                     harness.Last().level, harness.Last().games);
    }
    const int storePurchases = harness.CheckStorePurchases();
    for (auto at = harness.killedAt.begin(); at != harness.killedAt.end(); ++at)
        std::fprintf(stderr, "killed %d times: %s\n", at.value(), qPrintable(at.key()));
    for (const QString& problem : harness.problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    const int done = harness.clientKills + harness.serverKills;
    std::printf("{\"kills\":%d,\"game\":%d,\"server\":%d,\"recovered\":%d,\"lost\":%d,\"hangs\":%d,"
                "\"storePurchases\":%d,\"seconds\":%lld}\n",
                done, harness.clientKills, harness.serverKills, harness.recovered, harness.lostCount, harness.hangs,
                storePurchases, timer.elapsed() / 1000);
    return done == kills && harness.recovered == done && harness.lostCount == 0 ? 0 : 1;
}
