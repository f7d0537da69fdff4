#pragma once

#include <QPointF>
#include <QQuickItem>

/// Where a finger or the mouse goes down. A press that travels less than `dragThreshold` stage units before it is
/// let go is a tap, also when the layout moved the area away from the finger meanwhile; one that travels further is a
/// drag, and is no longer a tap. A scroll view above it may take the press over, which cancels it. Disabled or inside
/// a disabled item, or inside one that lets presses through, it takes no presses, so they reach what is below.
class PointerArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)
    /// Without it a drag is left to whatever scrolls below.
    Q_PROPERTY(bool draggable MEMBER _draggable NOTIFY draggableChanged)
    Q_PROPERTY(double dragThreshold MEMBER _dragThreshold NOTIFY dragThresholdChanged)
    /// Takes over from what it holds a drag that sets off more sideways than up or down, unless the press began on
    /// something that drags or scrolls sideways itself: a swipe across a screen of buttons and upright lists.
    Q_PROPERTY(
        bool takesSidewaysDrags READ TakesSidewaysDrags WRITE SetTakesSidewaysDrags NOTIFY takesSidewaysDragsChanged)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// From now on everything in `item` that takes presses lets them through to what is below, while it still shows
    /// as it is, as a slide on its way out does: its areas, its lists and its text fields, also those made later.
    static void LetPressesThrough(QQuickItem* item);

    bool IsPressed() const { return _pressed; }
    bool IsDragging() const { return _dragging; }

signals:
    void pressedChanged();
    void draggingChanged();
    void draggableChanged();
    void dragThresholdChanged();
    void takesSidewaysDragsChanged();

    void tapped(QPointF position);
    /// Positions and movements are in stage units.
    void dragBegan(QPointF position);
    void dragMoved(QPointF delta);
    void dragEnded(QPointF position);
    /// The press ended without a tap or a drag's end: taken over, or the item went away.
    void canceled();

public:
    bool TakesSidewaysDrags() const { return filtersChildMouseEvents(); }
    void SetTakesSidewaysDrags(bool takes);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointF OnStage(QPointF scenePosition) const;
    void SetPressed(bool pressed);
    void SetDragging(bool dragging);
    void Cancel();
    bool DragsOrScrollsSideways(const QQuickItem* item) const;

    /// A press on something it holds, while it may still take the press over.
    bool _childPressed = false;
    QPointF _childPressedAt;
    bool _pressed = false;
    bool _dragging = false;
    bool _draggable = false;
    QPointF _pressedScene, _pressedGlobal;
    double _dragThreshold = 16;
    QPointF _pressedAt;
    QPointF _lastAt;
};
