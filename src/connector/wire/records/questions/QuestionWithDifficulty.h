#pragma once

#include "connector/wire/records/questions/QuestionImage.h"
#include "connector/wire/records/questions/QuestionStats.h"

/// One question with its right and three wrong answers.
struct QuestionWithDifficulty {
    qint32 Id = 0;
    qint32 RevisionId = 0;
    QString Type;
    QString Question;
    QString Correct;
    QString Wrong1;
    QString Wrong2;
    QString Wrong3;
    std::shared_ptr<QuestionImage> Image;
    std::shared_ptr<QuestionStats> Stats;

    void Members(JsonMembers& member)
    {
        member("id", Id);
        member("revisionId", RevisionId);
        member("type", Type);
        member("question", Question);
        member("correct", Correct);
        member("wrong1", Wrong1);
        member("wrong2", Wrong2);
        member("wrong3", Wrong3);
        member("image", Image);
        member("stats", Stats);
    }
};
