/*
 * Exercises the multiplayer adapters against an in-process fake server, checking both the request
 * JSON they send and the typed rooms they hand back. The fixture logs a client in, then wraps the
 * server handler so later requests are kept before being answered. A test calls a backend, pumps
 * the client so that replies reach the callbacks, and then inspects the last request, the server's
 * room or the callback's result. One test skips the requests and builds rooms straight from server
 * records.
 */
#include "Clients.h"
#include "engine/core/Services.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "multiplayer/RoomFromBrisolConnector.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "multiplayer/adapter/MvGameContext.h"

namespace {

// The tileback is a plain field, so a test can change it between a call and its reply.
class Equipped : public MvGameContext {
public:
    QString tileback = "sunset";
    QString CurrentTileback() const override { return tileback; }
};

class Adapter : public ::testing::Test {
protected:
    Adapter()
    {
        Services::Provide<MvGameContext>(context);
        alice.Login();
        // The copy must be taken before the handler is replaced: calling transport.server from
        // inside the wrapper would recurse into itself. Requests answered before this point are
        // not in posts.
        const auto serve = transport.server;
        transport.server = [this, serve](const Posted& posted) {
            posts.append(posted);
            return serve(posted);
        };
    }

    // Flattens the key/value pairs of the last request into a map that keeps their order, so
    // comparisons also pin the order sent. At least one request must have been recorded, and it
    // must carry one of the two parameter objects.
    OrderedMap<QString, QString> LastClientParameters() const
    {
        OrderedMap<QString, QString> parameters;
        const Posted& last = posts.last();
        const Json* init = json::Find(*last.payload, "initEngineParameters");
        const Json* matchmaker = json::Find(*last.payload, "matchmakerParameters");
        json::ForEachElement(*json::Find(init ? *init : *matchmaker, "clientParameters"), [&](const Json& pair) {
            parameters.insert(json::AsText(*json::Find(pair, "key")), json::AsText(*json::Find(pair, "value")));
        });
        return parameters;
    }

    std::shared_ptr<Equipped> context = std::make_shared<Equipped>();
    FakeServer transport;
    // Built on transport, so it has to stay declared after it; the same goes for alice.
    RoomServer server{transport};
    Client alice{transport, 42};
    QList<Posted> posts;
};

// Callers pass two different scores so that a check can tell which one was used.
MvRound Played(int score, int withBonuses)
{
    MvRound round;
    round.PlayedWord = "QUIZ";
    round.Row = 1;
    round.Score = score;
    round.ScoreWithMatchBonuses = withBonuses;
    round.DrawnTileCount = 7;
    return round;
}

} // namespace

TEST_F(Adapter, GamesCarryTheGamesParametersAndScores)
{
    MvBackend backend(*alice.methods, alice.pushes, 30.0f);
    EXPECT_EQ(MvBackend::getInstance(), &backend);
    std::shared_ptr<MvRoom> room;
    backend.CreateNewFriendGame("en", "1.0.0", std::make_shared<UserIdParticipant>(43), 77, 42, "HomeScreen",
                                [&](const BrisolResult<std::shared_ptr<MvRoom>>& result) {
                                    ASSERT_FALSE(result.HasError());
                                    room = result.Result();
                                });
    context->tileback = "later"; // the record was made at the call
    Pump({&alice}, 6);
    // The ASSERT in the callback only leaves the lambda, so the room is checked again here before
    // it is dereferenced.
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(LastClientParameters().keys(), (QList<QString>{"minVersion", "seed", "language", "rankingNamespace",
                                                             "challengerUserId", "challengeType"}));
    EXPECT_EQ(room->GetMyPlayerPayload()->TileBack, "sunset");
    // User 43 has no client here and never joins, so the new room still counts as unmatched.
    EXPECT_EQ(backend.GetAllCurrentUnmatchedRooms().size(), 1);

    room->PlayRound(Played(20, 35));
    Pump({&alice}, 6);
    const auto submitted = (*server.rooms.find(room->Id()))->log.last();
    // The generic payload's Score takes the value with bonuses, 35, while the round's own JSON
    // keeps both 20 and 35.
    EXPECT_EQ(submitted->GenericPayload()->GetPayload<SubmitRoundDictionaryPayload>()->Score, 35);
    EXPECT_EQ(submitted->Payload()->GetByteArray(),
              R"({"PlayedWord":"QUIZ","Row":1,"Score":20,"ScoreWithMatchBonuses":35,"DrawnTileCount":7})");

    backend.StartSimpleTwoPlayerMatchmaking("de", "1.0.0", 5, 42, -100, {});
    Pump({&alice}, 6);
    // The language "de" also serves as ranking namespace and pool id, and numbers travel as text:
    // seed 5 becomes "5".
    EXPECT_EQ(LastClientParameters(), (OrderedMap<QString, QString>{{"minVersion", "1.0.0"},
                                                                    {"seed", "5"},
                                                                    {"language", "de"},
                                                                    {"rankingNamespace", "de"},
                                                                    {"rankingTemplateName", "classic_pvp"},
                                                                    {"rankingMatchingOffset", "-100"},
                                                                    {"challengerUserId", "42"},
                                                                    {"poolId", "de"}}));

    // Without a "DifficultySettings" the quality may deviate by 50.
    backend.FindEventRecordedGame("sv", 410, MVEventType::Showdown, {});
    Pump({&alice}, 6);
    EXPECT_EQ(json::AsText(*json::Find(*posts.last().payload, "matchmakerTemplateName")),
              "event_bucketed_quality_matchmaker");
    // The quality value is itself JSON packed into a string; the 410 passed in becomes
    // desiredQuality.
    EXPECT_EQ(LastClientParameters(),
              (OrderedMap<QString, QString>{{"EventType", "Showdown"},
                                            {"namespace", "sv"},
                                            {"roomTemplateNames", "event_recorded_game"},
                                            {"quality", R"({"desiredQuality":410,"maxQualityDeviation":50})"}}));
}

