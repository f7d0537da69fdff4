/*
 * Runs simulated phones against a server in the same process and checks that what a client
 * predicts, stores and lists agrees with what the server answers. Hosted owns the server, its HTTP
 * front and the network client, and each Device stacks stores, executor, cache, methods and
 * backends on top of it. The tests drive this by hand: PumpUntil runs one frame at a time and
 * updates just the devices it is given, so a device left out of the list stands still. Answered
 * waits for a move's result, while Predicted also compares the room before and after the answer.
 * Hosted must be declared before its devices, because they hold a reference to it and use its
 * server in their destructor.
 */
#include "connector/FilePersistence.h"
#include "connector/QueueExecutor.h"
#include "connector/WebRequestHttpExecutor.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/PushMessagingService.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QThread>

#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

// Real multiplayer clients (request queue, stores, response cache, pushes over the long poll, the game's room
// adapters) against the real server over loopback HTTP.

namespace {

using Backend = RoundBasedBackend<MvPlayer, MvRound, MvRoom>;

// Member order matters: front is built from server, so server has to come first, and the thread
// starts in the constructor body, when front is complete.
class Hosted {
public:
    Hosted() : server(TemporaryFolder()), front(server, HttpFront::Options{})
    {
        // Has to happen before a Device is built, since Device::Start fetches Http from Services.
        Services::Provide<Http>(http);
        thread = std::thread([this] { front.Run(); });
    }
    ~Hosted()
    {
        // The clients' connections go first, or the server would wait for them to idle out.
        Services::Withdraw<Http>(http.get());
        // Devices are declared after Hosted in the tests, so their executors are already destroyed
        // when this reference is dropped.
        http.reset();
        // Stop comes before join, because join waits for Run to return. Skipping the join would
        // end the process, as a std::thread may not be destroyed while joinable.
        front.Stop();
        thread.join();
    }

    std::shared_ptr<NetworkHttp> http = std::make_shared<NetworkHttp>();
    GameServer server;
    HttpFront front;
    std::thread thread;
};

/// One phone: its stores survive Restart, as they do when the game is killed and started again.
class Device {
public:
    // The body runs before the members are destroyed, so _push still exists when the polls end.
    // The server is shared, so Close is called once per device, four times in a test with four
    // phones.
    ~Device() { _hosted.server.Pushes().Close(); } // ends the long polls, so that they do not hold the test

    // The initializer of account uses the parameter and not _hosted, because account is declared
    // first and _hosted is not bound yet at that point.
    Device(Hosted& hosted, const QString& name) : account(NewPlayer(hosted.server, name)), _hosted(hosted)
    {
        Start();
        _push.OnTokenReceived.Subscribe(&_owner, [this](const TokenReceivedEventArgs& token) {
            account.Send("user/registerPushId",
                         Format(R"({{"user":{{"firebaseToken":"{0}"}}}})", token.token).toUtf8());
        });
        // A message that arrives while pushesOn is false is dropped, not kept for later, so the
        // device can then learn of the change only by asking the server again.
        _push.OnMessageReceived.Subscribe(&_owner, [this](const MessageReceivedEventArgs& received) {
            const auto& data = received.message.data;
            if (pushesOn && data.value("brisol.type") == "brisol.client.push")
                pushes.ProcessMessage(data.value("brisol.client.push.type"), data.value("brisol.client.push.payload"));
        });
        // Polling starts last, so that both handlers are subscribed before the first token or
        // message can arrive.
        _push.PollServer(hosted.server.BaseUrl() + "push/poll");
    }

