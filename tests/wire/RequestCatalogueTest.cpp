#include "connector/wire/records/requests/RequestCatalogue.h"
#include "connector/wire/records/requests/chatthread/RequestAllMyChatThreads.h"
#include "connector/wire/records/requests/chatthread/RequestGetChatThread.h"
#include "connector/wire/records/requests/chatthread/RequestMarkThreadAsRead.h"
#include "connector/wire/records/requests/chatthread/RequestSendMessageToThread.h"
#include "connector/wire/records/requests/chatthread/RequestStartNewChatThread.h"
#include "connector/wire/records/requests/clan/ClanDeleteRequest.h"
#include "connector/wire/records/requests/clan/ClanSearchRequest.h"
#include "connector/wire/records/requests/clan/RefreshClan.h"
#include "connector/wire/records/requests/clan/RequestAllAvailableClanActions.h"
#include "connector/wire/records/requests/clan/RequestAllAvailableClanTemplates.h"
#include "connector/wire/records/requests/clan/RequestCreateClan.h"
#include "connector/wire/records/requests/clan/RequestExecuteActions.h"
#include "connector/wire/records/requests/commerce/RequestCacheableCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestCacheableListProducts.h"
#include "connector/wire/records/requests/commerce/RequestCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestConsumeBundleProduct.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProduct.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProductBatch.h"
#include "connector/wire/records/requests/commerce/RequestExchangeRate.h"
#include "connector/wire/records/requests/commerce/RequestGetBalance.h"
#include "connector/wire/records/requests/commerce/RequestGetMultipleBalances.h"
#include "connector/wire/records/requests/commerce/RequestPurchase.h"
#include "connector/wire/records/requests/commerce/RequestPurchase2.h"
#include "connector/wire/records/requests/commerce/RequestPurchaseAndConsumeBundleProduct.h"
#include "connector/wire/records/requests/commerce/SyncWalletsRequest.h"
#include "connector/wire/records/requests/crosspromo/RequestPurchaseHistory.h"
#include "connector/wire/records/requests/friends/RequestAcceptFriendshipInvite.h"
#include "connector/wire/records/requests/friends/RequestAddFriend.h"
#include "connector/wire/records/requests/friends/RequestCheckOnlineStatusForUsers.h"
#include "connector/wire/records/requests/friends/RequestDeclineFriendshipInvite.h"
#include "connector/wire/records/requests/friends/RequestInviteToFriendship.h"
#include "connector/wire/records/requests/friends/RequestListFriends.h"
#include "connector/wire/records/requests/friends/RequestRemoveFriend.h"
#include "connector/wire/records/requests/friends/RequestTerminateFriendship.h"
#include "connector/wire/records/requests/game/RequestRegisterBatchedCustomEvent.h"
#include "connector/wire/records/requests/game/RequestRegisterCustomEvent.h"
#include "connector/wire/records/requests/game/RequestRegisterEvents.h"
#include "connector/wire/records/requests/game/RequestSettings.h"
#include "connector/wire/records/requests/happenings/ListHappeningsRequest.h"
#include "connector/wire/records/requests/image/BeginUpload.h"
#include "connector/wire/records/requests/image/CompleteUpload.h"
#include "connector/wire/records/requests/image/ListUploadedImages.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerDeclineRoomInvite.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInviteToRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerJoinRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerLeaveRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/multiplayer/RequestPeekMatchmaking.h"
#include "connector/wire/records/requests/multiplayer/RequestStartMatchmaking.h"
#include "connector/wire/records/requests/payments/RequestStartFullPayout.h"
#include "connector/wire/records/requests/privacy/AcceptTermsRequest.h"
#include "connector/wire/records/requests/privacy/CancelDataRemovalRequest.h"
#include "connector/wire/records/requests/privacy/GetPrivacyRequestStatusRequest.h"
#include "connector/wire/records/requests/privacy/RequestDataDumpRequest.h"
#include "connector/wire/records/requests/privacy/RequestDataRemovalRequest.h"
#include "connector/wire/records/requests/questions/QuestionsStatisticsRequest.h"
#include "connector/wire/records/requests/questions/QuestionsWithDifficultyRequest.h"
#include "connector/wire/records/requests/ranking/RequestGetRanking.h"
#include "connector/wire/records/requests/sharethelove/CreateInstallationAttributionRequest.h"
#include "connector/wire/records/requests/sharethelove/CreateShareLinkReferenceRequest.h"
#include "connector/wire/records/requests/sharethelove/CreateShareLinkRequest.h"
#include "connector/wire/records/requests/sharethelove/InstallCountRequest.h"
#include "connector/wire/records/requests/statistic/RequestGetStatistics.h"
#include "connector/wire/records/requests/statistic/RequestUpdateStatistics.h"
#include "connector/wire/records/requests/user/ReportUserRequest.h"
#include "connector/wire/records/requests/user/RequestAutoRegister.h"
#include "connector/wire/records/requests/user/RequestBlockUser.h"
#include "connector/wire/records/requests/user/RequestDeviceLogin.h"
#include "connector/wire/records/requests/user/RequestFacebookLogin.h"
#include "connector/wire/records/requests/user/RequestFacebookUsersById.h"
#include "connector/wire/records/requests/user/RequestFacebookUsersByIdWithoutStats.h"
#include "connector/wire/records/requests/user/RequestFindFriend.h"
#include "connector/wire/records/requests/user/RequestFindOnlineUsers.h"
#include "connector/wire/records/requests/user/RequestGenerateAccountToken.h"
#include "connector/wire/records/requests/user/RequestIdentify.h"
#include "connector/wire/records/requests/user/RequestLogin.h"
#include "connector/wire/records/requests/user/RequestReadUser.h"
#include "connector/wire/records/requests/user/RequestReadUserWithAccountToken.h"
#include "connector/wire/records/requests/user/RequestReadUsers.h"
#include "connector/wire/records/requests/user/RequestRegister.h"
#include "connector/wire/records/requests/user/RequestRegisterPushId.h"
#include "connector/wire/records/requests/user/RequestResetPassword.h"
#include "connector/wire/records/requests/user/RequestSubscriptionLogin.h"
#include "connector/wire/records/requests/user/RequestUnblockUser.h"
#include "connector/wire/records/requests/user/RequestUnregisterPushId.h"
#include "connector/wire/records/requests/user/RequestUpdateOnlinePresence.h"
#include "connector/wire/records/requests/user/RequestUpdateUser.h"
#include "connector/wire/records/requests/user/RequestUpdateUserDict.h"
#include "connector/wire/records/requests/user/RequestUpdateUsername.h"
#include "connector/wire/records/requests/user/RequestUserImageUpload.h"
#include "connector/wire/records/requests/user/RequestUserImageUploadComplete.h"
#include "connector/wire/records/requests/user/RequestUserRecoveryWithEmailAndAccountToken.h"
#include "connector/wire/records/requests/userstate/RequestReadUserState2.h"
#include "connector/wire/records/requests/userstate/RequestReadUserStateBatched.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserState2.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserStateBatched.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

