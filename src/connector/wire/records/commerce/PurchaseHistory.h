#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/PurchaseData.h"

/// What the player bought before, as the cross-promotion service counts it.
class PurchaseHistory : public Response {
public:
    bool IsOrganicUser() const { return _organicUser; }
    const QList<wire::PurchaseData>& HistoricPurchases() const { return _historicUserPurchases; }
    bool HasHistoricPurchases() const { return !_historicUserPurchases.isEmpty(); }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("organicUser", _organicUser);
        member("historicUserPurchases", _historicUserPurchases, JsonFlag::OneOrMany);
    }

private:
    bool _organicUser = false;
    QList<wire::PurchaseData> _historicUserPurchases;
};
