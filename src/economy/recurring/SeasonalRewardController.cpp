/*
 * Decides which seasonal bundles to present and hands each to the reward manager or to the intro
 * popup. The table starts with the shipped list and takes the one in the settings when they come.
 * A check needs the settings, the server clock, a finished tutorial and a connection, and it runs
 * once until the "Default" scene becomes active again. Nothing is marked as redeemed here; that is
 * left to the claim in the popup.
 */
#include "economy/recurring/SeasonalRewardController.h"

#include "economy/recurring/SeasonalRewardPopups.h"

#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

namespace Economy {

SeasonalRewardController::SeasonalRewardController() : _rewardTable(SeasonalRewardTable::BuiltIn()) {}

void SeasonalRewardController::OnCreate()
{
    Scenes::OnActiveSceneChanged().Subscribe(this, &SeasonalRewardController::OnSceneChanged);
    FollowSettings(this, [this](const std::shared_ptr<SettingsData>& settings) { InitializeWithSettings(settings); });
    // Settings and server clock may come in either order, so the arrival of each one tries the
    // check.
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &SeasonalRewardController::CheckAwardSeasonalBundles);
}

void SeasonalRewardController::OnDestroy()
{
    UnfollowSettings(this);
}

void SeasonalRewardController::OnSceneChanged(const QString&, const QString& next)
{
    // This only allows the next check and does not run it. The flag starts as true, so no check
    // passes before this scene change.
    if (next == "Default")
        _checkedBundlesThisCycle = false;
}

void SeasonalRewardController::InitializeWithSettings(const std::shared_ptr<SettingsData>& settings)
{
    // Set even if the settings hold no bundle list; the check then works with the list already in
    // the table.
    _receivedServerSettings = true;
    _rewardTable.ImportTable(
        ReadClientProperty<QList<SeasonalRewardBundle>>(PropertiesOf(settings), "SeasonalRewardBundles"));
    CheckAwardSeasonalBundles();
}

void SeasonalRewardController::CheckAwardSeasonalBundles()
{
    // The cycle is marked as checked only after all conditions hold, so an attempt that came too
    // early can be repeated by the next trigger.
    if (!_receivedServerSettings || !ServerTimeUtil::InitServerOffset() || _checkedBundlesThisCycle ||
        !UserStateUtil::UserStatesSet() || !UserStateUtil::Data()->CompletedGameTutorial ||
        !Global::ConnectionManager::HasConnection())
        return;
    _checkedBundlesThisCycle = true;
    Log::Info("<color=cyan>CheckAwardSeasonalBundles</color>");
    const DateTime now = ServerTimeUtil::GetServerTime();
    for (const SeasonalRewardBundle& bundle : std::as_const(_rewardTable.SeasonalRewardBundles))
        if (IsWithinRewardingDate(now, bundle) && bundle.BundleEnabled)
            RedeemBundle(bundle);
}

bool SeasonalRewardController::IsWithinRewardingDate(const DateTime& dateTime, const SeasonalRewardBundle& bundle)
{
    // A missing or unreadable date at either end closes the window. Both ends are exclusive: a
    // bundle that runs to 20 December 00:00 is no longer given at that moment.
    const auto from = bundle.AvailableFromDate ? bundle.AvailableFromDate->Date() : std::nullopt;
    const auto to = bundle.AvailableToDate ? bundle.AvailableToDate->Date() : std::nullopt;
    return from && to && *from < dateTime && dateTime < *to;
}

QList<PopupTypes> SeasonalRewardController::PopupsDue() const
{
    QList<PopupTypes> due;
    const auto data = UserStateUtil::UserStatesSet() ? UserStateUtil::Data() : nullptr;
    if (!_receivedServerSettings || !ServerTimeUtil::InitServerOffset() || !data || !data->CompletedGameTutorial)
        return due;
    const DateTime now = ServerTimeUtil::GetServerTime();
    for (const SeasonalRewardBundle& bundle : std::as_const(_rewardTable.SeasonalRewardBundles)) {
        // These conditions mirror those of the check and of RedeemBundle and must change with
        // them. The BrennTenYearBundle is left out because its redemption opens an intro popup
        // first.
        if (!IsWithinRewardingDate(now, bundle) || !bundle.BundleEnabled || bundle.BundleID.isEmpty() ||
            data->SeasonalBundlesRedeemed.contains(bundle.BundleID) || bundle.BundleID == BrennTenYearBundle)
            continue;
        // The same choice by id as in RedeemBundle. Two generic bundles give two entries.
        due.append(bundle.BundleID == HalloweenTileBundle ? PopupTypes::SeasonalRewardsHalloween
                   : bundle.BundleID == XmasTileBundle    ? PopupTypes::SeasonalRewardsXMas
                                                          : PopupTypes::SeasonalRewardsGeneric);
    }
    return due;
}

void SeasonalRewardController::RedeemBundle(const SeasonalRewardBundle& bundle)
{
    const auto data = UserStateUtil::Data();
    // An empty id is turned away like a claimed one, as there would be nothing to record the claim
    // under.
    if (bundle.BundleID.isEmpty() || data->SeasonalBundlesRedeemed.contains(bundle.BundleID)) {
        Log::Info("[SeasonalRewardController] Bundle {0} was already claimed", bundle.BundleID);
        return;
    }
    RewardManager* rewards = RewardManager::Instance();
    if (bundle.BundleID == BrennTenYearBundle)
        PopupManager::Instance()->ShowBrennBirthdayIntroPopup(bundle);
    else if (bundle.BundleID == HalloweenTileBundle)
        rewards->AwardVariousSeasonalRewardHalloween(bundle, data);
    else if (bundle.BundleID == XmasTileBundle)
        rewards->AwardVariousSeasonalRewardXmas(bundle, data);
    else
        rewards->AwardVariousSeasonalRewardGeneric(bundle, data);
}

} // namespace Economy
