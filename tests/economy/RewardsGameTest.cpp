#include "EconomyGameTesting.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardDayItem.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "economy/recurring/ReturnGiftController.h"
#include "economy/recurring/SeasonalRewardController.h"
#include "economy/recurring/SeasonalRewardPopups.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/stats/RewardsView.h"
#include "economy/stats/TrackedStatRewardController.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>

// The daily gift, the rewards tab, the seasonal bundles and the return gift in the real game against its built-in
// server, on the virtual clock.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// A player past both tutorials at home, with the wallets read and the stand-in ad network filled; gives the
/// profile.
QString StartAtHome(QSize size = {750, 1334})
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true);
    const QString profile = TemporaryFolder();
    Game::Start(Options{.profile = profile}, size);
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 60), "No user states");
    const auto data = UserStateUtil::Data();
    data->CompletedFirstChapterTutorial = true;
    data->CompletedGameTutorial = true;
    Require(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30), "No wallets");
    Require(
        RunUntil(
            [] { return Default::Controller::getInstance() && Default::Controller::getInstance()->IsReadyForPopups(); },
            60),
        "Never at home");
    RunSeconds(1.5); // the home scene's first block
    if (!RunUntil([] { return AdManager::Instance()->AdAvailable(); }, 5))
        AdManager::Instance()->Init();
    Require(RunUntil([] { return AdManager::Instance()->AdAvailable(); }, 30), "No video");
    return profile;
}

qint64 Coins()
{
    return MoneyManager::Instance()->CoinWalletData()->GetAmount();
}

/// The daily gift's popup in front; null when none is.
DailyRewardPopup* DailyPopup()
{
    PopupManager* popups = PopupManager::Instance();
    return popups->CurrentPopupType() == PopupTypes::DailyReward
               ? qobject_cast<DailyRewardPopup*>(popups->CurrentPopup().popup.data())
               : nullptr;
}

/// Runs the gift check as the home screen does, and gives the popup it opened.
DailyRewardPopup* CheckGift()
{
    RewardUtil::DailyRewardController()->AllowAndCheckDailyGiftPopup();
    RunSeconds(0.5);
    return DailyPopup();
}

/// To `hours` past the next midnight of the server clock.
void ToNextDay(double hours = 10)
{
    const DateTime now = ServerTimeUtil::GetServerTime();
    Clock::Shift(now.AddDays(1).Date().AddHours(hours) - now);
}

/// An achievement the player can still climb whose current level pays in one of `currencies`; empty when none does.
QString AchievementPaidIn(const QList<EventCurrencies>& currencies)
{
    const auto data = UserStateUtil::Data();
    for (const auto& [name, info] : StatsManager::Instance()->CurrentTrackedStats()->Infos())
        if (info.Type == TrackedStatType::Achievement && info.Usable && data->TrackedStats.contains(name) &&
            StatsManager::IsTrackedStatValidBasedOnClassic(name) &&
            data->GetTrackedStatData(name, "lastLevelUpgrade") < info.MaxLevel() &&
            currencies.contains(info.Levels.at(int(data->GetTrackedStatData(name, "currentLevel"))).Reward.Currency))
            return name;
    return {};
}

} // namespace

