/*
 * Declares the account module that other code asks to log in, to change the player and to read
 * what the device has stored of them. Requests run asynchronously: a promise gives the direct
 * answer, while login results, a needed registration and a choice between players arrive as
 * events, so listeners belong in place before LoginOrRegister. The identification settings are
 * read when a lookup runs and have to be set before it too. Five stores hold the player's data
 * between calls.
 */
#pragma once

#include "backend/ABTestData.h"
#include "backend/CorePlayerData.h"
#include "backend/CorvaneConfig.h"
#include "backend/CorvaneMethods.h"
#include "backend/IUserMethods.h"
#include "backend/UserRequests.h"
#include "backend/commerce/InventoryPersistedData.h"
#include "backend/statistics/OnlineUserStatisticsRequest.h"
#include "backend/statistics/RankingOwner.h"
#include "backend/statistics/UserWithStatEntries.h"
#include "connector/wire/records/statistics/RankingTemplateName.h"

/// The player's account on this device: logging in with the stored credentials, or identifying the device and,
/// when the server knows no account for it, asking the game for a guest registration.
class UserMethods : public CorvaneMethods<UserRequests>, public IUserMethods {
public:
    static inline const QString Tag = "UserMethods";
    // Legacy logs the device in as one player; Multi looks up the players known for it and can
    // find several.
    enum class IdentificationMethod { Legacy = 0, Multi = 1 };

    UserMethods();

    // Slots
    Promise<> OnWillLogout() override;
    void OnLogout(bool clearPersistence) override;

    // IUserMethods
    void LoginOrRegister() override;
    Event<LoginResult>& OnLoginSuccess() override { return _onLoginSuccess; }
    // Raised for a failed RequestLogin. A failed identification asks for a registration instead,
    // and a failed guest registration is only logged.
    Event<std::exception_ptr>& OnLoginError() override { return _onLoginError; }
    RegistrationRequiredEvent& OnRegistrationRequired() override { return _onRegistrationRequired; }
    // Raised when identification finds two or more players. Without a listener the attempt stops
    // with a logged error.
    Event<QList<SessionUserAndWallet>>& OnUserSelectionRequired() override { return _onUserSelectionRequired; }
    bool RegistrationRequired() const override { return _onRegistrationRequired.IsPending(); }
    void SetRegistrationRequired(bool required) override { _onRegistrationRequired.SetPending(required); }
    void TryRaiseOnRegistrationRequired() override { _onRegistrationRequired.TryRaise(); }
    // An id of 0 stands for no player.
    bool HasLocalUserData() override { return GetUserId() != 0; }
    qint64 GetUserId() override { return _corePlayerData->GetUserId(); }
    QString GetPushToken() override { return _corePlayerData->GetPushToken(); }
    bool HasPushToken() { return _corePlayerData->HasPushToken(); }
    Promise<std::shared_ptr<SessionUser>> RequestRegisterPushId(const QString& pushToken) override;
    Promise<> RequestUnregisterPushId(const QString& pushToken) override;
    Promise<std::shared_ptr<UserList>> RequestReadUsers(const QList<qint64>& userIds) override;

    // Raised at every logout, whether or not the stores were cleared, and after any clearing.
    Event<>& OnLoggedOut() { return _onLoggedOut; }
    Event<std::shared_ptr<CorePlayerData>>& OnUsernameUpdated() { return _onUsernameUpdated; }

    // The module's stores
    CorePlayerPersistedData& CorePlayerData() { return *_corePlayerData; }
    CorePlayerPersistedData& CoreUserData() { return *_corePlayerData; }
    SocialLoginPersistedData& FacebookData() { return *_facebookData; }
    InventoryPersistedData& InventoryData() { return *_inventoryData; }
    /// The commerce module keeps the same store.
    std::shared_ptr<InventoryPersistedData> SharedInventoryData() const { return _inventoryData; }
    ABTestPersistedData& AbTestData() { return *_abTestData; }
    SegmentationPersistedData& SegmentationData() { return *_segmentationData; }

    // Read when identification starts, so a change during a running lookup has no effect on it.
    void SetIdentificationMethod(IdentificationMethod method) { _identificationMethod = method; }
    // Used by the Multi method alone, and read only once the advertising id has arrived.
    void SetIncludeUserStateLookup(bool include) { _includeUserStateLookup = include; }
    // Replaces the earlier list; the ids go out with the Multi lookup, and Legacy ignores them.
    void SetCurrencyIdsToLookup(const QList<CorvaneConfig::CurrencyId>& currencies)
    {
        _currencyIdsToLookup = currencies;
    }

    using PlayerAnswer = Promise<std::shared_ptr<::CorePlayerData>>;

