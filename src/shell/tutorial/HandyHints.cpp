// The handy hints: counters per hint in the player's record, tiers of thresholds, and the short routines that
// point at what the player has not found yet.

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/ProgressionSettings.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/TilePopups.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

const QString Prefix = "[TutorialManager]:";

// Missing settings count as off. Counting, checking and displaying each ask here first, so
// switching the setting off also halts the counters.
bool HintsEnabled()
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    return settings && settings->EnableHandyHints;
}

// Falls back to 3 tickets when there are no progression settings.
int NewUserTickets()
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    return settings ? settings->NewUserTickets : 3;
}

/// The six hints that are a popup of their own.
bool ShowHintPopup(const QString& hintName)
{
    PopupManager* popups = PopupManager::Instance();
    if (hintName == "SubmitWords")
        popups->ShowHintSubmitWordsPopup();
    else if (hintName == "MakeWords")
        popups->ShowHintMakeWordsPopup();
    else if (hintName == "MakeSwaps")
        popups->ShowHintMakeSwapsPopup();
    else if (hintName == "FindFriend")
        popups->ShowHintFindFriendPopup();
    else if (hintName == "Lettaro")
        popups->ShowHintLettaroPopup();
    else if (hintName == "TilesHubArrival")
        popups->ShowAboutTilesPopup();
    else
        return false;
    return true;
}

} // namespace

const HandyHintSettings* TutorialManager::HintSettings(const QString& hintName) const
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    if (!settings)
        return nullptr;
    // Bound by reference because the address of the element is returned; a copy made by the loop
    // would leave the caller with a pointer to a dead object. The pointer is good as long as the
    // settings' list is, so look it up for each use and do not store it. If a name stands twice,
    // the first entry wins.
    for (const HandyHintSettings& hint : settings->HandyHintSettingsList)
        if (hint.HintName == hintName)
            return &hint;
    return nullptr;
}

// A hint needs both halves: counters in the player's record and an entry in the settings.
// HandyHintEnabled and UsableHintSettings rely on this test, since they use the settings pointer
// without testing it themselves.
bool TutorialManager::CheckHintValid(const QString& hintName, const MvPrivateUserStateData& data) const
{
    return data.HandyHints.contains(hintName) && HintSettings(hintName) != nullptr;
}

// A level below 0 marks a hint that is over. An invalid hint is logged and counts as not
// completed. One with LoopLastTier goes back to its last tier instead of to -1, so in the normal
// course it does not count as completed either.
bool TutorialManager::HandyHintCompleted(const QString& hintName, const MvPrivateUserStateData& data) const
{
    if (!CheckHintValid(hintName, data)) {
        Log::Error(Prefix + "<color=red>Handy Hint " + hintName + " invalid!</color>");
        return false;
    }
    return data.GetHandyHintData(hintName, "currentLevel") < 0;
}

bool TutorialManager::HandyHintEnabled(const QString& hintName, const MvPrivateUserStateData& data) const
{
    if (!CheckHintValid(hintName, data)) {
        Log::Error(Prefix + "<color=red>Handy Hint " + hintName + " invalid!</color>");
        return false;
    }
    return HintSettings(hintName)->Enabled;
}

// An empty list passes. A dependency missing from the record or the settings counts as unfinished,
// so a misspelt name holds the hint back and logs an error at each check.
bool TutorialManager::HintCompletionDependencyCheckPassed(const HandyHintSettings& settings,
                                                          const MvPrivateUserStateData& data) const
{
    for (const QString& dependency : settings.CompletionDependencies)
        if (!HandyHintCompleted(dependency, data))
            return false;
    return true;
}

// CheckHintValid must have passed for the same name, as it has in both callers. Null means that
// the hint rests, switched off or waiting for another one; the callers then leave its counters
// untouched, so nothing adds up in the meantime.
const HandyHintSettings* TutorialManager::UsableHintSettings(const QString& hintName,
                                                             const MvPrivateUserStateData& data) const
{
    const HandyHintSettings* settings = HintSettings(hintName);
    if (!settings->Enabled) {
        Log::Info(Prefix + "<color=red> Handy hint " + settings->HintName + " disabled.</color>");
        return nullptr;
    }
    if (!HintCompletionDependencyCheckPassed(*settings, data)) {
        Log::Info(Prefix + "<color=red> Handy hint " + settings->HintName + " dependencies not completed.</color>");
        return nullptr;
    }
    return settings;
}

