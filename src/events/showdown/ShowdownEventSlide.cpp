/*
 * Builds the ladder of a showdown from stored progress and starts the animation of its latest
 * change. Init takes the current event and hands over to SetupShowdown, which makes one card a
 * round and scrolls to the one in focus. The stored result of the last match decides both the
 * focus and the animations. When the ladder is finished, OnLadderCompleted shows the popup and
 * adds to the statistics.
 */
#include "events/showdown/ShowdownEventSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/EventStatTransactions.h"
#include "events/showdown/ShowdownRoundCard.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

#include <QQmlComponent>

QML_TYPE(ShowdownEventSlide, "ShowdownEventSlideScript")

void ShowdownEventSlide::Init(const QString& fromLocation)
{
    StopAllRoutines();
    _eventConfig =
        std::dynamic_pointer_cast<ShowdownEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    // An event of another type leaves the slide as it was; the methods below read _eventConfig
    // unchecked, so they need an Init that got past this point.
    if (!_eventConfig)
        return;
    ConfigureSlide(_eventConfig);
    SetupShowdown();
    AnalyticsInterface::OnEventSlideOpen(_eventConfig, fromLocation);
}

QList<ShowdownRoundCard*> ShowdownEventSlide::Cards() const
{
    QList<ShowdownRoundCard*> cards;
    for (const auto& card : _spawnedCards)
        cards.append(qobject_cast<ShowdownRoundCard*>(card.data()));
    return cards;
}

int ShowdownEventSlide::CurrentRoundNumber() const
{
    return _eventConfig->GetCurrentRoundNumber();
}

void ShowdownEventSlide::SetupShowdown()
{
    const bool lastWon = UserStateUtil::Data()->EventRoundCompletion.value(_eventConfig->EventID(), false);
    const QList<Global::ShowdownConfig> rounds =
        _eventConfig->ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>());
    // Counting down puts the last round at index 0, the order that Cards() passes on. The first
    // round gets no previous configuration, as no victory wait precedes it.
    for (int r = int(rounds.size()) - 1; r >= 0; --r) {
        auto* card = Templates::Create<ShowdownRoundCard>(_showdownRoundPrefab.data(), _showdownRoundHolder);
        card->Init(_eventConfig, rounds[r], r >= 1 ? std::optional(rounds[r - 1]) : std::nullopt, r,
                   _showdownScrollRect, _showdownRoundHolder, lastWon, _itemLockedColour, false);
        _spawnedCards.append(card);
    }
    // After a win the card just won is in focus, else the current one.
    const int current = CurrentRoundNumber();
    // With current round 2 and the last match won, the card of round 1 is looked up; after a loss
    // it is that of round 2. Without such a card the scroll position stays.
    if (RoundCardBase* focus = CardOfRound(lastWon ? current - 1 : current)) {
        QPointF snap;
        if (GetSnapToPositionToBringChildIntoView(_showdownScrollRect, focus, snap))
            _showdownScrollRect->setProperty("contentY", -snap.y());
    }
    StartRoutine(StartAnims(lastWon));
}

void ShowdownEventSlide::OnLadderCompleted()
{
    PopupManager::Instance()->ShowChallengeCompletePopup(_eventConfig);
    if (StatsManager* stats = StatsManager::Instance()) {
        auto transaction = stats->TransactionToUpdateStats<ShowdownCompletedStatTransaction>();
        ShowdownCompletedStatTransaction& entries = transaction.GetStatTransaction();
        entries.ShowdownsCompleted = entries.ShowdownsCompleted + CorvaneApi::StatisticEntry::Create(1);
        transaction.Commit();
    }
}
