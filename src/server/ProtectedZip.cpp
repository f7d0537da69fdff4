#include "server/ProtectedZip.h"

#include "connector/wire/Encryption.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"

#include <QDateTime>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

namespace ProtectedZip {
namespace {

constexpr int KeyLength = 32;
constexpr int SaltLength = 16;
constexpr int VerifierLength = 2;
constexpr int AuthenticationLength = 10;
constexpr int Rounds = 1000;
/// "Stored with AES": the real method is named in the AES extra field.
constexpr quint16 AesMethod = 99;
constexpr quint16 Deflated = 8;
constexpr quint16 VersionNeeded = 51;
/// Encrypted, and the name is UTF-8.
constexpr quint16 Flags = 0x0001 | 0x0800;

void Put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

QByteArray Deflate(const QByteArray& bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Exception("The archive could not be compressed");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Exception("The archive could not be compressed");
    return out;
}

/// AES in counter mode as the archive format has it: a little-endian block counter that starts at 1.
QByteArray CounterMode(const QByteArray& key, const QByteArray& data)
{
    const qsizetype blocks = (data.size() + 15) / 16;
    QByteArray counters(blocks * 16, '\0');
    for (qsizetype block = 0; block < blocks; ++block) {
        quint64 number = quint64(block) + 1;
        for (int at = 0; at < 8; ++at, number >>= 8)
            counters[block * 16 + at] = char(number & 0xff);
    }
    QByteArray stream(counters.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool done =
        context &&
        EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
        EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(stream.data()), &written,
                          reinterpret_cast<const unsigned char*>(counters.constData()), int(counters.size())) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!done || written != counters.size())
        throw Exception("The archive could not be encrypted");
    QByteArray out = data;
    for (qsizetype at = 0; at < out.size(); ++at)
        out[at] = char(out[at] ^ stream[at]);
    return out;
}

/// The salt, the password check, the encrypted data and its authentication code.
QByteArray Encrypt(const QByteArray& data, const QString& password)
{
    const QByteArray salt = Encryption::SecuredRandom(SaltLength);
    const QByteArray secret = password.toUtf8();
    QByteArray keys(2 * KeyLength + VerifierLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), int(secret.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), Rounds,
                               int(keys.size()), reinterpret_cast<unsigned char*>(keys.data())) != 1)
        throw Exception("The archive's key could not be made");
    const QByteArray encrypted = CounterMode(keys.left(KeyLength), data);
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned int codeLength = 0;
    if (!HMAC(EVP_sha1(), keys.constData() + KeyLength, KeyLength,
              reinterpret_cast<const unsigned char*>(encrypted.constData()), size_t(encrypted.size()), code,
              &codeLength))
        throw Exception("The archive could not be sealed");
    return salt + keys.right(VerifierLength) + encrypted +
           QByteArray(reinterpret_cast<const char*>(code), AuthenticationLength);
}

/// AE-2 (no CRC), AES-256, and the method the data was compressed with.
QByteArray AesExtraField()
{
    QByteArray extra;
    Put16(extra, 0x9901);
    Put16(extra, 7);
    Put16(extra, 2);
    extra.append("AE");
    extra.append(char(3));
    Put16(extra, Deflated);
    return extra;
}

/// The time and date fields of the format, in the server's UTC.
std::pair<quint16, quint16> DosTime()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::UnixMilliseconds(), Qt::UTC);
    const QDate date = now.date();
    const QTime time = now.time();
    return {quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2)),
            quint16(((std::max(date.year(), 1980) - 1980) << 9) | (date.month() << 5) | date.day())};
}

} // namespace

QByteArray Make(const QString& fileName, const QByteArray& contents, const QString& password)
{
    const QByteArray name = fileName.toUtf8();
    const QByteArray data = Encrypt(Deflate(contents), password);
    const QByteArray extra = AesExtraField();
    const auto [time, date] = DosTime();

    // The fields that the local header and the central directory share, from the method on.
    QByteArray common;
    Put16(common, Flags);
    Put16(common, AesMethod);
    Put16(common, time);
    Put16(common, date);
    Put32(common, 0); // no CRC in AE-2: the authentication code stands for it
    Put32(common, quint32(data.size()));
    Put32(common, quint32(contents.size()));
    Put16(common, quint32(name.size()));
    Put16(common, quint32(extra.size()));

    QByteArray archive;
    Put32(archive, 0x04034b50);
    Put16(archive, VersionNeeded);
    archive += common + name + extra + data;

    const quint32 directoryStart = quint32(archive.size());
    Put32(archive, 0x02014b50);
    Put16(archive, (3 << 8) | 63); // made on Unix, format 6.3
    Put16(archive, VersionNeeded);
    archive += common;
    Put16(archive, 0); // comment
    Put16(archive, 0); // disk
    Put16(archive, 0); // internal attributes
    Put32(archive, quint32(0100644) << 16);
    Put32(archive, 0); // the local header's offset
    archive += name + extra;
    const quint32 directorySize = quint32(archive.size()) - directoryStart;

    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, 1);
    Put16(archive, 1);
    Put32(archive, directorySize);
    Put32(archive, directoryStart);
    Put16(archive, 0);
    return archive;
}

} // namespace ProtectedZip
