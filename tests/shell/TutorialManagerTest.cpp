#include "shell/tutorial/TutorialManager.h"
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/core/Application.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/Testing.h"

#include <QRegularExpression>

namespace {

using Meta = TutorialConditions::Meta;

/// A backend that never logs in, so the player's record is the one stored here, and a scene with the guidance.
struct Fixture {
    BackendServer server;

    explicit Fixture(const QString& scene, MvPrivateUserStateData record = {})
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        Global::Model::getInstance().blastSettings.IsBlast = true;
        for (const HandyHintSettings& hint : Economy::ProgressionManager::Instance()->Settings()->HandyHintSettingsList)
            record.HandyHints.insert(hint.HintName, {{"currentValue", 0}, {"currentLevel", 0}});
        UserStateUtil::PersistedData()->Set(record);
        Stage::Open(QSize(750, 1334));
        // As the game makes them: for the whole run, whatever scene comes.
        Templates::Create("ScreenBlockers", Stage::At(Layer::Blockers));
        Templates::Create("NpcGuide", Stage::At(Layer::Guidance));
        Scenes::Load(scene);
        RunSeconds(1.2);
    }
    TutorialManager& Manager() { return *TutorialManager::Instance(); }
    ScreenBlockerManager& Blockers() { return *ScreenBlockerManager::getInstance(); }
    NpcChatItem& Bubble(NpcPosition at) { return *NpcGuideManager::getInstance()->GetChatTarget(at); }
    bool ChatSays(NpcPosition at, const QString& key)
    {
        QString words = Translate(key);
        words.remove(QRegularExpression("<[^>]*>"));
        return Bubble(at).IsActive() && QString::fromUtf8(driver.Look()).contains(words.left(12));
    }
    void Shot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
        if (!shots.isEmpty())
            driver.Shot(shots + "/" + name + ".png");
    }
    /// What the player did, and one frame for the step to see it.
    void Do(const QString& id, const Meta& meta = std::nullopt)
    {
        Manager().AddOrModifyCurrentStepConditions(id, meta);
        RunFrames(1);
    }
    Driver driver;
};

MvPrivateUserStateData PastTheFirstGame()
{
    MvPrivateUserStateData record;
    record.CompletedGameTutorial = true;
    record.TotalGamesPlayed = 1;
    return record;
}

/// A player at home after the first level-up, its popup gone, with the first chapter's tutorial still to come.
MvPrivateUserStateData AtTheFirstChapter()
{
    MvPrivateUserStateData record = PastTheFirstGame();
    record.CompletedCurrencyTutorial = true;
    record.CurrentLevel = 1;
    record.LastLevelCashedOut = 1;
    return record;
}

HandyHintSettings& Hint(const QString& name)
{
    for (HandyHintSettings& hint : Economy::ProgressionManager::Instance()->Settings()->HandyHintSettingsList)
        if (hint.HintName == name)
            return hint;
    throw std::runtime_error("no such hint");
}

std::pair<int, int> HintState(const QString& name)
{
    const auto data = UserStateUtil::Data();
    return {data->GetHandyHintData(name, "currentValue"), data->GetHandyHintData(name, "currentLevel")};
}

} // namespace

TEST(TutorialConditions, RequirementsAreMetByIdAndTextAndARackByItsLetters)
{
    struct Case {
        QString id;
        Meta required;
        QList<std::pair<QString, Meta>> recorded;
        bool met;
    };
    const QList<Case> cases = {
        {"RackWord", "BEAR", {{"RackWord", "BEAR"}, {"BlockerClicked", std::nullopt}}, true},
        {"RackWord", "BEAR", {{"RackWord", "BEA"}}, false},
        {"RackWord", "BEAR", {{"RackWord", "bear"}}, false},
        {"RackWord", "", {{"RackWord", "ANYTHING"}}, true},
        {"RackWord", std::nullopt, {{"RackWord", "X"}}, true},
        {"RackWord", "BEAR", {{"BlockerClicked", std::nullopt}}, false},
        {"RackContains", "TEA", {{"RackContains", "ATE"}}, true},
        {"RackContains", "TEA", {{"RackContains", "TEAS"}}, false},
        {"RackContains", "AAB", {{"RackContains", "ABC"}}, true},
        {"RackContains", std::nullopt, {{"RackContains", "ATE"}}, true},
        {"RackContains", "TEA", {{"RackContains", std::nullopt}}, false},
    };
    for (const Case& c : cases) {
        TutorialConditions recorded, requirements;
        for (const auto& [id, meta] : c.recorded)
            recorded.AddOrModifyCondition(id, meta);
        requirements.AddOrModifyCondition(c.id, c.required);
        EXPECT_EQ(recorded.CheckAgainstConditions(requirements), c.met)
            << c.id << " " << c.required.value_or("(none)") << " against " << c.recorded.front().second.value_or("");
    }
    EXPECT_TRUE(TutorialConditions().CheckAgainstConditions(TutorialConditions())); // nothing asked
}

