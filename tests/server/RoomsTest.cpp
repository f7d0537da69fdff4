/*
 * Plays friend rooms, recorded games and event leaderboards on a GameServer and checks the rooms
 * that come back. The helpers at the top turn client commands into wire commands and read a
 * returned room's state and log. The fixture owns the server and wraps matchmaking, moves, friend
 * rooms and refreshes, so that a refused request shows up as a null room. A friend room starts
 * with the host joined and the guest only invited, so the guest has to join before playing. Tests
 * about time move the shared Clock and then look at the room again.
 */
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerJoinRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerLeaveRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/multiplayer/RequestStartMatchmaking.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "game/modes/records/EventTypes.h"
#include "multiplayer/rooms/EventDictionaryState.h"
#include "multiplayer/rooms/JsonMultiplayerGameState.h"
#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "server/TestClient.h"
#include "server/rooms/RoomTemplates.h"
#include "support/Testing.h"

#include <QCryptographicHash>

// The server's rooms as the wire sees them: what each answer holds, what retries do, what is refused, and what time
// does to a room.

namespace {

using namespace RoundBasedCommands;

// Player data sent along with join and update commands. TileBack is free text here: the
// leaderboard test puts the score into it, the friend rooms a letter.
struct TestPlayer {
    QString TileBack;
    void Members(JsonMembers& member) { member("TileBack", TileBack); }
};
// The custom part of a round. Two rounds with the same index but a different PlayedWord count as
// different rounds, which the retry test uses.
struct TestRound {
    QString PlayedWord;
    void Members(JsonMembers& member) { member("PlayedWord", PlayedWord); }
};

// Does by hand what a client does before sending: the dictionary payload travels as plain JSON
// text, the byte payload as Base64. An empty payload leaves its field unset. A generic payload
// that is not empty must be a DictionaryGenericPayload, because the result of the cast is used at
// once.
EngineCommand Wire(const std::shared_ptr<IEngineCommandRequest>& request)
{
    EngineCommand command;
    command.command = request->Command();
    if (!request->GenericPayload()->Empty())
        command.dictionaryPayload =
            QString::fromUtf8(std::dynamic_pointer_cast<DictionaryGenericPayload>(request->GenericPayload())->Text());
    if (!request->Payload()->Empty())
        command.bytePayload = QString::fromLatin1(request->Payload()->GetByteArray().toBase64());
    return command;
}

// Passes the same 10 for each round, so two calls with equal index and word ask for the same
// command. The retry tests rely on that when they build a round afresh instead of keeping the
// first one.
EngineCommand Round(int index, const QString& word)
{
    return Wire(CreateSubmitRoundCommand(index, 10, TestRound{word}));
}

/// The room's state as the client reads it, checked against its digest.
std::shared_ptr<IMultiplayerGameState> StateOf(const MultiplayerRoom& room)
{
    // The digest is taken over the UTF-8 bytes exactly as sent and written as lowercase hex.
    // Formatting the JSON anew after the digest was made, even with equal content, would fail
    // here.
    const QByteArray json = room.gameState->json.toUtf8();
    EXPECT_EQ(room.gameState->md5Hex,
              QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Md5).toHex()));
    return JsonMultiplayerGameState::FromJson(json);
}

// Gives the names in the order of the invocation stack. The tests compare whole lists, so they pin
// the order, oldest first, as well as the content.
QStringList Commands(const MultiplayerRoom& room)
{
    QStringList names;
    for (const auto& invocation : StateOf(room)->CommandInvocationStack()->GetAllAvailableInvocations())
        names.append(invocation->Command());
    return names;
}

// Returns a copy, because the state that StateOf parses lives only until the end of this
// statement.
RoundBasedDictionaryState RoundState(const MultiplayerRoom& room)
{
    return *StateOf(room)->GenericState()->GetPayload<RoundBasedDictionaryState>();
}

