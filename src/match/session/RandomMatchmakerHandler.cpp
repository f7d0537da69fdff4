/*
 * Shows or hides the cover from the resignation dates in the user state and the cooldown settings
 * in the global model. Enabling the node runs the check at once when server time is ready, and
 * otherwise leaves it to the server offset's update.
 */
#include "match/session/RandomMatchmakerHandler.h"

#include "backend/CorvaneConfig.h"
#include "debug/SuperUser.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "match/session/ResignCooldownUtils.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"

QML_TYPE(RandomMatchmakerHandler)

void RandomMatchmakerHandler::OnEnable()
{
    if (!Global::Model::getInstance().resignCooldownSettings.FeatureEnabled)
        return;
    if (ServerTimeUtil::ServerTimeReady()) {
        Log::Info("<color=cyan>[RandomMatchmakerHandler]:</color> Server time ready, updating now");
        UpdateDisabledCover();
    } else {
        Log::Info("<color=cyan>[RandomMatchmakerHandler]:</color> Server time not ready, waiting for callback");
        ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &RandomMatchmakerHandler::UpdateDisabledCover);
    }
}

void RandomMatchmakerHandler::OnDisable()
{
    // Also runs when nothing was subscribed; it keeps a later offset update from reaching a
    // disabled node.
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
}

void RandomMatchmakerHandler::UpdateDisabledCover()
{
    const ResignCooldownSettings& settings = Global::Model::getInstance().resignCooldownSettings;
    // Stays false when the feature is off or there is no user data, so the cover is then hidden.
    bool over = false;
    if (settings.FeatureEnabled) {
        if (const auto data = UserStateUtil::Data()) {
            bool removed = false;
            // Pruning comes before the limit check, so only the dates that remain count. The disk
            // is written only if some were removed.
            data->ResignationDates =
                ResignCooldownUtils::RemoveExpiredAndExcessResignations(settings, &data->ResignationDates, removed);
            over = ResignCooldownUtils::AreResignationsOverLimit(settings, data->ResignationDates);
            if (removed)
                UserStateUtil::WriteDataToDisk(data);
        }
        // Lifts the cover only; the pruning above has already been stored. Outside production a
        // super user is blocked like other players.
        if (over && SuperUser::IsSuperUser() &&
            CorvaneConfig::Instance().GetEnvironment() == CorvaneConfig::Environment::Production) {
            Log::Info("<color=cyan>[RandomMatchmakerHandler]:</color> SuperUser in production, ignoring resignations");
            over = false;
        }
    }
    if (_disabledCover)
        _disabledCover->setVisible(over);
}

void RandomMatchmakerHandler::ShowSuspensionTimeRemainingPopup()
{
    // Worked out anew at each tap, so a block that ran out while the cover was still showing
    // brings up no popup.
    const TimeSpan left =
        ResignCooldownUtils::GetSuspensionTimeRemaining(Global::Model::getInstance().resignCooldownSettings);
    if (left.TotalSeconds() > 0)
        ResignCooldownUtils::ShowSuspensionPopup(left);
}
