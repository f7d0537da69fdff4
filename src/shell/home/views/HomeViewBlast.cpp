/*
 * Keeps the event button, the reward button, the play button and the chapter header in step with
 * events, slides and screen blockers while the page is enabled. OnEnable subscribes first and then
 * runs the checks itself, so the page does not wait for a first signal. When a level-up popup
 * closes over the bare page, a timed routine blocks the screen, updates the level locks, opens the
 * level tree if a chapter is to be revealed, and lifts the block.
 */
#include "shell/home/views/HomeViewBlast.h"

#include "economy/progression/LevelLockItem.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/rewards/ProgressionChapterTable.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventCards.h"
#include "events/screens/LeaderboardPopups.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(HomeViewBlast)

QQmlListProperty<QQuickItem> HomeViewBlast::HomeLevelLocks()
{
    return QQmlListProperty<QQuickItem>(this, &_homeLevelLocks);
}

void HomeViewBlast::OnCreate()
{
    // Runs once for each page made, not at each enable.
    if (Economy::DailyRewardController* daily = Economy::RewardUtil::DailyRewardController())
        daily->CheckDisplayDailyGift();
}

void HomeViewBlast::OnStart()
{
    Log::Info("[HomeViewBlast] Start");
    UpdateChapterHeader();
}

void HomeViewBlast::OnEnable()
{
    EventController* events = EventController::getInstance();
    events->OnEventsRefresh.Subscribe(this, &HomeViewBlast::SpawnEventButton);
    events->OnLeaderboardRewardToCollect.Subscribe(this, &HomeViewBlast::CheckForLeaderboardToReward);
    // Called after the two subscriptions, so that whatever it announces reaches this page.
    events->RefreshEventsOnArrival();
    PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &HomeViewBlast::OnPopupDismissed);
    // Unique, so that enabling with the connection still in place does not make one tap call the
    // slot twice.
    connect(_startNewGameButton, SIGNAL(clicked()), this, SLOT(Button_CreateGameClick()), Qt::UniqueConnection);
    connect(_progressionTreeBtn, SIGNAL(clicked()), this, SLOT(Button_ShowLevelTree()), Qt::UniqueConnection);
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SlideLoaded.Subscribe(this, &HomeViewBlast::SlideLoaded);
    if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
        blockers->BlocksChanged.Subscribe(this, &HomeViewBlast::FollowBlocks);
    // The signals tell only of later changes, so the present state is read here once.
    FollowBlocks();
    SpawnEventButton();
    CheckForLeaderboardToReward();
}

void HomeViewBlast::OnDisable()
{
    // Each source is looked up again and skipped when it is gone, since the page may be disabled
    // after it.
    if (EventController* events = EventController::Existing()) {
        events->OnEventsRefresh.Unsubscribe(this);
        events->OnLeaderboardRewardToCollect.Unsubscribe(this);
    }
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnPopupDismissed.Unsubscribe(this);
    // The disconnect finds its connection by these signatures, so they must match those in
    // OnEnable.
    disconnect(_startNewGameButton, SIGNAL(clicked()), this, SLOT(Button_CreateGameClick()));
    disconnect(_progressionTreeBtn, SIGNAL(clicked()), this, SLOT(Button_ShowLevelTree()));
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SlideLoaded.Unsubscribe(this);
    if (ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance())
        blockers->BlocksChanged.Unsubscribe(this);
}

void HomeViewBlast::FollowBlocks()
{
    // While the screen is held without a tutorial (the moment home comes in, and while the last match's rewards are
    // paid), the play button shows that it cannot be tapped yet, rather than take a tap that starts nothing. A
    // tutorial's block is its own guidance: a tap anywhere there goes on with it.
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    _startNewGameButton->setEnabled(!blockers || !blockers->Covers(_startNewGameButton) ||
                                    TutorialManager::IsGuidanceRunning());
}

void HomeViewBlast::UpdateChapterHeader()
{
    const auto chapter =
        Economy::ProgressionManager::Instance()->GetChapterForLevel(UserStateUtil::Data()->CurrentLevel);
    // A level without a chapter leaves the header as it was.
    if (!chapter)
        return;
    _chapterText->setProperty("text", Translate(chapter->ChapterNameLocKey));
    _chapterBackground->setProperty("name", chapter->BackgroundSprite);
}

void HomeViewBlast::SlideLoaded(SlideType type)
{
    if (type == SlideType::LevelTree)
        UpdateChapterHeader();
}

void HomeViewBlast::CheckForLeaderboardToReward()
{
    const QStringList ids = LeaderboardIdsToClaim();
    _claimEventRewardsButton->setVisible(!ids.isEmpty());
    // The button gets its ids only when there is something to claim; an empty list just hides it.
    if (auto* button = qobject_cast<HomePageEventRewardsButton*>(_claimEventRewardsButton.data());
        button && !ids.isEmpty())
        button->Init(ids);
}

