#pragma once

#include "engine/scene/Node.h"

#include <QColor>

/// The back button in the corner over the slides. It takes the standard look, or the event look over the timed
/// events' screens: each a tint, and a picture of its own when one is set (else the button keeps its own).
class BackButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor standardColor MEMBER _standardColor)
    Q_PROPERTY(QColor eventColor MEMBER _eventColor)
    Q_PROPERTY(QString standardSprite MEMBER _standardSprite)
    Q_PROPERTY(QString eventSprite MEMBER _eventSprite)
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)

public:
    void SetStandardColor();
    void SetEventColor();
    void HideBackButton();
    void ShowBackButton();
    Q_INVOKABLE void BackClicked();

    bool IsEventLook() const { return _eventLook; }

private:
    void Apply(const QColor& color, const QString& sprite);

    QColor _standardColor;
    QColor _eventColor;
    QString _standardSprite;
    QString _eventSprite;
    /// The button's own picture, for a look without one.
    QString _icon;
    QPointer<QQuickItem> _button;
    bool _eventLook = false;
};
