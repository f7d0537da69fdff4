/*
 * Signs and checks receipts with one shared routine. The signed part travels as a JSON text inside
 * an outer JSON record, so the HMAC covers its exact characters and the checking side need not
 * write the record out again to compare. Verify checks the signature before it parses the inner
 * text, and then both ids must match the caller's.
 */
#include "server/Receipts.h"

#include "connector/wire/Encryption.h"
#include "engine/core/Json.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

struct SignedData {
    QString productId;
    QString transactionId;
    void Members(JsonMembers& member)
    {
        member("productId", productId);
        member("transactionId", transactionId);
    }
};

struct Envelope {
    QString data;
    QString signature;
    void Members(JsonMembers& member)
    {
        member("SKPaymentTransactionReceiptSignedData", data);
        member("SKPaymentTransactionReceiptSignature", signature);
    }
};

// The digest of 32 bytes becomes 64 lower-case hexadecimal characters.
QString Sign(const QString& sharedKey, const QString& data)
{
    const QByteArray key = Encryption::StringToByteArray(sharedKey);
    const QByteArray text = data.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(text.constData()),
         size_t(text.size()), digest, &length);
    return Encryption::ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(digest), int(length))).toLower();
}

} // namespace

namespace Receipts {

bool Verify(const QString& sharedKey, const QString& receipt, const QString& productId, const QString& transactionId)
{
    // The size is bounded before any decoding: 65536 characters still pass, 65537 do not.
    if (receipt.isEmpty() || transactionId.isEmpty() || receipt.size() > 64 * 1024)
        return false;
    const auto envelope = TryFromJson<Envelope>(QByteArray::fromBase64(receipt.toLatin1()));
    if (!envelope)
        return false;
    const QByteArray expected = Sign(sharedKey, envelope->data).toLatin1();
    const QByteArray given = envelope->signature.toLower().toLatin1();
    // CRYPTO_memcmp reads the same count from both sides, so the lengths must agree first; its
    // time does not depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.constData(), expected.constData(), given.size()) != 0)
        return false;
    const auto data = TryFromJson<SignedData>(envelope->data.toUtf8());
    return data && data->productId == productId && data->transactionId == transactionId;
}

QString Make(const QString& sharedKey, const QString& productId, const QString& transactionId)
{
    Envelope envelope;
    envelope.data = QString::fromUtf8(ToJson(SignedData{productId, transactionId}));
    // Signs the text just stored, not a second serialization.
    envelope.signature = Sign(sharedKey, envelope.data);
    return QString::fromLatin1(ToJson(envelope).toBase64());
}

} // namespace Receipts
