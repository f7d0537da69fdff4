#include "engine/core/Activity.h"

#include "engine/core/Faults.h"

#include <memory>

Worker::Worker(std::function<void(std::stop_token)> job)
    : _thread([this, job = std::move(job), activity = std::make_unique<Activity>()](std::stop_token stop) mutable {
          Guard([&] { job(stop); });
          _alive = false;
          activity.reset();
      })
{
}

void Worker::Stop()
{
    _thread.request_stop();
    if (_thread.joinable())
        _thread.join();
}
