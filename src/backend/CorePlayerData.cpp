/*
 * Copies server answers and local edits into the player's account record and social link, and
 * stores the result. The plain structs decide which fields an answer may overwrite; the persisted
 * classes fetch the current record, let the struct or a small edit change it, and hand it back to
 * the base class to be stored. Some values survive an answer that lacks them, such as the password
 * and the id lists, while the others are replaced even by empty ones.
 */
#include "backend/CorePlayerData.h"

#include <QRegularExpression>

void CorePlayerData::Set(const SessionUser& user)
{
    // The cast picks the overload for the public fields; without it this call would choose itself
    // and recurse without end.
    Set(static_cast<const User&>(user));
    _session = user.session;
    _email = user.email;
    _deviceId = user.deviceId;
    _locale = user.locale;
    _sex = user.sex;
    _adNetworkKey = user.adNetworkKey;
    _payer = user.payer;
    // An answer without a password keeps the stored one. The other session fields here are
    // overwritten even when the answer has them empty.
    if (!user.password.isEmpty())
        _password = user.password;
    _blockedUsers = user.blockedUsers;
}

void CorePlayerData::Set(const User& user)
{
    _userId = user.userId;
    _username = user.username;
    _usernameDigitTag = user.userNameDigitTag;
    _usernameForTag = user.userNameForTag;
    _publicClientReadState = user.publicClientReadState;
    _publicClientReadWriteState = user.publicClientReadWriteState;
    _avatarId = user.avatarId;
    _avatarId2 = user.avatarId2;
    _applicationAvatarUrl = user.applicationAvatarUrl;
    // The application ids stay unless the record carries a list of them.
    if (user.hasApplications)
        _applicationIds = user.applications;
}

void CorePlayerData::SetCredentials(qint64 userId, const QString& username, const QString& email,
                                    const QString& password)
{
    // 0 and empty text mean "not given": a call with id 0 and only a new email leaves the id, name
    // and password as they were.
    if (userId != 0)
        _userId = userId;
    if (!username.isEmpty())
        _username = username;
    if (!email.isEmpty())
        _email = email;
    if (!password.isEmpty())
        _password = password;
}

QString CorePlayerData::GetUserNameStripped() const
{
    static const QRegularExpression breaks("\r\n|\r|\n");
    // Works on a copy, so the stored name keeps its line breaks. They are removed, not replaced by
    // spaces: "Ann\r\nLee" gives "AnnLee".
    return QString(_username).remove(breaks);
}

void CorePlayerData::Members(JsonMembers& member)
{
    // The keys are the names under which the values are stored. After a key is renamed, records
    // already on the device no longer match it and that value is not found.
    member("_userId", _userId);
    member("_username", _username);
    member("_usernameForTag", _usernameForTag);
    member("_usernameDigitTag", _usernameDigitTag);
    member("_avatarId", _avatarId);
    member("_avatarId2", _avatarId2);
    member("_applicationAvatarUrl", _applicationAvatarUrl);
    member("_email", _email);
    member("_password", _password);
    member("_session", _session);
    member("_deviceId", _deviceId);
    member("_sex", _sex);
    member("_locale", _locale);
    member("_deviceToken", _deviceToken);
    member("_firebaseToken", _firebaseToken);
    member("_adNetworkKey", _adNetworkKey);
    member("_applicationIds", _applicationIds);
    member("_blockedUsers", _blockedUsers);
    member("_payer", _payer);
    member("_publicClientReadState", _publicClientReadState);
    member("_publicClientReadWriteState", _publicClientReadWriteState);
}

bool CorePlayerPersistedData::HasUsername()
{
    const auto data = GetOrCreateNew();
    // The prefix test ignores case and looks at nothing after it: "Auto123" and "autobahn" both
    // count as generated. Such a player has a chosen name only if _usernameForTag is filled.
    const bool generated = data->_username.isEmpty() || data->_username.startsWith("auto", Qt::CaseInsensitive);
    return !generated || !data->_usernameForTag.isEmpty();
}

void CorePlayerPersistedData::SetAvatarId(qint32 avatarId)
{
    // Writes the same field that GetAvatarId reads; _avatarId changes only with a whole user
    // record.
    Change([&](CorePlayerData& data) { data._avatarId2 = avatarId; });
}

void CorePlayerPersistedData::SetPushToken(const QString& token)
{
    Change([&](CorePlayerData& data) { data._firebaseToken = token; });
}

void CorePlayerPersistedData::ClearPushToken()
{
    Change([](CorePlayerData& data) { data._firebaseToken = QString(); });
}

void CorePlayerPersistedData::SetTokens(const QString& deviceToken, const QString& pushToken)
{
    // Both tokens change in one edit, so the record is stored once and never with a new token
    // beside an old one.
    Change([&](CorePlayerData& data) {
        data._deviceToken = deviceToken;
        data._firebaseToken = pushToken;
    });
}

void CorePlayerPersistedData::SetUsernames(const SessionUser& user)
{
    Change([&](CorePlayerData& data) {
        // All three are replaced together, even by empty values, so name and digits stay those of
        // one answer.
        data._username = user.username;
        data._usernameForTag = user.userNameForTag;
        data._usernameDigitTag = user.userNameDigitTag;
    });
}

void CorePlayerPersistedData::SetCredentials(qint64 userId, const QString& username, const QString& email,
                                             const QString& password)
{
    Change([&](CorePlayerData& data) { data.SetCredentials(userId, username, email, password); });
}

void CorePlayerPersistedData::Set(const SessionUser& user)
{
    Change([&](CorePlayerData& data) { data.Set(user); });
}

bool CorePlayerPersistedData::SetLocale(const QString& locale)
{
    // Get, unlike GetOrCreateNew, can return null. This keeps a language choice from creating an
    // account record that has no user in it.
    const auto data = Get();
    if (!data)
        return false;
    data->_locale = locale;
    CorvanePersistedData::Set(data);
    return true;
}

void SocialLoginData::Set(const SessionUser& user)
{
    _id = user.facebookId;
    _accessToken = user.facebookAccessToken;
    _name = user.facebookName;
    _useImage = user.useFacebookImage;
    _tokenForBusiness = user.facebookTokenForBusiness;
    // The flag tells "no list sent" from "an empty list sent": without it the old ids stay, with
    // it an empty list clears them.
    if (user.hasFacebookIdsForBusiness) {
        _idsForBusiness.clear();
        for (const FacebookIdsForBusiness& ids : user.facebookIdsForBusiness)
            _idsForBusiness.append({ids.appId, ids.appScopedUserId});
    }
}

void SocialLoginPersistedData::SetUseImage(bool useImage)
{
    auto data = GetOrCreateNew();
    data->_useImage = useImage;
    CorvanePersistedData::Set(data);
}

void SocialLoginPersistedData::SetFacebookId(const QString& id)
{
    auto data = GetOrCreateNew();
    data->_id = id;
    CorvanePersistedData::Set(data);
}

void SocialLoginPersistedData::Set(const SessionUser& user)
{
    auto data = GetOrCreateNew();
    data->Set(user);
    CorvanePersistedData::Set(data);
}
