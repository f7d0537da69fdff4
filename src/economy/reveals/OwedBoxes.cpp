/*
 * Keeps a stored list of boxes whose reveals have not paid yet, and asks for the reveals again
 * after a stop. Keep appends an entry and gives out its key, and Paid removes the entry by that
 * key; both read the whole list, change it and write it back. A set of keys held in memory tells
 * this run's entries from older ones, which OfferAgain takes out of the list and sends to the
 * popups. Without a store the list reads as empty and writes do nothing, though Keep still returns
 * a key.
 */
#include "economy/reveals/OwedBoxes.h"

#include "backend/Corvane.h"
#include "connector/IPersistence.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Log.h"
#include "shell/popups/PopupManager.h"

#include <QSet>
#include <QUuid>

namespace Economy::OwedBoxes {

namespace {

const char* const StoreKey = "OwedBoxes";

/// The keys kept by this run, whose reveals are made already.
QSet<QString>& KeptThisRun()
{
    // Lives only as long as the process, so a stored key that is absent here comes from an earlier
    // run.
    static QSet<QString> keys;
    return keys;
}

IPersistence* Store()
{
    Corvane* corvane = Corvane::Existing();
    return corvane ? corvane->Persistence() : nullptr;
}

QList<Box> Read()
{
    IPersistence* store = Store();
    const auto stored = store ? store->Get<QList<Box>>(StoreKey) : nullptr;
    return stored ? *stored : QList<Box>();
}

void Write(const QList<Box>& boxes)
{
    if (IPersistence* store = Store())
        store->PutSoon(StoreKey, boxes);
}

} // namespace

QString Keep(const std::shared_ptr<LootboxAndThemedSet>& box, const QList<Global::EventReward>& rewards,
             const QString& fromLocation, const QString& linkID, bool autoOpen, bool storeMatchRewards, bool cardPack)
{
    // A null box is still kept, with empty ids, along with its rewards.
    Box owed{.Key = QUuid::createUuid().toString(QUuid::WithoutBraces),
             .BoxID = box && box->LootBox ? box->LootBox->LootboxID() : QString(),
             .SetID = box && box->ThemedSet ? box->ThemedSet->ID() : QString(),
             .BackupID = box ? box->LootboxBackupID : QString(),
             .BackupPrefab = box ? box->LootBoxBackupPrefab : QString(),
             .Rewards = rewards,
             .FromLocation = fromLocation,
             .LinkID = linkID,
             .AutoOpen = autoOpen,
             .StoreMatchRewards = storeMatchRewards,
             .CardPack = cardPack};
    QList<Box> boxes = Read();
    boxes.append(owed);
    Write(boxes);
    // Marks the entry as this run's, so that OfferAgain leaves it in the list and does not ask for
    // a second reveal.
    KeptThisRun().insert(owed.Key);
    return owed.Key;
}

QString KeepUntilRevealed(const std::shared_ptr<LootboxAndThemedSet>& box, const QString& fromLocation,
                          const QString& linkID, bool autoOpen)
{
    // Rolled as it opens, in the reveal that the box's kind opens.
    const bool pack = box && box->LootBox && box->LootBox->IsCardPackType();
    return Keep(box, {}, fromLocation, linkID, autoOpen, false, pack);
}

QStringList KeepUntilRevealed(const Global::EventReward& reward, const QString& fromLocation, const QString& linkID)
{
    QStringList keys;
    if (!RewardUtil::IsRewardLootboxType(reward))
        return keys;
    const auto box = RewardUtil::GetLootboxAndSetFromEventReward(reward);
    // Each unit gets an entry and key of its own and is paid separately: an amount of 3 gives
    // three keys, an amount of 0 none.
    for (int unit = 0; unit < reward.Amount; ++unit)
        keys.append(KeepUntilRevealed(box, fromLocation, linkID, true));
    return keys;
}

void Paid(const QString& key)
{
    if (key.isEmpty())
        return;
    QList<Box> boxes = Read();
    // Writes only if an entry went, so an unknown key or a second payment changes nothing.
    if (boxes.removeIf([&](const Box& box) { return box.Key == key; }) > 0)
        Write(boxes);
}

QList<Box> Owed()
{
    return Read();
}

void OfferAgain()
{
    // Once for each start of the game's store.
    static const Corvane* offeredFor = nullptr;
    Corvane* corvane = Corvane::Existing();
    if (!corvane || corvane == offeredFor || !Store())
        return;
    // Set only once a store is there, so a call that comes too early does not use up the offer.
    offeredFor = corvane;
    // Those that this run kept have their reveals already (a chest that home pays as it opens).
    const QList<Box> stored = Read();
    // With A and B from an earlier run and C from this one, only C stays in the list, and A and B
    // are offered below.
    QList<Box> thisRun = stored;
    thisRun.removeIf([](const Box& box) { return !KeptThisRun().contains(box.Key); });
    if (thisRun.size() == stored.size())
        return;
    // Each reveal keeps its box again under a key of its own, in this frame.
    Write(thisRun);
    // Goes through the copy read earlier, because the reveals add to the stored list meanwhile.
    // Writing the shortened list after this loop would drop what they had just kept.
    for (const Box& box : stored) {
        if (KeptThisRun().contains(box.Key))
            continue;
        Log::Info("[OwedBoxes] {0} from {1} was not paid when the game stopped: it is offered again", box.BoxID,
                  box.FromLocation);
        auto found = box.BoxID.isEmpty() ? nullptr : RewardUtil::GetLootboxAndSetFromID(box.BoxID, box.SetID);
        // A box that is not found by its id is rebuilt from its backup name and template; with
        // neither, the reveal is asked for with a null box.
        if (!found && !box.BackupID.isEmpty())
            found = std::make_shared<LootboxAndThemedSet>(
                LootboxAndThemedSet{.LootBoxBackupPrefab = box.BackupPrefab, .LootboxBackupID = box.BackupID});
        if (box.CardPack)
            PopupManager::Instance()->ShowCardPackPopup(found, box.Rewards, box.FromLocation, box.LinkID, box.AutoOpen);
        else
            PopupManager::Instance()->ShowCurrencyChestBoxPopUp(box.Rewards, found, box.FromLocation, box.LinkID,
                                                                box.AutoOpen, box.StoreMatchRewards);
    }
}

} // namespace Economy::OwedBoxes
