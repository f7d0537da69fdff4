/*
 * Keeps each value as a shared pointer under its name, with the type it was put as. PutErased
 * replaces an entry of the same name and serializes nothing; GetErased hands out the very object
 * that was put, so a change made through it shows to later readers.
 */
#include "connector/MemoryPersistence.h"

QString MemoryPersistence::GetRaw(const QString&)
{
    throw StoreError("A memory store keeps no raw text");
}

bool MemoryPersistence::Remove(const QString& name)
{
    return memcache.remove(name) > 0;
}

std::shared_ptr<void> MemoryPersistence::FromMemory(const QString& name, std::type_index type) const
{
    const auto found = memcache.constFind(name);
    if (found == memcache.constEnd())
        return nullptr;
    // A stored null passes for whatever type is asked, since there is no object to misread.
    if (found->object && found->type != type)
        throw StoreError("The entry " + name + " holds a value of another class");
    return found->object;
}

std::shared_ptr<void> MemoryPersistence::GetErased(const QString& name, std::type_index type, const Reader&)
{
    return FromMemory(name, type);
}

bool MemoryPersistence::PutErased(const QString& name, const Erased& value, bool)
{
    memcache.insert(name, Cached{value.object, value.type});
    return true;
}
