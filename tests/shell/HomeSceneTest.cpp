#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/progression/LevelTreeSlide.h"
#include "engine/core/Application.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultController.h"
#include "shell/home/MainCanvasScript.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/home/header/Badge.h"
#include "shell/home/header/HeaderContainerScript.h"
#include "shell/home/header/PlayButtonAnimController.h"
#include "shell/home/header/TransformRotator.h"
#include "shell/home/views/HomeViewBlast.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/settings/SettingsSlide.h"
#include "shell/slides/SlidesScript.h"
#include "support/Testing.h"

namespace {

using Default::Model;

/// The home scene on a backend that never logs in: the player's records are the device's defaults.
struct Home {
    BackendServer server;

    explicit Home(QSize size = {375, 667}, const QString& scene = "Default", bool blast = true)
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        Global::Model::getInstance().blastSettings.IsBlast = blast;
        Stage::Open(size);
        Templates::Create("ScreenBlockers", Stage::At(Layer::Blockers));
        Scenes::Load(scene);
        RunSeconds(1.2); // past the home scene's first block
    }
    Default::Controller& Controller() { return *Default::Controller::getInstance(); }
    ViewContainerScript& Views() { return *ViewContainerScript::getInstance(); }
    /// The player's stored record at that level.
    static void SetLevel(int level, bool firstChapterDone = false)
    {
        MvPrivateUserStateData record;
        record.CurrentLevel = level;
        record.CompletedFirstChapterTutorial = firstChapterDone;
        UserStateUtil::PersistedData()->Set(record);
    }
    QString OnScreen() { return Views().CurrentScreen() ? Views().CurrentScreen()->objectName() : QString(); }
    void Settle() { RunSeconds(1); }
};

} // namespace

TEST(HomeScene, StartsOnTheHomePageAndSlidesEachViewInFromTheSideOfItsTemplate)
{
    Home home;
    EXPECT_EQ(Model::getInstance().currentView(), Model::View::home);
    ASSERT_TRUE(qobject_cast<HomeViewBlast*>(home.Views().CurrentScreen()));
    QList<Model::View> clicked;
    home.Controller().OnTabClicked.Subscribe(Owner::Process(), [&](Model::View view) { clicked.append(view); });
    // The widgets hear of the clicks through the home tabs.
    QList<int> heard;
    Services::Get<HomeTabs>().OnTabClicked.Subscribe(Owner::Process(), [&](int view) { heard.append(view); });

    // The shop's template comes before the home page's: it comes in from the left, the home page leaves right.
    Driver driver;
    // Each view is made over a few frames before it slides in.
    ASSERT_TRUE(driver.Tap("ShopTab"));
    ASSERT_TRUE(RunUntil([&] { return home.OnScreen() == "ShopView"; }, 1));
    RunFrames(1);
    EXPECT_LT(home.Views().CurrentScreen()->x(), 0);
    // A tap during the slide is ignored.
    home.Controller().TabClicked(Model::View::friends);
    EXPECT_EQ(Model::getInstance().currentView(), Model::View::shop);
    home.Settle();
    EXPECT_EQ(home.Views().CurrentScreen()->x(), 0);
    EXPECT_EQ(home.Views().childItems().size(), 1);

    // Friends stand after the shop: they come in from the right.
    driver.Tap("FriendsTab");
    ASSERT_TRUE(RunUntil([&] { return home.OnScreen() == "FriendsView"; }, 1));
    RunFrames(1);
    EXPECT_GT(home.Views().CurrentScreen()->x(), 0);
    home.Settle();
    EXPECT_EQ(home.OnScreen(), "FriendsView");

    // The tab of the view on screen makes nothing new.
    const QPointer<QQuickItem> friendsView = home.Views().CurrentScreen();
    driver.Tap("FriendsTab");
    home.Settle();
    EXPECT_EQ(home.Views().CurrentScreen(), friendsView.data());
    EXPECT_EQ(clicked, (QList<Model::View>{Model::View::shop, Model::View::friends, Model::View::friends}));
    EXPECT_EQ(heard, (QList<int>{5, 4, 4}));
    EXPECT_TRUE(driver.IsSound());
}