// GoogleTest builds a new fixture for each test, so rooms and players of one test do not reach the
// next.
class Rooms : public ::testing::Test {
protected:
    GameServer server{TemporaryFolder()};

    // Null means that the server refused. Otherwise the first updated room has to be the one named
    // by roomId; value(0) gives a default room when the list is empty, so a missing room fails the
    // comparison instead of reading past the end.
    std::shared_ptr<MultiplayerRoom> Matchmake(TestClient& player, const QString& matchmaker,
                                               const QList<KeyValue>& parameters,
                                               const QList<EngineCommand>& commands = {})
    {
        RequestStartMatchmaking request;
        request.matchmakerTemplateName = matchmaker;
        request.matchmakerParameters = std::make_shared<MatchmakerParameters>();
        request.matchmakerParameters->clientParameters = parameters;
        request.matchmakerParameters->commands = commands;
        const auto answer = player.Call(request);
        if (!answer)
            return nullptr;
        EXPECT_EQ(answer->roomId, answer->updatedRooms.value(0).id);
        return std::make_shared<MultiplayerRoom>(answer->updatedRooms.value(0));
    }
    // Asks for a recorded game of exactly one template. The quality payload is itself turned into
    // JSON and sent as the text of a parameter.
    std::shared_ptr<MultiplayerRoom> Recorded(TestClient& player, const QString& roomTemplate, int quality = 100)
    {
        return Matchmake(player, RoomTemplates::RecordingMatchmaker,
                         {{"namespace", "en"},
                          {"roomTemplateNames", roomTemplate},
                          {"quality", QString::fromUtf8(ToJson(RecordingQualityPayload::Create(quality, 50)))}});
    }
    // Join, invoke and leave requests share roomId and commands, so one template serves the three.
    // A refusal gives null, which is what the EXPECT_FALSE checks on moves look for.
    template <class R>
    std::shared_ptr<MultiplayerRoom> Move(TestClient& player, const QString& roomId,
                                          const QList<EngineCommand>& commands)
    {
        R request;
        request.roomId = roomId;
        request.commands = commands;
        const auto answer = player.Call(request);
        return answer ? answer->room : nullptr;
    }
    std::shared_ptr<MultiplayerRoom> Invoke(TestClient& player, const QString& roomId,
                                            const QList<EngineCommand>& commands)
    {
        return Move<RequestMultiplayerInvokeEngineCommands>(player, roomId, commands);
    }
    // The guest is named twice, as an invitee of the request and in the invite command, and the
    // log of a new room therefore reads JoinGame, InviteToGame. The guest is not a participant
    // yet. Gives null if the server refuses the room.
    std::shared_ptr<MultiplayerRoom> Friendly(TestClient& host, TestClient& guest)
    {
        RequestMultiplayerCreateRoom request;
        request.roomTemplateName = RoomTemplates::FriendRoom;
        request.invitees = {guest.userId};
        request.initEngineParameters = std::make_shared<InitEngineParameters>();
        request.initEngineParameters->clientParameters = {{"seed", "42"}, {"language", "en"}};
        request.commands = {Wire(CreateJoinCommand(TestPlayer{"h"})), Wire(CreateInviteCommand({guest.userId}))};
        const auto answer = host.Call(request);
        return answer ? answer->room : nullptr;
    }
    // Uses the answer without checking it, so it fits only where the refresh has to succeed.
    MultiplayerRefreshResponse Refresh(TestClient& player, const QList<CacheEntryForRequest>& known = {})
    {
        RequestMultiplayerRefresh request;
        request.roomCacheEntries = known;
        return *player.Call(request);
    }
};

} // namespace

