#include "backend/PushModule.h"

#include "backend/IUserMethods.h"
#include "backend/Utils.h"
#include "connector/ClientPushHandler.h"
#include "platform/wrappers/PushMessagingWrapper.h"

using CorvaneApi::Utils;
using ServiceWrappers::PushMessagingWrapper;

void PushMessagingModule::OnLogin(const LoginResult&)
{
    // Each login subscribes once: a second login without a logout in between does not listen twice.
    OnLogout(false);
    PushMessagingWrapper::OnMessageReceived().Subscribe(
        this, [this](const MessageReceivedEventArgs& message) { OnMessageReceived(message); });
    PushMessagingWrapper::OnTokenReceived().Subscribe(
        this, [this](const TokenReceivedEventArgs& token) { OnTokenReceived(token); });
    _listening = true;
}

void PushMessagingModule::OnLogout(bool)
{
    if (!_listening)
        return;
    PushMessagingWrapper::OnMessageReceived().Unsubscribe(this);
    PushMessagingWrapper::OnTokenReceived().Unsubscribe(this);
    _listening = false;
    _registering.clear();
}

void PushMessagingModule::OnTokenReceived(const TokenReceivedEventArgs& token)
{
    const QString stored = UserMethods->GetPushToken();
    // A token whose registration is still on its way is not sent again: the service announces it again and again
    // until the server has it, and a queue that waits for the network would otherwise gather one per announcement.
    if ((!stored.isEmpty() && stored == token.token) || _registering == token.token)
        return;
    _registering = token.token;
    UserMethods->RequestRegisterPushId(token.token).Finally(this, [this, sent = token.token] {
        if (_registering == sent)
            _registering.clear();
    });
}

void PushMessagingModule::OnMessageReceived(const MessageReceivedEventArgs& message)
{
    const QMap<QString, QString>& data = message.message.data;
    if (data.isEmpty() || data.value(TypeKey) != ClientPushType)
        return;
    if (!data.contains(PushTypeKey) || !data.contains(PushPayloadKey)) {
        Utils::LogWarning(Tag, "Dropped a push without its type or payload");
        return;
    }
    const QString type = data.value(PushTypeKey);
    const QString payload = data.value(PushPayloadKey);
    Utils::Log(Tag, Format("Push {0}: {1}", type, payload));
    try {
        ClientPushHandler->ProcessMessage(type, payload);
    } catch (const std::exception& failure) {
        Utils::LogWarning(Tag, "Dropped an unreadable push " + type + ": " + QString::fromUtf8(failure.what()));
    }
}

void PushModule::Init(const CorvaneMethodsParams& parameters)
{
    CorvaneMethods::Init(parameters);
    _pushMessagingModule = std::make_unique<PushMessagingModule>();
    _pushMessagingModule->Init(parameters);
}
