#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <memory>

struct SettingsData;

/// The server's clock: the device's UTC time plus the offset learnt from the last settings answer. Day boundaries,
/// cooldowns, resets and event times are all measured on it.
class ServerTimeUtil {
public:
    ServerTimeUtil() = delete;

    /// As UTC. Before an offset was learnt this run, the one saved by the last run is used (and logged).
    static DateTime GetServerTime();
    static TimeSpan GetLastCachedOffset();
    /// Learns the offset from a settings answer's time stamp; none changes nothing.
    static void UpdateServerOffset(const std::shared_ptr<SettingsData>& settings);

    static bool InitServerOffset() { return _initServerOffset; }
    static bool InitLocalOffset();
    /// Whether the clock can be trusted: an offset was learnt this run or saved by an earlier one.
    static bool ServerTimeReady();

    // Measured from the private record's first launch.
    static bool IsHourZero();
    static bool IsDayZero();
    static bool IsDayOne();

    /// Raised each time an offset is learnt.
    static Event<>& OnServerOffsetUpdated();

private:
    static inline TimeSpan _serverOffset;
    static inline bool _initServerOffset = false;
};
