/*
 * Creates the application's shared model on first use and fills its preferences and active matches
 * lazily from the user state and the save data.
 */
#include "shell/model/Model.h"

#include "playerstate/userstate/UserStateUtil.h"

namespace Global {

Model& Model::getInstance()
{
    static Model model;
    return model;
}

Model::Model()
{
    // Each tab badge gets an entry of -1 at once, so readers find a key for all types but None.
    for (const BadgeType badge : {BadgeType::Home, BadgeType::TilesHub, BadgeType::Events, BadgeType::Rewards,
                                  BadgeType::Shop, BadgeType::Social})
        _badgeAlertLevels.insert(badge, -1);
}

std::shared_ptr<LocalPreferences> Model::localPreferences()
{
    // While there is no user state yet the result is null and nothing is cached, so a later call
    // tries again.
    if (!_localPreferences)
        if (const auto data = UserStateUtil::Data())
            _localPreferences = data->Preferences;
    return _localPreferences;
}

std::shared_ptr<SaveDataManager::ActiveMatchMap> Model::activeMatchReports()
{
    if (!_activeMatchReports)
        _activeMatchReports = SaveDataManager::Instance()->ActiveMatches();
    return _activeMatchReports;
}

bool Model::IsInApprovedFriendRequests(qint64 userId) const
{
    return std::ranges::any_of(_approvedTempFriends, [&](const DisplayUser& user) { return user.ID == userId; });
}

bool Model::IsInRejectedFriendRequests(qint64 userId) const
{
    return std::ranges::any_of(_rejectedTempFriends, [&](const DisplayUser& user) { return user.ID == userId; });
}

} // namespace Global
