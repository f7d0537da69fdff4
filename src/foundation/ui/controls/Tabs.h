/*
 * Holds what is needed to draw and animate one home tab. The template fills the members through
 * the properties, and C++ reads them through getters that offer no way to change them. The initial
 * values have no property: OnCreate takes them from the icon and the alert, so that an animation
 * can bring both back to where they started.
 */
#pragma once

#include "engine/scene/Node.h"

/// One tab of the home tab bar: its parts, its colours, the view it opens and how its icon and badge move when it is
/// chosen. The tab bar animates it from these; the tab itself only notes where its icon and badge start.
class Tabs : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* layoutElement MEMBER _layoutElement)
    Q_PROPERTY(QQuickItem* image MEMBER _image)
    Q_PROPERTY(QQuickItem* text MEMBER _text)
    Q_PROPERTY(QQuickItem* icon MEMBER _icon)
    Q_PROPERTY(QQuickItem* alert MEMBER _alert)
    Q_PROPERTY(QColor highlightColor MEMBER _highlightColor)
    Q_PROPERTY(QColor defaultColor MEMBER _defaultColor)
    Q_PROPERTY(QColor textHighlightColor MEMBER _textHighlightColor)
    Q_PROPERTY(QColor textDefaultColor MEMBER _textDefaultColor)
    /// The home view the tab opens.
    Q_PROPERTY(int view MEMBER _view)
    Q_PROPERTY(QPointF tweenPosition MEMBER _tweenPosition)
    Q_PROPERTY(double tweenScale MEMBER _tweenScale)
    Q_PROPERTY(double positionTweenDuration MEMBER _positionTweenDuration)
    Q_PROPERTY(double scaleTweenDuration MEMBER _scaleTweenDuration)
    Q_PROPERTY(QPointF alertTweenPosition MEMBER _alertTweenPosition)
    Q_PROPERTY(double alertTweenScale MEMBER _alertTweenScale)

public:
    // The item getters give null when the template set no such item or the item has been
    // destroyed, so a caller has to check.
    QQuickItem* Layout() const { return _layoutElement; }
    QQuickItem* MyImage() const { return _image; }
    QQuickItem* MyText() const { return _text; }
    QQuickItem* MyIcon() const { return _icon; }
    QQuickItem* Alert() const { return _alert; }
    QColor HighlightColor() const { return _highlightColor; }
    QColor DefaultColor() const { return _defaultColor; }
    QColor TextHighlightColor() const { return _textHighlightColor; }
    QColor TextDefaultColor() const { return _textDefaultColor; }
    int View() const { return _view; }
    QPointF TweenPosition() const { return _tweenPosition; }
    double TweenScale() const { return _tweenScale; }
    double PositionTweenDuration() const { return _positionTweenDuration; }
    double ScaleTweenDuration() const { return _scaleTweenDuration; }
    QPointF AlertTweenPosition() const { return _alertTweenPosition; }
    double AlertTweenScale() const { return _alertTweenScale; }
    // Before OnCreate has run, or without an icon, this is (0, 0) and the scale below is 1; the
    // same holds for the alert's pair.
    QPointF InitialIconPosition() const { return _initialIconPosition; }
    double InitialIconScale() const { return _initialIconScale; }
    QPointF InitialAlertPosition() const { return _initialAlertPosition; }
    double InitialAlertScale() const { return _initialAlertScale; }

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _layoutElement;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _text;
    QPointer<QQuickItem> _icon;
    QPointer<QQuickItem> _alert;
    QColor _highlightColor;
    QColor _defaultColor;
    QColor _textHighlightColor;
    QColor _textDefaultColor;
    // 0 when the template sets nothing, which cannot be told from a tab that opens view 0.
    int _view = 0;
    QPointF _tweenPosition;
    double _tweenScale = 1;
    // Position and scale have a duration each; the alert has none of its own.
    double _positionTweenDuration = 0.25;
    double _scaleTweenDuration = 0.25;
    QPointF _alertTweenPosition;
    double _alertTweenScale = 1;
    // Written in OnCreate alone, so later moves of the icon or the alert do not change these.
    QPointF _initialIconPosition;
    double _initialIconScale = 1;
    QPointF _initialAlertPosition;
    double _initialAlertScale = 1;
};
