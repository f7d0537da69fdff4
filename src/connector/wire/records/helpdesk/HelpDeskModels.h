#pragma once

#include "engine/core/Json.h"

#include <QString>

// The help desk's article records, as its server answers them and the help centre reads them.

namespace BrennCenterTool {

/// Members missing from the JSON keep their defaults.
struct CategoryModel {
    qint64 id = 0;
    QString name;
    QString description;

    void Members(JsonMembers& member)
    {
        member("id", id);
        member("name", name);
        member("description", description);
    }
};

struct SectionModel : CategoryModel {
    qint64 category_id = 0;

    void Members(JsonMembers& member)
    {
        CategoryModel::Members(member);
        member("category_id", category_id);
    }
};

struct ArticleModel : CategoryModel {
    qint64 section_id = 0;
    QString title;
    QString body;

    void Members(JsonMembers& member)
    {
        CategoryModel::Members(member);
        member("section_id", section_id);
        member("title", title);
        member("body", body);
    }
};

} // namespace BrennCenterTool
