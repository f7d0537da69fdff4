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
    /// Whether the answer carried each list: the client keeps what it stored of a list that an answer leaves out.
    bool hasBrisolTags = false;
    bool hasFacebookIdsForBusiness = false;
    bool hasAbTests = false;
    bool hasInventory = false;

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
        PresentList(member, "brisolTags", brisolTags, hasBrisolTags, JsonFlag::OneOrMany);
        member("payer", payer);
        PresentList(member, "facebookIdsForBusiness", facebookIdsForBusiness, hasFacebookIdsForBusiness,
                    JsonFlag::OneOrMany);
        PresentList(member, "abTests", abTests, hasAbTests, JsonFlag::OneOrMany);
        PresentList(member, "inventory", inventory, hasInventory, JsonFlag::OneOrMany);
        member("blockedUsers", blockedUsers, JsonFlag::OneOrMany);
        member("adNetworkKey", adNetworkKey);
    }
};
