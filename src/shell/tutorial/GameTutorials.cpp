// The scripted tutorials: the first tutorial game, the bot game that follows it with its starter gems, the first
// chapter on the home screen and the menu-match pointer.

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/ProgressionSettings.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

// Without progression settings the answer is no, so the skip is offered just where the settings
// were found and allow it.
bool AllowSkipTutorial()
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    return settings && settings->AllowSkipTutorial;
}

// Falls back to 10 gems when there are no progression settings. The chat line of the currency
// tutorial and GrantTutorialGems both take their number from here, so the gift the player reads
// about is the gift that is booked. Change the amount here, not at one of the two.
int NewUserGems()
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    return settings ? settings->NewUserGems : 10;
}

// The event is set before the click because EventClicked is told just the start location and
// state, and takes no configuration.
void StartTutorialMatch(const std::shared_ptr<StandardEventConfiguration>& configuration)
{
    MatchController::SetEvent(configuration);
    if (MatchController* matches = MatchController::getInstance())
        matches->EventClicked(StartLocation::Tutorial, StartState::Regular);
}

// Reads the fourth line of the card (index 3), so the chat quotes the score the card holds at that
// moment and not a fixed one. With three lines or fewer it gives "0" instead of indexing past the
// end.
QString SixRowScore()
{
    const QList<ScoreLineData>& lines = MatchMain::Model::Current().Card(1);
    return QString::number(lines.size() > 3 ? lines[3].score() : 0);
}

} // namespace

// The first tutorial game.

void TutorialManager::StartGameTutorial()
{
    const auto data = UserStateUtil::Data();
    // A completed tutorial runs again just when a reset was asked for. With both flags set the
    // call goes through; once ResettingTutorial is cleared below, the next call returns here,
    // because CompletedGameTutorial stays true all through the replay.
    if (_tutorialRunning || (data->CompletedGameTutorial && !data->ResettingTutorial))
        return;
    _tutorialRunning = true;
    if (data->ResettingTutorial) {
        // The reset is used up at the start and not at the end, and is written at once: one
        // request gives one replay, even if the player leaves halfway.
        data->ResettingTutorial = false;
        UserStateUtil::WriteDataToDisk(data);
    }
    if (EventController* events = EventController::getInstance())
        StartTutorialMatch(events->TutorialEventConfiguration());
}

// Leaves _tutorialRunning alone. The bot game has to begin with the flag down, since
// StartCurrencyTutorial, which belongs to this match, returns at once while it is up.
void TutorialManager::StartSecondGameTutorial()
{
    if (EventController* events = EventController::getInstance())
        StartTutorialMatch(events->TutorialBotEventConfiguration());
}

// Common end of the first tutorial, reached from the last step of GameTutorialSequence and from
// ClickSkipTutorial. The order matters: the old match's report goes first, then the flag and the
// record are settled and saved, and the bot match starts last, on a record that already says the
// first game is done.
void TutorialManager::FinishFirstGameTutorial()
{
    if (MatchController* matches = MatchController::getInstance())
        matches->DeleteActiveReport();
    _tutorialRunning = false;
    ResetFunnel();
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    // The present update notes are marked as seen together with the tutorial, in the same save.
    data->LastUpdateNotesSeen = WhatsNewSettings().UpdateNotesID;
    UserStateUtil::WriteToDiskAndServer(data);
    StartSecondGameTutorial();
}

// Works with or without a running tutorial. The teardown and the skip event belong to a running
// one; completing the record, starting the bot match and refreshing the events happen either way.
void TutorialManager::ClickSkipTutorial()
{
    if (_tutorialRunning) {
        // Stopping comes first. GameTutorialSequence may be suspended in one of its waits, and if
        // it woke later it would put its blockers and chat over the bot match and finish the
        // tutorial a second time.
        StopAllRoutines();
        if (MatchController* matches = MatchController::getInstance())
            matches->DeleteActiveReport();
        TakeGuidanceDown();
        InputStopGuideHand();
        // Has to go out before FinishFirstGameTutorial, which resets the funnel: the section, the
        // step and both step values tell where the player skipped.
        AnalyticsInterface::OnTutorialSkipped(_currentTutorialFunnelSectionName, _currentTutorialFunnelStepName,
                                              _currentTutorialFunnelStepValue, _currentTotalTutorialFunnelStepValue);
    }
    FinishFirstGameTutorial();
    if (EventController* events = EventController::getInstance())
        events->RefreshEvents();
}

