#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// One folder of encrypted files, one a key, shared by the file-backed stores. Each file holds one value as UTF-8
/// JSON with a byte-order mark, encrypted with AES-256-CBC under the shared key and a fixed IV, without compression.
class FileStore {
public:
    /// One trailing "/" is dropped; the folder is made when it does not exist.
    FileStore(QString basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt);

    const QString& BasePath() const { return _basePath; }
    QString PathOf(const QString& name) const;
    bool Exists(const QString& name) const;

    /// The decrypted JSON text; throws when the file is unreadable. Nothing when it is absent.
    std::optional<QByteArray> Read(const QString& name) const;
    /// Replaces the file whole or not at all; false, and the old file kept, on failure.
    bool Write(const QString& name, const QByteArray& json) const;
    /// Writes the file at the frame's end with the JSON that `json` gives then, encrypted on the writer's thread
    /// (Files::WriteSoon); a failure is only logged.
    void WriteSoon(const QString& name, std::function<QByteArray()> json) const;
    bool Delete(const QString& name) const;
    /// Every key that has a file, also those written in earlier runs.
    QStringList Keys() const;

    /// Keys become file names with "/", "\", "%", control characters and a leading "." percent-escaped.
    static QString EscapeName(const QString& name);
    static QString UnescapeName(const QString& fileName);

private:
    QString _basePath;
    QByteArray _sharedKey;
    QByteArray _sharedSalt;
};
