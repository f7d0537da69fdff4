/*
 * Loads a client's settings from a JSON file and derives a server's identity by hashing its shared
 * key.
 */
#include "connector/wire/ClientConfig.h"

#include "engine/core/Files.h"

#include <QCryptographicHash>

ClientConfig ClientConfig::Read(const QString& path)
{
    const std::optional<QByteArray> text = Files::Read(path);
    if (!text)
        throw Exception("The server's client file " + path + " cannot be read");
    return FromJson<ClientConfig>(*text);
}

QString ClientConfig::IdOf(const ConnectorSecrets& secrets)
{
    const QByteArray digest =
        QCryptographicHash::hash("lettaro server " + secrets.sharedKey.toLatin1(), QCryptographicHash::Sha256);
    // Sixteen digits keep the first 8 of the digest's 32 bytes.
    return QString::fromLatin1(digest.toHex().left(16));
}
