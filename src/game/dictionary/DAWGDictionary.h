#pragma once

#include "engine/core/Activity.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/dictionary/WordCandidate.h"
#include "game/dictionary/WordDictionary.h"
#include "game/dictionary/WordGraph.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

/// The loaded language: its word graph, and the word lists that anagram searches walk. The first load of a language
/// on a device builds the word cache file on a worker thread while the game runs; later loads read it back on one,
/// so that no frame holds the reading of some hundred thousand words.
class DAWGDictionary : public QObject {
    Q_OBJECT
public:
    DAWGDictionary();
    ~DAWGDictionary() override;

    /// Loads a language: its graph "dawg/<assetName>" and its cache file, with the server's corrections (lower
    /// case) and the bot and daily word lists of these names (WordDictionary::Load). A build still running for
    /// another language is stopped first.
    void CreateDictionaryAndCacheFile(const QString& assetName, QStringList includeWords, QStringList excludeWords,
                                      const QString& botWordList, const QString& dailyChallengeWordList);
    /// Stops a running cache build, waits for its thread and deletes its file.
    void AbortCreation();
    /// Reads the cache file and completes the load.
    void ReadWordListCache(const QString& path);

    const QStringList& GetExcludes() const { return _excludeWords; }
    const QStringList& GetIncludes() const { return _includeWords; }
    const QList<WordCandidate>& GetWordListCache() const { return _cache; }
    const QList<WordCandidate>& GetWordListBotCache() const { return _botCache; }
    const QList<WordCandidate>& GetWordListDCCache() const { return _dcCache; }
    const QList<WordCandidate>& GetWordListDCCacheSeven() const { return _dcCacheSeven; }
    bool GetLoadingCacheRunning() const { return _loadingCacheRunning; }
    const WordGraph& Graph() const { return _dawg; }

    bool ContainsWord(const QString& word) const { return _dawg.ContainsWord(word); }
    bool LookUp(QByteArrayView word) const { return _dawg.LookUp(word); }
    bool ContainsPrefix(const QString& word) const { return _dawg.ContainsPrefix(word); }

private:
    /// What a load makes from the cache's bytes, on the worker that read or built them.
    struct Lists {
        QList<WordCandidate> cache, bot, dc, dcSeven;
        qsizetype read = 0;
        QString error;
    };
    struct Sources {
        WordGraph graph;
        QStringList includeWords, excludeWords;
        QString botWordList, dailyChallengeWordList;
    };
    /// The cache's words with the corrections, and the bot and daily lists; no bytes when they could not be read.
    static void ApplyOverrides(const Sources& sources, QList<WordCandidate>& cache);
    static QList<WordCandidate> BotList(const Sources& sources);
    static std::pair<QList<WordCandidate>, QList<WordCandidate>> DailyLists(const Sources& sources);
    static Lists MakeLists(const Sources& sources, const std::optional<QByteArray>& bytes, const QString& path);
    /// The build thread's body: enumerates the graph and writes the cache file whole; what the disk has no room for
    /// is used all the same.
    static void StartCreationThread(const Sources& sources, QString path, std::stop_token stop, Lists& lists);
    /// Takes in what a worker made and completes the load.
    void Complete(Lists lists);
    Routine WaitForCreationThreadEnd();
    Sources CurrentSources() const;

    WordGraph _dawg;
    QList<WordCandidate> _cache;
    QList<WordCandidate> _botCache;
    QList<WordCandidate> _dcCache;
    QList<WordCandidate> _dcCacheSeven;
    QStringList _includeWords;
    QStringList _excludeWords;
    QString _botWordList;
    QString _dailyChallengeWordList;
    DateTime _startTime;
    QString _filePath;
    std::unique_ptr<Worker> _thread;
    /// What the worker made, taken in once it has ended.
    std::shared_ptr<Lists> _made;
    /// The worker builds the cache file, rather than reading it.
    bool _building = false;
    RoutineHandle _routine;
    bool _loadingCacheRunning = true;
};