// Counts towards a hint and, with checkShow, has CheckShowHandyHint decide at once whether it is
// due. currentLevel is the index of the tier being worked on and currentValue the count towards
// it. With tiers 3 and 5, level 0 and value 2, a modifier of 1 makes the value 3, which reaches
// the first tier. With modifierSetsValueDirectly the value becomes the modifier itself.
void TutorialManager::UpdateHandyHint(const QString& hintName, int modifier, bool modifierSetsValueDirectly,
                                      bool checkShow, const Data& data, const HintShown& hintShownCallback)
{
    if (!HintsEnabled() || !data->CompletedGameTutorial || !CheckHintValid(hintName, *data))
        return;
    const HandyHintSettings* usable = UsableHintSettings(hintName, *data);
    if (!usable)
        return;
    const HandyHintSettings& settings = *usable;
    const int value = data->GetHandyHintData(hintName, "currentValue");
    const int level = data->GetHandyHintData(hintName, "currentLevel");
    if (level < 0 && !settings.LoopLastTier)
        return; // a finished hint no longer counts
    // A looping hint found at -1 is put back on its last tier, and its count starts from the
    // modifier, because the stored value may be the end mark -1. With three tiers and a modifier
    // of 1 it goes to level 2, value 1.
    if (level < 0) {
        data->SetHandyHintData(hintName, "currentValue", modifier);
        data->SetHandyHintData(hintName, "currentLevel", int(settings.Tiers.size()) - 1);
    } else {
        data->SetHandyHintData(hintName, "currentValue", modifierSetsValueDirectly ? modifier : value + modifier);
    }
    // The counters have to be set before this call, because CheckShowHandyHint reads them back
    // from the same record.
    if (checkShow) {
        CheckShowHandyHint(hintName, data);
        return;
    }
    if (hintShownCallback)
        hintShownCallback(false);
    UserStateUtil::WriteDataToDisk(data);
}

// Shows the hint once its count has reached the current tier, then moves it on. With tiers 1 and
// 3, value 1 at level 0 shows it and leaves value 0, level 1; value 3 shows it again. After that
// both counters go to -1, or with LoopLastTier the level stays 1 and the count starts over from 0.
// The callback is not called when a guard returns early or the hint waits behind a popup.
void TutorialManager::CheckShowHandyHint(const QString& hintName, const Data& data, const HintShown& hintShownCallback)
{
    // One thing at a time on the screen. The counters are left as they are, so a hint turned away
    // here is still due at a later check.
    if (!HintsEnabled() || !data->CompletedGameTutorial || _tutorialRunning || IsHandyHintRunning())
        return;
    if (Scenes::ActiveName() == "MatchMain") {
        const auto event = Global::Model::getInstance().CurrentEventConfig();
        if (event && event->EventGameType == EventGameType::DailyChallenge)
            return;
    }
    if (!Global::Model::getInstance().HasClassicGames() &&
        (hintName == "FindFriend" || hintName == "RivalriesProfile" || hintName == "MoreGames"))
        return;
    if (!CheckHintValid(hintName, *data))
        return;
    const HandyHintSettings* usable = UsableHintSettings(hintName, *data);
    if (!usable)
        return;
    const HandyHintSettings& settings = *usable;
    const int value = data->GetHandyHintData(hintName, "currentValue");
    const int level = data->GetHandyHintData(hintName, "currentLevel");
    if (level < 0 && !settings.LoopLastTier)
        return;
    const int last = int(settings.Tiers.size()) - 1;
    bool shown = false;
    // An empty tier list gives last = -1 and has to be caught before the list is indexed. The -1
    // in both counters is the mark a finished hint carries, so HandyHintCompleted reads the two
    // cases alike.
    if (last < 0 || level > last) {
        // The validation of the record repairs this on load; should it get here, the hint is over.
        Log::Error(Prefix + "<color=red> currentLevel > tierValueMax... should not happen!</color>");
        data->SetHandyHintData(hintName, "currentValue", -1);
        data->SetHandyHintData(hintName, "currentLevel", -1);
    } else {
        // A looping hint at -1 is measured against its last tier with a count of 0, so it is due
        // here just if that tier asks for 0 or less.
        const int index = level < 0 ? last : level;
        const int counted = level < 0 ? 0 : value;
        if (counted >= settings.Tiers[index]) {
            const PopupManager* popups = PopupManager::Existing();
            // The hint's name is noted unless another one already waits, and its counters stay
            // put, so it remains due. This return has to come before the counters are moved on
            // below.
            if (popups && popups->HasPopup() && !settings.AllowDisplayOnPopups) {
                if (_pendingHintBehindPopup.isEmpty()) {
                    _pendingHintBehindPopup = hintName;
                    UserStateUtil::WriteDataToDisk(data);
                }
                return;
            }
            DisplayHint(hintName);
            // Both numbers were taken before the counters move on, so the report names the tier
            // that was reached: with a first tier of 1, reached exactly, it sends 0 and 1.
            AnalyticsInterface::OnHandyHintShown(hintName, index, counted);
            if (index < last) {
                data->SetHandyHintData(hintName, "currentValue", 0);
                data->SetHandyHintData(hintName, "currentLevel", index + 1);
            } else if (settings.LoopLastTier) {
                data->SetHandyHintData(hintName, "currentValue", 0);
                data->SetHandyHintData(hintName, "currentLevel", last);
            } else {
                data->SetHandyHintData(hintName, "currentValue", -1);
                data->SetHandyHintData(hintName, "currentLevel", -1);
            }
            shown = true;
        }
    }
    if (hintShownCallback)
        hintShownCallback(shown);
    UserStateUtil::WriteDataToDisk(data);
}