TEST(GameTutorial, TheFirstGameWalksThroughEveryStepAndEndsInTheBotGame)
{
    Fixture f("TutorialMatchTest");
    TutorialManager& manager = f.Manager();
    manager.OnSceneChanged("Start", "MatchMain");
    EXPECT_EQ(manager.FunnelSection(), "Game");
    EXPECT_EQ(f.driver.Find("Chat with friends"), nullptr); // hidden during the first game
    EXPECT_TRUE(f.Blockers().IsBlocking());
    RunSeconds(3.3);

    // The first word, with the guide's hand only for a player who does nothing.
    EXPECT_TRUE(f.ChatSays(NpcPosition::Middle, "tutorial_start_smiles"));
    f.Shot("tutorial-01-smiles");
    f.Do("RackWord", "SMILE");
    EXPECT_EQ(manager.FunnelStep(), "Start");
    f.Do("RackWord", "SMILES");
    EXPECT_EQ(manager.FunnelStep(), "MadeEasy");
    RunSeconds(1.1);

    // A tap while the bubble comes up does not count: the step clears it when it starts waiting.
    EXPECT_TRUE(f.ChatSays(NpcPosition::Bottom, "tutorial_select_row_new"));
    ASSERT_TRUE(f.driver.TapAt({375, 60}));
    RunSeconds(1.1);
    EXPECT_EQ(manager.FunnelStep(), "MadeEasy");
    f.Shot("tutorial-02-rows");
    ASSERT_TRUE(f.driver.TapAt({375, 60}));
    RunFrames(1);
    EXPECT_EQ(manager.FunnelStep(), "EasyExplanation");
    RunSeconds(1.3);

    // The six-letter row: after the idle time the hand shows where to tap, and the word played stops it.
    EXPECT_FALSE(manager.GuideHandRunning());
    RunSeconds(manager.TimeToGuideHand + 0.2);
    EXPECT_TRUE(manager.GuideHandRunning());
    EXPECT_TRUE(NpcGuideManager::getInstance()->GuideHand()->IsShown());
    f.Shot("tutorial-03-play-six");
    f.Do("WordSubmitted");
    EXPECT_EQ(manager.FunnelStep(), "PlayedEasy");
    EXPECT_FALSE(manager.GuideHandRunning());
    RunSeconds(4.6);

    EXPECT_TRUE(f.ChatSays(NpcPosition::Top, "tutorial_learn_swap"));
    RunSeconds(1.1);
    f.Do("BlockerClicked");
    EXPECT_EQ(manager.FunnelStep(), "ContinueLearnSwap");
    RunSeconds(0.6);
    f.Do("RackWord", "BEAR");
    EXPECT_EQ(manager.FunnelStep(), "MadeBear");
    RunSeconds(1.1);
    f.Shot("tutorial-04-hold");
    RunSeconds(1.1);
    f.Do("BlockerClicked");
    EXPECT_EQ(manager.FunnelStep(), "ContinueLearnHoldLetters");
    RunSeconds(1.1);
    f.Shot("tutorial-05-swap");
    // The player acts within the idle time: no hand in this step.
    f.Do("RackWord", "BEAR");
    RunSeconds(manager.TimeToGuideHand + 0.5);
    EXPECT_FALSE(manager.GuideHandRunning());
    f.Do("SwapClicked");
    EXPECT_EQ(manager.FunnelStep(), "Swapped");
    RunSeconds(1.6);
    f.Do("RackWord", "BRAVE");
    EXPECT_EQ(manager.FunnelStep(), "MadeBrave");
    RunSeconds(1.6);
    f.Do("SwapClicked");
    EXPECT_EQ(manager.FunnelStep(), "SwappedAgain");
    RunSeconds(2.1);
    f.Shot("tutorial-06-swaps-info");
    f.Do("BlockerClicked");
    EXPECT_EQ(manager.FunnelStep(), "ContinueSwapsTip");
    RunSeconds(0.3);
    f.Do("RackWord", "BRAVEST");
    EXPECT_EQ(manager.FunnelStep(), "MakeBravest");
    RunSeconds(1.1);
    f.Do("WordSubmitted");
    EXPECT_EQ(manager.FunnelStep(), "SubmitBravest");
    RunSeconds(4.6);
    EXPECT_TRUE(f.ChatSays(NpcPosition::Middle, "tutorial_continue_first_game"));
    f.Shot("tutorial-07-on-your-own");
    f.Do("BlockerClicked");
    EXPECT_EQ(manager.FunnelStep(), "ClickedContinueTavik");
    // Free play: nothing blocks the rest of the match.
    RunSeconds(1);
    EXPECT_FALSE(f.Blockers().IsBlocking());

    // The match ends in the tutorial's popup; the guide announces the next match.
    PopupManager::Instance()->ShowTutorialCompletePopup();
    f.Do("OutroShown");
    EXPECT_EQ(manager.FunnelStep(), "FinishedFirstTutorialGame");
    EXPECT_EQ(manager.TutorialStep(), 17);
    RunSeconds(3.2);
    EXPECT_TRUE(f.ChatSays(NpcPosition::Bottom, "tutorial_tavik_next_match"));
    f.Shot("tutorial-08-next-match");
    f.Do("BlockerClicked");
    RunSeconds(0.5);
    const auto data = UserStateUtil::Data();
    EXPECT_TRUE(data->CompletedGameTutorial);
    EXPECT_EQ(data->LastUpdateNotesSeen, manager.WhatsNewSettings().UpdateNotesID);
    EXPECT_FALSE(manager.TutorialRunning());
    EXPECT_EQ(manager.TutorialStep(), 0);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    EXPECT_EQ(Global::Model::getInstance().CurrentEventConfig(),
              EventController::getInstance()->TutorialBotEventConfiguration());
}

