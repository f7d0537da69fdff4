/*
 * Names the stored copy of a clan and decodes its pending requests from JSON text.
 */
#include "connector/wire/records/clan/ClanResult.h"

QString ClanResult::CacheIdentifier() const
{
    if (!cacheKey.isEmpty())
        return cacheKey;
    // Without a server cache key, clan 42 is named "clan_42".
    return Clan ? QStringLiteral("clan_") + QString::number(Clan->ClanIdentifier) : QStringLiteral("clan_");
}

QList<NonClanMemberRequest> ClanResult::getNonMemberRequests() const
{
    QList<NonClanMemberRequest> requests;
    if (!Clan)
        return requests;
    for (const QString& text : Clan->NonMemberActionList) {
        const JsonValue entry = JsonValue::Parse(text.toUtf8());
        // One entry of another kind ends the whole call, so no partial list is returned.
        if (!json::IsObject(*entry))
            throw JsonError("A request of a non-member is not a JSON object");
        requests.append({JsonAs<OrderedMap<QString, JsonValue>>(*entry)});
    }
    return requests;
}
