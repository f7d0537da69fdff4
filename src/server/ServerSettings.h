#pragma once

#include "connector/wire/ClientConfig.h"
#include "engine/core/Json.h"

#include <QList>
#include <QString>

/// What the operator sets, in DIR/settings.json: written with these defaults on first start, read at each start.
struct ServerSettings {
    /// "Production", or "Staging", where every player is a super user.
    QString environment = "Production";
    qint32 applicationId = 1;
    /// Clients older than this are told to upgrade; empty lets every version in.
    QString minimumVersion;
    QList<qint64> bannedUsers;
    /// User ids, as texts, that the debug tools open for.
    QList<QString> superUsers;

    bool IsStaging() const { return environment.compare("Staging", Qt::CaseInsensitive) == 0; }

    void Members(JsonMembers& member)
    {
        member("environment", environment);
        member("applicationId", applicationId);
        member("minimumVersion", minimumVersion);
        member("bannedUsers", bannedUsers);
        member("superUsers", superUsers);
    }

    /// Reads DIR/settings.json, writing the defaults when it is absent. Throws JsonError for a damaged file.
    static ServerSettings Load(const QString& folder);
};

/// What a client needs to reach this server, as DIR/client.json holds it.

/// The secrets this server shares with its clients: made on first start, kept readable by the owner alone.
ConnectorSecrets LoadOrCreateSecrets(const QString& folder);

/// Whether `version` ("1.2.10") is older than `minimum`, comparing the dotted numbers one by one.
bool IsOlderVersion(const QString& version, const QString& minimum);
