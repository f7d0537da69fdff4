#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateResponse.h"

/// One user state, named by its type and optional namespace.
class UserStateRequest : public Request<UserStateResponse> {
public:
    QString userStateData;
    QString userStateType;
    QString userStateNamespace;

    UserStateRequest() = default;
    /// Throws std::invalid_argument for a null type or a namespace that the server would refuse.
    UserStateRequest(const QString& type, const QString& nameSpace, QString data)
        : userStateData(std::move(data)),
          userStateType(UserStateValidator::ValidateType(type)),
          userStateNamespace(UserStateValidator::ValidateNamespace(nameSpace))
    {
    }

    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("userStateData", userStateData);
        member("userStateType", userStateType);
        member("userStateNamespace", userStateNamespace);
    }
};
