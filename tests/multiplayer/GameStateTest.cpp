/*
 * Checks how a multiplayer room's state is read from JSON, written back and searched, and how
 * command payloads are built. One sample text feeds the reading, writing and log search tests: it
 * is parsed into a state object whose parts are then asked through their own accessors. The
 * payload tests do without that text and pin the exact JSON or bytes a payload produces. Each test
 * builds its own objects, so none depends on another having run.
 */
#include "RoomServer.h"
#include "multiplayer/rooms/CommandInvocationStackExtensions.h"
#include "support/Testing.h"

namespace {

// Holds the cases the tests depend on: a total of 40 with three invocations listed, null beside {}
// payloads, an empty byteState and a second participant whose states are both null. Changing one
// of them means changing the expected values below.
const QByteArray SampleState = R"({
  "gameMetadata": {"initializationUtcTimeInMilliseconds": 1700000000000,
                   "serverParameters": {"maxRounds": "5"}, "clientParameters": {"seed": "77", "language": "en"}},
  "dictionaryState": {"timeoutAt": 1800000000000, "currentRoundIndex": 2},
  "byteState": "",
  "commandInvocationStack": {"totalInvocations": 40, "extra": true, "invocations": [
    {"command": "join_game", "utcTimeInMilliSeconds": 10, "dictionaryPayload": null,
     "bytePayload": "eyJUaWxlQmFjayI6InN0YXIifQ==", "participantUserId": 42},
    {"command": "submit_round", "utcTimeInMilliSeconds": 20, "dictionaryPayload": {"roundIndex": 0, "score": 57.0},
     "bytePayload": null, "participantUserId": 42},
    {"command": "submit_round", "utcTimeInMilliSeconds": 30, "dictionaryPayload": {},
     "bytePayload": null, "participantUserId": 43}]},
  "participantStates": {"states": [{"userId": 42, "dictionaryState": {"Nick": "a"}, "byteState": "AAE="},
                                   {"userId": 43, "dictionaryState": null, "byteState": null}]}
})";

} // namespace

TEST(GameState, ReadsEveryPartOfTheServersText)
{
    const auto state = JsonMultiplayerGameState::FromJson(SampleState);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(*state->GameMetadata()->InitializationUtcTimeInMilliseconds(), 1700000000000);
    EXPECT_EQ(state->GameMetadata()->ServerParameters()->Get("maxRounds"), "5");
    EXPECT_EQ(state->GameMetadata()->ClientParameters()->Get("language"), "en");
    // A key that is not there gives a null string instead of an error.
    EXPECT_TRUE(state->GameMetadata()->ClientParameters()->Get("missing").isNull());
    EXPECT_EQ(state->GenericState()->GetPayload<RoundBasedDictionaryState>()->CurrentRoundIndex, 2);
    // An empty text is zero bytes, which is not an empty payload.
    EXPECT_FALSE(state->State()->Empty());
    EXPECT_EQ(state->State()->GetByteArray().size(), 0);

    const auto& log = *state->CommandInvocationStack();
    // The total is taken from the text, while the available count is the length of the list, so 40
    // and 3 can stand side by side.
    EXPECT_EQ(log.TotalInvocations(), 40);
    EXPECT_EQ(log.AvailableInvocations(), 3);
    EXPECT_EQ(log.GetLastInvocation()->InvokerUserId(), 43);
    const auto first = log.GetAllAvailableInvocations().first();
    EXPECT_EQ(first->Command(), "join_game");
    EXPECT_TRUE(first->GenericPayload()->Empty());
    EXPECT_EQ(first->Payload()->GetByteArray(), R"({"TileBack":"star"})");
    // {} is a present payload whose record keeps its defaults.
    const auto empty = log.GetLastInvocation()->GenericPayload();
    EXPECT_FALSE(empty->Empty());
    EXPECT_EQ(empty->GetPayload<SubmitRoundDictionaryPayload>()->RoundIndex, 0);

    const auto states = state->ParticipantStates()->GetAllParticipantState();
    ASSERT_EQ(states.size(), 2);
    // States keep the order of the text, and a participant with null states is still listed, with
    // an empty payload. An unknown user such as 7 gives a null pointer.
    EXPECT_EQ(states[0]->State()->GetByteArray(), QByteArray::fromHex("0001"));
    EXPECT_TRUE(states[1]->State()->Empty());
    EXPECT_EQ(state->ParticipantStates()->GetParticipantState(7), nullptr);
}

