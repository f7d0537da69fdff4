/*
 * Covers three rewards that come back over time: daily gifts, seasonal bundles and the gift for
 * returning players. The first two are tables that start from built-in data and take over a server
 * property only if it can be read. The return gift is tested against a running player state
 * server, by arming its date, shifting the clock and looking at which popup is open.
 */
#include "economy/recurring/DailyGiftTable.h"
#include "economy/recurring/ReturnGiftController.h"
#include "economy/recurring/SeasonalRewardController.h"
#include "economy/recurring/SeasonalRewardTable.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "engine/core/Clock.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "support/Testing.h"

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

// Answers a single key and gives an empty string for others. The lambda copies both arguments, so
// the source stays valid after the call returns.
ClientPropertySource Property(const QString& key, const QString& text)
{
    return [=](const QString& asked) { return asked == key ? text : QString(); };
}

} // namespace

TEST(RecurringRewards, AMissingOrUnreadableServerTableKeepsTheCurrentOne)
{
    DailyGiftTable gifts = DailyGiftTable::BuiltIn();
    ASSERT_EQ(gifts.GiftsPerDay.RewardsPerDay.size(), 5);
    const auto shipped = gifts.GiftsPerDay.RewardsPerDay.first().Rewards;
    ASSERT_FALSE(shipped.isEmpty());
    // Covers a property that is absent, one that is malformed, and one that is valid JSON but a
    // list where an object is expected.
    for (const QString& text : {QString(), QString("{not json"), QString("[1, 2]")}) {
        gifts.ImportTable(
            ReadClientProperty<DailyGiftTableSerializable>(Property("NewDailyGifts", text), "NewDailyGifts"));
        EXPECT_EQ(gifts.GiftsPerDay.RewardsPerDay.first().Rewards, shipped) << text.toStdString();
    }
    // A readable table replaces the gifts; currency 2 comes out as Gem. The import also renews
    // ExportData, the indented text of the table.
    gifts.ImportTable(ReadClientProperty<DailyGiftTableSerializable>(
        Property("NewDailyGifts", R"({"RewardsPerDay":[{"Day":"Day 1","Rewards":[{"Currency":2,"Amount":7}]}]})"),
        "NewDailyGifts"));
    EXPECT_EQ(gifts.GiftsPerDay.RewardsPerDay.first().Rewards,
              QList<EventReward>{EventReward(EventCurrencies::Gem, 7)});
    EXPECT_TRUE(gifts.ExportData.contains("\"Amount\": 7"));

    SeasonalRewardTable bundles = SeasonalRewardTable::BuiltIn();
    const int count = int(bundles.SeasonalRewardBundles.size());
    ASSERT_GT(count, 0);
    bundles.ImportTable(ReadClientProperty<QList<SeasonalRewardBundle>>(Property("SeasonalRewardBundles", "{oops"),
                                                                        "SeasonalRewardBundles"));
    EXPECT_EQ(bundles.SeasonalRewardBundles.size(), count);
    // With UseLocalData set, even a valid list from the server is ignored.
    bundles.UseLocalData = true;
    bundles.ImportTable(QList<SeasonalRewardBundle>{});
    EXPECT_EQ(bundles.SeasonalRewardBundles.size(), count) << "local data ignores the server";
    bundles.UseLocalData = false;
    // An empty list is still a readable answer, so it clears the bundles, unlike a missing or
    // broken property.
    bundles.ImportTable(QList<SeasonalRewardBundle>{});
    EXPECT_TRUE(bundles.SeasonalRewardBundles.isEmpty());
}

TEST(RecurringRewards, ABundleIsDueOnlyStrictlyInsideBothOfItsDates)
{
    const DateTime from(2027, 12, 18);
    const DateTime to(2027, 12, 28);
    SeasonalRewardBundle bundle;
    bundle.AvailableFromDate = std::make_shared<SerializableDateTime>(from);
    bundle.AvailableToDate = std::make_shared<SerializableDateTime>(to);
    const struct {
        DateTime now;
        // Both ends are exclusive: a bundle isn't due at the very moment it starts or ends, but is
        // one minute inside either.
        bool due;
    } cases[] = {{from, false}, {from.AddMinutes(1), true}, {to.AddMinutes(-1), true}, {to, false}};
    for (const auto& each : cases)
        EXPECT_EQ(SeasonalRewardController::IsWithinRewardingDate(each.now, bundle), each.due)
            << each.now.ToString().toStdString();
    // Without an end date a bundle is not due, even a day after its start.
    bundle.AvailableToDate.reset();
    EXPECT_FALSE(SeasonalRewardController::IsWithinRewardingDate(from.AddDays(1), bundle));
}

TEST(RecurringRewards, TheReturnGiftComesBetweenFourteenAndSeventeenDaysAwayAndOnce)
{
    PlayerStateServer server;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged(); }));
    const auto data = UserStateUtil::Data();
    ReturnGiftController* gift = ReturnGiftController::Instance();
    // A grant is recognised by its message popup being the current one, so that popup must be gone
    // before the next check.
    const auto granted = [&] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::GenericMessage; };

    gift->CheckGift();
    EXPECT_FALSE(granted()) << "a new player's date is the earliest";

    const struct {
        double daysAway;
        // The gift is due for three days from the armed date: 14.0001 days is a few seconds after
        // it opens, 17.01 just after it closes.
        bool due;
    } cases[] = {{10, false}, {14.0001, true}, {16.99, true}, {17.01, false}};
    for (const auto& each : cases) {
        gift->ScheduleReturnGift();
        // Copied before CheckGift runs, as a grant rewrites the date in the record.
        const DateTime armed = data->ReturnGiftDate;
        EXPECT_EQ(armed, ServerTimeUtil::GetServerTime().AddDays(14));
        Clock::Shift(TimeSpan::FromDays(each.daysAway));
        gift->CheckGift();
        EXPECT_EQ(granted(), each.due) << each.daysAway;
        if (each.due) {
            // A grant moves the date seven days into the past, beyond the three-day window, so a
            // second check finds nothing due.
            EXPECT_EQ(data->ReturnGiftDate, ServerTimeUtil::GetServerTime().AddDays(-7));
            // Without this the first popup would still be open and the second check would look
            // like another grant.
            PopupManager::Instance()->DismissAllPopups();
            gift->CheckGift();
            EXPECT_FALSE(granted()) << "only once";
        } else {
            // A check outside the window leaves the date as it was armed.
            EXPECT_EQ(data->ReturnGiftDate, armed);
        }
    }
}
