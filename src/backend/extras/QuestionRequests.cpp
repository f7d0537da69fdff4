/*
 * Packs quiz specs and recorded answers into wire requests and hands them to Send, whose promise
 * comes back unchanged, so a failure reaches the caller untouched.
 */
#include "backend/extras/QuestionRequests.h"

#include "connector/wire/records/requests/questions/QuestionsStatisticsRequest.h"
#include "connector/wire/records/requests/questions/QuestionsWithDifficultyRequest.h"

namespace CorvaneApi {

Promise<std::shared_ptr<QuestionsWithDifficultyResponse>>
QuestionRequests::GetQuestionsWithDifficulty(const QList<QuestionsWithDifficulty>& questionSpecs) const
{
    // The wire prefix is needed: inside this class a bare QuestionRequests means the class itself,
    // not the namespace of the wire records.
    wire::QuestionRequests::QuestionsWithDifficultyRequest request;
    request.questionSpecs = questionSpecs;
    return Send(std::move(request));
}

Promise<std::shared_ptr<Response>>
QuestionRequests::ReportQuestionStatistics(const QList<QuestionStatistic>& questionData) const
{
    wire::QuestionRequests::QuestionsStatisticsRequest request;
    request.questionData = questionData;
    return Send(std::move(request));
}

} // namespace CorvaneApi