TEST(RewardsGame, TheDailyGiftComesOnceADayDoublesByVideoAndStartsAgainAfterAMissedDay)
{
    StartAtHome();
    Driver driver;
    const auto data = UserStateUtil::Data();

    // Day 1: the first gift, shown by the home screen and claimed by its button.
    ASSERT_TRUE(RunUntil([] { return DailyPopup() != nullptr; }, 10));
    DailyRewardPopup* popup = DailyPopup();
    ASSERT_TRUE(driver.Until("claimDailyReward", 5));
    EXPECT_EQ(data->DailyRewardStreak, 0);
    EXPECT_EQ(popup->StoredRewards(), QList<EventReward>{EventReward(EventCurrencies::Ticket, 50)});
    Shot(driver, "daily-gift-day1");
    // The gift was paid with its claim, before the popup showed it: the tap pays nothing more.
    qint64 coins = Coins();
    ASSERT_TRUE(driver.Tap("claimDailyReward"));
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    EXPECT_FALSE(CheckGift()) << "a second gift on the same day";

    // Day 2: a video doubles the gift the moment it pays, before the doubled amounts are shown.
    ToNextDay();
    coins = Coins();
    popup = CheckGift();
    ASSERT_TRUE(popup);
    EXPECT_EQ(data->DailyRewardStreak, 1);
    EXPECT_EQ(Coins(), coins + 100) << "the gift is paid as its popup opens";
    ASSERT_TRUE(driver.Tap("doubleDailyReward"));
    ASSERT_TRUE(RunUntil([&] { return popup->StoredRewards().first().Amount == 200; }, 20));
    EXPECT_EQ(Coins(), coins + 200) << "the doubling is paid with it";
    EXPECT_FALSE(driver.Find("×2")) << "the doubled amounts show a moment later";
    RunSeconds(1);
    EXPECT_TRUE(driver.Find("×2"));
    Shot(driver, "daily-gift-day2-doubled");
    ASSERT_TRUE(driver.Tap("claimDailyReward"));
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(
        RewardUtil::DailyRewardController()->GetDailyGiftTable().GiftsPerDay.RewardsPerDay[1].Rewards.first().Amount,
        100)
        << "the table keeps its amounts";
    // The rewards tab shows today's gift as it was taken: doubled, and ticked.
    ASSERT_TRUE(driver.Tap("RewardsTab"));
    RunSeconds(1.5);
    {
        const QString tab = driver.Look();
        EXPECT_TRUE(tab.contains(R"("200")")) << tab.toStdString();
        EXPECT_TRUE(driver.Find("×2"));
        QList<DailyRewardDayItem*> days = FindAllBelow<DailyRewardDayItem>(FindNamed(Stage::Root(), "RewardsView"));
        ASSERT_GE(days.size(), 2);
        EXPECT_TRUE(days[1]->TodayState());
        EXPECT_TRUE(FindNamed(days[1], "dayCollected")->isVisible());
        Shot(driver, "rewards-tab-after-a-doubled-gift");
    }
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(1);

    // A missed day starts the streak again; a video closed early pays nothing extra; the popup closed by
    // dismissing every popup still pays the gift once.
    ToNextDay();
    ToNextDay();
    coins = Coins();
    popup = CheckGift();
    ASSERT_TRUE(popup);
    EXPECT_EQ(data->DailyRewardStreak, 0);
    ASSERT_TRUE(driver.Tap("doubleDailyReward"));
    RunSeconds(3);
    ASSERT_TRUE(driver.Tap("ad_close"));
    RunSeconds(2);
    EXPECT_EQ(popup->StoredRewards().first().Amount, 50);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(CheckGift());
}

