// The events of friends, chat, profiles and rating.

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/AttributionManager.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/stats/RivalryBadges.h"

using namespace AnalyticsSources;

namespace {

// Serves the events that carry one value besides the level. The value is an AnalyticsValue, so
// numeric ids can be passed without converting them first.
AnalyticsData WithLevel(const QString& key, const AnalyticsValue& value)
{
    return AnalyticsData().Add(key, value).Add("PlayerLevel", PlayerLevel());
}

/// The player's own parameters, followed by the current context.
void LogInContext(const QString& name, AnalyticsData data)
{
    // The data is taken by value because the context is written into it through a reference.
    // Callers can thus pass a temporary, and their own parameters go in before those of the
    // context.
    AnalyticsInterface::LogEvent(name, AnalyticsInterface::GetEventAndAddGameData(data, false, false, false));
}

} // namespace

// Reports the friend to analytics, then to attribution and social tracking, with one more post
// when the fifth friend is reached.
void AnalyticsInterface::OnAddFriend(const QString& friendID, const QString& addMethod)
{
    LogEvent("AddFavourite",
             AnalyticsData().Add("FriendID", friendID).Add("AddMethod", addMethod).Add("PlayerLevel", PlayerLevel()));
    // Treats the new friend as not yet part of FriendCount(): a count of 4 gives 5 and posts the
    // milestone below. A count of zero or less gives 1, so a negative count cannot lower the
    // result.
    const int follows = FriendCount() > 0 ? FriendCount() + 1 : 1;
    AttributionManager::PostEventToAttributionAndSocial("AddFriend");
    // An exact match, so the sixth friend posts nothing. Dropping to four friends and adding one
    // again posts it again, as this call does not go through PostUniqueEvent.
    if (follows == 5)
        AttributionManager::PostEventToAttributionAndSocial("Added 5 friends");
}

void AnalyticsInterface::OnFoundFriend(qint64 userID)
{
    // The id is sent as "UserID" here and in "AddedFavourite", but as "FriendID" in the accepted,
    // rejected and removed events. Queries that join them must allow for both keys.
    LogEvent("FoundFavouriteToAdd", WithLevel("UserID", userID));
}

void AnalyticsInterface::OnAddedFriend(qint64 userID, const QString& addMethod)
{
    LogEvent("AddedFavourite",
             AnalyticsData().Add("UserID", userID).Add("AddMethod", addMethod).Add("PlayerLevel", PlayerLevel()));
}

void AnalyticsInterface::OnFriendAccepted(qint64 userID)
{
    LogEvent("FriendRequestAccepted", WithLevel("FriendID", userID));
}

void AnalyticsInterface::OnFriendRejected(qint64 userID)
{
    LogEvent("FriendRequestRejected", WithLevel("FriendID", userID));
}

void AnalyticsInterface::OnFriendRemove(qint64 userID)
{
    LogEvent("FavouriteRemoved", WithLevel("FriendID", userID));
}

void AnalyticsInterface::OnSendChatMessage(qint64 recipient, const QString& message)
{
    // The chat, block and report events go through LogInContext, so they also carry the current
    // event and match. The friend events above carry the player's level instead.
    LogInContext("sendChatMsg2", AnalyticsData().Add("ChatThreadRecipient", recipient).Add("ChatMessage", message));
}

void AnalyticsInterface::ChatMessagesSentThisGame(qint64 recipient, int amountOfMessages)
{
    // Sends one total for the game. The counting is up to the caller; nothing is accumulated here.
    LogInContext("ChatMessagesSent",
                 AnalyticsData().Add("ChatThreadRecipient", recipient).Add("AmountOfMessagesSent", amountOfMessages));
}

void AnalyticsInterface::OnChatPermissionChanged(bool enabledChat)
{
    // Sent alone, with neither the player's level nor the match context.
    LogEvent("ChatPermissionChange", AnalyticsData().Add("ChatEnabled", enabledChat));
}

void AnalyticsInterface::OnSendChatKeywordAlert(qint64 recipient, const QString& message)
{
    // Recipient and text are written to the local log as well as sent, which the ordinary chat
    // event above does not do.
    Log::Info("ChatKeywordAlert {0}: {1}", recipient, message);
    LogInContext("ChatKeywordAlert", AnalyticsData().Add("ChatThreadRecipient", recipient).Add("ChatMessage", message));
}

void AnalyticsInterface::OnBlockedUser(qint64 blockedUser)
{
    LogInContext("BlockedUser", AnalyticsData().Add("BlockedUser", blockedUser));
}

void AnalyticsInterface::OnUnblockedUser(qint64 unblockedUser)
{
    LogInContext("UnblockedUser", AnalyticsData().Add("UnblockedUser", unblockedUser));
}

void AnalyticsInterface::OnReportUser(qint64 reportedUser, const QString& reason)
{
    // The reason is passed on as given; it is not matched against a list of known reasons.
    LogInContext("ReportedUser", AnalyticsData().Add("ReportedUser", reportedUser).Add("Reason", reason));
}

void AnalyticsInterface::OnInviteFriendDeeplink(const QString& fromLocation)
{
    LogEvent("DeeplinkInviteFriend", AnalyticsData().Add("FromLocation", fromLocation));
}

void AnalyticsInterface::OnOpenFromDeeplink(const QString& sentFromUser, const QString& linkType)
{
    // The sender is a string here, while the chat and block events take numeric ids.
    LogEvent("OpenedFromDeeplink", AnalyticsData().Add("FromUser", sentFromUser).Add("LinkType", linkType));
}

