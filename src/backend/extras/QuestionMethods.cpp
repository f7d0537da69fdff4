/*
 * Fetches quiz questions while steering clear of those already fetched, and reports the player's
 * answers. The overloads check their input, build one spec per category with that category's
 * blacklist and pass the specs to Fetch, which adds the fetched revisions to the blacklists for
 * the next call. Answers gather in `_questionAnswers` until a report of them has been answered.
 */
#include "backend/extras/QuestionMethods.h"

namespace CorvaneApi {

namespace {

const QString RangeMessage = "fromDifficulty should be lower than toDifficulty";
const QString CountMessage = "Questions to fetch must be higher than zero";

QuestionMethods::Answer Refused(const QString& message)
{
    return QuestionMethods::Answer::Rejected(Exception(message));
}

} // namespace

// Uses the blacklist as Fetch has filled it so far, so a second call made before the first is
// answered can bring the same questions again.
QuestionsWithDifficulty QuestionMethods::Spec(const QString& locale, qint32 categoryId, const QString& questionType,
                                              qint32 count, qint32 fromDifficulty, qint32 toDifficulty)
{
    return QuestionsWithDifficulty(locale, categoryId, questionType, count, fromDifficulty, toDifficulty,
                                   GetBlacklistForCategoryId(categoryId));
}

QuestionMethods::Answer QuestionMethods::GetQuestionsWithDifficulty(const QString& locale, qint32 categoryId,
                                                                    const QString& questionType,
                                                                    qint32 noQuestionsToFetch, qint32 fromDifficulty,
                                                                    qint32 toDifficulty)
{
    // Equal bounds are accepted: 3 to 3 passes, 4 to 3 is refused.
    if (toDifficulty < fromDifficulty)
        return Refused(RangeMessage);
    if (noQuestionsToFetch <= 0)
        return Refused(CountMessage);
    return Fetch({Spec(locale, categoryId, questionType, noQuestionsToFetch, fromDifficulty, toDifficulty)});
}

QuestionMethods::Answer QuestionMethods::GetQuestionsWithDifficulty(const QString& locale,
                                                                    const QList<qint32>& categoryIds,
                                                                    const QString& questionType,
                                                                    const QList<qint32>& noQuestionsToFetch,
                                                                    qint32 fromDifficulty, qint32 toDifficulty)
{
    if (toDifficulty < fromDifficulty)
        return Refused(RangeMessage);
    QList<QuestionsWithDifficulty> specs;
    // Categories and counts are paired by index, and what the longer list has left over is
    // ignored: three categories with two counts give two specs. One count below 1 refuses the
    // whole call, with nothing fetched for the other categories.
    for (qsizetype i = 0; i < std::min(categoryIds.size(), noQuestionsToFetch.size()); ++i) {
        if (noQuestionsToFetch[i] < 1)
            return Refused(CountMessage);
        specs.append(Spec(locale, categoryIds[i], questionType, noQuestionsToFetch[i], fromDifficulty, toDifficulty));
    }
    return Fetch(specs);
}

QuestionMethods::Answer
QuestionMethods::GetQuestionsWithDifficulty(const QString& locale, const QList<qint32>& categoryIds,
                                            const QString& questionType, const QList<qint32>& noQuestionsToFetch,
                                            const QList<qint32>& fromDifficulty, const QList<qint32>& toDifficulty)
{
    // The shortest of the four lists decides, so sizes 3, 3, 2 and 3 give two specs. This keeps
    // each index below within its list.
    const qsizetype count =
        std::min({categoryIds.size(), noQuestionsToFetch.size(), fromDifficulty.size(), toDifficulty.size()});
    QList<QuestionsWithDifficulty> specs;
    for (qsizetype i = 0; i < count; ++i) {
        // Checked entry by entry, the count before the range, so an entry that fails both is
        // refused with the count message. The other overloads check the range first.
        if (noQuestionsToFetch[i] <= 0)
            return Refused(CountMessage);
        if (toDifficulty[i] < fromDifficulty[i])
            return Refused(RangeMessage);
        specs.append(
            Spec(locale, categoryIds[i], questionType, noQuestionsToFetch[i], fromDifficulty[i], toDifficulty[i]));
    }
    return Fetch(specs);
}

QuestionMethods::Answer QuestionMethods::Fetch(const QList<QuestionsWithDifficulty>& specs)
{
    return Requests->GetQuestionsWithDifficulty(specs).Then(
        this, [this](const std::shared_ptr<QuestionsWithDifficultyResponse>& answer) {
            for (const QuestionResponse& category : answer->Categories) {
                // Must stay a reference, since the ids appended below have to reach the stored
                // list that Spec reads.
                QList<qint32>& blacklist = GetBlacklistForCategoryId(category.CategoryId);
                for (const QuestionWithDifficulty& question : category.Questions) {
                    if (!blacklist.contains(question.RevisionId))
                        blacklist.append(question.RevisionId);
                    // The oldest id makes room: with a limit of 3, adding 4 to 1, 2, 3 leaves 2,
                    // 3, 4. At most one id is added per pass, so one removal is enough to stay at
                    // the limit.
                    if (blacklist.size() > _maxBlacklistSize)
                        blacklist.removeFirst();
                }
            }
            return answer;
        });
}

// Index 0 is the correct answer and 1 to 3 are the wrong ones, so a screen that shuffles the
// answers must map the choice back first. Index 2 sets Wrong2 alone; an index outside 0 to 3 still
// records the question, with none of the four set.
void QuestionMethods::AnswerQuestion(const QuestionWithDifficulty& question, int answerIndex)
{
    QuestionStatistic statistic;
    statistic.RevisionId = question.RevisionId;
    statistic.Correct = answerIndex == 0;
    statistic.Wrong1 = answerIndex == 1;
    statistic.Wrong2 = answerIndex == 2;
    statistic.Wrong3 = answerIndex == 3;
    _questionAnswers.append(statistic);
}

Promise<std::shared_ptr<Response>> QuestionMethods::ReportUserAnswersToQuestions()
{
    // Counted when the report is sent: with 3 answers sent and 2 added before the reply, the first
    // 3 are removed and 2 stay. A failed report removes nothing, so its answers go out again with
    // the next one.
    const qsizetype reported = _questionAnswers.size();
    return Requests->ReportQuestionStatistics(_questionAnswers)
        .Then(this, [this, reported](const std::shared_ptr<Response>& answer) {
            // Answers recorded while the report was on its way wait for the next one.
            _questionAnswers.remove(0, std::min(reported, _questionAnswers.size()));
            return answer;
        });
}

// Reports the given statistics alone and leaves the recorded answers waiting.
Promise<std::shared_ptr<Response>>
QuestionMethods::ReportUserAnswersToQuestions(const QList<QuestionStatistic>& statistics)
{
    return Requests->ReportQuestionStatistics(statistics);
}

} // namespace CorvaneApi
