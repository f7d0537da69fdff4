/*
 * Turns each account, user, ranking or user-state call into a request record filled from the
 * arguments and passes it to Send, whose Answer goes straight back to the caller. The methods
 * neither check their arguments nor keep state between calls, so empty or zero values are not
 * caught here. Several calls begin with DeviceUser and add their own fields to the user it
 * returns. Identify and ResetPassword ask Utils for the device id themselves, because the first
 * fills no user record and the second is given one.
 */
#include "backend/UserRequests.h"

#include "backend/Utils.h"

// Allocates a new record on each call, so LoginFacebook, RegisterPushId and the others can write
// further fields into it without altering the user of another request.
std::shared_ptr<SessionUser> UserRequests::DeviceUser() const
{
    auto user = std::make_shared<SessionUser>();
    user->deviceId = Utils()->GetDeviceId();
    return user;
}

// The user goes out as the caller filled it: unlike ResetPassword, this adds no device id. Moving
// the pointer gives up only this parameter, so a caller that kept its own pointer still shares the
// record with the request.
auto UserRequests::Login(std::shared_ptr<SessionUser> user, const QString& advertisingId) const -> Answer<RequestLogin>
{
    RequestLogin request;
    request.user = std::move(user);
    request.advertisingId = advertisingId;
    return Send(std::move(request));
}

auto UserRequests::Identify(const QString& advertisingId, const QString& facebookId,
                            const QString& facebookBusinessToken, const QList<qint32>& walletCurrencies,
                            bool includeUserStates) const -> Answer<RequestIdentify>
{
    RequestIdentify request;
    request.deviceId = Utils()->GetDeviceId();
    request.advertisingId = advertisingId;
    request.facebookId = facebookId;
    request.facebookBusinessToken = facebookBusinessToken;
    request.walletCurrencies = walletCurrencies;
    // Derived rather than passed, so the flag cannot disagree with the list: an empty list gives
    // false, while a list such as {1, 2} gives true.
    request.includeWallets = !walletCurrencies.isEmpty();
    request.includeUserStates = includeUserStates;
    return Send(std::move(request));
}

auto UserRequests::DeviceLogin(const QString& advertisingId) const -> Answer<RequestDeviceLogin>
{
    RequestDeviceLogin request;
    request.user = DeviceUser();
    request.advertisingId = advertisingId;
    return Send(std::move(request));
}

auto UserRequests::AutoRegister(bool acceptedTermsOfService) const -> Answer<RequestAutoRegister>
{
    RequestAutoRegister request;
    request.user = DeviceUser();
    // Fixed for every caller; only the acceptance of the terms varies.
    request.applicationSpecific = false;
    request.acceptedTerms = acceptedTermsOfService;
    return Send(std::move(request));
}

auto UserRequests::Register(std::shared_ptr<SessionUser> user, const QString& advertisingId,
                            bool acceptedTermsOfService) const -> Answer<RequestRegister>
{
    RequestRegister request;
    request.user = std::move(user);
    request.advertisingId = advertisingId;
    // A false value is sent like a true one; nothing here refuses the registration.
    request.acceptedTerms = acceptedTermsOfService;
    return Send(std::move(request));
}

auto UserRequests::ResetPassword(std::shared_ptr<SessionUser> user) const -> Answer<RequestResetPassword>
{
    // Writes into the caller's own record, so the new device id stays visible there after the
    // call. It has to run before the move below, which leaves this pointer null.
    user->deviceId = Utils()->GetDeviceId();
    RequestResetPassword request;
    request.user = std::move(user);
    return Send(std::move(request));
}

auto UserRequests::LoginFacebook(const QString& facebookId, const QString& tokenForBusiness,
                                 const QString& facebookName, const QString& advertisingId) const
    -> Answer<RequestFacebookLogin>
{
    RequestFacebookLogin request;
    request.user = DeviceUser();
    // The Facebook fields belong to the user record, whereas the advertising id is set on the
    // request itself.
    request.user->facebookId = facebookId;
    request.user->facebookTokenForBusiness = tokenForBusiness;
    request.user->facebookName = facebookName;
    request.advertisingId = advertisingId;
    return Send(std::move(request));
}

auto UserRequests::SubscriptionLogin(const QString& receipt, const QString& transactionId) const
    -> Answer<RequestSubscriptionLogin>
{
    RequestSubscriptionLogin request;
    request.subscriptionReceipt = receipt;
    request.subscriptionTransactionId = transactionId;
    return Send(std::move(request));
}

auto UserRequests::GenerateAccountToken() const -> Answer<RequestGenerateAccountToken>
{
    return Send(RequestGenerateAccountToken());
}

auto UserRequests::ReadUserWithAccountToken(const QString& token) const -> Answer<RequestReadUserWithAccountToken>
{
    return Send(RequestReadUserWithAccountToken(token));
}

