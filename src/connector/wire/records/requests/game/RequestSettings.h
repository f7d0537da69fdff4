#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/settings/Settings.h"
#include "connector/wire/records/user/User.h"

class RequestSettings : public Request<Settings> {
public:
    QString adConfigId;
    std::shared_ptr<User> user;

    RequestSettings() : user(std::make_shared<User>()) {}

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "game/common/settings", .description = "Gets the settings from the server.", .readAhead = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Settings>::Members(member);
        member("adConfigId", adConfigId);
        member("user", user);
    }
};
