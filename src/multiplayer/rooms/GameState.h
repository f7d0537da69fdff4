#pragma once

#include "multiplayer/rooms/Payloads.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// What a room's game state offers its readers: metadata, the room's own states, the log of the commands invoked in
// it and one state per participant. Times are UTC epoch milliseconds, user ids 64-bit.

class IParameters {
public:
    virtual ~IParameters() = default;
    /// Null when absent.
    virtual QString Get(const QString& key) const = 0;
    /// A copy.
    virtual OrderedMap<QString, QString> GetDictionary() const = 0;
};

class IGameMetadata {
public:
    virtual ~IGameMetadata() = default;
    virtual std::optional<qint64> InitializationUtcTimeInMilliseconds() const = 0;
    /// Set by the server, such as "maxRounds".
    virtual std::shared_ptr<IParameters> ServerParameters() const = 0;
    /// Given by the client that created the room or started the matchmaking.
    virtual std::shared_ptr<IParameters> ClientParameters() const = 0;
};

class IParticipant {
public:
    virtual ~IParticipant() = default;
    virtual qint64 UserId() const = 0;
};

class IParticipantState : public IParticipant {
public:
    virtual std::shared_ptr<IGenericPayload> GenericState() const = 0;
    virtual std::shared_ptr<IPayload> State() const = 0;
};

class IParticipantStates {
public:
    virtual ~IParticipantStates() = default;
    virtual QList<std::shared_ptr<IParticipantState>> GetAllParticipantState() const = 0;
    /// Null when the user has none.
    virtual std::shared_ptr<IParticipantState> GetParticipantState(qint64 userId) const = 0;
};

/// One command invoked in a room. The invoker is -1 for an invocation that the room's engine made itself.
class ICommandInvocation {
public:
    virtual ~ICommandInvocation() = default;
    virtual qint64 UtcTimeInMilliSeconds() const = 0;
    virtual QString Command() const = 0;
    virtual std::shared_ptr<IGenericPayload> GenericPayload() const = 0;
    virtual std::shared_ptr<IPayload> Payload() const = 0;
    virtual qint64 InvokerUserId() const = 0;
};

/// Walks invocations one by one: MoveNext, then Current.
class InvocationEnumerator {
public:
    virtual ~InvocationEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual std::shared_ptr<ICommandInvocation> Current() const = 0;
    virtual void Reset() = 0;
};

/// The log of a room's commands. The server may list only the more recent ones, so TotalInvocations can exceed
/// AvailableInvocations.
class ICommandInvocationStack {
public:
    virtual ~ICommandInvocationStack() = default;
    virtual int AvailableInvocations() const = 0;
    virtual int TotalInvocations() const = 0;
    /// Null for an empty log.
    virtual std::shared_ptr<ICommandInvocation> GetLastInvocation() const = 0;
    /// Oldest first.
    virtual QList<std::shared_ptr<ICommandInvocation>> GetAllAvailableInvocations() const = 0;
    virtual std::unique_ptr<InvocationEnumerator> EnumeratorFromTheEnd() const = 0;
    virtual std::unique_ptr<InvocationEnumerator> EnumeratorFromTheBeginning() const = 0;
};

class IMultiplayerGameState {
public:
    virtual ~IMultiplayerGameState() = default;
    virtual std::shared_ptr<IGameMetadata> GameMetadata() const = 0;
    /// The room's dictionary state.
    virtual std::shared_ptr<IGenericPayload> GenericState() const = 0;
    /// The room's byte state.
    virtual std::shared_ptr<IPayload> State() const = 0;
    virtual std::shared_ptr<ICommandInvocationStack> CommandInvocationStack() const = 0;
    virtual std::shared_ptr<IParticipantStates> ParticipantStates() const = 0;
};

/// One command that a client sends to a room.
class IEngineCommandRequest {
public:
    virtual ~IEngineCommandRequest() = default;
    virtual QString Command() const = 0;
    virtual std::shared_ptr<IMutablePayload> Payload() const = 0;
    virtual std::shared_ptr<IMutableGenericPayload> GenericPayload() const = 0;
};
