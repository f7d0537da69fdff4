#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/questions/QuestionResponse.h"

/// Questions by category.
struct QuestionsWithDifficultyResponse : Response {
    QList<QuestionResponse> Categories;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("categories", Categories, JsonFlag::OneOrMany);
    }
};