    // Serves as first start and as restart. The old stack goes from the top down, since the
    // backends refer to methods, methods to executor and cache, and those to their stores. On the
    // first call the pointers are null and the resets do nothing. The folders, account and push
    // handler belong to the Device and carry over.
    void Start()
    {
        backend.reset();
        events.reset();
        methods.reset();
        cache.reset();
        executor.reset();
        ConnectorSecrets secrets = _hosted.server.Secrets();
        // The old store is replaced only now, when the executor that held its raw pointer is gone.
        // The new one opens the same folder with the same keys, so it can read what the old one
        // wrote.
        store = std::make_unique<FilePersistence>(_folder, secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        cacheStore = std::make_unique<FilePersistence>(_cacheFolder, secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        executor = std::make_unique<QueueExecutor>(_hosted.server.BaseUrl() + "api/", secrets, store.get(),
                                                   std::make_shared<WebRequestHttpExecutor>(Services::Get<Http>()));
        // The identity comes from account, which outlives the stack, so a restarted device is
        // still the same player. It is set before requests are queued.
        executor->Version = "1.0.0";
        executor->DeviceId = account.deviceId;
        executor->UserId = account.userId;
        executor->Session = account.session;
        cache = std::make_unique<BrisolCache>(*cacheStore);
        methods = std::make_unique<MultiplayerMethods>(*executor, *cache);
        // Takes up requests that an earlier executor left in the store. The offline test rests on
        // this: two rounds are played without network, the stack is dropped, and the new executor
        // has to send them.
        executor->QueuePersistedRequests();
        executor->QueueWaitingForLogin();
        // The 30.0f is the refresh interval in seconds, which the waits of 31 and 40 seconds in
        // this file are chosen to exceed.
        backend = std::make_unique<Backend>(*methods, pushes, 30.0f);
        events = std::make_unique<MultiplayerEventBackend<MvEventPlayerState, MvEventRoom, Unused>>(*methods);
    }
    /// Dropped at once, without a word to anyone.
    void Kill()
    {
        // Same top-down order as in Start. The stores stay, but backend is null until the next
        // Start, so Room must not be called in between.
        backend.reset();
        events.reset();
        methods.reset();
        cache.reset();
        executor.reset();
    }

    // The null checks let a killed device stay in a pump list, where its frames do nothing.
    void Frame()
    {
        if (executor)
            executor->Update();
        if (backend)
            backend->Update();
    }
    qint64 Id() const { return account.userId; }
    // Null when the backend does not list the room, which the tests use to check that a room has
    // gone.
    std::shared_ptr<MvRoom> Room(const QString& id) const { return backend->GetRoom(id); }

    TestClient account;
    bool pushesOn = true;
    ClientPushHandler pushes;
    // Destruction runs in reverse order of declaration, so the backends go before methods, methods
    // before cache and executor, and those before the stores. Moving a member can leave a dangling
    // reference.
    std::unique_ptr<FilePersistence> store, cacheStore;
    std::unique_ptr<QueueExecutor> executor;
    std::unique_ptr<BrisolCache> cache;
    std::unique_ptr<MultiplayerMethods> methods;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<MultiplayerEventBackend<MvEventPlayerState, MvEventRoom, Unused>> events;

private:
    Hosted& _hosted;
    // Made once per Device and not in Start, which is what lets stored requests outlive a restart.
    QString _folder = TemporaryFolder();
    QString _cacheFolder = TemporaryFolder();
    LocalPushMessagingService _push;
    QObject _owner;
};

/// Frames until the condition holds, every device pumping; paced to the wall clock when `realTime`, so that
/// game seconds are real seconds. Whether it held within `seconds` of game time; by default beyond the 30 s
/// refresh, so that a push slow to come under load cannot fail a check that the refresh also satisfies.
bool PumpUntil(std::initializer_list<Device*> devices, const std::function<bool()>& condition, double seconds = 40,
               bool realTime = false)
{
    QElapsedTimer timer;
    timer.start();
    // Counts game time at 60 frames a second, so the default of 40 seconds is 2400 frames. The
    // condition is tested before each frame, so one that already holds costs no frame. A condition
    // that never holds turns the call into a wait of fixed length, which several tests use.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        if (condition())
            return true;
        RunFrames(1);
        for (Device* device : devices)
            device->Frame();
        // Frame n may not end before (n + 1) * 1000 / 60 milliseconds: 16 for frame 0 and 1000 for
        // frame 59. Without this pacing the frames run as fast as they can, and a game second may
        // be far shorter than a real one.
        if (realTime)
            while (timer.elapsed() < (frame + 1) * 1000 / 60)
                QThread::msleep(1);
    }
    // Tests once more, because the last frame may be the one that made the condition true.
    return condition();
}

// Both score fields get the same number, so a test round carries no match bonus.
MvRound Word(const QString& word, int score)
{
    MvRound round;
    round.PlayedWord = word;
    round.Score = round.ScoreWithMatchBonuses = score;
    round.DrawnTileCount = 7;
    return round;
}

/// Sends one move and waits for its answer; the room the answer brought.
template <class Move>
std::shared_ptr<MvRoom> Answered(std::initializer_list<Device*> devices, Move move)
{
    // The optional tells "no answer yet" from an answer that carries an error. An error becomes an
    // exception, so a caller gets a room only from a move that succeeded.
    std::optional<BrisolResult<std::shared_ptr<MvRoom>>> answer;
    move([&](const BrisolResult<std::shared_ptr<MvRoom>>& result) { answer = result; });
    Require(PumpUntil(devices, [&] { return answer.has_value(); }), "The move was never answered");
    auto result = *answer;
    if (result.HasError())
        throw Exception("The move failed: " + result.Error());
    return result.Result();
}

std::shared_ptr<MvRoom> FindRecording(Device& device, int quality,
                                      const RoomTemplateName& mode = MvBackend::RecordedGameClassic)
{
    return Answered({&device}, [&](auto done) {
        device.backend->FindRoundBasedRecording({mode}, "en", RecordingQualityPayload::Create(quality, 50), done);
    });
}

/// What a prediction and an answer must agree on.
struct Seen {
    // Scores are left out, so agreement means the same status, the same round index and the same
    // words in the same order.
    RoundStatus status;
    int roundIndex;
    QStringList words;

