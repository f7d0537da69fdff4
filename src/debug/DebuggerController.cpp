/*
 * Turns window events into two gestures that open or close the debug panel, and collects the log
 * for its console. The event filter records presses and the F9 key; OnUpdate, meant to run once a
 * frame, reads that record and, for super users, checks for a long hold and for shakes, both
 * ending in ToggleDebugPanel. On a separate path a log sink feeds OnLog, which builds the two text
 * buffers. Filling the information rows and setting the log level are calls of their own that read
 * the super user flag when made.
 */
#include "debug/DebuggerController.h"

#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "connector/QueueExecutor.h"
#include "debug/DebugPanel.h"
#include "debug/SuperUser.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Stage.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/consent/IDFAOptInConfig.h"
#include "shell/controller/BuildMetadata.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QThread>

namespace {

const QString Category = "Default";

UserMethods* PlayerModule()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<UserMethods>() : nullptr;
}

/// The pointer area that a press at this window point lands on, or null.
QObject* ControlAt(QQuickItem* item, QPointF scenePoint)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    const auto children = item->childItems();
    // Children are tried from last to first and before the item itself, since later siblings are
    // drawn over earlier ones at equal z. Bounds are tested only on pointer areas, so a child
    // lying outside its parent is still found.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QObject* found = ControlAt(*child, scenePoint))
            return found;
    if (qobject_cast<PointerArea*>(item) && item->contains(item->mapFromScene(scenePoint)))
        return item;
    return nullptr;
}

Routine WaitForPushToken()
{
    while (true) {
        // Looked up anew each round, because the backend may not exist yet when the wait begins.
        UserMethods* user = PlayerModule();
        if (user && user->HasPushToken())
            co_return;
        co_await RealSeconds(1);
    }
}

} // namespace

DebuggerController::DebuggerController()
{
    // Only what the main thread logs reaches the copy.
    _logSink = Log::AddSink([this](Log::Level level, const QString& message) {
        // OnLog appends to plain strings without a lock, so messages from other threads are
        // dropped here.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        OnLog(message, {}, level == Log::Level::Error ? "Error" : level == Log::Level::Warning ? "Warning" : "Log");
    });
    if (QQuickWindow* window = Stage::Window())
        window->installEventFilter(this);
    // The panel's on-screen trigger is for release builds on phones; the desktop has none.
}

DebuggerController::~DebuggerController()
{
    // The sink captures this, so it must not outlive the controller.
    Log::RemoveSink(_logSink);
}

bool DebuggerController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto* pointer = static_cast<QSinglePointEvent*>(event);
        input.pointerDown = true;
        input.pressedControl = ControlAt(Stage::Root(), pointer->scenePosition());
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        input.pointerDown = false;
        input.pressedControl = nullptr;
        break;
    case QEvent::KeyPress:
        // Auto-repeat is ignored, so holding the key counts as one shake. The flag waits for
        // OnUpdate, which turns it into acceleration for a single frame.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9 && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            _shakeKeyDown = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DebuggerController::OnUpdate()
{
    if (_shakeKeyDown) {
        // A good shake, as a phone would report it.
        input.acceleration = QVector3D(0, 5, 0);
        _shakeKeyDown = false;
    }
    if (SuperUser::IsSuperUser()) {
        CheckTapAndHold();
        CheckShakeAndBake();
    }
    input.acceleration = {};
}

void DebuggerController::CheckTapAndHold()
{
    if (!currEventTarget && input.pressedControl && input.pressedControl != lastEventTarget) {
        lastEventTarget = input.pressedControl;
        currEventTarget = input.pressedControl;
    }
    if (!input.pointerDown) {
        touchTime = 0;
        currEventTarget = nullptr;
        _lastVisibleState = DebugPanel::Instance().IsVisible();
    } else if (!currEventTarget) {
        touchTime += Clock::DeltaTime();
    }
    // Visibility must still be what it was when the pointer was last up. After a toggle it
    // differs, so keeping the finger down does not toggle the panel straight back; the release
    // records the new state.
    if (DebugPanel::Instance().IsVisible() == _lastVisibleState && touchTime >= MIN_TOUCH_TIME) {
        ToggleDebugPanel();
        touchTime = 0;
    }
}

