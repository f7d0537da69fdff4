/*
 * Reads one user state, chosen by type and namespace, through userstate/readUserState2. The
 * constructor hands the base a null state text, because a read has nothing to store.
 */
#pragma once

#include "connector/wire/records/requests/userstate/UserStateRequest.h"

class RequestReadUserState2 : public UserStateRequest {
public:
    // Takes no arguments to check, so the type, which the server requires, still has to be filled
    // in afterwards.
    RequestReadUserState2() = default;
    /// Throws std::invalid_argument for a null type or a namespace that the server would refuse.
    RequestReadUserState2(const QString& userStateType, const QString& userStateNamespace)
        : UserStateRequest(userStateType, userStateNamespace, QString())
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
    void Members(JsonMembers& member) override { UserStateRequest::Members(member); }
};
