/*
 * Supplies simple implementations of the game state interfaces. A reader fills the public fields
 * of the metadata, participant and invocation records, and other code sees them through the
 * interface getters. Payloads and parameters start as empty objects instead of null, so a field
 * left unset can still be read. The log keeps its invocations in both orders and hands out
 * enumerators that walk their own copies.
 */
#pragma once

#include "multiplayer/rooms/ByteArrayPayload.h"
#include "multiplayer/rooms/DictionaryGenericPayload.h"
#include "multiplayer/rooms/GameState.h"

// The plain records that hold a game state as it was read, and the engine command that callers fill and send.

class DictionaryParameters : public IParameters {
public:
    DictionaryParameters() = default;
    explicit DictionaryParameters(OrderedMap<QString, QString> dictionary) : _dictionary(std::move(dictionary)) {}

    QString Get(const QString& key) const override;
    // Returns a copy, so changing the result leaves these parameters as they were.
    OrderedMap<QString, QString> GetDictionary() const override { return _dictionary; }

private:
    OrderedMap<QString, QString> _dictionary;
};

// Metadata filled through its public fields. The getters return the same shared parameter objects,
// not copies.
class CommonGameMetadata : public IGameMetadata {
public:
    // Holds no value until set, which keeps an unknown time apart from a time of 0.
    std::optional<qint64> initializationUtcTimeInMilliseconds;
    // An empty dictionary by default, so that looking up a key gives an empty string with no null
    // check on the parameters.
    std::shared_ptr<IParameters> serverParameters = std::make_shared<DictionaryParameters>();
    std::shared_ptr<IParameters> clientParameters = std::make_shared<DictionaryParameters>();

    std::optional<qint64> InitializationUtcTimeInMilliseconds() const override
    {
        return initializationUtcTimeInMilliseconds;
    }
    std::shared_ptr<IParameters> ServerParameters() const override { return serverParameters; }
    std::shared_ptr<IParameters> ClientParameters() const override { return clientParameters; }
};

// One user's state, with a key-value part and a byte part that are independent of each other.
class CommonParticipantState : public IParticipantState {
public:
    qint64 userId = 0;
    std::shared_ptr<IGenericPayload> genericState = std::make_shared<DictionaryGenericPayload>();
    // Starts without bytes, so Empty returns true; a payload set to zero bytes would return false.
    std::shared_ptr<IPayload> state = std::make_shared<ByteArrayPayload>();

    qint64 UserId() const override { return userId; }
    std::shared_ptr<IGenericPayload> GenericState() const override { return genericState; }
    std::shared_ptr<IPayload> State() const override { return state; }
};

class DictionaryParticipantStates : public IParticipantStates {
public:
    DictionaryParticipantStates() = default;
    explicit DictionaryParticipantStates(OrderedMap<qint64, std::shared_ptr<IParticipantState>> dictionary)
        : Dictionary(std::move(dictionary))
    {
    }

    // The key decides which state a lookup finds; the UserId inside the state is not consulted.
    OrderedMap<qint64, std::shared_ptr<IParticipantState>> Dictionary;

    // The list is new, but its pointers lead to the same state objects as the dictionary.
    QList<std::shared_ptr<IParticipantState>> GetAllParticipantState() const override { return Dictionary.values(); }
    std::shared_ptr<IParticipantState> GetParticipantState(qint64 userId) const override
    {
        return Dictionary.value(userId);
    }
};

// One entry of a command log: who invoked which command and when, with both kinds of payload.
class CommonCommandInvocation : public ICommandInvocation {
public:
    qint64 utcTimeInMilliSeconds = 0;
    QString command;
    std::shared_ptr<IGenericPayload> genericPayload = std::make_shared<DictionaryGenericPayload>();
    std::shared_ptr<IPayload> payload = std::make_shared<ByteArrayPayload>();
    qint64 invokerUserId = 0;

    qint64 UtcTimeInMilliSeconds() const override { return utcTimeInMilliSeconds; }
    QString Command() const override { return command; }
    std::shared_ptr<IGenericPayload> GenericPayload() const override { return genericPayload; }
    std::shared_ptr<IPayload> Payload() const override { return payload; }
    qint64 InvokerUserId() const override { return invokerUserId; }
};

/// A log as read; it does not change afterwards.
class ListCommandInvocationStack : public ICommandInvocationStack {
public:
    ListCommandInvocationStack() = default;
    // The total is given separately because the list may hold only part of the log: a total of 10
    // with 3 invocations reports 10 total and 3 available.
    ListCommandInvocationStack(int totalInvocations, QList<std::shared_ptr<ICommandInvocation>> invocations);

    int AvailableInvocations() const override { return int(_commandInvocations.size()); }
    int TotalInvocations() const override { return _totalInvocations; }
    std::shared_ptr<ICommandInvocation> GetLastInvocation() const override;
    QList<std::shared_ptr<ICommandInvocation>> GetAllAvailableInvocations() const override
    {
        // QList shares its data until one side changes it, so this copy is cheap and the caller
        // cannot alter the log through it.
        return _commandInvocations;
    }
    std::unique_ptr<InvocationEnumerator> EnumeratorFromTheEnd() const override;
    std::unique_ptr<InvocationEnumerator> EnumeratorFromTheBeginning() const override;

private:
    QList<std::shared_ptr<ICommandInvocation>> _commandInvocations;
    // The same invocations as above in opposite order. Both lists are filled in the constructor
    // and must stay in step.
    QList<std::shared_ptr<ICommandInvocation>> _reversedCommandInvocations;
    int _totalInvocations = 0;
};

/// Walks a list front to back.
class ListInvocationEnumerator : public InvocationEnumerator {
public:
    // Takes the list by value, so the walk is unaffected when the source list changes later or is
    // destroyed.
    explicit ListInvocationEnumerator(QList<std::shared_ptr<ICommandInvocation>> list) : _list(std::move(list)) {}
    // Steps first and tests afterwards: for two entries the calls give true, true, false. Further
    // calls stay false until Reset.
    bool MoveNext() override { return ++_at < _list.size(); }
    std::shared_ptr<ICommandInvocation> Current() const override;
    void Reset() override { _at = -1; }

private:
    QList<std::shared_ptr<ICommandInvocation>> _list;
    // Stands before the first entry, so that the first MoveNext reaches index 0.
    qsizetype _at = -1;
};

// The command name is fixed at construction, and callers then fill the payloads through the
// pointers the getters return.
class CommonEngineCommandRequest : public IEngineCommandRequest {
public:
    explicit CommonEngineCommandRequest(QString command) : _command(std::move(command)) {}

    QString Command() const override { return _command; }
    // Although the method is const, the payload it returns can be changed, and what is written
    // there becomes part of this request.
    std::shared_ptr<IMutablePayload> Payload() const override { return _payload; }
    std::shared_ptr<IMutableGenericPayload> GenericPayload() const override { return _genericPayload; }

private:
    QString _command;
    // Made with the request and never replaced, so each call to the getter returns the same
    // object.
    std::shared_ptr<IMutablePayload> _payload = std::make_shared<ByteArrayPayload>();
    std::shared_ptr<IMutableGenericPayload> _genericPayload = std::make_shared<DictionaryGenericPayload>();
};

/// The byte-payload type of event records that carry none.
struct Unused {
    // Registers no members, which lets the type stand where a record is expected, as in
    // MvEventRoom's third template argument.
    void Members(JsonMembers&) {}
};