// Ends the current hint's waits without the player's action; the timed pauses still run their
// course. The flag is accepted just while a hint runs and DisplayHint lowers it again, so it does
// not carry over to a later hint.
void TutorialManager::SetFastForwardCurrentHint()
{
    if (IsHandyHintRunning() && !_fastForwardCurrentHint)
        _fastForwardCurrentHint = true;
}

// Puts a hint up without looking at tiers, dependencies or popups, which CheckShowHandyHint has
// done before. The old requirements and the fast-forward are cleared before a routine starts,
// because its first wait would otherwise still answer to them.
void TutorialManager::DisplayHint(const QString& hintName)
{
    if (!HintsEnabled())
        return;
    _currentRequirements.ClearAllConditions();
    _fastForwardCurrentHint = false;
    _currentHandyHintRunning = hintName;
    // The same six names stand in ShowHintPopup. One added here but not there would open no popup,
    // and PopupHintSequence would wait for a dismissal that has nothing to come from.
    if (hintName == "SubmitWords" || hintName == "MakeWords" || hintName == "MakeSwaps" || hintName == "FindFriend" ||
        hintName == "Lettaro" || hintName == "TilesHubArrival") {
        Require("PopupDismissed");
        ShowHintPopup(hintName);
        StartRoutine(PopupHintSequence());
    } else if (hintName == "FullSwaps") {
        StartRoutine(HandyHintSequence_FullSwaps());
    } else if (hintName == "MoreGames") {
        StartRoutine(HandyHintSequence_MoreGames());
    } else if (hintName == "LeaderboardTickets") {
        StartRoutine(HandyHintSequence_LeaderboardTickets());
    } else if (hintName == "ClaimRewards") {
        StartRoutine(HandyHintSequence_ClaimRewards());
    } else if (hintName == "ClaimEventRewards") {
        StartRoutine(HandyHintSequence_EventRewards());
    } else if (hintName == "ShopGems") {
        StartRoutine(HandyHintSequence_ShopGems());
    } else if (hintName == "UnlockedTiles") {
        StartRoutine(HandyHintSequence_UnlockedTiles());
    } else if (hintName == "NewResult") {
        StartRoutine(HandyHintSequence_ViewResult());
    } else if (hintName == "LettaroMeter") {
        StartRoutine(HandyHintSequence_LettaroMeter());
    } else if (hintName == "EditProfile") {
        StartRoutine(HandyHintSequence_EditProfile());
    } else if (hintName == "RivalriesProfileContinued") {
        StartRoutine(HandyHintSequence_RivalriesProfileContinued());
    } else if (hintName == "FirstCardPack") {
        StartRoutine(HandyHintSequence_FirstCardPack());
    } else if (hintName == "FirstTileUnlock") {
        StartRoutine(HandyHintSequence_FirstTileUnlock());
    } else if (hintName == "ViewStats") {
        StartRoutine(HandyHintSequence_Stats());
    } else if (hintName == "RivalriesProfile") {
        StartRoutine(HandyHintSequence_RivalriesProfile());
    } else if (hintName == "ShopDust") {
        StartRoutine(HandyHintSequence_ShopDust());
    } else {
        Log::Error(Prefix + "<color=red> DisplayHint() switch returned default!</color>");
        // No routine was started, so nothing would call EndHint for this name. The mark has to be
        // given back here, or it would keep other hints away.
        _currentHandyHintRunning.clear();
        return;
    }
    OnHintDisplayed.Raise();
}

