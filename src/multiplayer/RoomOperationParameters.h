#pragma once

#include "multiplayer/TemplateNames.h"
#include "multiplayer/rooms/GameState.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

// The parameter records of the room operations, and the commands they carry with an optional outcome record.

/// What the sender of a command learns of it.
class IEngineCommandResponse {
public:
    using ReceivedCallback = std::function<void(IEngineCommandResponse& response)>;
    virtual ~IEngineCommandResponse() = default;
    virtual bool Received() const = 0;
    virtual bool Rejected() const = 0;
    virtual QString RejectedReason() const = 0;
    virtual void AddReceivedCallback(ReceivedCallback callback) = 0;
    virtual void RemoveReceivedCallbacks() = 0;
};

/// The outcome record that the client fills in when the answer comes.
class AsyncEngineCommandResponse : public IEngineCommandResponse {
public:
    bool Received() const override { return received; }
    bool Rejected() const override { return rejected; }
    QString RejectedReason() const override { return rejectedReason; }
    void AddReceivedCallback(ReceivedCallback callback) override { _callbacks.append(std::move(callback)); }
    void RemoveReceivedCallbacks() override { _callbacks.clear(); }
    void InvokeCallback()
    {
        const auto callbacks = _callbacks;
        for (const ReceivedCallback& callback : callbacks)
            callback(*this);
    }

    bool received = false;
    bool rejected = false;
    QString rejectedReason;

private:
    QList<ReceivedCallback> _callbacks;
};

struct AsyncInvokedCommand {
    std::shared_ptr<IEngineCommandRequest> EngineCommandRequest;
    std::shared_ptr<::AsyncEngineCommandResponse> AsyncEngineCommandResponse;
};

/// An absent list sends no "commands" member.
using CommandList = std::optional<QList<AsyncInvokedCommand>>;

struct StartMatchmakingMatchmakerParameters {
    OrderedMap<QString, QString> ClientParameters;
    CommandList Commands;
};

struct StartMatchmakingParameters {
    std::optional<::MatchmakerTemplateName> MatchmakerTemplateName;
    std::optional<StartMatchmakingMatchmakerParameters> MatchmakerParameters;
};

struct CreateRoomGameInitParameter {
    OrderedMap<QString, QString> ClientParameters;
};

struct CreateRoomParameter {
    std::optional<::RoomTemplateName> RoomTemplateName;
    std::optional<QList<std::shared_ptr<IParticipant>>> Invitees;
    std::optional<CreateRoomGameInitParameter> GameInitParameter;
    CommandList InvokedCommands;
    bool MatchAlreadyInvited = false; ///< not sent
};

struct InviteToRoomParameter {
    QString RoomId;
    QList<std::shared_ptr<IParticipant>> Invitees;
    CommandList InvokedCommands;
};

struct DeclineInviteToRoomParameter {
    QString RoomId;
    qint64 Inviter = 0;
    CommandList InvokedCommands;
};

struct JoinRoomParameter {
    QString RoomId;
    CommandList InvokedCommands;
};

struct LeaveRoomParameter {
    QString RoomId;
    CommandList InvokedCommands;
};

struct InvokeEngineCommandsParameter {
    QString RoomId;
    CommandList InvokedCommands;
};

/// Wraps commands without outcome records, as the typed rooms send them.
CommandList ToInvokedCommands(const QList<std::shared_ptr<IEngineCommandRequest>>& requests);