TEST(RewardsGame, AchievementsAndDailyGoalsAreClaimedOnceOnTheRewardsTab)
{
    StartAtHome();
    Driver driver;
    ASSERT_TRUE(RunUntil([] { return DailyPopup() != nullptr; }, 10));
    ASSERT_TRUE(driver.Until("claimDailyReward", 5));
    ASSERT_TRUE(driver.Tap("claimDailyReward"));
    RunSeconds(1);
    const auto data = UserStateUtil::Data();
    StatsManager* stats = StatsManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return stats->CurrentTrackedStats() != nullptr; }));

    // An achievement paid in a currency, made claimable.
    const QString achievement = AchievementPaidIn({EventCurrencies::Ticket, EventCurrencies::Gem});
    ASSERT_FALSE(achievement.isEmpty());
    const TrackedStatInfo& info = *stats->CurrentTrackedStats()->GetTrackedStatInfo(achievement);
    const int level = int(data->GetTrackedStatData(achievement, "currentLevel"));
    const EventReward reward = info.Levels.at(level).Reward;
    data->SetTrackedStatData(achievement, "currentValue", info.Levels.at(level).Threshold);

    // The gameplay goal, made claimable; its reward goes to the wallets too or to the record.
    const QString goal = stats->GetCurrentTimedGoal(TrackedStatType::TimedGoalGameplay);
    ASSERT_FALSE(goal.isEmpty());
    const int goalLevel = int(data->GetTrackedStatData(goal, "currentLevel"));
    data->SetTrackedStatData(goal, "currentValue", stats->GetTrackedStatInfo(goal)->Levels.at(goalLevel).Threshold);

    int uiUpdates = 0;
    RewardManager::Instance()->RewardUiUpdated.Subscribe(
        RewardManager::Instance(),
        [&](RewardLocation where, QQuickItem*) { uiUpdates += where == RewardLocation::TrackedStatReward; });
    ASSERT_TRUE(driver.Tap("Rewards"));
    ASSERT_TRUE(driver.Until("claim_" + achievement, 5));
    RunSeconds(1);
    Shot(driver, "rewards-tab");

    const qint64 before = reward.Currency == EventCurrencies::Gem ? Gems() : Coins();
    ASSERT_TRUE(driver.Tap("claim_" + achievement));
    driver.Tap("claim_" + achievement); // a second tap during the claim changes nothing
    RunSeconds(2);
    EXPECT_EQ((reward.Currency == EventCurrencies::Gem ? Gems() : Coins()), before + reward.Amount);
    EXPECT_EQ(data->GetTrackedStatData(achievement, "lastLevelUpgrade"), level);
    EXPECT_EQ(data->GetTrackedStatData(achievement, "currentLevel"), level + 1);
    EXPECT_EQ(uiUpdates, 1) << "a grant that opened no popup updates the counters at once";

    ASSERT_TRUE(driver.Until("claim_" + goal, 5));
    QQuickItem* goalRow = driver.Find("claim_" + goal);
    while (goalRow && !qobject_cast<TrackedStatRewardController*>(goalRow))
        goalRow = goalRow->parentItem();
    ASSERT_TRUE(goalRow);
    const QPointer<QQuickItem> sparks = goalRow->property("dailyCompleteParticles").value<QQuickItem*>();
    ASSERT_TRUE(sparks);
    ASSERT_TRUE(driver.Tap("claim_" + goal));
    RunSeconds(0.15);
    EXPECT_GT(sparks ? sparks->opacity() : 0, 0) << "a daily goal done bursts into sparks";
    RunSeconds(3);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    EXPECT_EQ(data->GetTrackedStatData(goal, "lastLevelUpgrade"), goalLevel);
    EXPECT_FALSE(driver.Find("claim_" + goal) && driver.Find("claim_" + goal)->isVisible() &&
                 data->GetTrackedStatData(goal, "currentValue") <
                     stats->GetTrackedStatInfo(goal)->Levels.at(goalLevel).Threshold);
    Shot(driver, "rewards-tab-claimed");

    // A box at the achievement's next level comes after the row's animation, even when the row is gone by then.
    ASSERT_LT(level + 1, info.Levels.size());
    const_cast<TrackedStatInfo&>(info).Levels[level + 1].Reward = EventReward(EventCurrencies::CardPackCommon, 1);
    data->SetTrackedStatData(achievement, "currentValue", info.Levels.at(level + 1).Threshold);
    StatsManager::Instance()->TrackedStatUpdated.Raise();
    ASSERT_TRUE(driver.Until("claim_" + achievement, 5));
    QQuickItem* row = driver.Find("claim_" + achievement);
    while (row && !qobject_cast<TrackedStatRewardController*>(row))
        row = row->parentItem();
    ASSERT_TRUE(row);
    ASSERT_TRUE(driver.Tap("claim_" + achievement));
    RunSeconds(0.2);
    Destroy(row);
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackPopup) << "granted too soon";
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackPopup);
    EXPECT_EQ(data->GetTrackedStatData(achievement, "lastLevelUpgrade"), level + 1);
}

