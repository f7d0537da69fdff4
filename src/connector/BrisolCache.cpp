/*
 * Builds the keys of cached records from demangled class names and empties the store.
 */
#include "connector/BrisolCache.h"

#include <cxxabi.h>

#include <cstdlib>

void BrisolCache::Clear()
{
    for (const QString& key : _persistence.Keys())
        _persistence.Remove(key);
}

QString BrisolCache::GenerateCacheKey(std::type_index type, const QString& identifier)
{
    return "cache_" + SimpleName(type) + "_" + identifier;
}

QString BrisolCache::SimpleName(std::type_index type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromUtf8(demangled) : QString::fromUtf8(type.name());
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null.
    std::free(demangled);
    // Cut before the namespaces are dropped: "A::B<C::D>" gives "B", where the other order would
    // give "D>".
    if (const qsizetype bracket = name.indexOf('<'); bracket >= 0)
        name.truncate(bracket);
    return name.section("::", -1);
}
