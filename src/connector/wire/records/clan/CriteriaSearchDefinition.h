#pragma once

#include "connector/wire/records/clan/ClanSearchParam.h"

/// A searchable property of the clans of a template.
struct CriteriaSearchDefinition {
    QString GamePropertyName;
    std::shared_ptr<ClanSearchParam> SearchParam;

    void Members(JsonMembers& member)
    {
        member("gamePropertyName", GamePropertyName);
        member("searchParam", SearchParam);
    }
};
