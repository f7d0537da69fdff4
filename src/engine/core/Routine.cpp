/*
 * Runs coroutines as tasks in one list, in the order they were started. A task keeps a stack of
 * handles: awaiting a routine pushes it, finishing pops it, and the innermost is the one resumed.
 * Awaiting a Wait stores its condition in the task, which ends the task's turn until the condition
 * holds in a later frame. Resume goes through the list once a frame and then drops the tasks whose
 * frames are freed.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"

#include <vector>

/// A started routine with the routines that it is awaiting, innermost last.
struct detail::RoutineTask {
    Owner owner;
    std::optional<Routine> root;
    std::vector<Routine::Handle> stack;
    std::function<bool()> waitIsOver;
    qint64 waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;

    RoutineTask(Owner owner, Routine routine) : owner(owner), root(std::move(routine)) { Enter(root->_handle); }

    bool IsRunning() const { return !stopped && owner.IsAlive(); }

    void Enter(Routine::Handle routine)
    {
        routine.promise().task = this;
        stack.push_back(routine);
    }

    /// Runs up to the next wait, if the present one is over.
    void Advance()
    {
        executing = true;
        const bool sound = Guard([this] {
            // NextFrame's condition is true at once, so the frame comparison is what makes it last
            // a frame.
            if (waitIsOver && (waitingSinceFrame == Clock::FrameCount() || !waitIsOver()))
                return;
            // Cleared before resuming, because the loop below takes a set condition as the sign of
            // a new wait.
            waitIsOver = nullptr;
            // Goes on without a wait: when A awaits B and B returns straight away, A, B and A
            // again are resumed in one turn.
            while (IsRunning() && !waitIsOver && !stack.empty()) {
                const Routine::Handle innermost = stack.back();
                innermost.resume();
                if (innermost.done())
                    stack.pop_back();
            }
            // The promise kept the root's exception; no caller is left to rethrow it, so this
            // passes it to Guard.
            if (stack.empty())
                root->await_resume();
        });
        executing = false;
        if (!sound || stack.empty() || !IsRunning())
            Stop();
    }

    // A running coroutine's frame can't be destroyed, so during a turn this only marks the task,
    // and Advance calls it again afterwards. Destroying the root's frame also destroys the
    // routines being awaited inside it.
    void Stop()
    {
        stopped = true;
        if (executing)
            return;
        waitIsOver = nullptr;
        root.reset();
    }
};

namespace {

using Tasks = std::vector<std::shared_ptr<detail::RoutineTask>>;
Tasks tasks;

/// Frame times are sums of sixtieths, which fall a hair short of round numbers.
constexpr double Slack = 1e-6;

Routine CallAfter(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

void Routine::await_suspend(Handle caller)
{
    caller.promise().task->Enter(_handle);
}

void Routine::await_resume() const
{
    if (_handle.promise().error)
        std::rethrow_exception(_handle.promise().error);
}

void Wait::await_suspend(Routine::Handle routine)
{
    detail::RoutineTask& task = *routine.promise().task;
    task.waitIsOver = std::move(_isOver);
    task.waitingSinceFrame = Clock::FrameCount();
}

Wait NextFrame()
{
    return Wait([] { return true; });
}

Wait Seconds(double seconds)
{
    return Wait([end = Clock::Time() + seconds - Slack] { return Clock::Time() >= end; });
}

Wait RealSeconds(double seconds)
{
    return Wait([end = Clock::RealTime() + seconds - Slack] { return Clock::RealTime() >= end; });
}

Wait Until(std::function<bool()> condition)
{
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const
{
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto task = _task.lock())
        task->Stop();
}

Wait RoutineHandle::operator co_await() const
{
    return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle Routines::Start(Owner owner, Routine routine)
{
    const auto task = std::make_shared<detail::RoutineTask>(owner, std::move(routine));
    tasks.push_back(task);
    task->Advance();
    return RoutineHandle(task);
}

RoutineHandle Routines::After(Owner owner, double seconds, std::function<void()> action)
{
    return Start(owner, CallAfter(seconds, std::move(action)));
}

void Routines::StopAll(Owner owner)
{
    // Goes by index, as a destructor in a freed frame could start a routine and grow the list.
    for (size_t index = 0; index < tasks.size(); ++index)
        if (tasks[index]->owner == owner)
            tasks[index]->Stop();
}

void Routines::Resume()
{
    // A copy, since a routine may start others during the loop; those had their first turn in
    // Start.
    for (const auto& task : Tasks(tasks)) {
        if (task->IsRunning())
            task->Advance();
        else
            task->Stop();
    }
    std::erase_if(tasks, [](const auto& task) { return !task->root; });
}

void Routines::StopEverything()
{
    for (const auto& task : std::exchange(tasks, {}))
        task->Stop();
}
