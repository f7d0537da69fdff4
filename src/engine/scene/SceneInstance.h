#pragma once

#include "engine/scene/Lifecycle.h"

#include <QList>
#include <QPointer>

/// The static instance of a node that a scene holds one of, such as a screen's controller. Each such node adds itself
/// as it is made; the instance is the newest that stands in the scene shown: one of a scene made ahead, still held,
/// answers nothing yet, and one that is being destroyed answers nothing any more.
template <class T>
class SceneInstance {
public:
    void Add(T* node)
    {
        _nodes.removeAll(nullptr);
        if (!_nodes.contains(static_cast<QObject*>(node)))
            _nodes.append(node);
    }

    /// For a node that stops answering before it is destroyed.
    void Remove(const T* node) { _nodes.removeAll(static_cast<const QObject*>(node)); }

    T* Get() const
    {
        // The cast fails once the node's own destructor has run, while Qt still takes its item apart.
        for (qsizetype i = _nodes.size() - 1; i >= 0; --i)
            if (T* node = qobject_cast<T*>(_nodes[i].data()); node && !IsDestroyed(node) && !Lifecycle::IsHeld(node))
                return node;
        return nullptr;
    }

private:
    QList<QPointer<QObject>> _nodes;
};
