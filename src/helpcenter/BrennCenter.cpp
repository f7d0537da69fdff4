/*
 * Runs the one help and privacy centre of the game and opens and closes it with its screens.
 * OnCreate registers the first centre as the shared instance, through which the static methods
 * reach its screens and request queue. Screens report their opening and closing through the events
 * of AbstractViewWrapper; the centre lists the open ones, shows its container at the first and
 * closes when the list is empty. Init has to come after OnCreate and before custom events are
 * tracked, as it supplies the queue.
 */
#include "helpcenter/BrennCenter.h"

#include "connector/QueueExecutor.h"
#include "connector/wire/records/requests/game/RequestRegisterBatchedCustomEvent.h"
#include "connector/wire/records/settings/BatchedEventData.h"
#include "engine/core/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/BrennLogger.h"
#include "helpcenter/PrivacyManager.h"
#include "helpcenter/TermsWrapper.h"
#include "helpcenter/TrackingWrapper.h"
#include "helpcenter/Views.h"
#include "helpcenter/help/Dispatcher.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

QML_TYPE(BrennCenterTool::BrennCenter, "BrennCenterScript")

namespace BrennCenterTool {

namespace {

// The screen's physical dots per inch, or 160 when there is no screen or it reports nothing
// usable; 160 is the density at which OpenBrennCenter leaves the drag threshold unscaled.
double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->physicalDotsPerInch() : 0;
    return dpi > 0 ? dpi : 160;
}

} // namespace

BrennCenter::~BrennCenter()
{
    // _isInstance is set only on the registered centre, so deleting a clone leaves the shared
    // pointer alone.
    if (_isInstance && _instance == this)
        _instance = nullptr;
}

BrennCenter* BrennCenter::Instance()
{
    if (!_instance && !_loading)
        BrennLogger::LogError("BRENN Center instance not found. Add the centre's screen template (" + TemplateName +
                              ") to the stage.");
    return _instance;
}

void BrennCenter::Init(QueueExecutor* queueExecutor)
{
    BrennCenter* centre = Instance();
    if (!centre)
        return;
    centre->_queueExecutor = queueExecutor;
    centre->_privacyManager->Init(queueExecutor);
    _isInitialised = true;
}

TermsWrapper* BrennCenter::TermsOfService()
{
    BrennCenter* centre = Instance();
    return centre ? centre->_terms.data() : nullptr;
}

PageWrapper* BrennCenter::Pages()
{
    BrennCenter* centre = Instance();
    return centre ? centre->_pages.data() : nullptr;
}

bool BrennCenter::ShowPage(const QString& address)
{
    // Reading _instance directly makes a missing centre a plain false, without the error line that
    // Instance() would log.
    if (!PageWrapper::IsPage(address) || !_instance)
        return false;
    return _instance->_pages && _instance->_pages->Show(address);
}

HelpCenterWrapper* BrennCenter::HelpCenter()
{
    BrennCenter* centre = Instance();
    return centre ? centre->Made(centre->_helpCenter, centre->_helpCenterScreen, centre->_helpCenterMaking) : nullptr;
}

DataManagementWrapper* BrennCenter::DataManagement()
{
    BrennCenter* centre = Instance();
    return centre ? centre->Made(centre->_dataManagement, centre->_dataManagementScreen, centre->_dataManagementMaking)
                  : nullptr;
}

// Gives the existing screen, finishes one that was begun ahead, or creates it on the spot, in that
// order. The result is null when the container or the component is gone and no screen was made
// before.
template <class Screen>
Screen* BrennCenter::Made(QPointer<Screen>& made, QQmlComponent* source, std::unique_ptr<Templates::Incubation>& making)
{
    if (made || !_container || !source)
        return made;
    // Moving the incubation out leaves `making` null, which ends the loop in MakeScreensOverFrames
    // if a screen is asked for in the middle of it.
    if (const std::unique_ptr<Templates::Incubation> begun = std::move(making))
        made = qobject_cast<Screen*>(begun->Take(_container));
    else
        made = Templates::Create<Screen>(source, _container);
    return made;
}

