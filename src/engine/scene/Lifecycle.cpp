#include "engine/scene/Lifecycle.h"

#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"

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
    return nodes;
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
    delete root;
}

void Lifecycle::DestroyDoomed()
{
    while (!doomed.isEmpty())
        if (const auto item = doomed.takeFirst())
            DestroyNow(item);
}
