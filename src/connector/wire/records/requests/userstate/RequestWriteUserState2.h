#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateResponse.h"

class RequestWriteUserState2 : public Request<UserStateResponse> {
public:
    QString userStateData;
    QString userStateType;
    QString userStateNamespace;

    RequestWriteUserState2() = default;
    /// Stores the state as JSON text; a null state is the text "null". Throws std::invalid_argument for a null type
    /// or a namespace that the server would refuse.
    template <class State>
    RequestWriteUserState2(const QString& userStateType, const QString& userStateNamespace, const State& userState)
        : userStateData(QString::fromUtf8(ToJson(userState))),
          userStateType(UserStateValidator::ValidateType(userStateType)),
          userStateNamespace(UserStateValidator::ValidateNamespace(userStateNamespace))
    {
    }
    template <class State>
    RequestWriteUserState2(const QString& userStateType, const State& userState)
        : RequestWriteUserState2(userStateType, QString(), userState)
    {
    }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "userstate/writeUserState2",
                                            .description =
                                                "Writes the user state data from the server, user state type required",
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
