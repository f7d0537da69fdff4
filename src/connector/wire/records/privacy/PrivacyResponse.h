#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/privacy/DataDumpRequestStatus.h"
#include "connector/wire/records/privacy/DataRemovalRequestStatus.h"

/// The state of the user's data-export and data-removal requests; either may be absent.
struct PrivacyResponse : Response {
    std::shared_ptr<DataDumpRequestStatus> dataRequestStatus;
    std::shared_ptr<DataRemovalRequestStatus> dataRemovalStatus;

    bool HasDataDumpStatus() const { return dataRequestStatus != nullptr; }
    bool HasDataRemovalStatus() const { return dataRemovalStatus != nullptr; }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("dataRequestStatus", dataRequestStatus);
        member("dataRemovalStatus", dataRemovalStatus);
    }
};
