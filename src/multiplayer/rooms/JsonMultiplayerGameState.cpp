/*
 * Turns a room's game state into JSON text and back, one converter for each of its five parts.
 * FromJson parses the text once and hands each top-level member to its converter, with null
 * standing in for an absent one. ToJson runs the same keys the other way through WritePart, so a
 * key changed on one side must change on the other. The invocation and participant converters
 * reuse the two payload converters for their elements. Malformed parts are reported by exceptions,
 * so a caller gets a whole state or none.
 */
#include "multiplayer/rooms/JsonMultiplayerGameState.h"

#include "multiplayer/rooms/CommonGameState.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

namespace {

// Lives at namespace scope because MemberOrNull returns a reference to it.
const Json nullJson;

/// An absent member reads like a null one.
const Json& MemberOrNull(const Json& object, const char* name)
{
    // The result refers into object or to nullJson, so it is valid only while object lives; do not
    // pass a temporary.
    const Json* found = json::Find(object, name);
    return found ? *found : nullJson;
}

// Callers that accept null test for it first, so an array, string or number throws here. List
// elements have no such test, which makes a null element an error too.
void RequireObject(const Json& source, const char* what)
{
    if (!source.is_object())
        throw JsonError(Format("Expected an object for {0}", what));
}

OrderedMap<QString, QString> ReadParameters(const Json& source)
{
    return JsonAs<OrderedMap<QString, QString>>(source);
}

// The last argument is an empty object passed only so that its type can be deduced; the
// converter's static Write does the work. The key is created before part is tested, so a missing
// part is still written, as "byteState": null for example.
template <class Part, class Converter>
void WritePart(Json& target, const char* name, const std::shared_ptr<Part>& part, Converter)
{
    Json& member = target[name];
    if (part)
        Converter::Write(member, *part);
    else
        member = nullptr;
}

} // namespace

JsonMultiplayerGameState::JsonMultiplayerGameState(const IMultiplayerGameState& state)
    : gameMetadata(state.GameMetadata()),
      genericState(state.GenericState()),
      state(state.State()),
      commandInvocationStack(state.CommandInvocationStack()),
      participantStates(state.ParticipantStates())
{
}

std::shared_ptr<IMultiplayerGameState> JsonMultiplayerGameState::FromJson(const QByteArray& json)
{
    const JsonValue document = JsonValue::Parse(json);
    const Json& source = *document;
    // The text "null" gives a null pointer, while "{}" gives a state whose parts are all present
    // but empty. Callers have to test the result before using it.
    if (source.is_null())
        return nullptr;
    RequireObject(source, "a game state");
    auto read = std::make_shared<JsonMultiplayerGameState>();
    read->gameMetadata = GameMetadataJsonConverter::Read(MemberOrNull(source, "gameMetadata"));
    read->genericState = GenericPayloadJsonConverter::Read(MemberOrNull(source, "dictionaryState"));
    read->state = Base64PayloadJsonConverter::Read(MemberOrNull(source, "byteState"));
    read->commandInvocationStack =
        CommandInvocationStackJsonConverter::Read(MemberOrNull(source, "commandInvocationStack"));
    read->participantStates = ParticipantStatesStackJsonConverter::Read(MemberOrNull(source, "participantStates"));
    return read;
}

QByteArray JsonMultiplayerGameState::ToJson(const IMultiplayerGameState& state)
{
    Json target = Json::object();
    WritePart(target, "gameMetadata", state.GameMetadata(), GameMetadataJsonConverter());
    WritePart(target, "dictionaryState", state.GenericState(), GenericPayloadJsonConverter());
    WritePart(target, "byteState", state.State(), Base64PayloadJsonConverter());
    WritePart(target, "commandInvocationStack", state.CommandInvocationStack(), CommandInvocationStackJsonConverter());
    WritePart(target, "participantStates", state.ParticipantStates(), ParticipantStatesStackJsonConverter());
    return QByteArray::fromStdString(target.dump());
}

