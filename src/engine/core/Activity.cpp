#include "engine/core/Activity.h"

#include "engine/core/Faults.h"

#include <QList>

#include <memory>
#include <mutex>

namespace {

/// The running workers. Never destroyed: a worker held by a static ends among the exit handlers, which may run
/// after those of this file, and must still find the list and its lock.
struct Workers {
    std::mutex mutex;
    QList<Worker*> list;
};

Workers& Running()
{
    static Workers* const running = new Workers;
    return *running;
}

} // namespace

Worker::Worker(std::function<void(std::stop_token)> job)
    : _thread([this, job = std::move(job), activity = std::make_unique<Activity>()](std::stop_token stop) mutable {
          Guard([&] { job(stop); });
          _alive = false;
          activity.reset();
      })
{
    Workers& running = Running();
    const std::scoped_lock lock(running.mutex);
    running.list.append(this);
}

Worker::~Worker()
{
    {
        Workers& running = Running();
        const std::scoped_lock lock(running.mutex);
        running.list.removeOne(this);
    }
    Stop();
}

void Worker::StopEverything()
{
    QList<Worker*> running;
    {
        Workers& workers = Running();
        const std::scoped_lock lock(workers.mutex);
        running = workers.list;
    }
    for (Worker* worker : std::as_const(running))
        worker->Stop();
}

void Worker::Stop()
{
    _thread.request_stop();
    if (_thread.joinable())
        _thread.join();
}
