#pragma once

#include "engine/scene/Singleton.h"
#include "foundation/ui/widgets/ObjectCache.h"

#include <memory>

/// Loads screen templates by path through one cache a path, such as "Prefabs/Popups/" and a popup kind's name, or a
/// slide template's path.
class ResourceController : public Singleton<ResourceController> {
    Q_OBJECT

public:
    /// The object of type T under the key.
    template <class T>
    T* GetResource(const QString& key)
    {
        std::unique_ptr<ObjectCacheBase>& cache = _objectCache[key];
        if (!cache)
            cache = std::make_unique<ObjectCache<T>>();
        return qobject_cast<T*>(cache->GetResource(key));
    }

    ObjectCacheBase* CacheOf(const QString& key) const;

private:
    std::map<QString, std::unique_ptr<ObjectCacheBase>> _objectCache;
};
