/*
 * Answers the player state's questions about the economy by passing them on to RewardUtil and to
 * the money, progression and reward managers. It holds no data itself, so an answer reflects what
 * those hold at the time of the call. Where a manager is tested and found missing, the answer is
 * an empty list or false, and a grant or badge update is dropped without a message.
 */
#include "economy/EconomyPlayerState.h"

#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"

using namespace Economy;

QList<CatalogueTile> EconomyPlayerState::Unlockables() const
{
    return RewardUtil::RewardTable()->Unlockables;
}

QList<CatalogueCard> EconomyPlayerState::Shards() const
{
    return RewardUtil::RewardTable()->Shards;
}

std::optional<ShardRarityThresholdSettings>
EconomyPlayerState::GetCurrentThresholdSettingsForUnlockable(const QString& unlockableId,
                                                             const MvPrivateUserStateData& data) const
{
    // Two lookups can come up empty, the tile for the id and the settings for the tile; both end
    // as nullopt. Found settings are copied out, so the caller holds no pointer into them.
    const auto tile = GetUnlockable(unlockableId);
    const auto settings = tile ? RewardUtil::GetCurrentThresholdSettingsForUnlockable(*tile, data) : nullptr;
    return settings ? std::optional(*settings) : std::nullopt;
}

QList<HandyHintSettings> EconomyPlayerState::HandyHintSettingsList() const
{
    const auto settings = RewardUtil::ProgressionSettings();
    return settings ? settings->HandyHintSettingsList : QList<HandyHintSettings>();
}

QList<QList<Global::EventReward>> EconomyPlayerState::LevelRewards() const
{
    ProgressionManager* progression = ProgressionManager::Instance();
    // The caller can't tell a missing manager from an empty level table.
    return progression ? progression->LevelRewards() : QList<QList<Global::EventReward>>();
}

bool EconomyPlayerState::WalletsAndCatalogueLoaded() const
{
    MoneyManager* money = MoneyManager::Instance();
    if (!money)
        return false;
    // One wallet that is absent or not yet set is enough for false, even when the other two are
    // ready.
    for (const auto& wallet : {money->DiamondWalletData(), money->CoinWalletData(), money->DustWalletData()})
        if (!wallet || !wallet->IsSet())
            return false;
    return !money->GetProducts().isEmpty();
}

int EconomyPlayerState::GetUnlockedAlbumIndex(const MvPrivateUserStateData& data) const
{
    return RewardUtil::GetUnlockedAlbumIndex(data);
}

std::optional<QList<Global::EventReward>> EconomyPlayerState::RollLootBox(const QString& lootBoxId)
{
    const auto box = RewardUtil::GetLootboxAndSetFromID(lootBoxId);
    // The lookup can find an entry that has no box in it, so both are tested before the roll.
    if (!box || !box->LootBox)
        return std::nullopt;
    // The roll gets the themed set that was found together with the box.
    return box->LootBox->Roll(box->ThemedSet);
}

QList<Global::EventReward> EconomyPlayerState::ValidateMergeRewardsList(const QList<Global::EventReward>& rewards,
                                                                        MvPrivateUserStateData& data)
{
    // The helper is given a copy, so the caller's list stays as it was; the user state is handed
    // on by reference and can change.
    QList<Global::EventReward> copy = rewards;
    return RewardUtil::ValidateMergeRewardsList(copy, data);
}

void EconomyPlayerState::ValidateGenericTileBuckets(MvPrivateUserStateData& data)
{
    RewardUtil::ValidateGenericTileBuckets(data);
}

bool EconomyPlayerState::AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData& data) const
{
    return RewardUtil::AllGenericTilesWithShardsAcquired(data);
}

void EconomyPlayerState::SetTotalRewardBadgeLevel()
{
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->SetTotalRewardBadgeLevel();
}

void EconomyPlayerState::AwardVariousDirect(const QList<Global::EventReward>& rewards, const QString& fromLocation,
                                            const QString& linkId, const std::shared_ptr<MvPrivateUserStateData>& data,
                                            bool triggerUiUpdate)
{
    // The underscore keeps the manager apart from the reward list in the parameters.
    if (RewardManager* rewards_ = RewardManager::Instance())
        rewards_->AwardVariousDirect(rewards, fromLocation, linkId, data, triggerUiUpdate);
}
