/*
 * Keeps the server's time as an offset to the device's clock. UpdateServerOffset computes it from
 * a settings time stamp, announces it and saves it for the next run; GetServerTime adds it to the
 * device's time. Until one is learnt in this run, the saved offset stands in.
 */
#include "playerstate/clock/ServerTimeUtil.h"

#include "backend/SettingsData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

DateTime ServerTimeUtil::GetServerTime()
{
    const TimeSpan offset = _initServerOffset ? _serverOffset : GetLastCachedOffset();
    return DateTime::FromUnixMilliseconds(Clock::UnixMilliseconds()) + offset;
}

TimeSpan ServerTimeUtil::GetLastCachedOffset()
{
    const TimeSpan offset = SaveDataManager::Instance()->LocalTimeOffset();
    Log::Info("<color=red>[ServerTimeUtil]: Accessed LOCAL offset: " + offset.ToString() + "</color>");
    return offset;
}

void ServerTimeUtil::UpdateServerOffset(const std::shared_ptr<SettingsData>& settings)
{
    if (!settings)
        return;
    // Both sides as instants: wall clocks would be an hour apart across a change to or from summer time.
    _serverOffset = DateTime::FromUnixMilliseconds(settings->_timestamp) - Clock::UtcNow().WithKind(DateTimeKind::Utc);
    // Must come before the log line and the raise: both may ask GetServerTime, which would
    // otherwise still use the saved offset. A server stamp of 12:00:05 at a device time of
    // 12:00:00 gives an offset of five seconds.
    _initServerOffset = true;
    Log::Info("<color=magenta>[ServerTimeUtil]: Offset Updated: " + _serverOffset.ToString() +
              ". Current Server Time (UTC):" + GetServerTime().ToString() + "</color>");
    OnServerOffsetUpdated().Raise();
    SaveDataManager::Instance()->SaveLocalTimeOffset(_serverOffset);
}

bool ServerTimeUtil::InitLocalOffset()
{
    // A zero offset reads as none saved.
    return GetLastCachedOffset() != TimeSpan();
}

bool ServerTimeUtil::ServerTimeReady()
{
    return InitServerOffset() || InitLocalOffset();
}

bool ServerTimeUtil::IsHourZero()
{
    return GetServerTime() < UserStateUtil::Data()->FirstLaunchDate.AddHours(1);
}

bool ServerTimeUtil::IsDayZero()
{
    return GetServerTime() < UserStateUtil::Data()->FirstLaunchDate.AddDays(1);
}

bool ServerTimeUtil::IsDayOne()
{
    const DateTime firstLaunch = UserStateUtil::Data()->FirstLaunchDate;
    const DateTime now = GetServerTime();
    // Includes the start and excludes the end: a first launch on Monday at 10:00 makes day one run
    // from Tuesday 10:00 until just before Wednesday 10:00.
    return now >= firstLaunch.AddDays(1) && now < firstLaunch.AddDays(2);
}

Event<>& ServerTimeUtil::OnServerOffsetUpdated()
{
    static Event<> updated;
    return updated;
}
