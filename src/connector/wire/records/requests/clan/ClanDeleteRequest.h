#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

namespace wire::ClanRequests {

class ClanDeleteRequest : public Request<Response> {
public:
    qint64 clanId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "clan/delete",
                                            .description =
                                                "Delete a clan (you must be leader and no other members in clan)",
                                            .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("clanId", clanId);
    }
};

} // namespace wire::ClanRequests