TEST(HomeScene, AViewIsMadeOverFramesOfItsOwnAfterTheTabsPress)
{
    Home home;
    Driver driver;
    const QPointer<QQuickItem> page = home.Views().CurrentScreen();
    // The press is handled between two frames and counts in the next, which the driver runs: the view's making
    // starts in the frame after that one and takes its full share of frames, so that no frame holds the press's
    // work with a share of the view, nor two shares.
    ASSERT_TRUE(driver.Tap("RewardsTab"));
    RunFrames(Templates::Incubation::VirtualFrames);
    EXPECT_EQ(home.Views().CurrentScreen(), page.data());
    RunFrames(1);
    EXPECT_EQ(home.OnScreen(), "RewardsView");
}

TEST(HomeScene, ALockedOrMissingViewChangesNothing)
{
    Home home;
    int clicks = 0;
    home.Controller().OnTabClicked.Subscribe(Owner::Process(), [&] { ++clicks; });
    home.Views().LockView();
    home.Controller().TabClicked(Model::View::shop);
    home.Settle();
    EXPECT_EQ(Model::getInstance().currentView(), Model::View::home);
    EXPECT_EQ(clicks, 0);
    home.Views().UnlockView();

    // The daily challenge has no tab view of its own.
    CapturedLog log;
    const QPointer<QQuickItem> page = home.Views().CurrentScreen();
    home.Controller().TabClicked(Model::View::daily);
    home.Settle();
    EXPECT_TRUE(log.Contains("ChangeView: ViewType=daily, screenIndex=-1, _viewSources.Length=6")) << log.Text();
    EXPECT_EQ(home.Views().CurrentScreen(), page.data());
}

TEST(HomeScene, AfterALevelUpTheScreenIsFreedAgainAtEveryLevel)
{
    Home home;
    ScreenBlockerManager& blockers = *ScreenBlockerManager::getInstance();
    PopupManager& popups = *PopupManager::Instance();

    // At level 1 the first-chapter tutorial may not start at all (it is done): the screen must not stay blocked.
    home.SetLevel(1, true);
    popups.OnPopupDismissed.Raise(PopupTypes::LevelUp_Blast);
    RunFrames(1);
    EXPECT_TRUE(blockers.IsBlocking());
    RunSeconds(3.2);
    EXPECT_FALSE(blockers.IsBlocking());

    // Reaching a new chapter opens the level tree about four seconds after the popup closed, and reveals it.
    home.SetLevel(10);
    popups.OnPopupDismissed.Raise(PopupTypes::LevelUp_Blast);
    RunSeconds(3.8);
    SlidesScript* slides = SlidesScript::getInstance();
    EXPECT_NE(slides->CurrentSlideType(), SlideType::LevelTree);
    RunSeconds(0.4);
    EXPECT_EQ(slides->CurrentSlideType(), SlideType::LevelTree);
    ASSERT_TRUE(Economy::LevelTreeSlide::Instance());
    EXPECT_TRUE(Economy::LevelTreeSlide::Instance()->RevealSequencePlaying());
    EXPECT_FALSE(blockers.IsBlocking());
}

TEST(HomeScene, TheBackKeyReturnsToTheHomeTabAndQuitsFromIt)
{
    Home home;
    Driver driver;
    driver.Tap("EventsTab");
    home.Settle();
    driver.Back();
    home.Settle();
    EXPECT_EQ(home.OnScreen(), "");
    EXPECT_EQ(Model::getInstance().currentView(), Model::View::home);
    EXPECT_FALSE(Application::IsQuitting());
    driver.Back();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(HomeScene, ABadgeShowsItsCountAndHidesAtNothing)
{
    Home home;
    auto& levels = Global::Model::getInstance().badgeAlertLevels();
    Badge* badge = nullptr;
    for (Badge* each : Stage::Root()->findChildren<Badge*>())
        if (each->View == BadgeType::Events && each->isVisible())
            badge = each;
    ASSERT_NE(badge, nullptr);
    QQuickItem* dot = badge->childItems().value(0);
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isVisible());
    levels[BadgeType::Events] = 3;
    badge->BadgeAlertsRefreshed();
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->childItems().value(0)->property("text").toString(), "3");
    levels[BadgeType::Events] = 0;
    badge->BadgeAlertsRefreshed();
    EXPECT_FALSE(dot->isVisible());
}

