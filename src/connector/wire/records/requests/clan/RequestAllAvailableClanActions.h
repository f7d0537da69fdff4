#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/clan/ClanActions.h"

namespace wire::ClanRequests {

class RequestAllAvailableClanActions : public Request<ClanActions> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "clan/listClanActions",
                                            .description = "Fetch a list of all available clan actions",
                                            .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<ClanActions>::Members(member); }
};

} // namespace wire::ClanRequests
