#pragma once

#include "backend/statistics/StatisticGetResponse.h"
#include "backend/statistics/UserStatisticsParameters.h"
#include "engine/core/Promise.h"

#include <functional>

namespace CorvaneApi {

/// One read of a batch, told its own result as soon as the batch is sent.
struct UserStatisticsParametersInBatch : UserStatisticsParameters {
    std::function<void(Promise<QList<StatisticGetResponse>>)> ResultAction = [](Promise<QList<StatisticGetResponse>>) {
    };
};

} // namespace CorvaneApi
