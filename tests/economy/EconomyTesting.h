#pragma once

#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Format.h"
#include "playerstate/records/MvPrivateUserStateData.h"

#include <QStringList>

namespace EconomyTesting {

using namespace Economy;

/// A tile named `name` whose cards have the rarities given, one letter each ("CCRE").
inline std::shared_ptr<ProgressionRewardUnlockable> MakeTile(const QString& name, Rarity rarity, const QString& cards)
{
    auto tile = std::make_shared<ProgressionRewardUnlockable>();
    tile->UnlockableName = name;
    tile->Rarity = rarity;
    for (int i = 0; i < cards.size(); ++i) {
        auto card = std::make_shared<ProgressionRewardConsumable>();
        card->ConsumableName = Format("{0}_{1}", name, i + 1);
        card->Rarity = cards[i] == 'C' ? Rarity::Common : cards[i] == 'R' ? Rarity::Rare : Rarity::Epic;
        tile->ShardsToUnlock.append(card);
    }
    return tile;
}

/// A catalogue of the given tiles and sets (each a name and its tile names), in use for the test.
inline std::shared_ptr<ProgressionRewardTable>
UseTable(const QList<std::shared_ptr<ProgressionRewardUnlockable>>& tiles,
         const QList<std::pair<QString, QStringList>>& sets = {})
{
    auto table = std::make_shared<ProgressionRewardTable>();
    table->Unlockables = tiles;
    for (const auto& [name, members] : sets) {
        auto set = std::make_shared<ThemedUnlockableSet>();
        set->Name = name;
        set->AssociatedTileNames = members;
        table->ThemedSets.append(set);
    }
    table->PopulateDatabaseFromAllSources();
    RewardUtil::SetRewardTable(table);
    return table;
}

inline ThresholdSettings Thresholds(int common, int rare, int epic, bool active = true)
{
    return std::make_shared<ShardRarityThresholdSettings>(ShardRarityThresholdSettings{active, common, rare, epic});
}

/// A record that lists every catalogue tile as not owned and every card at 0.
inline MvPrivateUserStateData ListAll()
{
    MvPrivateUserStateData data;
    for (const auto& tile : RewardUtil::RewardTable()->Unlockables) {
        data.Unlockables.insert(tile->UnlockableID(), false);
        for (const auto& card : tile->ShardsToUnlock)
            data.Shards.insert(card->ConsumableID(), 0);
    }
    return data;
}

} // namespace EconomyTesting
