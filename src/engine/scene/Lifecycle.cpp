#include "engine/scene/Lifecycle.h"

#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"

#include <limits>
#include <ranges>

namespace {

using Nodes = QList<QPointer<Node>>;

Nodes nodes;
Nodes unborn;
Nodes held;
int holds = 0;

bool IsWithin(const QObject* object, const QQuickItem* root)
{
    for (const QObject* at = object; at; at = at->parent())
        if (at == root)
            return true;
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        return item == root || root->isAncestorOf(item);
    return false;
}
QList<QPointer<QQuickItem>> doomed;

/// Holds what is buried: quieted, off the stage, and deleted a share a frame. Its children are the pieces that wait,
/// in the order they came; each parent goes before what was below it, as Qt deletes a tree, so that a template's
/// context ends before the objects that it holds.
QObject* Graveyard()
{
    static QObject* const holder = new QObject;
    return holder;
}

/// What `object` owns: its children, and the items drawn below it that have no owner, as a repeater's are.
template <class Visit>
void ForEachOwned(QObject* object, const Visit& visit)
{
    const QObjectList children = object->children();
    for (QObject* child : children)
        visit(child);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (!child->parent())
                visit(child);
}

/// `object` and all it owns, or a little more than `limit` when there are more.
int CountUpTo(QObject* object, int limit)
{
    int count = 1;
    ForEachOwned(object, [&](QObject* child) {
        if (count <= limit)
            count += CountUpTo(child, limit - count);
    });
    return count;
}

/// Moves the items that `object` owns into the graveyard, to be deleted after it. What is no item (attached objects,
/// animations, timers) goes with its parent, which it may point to.
void Unhook(QObject* object)
{
    const QObjectList children = object->children();
    for (QObject* child : children)
        if (child->isQuickItemType())
            child->setParent(Graveyard());
}

/// Every QPointer to it reads as null from now on, as though it were deleted, and so it owns nothing any more: its
/// routines, tweens, subscriptions and promise handlers end. Its deletion later finds nothing to clear.
void Forget(QObject* object)
{
    auto* tracking = QtSharedPointer::ExternalRefCountData::getAndRef(object);
    tracking->strongref.storeRelaxed(0);
    tracking->weakref.deref(); // the object keeps its own reference until it goes
}

/// Undoes Forget just before `object` and all it owns are deleted, so that Qt's own views and loaders, which let go
/// of what they made by such pointers, find it as a deletion of the whole would.
void Recall(QObject* object)
{
    if (qobject_cast<Node*>(object)) {
        auto* tracking = QtSharedPointer::ExternalRefCountData::getAndRef(object);
        if (tracking->strongref.loadRelaxed() == 0)
            tracking->strongref.storeRelaxed(-1); // what a tracked QObject has
        tracking->weakref.deref();
    }
    ForEachOwned(object, Recall);
}

/// Views, loaders and text fields keep what they made by pointers that Forget hides, and an item that shows what
/// no one owns, as a repeater's items or a layer's drawing, shows what another keeps so: they go whole, never apart.
bool GoesWhole(const QObject* object)
{
    for (const char* kind : {"QQuickItemView", "QQuickPathView", "QQuickTableView", "QQuickLoader", "QQuickTextInput",
                             "QQuickTextEdit", "QQuickRepeater"})
        if (object->inherits(kind))
            return true;
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        for (const QQuickItem* child : item->childItems())
            if (!child->parent())
                return true;
    return false;
}

/// Whether `a` is drawn over `b`: a child over its parent, and of two siblings the one of greater `z`, else the
/// later. An item outside the stage is under everything on it.
bool DrawnAbove(const QQuickItem* a, const QQuickItem* b)
{
    const auto chain = [](const QQuickItem* item) {
        QList<const QQuickItem*> ancestors;
        for (; item; item = item->parentItem())
            ancestors.prepend(item);
        return ancestors;
    };
    const QList<const QQuickItem*> left = chain(a);
    const QList<const QQuickItem*> right = chain(b);
    if (left.first() != right.first())
        return left.first() == Stage::Root();
    qsizetype depth = 0;
    while (depth < left.size() && depth < right.size() && left[depth] == right[depth])
        ++depth;
    if (depth == left.size() || depth == right.size())
        return depth == right.size(); // one lies within the other
    const QQuickItem* mine = left[depth];
    const QQuickItem* theirs = right[depth];
    if (mine->z() != theirs->z())
        return mine->z() > theirs->z();
    const QList<QQuickItem*> siblings = left[depth - 1]->childItems();
    return siblings.indexOf(mine) > siblings.indexOf(theirs);
}

} // namespace

