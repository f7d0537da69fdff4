#pragma once

#include "economy/rewards/CachedID.h"
#include "economy/rewards/RewardKinds.h"
#include "engine/core/Json.h"

#include <QString>

#include <memory>

namespace Economy {

class ProgressionRewardConsumableContainer;

/// A consumable of the catalogue; in the catalogue these are the cards (shards) of the tiles. Images are picture
/// names.
class ProgressionRewardConsumable {
public:
    QString ConsumableName;
    QString ConsumableNameTranslationKey;
    ProgressionConsumableType ConsumableType = ProgressionConsumableType::Shard;
    Economy::Rarity Rarity = Economy::Rarity::Common;
    QString ConsumableImage;
    QString ConsumableImageSmall;
    QString ConsumableImageLarge;

    /// The id by kind: "Shard_" + name for a card, the fixed ids for the currencies and chests.
    QString ConsumableID() const;
    QString TranslatedDisplayName() const;
    std::shared_ptr<ProgressionRewardConsumableContainer> GetContainer() const;

    void Members(JsonMembers& member)
    {
        member("ConsumableName", ConsumableName);
        member("ConsumableNameTranslationKey", ConsumableNameTranslationKey);
        member("ConsumableType", ConsumableType);
        member("Rarity", Rarity);
        member("ConsumableImage", ConsumableImage);
        member("ConsumableImageSmall", ConsumableImageSmall);
        member("ConsumableImageLarge", ConsumableImageLarge);
    }

private:
    CachedID<ProgressionConsumableType> _id;
};

/// The id of a consumable of that kind and name; a card pack named by a themed set adds '#' and the set id when
/// `withSetMeta` is set (containers do, catalogue entries do not).
QString ConsumableIDFor(ProgressionConsumableType type, const QString& name, bool withSetMeta);

} // namespace Economy
