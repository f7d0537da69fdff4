#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/wire/records/questions/QuestionStatistic.h"
#include "connector/wire/records/questions/QuestionsWithDifficulty.h"
#include "connector/wire/records/questions/QuestionsWithDifficultyResponse.h"

namespace CorvaneApi {

/// The quiz requests. Both go on the queue "questions" and need a login.
class QuestionRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Promise<std::shared_ptr<QuestionsWithDifficultyResponse>>
    GetQuestionsWithDifficulty(const QList<QuestionsWithDifficulty>& questionSpecs) const;
    Promise<std::shared_ptr<Response>> ReportQuestionStatistics(const QList<QuestionStatistic>& questionData) const;
};

} // namespace CorvaneApi
