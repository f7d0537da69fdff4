#pragma once

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Routine.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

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
    /// The token that this device is addressed by now; empty until the service has one.
    virtual QString Token() const = 0;
};

/// The desktop's messages come from our own server, through a long poll of its own outside the request queues.
/// It keeps the topics and raises what the poll brings, on the main thread.
class LocalPushMessagingService : public PushMessagingService {
public:
    LocalPushMessagingService();
    ~LocalPushMessagingService() override;

    Promise<> SubscribeAsync(const QString& topic) override;
    Promise<> UnsubscribeAsync(const QString& topic) override;
    QString Token() const override { return _token; }
    const QSet<QString>& Topics() const { return _topics; }

    /// From now on asks `pollUrl` (the server's ".../push/poll") for this device's messages under a new token,
    /// which OnTokenReceived announces at once and every AnnounceSeconds of game time after, so that it reaches the
    /// server; a later call starts over with another token.
    /// The poll holds no Activity: it waits on the server, not on the game.
    void PollServer(const QString& pollUrl);
    void ReceiveToken(const QString& token);
    void ReceiveMessage(const PushMessage& message);

    /// Game time between announcements of the token, which the server may not know yet.
    static constexpr double AnnounceSeconds = 0.5;

private:
    class Poll;
    static Routine Deliver(LocalPushMessagingService* service);

    QSet<QString> _topics;
    QString _token;
    std::unique_ptr<Poll> _poll;
    QObject _owner;
};
