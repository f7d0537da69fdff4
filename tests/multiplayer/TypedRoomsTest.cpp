/*
 * Checks the typed rooms and backends that a game builds on: statuses, rankings, invitations and
 * event leaderboards. Many checks edit a ServerRoom by hand and wrap a fresh record of it, because
 * a typed room shows the state at the time its record was made. The backend and joining tests go
 * through the fake transport instead, where results are looked at after Pump has run.
 */
#include "Clients.h"
#include "multiplayer/RoomFromBrisolConnector.h"

namespace {

// Entries made here are put straight into a log, so no rules run and neither round nor status
// changes by itself. A given request shares its payload objects with the entry.
std::shared_ptr<CommonCommandInvocation> Invocation(const QString& command, qint64 user,
                                                    const std::shared_ptr<IEngineCommandRequest>& from = nullptr)
{
    auto invocation = std::make_shared<CommonCommandInvocation>();
    invocation->command = command;
    invocation->invokerUserId = user;
    if (from) {
        invocation->genericPayload = from->GenericPayload();
        invocation->payload = from->Payload();
    }
    return invocation;
}

std::shared_ptr<CommonCommandInvocation> Timeout(qint64 user)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(RoundBasedCommands::TimeoutRoundPlayer);
    request->GenericPayload()->SetPayload(TimeoutRoundPlayerDictionaryPayload{1, user});
    // The sender is -1, so the timed-out player can be told only from the payload.
    return Invocation(RoundBasedCommands::TimeoutRoundPlayer, -1, request);
}

class TypedRooms : public ::testing::Test {
protected:
    TypedRooms() { alice.Login(); }

    std::shared_ptr<TestRoom> Typed(ServerRoom& room)
    {
        return std::make_shared<TestRoom>(*alice.methods, std::make_shared<RoomFromBrisolConnector>(*room.Record()));
    }
    ServerRoom& LiveRoom()
    {
        ServerRoom& room = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
        room.participants = {42, 43};
        room.log = {Invocation("join_game", 42), Invocation("join_game", 43)};
        return room;
    }

    // Declared first because the server and the client both take a reference to it; members are
    // built in this order and destroyed in reverse.
    FakeServer transport;
    RoomServer server{transport};
    Client alice{transport, 42};
};

} // namespace

TEST_F(TypedRooms, StatusesFollowTheRoomAndItsLog)
{
    ServerRoom& room = LiveRoom();
    // With round 2 current and rounds 0 and 1 played, 42 is next to move; once round 2 is logged
    // as well, 43 is waited for.
    room.dictionaryState->SetPayload(RoundBasedDictionaryState{0, 2});
    for (int round = 0; round < 2; ++round)
        room.log.append(
            Invocation("submit_round", 42, RoundBasedCommands::CreateSubmitRoundCommand(round, 1, Word("a", 1))));
    EXPECT_EQ(Typed(room)->GetStatus(), RoundStatus::NextRoundPlayable);
    room.log.append(Invocation("submit_round", 42, RoundBasedCommands::CreateSubmitRoundCommand(2, 1, Word("b", 1))));
    EXPECT_EQ(Typed(room)->GetStatus(), RoundStatus::WaitingForOpponent);
    EXPECT_EQ(Typed(room)->GetMyRounds()[2].RoundPayload.PlayedWord, "b");

    // Resigned and then timed out is timed out; the newest of the two decides.
    room.log.append(Invocation("resign", 43));
    EXPECT_EQ(Typed(room)->GetOpponentPlayerStatus(), PlayerStatus::Resigned);
    room.log.append(Timeout(43));
    EXPECT_EQ(Typed(room)->GetOpponentPlayerStatus(), PlayerStatus::TimedOut);
    room.log.append(Invocation("resign", 43));
    EXPECT_EQ(Typed(room)->GetOpponentPlayerStatus(), PlayerStatus::Resigned);
    EXPECT_EQ(Typed(room)->GetMyPlayerStatus(), PlayerStatus::Active);

    room.status = "finished";
    EXPECT_EQ(Typed(room)->GetStatus(), RoundStatus::Finished);
    // A finished room has no deadline to give and throws.
    EXPECT_THROW(Typed(room)->GetTimeoutTime(), Exception);
    // A finished live room with one participant counts as declined. The same room as a recorded
    // game reads as finished.
    room.participants = {42};
    EXPECT_EQ(Typed(room)->GetStatus(), RoundStatus::Declined);
    Typed(room)->PlayRound(Word("c", 1)); // a declined room lets moves through
    room.gameType = RoundBasedCommands::RecordedRoundBasedGameType;
    EXPECT_EQ(Typed(room)->GetStatus(), RoundStatus::Finished);

    // Being a participant is not enough for a status: 43 has no join in the log and gives None.
    // Nor does 43 stand in the way of AllPlayersTimedOut, which holds with 42 alone timed out.
    ServerRoom& invited = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    invited.participants = {42, 43};
    invited.log = {Invocation("join_game", 42), Timeout(42)};
    EXPECT_EQ(Typed(invited)->GetPlayerStatus(43), PlayerStatus::None);
    EXPECT_TRUE(Typed(invited)->AllPlayersTimedOut());
    EXPECT_THROW(Typed(invited)->LeaveRoom(), Exception);
}

