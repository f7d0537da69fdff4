/*
 * Checks how the client derives server time from the timestamp in a settings answer. StampedIn
 * builds settings stamped a given span ahead of the clock, UpdateServerOffset turns the stamp into
 * an offset, and GetServerTime is then compared with Clock::UtcNow. The last test counts a first
 * launch date back from that server time.
 */
#include "PlayerStateTesting.h"
#include "backend/SettingsData.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

#include <ctime>

namespace {

std::shared_ptr<SettingsData> StampedIn(TimeSpan ahead)
{
    auto settings = std::make_shared<SettingsData>();
    settings->_timestamp = Clock::UnixMilliseconds() + qint64(ahead.TotalMilliseconds());
    return settings;
}

} // namespace

TEST(ServerClock, LearnsTheOffsetFromTheSettingsAndSavesIt)
{
    BackendServer server;
    Corvane::Instance();
    {
        CapturedLog log;
        EXPECT_EQ(ServerTimeUtil::GetServerTime(), Clock::UtcNow());
        EXPECT_TRUE(log.Contains("[ServerTimeUtil]: Accessed LOCAL offset: 00:00:00"));
        EXPECT_FALSE(ServerTimeUtil::ServerTimeReady());
    }
    int raised = 0;
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(Owner::Process(), [&] { ++raised; });
    // Null settings raise no event; the count moves to 1 only with the real stamp below.
    ServerTimeUtil::UpdateServerOffset(nullptr);
    EXPECT_EQ(raised, 0);

    ServerTimeUtil::UpdateServerOffset(StampedIn(TimeSpan::FromMinutes(10)));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ServerTimeUtil::GetServerTime(), Clock::UtcNow().AddMinutes(10));
    EXPECT_TRUE(ServerTimeUtil::ServerTimeReady());
    EXPECT_EQ(SaveDataManager::Instance()->LocalTimeOffset(), TimeSpan::FromMinutes(10));
}

TEST(ServerClock, AChangeToSummerTimeDoesNotMoveTheOffset)
{
    // The device's zone moves its clocks forward an hour between the server's stamp and now.
    qputenv("TZ", "Europe/London");
    // Makes the C library read TZ again; setting the variable alone need not reach its time
    // functions.
    tzset();
    Clock::UseVirtualTime(DateTime(2027, 3, 28, 0, 59, 0, DateTimeKind::Utc));
    BackendServer server;
    Corvane::Instance();
    ServerTimeUtil::UpdateServerOffset(StampedIn(TimeSpan::FromMinutes(2)));
    // 00:59 UTC plus two minutes is 01:01 UTC, past the change at 01:00. An offset worked out in
    // local time would be an hour off.
    EXPECT_EQ(ServerTimeUtil::GetServerTime(), DateTime(2027, 3, 28, 1, 1, 0, DateTimeKind::Utc));
}

TEST(ServerClock, TheFirstHoursAndDaysCountFromTheFirstLaunch)
{
    PlayerStateServer server;
    server.Start();
    struct Case {
        TimeSpan sinceLaunch;
        bool hourZero, dayZero, dayOne;
    };
    // Upper limits are exclusive: exactly one hour is no longer hour zero, and exactly one day
    // already counts as day one.
    for (const Case& c :
         {Case{TimeSpan::FromMinutes(59), true, true, false}, Case{TimeSpan::FromHours(1), false, true, false},
          Case{TimeSpan::FromDays(1), false, false, true}, Case{TimeSpan::FromDays(2), false, false, false}}) {
        const auto record = UserStateUtil::Data();
        record->FirstLaunchDate = ServerTimeUtil::GetServerTime() - c.sinceLaunch;
        UserStateUtil::WriteDataToDisk(record);
        EXPECT_EQ(ServerTimeUtil::IsHourZero(), c.hourZero) << c.sinceLaunch.ToString();
        EXPECT_EQ(ServerTimeUtil::IsDayZero(), c.dayZero) << c.sinceLaunch.ToString();
        EXPECT_EQ(ServerTimeUtil::IsDayOne(), c.dayOne) << c.sinceLaunch.ToString();
    }
}
