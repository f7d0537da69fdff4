/*
 * Declares the typed calls for accounts, users, rankings and user state, each request-sending
 * method returning an Answer that names the request type it sends. Callers attach their handlers
 * to that Answer, as UserStateMethods does with Then and Catch. That class drives the user-state
 * part: it reads a kind with ReadUserState, merges the answer into its local record and sends the
 * result through WriteUserState. The write is a template defined here because its record type is
 * known only where it is called.
 */
#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/wire/records/requests/ranking/RequestGetRanking.h"
#include "connector/wire/records/requests/user/ReportUserRequest.h"
#include "connector/wire/records/requests/user/RequestAutoRegister.h"
#include "connector/wire/records/requests/user/RequestBlockUser.h"
#include "connector/wire/records/requests/user/RequestDeviceLogin.h"
#include "connector/wire/records/requests/user/RequestFacebookLogin.h"
#include "connector/wire/records/requests/user/RequestFacebookUsersByIdWithoutStats.h"
#include "connector/wire/records/requests/user/RequestFindOnlineUsers.h"
#include "connector/wire/records/requests/user/RequestGenerateAccountToken.h"
#include "connector/wire/records/requests/user/RequestIdentify.h"
#include "connector/wire/records/requests/user/RequestLogin.h"
#include "connector/wire/records/requests/user/RequestReadUserWithAccountToken.h"
#include "connector/wire/records/requests/user/RequestReadUsers.h"
#include "connector/wire/records/requests/user/RequestRegister.h"
#include "connector/wire/records/requests/user/RequestRegisterPushId.h"
#include "connector/wire/records/requests/user/RequestResetPassword.h"
#include "connector/wire/records/requests/user/RequestSubscriptionLogin.h"
#include "connector/wire/records/requests/user/RequestUnblockUser.h"
#include "connector/wire/records/requests/user/RequestUnregisterPushId.h"
#include "connector/wire/records/requests/user/RequestUpdateUserDict.h"
#include "connector/wire/records/requests/user/RequestUpdateUsername.h"
#include "connector/wire/records/requests/user/RequestUserRecoveryWithEmailAndAccountToken.h"
#include "connector/wire/records/requests/userstate/RequestReadUserState2.h"
#include "connector/wire/records/requests/userstate/RequestReadUserStateBatched.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserState2.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserStateBatched.h"

/// The account, user and user-state calls.
class UserRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Answer<RequestLogin> Login(std::shared_ptr<SessionUser> user, const QString& advertisingId) const;
    // An empty walletCurrencies list means wallets are not requested; there is no separate flag
    // for it.
    Answer<RequestIdentify> Identify(const QString& advertisingId, const QString& facebookId,
                                     const QString& facebookBusinessToken, const QList<qint32>& walletCurrencies,
                                     bool includeUserStates) const;
    Answer<RequestDeviceLogin> DeviceLogin(const QString& advertisingId) const;
    Answer<RequestAutoRegister> AutoRegister(bool acceptedTermsOfService) const;
    Answer<RequestRegister> Register(std::shared_ptr<SessionUser> user, const QString& advertisingId,
                                     bool acceptedTermsOfService) const;
    // The user must not be null, because its device id is overwritten before sending. Pass a copy
    // if the original record has to stay unchanged.
    Answer<RequestResetPassword> ResetPassword(std::shared_ptr<SessionUser> user) const;
    // Four strings in a row, so swapped arguments still compile; keep the order of id, business
    // token, name and advertising id.
    Answer<RequestFacebookLogin> LoginFacebook(const QString& facebookId, const QString& tokenForBusiness,
                                               const QString& facebookName, const QString& advertisingId) const;
    Answer<RequestSubscriptionLogin> SubscriptionLogin(const QString& receipt, const QString& transactionId) const;
    Answer<RequestGenerateAccountToken> GenerateAccountToken() const;
    Answer<RequestReadUserWithAccountToken> ReadUserWithAccountToken(const QString& token) const;
    Answer<RequestUserRecoveryWithEmailAndAccountToken> RecoverUserWithEmailAndAccountToken(const QString& email) const;
    Answer<RequestRegisterPushId> RegisterPushId(const QString& deviceToken, const QString& pushToken) const;
    Answer<RequestUnregisterPushId> UnregisterPushId(const QString& pushToken) const;
    // Takes free-form JSON, so the compiler cannot catch a misspelt field name.
    Answer<RequestUpdateUserDict> UpdateUser(const JsonValue& fields) const;
    Answer<RequestUpdateUsername> UpdateUsername(const QString& name, qint64 userId) const;
    Answer<ReportUserRequest> Report(const QString& description, qint64 reportedUserId,
                                     const ReportContext& reportContext) const;
    Answer<RequestBlockUser> BlockUser(qint64 userId) const;
    Answer<RequestUnblockUser> UnblockUser(qint64 userId) const;
    // Takes numeric ids, whereas ReadUsersByFacebookIds takes strings and passes them on without
    // conversion.
    Answer<RequestReadUsers> ReadUsers(const QList<qint64>& userIds) const;
    Answer<RequestFacebookUsersByIdWithoutStats> ReadUsersByFacebookIds(const QList<QString>& facebookIds) const;

    Answer<RequestFindOnlineUsers> FindOnlineUsers(const QString& onlineNamespace, qint64 referenceValue,
                                                   const QList<FindOnlineUsersStatisticsRequest>& statisticsRequests,
                                                   qint32 desiredNumberOfUsers) const;
    Answer<RequestGetRanking> Ranking(const QString& templateName, const QString& rankingNamespace,
                                      const QString& ownerId, const QString& ownerType) const;

    // The type is the text form of a kind; UserStateMethods gets it from
    // UserStateType::ToString(), and a read and a write of the same kind must use the same text.
    Answer<RequestReadUserState2> ReadUserState(const QString& type) const;
    // Accepts any record type from which RequestWriteUserState2 can be constructed together with
    // the type text. UserStateMethods passes a dereferenced record, and only after its
    // before-write hook has let the write continue; calling this directly runs no such hook.
    template <class T>
    Answer<RequestWriteUserState2> WriteUserState(const QString& type, const T& record) const
    {
        return Send(RequestWriteUserState2(type, record));
    }
    // Carries several elements in one request with one Answer. The sync in UserStateMethods
    // instead reads each kind separately, so one kind can fail without stopping the others.
    Answer<RequestReadUserStateBatched> ReadUserStateBatched(const QList<UserStateRequestElement>& batch) const;
    // Goes straight to Send, so neither the before-write hooks nor the HasWrittenData event of
    // UserStateMethods take part. A caller that relies on them has to write kind by kind through
    // RequestWriteUserState.
    Answer<RequestWriteUserStateBatched> WriteUserStateBatched(const QList<UserStateRequestElement>& batch) const;

    /// A user record holding only this device's id.
    std::shared_ptr<SessionUser> DeviceUser() const;
};
