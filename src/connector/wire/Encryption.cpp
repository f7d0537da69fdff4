/*
 * Streams bodies through zlib and OpenSSL in pieces. Gzip and Cipher each hand their output to a
 * sink, and one's sink may call the other's Write: outgoing text runs through Gzip into Cipher, an
 * incoming body through Cipher into Gzip. A chain has to be finished from its source onwards,
 * because Finish pushes held-back bytes into the next stage. A start compressed once can also
 * precede many different ends, in which case the gzip trailer is put together by hand.
 */
#include "connector/wire/Encryption.h"

#include "connector/wire/CodecError.h"
#include "engine/core/Clock.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Both the largest input handed to the cipher at once and the size of Gzip's output buffer.
constexpr qsizetype ReadPiece = 16384;
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// Lets the unique_ptr release the context, also when Cipher's constructor throws after allocating
// it.
struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

/// Encrypts or decrypts a stream piece by piece, handing each finished piece on.
class Cipher {
public:
    Cipher(const QByteArray& key, const QByteArray& iv, bool encrypt, Encryption::ChunkSink sink)
        : _context(EVP_CIPHER_CTX_new()), _encrypt(encrypt), _sink(std::move(sink))
    {
        // Both lengths are checked here because OpenSSL receives bare pointers and would read 32
        // and 16 bytes whatever the arrays hold.
        if (key.size() != 32)
            throw CodecError(QString("The key must be 32 bytes, not %1").arg(key.size()));
        if (iv.size() != 16)
            throw CodecError(QString("The IV must be 16 bytes, not %1").arg(iv.size()));
        const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
        const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.constData());
        if (!_context || EVP_CipherInit_ex(_context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt) != 1)
            throw CodecError("The cipher could not be set up");
    }

    void Write(const char* bytes, qsizetype size)
    {
        while (size > 0) {
            const int piece = int(std::min(size, ReadPiece));
            // The output can exceed the piece, since bytes held from the last call may complete a
            // block: 15 held bytes and a piece of 1 give 16 bytes out.
            _buffer.resize(piece + EVP_MAX_BLOCK_LENGTH);
            int written = 0;
            if (EVP_CipherUpdate(_context.get(), reinterpret_cast<unsigned char*>(_buffer.data()), &written,
                                 reinterpret_cast<const unsigned char*>(bytes), piece) != 1)
                throw CodecError("The cipher failed");
            // Nothing comes out while a block is incomplete, for example after a first write of 10
            // bytes.
            if (written > 0)
                _sink(_buffer.constData(), written);
            bytes += piece;
            size -= piece;
        }
    }

    /// Pads or checks the padding of the last block.
    void Finish()
    {
        _buffer.resize(EVP_MAX_BLOCK_LENGTH);
        int written = 0;
        // Padding adds 1 to 16 bytes: 32 bytes of text encrypt to 48, and empty text to 16. When
        // decrypting, the last block is held back until this call, so an empty body or one whose
        // length is no multiple of 16 fails here too.
        if (EVP_CipherFinal_ex(_context.get(), reinterpret_cast<unsigned char*>(_buffer.data()), &written) != 1)
            throw CodecError(_encrypt ? "The cipher could not finish"
                                      : "Bad padding: wrong key or IV, or damaged data");
        if (written > 0)
            _sink(_buffer.constData(), written);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> _context;
    // Used only to choose the message when Finish fails.
    bool _encrypt;
    Encryption::ChunkSink _sink;
    QByteArray _buffer;
};

/// Gzip in either direction, handing each produced piece on. `windowBits` 15 + 16 is a whole gzip stream; -15
/// is bare deflate, without gzip's header and checksum.
class Gzip {
public:
    Gzip(bool compress, Encryption::ChunkSink sink, int windowBits = 15 + 16, int memoryLevel = 8)
        : _compress(compress), _sink(std::move(sink))
    {
        // The memory level matters to deflate alone; inflating ignores it.
        const int result = compress ? deflateInit2(&_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, memoryLevel,
                                                   Z_DEFAULT_STRATEGY)
                                    : inflateInit2(&_stream, windowBits);
        if (result != Z_OK)
            throw CodecError("Gzip could not be set up");
    }
    ~Gzip() { _compress ? deflateEnd(&_stream) : inflateEnd(&_stream); }
    // A copy would share zlib's internal state and release it a second time.
    Gzip(const Gzip&) = delete;
    Gzip& operator=(const Gzip&) = delete;