    bool operator==(const Seen&) const = default;
};

Seen SeenIn(const MvRoom& room)
{
    Seen seen{room.GetStatus(), room.GetCurrentRoundIndex(), {}};
    for (const auto& round : room.GetMyRounds())
        seen.words.append(round.RoundPayload.PlayedWord);
    if (room.HasOpponent())
        for (const auto& round : room.GetOpponentRounds())
            seen.words.append("-" + round.RoundPayload.PlayedWord);
    return seen;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Seen. A
// failed comparison then reads like "at 1 CAT,-DOGS" after the status number instead of raw bytes.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << int(seen.status) << " at " << seen.roundIndex << " " << seen.words.join(",").toStdString();
}

/// Plays a move on a room the client holds up to date: what the client predicted at once must be what the server
/// answers. The client's view then settles on the server's room (the push after the move refreshes it).
template <class Move>
std::shared_ptr<MvRoom> Predicted(Device& device, const std::shared_ptr<MvRoom>& room, Move move)
{
    std::optional<BrisolResult<std::shared_ptr<MvRoom>>> answer;
    move(*room, [&](const BrisolResult<std::shared_ptr<MvRoom>>& result) { answer = result; });
    // Taken before a frame is pumped, so it holds what the client made of the move on its own.
    // Pumping first would let the answer in and the comparison would prove nothing.
    const Seen predicted = SeenIn(*room);
    EXPECT_TRUE(PumpUntil({&device}, [&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->HasError()) << answer->Error();
    // Read from the same room object as the prediction, now that the answer has come in.
    const Seen answered = SeenIn(*room);
    EXPECT_EQ(answered, predicted);
    const QString id = room->GetRoomId();
    EXPECT_TRUE(PumpUntil({&device},
                          [&] {
                              // The listed room is fetched anew on each test, because it may be
                              // missing or be another object than the one the move was played on.
                              const auto view = device.Room(id);
                              return view && SeenIn(*view) == answered;
                          }))
        << "the view " << (device.Room(id) ? ::testing::PrintToString(SeenIn(*device.Room(id))) : "has no room");
    // Callers go on with the listed room rather than the one they passed in, so the next move
    // starts from the settled state.
    return device.Room(id);
}

/// A whole match against a recording or the client's bot: five rounds, the last with the game's quality.
void PlayRecordedMatch(Device& device, const std::shared_ptr<MvRoom>& room, const QStringList& words, int quality,
                       bool record = true)
{
    const MvPlayer me{"tile_classic"};
    std::shared_ptr<MvRoom> current = room;
    for (int at = 0; at < words.size(); ++at) {
        // Scores rise with the index, 10 to 14 over five words, so the rounds differ in more than
        // their word.
        const MvRound round = Word(words[at], 10 + at);
        current = Predicted(device, current, [&](MvRoom& typed, auto done) {
            // With five words, index 0 accepts the invitation and brings the player payload, 1 to
            // 3 are plain rounds, and 4 submits the quality. A list of one word would take the
            // first branch and never submit a quality.
            if (at == 0)
                typed.AcceptInviteAndPlayRound(me, round, done);
            else if (at + 1 == words.size())
                typed.PlayRoundAndSubmitFinalGameQuality(round, quality, !record, done);
            else
                typed.PlayRound(round, done);
        });
    }
}

// The order counts, as the first test expects a later opponent to show these words in exactly this
// sequence.
const QStringList FirstWords{"CAT", "DOGS", "HOUSE", "GARDEN", "PLANETS"};

} // namespace

TEST(Multiplayer, BotRoomsOnAnEmptyServerBecomeRecordingsThatLikePlayersMeetButNeverResignedOnes)
{
    Hosted hosted;
    // Four accounts keep the cases apart. In particular, late asks for nothing until the end, so
    // an earlier search of its own cannot explain a bot room there.
    Device first(hosted, "first"), second(hosted, "second"), quitter(hosted, "quitter"), late(hosted, "late");

    QElapsedTimer answerTime;
    answerTime.start();
    const auto bot = FindRecording(first, 200);
    // Includes the frames pumped while waiting. It is printed at the end and not checked, so a
    // slow machine does not fail the test.
    const qint64 botAnswerMs = answerTime.elapsed();
    ASSERT_TRUE(bot->IsClientBotRoom());
    EXPECT_FALSE(bot->HasOpponent());
    EXPECT_TRUE(bot->IsRecordedGame());
    const QString seed = bot->GetClientParameter("seed");
    EXPECT_FALSE(seed.isEmpty());
    EXPECT_TRUE(first.Room(bot->GetRoomId())) << "listed before the first round joins it";
    PlayRecordedMatch(first, bot, FirstWords, 205);
    EXPECT_EQ(first.Room(bot->GetRoomId())->GetStatus(), RoundStatus::Finished);

    // Match after match, each its own room with a seed of its own; the first one's recording is theirs alone.
    for (int match = 0; match < 2; ++match) {
        const auto next = FindRecording(first, 200);
        EXPECT_TRUE(next->IsClientBotRoom()) << "never the player's own recording";
        EXPECT_NE(next->GetRoomId(), bot->GetRoomId());
        // These matches end with 900 and 901, far from the 205 of the first one, so the search at
        // 230 below should meet the match whose seed and words the test knows.
        PlayRecordedMatch(first, next, {"AT", "BE", "SEA", "TREE", "HOUSE"}, 900 + match);
    }

    const auto met = FindRecording(second, 230);
    // Asserted and not merely expected, because the lines below dereference the opponent.
    ASSERT_FALSE(met->IsClientBotRoom());
    ASSERT_TRUE(met->HasOpponent());
    EXPECT_EQ(met->GetOpponent()->UserId(), first.Id());
    EXPECT_EQ(met->GetClientParameter("seed"), seed);
    QStringList words;
    for (const auto& round : met->GetOpponentRounds())
        words.append(round.RoundPayload.PlayedWord);
    EXPECT_EQ(words, FirstWords);
    EXPECT_EQ(met->GetOpponentPlayerPayload()->TileBack, "tile_classic");
    EXPECT_TRUE(second.Room(met->GetRoomId()));
    EXPECT_TRUE(second.backend->GetAllReceivedInvites().isEmpty());
    PlayRecordedMatch(second, met, {"ONE", "TWO", "THREE", "FOUR", "FIVE"}, 210);
    // By now the 205 recording has been served to this player, and the one at 210 is the player's
    // own, so a bot room is what remains.
    EXPECT_TRUE(FindRecording(second, 230)->IsClientBotRoom()) << "a recording is served to a player once";

    // A resigned game is never served, and neither is one that asked not to be recorded.
    const auto resigned = FindRecording(quitter, 600);
    ASSERT_TRUE(resigned->IsClientBotRoom());
    const auto started = Predicted(quitter, resigned, [&](MvRoom& room, auto done) {
        room.AcceptInviteAndPlayRound(MvPlayer{}, Word("NO", 3), done);
    });
    EXPECT_EQ(Predicted(quitter, started, [&](MvRoom& room, auto done) { room.Resign(done); })->GetStatus(),
              RoundStatus::Finished);
    // This match ends at exactly 600, the quality that late asks for, so a difference in quality
    // cannot be what keeps it from being served.
    const auto unrecorded = FindRecording(quitter, 600);
    PlayRecordedMatch(quitter, unrecorded, FirstWords, 600, false);
    EXPECT_TRUE(FindRecording(late, 600)->IsClientBotRoom());

    std::cout << "bot room answer: " << botAnswerMs << " ms\n";
}

TEST(Multiplayer, TwoPlayersFinishALiveMatchSeeingEachRoundByPushAndByTheRefresh)
{
    Hosted hosted;
    Device one(hosted, "one"), two(hosted, "two");
    // The condition never holds, so this is one real second of frames, which gives the connections
    // wall-clock time to open.
    PumpUntil({&one, &two}, [] { return false; }, 1, true); // both polls are up

    // A random match: the first waits alone in its room, the second is placed in it.
    OrderedMap<QString, QString> oneParameters{{"seed", "77"}, {"language", "en"}};
    const auto opened = Answered({&one}, [&](auto done) {
        one.backend->StartSimpleTwoPlayerMatchmaking(MvBackend::NormalRandomGame, "en", MvPlayer{"tile_one"},
                                                     &oneParameters, done);
    });
    const QString id = opened->GetRoomId();
    EXPECT_FALSE(opened->HasOpponent());
    // The lone player's first round keeps the room open (the client predicts it finished).
    const auto lone = Answered({&one}, [&](auto done) { opened->PlayRound(Word("FIRST", 5), done); });
    // The round went through Answered and not Predicted for this reason: prediction and answer
    // differ here, and the comparison would fail.
    EXPECT_EQ(lone->GetStatus(), RoundStatus::WaitingForOpponent);

    OrderedMap<QString, QString> twoParameters{{"seed", "99"}, {"language", "en"}};
    const auto joined = Answered({&two}, [&](auto done) {
        two.backend->StartSimpleTwoPlayerMatchmaking(MvBackend::NormalRandomGame, "en", MvPlayer{"tile_two"},
                                                     &twoParameters, done);
    });
    ASSERT_EQ(joined->GetRoomId(), id);
    // The room keeps the parameters of the player who opened it. The second player's 99 has no
    // effect, so both play from seed 77.
    EXPECT_EQ(joined->GetClientParameter("seed"), "77");
    EXPECT_EQ(joined->GetOpponent()->UserId(), one.Id());
    ASSERT_EQ(joined->GetOpponentRounds().size(), 1);

    // Builds a condition for PumpUntil. The id is captured by value, because the returned lambda
    // outlives this call. The number of rounds must match exactly, so one round too many fails as
    // well.
    const auto sees = [](Device& device, const QString& room, qsizetype rounds) {
        return [&device, room, rounds] {
            const auto typed = device.Room(room);
            return typed && typed->HasOpponent() && typed->GetOpponentRounds().size() == rounds;
        };
    };
    // Rounds 0 to 2 travel by push: the other player sees each within a second.
    ASSERT_TRUE(PumpUntil({&one, &two}, sees(one, id, 0), 5)); // the join reached the first player
    // In round 0 only the second player moves, which evens the count at one each. Rounds 1 and 2
    // have a move from both, so each has three rounds after the loop.
    for (int round = 0; round < 3; ++round) {
        Predicted(two, two.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("TWO", 1), done); });
        // Paced to real time, because the push travels through real threads and sockets. One
        // second is short against the 30 s refresh, so success points to the push.
        EXPECT_TRUE(PumpUntil({&one, &two}, sees(one, id, round + 1), 1.0, true)) << "round " << round;
        if (round == 0)
            continue; // the first player's round 0 was played while alone
        Predicted(one, one.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("ONE", 1), done); });
        EXPECT_TRUE(PumpUntil({&one, &two}, sees(two, id, round + 1), 1.0, true)) << "round " << round;
    }
    // Without pushes, the 30 s refresh brings them.
    one.pushesOn = two.pushesOn = false;
    Predicted(one, one.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("ONE", 1), done); });
    // Shows that the round really does not arrive while pushes are ignored. Otherwise the longer
    // wait on the next line could pass for the wrong reason.
    EXPECT_FALSE(PumpUntil({&one, &two}, sees(two, id, 4), 5));
    EXPECT_TRUE(PumpUntil({&one, &two}, sees(two, id, 4), 31));
    Predicted(two, two.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("TWO", 1), done); });
    EXPECT_TRUE(PumpUntil({&one, &two}, sees(one, id, 4), 31));
    Predicted(one, one.Room(id),
              [&](MvRoom& room, auto done) { room.PlayRoundAndSubmitFinalGameQuality(Word("LAST", 9), 120, done); });
    EXPECT_TRUE(PumpUntil({&one, &two}, sees(two, id, 5), 31));
    Predicted(two, two.Room(id),
              [&](MvRoom& room, auto done) { room.PlayRoundAndSubmitFinalGameQuality(Word("END", 2), 80, done); });
    // Both have played five rounds, but each view learns of the end by its own refresh, so the two
    // are awaited separately.
    EXPECT_TRUE(PumpUntil({&one, &two}, [&] { return one.Room(id)->GetStatus() == RoundStatus::Finished; }, 31));
    EXPECT_TRUE(PumpUntil({&one, &two}, [&] { return two.Room(id)->GetStatus() == RoundStatus::Finished; }, 31));
    EXPECT_EQ(one.Room(id)->GetStatus(), RoundStatus::Finished);
    EXPECT_EQ(two.Room(id)->GetOpponentRounds().size(), 5);
}

