/*
 * Loads the settings and the secrets from two JSON files in the server's folder, creating each
 * with fresh values when reading it gives nothing. A file that is read but does not parse throws
 * and is left as it is, so the operator's edits are not overwritten by defaults. A failed write is
 * treated differently for the two: settings go on with the defaults in memory, while secrets
 * throw.
 */
#include "server/ServerSettings.h"

#include "connector/wire/Encryption.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QFile>

namespace {

/// `count` characters drawn from `alphabet` with the cryptographic source.
QString RandomText(int count, const char* alphabet)
{
    const int size = int(strlen(alphabet));
    QString text;
    const QByteArray bytes = Encryption::SecuredRandom(count);
    // The cast matters where char is signed: a negative remainder would index before the alphabet.
    // With 62 characters, byte 130 gives index 6.
    for (char byte : bytes)
        text += QChar(alphabet[quint8(byte) % size]);
    return text;
}

/// The record in a file of the server's folder; one that cannot be read stops the server with its name, as the
/// defaults would change who may do what.
template <class T>
T ReadRecord(const QString& path, const QByteArray& text, const char* what)
{
    try {
        return FromJson<T>(text);
    } catch (const JsonError& error) {
        throw Exception(QString("The server's %1 in %2 cannot be read (%3): mend the file or put back a copy of it.")
                            .arg(what, path, error.what()));
    }
}

} // namespace

ServerSettings ServerSettings::Load(const QString& folder)
{
    const QString path = QDir(folder).filePath("settings.json");
    if (const auto text = Files::Read(path))
        return ReadRecord<ServerSettings>(path, *text, "settings");
    ServerSettings settings;
    (void)Files::Write(path, ToJson(settings, JsonFlag::Indented));
    return settings;
}

ConnectorSecrets LoadOrCreateSecrets(const QString& folder)
{
    const QString path = QDir(folder).filePath("secrets.json");
    if (const auto text = Files::Read(path)) {
        // Set at each load, so a file put back with wider permissions is narrowed again.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return ReadRecord<ConnectorSecrets>(path, *text, "secrets");
    }
    ConnectorSecrets secrets;
    secrets.sharedKey = Encryption::ByteArrayToHexString(Encryption::SecuredRandom(32));
    secrets.storeIv = Encryption::ByteArrayToHexString(Encryption::SecuredRandom(16));
    secrets.ticketSalt = RandomText(6, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    secrets.passwordPrefix = RandomText(8, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    secrets.applicationKey = Encryption::ByteArrayToHexString(Encryption::SecuredRandom(16)).toLower();
    // Secrets that were not stored would be drawn anew at the next start and no longer match those
    // the clients hold.
    if (!Files::Write(path, ToJson(secrets, JsonFlag::Indented), Files::Access::OwnerOnly))
        throw Exception("The server's secrets could not be written to " + path);
    return secrets;
}

bool IsOlderVersion(const QString& version, const QString& minimum)
{
    const QStringList have = version.split('.');
    const QStringList need = minimum.split('.');
    for (qsizetype at = 0; at < std::max(have.size(), need.size()); ++at) {
        // A missing or non-numeric part counts as 0: "1.2" equals "1.2.0", "1.10" is newer than
        // "1.9", and an empty minimum compares as 0.
        const int a = at < have.size() ? have[at].toInt() : 0;
        const int b = at < need.size() ? need[at].toInt() : 0;
        if (a != b)
            return a < b;
    }
    return false;
}
