/*
 * Tries to find out who a user is from whichever ids the caller has, through user/identify,
 * without needing a login.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/IdentifyResponse.h"

class RequestIdentify : public Request<IdentifyResponse> {
public:
    /* All identifiers are optional; 0 here and null strings below stand for values the caller
       didn't set, and they are still listed in Members. */
    qint64 userId = 0;
    QString deviceId;
    QString advertisingId;
    QString facebookId;
    QString facebookBusinessToken;
    /* Currencies are given apart from includeWallets: filling this list doesn't switch that flag
       on, so set both when needed. */
    QList<qint32> walletCurrencies;
    bool includeUserStates = false;
    bool includeWallets = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "user/identify",
            .description = "Tries to identify a user based on a number of parameters, all are optional",
            .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<IdentifyResponse>::Members(member);
        member("userId", userId);
        member("deviceId", deviceId);
        member("advertisingId", advertisingId);
        member("facebookId", facebookId);
        member("facebookBusinessToken", facebookBusinessToken);
        member("walletCurrencies", walletCurrencies);
        member("includeUserStates", includeUserStates);
        member("includeWallets", includeWallets);
    }
};