std::shared_ptr<IGameMetadata> GameMetadataJsonConverter::Read(const Json& source)
{
    auto metadata = std::make_shared<CommonGameMetadata>();
    if (source.is_null())
        return metadata;
    RequireObject(source, "gameMetadata");
    // The time is assigned only when it is given, so a room without one stays distinct from a room
    // initialized at 0. Write keeps the difference by giving null for the first and 0 for the
    // second.
    const Json& time = MemberOrNull(source, "initializationUtcTimeInMilliseconds");
    if (!time.is_null())
        metadata->initializationUtcTimeInMilliseconds = json::AsInteger(time);
    metadata->serverParameters =
        std::make_shared<DictionaryParameters>(ReadParameters(MemberOrNull(source, "serverParameters")));
    metadata->clientParameters =
        std::make_shared<DictionaryParameters>(ReadParameters(MemberOrNull(source, "clientParameters")));
    return metadata;
}

void GameMetadataJsonConverter::Write(Json& target, const IGameMetadata& metadata)
{
    target = Json::object();
    Json& time = target["initializationUtcTimeInMilliseconds"];
    if (const auto initialized = metadata.InitializationUtcTimeInMilliseconds())
        time = *initialized;
    else
        time = nullptr;
    ::WriteJson(target["serverParameters"], metadata.ServerParameters()->GetDictionary());
    ::WriteJson(target["clientParameters"], metadata.ClientParameters()->GetDictionary());
}

std::shared_ptr<IGenericPayload> GenericPayloadJsonConverter::Read(const Json& source)
{
    // Null and {} are different contents: null makes an empty payload, {} one that holds an object
    // without members. Write turns only the empty payload back into null, so both survive a round
    // trip.
    if (source.is_null())
        return std::make_shared<DictionaryGenericPayload>();
    RequireObject(source, "a dictionary payload");
    // Members stay JSON values here; they become a record only when a reader asks the payload for
    // a type.
    return std::make_shared<DictionaryGenericPayload>(JsonAs<OrderedMap<QString, JsonValue>>(source));
}

void GenericPayloadJsonConverter::Write(Json& target, const IGenericPayload& payload)
{
    if (payload.Empty())
        target = nullptr;
    else
        ::WriteJson(target, payload.GetPayloadDictionary());
}

std::shared_ptr<IPayload> Base64PayloadJsonConverter::Read(const Json& source)
{
    if (source.is_null())
        return std::make_shared<ByteArrayPayload>();
    QByteArray bytes;
    ::ReadJson(source, bytes); // Base64, throwing when it does not decode
    return std::make_shared<ByteArrayPayload>(bytes);
}

void Base64PayloadJsonConverter::Write(Json& target, const IPayload& payload)
{
    // Empty has to be tested first, since GetByteArray fails on a payload without bytes. As an
    // example, the two bytes "42" are written as "NDI=".
    if (payload.Empty())
        target = nullptr;
    else
        target = payload.GetByteArray().toBase64().toStdString();
}