void AnalyticsInterface::OnClickedProfilePicture()
{
    // This and the photo events below carry no parameters of their own; the event name is the
    // whole message.
    LogEvent("ClickedProfilePicture", AnalyticsData());
}

void AnalyticsInterface::OnProfileTakePhoto()
{
    LogEvent("ProfileTakePhoto", AnalyticsData());
}

void AnalyticsInterface::OnProfileChoosePhoto()
{
    LogEvent("ProfileChoosePhoto", AnalyticsData());
}

void AnalyticsInterface::OnProfileDeletePhoto()
{
    LogEvent("ProfileDeletePhoto", AnalyticsData());
}

void AnalyticsInterface::OnProfilePictureSet()
{
    LogEvent("ProfilePictureSet", AnalyticsData());
}

void AnalyticsInterface::OnProfilePickerShown(const QString& initType)
{
    // Only the exact text "Name" selects the name picker. Any other value, an empty one included,
    // is reported as the avatar picker.
    LogEvent(initType == "Name" ? "NamePickerShown" : "AvatarPickerShown", AnalyticsData());
}

void AnalyticsInterface::OnNamePickerDismissed(bool changedName, const QString& oldName, const QString& newName,
                                               int gemsRewarded)
{
    // The parameters are gathered as for any event, but the event goes out without them.
    const AnalyticsData unsent = AnalyticsData()
                                     .Add("ChangedName", changedName)
                                     .Add("OldName", oldName)
                                     .Add("NewName", newName)
                                     .Add("GemsRewarded", gemsRewarded);
    Q_UNUSED(unsent);
    LogEvent("NamePickerDismissed");
}

void AnalyticsInterface::OnAvatarPickerDismissed(const QString& avatarSelected, const QString& premadeAvatar)
{
    // The parameters are gathered as for any event, but the event goes out without them.
    const AnalyticsData unsent =
        AnalyticsData().Add("AvatarSelectType", avatarSelected).Add("PremadeAvatarName", premadeAvatar);
    Q_UNUSED(unsent);
    LogEvent("AvatarPickerDismissed");
}

void AnalyticsInterface::OnAvatarPicked(const QString& chooseType, const QString& avatarRef)
{
    LogEvent("AvatarPicked", AnalyticsData().Add("AvatarChooseType", chooseType).Add("AvatarReference", avatarRef));
}

// Posts the launch to attribution first, as that needs no player data, then sends "FirstLogin"
// with whatever is known of the player.
void AnalyticsInterface::OnFirstLogin(bool randomName)
{
    AttributionManager::PostUniqueEvent(QString("FirstLaunch"));
    Corvane* backend = Corvane::Existing();
    // Each step may be missing, whether the backend, its user methods or the player record, and a
    // null is carried on to the next test.
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    const std::shared_ptr<CorePlayerData> player = user ? user->CorePlayerData().Get() : nullptr;
    // With no player record a default-constructed one stands in, so the event is still sent and
    // both names come from that empty record. The user id does not depend on it, as it is read
    // separately.
    const CorePlayerData record = player ? *player : CorePlayerData();
    LogEvent("FirstLogin", AnalyticsData()
                               .Add("UserId", LoggedInUserId())
                               .Add("UserName", record._username)
                               .Add("UsernameForTag", LocalProfileManager::GetSafeUserNameForTag(record))
                               .Add("AutoGenerated", randomName));
}

void AnalyticsInterface::OnStatsPageOpened(qint64 opponentId, const QString& fromLocation, bool hasRivalry)
{
    // An id of zero or below means there is no opponent. The event then goes out by name only, and
    // fromLocation and hasRivalry are dropped.
    if (opponentId <= 0) {
        LogEvent("StatsPageOpened");
        return;
    }
    LogEvent(
        "StatsPageOpened",
        AnalyticsData().Add("OpponentId", opponentId).Add("FromLocation", fromLocation).Add("HasRivalry", hasRivalry));
}

void AnalyticsInterface::OnRivalryBadgeLevelUp(const RivalryBadgeInfo& newBadge)
{
    // Both levels are converted to text, so level 3 arrives as the string "3". Switching to
    // numbers would change the type of an existing parameter.
    LogEvent("RivalryBadgeLevelUp", AnalyticsData()
                                        .Add("BadgeName", newBadge.BadgeName)
                                        .Add("NewLevel", QString::number(newBadge.CurrentLevel))
                                        .Add("MaxLevel", QString::number(newBadge.MaxLevel)));
}

void AnalyticsInterface::OnShownRateGame()
{
    LogEvent("ShownRateGame", AnalyticsData());
}

void AnalyticsInterface::OnDismissRateGame()
{
    LogEvent("DismissedRateGame", AnalyticsData());
}

void AnalyticsInterface::OnRatedGame(int stars)
{
    // No threshold is applied here: the caller decides whether a rating is sent as "RatedGame" or,
    // through the next method, as "RatedGameTooLow".
    LogEvent("RatedGame", AnalyticsData().Add("StarRating", stars));
}

void AnalyticsInterface::OnRatedGameTooLow(int stars)
{
    LogEvent("RatedGameTooLow", AnalyticsData().Add("StarRating", stars));
}

void AnalyticsInterface::OnBrennBirthdaySocialMediaPopupDisplayed()
{
    LogEvent("BrennBirthdaySocialMediaPopupDisplayed", AnalyticsData());
}

void AnalyticsInterface::OnBrennBirthdaySocialMediaFollowClicked()
{
    LogEvent("BrennBirthdaySocialMediaFollowClicked", AnalyticsData());
}