TEST(HomeScene, ThePlayButtonWigglesWhenNothingIsOnTopOfIt)
{
    Home home;
    auto* anim = Stage::Root()->findChild<PlayButtonAnimController*>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->Waiting());
    PopupManager::Instance()->ShowGenericPopup("Hello", false);
    RunFrames(1);
    EXPECT_FALSE(anim->Waiting());
    PopupManager::Instance()->DismissPopup();
    RunFrames(1);
    EXPECT_TRUE(anim->Waiting());

    // Left alone it goes on asking, every five seconds at the first level, for as long as nothing covers it.
    QQuickItem* play = FindNamed(Stage::Root(), "play");
    ASSERT_NE(play, nullptr);
    // A wiggle lasts under a second and may pass upright on its way, so one counts after a second at rest.
    int wiggles = 0, stillFrames = 60;
    for (int frame = 0; frame < 60 * 31; ++frame) {
        RunFrames(1);
        const bool moving = play->rotation() != 0;
        wiggles += moving && stillFrames >= 60;
        stillFrames = moving ? 0 : stillFrames + 1;
    }
    EXPECT_EQ(wiggles, 6);
    EXPECT_TRUE(anim->Waiting());
}

TEST(HomeHeader, ItsGearIsTheSettingsButtonAndOpensTheSettings)
{
    Home home;
    auto* header = Stage::Root()->findChild<HeaderContainerScript*>();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(FindBelow<SettingsButton>(header), nullptr);
    Driver driver;
    ASSERT_TRUE(driver.Tap("settings"));
    EXPECT_TRUE(RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::Settings; }, 5));
}

TEST(HomeHeader, TheCardSparkleIsArmedOnlyWithoutASlideAndPlaysOnce)
{
    Home home;
    auto* header = Stage::Root()->findChild<HeaderContainerScript*>();
    ASSERT_NE(header, nullptr);
    QQuickItem* sparkle = header->property("shardParticles").value<QQuickItem*>();
    ASSERT_NE(sparkle, nullptr);
    header->ShardsAwarded();
    header->RewardUiUpdated();
    EXPECT_TRUE(sparkle->property("running").toBool());
    RunSeconds(1.5);
    EXPECT_FALSE(sparkle->property("running").toBool());
    header->RewardUiUpdated(); // disarmed: a new award is needed
    EXPECT_FALSE(sparkle->property("running").toBool());

    SlidesScript::getInstance()->InstantiateAndLoadScreen(Templates::Load("FirstTestSlide"), SlideType::Inventory,
                                                          false, {}, {}, true);
    header->ShardsAwarded();
    EXPECT_FALSE(header->CanTriggerShardParticles());
}

TEST(TransformRotator, AFlickSettlesBackInStepsOfTen)
{
    struct Case {
        double from;
        double settled;
        int frames;
    };
    for (const Case& each : {Case{-200, 30, 23}, Case{-195, 35, 23}, Case{100, 30, 7}, Case{-900, 30, 88}}) {
        double velocity = each.from;
        int frames = 0;
        for (double previous = 1e9; velocity != previous; ++frames)
            previous = std::exchange(velocity, TransformRotator::SettleVelocity(velocity, 35, -850, 850));
        EXPECT_EQ(velocity, each.settled) << each.from;
        EXPECT_EQ(frames - 1, each.frames) << each.from;
    }
}

