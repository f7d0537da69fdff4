#include "platform/PushMessagingService.h"

Promise<> LocalPushMessagingService::SubscribeAsync(const QString& topic)
{
    _topics.insert(topic);
    return Promise<>::Resolved();
}

Promise<> LocalPushMessagingService::UnsubscribeAsync(const QString& topic)
{
    _topics.remove(topic);
    return Promise<>::Resolved();
}

void LocalPushMessagingService::ReceiveToken(const QString& token)
{
    OnTokenReceived.Raise({token});
}

void LocalPushMessagingService::ReceiveMessage(const PushMessage& message)
{
    OnMessageReceived.Raise({message});
}
