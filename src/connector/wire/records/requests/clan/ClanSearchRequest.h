#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/clan/ClanSearchExpression.h"
#include "connector/wire/records/clan/ClanSearchResult.h"

namespace wire::ClanRequests {

class ClanSearchRequest : public Request<ClanSearchResult> {
public:
    QString clanName;
    bool onlyClansWithOpenSeats = false;
    qint32 maxPlayers = 0;
    QList<wire::ClanRequests::ClanSearchExpression> searchExpressions;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "clan/search", .description = "Search for a set of clans", .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<ClanSearchResult>::Members(member);
        member("clanName", clanName);
        member("onlyClansWithOpenSeats", onlyClansWithOpenSeats);
        member("maxPlayers", maxPlayers);
        member("searchExpressions", searchExpressions);
    }
};

} // namespace wire::ClanRequests