// Picks the one event the button stands for: the first active one, else the running event the
// player is closest to unlocking, else the first that is due within 3 days. If inactive events
// exist but none of them or of the upcoming ones fits, the button is hidden.
void HomeViewBlast::SpawnEventButton()
{
    const auto& events = EventsRuntime();
    const auto active = events.ActiveEvents();
    const auto inactive = events.InactiveEvents();
    std::shared_ptr<EventConfigurationBase> shown;
    if (!active.isEmpty()) {
        shown = active.first();
    } else if (!inactive.isEmpty()) {
        int lowest = 99;
        // Finds the lowest level still missing; on a tie the earlier event stays, so levels 12, 8,
        // 8 give the first 8. The start value also means that an event requiring level 99 or more
        // is not picked here.
        for (const auto& event : inactive)
            if (event && event->IsActive() && !event->HasRequiredLevel() && event->GetRequiredLevel() < lowest) {
                lowest = event->GetRequiredLevel();
                shown = event;
            }
        if (!shown)
            if (const auto upcoming = EventUtil::GetUpcomingEvents(TimeSpan::FromDays(3));
                upcoming && !upcoming->isEmpty())
                shown = upcoming->first().first;
        if (!shown) {
            _eventButton->setVisible(false);
            return;
        }
    } else {
        // With both lists empty the button keeps the state it had.
        return;
    }
    _eventButton->setVisible(true);
    if (auto* button = qobject_cast<HomePageEventButton*>(_eventButton.data()))
        button->Init(shown);
}

void HomeViewBlast::OnPopupDismissed(PopupTypes type)
{
    const SlidesScript* slides = SlidesScript::getInstance();
    // A level-up popup closed over a slide, or while the page is not active, does not start the
    // sequence.
    if (type == PopupTypes::LevelUp_Blast && IsActive() && (!slides || slides->isEmpty()))
        _postLevelUp = StartRoutine(PostLevelUp());
}

Routine HomeViewBlast::PostLevelUp()
{
    // Read once, so that all steps after the waits judge the same level.
    const int level = UserStateUtil::Data()->CurrentLevel;
    ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    // Holds off taps through the waits below, about 4 seconds from level 2 on. The block is lifted
    // only at the end of the routine, so an early return added in between would leave the screen
    // blocked.
    if (blockers)
        blockers->BlockArea("areaFullScreen", false);
    // This is the stored level, which the header shows as 2.
    if (level == 1)
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->StartFirstChapterTutorial();
    co_await Seconds(3);
    // Items in the list that are not level locks are passed over.
    for (QQuickItem* item : _homeLevelLocks)
        if (auto* lock = qobject_cast<Economy::LevelLockItem*>(item))
            lock->CheckUnlock(level, true, 0);
    if (level >= 2) {
        co_await Seconds(1);
        const auto before = Economy::ProgressionManager::Instance()->GetChapterForLevel(level - 1);
        const auto now = Economy::ProgressionManager::Instance()->GetChapterForLevel(level);
        SlidesScript* slides = SlidesScript::getInstance();
        const int index = Economy::ProgressionManager::Instance()->GetChapterIndex(now);
        // Chapters are told apart by their first level. If one starts at 0 and the next at 5,
        // going from 4 to 5 compares 0 with 5 and reveals the new one, while 5 to 6 compares 5
        // with 5 and does not.
        if (before && now && before->LevelStartIndex != now->LevelStartIndex) {
            if (slides)
                slides->ShowLevelTree();
            // Asked for after ShowLevelTree, because that call is what brings the tree up.
            if (Economy::LevelTreeSlide* tree = Economy::LevelTreeSlide::Instance())
                tree->StartChapterRevealAnimation(index, false);
            // Runs on its own timer: the routine does not wait for it and goes on to lift the
            // block.
            After(1, [this] { UpdateChapterHeader(); });
        } else if (index > SaveDataManager::Instance()->LastChapterRevealed()) {
            // No new chapter began with this level, but the save data does not have this one as
            // revealed yet: index 2 against a last revealed 1 is shown now.
            if (slides)
                slides->ShowLevelTree();
            if (Economy::LevelTreeSlide* tree = Economy::LevelTreeSlide::Instance())
                tree->StartChapterRevealAnimation(index, index == 0);
        }
    }
    // The screen was left blocked at level 1 for the first-chapter tutorial, which may not start at all; while it
    // runs, the blockers are its own.
    if (blockers && !(level == 1 && TutorialManager::IsTutorialRunning()))
        blockers->UnblockArea();
}

void HomeViewBlast::Button_CreateGameClick()
{
    // Reached from the play button through the string connection in OnEnable; without a home
    // controller the tap does nothing.
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->ShowCreateGame();
}

void HomeViewBlast::Button_SettingsClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowSettings();
}

void HomeViewBlast::Button_CollectionsClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowTilesHub();
}

void HomeViewBlast::Button_ShowLevelTree()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowLevelTree(true);
}
