#include "engine/input/PointerArea.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/QtTypes.h"
#include "engine/scene/Stage.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>

QML_TYPE(PointerArea)

namespace {

/// What is on its way out, while it still shows.
QList<QPointer<QQuickItem>> going;

/// Makes everything in `root` pass presses on to what is below: the areas, and Qt's own items that take them, such
/// as a list that scrolls or a text field. None of them is a target of the press then, so none of the lists above
/// them takes it over either.
void StopTakingPresses(QQuickItem* root)
{
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setAcceptTouchEvents(false);
        items.append(item->childItems());
    }
}

/// Sees each press before the window hands it out, so that what a going item made since it began to go, such as a
/// list's new row, lets it through too.
class PressWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin) {
            going.removeIf([](const QPointer<QQuickItem>& item) { return item.isNull(); });
            for (QQuickItem* item : std::as_const(going))
                StopTakingPresses(item);
        }
        return QObject::eventFilter(watched, event);
    }
};

PressWatch pressWatch;

} // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(false); // touches arrive as mouse presses
}

void PointerArea::LetPressesThrough(QQuickItem* item)
{
    if (!item || going.contains(item))
        return;
    going.append(item);
    StopTakingPresses(item);
    if (QQuickWindow* window = item->window()) {
        window->removeEventFilter(&pressWatch);
        window->installEventFilter(&pressWatch);
    }
}

void PointerArea::SetTakesSidewaysDrags(bool takes)
{
    if (takes == filtersChildMouseEvents())
        return;
    setFiltersChildMouseEvents(takes);
    emit takesSidewaysDragsChanged();
}

bool PointerArea::DragsOrScrollsSideways(const QQuickItem* item) const
{
    for (; item && item != this; item = item->parentItem()) {
        if (const auto* area = qobject_cast<const PointerArea*>(item); area && area->_draggable)
            return true;
        // Flickable's directions: automatic 0, across 1, up and down 2, both 3.
        if (QtTypes::Is(item, QtTypes::Type::Flickable) && item->property("flickableDirection").toInt() != 2 &&
            item->property("contentWidth").toDouble() > item->width() + 0.5)
            return true;
    }
    return false;
}

bool PointerArea::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        _childPressed = !_pressed && isEnabled() && isVisible() && !DragsOrScrollsSideways(item);
        _childPressedAt = OnStage(mouse->scenePosition());
        _pressedScene = mouse->scenePosition();
        _pressedGlobal = mouse->globalPosition();
        return false;
    }
    if (type == QEvent::MouseButtonRelease || type == QEvent::UngrabMouse) {
        _childPressed = false;
        return false;
    }
    if (type != QEvent::MouseMove || !_childPressed || _pressed)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = OnStage(mouse->scenePosition());
    const QPointF travelled = at - _childPressedAt;
    if (QLineF(_childPressedAt, at).length() < _dragThreshold)
        return false;
    // Decided at the threshold: an upright drag stays with what it began on.
    _childPressed = false;
    if (std::abs(travelled.x()) <= std::abs(travelled.y()))
        return false;
    mouse->setExclusiveGrabber(mouse->point(0), this);
    _pressedAt = _lastAt = _childPressedAt;
    SetPressed(true);
    setKeepMouseGrab(true);
    SetDragging(true);
    emit dragBegan(_pressedAt);
    emit dragMoved(at - _lastAt);
    _lastAt = at;
    return true;
}

QPointF PointerArea::OnStage(QPointF scenePosition) const
{
    return Stage::Root()->mapFromScene(scenePosition);
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || !isVisible()) {
        event->ignore();
        return;
    }
    _pressedAt = _lastAt = OnStage(event->scenePosition());
    _pressedScene = event->scenePosition();
    _pressedGlobal = event->globalPosition();
    SetDragging(false);
    SetPressed(true);
    event->accept();
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    const QPointF at = OnStage(event->scenePosition());
    if (!_dragging && QLineF(_pressedAt, at).length() >= _dragThreshold) {
        if (!_draggable) {
            // Not ours to drag: a list that holds the area takes the finger on from its press, which it may not have
            // seen when the finger passed its threshold and ours in one move.
            setKeepMouseGrab(false);
            for (QQuickItem* up = parentItem(); up; up = up->parentItem())
                if (up->filtersChildMouseEvents() && QtTypes::Is(up, QtTypes::Type::Flickable)) {
                    const QPointF pressedAt = up->mapFromScene(_pressedScene),
                                  now = up->mapFromScene(event->scenePosition());
                    QMouseEvent press(QEvent::MouseButtonPress, pressedAt, _pressedScene, _pressedGlobal,
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    press.setTimestamp(event->timestamp());
                    up->grabMouse();
                    QCoreApplication::sendEvent(up, &press);
                    QMouseEvent move(QEvent::MouseMove, now, event->scenePosition(), event->globalPosition(),
                                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    move.setTimestamp(event->timestamp());
                    QCoreApplication::sendEvent(up, &move);
                    return;
                }
            ungrabMouse();
            return;
        }
        setKeepMouseGrab(true);
        SetDragging(true);
        emit dragBegan(_pressedAt);
    }
    if (_dragging) {
        emit dragMoved(at - _lastAt);
        _lastAt = at;
    }
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    const QPointF at = OnStage(event->scenePosition());
    const bool wasDragging = _dragging;
    // A press that stayed put is a tap even when the layout moved the area from under it before the release.
    const bool inside =
        contains(mapFromScene(event->scenePosition())) || QLineF(_pressedAt, at).length() < _dragThreshold;
    setKeepMouseGrab(false);
    SetDragging(false);
    SetPressed(false);
    if (wasDragging)
        emit dragEnded(at);
    else if (inside)
        emit tapped(mapFromScene(event->scenePosition()));
    else
        emit canceled();
}

void PointerArea::mouseUngrabEvent()
{
    Cancel();
}

void PointerArea::touchEvent(QTouchEvent* event)
{
    event->ignore();
}

void PointerArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged && !isVisible()) || (change == ItemEnabledHasChanged && !isEnabled()))
        Cancel();
}

void PointerArea::Cancel()
{
    if (!_pressed)
        return;
    const bool wasDragging = _dragging;
    setKeepMouseGrab(false);
    SetDragging(false);
    SetPressed(false);
    if (wasDragging)
        emit dragEnded(_lastAt);
    else
        emit canceled();
}

void PointerArea::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

void PointerArea::SetDragging(bool dragging)
{
    if (std::exchange(_dragging, dragging) != dragging)
        emit draggingChanged();
}
