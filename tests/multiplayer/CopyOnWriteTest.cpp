/*
 * Checks the two layers beneath a client's prediction: rooms that copy only the parts they write,
 * and the handler that turns one view into the next. Server rooms serve as the source, and ViewOf
 * turns them into what a client would see. Many checks compare pointers, because an equal pointer
 * proves sharing and a different one proves a copy. Each handler call returns a new view and
 * leaves the one it was given as it was, so several tests start more than one call from the same
 * view.
 */
#include "RoomServer.h"
#include "multiplayer/AsyncPredictionHandler.h"
#include "multiplayer/RoomFromBrisolConnector.h"
#include "multiplayer/RoundBasedPredictionMultiplayerEngine.h"
#include "support/Testing.h"

namespace {

/// A server room as the client's view of it.
std::shared_ptr<IRoom> ViewOf(const ServerRoom& room)
{
    // Built from a record of the room as it is now. A test that changes the server room afterwards
    // needs a new view to see it.
    return std::make_shared<RoomFromBrisolConnector>(*room.Record());
}

// Carries only a command name and an invoker, enough for tests that count and order log entries
// without reading payloads.
std::shared_ptr<CommonCommandInvocation> Invocation(const QString& command, qint64 user)
{
    auto invocation = std::make_shared<CommonCommandInvocation>();
    invocation->command = command;
    invocation->invokerUserId = user;
    return invocation;
}

QStringList Commands(const ICommandInvocationStack& log, bool fromTheEnd)
{
    QStringList commands;
    const auto walk = fromTheEnd ? log.EnumeratorFromTheEnd() : log.EnumeratorFromTheBeginning();
    // The walk starts before its first entry, so MoveNext has to come before Current; an empty log
    // gives an empty list.
    while (walk->MoveNext())
        commands.append(walk->Current()->Command());
    return commands;
}

class Prediction : public ::testing::Test {
protected:
    Prediction()
    {
        // Engines are registered by name in a static table, and the name passed to NewRoom selects
        // one. Without these lines the handler would have no rules to apply to the rooms below.
        PredictionMultiplayerEngine::RegisterEngine<RoundBasedPredictionMultiplayerEngine>("round_based");
        PredictionMultiplayerEngine::RegisterEngine<MultiplayerEventPredictionMultiplayerEngine>("event_multiplayer");
        ServerRoom& room = server.NewRoom("round_based");
        room.Apply({}, 42);
        auto join = RoundBasedCommands::CreateJoinCommand(RecordingQualityPayload());
        room.log.append(Invocation("join_game", 42));
        room.log.append(Invocation("join_game", 43));
        room.MutableParticipantState(43).SetByteArray(R"({"Score":5})");
    }

    // Inside the fixture's tests this member hides the free function of the same name, which lists
    // a log instead of building requests.
    CommandList Commands(std::initializer_list<std::shared_ptr<IEngineCommandRequest>> requests)
    {
        return ToInvokedCommands(QList<std::shared_ptr<IEngineCommandRequest>>(requests));
    }

    FakeServer transport;
    RoomServer server{transport};
    AsyncPredictionHandler handler;
};

} // namespace

TEST(CopyOnWrite, ACopyWritesOnlyItsOwnParts)
{
    FakeServer transport;
    RoomServer server(transport);
    ServerRoom& serverRoom = server.NewRoom("round_based");
    serverRoom.log.append(Invocation("join_game", 42));
    serverRoom.MutableParticipantState(42).SetByteArray("a");
    const std::shared_ptr<IRoom> source = ViewOf(serverRoom);
    const auto sourceState = source->GameState();

    MutableRoom copy(*source);
    auto& state = *copy.MutableGameState;
    EXPECT_EQ(state.GenericState(), sourceState->GenericState()); // shared until written
    // Asking for the mutable part is what separates the copy from the source: round 4 is written
    // here while the source still reads 0.
    state.MutableGenericState().SetPayload(RoundBasedDictionaryState{1, 4});
    state.MutableState().SetByteArray("new");
    EXPECT_EQ(state.GenericState()->GetPayload<RoundBasedDictionaryState>()->CurrentRoundIndex, 4);
    EXPECT_EQ(sourceState->GenericState()->GetPayload<RoundBasedDictionaryState>()->CurrentRoundIndex, 0);
    EXPECT_TRUE(sourceState->State()->Empty());

    auto participant = state.MutableParticipantStates->GetMutableParticipantState(42);
    // A second request must return the copy already made; a fresh one would lose what was written
    // through the first.
    EXPECT_EQ(state.MutableParticipantStates->GetMutableParticipantState(42), participant);
    participant->MutableState->SetByteArray("b");
    EXPECT_EQ(sourceState->ParticipantStates()->GetParticipantState(42)->State()->GetByteArray(), "a");
    // User 7 has no state in the source, so asking for a mutable one creates it, listed after
    // those that existed.
    state.MutableParticipantStates->GetMutableParticipantState(7);
    QList<qint64> users;
    for (const auto& each : state.ParticipantStates()->GetAllParticipantState())
        users.append(each->UserId());
    EXPECT_EQ(users, (QList<qint64>{42, 7}));

    state.MutableCommandInvocationStack->AddCommandInvocation(Invocation("submit_round", 42));
    MutableRoom copyOfCopy(copy);
    // Logs build on one another: the source holds 1 entry, the copy 2 and the copy of the copy 3.
    // Reading must give the same sequence across those layers from either end, while the source
    // still counts 1.
    copyOfCopy.MutableGameState->MutableCommandInvocationStack->AddCommandInvocation(Invocation("resign", 42));
    const auto& log = *copyOfCopy.GameState()->CommandInvocationStack();
    EXPECT_EQ(log.TotalInvocations(), sourceState->CommandInvocationStack()->TotalInvocations() + 2);
    EXPECT_EQ(log.AvailableInvocations(), 3);
    EXPECT_EQ(log.GetLastInvocation()->Command(), "resign");
    EXPECT_EQ(::Commands(log, true), (QStringList{"resign", "submit_round", "join_game"}));
    EXPECT_EQ(::Commands(log, false), (QStringList{"join_game", "submit_round", "resign"}));
    EXPECT_EQ(sourceState->CommandInvocationStack()->AvailableInvocations(), 1);
}