// One long coroutine that leads the player through a scripted match. The steps share a cycle:
// block the screen while things move, clear what was recorded, state a requirement, light or open
// an area, wait in WhenMet, log, and take blocker, dim and highlight down again.
// _currentStepConditions holds what the player has done and Require says what is awaited. Their
// order decides whether an early action counts, so clear and require in the order each step shows.
Routine TutorialManager::GameTutorialSequence()
{
    ScreenBlockerManager* blockers = Blockers();
    if (!blockers)
        co_return;
    // 1. The match settles.
    _currentTutorialFunnelSectionName = "Game";
    LogStep("Start", 0, 0);
    // With false the full-screen block keeps the player off the board while the match settles and
    // between steps. The steps that await a move name their area with true instead, and that area
    // is where the move is made.
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_longDelay);
    co_await Seconds(_shortDelay);

    // 2, 3. The first word, on the rack.
    if (AllowSkipTutorial())
        blockers->SetSkipTutorialActive(true);
    blockers->DimBackground();
    blockers->UnblockArea();
    ClearBoth();
    blockers->BlockArea("areaRackAndTray", true);
    Chat(NpcPosition::Middle, "tutorial_start_smiles", false);
    co_await Seconds(_microDelay);
    blockers->HighlightArea("areaRackAndTray", 750, 425);
    _currentStepConditions.ClearAllConditions();
    // The word comes from the texts of the player's language and not from a literal, and
    // GuideHandMakeSmilesSequence spells the same key. The tiles in the match must be able to form
    // it in each language, or the step cannot be met.
    Require("RackWord", Translate("tutorial_word_one_new"));
    // The hand steps in when the player stays idle, here after 5 and in the later timed steps
    // after TimeToGuideHand. Its routine loops without end, so in this sequence StepSucceeded
    // follows the wait wherever an idle timer was started.
    StartIdleTimer(5, &TutorialManager::GuideHandMakeSmilesSequence);
    co_await WhenMet();
    StepSucceeded();
    LogStep("MadeEasy", 1, 1);
    blockers->UnblockArea();
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    HideChat();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 4, 5. The score card.
    ClearBoth();
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    Chat(NpcPosition::Bottom, "tutorial_select_row_new", true);
    co_await Seconds(_shortDelay);
    blockers->HighlightArea("areaScoreboardScoreAll", 125, 380);
    // Clearing after the delay drops taps made while the chat was still arriving. Without it an
    // early tap would already meet BlockerClicked and the explanation would be gone before it
    // could be read.
    _currentStepConditions.ClearAllConditions();
    // BlockerClicked is a tap on the blocker itself, so the full-screen block has to stay up until
    // WhenMet returns, and UnblockArea comes after it.
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("EasyExplanation", 2, 2);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 6, 7. The six-letter row.
    ClearBoth();
    // Reshow is for a chat still up from the step before; after a HideChat the sequence opens a
    // new one with Chat. The last argument fills the row's current score into the text.
    Reshow("tutorial_select_row_two", false, SixRowScore());
    co_await Seconds(_microDelay);
    blockers->UnblockArea();
    blockers->BlockArea("areaScoreboardScoreSix", true);
    blockers->HighlightArea("areaScoreboardScoreSix", 100, 100);
    _currentStepConditions.ClearAllConditions();
    Require("WordSubmitted");
    StartIdleTimer(TimeToGuideHand, &TutorialManager::GuideHandScoreSixSequence);
    co_await WhenMet();
    StepSucceeded();
    LogStep("PlayedEasy", 3, 3);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    HideChat();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_longDelay);
    co_await Seconds(_longDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 8. Swapping comes next.
    ClearBoth();
    Chat(NpcPosition::Top, "tutorial_learn_swap", true);
    co_await Seconds(_shortDelay);
    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("ContinueLearnSwap", 4, 4);
    ClearBoth();
    Reshow("tutorial_select_letters_new", false);
    co_await Seconds(_animDelay);

    // 9. The second word.
    blockers->HighlightArea("areaRackAndTray", 750, 425);
    // Stated while the full-screen block still stands, so the word is already awaited when the
    // rack opens below.
    Require("RackWord", Translate("tutorial_word_two"));
    blockers->UnblockArea();
    blockers->BlockArea("areaRackAndTray", true);
    co_await WhenMet();
    LogStep("MadeBear", 5, 5);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 10. What stays on the rack is kept.
    ClearBoth();
    Reshow("tutorial_hold_here", true);
    blockers->HighlightArea("areaRack", 500, 200);
    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await Seconds(_shortDelay);
    // Forgets a tap made during the short delay just above. The requirement itself stays, so the
    // wait still needs BlockerClicked, but from a tap made after the text has been up for a while.
    _currentStepConditions.ClearAllConditions();
    co_await WhenMet();
    LogStep("ContinueLearnHoldLetters", 6, 6);
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    co_await Seconds(_animDelay);

    // 11, 12. The first swap.
    ClearBoth();
    Reshow("tutorial_swap", false);
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    blockers->HighlightArea("areaSwapButton", 400, 150);
    blockers->UnblockArea();
    blockers->BlockArea("areaSwapButton", true);
    Require("SwapClicked");
    StartIdleTimer(TimeToGuideHand, &TutorialManager::GuideHandSwapSequence);
    co_await WhenMet();
    StepSucceeded();
    LogStep("Swapped", 7, 7);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_shortDelay);

    // 13, 14. The third word.
    ClearBoth();
    Reshow("tutorial_make_brave_new", false);
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    blockers->HighlightArea("areaRackAndTray", 750, 425);
    blockers->UnblockArea();
    blockers->BlockArea("areaRackAndTray", true);
    Require("RackWord", Translate("tutorial_word_three"));
    co_await WhenMet();
    LogStep("MadeBrave", 8, 8);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_shortDelay);

    // 15, 16. The second swap.
    ClearBoth();
    Reshow("tutorial_do_better", false);
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    blockers->HighlightArea("areaSwapButton", 400, 150);
    blockers->UnblockArea();
    blockers->BlockArea("areaSwapButton", true);
    Require("SwapClicked");
    co_await WhenMet();
    LogStep("SwappedAgain", 9, 9);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 17. What swaps cost.
    ClearBoth();
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    Reshow("tutorial_swaps_info_new", true);
    co_await Seconds(_shortDelay);
    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("ContinueSwapsTip", 10, 10);
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    ClearBoth();
    Reshow("tutorial_make_bravest_new", false);
    co_await Seconds(_microDelay);

    // 18. The fourth word.
    blockers->HighlightArea("areaRackAndTray", 750, 425);
    blockers->UnblockArea();
    blockers->BlockArea("areaRackAndTray", true);
    _currentStepConditions.ClearAllConditions();
    Require("RackWord", Translate("tutorial_word_four"));
    co_await WhenMet();
    LogStep("MakeBravest", 11, 11);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    HideChat();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    // 19. The seven-letter row.
    ClearBoth();
    blockers->HighlightArea("areaScoreboardScoreSeven", 100, 100);
    blockers->UnblockArea();
    blockers->BlockArea("areaScoreboardScoreSeven", true);
    Require("WordSubmitted");
    StartIdleTimer(TimeToGuideHand, &TutorialManager::GuideHandScoreSevenSequence);
    co_await WhenMet();
    StepSucceeded();
    LogStep("SubmitBravest", 12, 12);
    // On offer since the first word, the skip ends once the last scripted row is filled. It is
    // turned off whether or not the settings had allowed it.
    blockers->SetSkipTutorialActive(false);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_longDelay);
    co_await Seconds(_longDelay);

    // 20. The rest of the match is the player's own.
    ClearBoth();
    blockers->DimBackground();
    Chat(NpcPosition::Middle, "tutorial_continue_first_game", true);
    co_await Seconds(_animDelay);
    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("ClickedContinueTavik", 13, 13);
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    HideChat();
    ClearBoth();
    // This wait lasts for the rest of the match, with nothing blocked. It is stated right after
    // ClearBoth and nothing is cleared later, so an outro that comes early still counts.
    // _tutorialRunning stays up meanwhile, which keeps handy hints and the currency and chapter
    // tutorials from starting over the match.
    Require("OutroShown");

    // 21. The match is over.
    co_await WhenMet();
    LogStep("FinishedFirstTutorialGame", 17, 17);
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_longDelay);

    // 22. On to the next match.
    ClearBoth();
    Chat(NpcPosition::Bottom, "tutorial_tavik_next_match", true);
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_shortDelay);
    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("PreparedForNextMatchFinish", 18, 18);
    HideChat();
    blockers->UnblockArea();
    // Comes after the last LogStep because it resets the funnel, and after the screen is cleared
    // because it starts the bot match. The popup is looked for a short wait later, so one that
    // comes up with the change of match is dismissed too.
    FinishFirstGameTutorial();
    co_await Seconds(_microDelay);
    if (PopupManager* popups = PopupManager::Existing(); popups && popups->HasPopup())
        popups->DismissPopup();
}

