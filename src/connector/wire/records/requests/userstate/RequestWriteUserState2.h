#pragma once

#include "connector/wire/records/requests/userstate/UserStateRequest.h"

class RequestWriteUserState2 : public UserStateRequest {
public:
    RequestWriteUserState2() = default;
    /// Stores the state as JSON text; a null state is the text "null". Throws std::invalid_argument for a null type
    /// or a namespace that the server would refuse.
    template <class State>
    RequestWriteUserState2(const QString& userStateType, const QString& userStateNamespace, const State& userState)
        : UserStateRequest(userStateType, userStateNamespace, QString::fromUtf8(ToJson(userState)))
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
    void Members(JsonMembers& member) override { UserStateRequest::Members(member); }
};