TEST(Multiplayer, PredictionsOfFriendGamesAgreeWithTheServer)
{
    Hosted hosted;
    Device host(hosted, "host"), guest(hosted, "guest");
    const auto created = Answered({&host}, [&](auto done) {
        host.backend->CreateNewRoomAndInviteFriend(MvBackend::PvPDirectChallenge, MvPlayer{"h"},
                                                   {std::make_shared<UserIdParticipant>(guest.Id())},
                                                   OrderedMap<QString, QString>{{"seed", "5"}}, done);
    });
    const QString id = created->GetRoomId();
    // Waits for both sides, since the next moves read the host's listed room and the guest's first
    // invitation.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        return guest.backend->GetAllReceivedInvites().size() == 1 && host.backend->GetAllSentInvites().size() == 1;
    }));

    Predicted(host, host.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("HOST", 4), done); });
    // The host may play before the guest accepts: the invitation stays open and gains the host's
    // round.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        const auto invites = guest.backend->GetAllReceivedInvites();
        return invites.size() == 1 && invites.first()->GetOpponentRounds().size() == 1;
    }));
    Predicted(guest, guest.backend->GetAllReceivedInvites().first(),
              [&](MvRoom& room, auto done) { room.AcceptInviteAndPlayRound(MvPlayer{"g"}, Word("GUEST", 5), done); });
    // The host's index moves from 0 to 1 only when the guest's round has arrived too.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return host.Room(id)->GetCurrentRoundIndex() == 1; }));
    EXPECT_TRUE(host.backend->GetAllSentInvites().isEmpty());
    Predicted(host, host.Room(id), [&](MvRoom& room, auto done) { room.PlayRound(Word("AGAIN", 4), done); });
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Room(id)->GetOpponentRounds().size() == 2; }));
    Predicted(guest, guest.Room(id), [&](MvRoom& room, auto done) { room.Resign(done); });
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return host.Room(id)->GetStatus() == RoundStatus::Finished; }));
    EXPECT_TRUE(host.Room(id)->MatchFinishedViaResignOrTimeout());

    // The end state is taken on a finished room; a day after the rewards the room is no longer listed.
    host.Room(id)->SetMyEndState({{"HasCollectedRewards", "1"}});
    // No callback was passed with the end state, so the test gives it two game seconds, then
    // refreshes and reads the value back from the listed room.
    PumpUntil({&host}, [] { return false; }, 2);
    host.backend->Refresh();
    PumpUntil({&host}, [] { return false; }, 2);
    ASSERT_EQ(host.Room(id)->GetMyEndState().value("HasCollectedRewards"), "1");
    // One hour more than the day after which the room is dropped. The shift is not undone here, so
    // the declined invitation below runs on the shifted clock.
    Clock::Shift(TimeSpan::FromHours(25));
    host.backend->Refresh();
    EXPECT_TRUE(PumpUntil({&host}, [&] { return !host.Room(id); }));

    // A declined invitation finishes the room with its creator alone.
    const auto declined = Answered({&host}, [&](auto done) {
        host.backend->CreateNewRoomAndInviteFriend(MvBackend::PvPDirectChallenge, MvPlayer{"h"},
                                                   {std::make_shared<UserIdParticipant>(guest.Id())}, {}, done);
    });
    // Must hold before the next step, which takes first() of this list.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.backend->GetAllReceivedInvites().size() == 1; }));
    Answered({&guest}, [&](auto done) { guest.backend->GetAllReceivedInvites().first()->DeclineInvite(done); });
    EXPECT_TRUE(PumpUntil({&host, &guest}, [&] {
        return host.backend->GetAllSentInvites().isEmpty() && !host.backend->GetRoom(declined->GetRoomId());
    }));
}

