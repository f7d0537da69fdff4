#include "engine/core/Activity.h"

#include "engine/core/Faults.h"

#include <QList>

#include <memory>
#include <mutex>

namespace {

std::mutex workersMutex;
QList<Worker*> workers;

} // namespace

Worker::Worker(std::function<void(std::stop_token)> job)
    : _thread([this, job = std::move(job), activity = std::make_unique<Activity>()](std::stop_token stop) mutable {
          Guard([&] { job(stop); });
          _alive = false;
          activity.reset();
      })
{
    const std::scoped_lock lock(workersMutex);
    workers.append(this);
}

Worker::~Worker()
{
    {
        const std::scoped_lock lock(workersMutex);
        workers.removeOne(this);
    }
    Stop();
}

void Worker::StopEverything()
{
    QList<Worker*> running;
    {
        const std::scoped_lock lock(workersMutex);
        running = workers;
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
