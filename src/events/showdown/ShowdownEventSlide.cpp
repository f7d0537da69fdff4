#include "events/showdown/ShowdownEventSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/EventStatTransactions.h"
#include "events/showdown/ShowdownRoundCard.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

#include <QQmlComponent>

QML_TYPE(ShowdownEventSlide, "ShowdownEventSlideScript")

namespace {

void ShowSlide(const QString& file, SlideType type, const QString& fromLocation)
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->Show(file, type, SlidesScript::Look::Event, true, [fromLocation](QQuickItem* slide) {
            if (auto* showdown = qobject_cast<ShowdownEventSlide*>(slide))
                showdown->Init(fromLocation);
        });
}

} // namespace

void ShowdownEventSlide::ShowShowdown(const QString& fromLocation)
{
    ShowSlide("ShowdownEventSlide", SlideType::Showdown, fromLocation);
}

void ShowdownEventSlide::ShowBlitz(const QString& fromLocation)
{
    ShowSlide("BlitzEventSlide", SlideType::Blitz, fromLocation);
}

void ShowdownEventSlide::Init(const QString& fromLocation)
{
    StopAllRoutines();
    _eventConfig =
        std::dynamic_pointer_cast<ShowdownEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    if (!_eventConfig)
        return;
    ConfigureSlide();
    SetupShowdown();
    AnalyticsInterface::OnEventSlideOpen(_eventConfig, fromLocation);
}

void ShowdownEventSlide::ConfigureSlide()
{
    const QString name = _eventConfig->EventName;
    _titleText->setProperty("text", Texts::Has(name) ? Translate(name).toUpper() : name);
    const QString description = _eventConfig->EventDescription;
    _descriptionText->setProperty("text", description.isEmpty() ? QString() : Translate(description));
    SetTimeTillStartOrRemainingText();
    if (_newBanner)
        _newBanner->setVisible(!UserStateUtil::Data()->EventCompletionAmounts.contains(_eventConfig->EventID()));
    StartRoutine(CountdownTime());
}

void ShowdownEventSlide::SetTimeTillStartOrRemainingText()
{
    // The header stops at zero once the event is over.
    TimeSpan left = _eventConfig->GetTimeLeft().value_or(TimeSpan());
    if (left < TimeSpan())
        left = TimeSpan();
    _timeRemainingText->setProperty("text", Translate("event_ends_in") + " " + EventUtil::GetTimeRemainingText(left));
    const QString clip = left.TotalMinutes() > 10 ? _timeCountdownLoopClip : _timeCountdownFlashClip;
    if (clip != _currentClip || !FindClip(clip).IsPlaying()) {
        if (!_currentClip.isEmpty() && _currentClip != clip)
            FindClip(_currentClip).Stop();
        _currentClip = clip;
        PlayClip(clip);
    }
}

Routine ShowdownEventSlide::CountdownTime()
{
    while (true) {
        co_await NextFrame();
        SetTimeTillStartOrRemainingText();
    }
}

void ShowdownEventSlide::SetupShowdown()
{
    const auto data = UserStateUtil::Data();
    const bool lastWon = data->EventRoundCompletion.value(_eventConfig->EventID(), false);
    const QList<Global::ShowdownConfig> rounds =
        _eventConfig->ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>());
    const int n = int(rounds.size());
    for (int r = n - 1; r >= 0; --r) {
        auto* card = Templates::Create<ShowdownRoundCard>(_showdownRoundPrefab.data(), _showdownRoundHolder);
        card->Init(_eventConfig, rounds[r], r >= 1 ? std::optional(rounds[r - 1]) : std::nullopt, r,
                   _showdownScrollRect, _showdownRoundHolder, lastWon, _itemLockedColour, false);
        _spawnedShowdownCards.append(card);
    }
    const int current = _eventConfig->GetCurrentRoundNumber();
    // After a win the card just won is in focus, else the current one.
    if (ShowdownRoundCard* focus = CardOfRound(lastWon ? current - 1 : current)) {
        QPointF snap;
        if (GetSnapToPositionToBringChildIntoView(_showdownScrollRect, focus, snap))
            _showdownScrollRect->setProperty("contentY", -snap.y());
    }
    StartRoutine(StartAnims(lastWon));
}

ShowdownRoundCard* ShowdownEventSlide::CardOfRound(int round) const
{
    const int n = int(_spawnedShowdownCards.size());
    if (round < 0 || round >= n)
        return nullptr;
    return _spawnedShowdownCards[n - 1 - round];
}

bool ShowdownEventSlide::GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item,
                                                               QPointF& snapToPosition)
{
    if (!scrollRect || !item)
        return false;
    QQuickItem* content = scrollRect->property("contentItem").value<QQuickItem*>();
    const QPointF inContent = content ? item->mapToItem(content, QPointF(0, 0)) : item->position();
    const double contentHeight = scrollRect->property("contentHeight").toDouble();
    const double maxY = std::max(0.0, contentHeight - scrollRect->height());
    const double targetY = std::clamp(inContent.y() - (scrollRect->height() - item->height()) / 2, 0.0, maxY);
    snapToPosition = QPointF(0, -targetY);
    return std::abs(snapToPosition.y()) > item->height();
}

Routine ShowdownEventSlide::StartAnims(bool playBothAnims)
{
    co_await Seconds(_waitForFirstAnim);
    const int current = _eventConfig->GetCurrentRoundNumber();
    const int n = int(_spawnedShowdownCards.size());
    if (current > 0 && playBothAnims) {
        if (current >= n) {
            // The last round has just been won.
            if (n > 0)
                _spawnedShowdownCards[0]->PlayStateAnimation();
            ScreenBlockerManager* blocker = ScreenBlockerManager::getInstance();
            if (blocker)
                blocker->BlockArea("areaFullScreen", false);
            co_await Seconds(1.75);
            if (blocker)
                blocker->UnblockArea();
            PopupManager::Instance()->ShowChallengeCompletePopup(_eventConfig);
            if (StatsManager* stats = StatsManager::Instance()) {
                auto transaction = stats->TransactionToUpdateStats<ShowdownCompletedStatTransaction>();
                ShowdownCompletedStatTransaction& entries = transaction.GetStatTransaction();
                entries.ShowdownsCompleted = entries.ShowdownsCompleted + CorvaneApi::StatisticEntry::Create(1);
                transaction.Commit();
            }
        } else if (ShowdownRoundCard* won = CardOfRound(current - 1)) {
            QPointer<ShowdownRoundCard> next = CardOfRound(current);
            won->PlayStateAnimation([next] {
                if (next)
                    next->PlayStateAnimation();
            });
        }
    } else if (ShowdownRoundCard* card = CardOfRound(current)) {
        card->PlayStateAnimation();
    }
}