TEST(Multiplayer, RoundsPlayedOfflineReachTheServerOnceEachInOrderAfterTheGameWasKilled)
{
    Hosted hosted;
    Device player(hosted, "offline");
    const auto room = FindRecording(player, 150);
    const QString id = room->GetRoomId();
    // Set only after the room was fetched, since finding one needs the server.
    Network::SetOffline(true);
    // Called directly, because Answered would wait for an answer that cannot come while offline.
    room->AcceptInviteAndPlayRound(MvPlayer{}, Word("WENT", 4));
    room->PlayRound(Word("AWAY", 4));
    EXPECT_EQ(room->GetCurrentRoundIndex(), 2);
    PumpUntil({&player}, [] { return false; }, 2);
    // The order matters. The old executor is dropped while still offline, so it cannot send the
    // rounds itself, and whatever reaches the server afterwards came from the store.
    player.Kill();
    Network::SetOffline(false);
    player.Start();
    ASSERT_TRUE(PumpUntil({&player}, [&] {
        const auto again = player.Room(id);
        return again && again->GetMyRounds().size() == 2;
    }));
    // Three more seconds give a round sent twice time to show up. Without them the check could
    // pass just before a duplicate arrives.
    PumpUntil({&player}, [] { return false; }, 3);

    QStringList words;
    for (const auto& round : player.Room(id)->GetMyRounds())
        words.append(round.RoundPayload.PlayedWord);
    EXPECT_EQ(words, (QStringList{"WENT", "AWAY"}));
    EXPECT_EQ(player.Room(id)->GetCurrentRoundIndex(), 2);
}

