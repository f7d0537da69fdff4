/*
 * Plays lists of commands against server rooms and checks the round, the status and the deadline
 * the rules leave behind. The helpers at the top build requests as a client does and turn them
 * into their wire form, which each step then feeds to the room's Apply as one user. A second test
 * covers rooms whose state or round count cannot be read.
 */
#include "RoomServer.h"
#include "support/Testing.h"

namespace {

// Empty payloads leave their strings null, which Apply takes as not sent; bytes travel as base64.
EngineCommand Wire(const std::shared_ptr<IEngineCommandRequest>& request)
{
    EngineCommand wire;
    wire.command = request->Command();
    if (!request->GenericPayload()->Empty())
        wire.dictionaryPayload = QString::fromUtf8(::ToJson(request->GenericPayload()->GetPayloadDictionary()));
    if (!request->Payload()->Empty())
        wire.bytePayload = QString::fromLatin1(request->Payload()->GetByteArray().toBase64());
    return wire;
}

// The index and the word's length go into the bytes, which keeps a user's rounds distinct for the
// room's repeat check: Round(3) carries 3 and 4, Round(4, "other") carries 4 and 5.
EngineCommand Round(int index, const QString& word = "word")
{
    return Wire(
        RoundBasedCommands::CreateSubmitRoundCommand(index, 10, RecordingQualityPayload::Create(index, word.size())));
}

EngineCommand Join()
{
    return Wire(RoundBasedCommands::CreateJoinCommand(RecordingQualityPayload()));
}

EngineCommand Timeout(qint64 user)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(RoundBasedCommands::TimeoutRoundPlayer);
    // The payload names the player who ran out of time; the sender is a different user, -1 in the
    // case below.
    request->GenericPayload()->SetPayload(TimeoutRoundPlayerDictionaryPayload{0, user});
    return Wire(request);
}

struct Step {
    qint64 user;
    EngineCommand command;
};

struct Case {
    const char* name;
    QString gameType;
    int startRound;
    QList<Step> steps;
    int round;
    QString status;
};

/// A friend game that 42 created for 43.
QList<Step> Created()
{
    return {{42, Join()}, {42, Wire(RoundBasedCommands::CreateInviteCommand({43}))}};
}

} // namespace

TEST(RoundRules, RoomsMoveOnWhenEveryActivePlayerIsDone)
{
    const QString live = RoundBasedCommands::RoundBasedGameType;
    const QString recorded = RoundBasedCommands::RecordedRoundBasedGameType;
    // With 5 rounds, a live room whose players both finish round 4 ends and stays at index 4,
    // while a recording moves on to 5 and then ends. In the later-round case 42 has done 3 and 43
    // only 2, so the room goes from 2 to 3 and no further. A live room with one active player left
    // ends without moving its index. Apply runs the live check on a submission or resign, hence
    // 42's round after the timeout and the decline.
    const QList<Case> cases{
        {"the creator's first round waits for the friend", live, 0, Created() + QList<Step>{{42, Round(0)}}, 0,
         "active"},
        {"both done with round 0", live, 0, Created() + QList<Step>{{42, Round(0)}, {43, Join()}, {43, Round(0)}}, 1,
         "active"},
        {"both done with the last round", live, 4,
         Created() + QList<Step>{{43, Join()}, {42, Round(4)}, {43, Round(4)}}, 4, "finished"},
        {"a later round counts for the current one", live, 2,
         Created() + QList<Step>{{43, Join()}, {42, Round(3)}, {43, Round(2)}}, 3, "active"},
        {"a resign leaves one active player", live, 1,
         Created() + QList<Step>{{43, Join()}, {43, Wire(RoundBasedCommands::ResignCommand())}}, 1, "finished"},
        {"a timed-out opponent is not waited for", live, 0,
         Created() + QList<Step>{{43, Join()}, {-1, Timeout(43)}, {42, Round(0)}}, 0, "finished"},
        {"a declined opponent is not waited for", live, 0,
         Created() + QList<Step>{{43, Wire(RoundBasedCommands::CreateDeclineCommand(42))}, {42, Round(0)}}, 0,
         "finished"},
        {"a lone player's round ends the game", live, 0, {{42, Join()}, {42, Round(0)}}, 0, "finished"},
        {"a recording moves one round a submission", recorded, 3, {{42, Round(3)}}, 4, "active"},
        {"a recording ends after the last round",
         recorded,
         3,
         {{42, Round(3)}, {42, Round(4, "other")}},
         5,
         "finished"},
        {"a resign ends a recording", recorded, 1, {{42, Wire(RoundBasedCommands::ResignCommand())}}, 1, "finished"},
    };
    for (const Case& test : cases) {
        FakeServer transport;
        RoomServer server(transport);
        ServerRoom& room = server.NewRoom(test.gameType);
        // Replaces the deadline NewRoom set, so that the last check can tell whether the rules
        // kept 99 while changing the round.
        room.dictionaryState->SetPayload(RoundBasedDictionaryState{99, test.startRound});
        for (const Step& step : test.steps)
            room.Apply({step.command}, step.user);
        EXPECT_EQ(RoundBasedRules::GetDictionaryState(room).CurrentRoundIndex, test.round) << test.name;
        EXPECT_EQ(room.status, test.status) << test.name;
        EXPECT_EQ(RoundBasedRules::GetDictionaryState(room).TimeoutAt, 99) << test.name;
    }
}

TEST(RoundRules, AMissingStateOrRoundCountIsAnError)
{
    FakeServer transport;
    RoomServer server(transport);
    ServerRoom& room = server.NewRoom(RoundBasedCommands::RoundBasedGameType);
    room.metadata->serverParameters =
        std::make_shared<DictionaryParameters>(OrderedMap<QString, QString>{{"maxRounds", "five"}});
    for (const Step& step : Created())
        room.Apply({step.command}, step.user);
    room.Apply({Join()}, 43);
    room.Apply({Round(0)}, 42);
    // The count is read only once every player is done with the round.
    EXPECT_THROW(room.Apply({Round(0)}, 43), Exception);
    // An event room starts without a dictionary state, and the update below has no bytes to store;
    // both are errors and do not fall back on defaults.
    ServerRoom& empty = server.NewRoom(MultiplayerEventCommands::GameTypeName);
    EXPECT_THROW(RoundBasedRules::GetDictionaryState(empty), Exception);
    EXPECT_THROW(MultiplayerEventCommands::ApplyPlayerUpdate(empty, 42, ByteArrayPayload()), Exception);
}
