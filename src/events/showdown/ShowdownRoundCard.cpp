/*
 * Shows one round of a showdown and runs its wait, its paid skip and the start of its match. Init
 * derives the state from the stored round number and from WaitLeft, and ConfigureState turns that
 * state into the one visible hierarchy. A locked card runs CountdownTime, which refreshes time and
 * price until the wait ends. The end of the wait and RemoveWait take the same way back: ReInit
 * derives the state again, then PlayStateAnimation shows it.
 */
#include "events/showdown/ShowdownRoundCard.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "events/showdown/LadderSlideBase.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultModel.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

#include <algorithm>

QML_TYPE(ShowdownRoundCard)

void ShowdownRoundCard::Init(std::shared_ptr<ShowdownEventConfiguration> eventConfig,
                             const Global::ShowdownConfig& showdownConfig,
                             std::optional<Global::ShowdownConfig> previousShowdownConfig, int roundNumber,
                             QQuickItem* scrollRect, QQuickItem* contentHolder, bool animPreviousRound,
                             QColor itemLockedColor, bool ignoreRewards)
{
    _itemLockedColour = itemLockedColor;
    _lockedTintImage->setProperty("color", itemLockedColor);
    // A card can be set up again while its countdown runs; stopping it here keeps a second one
    // from running beside it.
    StopAllRoutines();
    _eventConfig = std::move(eventConfig);
    _eventRoundComplete = UserStateUtil::Data()->EventRoundCompletion.value(_eventConfig->EventID(), false);
    _configured = false;
    _roundNumber = roundNumber;
    // When ReInit calls, the reference is this very member, so the assignment is to itself.
    _showdownConfig = showdownConfig;
    _previousShowdownConfig = std::move(previousShowdownConfig);
    if (!ignoreRewards && _rewardsDisplay)
        _rewardsDisplay->Initialize(showdownConfig.Rewards, true, false, OpponentType::Human,
                                    MatchType::standAloneOnline);
    _scrollRect = scrollRect;
    _contentHolder = contentHolder;
    const int rounds = int(_eventConfig->ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>()).size());
    _roundText->setProperty("text", Translate("showdown_round", roundNumber + 1, rounds));
    // An explicit tag wins over the number. Without one, an AIDifficulty of 50 falls between the
    // default bounds 40 and 60 and reads as medium.
    const auto [label, colour] = showdownConfig.DifficultyTag != ShowdownDifficulty::None
                                     ? GetDifficultyText(showdownConfig.DifficultyTag)
                                     : GetDifficultyText(showdownConfig.AIDifficulty);
    _difficultyText->setProperty("text", label);
    _difficultyText->setProperty("color", colour);

    // With five rounds and current round 2, cards 0 and 1 are completed, 3 and 4 unavailable, and
    // card 2 is unlocked or locked by its wait. A current round of 5 or more completes all of
    // them. CanPlayShowdown reads the configurations stored above, so this must come after them.
    const int current = _eventConfig->GetCurrentRoundNumber();
    if (current >= rounds || roundNumber < current)
        _currentState = ShowdownCardState::completed;
    else if (roundNumber > current)
        _currentState = ShowdownCardState::unavailable;
    else
        _currentState = CanPlayShowdown() ? ShowdownCardState::unlocked : ShowdownCardState::locked;
    // The current round's card, and the one just won, take their look when their animation starts.
    if (roundNumber != current && !(animPreviousRound && roundNumber == current - 1))
        ConfigureState();
}

// Passes on both waits that can apply: this round's after a defeat and the previous round's after
// a victory. The first round has no previous one and counts 0 minutes for it.
TimeSpan ShowdownRoundCard::WaitLeft() const
{
    const float previousVictoryWait = _previousShowdownConfig ? _previousShowdownConfig->VictoryWaitTimeInMinutes : 0;
    return EventUtil::GetTimeTilCanPlayShowdown(*_eventConfig, _showdownConfig.DefeatWaitTimeInMinutes,
                                                previousVictoryWait);
}

bool ShowdownRoundCard::CanPlayShowdown() const
{
    return WaitLeft() <= TimeSpan();
}

float ShowdownRoundCard::SkipPrice(TimeSpan waitLeft) const
{
    // A day adds nothing: the price counts the hours and minutes of the wait.
    const float perHour = float(EventController::Instance()->Settings().GemCostPerHourToUnlockEvents);
    // The 0.1 adds six minutes to the charge, and the cast drops the fraction: 1 h 15 min at 10
    // gems an hour is 1.35 * 10 = 13.5, so 13 gems.
    return float(int((float(waitLeft.Minutes()) / 60.0f + float(waitLeft.Hours()) + 0.1f) * perHour));
}

