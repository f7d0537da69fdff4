#pragma once

#include "engine/core/Json.h"

#include <QByteArray>
#include <QString>

/// The values the client shares with the game server. They are settings, given to the executor and the stores,
/// never written into the program.
struct ConnectorSecrets {
    QString sharedKey;      ///< 64 hexadecimal digits: the AES-256 key of bodies and stores
    QString storeIv;        ///< 32 hexadecimal digits: the fixed IV of the stores
    QString ticketSalt;     ///< 6 characters in front of the signed text
    QString passwordPrefix; ///< 8 letters in front of a password before hashing
    QString applicationKey;

    QByteArray SharedKeyBytes() const;
    QByteArray StoreIvBytes() const;

    void Members(JsonMembers& member)
    {
        member("sharedKey", sharedKey);
        member("storeIv", storeIv);
        member("ticketSalt", ticketSalt);
        member("passwordPrefix", passwordPrefix);
        member("applicationKey", applicationKey);
    }
};
