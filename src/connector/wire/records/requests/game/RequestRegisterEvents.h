#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestRegisterEvents : public Request<Response> {
public:
    QString header;
    QList<QString> events;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "game/common/events",
            .description = "Register gui events. [GuiStartup, GuiShown, GuiInteraction, GuiLeft, GuiError]",
            .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("header", header);
        member("events", events);
    }
};
