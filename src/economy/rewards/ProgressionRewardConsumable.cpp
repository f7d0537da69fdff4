/*
 * Maps a consumable's kind and name to its id, and wraps catalogue entries for the reward path.
 * Entries and their containers build ids with the same function and differ only in whether a card
 * pack also names its themed set.
 */
#include "economy/rewards/ProgressionRewardConsumable.h"

#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardTerms.h"
#include "engine/core/Faults.h"
#include "engine/core/Texts.h"

namespace Economy {

QString ConsumableIDFor(ProgressionConsumableType type, const QString& name, bool withSetMeta)
{
    using T = ProgressionConsumableType;
    // Only a name that contains the themed set prefix is added to a pack id; a pack with another
    // name, or one asked for without meta, gets the plain id.
    const auto pack = [&](const QString& id) {
        return withSetMeta && name.contains(RewardTerms::PREFIX_ID_THEMED_SET) ? RewardTerms::AddMetaToID(id, name)
                                                                               : id;
    };
    switch (type) {
    case T::Ticket:
        return RewardTerms::ID_STATIC_TICKET;
    case T::Gem:
        return RewardTerms::ID_STATIC_GEM;
    case T::XP:
        return RewardTerms::ID_STATIC_XP;
    case T::CurrencyChestBronze:
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE;
    case T::CurrencyChestSilver:
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER;
    case T::CurrencyChestGold:
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD;
    case T::CurrencyChestPlatinum:
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_PLATINUM;
    case T::ShardRare:
        return RewardTerms::ID_SHARD_RARE;
    case T::ShardEpic:
        return RewardTerms::ID_SHARD_EPIC;
    case T::ShardCommon:
        return RewardTerms::ID_SHARD_COMMON;
    // Cards and loot boxes are the kinds whose name always goes into the id; the fixed ids ignore
    // it.
    case T::Shard:
        return RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_SHARD, name);
    case T::Lootbox:
        return RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_LOOTBOX, name);
    case T::CraftingDust:
        return RewardTerms::ID_STATIC_DUST;
    case T::CardPackCommon:
        return pack(RewardTerms::ID_STATIC_CARD_PACK_COMMON);
    case T::CardPackRare:
        return pack(RewardTerms::ID_STATIC_CARD_PACK_RARE);
    case T::CardPackEpic:
        return pack(RewardTerms::ID_STATIC_CARD_PACK_EPIC);
    }
    // Reached when the value matches no case, such as a number outside the enum, so a new kind
    // needs its own case above.
    throw Exception(Format("type out of range: {0}", int(type)));
}

QString ProgressionRewardConsumable::ConsumableID() const
{
    return _id.Get(ConsumableName, ConsumableType,
                   [this] { return ConsumableIDFor(ConsumableType, ConsumableName, false); });
}

QString ProgressionRewardConsumable::TranslatedDisplayName() const
{
    return Translate(ConsumableNameTranslationKey);
}

std::shared_ptr<ProgressionRewardConsumableContainer> ProgressionRewardConsumable::GetContainer() const
{
    // Each call makes a new container, whose amount is 0.
    return std::make_shared<ProgressionRewardConsumableContainer>(*this);
}

} // namespace Economy
