/*
 * Gives the defaults of a cache that holds nothing, and the membership checks its subclasses
 * share.
 */
#include "foundation/ui/widgets/ObjectCacheBase.h"

void ObjectCacheBase::ReturnInstance(QObject* /*instance*/) {}

QObject* ObjectCacheBase::GetResource()
{
    return nullptr;
}

QObject* ObjectCacheBase::GetResource(const QString& /*path*/)
{
    return nullptr;
}

bool ObjectCacheBase::IsInActivePool(const QObject* object) const
{
    // Compares by identity. An entry reads null once its object is destroyed, so a null argument
    // matches such an entry.
    return std::any_of(activePool.cbegin(), activePool.cend(),
                       [&](const QPointer<QObject>& each) { return each == object; });
}

bool ObjectCacheBase::IsInInActivePool(const QObject* object) const
{
    return std::any_of(inactivePool.cbegin(), inactivePool.cend(),
                       [&](const QPointer<QObject>& each) { return each == object; });
}
