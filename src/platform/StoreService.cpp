#include "platform/StoreService.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <QUuid>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

struct SignedPurchase {
    QString productId;
    QString transactionId;
    void Members(JsonMembers& member)
    {
        member("productId", productId);
        member("transactionId", transactionId);
    }
};

struct PlatformReceipt {
    QString json;
    QString signature;
    void Members(JsonMembers& member)
    {
        member("json", json);
        member("signature", signature);
    }
};

struct ReceiptRecord {
    QString Store;
    QString TransactionID;
    QString Payload;
    void Members(JsonMembers& member)
    {
        member("Store", Store);
        member("TransactionID", TransactionID);
        member("Payload", Payload);
    }
};

QString HexHmac(const QByteArray& key, const QByteArray& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(text.constData()),
         size_t(text.size()), digest, &length);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

} // namespace

TestStore::TestStore(QByteArray sharedKey, QString pendingFile)
    : _sharedKey(std::move(sharedKey)), _pendingFile(std::move(pendingFile))
{
    if (const auto stored = Files::Read(_pendingFile))
        if (const auto pending = TryFromJson<QList<StoreProduct>>(*stored))
            _pending = *pending;
}

QString TestStore::MakeReceipt(const QByteArray& sharedKey, const QString& productId, const QString& transactionId)
{
    PlatformReceipt platform;
    platform.json = QString::fromUtf8(ToJson(SignedPurchase{productId, transactionId}));
    platform.signature = HexHmac(sharedKey, platform.json.toUtf8());
    ReceiptRecord record{"TestStore", transactionId, QString::fromUtf8(ToJson(platform))};
    return QString::fromUtf8(ToJson(record));
}

void TestStore::Initialize(StoreListener* listener, const QList<StoreProduct>& catalogue)
{
    _listener = listener;
    _catalogue = catalogue;
    Routines::After(&_owner, 0, [this] {
        _initialized = true;
        if (!_listener)
            return;
        _listener->OnInitialized();
        // What was paid for and never confirmed comes again, as a real store does after a restart.
        for (const StoreProduct& product : QList<StoreProduct>(_pending))
            Deliver(product);
    });
}

std::optional<StoreProduct> TestStore::GetProduct(const QString& definitionId) const
{
    if (!_initialized)
        return std::nullopt;
    for (const StoreProduct& product : _catalogue)
        if (product.definitionId == definitionId)
            return product;
    return std::nullopt;
}

void TestStore::InitiatePurchase(const QString& definitionId)
{
    auto product = GetProduct(definitionId);
    if (!product || !_listener)
        return;
    Routines::After(&_owner, 0, [this, bought = *product]() mutable {
        if (decide && decide(bought) == Outcome::Cancel) {
            _listener->OnPurchaseFailed(bought, "UserCancelled");
            return;
        }
        bought.transactionId = "test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        bought.receipt = MakeReceipt(_sharedKey, bought.definitionId, bought.transactionId);
        _pending.append(bought);
        // A purchase that cannot be kept until it is confirmed could be paid and never delivered: it is not taken.
        if (!SavePending()) {
            _pending.removeLast();
            _listener->OnPurchaseFailed(bought, "StorageFull");
            return;
        }
        Deliver(bought);
    });
}

void TestStore::Deliver(const StoreProduct& product)
{
    if (_listener && _listener->ProcessPurchase(product))
        ConfirmPendingPurchase(product);
}

void TestStore::ConfirmPendingPurchase(const StoreProduct& product)
{
    const auto before = _pending.size();
    _pending.removeIf([&](const StoreProduct& each) { return each.transactionId == product.transactionId; });
    if (_pending.size() != before)
        SavePending();
}

bool TestStore::SavePending() const
{
    if (Files::Write(_pendingFile, ToJson(_pending)))
        return true;
    Log::Error("TestStore: cannot keep the pending purchases in " + _pendingFile);
    return false;
}
