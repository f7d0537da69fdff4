/*
 * Wraps a fresh copy of a shipped table in a new holder, so replacing its settings affects no
 * other holder.
 */
#include "economy/rewards/MVAdSettings.h"

#include "engine/core/Files.h"

namespace Economy {

std::shared_ptr<MVAdSettings> MVAdSettings::BuiltIn(const QString& property)
{
    auto asset = std::make_shared<MVAdSettings>();
    asset->SetSettings(std::make_shared<AdSettings>(Resources::Table<AdSettings>("properties/" + property)));
    return asset;
}

} // namespace Economy
