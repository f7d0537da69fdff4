#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestRegisterCustomEvent : public Request<Response> {
public:
    QString eventName;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "game/common/registerCustomEvent",
            .description = "Registers an custom event with the specified eventName, should be used with tracks.",
            .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("eventName", eventName);
    }
};
