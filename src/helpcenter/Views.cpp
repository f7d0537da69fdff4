/*
 * Keeps the help centre's views on a stack, opens and closes the full screens around them, and
 * fits content to the device's safe area. A push hides the current view, reuses a built view of
 * the wanted type or spawns one, then hands it its model and shows it. A pop returns to the view
 * beneath, and at the root it closes the enclosing screen. Screen and orientation events, the
 * element source and the safe area live in function-local statics, so the whole process shares
 * them. The element source must be set before a view first asks for its factory.
 */
#include "helpcenter/Views.h"

#include "engine//core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennLogger.h"

#include <cxxabi.h>

QML_TYPE(BrennCenterTool::ViewController, "ViewController")
QML_TYPE(BrennCenterTool::PreloaderElement, "PreloaderElement")
QML_TYPE(BrennCenterTool::NavigationController, "NavigationController")
QML_TYPE(BrennCenterTool::OverlayBackground, "OverlayBackground")
QML_TYPE(BrennCenterTool::OrientationManager, "OrientationManager")
QML_TYPE(BrennCenterTool::ApplySafeArea, "ApplySafeArea")
QML_TYPE(BrennCenterTool::FpsDisplay, "FpsDisplay")

namespace BrennCenterTool {

namespace {

const ElementSource*& elementSource()
{
    static const ElementSource* source = nullptr;
    return source;
}

QString TypeName(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

QString Demangled(const char* name)
{
    // __cxa_demangle returns a malloc'ed buffer, so the pointer releases it with free rather than
    // delete. When demangling fails the result is null, and the mangled name is returned
    // unchanged.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), free);
    return plain ? QString::fromLatin1(plain.get()) : QString::fromLatin1(name);
}

std::optional<QRectF>& safeAreaOverride()
{
    // Empty means that no device area was given; GetSafeArea then answers with the whole screen.
    static std::optional<QRectF> area;
    return area;
}

} // namespace

AbstractViewWrapper::OnWrapperOpenedEvent& AbstractViewWrapper::OnWrapperOpened()
{
    static OnWrapperOpenedEvent event;
    return event;
}

AbstractViewWrapper::OnWrapperClosedEvent& AbstractViewWrapper::OnWrapperClosed()
{
    static OnWrapperClosedEvent event;
    return event;
}

void AbstractViewWrapper::Open(qint64 userId, BrennCenterTool::Language language, const QString& username)
{
    // Both fields are filled before the screen is activated, so code that runs on activation
    // already reads the new language and name.
    Language = language;
    Username = username;
    SetActive(true);
    if (QQuickItem* parent = parentItem()) {
        const QList<QQuickItem*> siblings = parent->childItems();
        // stackAfter needs another item with the same parent, so a screen that is already last,
        // and thus on top, is left alone.
        if (!siblings.isEmpty() && siblings.last() != this)
            stackAfter(siblings.last());
    }
    OnWrapperOpened().Raise(this, userId, language);
    _onOpened.Raise();
}

void AbstractViewWrapper::Close()
{
    // The screen's own listeners run while it is still active; the class-wide event follows only
    // after it is switched off. Keep this order for handlers that check which screens are open.
    _onClosed.Raise();
    SetActive(false);
    OnWrapperClosed().Raise(this);
}

void ViewController::SetElementSource(const ElementSource* source)
{
    elementSource() = source;
}

ElementCollection& ViewController::Collection()
{
    if (!_collection)
        _collection = std::make_unique<ElementCollection>();
    return *_collection;
}

ElementFactory& ViewController::Factory()
{
    if (!_factory)
        _factory = std::make_unique<ElementFactory>(elementSource());
    return *_factory;
}

void ViewController::OnCreate()
{
    OnAwake();
    // Spans the parent's width and hangs from its top edge.
    if (QQuickItem* parent = parentItem()) {
        setX(0);
        setY(0);
        setWidth(parent->width());
    }
}

void ViewController::Show()
{
    // The event name joins "View_" and the model's name, so a model named "Faq" gives "View_Faq"
    // and a view without a model gives just "View_". Set Model before calling Show, as Push does.
    BrennCenter::TriggerEvent(
        BrennCenterEventArgs("View_" + (Model ? Model->Name() : QString()), BrennCenterEventType::Interaction));
    OnWillShow.Raise();
    SetActive(true);
}

void ViewController::Hide()
{
    // The search starts at the parent because a navigation is itself a ViewController and would
    // otherwise find itself. Since Push hides the old view, a preloader meant for the new one has
    // to be shown after the push.
    if (auto* navigation = FindAbove<NavigationViewController>(parentItem()))
        navigation->HidePreloader();
    OnWillHide.Raise();
    SetActive(false);
}

void ViewController::OnDestroy()
{
    // The members are tested directly, since calling Factory() or Collection() here would build
    // them just to tear them down.
    if (_factory)
        _factory->Dispose();
    if (_collection)
        _collection->Clear();
}

void PreloaderElement::Show(PreloaderState state)
{
    if (_autoApplyTheme)
        ApplyTheme();
    // Cancels the hide left over from an earlier error; otherwise it could take away a loading
    // message shown in the meantime. The theme is applied first because State then paints the
    // colours of the actual state over it.
    _autoHide.Stop();
    SetActive(true);
    State(state);
}

void PreloaderElement::Show(const QString& customLoadingText)
{
    // The plain loading state has to come first: it writes its own text, which the custom one then
    // replaces.
    Show(PreloaderState::Loading);
    if (_loadingTextField)
        _loadingTextField->setProperty("text",
                                       Format("{0}: {1}", Localisation::GetString("loading"), customLoadingText));
}

void PreloaderElement::Hide()
{
    SetActive(false);
}

QString PreloaderElement::Text() const
{
    return _loadingTextField ? _loadingTextField->property("text").toString() : QString();
}

void PreloaderElement::State(PreloaderState state)
{
    // Only text and colours change here. Visibility belongs to Show and Hide, and Hide leaves
    // _state alone, so CurrentState still reports the last state painted.
    _state = state;
    const auto paint = [this](const QString& text, const QColor& background, const QColor& foreground) {
        if (_loadingTextField) {
            _loadingTextField->setProperty("text", text);
            _loadingTextField->setProperty("color", foreground);
        }
        SetBackgroundColor(background);
    };
    switch (state) {
    case PreloaderState::Error:
        paint(Localisation::GetString("loading_error"), Theme().PreloaderErrorBackgroundColor(),
              Theme().PreloaderErrorForegroundColor());
        TriggerAutoHide(5);
        break;
    case PreloaderState::Loading:
        paint(Localisation::GetString("loading"), Theme().PreloaderLoadingBackgroundColor(),
              Theme().PreloaderLoadingForegroundColor());
        break;
    case PreloaderState::Hidden:
        paint(QString(), Theme().PreloaderLoadingBackgroundColor(), Theme().PreloaderLoadingForegroundColor());
        break;
    }
}

void PreloaderElement::TriggerAutoHide(float delay)
{
    _autoHide.Stop();
    // The owner is the process: a hidden preloader still hides itself on time.
    _autoHide = Routines::After(Owner(this), delay, [this] { Hide(); });
}

void PreloaderElement::ApplyTheme()
{
    PaintText(_loadingTextField, Theme().TitleFont(), Theme().BodyFontSize(),
              Theme().PreloaderLoadingForegroundColor());
    SetBackgroundColor(Theme().PreloaderLoadingBackgroundColor());
}

void NavigationViewController::ShowPreloader()
{
    ShowPreloader(PreloaderState::Loading);
}

void NavigationViewController::ShowPreloader(PreloaderState state)
{
    if (_preloaderElement)
        _preloaderElement->Show(state);
}

void NavigationViewController::ShowPreloader(const QString& customLoadingText)
{
    if (_preloaderElement)
        _preloaderElement->Show(customLoadingText);
}

void NavigationViewController::HidePreloader()
{
    if (_preloaderElement)
        _preloaderElement->Hide();
}

int NavigationViewController::GetTopSiblingIndex() const
{
    // Without a logo this is the child count, one past the last index, and a logo that is not a
    // direct child gives -1. Place restacks for neither, so the new view stays where it was
    // spawned.
    return _logoElement ? int(childItems().indexOf(_logoElement.data())) : int(childItems().size());
}

void NavigationController::Place(ViewController* view, const char* typeName)
{
    // Keeps what follows the last "::", so "BrennCenterTool::HomeView" becomes "HomeView".
    view->setObjectName(Demangled(typeName).section("::", -1));
    view->setScale(1);
    const QList<QQuickItem*> children = childItems();
    const int index = GetTopSiblingIndex();
    if (index >= 0 && index < children.size() && children[index] != view)
        view->stackBefore(children[index]);
}

ViewController* NavigationController::Push(ViewController* existing, const std::function<ViewController*()>& create,
                                           std::shared_ptr<IViewModel> model)
{
    ViewController* current = CurrentView();
    // Pushing the current view again only swaps its model and shows it. It is not hidden first, so
    // OnWillHide is not raised and the preloader stays as it was.
    if (current && current == existing) {
        current->Model = std::move(model);
        current->Show();
        BrennLogger::Log(Format("Tryed to push View [{0}] but it is already active", TypeName(current)), this);
        UpdateNavBar();
        return current;
    }
    if (current)
        current->Hide();
    if (existing) {
        BrennLogger::Log(Format("Reactivating View [{0}] as it is already in the stack", TypeName(existing)), this);
        _views.removeAll(existing);
    } else {
        existing = create();
        // Only a view created on an empty stack becomes the root here, which is also what happens
        // on the first push after ClearViewCache.
        if (_views.isEmpty()) {
            _rootView = existing;
            BrennLogger::Log(Format("Creating Root View as [{0}]", TypeName(existing)), this);
        }
        BrennLogger::Log(Format("Pushing View [{0}] and also adding it to the Stack", TypeName(existing)), this);
    }
    _views.append(existing);
    existing->Model = std::move(model);
    existing->Show();
    UpdateNavBar();
    return existing;
}

void NavigationController::Pop()
{
    ViewController* view = CurrentView();
    if (!view || view == _rootView) {
        // The navigation is the help centre's screen: at its root, back closes it.
        if (auto* wrapper = FindAbove<AbstractViewWrapper>(this))
            wrapper->Close();
        return;
    }
    BrennLogger::Log(Format("Pop View [{0}]", TypeName(view)), this);
    view->Hide();
    // Read before the list changes, while the view beneath is still second to last. With [A, B, C]
    // and root A, popping C gives [C, A, B] and shows B; the next pop gives [B, C, A] and shows A,
    // where a further pop closes the screen. A lone view that is not the root is its own previous
    // view, so it is hidden and shown again.
    ViewController* previous = PreviousView();
    _views.removeAll(view);
    _views.prepend(view);
    BrennLogger::Log(Format("Pop complete > Activating View [{0}]", TypeName(previous)), this);
    _views.removeAll(previous);
    _views.append(previous);
    previous->Show();
    UpdateNavBar();
}

void NavigationController::SetRootView(ViewController* view)
{
    _rootView = view;
    BrennLogger::Log(Format("Setting Root View as [{0}]", view ? TypeName(view) : QString()), this);
    UpdateNavBar();
}

void NavigationController::ClearViewCache()
{
    BrennLogger::Log(Format("Clearing views cache, views in stack: {0}", _views.size()), this);
    for (qsizetype i = _views.size() - 1; i >= 0; --i) {
        // Taken out of the list before it is destroyed, so the stack never holds a view that is
        // going away. Walking from the back keeps the remaining indexes valid, and entries whose
        // view is already gone are skipped. The root is destroyed with the rest.
        QPointer<ViewController> view = _views.takeAt(i);
        if (view)
            Destroy(view);
    }
    BrennLogger::Log("Views cache cleared", this);
}

ViewController* NavigationController::CurrentView() const
{
    return _views.isEmpty() ? nullptr : _views.last().data();
}

ViewController* NavigationController::PreviousView() const
{
    if (_views.size() > 1)
        return _views[_views.size() - 2];
    return CurrentView();
}

void NavigationController::UpdateNavBar()
{
    if (!_navBar)
        return;
    // An empty stack without a root compares null with null, so the back button is hidden then
    // too.
    if (CurrentView() == _rootView)
        _navBar->HideBackButton();
    else
        _navBar->ShowBackButton();
}

void OverlayBackground::SetColor(const QColor& color)
{
    // Remembered even when there is no overlay item yet, because OnStart prefers this colour to
    // the theme's.
    _colorOverride = color;
    if (_overlay)
        _overlay->setProperty("color", color);
}

void OverlayBackground::ApplyTheme()
{
    if (_overlay)
        _overlay->setProperty("color", BrennCenterSettings::Theme().OverlayBackgroundColor());
}

// Coloured as it is made, so that its first frame is not a white sheet behind the view.
void OverlayBackground::OnCreate()
{
    // OnStart therefore runs its painting twice, here and at its own turn, so it should hold only
    // work that can be repeated.
    OnStart();
}

void OverlayBackground::OnStart()
{
    if (!_overlay)
        return;
    if (_colorOverride)
        _overlay->setProperty("color", *_colorOverride);
    else
        ApplyTheme();
}

OrientationManager::OnOrientationChangedEvent& OrientationManager::OnOrientationChanged()
{
    static OnOrientationChangedEvent event;
    return event;
}

void OrientationManager::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    // Pure moves and sizes that are still empty say nothing about orientation.
    if (newGeometry.size() == oldGeometry.size() || newGeometry.isEmpty())
        return;
    const Orientation now = newGeometry.width() < newGeometry.height() ? Orientation::Portrait : Orientation::Landscape;
    // The first usable size is announced even if it matches the Portrait default, so listeners
    // learn the starting orientation. The test above is strict, so a square counts as Landscape.
    if (now == _orientation && _startupEventRaised)
        return;
    _startupEventRaised = true;
    _orientation = now;
    OnOrientationChanged().Raise(now);
}

QSizeF ScreenUtils::ScreenSize()
{
    return {Stage::Width, Stage::Height()};
}

void ScreenUtils::SetSafeArea(std::optional<QRectF> safeArea)
{
    safeAreaOverride() = safeArea;
}

QRectF ScreenUtils::GetSafeArea()
{
    return safeAreaOverride().value_or(QRectF(QPointF(0, 0), ScreenSize()));
}

bool ScreenUtils::HasSafeArea()
{
    const QRectF area = GetSafeArea();
    const QSizeF screen = ScreenSize();
    return area.height() < screen.height() || area.width() < screen.width();
}

QRectF ScreenUtils::GetSafeArea(bool changeBottomCutout, float bottomCutoutPercentage)
{
    QRectF area = GetSafeArea();
    if (!changeBottomCutout)
        return area;
    const double screenHeight = ScreenSize().height();
    // The percentage is a fraction: 1 keeps the gap beyond bottom(), 0 extends the area to the
    // screen's edge. With a height of 1920, y 100 and bottom 1800, a value of 0.5 gives 1920 - 100
    // - 60 = 1760, so the new bottom is 1860.
    area.setHeight(screenHeight - area.y() - (screenHeight - area.bottom()) * bottomCutoutPercentage);
    return area;
}

QRectF ScreenUtils::GetRelativeSafeArea()
{
    const QRectF area = GetSafeArea();
    const QSizeF screen = ScreenSize();
    return {area.x() / screen.width(), area.y() / screen.height(), area.width() / screen.width(),
            area.height() / screen.height()};
}

void ApplySafeArea::OnEnable()
{
    if (!ScreenUtils::HasSafeArea())
        return;
    QRectF area = ScreenUtils::GetSafeArea();
    const QSizeF screen = ScreenUtils::ScreenSize();
    if (!_correctX) {
        // QRectF::setX keeps the right edge and so changes the width, which is why setWidth must
        // come second. An axis that is not corrected spans the whole screen.
        area.setX(0);
        area.setWidth(screen.width());
    }
    if (!_correctY) {
        area.setY(0);
        area.setHeight(screen.height());
    }
    _anchors = QRectF(area.x() / screen.width(), area.y() / screen.height(), area.width() / screen.width(),
                      area.height() / screen.height());
    // Stage items have y down: the safe area's y counts from the bottom.
    if (QQuickItem* target = parentItem()) {
        if (QQuickItem* frame = target->parentItem()) {
            target->setX(frame->width() * _anchors.x());
            target->setWidth(frame->width() * _anchors.width());
            // Flips the axis: in a 1920 high frame and screen, an area with y 100 and height 1700
            // puts the item at 1920 - 100 - 1700 = 120 from the top.
            target->setY(frame->height() * (1 - _anchors.y() - _anchors.height()));
            target->setHeight(frame->height() * _anchors.height());
        }
    }
}

void FpsDisplay::OnStart()
{
    m_timeScale = float(Clock::TimeScale());
    m_timeleft = m_updateInterval;
}

void FpsDisplay::OnUpdate()
{
    const auto dt = float(Clock::DeltaTime());
    // A frame without elapsed time would divide by zero below.
    if (dt <= 0)
        return;
    m_timeleft -= dt;
    // Sums each frame's own rate, to be divided by the frame count. At time scale 1, frames of
    // 0.01 and 0.04 add 100 and 25 and show 62.5.
    m_accum += m_timeScale / dt;
    ++m_frames;
    if (m_timeleft <= 0) {
        if (m_textField)
            m_textField->setProperty("text", QString::number(m_accum / float(m_frames), 'f', 1));
        m_timeleft = m_updateInterval;
        m_accum = 0;
        m_frames = 0;
    }
}

} // namespace BrennCenterTool
