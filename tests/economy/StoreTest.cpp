/*
 * Plays purchases through the desktop store with a listener that records what it is told, and
 * hands the receipts it gets to the server's verifier. Starting up and buying both finish in later
 * frames, so the tests call RunFrames between asking and checking. The pending file is what
 * carries over from one store to the next: stores made one after another on the same path stand
 * for restarts of the game. The last test needs no store and checks the receipt conversion byte by
 * byte.
 */
#include "economy/money/MoneyManager.h"
#include "engine/core/Files.h"
#include "platform/StoreService.h"
#include "server/Receipts.h"
#include "support/Testing.h"

#include <QDir>

// The desktop store: what it delivers, how it cancels, what it keeps for the next start, and receipts that the
// server accepts once they are turned into the form the backend is sent.

namespace {

const QString Key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// The store takes the key as raw bytes while Receipts::Verify takes the hex text, so both come
// from Key: 64 digits give 32 bytes.
QByteArray KeyBytes()
{
    return QByteArray::fromHex(Key.toLatin1());
}

class Listener : public StoreListener {
public:
    bool confirmAtOnce = false;
    bool initialized = false;
    QList<StoreProduct> delivered;
    QStringList failed;

    void OnInitializeFailed(const QString&) override {}
    // Returning false leaves the purchase pending until ConfirmPendingPurchase is called; the
    // Pending() checks depend on it.
    bool ProcessPurchase(const StoreProduct& product) override
    {
        delivered.append(product);
        return confirmAtOnce;
    }
    void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override
    {
        failed.append(product.definitionId + ":" + reason);
    }
    void OnInitialized() override { initialized = true; }
};

QList<StoreProduct> Catalogue()
{
    StoreProduct gems;
    gems.definitionId = "lx_gem_pack_2";
    gems.storeSpecificId = "lx_gem_pack_2";
    gems.localizedPrice = 4.99;
    StoreProduct starter;
    starter.definitionId = "lx_starter_pack";
    starter.storeSpecificId = "lx_starter_pack";
    return {gems, starter};
}

} // namespace

TEST(TestStore, DeliversSignedPurchasesCancelsAndDeliversUnconfirmedOnesAgainAfterARestart)
{
    // Shared by the three blocks below; each block ends the life of its store before the next one
    // reads the file.
    const QString pending = TemporaryFolder() + "/pending.json";
    {
        TestStore store(KeyBytes(), pending);
        Listener listener;
        store.Initialize(&listener, Catalogue());
        EXPECT_FALSE(store.GetProduct("lx_gem_pack_2")) << "nothing is sold before the store is ready";
        RunFrames(2);
        ASSERT_TRUE(listener.initialized);

        store.decide = [](const StoreProduct& product) {
            return product.definitionId == "lx_starter_pack" ? TestStore::Outcome::Cancel : TestStore::Outcome::Pay;
        };
        store.InitiatePurchase("lx_starter_pack");
        store.InitiatePurchase("lx_gem_pack_2");
        // An id outside the catalogue gives neither a delivery nor a failure: the lists below hold
        // one entry each, for the other two.
        store.InitiatePurchase("not_in_the_catalogue");
        RunFrames(2);
        EXPECT_EQ(listener.failed, QStringList({"lx_starter_pack:UserCancelled"}));
        ASSERT_EQ(listener.delivered.size(), 1);
        const StoreProduct bought = listener.delivered.first();
        EXPECT_FALSE(bought.transactionId.isEmpty());

        // The backend is sent the receipt's verification string, which the server checks.
        const QString verification = MoneyManager::GetVerificationString(bought.receipt);
        EXPECT_TRUE(Receipts::Verify(Key, verification, "lx_gem_pack_2", bought.transactionId));
        EXPECT_FALSE(Receipts::Verify(Key, verification, "lx_gem_pack_6", bought.transactionId));
        // Turns the key's first digit from 0 to f, so its first byte is f0 instead of 00 and the
        // same receipt must fail.
        EXPECT_FALSE(
            Receipts::Verify(QString(Key).replace(0, 1, "f"), verification, "lx_gem_pack_2", bought.transactionId));
        EXPECT_EQ(store.Pending().size(), 1);
    }
    // Not confirmed before the game ended: delivered again at the next start, and once confirmed never again.
    {
        TestStore store(KeyBytes(), pending);
        Listener listener;
        store.Initialize(&listener, Catalogue());
        RunFrames(2);
        ASSERT_EQ(listener.delivered.size(), 1);
        // Confirming has to reach the file as well as memory, or the third store would deliver the
        // purchase again.
        store.ConfirmPendingPurchase(listener.delivered.first());
        EXPECT_TRUE(store.Pending().isEmpty());
    }
    {
        TestStore store(KeyBytes(), pending);
        Listener listener;
        store.Initialize(&listener, Catalogue());
        RunFrames(2);
        EXPECT_TRUE(listener.delivered.isEmpty());
    }
}

TEST(TestStore, APurchaseThatCannotBeKeptUntilConfirmedIsNotTaken)
{
    // A file where the profile's folder should be: nothing can be written below it, as on a full disk.
    const QString blocked = TemporaryFolder() + "/file";
    ASSERT_TRUE(Files::Write(blocked, "x"));
    TestStore store(KeyBytes(), blocked + "/pending.json");
    Listener listener;
    store.Initialize(&listener, Catalogue());
    RunFrames(2);
    store.InitiatePurchase("lx_gem_pack_2");
    RunFrames(2);
    EXPECT_TRUE(listener.delivered.isEmpty()) << "paid, and lost at the next start if not applied before it";
    // The purchase is refused before delivery, and the failed save leaves no entry in memory
    // either.
    EXPECT_EQ(listener.failed, QStringList({"lx_gem_pack_2:StorageFull"}));
    EXPECT_TRUE(store.Pending().isEmpty());
}

TEST(MoneyManager, TheVerificationStringHoldsExactlyTheSignedDataAndTheSignature)
{
    // Payload is JSON kept as a string inside JSON, hence the escaped quotes. Its json value J and
    // signature value S move to the two long names, and as bytes are compared, key order and
    // spacing count too.
    const QString receipt = R"({"Store":"x","TransactionID":"t","Payload":"{\"json\":\"J\",\"signature\":\"S\"}"})";
    EXPECT_EQ(
        QByteArray::fromBase64(MoneyManager::GetVerificationString(receipt).toLatin1()),
        QByteArray(R"({"SKPaymentTransactionReceiptSignedData":"J","SKPaymentTransactionReceiptSignature":"S"})"));
    EXPECT_TRUE(MoneyManager::GetVerificationString("not a receipt").isEmpty());
}
