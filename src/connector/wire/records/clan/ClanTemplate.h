/*
 * Describes a clan template: its ids, its member limit and the properties its clans can be
 * searched by.
 */
#pragma once

#include "connector/wire/records/clan/CriteriaSearchDefinition.h"

/// A kind of clan that can be created.
struct ClanTemplate {
    qint32 ApplicationId = 0;
    qint64 TemplateId = 0;
    qint32 MaxMembers = 0;
    // Kept as undecoded text, like the dictionary of the same name in Clan.
    QString StaticDictionary;
    QList<CriteriaSearchDefinition> SearchParameters;

    void Members(JsonMembers& member)
    {
        member("applicationId", ApplicationId);
        member("templateId", TemplateId);
        member("maxMembers", MaxMembers);
        member("staticDictionary", StaticDictionary);
        member("searchParameters", SearchParameters, JsonFlag::OneOrMany);
    }
};
