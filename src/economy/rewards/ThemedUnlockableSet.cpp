/*
 * Builds a set's id from its Name through a cached lookup, and translates its two display names
 * from their keys on each call.
 */
#include "economy/rewards/ThemedUnlockableSet.h"

#include "economy/rewards/RewardTerms.h"
#include "engine/core/Texts.h"

namespace Economy {

QString ThemedUnlockableSet::ID() const
{
    return _id.Get(Name, false, [this] { return RewardTerms::PREFIX_ID_THEMED_SET + Name; });
}

QString ThemedUnlockableSet::TranslatedNameFull() const
{
    return Translate(NameTranslationFullKey);
}

QString ThemedUnlockableSet::TranslatedNamePrefix() const
{
    return Translate(NameTranslationPrefixKey);
}

} // namespace Economy
