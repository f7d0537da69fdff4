#pragma once

#include "connector/wire/records/questions/DifficultyLevel.h"

/// One request for questions: language, category, type, how many, the difficulty range and the ids to
/// leave out.
struct QuestionsWithDifficulty {
    QString Locale;
    qint32 CategoryId = 0;
    QString QuestionType;
    qint32 QuestionCount = 0;
    std::shared_ptr<DifficultyLevel> QuestionLevel;
    QList<qint32> QuestionBlackList;

    QuestionsWithDifficulty() = default;
    QuestionsWithDifficulty(QString locale, qint32 categoryId, QString questionType, qint32 questionCount,
                            qint32 fromDifficulty, qint32 toDifficulty, QList<qint32> blacklist)
        : Locale(std::move(locale)),
          CategoryId(categoryId),
          QuestionType(std::move(questionType)),
          QuestionCount(questionCount),
          QuestionLevel(std::make_shared<DifficultyLevel>(fromDifficulty, toDifficulty)),
          QuestionBlackList(std::move(blacklist))
    {
    }

    void Members(JsonMembers& member)
    {
        member("locale", Locale);
        member("categoryId", CategoryId);
        member("questionType", QuestionType);
        member("questionCount", QuestionCount);
        member("questionLevel", QuestionLevel);
        member("questionBlackList", QuestionBlackList);
    }
};
