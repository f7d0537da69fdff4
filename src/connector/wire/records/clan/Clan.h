#pragma once

#include "connector/wire/records/clan/ClanChat.h"
#include "connector/wire/records/clan/ClanId.h"
#include "connector/wire/records/clan/ClanMember.h"

/// A clan. Its three dictionaries are JSON texts: seen by everyone, by members, and fixed by the template; each
/// entry of the non-member list is a pending request as JSON text.
struct Clan {
    qint64 ClanIdentifier = 0;
    QString Name;
    QList<ClanMember> ClanMembers;
    qint64 Leader = 0;
    QString PublicDictionary;
    QString ClanDictionary;
    QString StaticDictionary;
    qint32 MemberCount = 0;
    qint32 MaxMembers = 0;
    std::shared_ptr<ClanChat> Chat;
    QList<qint64> Moderators;
    QList<QString> NonMemberActionList;
    qint64 Updated = 0;
    qint64 Created = 0;

    Clan() : Chat(std::make_shared<ClanChat>()) {}
    explicit Clan(const ClanId& clanId) : Clan() { ClanIdentifier = clanId.Id; }

    void Members(JsonMembers& member)
    {
        member("clanId", ClanIdentifier);
        member("name", Name);
        member("members", ClanMembers, JsonFlag::OneOrMany);
        member("leader", Leader);
        member("publicDictionary", PublicDictionary);
        member("clanDictionary", ClanDictionary);
        member("staticDictionary", StaticDictionary);
        member("memberCount", MemberCount);
        member("maxMembers", MaxMembers);
        member("chat", Chat);
        member("moderators", Moderators, JsonFlag::OneOrMany);
        member("nonMemberActionList", NonMemberActionList, JsonFlag::OneOrMany);
        member("updated", Updated);
        member("created", Created);
    }
};