std::pair<QString, QColor> ShowdownRoundCard::GetDifficultyText(ShowdownDifficulty difficulty) const
{
    switch (difficulty) {
    case ShowdownDifficulty::VeryEasy:
        return {Translate("showdown_difficulty_v_easy"), _veryEasyColor};
    case ShowdownDifficulty::Easy:
        return {Translate("showdown_difficulty_easy"), _easyColor};
    case ShowdownDifficulty::Medium:
        return {Translate("showdown_difficulty_medium"), _mediumColor};
    case ShowdownDifficulty::Hard:
        return {Translate("showdown_difficulty_hard"), _hardColor};
    case ShowdownDifficulty::VeryHard:
        return {Translate("showdown_difficulty_v_hard"), _veryHardColor};
    // Any other value gives an empty label in a transparent colour. Init doesn't send None here
    // but uses the numeric overload for it.
    default:
        return {QString(), QColor(0, 0, 0, 0)};
    }
}

void ShowdownRoundCard::ConfigureState()
{
    switch (_currentState) {
    case ShowdownCardState::unavailable:
        SetupUnavailableState();
        break;
    case ShowdownCardState::unlocked:
        SetupUnlockedState();
        break;
    case ShowdownCardState::locked:
        SetupLockedState();
        break;
    case ShowdownCardState::completed:
        SetupCompletedState();
        break;
    }
    // Init clears this flag, so it stays false on a card whose look is left to its animation.
    _configured = true;
}

namespace {

// Dereferences each item of the list, so none may be null; the item to show must be in the list
// too, or everything ends up hidden.
void ShowOnly(QQuickItem* shown, std::initializer_list<QQuickItem*> all)
{
    for (QQuickItem* item : all)
        item->setVisible(item == shown);
}

} // namespace

void ShowdownRoundCard::SetupUnavailableState()
{
    ShowOnly(_unavailableHierarchy, {_unavailableHierarchy, _unlockedHierarchy, _lockedHierarchy, _completedHierarchy});
}

void ShowdownRoundCard::SetupUnlockedState()
{
    ShowOnly(_unlockedHierarchy, {_unavailableHierarchy, _unlockedHierarchy, _lockedHierarchy, _completedHierarchy});
}

void ShowdownRoundCard::SetupCompletedState()
{
    ShowOnly(_completedHierarchy, {_unavailableHierarchy, _unlockedHierarchy, _lockedHierarchy, _completedHierarchy});
}

void ShowdownRoundCard::SetupLockedState()
{
    ShowOnly(_lockedHierarchy, {_unavailableHierarchy, _unlockedHierarchy, _lockedHierarchy, _completedHierarchy});
    const TimeSpan left = WaitLeft();
    // The label is optional, and the countdown is started only with it, since CountdownTime writes
    // to the label unchecked. That routine is also what unlocks the card when the wait runs out.
    if (_timeTilCanPlayNextRoundText) {
        _timeTilCanPlayNextRoundText->setVisible(true);
        _timeTilCanPlayNextRoundText->setProperty("text", Translate("showdown_round_unlocks_in") +
                                                              EventUtil::GetTimeRemainingText(left));
        StartRoutine(CountdownTime());
    }
    if (_payGemsButton)
        _payGemsButton->setVisible(true);
    // The price is set here once the event has a stored result, won or lost; the countdown sets it
    // again on its passes.
    if (UserStateUtil::Data()->EventRoundCompletion.contains(_eventConfig->EventID())) {
        _gemsToUnlock = SkipPrice(left);
        _amountOfGemsToPlayNextRoundText->setProperty("text", QString::number(int(_gemsToUnlock)));
    }
}

