#include "app/Game.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "foundation/ui/images/SpriteBlurrer.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <QImage>

// The home scene of the real game on its built-in server. A returning player's launch is a second run of the game
// on the same profile, in a process of its own.

namespace {

/// Starts the game, accepting the terms of service whenever they are shown as a new player does; true once home.
bool StartGameAndGoHome(const QString& profile, const QStringList& links = {}, QSize size = {375, 667})
{
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile, .links = links}, size);
    AcceptTermsWhenShown();
    const bool home = RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60);
    RunSeconds(1.5); // the home scene's first block, and the link it may open
    return home;
}

} // namespace

TEST(Home, AReturningPlayersLaunchLinkOpensItsSlideOnceAndOthersAreNotRead)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("HomePhase.FirstStart", profile), 0);
    ASSERT_EQ(RunPhase("HomePhase.SettingsLink", profile), 0);
    ASSERT_EQ(RunPhase("HomePhase.LinkWithoutType", profile), 0);
    ASSERT_EQ(RunPhase("HomePhase.LinkWithoutQuery", profile), 0);
}

TEST(HomePhase, FirstStart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Home";
    ASSERT_TRUE(StartGameAndGoHome(qEnvironmentVariable(PhaseProfile)));
    EXPECT_TRUE(Default::Controller::getInstance()->IsReadyForPopups());
    // A new guest goes by the guest's name, not by the account's generated one.
    RunSeconds(3);
    const QByteArray shown = Driver().Look();
    EXPECT_TRUE(shown.contains("\"Guest\"")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("\"auto_")) << shown.toStdString();
}

TEST(HomePhase, SettingsLink)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Home";
    ASSERT_TRUE(StartGameAndGoHome(qEnvironmentVariable(PhaseProfile), {"lettaro://Slide/Settings?x"}));
    RunSeconds(3);
    EXPECT_EQ(SlidesScript::getInstance()->CurrentSlideType(), SlideType::Settings);
    EXPECT_TRUE(SaveDataManager::Instance()->AppLinks()->isEmpty());
    // The link's screen takes the place of the home scene's popups.
    EXPECT_FALSE(Default::Controller::getInstance()->IsReadyForPopups());
}

TEST(HomePhase, LinkWithoutType)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Home";
    ASSERT_TRUE(StartGameAndGoHome(qEnvironmentVariable(PhaseProfile), {"lettaro://Settings?x"}));
    EXPECT_TRUE(SaveDataManager::Instance()->AppLinks()->isEmpty());
    EXPECT_TRUE(Default::Controller::getInstance()->IsReadyForPopups());
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty());
}

TEST(HomePhase, LinkWithoutQuery)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Home";
    ASSERT_TRUE(StartGameAndGoHome(qEnvironmentVariable(PhaseProfile), {"lettaro://Slide/Settings"}));
    EXPECT_TRUE(SaveDataManager::Instance()->AppLinks()->isEmpty());
    EXPECT_TRUE(Default::Controller::getInstance()->IsReadyForPopups());
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty());
}

TEST(Home, TheBackKeyClosesAPopupThenASlideThenGoesHomeThenQuits)
{
    ASSERT_TRUE(StartGameAndGoHome(Profile::Folder()));
    Driver driver;
    ASSERT_TRUE(driver.Tap("Shop"));
    RunSeconds(1);
    ASSERT_NE(driver.Find("Card Stacks"), nullptr);
    SlidesScript& slides = *SlidesScript::getInstance();
    slides.InstantiateAndLoadScreen(Templates::Load("FirstTestSlide"), SlideType::Inventory, false, {}, {}, true);
    RunSeconds(1);
    PopupManager::Instance()->ShowGenericPopup("A word from the game", false);
    RunSeconds(1);

    driver.Back();
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    EXPECT_FALSE(slides.isEmpty());
    driver.Back();
    RunSeconds(1);
    EXPECT_TRUE(slides.isEmpty());
    ASSERT_NE(driver.Find("Card Stacks"), nullptr);
    driver.Back();
    RunSeconds(1);
    EXPECT_EQ(driver.Find("Card Stacks"), nullptr);
    EXPECT_NE(driver.Find("play"), nullptr);
    EXPECT_FALSE(Application::IsQuitting());
    driver.Back();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(driver.IsSound());
}

