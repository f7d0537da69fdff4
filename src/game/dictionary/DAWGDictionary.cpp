/*
 * Loads a language in two steps: a worker turns the graph, the cache file and the corrections into
 * one Lists value, and a routine waits for the worker and moves that value into the members. The
 * worker gets its inputs by value and writes to a Lists that it co-owns, so it touches no member
 * of the dictionary. The graph is in place as soon as the load starts, whereas the word lists
 * change in Complete.
 */
#include "game/dictionary/DAWGDictionary.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/dictionary/WordCacheFile.h"

#include <QFile>

DAWGDictionary::DAWGDictionary() = default;

DAWGDictionary::~DAWGDictionary()
{
    // A build cut short here leaves no file: the writer writes whole files or none.
    _thread.reset();
}

void DAWGDictionary::CreateDictionaryAndCacheFile(const QString& assetName, QStringList includeWords,
                                                  QStringList excludeWords, const QString& botWordList,
                                                  const QString& dailyChallengeWordList)
{
    // The routine may still be waiting for its next frame after the thread has ended, so either
    // one means an unfinished load. The abort has to come before the members below change, because
    // it goes by the old _filePath and _building.
    if ((_thread && _thread->IsAlive()) || _routine.IsRunning())
        AbortCreation();
    _includeWords = std::move(includeWords);
    _excludeWords = std::move(excludeWords);
    _botWordList = botWordList;
    _dailyChallengeWordList = dailyChallengeWordList;
    // Emptied first, so that a missing or unreadable asset leaves no words rather than those of
    // the previous language.
    _dawg = WordGraph();
    _loadingCacheRunning = true;

    const QString asset = "dawg/" + assetName;
    if (const auto bytes = Files::Read(Resources::Path(asset)); !bytes)
        Log::Error("DAWGDictionary: the word graph {0} is missing", asset);
    else if (auto graph = WordGraph::FromAsset(*bytes))
        _dawg = std::move(*graph);

    _filePath = Profile::Path(assetName + "_cache.bytes");
    // Decided once, before the worker starts: the same flag later tells AbortCreation whether the
    // file is the worker's own.
    _building = !QFile::exists(_filePath);
    Log::Info(_building ? "creating new cache file!" : "cache file exists!");
    _made = std::make_shared<Lists>();
    _thread = std::make_unique<Worker>(
        [sources = CurrentSources(), path = _filePath, building = _building, made = _made](std::stop_token stop) {
            if (building)
                StartCreationThread(sources, path, stop, *made);
            else
                *made = MakeLists(sources, Files::Read(path), path);
        });
    _routine = Routines::Start(this, WaitForCreationThreadEnd());
    _startTime = Clock::UtcNow();
}

DAWGDictionary::Sources DAWGDictionary::CurrentSources() const
{
    return {_dawg, _includeWords, _excludeWords, _botWordList, _dailyChallengeWordList};
}

void DAWGDictionary::StartCreationThread(const Sources& sources, QString path, std::stop_token stop, Lists& lists)
{
    // Returning before the write leaves no file behind, so the next load tries to build again
    // instead of reading an empty cache.
    if (sources.graph.IsEmpty()) {
        lists.error = "DAWGDictionary: no word graph to build " + path + " from";
        return;
    }
    const QByteArray file = WordCacheFile::Encode(sources.graph, stop);
    // A stopped encoding may be incomplete, so its bytes must not reach the disk.
    if (stop.stop_requested())
        return;
    if (!Files::Write(path, file))
        Log::Warning("DAWGDictionary: could not write the word cache {0}; this run uses it all the same", path);
    lists = MakeLists(sources, file, path);
}

Routine DAWGDictionary::WaitForCreationThreadEnd()
{
    while (_thread && _thread->IsAlive())
        co_await NextFrame();
    Log::Info("WaitForCreationThreadEnd() Time taken: {0}", (Clock::UtcNow() - _startTime).TotalSeconds());
    // The thread has ended, and with it every write to what it leaves.
    Complete(std::move(*std::exchange(_made, nullptr)));
}