TEST(CopyOnWrite, AllParticipantsListsEachCurrentPlayerOnce)
{
    MultiplayerRoom record;
    record.gameState = std::make_shared<MultiplayerGameState>();
    record.gameState->json = "{}";
    for (qint64 user : {1, 2})
        record.participants.append(MultiplayerRoomParticipant{.userId = user});
    // User 2 is both current and in the history and is listed once, but the two history entries of
    // user 3 both stay, which gives 1, 2, 3, 3.
    for (qint64 user : {2, 3, 3})
        record.participantHistory.append(MultiplayerRoomParticipant{.userId = user});
    RoomFromBrisolConnector view(record);
    MutableRoom copy(view);
    for (IRoom* room : {static_cast<IRoom*>(&view), static_cast<IRoom*>(&copy)}) {
        QList<qint64> users;
        for (const auto& participant : room->AllParticipants())
            users.append(participant->UserId());
        EXPECT_EQ(users, (QList<qint64>{1, 2, 3, 3}));
        // For user 2 the listed object is the current participant, not the history entry.
        EXPECT_EQ(room->AllParticipants()[1], view.Participants()[1]);
    }
}

TEST(CopyOnWrite, ViewsShareAParsedStateOnlyWhileOneOfThemLives)
{
    FakeServer transport;
    RoomServer server(transport);
    ServerRoom& serverRoom = server.NewRoom("round_based");
    serverRoom.log.append(Invocation("join_game", 42));
    // The count is static and may include states from elsewhere, so the checks below are relative
    // to it.
    const qsizetype before = RoomFromBrisolConnector::SharedStates();
    {
        const auto first = ViewOf(serverRoom);
        const auto state = first->GameState();
        // A refresh makes the next view while the last one still stands, and it finds the parsed state.
        auto again = ViewOf(serverRoom);
        EXPECT_EQ(again->GameState(), state);
        // Every round is a new state; once no view shows the old ones, they are let go.
        for (int round = 0; round < 20; ++round) {
            serverRoom.log.append(Invocation("submit_round", 42));
            again = ViewOf(serverRoom);
            // One join plus round + 1 submissions: 2 entries for round 0 and 21 for round 19. A
            // state shared by mistake would show an older total.
            EXPECT_EQ(again->GameState()->CommandInvocationStack()->TotalInvocations(), round + 2);
        }
        // Twenty-one different states were parsed, but two remain: the one the first view holds
        // and the latest. Replacing the view in each pass released those between.
        EXPECT_EQ(RoomFromBrisolConnector::SharedStates(), before + 2);
        EXPECT_EQ(first->GameState(), state);
    }
    EXPECT_EQ(RoomFromBrisolConnector::SharedStates(), before);
}