// Ends a hint from outside its routine. The routines are stopped first, as a sequence that woke
// later could put its blocker back over the cleared screen.
void TutorialManager::CancelHint()
{
    StopAllRoutines();
    ClearHintScreen(Blockers());
    if (NpcGuideManager* guide = Guide()) {
        guide->HideArrowHint();
        guide->HideNpcChat(false);
    }
    _currentHandyHintRunning.clear();
    OnHintDismissed.Raise();
}

// A sequence that returned without this would leave its name in _currentHandyHintRunning and keep
// other hints away. Sequences that put something on the screen take it down first, so listeners to
// OnHintDismissed find it clear.
void TutorialManager::EndHint()
{
    _currentHandyHintRunning.clear();
    OnHintDismissed.Raise();
}

// First half of a pointing hint. The whole screen is blocked while the arrow comes in, and the
// target is opened after that. No requirement is stated here: the caller follows with HintStep.
// The early return gives no sign of failure, so callers test both managers beforehand. Text and
// target are taken by value because the coroutine goes on after the call.
Routine TutorialManager::PointAtSequence(QString text, QString target, bool upper, double offset, double highlightWidth,
                                         double highlightHeight)
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide)
        co_return;
    blockers->DimBackground();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    guide->ShowArrowHint(text, target, upper, offset);
    blockers->HighlightArea(target, highlightWidth, highlightHeight);
    co_await Seconds(_microDelay);
    blockers->UnblockArea();
    blockers->BlockArea(target, true);
}

// Not a coroutine: the clearing and the requirement take effect at the call, and the returned Wait
// does the polling. A step ends when its requirement is met, on a fast-forward, or cut short. An
// empty target rules out the last, so such a step waits as long as the player takes.
Wait TutorialManager::HintStep(const QString& requirement, const QString& target)
{
    _currentStepConditions.ClearAllConditions();
    Require(requirement);
    _hintCutShort = false;
    _hintTargetAwayFrames = 0;
    // The lambda keeps its own copies of both strings, as it is polled after the call has returned
    // and the arguments may be gone.
    return Until([this, requirement, target] {
        // Tested first, so a poll that finds both the right tap and a stray one counts as met and
        // _hintCutShort stays false.
        if (Met() || _fastForwardCurrentHint)
            return true;
        if (target.isEmpty())
            return false;
        // A tap beside the target was meant for something else: the hint lets the player go rather than hold the
        // screen dim. So does a target that is not on the screen for a while (a view or slide that went).
        if (requirement != "BlockerClicked" && _currentStepConditions.Has("BlockerClicked"))
            _hintCutShort = true;
        const QQuickItem* item = FindWithTag(target);
        const QRectF window(0, 0, Stage::Width, Stage::Height());
        const bool onScreen = item && item->isVisible() && ScreenRect(item).intersects(window);
        // Counts polls in a row without the target and starts over as soon as it is seen again.
        // Thirty misses are let pass and the 31st ends the step, so a target that is away for a
        // moment does not end the hint.
        _hintTargetAwayFrames = onScreen ? 0 : _hintTargetAwayFrames + 1;
        if (_hintTargetAwayFrames > 30)
            _hintCutShort = true;
        return _hintCutShort;
    });
}

// For a sequence that ends itself halfway. Unlike CancelHint it does not stop the routines, since
// it is called from within one. It hides arrow and chat alike, whichever was up.
void TutorialManager::EndHintCleanly(ScreenBlockerManager* blockers)
{
    ClearHintScreen(blockers);
    if (NpcGuideManager* guide = Guide()) {
        guide->HideArrowHint();
        guide->HideNpcChat(false);
    }
    EndHint();
}

