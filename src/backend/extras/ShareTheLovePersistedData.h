/*
 * Keeps the referral record in a file and merges single server answers into it. Each Set overload
 * for an answer goes through Change, which copies the current record, edits one field and stores
 * the copy.
 */
#pragma once

#include "backend/PersistedData.h"
#include "backend/extras/ShareTheLoveData.h"
#include "connector/wire/records/privacy/InstallCountResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveLinkReferenceResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveResponse.h"

namespace CorvaneApi {

/// The stored referral record; each answer changes its one field and keeps the others.
class ShareTheLovePersistedData : public CorvanePersistedData<ShareTheLoveData> {
public:
    explicit ShareTheLovePersistedData(QString fileName = "ShareTheLoveData")
        : CorvanePersistedData(std::move(fileName))
    {
    }

    using CorvanePersistedData::Set;
    void Set(const ShareTheLoveResponse& response)
    {
        Change([&](ShareTheLoveData& data) { data._link = response.link; });
    }
    void Set(const InstallCountResponse& response)
    {
        Change([&](ShareTheLoveData& data) { data._installCount = response.installCount; });
    }
    void Set(const ShareTheLoveLinkReferenceResponse& response)
    {
        Change([&](ShareTheLoveData& data) { data._linkReference = response.linkReference; });
    }

    // Reading creates a record if there is none, so before the first answer the link is empty and
    // the count 0.
    QString GetLink() { return GetOrCreateNew()->_link; }
    qint64 GetInstallCount() { return GetOrCreateNew()->_installCount; }

private:
    template <class F>
    void Change(F change)
    {
        // Works on a copy, so a record handed out earlier does not change under its holder.
        auto data = std::make_shared<ShareTheLoveData>(*GetOrCreateNew());
        change(*data);
        // This is the base class's Set, visible beside the overloads only through the using
        // declaration.
        Set(data);
    }
};

} // namespace CorvaneApi
