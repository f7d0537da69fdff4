/*
 * Carries actions from other threads to the main one: InvokeAsync queues them under a lock and
 * OnUpdate drains the queue. OnCreate has to run first, as it registers the instance and records
 * the thread that counts as the main one; until then actions are logged and dropped.
 */
#include "helpcenter/help/Dispatcher.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"

#include <atomic>
#include <chrono>

QML_TYPE(BrennCenterTool::Dispatcher, "Dispatcher")

namespace BrennCenterTool {

namespace {

const char* const NoDispatcher = "No Dispatcher exists in the scene. Actions will not be invoked!";

} // namespace

Dispatcher::~Dispatcher()
{
    Release();
}

QMutex& Dispatcher::LockObject()
{
    static QMutex lock;
    return lock;
}

QQueue<Dispatcher::Action>& Dispatcher::Actions()
{
    static QQueue<Action> actions;
    return actions;
}

bool Dispatcher::IsMainThread()
{
    return std::this_thread::get_id() == _mainThread;
}

void Dispatcher::Run(Routine routine)
{
    Require(_instance != nullptr, "Put a dispatcher on the stage before starting the centre's requests");
    _instance->StartRoutine(std::move(routine));
}

void Dispatcher::InvokeAsync(Action action)
{
    if (!_instanceExists) {
        Log::Error(NoDispatcher);
        return;
    }
    if (IsMainThread()) {
        action();
        return;
    }
    const QMutexLocker lock(&LockObject());
    Actions().enqueue(std::move(action));
}

void Dispatcher::Invoke(Action action)
{
    if (!_instanceExists) {
        Log::Error(NoDispatcher);
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    InvokeAsync([action = std::move(action), done] {
        action();
        done->store(true);
    });
    // On the main thread InvokeAsync has already run the action by now, so the loop ends at once.
    while (!done->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void Dispatcher::OnCreate()
{
    if (_instanceExists && _instance != this) {
        Destroy(this);
        return;
    }
    _instance = this;
    _instanceExists = true;
    _mainThread = std::this_thread::get_id();
}

void Dispatcher::OnUpdate()
{
    // Held while the actions run. An action that calls InvokeAsync doesn't block on it, because on
    // this thread the call skips the queue.
    const QMutexLocker lock(&LockObject());
    while (!Actions().isEmpty())
        Actions().dequeue()();
}

void Dispatcher::Release()
{
    // A surplus dispatcher being destroyed must not unregister the live one.
    if (_instance != this)
        return;
    _instance = nullptr;
    _instanceExists = false;
}

} // namespace BrennCenterTool