    void Write(const char* bytes, qsizetype size) { Run(bytes, size, Z_NO_FLUSH); }
    /// Ends the output on a byte with the history cleared, so that a stream deflated on its own may follow.
    void FullFlush() { Run(nullptr, 0, Z_FULL_FLUSH); }
    void Finish()
    {
        // For deflate this drives out everything still buffered, then the trailer. For inflate it
        // adds no input, so if the end has not been seen by now, the stream was cut short.
        Run(nullptr, 0, Z_FINISH);
        if (!_compress && !_ended)
            throw CodecError("The gzip stream ends early");
    }

private:
    void Run(const char* bytes, qsizetype size, int flush)
    {
        const bool finish = flush == Z_FINISH;
        // Once the stream has ended, an empty write or Finish does nothing, but further bytes are
        // refused, even if they would form a second gzip member.
        if (_ended) {
            if (size > 0)
                throw CodecError("Data follows the end of the gzip stream");
            return;
        }
        // The cast only satisfies zlib's signature, which takes a non-const pointer; the input is
        // not modified.
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
        _stream.avail_in = uInt(size);
        char out[ReadPiece];
        while (true) {
            _stream.next_out = reinterpret_cast<Bytef*>(out);
            _stream.avail_out = sizeof out;
            const int result = _compress ? deflate(&_stream, flush) : inflate(&_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible with the present input and room,
            // so it is no failure. Other codes mean damaged data or a stream in the wrong state.
            if (result == Z_STREAM_END)
                _ended = true;
            else if (result != Z_OK && result != Z_BUF_ERROR)
                throw CodecError("The body is not gzip");
            const qsizetype produced = qsizetype(sizeof out - _stream.avail_out);
            if (produced > 0)
                _sink(out, produced);
            // The end may fall in the middle of a piece; bytes left over in that piece are refused
            // just like those of a later write.
            if (_ended) {
                if (_stream.avail_in > 0)
                    throw CodecError("Data follows the end of the gzip stream");
                return;
            }
            // A full buffer may mean that more output is waiting, so the loop goes on even with
            // all input used: 40,000 bytes leave as 16,384, 16,384 and 7,232, and the room left in
            // the third round ends it. A finishing deflate goes on until Z_STREAM_END instead. The
            // test for no progress stops the loop when the output happened to fill the buffer
            // exactly.
            const bool draining = finish && _compress;
            if ((_stream.avail_in == 0 && _stream.avail_out != 0 && !draining) ||
                (result == Z_BUF_ERROR && produced == 0))
                return;
        }
    }

    // Zeroed so that zlib uses its default allocator and inflate's set-up sees no input.
    z_stream _stream{};
    bool _compress;
    bool _ended = false;
    Encryption::ChunkSink _sink;
};

/// The window that a text of `size` bytes needs, as its power of two, and the memory level that goes with it: most
/// bodies are small, and deflate's full state (a quarter of a megabyte, cleared at each start) would cost them more
/// than their compression does. Any reader of the full window reads them.
std::pair<int, int> WindowFor(qsizetype size)
{
    // A size of 700 passes 512 and stops at 1,024, giving 10 bits and level 3. Up to 512 bytes
    // give 9 and 2; anything above 16,384 gives 15 and 8, the same as Gzip's defaults.
    int bits = 9;
    while (bits < 15 && (qsizetype(1) << bits) < size)
        ++bits;
    return {bits, std::max(1, bits - 7)};
}

// The sink keeps a reference, so the target must outlive whatever holds the sink.
Encryption::ChunkSink AppendTo(QByteArray& target)
{
    return [&target](const char* bytes, qsizetype size) { target.append(bytes, size); };
}

QByteArray RunCipher(const QByteArray& data, const QByteArray& key, const QByteArray& iv, bool encrypt)
{
    QByteArray result;
    Cipher cipher(key, iv, encrypt, AppendTo(result));
    cipher.Write(data.constData(), data.size());
    cipher.Finish();
    return result;
}

// Uses the full window, so inflating accepts streams written with any smaller one.
QByteArray RunGzip(const QByteArray& data, bool compress)
{
    QByteArray result;
    Gzip gzip(compress, AppendTo(result));
    gzip.Write(data.constData(), data.size());
    gzip.Finish();
    return result;
}

} // namespace

