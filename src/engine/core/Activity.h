#pragma once

#include <atomic>
#include <functional>
#include <thread>

/// Held while work goes on outside the frame loop: a request, a worker. Under test no frame passes until all
/// are released, so such work takes no game time and runs are repeatable.
class Activity {
public:
    Activity() { ++_count; }
    ~Activity() { --_count; }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    static bool Any() { return _count > 0; }

private:
    static inline std::atomic<int> _count;
};

/// A job on a thread of its own. Poll IsAlive, then read what it made. Destroying it stops it and waits.
class Worker {
public:
    explicit Worker(std::function<void(std::stop_token)> job);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool IsAlive() const { return _alive; }
    /// Asks the job to stop and waits until it has.
    void Stop();
    /// Stops every worker still running, for shutting down: a job left running past the end of the program would
    /// use what is already gone. Main thread only.
    static void StopEverything();

private:
    std::atomic<bool> _alive = true;
    std::jthread _thread;
};