TEST(RewardsGame, TheRewardsTabListsItsAchievementsOnRowsMadeWithItsTemplate)
{
    // The tab is made over a few frames before it slides in; the frame that lists the achievements makes no rows.
    StartAtHome();
    Driver driver;
    ASSERT_TRUE(RunUntil([] { return StatsManager::Instance()->CurrentTrackedStats() != nullptr; }, 10));
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("RewardsTab"));
    RewardsView* view = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            view = FindBelow<RewardsView>(Stage::Root());
            return view && !view->AchievementObjects().isEmpty();
        },
        5));
    RunFrames(1);
    const QList<QPointer<TrackedStatRewardController>> rows = view->AchievementObjects();
    const QList<QQuickItem*> ahead = view->AchievementsMadeAheadRows()->Rows();
    ASSERT_EQ(ahead.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], ahead[i]);
    // Those not needed are gone: the column holds the rows it shows.
    const auto* column = rows.first()->parentItem();
    const QList<TrackedStatRewardController*> shown =
        FindAllBelow<TrackedStatRewardController>(const_cast<QQuickItem*>(column));
    ASSERT_EQ(shown.size(), rows.size());
    // In the order listed.
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(shown[i], rows[i]);
    // And none of the rows it lists is held as made ahead again, as it was when those not needed went.
    RunSeconds(1);
    EXPECT_TRUE(view->AchievementsMadeAhead().isEmpty()) << view->AchievementsMadeAhead().size();
}

TEST(RewardsGame, TheFrameThatMakesTheRewardsTabsTreeMakesFewOfItsAchievementsWhichComeAPieceEach)
{
    // The achievements' rows made ahead are pieces of their own, which the frames after make, so that the frame
    // that makes the tab's tree, with its two daily goals, makes at most the first of them that its share has
    // room for.
    StartAtHome();
    ASSERT_TRUE(RunUntil([] { return StatsManager::Instance()->CurrentTrackedStats() != nullptr; }, 10));
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    const RowsMade made = RowsMadeWithTheView<RewardsView, TrackedStatRewardController>("RewardsTab");
    EXPECT_GE(made.inAll, 12);
    EXPECT_LE(made.withTheView, 2 + made.inAll / 4) << made.inAll;
}

TEST(RewardsGame, AnAchievementClaimedAfterTheSettingsWereReadAgainPaysWhatTheyNowSay)
{
    // The row held on to the definitions it was drawn from, which the settings read again had freed.
    StartAtHome();
    Driver driver;
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    const auto data = UserStateUtil::Data();
    StatsManager* stats = StatsManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return stats->CurrentTrackedStats() != nullptr; }));
    const QString achievement = AchievementPaidIn({EventCurrencies::Gem});
    ASSERT_FALSE(achievement.isEmpty());
    const int level = int(data->GetTrackedStatData(achievement, "currentLevel"));
    data->SetTrackedStatData(achievement, "currentValue",
                             stats->GetTrackedStatInfo(achievement)->Levels.at(level).Threshold);
    ASSERT_TRUE(driver.Tap("Rewards"));
    ASSERT_TRUE(driver.Until("claim_" + achievement, 5));
    RunSeconds(1);

    // The settings come again, and now pay more for this level.
    stats->InitializeWithSettings(nullptr);
    auto& now = const_cast<TrackedStatInfo&>(*stats->CurrentTrackedStats()->GetTrackedStatInfo(achievement));
    now.Levels[level].Reward.Amount += 7;
    const qint64 before = Gems();
    ASSERT_TRUE(driver.Tap("claim_" + achievement));
    RunSeconds(2);
    EXPECT_EQ(Gems(), before + now.Levels[level].Reward.Amount);
    EXPECT_EQ(data->GetTrackedStatData(achievement, "currentLevel"), level + 1);
}

