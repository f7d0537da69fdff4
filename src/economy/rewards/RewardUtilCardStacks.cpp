// The shop's card stacks: which cards the offer holds and what each stack costs.
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Random.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"

namespace Economy::RewardUtil {

// Pairs the open shards of one rarity, taken from the tiles in progress, with threshold minus
// held. Without settings the threshold counts as 0, so a shard holding 3 yields -3; zero and
// negative amounts stay in the list.
QList<std::pair<QString, int>> GetShardsAndAmountsCollectible(Rarity rarity, const MvPrivateUserStateData& data)
{
    QList<std::pair<QString, int>> collectible;
    for (const Tile& tile : GetAllTilesInProgress(data)) {
        const auto thresholds = GetCurrentThresholdSettingsForUnlockable(*tile, data);
        for (const auto& shard : tile->ShardsToUnlock) {
            if (shard->Rarity != rarity)
                continue;
            const int held = GetShardAmount(shard->ConsumableID(), data);
            // Negative means finished, or unknown to the player's data; neither belongs in an
            // offer.
            if (held < 0)
                continue;
            int threshold = 0;
            switch (rarity) {
            case Rarity::Common:
                threshold = thresholds ? thresholds->CommonShardThreshold : 0;
                break;
            case Rarity::Rare:
                threshold = thresholds ? thresholds->RareShardThreshold : 0;
                break;
            case Rarity::Epic:
                threshold = thresholds ? thresholds->EpicShardThreshold : 0;
                break;
            default:
                throw Exception("rarity out of range");
            }
            collectible.append({shard->ConsumableID(), threshold - held});
        }
    }
    return collectible;
}

// Builds the new offer and only returns it: data.CardStacks is left empty, so keeping the offer is
// up to the caller.
QList<CardStackData> GenerateNewCardStacks(MvPrivateUserStateData& data)
{
    const auto& config = *RewardTable()->UnlockablesConfigurationData;
    // Index 0 is common, 1 rare and 2 epic in settings, candidates and targets alike.
    const CardStackSettings* settings[3] = {&config.CardStackCommonSettings, &config.CardStackRareSettings,
                                            &config.CardStackEpicSettings};
    QList<std::pair<QString, int>> candidates[3] = {GetShardsAndAmountsCollectible(Rarity::Common, data),
                                                    GetShardsAndAmountsCollectible(Rarity::Rare, data),
                                                    GetShardsAndAmountsCollectible(Rarity::Epic, data)};
    int targets[3] = {settings[0]->TargetAmountOfStacks, settings[1]->TargetAmountOfStacks,
                      settings[2]->TargetAmountOfStacks};

    // Variety: what the last offer held is left out, unless it is all a rarity has.
    for (int rarity = 0; rarity < 3; ++rarity)
        if (targets[rarity] >= 1 && candidates[rarity].size() > 1)
            candidates[rarity].removeIf([&](const std::pair<QString, int>& candidate) {
                return std::any_of(data.CardStacks.begin(), data.CardStacks.end(),
                                   [&](const CardStackData& stack) { return stack.CardID == candidate.first; });
            });
    // Has to come after the filter above, which still reads the previous offer.
    data.CardStacks.clear();

    // Fixed before the loop moves any targets, so epics that stand in for missing commons or rares
    // do not make the offer epic-only and are sold for coins.
    const bool epicOnly = targets[0] == 0 && targets[1] == 0 && targets[2] > 0;
    int dustEpicLeft = RewardTerms::CARD_STACK_EPIC_ONLY_COIN_GEN;
    QList<CardStackData> offer;
    if (targets[0] < 1 && targets[1] <= 0 && targets[2] <= 0)
        return offer;

    Random& random = Random::Shared();
    // Needs a non-empty candidate list, which the loop checks first. Removing the drawn entry
    // keeps it from being drawn twice.
    const auto draw = [&](int rarity, bool inGems) {
        auto& left = candidates[rarity];
        const int index = random.Range(0, int(left.size()));
        CardStackData stack;
        stack.CardID = left[index].first;
        stack.AmountOfCards = settings[rarity]->CardAmountAwarded;
        stack.PurchaseCost = inGems ? settings[rarity]->StackGemCost : settings[rarity]->StackCoinCost;
        stack.PurchaseCurrency = inGems ? CorvaneConfig::CurrencyId::Gem : CorvaneConfig::CurrencyId::CustomCurrency1;
        stack.Purchased = false;
        stack.StackUpdatedOn = std::make_shared<SerializableDateTime>(ServerTimeUtil::GetServerTime());
        offer.append(stack);
        left.removeAt(index);
        targets[rarity] -= 1;
    };
    // Each pass takes at most one stack per rarity, so targets 2, 1, 1 with enough candidates give
    // common, rare, epic, common. A rarity without candidates hands its target upwards: 2, 1, 0
    // with no commons becomes 0, 3, 0, and the first rare is drawn in the same pass. An empty epic
    // list drops what is left, which ends the loop.
    while (targets[0] >= 1 || targets[1] > 0 || targets[2] > 0) {
        if (targets[0] >= 1) {
            if (candidates[0].isEmpty()) {
                targets[1] += targets[0];
                targets[0] = 0;
            } else {
                draw(0, false);
            }
        }
        if (targets[1] >= 1) {
            if (candidates[1].isEmpty()) {
                targets[2] += targets[1];
                targets[1] = 0;
            } else {
                draw(1, false);
            }
        }
        if (targets[2] > 0) {
            if (candidates[2].isEmpty()) {
                targets[2] = 0;
            } else {
                // In an epic-only offer the first dustEpicLeft stacks cost coins and later ones
                // gems: an allowance of 1 and a target of 3 give one for coins and two for gems.
                const bool inGems = epicOnly && dustEpicLeft < 1;
                if (epicOnly && dustEpicLeft >= 1)
                    dustEpicLeft -= 1;
                draw(2, inGems);
            }
        }
    }
    return offer;
}

} // namespace Economy::RewardUtil