TEST(GameTutorial, StartingIsGuardedAndResetTutorialsStartAgain)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    // Done, and not being replayed: nothing.
    manager.StartGameTutorial();
    EXPECT_FALSE(manager.TutorialRunning());
    // Replayed after the debug panel's reset: the flag is cleared and the tutorial match starts, once.
    UserStateUtil::Data()->ResettingTutorial = true;
    manager.StartGameTutorial();
    Scenes::Load("TutorialMatchTest"); // in place of the match intro that the start loads
    EXPECT_TRUE(manager.TutorialRunning());
    EXPECT_FALSE(UserStateUtil::Data()->ResettingTutorial);
    EXPECT_EQ(Global::Model::getInstance().CurrentEventConfig(),
              EventController::getInstance()->TutorialEventConfiguration());
    UserStateUtil::Data()->CompletedGameTutorial = false;
    Global::Model::getInstance().setCurrentEventConfig(nullptr);
    manager.StartGameTutorial(); // already running
    EXPECT_EQ(Global::Model::getInstance().CurrentEventConfig(), nullptr);
}

TEST(GameTutorial, TheSkipButtonEndsTheFirstGameAtOnce)
{
    Fixture f("TutorialMatchTest");
    TutorialManager& manager = f.Manager();
    manager.OnSceneChanged("MatchIntro", "MatchMain");
    RunSeconds(3.3);
    f.Do("RackWord", "SMILES");
    RunSeconds(2.5);
    f.Do("BlockerClicked");
    RunSeconds(6);
    f.Do("WordSubmitted");
    RunSeconds(5.8);
    f.Do("BlockerClicked");
    RunSeconds(0.6);
    f.Do("RackWord", "BEAR");
    RunSeconds(2.3);
    f.Do("BlockerClicked");
    RunSeconds(1.1);
    ASSERT_EQ(manager.FunnelStep(), "ContinueLearnHoldLetters");
    f.Shot("tutorial-skip");

    // Skipped while the swap is asked for: the guidance goes, the first game counts as done, the bot game starts.
    ASSERT_TRUE(f.driver.Find("skipTutorial") && f.driver.Find("skipTutorial")->isVisible());
    f.Blockers().SkipTutorialClicked();                // what the button does
    EXPECT_EQ(f.driver.Find("skipTutorial"), nullptr); // hidden
    EXPECT_FALSE(manager.TutorialRunning());
    EXPECT_TRUE(UserStateUtil::Data()->CompletedGameTutorial);
    EXPECT_FALSE(f.Bubble(NpcPosition::Middle).IsActive());
    EXPECT_FALSE(NpcGuideManager::getInstance()->GuideHand()->IsShown());
    EXPECT_EQ(Global::Model::getInstance().CurrentEventConfig(),
              EventController::getInstance()->TutorialBotEventConfiguration());
    EXPECT_EQ(manager.FunnelStep(), ""); // the first game's steps are over
}

