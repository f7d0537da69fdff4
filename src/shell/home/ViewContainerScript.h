#pragma once

#include "engine/scene/Node.h"
#include "shell/home/DefaultModel.h"

#include <QEasingCurve>
#include <QQmlListProperty>

class QQmlComponent;

/// One entry of the view container's list: a tab view's template and the view it is.
class ViewSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(int viewType MEMBER viewType)
    Q_PROPERTY(QQmlComponent* source MEMBER source)
    /// The view's template in the classic layout (without IsBlast), when it has one of its own.
    Q_PROPERTY(QQmlComponent* classicSource MEMBER classicSource)

public:
    using QObject::QObject;
    int viewType = 0;
    QPointer<QQmlComponent> source;
    QPointer<QQmlComponent> classicSource;
};

/// Holds the home tab view on screen and slides the next one in from the side of its template: a template that
/// stands earlier in the list comes in from the left. While a slide runs, or while the view is locked, tab changes
/// are ignored.
class ViewContainerScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ViewSource> viewSources READ ViewSources)
    Q_PROPERTY(QEasingCurve screenTransitionCurve MEMBER _screenTransitionCurve)
    /// Progress of a slide per second.
    Q_PROPERTY(double screenTransitionSpeed MEMBER _screenTransitionSpeed)
    Q_PROPERTY(QQuickItem* currentScreen READ CurrentScreen NOTIFY currentScreenChanged)

public:
    static ViewContainerScript* getInstance();

    void ChangeView();
    void RefreshView();
    void LockView() { _lockView = true; }
    void UnlockView() { _lockView = false; }
    bool ViewLocked() const { return _lockView; }
    QQuickItem* CurrentScreen() const { return _currentScreen; }
    void SetCurrentScreen(QQuickItem* screen);
    Default::Model::View OurView() const { return _ourView; }

    QQmlListProperty<ViewSource> ViewSources();

signals:
    void currentScreenChanged();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    /// The views on screen take the container's new size at once, as the window's is changed.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The view's index in the templates; -1, with `error` logged, when it has none.
    int IndexOfCurrentView(const char* error) const;
    QQmlComponent* SourceOf(int index) const;
    void Place(QQuickItem* screen, double x) const;
    Routine SlideView(int index, bool skipAnimation);

    static constexpr double FirstViewFadeSeconds = 0.15;

    QList<ViewSource*> _viewSources;
    QList<Default::Model::View> _views;
    QEasingCurve _screenTransitionCurve = QEasingCurve::OutCubic;
    double _screenTransitionSpeed = 3.5;
    Default::Model::View _ourView = Default::Model::View::none;
    QPointer<QQuickItem> _currentScreen;
    QPointer<QQuickItem> _prevScreen;
    int _prevScreenIndex = 0;
    RoutineHandle _slideCo;
    bool _lockView = false;
};