namespace Encryption {

QByteArray Encrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    return RunCipher(data, key, iv, true);
}

QByteArray Decrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    return RunCipher(data, key, iv, false);
}

QByteArray CompressWithGzip(const QByteArray& bytes)
{
    return RunGzip(bytes, true);
}
QByteArray ReadCompressedDataWithGzip(const QByteArray& bytes)
{
    return RunGzip(bytes, false);
}

QByteArray SerializeCompressEncrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& json,
                                    bool bypassCompression)
{
    QByteArray result;
    Cipher cipher(key, iv, true, AppendTo(result));
    // A text that already begins with the mark does not get a second one.
    const bool marked = json.startsWith(ByteOrderMark);
    if (bypassCompression) {
        if (!marked)
            cipher.Write(ByteOrderMark.constData(), ByteOrderMark.size());
        cipher.Write(json.constData(), json.size());
    } else {
        const auto [bits, level] = WindowFor(json.size() + ByteOrderMark.size());
        // Adding 16 to the window bits asks zlib for a gzip header and trailer around the data.
        Gzip gzip(true, [&](const char* bytes, qsizetype size) { cipher.Write(bytes, size); }, bits + 16, level);
        if (!marked)
            gzip.Write(ByteOrderMark.constData(), ByteOrderMark.size());
        gzip.Write(json.constData(), json.size());
        // Must come before the cipher's Finish: this still writes compressed bytes and the trailer
        // into the cipher, which takes nothing after its padding.
        gzip.Finish();
    }
    cipher.Finish();
    return result;
}

CompressedStart CompressStart(const QByteArray& text)
{
    CompressedStart start;
    start.text = text;
    {
        // Deliberately not finished: a final block or trailer here would end the stream, and no
        // end could follow.
        Gzip gzip(true, AppendTo(start.gzip));
        gzip.Write(ByteOrderMark.constData(), ByteOrderMark.size());
        gzip.Write(text.constData(), text.size());
        gzip.FullFlush();
    }
    // The checksum and length describe the uncompressed bytes, the mark included, as the trailer
    // will need them.
    const QByteArray marked = ByteOrderMark + text;
    start.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(marked.constData()), uInt(marked.size())));
    start.length = quint32(marked.size());
    return start;
}

QByteArray SerializeCompressEncrypt(const QByteArray& key, const QByteArray& iv, const CompressedStart& start,
                                    const QByteArray& end)
{
    QByteArray result;
    Cipher cipher(key, iv, true, AppendTo(result));
    cipher.Write(start.gzip.constData(), start.gzip.size());
    {
        // Sized by the end alone, because this deflate starts with an empty history and cannot
        // refer to the start.
        const auto [bits, level] = WindowFor(end.size());
        // Negative bits leave out the header, which the kept start already supplied; a second one
        // would corrupt the stream.
        Gzip deflated(true, [&](const char* bytes, qsizetype size) { cipher.Write(bytes, size); }, -bits, level);
        deflated.Write(end.constData(), end.size());
        deflated.Finish();
    }
    // Gzip's trailer covers the whole text: the checksum of both parts, then the length modulo 2^32, low byte first.
    const uLong endCrc = crc32(0, reinterpret_cast<const Bytef*>(end.constData()), uInt(end.size()));
    // Combining needs just the two checksums and the second part's length, so the start's text is
    // not read again for each body.
    const quint32 crc = quint32(crc32_combine(start.crc, endCrc, z_off_t(end.size())));
    // A start of 100 bytes counts 103 with its mark; an end of 50 makes 153. Unsigned overflow
    // supplies the modulo.
    const quint32 length = start.length + quint32(end.size());
    char trailer[8];
    for (int at = 0; at < 4; ++at) {
        // A checksum of 0x12345678 is stored as the bytes 78 56 34 12.
        trailer[at] = char(crc >> (8 * at));
        trailer[4 + at] = char(length >> (8 * at));
    }
    cipher.Write(trailer, sizeof trailer);
    cipher.Finish();
    return result;
}

