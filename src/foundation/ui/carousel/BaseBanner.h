#pragma once

#include "engine/scene/Node.h"

/// The base of every banner of the home carousel: what the carousel needs of one. The home screen's banners derive
/// from it.
class BaseBanner : public Node {
    Q_OBJECT
    /// Where the banner sorts, by its place in the carousel's sort order list.
    Q_PROPERTY(QString sortOrderTag MEMBER _sortOrderTag)
    /// Darkens the banner as it moves away from the centre; without one the banner is never darkened.
    Q_PROPERTY(QQuickItem* tintImage MEMBER _tintImage)
    Q_PROPERTY(int analyticsPosition MEMBER _analyticsPosition)
    Q_PROPERTY(QString analyticsName MEMBER _analyticsName)

public:
    /// Gives the tint picture this alpha, keeping its red, green and blue, and remembers the colour.
    void SetTint(double alpha);
    QColor TintColor() const { return _tintColor; }
    void Init(bool isInCarousel) { _isInCarousel = isInCarousel; }
    bool IsInCarousel() const { return _isInCarousel; }
    QString AnalyticsName() const { return _analyticsName; }
    int AnalyticsPosition() const { return _analyticsPosition; }
    /// Reports a tap on a banner of the carousel; a banner elsewhere reports nothing. Subclasses call it on a tap.
    /// Whether it reported.
    bool SendClickAnalytics();
    /// A tap on a banner of the carousel: its position, sort order tag and analytics name. Analytics listens.
    static Event<int, QString, QString>& OnClicked();

    QString _sortOrderTag;
    /// The banner's index in its carousel, for the analytics of a tap.
    int _analyticsPosition = 0;
    QPointer<QQuickItem> _tintImage;
    QString _analyticsName;
    bool _isInCarousel = false;

private:
    QColor _tintColor;
};
