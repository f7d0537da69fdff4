#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/controls/PaginationDot.h"

class QQmlComponent;

/// A row of page dots: one a page, the current one lit. Going past either end stays at the end.
class PaginationContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* dotPrefab MEMBER _dotPrefab REQUIRED)
    /// Where the dots go; the container itself when none is given.
    Q_PROPERTY(QQuickItem* dotParent MEMBER _dotParent)
    Q_PROPERTY(bool dotsEnabled MEMBER _dotsEnabled)
    Q_PROPERTY(bool hideDotsOnSingleSlide MEMBER _hideDotsOnSingleSlide)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)

public:
    /// Dots made by an earlier call stay.
    void Initialize(int amount);
    void GoToIndex(int index);
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Previous();
    int CurrentIndex() const { return _currentIndex; }
    const QList<QPointer<PaginationDot>>& Dots() const { return _dots; }

signals:
    void currentIndexChanged();

protected:
    void OnEnable() override;

private:
    void SetDots();

    QQmlComponent* _dotPrefab = nullptr;
    QPointer<QQuickItem> _dotParent;
    bool _dotsEnabled = true;
    bool _hideDotsOnSingleSlide = false;
    QList<QPointer<PaginationDot>> _dots;
    int _currentIndex = 0;
    int _minIndex = 0;
    int _maxIndex = 0;
    bool _initialized = false;
};