// The starter gems, at the start of the bot game.

void TutorialManager::GrantTutorialGems(const Data& data)
{
    // The callers test ClaimedTutorialGems and this method does not, so an unchecked call would
    // pay out again. The write comes after flag and award, so one save carries the claim together
    // with what the award changed in the same record.
    data->ClaimedTutorialGems = true;
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, NewUserGems())},
                                    "TutorialStarter", AnalyticsInterface::GetNewLinkID(), data, true);
    UserStateUtil::WriteToDiskAndServer(data);
}

// Completion and claim are kept apart in the record. A player who left after the gems were paid
// but before the last tap still counts as not completed: the tutorial can start again and show its
// text, while the claim keeps the gems from being paid twice.
void TutorialManager::StartCurrencyTutorial()
{
    if (_tutorialRunning || UserStateUtil::Data()->CompletedCurrencyTutorial)
        return;
    _tutorialRunning = true;
    StartRoutine(CurrencyTutorialSequence());
}

Routine TutorialManager::CurrencyTutorialSequence()
{
    ScreenBlockerManager* blockers = Blockers();
    if (!blockers)
        co_return;
    blockers->BlockArea("areaFullScreen", false);
    // Waits four long delays, or six when the opponent plays first, before the chat comes up. The
    // full-screen block already stands during all of it.
    for (int i = 0; i < 4; ++i)
        co_await Seconds(_longDelay);
    if (Global::Model::getInstance().playerOrderSetting.OpponentPlaysFirst) {
        co_await Seconds(_longDelay);
        co_await Seconds(_longDelay);
    }
    co_await Seconds(_microDelay);

    _currentTutorialFunnelSectionName = "Currency";
    // The step number begins again at 0 in each section while the total runs on: the game section
    // ended at 18, so this one logs 19, 20 and 21, and the menu match begins at 22. With the gems
    // already claimed, 20 is left out.
    LogStep("Start", 0, 19);
    ClearBoth();
    blockers->DimBackground();
    co_await Seconds(_animDelay);

    Chat(NpcPosition::Middle, "tutorial_starter_gift_gems_new", true, QString::number(NewUserGems()));
    blockers->HighlightArea("areaMatchGems", 200, 100);
    co_await Seconds(_animDelay);
    // GrantTutorialGems saves at once, before the tap is awaited, so leaving with the chat still
    // open does not lose the gems.
    if (const auto data = UserStateUtil::Data(); !data->ClaimedTutorialGems) {
        GrantTutorialGems(data);
        LogStep("ClaimedStarterCurrency", 1, 20);
    }
    co_await Seconds(_shortDelay);

    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    HideChat();
    co_await Seconds(_shortDelay);

    blockers->UnblockArea();
    LogStep("DismissedTavikFinish", 2, 21);
    FinishCurrencyTutorial();
    // Raised after FinishCurrencyTutorial, so a listener finds the record written and
    // _tutorialRunning down, and can start another tutorial itself.
    OnTutorialCompleted.Raise();
}