std::shared_ptr<ICommandInvocationStack> CommandInvocationStackJsonConverter::Read(const Json& source)
{
    if (source.is_null())
        return std::make_shared<ListCommandInvocationStack>();
    RequireObject(source, "commandInvocationStack");
    const Json& total = MemberOrNull(source, "totalInvocations");
    // Elements are appended in document order, and the log is expected oldest first, so this order
    // must be kept.
    QList<std::shared_ptr<ICommandInvocation>> invocations;
    const Json& list = MemberOrNull(source, "invocations");
    if (!list.is_null())
        json::ForEachElement(list, [&](const Json& element) {
            RequireObject(element, "an invocation");
            auto invocation = std::make_shared<CommonCommandInvocation>();
            invocation->command = JsonAs<QString>(MemberOrNull(element, "command"));
            const Json& time = MemberOrNull(element, "utcTimeInMilliSeconds");
            // A missing time or invoker reads as 0. For the invoker that differs from -1, which
            // marks an invocation made by the room's engine.
            invocation->utcTimeInMilliSeconds = time.is_null() ? 0 : json::AsInteger(time);
            invocation->genericPayload = GenericPayloadJsonConverter::Read(MemberOrNull(element, "dictionaryPayload"));
            invocation->payload = Base64PayloadJsonConverter::Read(MemberOrNull(element, "bytePayload"));
            const Json& invoker = MemberOrNull(element, "participantUserId");
            invocation->invokerUserId = invoker.is_null() ? 0 : json::AsInteger(invoker);
            invocations.append(invocation);
        });
    // The total comes from its own member and is not compared here with the list, which may be
    // shorter: a total of 12 with 3 listed invocations is valid. The bounds go to AsInteger
    // because the result is narrowed to int.
    return std::make_shared<ListCommandInvocationStack>(
        total.is_null() ? 0 : int(json::AsInteger(total, 0, std::numeric_limits<int>::max())), invocations);
}

void CommandInvocationStackJsonConverter::Write(Json& target, const ICommandInvocationStack& stack)
{
    target = Json::object();
    target["totalInvocations"] = stack.TotalInvocations();
    // The assignment yields the stored member, so list refers into target and push_back fills the
    // array in place.
    Json& list = target["invocations"] = Json::array();
    for (const std::shared_ptr<ICommandInvocation>& invocation : stack.GetAllAvailableInvocations()) {
        Json element = Json::object();
        element["command"] = invocation->Command().toStdString();
        element["utcTimeInMilliSeconds"] = invocation->UtcTimeInMilliSeconds();
        // Both payload pointers are dereferenced without a test, unlike the parts in WritePart. An
        // invocation without a payload must therefore carry an empty payload object, not a null
        // pointer; the same holds for the participant states below.
        GenericPayloadJsonConverter::Write(element["dictionaryPayload"], *invocation->GenericPayload());
        Base64PayloadJsonConverter::Write(element["bytePayload"], *invocation->Payload());
        element["participantUserId"] = invocation->InvokerUserId();
        list.push_back(std::move(element));
    }
}

std::shared_ptr<IParticipantStates> ParticipantStatesStackJsonConverter::Read(const Json& source)
{
    auto states = std::make_shared<DictionaryParticipantStates>();
    if (source.is_null())
        return states;
    RequireObject(source, "participantStates");
    const Json& list = MemberOrNull(source, "states");
    if (!list.is_null())
        json::ForEachElement(list, [&](const Json& element) {
            RequireObject(element, "a participant state");
            auto state = std::make_shared<CommonParticipantState>();
            // The id gets no default, unlike an invocation's invoker, because it is the key under
            // which the state is stored.
            state->userId = json::AsInteger(MemberOrNull(element, "userId"));
            state->genericState = GenericPayloadJsonConverter::Read(MemberOrNull(element, "dictionaryState"));
            state->state = Base64PayloadJsonConverter::Read(MemberOrNull(element, "byteState"));
            // A repeated user fails the whole read instead of one state silently winning: with
            // user 7 listed twice, the second element throws.
            if (states->Dictionary.contains(state->userId))
                throw JsonError(Format("Two participant states of user {0}", state->userId));
            states->Dictionary.insert(state->userId, state);
        });
    return states;
}

void ParticipantStatesStackJsonConverter::Write(Json& target, const IParticipantStates& states)
{
    target = Json::object();
    Json& list = target["states"] = Json::array();
    // The array follows the order in which GetAllParticipantState lists the states; nothing is
    // sorted here.
    for (const std::shared_ptr<IParticipantState>& state : states.GetAllParticipantState()) {
        Json element = Json::object();
        element["userId"] = state->UserId();
        GenericPayloadJsonConverter::Write(element["dictionaryState"], *state->GenericState());
        Base64PayloadJsonConverter::Write(element["byteState"], *state->State());
        list.push_back(std::move(element));
    }
}