TEST_F(TypedRooms, EndStatesRankingsAndClientParameters)
{
    ServerRoom& room = LiveRoom();
    // The value "false" does not switch this off. The bot room reports no opponent, and no
    // rankings for one, although 43 takes part.
    room.metadata->clientParameters =
        std::make_shared<DictionaryParameters>(OrderedMap<QString, QString>{{"isClientBotRoom", "false"}});
    EXPECT_TRUE(Typed(room)->IsClientBotRoom());
    EXPECT_EQ(Typed(room)->GetOpponent(), nullptr);
    EXPECT_TRUE(Typed(room)->GetOpponentUpdatedRankings().isEmpty());
    EXPECT_TRUE(Typed(room)->GetMyEndState().isEmpty());

    room.log.append(
        Invocation("set_player_end_state", 42, RoundBasedCommands::SetPlayerEndState({{"A", "1"}, {"B", "2"}})));
    // The newest end state replaces the older one whole; A and B are not merged in.
    room.log.append(
        Invocation("set_player_end_state", 42, RoundBasedCommands::SetPlayerEndState({{"HasCollectedRewards", "1"}})));
    EXPECT_EQ(Typed(room)->GetMyEndState(), (OrderedMap<QString, QString>{{"HasCollectedRewards", "1"}}));

    auto rankings = std::make_shared<CommonEngineCommandRequest>(RoundBasedCommands::RankingUpdates);
    RankingUpdatePayload payload;
    // Only the first entry matches both the id 42 and the type user; the clan entry shares just
    // the id, the last one just the type.
    payload.UpdatedRankings = {RankingUpdate{.ownerId = "42", .ownerType = "user", .ratingAfter = 1510},
                               RankingUpdate{.ownerId = "42", .ownerType = "clan"},
                               RankingUpdate{.ownerId = "43", .ownerType = "user"}};
    rankings->GenericPayload()->SetPayload(payload);
    room.log.append(Invocation("ranking_updates", -1, rankings));
    const auto mine = Typed(room)->GetMyUpdatedRankings();
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].ratingAfter, 1510);
}

TEST_F(TypedRooms, DecliningSendsOnlyWhatIsLeftToDecline)
{
    ServerRoom& room = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    // 42 has already declined 43's invitation, so there is nothing to send: the callback runs
    // before Pump, without an error, and no path is noted.
    room.participants = {43};
    room.log = {Invocation("join_game", 43),
                Invocation("invite_to_game", 43, RoundBasedCommands::CreateInviteCommand({42})),
                Invocation("decline_game", 42, RoundBasedCommands::CreateDeclineCommand(43))};
    int answered = 0;
    Typed(room)->DeclineInvite([&](const BrisolResult<std::shared_ptr<TestRoom>>& result) {
        EXPECT_FALSE(result.HasError());
        ++answered;
    });
    EXPECT_EQ(answered, 1);
    Pump({&alice});
    EXPECT_TRUE(server.paths.isEmpty());

    // This second invitation, from 44, is still open, so now one request goes out.
    room.log.append(Invocation("invite_to_game", 44, RoundBasedCommands::CreateInviteCommand({42})));
    Typed(room)->DeclineInvite();
    Pump({&alice});
    EXPECT_EQ(server.paths, QStringList{"multiplayer/declineRoomInvite"});
    EXPECT_FALSE(Typed(room)->Equals(Typed(server.NewRoom("round_based")).get()));
}

