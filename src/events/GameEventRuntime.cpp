#include "events/GameEventRuntime.h"

#include "economy/rewards/RewardUtil.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"

bool GameEventRuntime::ThemedSetExists(const QString& id) const
{
    return Economy::RewardUtil::ThemedSetExists(id);
}

bool GameEventRuntime::IsThemedSetCompleted(const QString& id) const
{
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

std::optional<CurrentRoomInfo> GameEventRuntime::CurrentRoom() const
{
    const auto room = MatchController::GetCurrentRoom();
    if (!room)
        return std::nullopt;
    return CurrentRoomInfo{room->Id(), room->HasOpponent(), room->IsClientBotRoom(), room->IsRecordedGame(),
                           room->GetClientParameter("roomTemplateNames")};
}