TEST(GameState, WritesWhatItReadsBack)
{
    const auto read = JsonMultiplayerGameState::FromJson(SampleState);
    const QByteArray written = JsonMultiplayerGameState::ToJson(*read);
    EXPECT_TRUE(written.startsWith(R"({"gameMetadata":{"initializationUtcTimeInMilliseconds":1700000000000,)"));
    const auto again = JsonMultiplayerGameState::FromJson(written);
    // Compared with the first written text and not with SampleState, whose spacing differs from
    // the compact output. Equal texts show that a second pass loses and reorders nothing.
    EXPECT_EQ(JsonMultiplayerGameState::ToJson(*again), written);
    const auto invocations = again->CommandInvocationStack()->GetAllAvailableInvocations();
    ASSERT_EQ(invocations.size(), 3);
    EXPECT_EQ(invocations[1]->UtcTimeInMilliSeconds(), 20);
    EXPECT_EQ(invocations[1]->GenericPayload()->GetPayload<SubmitRoundDictionaryPayload>()->Score, 57.0);
    EXPECT_EQ(invocations[0]->Payload()->GetByteArray(), R"({"TileBack":"star"})");
    // Nick keeps its capital: keys that are data are not camel-cased as member names are.
    EXPECT_EQ(again->ParticipantStates()->GetParticipantState(42)->GenericState()->GetPayloadDictionary().keys(),
              QList<QString>{"Nick"});
}

TEST(GameState, NullAndAbsentPartsReadAsEmptyParts)
{
    for (const QByteArray& text :
         {QByteArray(R"({"gameMetadata":null,"dictionaryState":null,"byteState":null,"commandInvocationStack":null,)"
                     R"("participantStates":null})"),
          QByteArray("{}")}) {
        const auto state = JsonMultiplayerGameState::FromJson(text);
        EXPECT_TRUE(state->GameMetadata()->ServerParameters()->GetDictionary().isEmpty());
        EXPECT_TRUE(state->GenericState()->Empty());
        EXPECT_TRUE(state->State()->Empty());
        EXPECT_EQ(state->CommandInvocationStack()->TotalInvocations(), 0);
        EXPECT_EQ(state->CommandInvocationStack()->GetLastInvocation(), nullptr);
        EXPECT_TRUE(state->ParticipantStates()->GetAllParticipantState().isEmpty());
    }
    // A text that is null as a whole gives no state object, unlike {} above, so callers have to
    // check the pointer.
    EXPECT_EQ(JsonMultiplayerGameState::FromJson("null"), nullptr);
}

TEST(GameState, UnreadableTextsFailTheWholeRead)
{
    // One text for each way to fail: broken JSON, a dictionary state sent as a string of JSON
    // instead of an object, bad base64 in the room's state and in an invocation, and user id 1
    // listed twice. One bad part is enough to throw; no half-read state comes back.
    for (const QByteArray& text : {
             QByteArray("{not json"),
             QByteArray(R"({"dictionaryState":"{\"a\":1}"})"),
             QByteArray(R"({"byteState":"**not base64**"})"),
             QByteArray(R"({"commandInvocationStack":{"invocations":[{"command":"resign","bytePayload":"%%"}]}})"),
             QByteArray(R"({"participantStates":{"states":[{"userId":1},{"userId":1}]}})"),
         })
        EXPECT_THROW(JsonMultiplayerGameState::FromJson(text), JsonError) << text.toStdString();
}

