/*
 * Derives a tile's id and shown name from its fields and wraps the tile in a container for
 * granting.
 */
#include "economy/rewards/ProgressionRewardUnlockable.h"

#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardTerms.h"
#include "engine/core/Faults.h"
#include "engine/core/Texts.h"

namespace Economy {

QString UnlockableIDFor(ProgressionUnlockableType type, const QString& name)
{
    // TileBack is the one type with a prefix here; another type throws instead of giving an id
    // that no lookup would match.
    if (type != ProgressionUnlockableType::TileBack)
        throw Exception(Format("unlockable type out of range: {0}", int(type)));
    return RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, name);
}

QString ProgressionRewardUnlockable::UnlockableID() const
{
    // The name and type go to the cache along with the maker, which builds the id from the same
    // two fields.
    return _id.Get(UnlockableName, UnlockableType, [this] { return UnlockableIDFor(UnlockableType, UnlockableName); });
}

QString ProgressionRewardUnlockable::TranslatedDisplayName() const
{
    // A tile without a text key goes by its name.
    return UnlockableNameTranslationKey.isEmpty() ? UnlockableName : Translate(UnlockableNameTranslationKey);
}

std::shared_ptr<ProgressionRewardUnlockableContainer> ProgressionRewardUnlockable::GetContainer() const
{
    return std::make_shared<ProgressionRewardUnlockableContainer>(*this);
}

} // namespace Economy
