/*
 * Runs one command at a time against a room copy and keeps that copy's invocation log in step. An
 * engine comes from CreateEngine, is bound to a room by InitEngine and then takes commands through
 * InvokeCommand. That method looks up the handler by the engine's runtime class, lets it change
 * the state, and then writes to the log what the handler left in the context. The registry of
 * engines and the table of handlers are static, so all engine objects share them.
 */
#include "multiplayer/PredictionMultiplayerEngine.h"

#include "connector/wire/Utils.h"
#include "multiplayer/rooms/CommonGameState.h"

// The map is a local static, built at the first call, so RegisterEngine also works when it runs
// during the static initialisation of another source file.
std::map<QString, PredictionMultiplayerEngine::Factory>& PredictionMultiplayerEngine::RegisteredEngines()
{
    static std::map<QString, Factory> engines;
    return engines;
}

// Handlers are kept per engine class, not per object. This works because a handler made by Mark
// gets the engine as an argument and captures only the member pointer.
std::map<std::type_index, QMap<QString, PredictionMultiplayerEngine::PredictionCommandMethodInfo>>&
PredictionMultiplayerEngine::MethodInfoCache()
{
    static std::map<std::type_index, QMap<QString, PredictionCommandMethodInfo>> cache;
    return cache;
}

bool PredictionMultiplayerEngine::HasRegisteredEngine(const QString& gameType)
{
    return RegisteredEngines().contains(gameType);
}

std::unique_ptr<PredictionMultiplayerEngine> PredictionMultiplayerEngine::CreateEngine(const QString& gameType)
{
    const auto found = RegisteredEngines().find(gameType);
    if (found == RegisteredEngines().end())
        throw Exception("No prediction engine is registered for the game type \"" + gameType + "\"");
    // Runs the factory, so each call gives a new engine that has no room until InitEngine.
    return found->second();
}

// Keeps a plain pointer to the room, so the room must outlive the engine. The pointer and the
// adapter are set before Init, because a derived Init may already read or change the room through
// them.
void PredictionMultiplayerEngine::InitEngine(MutableRoom& room)
{
    _room = &room;
    _roomAdapter = std::make_unique<PredictionRoomAdapter>(room);
    Init();
}

std::optional<PredictionMultiplayerEngine::PredictionCommandMethodInfo>
PredictionMultiplayerEngine::ResolveCommand(const PredictionMultiplayerEngine& engine, const QString& command)
{
    auto& cache = MethodInfoCache();
    // PredictionMultiplayerEngine has virtual methods, so typeid gives the derived class of the
    // object, and each derived class gets its own table.
    const std::type_index type = typeid(engine);
    auto found = cache.find(type);
    if (found == cache.end()) {
        QMap<QString, PredictionCommandMethodInfo> handlers;
        // MarkedHandlers is asked once per class and its answer kept, so the list must not depend
        // on the state of one engine object. When two entries carry the same key, the later one
        // replaces the earlier.
        for (const PredictionCommandMethodInfo& info : engine.MarkedHandlers())
            handlers.insert(info.PredictionCommand.Key, info);
        found = cache.emplace(type, handlers).first;
    }
    const auto handler = found->second.find(command);
    if (handler == found->second.end())
        return std::nullopt;
    return *handler;
}