namespace {

/// Each tab of the home scene, shot at the stage's own size; to $LETTARO_SHOTS when it is set.
void ShootEveryTab(QSize size)
{
    ASSERT_TRUE(StartGameAndGoHome(Profile::Folder(), {}, size));
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS", TemporaryFolder());
    Driver driver;
    RunSeconds(2);
    const QString suffix = QString::number(size.height());
    ASSERT_TRUE(driver.Shot(folder + "/home-" + suffix + ".png"));
    EXPECT_EQ(QImage(folder + "/home-" + suffix + ".png").size(), size);
    for (const QString& tab : {"ShopTab", "TilesTab", "EventsTab", "RewardsTab", "FriendsTab"}) {
        ASSERT_TRUE(driver.Tap(tab)) << tab;
        RunSeconds(1);
        ASSERT_TRUE(driver.Shot(folder + "/" + tab + "-" + suffix + ".png"));
    }
    driver.Tap("HomeTab");
    RunSeconds(1);
    driver.Tap("profilePicture");
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(folder + "/profile-menu-" + suffix + ".png"));
    driver.Tap("closeProfileMenu");
    PopupManager::Instance()->ShowNeedPermissionsForPhotoPopup(false);
    RunSeconds(1);
    ASSERT_TRUE(driver.Shot(folder + "/photo-permissions-" + suffix + ".png"));
    driver.Tap("later");
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    EXPECT_TRUE(driver.IsSound());
}

} // namespace

TEST(Home, EveryTabAtTheShortestHeight)
{
    ShootEveryTab({750, 1334});
}

TEST(Home, EveryTabAtTheTallestHeight)
{
    ShootEveryTab({750, 1692});
}

TEST(Home, BlursEveryChapterPictureForTheLevelTree)
{
    ASSERT_TRUE(StartGameAndGoHome(TemporaryFolder()));
    const auto& chapters = Economy::ProgressionManager::Instance()->ChapterTable()->ProgressionChapters;
    RunFrames(2 * int(chapters.size()) + 2);
    const SpriteBlurrer* blurrer = SpriteBlurrer::Instance();
    ASSERT_TRUE(blurrer);
    for (int i = 0; i < chapters.size(); ++i) {
        const TexturePtr blurred = blurrer->GetCachedSprite(Format("ChapterBG_{0}", i));
        ASSERT_TRUE(blurred) << i;
        // The picture of that chapter, as the table names it.
        EXPECT_EQ(blurred->Image(),
                  (BlurSettings{1, 1.5f, 2}.Apply(Pictures::Render(chapters[i]->BackgroundSprite, blurred->Size()))))
            << i;
    }

    // A standard match past the tutorial wears its chapter's blurred picture.
    QQuickItem* backdrop = TheBackdropOfABotMatch();
    ASSERT_TRUE(backdrop);
    Economy::ProgressionManager* progression = Economy::ProgressionManager::Instance();
    const int chapter =
        progression->GetChapterIndex(progression->GetChapterForLevel(UserStateUtil::Data()->CurrentLevel));
    EXPECT_EQ(backdrop->property("blurred").toUrl(), blurrer->GetCachedSprite(Format("ChapterBG_{0}", chapter))->Url());
    Driver driver;
    Shot(driver, "match-chapter-backdrop");
}

TEST(Home, TheCarouselKeepsTurningWhileHomeIsLeftAlone)
{
    ASSERT_TRUE(StartAtHome());
    ScrollSnapNew* carousel = nullptr;
    for (ScrollSnapNew* each : Stage::Root()->findChildren<ScrollSnapNew*>("bannerCarousel"))
        if (each->isVisible())
            carousel = each;
    ASSERT_TRUE(carousel);
    ASSERT_TRUE(RunUntil([&] { return carousel->Banners().size() >= 2; }, 20));
    const auto centre = [&] { return carousel->GetClosestBannerToCenter().Name; };
    // Once round after its start delay, and then on: a banner every few seconds for as long as home is left alone.
    const qsizetype rounds = 3 * carousel->Banners().size();
    int changes = 0;
    QString shown = centre();
    for (int second = 0; second < 4 * rounds + 10; ++second) {
        RunSeconds(1);
        if (const QString now = centre(); now != shown) {
            ++changes;
            shown = now;
        }
    }
    EXPECT_GE(changes, rounds);
}