void BrennCenter::MakeScreensAhead(double after)
{
    StartRoutine(MakeScreensOverFrames(after));
}

Routine BrennCenter::MakeScreensOverFrames(double after)
{
    co_await Seconds(after);
    // One at a time, each a frame's share; an opening meanwhile takes what there is of it. On the virtual clock a
    // screen is ready after the same number of frames on any machine, so that a run plays the same.
    if (!_helpCenter && !_helpCenterMaking && _container) {
        _helpCenterMaking = std::make_unique<Templates::Incubation>(_helpCenterScreen, _container->size());
        for (; _helpCenterMaking && !_helpCenterMaking->IsReady(); co_await NextFrame())
            _helpCenterMaking->Continue();
        Made(_helpCenter, _helpCenterScreen, _helpCenterMaking);
        co_await NextFrame();
    }
    if (!_dataManagement && !_dataManagementMaking && _container) {
        _dataManagementMaking = std::make_unique<Templates::Incubation>(_dataManagementScreen, _container->size());
        for (; _dataManagementMaking && !_dataManagementMaking->IsReady(); co_await NextFrame())
            _dataManagementMaking->Continue();
        Made(_dataManagement, _dataManagementScreen, _dataManagementMaking);
    }
}

TrackingWrapper* BrennCenter::Tracking()
{
    BrennCenter* centre = Instance();
    return centre ? centre->_tracking.data() : nullptr;
}

Utils& BrennCenter::Utils()
{
    static BrennCenterTool::Utils utils;
    return utils;
}

bool BrennCenter::IsOpen()
{
    BrennCenter* centre = Instance();
    return centre && centre->_container && centre->_container->isVisible() && centre->isVisible();
}

BrennCenter::BrennCenterEvent& BrennCenter::OnInteraction()
{
    static BrennCenterEvent event;
    return event;
}

void BrennCenter::TriggerEvent(const BrennCenterEventArgs& args)
{
    // With no listener the log line is left out too. The sender passed on below is null when no
    // centre is registered.
    if (!OnInteraction().HasListeners())
        return;
    BrennLogger::LogEvent(args.ToString(), _instance.data());
    OnInteraction().Raise(_instance.data(), args);
}

void BrennCenter::TrackCustomEvent(const QString& eventName)
{
    TrackCustomEvent(eventName, {});
}

void BrennCenter::TrackCustomEvent(const QString& eventName, const QList<KeyValue>& tracksData)
{
    BrennCenter* centre = Instance();
    // The queue is null until Init() has run, and an event tracked before that is dropped, not
    // kept for later.
    if (!centre || !centre->_queueExecutor) {
        BrennLogger::LogError("Custom event " + eventName + " dropped: the centre has no request queue yet", centre);
        return;
    }
    RequestRegisterBatchedCustomEvent request;
    request.batchedEvents.append(BatchedEventData(eventName, tracksData));
    centre->_queueExecutor->QueueRequest(std::move(request));
}

void BrennCenter::OnCreate()
{
    _loading = true;
    if (_instance && _instance != this) {
        BrennLogger::LogWarning(
            "Clone BRENN Center instance destroyed. To avoid this, add BRENN Center to a scene that will NOT be "
            "loaded again",
            this);
        // _isInstance is still false here, so the clone's OnDestroy returns early and leaves the
        // first centre's shared state and translations as they are.
        Destroy(this);
        _loading = false;
        return;
    }
    _instance = this;
    _isInstance = true;
    if (!Dispatcher::Exists())
        Spawn<Dispatcher>(this);
    // The centre sits on a layer that outlives scene loads, whatever UseDontDestroyOnLoad says.
    if (_orientationManager) {
        if (BrennCenterSettings::CheckForOrientation()) {
            _orientationManager->SetActive(true);
            OrientationManager::OnOrientationChanged().Subscribe(this, &BrennCenter::OnOrientationChangedHandler);
        } else {
            _orientationManager->SetActive(false);
        }
    }
    // The event carries no user name, so it is read from the screen itself; a null screen gives an
    // empty name.
    AbstractViewWrapper::OnWrapperOpened().Subscribe(
        this, [this](AbstractViewWrapper* wrapper, qint64 userId, Language language) {
            OnWrapperOpenedHandler(wrapper, userId, language, wrapper ? wrapper->Username : QString());
        });
    AbstractViewWrapper::OnWrapperClosed().Subscribe(this, &BrennCenter::OnWrapperClosedHandler);
    if (_container)
        _container->setVisible(false);
    _loading = false;
}

