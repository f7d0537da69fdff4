/*
 * Holds what the scripted steps share: the two condition sets, the idle timer for the guide hand,
 * the analytics step and the calls to the guide and blockers. A step clears both sets, requires
 * its ids and waits; reports fill the other set, and Met() compares the two at each poll. A report
 * also passes through InputStopGuideHand, so the call that may complete a step ends its
 * demonstration as well. Popup and scene events cancel hints, show a postponed one, or start a
 * tutorial or the wait for the dust hint.
 */
#include "shell/tutorial/TutorialManager.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/generic/WhatsNewPopup.h"
#include "shell/slides/SlidesScript.h"

TutorialManager::TutorialManager() = default;

bool TutorialManager::IsTutorialRunning()
{
    const TutorialManager* manager = Existing();
    return manager && manager->TutorialRunning();
}

bool TutorialManager::IsGuidanceRunning()
{
    const TutorialManager* manager = Existing();
    return manager && (manager->TutorialRunning() || manager->IsHandyHintRunning());
}

::WhatsNewSettings TutorialManager::WhatsNewSettings() const
{
    return WhatsNewPopup::Settings();
}

void TutorialManager::OnCreate()
{
    _currentStepConditions.ClearAllConditions();
    _currentRequirements.ClearAllConditions();
}

void TutorialManager::OnStart()
{
    _screenBlockerManager = ScreenBlockerManager::getInstance();
    _npcGuideManager = NpcGuideManager::getInstance();
}

void TutorialManager::OnEnable()
{
    Scenes::OnActiveSceneChanged().Subscribe(this, &TutorialManager::OnSceneChanged);
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->OnPopupDismissed.Subscribe(this, &TutorialManager::OnPopupDismissed);
        popups->OnLastPopupDismissed.Subscribe(this, &TutorialManager::OnLastPopupDismissed);
        popups->OnPopupDisplayed.Subscribe(this, &TutorialManager::OnPopupDisplayed);
    }
    Default::Controller::OnReadyForPopups().Subscribe(this, [this] { ExplainDustWhenHomeIsFree(); });
}

void TutorialManager::OnDisable()
{
    Scenes::OnActiveSceneChanged().Unsubscribe(this);
    // Existing() rather than the Instance() of OnEnable, so that shutting down does not create a
    // popup manager just to unsubscribe from it.
    if (PopupManager* popups = PopupManager::Existing()) {
        popups->OnPopupDismissed.Unsubscribe(this);
        popups->OnLastPopupDismissed.Unsubscribe(this);
        popups->OnPopupDisplayed.Unsubscribe(this);
    }
    Default::Controller::OnReadyForPopups().Unsubscribe(this);
}

// The cached QPointer also turns null when its object is destroyed, so after that each call looks
// the instance up again. The result can still be null, and callers test it.
ScreenBlockerManager* TutorialManager::Blockers() const
{
    // The blockers and the guide come with the first scene, which may stand after this manager.
    return _screenBlockerManager ? _screenBlockerManager.data() : ScreenBlockerManager::getInstance();
}

NpcGuideManager* TutorialManager::Guide() const
{
    return _npcGuideManager ? _npcGuideManager.data() : NpcGuideManager::getInstance();
}

// Conditions.

void TutorialManager::AddOrModifyCurrentStepConditions(const QString& id, const TutorialConditions::Meta& meta)
{
    _currentStepConditions.AddOrModifyCondition(id, meta);
    InputStopGuideHand();
}

void TutorialManager::InputStopGuideHand()
{
    // Cleared even when no demonstration runs yet: a report at second 2 of a 4 second countdown
    // lets the timer run out without starting the hand. StartIdleTimer or StepSucceeded sets it
    // again.
    _guideHandCanTrigger = false;
    if (_guideHandSequence.IsRunning()) {
        _guideHandSequence.Stop();
        _guideHandSequence = {};
        // The stopped routine runs no further step of its own, so the hand it may have left on
        // screen is dismissed here.
        if (NpcGuideManager* guide = Guide(); guide && guide->GuideHand())
            guide->GuideHand()->Disappear();
    }
}

