#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/records/user/UserStateBatchResponse.h"
#include "connector/wire/records/user/UserStateRequestElement.h"

class RequestWriteUserStateBatched : public Request<UserStateBatchResponse> {
public:
    QList<UserStateRequestElement> requestBatch;

    RequestWriteUserStateBatched() = default;
    /// Throws std::invalid_argument unless the batch holds 1 to 8 states.
    explicit RequestWriteUserStateBatched(const QList<UserStateRequestElement>& requestList)
        : requestBatch(UserStateValidator::ValidateBatchSize(requestList))
    {
    }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "userstate/writeUserStateBatched",
                                            .description =
                                                "Writes the user state data to the server, max 8 user states",
                                            .queueId = "userstate"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UserStateBatchResponse>::Members(member);
        member("requestBatch", requestBatch);
    }
};
