#pragma once

#include "engine/scene/Node.h"

#include <QColor>

/// The back button in the corner over the slides. It takes the standard look, or the event look over the timed
/// events' screens.
class BackButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor standardColor MEMBER _standardColor)
    Q_PROPERTY(QColor eventColor MEMBER _eventColor)
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)

public:
    void SetStandardColor();
    void SetEventColor();
    void HideBackButton();
    void ShowBackButton();
    Q_INVOKABLE void BackClicked();

    bool IsEventLook() const { return _eventLook; }

private:
    QColor _standardColor;
    QColor _eventColor;
    QPointer<QQuickItem> _button;
    bool _eventLook = false;
};
