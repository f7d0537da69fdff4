#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/UserRequests.h"
#include "platform/PushMessagingService.h"

/// While a player is logged in: registers every new push token with the server and hands the server's data
/// messages to the connector's push handler.
class PushMessagingModule : public CorvaneMethods<UserRequests> {
public:
    static inline const QString Tag = "PushMessagingModule";
    static inline const QString TypeKey = "brisol.type";
    static inline const QString ClientPushType = "brisol.client.push";
    static inline const QString PushTypeKey = "brisol.client.push.type";
    static inline const QString PushPayloadKey = "brisol.client.push.payload";

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;

    void OnTokenReceived(const TokenReceivedEventArgs& token);
    /// A message of the server without its type or payload, or whose payload cannot be read, is logged and dropped.
    void OnMessageReceived(const MessageReceivedEventArgs& message);

private:
    bool _listening = false;
    /// The token whose registration was asked for and has not been answered yet.
    QString _registering;
};

/// The module the facade always adds last, around the push-messaging module.
class PushModule : public CorvaneMethods<> {
public:
    void Init(const CorvaneMethodsParams& parameters) override;
    void OnLogin(const LoginResult& loginResult) override { _pushMessagingModule->OnLogin(loginResult); }
    void OnLogout(bool clearPersistence) override { _pushMessagingModule->OnLogout(clearPersistence); }

    PushMessagingModule* Messaging() const { return _pushMessagingModule.get(); }

private:
    std::unique_ptr<PushMessagingModule> _pushMessagingModule;
};