Lifecycle::Birth::Birth() : _first(unborn.size()) {}

Lifecycle::Birth::~Birth()
{
    CreateFrom(_first);
}

Lifecycle::Hold::Hold()
{
    ++holds;
}

Lifecycle::Hold::~Hold()
{
    --holds;
}

void Lifecycle::Admit(const QQuickItem* root)
{
    held.removeAll(nullptr);
    for (qsizetype i = 0; i < held.size();) {
        Node* node = held[i];
        if (!IsWithin(node, root)) {
            ++i;
            continue;
        }
        held.removeAt(i);
        node->_held = false;
        nodes.append(node);
        unborn.append(node);
    }
}

bool Lifecycle::IsHeld(const Node* node)
{
    return node && node->_held;
}

void Lifecycle::Register(Node* node)
{
    if (holds > 0) {
        node->_held = true;
        held.append(node);
        return;
    }
    nodes.append(node);
    unborn.append(node);
}

Nodes Lifecycle::All()
{
    Nodes living = nodes;
    living.removeIf([](const QPointer<Node>& node) { return !node || node->_destroyed; });
    return living;
}

void Lifecycle::CreateFrom(qsizetype first)
{
    const Nodes born = unborn.mid(first);
    unborn.resize(unborn.size() - born.size());
    for (const auto& node : born | std::views::reverse)
        if (node && !node->_destroyed)
            Guard([&] { node->OnCreate(); });
    for (const auto& node : born | std::views::reverse) {
        if (!node)
            continue;
        node->_created = true;
        node->FollowVisibility();
    }
}

void Lifecycle::ForEachActive(const std::function<void(Node&)>& call)
{
    for (const auto& node : All())
        if (node && node->_enabled)
            Guard([&] { call(*node); });
}

void Lifecycle::Update()
{
    CreateFrom(0); // those that QML made by itself, in a Repeater for one
    nodes.removeAll(nullptr);
    ForEachActive([](Node& node) {
        if (!std::exchange(node._started, true))
            node.OnStart();
    });
    ForEachActive([](Node& node) {
        if (node._started)
            node.OnUpdate();
    });
}

void Lifecycle::LateUpdate()
{
    ForEachActive([](Node& node) {
        if (node._started)
            node.OnLateUpdate();
    });
}

void Lifecycle::Pause(bool paused)
{
    ForEachActive([&](Node& node) { node.OnFocus(!paused); });
    ForEachActive([&](Node& node) { node.OnPause(paused); });
}

void Lifecycle::Quit()
{
    ForEachActive([](Node& node) { node.OnQuit(); });
}

void Lifecycle::PressBackKey()
{
    // One press closes one layer: of the nodes that want it, only the one drawn on top is told. A manager shows
    // nothing, so it covers nothing: one that wants the press, such as the tutorial's hand, hears it besides.
    const QQuickItem* managers = Stage::At(Layer::Managers);
    Nodes takers;
    QPointer<Node> top;
    ForEachActive([&](Node& node) {
        if (!node.WantsBackKey() || IsDoomed(&node))
            return;
        if (managers->isAncestorOf(&node))
            takers.append(&node);
        else if (!top || DrawnAbove(&node, top))
            top = &node;
    });
    if (top)
        takers.append(top);
    for (const auto& node : takers)
        if (node)
            Guard([&] { node->OnBackKey(); });
}

void Lifecycle::DestroyLater(QQuickItem* item)
{
    item->setEnabled(false);
    doomed.append(item);
}

