#include "game/dictionary/DAWGDictionary.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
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
                                                  QStringList excludeWords, std::optional<WordDictionary> botWordList,
                                                  std::optional<WordDictionary> dailyChallengeWordList)
{
    if ((_thread && _thread->IsAlive()) || _routine.IsRunning())
        AbortCreation();
    _includeWords = std::move(includeWords);
    _excludeWords = std::move(excludeWords);
    _botWordList = std::move(botWordList);
    _dailyChallengeWordList = std::move(dailyChallengeWordList);
    _dawg = WordGraph();
    _loadingCacheRunning = true;

    const QString asset = "dawg/" + assetName;
    if (const auto bytes = Files::Read(Resources::Path(asset)); !bytes)
        Log::Error("DAWGDictionary: the word graph {0} is missing", asset);
    else if (auto graph = WordGraph::FromAsset(*bytes))
        _dawg = std::move(*graph);

    _filePath = Profile::Path(assetName + "_cache.bytes");
    if (QFile::exists(_filePath)) {
        Log::Info("cache file exists!");
        ReadWordListCache(_filePath);
        return;
    }
    Log::Info("creating new cache file!");
    _unwritten = std::make_shared<QByteArray>();
    _thread = std::make_unique<Worker>([graph = _dawg, path = _filePath, unwritten = _unwritten](std::stop_token stop) {
        StartCreationThread(graph, path, stop, *unwritten);
    });
    _routine = Routines::Start(this, WaitForCreationThreadEnd());
    _startTime = Clock::UtcNow();
}

void DAWGDictionary::StartCreationThread(WordGraph graph, QString path, std::stop_token stop, QByteArray& unwritten)
{
    if (graph.IsEmpty()) {
        Log::Error("DAWGDictionary: no word graph to build {0} from", path);
        return;
    }
    const QByteArray file = WordCacheFile::Encode(graph, stop);
    if (stop.stop_requested())
        return;
    if (!Files::Write(path, file)) {
        Log::Warning("DAWGDictionary: could not write the word cache {0}; this run uses it all the same", path);
        unwritten = file;
    }
}

Routine DAWGDictionary::WaitForCreationThreadEnd()
{
    while (_thread && _thread->IsAlive())
        co_await NextFrame();
    Log::Info("WaitForCreationThreadEnd() Time taken: {0}", (Clock::UtcNow() - _startTime).TotalSeconds());
    // The thread has ended, and with it every write to what it leaves.
    if (const auto unwritten = std::exchange(_unwritten, nullptr); unwritten && !unwritten->isEmpty())
        ReadWordList(*unwritten, _filePath);
    else
        ReadWordListCache(_filePath);
}

void DAWGDictionary::AbortCreation()
{
    Log::Info("AbortCreation()");
    _routine.Stop();
    _routine = {};
    if (_thread)
        _thread->Stop();
    _thread.reset();
    QFile::remove(_filePath);
}

void DAWGDictionary::ReadWordListCache(const QString& path)
{
    ReadWordList(Files::Read(path), path);
}

void DAWGDictionary::ReadWordList(const std::optional<QByteArray>& bytes, const QString& path)
{
    _cache.clear();
    if (!bytes)
        Log::Error("DAWGDictionary: the word cache {0} is unreadable", path);
    else if (!WordCacheFile::Decode(*bytes, _cache))
        Log::Error("DAWGDictionary: the word cache {0} ends inside a word; {1} words read", path, _cache.size());
    ApplyOverrides();
    CreateBotCache();
    CreateDCCache();
    _loadingCacheRunning = false;
}

void DAWGDictionary::ApplyOverrides()
{
    const qsizetype before = _cache.size();
    if (!_excludeWords.isEmpty()) {
        QStringList excluded;
        for (const QString& word : _excludeWords)
            excluded.append(word.toUpper());
        QList<WordCandidate> kept;
        for (const WordCandidate& entry : _cache) {
            const qsizetype found = excluded.lastIndexOf(entry.Word());
            if (found >= 0)
                excluded.removeAt(found);
            else
                kept.append(entry);
        }
        _cache = std::move(kept);
    }
    for (const QString& word : _includeWords)
        if (!_dawg.ContainsWord(word))
            _cache.append(WordCandidate(word.toUpper()));
    Log::Info("DAWGDictionary: {0} cached words, {1} after the corrections", before, _cache.size());
}

void DAWGDictionary::CreateBotCache()
{
    _botCache.clear();
    if (!_botWordList)
        return;
    for (const QString& word : _botWordList->words)
        if (const QString upper = word.toUpper(); _dawg.ContainsWord(upper))
            _botCache.append(WordCandidate(upper));
}

void DAWGDictionary::CreateDCCache()
{
    _dcCache.clear();
    _dcCacheSeven.clear();
    if (!_dailyChallengeWordList)
        return;
    for (const QString& word : _dailyChallengeWordList->words) {
        const QString upper = word.toUpper();
        if (!_dawg.ContainsWord(upper))
            continue;
        _dcCache.append(WordCandidate(upper));
        if (upper.size() == 7)
            _dcCacheSeven.append(_dcCache.last());
    }
}