void PredictionMultiplayerEngine::InvokeCommand(const PredictionCommandRequest& request)
{
    Require(_room != nullptr, "Call InitEngine before InvokeCommand");
    auto invocation = std::make_shared<CommonCommandInvocation>();
    invocation->utcTimeInMilliSeconds = GetCurrentTimeInMilli();
    invocation->command = request.Command;
    invocation->genericPayload = request.GenericPayload;
    invocation->payload = request.Payload;
    invocation->invokerUserId = request.InvokerUserId;

    // The handler sees the invocation at the end of a wrapped log, while the room's own log waits
    // until the handler has decided whether it belongs there.
    auto predictedLog =
        std::make_shared<WrappedMutableCommandInvocationStack>(GetGameStateMutable().MutableCommandInvocationStack);
    predictedLog->AddCommandInvocation(invocation);
    PredictionCommandContext context(invocation, predictedLog);
    // A handler that throws ends the call here: nothing is logged, but state it has already put
    // into the room stays changed.
    if (const auto handler = ResolveCommand(*this, request.Command))
        handler->MethodInfo(*this, context);
    // The flag starts as true, so a command without a handler is logged too.
    if (context.IsPersistingCommandInvocation())
        GetGameStateMutable().MutableCommandInvocationStack->AddCommandInvocation(invocation);
    // System invocations follow the command, in the order the handler added them. A handler that
    // adds A and B leaves command, A, B in the log, or just A, B when it cleared the flag. They
    // are only logged; no handler runs for them.
    for (const PredictionSystemCommandInvocation& system : context.GetSystemCommandInvocations())
        PutSystemCommandInvocation(system);
}

void PredictionMultiplayerEngine::PutSystemCommandInvocation(const PredictionSystemCommandInvocation& invocation)
{
    auto made = std::make_shared<CommonCommandInvocation>();
    made->command = invocation.Command;
    // A missing payload leaves the member as CommonCommandInvocation set it up, instead of
    // overwriting it with null.
    if (invocation.GenericPayload)
        made->genericPayload = invocation.GenericPayload;
    if (invocation.Payload)
        made->payload = invocation.Payload;
    made->utcTimeInMilliSeconds = GetCurrentTimeInMilli();
    // No user sent this invocation, so it carries -1 in place of a user id.
    made->invokerUserId = -1;
    GetGameStateMutable().MutableCommandInvocationStack->AddCommandInvocation(made);
}

qint64 PredictionMultiplayerEngine::GetCurrentTimeInMilli() const
{
    return wire::Utils::GetEpochTimestamp();
}

void PredictionMultiplayerEngine::PutParticipantState(qint64 userId, const QByteArray& bytes)
{
    MutableParticipantState(userId).SetByteArray(bytes);
}

// Returns the payload inside the room copy, so a write through the reference takes effect at once,
// with no put step as for the generic states.
IMutablePayload& PredictionMultiplayerEngine::MutableParticipantState(qint64 userId)
{
    return *GetGameStateMutable().MutableParticipantStates->GetMutableParticipantState(userId)->MutableState;
}

// This and the queries below read the room's own log, not the wrapped one. While a handler runs,
// its own command is therefore not yet included; the context's predicted stack has it.
int PredictionMultiplayerEngine::GetNumberOfTotalInvocations() const
{
    return GetGameStateMutable().MutableCommandInvocationStack->TotalInvocations();
}

int PredictionMultiplayerEngine::GetNumberOfAvailableInvocations() const
{
    return GetGameStateMutable().MutableCommandInvocationStack->AvailableInvocations();
}

QList<std::shared_ptr<ICommandInvocation>> PredictionMultiplayerEngine::GetAllCommandInvocations() const
{
    return GetGameStateMutable().MutableCommandInvocationStack->GetAllAvailableInvocations();
}

QList<std::shared_ptr<ICommandInvocation>>
PredictionMultiplayerEngine::GetAllCommandInvocations(const QStringList& commands) const
{
    return CommandInvocationStackExtensions::GetAllAvailableInvocations(
        *GetGameStateMutable().MutableCommandInvocationStack, commands);
}

std::shared_ptr<ICommandInvocation> PredictionMultiplayerEngine::GetLastInvocation(const QStringList& commands) const
{
    return CommandInvocationStackExtensions::GetLastInvocation(*GetGameStateMutable().MutableCommandInvocationStack,
                                                               commands);
}

std::shared_ptr<ICommandInvocation> PredictionMultiplayerEngine::GetLastInvocationByPredicate(
    const CommandInvocationStackExtensions::Predicate& predicate) const
{
    return CommandInvocationStackExtensions::GetLastInvocationByPredicate(
        *GetGameStateMutable().MutableCommandInvocationStack, predicate);
}
