#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"
#include "connector/wire/records/settings/BatchedEventData.h"

class RequestRegisterBatchedCustomEvent : public Request<Response> {
public:
    QList<BatchedEventData> batchedEvents;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "game/common/registerCustomEventBatch",
                                            .description = "Batch send of custom events",
                                            .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("batchedEvents", batchedEvents);
    }
};
