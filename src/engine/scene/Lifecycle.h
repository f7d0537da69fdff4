#pragma once

#include "engine/scene/Node.h"

/// Gives every node its calls. The engine's own; game code uses Node, Spawn and Destroy.
class Lifecycle {
public:
    /// Nodes constructed while one of these exists get OnCreate and OnEnable when it ends.
    class Birth {
    public:
        Birth();
        ~Birth();

    private:
        qsizetype _first;
    };

    /// Nodes constructed while one of these exists are held back, with no calls, until Admit lets them in: the nodes
    /// of a template that is made a little each frame before it is wanted.
    class Hold {
    public:
        explicit Hold(QList<QPointer<Node>>& held);
        ~Hold();

    private:
        QList<QPointer<Node>>* _outer;
    };
    /// Lets held nodes in. Inside a Birth they get OnCreate and OnEnable as it ends, else at the next Update.
    static void Admit(QList<QPointer<Node>>& held);
    /// Constructed under a Hold and not yet admitted: such a node stands in for no one.
    static bool IsHeld(const Node* node);

    static void Register(Node* node);
    /// Every node, in order of construction.
    static QList<QPointer<Node>> All();

    static void Update();
    static void LateUpdate();
    static void Pause(bool paused);
    static void Quit();
    static void PressBackKey();

    static void DestroyLater(QQuickItem* item);
    static void DestroyNow(QQuickItem* item);
    static bool IsDoomed(const QQuickItem* item);
    static void DestroyDoomed();

private:
    static void CreateFrom(qsizetype first);
    static void ForEachActive(const std::function<void(Node&)>& call);
};

/// Creates a node that has no template, and gives it OnCreate and OnEnable at once.
template <class T, class... Args>
T* Spawn(QQuickItem* parent, Args&&... arguments)
{
    const Lifecycle::Birth birth;
    auto* node = new T(std::forward<Args>(arguments)...);
    node->setParent(parent);
    node->setParentItem(parent);
    return node;
}