TEST(Home, ASidewaysSwipeAcrossTheViewsMovesToTheNeighbouringTab)
{
    ASSERT_TRUE(StartAtHome(false, true));
    RunSeconds(2);
    Driver driver;
    using View = Default::Model::View;
    const auto view = [] { return Default::Model::getInstance().currentView(); };
    ASSERT_EQ(view(), View::home);
    const auto swipe = [&](QPointF from, QPointF by) {
        driver.Drag(from, from + by);
        RunSeconds(1.5);
    };
    // Begun on the Play button, the swipe is the tab's and the button's tap never comes.
    QQuickItem* play = driver.Find("play");
    ASSERT_NE(play, nullptr);
    const double y = ScreenCentre(play).y();
    swipe({600, y}, {-360, 30});
    EXPECT_EQ(view(), View::events);
    EXPECT_EQ(Scenes::ActiveName(), "Default");
    swipe({150, y}, {360, -20});
    EXPECT_EQ(view(), View::home);
    // The banners that home carries drag round under the finger instead.
    if (QQuickItem* carousel = FindNamed(Stage::Root(), "bannerCarousel"); carousel && carousel->isVisible()) {
        swipe(ScreenCentre(carousel), {-300, 0});
        EXPECT_EQ(view(), View::home);
    }
    for (View next : {View::tiles_hub, View::shop, View::shop}) { // the first tab has nothing to its left
        swipe({150, y}, {360, 0});
        EXPECT_EQ(view(), next);
    }
    swipe({375, y}, {60, -400}); // more up than across: a scroll, not a swipe
    EXPECT_EQ(view(), View::shop);
    for (View next : {View::tiles_hub, View::home, View::events, View::rewards, View::friends, View::friends}) {
        swipe({600, y}, {-360, 0});
        EXPECT_EQ(view(), next);
    }
    if (const QByteArray folder = qgetenv("LETTARO_SHOTS"); !folder.isEmpty()) {
        driver.Drag({150, y}, {450, y});
        driver.Wait(0.1); // halfway through the slide to the rewards tab
        driver.Shot(QString::fromLocal8Bit(folder) + "/home-swipe.png");
        RunSeconds(1.5);
    }
    // A tap still reaches what it lands on.
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(1.5);
    EXPECT_EQ(view(), View::home);
}

namespace {

/// Plays on frame by frame until the driver finds Play taking taps with nothing in front of it, closing what home
/// opens on arrival as a player would; fails at every frame in which Play shows as a button that takes taps while a
/// tap on it would only reach the screen's blocker.
bool UntilPlayTakesTaps(Driver& driver, double seconds)
{
    QString fault;
    const bool found = RunUntil(
        [&] {
            QQuickItem* play = FindNamed(Stage::Root(), "play");
            const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
            if (play && play->isVisible() && play->isEnabled() && blockers && blockers->Covers(play) &&
                !TutorialManager::IsGuidanceRunning() && fault.isEmpty())
                fault = "Play looks ready to take a tap that the screen's blocker takes";
            if (PopupManager::Instance()->HasPopup()) {
                PopupManager::Instance()->DismissPopup();
                return false;
            }
            return driver.Find("play") != nullptr;
        },
        seconds);
    EXPECT_EQ(fault, "");
    return found;
}

bool InAMatch()
{
    return Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain";
}

} // namespace

TEST(Home, PlayTappedAsSoonAsHomeShowsItStartsAMatch)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Driver driver;
    ASSERT_TRUE(UntilPlayTakesTaps(driver, 60)) << driver.Look().toStdString();
    ASSERT_TRUE(driver.Tap("play"));
    EXPECT_TRUE(RunUntil(&InAMatch, 10)) << driver.Look().toStdString();
}

TEST(Home, PlayTappedAsSoonAsTheLastMatchsRewardsArePaidStartsAMatch)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    // Home after a match: the screen is held while its experience fills the bar.
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<Global::EventReward>{{Global::EventCurrencies::XP, 5}});
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
    RunFrames(40);
    ASSERT_TRUE(ScreenBlockerManager::getInstance()->IsBlocking());
    const QQuickItem* play = FindNamed(Stage::Root(), "play");
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->isEnabled());
    RunSeconds(0.5);
    EXPECT_LT(play->opacity(), 1) << "Play shows that it cannot be tapped yet";
    ASSERT_TRUE(UntilPlayTakesTaps(driver, 30)) << driver.Look().toStdString();
    ASSERT_TRUE(driver.Tap("play"));
    EXPECT_TRUE(RunUntil(&InAMatch, 10)) << driver.Look().toStdString();
}