// Also drops the requirement and what was recorded, so state the next step's requirement after
// this call and not before. Arrow and chat are left for the caller to hide. A null blocker manager
// is allowed, as CancelHint passes on what Blockers() gives.
void TutorialManager::ClearHintScreen(ScreenBlockerManager* blockers)
{
    ClearBoth();
    if (!blockers)
        return;
    blockers->UnblockArea();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
}

Routine TutorialManager::PopupHintSequence()
{
    // Just the recorded conditions are cleared, so that a popup dismissed earlier does not count.
    // The requirement was stated by DisplayHint and has to stay.
    _currentStepConditions.ClearAllConditions();
    co_await WhenMetOrFastForward();
    // Not met means that the hint was fast-forwarded with its popup possibly still up, so the
    // popup is taken down here.
    if (!Met())
        if (PopupManager* popups = PopupManager::Existing(); popups && popups->HasPopup())
            popups->DismissPopup();
    ClearBoth();
    EndHint();
}

// Common form of a hint that points at one button. Whether the button was tapped, the hint
// fast-forwarded or the step cut short, the same cleanup follows, so HintCutShort is not asked.
Routine TutorialManager::PointerHintSequence(QString text, QString target, bool upper, double offset,
                                             double highlightWidth, double highlightHeight, QString requirement)
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    co_await PointAtSequence(text, target, upper, offset, highlightWidth, highlightHeight);
    co_await HintStep(requirement, target);
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    EndHint();
}

// Common form of a hint that talks: a text in the middle, with one area lit if a name is given,
// ended by a tap on the blocker. HintStep gets no target, so the hint stays even if the lit area
// leaves the screen.
Routine TutorialManager::ChatHintSequence(QString key, QString highlight, double highlightWidth, double highlightHeight)
{
    ScreenBlockerManager* blockers = Blockers();
    if (!blockers) {
        EndHint();
        co_return;
    }
    blockers->DimBackground();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    Chat(NpcPosition::Middle, key, true);
    if (!highlight.isEmpty())
        blockers->HighlightArea(highlight, highlightWidth, highlightHeight);
    co_await Seconds(_microDelay);
    co_await HintStep("BlockerClicked");
    ClearHintScreen(blockers);
    HideChat();
    EndHint();
}

Routine TutorialManager::HandyHintSequence_FullSwaps()
{
    return ChatHintSequence("hint_swaps_full", QString(), 0, 0);
}

Routine TutorialManager::HandyHintSequence_MoreGames()
{
    return ChatHintSequence("hint_more_games", "areaMoreGames", 800, 500);
}

Routine TutorialManager::HandyHintSequence_ClaimRewards()
{
    // TabClicked does not say which tab. That it is the rewards tab follows from the block, which
    // opens just that area; the events and shop hints lean on the same.
    return PointerHintSequence(Translate("hint_unclaimed_rewards"), "areaRewardsTab", false, 0, 150, 150, "TabClicked");
}

Routine TutorialManager::HandyHintSequence_EventRewards()
{
    return PointerHintSequence(Translate("hint_event_rewards"), "areaEventsTab", false, 0, 150, 150, "TabClicked");
}

Routine TutorialManager::HandyHintSequence_ShopGems()
{
    return PointerHintSequence(Translate("hint_shop"), "areaShopTab", false, 0, 150, 150, "TabClicked");
}

Routine TutorialManager::HandyHintSequence_UnlockedTiles()
{
    return PointerHintSequence(Translate("hint_unlocked_tiles"), "areaCollectionsButton", true, 0, 150, 150,
                               "CollectionsClicked");
}

Routine TutorialManager::HandyHintSequence_ViewResult()
{
    return PointerHintSequence(Translate("hint_view_result"), "areaViewResultsButton", false, 0, 200, 125,
                               "ViewResultClicked");
}

Routine TutorialManager::HandyHintSequence_LettaroMeter()
{
    return PointerHintSequence(Translate("hint_lettaro_meter"), "areaLettaroGuide", false, 0, 175, 75,
                               "LettaroGuideClicked");
}

Routine TutorialManager::HandyHintSequence_EditProfile()
{
    return PointerHintSequence(Translate("hint_edit_profile"), "areaHomeProfile", true, 0, 350, 150, "ProfileClicked");
}