// One request class as the server protocol defines it: where it goes, its flags, and the members it adds to the
// common header.
struct Row {
    const char* path;
    const char* queue;
    bool persisted;
    bool requiresLogin;
    bool allowDuplicate;
    std::optional<QString> description;
    QString ownMembers;
    const APIAttribute& (*attribute)();
    QByteArray (*body)();

    template <class R>
    static Row Of(const char* path, const char* queue, bool persisted, bool requiresLogin, bool allowDuplicate,
                  std::optional<QString> description, const char* ownMembers)
    {
        return {path,
                queue,
                persisted,
                requiresLogin,
                allowDuplicate,
                std::move(description),
                ownMembers,
                &APIAttribute::GetAttributeFromRequestType<R>,
                [] { return ToJson(R()); }};
    }
};

const QList<Row>& Table()
{
    static const QList<Row> rows{
        Row::Of<RequestAutoRegister>("user/autoRegister", "default", false, false, true,
                                     R"(Auto registers a new user.)",
                                     "user applicationSpecific userTransfer acceptedTerms"),
        Row::Of<RequestBlockUser>("user/blockUser", "default", false, true, true, R"(blocks a user)", "user"),
        Row::Of<RequestDeviceLogin>("user/device", "default", false, false, true,
                                    R"(Checks if the user have registered a device that we can use.)",
                                    "user advertisingId"),
        Row::Of<RequestFindFriend>("user/findFriend", "default", false, true, true,
                                   R"(finds a user from a string(username))", "user"),
        Row::Of<RequestFindOnlineUsers>("user/findOnlineUsers", "default", false, true, true,
                                        R"(Finds a set of users currently online in this game)",
                                        "onlineNamespace desiredNumberOfUsers referenceValue statisticsRequests"),
        Row::Of<RequestGenerateAccountToken>("user/generateAccountToken", "default", false, true, true,
                                             R"(Generates a token used to migrate to a new device)", ""),
        Row::Of<RequestIdentify>("user/identify", "default", false, false, true,
                                 R"(Tries to identify a user based on a number of parameters, all are optional)",
                                 "userId deviceId advertisingId facebookId facebookBusinessToken walletCurrencies "
                                 "includeUserStates includeWallets"),
        Row::Of<RequestUserImageUpload>("user/imageUpload", "default", false, true, true,
                                        R"(request upload parameters for a new user image)", ""),
        Row::Of<RequestUserImageUploadComplete>("user/imageUploadComplete", "default", false, true, true,
                                                R"(called when the user image upload is done)", ""),
        Row::Of<RequestLogin>("user/login", "default", false, false, true, R"(Logins the user.)",
                              "user advertisingId updateDevice"),
        Row::Of<RequestFacebookLogin>("user/loginFacebookUser", "default", false, false, true,
                                      R"(Logins a facebook user.)", "user advertisingId"),
        Row::Of<RequestReadUser>("user/readOtherUser", "default", false, true, true,
                                 R"(Reads one user from the server.)", "userIds"),
        Row::Of<RequestReadUserWithAccountToken>("user/readUserWithAccountToken", "default", false, false, true,
                                                 R"(Reads a user with a previouslygenerated account token)", "token"),
        Row::Of<RequestReadUsers>("user/readUsers", "default", false, true, true,
                                  R"(Reads Multiple Users from the server.)", "userIds"),
        Row::Of<RequestFacebookUsersById>("user/readUsersByFacebookIds", "default", false, true, true,
                                          R"(return all users that match the given facebook ids)", "facebookIds"),
        Row::Of<RequestFacebookUsersByIdWithoutStats>("user/readUsersByFacebookIdsWithoutStats", "default", false, true,
                                                      true, R"(return all users that match the given facebook ids)",
                                                      "facebookIds"),
        Row::Of<RequestRegister>("user/register", "default", false, false, true, R"(Logins a facebook user.)",
                                 "user advertisingId acceptedTerms"),
        Row::Of<RequestRegisterPushId>("user/registerPushId", "default", false, true, true,
                                       R"(registers a deviceToken (push id))", "user"),
        Row::Of<ReportUserRequest>("user/report", "default", true, true, true, R"(Report a user for misbehaving)",
                                   "description reportedUserId reportContext"),
        Row::Of<RequestResetPassword>("user/resetPassword", "default", false, false, true,
                                      R"(Resets a users password.)", "user"),
        Row::Of<RequestSubscriptionLogin>(
            "user/subscriptionLogin", "default", false, false, true,
            R"(If we have a subscription receipt, this request can be used to login that user, NOTE that login has to be called after this call using password this request supplies)",
            "subscriptionTransactionId subscriptionReceipt"),
        Row::Of<RequestUnblockUser>("user/unblockUser", "default", false, true, true, R"(unblocks a user)", "user"),
        Row::Of<RequestUnregisterPushId>("user/unregisterPushId", "default", false, true, true,
                                         R"(unregister a push token)", "user"),
        Row::Of<RequestUpdateOnlinePresence>("user/updateOnlinePresence", "default", false, true, true,
                                             R"(Updates the online presence of the user)", ""),
        Row::Of<RequestUpdateUser>("user/updateUser", "default", true, true, true, R"(Updates the user)", "user"),
        Row::Of<RequestUpdateUserDict>("user/updateUser", "default", true, true, true,
                                       R"(Updates the user using a dictionary)", "user"),
        Row::Of<RequestUpdateUsername>("user/updateUsername", "default", true, true, true,
                                       R"(Updates the username for a user)", "user"),
        Row::Of<RequestUserRecoveryWithEmailAndAccountToken>(
            "user/userRecoveryWithEmailAndAccountToken", "default", false, false, true,
            R"(Requests a account token to be sent to the registered email. Will send user_not_found ServerError if the email is not found.)",
            "user"),
        Row::Of<RequestReadUserState2>("userstate/readUserState2", "userstate", false, true, true,
                                       R"(Reads the user state data from the server, user state type required)",
                                       "userStateData userStateType userStateNamespace"),
        Row::Of<RequestReadUserStateBatched>("userstate/readUserStateBatched", "userstate", false, true, true,
                                             R"(Reads the user state data from the server, max 8 user states)",
                                             "requestBatch"),
        Row::Of<RequestWriteUserState2>("userstate/writeUserState2", "userstate", false, true, true,
                                        R"(Writes the user state data from the server, user state type required)",
                                        "userStateData userStateType userStateNamespace"),
        Row::Of<RequestWriteUserStateBatched>("userstate/writeUserStateBatched", "userstate", false, true, true,
                                              R"(Writes the user state data to the server, max 8 user states)",
                                              "requestBatch"),
        Row::Of<RequestRegisterEvents>(
            "game/common/events", "default", true, true, true,
            R"(Register gui events. [GuiStartup, GuiShown, GuiInteraction, GuiLeft, GuiError])", "header events"),
        Row::Of<RequestRegisterCustomEvent>(
            "game/common/registerCustomEvent", "default", true, true, true,
            R"(Registers an custom event with the specified eventName, should be used with tracks.)", "eventName"),
        Row::Of<RequestRegisterBatchedCustomEvent>("game/common/registerCustomEventBatch", "default", true, true, true,
                                                   R"(Batch send of custom events)", "batchedEvents"),
        Row::Of<RequestSettings>("game/common/settings", "default", false, true, true,
                                 R"(Gets the settings from the server.)", "adConfigId user"),
        Row::Of<RequestGetRanking>("ranking/read", "default", false, true, true, R"(Reads the provided user's ranking)",
                                   "templateName namespace ownerId ownerType"),
        Row::Of<RequestAcceptFriendshipInvite>("friends/acceptInvite", "friends", false, true, true,
                                               R"(Accept friendship invitation)", "friendUserId"),
        Row::Of<RequestAddFriend>("friends/addFriend", "friends", false, true, true, R"(Follows another user)", "user"),
        Row::Of<RequestCheckOnlineStatusForUsers>("friends/checkOnlineStatus", "friends", false, true, false,
                                                  R"(Check online status for a list of userIds)", "friendsToCheck"),
        Row::Of<RequestDeclineFriendshipInvite>("friends/declineInvite", "friends", false, true, true,
                                                R"(Decline friendship invitation)", "friendUserId"),
        Row::Of<RequestInviteToFriendship>(
            "friends/inviteFriend", "friends", false, true, true,
            R"(Send friendship invitation to other user - you will not be friends until invite accepted)",
            "friendUserId"),
        Row::Of<RequestListFriends>(
            "friends/listFriends", "friends", false, true, true,
            R"(List friends and pending invitations sent to you as well as those sent from you)",
            "status cacheKey cacheTimestamp"),
        Row::Of<RequestRemoveFriend>("friends/removeFriend", "friends", false, true, true, R"(Unfollows another user)",
                                     "user"),
        Row::Of<RequestTerminateFriendship>("friends/terminateFriendship", "friends", false, true, true,
                                            R"(Terminate friendship)", "friendUserId"),
        Row::Of<wire::ChatRequests::RequestAllMyChatThreads>(
            "chatthread/getAllMyChatThreads", "chatthread", false, true, false,
            R"(Fetch a cacheable list of all chat threads this user is member of)", "status cacheKey cacheTimestamp"),
        Row::Of<wire::ChatRequests::RequestGetChatThread>("chatthread/getChatThread", "chatthread", false, true, true,
                                                          R"(Fetch a cacheable copy of a chat thread)",
                                                          "chatThreadId status cacheKey cacheTimestamp"),
        Row::Of<wire::ChatRequests::RequestMarkThreadAsRead>("chatthread/markThreadAsRead", "chatthread", false, true,
                                                             true, R"(Marks a chat thread as read)", "chatThreadId"),
        Row::Of<wire::ChatRequests::RequestSendMessageToThread>(
            "chatthread/sendMessageToThread", "chatthread", false, true, true, R"(Send message to an existing thread)",
            "chatThreadId message system status cacheKey cacheTimestamp"),
        Row::Of<wire::ChatRequests::RequestStartNewChatThread>(
            "chatthread/startNewChatThread", "chatthread", false, true, true,
            R"(Fetch a cacheable copy of a chat thread)",
            "message recipientUserIds tryFindExistingThread system status cacheKey cacheTimestamp"),
        Row::Of<RequestCacheableListProducts>("commerce/cacheableListProducts", "commerce", false, true, true,
                                              R"(Gets the available products from the server.)",
                                              "productListGroupName status cacheKey cacheTimestamp"),
        Row::Of<RequestCacheableCommerceDetails>("commerce/cacheableReadDetails", "commerce", false, true, true,
                                                 R"(Gets the available products from the server.)",
                                                 "currency productListGroupName productListCacheEntry"),
        Row::Of<RequestConsumeBundleProduct>("commerce/consumeBundleProduct", "commerce", false, true, true,
                                             R"(Consumed a bundle product that the user owns.)",
                                             "productName productBlacklist"),
        Row::Of<RequestConsumeProduct>(
            "commerce/consumeProduct", "commerce", false, true, true,
            R"(Consumed a product that the user owns. If the product have a sell price it can be requested to be consumed for currency)",
            "productName numberOfProducts currency"),
        Row::Of<RequestConsumeProductBatch>(
            "commerce/consumeProductBatch",
            "commerce", false, true, true,
            R"(Sends multiple consumeProduct request at once. THIS REQUEST DOES NOT GUARANTEE THAT THE REQUEST IS TRANSACTIONAL.IF ONE REQUEST FAILS (THIS REQUEST WILL RETURN ERROR) THEN SOME REQUEST MIGHT HAVE BEEN EXECUTED WHILE SOME HAVE NOT.)",
            "commerceRequests"),
        Row::Of<RequestExchangeRate>("commerce/exchangeRate", "commerce", false, true, true,
                                     R"(returns exchange rate for currency)", "purchaseCurrency"),
        Row::Of<RequestGetBalance>("commerce/getBalance", "commerce", false, true, true,
                                   R"(Get the logged in user's wallet for the chosen currency.)",
                                   "currency localAmount"),
        Row::Of<RequestGetMultipleBalances>("commerce/getMultipleBalances", "commerce", false, true, true,
                                            R"(Get multiple wallets for the  logged in user.)", "currencies"),
        Row::Of<RequestPurchase>(
            "commerce/purchase",
            "commerce", true, true, true,
            R"(Should be called whenever we buy something so the server can verify and save it to the user.)",
            "product currency currencyMultiplier receipt receiptTransactionId purchaseCurrency purchasePrice level "
            "purchaseIntent campaignKey numberOfProducts subscriptionShouldOverwriteUserId"),
        Row::Of<RequestPurchase2>(
            "commerce/purchase2",
            "commerce", true, true, true,
            R"(Should be called whenever we buy something so the server can verify and save it to the user.)",
            "product currency currencyMultiplier receipt receiptTransactionId currencies purchaseCurrency "
            "purchasePrice level purchaseIntent campaignKey numberOfProducts subscriptionShouldOverwriteUserId"),
        Row::Of<RequestPurchaseAndConsumeBundleProduct>(
            "commerce/purchaseAndConsumeBundleProduct",
            "commerce", false, true, true, R"(Purchase and consume a bundle product.)",
            "product currency currencyMultiplier receipt receiptTransactionId currencies purchaseCurrency "
            "purchasePrice level purchaseIntent campaignKey numberOfProducts productBlacklist"),
        Row::Of<RequestCommerceDetails>("commerce/readDetails", "commerce", false, true, true,
                                        R"(Gets the available products from the server.)", "currency"),
        Row::Of<SyncWalletsRequest>("commerce/syncWallets", "commerce", true, true, true,
                                    R"(SyncSourceUserId should be DeviceUserId, UserId should be FacebookUserId)",
                                    "syncSourceUserId"),
        Row::Of<RequestPurchaseHistory>("crosspromo/purchaseHistory", "commerce", false, true, true,
                                        R"(Retrieves purchase history for a player)", ""),
        Row::Of<RequestGetStatistics>("statistic/getStatistics", "default", false, true, true, std::nullopt, "entries"),
        Row::Of<RequestUpdateStatistics>("statistic/updateStatistics", "default", false, true, true, std::nullopt,
                                         "statisticUpdates getUpdatedStatisticRequests"),
        Row::Of<wire::HappeningsRequests::ListHappeningsRequest>(
            "happenings/list", "default", false, true, true, "",
            "searchStartEpochSecondsClientTimeZone clientTimeZoneId searchDurationSeconds"),
        Row::Of<RequestMultiplayerCreateRoom>(
            "multiplayer/createRoom", "multiplayer", true, true, false, "",
            "roomTemplateName invitees initEngineParameters commands matchAlreadyInvited"),
        Row::Of<RequestMultiplayerDeclineRoomInvite>("multiplayer/declineRoomInvite", "multiplayer", true, true, false,
                                                     "", "roomId inviterUserId commands"),
        Row::Of<RequestMultiplayerInviteToRoom>("multiplayer/inviteToRoom", "multiplayer", true, true, false, "",
                                                "roomId invitees commands"),
        Row::Of<RequestMultiplayerInvokeEngineCommands>("multiplayer/invokeEngineCommands", "multiplayer", true, true,
                                                        true, "", "roomId commands"),
        Row::Of<RequestMultiplayerJoinRoom>("multiplayer/joinRoom", "multiplayer", true, true, false, "",
                                            "roomId commands"),
        Row::Of<RequestMultiplayerLeaveRoom>("multiplayer/leaveRoom", "multiplayer", true, true, false, "",
                                             "roomId commands"),
        Row::Of<RequestPeekMatchmaking>("multiplayer/peekMatchmaking", "multiplayer", true, true, false, "",
                                        "matchmakerTemplateName matchmakerParameters"),
        Row::Of<RequestMultiplayerRefresh>("multiplayer/refresh", "multiplayer", false, true, false, "",
                                           "roomCacheEntries status cacheKey cacheTimestamp"),
        Row::Of<RequestStartMatchmaking>("multiplayer/startMatchmaking", "multiplayer", true, true, false, "",
                                         "matchmakerTemplateName matchmakerParameters"),
        Row::Of<AcceptTermsRequest>("privacy/acceptTermsOfService", "default", false, true, true,
                                    R"(Accept a new terms of service and privacy policy)", ""),
        Row::Of<CancelDataRemovalRequest>("privacy/cancelDataRemoval", "default", false, true, true,
                                          R"(Cancel a request to be forgotten)", ""),
        Row::Of<GetPrivacyRequestStatusRequest>("privacy/getPrivacyRequestStatus", "default", false, true, true,
                                                R"(Check the status of the request for data or to be forgotten)", ""),
        Row::Of<RequestDataDumpRequest>("privacy/requestDataDump", "default", false, true, true,
                                        R"(Request a data dump)", "email"),
        Row::Of<RequestDataRemovalRequest>("privacy/requestDataRemoval", "default", false, true, true,
                                           R"(Request to be forgotten)", "email"),
        Row::Of<wire::ImageUploadRequests::BeginUpload>("image/beginUpload", "default", false, true, true,
                                                        R"(Prepares an upload request)", ""),
        Row::Of<wire::ImageUploadRequests::CompleteUpload>("image/completeUpload", "default", false, true, true,
                                                           R"(Completes the upload request)", "imageUpload"),
        Row::Of<wire::ImageUploadRequests::ListUploadedImages>("image/listUploadedImages", "default", false, true, true,
                                                               R"(Returns a list of images for user)", ""),
        Row::Of<CreateInstallationAttributionRequest>("sharethelove/attributeInstallation", "default", false, true,
                                                      true, R"(client controlled installation attribution)",
                                                      "linkReference beFriends"),
        Row::Of<CreateShareLinkRequest>("sharethelove/createLink", "default", false, true, true, "", ""),
        Row::Of<CreateShareLinkReferenceRequest>("sharethelove/createLinkReference", "default", false, true, true,
                                                 R"(fetch only a link reference, not a full link)", ""),
        Row::Of<InstallCountRequest>("sharethelove/installCount", "default", false, true, true, "", ""),
        Row::Of<RequestStartFullPayout>(
            "payments/startFullPayout",
            "payments", true, true, true,
            R"(Should be called when a user wants to trigger the real money payout procedure.)",
            "firstName lastName countryCode urlScheme"),
        Row::Of<wire::ClanRequests::RequestCreateClan>(
            "clan/createClan", "clan", false, true, true,
            R"(Create a new clan and apply an initial list of actions to it)",
            "templateId clanName actionInvocations status cacheKey cacheTimestamp"),
        Row::Of<wire::ClanRequests::ClanDeleteRequest>(
            "clan/delete", "clan", false, true, true,
            R"(Delete a clan (you must be leader and no other members in clan))", "clanId"),
        Row::Of<wire::ClanRequests::RequestExecuteActions>("clan/execute", "clan", false, true, true,
                                                           R"(Execute a list of actions on a clan)",
                                                           "clanId actionInvocations status cacheKey cacheTimestamp"),
        Row::Of<wire::ClanRequests::RequestAllAvailableClanActions>(
            "clan/listClanActions", "clan", false, true, true, R"(Fetch a list of all available clan actions)", ""),
        Row::Of<wire::ClanRequests::RequestAllAvailableClanTemplates>(
            "clan/listClanTemplates", "clan", false, true, true, R"(Fetch a list of all available clan templates)", ""),
        Row::Of<wire::ClanRequests::RefreshClan>("clan/refresh", "clan", false, true, true,
                                                 R"(Refresh a list of actions on a clan)",
                                                 "clanId status cacheKey cacheTimestamp"),
        Row::Of<wire::ClanRequests::ClanSearchRequest>("clan/search", "clan", false, true, true,
                                                       R"(Search for a set of clans)",
                                                       "clanName onlyClansWithOpenSeats maxPlayers searchExpressions"),
        Row::Of<wire::QuestionRequests::QuestionsWithDifficultyRequest>(
            "questions/difficulty", "questions", false, true, true, R"(Fetch questions with difficulty)",
            "questionSpecs"),
        Row::Of<wire::QuestionRequests::QuestionsStatisticsRequest>(
            "questions/statistics-report", "questions", false, true, true,
            R"(Report user question response for statistics)", "questionData"),
    };
    return rows;
}