TEST_F(Rooms, EveryAnswerHoldsTheWholeRoomWithItsDigestCacheKeyParametersAndLog)
{
    TestClient host = NewPlayer(server, "host"), guest = NewPlayer(server, "guest");
    const auto created = Friendly(host, guest);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->cacheKey, created->id);
    EXPECT_EQ(created->status, "OK");
    const auto state = StateOf(*created);
    EXPECT_EQ(state->GameMetadata()->ClientParameters()->Get("seed"), "42");
    EXPECT_EQ(state->GameMetadata()->ServerParameters()->Get("maxRounds"), "5");
    EXPECT_EQ(Commands(*created), (QStringList{JoinGame, InviteToGame}));

    // An invitation alone does not put the room into the guest's list: it appears under
    // receivedInvites while rooms stays empty.
    const auto listed = Refresh(guest);
    ASSERT_EQ(listed.receivedInvites.size(), 1);
    EXPECT_EQ(listed.receivedInvites[0].inviter->userId, host.userId);
    EXPECT_TRUE(listed.rooms.isEmpty());
    const auto hosts = Refresh(host);
    ASSERT_EQ(hosts.sentInvites.size(), 1);
    EXPECT_EQ(hosts.sentInvites[0].invitee->userId, guest.userId);

    // A room the client holds as it is comes back unchanged; one that changed comes whole.
    CacheEntryForRequest known;
    // The entry names the room by its cache key and the version held by its timestamp. The first
    // refresh finds that version current; after the host's round the same entry is out of date, so
    // the whole room comes with the new round last in its log.
    known.cacheKey = created->id;
    known.cacheTimestamp = hosts.rooms[0]->cacheTimestamp;
    EXPECT_EQ(Refresh(host, {known}).rooms[0]->status, "CACHE_OK");
    Invoke(host, created->id, {Round(0, "FIRST")});
    const auto changed = Refresh(host, {known});
    EXPECT_EQ(changed.rooms[0]->status, "OK");
    EXPECT_EQ(Commands(*changed.rooms[0]).last(), SubmitRound);
}

TEST_F(Rooms, RetriedMovesAnswerOkAndLogNothing)
{
    TestClient host = NewPlayer(server, "host"), guest = NewPlayer(server, "guest");
    const QString id = Friendly(host, guest)->id;
    // Join and first round travel in one request, so the retry repeats both. The log must still
    // hold four commands, not six.
    const QList<EngineCommand> join{Wire(CreateJoinCommand(TestPlayer{"g"})), Round(0, "GUEST")};
    ASSERT_TRUE(Move<RequestMultiplayerJoinRoom>(guest, id, join));
    const auto again = Move<RequestMultiplayerJoinRoom>(guest, id, join);
    ASSERT_TRUE(again);
    EXPECT_EQ(Commands(*again), (QStringList{JoinGame, InviteToGame, JoinGame, SubmitRound}));

    // Both players have now played round 0, so round 1 is open. Sending the host's round 0 again
    // must answer with index 1 and not advance to 2.
    ASSERT_TRUE(Invoke(host, id, {Round(0, "HOST")}));
    EXPECT_EQ(RoundState(*Invoke(host, id, {Round(0, "HOST")})).CurrentRoundIndex, 1);
    // The same index with other words is another round, and that round is no longer open.
    EXPECT_FALSE(Invoke(host, id, {Round(0, "OTHER")}));
    // Round 1 is the open one, so index 2 skips ahead and is refused.
    EXPECT_FALSE(Invoke(host, id, {Round(2, "AHEAD")}));

    // The first resignation already finishes the room. The second still gets an answer, but Resign
    // stands in the log once.
    const QList<EngineCommand> resign{Wire(ResignCommand())};
    ASSERT_TRUE(Invoke(guest, id, resign));
    const auto resigned = Invoke(guest, id, resign);
    ASSERT_TRUE(resigned);
    EXPECT_EQ(resigned->roomStatus, FinishedStatus);
    EXPECT_EQ(Commands(*resigned).count(Resign), 1);

    // Finished: the end state is still taken, a round is not; a leave may come twice.
    EXPECT_TRUE(Invoke(host, id, {Wire(SetPlayerEndState({{"HasCollectedRewards", "1"}}))}));
    // Index 1 would be the next round by number; it is refused because the room is finished.
    EXPECT_FALSE(Invoke(host, id, {Round(1, "LATE")}));
    EXPECT_TRUE(Move<RequestMultiplayerLeaveRoom>(host, id, {}));
    EXPECT_TRUE(Move<RequestMultiplayerLeaveRoom>(host, id, {}));
    EXPECT_TRUE(Refresh(host).rooms.isEmpty());
}