void DebuggerController::CheckShakeAndBake()
{
    // The F9 shake has a squared length of 25, above the threshold of 18. _timeSinceLastShake
    // holds the moment of the last counted shake, not a duration: after one at 10.0 seconds,
    // another at 10.1 is ignored and one at 10.3 counts. It starts far in the past so that the
    // first shake passes.
    if (input.acceleration.lengthSquared() >= _shakeDetectionThreshold &&
        Clock::RealTime() >= _timeSinceLastShake + _minShakeInterval) {
        ++_shakeCount;
        _timeSinceLastShake = Clock::RealTime();
        // The count is not reset, so shakes 5, 10 and 15 toggle the panel however far apart they
        // come.
        if (_shakeCount % 5 == 0)
            ToggleDebugPanel();
    }
}

void DebuggerController::ToggleDebugPanel()
{
    DebugPanel& panel = DebugPanel::Instance();
    if (!panel.IsRunning())
        panel.Start();
    if (panel.IsVisible()) {
        panel.Hide();
        return;
    }
    // The panel asks for no entry code; a desktop does not vibrate.
    panel.Show();
}

void DebuggerController::InitDebuggerInfoPane()
{
    // Without the super user flag _isInited stays false, so a later call can still fill the rows.
    // Once filled they must not be added again, as AddSystemInfo only appends.
    if (!SuperUser::IsSuperUser() || _isInited)
        return;
    DebugPanel& panel = DebugPanel::Instance();
    if (!panel.IsRunning())
        panel.Start();
    UserMethods* user = PlayerModule();
    Corvane* backend = Corvane::Existing();
    const auto data = UserStateUtil::Data();
    panel.AddSystemInfo(Category, "Jenkins Build No", QString::number(BuildMetadata::Instance().BuildNumber));
    panel.AddSystemInfo(Category, "Environment", EnumName(CorvaneConfig::Instance().GetEnvironment()));
    panel.AddSystemInfo(Category, "URL", backend && backend->QueueExecutor() ? backend->QueueExecutor()->ApiUrl : "");
    panel.AddSystemInfo(Category, "User ID", user ? QString::number(user->GetUserId()) : "0");
    panel.AddSystemInfo(Category, "Push Token", user ? user->CorePlayerData().GetPushToken() : "");
    panel.AddSystemInfo(Category, "Player Rank", data ? QString::number(data->CurrentLevel) : "0");
    panel.AddSystemInfo(Category, "IDFA Opt-In", Preferences::GetInt("CoreIdfaOptInConfig") == 1 ? "True" : "False");
    panel.AddSystemInfo(Category, "IDFA Opt-In Enable For New Users",
                        Preferences::GetInt("CoreIdfaOptInConfig_OnlyEnableForNewUsers", 1) == 1 ? "True" : "False");
    const IDFAOptInPlacement placement = IDFAOptInConfig::Get().placement;
    panel.AddSystemInfo(Category, "IDFA Opt-In Placement",
                        placement == IDFAOptInPlacement::NOT_DETERMINED ? QString() : EnumName(placement));
    _lastVisibleState = panel.IsVisible();
    _isInited = true;
}

void DebuggerController::SetLoggingEnabled()
{
    const bool superUser = SuperUser::IsSuperUser();
    Log::Info("Runtime logging enabled: {0}", superUser ? "True" : "False");
    Log::SetPrintLevel(superUser || PrintFullLog ? Log::Level::Info : Log::Level::Warning);
    Corvane* backend = Corvane::Existing();
    // Assigned rather than just switched on, so a call after the super user flag is gone turns it
    // off. Without a queue executor the setting is skipped until this is called again.
    if (backend && backend->QueueExecutor())
        backend->QueueExecutor()->LogHTTPBodies = superUser && Preferences::GetInt("LogHTTPBodies") > 0;
}

void DebuggerController::OnLog(const QString& message, const QString& stackTrace, const QString& logType)
{
    const auto line = [&](const QString& colour, const QString& trace) {
        return Format("<color={0}><b>{1}</b>: {2}{3}</color>\n", colour, logType, message, trace);
    };
    if (logType == "Error" || logType == "Exception") {
        const QString text = line("#ff6666", "\n" + stackTrace + "\n");
        _errorBuilder += text;
        _builder += text;
    } else if (logType == "Warning") {
        _builder += line("yellow", "");
    } else {
        _builder += line("white", "");
    }
    // The whole buffer goes, newest line included, not just its oldest part: 9,950 characters plus
    // a line of 80 make 10,030, which is over 10,000 and leaves it empty.
    if (_builder.size() > MaxBufferLength)
        _builder = QString();
    if (_errorBuilder.size() > MaxBufferLength)
        _errorBuilder = QString();
}

void DebuggerController::DisplayPushToken()
{
    Routines::Start(this, WaitForPushToken());
}
