#pragma once

#include "engine/core/Event.h"
#include "helpcenter/Elements.h"

#include <QRectF>

#include <memory>
#include <optional>

namespace BrennCenterTool {

class ElementSource;

/// What a view of the navigation shows: the framework reads only its name.
class IViewModel {
public:
    virtual ~IViewModel() = default;
    virtual qint64 Id() const = 0;
    virtual void SetId(qint64 id) = 0;
    virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;
    virtual QString Description() const = 0;
    virtual void SetDescription(const QString& description) = 0;
};

/// One full screen of the centre. Its opening and closing are announced class-wide, so the centre shows itself
/// while any is open.
class AbstractViewWrapper : public Node {
    Q_OBJECT

public:
    using OnWrapperOpenedEvent = Event<AbstractViewWrapper*, qint64, BrennCenterTool::Language>;
    using OnWrapperClosedEvent = Event<AbstractViewWrapper*>;
    static OnWrapperOpenedEvent& OnWrapperOpened();
    static OnWrapperClosedEvent& OnWrapperClosed();

    BrennCenterTool::Language Language = BrennCenterTool::Language::EN_US;
    /// The player's name given to the last Open, for the centre's settings.
    QString Username;

    /// Shows the screen on top of the centre's others and announces it.
    virtual void Open(qint64 userId, BrennCenterTool::Language language, const QString& username);
    virtual void Close();

    Event<>& OnOpened() { return _onOpened; }
    Event<>& OnClosed() { return _onClosed; }

private:
    Event<> _onOpened, _onClosed;
};

/// A view of the help centre's navigation stack, built from elements.
class ViewController : public Node {
    Q_OBJECT

public:
    Event<> OnWillShow, OnShown, OnWillHide, OnHidden;
    std::shared_ptr<IViewModel> Model;

    /// The templates that views build their elements from; the help centre's screen sets them.
    static void SetElementSource(const ElementSource* source);

    ElementCollection& Collection();
    ElementFactory& Factory();

    virtual void Show();
    virtual void Hide();

    void TriggerOnWillShow() { OnWillShow.Raise(); }
    void TriggerOnShown() { OnShown.Raise(); }
    void TriggerOnWillHide() { OnWillHide.Raise(); }
    void TriggerOnHidden() { OnHidden.Raise(); }

protected:
    virtual void OnAwake() {}
    void OnCreate() override;
    void OnEnable() override { OnShown.Raise(); }
    void OnDisable() override { OnHidden.Raise(); }
    void OnDestroy() override;

private:
    std::unique_ptr<ElementCollection> _collection;
    std::unique_ptr<ElementFactory> _factory;
};

enum class PreloaderState { Hidden, Loading, Error };

/// The navigation's loading indicator.
class PreloaderElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* loadingTextField MEMBER _loadingTextField)

public:
    void Show() { Show(PreloaderState::Loading); }
    void Show(PreloaderState state);
    /// "loading: " and the text.
    void Show(const QString& customLoadingText);
    void Hide();
    void State(PreloaderState state);
    PreloaderState CurrentState() const { return _state; }
    QString Text() const;
    void TriggerAutoHide(float delay);
    void ApplyTheme() override;

private:
    PreloaderState _state = PreloaderState::Hidden;
    QPointer<QQuickItem> _loadingTextField;
    RoutineHandle _autoHide;
};

/// The frame around the stack: navigation bar, logo, footer and loading indicator.
class NavigationViewController : public ViewController {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::NavBarElement* navBar MEMBER _navBar)
    Q_PROPERTY(BrennCenterTool::LogoElement* logoElement MEMBER _logoElement)
    Q_PROPERTY(BrennCenterTool::FooterBarElement* footerBar MEMBER _footerBar)
    Q_PROPERTY(BrennCenterTool::PreloaderElement* preloaderElement MEMBER _preloaderElement)

public:
    NavBarElement* NavBar() const { return _navBar; }
    BrennCenterTool::LogoElement* LogoElement() const { return _logoElement; }
    FooterBarElement* FooterBar() const { return _footerBar; }

    void ShowPreloader();
    void ShowPreloader(PreloaderState state);
    void ShowPreloader(const QString& customLoadingText);
    void HidePreloader();
    /// The logo's place among the navigation's children: new views go just before it.
    int GetTopSiblingIndex() const;

