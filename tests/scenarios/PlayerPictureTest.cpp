#include "backend/CorePlayerData.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "drive/Road.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "foundation/ui/neighbours/ServerClock.h"
#include "match/results/OutroScreenBase.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "scenarios/AtHome.h"
#include "social/avatar/Avatar.h"
#include "social/upload/ImageUploader.h"
#include "support/Taps.h"

#include <QDir>

// The player's own picture, made at the first start from a premade avatar and kept by the server, is the same at
// home, in a match and on its result: in the first run, after a restart, when the picture cache has let go of it a
// week later, and on another device of the account.

namespace {

CorePlayerData& Me()
{
    return *Corvane::Instance()->Get<UserMethods>()->CorePlayerData().GetOrCreateNew();
}

/// Whether a widget of the player's own picture below `root` shows a picture, rather than the letter.
bool ShowsOwnPicture(QQuickItem* root)
{
    for (Avatar* avatar : FindAllBelow<Avatar>(root))
        if (avatar->IsMine() && avatar->isVisible()) {
            auto* picture = avatar->property("avatarImage").value<QQuickItem*>();
            auto* letter = avatar->property("avatarLetterObj").value<QQuickItem*>();
            return picture && picture->isVisible() && !letter->isVisible();
        }
    return false;
}

/// Home, a match played to its end, and the result: the player's picture is there in each, shot as it is.
void ThePictureIsEverywhere(const QString& when)
{
    Driver driver;
    EXPECT_TRUE(RunUntil([] { return ShowsOwnPicture(Stage::At(Layer::Scene)); }, 10)) << "at home " << when;
    Shot(driver, "picture-home-" + when);
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    EXPECT_TRUE(RunUntil([] { return ShowsOwnPicture(Stage::At(Layer::Scene)); }, 10)) << "in the match " << when;
    Shot(driver, "picture-match-" + when);
    int played = 0;
    driver.Autoplay(99, played); // to the end of the match
    ASSERT_TRUE(RunUntil([] { return !FindAllBelow<OutroScreenBase>(Stage::Root()).isEmpty(); }, 60));
    RunSeconds(4);
    OutroScreenBase* result = FindAllBelow<OutroScreenBase>(Stage::Root()).first();
    EXPECT_TRUE(RunUntil([&] { return ShowsOwnPicture(result); }, 10)) << "on the result " << when;
    Shot(driver, "picture-result-" + when);
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
}

/// Today's file of a picture in the cache, as the disk has it.
bool TodaysPictureOnDisk()
{
    const QString today = "*+" + RemoteImageCache::DayKey(ServerClock::Now()) + ".png";
    return !QDir(RemoteImageCache::Folder()).entryList({today}, QDir::Files).isEmpty();
}

/// Starts the phase's profile for the first time, at home, and waits until the server keeps the guest's picture.
bool FirstStartKeepsThePicture()
{
    return StartAtHome(qEnvironmentVariable(PhaseProfile), true, true) &&
           RunUntil([] { return !Me()._applicationAvatarUrl.isEmpty(); }, 20);
}

} // namespace

TEST(PlayerPicture, IsTheSameAtHomeInAMatchAndOnTheResultAfterARestartAndAWeekLater)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("PlayerPicturePhase.FirstRun", profile), 0);
    ASSERT_EQ(RunPhase("PlayerPicturePhase.Restart", profile), 0);
    ASSERT_EQ(RunPhase("PlayerPicturePhase.AWeekLater", profile), 0);
}

TEST(PlayerPicturePhase, FirstRun)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PlayerPicture";
    ASSERT_TRUE(FirstStartKeepsThePicture());
    ThePictureIsEverywhere("first");
}

TEST(PlayerPicturePhase, Restart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PlayerPicture";
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile), true, true));
    ThePictureIsEverywhere("restart");
}

TEST(PlayerPicturePhase, AWeekLater)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PlayerPicture";
    Clock::Shift(TimeSpan::FromDays(8));
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile), true, true));
    ThePictureIsEverywhere("week");
}

// The cache keeps a picture for a day, so the first start of the next day fetches the player's own again. The frame
// in which it arrives hands its file to the writer rather than waiting for the disk, and it is on disk soon after.
TEST(PlayerPicture, FetchedAgainTheNextDayWithoutAFrameWaitingForTheDisk)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("PlayerPicturePhase.Kept", profile), 0);
    ASSERT_EQ(RunPhase("PlayerPicturePhase.TheNextDay", profile), 0);
}

TEST(PlayerPicturePhase, Kept)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PlayerPicture";
    ASSERT_TRUE(FirstStartKeepsThePicture());
    EXPECT_TRUE(RunUntil([] { return ShowsOwnPicture(Stage::At(Layer::Scene)); }, 10));
}

TEST(PlayerPicturePhase, TheNextDay)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PlayerPicture";
    Clock::Shift(TimeSpan::FromDays(1));
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, {750, 1334});
    QString address;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const auto local = LocalProfileManager::GetLocalDisplayUser())
                address = local->imageURL;
            return RemoteImageCache::Instance() && !address.isEmpty();
        },
        20));
    ASSERT_FALSE(TodaysPictureOnDisk());
    bool arrived = false, onDiskInItsFrame = false;
    RemoteImageCache::Instance()->GetImage(address, [&](const TexturePtr& texture) {
        arrived = texture != nullptr;
        onDiskInItsFrame = TodaysPictureOnDisk();
    });
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 20)) << "the picture was fetched";
    EXPECT_FALSE(onDiskInItsFrame) << "the frame in which the picture arrived waited for its file to be written";
    RunSeconds(0.5);
    EXPECT_TRUE(TodaysPictureOnDisk());
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    EXPECT_TRUE(RunUntil([] { return ShowsOwnPicture(Stage::At(Layer::Scene)); }, 10));
}
