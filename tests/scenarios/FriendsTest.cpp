#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/social/FriendMethods.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "platform/Network.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/TwoPlayers.h"
#include "server/EmbeddedServer.h"
#include "shell/model/Model.h"
#include "social/friends/AddFriendsPopup.h"
#include "social/friends/FriendTileHolder.h"
#include "social/friends/FriendsListController.h"
#include "social/friends/JustForYouTiles.h"
#include "social/friends/RivalryBadgePopup.h"

#include <QProcess>

#include <optional>

// Two players on one server, each a process of its own: the first is seen online; the second finds them by name and
// tag, follows them, sees them online on the friends tab and has them suggested first as a past opponent.

namespace {

CorePlayerData& Me()
{
    return *Corvane::Instance()->Get<UserMethods>()->CorePlayerData().GetOrCreateNew();
}

QStringList Notes()
{
    return ReadNote("seen");
}

QString Shots()
{
    return qEnvironmentVariable("LETTARO_SHOTS", TemporaryFolder());
}

/// The tiles that a list of the friends tab shows.
template <class Holder>
int RowCount()
{
    QQuickItem* scene = Scenes::Active();
    Holder* holder = scene ? scene->findChild<Holder*>() : nullptr;
    int shown = 0;
    for (const auto& [key, tile] : holder ? holder->SpawnedTiles() : BaseTileHolder::TileMap())
        shown += tile && tile->isVisible() ? 1 : 0;
    return shown;
}

} // namespace

TEST(Friends, APlayerFoundByNameIsFollowedShownOnlineAndSuggestedFirst)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    ASSERT_EQ(RunPlayerPhase("FriendsPhase.BeSeen", TemporaryFolder(), config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("FriendsPhase.FindAndFollow", TemporaryFolder(), config, notes), 0);
}

TEST(FriendsPhase, BeSeen)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of Friends";
    ASSERT_TRUE(StartPlayable());
    const CorePlayerData& me = Me();
    ASSERT_GT(me._userId, 0);
    WriteNote("seen", QString::number(me._userId) + "\n" + me._username + "\n" + me._usernameForTag + "\n" +
                          me._usernameDigitTag);
}