protected:
    void OnAwake() override { HidePreloader(); }

    QPointer<NavBarElement> _navBar;
    QPointer<BrennCenterTool::LogoElement> _logoElement;
    QPointer<FooterBarElement> _footerBar;
    QPointer<PreloaderElement> _preloaderElement;
};

/// A stack of views: the last is current, and popped ones stay at the front as a cache of built views.
class NavigationController : public NavigationViewController {
    Q_OBJECT

public:
    template <class T>
    T* Push(std::shared_ptr<IViewModel> model)
    {
        ViewController* existing = GetViewController<T>();
        return static_cast<T*>(Push(existing, [this] { return CreateView<T>(); }, std::move(model)));
    }
    /// Back one view, or closes the centre's screen at the root.
    void Pop();
    void SetRootView(ViewController* view);
    void ClearViewCache();

    ViewController* CurrentView() const;
    ViewController* PreviousView() const;
    template <class T>
    bool IsCurrentView() const
    {
        return dynamic_cast<T*>(CurrentView()) != nullptr;
    }
    template <class T>
    int ViewIndex() const
    {
        for (int i = 0; i < _views.size(); ++i)
            if (dynamic_cast<T*>(_views[i].data()))
                return i;
        return -1;
    }
    template <class T>
    T* GetViewController() const
    {
        for (qsizetype i = _views.size() - 1; i >= 0; --i)
            if (auto* view = dynamic_cast<T*>(_views[i].data()))
                return view;
        return nullptr;
    }
    template <class T>
    T* CreateView()
    {
        auto* view = Spawn<T>(this);
        Place(view, typeid(T).name());
        return view;
    }
    const QList<QPointer<ViewController>>& Views() const { return _views; }
    ViewController* RootView() const { return _rootView; }

protected:
    bool WantsBackKey() const override { return IsActive(); }
    void OnBackKey() override { Pop(); }

private:
    ViewController* Push(ViewController* existing, const std::function<ViewController*()>& create,
                         std::shared_ptr<IViewModel> model);
    void Place(ViewController* view, const char* typeName);
    void UpdateNavBar();

    QList<QPointer<ViewController>> _views;
    QPointer<ViewController> _rootView;
};

/// The themed background behind a centre screen.
class OverlayBackground : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* overlay MEMBER _overlay)

public:
    void SetColor(const QColor& color);
    void ApplyTheme();
    QQuickItem* GetImage() const { return _overlay; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    QPointer<QQuickItem> _overlay;
    std::optional<QColor> _colorOverride;
};

/// Tells when the screen turns between portrait and landscape.
class OrientationManager : public Node {
    Q_OBJECT

public:
    enum class Orientation { Portrait, Landscape };
    using OnOrientationChangedEvent = Event<Orientation>;
    static OnOrientationChangedEvent& OnOrientationChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void OnDestroy() override { OnOrientationChanged().Clear(); }

private:
    Orientation _orientation = Orientation::Portrait;
    bool _startupEventRaised = false;
};

namespace ScreenUtils {

/// The screen in stage units, y up as the safe area is given.
QSizeF ScreenSize();
bool HasSafeArea();
QRectF GetSafeArea();
QRectF GetSafeArea(bool changeBottomCutout, float bottomCutoutPercentage);
QRectF GetRelativeSafeArea();
/// For a device with a notch or rounded corners; the desktop's is the whole screen.
void SetSafeArea(std::optional<QRectF> safeArea);

} // namespace ScreenUtils

/// Keeps its parent's content inside the screen's safe area.
class ApplySafeArea : public Node {
    Q_OBJECT
    Q_PROPERTY(bool correctX MEMBER _correctX)
    Q_PROPERTY(bool correctY MEMBER _correctY)

public:
    /// The anchors, as fractions of the screen, y up.
    QRectF Anchors() const { return _anchors; }

protected:
    void OnEnable() override;

private:
    bool _correctX = true, _correctY = true;
    QRectF _anchors{0, 0, 1, 1};
};

/// Frames a second, averaged over half a second.
class FpsDisplay : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* textField MEMBER m_textField)

public:
    float m_updateInterval = 0.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float m_accum = 0, m_timeleft = 0, m_timeScale = 1;
    int m_frames = 0;
    QPointer<QQuickItem> m_textField;
};

} // namespace BrennCenterTool
