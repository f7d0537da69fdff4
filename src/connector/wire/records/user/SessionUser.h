#pragma once

#include "connector/wire/records/settings/ABTest.h"
#include "connector/wire/records/user/FacebookIdsForBusiness.h"
#include "connector/wire/records/user/Item.h"
#include "connector/wire/records/user/User.h"

/// The logged-in user as the login calls return it, and the "user" of most user requests, filled only
/// with what the call needs. It holds the password and the session: never log it.
struct SessionUser : User {
    QString password;
    QString email;
    QString session;
    QString deviceId;
    QString facebookAccessToken;
    QString facebookTokenForBusiness;
    QString facebookName;
    QString sex;
    QString locale;
    QString deviceToken;
    QString firebaseToken;
    QList<QString> brisolTags;
    bool payer = false;
    QList<FacebookIdsForBusiness> facebookIdsForBusiness;
    QList<ABTest> abTests;
    QList<Item> inventory;
    QList<qint64> blockedUsers;
    QString adNetworkKey;

    /// No advertising network brought the user.
    bool IsOrganic() const { return adNetworkKey.isEmpty(); }

    void Members(JsonMembers& member) override
    {
        User::Members(member);
        member("password", password);
        member("email", email);
        member("session", session);
        member("deviceId", deviceId);
        member("facebookAccessToken", facebookAccessToken);
        member("facebookTokenForBusiness", facebookTokenForBusiness);
        member("facebookName", facebookName);
        member("sex", sex);
        member("locale", locale);
        member("deviceToken", deviceToken);
        member("firebaseToken", firebaseToken);
        member("brisolTags", brisolTags, JsonFlag::OneOrMany);
        member("payer", payer);
        member("facebookIdsForBusiness", facebookIdsForBusiness, JsonFlag::OneOrMany);
        member("abTests", abTests, JsonFlag::OneOrMany);
        member("inventory", inventory, JsonFlag::OneOrMany);
        member("blockedUsers", blockedUsers, JsonFlag::OneOrMany);
        member("adNetworkKey", adNetworkKey);
    }
};
