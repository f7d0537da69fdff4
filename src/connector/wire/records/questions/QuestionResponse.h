#pragma once

#include "connector/wire/records/questions/QuestionWithDifficulty.h"

/// The questions of one category.
struct QuestionResponse {
    qint32 CategoryId = 0;
    QList<QuestionWithDifficulty> Questions;

    void Members(JsonMembers& member)
    {
        member("categoryId", CategoryId);
        member("questions", Questions, JsonFlag::OneOrMany);
    }
};