TEST_F(Prediction, CommandsAreAppliedToOneCopyWhereverTheRoomStands)
{
    RefreshResult view;
    const auto room = ViewOf(**server.rooms.find("room-1"));
    auto invitee = std::make_shared<RoomParticipant>();
    invitee->userId = 43;
    view.SentInvites.append(SentInvite(room, invitee));
    // The same room stands in the view twice. The handler must copy it once and put that copy in
    // both places, or the two would drift apart.
    view.SentInvites.append(SentInvite(room, invitee));

    const auto predicted = handler.InvokeEngineCommands(
        view, 42,
        {"room-1", Commands({RoundBasedCommands::CreateDoNotRecordCommand(), RoundBasedCommands::ResignCommand()})});
    EXPECT_TRUE(predicted->Rooms.isEmpty());
    ASSERT_EQ(predicted->SentInvites.size(), 2);
    EXPECT_EQ(predicted->SentInvites[0].Room, predicted->SentInvites[1].Room);
    EXPECT_NE(predicted->SentInvites[0].Room, room);
    EXPECT_EQ(view.SentInvites[0].Room, room);                       // the view given is unchanged
    EXPECT_EQ(predicted->SentInvites[0].Room->Status(), "finished"); // 42 resigned, 43 is left alone
    EXPECT_EQ(room->Status(), "active");
    const auto& log = *predicted->SentInvites[0].Room->GameState()->CommandInvocationStack();
    // Positions 0 and 1 are the joins from the fixture, so the two commands follow at 2 and 3 in
    // the order given.
    EXPECT_EQ(log.GetAllAvailableInvocations()[2]->Command(), "do_not_record"); // recorded only
    EXPECT_EQ(log.GetLastInvocation()->Command(), "resign");
    EXPECT_EQ(log.GetLastInvocation()->InvokerUserId(), 42);
    // Equality to the millisecond needs a clock that stands still between the prediction and this
    // check.
    EXPECT_EQ(log.GetLastInvocation()->UtcTimeInMilliSeconds(), Clock::UnixMilliseconds());
    EXPECT_EQ(room->GameState()->CommandInvocationStack()->AvailableInvocations(), 2);

    // An unknown room gives an equal copy.
    const auto unknown =
        handler.InvokeEngineCommands(view, 42, {"room-9", Commands({RoundBasedCommands::ResignCommand()})});
    // Even without a change the caller gets a separate object, so it can treat every result as a
    // new view.
    EXPECT_NE(unknown.get(), &view);
    EXPECT_EQ(unknown->SentInvites.size(), 2);
    EXPECT_FALSE(unknown->Default);
}

TEST_F(Prediction, InvitationsAreJoinedDeclinedAndSentOnce)
{
    RefreshResult view;
    const auto room = ViewOf(**server.rooms.find("room-1"));
    auto inviter = std::make_shared<RoomParticipant>();
    inviter->userId = 43;
    auto other = std::make_shared<RoomParticipant>();
    other->userId = 44;
    view.ReceivedInvites = {ReceivedInvite(room, inviter), ReceivedInvite(room, other)};

    // Both invitations are to the same room; the inviter, 44, selects the one to drop.
    const auto declined = handler.DeclineInviteToRoom(view, {"room-1", 44, std::nullopt});
    ASSERT_EQ(declined->ReceivedInvites.size(), 1);
    EXPECT_EQ(declined->ReceivedInvites[0].Inviter, inviter);

    // Starts again from the view that still holds both invitations. Joining removes the two and
    // adds the room once.
    const auto joined = handler.JoinRoom(
        view, 42, {"room-1", Commands({RoundBasedCommands::CreateJoinCommand(RecordingQualityPayload())})});
    EXPECT_TRUE(joined->ReceivedInvites.isEmpty());
    ASSERT_EQ(joined->Rooms.size(), 1);
    EXPECT_EQ(joined->Rooms[0]->GameState()->CommandInvocationStack()->GetLastInvocation()->Command(), "join_game");

    auto invitee = std::make_shared<RoomParticipant>();
    invitee->userId = 45;
    // User 45 is named twice and 46 comes as a UserIdParticipant, and the prediction holds a
    // single sent invitation for the three. It points to the very room listed under Rooms, not to
    // a second copy.
    const auto invited = handler.InviteToRoom(
        *joined, 42, {"room-1", {invitee, invitee, std::make_shared<UserIdParticipant>(46)}, std::nullopt});
    ASSERT_EQ(invited->SentInvites.size(), 1);
    EXPECT_EQ(invited->SentInvites[0].Room, invited->Rooms[0]);

    // Leaves from the joined view, which must keep its room while the result has none.
    const auto left = handler.LeaveRoom(*joined, 42, {"room-1", std::nullopt});
    EXPECT_TRUE(left->Rooms.isEmpty());
    EXPECT_EQ(joined->Rooms.size(), 1);
}

TEST_F(Prediction, AnEntrantsUpdateReplacesItsStateOutsideTheLog)
{
    ServerRoom& event = server.NewRoom("event_multiplayer");
    event.MutableParticipantState(43).SetByteArray(R"({"Score":5})");
    RefreshResult view;
    view.Rooms.append(ViewOf(event));
    const auto predicted = handler.InvokeEngineCommands(
        view, 42,
        {event.id,
         Commands({MultiplayerEventCommands::CreatePlayerUpdateCommand(RecordingQualityPayload::Create(8, 0))})});
    const auto state = predicted->Rooms[0]->GameState();
    // The update goes into the participant's state and not into the log, so the total stays 0. The
    // payload's JSON becomes the whole state of user 42, who had none before, and 43 keeps its
    // own.
    EXPECT_EQ(state->CommandInvocationStack()->TotalInvocations(), 0);
    EXPECT_EQ(state->ParticipantStates()->GetParticipantState(42)->State()->GetByteArray(),
              R"({"desiredQuality":8,"maxQualityDeviation":0})");
    EXPECT_EQ(state->ParticipantStates()->GetParticipantState(43)->State()->GetByteArray(), R"({"Score":5})");
    EXPECT_EQ(view.Rooms[0]->GameState()->ParticipantStates()->GetParticipantState(42), nullptr);
}
