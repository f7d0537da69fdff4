#pragma once

#include <QByteArray>
#include <QString>

/// One send of a request, encrypted. The answer is decrypted with the same key and IV.
struct SerializedRequest {
    QString URI;
    QString Description;
    bool Persisted = false;
    QByteArray EncryptionKey;
    /// This send's IV, which travels in the "payload-session" header.
    QByteArray EncryptionSalt;
    QByteArray EncryptedBody;

    QString ToString() const;
};
