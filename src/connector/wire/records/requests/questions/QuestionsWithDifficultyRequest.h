/*
 * Fetches questions that match a list of difficulty specs from questions/difficulty, sharing the
 * "questions" queue id with the statistics report.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/questions/QuestionsWithDifficulty.h"
#include "connector/wire/records/questions/QuestionsWithDifficultyResponse.h"

namespace wire::QuestionRequests {

class QuestionsWithDifficultyRequest : public Request<QuestionsWithDifficultyResponse> {
public:
    // Holds what is asked for, while the questions themselves arrive in the
    // QuestionsWithDifficultyResponse; the two types have similar names and are easily mixed up.
    QList<QuestionsWithDifficulty> questionSpecs;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "questions/difficulty", .description = "Fetch questions with difficulty", .queueId = "questions"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<QuestionsWithDifficultyResponse>::Members(member);
        member("questionSpecs", questionSpecs);
    }
};

} // namespace wire::QuestionRequests
