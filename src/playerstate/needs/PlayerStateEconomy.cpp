/*
 * Answers questions about tiles and shards by comparing the catalogue with the player's record.
 * The look-ups by id go through CatalogueIds, which indexes the two catalogue lists and keeps that
 * index until a list changes. The record is passed in by the caller and is only read here.
 */
#include "playerstate/needs/PlayerStateEconomy.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "playerstate/records/MvPrivateUserStateData.h"

const PlayerStateEconomy::Ids& PlayerStateEconomy::CatalogueIds() const
{
    const QList<CatalogueTile> tiles = Unlockables();
    const QList<CatalogueCard> cards = Shards();
    // Compares size and buffer address, not elements, which keeps the check cheap on every
    // look-up. The copies held in _ids share the buffers, so changing a list detaches it to a new
    // address.
    const auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() && a.constData() == b.constData();
    };
    if (!same(tiles, _ids.tiles) || !same(cards, _ids.cards)) {
        // Replaces the lists and empties both indexes together, so no id of the former catalogue
        // survives.
        _ids = {tiles, cards, {}, {}};
        // The first of a repeated id is the one found, as a search in list order finds it.
        for (const CatalogueTile& tile : tiles)
            _ids.tilesById.insert(tile->UnlockableID(), _ids.tilesById.value(tile->UnlockableID(), tile));
        for (const CatalogueCard& card : cards)
            _ids.cardIds.insert(card->ConsumableID());
    }
    // The reference points into the cache, whose contents are replaced at the next rebuild; take
    // what is needed from it straight away.
    return _ids;
}

CatalogueTile PlayerStateEconomy::GetUnlockable(const QString& id) const
{
    return CatalogueIds().tilesById.value(id);
}

bool PlayerStateEconomy::ShardExists(const QString& id) const
{
    return CatalogueIds().cardIds.contains(id);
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
    // No value means the id is unknown; a known unlockable without shards gives an empty list
    // instead.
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
    // A count of 0 or more is still being collected. Counts of -1 and 0 give false, -1 and -1 give
    // true.
    for (const CatalogueCard& shard : unlockable.ShardsToUnlock)
        if (GetShardAmount(shard->ConsumableID(), data) >= 0)
            return false;
    return true;
}

QList<QString> PlayerStateEconomy::GetAllAcquiredUnlockables(const MvPrivateUserStateData& data) const
{
    QList<QString> owned;
    // The match on "Classic" is case-sensitive and finds it anywhere in the id.
    for (const auto& [id, acquired] : data.Unlockables)
        if (acquired && !id.contains("Classic") && UnlockableExists(id))
            owned.append(id);
    return owned;
}

PlayerStateEconomy* PlayerEconomy()
{
    return Services::Find<PlayerStateEconomy>();
}