TEST_F(Rooms, RefusesOutsidersServerCommandsAndUnreadablePayloads)
{
    TestClient host = NewPlayer(server, "host"), guest = NewPlayer(server, "guest"), other = NewPlayer(server, "x");
    // The guest is left merely invited on purpose: the table below needs somebody who is invited
    // but has not joined.
    const QString id = Friendly(host, guest)->id;
    EngineCommand timeout;
    timeout.command = TimeoutRoundPlayer;
    // This and the next two commands start from a valid round and spoil one payload, so the
    // refusal comes from that payload and not from the index or the player.
    EngineCommand noBase64 = Round(0, "AT");
    noBase64.bytePayload = "not base64!";
    EngineCommand noObject = Round(0, "AT");
    noObject.dictionaryPayload = "[1,2]";
    EngineCommand noIndex = Round(0, "AT");
    noIndex.dictionaryPayload = R"({"score":3})";
    // The Base64 is valid and so is the JSON inside; only the value is wrong, a list where a text
    // belongs.
    EngineCommand badState = Wire(SetPlayerEndState({}));
    badState.bytePayload = QString::fromLatin1(QByteArray("{\"a\":[1]}").toBase64());
    EngineCommand unknown;
    unknown.command = "win_at_once";
    const struct {
        const char* what;
        TestClient* who;
        EngineCommand command;
    } cases[] = {
        {"a stranger's round", &other, Round(0, "AT")},
        {"an invitee's round before joining", &guest, Round(0, "AT")},
        {"a server command", &host, timeout},
        {"the end of an event", &host,
         [] {
             EngineCommand end;
             end.command = EndEvent;
             return end;
         }()},
        {"a byte payload that is no Base64", &host, noBase64},
        {"a dictionary payload that is no object", &host, noObject},
        {"a round without index", &host, noIndex},
        {"an end state that is no map of texts", &host, badState},
        {"an unknown command", &host, unknown},
    };
    for (const auto& refused : cases)
        EXPECT_FALSE(Invoke(*refused.who, id, {refused.command})) << refused.what;
    // Nine refused commands later the log is still that of the new room, so none of them was
    // stored before being refused.
    EXPECT_EQ(Commands(*Refresh(host).rooms[0]), (QStringList{JoinGame, InviteToGame}));
    EXPECT_FALSE(Matchmake(host, "no_such_matchmaker", {}));
    EXPECT_FALSE(Move<RequestMultiplayerJoinRoom>(other, id, {Wire(CreateJoinCommand(TestPlayer{}))}));

    // A player who blocked the inviter is not invited.
    host.Send("user/blockUser", Format(R"({{"user":{{"userId":{0}}}}})", other.userId).toUtf8());
    // Now each has blocked the other. The error expected below speaks of the invitee's block on
    // the inviter.
    other.Send("user/blockUser", Format(R"({{"user":{{"userId":{0}}}}})", host.userId).toUtf8());
    EXPECT_FALSE(Friendly(host, other));
    EXPECT_EQ(host.lastError->ServerMessage, "invitees_blocked_inviter");
}