TEST(GameTutorial, TheBotGameGivesTheStarterGemsOnceAndLetsTheScreenGo)
{
    MvPrivateUserStateData record = PastTheFirstGame();
    record.ClaimedTutorialGems = true; // an interrupted tutorial granted them already
    Fixture f("TutorialMatchTest", record);
    TutorialManager& manager = f.Manager();
    int completed = 0;
    manager.OnTutorialCompleted.Subscribe(Owner::Process(), [&] { ++completed; });
    manager.OnSceneChanged("MatchIntro", "MatchMain");
    EXPECT_TRUE(manager.TutorialRunning());
    EXPECT_NE(f.driver.Find("Chat with friends"), nullptr); // shown once the first game is done
    RunSeconds(8.5);
    EXPECT_FALSE(f.Bubble(NpcPosition::Middle).IsActive());
    RunSeconds(2);
    EXPECT_TRUE(f.ChatSays(NpcPosition::Middle, "tutorial_starter_gift_gems_new"));
    EXPECT_TRUE(QString::fromUtf8(f.driver.Look()).contains("10 gems"));
    EXPECT_EQ(manager.FunnelStep(), "Start"); // no second grant, so no grant step
    f.Shot("tutorial-09-gems");
    ASSERT_TRUE(f.driver.TapAt({375, 60}));
    RunSeconds(1.2);
    EXPECT_FALSE(manager.TutorialRunning());
    EXPECT_FALSE(f.Blockers().IsBlocking());
    EXPECT_TRUE(UserStateUtil::Data()->CompletedCurrencyTutorial);
    EXPECT_EQ(completed, 1);
    // With both done, the match screen starts nothing.
    manager.OnSceneChanged("MatchIntro", "MatchMain");
    EXPECT_FALSE(manager.TutorialRunning());
}

TEST(FirstChapterTutorial, OpensTheLevelTreeHasItClosedAndPointsAtPlay)
{
    Fixture f("Default", AtTheFirstChapter());
    TutorialManager& manager = f.Manager();
    int completed = 0;
    manager.OnTutorialCompleted.Subscribe(Owner::Process(), [&] { ++completed; });
    // The first level-up's popup goes: the home view starts the tutorial and leaves the screen to it.
    PopupManager::Instance()->OnPopupDismissed.Raise(PopupTypes::LevelUp_Blast);
    RunFrames(1);
    EXPECT_TRUE(manager.TutorialRunning());
    manager.StartFirstChapterTutorial(); // already running: nothing more
    RunSeconds(4);
    EXPECT_TRUE(f.Blockers().IsBlocking()); // the home view's own unblock leaves it to the tutorial
    EXPECT_TRUE(f.ChatSays(NpcPosition::Middle, "tutorial_chapter_rewards"));
    f.Shot("tutorial-10-chapter");
    ASSERT_TRUE(f.driver.TapAt({375, 400}));
    ASSERT_TRUE(RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::LevelTree; }, 5));
    ASSERT_TRUE(RunUntil(
        [] {
            return Economy::LevelTreeSlide::Instance() && !Economy::LevelTreeSlide::Instance()->RevealSequencePlaying();
        },
        30));
    RunSeconds(0.5);
    EXPECT_TRUE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
    f.Shot("tutorial-11-close-tree");
    // Only the close button takes a tap.
    ASSERT_TRUE(f.driver.Tap("level_tree_close"));
    RunSeconds(2);
    EXPECT_EQ(manager.FunnelStep(), "ExitedLevelTree");
    RunSeconds(0.5);
    f.Shot("tutorial-12-play");
    ASSERT_TRUE(f.driver.Tap("play"));
    RunFrames(2);
    EXPECT_FALSE(manager.TutorialRunning());
    EXPECT_TRUE(UserStateUtil::Data()->CompletedFirstChapterTutorial);
    EXPECT_FALSE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
    EXPECT_EQ(completed, 1);
    manager.StartFirstChapterTutorial(); // done: nothing
    EXPECT_FALSE(manager.TutorialRunning());
}

