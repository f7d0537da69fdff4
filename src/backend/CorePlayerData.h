/*
 * Holds the player's account and social link as plain records, each wrapped in a class that keeps
 * it on the device. The records know their JSON keys and how to take over a server answer; the
 * wrappers read through GetOrCreateNew and write by changing the record and passing it to the base
 * class's Set. A setter that changes the record without that last call would not store the change.
 */
#pragma once

#include "backend/PersistedData.h"
#include "connector/wire/records/user/SessionUser.h"

#include <QList>

/// The player's account on this device, as the server last answered it. It holds the hashed password and the
/// session: never log it.
struct CorePlayerData {
    // 0 stands for no user: SetCredentials ignores it as an id.
    qint64 _userId = 0;
    QString _username;
    QString _usernameForTag;
    QString _usernameDigitTag;
    qint32 _avatarId = 0;
    // The avatar that GetAvatarId and SetAvatarId of the persisted class work on.
    qint32 _avatarId2 = 0;
    QString _applicationAvatarUrl;
    QString _email;
    QString _password;
    QString _session;
    QString _deviceId;
    QString _sex;
    QString _locale;
    QString _deviceToken;
    // The push token. Neither Set overload touches it, so a login answer does not erase it;
    // SetPushToken, SetTokens and ClearPushToken do the writing.
    QString _firebaseToken;
    QString _adNetworkKey;
    // Replaced only by an answer that is marked as carrying a list.
    QList<qint32> _applicationIds;
    QList<qint64> _blockedUsers;
    bool _payer = false;
    QString _publicClientReadState;
    QString _publicClientReadWriteState;

    /// Everything but the push tokens; the password only when the answer has one.
    void Set(const SessionUser& user);
    /// The public fields only.
    void Set(const User& user);
    /// Each value only when it is not 0 or empty.
    void SetCredentials(qint64 userId, const QString& username, const QString& email, const QString& password);

    // Digits "0427" give "#0427"; without digits the tag is "#0000", so callers always get a
    // complete tag.
    QString GetTag() const { return "#" + (_usernameDigitTag.isEmpty() ? QString("0000") : _usernameDigitTag); }
    QString GetUserNameStripped() const;
    // True also for a fresh record, since no answer has filled in the key yet.
    bool IsOrganicInstall() const { return _adNetworkKey.isEmpty(); }

    // A new field must be listed here as well, or it is lost when the record is written and read
    // back.
    void Members(JsonMembers& member);
};

// The getters return copies, so changing a returned list, such as the blocked users, does not
// change the record. They also work before the first login, when they give the defaults of a new
// record: 0, empty or false.
class CorePlayerPersistedData : public CorvanePersistedData<CorePlayerData> {
public:
    explicit CorePlayerPersistedData(QString fileName = "CorePlayerData") : CorvanePersistedData(std::move(fileName)) {}

    qint64 GetUserId() { return GetOrCreateNew()->_userId; }
    QString GetUsername() { return GetOrCreateNew()->_username; }
    QString GetUsernameForTag() { return GetOrCreateNew()->_usernameForTag; }
    QString GetUsernameDigitTag() { return GetOrCreateNew()->_usernameDigitTag; }
    QString GetEmail() { return GetOrCreateNew()->_email; }
    QString GetPassword() { return GetOrCreateNew()->_password; }
    qint32 GetAvatarId() { return GetOrCreateNew()->_avatarId2; }
    QString GetLocale() { return GetOrCreateNew()->_locale; }
    QString GetPushToken() { return GetOrCreateNew()->_firebaseToken; }
    bool HasPushToken() { return !GetPushToken().isEmpty(); }
    bool IsOrganicInstall() { return GetOrCreateNew()->IsOrganicInstall(); }
    QList<qint64> GetBlockedUsers() { return GetOrCreateNew()->_blockedUsers; }
    /// A chosen name: a user name that was not generated ("auto..."), or else a display name.
    bool HasUsername();

    void SetAvatarId(qint32 avatarId);
    void SetPushToken(const QString& token);
    void ClearPushToken();
    void SetTokens(const QString& deviceToken, const QString& pushToken);
    void SetUsernames(const SessionUser& user);
    void SetCredentials(qint64 userId, const QString& username, const QString& email, const QString& password);
    // Declaring Set here hides the base class's overloads; the using line after it brings them
    // back for callers who pass a whole record.
    void Set(const SessionUser& user);
    using CorvanePersistedData::Set;
    /// Only a stored record changes; false when there is none.
    bool SetLocale(const QString& locale);

private:
    // The common path of the setters: fetch or create the record, edit it in place, store it once.
    // Put related changes into one edit, since each call stores the record anew.
    template <class Edit>
    void Change(Edit edit)
    {
        auto data = GetOrCreateNew();
        edit(*data);
        CorvanePersistedData::Set(data);
    }
};

// One application's id with the player's id within that application; the social link keeps a list
// of these pairs.
struct SocialIdsForBusinessData {
    QString _appId;
    QString _appScopedUserId;
    void Members(JsonMembers& member)
    {
        member("_appId", _appId);
        member("_appScopedUserId", _appScopedUserId);
    }
};

/// The player's link to a social network account.
struct SocialLoginData {
    QString _id;
    bool _useImage = false;
    QString _accessToken;
    QString _tokenForBusiness;
    QString _name;
    QList<SocialIdsForBusinessData> _idsForBusiness;

    // Overwrites the link with the answer's values, empty ones included; the list of id pairs is
    // replaced only when the answer carries one.
    void Set(const SessionUser& user);

    void Members(JsonMembers& member)
    {
        member("_id", _id);
        member("_useImage", _useImage);
        member("_accessToken", _accessToken);
        member("_tokenForBusiness", _tokenForBusiness);
        member("_name", _name);
        member("_idsForBusiness", _idsForBusiness);
    }
};

// Kept under its own file name, apart from the account, so either record can be stored without
// rewriting the other.
class SocialLoginPersistedData : public CorvanePersistedData<SocialLoginData> {
public:
    explicit SocialLoginPersistedData(QString fileName = "SocialLoginData") : CorvanePersistedData(std::move(fileName))
    {
    }

    QString GetId() { return GetOrCreateNew()->_id; }
    QString GetAccessToken() { return GetOrCreateNew()->_accessToken; }
    bool IsUsingImage() { return GetOrCreateNew()->_useImage; }
    void SetUseImage(bool useImage);
    void SetFacebookId(const QString& id);
    void Set(const SessionUser& user);
    using CorvanePersistedData::Set;
};