TEST_F(Rooms, RoundsTimeOutAfterThreeDays)
{
    TestClient host = NewPlayer(server, "host"), guest = NewPlayer(server, "guest");
    const QString id = Friendly(host, guest)->id;
    Move<RequestMultiplayerJoinRoom>(guest, id, {Wire(CreateJoinCommand(TestPlayer{})), Round(0, "GO")});
    const auto played = Invoke(host, id, {Round(0, "HI")});
    // Three days are 259,200,000 ms. The exact comparison needs a clock that stands still between
    // the move and this line.
    EXPECT_EQ(RoundState(*played).TimeoutAt, Clock::UnixMilliseconds() + 3LL * 24 * 3600 * 1000);
    // With the host's round 1 in, only the guest's is missing, so the timeout has to name the
    // guest.
    Invoke(host, id, {Round(1, "HI")});

    // Goes to 2 days, 23 hours and 59 minutes, where the room still runs; the next shift goes to 3
    // days and 1 minute. A refresh, with no move, is enough to see the room finished.
    Clock::Shift(TimeSpan::FromDays(3) - TimeSpan::FromMinutes(1));
    EXPECT_NE(Refresh(host).rooms[0]->roomStatus, FinishedStatus);
    Clock::Shift(TimeSpan::FromMinutes(2));
    const auto room = Refresh(guest).rooms[0];
    EXPECT_EQ(room->roomStatus, FinishedStatus);
    const auto last = StateOf(*room)->CommandInvocationStack()->GetLastInvocation();
    EXPECT_EQ(last->Command(), TimeoutRoundPlayer);
    // No player sent the timeout, so its invoker is -1 and the player who ran out of time is named
    // in the payload instead.
    EXPECT_EQ(last->InvokerUserId(), -1);
    EXPECT_EQ(last->GenericPayload()->GetPayload<TimeoutRoundPlayerDictionaryPayload>()->UserId, guest.userId);
}

TEST_F(Rooms, EachTemplatePlaysTheRowsOfItsBoard)
{
    TestClient player = NewPlayer(server, "player");
    const struct {
        const char* roomTemplate;
        int rounds;
    } boards[] = {{"recorded_game", 5},
                  {"recorded_game_triple_play", 3},
                  {"recorded_game_foursome_short", 4},
                  {"recorded_game_super_high_fives", 5},
                  {"event_recorded_game", 5}};
    for (const auto& board : boards) {
        const auto room = Recorded(player, board.roomTemplate);
        ASSERT_TRUE(room) << board.roomTemplate;
        EXPECT_EQ(StateOf(*room)->GameMetadata()->ServerParameters()->Get("maxRounds"), QString::number(board.rounds))
            << board.roomTemplate;
        // The player is the only participant; the opponent of a recorded game does not count as
        // one.
        EXPECT_EQ(room->participants.size(), 1);
    }
    EXPECT_FALSE(Recorded(player, "pvp_direct_challenge"));

    // A triple play against the bot is over after its three rounds; resigning a bot room may come before the join.
    const auto triple = Recorded(player, "recorded_game_triple_play");
    // Rounds go up one at a time from 0, so the third and last round of a triple play has index 2.
    Move<RequestMultiplayerJoinRoom>(player, triple->id, {Wire(CreateJoinCommand(TestPlayer{})), Round(0, "AT")});
    Invoke(player, triple->id, {Round(1, "BE")});
    EXPECT_EQ(Invoke(player, triple->id, {Round(2, "CAT")})->roomStatus, FinishedStatus);
    // The last round sent again with its quality logs nothing more.
    const auto recorded = Recorded(player, "recorded_game_triple_play");
    Move<RequestMultiplayerJoinRoom>(player, recorded->id, {Wire(CreateJoinCommand(TestPlayer{})), Round(0, "AT")});
    Invoke(player, recorded->id, {Round(1, "BE")});
    // The quality stands before the last round in the same request, because that round ends the
    // game. Sent again to the finished room, the pair must still leave five log entries, not
    // seven.
    const QList<EngineCommand> last{Wire(CreateSubmitGameQualityCommand(70)), Round(2, "CAT")};
    ASSERT_TRUE(Invoke(player, recorded->id, last));
    EXPECT_EQ(Commands(*Invoke(player, recorded->id, last)),
              (QStringList{JoinGame, SubmitRound, SubmitRound, SubmitQuality, SubmitRound}));

    const auto quit = Recorded(player, "recorded_game");
    EXPECT_EQ(Invoke(player, quit->id, {Wire(ResignCommand())})->roomStatus, FinishedStatus);
}

