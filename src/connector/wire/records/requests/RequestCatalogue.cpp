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

namespace {

template <class R>
RequestCatalogue::Entry EntryOf(const char* name)
{
    return {name, &APIAttribute::GetAttributeFromRequestType<R>()};
}

} // namespace

const QList<RequestCatalogue::Entry>& RequestCatalogue::Entries()
{
    static const QList<Entry> entries{
        EntryOf<RequestAutoRegister>("RequestAutoRegister"),
        EntryOf<RequestBlockUser>("RequestBlockUser"),
        EntryOf<RequestDeviceLogin>("RequestDeviceLogin"),
        EntryOf<RequestFindFriend>("RequestFindFriend"),
        EntryOf<RequestFindOnlineUsers>("RequestFindOnlineUsers"),
        EntryOf<RequestGenerateAccountToken>("RequestGenerateAccountToken"),
        EntryOf<RequestIdentify>("RequestIdentify"),
        EntryOf<RequestUserImageUpload>("RequestUserImageUpload"),
        EntryOf<RequestUserImageUploadComplete>("RequestUserImageUploadComplete"),
        EntryOf<RequestLogin>("RequestLogin"),
        EntryOf<RequestFacebookLogin>("RequestFacebookLogin"),
        EntryOf<RequestReadUser>("RequestReadUser"),
        EntryOf<RequestReadUserWithAccountToken>("RequestReadUserWithAccountToken"),
        EntryOf<RequestReadUsers>("RequestReadUsers"),
        EntryOf<RequestFacebookUsersById>("RequestFacebookUsersById"),
        EntryOf<RequestFacebookUsersByIdWithoutStats>("RequestFacebookUsersByIdWithoutStats"),
        EntryOf<RequestRegister>("RequestRegister"),
        EntryOf<RequestRegisterPushId>("RequestRegisterPushId"),
        EntryOf<ReportUserRequest>("ReportUserRequest"),
        EntryOf<RequestResetPassword>("RequestResetPassword"),
        EntryOf<RequestSubscriptionLogin>("RequestSubscriptionLogin"),
        EntryOf<RequestUnblockUser>("RequestUnblockUser"),
        EntryOf<RequestUnregisterPushId>("RequestUnregisterPushId"),
        EntryOf<RequestUpdateOnlinePresence>("RequestUpdateOnlinePresence"),
        EntryOf<RequestUpdateUser>("RequestUpdateUser"),
        EntryOf<RequestUpdateUserDict>("RequestUpdateUserDict"),
        EntryOf<RequestUpdateUsername>("RequestUpdateUsername"),
        EntryOf<RequestUserRecoveryWithEmailAndAccountToken>("RequestUserRecoveryWithEmailAndAccountToken"),
        EntryOf<RequestReadUserState2>("RequestReadUserState2"),
        EntryOf<RequestReadUserStateBatched>("RequestReadUserStateBatched"),
        EntryOf<RequestWriteUserState2>("RequestWriteUserState2"),
        EntryOf<RequestWriteUserStateBatched>("RequestWriteUserStateBatched"),
        EntryOf<RequestRegisterEvents>("RequestRegisterEvents"),
        EntryOf<RequestRegisterCustomEvent>("RequestRegisterCustomEvent"),
        EntryOf<RequestRegisterBatchedCustomEvent>("RequestRegisterBatchedCustomEvent"),
        EntryOf<RequestSettings>("RequestSettings"),
        EntryOf<RequestGetRanking>("RequestGetRanking"),
        EntryOf<RequestAcceptFriendshipInvite>("RequestAcceptFriendshipInvite"),
        EntryOf<RequestAddFriend>("RequestAddFriend"),
        EntryOf<RequestCheckOnlineStatusForUsers>("RequestCheckOnlineStatusForUsers"),
        EntryOf<RequestDeclineFriendshipInvite>("RequestDeclineFriendshipInvite"),
        EntryOf<RequestInviteToFriendship>("RequestInviteToFriendship"),
        EntryOf<RequestListFriends>("RequestListFriends"),
        EntryOf<RequestRemoveFriend>("RequestRemoveFriend"),
        EntryOf<RequestTerminateFriendship>("RequestTerminateFriendship"),
        EntryOf<wire::ChatRequests::RequestAllMyChatThreads>("ChatRequests::RequestAllMyChatThreads"),
        EntryOf<wire::ChatRequests::RequestGetChatThread>("ChatRequests::RequestGetChatThread"),
        EntryOf<wire::ChatRequests::RequestMarkThreadAsRead>("ChatRequests::RequestMarkThreadAsRead"),
        EntryOf<wire::ChatRequests::RequestSendMessageToThread>("ChatRequests::RequestSendMessageToThread"),
        EntryOf<wire::ChatRequests::RequestStartNewChatThread>("ChatRequests::RequestStartNewChatThread"),
        EntryOf<RequestCacheableListProducts>("RequestCacheableListProducts"),
        EntryOf<RequestCacheableCommerceDetails>("RequestCacheableCommerceDetails"),
        EntryOf<RequestConsumeBundleProduct>("RequestConsumeBundleProduct"),
        EntryOf<RequestConsumeProduct>("RequestConsumeProduct"),
        EntryOf<RequestConsumeProductBatch>("RequestConsumeProductBatch"),
        EntryOf<RequestExchangeRate>("RequestExchangeRate"),
        EntryOf<RequestGetBalance>("RequestGetBalance"),
        EntryOf<RequestGetMultipleBalances>("RequestGetMultipleBalances"),
        EntryOf<RequestPurchase>("RequestPurchase"),
        EntryOf<RequestPurchase2>("RequestPurchase2"),
        EntryOf<RequestPurchaseAndConsumeBundleProduct>("RequestPurchaseAndConsumeBundleProduct"),
        EntryOf<RequestCommerceDetails>("RequestCommerceDetails"),
        EntryOf<SyncWalletsRequest>("SyncWalletsRequest"),
        EntryOf<RequestPurchaseHistory>("RequestPurchaseHistory"),
        EntryOf<RequestGetStatistics>("RequestGetStatistics"),
        EntryOf<RequestUpdateStatistics>("RequestUpdateStatistics"),
        EntryOf<wire::HappeningsRequests::ListHappeningsRequest>("HappeningsRequests::ListHappeningsRequest"),
        EntryOf<RequestMultiplayerCreateRoom>("RequestMultiplayerCreateRoom"),
        EntryOf<RequestMultiplayerDeclineRoomInvite>("RequestMultiplayerDeclineRoomInvite"),
        EntryOf<RequestMultiplayerInviteToRoom>("RequestMultiplayerInviteToRoom"),
        EntryOf<RequestMultiplayerInvokeEngineCommands>("RequestMultiplayerInvokeEngineCommands"),
        EntryOf<RequestMultiplayerJoinRoom>("RequestMultiplayerJoinRoom"),
        EntryOf<RequestMultiplayerLeaveRoom>("RequestMultiplayerLeaveRoom"),
        EntryOf<RequestPeekMatchmaking>("RequestPeekMatchmaking"),
        EntryOf<RequestMultiplayerRefresh>("RequestMultiplayerRefresh"),
        EntryOf<RequestStartMatchmaking>("RequestStartMatchmaking"),
        EntryOf<AcceptTermsRequest>("AcceptTermsRequest"),
        EntryOf<CancelDataRemovalRequest>("CancelDataRemovalRequest"),
        EntryOf<GetPrivacyRequestStatusRequest>("GetPrivacyRequestStatusRequest"),
        EntryOf<RequestDataDumpRequest>("RequestDataDumpRequest"),
        EntryOf<RequestDataRemovalRequest>("RequestDataRemovalRequest"),
        EntryOf<wire::ImageUploadRequests::BeginUpload>("ImageUploadRequests::BeginUpload"),
        EntryOf<wire::ImageUploadRequests::CompleteUpload>("ImageUploadRequests::CompleteUpload"),
        EntryOf<wire::ImageUploadRequests::ListUploadedImages>("ImageUploadRequests::ListUploadedImages"),
        EntryOf<CreateInstallationAttributionRequest>("CreateInstallationAttributionRequest"),
        EntryOf<CreateShareLinkRequest>("CreateShareLinkRequest"),
        EntryOf<CreateShareLinkReferenceRequest>("CreateShareLinkReferenceRequest"),
        EntryOf<InstallCountRequest>("InstallCountRequest"),
        EntryOf<RequestStartFullPayout>("RequestStartFullPayout"),
        EntryOf<wire::ClanRequests::RequestCreateClan>("ClanRequests::RequestCreateClan"),
        EntryOf<wire::ClanRequests::ClanDeleteRequest>("ClanRequests::ClanDeleteRequest"),
        EntryOf<wire::ClanRequests::RequestExecuteActions>("ClanRequests::RequestExecuteActions"),
        EntryOf<wire::ClanRequests::RequestAllAvailableClanActions>("ClanRequests::RequestAllAvailableClanActions"),
        EntryOf<wire::ClanRequests::RequestAllAvailableClanTemplates>("ClanRequests::RequestAllAvailableClanTemplates"),
        EntryOf<wire::ClanRequests::RefreshClan>("ClanRequests::RefreshClan"),
        EntryOf<wire::ClanRequests::ClanSearchRequest>("ClanRequests::ClanSearchRequest"),
        EntryOf<wire::QuestionRequests::QuestionsWithDifficultyRequest>(
            "QuestionRequests::QuestionsWithDifficultyRequest"),
        EntryOf<wire::QuestionRequests::QuestionsStatisticsRequest>("QuestionRequests::QuestionsStatisticsRequest"),
    };
    return entries;
}