namespace {

/// Starts the first chapter's tutorial and, once its guide has spoken, taps on to the level tree it opens.
bool StartTheChapterTutorialAndTapOn(Fixture& f)
{
    f.Manager().StartFirstChapterTutorial();
    RunSeconds(4);
    return f.driver.TapAt({375, 400});
}

} // namespace

TEST(FirstChapterTutorial, ATapTheMomentAButtonIsUncoveredCounts)
{
    // A tap on play in the moment between its hole opening and the step starting to wait was forgotten: the
    // player went into a match, and the step's blockers and arrow stayed over it with nothing left to tap.
    Fixture f("Default", AtTheFirstChapter());
    TutorialManager& manager = f.Manager();
    ASSERT_TRUE(StartTheChapterTutorialAndTapOn(f));
    ASSERT_TRUE(RunUntil(
        [] {
            return Economy::LevelTreeSlide::Instance() && !Economy::LevelTreeSlide::Instance()->RevealSequencePlaying();
        },
        30));
    // Taps every other frame at the button until one reaches it rather than the blocker.
    const auto tapUntilThrough = [&](const QString& button, const QString& reported) {
        const QQuickItem* item = f.driver.Find(button);
        if (!item)
            return false;
        const QPointF centre = ScreenCentre(item);
        const QString step = manager.FunnelStep();
        for (int i = 0; i < 200; ++i) {
            f.driver.TapAt(centre);
            if (manager.CurrentStepConditions().Has(reported) || manager.FunnelStep() != step)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(tapUntilThrough("level_tree_close", "BackClicked"));
    ASSERT_TRUE(RunUntil([&] { return manager.FunnelStep() == "ExitedLevelTree"; }, 2));
    ASSERT_TRUE(RunUntil([] { return SlidesScript::getInstance()->isEmpty(); }, 5));
    ASSERT_TRUE(tapUntilThrough("play", "StartClicked"));
    EXPECT_TRUE(RunUntil([&] { return !manager.TutorialRunning(); }, 2));
    EXPECT_TRUE(UserStateUtil::Data()->CompletedFirstChapterTutorial);
    EXPECT_FALSE(f.Blockers().IsBlocking());
    EXPECT_FALSE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
}

TEST(FirstChapterTutorial, ATreeClosedWhileItsChapterIsRevealedIsNotAskedForAgain)
{
    // The step forgot the close and put its arrow and blockers over the button's empty place on the home screen.
    Fixture f("Default", AtTheFirstChapter());
    TutorialManager& manager = f.Manager();
    ASSERT_TRUE(StartTheChapterTutorialAndTapOn(f));
    ASSERT_TRUE(RunUntil(
        [] {
            return Economy::LevelTreeSlide::Instance() && Economy::LevelTreeSlide::Instance()->RevealSequencePlaying();
        },
        5));
    // What its close button does, which a player may reach before the reveal ends.
    Economy::LevelTreeSlide::Instance()->CloseLevelTree();
    EXPECT_TRUE(RunUntil([&] { return manager.FunnelStep() == "ExitedLevelTree"; }, 5));
    EXPECT_FALSE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
    RunSeconds(2.5);
    ASSERT_TRUE(f.driver.Tap("play"));
    EXPECT_TRUE(RunUntil([&] { return !manager.TutorialRunning(); }, 2));
    EXPECT_TRUE(UserStateUtil::Data()->CompletedFirstChapterTutorial);
}

TEST(TutorialManager, TheBackKeyIsIgnoredWhileATutorialRunsAndOtherwiseStopsAStrayHand)
{
    MvPrivateUserStateData record = PastTheFirstGame();
    record.CompletedCurrencyTutorial = true;
    record.CurrentLevel = 1;
    Fixture f("Default", record);
    TutorialManager& manager = f.Manager();
    manager.StartFirstChapterTutorial();
    RunSeconds(1);
    f.driver.Back();
    RunFrames(2);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(manager.TutorialRunning());
    f.Do("BlockerClicked"); // during the opening wait: dropped
    RunSeconds(3);
    EXPECT_TRUE(manager.TutorialRunning());
    EXPECT_EQ(manager.FunnelStep(), "Start");
}

TEST(HandyHints, TiersCountUpShowAndFinishOrLoop)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    Hint("FullSwaps").Tiers = {3, 5};
    Hint("MoreGames").Tiers = {3, 5};
    Hint("MoreGames").LoopLastTier = true;
    Global::Model::getInstance().classicGamesAvailability.HasClassicGames = true;
    Global::Model::getInstance().blastSettings.IsBlast = false; // MoreGames needs classic games
    const auto data = UserStateUtil::Data();
    int shown = 0;
    manager.OnHintDisplayed.Subscribe(Owner::Process(), [&] { ++shown; });
    const auto play = [&](const QString& hint, int updates) {
        for (int i = 0; i < updates; ++i) {
            manager.UpdateHandyHint(hint, 1, false, true, data);
            if (manager.IsHandyHintRunning()) {
                RunSeconds(1);
                f.Do("BlockerClicked");
                RunFrames(2);
            }
        }
    };
    play("FullSwaps", 2);
    EXPECT_EQ(shown, 0);
    play("FullSwaps", 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(HintState("FullSwaps"), std::make_pair(0, 1));
    play("FullSwaps", 5);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(HintState("FullSwaps"), std::make_pair(-1, -1));
    play("FullSwaps", 6); // finished: nothing counts
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(HintState("FullSwaps"), std::make_pair(-1, -1));

    play("MoreGames", 8);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(HintState("MoreGames"), std::make_pair(0, 1));
    play("MoreGames", 5);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(HintState("MoreGames"), std::make_pair(0, 1));
    // A looping hint found finished starts again at its last tier.
    data->SetHandyHintData("MoreGames", "currentValue", -1);
    data->SetHandyHintData("MoreGames", "currentLevel", -1);
    manager.UpdateHandyHint("MoreGames", 2, false, false, data);
    EXPECT_EQ(HintState("MoreGames"), std::make_pair(2, 1));
}

TEST(HandyHints, APopupHoldsAHintBackAndAHintsOwnPopupMayCancelIt)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    PopupManager& popups = *PopupManager::Instance();
    const auto data = UserStateUtil::Data();
    Hint("FullSwaps").Tiers = {1};
    Hint("LettaroMeter").Tiers = {1};

    // Behind a popup the first hint waits, the second is not queued; the first shows when the popup goes.
    popups.ShowGenericPopup("Hello", false);
    RunFrames(2);
    manager.UpdateHandyHint("FullSwaps", 1, false, true, data);
    manager.UpdateHandyHint("LettaroMeter", 1, false, true, data);
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_EQ(manager.PendingHintBehindPopup(), "FullSwaps");
    popups.DismissPopup();
    RunFrames(2);
    EXPECT_EQ(manager.CurrentHandyHintRunning(), "FullSwaps");
    EXPECT_TRUE(manager.PendingHintBehindPopup().isEmpty());
    RunSeconds(1);
    f.Shot("hint-full-swaps");
    f.Do("BlockerClicked");
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_EQ(HintState("LettaroMeter"), std::make_pair(1, 0)); // counted, shown at its next check

    // A popup hint that may not run over popups is cancelled by its own popup, which stays up.
    Hint("MakeSwaps").Tiers = {1};
    Hint("MakeSwaps").AllowDisplayOnPopups = false;
    int dismissed = 0;
    manager.OnHintDismissed.Subscribe(Owner::Process(), [&] { ++dismissed; });
    manager.UpdateHandyHint("MakeSwaps", 1, false, true, data);
    RunFrames(2);
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::HintMakeSwaps);
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(HintState("MakeSwaps"), std::make_pair(-1, -1));
    popups.DismissPopup();
    RunFrames(2);

    // Allowed over popups, it runs until its popup goes, and fast-forward closes it.
    Hint("MakeWords").Tiers = {1};
    manager.UpdateHandyHint("MakeWords", 1, false, true, data);
    RunFrames(2);
    EXPECT_EQ(manager.CurrentHandyHintRunning(), "MakeWords");
    RunSeconds(1);
    f.Shot("hint-make-words");
    manager.SetFastForwardCurrentHint();
    RunFrames(3);
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_FALSE(popups.HasPopup());
}

