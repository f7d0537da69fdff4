#pragma once

#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Economy {

struct LootboxAndThemedSet;

/// A box or pack stays the player's from the frame its reveal is asked for to the frame the reveal pays it: whatever
/// asked for it (a match, a level, a chest, a purchase) has let go of it by then. A game stopped in between offers the
/// box again at the next visit home, once.
namespace OwedBoxes {

/// What a reveal needs to be asked for again.
struct Box {
    QString Key;
    QString BoxID;
    QString SetID;
    /// A chest of a fixed list that no catalogue box stands for: its name and the template of its reveal.
    QString BackupID;
    QString BackupPrefab;
    /// Already rolled, or empty when the reveal rolls the box as it opens.
    QList<Global::EventReward> Rewards;
    QString FromLocation;
    QString LinkID;
    bool AutoOpen = false;
    bool StoreMatchRewards = false;
    bool CardPack = false;

    void Members(JsonMembers& member)
    {
        member("Key", Key);
        member("BoxID", BoxID);
        member("SetID", SetID);
        member("BackupID", BackupID);
        member("BackupPrefab", BackupPrefab);
        member("Rewards", Rewards);
        member("FromLocation", FromLocation);
        member("LinkID", LinkID);
        member("AutoOpen", AutoOpen);
        member("StoreMatchRewards", StoreMatchRewards);
        member("CardPack", CardPack);
    }
};

/// Keeps a box whose reveal has just been made; the key it gives is handed to Paid.
QString Keep(const std::shared_ptr<LootboxAndThemedSet>& box, const QList<Global::EventReward>& rewards,
             const QString& fromLocation, const QString& linkID, bool autoOpen, bool storeMatchRewards, bool cardPack);
/// Keeps a box whose reveal is asked for later (after an animation, or once a purchase is answered), as the reveal
/// will ask for it; the key goes to Paid in the frame that asks, or that learns the box is not the player's.
QString KeepUntilRevealed(const std::shared_ptr<LootboxAndThemedSet>& box, const QString& fromLocation,
                          const QString& linkID, bool autoOpen);
/// The same for each box of a box reward; none for a reward of another kind.
QStringList KeepUntilRevealed(const Global::EventReward& reward, const QString& fromLocation, const QString& linkID);
/// The reveal of the key has paid its box, or has been asked for.
void Paid(const QString& key);
/// The boxes kept and not paid.
QList<Box> Owed();
/// Asks again, once a run, for the reveals of the boxes that an earlier run kept and did not pay.
void OfferAgain();

} // namespace OwedBoxes

} // namespace Economy
