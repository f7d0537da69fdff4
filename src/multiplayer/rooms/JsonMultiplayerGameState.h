#pragma once

#include "multiplayer/rooms/GameState.h"

// The JSON text of a room's game state, as the server sends it:
//   {"gameMetadata": {"initializationUtcTimeInMilliseconds", "serverParameters", "clientParameters"},
//    "dictionaryState": {...}, "byteState": "<base64>",
//    "commandInvocationStack": {"totalInvocations", "invocations": [{"command", "utcTimeInMilliSeconds",
//                               "dictionaryPayload", "bytePayload", "participantUserId"}]},
//    "participantStates": {"states": [{"userId", "dictionaryState", "byteState"}]}}
// A null part, and an absent one, reads as an empty part. Unknown keys are ignored.

/// A game state holding five parts.
class JsonMultiplayerGameState : public IMultiplayerGameState {
public:
    JsonMultiplayerGameState() = default;
    /// Holds the very parts of the given state.
    explicit JsonMultiplayerGameState(const IMultiplayerGameState& state);

    /// Null for the text "null". Throws JsonError for a text that does not read as a game state.
    static std::shared_ptr<IMultiplayerGameState> FromJson(const QByteArray& json);
    /// Any game state in this format, compact.
    static QByteArray ToJson(const IMultiplayerGameState& state);
    QByteArray ToJson() const { return ToJson(*this); }

    std::shared_ptr<IGameMetadata> GameMetadata() const override { return gameMetadata; }
    std::shared_ptr<IGenericPayload> GenericState() const override { return genericState; }
    std::shared_ptr<IPayload> State() const override { return state; }
    std::shared_ptr<ICommandInvocationStack> CommandInvocationStack() const override { return commandInvocationStack; }
    std::shared_ptr<IParticipantStates> ParticipantStates() const override { return participantStates; }

    std::shared_ptr<IGameMetadata> gameMetadata;
    std::shared_ptr<IGenericPayload> genericState;
    std::shared_ptr<IPayload> state;
    std::shared_ptr<ICommandInvocationStack> commandInvocationStack;
    std::shared_ptr<IParticipantStates> participantStates;
};

// One converter for each part's declared type; Read takes a JSON value (null included) and Write gives one.

struct GameMetadataJsonConverter {
    static std::shared_ptr<IGameMetadata> Read(const Json& source);
    static void Write(Json& target, const IGameMetadata& metadata);
};

struct GenericPayloadJsonConverter {
    static std::shared_ptr<IGenericPayload> Read(const Json& source);
    static void Write(Json& target, const IGenericPayload& payload);
};

struct Base64PayloadJsonConverter {
    static std::shared_ptr<IPayload> Read(const Json& source);
    static void Write(Json& target, const IPayload& payload);
};

struct CommandInvocationStackJsonConverter {
    static std::shared_ptr<ICommandInvocationStack> Read(const Json& source);
    static void Write(Json& target, const ICommandInvocationStack& stack);
};

struct ParticipantStatesStackJsonConverter {
    static std::shared_ptr<IParticipantStates> Read(const Json& source);
    static void Write(Json& target, const IParticipantStates& states);
};
