#pragma once

#include "connector/IPersistence.h"

#include <QHash>

/// Keeps values in memory only.
class MemoryPersistence : public IPersistence {
public:
    /// Not available in memory: throws StoreError.
    QString GetRaw(const QString& name) override;
    bool Remove(const QString& name) override;
    bool Contains(const QString& name) override { return memcache.contains(name); }
    QStringList Keys() override { return memcache.keys(); }
    void ClearMemory() { memcache.clear(); }

protected:
    std::shared_ptr<void> GetErased(const QString& name, std::type_index type, const Reader& read) override;
    bool PutErased(const QString& name, const Erased& value, bool raise) override;

    struct Cached {
        std::shared_ptr<void> object;
        std::type_index type;
    };
    /// The cached object of that class, or null; throws StoreError for one of another class.
    std::shared_ptr<void> FromMemory(const QString& name, std::type_index type) const;

    QHash<QString, Cached> memcache;
};