// The order matters. The routine stops first, so that it cannot take the thread's end for a
// finished load and call Complete. The file goes last, once the thread has ended and can no longer
// write it; a file that was merely being read is kept.
void DAWGDictionary::AbortCreation()
{
    Log::Info("AbortCreation()");
    _routine.Stop();
    _routine = {};
    if (_thread)
        _thread->Stop();
    _thread.reset();
    _made.reset();
    if (_building)
        QFile::remove(_filePath);
}

void DAWGDictionary::ReadWordListCache(const QString& path)
{
    // Reads and decodes on the calling thread, without worker or routine, so the lists are ready
    // on return.
    Complete(MakeLists(CurrentSources(), Files::Read(path), path));
}

// A bad cache does not end the load. Without bytes the cache starts empty, after a cut-off file it
// keeps the words decoded so far, and in both cases the corrections, bot words and daily words are
// still worked out. The error travels as text for Complete to log.
DAWGDictionary::Lists DAWGDictionary::MakeLists(const Sources& sources, const std::optional<QByteArray>& bytes,
                                                const QString& path)
{
    Lists lists;
    if (!bytes)
        lists.error = "DAWGDictionary: the word cache " + path + " is unreadable";
    else if (!WordCacheFile::Decode(*bytes, lists.cache))
        lists.error =
            Format("DAWGDictionary: the word cache {0} ends inside a word; {1} words read", path, lists.cache.size());
    // Counted before the corrections, so that the log can show both sizes.
    lists.read = lists.cache.size();
    ApplyOverrides(sources, lists.cache);
    lists.bot = BotList(sources);
    std::tie(lists.dc, lists.dcSeven) = DailyLists(sources);
    return lists;
}

void DAWGDictionary::Complete(Lists lists)
{
    if (!lists.error.isEmpty())
        Log::Error(lists.error);
    Log::Info("DAWGDictionary: {0} cached words, {1} after the corrections", lists.read, lists.cache.size());
    _cache = std::move(lists.cache);
    _botCache = std::move(lists.bot);
    _dcCache = std::move(lists.dc);
    _dcCacheSeven = std::move(lists.dcSeven);
    // Cleared last, when all four lists are in place.
    _loadingCacheRunning = false;
}

void DAWGDictionary::ApplyOverrides(const Sources& sources, QList<WordCandidate>& cache)
{
    if (!sources.excludeWords.isEmpty()) {
        QStringList excluded;
        for (const QString& word : sources.excludeWords)
            excluded.append(word.toUpper());
        QList<WordCandidate> kept;
        for (const WordCandidate& entry : cache) {
            // Each exclude entry is used up by the word it removes: with CAT excluded once and
            // cached twice, the first CAT goes and the second stays.
            const qsizetype found = excluded.lastIndexOf(entry.Word());
            if (found >= 0)
                excluded.removeAt(found);
            else
                kept.append(entry);
        }
        cache = std::move(kept);
    }
    // Words of the graph are not added here, not even one that the excludes have just taken out.
    for (const QString& word : sources.includeWords)
        if (!sources.graph.ContainsWord(word))
            cache.append(WordCandidate(word.toUpper()));
}

// Keeps the order of the list and drops what the graph lacks. The server's corrections play no
// part here, and a list that does not load gives no words.
QList<WordCandidate> DAWGDictionary::BotList(const Sources& sources)
{
    QList<WordCandidate> bot;
    if (const auto list = WordDictionary::Load(sources.botWordList))
        for (const QString& word : list->words)
            if (const QString upper = word.toUpper(); sources.graph.ContainsWord(upper))
                bot.append(WordCandidate(upper));
    return bot;
}

std::pair<QList<WordCandidate>, QList<WordCandidate>> DAWGDictionary::DailyLists(const Sources& sources)
{
    const auto list = WordDictionary::Load(sources.dailyChallengeWordList);
    if (!list)
        return {};
    QList<WordCandidate> all, sevens;
    for (const QString& word : list->words) {
        const QString upper = word.toUpper();
        if (!sources.graph.ContainsWord(upper))
            continue;
        all.append(WordCandidate(upper));
        // The sevens are a subset in the same order: of HOUSE and EXAMPLE both go into the full
        // list, and EXAMPLE into this one too.
        if (upper.size() == 7)
            sevens.append(all.last());
    }
    return {all, sevens};
}
