#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/clan/ClanTemplates.h"

namespace wire::ClanRequests {

class RequestAllAvailableClanTemplates : public Request<ClanTemplates> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "clan/listClanTemplates",
                                            .description = "Fetch a list of all available clan templates",
                                            .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<ClanTemplates>::Members(member); }
};

} // namespace wire::ClanRequests
