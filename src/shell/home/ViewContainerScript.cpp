#include "shell/home/ViewContainerScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/PointerArea.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Templates.h"
#include "shell/home/views/View.h"
#include "shell/model/Model.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(ViewSource)
QML_TYPE(ViewContainerScript)

namespace {

SceneInstance<ViewContainerScript> instance;

} // namespace

ViewContainerScript* ViewContainerScript::getInstance()
{
    return instance.Get();
}

QQmlListProperty<ViewSource> ViewContainerScript::ViewSources()
{
    return QQmlListProperty<ViewSource>(this, &_viewSources);
}

void ViewContainerScript::OnCreate()
{
    instance.Add(this);
    for (const ViewSource* source : std::as_const(_viewSources))
        _views.append(Default::Model::View(source->viewType));
}

void ViewContainerScript::OnDestroy()
{
    instance.Remove(this);
}

void ViewContainerScript::OnPause(bool paused)
{
    if (!paused && _currentScreen && _currentScreen->isVisible())
        RefreshView();
}

void ViewContainerScript::SetCurrentScreen(QQuickItem* screen)
{
    _currentScreen = screen;
    emit currentScreenChanged();
}

int ViewContainerScript::IndexOfCurrentView(const char* error) const
{
    const Default::Model::View view = Default::Model::getInstance().currentView();
    const int index = int(_views.indexOf(view));
    if (index < 0 || index >= _viewSources.size()) {
        Log::Error(error, ToText(view), index, _viewSources.size());
        return -1;
    }
    return index;
}

QQmlComponent* ViewContainerScript::SourceOf(int index) const
{
    const ViewSource* source = _viewSources[index];
    const bool classic = source->classicSource && !Global::Model::getInstance().IsBlast();
    return classic ? source->classicSource.data() : source->source.data();
}

void ViewContainerScript::Place(QQuickItem* screen, double x) const
{
    if (!screen)
        return;
    screen->setX(x);
    screen->setY(0);
    screen->setWidth(width());
    screen->setHeight(height());
}

void ViewContainerScript::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem* screen : {_currentScreen.data(), _prevScreen.data()})
        if (screen)
            screen->setSize(newGeometry.size());
}

void ViewContainerScript::ChangeView()
{
    if (_lockView)
        return;
    _slideCo.Stop();
    const int index = IndexOfCurrentView("ChangeView: ViewType={0}, screenIndex={1}, _viewSources.Length={2}");
    if (index < 0)
        return;
    const Default::Model::View view = Default::Model::getInstance().currentView();
    if (view == Default::Model::View::shop)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound("EnterShop", AudioSourceChannel::Primary);
    if (_ourView == Default::Model::View::none || _ourView != view)
        _slideCo = StartRoutine(SlideView(index, false));
    _ourView = view;
}

Routine ViewContainerScript::SlideView(int index, bool skipAnimation)
{
    _lockView = true;
    // From the press until the view stands no frame is quiet, so that no collection falls in one.
    const ScriptHeap::Opening opening;
    // A tab's press is handled between two frames and counts in the next one, with the press's own work (its sound,
    // its analytics and their writes at the frame's end): the making starts in the frame after that, so that no
    // frame holds both, nor two shares of the view.
    if (_currentScreen)
        for (int frame = 0; frame < 2; ++frame)
            co_await NextFrame();
    // A view is made over a few frames of its own before it shows, so that no one frame holds the whole of it.
    Templates::Incubation made(SourceOf(index), size());
    while (!made.IsReady()) {
        made.Continue();
        co_await NextFrame();
    }
    QPointer<QQuickItem> next;
    if (!_currentScreen) {
        // The first one fades in over the empty page, so that it does not pop.
        next = made.Take(this);
        next->setOpacity(0);
        Tween::Fade(next, 1, FirstViewFadeSeconds);
        Place(next, 0);
        SetCurrentScreen(next);
        _prevScreenIndex = index;
        co_await NextFrame();
    } else {
        if (_prevScreen)
            DestroyImmediately(_prevScreen);
        _prevScreen = _currentScreen;
        // What the view that goes shows takes no more presses, as a slide that goes does.
        PointerArea::LetPressesThrough(_prevScreen);
        next = made.Take(this);
        const double w = index < _prevScreenIndex ? -width() : width();
        _prevScreenIndex = index;
        SetCurrentScreen(next);
        double t = skipAnimation ? 1 : 0;
        while (t < 1) {
            const double eased = _screenTransitionCurve.valueForProgress(t);
            Place(next, w * (1 - eased));
            Place(_prevScreen, -w * eased);
            co_await NextFrame();
            t += Clock::DeltaTime() * _screenTransitionSpeed;
        }
        Place(next, 0);
        // The view that went out leaves whole, as a scene does, and is deleted over the frames after, so that the
        // frame in which the next one stands deletes nothing of it.
        Lifecycle::Leave(_prevScreen);
        _prevScreen = nullptr;
    }
    _lockView = false;
    if (auto* view = qobject_cast<View*>(next.data()))
        view->OnViewLoaded();
}

void ViewContainerScript::RefreshView()
{
    if (_lockView)
        return;
    _slideCo.Stop();
    const int index = IndexOfCurrentView("RefreshView: ViewType={0}, screenIndex={1}, _viewSources.Length={2}");
    if (index < 0)
        return;
    if (_prevScreen)
        DestroyImmediately(_prevScreen);
    if (_currentScreen)
        DestroyImmediately(_currentScreen);
    QQuickItem* view = Templates::Create(SourceOf(index), this);
    Place(view, 0);
    SetCurrentScreen(view);
    _ourView = Default::Model::getInstance().currentView();
}
