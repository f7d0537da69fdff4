/*
 * Answers the game-mode records' questions by passing each one to the manager or utility that
 * holds the answer. The class keeps no state of its own, so an answer is as current as its source
 * at the time of the call. Most methods return the result as it comes; the two that ask about
 * rooms turn a missing room into an empty optional and otherwise pick out the values the records
 * need.
 */
#include "events/GameEventRuntime.h"

#include "economy/rewards/RewardUtil.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"

// This asks about the id alone, without the player's data, unlike IsThemedSetCompleted.
bool GameEventRuntime::ThemedSetExists(const QString& id) const
{
    return Economy::RewardUtil::ThemedSetExists(id);
}

bool GameEventRuntime::IsThemedSetCompleted(const QString& id) const
{
    // The player's data is dereferenced at once, so it must be present before this is called;
    // UnlockableAcquired relies on the same.
    return Economy::RewardUtil::IsThemedSetCompleted(id, *UserStateUtil::Data());
}

bool GameEventRuntime::UnlockableExists(const QString& id) const
{
    return Economy::RewardUtil::UnlockableExists(id);
}

bool GameEventRuntime::UnlockableAcquired(const QString& id) const
{
    return Economy::RewardUtil::UnlockableAcquired(id, *UserStateUtil::Data());
}

bool GameEventRuntime::IsBlast() const
{
    return Global::Model::getInstance().IsBlast();
}

QList<std::shared_ptr<EventConfigurationBase>> GameEventRuntime::AllEvents() const
{
    return EventController::getInstance()->AllEvents();
}

QList<std::shared_ptr<EventConfigurationBase>> GameEventRuntime::ActiveEvents() const
{
    return EventController::getInstance()->ActiveEvents();
}

QList<std::shared_ptr<EventConfigurationBase>> GameEventRuntime::InactiveEvents() const
{
    return EventController::getInstance()->InactiveEvents();
}

EventSettings GameEventRuntime::Settings() const
{
    return EventController::getInstance()->Settings();
}

// The one method here that is not const: it asks the controller to act on the event's data rather
// than to report it.
void GameEventRuntime::CleanEventData(const QString& id)
{
    EventController::getInstance()->CleanEventData(id);
}

// This and the four getters after it pass on the controller's shared pointer without testing it,
// so a null would reach the caller.
std::shared_ptr<StandardEventConfiguration> GameEventRuntime::StandardPvpEventConfiguration() const
{
    return EventController::getInstance()->StandardPvpEventConfiguration();
}

std::shared_ptr<StandardEventConfiguration> GameEventRuntime::TriplePlayPvpEventConfiguration() const
{
    return EventController::getInstance()->TriplePlayPvpEventConfiguration();
}

std::shared_ptr<StandardEventConfiguration> GameEventRuntime::BonusBonanzaPvpEventConfiguration() const
{
    return EventController::getInstance()->BonusBonanzaPvpEventConfiguration();
}

std::shared_ptr<StandardEventConfiguration> GameEventRuntime::SuperHighFivesPvpEventConfiguration() const
{
    return EventController::getInstance()->SuperHighFivesPvpEventConfiguration();
}

std::shared_ptr<StandardEventConfiguration> GameEventRuntime::FoursomeShortPvpEventConfiguration() const
{
    return EventController::getInstance()->FoursomeShortPvpEventConfiguration();
}

std::optional<DateTime> GameEventRuntime::LeaderboardRoomEnd(const EventConfigurationBase& config,
                                                             bool eventFinished) const
{
    // The lookup takes a pointer, and the reference parameter ensures that there is a
    // configuration to point to.
    const auto room = LeaderboardManager::getInstance()->GetLeaderboard(&config, eventFinished);
    if (!room)
        return std::nullopt;
    return room->GetEndTime();
}

std::optional<CurrentRoomInfo> GameEventRuntime::CurrentRoom() const
{
    const auto room = MatchController::GetCurrentRoom();
    if (!room)
        return std::nullopt;
    // The values are matched by position, so their order must follow that of CurrentRoomInfo.
    return CurrentRoomInfo{room->Id(), room->HasOpponent(), room->IsClientBotRoom(), room->IsRecordedGame(),
                           room->GetClientParameter("roomTemplateNames")};
}
