#pragma once

#include "engine/core/Json.h"

/// How often each answer was chosen.
struct QuestionStats {
    qint64 CorrectCount = 0;
    qint64 Wrong1Count = 0;
    qint64 Wrong2Count = 0;
    qint64 Wrong3Count = 0;
    qint32 PercentCorrect = 0;

    void Members(JsonMembers& member)
    {
        member("correctCount", CorrectCount);
        member("wrong1Count", Wrong1Count);
        member("wrong2Count", Wrong2Count);
        member("wrong3Count", Wrong3Count);
        member("PercentCorrect", PercentCorrect);
    }
};