auto UserRequests::RecoverUserWithEmailAndAccountToken(const QString& email) const
    -> Answer<RequestUserRecoveryWithEmailAndAccountToken>
{
    RequestUserRecoveryWithEmailAndAccountToken request;
    // Starts from an empty record instead of DeviceUser, so the email is the only field set and no
    // device id is filled in.
    request.user = std::make_shared<SessionUser>();
    request.user->email = email;
    return Send(std::move(request));
}

auto UserRequests::RegisterPushId(const QString& deviceToken, const QString& pushToken) const
    -> Answer<RequestRegisterPushId>
{
    RequestRegisterPushId request;
    request.user = DeviceUser();
    request.user->deviceToken = deviceToken;
    // The push token travels in the field named firebaseToken, the same one UnregisterPushId
    // fills, so both calls must keep using it to refer to the same token.
    request.user->firebaseToken = pushToken;
    return Send(std::move(request));
}

auto UserRequests::UnregisterPushId(const QString& pushToken) const -> Answer<RequestUnregisterPushId>
{
    RequestUnregisterPushId request;
    request.user = DeviceUser();
    request.user->firebaseToken = pushToken;
    return Send(std::move(request));
}

auto UserRequests::UpdateUser(const JsonValue& fields) const -> Answer<RequestUpdateUserDict>
{
    RequestUpdateUserDict request;
    // The JSON value becomes the whole user part of the request; no SessionUser is built, and no
    // user or device id is added.
    request.user = fields;
    return Send(std::move(request));
}

auto UserRequests::UpdateUsername(const QString& name, qint64 userId) const -> Answer<RequestUpdateUsername>
{
    RequestUpdateUsername request;
    request.user = DeviceUser();
    // The new name goes into userNameForTag, next to the device id that DeviceUser has already
    // set.
    request.user->userNameForTag = name;
    request.user->userId = userId;
    return Send(std::move(request));
}

auto UserRequests::Report(const QString& description, qint64 reportedUserId, const ReportContext& reportContext) const
    -> Answer<ReportUserRequest>
{
    ReportUserRequest request;
    request.description = description;
    request.reportedUserId = reportedUserId;
    request.reportContext = {reportContext};
    return Send(std::move(request));
}

auto UserRequests::BlockUser(qint64 userId) const -> Answer<RequestBlockUser>
{
    RequestBlockUser request;
    // Uses a plain User holding just the id of the user to block; the caller's own identity is not
    // part of this record. UnblockUser builds the same shape.
    request.user = std::make_shared<User>();
    request.user->userId = userId;
    return Send(std::move(request));
}

auto UserRequests::UnblockUser(qint64 userId) const -> Answer<RequestUnblockUser>
{
    RequestUnblockUser request;
    request.user = std::make_shared<User>();
    request.user->userId = userId;
    return Send(std::move(request));
}

auto UserRequests::ReadUsers(const QList<qint64>& userIds) const -> Answer<RequestReadUsers>
{
    RequestReadUsers request;
    // The request holds its ids as text, so each number is written in decimal. Order and
    // duplicates survive: {42, 7, 42} becomes "42", "7", "42". An empty list skips the loop and
    // the request is still sent.
    for (const qint64 id : userIds)
        request.userIds.append(QString::number(id));
    return Send(std::move(request));
}

auto UserRequests::ReadUsersByFacebookIds(const QList<QString>& facebookIds) const
    -> Answer<RequestFacebookUsersByIdWithoutStats>
{
    RequestFacebookUsersByIdWithoutStats request;
    request.facebookIds = facebookIds;
    return Send(std::move(request));
}

auto UserRequests::FindOnlineUsers(const QString& onlineNamespace, qint64 referenceValue,
                                   const QList<FindOnlineUsersStatisticsRequest>& statisticsRequests,
                                   qint32 desiredNumberOfUsers) const -> Answer<RequestFindOnlineUsers>
{
    RequestFindOnlineUsers request;
    request.onlineNamespace = onlineNamespace;
    request.referenceValue = referenceValue;
    request.statisticsRequests = statisticsRequests;
    request.desiredNumberOfUsers = desiredNumberOfUsers;
    return Send(std::move(request));
}

auto UserRequests::Ranking(const QString& templateName, const QString& rankingNamespace, const QString& ownerId,
                           const QString& ownerType) const -> Answer<RequestGetRanking>
{
    RequestGetRanking request;
    request.templateName = templateName;
    request.nameSpace = rankingNamespace;
    request.ownerId = ownerId;
    request.ownerType = ownerType;
    return Send(std::move(request));
}

auto UserRequests::ReadUserState(const QString& type) const -> Answer<RequestReadUserState2>
{
    // The second constructor argument is fixed, so callers choose only the type.
    return Send(RequestReadUserState2(type, QString()));
}

auto UserRequests::ReadUserStateBatched(const QList<UserStateRequestElement>& batch) const
    -> Answer<RequestReadUserStateBatched>
{
    return Send(RequestReadUserStateBatched(batch));
}

auto UserRequests::WriteUserStateBatched(const QList<UserStateRequestElement>& batch) const
    -> Answer<RequestWriteUserStateBatched>
{
    return Send(RequestWriteUserStateBatched(batch));
}
