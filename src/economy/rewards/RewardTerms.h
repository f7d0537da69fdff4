#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Economy {

/// The vocabulary of reward ids: prefixes, the meta separator, the fixed ids and the constants of card generation.
namespace RewardTerms {

inline const QString PREFIX_ID_TILEBACK = "TileBack_";
inline const QString PREFIX_ID_SHARD = "Shard_";
inline const QString PREFIX_ID_LOOTBOX = "Lootbox_";
inline const QString PREFIX_ID_THEMED_SET = "ThemedSet_";
inline constexpr QChar META_SEPARATOR = u'#';
/// Ids holding it are the default tile, left out of owned-tile lists.
inline const QString SUFFIX_ID_UNLOCKABLE_CLASSIC = "Classic";

inline const QString ID_STATIC_TICKET = "Ticket";
inline const QString ID_STATIC_GEM = "Gem";
inline const QString ID_STATIC_XP = "XP";
inline const QString ID_STATIC_DUST = "CraftingDust";
inline const QString ID_SHARD_COMMON = "ShardCommon";
inline const QString ID_SHARD_RARE = "ShardRare";
inline const QString ID_SHARD_EPIC = "ShardEpic";
inline const QString ID_STATIC_CURRENCY_CHEST_BRONZE = "Lootbox_ChestBronze";
inline const QString ID_STATIC_CURRENCY_CHEST_SILVER = "Lootbox_ChestSilver";
inline const QString ID_STATIC_CURRENCY_CHEST_GOLD = "Lootbox_ChestGold";
inline const QString ID_STATIC_CURRENCY_CHEST_PLATINUM = "Lootbox_ChestPlatinum";
inline const QString ID_STATIC_CARD_PACK_COMMON = "Lootbox_CardPackCommon";
inline const QString ID_STATIC_CARD_PACK_RARE = "Lootbox_CardPackRare";
inline const QString ID_STATIC_CARD_PACK_EPIC = "Lootbox_CardPackEpic";
inline const QString ID_STATIC_LEGACY_LOOTBOX_STANDARD = "Lootbox_Standard";
inline const QString ID_STATIC_LEGACY_LOOTBOX_SILVER = "Lootbox_Silver";
inline const QString ID_STATIC_LEGACY_LOOTBOX_GOLD = "Lootbox_Gold";
inline const QString ID_STATIC_LEGACY_LOOTBOX_PLATINUM = "Lootbox_Platinum";
/// The graduation tile of the first games.
inline const QString ID_STATIC_TILEBACK_DIPLOMA = "TileBack_Diploma";
inline const QString ID_STATIC_THEMED_SET_TEST = "ThemedSet_Test";

inline constexpr int UNLOCKABLE_VALID_SHARD_AMOUNT = 4;
inline constexpr int THEMED_SET_VALID_UNLOCKABLE_AMOUNT = 4;
inline constexpr int SHARD_GEN_COMMON_FILL_POWER = 1;
inline constexpr int SHARD_GEN_RARE_FILL_POWER = 2;
inline constexpr int SHARD_GEN_EPIC_FILL_POWER = 3;
inline constexpr int SHARD_GEN_COMPLETION_BIAS_FILL_POWER = 1;
/// In an offer of epic stacks only, how many are priced in crafting dust before the rest are priced in gems.
inline constexpr int CARD_STACK_EPIC_ONLY_COIN_GEN = 2;

/// Dust paid for one surplus card of a complete shard, from the catalogue's configuration.
int SHARD_GEN_COMMON_DUPLICATE_WORTH();
int SHARD_GEN_RARE_DUPLICATE_WORTH();
int SHARD_GEN_EPIC_DUPLICATE_WORTH();

/// prefix + id, with every doubled prefix made single: a full id comes back unchanged, a bare name gains the prefix.
QString GetFullRewardID(const QString& prefix, const QString& id);
QString AddMetaToID(const QString& id, const QString& meta);
/// The id split at every '#': the id, then its meta part when there is one.
QStringList ExtractIDAndMeta(const QString& id);
QList<QString> GetLegacyLootboxIDs();

} // namespace RewardTerms

} // namespace Economy
