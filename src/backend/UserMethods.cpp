/*
 * Brings the player from stored credentials, or from the identity of the device, to a logged-in
 * account, and keeps the local stores in step with the server's answers. Depending on the answer,
 * identification leads to RequestLogin, to a choice left to the game or to a pending registration.
 * RequestLogin stores the credentials, asks the server, stores the answer and then raises the
 * login event; credentials that the server refuses are wiped and identification starts again.
 * UpdateLocalPlayerData spreads one player record over the five stores.
 */
#include "backend/UserMethods.h"

#include "backend/Utils.h"
#include "connector/wire/Encryption.h"

using CorvaneApi::Utils;

namespace {

QString Describe(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace

UserMethods::UserMethods()
    : _corePlayerData(std::make_shared<CorePlayerPersistedData>()),
      _inventoryData(std::make_shared<InventoryPersistedData>()),
      _facebookData(std::make_shared<SocialLoginPersistedData>()),
      _abTestData(std::make_shared<ABTestPersistedData>()),
      _segmentationData(std::make_shared<SegmentationPersistedData>())
{
}

// Needs the push token still stored, so it has to run before an OnLogout that clears the stores.
Promise<> UserMethods::OnWillLogout()
{
    if (_corePlayerData->HasPushToken())
        return RequestUnregisterPushId(_corePlayerData->GetPushToken());
    return Promise<>::Resolved();
}

void UserMethods::OnLogout(bool clearPersistence)
{
    // Without clearing, the username and password stay, and the next LoginOrRegister logs in with
    // them directly.
    if (clearPersistence) {
        _corePlayerData->ClearMemoryAndFile();
        _inventoryData->ClearMemoryAndFile();
        _facebookData->ClearMemoryAndFile();
        _abTestData->ClearMemoryAndFile();
        _segmentationData->ClearMemoryAndFile();
    }
    _onLoggedOut.Raise();
}

void UserMethods::LoginOrRegister()
{
    const auto stored = _corePlayerData->GetOrCreateNew();
    // Both are needed: a username stored without a password goes to IdentifyUser just as an empty
    // record does.
    if (!stored->_username.isEmpty() && !stored->_password.isEmpty()) {
        auto user = std::make_shared<SessionUser>();
        user->username = stored->_username;
        user->password = stored->_password;
        user->email = stored->_email;
        RequestLogin(user);
        return;
    }
    IdentifyUser();
}

void UserMethods::RegistrationRequiredStep()
{
    // Marked pending before the raise is tried, so the need for a registration is on record for a
    // later TryRaiseOnRegistrationRequired.
    _onRegistrationRequired.SetPending(true);
    _onRegistrationRequired.TryRaise();
}

auto UserMethods::RequestLogin(std::shared_ptr<SessionUser> user) -> PlayerAnswer
{
    Utils::Log(Tag, "Logging in player");
    // Stored before the request goes out, so the credentials are there for the next
    // LoginOrRegister even when this attempt fails on the network.
    _corePlayerData->SetCredentials(user->userId, user->username, user->email, user->password);
    return Utils->GetAdvertisingId()
        .Then(this, [this, user](const QString& advertisingId) { return Requests->Login(user, advertisingId); })
        .Then(this,
              [this](const std::shared_ptr<SessionUser>& answer) {
                  // Stored before the event, so that listeners of OnLoginSuccess already read the
                  // new player from the stores.
                  UpdateLocalPlayerData(*answer);
                  _onLoginSuccess.Raise(LoginResult::Brisol(answer->userId, answer->session));
                  return _corePlayerData->Get();
              })
        .Catch(this, [this](const std::exception& failure) {
            Utils::LogError(Tag, Describe(failure));
            // std::current_exception() holds the failure only while an exception is being handled,
            // so Catch has to run this handler inside a catch block. The event comes before the
            // recovery below, so a listener may see an error and then a successful login.
            _onLoginError.Raise(std::current_exception());
            // Only a refusal of the credentials wipes them; other failures, such as a network
            // error, leave the stored player for another try.
            if (CorvaneRequestException::IsServerError(failure, ServerError::UNKOWN_USERNAME) ||
                CorvaneRequestException::IsServerError(failure, ServerError::WRONG_PASSWORD)) {
                ResetLocalData();
                IdentifyUser();
            }
        });
}

auto UserMethods::RequestLogin(const QString& username, const QString& password) -> PlayerAnswer
{
    auto user = std::make_shared<SessionUser>();
    user->username = username;
    // The stored and sent form of the password is the encoded one, so typed text is encoded before
    // the record overload takes it. A password from the store must not pass through here, or it
    // would be encoded twice.
    user->password = Encryption::Encode(password, CorvaneConfig::Instance().GetSecrets().passwordPrefix);
    user->deviceId = Utils->GetDeviceId();
    return RequestLogin(user);
}

void UserMethods::ResetLocalData()
{
    // An empty record that carries every list, so that the account's lists go with it.
    SessionUser none;
    // UpdateLocalPlayerData passes over a list whose flag is false, so without these flags the old
    // account's inventory, tests and tags would survive the reset.
    none.hasApplications = none.hasBrisolTags = none.hasFacebookIdsForBusiness = none.hasAbTests = none.hasInventory =
        true;
    UpdateLocalPlayerData(none);
}

void UserMethods::IdentifyUser()
{
    if (_identificationMethod == IdentificationMethod::Multi)
        IdentifyMulti();
    else
        IdentifyLegacy();
}

// The number of players found decides: with none a registration is required, one is stored and
// logged in, and two or more are handed to OnUserSelectionRequired, where the game must go on
// itself, for instance with RequestLogin. With two or more and no listener the attempt ends in a
// logged error.
void UserMethods::IdentifyMulti()
{
    Utils::Log(Tag, "Attempting to identify user using multi user method.");
    QList<qint32> currencies;
    for (const CorvaneConfig::CurrencyId currency : _currencyIdsToLookup)
        currencies.append(qint32(currency));
    const auto social = _facebookData->Get();
    const QString facebookId = social ? social->_id : QString();
    const QString tokenForBusiness = social ? social->_tokenForBusiness : QString();
    Utils->GetAdvertisingId()
        .Then(this,
              [=, this](const QString& advertisingId) {
                  // The local values are captured by copy because this may run after IdentifyMulti
                  // has returned; _includeUserStateLookup is read from the member at that later
                  // moment.
                  return Requests->Identify(advertisingId, facebookId, tokenForBusiness, currencies,
                                            _includeUserStateLookup);
              })
        .Then(this,
              [this](const std::shared_ptr<IdentifyResponse>& answer) {
                  const QList<SessionUserAndWallet> users = answer ? answer->users : QList<SessionUserAndWallet>();
                  if (users.isEmpty() || !users.first().user) {
                      RegistrationRequiredStep();
                  } else if (users.size() == 1) {
                      UpdateLocalPlayerData(*users.first().user);
                      // The login's promise is not returned, so its failure goes to RequestLogin's
                      // own Catch and not to the one below, which would ask for a registration.
                      RequestLogin(users.first().user);
                  } else if (_onUserSelectionRequired.HasListeners()) {
                      _onUserSelectionRequired.Raise(users);
                  } else {
                      Utils::LogError(Tag, "You're attempting to use the new multi user identification without "
                                           "registering a 'OnUserSelectionRequired' action in UserMethods.'");
                  }
              })
        .Catch(this, [this](const std::exception& failure) {
            // A failed lookup lands here whatever its cause, so a request lost on the network also
            // ends in a required registration.
            Utils::Log(Tag, "Identify user error: " + Describe(failure));
            RegistrationRequiredStep();
        });
}

// Takes two requests: the device login yields the player record, and the RequestLogin that follows
// raises the login event. A failure before that second step makes a registration required.
void UserMethods::IdentifyLegacy()
{
    Utils::Log(Tag, "Attempting to login using device credentials");
    Utils->GetAdvertisingId()
        .Then(this, [this](const QString& advertisingId) { return Requests->DeviceLogin(advertisingId); })
        .Then(this,
              [this](const std::shared_ptr<SessionUser>& answer) {
                  UpdateLocalPlayerData(*answer);
                  Utils::Log(Tag, "Saving device player");
                  RequestLogin(answer);
              })
        .Catch(this, [this](const std::exception& failure) {
            Utils::Log(Tag, "Device login error: " + Describe(failure));
            RegistrationRequiredStep();
        });
}

// The pending mark of OnRegistrationRequired is not touched here on either outcome, and a failed
// registration is logged without raising an event.
void UserMethods::RequestAutoRegister(bool acceptedTermsOfService)
{
    Utils::Log(Tag, "Auto registering player");
    Requests->AutoRegister(acceptedTermsOfService)
        .Then(this,
              [this](const std::shared_ptr<SessionUser>& answer) {
                  Utils::Log(Tag, "Saving auto registered player");
                  UpdateLocalPlayerData(*answer);
                  RequestLogin(answer);
              })
        .Catch(this, [](const std::exception& failure) {
            Utils::LogError(Tag, "Auto register error: " + Describe(failure));
        });
}

// Gives the caller the stored record, not the server's answer. There is no Catch, so a failure
// passes on to the caller's promise.
auto UserMethods::StoreAnswer(const Promise<std::shared_ptr<SessionUser>>& answer) -> PlayerAnswer
{
    return answer.Then(this, [this](const std::shared_ptr<SessionUser>& user) {
        UpdateLocalPlayerData(*user);
        return _corePlayerData->Get();
    });
}

auto UserMethods::RequestLoginFacebook(const QString& facebookId, const QString& tokenForBusiness,
                                       const QString& facebookName) -> PlayerAnswer
{
    return StoreAnswer(Utils->GetAdvertisingId().Then(this, [=, this](const QString& advertisingId) {
        return Requests->LoginFacebook(facebookId, tokenForBusiness, facebookName, advertisingId);
    }));
}

auto UserMethods::LoginWithSubscriptionReceipt(const QString& receipt, const QString& transactionId) -> PlayerAnswer
{
    return Requests->SubscriptionLogin(receipt, transactionId)
        .Then(this, [this](const std::shared_ptr<SessionUser>& user) { return RequestLogin(user); });
}

Promise<std::shared_ptr<AccountTokenResponse>> UserMethods::GenerateAccountToken()
{
    return Requests->GenerateAccountToken();
}

Promise<std::shared_ptr<SessionUser>> UserMethods::ReadUserWithAccountToken(const QString& token)
{
    return Requests->ReadUserWithAccountToken(token);
}

Promise<std::shared_ptr<Response>> UserMethods::RecoverUserWithEmailAndAccountToken(const QString& email)
{
    return Requests->RecoverUserWithEmailAndAccountToken(email);
}

Promise<std::shared_ptr<SessionUser>> UserMethods::RequestRegisterPushId(const QString& deviceToken,
                                                                         const QString& pushToken)
{
    return Requests->RegisterPushId(deviceToken, pushToken)
        .Then(this, [this, deviceToken, pushToken](const std::shared_ptr<SessionUser>& answer) {
            // Stored only once the server has answered: after a failure the old token stays, so
            // PushMessagingModule registers the new one when it is announced again.
            _corePlayerData->SetTokens(deviceToken, pushToken);
            return answer;
        });
}

Promise<std::shared_ptr<SessionUser>> UserMethods::RequestRegisterPushId(const QString& pushToken)
{
    return RequestRegisterPushId(pushToken, pushToken)
        .Then(this, [this, pushToken](const std::shared_ptr<SessionUser>& answer) {
            // Stored before the returned promise is done, so PushMessagingModule finds the token
            // through GetPushToken by the time it drops its own mark, and a repeated announcement
            // is not sent twice.
            _corePlayerData->SetPushToken(pushToken);
            return answer;
        });
}

Promise<> UserMethods::RequestUnregisterPushId(const QString& pushToken)
{
    // The token is forgotten only after the server's answer, so a failed request leaves it stored.
    return Requests->UnregisterPushId(pushToken).Then(
        this, [this](const std::shared_ptr<SessionUser>&) { _corePlayerData->ClearPushToken(); });
}

auto UserMethods::RequestUpdateUser(const JsonValue& fields) -> PlayerAnswer
{
    JsonValue user = fields;
    if (!json::IsObject(*user))
        json::SetObject(*user);
    // Written last, so a "userId" among the fields gives way: with a stored id of 42, {"userId":
    // 7} is sent with 42.
    json::SetInteger(json::Member(*user, "userId"), _corePlayerData->GetUserId());
    return StoreAnswer(Requests->UpdateUser(user));
}

auto UserMethods::RequestUpdateUsername(const QString& name) -> PlayerAnswer
{
    return Requests->UpdateUsername(name, _corePlayerData->GetUserId())
        .Then(this, [this](const std::shared_ptr<SessionUser>& answer) {
            // Bypasses UpdateLocalPlayerData, so the inventory, tests, tags and social link stay
            // as stored. The event follows the store, so it carries the record with the new name.
            _corePlayerData->SetUsernames(*answer);
            const auto stored = _corePlayerData->Get();
            _onUsernameUpdated.Raise(stored);
            return stored;
        });
}

Promise<std::shared_ptr<Response>> UserMethods::ReportUserRequest(const QString& description, qint64 reportedUserId,
                                                                  const ReportContext& reportContext)
{
    return Requests->Report(description, reportedUserId, reportContext);
}

Promise<std::shared_ptr<SessionUser>> UserMethods::BlockUserRequest(qint64 userId)
{
    return Requests->BlockUser(userId).Then(this, [this](const std::shared_ptr<SessionUser>& answer) {
        // An empty answer is no player record.
        if (answer && answer->userId != 0)
            UpdateLocalPlayerData(*answer);
        return answer;
    });
}

Promise<std::shared_ptr<SessionUser>> UserMethods::UnblockUserRequest(qint64 userId)
{
    return Requests->UnblockUser(userId).Then(this, [this](const std::shared_ptr<SessionUser>& answer) {
        // The id guards the stores: an answer with id 0 would otherwise be stored over the
        // logged-in player's record.
        if (answer && answer->userId != 0)
            UpdateLocalPlayerData(*answer);
        return answer;
    });
}

Promise<std::shared_ptr<UserList>> UserMethods::RequestReadUsers(const QList<qint64>& userIds)
{
    return Requests->ReadUsers(userIds);
}

Promise<std::shared_ptr<UserList>> UserMethods::RequestReadUsersByFacebookIds(const QList<QString>& facebookIds)
{
    return Requests->ReadUsersByFacebookIds(facebookIds);
}

Promise<QList<CorvaneApi::UserWithStatEntries>>
UserMethods::RequestFindUsersOnline(const QString& onlineNamespace, qint64 referenceValue,
                                    const QList<CorvaneApi::OnlineUserStatisticsRequest>& statisticsRequests,
                                    qint32 desiredNumberOfUsers)
{
    QList<FindOnlineUsersStatisticsRequest> wire;
    for (const CorvaneApi::OnlineUserStatisticsRequest& request : statisticsRequests)
        wire.append(request.ToWire());
    return Requests->FindOnlineUsers(onlineNamespace, referenceValue, wire, desiredNumberOfUsers)
        .Then(this, [](const std::shared_ptr<FindOnlineUsersResponse>& answer) {
            QList<CorvaneApi::UserWithStatEntries> users;
            // A missing answer gives an empty list. The conditional yields a copy, which the loop
            // keeps alive until it ends.
            for (const UserWithStats& found : answer ? answer->users : QList<UserWithStats>())
                users.append(CorvaneApi::UserWithStatEntries::FromWire(found));
            return users;
        });
}

Promise<std::shared_ptr<RankingResponse>> UserMethods::RequestUserRanking(const CorvaneApi::RankingOwner& owner,
                                                                          const RankingTemplateName& templateName,
                                                                          const QString& rankingNamespace)
{
    return Requests->Ranking(templateName.Identifier(), rankingNamespace, owner.Id, owner.Type);
}

void UserMethods::RequestUpdatePlayerApplicationActivity(qint32 activityId, bool sendRequest)
{
    ApplicationActivityStatus status;
    status.activityId = activityId;
    QueueExecutor->UpdateApplicationActivity(status, sendRequest);
}

void UserMethods::RequestUpdatePlayerApplicationActivity(qint32 activityId, const QString& bucketNamespace,
                                                         qint64 referenceValue, bool sendRequest)
{
    ApplicationActivityStatus status;
    status.activityId = activityId;
    OnlinePresenceBucketUpdate bucket;
    bucket.nameSpace = bucketNamespace;
    bucket.referenceValue = referenceValue;
    status.presenceBucketUpdates = {bucket};
    QueueExecutor->UpdateApplicationActivity(status, sendRequest);
}

void UserMethods::UpdateLocalPlayerData(const SessionUser& user)
{
    // The record and the social link are taken from every answer, with no flag to hold them back,
    // so a caller must keep empty answers out, as BlockUserRequest does, unless it means to reset
    // the player.
    _corePlayerData->Set(user);
    // A list that the answer leaves out stays as stored.
    if (user.hasInventory)
        _inventoryData->Set(user.inventory);
    if (user.hasAbTests)
        _abTestData->Set(user.abTests);
    if (user.hasBrisolTags)
        _segmentationData->Set(user.brisolTags);
    _facebookData->Set(user);
}