TEST(HandyHints, RefusalsLeaveTheCountersAlone)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    const auto data = UserStateUtil::Data();
    CapturedLog log;
    // Without classic games the friend hint counts but never shows.
    Hint("FindFriend").Tiers = {1};
    manager.UpdateHandyHint("FindFriend", 1, false, true, data);
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_EQ(HintState("FindFriend"), std::make_pair(1, 0));
    // A hint waiting on an unfinished one neither counts nor shows.
    manager.UpdateHandyHint("RivalriesProfileContinued", 1, false, true, data);
    EXPECT_EQ(HintState("RivalriesProfileContinued"), std::make_pair(0, 0));
    EXPECT_TRUE(log.Contains(" dependencies not completed."));
    // Unknown and disabled hints.
    EXPECT_FALSE(manager.HandyHintCompleted("NoSuchHint", *data));
    EXPECT_TRUE(log.Contains("Handy Hint NoSuchHint invalid!"));
    Hint("ShopGems").Enabled = false;
    manager.UpdateHandyHint("ShopGems", 1, false, true, data);
    EXPECT_EQ(HintState("ShopGems"), std::make_pair(0, 0));
    EXPECT_TRUE(log.Contains("Handy hint ShopGems disabled."));
    // Before the first tutorial game is done, nothing counts.
    data->CompletedGameTutorial = false;
    manager.UpdateHandyHint("FindFriend", 1, false, false, data);
    EXPECT_EQ(HintState("FindFriend"), std::make_pair(1, 0));
}

