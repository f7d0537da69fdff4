/*
 * Looks up an existing cache by key; an unknown key gives null and adds no entry, unlike
 * GetResource.
 */
#include "foundation/ui/widgets/ResourceController.h"

#include "engine/scene/QmlType.h"

QML_TYPE(ResourceController)

ObjectCacheBase* ResourceController::CacheOf(const QString& key) const
{
    const auto found = _objectCache.find(key);
    return found == _objectCache.end() ? nullptr : found->second.get();
}
