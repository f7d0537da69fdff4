#pragma once

#include "connector/wire/ConnectorSecrets.h"

/// What a client needs to play on a game server: where it is, the secrets it shares, and which server it is. The
/// server writes it as its client.json, and `lettaro --backend FILE` reads it.
struct ClientConfig : ConnectorSecrets {
    QString url;
    qint32 applicationId = 0; ///< 0 keeps the configured one
    /// Where the client's long poll waits for pushes, with the token it registered as "push-token".
    QString pushUrl;
    /// The server's identity, so that a profile made on one server is never used on another.
    QString serverId;

    /// Throws JsonError, or Exception when the file cannot be read.
    static ClientConfig Read(const QString& path);
    /// The identity of a server with these secrets: it shows nothing of them.
    static QString IdOf(const ConnectorSecrets& secrets);

    void Members(JsonMembers& member)
    {
        member("url", url);
        ConnectorSecrets::Members(member);
        member("applicationId", applicationId);
        member("pushUrl", pushUrl);
        member("serverId", serverId);
    }
};
