#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateResponse.h"

class RequestReadUserState2 : public Request<UserStateResponse> {
public:
    QString userStateData;
    QString userStateType;
    QString userStateNamespace;

    RequestReadUserState2() = default;
    /// Throws std::invalid_argument for a null type or a namespace that the server would refuse.
    RequestReadUserState2(const QString& userStateType, const QString& userStateNamespace)
        : userStateType(UserStateValidator::ValidateType(userStateType)),
          userStateNamespace(UserStateValidator::ValidateNamespace(userStateNamespace))
    {
    }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "userstate/readUserState2",
                                            .description =
                                                "Reads the user state data from the server, user state type required",
                                            .queueId = "userstate"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UserStateResponse>::Members(member);
        member("userStateData", userStateData);
        member("userStateType", userStateType);
        member("userStateNamespace", userStateNamespace);
    }
};
