#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// The codec of every body the game server and the client exchange: JSON, then gzip, then AES-256 in CBC mode with
/// PKCS#7 padding. The stores use the same cipher without gzip. Failures (a wrong key or IV, damaged data, a body
/// that is not gzip) throw CodecError.
namespace Encryption {

using ChunkSink = std::function<void(const char* bytes, qsizetype size)>;

QByteArray Encrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);
QByteArray Decrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);

QByteArray CompressWithGzip(const QByteArray& bytes);
QByteArray ReadCompressedDataWithGzip(const QByteArray& bytes);

/// The UTF-8 JSON text, with a byte-order mark in front, through gzip (unless bypassed) into the cipher.
QByteArray SerializeCompressEncrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& json,
                                    bool bypassCompression = false);
/// The start of many bodies' text, compressed once: gzip's header, then the byte-order mark and `text` deflated and
/// flushed so that nothing after it refers back into it, and the checksum and length of what it holds.
struct CompressedStart {
    QByteArray text;
    QByteArray gzip;
    quint32 crc = 0;
    quint32 length = 0;
};
CompressedStart CompressStart(const QByteArray& text);
/// The body of `start`'s text followed by `end`: only `end` is deflated, after the start's kept bytes, so the body
/// decodes to what SerializeCompressEncrypt(key, iv, start.text + end) does.
QByteArray SerializeCompressEncrypt(const QByteArray& key, const QByteArray& iv, const CompressedStart& start,
                                    const QByteArray& end);
/// The reverse; the text keeps its byte-order mark if it had one, which the JSON reader skips. A text that would
/// grow past `maxText` bytes (when it is not negative) throws CodecError before it does.
QByteArray DecryptDecompress(const QByteArray& key, const QByteArray& iv, const QByteArray& body,
                             bool bypassCompression = false, qsizetype maxText = -1);

/// SHA-1 of the UTF-8 bytes, as 40 upper-case hexadecimal digits.
QString sha1(const QString& text);
/// The password hash that the login requests send: the lower-case SHA-1 of the prefix and the password.
QString Encode(const QString& password, const QString& passwordPrefix);
/// PBKDF2 with HMAC-SHA-1, 65,536 iterations, 16 bytes, as upper-case hexadecimal.
QString sha1WithSalt(const QString& text, const QString& salt);

QString ByteArrayToHexString(const QByteArray& bytes);
/// Two digits a byte; a last odd digit is ignored. A character that is no hexadecimal digit throws CodecError.
QByteArray StringToByteArray(const QString& hex);

/// Bytes from the cryptographic random source.
QByteArray SecuredRandom(int count);
qint64 GetEpochTimestamp();

} // namespace Encryption