// Same text and button as the first step of HandyHintSequence_RivalriesProfile, but it ends with
// the tap on the button and has no chat to follow.
Routine TutorialManager::HandyHintSequence_RivalriesProfileContinued()
{
    return PointerHintSequence(Translate("hint_rivalries"), "areaOpponentAvatarProfileButton", false, 0, 150, 150,
                               "OpponentStatsClicked");
}

Routine TutorialManager::HandyHintSequence_LeaderboardTickets()
{
    ScreenBlockerManager* blockers = Blockers();
    if (!blockers) {
        EndHint();
        co_return;
    }
    blockers->DimBackground();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    Chat(NpcPosition::Middle, "hint_leaderboard_ticket", true);
    blockers->HighlightArea("areaEventSlideTickets", 200, 75);
    co_await Seconds(_microDelay);
    // The starter tickets, once, even when the hint comes back.
    if (const auto data = UserStateUtil::Data(); !data->ClaimedTutorialTickets) {
        // The claim is marked and saved before the tap is awaited, so a hint cancelled while its
        // chat is up does not pay the tickets again when a later tier brings it back.
        data->ClaimedTutorialTickets = true;
        if (RewardManager* rewards = RewardManager::Instance())
            rewards->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Ticket, NewUserTickets())},
                                        "HandyHintTickets", AnalyticsInterface::GetNewLinkID(), data, true);
        UserStateUtil::WriteToDiskAndServer(data);
    }
    co_await HintStep("BlockerClicked");
    ClearHintScreen(blockers);
    HideChat();
    EndHint();
}

Routine TutorialManager::HandyHintSequence_FirstCardPack()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    // Differs from PointerHintSequence in its start: the screen is blocked for one delay before it
    // is dimmed, where there both come together.
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_animDelay);
    guide->ShowArrowHint(Translate("hint_card_pack"), "areaCardPack", false, 200);
    blockers->HighlightArea("areaCardPack", 560, 560);
    co_await Seconds(_microDelay);
    blockers->UnblockArea();
    blockers->BlockArea("areaCardPack", true);
    co_await HintStep("CardPackOpenClicked", "areaCardPack");
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    EndHint();
}

Routine TutorialManager::HandyHintSequence_FirstTileUnlock()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    blockers->DimBackground();
    // This block stays to the end, because the tap that ends the hint is a tap on it; arrow and
    // highlight just show where to look.
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    guide->ShowArrowHint(Translate("hint_first_unlock_1") + "\n\n" + Translate("hint_first_unlock_2_alt"),
                         "areaUnlockedTileMesh", true, 250);
    blockers->HighlightArea("areaUnlockedTileMesh", 600, 600);
    co_await Seconds(_microDelay);
    // A tap anywhere ends it.
    co_await HintStep("BlockerClicked");
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    EndHint();
    // Done after EndHint, so the hint is over before the popup acts. The qobject_cast gives null
    // when another kind of popup, or none, is in front, and then nothing is equipped.
    if (PopupManager* popups = PopupManager::Existing())
        if (auto* popup = qobject_cast<Economy::TileUnlockedPopupController*>(popups->CurrentPopup().popup.data()))
            popup->EquipTileAndDismiss();
}

Routine TutorialManager::HandyHintSequence_Stats()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    co_await PointAtSequence(Translate("hint_see_stats"), "areaStatsButton", true, 0, 150, 150);
    co_await HintStep("StatsClicked", "areaStatsButton");
    // The second half asks for the way back out of the statistics, which makes sense just if they
    // were opened. A first step cut short therefore ends the hint here.
    if (HintCutShort()) {
        EndHintCleanly(blockers);
        co_return;
    }
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    co_await Seconds(_microDelay);
    // Then back out of the statistics; what was recorded meanwhile counts.
    Require("BackClicked");
    // No blocker stands in this step, so the player can look around freely; the hand shows the
    // back button after TimeToGuideHand of idling. StepSucceeded closes the timed step after a
    // fast-forward as well.
    StartIdleTimer(TimeToGuideHand, &TutorialManager::GuideHandBackSequence);
    co_await WhenMetOrFastForward();
    StepSucceeded();
    EndHint();
}