void BrennCenter::OnDestroy()
{
    // Only the registered centre may release the translations and reset the statics; a clone going
    // away would otherwise take them from the centre still in use.
    if (!_isInstance || _instance != this)
        return;
    BrennLogger::Log("Brenn Center static ref. released", this);
    Localisation::Dispose();
    _instance = nullptr;
    _isInitialised = false;
}

void BrennCenter::OnWrapperOpenedHandler(AbstractViewWrapper* wrapper, qint64 userId, Language language,
                                         const QString& username)
{
    // A screen opened again while it is open counts once, so that its one close closes the centre.
    if (!_viewWrappers.contains(wrapper))
        _viewWrappers.append(wrapper);
    OpenBrennCenter(userId, language, username);
}

bool BrennCenter::UpdateEventSystem()
{
    // The game's own input always serves the centre; its own system is switched as the settings say.
    if (_eventSystem)
        _eventSystem->setVisible(BrennCenterSettings::UseEventSystem());
    return true;
}

void BrennCenter::UpdateCanvasScaler()
{
    // A stage narrower than it is high matches the width, so 1080 by 1920 gives 0; 1920 by 1080
    // gives 1, and so does a square one.
    _containerCanvasScaler = Stage::Width < Stage::Height() ? 0 : 1;
}

void BrennCenter::OpenBrennCenter(qint64 userId, Language language, const QString& username)
{
    if (!UpdateEventSystem()) {
        BrennLogger::LogError("Couldn't find an active EventSystem which will make the UI irresponsive!", this);
        return;
    }
    UpdateCanvasScaler();
    Localisation::SetLanguage(language);
    const bool wasOpen = IsOpen();
    // The game's values are saved only as the centre opens, so that the last close gives them back.
    if (!wasOpen) {
        // With a game at 60 frames and a setting of 30, saving again at a second screen would
        // record 30, and the close would leave the game at 30.
        _originalFrameRate = Application::TargetFrameRate();
        Application::SetTargetFrameRate(BrennCenterSettings::FrameRate());
        _originalDragThreshold = _dragThreshold;
        // The threshold grows with the density and never shrinks: 16 at 320 dpi becomes 32, while
        // at 120 dpi the scaled 12 loses to 16.
        _dragThreshold = std::max(_originalDragThreshold, std::trunc(ScreenDpi() * _originalDragThreshold / 160));
        emit dragThresholdChanged();
    }
    BrennLogger::LogEvent(Format("UserId {0} Lang {1} UserName {2}", userId, language, username), this);
    BrennCenterSettings::UserId = userId;
    BrennCenterSettings::Username = username;
    BrennCenterSettings::Language = language;
    if (wasOpen)
        return;
    _container->setVisible(true);
    TriggerEvent(BrennCenterEventArgs("main", BrennCenterEventType::BrennCenterOpen));
}

void BrennCenter::OnWrapperClosedHandler(AbstractViewWrapper* wrapper)
{
    _viewWrappers.removeOne(wrapper);
    // Screens destroyed without a close leave null pointers in the list, which would keep it from
    // ever being empty and the centre from closing.
    _viewWrappers.removeAll(nullptr);
    if (_viewWrappers.isEmpty())
        CloseBrennCenter();
}

void BrennCenter::CloseBrennCenter()
{
    Application::SetTargetFrameRate(_originalFrameRate);
    _dragThreshold = _originalDragThreshold;
    emit dragThresholdChanged();
    // Raised before the container is hidden, so listeners run while the centre still shows; the
    // frame rate and drag threshold are already the game's again.
    TriggerEvent(BrennCenterEventArgs("main", BrennCenterEventType::BrennCenterClose));
    _container->setVisible(false);
}

} // namespace BrennCenterTool