// With both sets empty Met() is true, so a step that waits before its first Require goes straight
// on. Calling this after Require would drop the requirement.
void TutorialManager::ClearBoth()
{
    _currentStepConditions.ClearAllConditions();
    _currentRequirements.ClearAllConditions();
}

void TutorialManager::Require(const QString& id, const TutorialConditions::Meta& meta)
{
    _currentRequirements.AddOrModifyCondition(id, meta);
}

Wait TutorialManager::WhenMet()
{
    // Both sets are read afresh at each test, so a requirement added or a report made during the
    // wait still counts.
    return Until([this] { return Met(); });
}

Wait TutorialManager::WhenMetOrFastForward()
{
    return Until([this] { return Met() || _fastForwardCurrentHint; });
}

// The guide hand's idle timer.

void TutorialManager::StartIdleTimer(double seconds, Routine (TutorialManager::*demonstration)())
{
    // Only the member pointer is kept; the routine is not created until the time is up. A time of
    // zero or less never starts it, since OnUpdate returns first.
    _guideHandTriggerTimer = seconds;
    _guideHandCanTrigger = true;
    _guideHandDemonstration = demonstration;
}

void TutorialManager::StepSucceeded()
{
    // Harmless although it allows the trigger again: the zero timer and the null demonstration
    // both keep OnUpdate from starting anything until the next StartIdleTimer.
    _guideHandCanTrigger = true;
    _guideHandTriggerTimer = 0;
    _guideHandDemonstration = nullptr;
}

void TutorialManager::OnUpdate()
{
    // Time stands still while the requirements are met, so the hand does not start for a step the
    // player has already done.
    if (_guideHandTriggerTimer <= 0 || !_guideHandDemonstration || Met())
        return;
    _guideHandTriggerTimer -= Clock::DeltaTime();
    // Only on the crossing, so at most once a step, and only when the player did nothing all that time.
    if (_guideHandTriggerTimer <= 0 && _guideHandCanTrigger)
        _guideHandSequence = StartRoutine((this->*_guideHandDemonstration)());
}

// The funnel.

void TutorialManager::SetFunnelStep(const QString& step, int value, int total)
{
    _currentTutorialFunnelStepName = step;
    _currentTutorialFunnelStepValue = value;
    _currentTotalTutorialFunnelStepValue = total;
}

void TutorialManager::LogStep(const QString& step, int value, int total)
{
    // The section name is not set here, so it has to be in place before the first step is logged;
    // the event carries whatever it holds.
    SetFunnelStep(step, value, total);
    LogTutorialStep();
}

void TutorialManager::LogTutorialStep()
{
    AnalyticsInterface::OnTutorialStageCompleted(_currentTutorialFunnelSectionName, _currentTutorialFunnelStepName,
                                                 _currentTutorialFunnelStepValue, _currentTotalTutorialFunnelStepValue);
}

void TutorialManager::ResetFunnel()
{
    _currentTutorialFunnelSectionName.clear();
    _currentTutorialFunnelStepName.clear();
    _currentTutorialFunnelStepValue = 0;
    _currentTotalTutorialFunnelStepValue = 0;
}

// The guide.

void TutorialManager::Chat(NpcPosition position, const QString& key, bool tap, const QString& argument)
{
    // Tests for null, not for empty: a default QString is null and picks the plain text, while an
    // empty but non-null argument is still put into it.
    if (NpcGuideManager* guide = Guide())
        guide->ShowNpcChat(position, argument.isNull() ? Translate(key) : Translate(key, argument), tap);
}

void TutorialManager::Reshow(const QString& key, bool tap, const QString& argument)
{
    if (NpcGuideManager* guide = Guide())
        guide->ReshowNpcChat(argument.isNull() ? Translate(key) : Translate(key, argument), tap);
}

void TutorialManager::HideChat()
{
    if (NpcGuideManager* guide = Guide())
        guide->HideNpcChat(false);
}

void TutorialManager::TakeGuidanceDown()
{
    if (ScreenBlockerManager* blockers = Blockers()) {
        blockers->UnblockArea();
        blockers->ClearHighlight();
        blockers->ClearBackgroundDim();
    }
    if (NpcGuideManager* guide = Guide()) {
        guide->HideArrowHint();
        guide->HideNpcChat(false);
    }
}

