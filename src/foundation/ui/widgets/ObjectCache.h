#pragma once

#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/ObjectCacheBase.h"

#include <QQmlComponent>
#include <QQmlEngine>

/// How a cache of T loads one from the game's resources. Templates (QQmlComponent) load by their path.
template <class T>
struct ResourceLoader;

template <>
struct ResourceLoader<QQmlComponent> {
    static QQmlComponent* Load(const QString& path) { return Templates::Load(path); }
    /// A template of nothing, which makes empty items.
    static QQmlComponent* Make() { return new QQmlComponent(&Templates::Engine(), &Templates::Engine()); }
};

/// Hands out what was handed back first, else loads a new one under the path and counts it as handed out.
template <class T>
class ObjectCache : public ObjectCacheBase {
public:
    QObject* GetResource(const QString& path) override
    {
        return Take([&] { return ResourceLoader<T>::Load(path); });
    }
    QObject* GetResource() override
    {
        return Take([] { return ResourceLoader<T>::Make(); });
    }

    void ReturnInstance(QObject* instance) override
    {
        const qsizetype index = activePool.indexOf(instance);
        if (instance == nullptr || index < 0)
            return;
        activePool.removeAt(index);
        inactivePool.enqueue(instance);
    }

private:
    QObject* Take(const std::function<T*()>& load)
    {
        while (!inactivePool.isEmpty())
            if (QObject* returned = inactivePool.dequeue())
                return returned;
        T* loaded = load();
        activePool.append(loaded);
        return loaded;
    }
};
