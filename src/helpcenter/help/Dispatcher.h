#pragma once

#include "engine/scene/Node.h"

#include <QMutex>
#include <QQueue>

#include <functional>
#include <thread>

namespace BrennCenterTool {

/// Brings work onto the main thread and runs the centre's request routines. One per process: a second gives way.
class Dispatcher : public Node {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    ~Dispatcher() override;

    static bool Exists() { return _instanceExists; }
    static bool IsMainThread();
    /// Resumed once a frame on the dispatcher until it ends.
    static void Run(Routine routine);
    /// At once on the main thread; from another thread, in the next frame.
    static void InvokeAsync(Action action);
    /// Runs the action on the main thread and waits for it.
    static void Invoke(Action action);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { Release(); }

private:
    void Release();
    static QMutex& LockObject();
    static QQueue<Action>& Actions();

    static inline Dispatcher* _instance = nullptr;
    static inline bool _instanceExists = false;
    static inline std::thread::id _mainThread;
};

} // namespace BrennCenterTool
