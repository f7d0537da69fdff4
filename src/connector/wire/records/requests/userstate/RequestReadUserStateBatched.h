/*
 * Reads several user states in one call to userstate/readUserStateBatched. The list passes through
 * UserStateValidator before it is stored, so a list of 8 is accepted and one of 9 throws before
 * the object exists.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateBatchResponse.h"
#include "connector/wire/records/user/UserStateRequestElement.h"

class RequestReadUserStateBatched : public Request<UserStateBatchResponse> {
public:
    // The size is checked only in the constructor; code that changes this list later must itself
    // keep it between 1 and 8.
    QList<UserStateRequestElement> requestBatch;

    // Starts with an empty batch, which is below the minimum of 1.
    RequestReadUserStateBatched() = default;
    /// Throws std::invalid_argument unless the batch holds 1 to 8 states.
    explicit RequestReadUserStateBatched(const QList<UserStateRequestElement>& requestList)
        : requestBatch(UserStateValidator::ValidateBatchSize(requestList))
    {
    }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "userstate/readUserStateBatched",
                                            .description =
                                                "Reads the user state data from the server, max 8 user states",
                                            .queueId = "userstate"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UserStateBatchResponse>::Members(member);
        member("requestBatch", requestBatch);
    }
};
