#include "playerstate/needs/PlayerStateEconomy.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "playerstate/records/MvPrivateUserStateData.h"

CatalogueTile PlayerStateEconomy::GetUnlockable(const QString& id) const
{
    for (const CatalogueTile& unlockable : Unlockables())
        if (unlockable->UnlockableID() == id)
            return unlockable;
    return nullptr;
}

bool PlayerStateEconomy::ShardExists(const QString& id) const
{
    for (const CatalogueCard& shard : Shards())
        if (shard->ConsumableID() == id)
            return true;
    return false;
}

bool PlayerStateEconomy::UnlockableAcquired(const QString& id, const MvPrivateUserStateData& data) const
{
    if (!UnlockableExists(id) || !data.Unlockables.contains(id)) {
        Log::Warning("[RewardUtil]: Unlockable doesn't exist - " + id);
        return false;
    }
    return data.Unlockables.value(id);
}

int PlayerStateEconomy::GetShardAmount(const QString& shardId, const MvPrivateUserStateData& data) const
{
    return ShardExists(shardId) && data.Shards.contains(shardId) ? data.Shards.value(shardId) : -1;
}

std::optional<QList<QString>>
PlayerStateEconomy::GetCurrentShardsForUnlockable(const QString& id, const MvPrivateUserStateData& data) const
{
    const auto unlockable = GetUnlockable(id);
    if (!unlockable || !data.Unlockables.contains(id))
        return std::nullopt;
    QList<QString> shards;
    for (const CatalogueCard& shard : unlockable->ShardsToUnlock)
        shards.append(shard->ConsumableID());
    return shards;
}

bool PlayerStateEconomy::IsShardListCompleted(const Economy::ProgressionRewardUnlockable& unlockable,
                                              const MvPrivateUserStateData& data) const
{
    for (const CatalogueCard& shard : unlockable.ShardsToUnlock)
        if (GetShardAmount(shard->ConsumableID(), data) >= 0)
            return false;
    return true;
}

QList<QString> PlayerStateEconomy::GetAllAcquiredUnlockables(const MvPrivateUserStateData& data) const
{
    QList<QString> owned;
    for (const auto& [id, acquired] : data.Unlockables)
        if (acquired && !id.contains("Classic") && UnlockableExists(id))
            owned.append(id);
    return owned;
}

PlayerStateEconomy* PlayerEconomy()
{
    return Services::Find<PlayerStateEconomy>();
}
