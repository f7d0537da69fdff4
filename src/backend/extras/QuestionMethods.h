#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/extras/QuestionRequests.h"

#include <QMap>

namespace CorvaneApi {

/// Fetches quiz questions by category and difficulty, leaving out those fetched lately, and reports the player's
/// answers. Nothing is kept on the device.
class QuestionMethods : public CorvaneMethods<QuestionRequests> {
public:
    static inline const QString Tag = "Questions";
    static inline const QString QuestionLabel = "Question";

    /// How many questions of a category a caller wants.
    struct CategorySetting {
        qint32 categoryId = 0;
        qint32 noOfQuestions = 0;
    };

    using Answer = Promise<std::shared_ptr<QuestionsWithDifficultyResponse>>;

    Answer GetQuestionsWithDifficulty(const QString& locale, qint32 categoryId, const QString& questionType,
                                      qint32 noQuestionsToFetch, qint32 fromDifficulty, qint32 toDifficulty);
    /// One spec per category, all in the same difficulty range.
    Answer GetQuestionsWithDifficulty(const QString& locale, const QList<qint32>& categoryIds,
                                      const QString& questionType, const QList<qint32>& noQuestionsToFetch,
                                      qint32 fromDifficulty, qint32 toDifficulty);
    /// One spec per category, each in its own range.
    Answer GetQuestionsWithDifficulty(const QString& locale, const QList<qint32>& categoryIds,
                                      const QString& questionType, const QList<qint32>& noQuestionsToFetch,
                                      const QList<qint32>& fromDifficulty, const QList<qint32>& toDifficulty);

    /// The revisions of the category fetched lately, oldest first.
    QList<qint32>& GetBlacklistForCategoryId(qint32 categoryId) { return _questionBlacklistDictionary[categoryId]; }
    void SetBlacklistSize(qint32 maxBlacklistSize) { _maxBlacklistSize = maxBlacklistSize; }
    void ClearBlacklist() { _questionBlacklistDictionary.clear(); }

    /// Index 0 is the right answer, 1 to 3 the wrong ones.
    void AnswerQuestion(const QuestionWithDifficulty& question, int answerIndex);
    const QList<QuestionStatistic>& RecordedAnswers() const { return _questionAnswers; }
    /// Reports the recorded answers; once the server has them they are forgotten.
    Promise<std::shared_ptr<Response>> ReportUserAnswersToQuestions();
    Promise<std::shared_ptr<Response>> ReportUserAnswersToQuestions(const QList<QuestionStatistic>& statistics);

private:
    QuestionsWithDifficulty Spec(const QString& locale, qint32 categoryId, const QString& questionType, qint32 count,
                                 qint32 fromDifficulty, qint32 toDifficulty);
    Answer Fetch(const QList<QuestionsWithDifficulty>& specs);

    QMap<qint32, QList<qint32>> _questionBlacklistDictionary;
    qint32 _maxBlacklistSize = 30;
    QList<QuestionStatistic> _questionAnswers;
};

} // namespace CorvaneApi