bool Lifecycle::IsDoomed(const QQuickItem* item)
{
    if (item && QPointer<const QQuickItem>(item).isNull())
        return true; // buried
    for (; item; item = item->parentItem())
        if (doomed.contains(item))
            return true;
    return false;
}

void Lifecycle::DestroyNow(QQuickItem* item)
{
    const QPointer<QQuickItem> root = item;
    Nodes dying;
    for (Node* node : FindAllBelow<Node>(item))
        if (!std::exchange(node->_destroyed, true) && node->_created)
            dying.append(node);

    for (const auto& node : dying)
        if (node)
            node->FollowVisibility();
    for (const auto& node : dying)
        if (node)
            Guard([&] { node->OnDestroy(); });
    if (root)
        Bury(root);
}

void Lifecycle::Quiet(QObject* object, const QQuickItem* root)
{
    // A node that was below it by ownership but not on screen had no calls, and gets none now. Only nodes are
    // forgotten: Qt's own items keep pointers to one another that must stay true until they go.
    if (auto* node = qobject_cast<Node*>(object)) {
        node->_destroyed = true;
        node->_enabled = false;
        Forget(node);
    }
    // Nothing it changes reaches a binding or a handler any more, and nothing of it runs on the clock.
    object->blockSignals(true);
    // What it owns but shows elsewhere, such as a reward flying over the popups, is hidden until it goes.
    if (auto* item = qobject_cast<QQuickItem*>(object);
        item && item != root && item->parentItem() && item->parentItem() != object->parent() &&
        item->parentItem() != root && !root->isAncestorOf(item->parentItem())) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    if (object->inherits("QQmlTimer")) {
        object->setProperty("running", false);
    } else if (object->inherits("QQuickAbstractAnimation")) {
        // Only an animation of its own may be stopped; one in a group, a behaviour or a transition stops with it.
        const QObject* parent = object->parent();
        const bool own = !parent || !(parent->inherits("QQuickAbstractAnimation") ||
                                      parent->inherits("QQuickBehavior") || parent->inherits("QQuickTransition"));
        if (own && object->property("running").toBool()) {
            object->setProperty("alwaysRunToEnd", false);
            object->setProperty("running", false);
        }
    } else if (object->inherits("QQmlConnections") || object->inherits("QQuickBehavior")) {
        object->setProperty("enabled", false);
    }
    ForEachOwned(object, [root](QObject* child) { Quiet(child, root); });
}

void Lifecycle::Bury(QQuickItem* item)
{
    Quiet(item, item);
    // Its own object goes now, which takes it off the stage and ends its template's bindings; the rest waits.
    if (GoesWhole(item)) {
        Recall(item);
    } else {
        Unhook(item);
        Recall(item); // what goes with it
    }
    delete item;
}

void Lifecycle::TakeApart(int share)
{
    const QObjectList& pieces = Graveyard()->children();
    for (int left = share; left > 0 && !pieces.isEmpty();) {
        QObject* next = pieces.first();
        const int size = CountUpTo(next, left);
        if (size > left && GoesWhole(next) && left < share)
            return; // it has a frame of its own next time
        if (size > left && !GoesWhole(next)) {
            // Too much for what is left of this frame: it goes alone, and its items wait their turn.
            Unhook(next);
            left -= CountUpTo(next, left);
        } else {
            left -= size;
        }
        Recall(next);
        delete next;
    }
}

void Lifecycle::TakeApartAll()
{
    const QObjectList& pieces = Graveyard()->children();
    while (!pieces.isEmpty()) {
        QObject* next = pieces.first();
        Recall(next);
        delete next;
    }
}

qsizetype Lifecycle::BuriedCount()
{
    return CountUpTo(Graveyard(), std::numeric_limits<int>::max()) - 1;
}

bool Lifecycle::IsAnyBuried()
{
    return !Graveyard()->children().isEmpty();
}

void Lifecycle::DestroyDoomed()
{
    while (!doomed.isEmpty())
        if (const auto item = doomed.takeFirst())
            DestroyNow(item);
}