QByteArray DecryptDecompress(const QByteArray& key, const QByteArray& iv, const QByteArray& body,
                             bool bypassCompression, qsizetype maxText)
{
    QByteArray text;
    if (bypassCompression)
        return Decrypt(body, key, iv);
    Gzip gzip(false, [&](const char* bytes, qsizetype size) {
        // Tested before appending: with a limit of 20,000, a first piece of 16,384 is kept and a
        // second full one throws, so a small body cannot inflate far before it is stopped.
        if (maxText >= 0 && text.size() + size > maxText)
            throw CodecError("The body inflates past its limit");
        text.append(bytes, size);
    });
    // Declared after gzip, which its sink refers to. With a wrong key, Gzip may throw on the
    // garbled header before the padding is ever checked.
    Cipher cipher(key, iv, false, [&](const char* bytes, qsizetype size) { gzip.Write(bytes, size); });
    cipher.Write(body.constData(), body.size());
    // Releases the last block into Gzip, which can only then tell whether its stream is complete.
    cipher.Finish();
    gzip.Finish();
    return text;
}

QString sha1(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha1(), nullptr) != 1)
        throw CodecError("SHA-1 failed");
    return ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(digest), int(length)));
}

QString Encode(const QString& password, const QString& passwordPrefix)
{
    return sha1(passwordPrefix + password).toLower();
}

QString sha1WithSalt(const QString& text, const QString& salt)
{
    const QByteArray textBytes = text.toUtf8();
    const QByteArray saltBytes = salt.toUtf8();
    unsigned char output[16];
    // The size of the output buffer sets the derived length: 16 bytes, so 32 digits.
    if (PKCS5_PBKDF2_HMAC_SHA1(textBytes.constData(), int(textBytes.size()),
                               reinterpret_cast<const unsigned char*>(saltBytes.constData()), int(saltBytes.size()),
                               65536, sizeof output, output) != 1)
        throw CodecError("PBKDF2 failed");
    return ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(output), sizeof output));
}

QString ByteArrayToHexString(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QByteArray StringToByteArray(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    const auto digit = [&](QChar character) {
        // The bound of 128 is needed because isDigit also accepts the digits of other scripts,
        // whose distance from '0' is no digit value.
        const int value = character.isDigit() && character.unicode() < 128 ? character.unicode() - '0'
                          : character >= 'a' && character <= 'f'           ? character.unicode() - 'a' + 10
                          : character >= 'A' && character <= 'F'           ? character.unicode() - 'A' + 10
                                                                           : -1;
        if (value < 0)
            throw CodecError(QString("'%1' is no hexadecimal digit").arg(character));
        return value;
    };
    // "1aF" gives the single byte 0x1A: 1 * 16 + 10. The odd last digit is not even examined, and
    // empty text gives no bytes.
    for (qsizetype at = 0; at + 1 < hex.size(); at += 2)
        bytes.append(char(digit(hex[at]) * 16 + digit(hex[at + 1])));
    return bytes;
}

QByteArray SecuredRandom(int count)
{
    // Left unfilled because RAND_bytes overwrites it all; on failure the exception keeps the
    // contents from being returned.
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw CodecError("The random source failed");
    return bytes;
}

qint64 GetEpochTimestamp()
{
    return Clock::UnixMilliseconds();
}

} // namespace Encryption
