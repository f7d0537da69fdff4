/*
 * Reports how users answered questions by sending a list of statistics to
 * questions/statistics-report. The answer is a plain Response, so no question data comes back.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"
#include "connector/wire/records/questions/QuestionStatistic.h"

namespace wire::QuestionRequests {

class QuestionsStatisticsRequest : public Request<Response> {
public:
    // Several entries can travel in one request; the list starts empty and is sent in the order
    // the caller filled it.
    QList<QuestionStatistic> questionData;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "questions/statistics-report",
                                            .description = "Report user question response for statistics",
                                            .queueId = "questions"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("questionData", questionData);
    }
};

} // namespace wire::QuestionRequests
