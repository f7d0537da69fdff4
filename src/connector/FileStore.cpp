/*
 * Stores each key's JSON as an encrypted file in one folder. PathOf gives reads, writes and
 * deletes the same escaped file name, and Keys reverses the escaping to list the folder. Write
 * encrypts before it returns, while WriteSoon leaves both the JSON and the encryption for later.
 */
#include "connector/FileStore.h"

#include "connector/wire/Encryption.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QFile>

namespace {

// Files::Write's temporary files start with this; they are never keys.
const QString WritingPrefix = ".writing-";

} // namespace

FileStore::FileStore(QString basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt)
    : _basePath(std::move(basePath)), _sharedKey(sharedKey), _sharedSalt(sharedSalt)
{
    // PathOf adds its own "/", so "saves/" and "saves" both lead to "saves/name".
    if (_basePath.endsWith('/'))
        _basePath.chop(1);
    QDir().mkpath(_basePath);
}

QString FileStore::PathOf(const QString& name) const
{
    return _basePath + "/" + EscapeName(name);
}

bool FileStore::Exists(const QString& name) const
{
    return Files::Exists(PathOf(name));
}

std::optional<QByteArray> FileStore::Read(const QString& name) const
{
    const QString path = PathOf(name);
    if (!Files::Exists(path))
        return std::nullopt;
    // A write still to come is read as it stands, so neither encrypted nor decrypted.
    std::optional<QByteArray> json = Files::Read(path, [this](const QByteArray& bytes) {
        // Key, salt and flag must match those used in Write and WriteSoon, or existing files
        // become unreadable.
        return Encryption::DecryptDecompress(_sharedKey, _sharedSalt, bytes, true);
    });
    if (!json)
        throw Exception("The file " + path + " cannot be read");
    return json;
}

bool FileStore::Write(const QString& name, const QByteArray& json) const
{
    return Files::Write(PathOf(name), Encryption::SerializeCompressEncrypt(_sharedKey, _sharedSalt, json, true));
}

void FileStore::WriteSoon(const QString& name, std::function<QByteArray()> json) const
{
    // Key and salt are captured by value because the encryption runs later on another thread, when
    // this store may be gone.
    Files::WriteSoon(PathOf(name), std::move(json), [key = _sharedKey, salt = _sharedSalt](const QByteArray& text) {
        return Encryption::SerializeCompressEncrypt(key, salt, text, true);
    });
}

bool FileStore::Delete(const QString& name) const
{
    return Files::Remove(PathOf(name));
}

QStringList FileStore::Keys() const
{
    Files::Settle(); // files still to be written are keys too
    QStringList keys;
    const QStringList files = QDir(_basePath).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& file : files)
        if (!file.startsWith(WritingPrefix))
            keys.append(UnescapeName(file));
    return keys;
}

QString FileStore::EscapeName(const QString& name)
{
    QString escaped;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar character = name[at];
        // "%" is escaped too, so that a key containing "%2F" becomes "%252F" and reads back
        // unchanged. Escaping the first "." also keeps the key ".." from naming the parent folder.
        const bool special = character == '/' || character == '\\' || character == '%' ||
                             character.category() == QChar::Other_Control || (at == 0 && character == '.');
        if (!special) {
            escaped += character;
            continue;
        }
        // Each UTF-8 byte becomes "%" and two upper-case hex digits, padded with a zero: "a/b"
        // gives "a%2Fb" and a line feed gives "%0A".
        for (const char byte : QString(character).toUtf8())
            escaped += QString("%%1").arg(quint8(byte), 2, 16, QChar('0')).toUpper();
    }
    return escaped;
}

QString FileStore::UnescapeName(const QString& fileName)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(fileName.toUtf8()));
}
