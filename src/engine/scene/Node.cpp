/*
 * Registers each node with Lifecycle on construction, then turns Qt's visibility changes into
 * OnEnable and OnDisable. Clip, tag and routine calls are forwarded with the node itself as their
 * subject. The free functions put null checks before Lifecycle's destruction calls.
 */
#include "engine/scene/Node.h"

#include "engine/core/Format.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"

QML_TYPE(Node)

Node::Node(QQuickItem* parent) : QQuickItem(parent)
{
    Lifecycle::Register(this);
}

QString Node::Tag() const
{
    return TagOf(this);
}

void Node::SetTag(const QString& tag)
{
    ::SetTag(this, tag);
}

Clip Node::FindClip(const QString& name) const
{
    const Clip clip = Clip::Find(this, name);
    if (!clip)
        Faults::Report(Format("{0} has no clip \"{1}\"", metaObject()->className(), name));
    return clip;
}

Clip Node::PlayClip(const QString& name)
{
    Clip clip = FindClip(name);
    clip.Play();
    return clip;
}

void Node::KeyFrame(const QString& event)
{
    if (_destroyed)
        return;
    OnKeyFrame(event);
    _keyFrames.Raise(event);
}

RoutineHandle Node::After(double seconds, std::function<void()> action)
{
    return Routines::After(this, seconds, std::move(action));
}

void Node::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Until _created is set, a visibility change reaches only the base class, so OnEnable cannot
    // come from here first.
    if (change == ItemVisibleHasChanged && _created)
        FollowVisibility();
}

void Node::FollowVisibility()
{
    // Stores the new state and compares the old one with it: hiding an enabled node gives true
    // against false and goes on, while a repeat returns.
    if (std::exchange(_enabled, IsActive()) == IsActive())
        return;
    // Runs before OnDisable, so a routine started there is not stopped here.
    if (!_enabled)
        StopAllRoutines();
    Guard([this] { _enabled ? OnEnable() : OnDisable(); });
}

void Destroy(QQuickItem* item)
{
    if (item)
        Lifecycle::DestroyLater(item);
}

void DestroyImmediately(QQuickItem* item)
{
    if (item)
        Lifecycle::DestroyNow(item);
}

void DestroyChildren(QQuickItem* item)
{
    // childItems() returns a list by value, so changes to the children do not disturb the loop.
    for (QQuickItem* child : item->childItems())
        Destroy(child);
}

bool IsDestroyed(const QQuickItem* item)
{
    return !item || Lifecycle::IsDoomed(item);
}
