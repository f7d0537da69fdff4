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
    /// of templates that are made a little each frame before they are wanted.
    class Hold {
    public:
        Hold();
        ~Hold();
    };
    /// Lets in the held nodes that are `root` or below it. Inside a Birth they get OnCreate and OnEnable as it ends,
    /// else at the next Update.
    static void Admit(const QQuickItem* root);
    /// Constructed under a Hold and not yet admitted: such a node stands in for no one.
    static bool IsHeld(const Node* node);
    /// The nodes held so far and not yet admitted, in order of construction, for the tests.
    static QList<QPointer<Node>> Held();

    static void Register(Node* node);
    /// Every node, in order of construction.
    static QList<QPointer<Node>> All();

    static void Update();
    static void LateUpdate();
    static void Pause(bool paused);
    static void Quit();
    static void PressBackKey();

    static void DestroyLater(QQuickItem* item);
    /// Its nodes get OnDisable and OnDestroy now; then it is quieted, taken off the stage and buried: its own object
    /// and its nodes go at once, and the plain items that hold no node over the next frames, TakeApartShare objects
    /// a frame. What is buried already is left to its turn.
    static void DestroyNow(QQuickItem* item);
    /// As DestroyNow, but for a whole scene, whose nodes wait too: it is taken off the window, its bindings and
    /// handlers end, and all of it is deleted over the frames after this one, none in this one. What holds a node
    /// of it from outside asks HasLeft (an Owner does) before it calls one.
    static void Leave(QQuickItem* item);
    /// As DestroyLater, but it leaves as Leave has it, whole, at the end of the frame: a popup that closes.
    static void LeaveLater(QQuickItem* item);
    /// How a whole scene's bindings and handlers end as it leaves. ByContext ends each template's context as Qt ends
    /// it when the template goes, which leaves its objects to the frames after; it reaches inside the engine and is
    /// there only on the versions of Qt that the game is built and tested against (CanEndByContext). ByRoot, which
    /// serves on any, deletes each template's root at once, alone, which ends its context the public way.
    enum class BindingsEnd { ByContext, ByRoot };
    static bool CanEndByContext();
    static BindingsEnd EndOfBindings();
    /// ByContext where it can; for the tests, which show both.
    static void SetEndOfBindings(BindingsEnd end);

    /// Waiting for the end of the frame, or buried.
    static bool IsDoomed(const QQuickItem* item);
    static void DestroyDoomed();
    /// Buried and waiting to be deleted, itself or within what is: it owns nothing any more and reads as destroyed.
    static bool HasLeft(const QObject* object);

    /// How many buried objects a frame deletes: a few milliseconds' worth.
    static constexpr int TakeApartShare = 300;
    /// For the frame loop: deletes the next share of what is buried; nothing in the frame after a scene left.
    static void TakeApart(int share = TakeApartShare);
    /// Deletes all that is buried, for shutting down.
    static void TakeApartAll();
    /// The objects that wait to be deleted.
    static qsizetype BuriedCount();
    static bool IsAnyBuried();

private:
    static void CreateFrom(qsizetype first);
    static void Depart(QQuickItem* item, bool whole);
    static void Bury(QQuickItem* item, bool whole);
    static void Quiet(QObject* object, const QQuickItem* root);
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
