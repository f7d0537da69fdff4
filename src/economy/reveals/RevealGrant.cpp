#include "economy/reveals/RevealGrant.h"

#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace Economy::RevealGrant {

namespace {

Grant& Current()
{
    static Grant grant;
    return grant;
}

/// The cards and tiles of the list, booked into the record: a card that reaches its threshold is complete (-1),
/// and a tile whose cards are all complete is owned.
void BookCardsAndTiles(const Rewards& rewards, MvPrivateUserStateData& data)
{
    for (const Global::EventReward& reward : rewards) {
        if (reward.Currency == Global::EventCurrencies::Shard && RewardUtil::GetShard(reward.ItemId)) {
            const int count = data.Shards.value(reward.ItemId, 0);
            if (count < 0)
                continue;
            const int needed = RewardUtil::GetShardThreshold(reward.ItemId, data);
            data.Shards.insert(reward.ItemId, count + reward.Amount >= needed ? -1 : count + reward.Amount);
            const auto tile = RewardUtil::GetUnlockableFromShard(reward.ItemId);
            if (tile && RewardUtil::IsShardListCompleted(RewardUtil::GetShardList(tile, data)))
                data.Unlockables.insert(tile->UnlockableID(), true);
        } else if (reward.Currency == Global::EventCurrencies::TileBack &&
                   RewardUtil::UnlockableExists(RewardTerms::GetFullRewardID("TileBack_", reward.ItemId))) {
            data.Unlockables.insert(RewardTerms::GetFullRewardID("TileBack_", reward.ItemId), true);
        } else {
            // TODO(MoneyManager): tickets, gems and dust go to the wallets through their give products.
            Log::Warning("[RevealGrant] Left for the reward manager: {0} x{1}", int(reward.Currency), reward.Amount);
        }
    }
}

} // namespace

void SetGrant(Grant grant)
{
    Current() = std::move(grant);
}

void AwardVariousDirect(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                        MvPrivateUserStateData& data)
{
    if (Current()) {
        Current()(rewards, fromLocation, linkID, data);
        return;
    }
    BookCardsAndTiles(rewards, data);
    const auto stored = UserStateUtil::Data();
    if (stored.get() == &data)
        UserStateUtil::WriteToDiskAndServer(stored);
}

} // namespace Economy::RevealGrant