// Measures the wait anew on each pass instead of counting down a number, so a moved completion
// time is picked up at the next look.
Routine ShowdownRoundCard::CountdownTime()
{
    co_await Seconds(1);
    while (true) {
        const TimeSpan left = WaitLeft();
        if (left <= TimeSpan()) {
            // Init leaves the current round's card without a look, so PlayStateAnimation has to
            // follow for the unlocked card to appear.
            ReInit();
            PlayStateAnimation();
            co_return;
        }
        _timeTilCanPlayNextRoundText->setProperty("text", EventUtil::GetTimeRemainingText(left));
        // The longer the wait, the rarer the refresh: with 1 day 3 h 20 min left it pauses 1200
        // seconds, with 2 h 5 min 40 s it pauses 40, and with 12 min 30.25 s a quarter of a
        // second, up to the next whole second.
        double pause = 0;
        if (left.Days() >= 1)
            pause = left.Minutes() * 60.0;
        else if (left.Hours() >= 1)
            pause = left.Seconds();
        else // the wait is whole seconds: the next one is a second away
            pause = left.Milliseconds() > 0 ? left.Milliseconds() / 1000.0 : 1.0;
        // OnSkipWaitClick charges this stored value, so the field and the text are updated
        // together to keep the charge equal to the price on show.
        _gemsToUnlock = SkipPrice(left);
        _amountOfGemsToPlayNextRoundText->setProperty("text", QString::number(int(_gemsToUnlock)));
        co_await Seconds(pause);
    }
}

// Repeats Init with the stored arguments, but without the animation of a previous round and
// without filling the rewards display again, as the rewards don't change with the state.
void ShowdownRoundCard::ReInit()
{
    Init(_eventConfig, _showdownConfig, _previousShowdownConfig, _roundNumber, _scrollRect, _contentHolder, false,
         _itemLockedColour, true);
}

void ShowdownRoundCard::PlayButtonClick()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The wait is measured again at the tap, whatever state the card shows.
    if (!CanPlayShowdown())
        return;
    if (LadderSlideBase::ShowTimeoutWarning(*_eventConfig, _hasSeenTimeoutWarning))
        return;
    // Disabled before the match starts, so that a second tap can't start another.
    if (_playButton)
        _playButton->setEnabled(false);
    LadderSlideBase::StartEventMatch();
}

void ShowdownRoundCard::OnSkipWaitClick()
{
    if (LadderSlideBase::ShowTimeoutWarning(*_eventConfig, _hasSeenTimeoutWarning))
        return;
    MoneyManager* money = MoneyManager::Instance();
    // The amount is fixed once, so the balance check and the purchase use the same number even if
    // the countdown changes the price later.
    const int amount = int(_gemsToUnlock);
    const auto gems = money ? money->DiamondWalletData() : nullptr;
    // A wallet that isn't there counts like one with too few gems: the shop opens and the wait
    // stays.
    if (!gems || gems->GetAmount() < amount) {
        PopupManager::Instance()->ShowShopPopup(false);
        return;
    }
    money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, amount, true, "ShowdownRoundSkip",
                           AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
    RemoveWait();
}

// Takes no gems itself; OnSkipWaitClick does that before calling. The wait ends by moving the
// stored completion time into the past, so WaitLeft needs no special case for a skipped round.
void ShowdownRoundCard::RemoveWait()
{
    if (LocalNotificationController* notifications = LocalNotificationController::Instance())
        notifications->CancelNotificationsOfType(LocalNotificationType::Showdown);
    // Reported before ReInit, which reads _eventRoundComplete anew.
    AnalyticsInterface::OnUnlockShowdown(_eventConfig, _eventRoundComplete, int(_gemsToUnlock));
    // The running wait may be the previous round's victory wait, longer than both of this round's: the time moves
    // back by at least that, or the gems would be spent and the round still locked.
    const float runningWait = _eventRoundComplete && _previousShowdownConfig
                                  ? _previousShowdownConfig->VictoryWaitTimeInMinutes
                                  : _showdownConfig.DefeatWaitTimeInMinutes;
    // With a victory wait of 30 minutes, a defeat wait of 60 and a previous victory wait of 120
    // after a win, the time moves back by 120 minutes.
    const float minutes =
        std::max({_showdownConfig.VictoryWaitTimeInMinutes, _showdownConfig.DefeatWaitTimeInMinutes, runningWait});
    const auto data = UserStateUtil::Data();
    const QString id = _eventConfig->EventID();
    // An event without a stored time is left alone. The new time is computed from the found entry
    // before insert replaces it.
    if (const DateTime* time = data->EventCompletionTimes.find(id))
        data->EventCompletionTimes.insert(id, time->AddMinutes(-minutes));
    UserStateUtil::WriteToDiskAndServer(data);
    // Must come after the time has moved, because Init decides between locked and unlocked from
    // it.
    ReInit();
    PlayStateAnimation();
    // Asks for the wait once more, so the match starts only if the move really ended it.
    if (CanPlayShowdown())
        LadderSlideBase::StartEventMatch();
}