TEST_F(TypedRooms, ABackendListsRoundBasedRoomsOnce)
{
    TestBackend& backend = alice.Backend();
    Pump({&alice}, 6);
    EXPECT_TRUE(backend.GetAllCurrentRooms().isEmpty());
    EXPECT_EQ(backend.GetRoom("room-1"), nullptr);

    // The refresh reports this room twice, as a room of 42 and as an invitation sent to 43, yet
    // the current rooms list it once.
    ServerRoom& invited = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    invited.participants = {42};
    invited.log = {Invocation("join_game", 42),
                   Invocation("invite_to_game", 42, RoundBasedCommands::CreateInviteCommand({43}))};
    // Finished with one participant and no invitation in its log, so it is not listed. The event
    // room after it is left out as well, since it is not a round-based game.
    ServerRoom& declined = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    declined.participants = {42};
    declined.status = "finished";
    ServerRoom& event = server.NewRoom(MultiplayerEventCommands::GameTypeName);
    event.participants = {42};
    const auto ids = [](const QList<std::shared_ptr<TestRoom>>& rooms) {
        QStringList found;
        for (const auto& room : rooms)
            found.append(room->Id());
        return found;
    };

    backend.Refresh();
    Pump({&alice}, 6);
    EXPECT_EQ(ids(backend.GetAllSentInvites()), QStringList{invited.id});
    EXPECT_EQ(ids(backend.GetAllCurrentRooms()), QStringList{invited.id});
    EXPECT_EQ(backend.GetRoom(declined.id), nullptr);
    EXPECT_EQ(backend.GetRoom(event.id), nullptr);
    EXPECT_NE(backend.GetRoom(invited.id), backend.GetRoom(invited.id)); // new typed rooms on every call
    EXPECT_TRUE(backend.GetRoom(invited.id)->Equals(backend.GetRoom(invited.id).get()));

    // A sent invitation is listed even once it is declined.
    invited.status = "finished";
    // The status was changed directly, without Apply. If the version stayed the same, the refresh
    // would answer CACHE_OK and the client would keep the active room.
    ++invited.version;
    backend.Refresh();
    Pump({&alice}, 6);
    EXPECT_EQ(ids(backend.GetAllCurrentRooms()), QStringList{invited.id});
    EXPECT_EQ(backend.GetRoom(invited.id)->GetStatus(), RoundStatus::Declined);
}

TEST(EventRooms, AnUnreadableEntrantIsLeftOutOfTheLeaderboard)
{
    FakeServer transport;
    RoomServer server(transport);
    Client alice(transport, 42);
    ServerRoom& room = server.NewRoom(MultiplayerEventCommands::GameTypeName);
    room.participants = {42, 43, 44};
    // The first value is the end time, as the check on GetEndTime shows.
    room.dictionaryState->SetPayload(EventDictionaryState{2000, 3000, 1000});
    room.metadata->clientParameters =
        std::make_shared<DictionaryParameters>(OrderedMap<QString, QString>{{"eventId", "Week;Cup;1"}});
    room.MutableParticipantState(42).SetByteArray(R"({"Score":12,"ClaimedRewards":false})");
    room.MutableParticipantState(43).SetByteArray("{broken");
    room.MutableParticipantState(44).SetByteArray(R"({"Score":7})");
    room.MutableParticipantState(45).SetByteArray(R"({"Score":1})"); // not among the participants

    TestEventRoom typed(*alice.methods, std::make_shared<RoomFromBrisolConnector>(*room.Record()));
    // Set up before the states are asked for, so that the report about user 43 is caught.
    CapturedLog log;
    // A state is enough to be listed here, so 45 appears. The leaderboard needs both a readable
    // state and a participant, which drops 45 as well as 43.
    EXPECT_EQ(typed.GetAllPlayerStates().keys(), (QList<qint64>{42, 44, 45}));
    QList<qint64> shown;
    for (const auto& entrant : typed.GetAllParticipants())
        shown.append(entrant.RoomParticipant->UserId());
    EXPECT_EQ(shown, (QList<qint64>{42, 44}));
    EXPECT_TRUE(log.Contains("The event state of user 43"));
    EXPECT_EQ(typed.GetEventId(), "Week;Cup;1");
    EXPECT_EQ(typed.GetEndTime(), DateTime::FromUnixMilliseconds(2000).ToLocalTime());

    EXPECT_EQ(typed.GetStatus(), EventStatus::Ongoing);
    // The log holds pointers to the interface, so the entry is cast back to set its command. The
    // older typed room keeps its snapshot; the new status is seen through a new record.
    room.log.append(std::make_shared<CommonCommandInvocation>());
    std::static_pointer_cast<CommonCommandInvocation>(room.log.last())->command = "end_event";
    EXPECT_EQ(TestEventRoom(*alice.methods, std::make_shared<RoomFromBrisolConnector>(*room.Record())).GetStatus(),
              EventStatus::Ended);
    room.status = "finished";
    // The finished status outranks the end_event in the log. The room still equals the first typed
    // one and has the same hash, so a change of status does not change its identity.
    TestEventRoom finished(*alice.methods, std::make_shared<RoomFromBrisolConnector>(*room.Record()));
    EXPECT_EQ(finished.GetStatus(), EventStatus::Finished);
    EXPECT_TRUE(finished.Equals(&typed));
    EXPECT_EQ(finished.GetHashCode(), typed.GetHashCode());
}

