#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/clan/Clan.h"
#include "connector/wire/records/clan/NonClanMemberRequest.h"

/// A whole clan, as every change to it answers.
struct ClanResult : CachedResponse {
    std::shared_ptr<::Clan> Clan;

    ClanResult() = default;
    explicit ClanResult(std::shared_ptr<::Clan> clan) : Clan(std::move(clan)) {}

    QString CacheIdentifier() const override;

    /// Each pending request of a non-member, decoded. Throws JsonError for an entry that is no JSON object.
    QList<NonClanMemberRequest> getNonMemberRequests() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("clan", Clan);
    }
};