TEST_F(Adapter, OnlyAResignOrTimeoutCountsAsAnEarlyFinish)
{
    ServerRoom& room = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    room.participants = {42, 43};
    room.Apply({}, 42);
    // Builds a new room from the server's current record on each call, so every check sees the
    // changes made just before it.
    const auto typed = [&] {
        return std::make_shared<MvRoom>(*alice.methods, std::make_shared<RoomFromBrisolConnector>(*room.Record()));
    };
    auto join = std::make_shared<CommonCommandInvocation>();
    join->command = "join_game";
    join->invokerUserId = 43;
    room.log.append(join);
    room.status = "finished";
    EXPECT_FALSE(typed()->MatchFinishedViaResignOrTimeout()); // every round played
    auto resign = std::make_shared<CommonCommandInvocation>();
    resign->command = "resign";
    resign->invokerUserId = 43;
    room.log.append(resign);
    EXPECT_TRUE(typed()->MatchFinishedViaResignOrTimeout());
    // The resign is still in the log and the status is still finished; the missing second
    // participant alone turns the answer to false.
    room.participants = {42};
    EXPECT_FALSE(typed()->MatchFinishedViaResignOrTimeout()); // declined
}

TEST_F(Adapter, LeaderboardsArePeekedAndJoinedByTheirEvent)
{
    {
        // Must run before a backend is constructed in this test, as the instance has to be null.
        CapturedLog log;
        EXPECT_EQ(MvEventBackend::getInstance(), nullptr);
        EXPECT_TRUE(log.Contains("MVEventBackend is null"));
    }
    MvEventBackend backend(*alice.methods);
    LeaderboardEventConfiguration config;
    config.EventName = "Cup";
    config.MaxPeopleInLeaderboard = 50;
    int peeked = 0;
    // Peeking at a board nobody has joined still runs the callback, with a null room. The counter
    // proves it ran, since an expectation inside an uncalled lambda would pass unnoticed.
    backend.PeekLeaderboard("weekly_cup", config, [&](const std::shared_ptr<MvEventRoom>& room) {
        EXPECT_EQ(room, nullptr);
        ++peeked;
    });
    Pump({&alice}, 6);
    EXPECT_EQ(peeked, 1);
    EXPECT_EQ(json::AsText(*json::Find(*posts.last().payload, "matchmakerTemplateName")), "weekly_cup");
    const QString eventId = config.GetIDForMultiplayerRoom();
    EXPECT_TRUE(eventId.endsWith("Cup;en")) << eventId.toStdString();

    int joined = 0;
    MvEventPlayerState entry{12, true, DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc)};
    EXPECT_EQ(ToJson(entry), R"({"Score":12,"ClaimedRewards":true,"ClaimTime":"2027-03-10T12:00:00Z"})");
    backend.JoinLeaderboard("weekly_cup", config, entry, [&](const std::shared_ptr<MvEventRoom>& room) {
        ASSERT_NE(room, nullptr);
        // The claim time has gone to the server and back, and is looked up by alice's user id.
        EXPECT_EQ(room->GetAllPlayerStates().value(42).ClaimTime, entry.ClaimTime);
        ++joined;
    });
    Pump({&alice}, 6);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(LastClientParameters(), (OrderedMap<QString, QString>{{"eventId", eventId}, {"maxParticipants", "50"}}));

    // A failed join is only logged.
    transport.server = [](const Posted& posted) {
        // This handler also replaces the recording wrapper, so posts stops growing from here on.
        return FakeServer::Reply(posted, R"({"message":"internal error"})", 500);
    };
    CapturedLog log;
    backend.JoinLeaderboard("weekly_cup", config, entry, [&](const std::shared_ptr<MvEventRoom>&) { ++joined; });
    Pump({&alice}, 6);
    // The count stays at 1 because a failed join never calls back, unlike a peek that finds
    // nothing.
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(log.Contains("JOINED EVENT has error"));
    StandardEventConfiguration other;
    // Another configuration type is rejected by the call itself, so no pump is needed.
    EXPECT_THROW(backend.JoinLeaderboard("weekly_cup", other, entry, [](const auto&) {}), Exception);
}
