#pragma once

#include "engine/core/Activity.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

#include <QObject>
#include <QStringList>

#include <memory>

class DictionaryManager;

/// Picks the day's seven-letter word of the daily challenge and deals its letters scrambled. It keeps the words of
/// the daily list that make a good puzzle (enough shorter words hide in them, and they are no six-letter word with
/// a letter added) and takes the one that the day's number picks. The search runs on a worker thread.
class DailyChallengeWordFinder : public QObject {
    Q_OBJECT
public:
    /// The finder of the game's dictionary.
    static DailyChallengeWordFinder& GetInstance();
    /// A finder of the daily list of another dictionary.
    explicit DailyChallengeWordFinder(const DictionaryManager& dictionary) : _currentDAWG(dictionary) {}

    /// The day's letters; null until the search has published them.
    const QString& DailyChallengeLetters() const { return _dailyChallengeLetters; }

    /// Starts a search for the day that `dailyChallengeResetDate` (the player's) falls on, counted from the start
    /// of the competition, once the dictionary has finished loading. A running search is stopped first.
    /// The match session starts it with the player's reset date and the competition's start.
    void GetDailyChallengeWord(DateTime dailyChallengeResetDate, DateTime competitionStartDate);
    /// Forgets the letters; the daily challenge controller calls it at every new day and completion.
    void ResetWord() { _dailyChallengeLetters = QString(); }
    /// Stops a running search and waits for its thread.
    void AbortCreation();
    bool IsSearching() const { return _thread && _thread->IsAlive(); }

    /// The words that make a good puzzle, in list order; read after the search.
    const QStringList& WordsFound() const { return _wordsFound; }
    /// The word for a day number among the words found; null when none qualified.
    QString WordForDay(qint64 dayNumber) const;
    /// The whole days between the two dates, made positive.
    static qint64 DayNumber(DateTime dailyChallengeResetDate, DateTime competitionStartDate);

private:
    void StartCreationThread(std::stop_token stop);
    Routine WaitForCreationThreadEnd(DateTime resetDate, DateTime competitionStartDate);

    const DictionaryManager& _currentDAWG;
    DateTime _startTime;
    std::unique_ptr<Worker> _thread;
    RoutineHandle _routine;
    QStringList _wordsFound;
    QStringList _wordsDiscarded;
    QString _dailyChallengeLetters;
};