TEST(Multiplayer, ALeaderboardIsJoinedImprovedEndedClaimedAndLeft)
{
    Hosted hosted;
    Device first(hosted, "lead"), second(hosted, "follow");
    std::shared_ptr<LeaderboardEventConfiguration> sprint;
    json::ForEachElement(*JsonValue::Parse(Resources::Read("content/properties/EventConfiguration.json")),
                         [&](const Json& event) {
                             auto config = EventUtil::GetEventImport(QString::fromUtf8(JsonValue(event).Dump()));
                             // Keeps the first WordSprint entry that is a leaderboard. If the cast
                             // fails, sprint stays null and a later entry may still fill it.
                             if (!sprint && config->EventName == "WordSprint")
                                 sprint = std::dynamic_pointer_cast<LeaderboardEventConfiguration>(config);
                         });
    ASSERT_TRUE(sprint);
    const QString eventId = sprint->GetIDForMultiplayerRoom();
    // Works like Answered, but for event rooms. The same call joins and updates the state, so the
    // test may repeat it for a player who is already in.
    const auto join = [&](Device& device, qint64 score) {
        std::optional<BrisolResult<std::shared_ptr<MvEventRoom>>> answer;
        device.events->CustomJoinMultiplayerEventAndUpdateState(
            "weekly_event", eventId, sprint->MaxPeopleInLeaderboard, MvEventPlayerState{score, false, {}},
            [&](const BrisolResult<std::shared_ptr<MvEventRoom>>& result) { answer = result; });
        Require(PumpUntil({&device}, [&] { return answer.has_value(); }), "no answer to the join");
        if (answer->HasError())
            throw Exception(answer->Error());
        return answer->Result();
    };
    // No room is a valid answer without an error, so the result may be null, as in the first check
    // below.
    const auto peek = [&](Device& device) {
        std::optional<BrisolResult<std::shared_ptr<MvEventRoom>>> answer;
        device.events->CustomPeekMultiplayerEvent("weekly_event", eventId,
                                                  [&](const auto& result) { answer = result; });
        Require(PumpUntil({&device}, [&] { return answer.has_value(); }), "no answer to the peek");
        if (answer->HasError())
            throw Exception(answer->Error());
        return answer->Result();
    };
    EXPECT_FALSE(peek(first)) << "no room before the join";
    const auto room = join(first, 120);
    ASSERT_TRUE(peek(first));
    EXPECT_EQ(peek(first)->GetRoomId(), room->GetRoomId());
    EXPECT_EQ(join(second, 80)->GetRoomId(), room->GetRoomId()) << "one room fills before the next";
    EXPECT_EQ(join(first, 120)->GetRoomId(), room->GetRoomId()) << "one room per player and occurrence";

    // The end comes from the served schedule, to the second, so the client finds its event in the room.
    EXPECT_EQ(room->GetDictionaryState().WillEndEventAtUtc, sprint->GetEndDate(false).ToUnixMilliseconds());
    // section(';', 1) keeps what follows the first semicolon, so "a;b;c" would give "b;c". That
    // remainder must lead to the same id as the one built from the room's own end time.
    EXPECT_EQ(EventUtil::GetEventID(room->GetEventId(), false, room->GetEndTime()),
              sprint->GetEventID(eventId.section(';', 1), false, DateTime()));
    EXPECT_EQ(room->GetStatus(), EventStatus::Ongoing);

    std::optional<BrisolResult<std::shared_ptr<MvEventRoom>>> improved;
    room->UpdateMyPlayerState(MvEventPlayerState{150, false, {}}, [&](const auto& result) { improved = result; });
    // Checked before a frame is pumped, so the 150 can only be the client's own prediction.
    EXPECT_EQ(room->GetAllPlayerStates().value(first.Id()).Score, 150) << "predicted";
    ASSERT_TRUE(PumpUntil({&first}, [&] { return improved.has_value(); }));
    EXPECT_EQ(room->GetAllPlayerStates().value(first.Id()).Score, 150);
    EXPECT_EQ(room->GetAllParticipants().size(), 2);

    // Moves the clock to one second past the end. With the end at 10000 ms and now at 4000, the
    // shift is 7000 and the clock then reads 11000.
    Clock::Shift(TimeSpan::FromMilliseconds(
        double(room->GetDictionaryState().WillEndEventAtUtc - Clock::UnixMilliseconds() + 1000)));
    // The refresh goes through backend while the result is read from events. Both are built on the
    // same methods object.
    first.backend->Refresh();
    ASSERT_TRUE(PumpUntil({&first}, [&] {
        const auto now = first.events->GetRoom(room->GetRoomId());
        return now && now->GetStatus() == EventStatus::Ended;
    }));
    const auto ended = first.events->GetRoom(room->GetRoomId());
    std::optional<BrisolResult<std::shared_ptr<MvEventRoom>>> claimed;
    // The state is passed whole, so the score of 150 has to be repeated along with the claim.
    ended->UpdateMyPlayerState(MvEventPlayerState{150, true, Clock::UtcNow()},
                               [&](const auto& result) { claimed = result; });
    ASSERT_TRUE(PumpUntil({&first}, [&] { return claimed.has_value(); }));
    ASSERT_FALSE(claimed->HasError()) << claimed->Error();
    EXPECT_TRUE(ended->GetAllPlayerStates().value(first.Id()).ClaimedRewards);

    std::optional<BrisolResult<std::shared_ptr<MvEventRoom>>> left;
    ended->Leave([&](const auto& result) { left = result; });
    ASSERT_TRUE(PumpUntil({&first}, [&] { return left.has_value(); }));
    EXPECT_FALSE(left->HasError());
    first.backend->Refresh();
    PumpUntil({&first}, [] { return false; }, 2);
    EXPECT_FALSE(first.events->GetRoom(room->GetRoomId()));

    // The one who stays still ranks the leaver.
    second.backend->Refresh();
    // The second device has not been pumped since its join, so one refresh has to bring the
    // improved score, the end of the event and the leaver, who still counts as one of two
    // participants.
    ASSERT_TRUE(PumpUntil({&second}, [&] {
        const auto theirs = second.events->GetRoom(room->GetRoomId());
        return theirs && theirs->GetStatus() == EventStatus::Ended && theirs->GetAllParticipants().size() == 2;
    }));
    EXPECT_EQ(second.events->GetRoom(room->GetRoomId())->GetAllPlayerStates().value(first.Id()).Score, 150);
}
