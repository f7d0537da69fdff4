/*
 * Fills an event slide's header, keeps its countdown current and plays the round cards after a
 * match. ConfigureSlide stores the configuration that the per-frame countdown reads, so it comes
 * first. The entrance relies on the derived slide for the number of rounds won and for what
 * happens on completion. Cards are stored last round first, which CardOfRound translates.
 */
#include "events/showdown/LadderSlideBase.h"

#include "engine/core/Texts.h"
#include "events/showdown/RoundCardBase.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultModel.h"
#include "shell/popups/PopupManager.h"

#include <algorithm>
#include <cmath>

void LadderSlideBase::ConfigureSlide(const std::shared_ptr<EventConfigurationBase>& config)
{
    _headerConfig = config;
    const QString name = config->EventName;
    // A name that is not a known text key is shown as it stands, without upper-casing.
    _titleText->setProperty("text", Texts::Has(name) ? Translate(name).toUpper() : name);
    const QString description = config->EventDescription;
    _descriptionText->setProperty("text", description.isEmpty() ? QString() : Translate(description));
    SetTimeTillStartOrRemainingText();
    // The badge is optional and shows while the player's data has no completion entry for this
    // event.
    if (_newBanner)
        _newBanner->setVisible(!UserStateUtil::Data()->EventCompletionAmounts.contains(config->EventID()));
    StartRoutine(CountdownTime());
}

void LadderSlideBase::SetTimeTillStartOrRemainingText()
{
    if (!_headerConfig)
        return;
    // The header stops at zero once the event is over.
    TimeSpan left = _headerConfig->GetTimeLeft().value_or(TimeSpan());
    if (left < TimeSpan())
        left = TimeSpan();
    _timeRemainingText->setProperty("text", Translate("event_ends_in") + " " + EventUtil::GetTimeRemainingText(left));
    const QString clip = left.TotalMinutes() > 10 ? _timeCountdownLoopClip : _timeCountdownFlashClip;
    // This runs every frame, so a clip is started only on a change or when it has stopped;
    // otherwise it would restart each time. At 10.5 minutes the loop clip plays; at exactly 10 the
    // flash clip takes over and the loop is stopped first.
    if (clip != _currentClip || !FindClip(clip).IsPlaying()) {
        if (!_currentClip.isEmpty() && _currentClip != clip)
            FindClip(_currentClip).Stop();
        _currentClip = clip;
        PlayClip(clip);
    }
}

Routine LadderSlideBase::CountdownTime()
{
    while (true) {
        co_await NextFrame();
        SetTimeTillStartOrRemainingText();
    }
}

bool LadderSlideBase::ShowTimeoutWarning(const EventConfigurationBase& config, bool& hasSeenTimeoutWarning)
{
    const TimeSpan left = config.GetEndDate(false) - ServerTimeUtil::GetServerTime();
    // The caller keeps the flag, so the warning comes once per flag. Exactly 10 minutes left
    // already warns, and so does an event past its end, where the time left is negative.
    if (hasSeenTimeoutWarning || left.TotalMinutes() > 10)
        return false;
    hasSeenTimeoutWarning = true;
    PopupManager::Instance()->ShowGenericPopup(Translate("event_finish_warning_body"), false);
    return true;
}

void LadderSlideBase::StartEventMatch()
{
    const StartLocation location = Default::Model::getInstance().currentView() == Default::Model::View::events
                                       ? StartLocation::EventScreen
                                       : StartLocation::HomeScreen;
    MatchController::getInstance()->EventClicked(location, StartState::Regular);
}

RoundCardBase* LadderSlideBase::CardOfRound(int round) const
{
    const int n = int(_spawnedCards.size());
    if (round < 0 || round >= n)
        return nullptr;
    // With 5 cards, round 0 is at index 4 and round 4 at index 0. Round 5, reached once all are
    // won, has no card and gave null above.
    return _spawnedCards[n - 1 - round];
}

bool LadderSlideBase::GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item,
                                                            QPointF& snapToPosition)
{
    if (!scrollRect || !item)
        return false;
    QQuickItem* content = scrollRect->property("contentItem").value<QQuickItem*>();
    const QPointF inContent = content ? item->mapToItem(content, QPointF(0, 0)) : item->position();
    const double maxY = std::max(0.0, scrollRect->property("contentHeight").toDouble() - scrollRect->height());
    // Centres the item. At y 900 and height 100 in a view 600 high over content of 2000, the
    // target is 900 - 250 = 650, so the snap position is -650 and the result is true.
    const double targetY = std::clamp(inContent.y() - (scrollRect->height() - item->height()) / 2, 0.0, maxY);
    snapToPosition = QPointF(0, -targetY);
    return std::abs(snapToPosition.y()) > item->height();
}

Routine LadderSlideBase::StartAnims(bool playBothAnims)
{
    co_await Seconds(_waitForFirstAnim);
    const int currentRound = CurrentRoundNumber();
    const int n = int(_spawnedCards.size());
    if (currentRound > 0 && playBothAnims) {
        // Every round is won, so there is no current card; index 0 holds the last round's card.
        if (currentRound == n) {
            if (n > 0)
                _spawnedCards[0]->PlayStateAnimation();
            ScreenBlockerManager* blocker = ScreenBlockerManager::getInstance();
            if (blocker)
                blocker->BlockArea("areaFullScreen", false);
            co_await Seconds(1.75);
            // The block is lifted before the completion hook runs.
            if (blocker)
                blocker->UnblockArea();
            OnLadderCompleted();
        } else if (RoundCardBase* won = CardOfRound(currentRound - 1)) {
            // A stored round beyond the ladder plays nothing.
            QPointer<RoundCardBase> next = CardOfRound(currentRound);
            // The next card starts when the won card's clip ends and may be gone by then, hence
            // the QPointer. With 2 of 5 rounds won, index 3 plays first, then index 2.
            won->PlayStateAnimation([next] {
                if (next)
                    next->PlayStateAnimation();
            });
        }
    } else if (RoundCardBase* card = CardOfRound(currentRound)) {
        card->PlayStateAnimation();
    }
}
