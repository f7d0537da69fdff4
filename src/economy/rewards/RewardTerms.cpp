#include "economy/rewards/RewardTerms.h"

#include "economy/rewards/ProgressionRewardTable.h"
#include "economy/rewards/RewardUtil.h"

namespace Economy::RewardTerms {

int SHARD_GEN_COMMON_DUPLICATE_WORTH()
{
    return RewardUtil::RewardTable()->UnlockablesConfigurationData->ShardGenCommonDuplicateWorth;
}

int SHARD_GEN_RARE_DUPLICATE_WORTH()
{
    return RewardUtil::RewardTable()->UnlockablesConfigurationData->ShardGenRareDuplicateWorth;
}

int SHARD_GEN_EPIC_DUPLICATE_WORTH()
{
    return RewardUtil::RewardTable()->UnlockablesConfigurationData->ShardGenEpicDuplicateWorth;
}

QString GetFullRewardID(const QString& prefix, const QString& id)
{
    // Where the id holds no prefix, none can be doubled: the common case makes one string and searches no more.
    if (prefix.isEmpty() || !id.contains(prefix))
        return prefix + id;
    // One pass, left to right and without overlap: "P P P x" keeps one doubled prefix.
    QString full = prefix + id;
    return full.replace(prefix + prefix, prefix);
}

QString AddMetaToID(const QString& id, const QString& meta)
{
    return id + META_SEPARATOR + meta;
}

QStringList ExtractIDAndMeta(const QString& id)
{
    return id.split(META_SEPARATOR);
}

QList<QString> GetLegacyLootboxIDs()
{
    return {ID_STATIC_LEGACY_LOOTBOX_STANDARD, ID_STATIC_LEGACY_LOOTBOX_SILVER, ID_STATIC_LEGACY_LOOTBOX_GOLD,
            ID_STATIC_LEGACY_LOOTBOX_PLATINUM};
}

} // namespace Economy::RewardTerms