    /// With the stored password, which is already hashed.
    PlayerAnswer RequestLogin(std::shared_ptr<SessionUser> user);
    /// With a password as the player typed it.
    PlayerAnswer RequestLogin(const QString& username, const QString& password);
    /// Registers a guest account for this device and logs in with it.
    void RequestAutoRegister(bool acceptedTermsOfService);
    /// Stores the answer but raises no login.
    PlayerAnswer RequestLoginFacebook(const QString& facebookId, const QString& tokenForBusiness,
                                      const QString& facebookName);
    // Goes on to RequestLogin with the player that the server answers for the receipt, so unlike
    // RequestLoginFacebook it raises the login events.
    PlayerAnswer LoginWithSubscriptionReceipt(const QString& receipt, const QString& transactionId);
    Promise<std::shared_ptr<AccountTokenResponse>> GenerateAccountToken();
    /// Stores nothing.
    Promise<std::shared_ptr<SessionUser>> ReadUserWithAccountToken(const QString& token);
    Promise<std::shared_ptr<Response>> RecoverUserWithEmailAndAccountToken(const QString& email);
    // Stores both tokens once the server has answered. The overload with one token passes it as
    // both.
    Promise<std::shared_ptr<SessionUser>> RequestRegisterPushId(const QString& deviceToken, const QString& pushToken);
    /// The fields as a JSON object; "userId" is set to the stored id.
    PlayerAnswer RequestUpdateUser(const JsonValue& fields);
    // Updates the stored names, then raises OnUsernameUpdated with the stored record.
    PlayerAnswer RequestUpdateUsername(const QString& name);
    Promise<std::shared_ptr<Response>> ReportUserRequest(const QString& description, qint64 reportedUserId,
                                                         const ReportContext& reportContext);
    // Stores the answer when it has a player id; the caller gets it in any case and must expect
    // null or an id of 0.
    Promise<std::shared_ptr<SessionUser>> BlockUserRequest(qint64 userId);
    Promise<std::shared_ptr<SessionUser>> UnblockUserRequest(qint64 userId);
    Promise<std::shared_ptr<UserList>> RequestReadUsersByFacebookIds(const QList<QString>& facebookIds);
    /// Players online in that namespace near the reference value, with the statistics asked for.
    Promise<QList<CorvaneApi::UserWithStatEntries>>
    RequestFindUsersOnline(const QString& onlineNamespace, qint64 referenceValue,
                           const QList<CorvaneApi::OnlineUserStatisticsRequest>& statisticsRequests,
                           qint32 desiredNumberOfUsers);
    Promise<std::shared_ptr<RankingResponse>> RequestUserRanking(const CorvaneApi::RankingOwner& owner,
                                                                 const RankingTemplateName& templateName,
                                                                 const QString& rankingNamespace);
    // Goes through the queue executor, with no promise to tell the outcome. The overload below
    // also names one presence bucket.
    void RequestUpdatePlayerApplicationActivity(qint32 activityId, bool sendRequest);
    void RequestUpdatePlayerApplicationActivity(qint32 activityId, const QString& bucketNamespace,
                                                qint64 referenceValue, bool sendRequest);

    /// Stores what an answer says of the player: record, inventory, tests, tags and social link.
    void UpdateLocalPlayerData(const SessionUser& user);

private:
    // Entered when no complete credentials are stored, and again after a login whose credentials
    // the server refused.
    void IdentifyUser();
    void IdentifyMulti();
    void IdentifyLegacy();
    void RegistrationRequiredStep();
    // Empties the stores by storing an empty record, where OnLogout clears their memory and files.
    void ResetLocalData();
    PlayerAnswer StoreAnswer(const Promise<std::shared_ptr<SessionUser>>& answer);

    // The constructor creates the five stores and nothing here replaces them, so the accessors can
    // dereference them unchecked and a holder of SharedInventoryData keeps seeing the same
    // inventory.
    std::shared_ptr<CorePlayerPersistedData> _corePlayerData;
    std::shared_ptr<InventoryPersistedData> _inventoryData;
    std::shared_ptr<SocialLoginPersistedData> _facebookData;
    std::shared_ptr<ABTestPersistedData> _abTestData;
    std::shared_ptr<SegmentationPersistedData> _segmentationData;
    IdentificationMethod _identificationMethod = IdentificationMethod::Multi;
    bool _includeUserStateLookup = false;
    QList<CorvaneConfig::CurrencyId> _currencyIdsToLookup;

    Event<LoginResult> _onLoginSuccess;
    Event<std::exception_ptr> _onLoginError;
    Event<> _onLoggedOut;
    // The leading "::" names the record type, since inside the class the plain name is the
    // accessor CorePlayerData().
    Event<std::shared_ptr<::CorePlayerData>> _onUsernameUpdated;
    RegistrationRequiredEvent _onRegistrationRequired;
    Event<QList<SessionUserAndWallet>> _onUserSelectionRequired;
};