void TutorialManager::FinishCurrencyTutorial()
{
    _tutorialRunning = false;
    ResetFunnel();
    const auto data = UserStateUtil::Data();
    // Coming from CurrencyTutorialSequence the claim is already set and this branch is passed
    // over. It serves a finish that did not go through the gift step, so that completing the
    // tutorial still pays the gems.
    if (!data->ClaimedTutorialGems) {
        GrantTutorialGems(data);
        AnalyticsInterface::OnTutorialStageCompleted("Currency", "ClaimedStarterCurrency", 1, 17);
        Global::MagicTracker::DoMagicOnTutorialStep(17, 1, "Currency");
    }
    data->CompletedCurrencyTutorial = true;
    UserStateUtil::WriteToDiskAndServer(data);
}

// The first chapter, after the first level-up at home.

void TutorialManager::StartFirstChapterTutorial()
{
    if (_tutorialRunning || UserStateUtil::Data()->CompletedFirstChapterTutorial)
        return;
    _tutorialRunning = true;
    StartRoutine(FirstChapterTutorialSequence());
}

// Shows the level tree and then leads back to the play button. The player can close the tree or
// press play early, so in those two steps the requirement is stated before the button is opened,
// and nothing is cleared until it has been met.
Routine TutorialManager::FirstChapterTutorialSequence()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide)
        co_return;
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(3);

    _currentTutorialFunnelSectionName = "FirstChapter";
    LogStep("Start", 0, 27);
    ClearBoth();
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    Chat(NpcPosition::Middle, "tutorial_chapter_rewards", true);
    co_await Seconds(_microDelay);

    _currentStepConditions.ClearAllConditions();
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("ClickedAnywhere", 1, 28);
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    HideChat();
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", true);
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowLevelTree();
    // The tree stands once its slide has loaded.
    co_await Until([] { return Economy::LevelTreeSlide::Instance() != nullptr; });
    // From here on the tree's closing counts, even while its chapter is still revealed (its close button takes taps
    // then too): a tree already closed is not asked for again.
    ClearBoth();
    Require("BackClicked");
    // No wait lies between finding the instance and this call, so the pointer still holds. After
    // the next wait it has to be looked up again, since the player may have closed the tree.
    Economy::LevelTreeSlide::Instance()->StartChapterRevealAnimation(0, true);
    // Ends as well when the tree is gone, because the null test comes before the question about
    // the animation.
    co_await Until([] {
        const Economy::LevelTreeSlide* tree = Economy::LevelTreeSlide::Instance();
        return !tree || !tree->RevealSequencePlaying();
    });

    const SlidesScript* slides = SlidesScript::getInstance();
    // The pointer is shown just while there is something to close. If BackClicked is already
    // recorded, or another slide is in front, the close button is no target any more, and the
    // sequence goes straight on to the cleanup.
    if (!Met() && slides && slides->CurrentSlideType() == SlideType::LevelTree) {
        // The requirement stands before the button is uncovered, so that a tap as soon as it shows counts.
        blockers->UnblockArea();
        blockers->BlockArea("areaLevelTreeCloseButton", true);
        blockers->DimBackground();
        blockers->HighlightArea("areaLevelTreeCloseButton", 100, 100);
        guide->ShowArrowHint(Translate("tutorial_close_level_tree"), "areaLevelTreeCloseButton", true, 0);
        co_await Seconds(_microDelay);
        co_await WhenMet();
    }
    ClearBoth();
    LogStep("ExitedLevelTree", 2, 29);
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    guide->HideArrowHint();
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_shortDelay);

    ClearBoth();
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    // Likewise: a tap on play takes the player into a match, where this step could never be met again.
    _currentStepConditions.ClearAllConditions();
    Require("StartClicked");
    blockers->UnblockArea();
    blockers->BlockArea("areaHomeStartButton", true);
    blockers->HighlightArea("areaHomeStartButton", 375, 225);
    guide->ShowArrowHint(Translate("tutorial_post_chapter"), "areaHomeStartButton", false, 0);
    co_await Seconds(_microDelay);
    co_await WhenMet();
    LogStep("StartedGame", 3, 30);
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    guide->HideArrowHint();
    blockers->UnblockArea();
    FinishFirstChapterTutorial();
    OnTutorialCompleted.Raise();
}

