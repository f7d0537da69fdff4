#pragma once

#include "multiplayer/MutableRoom.h"
#include "multiplayer/PredictionCommandContext.h"
#include "multiplayer/rooms/CommandInvocationStackExtensions.h"
#include "multiplayer/rooms/IEngineRoom.h"

#include <functional>
#include <map>
#include <typeindex>

class PredictionMultiplayerEngine;

/// The marker of a handler: the command it handles.
struct PredictionCommand {
    QString Key;
};

/// The status of the room copy an engine changes.
class PredictionRoomAdapter {
public:
    explicit PredictionRoomAdapter(MutableRoom& room) : _room(&room) {}
    QString GetRoomStatus() const { return _room->status; }
    void SetRoomStatus(const QString& status) { _room->status = status; }
    QString GetRoomId() const { return _room->id; }

private:
    MutableRoom* _room;
};

/// Applies a game type's commands to a copy of a room, as the server's engine of that game type will. A derived
/// engine lists its handlers, each marked with the command it handles; a command without a handler is only logged.
class PredictionMultiplayerEngine : protected IEngineRoom {
public:
    using Handler = std::function<void(PredictionMultiplayerEngine& engine, PredictionCommandContext& context)>;
    struct PredictionCommandMethodInfo {
        ::PredictionCommand PredictionCommand;
        Handler MethodInfo;
    };

    virtual ~PredictionMultiplayerEngine() = default;

    template <class T>
    static void RegisterEngine(const QString& gameType)
    {
        RegisteredEngines().insert_or_assign(gameType, [] { return std::make_unique<T>(); });
    }
    static bool HasRegisteredEngine(const QString& gameType);
    /// Throws for a game type without an engine.
    static std::unique_ptr<PredictionMultiplayerEngine> CreateEngine(const QString& gameType);

    void InitEngine(MutableRoom& room);
    void InvokeCommand(const PredictionCommandRequest& request);

protected:
    /// An empty hook for derived engines.
    virtual void Init() {}
    /// The handlers of this engine class, its own and inherited.
    virtual QList<PredictionCommandMethodInfo> MarkedHandlers() const { return {}; }
    template <class T>
    static PredictionCommandMethodInfo Mark(const QString& key, void (T::*handler)(PredictionCommandContext&))
    {
        return {{key}, [handler](PredictionMultiplayerEngine& engine, PredictionCommandContext& context) {
                    (static_cast<T&>(engine).*handler)(context);
                }};
    }

    IRoom& GetRoom() const { return *_room; }
    MutableMultiplayerGameState& GetGameStateMutable() const { return *_room->MutableGameState; }
    PredictionRoomAdapter& GetRoomAdapter() { return *_roomAdapter; }
    qint64 GetCurrentTimeInMilli() const;

    /// The handler's own copy of the room's dictionary state: changing it changes nothing until PutGenericState.
    template <class T>
    std::shared_ptr<T> GetGenericState() const
    {
        return GetGameStateMutable().GenericState()->ReadPayloadCopy<T>();
    }
    template <class T>
    void PutGenericState(const T& o)
    {
        GetGameStateMutable().MutableGenericState().SetPayload(o);
    }
    template <class T>
    std::shared_ptr<T> GetParticipantGenericState(qint64 userId) const
    {
        return GetGameStateMutable()
            .MutableParticipantStates->GetMutableParticipantState(userId)
            ->MutableGenericState->ReadPayloadCopy<T>();
    }
    template <class T>
    void PutParticipantGenericState(qint64 userId, const T& o)
    {
        GetGameStateMutable()
            .MutableParticipantStates->GetMutableParticipantState(userId)
            ->MutableGenericState->SetPayload(o);
    }
    void PutParticipantState(qint64 userId, const QByteArray& bytes);

    int GetNumberOfTotalInvocations() const;
    int GetNumberOfAvailableInvocations() const;
    QList<std::shared_ptr<ICommandInvocation>> GetAllCommandInvocations() const;
    QList<std::shared_ptr<ICommandInvocation>> GetAllCommandInvocations(const QStringList& commands) const;
    std::shared_ptr<ICommandInvocation> GetLastInvocation(const QStringList& commands) const;
    std::shared_ptr<ICommandInvocation>
    GetLastInvocationByPredicate(const CommandInvocationStackExtensions::Predicate& predicate) const;

    // The room as the shared command rules see it.
    const IMultiplayerGameState& GetGameState() const override { return GetGameStateMutable(); }
    QString GetRoomStatus() const override { return _room->status; }
    void SetRoomStatus(const QString& status) override { _roomAdapter->SetRoomStatus(status); }
    IMutableGenericPayload& MutableGenericState() override { return GetGameStateMutable().MutableGenericState(); }
    IMutablePayload& MutableParticipantState(qint64 userId) override;

private:
    using Factory = std::function<std::unique_ptr<PredictionMultiplayerEngine>()>;
    static std::map<QString, Factory>& RegisteredEngines();
    static std::map<std::type_index, QMap<QString, PredictionCommandMethodInfo>>& MethodInfoCache();
    static std::optional<PredictionCommandMethodInfo> ResolveCommand(const PredictionMultiplayerEngine& engine,
                                                                     const QString& command);
    void PutSystemCommandInvocation(const PredictionSystemCommandInvocation& invocation);

    MutableRoom* _room = nullptr;
    std::unique_ptr<PredictionRoomAdapter> _roomAdapter;
};
