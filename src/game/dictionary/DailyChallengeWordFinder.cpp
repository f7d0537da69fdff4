/*
 * Makes the daily puzzle in one routine: it waits for the dictionary, lets a worker pick the
 * suitable seven-letter words, then chooses one by day number and shuffles its letters. The worker
 * fills the word lists without a lock, so they may be read only after it has ended. The chosen
 * word depends on the dictionary and the two dates alone; chance affects just the order of its
 * letters.
 */
#include "game/dictionary/DailyChallengeWordFinder.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dictionary/DictionaryManager.h"

#include <cstdlib>

DailyChallengeWordFinder& DailyChallengeWordFinder::GetInstance()
{
    // Created on first use and never deleted, so no destructor runs for it at exit.
    static DailyChallengeWordFinder* const instance = new DailyChallengeWordFinder(DictionaryManager::getInstance());
    return *instance;
}

void DailyChallengeWordFinder::GetDailyChallengeWord(DateTime dailyChallengeResetDate, DateTime competitionStartDate)
{
    // Cleared at once, so that nobody reads the previous day's letters while the new search runs.
    _dailyChallengeLetters = QString();
    if (IsSearching() || _routine.IsRunning())
        AbortCreation();
    _routine = Routines::Start(this, WaitForCreationThreadEnd(dailyChallengeResetDate, competitionStartDate));
}

void DailyChallengeWordFinder::AbortCreation()
{
    if (!_thread && !_routine.IsRunning())
        return;
    Log::Info("AbortCreation()");
    // The routine stops before the worker does; otherwise it could take the worker's early end for
    // a finished search and publish a word from a partial list.
    _routine.Stop();
    _routine = {};
    if (_thread)
        _thread->Stop();
    _thread.reset();
}

void DailyChallengeWordFinder::StartCreationThread(std::stop_token stop)
{
    // Only this thread touches the lists until it has ended.
    _wordsFound.clear();
    _wordsDiscarded.clear();
    try {
        const DictionaryManager& dictionary = _currentDAWG;
        for (const WordCandidate& candidate : dictionary.Dictionary().GetWordListDCCacheSeven()) {
            if (stop.stop_requested())
                return;
            const QString word = candidate.Word();
            // The list was filtered by the graph alone, so the first test also applies the
            // server's excludes. The other two drop words with a six-letter word at either end:
            // PLANETS goes if PLANET is a word.
            if (!dictionary.ContainsWord(word) || dictionary.ContainsWord(word.left(6)) ||
                dictionary.ContainsWord(word.right(6))) {
                _wordsDiscarded.append(word);
                continue;
            }
            int five = 0;
            int six = 0;
            for (const QString& hidden :
                 dictionary.FindDisplayAllMatchingWords(word, DictionaryManager::WordListType::dailyChallenge)) {
                five += hidden.size() == 5;
                six += hidden.size() == 6;
                // Three five-letter words and one six-letter word are enough, and the search for
                // this candidate ends there. Two fives and four sixes are not. A candidate that
                // falls short here enters neither list, so the discarded count covers only the
                // test above.
                if (five >= 3 && six >= 1) {
                    _wordsFound.append(word);
                    break;
                }
            }
        }
    } catch (const std::exception& error) {
        // Caught inside the worker's body; the words found before the failure stay in the list.
        Faults::Report(Format("DailyChallengeWordFinder: the search failed: {0}", error.what()));
    }
}

qint64 DailyChallengeWordFinder::DayNumber(DateTime dailyChallengeResetDate, DateTime competitionStartDate)
{
    // The conversion cuts the fraction towards zero before the sign is dropped, so 2.9 days and
    // -2.9 days both give 2.
    return std::llabs(qint64((dailyChallengeResetDate - competitionStartDate).TotalDays()));
}

QString DailyChallengeWordFinder::WordForDay(qint64 dayNumber) const
{
    if (_wordsFound.isEmpty())
        return {};
    // The list repeats once it is used up: with 10 words, day 23 takes index 3. The day number
    // must not be negative, which DayNumber ensures.
    return _wordsFound[dayNumber % _wordsFound.size()];
}

Routine DailyChallengeWordFinder::WaitForCreationThreadEnd(DateTime resetDate, DateTime competitionStartDate)
{
    // A language still loading would replace the lists under the search, and leave it with the old language's
    // words; with a ready dictionary the search starts at once.
    while (!_currentDAWG.dictionaryReady())
        co_await NextFrame();
    _thread = std::make_unique<Worker>([this](std::stop_token stop) { StartCreationThread(stop); });
    _startTime = Clock::UtcNow();
    while (IsSearching())
        co_await NextFrame();
    Log::Info("DailyChallengeWordFinder: {0} puzzle words found in {1} s, {2} discarded", _wordsFound.size(),
              (Clock::UtcNow() - _startTime).TotalSeconds(), _wordsDiscarded.size());
    const QString word = WordForDay(DayNumber(resetDate, competitionStartDate));
    if (word.isNull()) {
        Log::Error("DailyChallengeWordFinder: no word of the daily list makes a puzzle; there are no letters today");
        co_return;
    }
    // Each device scrambles in its own order: a generator of its own, not the match's.
    Random random(Random::NewSeed());
    // Gives every letter a random key and sorts by the keys. They are drawn before the sort
    // because std::sort needs a comparison that answers consistently, which one drawing new
    // numbers each time would not.
    auto scramble = [&](QList<QChar> letters) {
        QList<std::pair<double, QChar>> keyed;
        for (QChar letter : letters)
            keyed.append({random.NextDouble(), letter});
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<QChar> sorted;
        for (const auto& entry : keyed)
            sorted.append(entry.second);
        return sorted;
    };
    const QList<QChar> letters = scramble(scramble(QList<QChar>(word.begin(), word.end())));
    // The letters are published in one step, as the last act of the search; until then they read
    // as null.
    _dailyChallengeLetters = QString(letters.constData(), letters.size());
}
