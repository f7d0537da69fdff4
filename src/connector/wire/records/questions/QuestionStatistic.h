#pragma once

#include "engine/core/Json.h"

/// Which answer the user chose for one question revision.
struct QuestionStatistic {
    qint64 RevisionId = 0;
    bool Correct = false;
    bool Wrong1 = false;
    bool Wrong2 = false;
    bool Wrong3 = false;

    void Members(JsonMembers& member)
    {
        member("revisionId", RevisionId);
        member("correct", Correct);
        member("wrong1", Wrong1);
        member("wrong2", Wrong2);
        member("wrong3", Wrong3);
    }
};
