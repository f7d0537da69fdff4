#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Promise.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace detail {
struct RoutineTask;
}

/// Work that is spread over frames: a coroutine that awaits NextFrame, Seconds, Until, a tween, a clip or another
/// routine. It does nothing until it is started or awaited. Take arguments by value, and never write one as a
/// capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct detail::RoutineTask;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

/// Something for a routine to await. The condition is tested once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool skip = false) : _isOver(std::move(isOver)), _skip(skip) {}

    bool await_ready() const { return _skip; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
    bool _skip;
};

Wait NextFrame();
Wait Seconds(double seconds);
/// Ignores the time scale.
Wait RealSeconds(double seconds);
/// Goes straight on when the condition already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

template <class T>
Wait Settled(Promise<T> promise)
{
    return Until([promise] { return !promise.IsPending(); });
}

/// A started routine. Dropping the handle does not stop it; an empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<detail::RoutineTask> _task;
};

namespace Routines {

/// Runs the routine at once up to its first wait, then once a frame in order of starting, while `owner` lives.
RoutineHandle Start(Owner owner, Routine routine);
/// Calls `action` after `seconds` of game time; with 0, in the next frame.
RoutineHandle After(Owner owner, double seconds, std::function<void()> action);
void StopAll(Owner owner);

// For the frame loop.
void Resume();
void StopEverything();

} // namespace Routines