const QStringList HeaderMembers{"userId",
                                "applicationId",
                                "applicationKey",
                                "timestamp",
                                "localTimestamp",
                                "localTimeZone",
                                "version",
                                "session",
                                "ticket",
                                "platform",
                                "locale",
                                "premium",
                                "deviceModel",
                                "osVersion",
                                "advertisingId",
                                "deviceId",
                                "clientGeneratedId",
                                "applicationActivityStatus",
                                "tracks"};

} // namespace

TEST(RequestCatalogue, EveryRequestGoesWhereTheProtocolSays)
{
    const QList<RequestCatalogue::Entry>& entries = RequestCatalogue::Entries();
    ASSERT_EQ(entries.size(), 98);
    ASSERT_EQ(Table().size(), 98);
    std::set<std::string> classes;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const Row& row = Table()[index];
        const APIAttribute& attribute = *entries[index].attribute;
        EXPECT_EQ(&attribute, &row.attribute()) << entries[index].requestClass;
        EXPECT_TRUE(classes.insert(entries[index].requestClass).second) << entries[index].requestClass;
        EXPECT_EQ(attribute.uri, row.path);
        EXPECT_EQ(attribute.queueId, row.queue) << row.path;
        EXPECT_EQ(attribute.persisted, row.persisted) << row.path;
        EXPECT_EQ(attribute.requiresLogin, row.requiresLogin) << row.path;
        EXPECT_EQ(attribute.allowDuplicate, row.allowDuplicate) << row.path;
        EXPECT_EQ(attribute.description.isNull(), !row.description) << row.path;
        if (row.description)
            EXPECT_EQ(attribute.description, *row.description) << row.path;
    }
}

