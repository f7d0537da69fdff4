#include "engine/core/Activity.h"

#include "engine/core/Faults.h"

#include <QList>

#include <memory>
#include <mutex>

namespace {

/// The workers still running. It is never destroyed: a worker held by a static object is destroyed during the
/// program's static destruction, in an order that no file controls, and must still find the list there.
struct Registry {
    std::mutex mutex;
    QList<Worker*> workers;
};

Registry& Running()
{
    static auto* const registry = new Registry;
    return *registry;
}

} // namespace

Worker::Worker(std::function<void(std::stop_token)> job)
    : _thread([this, job = std::move(job), activity = std::make_unique<Activity>()](std::stop_token stop) mutable {
          Guard([&] { job(stop); });
          _alive = false;
          activity.reset();
      })
{
    Registry& running = Running();
    const std::scoped_lock lock(running.mutex);
    running.workers.append(this);
}

Worker::~Worker()
{
    {
        Registry& running = Running();
        const std::scoped_lock lock(running.mutex);
        running.workers.removeOne(this);
    }
    Stop();
}

void Worker::StopEverything()
{
    QList<Worker*> workers;
    {
        Registry& running = Running();
        const std::scoped_lock lock(running.mutex);
        workers = running.workers;
    }
    for (Worker* worker : std::as_const(workers))
        worker->Stop();
}

void Worker::Stop()
{
    _thread.request_stop();
    if (_thread.joinable())
        _thread.join();
}