TEST(RewardsGame, ASeasonalBundleAndTheReturnGiftComeOnceInTheirTime)
{
    const QString profile = StartAtHome({750, 1692});
    Driver driver;
    // The daily gift's popup at the taller size.
    ASSERT_TRUE(RunUntil([] { return DailyPopup() != nullptr; }, 10));
    RunSeconds(1);
    Shot(driver, "daily-gift-tall");
    ASSERT_TRUE(driver.Tap("claimDailyReward"));
    RunSeconds(1);
    const auto data = UserStateUtil::Data();
    SeasonalRewardController* seasonal = RewardUtil::SeasonalRewardController();
    const DateTime now = ServerTimeUtil::GetServerTime();
    SeasonalRewardBundle bundle;
    bundle.BundleID = "SpringTest";
    bundle.BundleTitleKey = "seasonal_reward_winter_title";
    bundle.BundleDescKey = "seasonal_reward_winter_desc";
    bundle.Rewards = {EventReward(EventCurrencies::Gem, 15)};
    bundle.AvailableFromDate = std::make_shared<SerializableDateTime>(now.AddDays(1));
    bundle.AvailableToDate = std::make_shared<SerializableDateTime>(now.AddDays(3));
    seasonal->RewardTable().SeasonalRewardBundles = {bundle};

    // Before its window nothing comes; in it, once per visit of the home scene until claimed, then never again.
    seasonal->OnSceneChanged("Default", "Default");
    seasonal->CheckAwardSeasonalBundles();
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    Clock::Shift(TimeSpan::FromDays(1.5));
    seasonal->OnSceneChanged("Default", "Default");
    seasonal->CheckAwardSeasonalBundles();
    RunSeconds(0.5);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::SeasonalRewards);
    Shot(driver, "seasonal-generic");
    ASSERT_TRUE(driver.Tap("claimSeasonalReward"));
    RunSeconds(1);
    EXPECT_TRUE(data->SeasonalBundlesRedeemed.contains("SpringTest"));
    PopupManager::Instance()->DismissAllPopups(); // the chest reveal that grants the gems
    seasonal->OnSceneChanged("Default", "Default");
    seasonal->CheckAwardSeasonalBundles();
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    // The return gift: nothing after 10 days away, 20 gems and a word after 15, once.
    ReturnGiftController* gift = ReturnGiftController::Instance();
    gift->ScheduleReturnGift();
    Clock::Shift(TimeSpan::FromDays(10));
    qint64 gems = Gems();
    gift->CheckGift();
    RunSeconds(0.5);
    EXPECT_EQ(Gems(), gems);
    Clock::Shift(TimeSpan::FromDays(5));
    gift->CheckGift();
    RunSeconds(0.5);
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    Shot(driver, "return-gift");
    EXPECT_LT(data->ReturnGiftDate, ServerTimeUtil::GetServerTime());
    // The grant's own write took the moved date to the server, so a restart cannot pay the gift again.
    RunSeconds(2);
    const QJsonObject onServer = QJsonDocument::fromJson(ServerPrivateRecord(profile).toUtf8()).object();
    EXPECT_EQ(DateTime::Parse(onServer.value("_returnGiftDate").toString()), data->ReturnGiftDate);
    PopupManager::Instance()->DismissAllPopups();
    gift->CheckGift();
    RunSeconds(0.5);
    EXPECT_EQ(Gems(), gems + 20);

    // The other seasonal popups, as they look.
    SeasonalRewardBundle tile;
    tile.BundleTitleKey = "seasonal_reward_xmas_title";
    tile.BundleDescKey = "seasonal_reward_xmas_desc";
    tile.Rewards = {EventReward(EventCurrencies::TileBack, 1, "Reindeer")};
    const struct {
        QString name;
        std::function<void()> show;
    } popups[] = {
        {"seasonal-tile", [&] { SeasonalRewardPopups::ShowXmasSeasonalBundlePopup(tile); }},
        {"seasonal-birthday", [&] { SeasonalRewardPopups::ShowBrennBirthdaySeasonalRewardPopup(tile); }},
        {"birthday-intro", [&] { PopupManager::Instance()->ShowBrennBirthdayIntroPopup(tile); }},
        {"birthday-social", [] { PopupManager::Instance()->ShowBrennBirthdaySocialMediaPopup(); }},
    };
    for (const auto& each : popups) {
        each.show();
        RunSeconds(1);
        Shot(driver, each.name);
        PopupManager::Instance()->DismissAllPopups();
    }

    // The rewards tab at the taller size.
    ASSERT_TRUE(driver.Tap("Rewards"));
    RunSeconds(1);
    Shot(driver, "rewards-tab-tall");
}