Routine TutorialManager::HandyHintSequence_RivalriesProfile()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    co_await PointAtSequence(Translate("hint_rivalries"), "areaOpponentAvatarProfileButton", false, 0, 150, 150);
    co_await HintStep("OpponentStatsClicked", "areaOpponentAvatarProfileButton");
    // The chat that follows belongs to the opened profile, so it is left out when the player did
    // not go there.
    if (HintCutShort()) {
        EndHintCleanly(blockers);
        co_return;
    }

    // The old block is exchanged for the full one with no wait between, so there is no moment in
    // which taps reach the profile before the chat is up.
    blockers->UnblockArea();
    blockers->BlockArea("areaFullScreen", false);
    ClearBoth();
    blockers->ClearBackgroundDim();
    blockers->ClearHighlight();
    guide->HideArrowHint();
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_microDelay);
    Chat(NpcPosition::Middle, "hint_rivalries_continued", false);
    co_await Seconds(_microDelay);
    co_await HintStep("BlockerClicked");
    ClearHintScreen(blockers);
    HideChat();
    EndHint();
}

// Stops at the dust counter, then at the shop tab, and then at the card packs where there are any.
// What is open can change during each wait, so slideOpen asks the slide stack afresh instead of
// keeping an answer.
Routine TutorialManager::HandyHintSequence_ShopDust()
{
    ScreenBlockerManager* blockers = Blockers();
    NpcGuideManager* guide = Guide();
    SlidesScript* slides = SlidesScript::getInstance();
    if (!blockers || !guide) {
        EndHint();
        co_return;
    }
    const auto slideOpen = [] {
        const SlidesScript* stack = SlidesScript::getInstance();
        return stack && !stack->isEmpty();
    };
    // 1. The dust counter: the home header's, or the journeys slide's own.
    QString target = "areaHomeDust";
    // Slides other than the journeys one are closed to bring the home header's counter into view.
    // With the journeys slide open nothing is closed, and after the delay the target becomes
    // areaSlideDust; with no slide open it stays areaHomeDust.
    if (slides && slideOpen() && slides->CurrentSlideType() != SlideType::Journeys)
        slides->CloseAllSlides();
    blockers->DimBackground();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);

    // 2.
    if (slideOpen())
        target = "areaSlideDust";
    guide->ShowArrowHint(Translate("hint_spend_dust"), target, true, 0);
    blockers->HighlightArea(target, 160, 120);
    co_await Seconds(_microDelay);
    // The counter is shown and not pressed, so a tap on the blocker moves on. Without a target the
    // step cannot be cut short, and HintCutShort need not be asked.
    co_await HintStep("BlockerClicked");

    // 3.
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    // ClearHintScreen has just opened the screen, so the block goes back up at once, before the
    // waits in which the slides close.
    blockers->BlockArea("areaFullScreen", false);
    // The journeys slide may still be open here, and it is closed before the pointer moves on to
    // the shop tab. Closing gets two delays, against one when there is nothing to close.
    if (slideOpen()) {
        co_await Seconds(_shortDelay);
        if (SlidesScript* stack = SlidesScript::getInstance())
            stack->CloseAllSlides();
        co_await Seconds(_animDelay);
        co_await Seconds(_animDelay);
    } else {
        co_await Seconds(_animDelay);
    }

    // 4. The shop tab, with what to do there.
    blockers->DimBackground();
    co_await Seconds(_microDelay);
    guide->ShowArrowHint(Translate("hint_shop_dust"), "areaShopTab", false, 0);
    blockers->HighlightArea("areaShopTab", 150, 150);
    blockers->UnblockArea();
    blockers->BlockArea("areaShopTab", true);
    co_await HintStep("TabClicked", "areaShopTab");
    // If the tab was not tapped, there is no reason to look for the shop's card packs, so the hint
    // ends here.
    if (HintCutShort()) {
        EndHintCleanly(blockers);
        co_return;
    }

    // 5.
    ClearHintScreen(blockers);
    guide->HideArrowHint();
    blockers->BlockArea("areaFullScreen", false);
    co_await Seconds(_animDelay);
    blockers->DimBackground();
    co_await Seconds(_microDelay);

    // 6. The card packs that dust buys, when the shop offers any.
    if (FindWithTag("areaCardPackShopPanel")) {
        blockers->HighlightArea("areaCardPackShopPanel", 575, 500);
        // The panel is lit but not opened: the full-screen block still stands, and a tap on it
        // ends the step. Without a panel there is nothing to wait for and the hint ends directly.
        co_await HintStep("BlockerClicked");
    }

    // 7.
    ClearHintScreen(blockers);
    EndHint();
}