TEST(HandyHints, AnArrowHintPointsAtItsTabUntilItIsTapped)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    const auto data = UserStateUtil::Data();
    Hint("ShopGems").Tiers = {0};
    manager.CheckShowHandyHint("ShopGems", data);
    EXPECT_EQ(manager.CurrentHandyHintRunning(), "ShopGems");
    RunSeconds(1);
    EXPECT_TRUE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
    f.Shot("hint-shop");
    ASSERT_TRUE(f.driver.Tap("ShopTab"));
    RunSeconds(1);
    EXPECT_FALSE(manager.IsHandyHintRunning());
    EXPECT_FALSE(NpcGuideManager::getInstance()->HintArrow()->IsActive());
    EXPECT_FALSE(f.Blockers().IsBlocking());
    EXPECT_EQ(HintState("ShopGems"), std::make_pair(-1, -1));
}

TEST(HandyHints, TheLettaroBonusIsExplainedOnceAfterThreeGamesWithoutItAndNeverAgain)
{
    Fixture f("Default", PastTheFirstGame());
    TutorialManager& manager = f.Manager();
    const auto data = UserStateUtil::Data();
    int shown = 0;
    manager.OnHintDisplayed.Subscribe(Owner::Process(), [&] { ++shown; });
    // Each finished game counts as the result screen counts it: one more without the bonus, or none with it.
    const auto finish = [&](bool bonus) {
        manager.UpdateHandyHint("Lettaro", bonus ? 0 : 1, bonus, true, data);
        RunFrames(2);
        while (PopupManager::Instance()->HasPopup()) {
            PopupManager::Instance()->DismissPopup();
            RunSeconds(1);
        }
    };
    for (int game = 0; game < 3; ++game)
        finish(false);
    EXPECT_EQ(shown, 1);
    // A long career after it, with and without the bonus, never brings it back.
    for (int game = 0; game < 60; ++game)
        finish(game % 15 == 0);
    EXPECT_EQ(shown, 1);
}
