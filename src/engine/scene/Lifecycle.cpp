#include "engine/scene/Lifecycle.h"

#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/QtTypes.h"
#include "engine/scene/Stage.h"

#include <QHash>
#include <QQmlContext>
#include <QSet>

// Qt ends a template's context, and with it the template's bindings and handlers, only as its root goes. The engine's
// own ending, which leaves the objects standing, is private: it is called only on the versions of Qt that this is
// built and tested against, and elsewhere, or when asked, each template's root goes at once, alone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0) &&                               \
    __has_include(<private/qqmlcontextdata_p.h>)
#define LETTARO_ENDS_CONTEXTS 1
#include <private/qqmlcontextdata_p.h>
#else
#define LETTARO_ENDS_CONTEXTS 0
#endif

#include <limits>
#include <ranges>
#include <type_traits>
#include <typeinfo>

namespace {

using Nodes = QList<QPointer<Node>>;

Nodes nodes;
Nodes unborn;
Nodes held;
int holds = 0;

/// `object` as an item, if it is one: cheaper than a cast, which walks the class's ancestry.
template <class T>
auto AsItem(T* object)
{
    using Item = std::conditional_t<std::is_const_v<T>, const QQuickItem, QQuickItem>;
    return object && object->isQuickItemType() ? static_cast<Item*>(object) : nullptr;
}

bool IsWithin(const QObject* object, const QQuickItem* root)
{
    for (const QObject* at = object; at; at = at->parent())
        if (at == root)
            return true;
    if (const auto* item = AsItem(object))
        return item == root || root->isAncestorOf(item);
    return false;
}
QList<QPointer<QQuickItem>> doomed;
// Of the doomed, those that leave whole.
QSet<const QQuickItem*> leavingWhole;
/// The objects that burying deleted at once in this frame, which count against the frame's share.
int deletedAtOnce = 0;
qint64 deletedInFrame = -1;
/// The frame in which a whole scene last left.
qint64 sceneLeftInFrame = -2;

/// Holds what is buried: quieted, off the stage, and deleted a share a frame. Its children are the pieces that wait,
/// in the order they came. A parent goes before what it held, as Qt deletes a tree: a template's context ends before
/// the objects in it, and what points to the items it holds goes before them.
QObject* Graveyard()
{
    static QObject* const holder = new QObject;
    return holder;
}

/// What owns `object` in a tree: its parent, or the item it is drawn in when it has none, as a repeater's items.
QObject* OwnerOf(const QObject* object)
{
    if (object->parent())
        return object->parent();
    if (const auto* item = AsItem(object))
        return item->parentItem();
    return nullptr;
}

/// Whether `object` waits in the graveyard, itself or within a piece that does.
bool IsBuried(const QObject* object)
{
    for (const QObject* at = OwnerOf(object); at; at = OwnerOf(at))
        if (at == Graveyard())
            return true;
    return false;
}

/// What `object` owns: its children, and the items drawn below it that have no owner, as a repeater's are.
template <class Visit>
void ForEachOwned(QObject* object, const Visit& visit)
{
    const QObjectList children = object->children();
    for (QObject* child : children)
        visit(child);
    if (auto* item = AsItem(object))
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

/// What burying asks of an object's class. Asking by name walks the class's ancestry comparing names at every step,
/// which over a scene of thousands of objects was half the walk's cost: each class is asked once a burial.
enum Kind : unsigned {
    NodeKind = 1,
    /// Keeps the items it made by plain pointers: see GoesWhole.
    KeepsItems = 2,
    TimerKind = 4,
    AnimationKind = 8,
    /// Connections and behaviours, which are switched off.
    Switchable = 16,
    /// Animations, behaviours and transitions, in which an animation is not its own.
    HoldsAnimations = 32,
};

unsigned KindOfClass(const QObject* object)
{
    using enum QtTypes::Type;
    unsigned kind = 0;
    if (qobject_cast<const Node*>(object))
        kind |= NodeKind;
    for (const QtTypes::Type keeper :
         {ItemView, PathView, TableView, Loader, TextInput, TextEdit, Repeater, ShaderEffectSource})
        if (QtTypes::Is(object, keeper))
            kind |= KeepsItems;
    if (QtTypes::Is(object, Timer))
        kind |= TimerKind;
    if (QtTypes::Is(object, Animation))
        kind |= AnimationKind | HoldsAnimations;
    if (QtTypes::Is(object, Connections))
        kind |= Switchable;
    if (QtTypes::Is(object, Behavior))
        kind |= Switchable | HoldsAnimations;
    if (QtTypes::Is(object, Transition))
        kind |= HoldsAnimations;
    return kind;
}

/// The kinds found while one of these exists, by C++ class: every kind asked for is one, and QML gives many of its
/// objects a meta-object of their own, which would be asked again for each.
class Kinds {
public:
    Kinds() { ++_open; }
    ~Kinds()
    {
        if (--_open == 0)
            _known.clear();
    }
    static unsigned Of(const QObject* object)
    {
        if (_open == 0)
            return KindOfClass(object);
        const std::type_info* type = &typeid(*object);
        if (const auto known = _known.constFind(type); known != _known.cend())
            return *known;
        return *_known.insert(type, KindOfClass(object));
    }

private:
    static inline int _open = 0;
    static inline QHash<const std::type_info*, unsigned> _known;
};

/// Views, loaders, repeaters and text fields keep the items they made by plain pointers, and an item that shows what
/// it does not own, as a repeater's items or a layer's drawing, shows what another keeps so: they go whole, never
/// apart. Positioners and layouts let go of an item that goes, as of one a repeater takes back.
bool GoesWhole(const QObject* object)
{
    if (Kinds::Of(object) & KeepsItems)
        return true;
    if (object->isQuickItemType())
        for (const QQuickItem* child : static_cast<const QQuickItem*>(object)->childItems())
            if (!child->parent())
                return true;
    return false;
}

/// Moves the items that a template declared in `object` into the graveyard, to be deleted after it. What Qt made
/// for an item itself, such as a flickable's content item, has no context of a template and stays with it, and so
/// does what is no item (attached objects, animations, timers), which may point to it.
void Unhook(QObject* object)
{
    const QObjectList children = object->children();
    for (QObject* child : children)
        if (child->isQuickItemType() && qmlContext(child))
            child->setParent(Graveyard());
}

/// Deletes `object` and what it owns now, or when that is more than `left`, it alone with what stays with it, and
/// its items wait their turn. The objects deleted, as CountUpTo counts them.
int DeleteUpTo(QObject* object, int left)
{
    int size = CountUpTo(object, left);
    if (size > left && !GoesWhole(object)) {
        Unhook(object);
        size = CountUpTo(object, left);
    }
    delete object;
    return size;
}

/// What of the tree of `root` is deleted at once, parents first. Every node, for code may still point to one and
/// must find it gone, as it did when all went at once; or the view, loader or other whole piece that holds it. And
/// each template that one of these stands in, before it: a binding of a template that stays would look again for
/// what went. The rest of the tree holds no node, and waits. `weight` grows by about the objects that go so.
QList<QPointer<QObject>> GoingAtOnce(QQuickItem* root, int& weight)
{
    // Each with its depth below the root and the order it was found in, which a seeded run repeats.
    QHash<QObject*, std::pair<int, int>> found{{root, {0, 0}}};
    const auto add = [&](QObject* object) {
        QObject* unit = object;
        for (QObject* at = object; at && at != root; at = OwnerOf(at))
            if (GoesWhole(at))
                unit = at;
        int depth = 0;
        for (QObject* at = unit; at && at != root; at = OwnerOf(at))
            ++depth;
        if (!found.contains(unit))
            found.insert(unit, {depth, int(found.size())});
        return unit;
    };
    // The contexts whose templates were added already, with all that holds them.
    QSet<const QQmlContext*> contexts;
    // Walked once, each object with the outermost whole piece that holds it, if any, and their depths.
    const std::function<void(QObject*, QObject*, int, int)> visit = [&](QObject* object, QObject* whole, int wholeDepth,
                                                                        int depth) {
        if (!whole && object != root && GoesWhole(object)) {
            whole = object;
            wholeDepth = depth;
        }
        if (Kinds::Of(object) & NodeKind) {
            // A node goes with what it owns that is no item, such as its animations.
            weight += 1 + int(object->children().size());
            QObject* unit = whole ? whole : object;
            if (!found.contains(unit))
                found.insert(unit, {whole ? wholeDepth : depth, int(found.size())});
            for (QQmlContext* context = qmlContext(unit); context && !contexts.contains(context);
                 context = context->parentContext()) {
                contexts.insert(context);
                if (QObject* top = context->contextObject(); top && IsWithin(top, root))
                    add(top);
            }
        }
        ForEachOwned(object, [&](QObject* child) { visit(child, whole, wholeDepth, depth + 1); });
    };
    visit(root, nullptr, 0, 0);
    // A parent comes before what it holds.
    QList<QObject*> order = found.keys();
    std::ranges::sort(order, [&](QObject* a, QObject* b) { return found.value(a) < found.value(b); });
    QList<QPointer<QObject>> going;
    for (QObject* object : order)
        going.append(object);
    return going;
}

/// The roots of the templates made in a whole scene that is being quieted, or null when none is.
QList<QPointer<QObject>>* leavingRoots = nullptr;

Lifecycle::BindingsEnd bindingsEnd =
    LETTARO_ENDS_CONTEXTS ? Lifecycle::BindingsEnd::ByContext : Lifecycle::BindingsEnd::ByRoot;

/// Deletes `root` now without what it holds: its items wait in the graveyard, to be deleted after it; what is no item
/// (attached objects, animations, timers), which may point to it, goes with it. One that cannot be taken apart, or
/// that a view, loader or other whole piece holds, goes whole with the outermost such piece.
void DeleteAlone(QObject* root)
{
    QObject* unit = root;
    for (QObject* at = root; at && at != Graveyard(); at = OwnerOf(at))
        if (GoesWhole(at))
            unit = at;
    if (unit == root) {
        const QObjectList children = root->children();
        for (QObject* child : children)
            if (child->isQuickItemType())
                child->setParent(Graveyard());
    }
    delete unit;
}

/// Ends the bindings and handlers of those templates, so that nothing of the scene is evaluated again while it waits,
/// whatever outside it changes. A binding or handler whose context has ended does not run. Where the engine's own
/// ending serves, each context is ended as Qt ends it when it goes, which costs a step a context, and its expressions
/// are let go of one by one as it is deleted over the frames after, not all in this one; else each root goes now.
void EndBindings(const QList<QPointer<QObject>>& roots)
{
#if LETTARO_ENDS_CONTEXTS
    if (bindingsEnd == Lifecycle::BindingsEnd::ByContext) {
        for (const QPointer<QObject>& root : roots)
            if (QQmlContext* context = root ? qmlContext(root) : nullptr)
                if (QQmlContextData* data = QQmlContextData::get(context).data(); data->isValid())
                    data->invalidate();
        return;
    }
#endif
    for (const QPointer<QObject>& root : roots)
        if (root)
            DeleteAlone(root);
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

Nodes Lifecycle::Held()
{
    Nodes waiting = held;
    waiting.removeAll(nullptr);
    return waiting;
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
    living.removeIf([](const QPointer<Node>& node) { return !node || node->_left; });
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

void Lifecycle::LeaveLater(QQuickItem* item)
{
    DestroyLater(item);
    leavingWhole.insert(item);
}

bool Lifecycle::IsDoomed(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (doomed.contains(item))
            return true;
        if (!item->parentItem())
            return HasLeft(item);
    }
    return false;
}

bool Lifecycle::HasLeft(const QObject* object)
{
    if (Graveyard()->children().isEmpty())
        return false;
    if (const auto* node = qobject_cast<const Node*>(object); node && node->_left)
        return true;
    return IsBuried(object);
}

void Lifecycle::DestroyNow(QQuickItem* item)
{
    Depart(item, false);
}

void Lifecycle::Leave(QQuickItem* item)
{
    Depart(item, true);
}

void Lifecycle::Depart(QQuickItem* item, bool whole)
{
    // What is buried already goes in its turn.
    if (HasLeft(item))
        return;
    const QPointer<QQuickItem> root = item;
    Nodes dying;
    const Kinds kinds;
    ForEachItem(item, [&](QQuickItem* each) {
        if (!(Kinds::Of(each) & NodeKind))
            return;
        auto* node = static_cast<Node*>(each);
        if (!std::exchange(node->_destroyed, true) && node->_created)
            dying.append(node);
    });

    for (const auto& node : dying)
        if (node)
            node->FollowVisibility();
    for (const auto& node : dying)
        if (node)
            Guard([&] { node->OnDestroy(); });
    if (root)
        Bury(root, whole);
}

void Lifecycle::Quiet(QObject* object, const QQuickItem* root)
{
    // A node that was below it by ownership but not on screen had no calls, and gets none now. What it owns ends:
    // its routines, tweens, subscriptions and promise handlers ask HasLeft.
    const unsigned kind = Kinds::Of(object);
    if (kind & NodeKind) {
        auto* node = static_cast<Node*>(object);
        node->_destroyed = true;
        node->_left = true;
        node->_enabled = false;
        // The stage outlives it: a node that follows the window's size hears it no more.
        QObject::disconnect(Stage::Root(), nullptr, node, nullptr);
    }
    // The context of a template stands with the object it was made for.
    if (leavingRoots)
        if (const QQmlContext* context = qmlContext(object); context && context->contextObject() == object)
            leavingRoots->append(object);
    // Nothing it changes reaches a binding or a handler any more, and nothing of it runs on the clock.
    object->blockSignals(true);
    // What it owns but shows elsewhere, such as a reward flying over the popups, leaves the stage with it.
    if (QQuickItem* item = AsItem(object); item && item != root && item->parentItem() &&
                                           item->parentItem() != object->parent() && item->parentItem() != root &&
                                           !root->isAncestorOf(item->parentItem())) {
        item->setVisible(false);
        item->setEnabled(false);
        item->setParentItem(nullptr);
    }
    if (kind & TimerKind) {
        object->setProperty("running", false);
    } else if (kind & AnimationKind) {
        // Only an animation of its own may be stopped; one in a group, a behaviour or a transition stops with it.
        const QObject* parent = object->parent();
        const bool own = !parent || !(Kinds::Of(parent) & HoldsAnimations);
        if (own && object->property("running").toBool()) {
            object->setProperty("alwaysRunToEnd", false);
            object->setProperty("running", false);
        }
    } else if (kind & Switchable) {
        object->setProperty("enabled", false);
    }
    ForEachOwned(object, [root](QObject* child) { Quiet(child, root); });
}

void Lifecycle::Bury(QQuickItem* item, bool whole)
{
    const Kinds kinds;
    Owner::TellLeftBy(&Lifecycle::HasLeft);
    QList<QPointer<QObject>> roots;
    leavingRoots = whole ? &roots : nullptr;
    Quiet(item, item);
    leavingRoots = nullptr;
    if (std::exchange(deletedInFrame, Clock::FrameCount()) != deletedInFrame)
        deletedAtOnce = 0;
    if (whole) {
        // A scene goes whole over the frames after: this frame, which lets the next one in, deletes nothing more.
        item->setParentItem(nullptr);
        item->setParent(Graveyard());
        EndBindings(roots);
        deletedAtOnce = TakeApartShare;
        sceneLeftInFrame = Clock::FrameCount();
        return;
    }
    // Its own object goes now, which takes it off the stage and ends its template's bindings, and so do its nodes;
    // the rest waits.
    const QList<QPointer<QObject>> going = GoingAtOnce(item, deletedAtOnce);
    item->setParent(Graveyard());
    for (const QPointer<QObject>& object : going)
        if (object)
            DeleteUpTo(object, 0);
}

void Lifecycle::TakeApart(int share)
{
    // The frame after a scene left is the first whole frame of the next one, in which all of it starts and which
    // fills in what it shows first: it deletes nothing either, and the deletions begin in the frame after it.
    if (Clock::FrameCount() == sceneLeftInFrame + 1)
        return;
    const Kinds kinds;
    int left = share;
    // What went at once in this frame, as a scene's nodes, counts against its share.
    if (deletedInFrame == Clock::FrameCount())
        left -= std::exchange(deletedAtOnce, 0);
    const QObjectList& pieces = Graveyard()->children();
    for (; left > 0 && !pieces.isEmpty();) {
        QObject* next = pieces.first();
        // A piece that goes whole and is more than what is left of this frame has a frame of its own next time.
        if (left < share && GoesWhole(next) && CountUpTo(next, left) > left)
            return;
        left -= DeleteUpTo(next, left);
    }
}

void Lifecycle::TakeApartAll()
{
    const QObjectList& pieces = Graveyard()->children();
    while (!pieces.isEmpty())
        delete pieces.first();
}

qsizetype Lifecycle::BuriedCount()
{
    return CountUpTo(Graveyard(), std::numeric_limits<int>::max()) - 1;
}

bool Lifecycle::IsAnyBuried()
{
    return !Graveyard()->children().isEmpty();
}

bool Lifecycle::CanEndByContext()
{
    return LETTARO_ENDS_CONTEXTS;
}

Lifecycle::BindingsEnd Lifecycle::EndOfBindings()
{
    return bindingsEnd;
}

void Lifecycle::SetEndOfBindings(BindingsEnd end)
{
    bindingsEnd = CanEndByContext() ? end : BindingsEnd::ByRoot;
}

void Lifecycle::DestroyDoomed()
{
    while (!doomed.isEmpty())
        if (const auto item = doomed.takeFirst())
            Depart(item, leavingWhole.remove(item.data()));
    leavingWhole.clear();
}
