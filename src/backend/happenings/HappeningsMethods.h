#pragma once

#include "backend/CacheManager.h"
#include "backend/CorvaneMethods.h"
#include "backend/happenings/HappeningsPersistedData.h"
#include "backend/happenings/HappeningsRequests.h"

namespace CorvaneApi::Happenings {

/// Lists the happenings of the coming days. The last list that was not empty is stored and serves calls within
/// the refresh interval; every fresh list is announced through OnUpdated.
class HappeningsMethods : public CorvaneMethods<HappeningsRequests> {
public:
    HappeningsMethods();
    ~HappeningsMethods() override;

    /// From today's local midnight, for the search duration.
    Promise<QList<HappeningData>> RequestListHappenings();
    Promise<QList<HappeningData>> RequestListHappenings(DateTime searchStart, TimeSpan searchDuration,
                                                        bool forceRefresh);

    HappeningsPersistedData& PersistedData() { return *_happeningsPersistedData; }

    /// Shared by every instance of the module; raised with each list fetched when a refresh was due.
    static Event<QList<HappeningData>>& OnUpdated();

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void TryRefreshData() override;

    // Set by the game's configuration.
    double _searchDurationInDays = 2;
    float _refreshIntervalSeconds = 20;
    std::shared_ptr<HappeningsPersistedData> _happeningsPersistedData = std::make_shared<HappeningsPersistedData>();

private:
    PersistenceCacheManager<QList<HappeningData>> _cacheManager{"Happenings"};
};

} // namespace CorvaneApi::Happenings