// Follows one leaderboard from its first entrant until it is full, and then past the end of its
// event.
TEST_F(Rooms, LeaderboardsOfEveryEventLengthFillInOrder)
{
    // Every length the schedule knows has a leaderboard of its own.
    QStringList ids = RoomTemplates::LeaderboardIds();
    // Equal counts before and after removing duplicates mean one distinct id for each length.
    EXPECT_EQ(ids.size(), EnumValues<EventLength>().size());
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), EnumValues<EventLength>().size());
    EXPECT_TRUE(ids.contains("half_day_event"));

    const auto entrant = [](qint64 score) {
        auto command = Wire(MultiplayerEventCommands::CreatePlayerUpdateCommand(TestPlayer{QString::number(score)}));
        return command;
    };
    // The room takes as many as the event says (30), whatever size the request names.
    const QList<KeyValue> parameters{{"eventId", "HalfDayDailyTally;en"}, {"maxParticipants", "2"}};
    TestClient a = NewPlayer(server, "a"), b = NewPlayer(server, "b"), c = NewPlayer(server, "c");
    const auto first = Matchmake(a, "half_day_event", parameters, {entrant(1)});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameType, MultiplayerEventCommands::GameTypeName);
    const auto times = StateOf(*first)->GenericState()->GetPayload<EventDictionaryState>();
    // 10 March, 12:00, is within the occurrence that ends at the next midnight.
    EXPECT_EQ(times->WillEndEventAtUtc, DateTime(2027, 3, 11, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
    EXPECT_EQ(times->StartedEventAtUtc, DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
    EXPECT_EQ(Matchmake(b, "half_day_event", parameters, {entrant(2)})->id, first->id);
    // The entrants a and b plus numbers 3 to 30 make exactly 30, so c is the thirty-first and must
    // get another room.
    for (int more = 3; more <= 30; ++more) {
        TestClient entrantOf = NewPlayer(server, Format("more-{0}", more));
        EXPECT_EQ(Matchmake(entrantOf, "half_day_event", {{"eventId", "HalfDayDailyTally;en"}}, {entrant(more)})->id,
                  first->id);
    }
    const auto second = Matchmake(c, "half_day_event", parameters, {entrant(3)});
    EXPECT_NE(second->id, first->id) << "a full room is not filled further";
    // Somebody already in the full room comes back to it, so membership counts before free places.
    EXPECT_EQ(Matchmake(a, "half_day_event", parameters, {entrant(4)})->id, first->id);
    EXPECT_FALSE(
        Matchmake(a, "half_day_event", {{"eventId", "HalfDayNoSuchEvent;en"}, {"maxParticipants", "2"}}, {entrant(1)}));
    EXPECT_FALSE(Invoke(a, first->id, {Round(0, "AT")})) << "no rounds in a leaderboard";

    // At midnight the occurrence ends; the next one has rooms of its own, and the ended room takes claims.
    Clock::Shift(TimeSpan::FromHours(12));
    // Twelve hours from noon reach midnight. The log then holds EndEvent alone: the updates of the
    // 30 entrants, and the one sent here, are not listed in it.
    const auto ended = Invoke(b, first->id, {entrant(5)});
    ASSERT_TRUE(ended);
    EXPECT_EQ(Commands(*ended), (QStringList{EndEvent}));
    const auto next = Matchmake(a, "half_day_event", parameters, {entrant(6)});
    EXPECT_NE(next->id, first->id);
    // The second room had places left, yet it belongs to the ended occurrence and must not take
    // entrants of the next.
    EXPECT_NE(next->id, second->id);
}
