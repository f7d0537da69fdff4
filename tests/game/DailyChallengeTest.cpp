/*
 * Runs the search for daily puzzle words on real word lists and checks which words qualify, how a
 * date picks one, and what a language load does to a search. The search ends some time after the
 * call that starts it, so the tests run frames until the letters are set or the search reports its
 * end. One test builds its own dictionary and finder instead of using the shared ones.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "game/GameTesting.h"
#include "game/dictionary/DailyChallengeWordFinder.h"

namespace {

// Makes shuffled puzzle letters comparable with their word: texts with the same letters, each
// equally often, sort to the same text.
QString Sorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

} // namespace

TEST(DailyChallenge, EveryDayOfThreeYearsHasAPuzzle)
{
    DictionaryManager& dictionary = LoadLanguage();
    DailyChallengeWordFinder& finder = DailyChallengeWordFinder::GetInstance();
    const DateTime start(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    finder.GetDailyChallengeWord(Clock::UtcNow(), start);
    ASSERT_TRUE(RunUntil([&] { return !finder.DailyChallengeLetters().isNull(); }));
    std::printf("daily puzzle words: %lld\n", qint64(finder.WordsFound().size()));
    // Day numbers wrap at this count, so more than 365 words keep an index from coming round again
    // within a year.
    ASSERT_GT(finder.WordsFound().size(), 365);

    const QString today = finder.WordForDay(DailyChallengeWordFinder::DayNumber(Clock::UtcNow(), start));
    EXPECT_EQ(Sorted(finder.DailyChallengeLetters()), Sorted(today));

    for (int day = 0; day < 3 * 366; ++day) {
        const DateTime date = Clock::UtcNow() + TimeSpan::FromDays(day);
        const QString word = finder.WordForDay(DailyChallengeWordFinder::DayNumber(date, start));
        ASSERT_EQ(word.size(), 7);
        ASSERT_TRUE(dictionary.ContainsWord(word)) << word;
        // Dropping the last or the first letter must not leave a word: with PLANET in the
        // dictionary, PLANETS is no puzzle.
        ASSERT_FALSE(dictionary.ContainsWord(word.left(6))) << word;
        ASSERT_FALSE(dictionary.ContainsWord(word.right(6))) << word;
        const QStringList hidden =
            dictionary.FindDisplayAllMatchingWords(word, DictionaryManager::WordListType::dailyChallenge);
        ASSERT_GE(std::count_if(hidden.begin(), hidden.end(), [](const QString& w) { return w.size() == 5; }), 3);
        ASSERT_GE(std::count_if(hidden.begin(), hidden.end(), [](const QString& w) { return w.size() == 6; }), 1);
    }
    // Day numbers that agree modulo the count pick one word; the date's order does not matter.
    const qsizetype count = finder.WordsFound().size();
    EXPECT_EQ(finder.WordForDay(3), finder.WordForDay(3 + count));
    // The half day is dropped, so 4.5 days apart is day 4.
    EXPECT_EQ(DailyChallengeWordFinder::DayNumber(start, start + TimeSpan::FromDays(4.5)), 4);

    finder.ResetWord();
    // Null is the unset state that the waits in these tests look for.
    EXPECT_TRUE(finder.DailyChallengeLetters().isNull());
}

TEST(DailyChallenge, ALanguageLoadStopsTheSearchFirst)
{
    LoadLanguage();
    DailyChallengeWordFinder& finder = DailyChallengeWordFinder::GetInstance();
    CapturedLog log;
    finder.GetDailyChallengeWord(Clock::UtcNow(), Clock::UtcNow());
    LoadLanguage(DictionaryCode::sv);
    EXPECT_FALSE(finder.IsSearching());
    EXPECT_TRUE(log.Contains("AbortCreation()"));
    // Gives a late result of the stopped search time to arrive; the letters must still be unset.
    RunFrames(3);
    EXPECT_TRUE(finder.DailyChallengeLetters().isNull());
}

TEST(DailyChallenge, NoPuzzleWordLeavesTheLettersUnset)
{
    // English without its word lists: no daily list, so no puzzle.
    BoardLanguageSettings english = Resources::Table<QList<BoardLanguageSettings>>("words/languages").first();
    english.m_freqListDictionaryName = "none";
    DictionaryManager dictionary({english});
    dictionary.InitializeDictionary(DictionaryCode::en);
    ASSERT_TRUE(RunUntil([&] { return dictionary.dictionaryReady(); }));
    DailyChallengeWordFinder finder(dictionary);
    CapturedLog log;
    finder.GetDailyChallengeWord(Clock::UtcNow(), Clock::UtcNow());
    // Waits for the end of the search, since the letters are never set here and waiting for them
    // would time out.
    ASSERT_TRUE(RunUntil([&] { return !finder.IsSearching(); }));
    RunFrames(2);
    EXPECT_TRUE(finder.WordsFound().isEmpty());
    EXPECT_TRUE(finder.DailyChallengeLetters().isNull());
    EXPECT_TRUE(log.Contains("no word of the daily list makes a puzzle"));
}

TEST(DailyChallenge, ASearchAskedForDuringALanguageLoadWaitsForTheNewLists)
{
    // The search reads the word lists that the load is about to replace: it must start only once they are in.
    DictionaryManager& dictionary = LoadLanguage();
    dictionary.InitializeDictionary(DictionaryCode::sv);
    // Without this the test could pass with the Swedish lists already in and never reach the case
    // of a waiting search.
    ASSERT_FALSE(dictionary.dictionaryReady()) << "the Swedish word cache is built on a worker";
    DailyChallengeWordFinder& finder = DailyChallengeWordFinder::GetInstance();
    finder.GetDailyChallengeWord(Clock::UtcNow(), Clock::UtcNow());
    ASSERT_TRUE(RunUntil([&] { return !finder.DailyChallengeLetters().isNull(); }));
    ASSERT_FALSE(finder.WordsFound().isEmpty());
    QStringList swedishSevens;
    for (const WordCandidate& candidate : dictionary.Dictionary().GetWordListDCCacheSeven())
        swedishSevens.append(candidate.Word());
    // A search that had read the old English lists would bring words that are not among the
    // Swedish sevens.
    for (const QString& word : finder.WordsFound())
        ASSERT_TRUE(swedishSevens.contains(word)) << word.toStdString();
    // The same date was given as today and as start, give or take the moment between the calls,
    // which makes it day 0.
    EXPECT_EQ(Sorted(finder.DailyChallengeLetters()), Sorted(finder.WordForDay(0)));
}