TEST(Payloads, DictionaryPayloadsAreCamelCasedAndCachedPerType)
{
    // RoundIndex is used both as a member name and, below, as a key inside Totals, to show that
    // writing changes the case of the first and not of the second.
    struct WithMap {
        int RoundIndex = 0;
        OrderedMap<QString, int> Totals;
        void Members(JsonMembers& member)
        {
            member("RoundIndex", RoundIndex);
            member("Totals", Totals);
        }
    };
    DictionaryGenericPayload payload;
    EXPECT_TRUE(payload.Empty());
    EXPECT_EQ(payload.GetPayloadOrNull<WithMap>(), nullptr);
    payload.SetPayload(WithMap{2, {{"RoundIndex", 9}}});
    EXPECT_EQ(payload.Text(), R"({"roundIndex":2,"totals":{"RoundIndex":9}})");

    // Asking twice for one type gives the same shared record; ReadPayloadCopy is the way to a
    // separate one.
    const auto first = payload.GetPayload<WithMap>();
    EXPECT_EQ(payload.GetPayload<WithMap>(), first);
    EXPECT_NE(payload.ReadPayloadCopy<WithMap>(), first);
    // Setting a payload drops the cached record. The old one is still held by first, so its
    // address cannot be reused and the pointers must differ.
    payload.SetPayload(WithMap{3, {}});
    EXPECT_NE(payload.GetPayload<WithMap>(), first);
    EXPECT_EQ(payload.GetPayload<WithMap>()->RoundIndex, 3);

    ByteArrayPayload bytes(QByteArray("abc"));
    QByteArray copy = bytes.GetByteArray();
    copy[0] = 'x';
    EXPECT_EQ(bytes.GetByteArray(), "abc");
    // Zero bytes still make a present payload, even from a null QByteArray; the default
    // constructor is what makes an empty one.
    EXPECT_FALSE(ByteArrayPayload(QByteArray()).Empty());
    EXPECT_TRUE(ByteArrayPayload().Empty());
}

TEST(Payloads, BuiltCommandsCarryTheirPayloads)
{
    const auto submit = RoundBasedCommands::CreateSubmitRoundCommand(2, 41, RecordingQualityPayload::Create(1, 2));
    EXPECT_EQ(submit->Command(), "submit_round");
    // The cast is unchecked and relies on the command holding a DictionaryGenericPayload. The
    // score 41 is written as 41.0.
    EXPECT_EQ(std::static_pointer_cast<DictionaryGenericPayload>(submit->GenericPayload())->Text(),
              R"({"roundIndex":2,"score":41.0})");
    EXPECT_EQ(submit->Payload()->GetByteArray(), R"({"desiredQuality":1,"maxQualityDeviation":2})");
    // A plain number is sent as its decimal digits, not wrapped in an object.
    EXPECT_EQ(RoundBasedCommands::CreateSubmitGameQualityCommand(312)->Payload()->GetByteArray(), "312");
    EXPECT_EQ(RoundBasedCommands::SetPlayerEndState({{"HasCollectedRewards", "1"}})->Payload()->GetByteArray(),
              R"({"HasCollectedRewards":"1"})");
    EXPECT_EQ(std::static_pointer_cast<DictionaryGenericPayload>(
                  RoundBasedCommands::CreateInviteCommand({43, 44})->GenericPayload())
                  ->Text(),
              R"({"invitees":[43,44]})");
    EXPECT_TRUE(RoundBasedCommands::ResignCommand()->Payload()->Empty());
}

TEST(Payloads, LastInvocationSearchesTakeTheNewestMatch)
{
    const auto state = JsonMultiplayerGameState::FromJson(SampleState);
    const auto& log = *state->CommandInvocationStack();
    EXPECT_EQ(CommandInvocationStackExtensions::GetLastInvocation(log, {"submit_round"})->InvokerUserId(), 43);
    EXPECT_EQ(CommandInvocationStackExtensions::GetAllAvailableInvocations(log, {"submit_round", "join_game"}).size(),
              3);
    // The predicate accepts whatever it gets, so a count of 1 shows that the search stops at the
    // first match instead of walking all three invocations.
    int asked = 0;
    CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(log, [&](const ICommandInvocation&) {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
                  log, [](const ICommandInvocation& invocation) { return invocation.Command() == "resign"; }),
              nullptr);
    try {
        CommandInvocationStackExtensions::GetLastInvocation(log, {"resign"});
        FAIL();
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "could not find a invocation of commands [resign]");
    }
}