TEST(EventRooms, JoiningWritesTheStateAndPeekingFindsNoRoom)
{
    FakeServer transport;
    RoomServer server(transport);
    Client alice(transport, 42);
    alice.Login();
    QList<QList<KeyValue>> parameters;
    // Copied before the handler is replaced: posts other than matchmaking are passed on to it, so
    // later updates reach the same rooms.
    const auto serve = transport.server;
    transport.server = [&](const Posted& posted) -> std::optional<HttpAnswer> {
        if (!posted.url.contains("Matchmaking"))
            return serve(posted);
        const auto request = JsonAs<RequestStartMatchmaking>(*posted.payload);
        parameters.append(request.matchmakerParameters->clientParameters);
        MatchmakingResponse answer;
        // Only a start makes a room. A peek gets an answer without a room id, which has to reach
        // the caller as a null result and not as an error.
        if (posted.url.endsWith("startMatchmaking")) {
            ServerRoom& room = server.NewRoom(MultiplayerEventCommands::GameTypeName);
            room.Apply(request.matchmakerParameters->commands, 42);
            answer.roomId = room.id;
            answer.updatedRooms.append(*room.Record());
        }
        return FakeServer::Reply(posted, ToJson(answer));
    };
    TestEventBackend backend(*alice.methods);
    std::shared_ptr<TestEventRoom> joined;
    backend.CustomJoinMultiplayerEventAndUpdateState("weekly_cup", "Week;Cup;1", 50, TestEntrant{9, false},
                                                     [&](const BrisolResult<std::shared_ptr<TestEventRoom>>& result) {
                                                         ASSERT_FALSE(result.HasError());
                                                         joined = result.Result();
                                                     });
    Pump({&alice});
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GetAllPlayerStates().value(42).Score, 9);
    EXPECT_EQ(parameters[0], (QList<KeyValue>{{"eventId", "Week;Cup;1"}, {"maxParticipants", "50"}}));
    ASSERT_EQ(backend.GetAllEvents().size(), 1);

    // The update shows at once; the server's room replaces it only when asked.
    joined->UpdateMyPlayerState(TestEntrant{15, true}, {}, false);
    // Read before Pump, so this is the client's own prediction; like the server, it puts no event
    // update in the log.
    EXPECT_EQ(joined->GetAllPlayerStates().value(42).Score, 15);
    EXPECT_EQ(joined->GetRoom()->GameState()->CommandInvocationStack()->TotalInvocations(), 0);
    Pump({&alice});
    EXPECT_TRUE(joined->GetAllPlayerStates().value(42).ClaimedRewards);

    int peeked = 0;
    backend.CustomPeekMultiplayerEvent("weekly_cup", "Week;Cup;2",
                                       [&](const BrisolResult<std::shared_ptr<TestEventRoom>>& result) {
                                           ASSERT_FALSE(result.HasError());
                                           EXPECT_EQ(result.Result(), nullptr);
                                           ++peeked;
                                       });
    Pump({&alice});
    EXPECT_EQ(peeked, 1);
    // The peek sends the event id alone, without the limit on participants that joining sends as
    // text.
    EXPECT_EQ(parameters[1], (QList<KeyValue>{{"eventId", "Week;Cup;2"}}));
}