TEST(TransformRotator, TheTabBarTileKeepsTurningByItself)
{
    Home home;
    TransformRotator* rotator = nullptr;
    for (TransformRotator* each : Stage::Root()->findChildren<TransformRotator*>())
        if (each->IsActive())
            rotator = each;
    ASSERT_NE(rotator, nullptr);
    QQuickItem* tile = rotator->property("target").value<QQuickItem*>();
    ASSERT_NE(tile, nullptr);
    // At 35 degrees a second, turn after turn, however long home is left alone.
    for (int minute = 0; minute < 2; ++minute) {
        const double before = tile->property("yRotation").toDouble();
        RunSeconds(60);
        EXPECT_NEAR(tile->property("yRotation").toDouble() - before, 35 * 60, 1) << minute;
    }
}

TEST(HomeScene, TheClassicHomePageExplainsAnEmptyListAndTheBackKeyStaysOnIt)
{
    Home home({375, 667}, "ClassicHomeTest", false);
    Driver driver;
    ASSERT_NE(driver.Find("No matches yet. Tap Play to start your first one!"), nullptr);
    home.Controller().TabClicked(Model::View::shop);
    home.Settle();
    driver.Back();
    home.Settle();
    EXPECT_EQ(home.OnScreen(), "HomePageClassic");
    driver.Back();
    home.Settle();
    EXPECT_EQ(home.OnScreen(), "HomePageClassic");
    EXPECT_FALSE(Application::IsQuitting());
}

TEST(HomeScene, WithoutTheNewLayoutTheClassicHeaderAndBarAreUsed)
{
    Home home({375, 667}, "Default", false);
    Default::MainCanvasScript& canvas = *Default::MainCanvasScript::Existing();
    TabsScript* bar = canvas.ActiveTabsBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->GetViewsOrder().contains(Model::View::tiles_hub));
    EXPECT_EQ(Services::Get<HomeTabs>().GetViewsOrder(), (QList<int>{5, 3, 1, 6, 4}));
}

TEST(HomeScene, StaleMatchReportsAreDeletedAndStandAloneOnesKept)
{
    Home home;
    const auto reports = Global::Model::getInstance().activeMatchReports();
    const auto report = [](int version, MatchType type) {
        auto made = std::make_shared<MatchReport>();
        made->Version = version;
        made->MatchType = type;
        return made;
    };
    reports->insert("older", report(23, MatchType::standAloneOnline));
    reports->insert("endedEvent", report(24, MatchType::eventOnline));
    reports->insert("offline", report(24, MatchType::standAloneOffline));
    reports->insert("online", report(25, MatchType::standAloneOnline));
    home.Controller().CheckMatchReports();
    EXPECT_EQ(reports->keys(), (QStringList{"offline", "online"}));
    EXPECT_FALSE(home.Controller().InitializedIntoMatch());
}

TEST(ProfileHeader, ThePictureOpensAndClosesItsMenuAndRemovingNoPictureSendsNothing)
{
    Home home;
    Driver driver;
    ASSERT_EQ(driver.Find("Change picture"), nullptr);
    driver.Tap("profilePicture");
    ASSERT_NE(driver.Find("Change picture"), nullptr);
    driver.Tap("deleteAvatar");
    EXPECT_NE(driver.Find("Change picture"), nullptr);
    EXPECT_TRUE(home.server.PostsTo("user/updateUser").isEmpty());
    driver.Tap("profilePicture");
    EXPECT_EQ(driver.Find("Change picture"), nullptr);
}

TEST(HomeScene, BackFromAMatchOfAnEventThatEndedMeanwhileHomeGoesOnAsAfterAnyMatch)
{
    // The event has no screen to go back to, so nothing would ever run what waits for its screen to close.
    auto report = std::make_shared<MatchReport>();
    report->MatchType = MatchType::eventOffline;
    report->AnalyticsGameStartLocation = StartLocation::EventScreen;
    Global::Model::getInstance().setCurrentMatchReport(report);
    Global::Model::getInstance().setCurrentEventConfig(std::make_shared<ShowdownEventConfiguration>());
    SaveDataManager::Instance()->SaveLastMatchRewards(QList{Global::EventReward(Global::EventCurrencies::XP, 5)});
    Home home;
    home.Settle();
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty());
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    EXPECT_TRUE(!pending || pending->isEmpty()) << "the match's rewards are paid";
}