// The handlers.

void TutorialManager::OnPopupDismissed(PopupTypes)
{
    // Counts as player input like any other report, so a closing popup also stops the guide hand.
    AddOrModifyCurrentStepConditions("PopupDismissed");
}

void TutorialManager::OnLastPopupDismissed(PopupTypes)
{
    if (!_pendingHintBehindPopup.isEmpty()) {
        const QString pending = _pendingHintBehindPopup;
        CheckShowHandyHint(pending, UserStateUtil::Data());
        _pendingHintBehindPopup.clear();
    }
    ExplainDustWhenHomeIsFree();
}

// The starter dust comes in the guided chapter, which leaves no room to explain it: that waits for the first moment
// home stands free after it.
void TutorialManager::ExplainDustWhenHomeIsFree()
{
    // Called from each last popup closing and each time home is ready for popups. The IsRunning
    // test keeps these from starting a second wait beside the first.
    const auto data = UserStateUtil::Data();
    if (data && data->CompletedFirstChapterTutorial && CheckHintValid("ShopDust", *data) &&
        !HandyHintCompleted("ShopDust", *data) && !_dustExplanation.IsRunning())
        _dustExplanation = StartRoutine(ExplainDustOnceHomeStandsFree());
}

/// Home free for a while: no popup, slide, tutorial or hint, and nothing holding the screen. What follows the popups
/// (the experience bar's fill, the level's lock animations and the chapter's level tree) has come and gone by then,
/// so that none of it lifts the hint's blocks or covers it. A popup ends the wait; its close begins it again.
Routine TutorialManager::ExplainDustOnceHomeStandsFree()
{
    constexpr double Step = 0.5;
    constexpr double FreeFor = 5;
    double free = 0;
    // Ten free half seconds in a row are needed. Busy at the ninth sets the count back to 0, and
    // five more seconds must follow. After 60 seconds without such a stretch the routine ends
    // without the hint, and a later call of ExplainDustWhenHomeIsFree can begin anew. Steps of 0.5
    // add up exactly in a double, so the comparisons with 5 and 60 are not off by a step.
    for (double waited = 0; waited < 60 && free < FreeFor; waited += Step) {
        co_await Seconds(Step);
        const PopupManager* popups = PopupManager::Existing();
        if (Scenes::ActiveName() != "Default" || (popups && popups->HasPopup()))
            co_return;
        // Fetched anew after each pause, because these objects may come or go while the routine is
        // suspended; a null one counts as not busy.
        const SlidesScript* slides = SlidesScript::getInstance();
        const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
        const bool busy = (slides && !slides->isEmpty()) || _tutorialRunning || IsHandyHintRunning() ||
                          (blockers && blockers->IsBlocking());
        free = busy ? 0 : free + Step;
    }
    if (free >= FreeFor)
        CheckShowHandyHint("ShopDust", UserStateUtil::Data());
}

void TutorialManager::OnPopupDisplayed(PopupTypes)
{
    if (!IsHandyHintRunning())
        return;
    // A running hint without settings is cancelled too; only one whose settings allow popups stays
    // up.
    const HandyHintSettings* settings = HintSettings(_currentHandyHintRunning);
    if (!settings || !settings->AllowDisplayOnPopups)
        CancelHint();
}

void TutorialManager::OnSceneChanged(const QString&, const QString& next)
{
    // A hint points at what the scene that left showed: it goes with it, its dim and blockers too.
    if (IsHandyHintRunning())
        CancelHint();
    if (next != "MatchMain")
        return;
    // The saved flag decides, so a player who leaves the first game unfinished gets its tutorial
    // again on the next entry to the match scene.
    if (!UserStateUtil::Data()->CompletedGameTutorial)
        StartRoutine(GameTutorialSequence());
    else
        StartCurrencyTutorial();
}

bool TutorialManager::WantsBackKey() const
{
    // The key is declined while a tutorial or hint runs, so a back press does not reach OnBackKey
    // to stop a demonstration that belongs to a live step.
    return !_tutorialRunning && !IsHandyHintRunning();
}

void TutorialManager::OnBackKey()
{
    // A demonstration left running after its tutorial or hint ended.
    InputStopGuideHand();
}
