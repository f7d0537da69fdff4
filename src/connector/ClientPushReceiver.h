#pragma once

#include "connector/ClientPushHandler.h"

#include <QHash>

/// Receives the pushes of the push-messaging service.
class ClientPushReceiver {
public:
    explicit ClientPushReceiver(ClientPushHandler* handler) : ClientPushHandler(handler) {}
    virtual ~ClientPushReceiver() = default;
    ::ClientPushHandler* ClientPushHandler;
};

class PushClientReceiver : public ClientPushReceiver {
public:
    using ClientPushReceiver::ClientPushReceiver;
    /// Passes on the connector's pushes ("brisol.type" is "brisol.client.push"); ignores other messages.
    void OnPushMessage(const QHash<QString, QString>& data);
};