TEST(FriendsPhase, FindAndFollow)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of Friends";
    const QStringList seen = Notes();
    const qint64 otherId = seen.value(0).toLongLong();
    const QString otherName = seen.value(1);
    ASSERT_GT(otherId, 0);
    ASSERT_TRUE(StartPlayable());

    // A past opponent is suggested before any follow.
    UserVersusInfo past;
    past.UserID = otherId;
    past.YourWins = 2;
    past.TheirWins = 1;
    auto versus = SaveDataManager::Instance()->VersusInfo();
    versus->insert(seen.value(2) + "#" + seen.value(3), past);
    SaveDataManager::Instance()->SaveUserVersusInfos(versus);
    auto* friends = Global::FriendsListController::Instance();
    friends->GetFriendsList();
    ASSERT_TRUE(RunUntil([&] { return friends->ReceivedFriendsList(); }, 20));

    Driver driver;
    ASSERT_TRUE(driver.Tap("FriendsTab"));
    RunSeconds(2);
    EXPECT_EQ(RowCount<Global::FriendsSuggestionTileHolder>(), 1) << "the past opponent is suggested";
    EXPECT_EQ(RowCount<Global::FriendTileHolder>(), 0);
    ASSERT_TRUE(driver.Shot(Shots() + "/friends-suggestion.png"));

    // Search in another letter case, with the tag.
    ASSERT_TRUE(driver.Tap("addFriend"));
    RunSeconds(1);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::AddFriend);
    ASSERT_TRUE(driver.Shot(Shots() + "/add-friend-empty.png"));
    ASSERT_TRUE(driver.Tap("searchName"));
    driver.Type(seen.value(2).toUpper());
    ASSERT_TRUE(driver.Tap("searchTag"));
    driver.Type(seen.value(3));
    RunFrames(2);
    ASSERT_TRUE(driver.Tap("searchFriend"));
    QQuickItem* found = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            found = driver.Find("followFound");
            return found && found->isVisible();
        },
        20));
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(Shots() + "/add-friend-found.png"));

    // Success is reported only once the server has the follow.
    ASSERT_TRUE(driver.Tap("followFound"));
    ASSERT_TRUE(RunUntil([&] { return friends->FriendUserIds().contains(otherId); }, 20));
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::NewFriendAddedPopup; }, 10));
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(Shots() + "/new-friend.png"));
    ASSERT_TRUE(driver.Tap("newFriendLater"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    // The friend's row, with the head-to-head wins and the online dot; the suggestion has gone.
    ASSERT_TRUE(RunUntil([] { return RowCount<Global::FriendTileHolder>() == 1; }, 10));
    EXPECT_TRUE(RunUntil([&] { return friends->GetOnlineStatus(otherId, true); }, 10)) << "the other player is online";
    RunSeconds(1);
    EXPECT_EQ(RowCount<Global::FriendsSuggestionTileHolder>(), 0);
    ASSERT_TRUE(driver.Shot(Shots() + "/friends-tab.png"));

    // A suggested opponent of like strength, with the reason and the opponent's value.
    RegularStatsBundle bundle;
    RegularStats mine;
    mine.AverageGameScore.Value = 120;
    bundle.RegularStats = {mine};
    bundle.RegularStatsOverTime = {mine};
    CorvaneApi::UserWithStatEntries online;
    online.User = std::make_shared<User>();
    online.User->userId = otherId;
    online.User->username = otherName;
    online.User->userNameForTag = seen.value(2);
    online.User->userNameDigitTag = seen.value(3);
    CorvaneApi::StatisticEntry average;
    average.Name = CorvaneApi::StatisticName::Of("averagegamescore", QString());
    average.Value = 131;
    online.StatisticEntries = {average};
    JustForYouController::Instance()->InitializeRegularStats(bundle);
    JustForYouController::Instance()->FindUsersResponse({online});
    ASSERT_TRUE(RunUntil([] { return RowCount<Global::JustForYouTileHolder>() == 1; }, 5));
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(Shots() + "/friends-jfy.png"));
    // The same suggestion as a banner of the home carousel.
    auto* banner = Templates::Create<JFYBanner>("JFY", Stage::At(Layer::Popups));
    ASSERT_NE(banner, nullptr);
    banner->Init(JustForYouController::Instance()->JustForYouItems().first(), true);
    RunFrames(2);
    EXPECT_EQ(banner->AnalyticsName(), JustForYouController::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE);
    EXPECT_TRUE(driver.Find("jfyBannerStart") != nullptr);
    ASSERT_TRUE(driver.Shot(Shots() + "/jfy-banner.png"));
    Destroy(banner);
    RunFrames(2);
    ShowJFYSnoozePopup();
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(Shots() + "/jfy-snooze.png"));
    ASSERT_TRUE(driver.Tap("jfySnooze"));
    RunFrames(2);
    EXPECT_FALSE(UserStateUtil::Data()->Preferences->ReceiveJFYChallenges) << "snoozed for a day";
    EXPECT_TRUE(UserStateUtil::Data()->JustForYouSnoozeEnd);

    // Searching for the friend again, or for oneself, finds nobody and puts a fresh popup in place.
    ASSERT_TRUE(driver.Tap("addFriend"));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("searchName"));
    driver.Type(Me()._usernameForTag.toLower());
    ASSERT_TRUE(driver.Tap("searchTag"));
    driver.Type(Me()._usernameDigitTag);
    RunFrames(2);
    ASSERT_TRUE(driver.Tap("searchFriend"));
    RunSeconds(2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupQueued(PopupTypes::AddFriend));
    DismissPopups();

    // Offline, a search closes its popup and leaves the offline note in front of a fresh one.
    ASSERT_TRUE(driver.Tap("addFriend"));
    RunSeconds(1);
    Network::SetOffline(true);
    ASSERT_TRUE(driver.Tap("searchFriend"));
    RunFrames(2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupQueued(PopupTypes::AddFriend));
    Network::SetOffline(false);
    PopupManager::Instance()->DismissPopup();
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::AddFriend);
    DismissPopups();

    // A follow that the server refuses, here of oneself, is a failure: no new friend, no success reported first.
    std::optional<bool> followed;
    friends->SendFavouriteRequest(Me()._username, "Search", false, [&](bool success) { followed = success; });
    ASSERT_TRUE(RunUntil([&] { return followed.has_value(); }, 20));
    EXPECT_FALSE(*followed);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupQueued(PopupTypes::NewFriendAddedPopup));
    DismissPopups();

    // A rivalry badge that rose: the fanfare of its level, and the back key closes it at once.
    EXPECT_EQ(RivalryBadgePopup::MusicTag(1), "RivalryBadgeMusicLevel0");
    EXPECT_EQ(RivalryBadgePopup::MusicTag(9), "RivalryBadgeMusicLevel5");
    RivalryBadgePopup::Show(
        StatsManager::Instance()->GetRivalryBadges().GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, 5),
        "<b>Maya</b>");
    RunSeconds(1.5);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::RivalryBadge);
    ASSERT_TRUE(driver.Shot(Shots() + "/rivalry-badge.png"));
    driver.Back();
    RunFrames(2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    // An old two-way request still pending is ended and turned into a follow, silently; each such request is ended
    // once a run, so a second one to the same player stays pending instead of being ended again and again.
    bool removed = false;
    friends->RemoveFriend(otherId, otherName, [&](bool success) { removed = success; });
    ASSERT_TRUE(RunUntil([&] { return removed && !friends->FriendUserIds().contains(otherId); }, 20));
    FriendMethods* methods = Corvane::Instance()->Get<FriendMethods>();
    Await(methods->SendFriendRequest(otherId));
    friends->GetFriendsList();
    ASSERT_TRUE(RunUntil([&] { return friends->FriendUserIds().contains(otherId); }, 20));
    EXPECT_TRUE(friends->WasTerminationTried(otherId));
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None) << "the conversion is silent";
    removed = false;
    friends->RemoveFriend(otherId, otherName, [&](bool success) { removed = success; });
    ASSERT_TRUE(RunUntil([&] { return removed; }, 20));
    Await(methods->SendFriendRequest(otherId));
    Await(friends->GetFriendsList());
    RunSeconds(2);
    EXPECT_TRUE(friends->FriendList().HasPendingFriendRequestsSent());
}
