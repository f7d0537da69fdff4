/*
 * Stores a list of happenings under a file name and also takes a raw server answer, which it
 * converts on the way in.
 */
#pragma once

#include "backend/PersistedData.h"
#include "backend/happenings/HappeningsResponsesExtensions.h"

namespace CorvaneApi::Happenings {

/// The last list of happenings that was not empty.
class HappeningsPersistedData : public CorvanePersistedData<QList<HappeningData>> {
public:
    explicit HappeningsPersistedData(QString fileName = "HappeningsPersistedData")
        : CorvanePersistedData(std::move(fileName))
    {
    }

    using CorvanePersistedData::Set;
    // Converts before it stores, so a happening of an unknown kind throws while the earlier list
    // is kept.
    void Set(const std::shared_ptr<HappeningsResponses>& response)
    {
        Set(std::make_shared<QList<HappeningData>>(HappeningsResponsesExtensions::ToHappeningsList(response)));
    }
};

} // namespace CorvaneApi::Happenings