void TutorialManager::FinishFirstChapterTutorial()
{
    _tutorialRunning = false;
    ResetFunnel();
    const auto data = UserStateUtil::Data();
    // StartFirstChapterTutorial tests this flag, so from here on it returns at once.
    data->CompletedFirstChapterTutorial = true;
    UserStateUtil::WriteToDiskAndServer(data);
}

// The pointer at the play button after a match.

Routine TutorialManager::MenuMatchTutorialSequence()
{
    // Leaves _tutorialRunning and the player's record alone; its end is told by
    // OnTutorialCompleted.
    ScreenBlockerManager* blockers = Blockers();
    if (!blockers)
        co_return;
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_shortDelay);
    _currentTutorialFunnelSectionName = "MenuMatch";
    LogStep("Start", 0, 22);
    ClearBoth();
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    Chat(NpcPosition::Bottom, _lastMatchWon ? "tutorial_instants_win" : "tutorial_instants_lose", false);
    blockers->HighlightArea("areaHomeStartButton", 275, 150);
    co_await Seconds(_microDelay);
    _currentStepConditions.ClearAllConditions();
    // The play button is lit but not opened: the full-screen block stays until after the tap, and
    // that tap ends the pointer instead of starting a match.
    Require("BlockerClicked");
    co_await WhenMet();
    LogStep("ClickedAnywhere", 2, 23);
    blockers->ClearHighlight();
    blockers->ClearBackgroundDim();
    HideChat();
    blockers->UnblockArea();
    OnTutorialCompleted.Raise();
}