TEST(RequestCatalogue, FlagsAndQueuesAddUp)
{
    int persisted = 0, withoutLogin = 0, refusingDuplicates = 0, emptyDescriptions = 0, noDescriptions = 0;
    QMap<QString, int> queues;
    QMap<QString, QStringList> classesByPath;
    for (const RequestCatalogue::Entry& entry : RequestCatalogue::Entries()) {
        const APIAttribute& attribute = *entry.attribute;
        persisted += attribute.persisted;
        withoutLogin += !attribute.requiresLogin;
        refusingDuplicates += !attribute.allowDuplicate;
        emptyDescriptions += !attribute.description.isNull() && attribute.description.isEmpty();
        noDescriptions += attribute.description.isNull();
        ++queues[attribute.queueId];
        classesByPath[attribute.uri].append(entry.requestClass);
    }
    EXPECT_EQ(persisted, 19);
    EXPECT_EQ(withoutLogin, 10);
    EXPECT_EQ(refusingDuplicates, 10);
    EXPECT_EQ(emptyDescriptions, 12);
    EXPECT_EQ(noDescriptions, 2);
    EXPECT_EQ(queues, (QMap<QString, int>{{"default", 48},
                                          {"commerce", 14},
                                          {"multiplayer", 9},
                                          {"friends", 8},
                                          {"clan", 7},
                                          {"chatthread", 5},
                                          {"userstate", 4},
                                          {"questions", 2},
                                          {"payments", 1}}));
    // Every path names one request, but for the two forms of the user update.
    EXPECT_EQ(classesByPath.size(), 97);
    EXPECT_EQ(classesByPath["user/updateUser"], QStringList({"RequestUpdateUser", "RequestUpdateUserDict"}));
}

TEST(RequestCatalogue, BodiesCarryTheHeaderAndTheirOwnMembers)
{
    for (const Row& row : Table()) {
        std::set<std::string> expected;
        for (const QString& name : HeaderMembers + row.ownMembers.split(' ', Qt::SkipEmptyParts))
            expected.insert(name.toStdString());
        std::set<std::string> written;
        const auto body = nlohmann::json::parse(row.body().toStdString());
        for (const auto& [name, value] : body.items())
            written.insert(name);
        EXPECT_EQ(written, expected) << row.path;
    }
}
