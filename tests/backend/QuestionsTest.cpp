/*
 * Drives the question module against a fake backend and pins its three duties: keeping a blacklist
 * of revisions already served, checking arguments before a request, and holding recorded answers
 * until a report succeeds. Each test logs in through StartLoggedIn, scripts a reply with On or
 * Refuse, calls the module, then reads back what was posted. The reply has to be registered before
 * the call that needs it. State builds up inside one test, so later expectations depend on the
 * earlier fetches or reports.
 */
#include "LoggedInModule.h"
#include "backend/extras/QuestionMethods.h"

using namespace CorvaneApi;

namespace {

/// Category 3 with the questions of these revisions.
QByteArray Questions(int firstRevision, int count, int repeat = -1)
{
    // Revisions run upward from firstRevision without gaps, so Questions(100, 40) serves 100 to
    // 139. A repeat of zero or more adds one last entry with that revision; the default of -1 adds
    // none.
    QStringList questions;
    for (int i = 0; i < count; ++i)
        questions.append(
            QString(R"({"id":%1,"revisionId":%1,"question":"Q%1","correct":"yes"})").arg(firstRevision + i));
    if (repeat >= 0)
        questions.append(QString(R"({"id":%1,"revisionId":%1})").arg(repeat));
    return (R"({"status":"OK","categories":{"categoryId":3,"questions":[)" + questions.join(',') + "]}}").toUtf8();
}

// Turns an answer into text that can be compared. An answer that does not throw gives "resolved",
// so a call that should have failed shows up as a plain mismatch.
QString Failure(const QuestionMethods::Answer& answer)
{
    try {
        answer.Value();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return "resolved";
}

} // namespace

TEST(Questions, TheBlacklistKeepsTheLatestRevisionsOfACategoryInArrivalOrder)
{
    BackendServer server;
    auto* questions = StartLoggedIn<QuestionMethods>(server);
    // Forty revisions are ten more than the blacklist holds, so 100 to 109 fall out and 110 to 139
    // remain.
    server.On("questions/difficulty", Questions(100, 40));
    Await(questions->GetQuestionsWithDifficulty("en", 3, "text", 40, 1, 5));
    QList<qint32> expected;
    for (int revision = 110; revision < 140; ++revision)
        expected.append(revision);
    EXPECT_EQ(questions->GetBlacklistForCategoryId(3), expected);

    // The next fetch leaves them out; a revision seen again is neither added twice nor moved.
    server.On("questions/difficulty", Questions(140, 1, 115));
    // Counts pair with categories by position, 3 with 2 and 4 with 1, while the single range of 2
    // to 2 applies to both. Equal ends are a valid range.
    Await(questions->GetQuestionsWithDifficulty("en", {3, 4}, "text", {2, 1}, 2, 2));
    const Posted sent = server.PostsTo("questions/difficulty").last();
    QStringList specs;
    json::ForEachElement(Member(*sent.payload, "questionSpecs"), [&](const Json& spec) {
        // An empty list dumps as the two characters [], so a longer text means that at least one
        // revision is listed. Category 4 has had no questions yet and shows "none".
        specs.append(Format("{0} {1} {2}-{3} {4}", json::AsInteger(Member(spec, "categoryId")),
                            json::AsInteger(Member(spec, "questionCount")),
                            json::AsInteger(Member(Member(spec, "questionLevel"), "from")),
                            json::AsInteger(Member(Member(spec, "questionLevel"), "to")),
                            JsonValue(Member(spec, "questionBlackList")).Dump().size() > 2 ? "listed" : "none"));
    });
    EXPECT_EQ(specs, QStringList({"3 2 2-2 listed", "4 1 2-2 none"}));
    const QList<qint32> blacklist = questions->GetBlacklistForCategoryId(3);
    // Adding 140 to the thirty held pushes out 110, the oldest, while 115 keeps its place.
    EXPECT_EQ(blacklist.size(), 30);
    EXPECT_EQ(blacklist.first(), 111);
    EXPECT_EQ(blacklist.last(), 140);
    EXPECT_EQ(blacklist.count(115), 1);

    questions->ClearBlacklist();
    EXPECT_TRUE(questions->GetBlacklistForCategoryId(3).isEmpty());
}

TEST(Questions, BadCountsAndRangesFailBeforeAnythingIsSent)
{
    BackendServer server;
    auto* questions = StartLoggedIn<QuestionMethods>(server);
    const QString count = "Questions to fetch must be higher than zero";
    const QString range = "fromDifficulty should be lower than toDifficulty";
    EXPECT_EQ(Failure(questions->GetQuestionsWithDifficulty("en", 3, "text", 0, 1, 2)), count);
    EXPECT_EQ(Failure(questions->GetQuestionsWithDifficulty("en", 3, "text", 4, 5, 3)), range);
    EXPECT_EQ(Failure(questions->GetQuestionsWithDifficulty("en", {3, 4}, "text", {2, 0}, 1, 2)), count);
    // The first pair, 1 to 2, is valid; the second, 4 to 3, is enough to fail the whole call.
    EXPECT_EQ(Failure(questions->GetQuestionsWithDifficulty("en", {3, 4}, "text", {2, 1}, {1, 4}, {2, 3})), range);
    // Both the count and the range are bad here, and the count is reported, so it is checked
    // first. The list types are spelled out because a one-element brace could also initialise a
    // plain qint32.
    EXPECT_EQ(Failure(questions->GetQuestionsWithDifficulty("en", QList<qint32>{3}, "text", QList<qint32>{-1},
                                                            QList<qint32>{4}, QList<qint32>{3})),
              count);
    // Gives a request that was queued by mistake the frames to go out; without them the empty list
    // would prove little.
    RunFrames(5);
    EXPECT_TRUE(server.PostsTo("questions/difficulty").isEmpty());
}

TEST(Questions, AnswersAreRecordedAndForgottenOnlyOnceTheServerHasThem)
{
    BackendServer server;
    auto* questions = StartLoggedIn<QuestionMethods>(server);
    QuestionWithDifficulty question;
    question.RevisionId = 900;
    questions->AnswerQuestion(question, 0);
    questions->AnswerQuestion(question, 2);
    // An answer index outside the four flags is still recorded and reported, but with no flag set.
    questions->AnswerQuestion(question, 7);

    server.Refuse("questions/statistics-report", "internal error");
    const auto refused = questions->ReportUserAnswersToQuestions();
    ASSERT_TRUE(RunUntil([&] { return !refused.IsPending(); }));
    // A refused report must leave the records alone, so that the next one can send the same three
    // again.
    EXPECT_EQ(questions->RecordedAnswers().size(), 3);

    server.On("questions/statistics-report", QByteArray(R"({"status":"OK"})"));
    Await(questions->ReportUserAnswersToQuestions());
    EXPECT_TRUE(questions->RecordedAnswers().isEmpty());
    const Posted sent = server.PostsTo("questions/statistics-report").last();
    QStringList flags;
    json::ForEachElement(Member(*sent.payload, "questionData"), [&](const Json& answer) {
        QString set;
        // Joins the names of the flags that are set, so an answer with two flags would read
        // "correctwrong1" and fail the comparison.
        for (const char* flag : {"correct", "wrong1", "wrong2", "wrong3"})
            if (json::AsBool(Member(answer, flag)))
                set += flag;
        flags.append(QString::number(json::AsInteger(Member(answer, "revisionId"))) + ":" + set);
    });
    EXPECT_EQ(flags, QStringList({"900:correct", "900:wrong2", "900:"}));
}