// The guide hand's demonstrations.

Routine TutorialManager::GuideHandButtonSequence(QString tag)
{
    NpcGuideHand* hand = Guide() ? Guide()->GuideHand() : nullptr;
    if (!hand)
        co_return;
    hand->Appear(tag);
    co_await Seconds(_animDelay);
    // Has no end of its own and must be stopped from outside. The wait inside hands control back
    // between clicks; without it the loop would never let go of the thread. The tag is taken by
    // value because the coroutine then keeps its own copy, where a reference could be left without
    // its string.
    for (;;) {
        hand->Click();
        co_await Seconds(_shortDelay);
    }
}

// A plain function and not a coroutine: it supplies the tag, since StartIdleTimer is handed a
// method without arguments.
Routine TutorialManager::GuideHandScoreSixSequence()
{
    return GuideHandButtonSequence("areaScoreboardScoreSix");
}

Routine TutorialManager::GuideHandScoreSevenSequence()
{
    return GuideHandButtonSequence("areaScoreboardScoreSeven");
}

Routine TutorialManager::GuideHandSwapSequence()
{
    return GuideHandButtonSequence("areaSwapButton");
}

Routine TutorialManager::GuideHandBackSequence()
{
    return GuideHandButtonSequence("areaBackButton");
}

// Spells the word that the first step awaits. The places are worked out once, before the hand
// appears, so it does not follow tiles that are moved afterwards.
Routine TutorialManager::GuideHandMakeSmilesSequence()
{
    NpcGuideHand* hand = Guide() ? Guide()->GuideHand() : nullptr;
    const MatchMain::TileCanvasScript* canvas = MatchMain::TileCanvasScript::getInstance();
    if (!hand || !canvas)
        co_return;
    // Each letter of the word at the first tile that carries it, in the hand's own units.
    QList<QPointF> positions;
    for (const QChar letter : Translate("tutorial_word_one_new")) {
        for (const QPointer<TileSprite>& sprite : canvas->TileSprites()) {
            // The sprite may have been deleted behind its QPointer, and front() must not be called
            // on an empty string, so both are tested before the letters are compared.
            if (sprite && !sprite->Letter().isEmpty() && sprite->Letter().front() == letter) {
                positions.append(FromScreen(hand, ScreenCentre(sprite)));
                break;
            }
        }
    }
    // A letter without a tile is passed over, so the list can be shorter than the word. An empty
    // one has to stop here: front() needs an element, and the loop takes a remainder by the size.
    if (positions.isEmpty())
        co_return;
    hand->Appear(positions.front().x(), positions.front().y());
    co_await Seconds(_animDelay);
    // With three places the targets run 0, 1, 2, 0 and so on. The first move goes to place 0,
    // where the hand has just appeared, so in the first round that tile gets two clicks before the
    // hand moves on.
    for (qsizetype i = 0;; i = (i + 1) % positions.size()) {
        hand->Click();
        co_await Seconds(_animDelay);
        hand->GoToPos(positions[i].x(), positions[i].y(), _animDelay);
        co_await Seconds(_animDelay);
    }
}
