#pragma once

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <QMap>
#include <QSet>
#include <QString>

struct TokenReceivedEventArgs {
    QString token;
};

struct PushMessage {
    QMap<QString, QString> data;
};

struct MessageReceivedEventArgs {
    PushMessage message;
};

/// Messages that the game server pushes to this device, and the token that it addresses the device by.
class PushMessagingService {
public:
    virtual ~PushMessagingService() = default;

    Event<TokenReceivedEventArgs> OnTokenReceived;
    Event<MessageReceivedEventArgs> OnMessageReceived;

    virtual Promise<> SubscribeAsync(const QString& topic) = 0;
    virtual Promise<> UnsubscribeAsync(const QString& topic) = 0;
};

/// The desktop's messages come from our own server, which is not reached from here yet: this one keeps the topics
/// and raises only what it is handed.
class LocalPushMessagingService : public PushMessagingService {
public:
    Promise<> SubscribeAsync(const QString& topic) override;
    Promise<> UnsubscribeAsync(const QString& topic) override;
    const QSet<QString>& Topics() const { return _topics; }

    // TODO(ClientPushHandler): poll our server for this device's token and messages, and hand them in here.
    void ReceiveToken(const QString& token);
    void ReceiveMessage(const PushMessage& message);

private:
    QSet<QString> _topics;
};
