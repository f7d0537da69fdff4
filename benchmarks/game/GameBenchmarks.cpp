// The dictionary and the bot against their budgets: a lookup by bytes allocates nothing and beats a succinct
// trie on the same words; the hardest bot's turn takes at most 8 ms, half a frame, at the 99th percentile (on the
// wall clock and in CPU time), and chooses the same for the same seed (`choices`); a cached language loads within
// 50 ms.

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/dictionary/WordIterator.h"
#include "game/rules/BotUtil.h"
#include "game/rules/MatchConfigUtil.h"
#include "game/rules/MatchModel.h"

#include <benchmark/benchmark.h>
#include <marisa.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <thread>

namespace {

std::atomic<qint64> allocations = 0;

/// The questions, one after another in one buffer, so that reading them costs both lookups alike and little.
struct Questions {
    QByteArray letters;
    std::vector<std::pair<int, int>> words; // start, length

    explicit Questions(const QByteArrayList& list)
    {
        for (const QByteArray& word : list) {
            words.emplace_back(int(letters.size()), int(word.size()));
            letters += word;
        }
    }
    QByteArrayView operator[](size_t i) const
    {
        return QByteArrayView(letters).sliced(words[i].first, words[i].second);
    }
    size_t size() const { return words.size(); }
};

QByteArrayList EnglishWords(const WordGraph& graph)
{
    QByteArrayList words;
    WordIterator iterator(graph);
    while (iterator.HasNext())
        words.append(iterator.Next().toLatin1());
    // Half of the questions are not words: the words with their last letter changed.
    const qsizetype count = words.size();
    for (qsizetype i = 0; i < count; i += 2)
        words.append(words[i].chopped(1) + 'Q');
    Random(7).Shuffle(words);
    return words;
}

const WordGraph& EnglishGraph()
{
    static const WordGraph graph = *WordGraph::FromAsset(Resources::Read("dawg/words_en"));
    return graph;
}

DictionaryManager& LoadedEnglish()
{
    static DictionaryManager& dictionary = []() -> DictionaryManager& {
        DictionaryManager& manager = DictionaryManager::getInstance();
        manager.InitializeDictionary(DictionaryCode::en);
        while (!manager.dictionaryReady()) {
            Clock::BeginFrame(1.0 / 60);
            Routines::Resume();
        }
        return manager;
    }();
    return dictionary;
}

void WordGraphLookUp(benchmark::State& state)
{
    const WordGraph& graph = EnglishGraph();
    const Questions words(EnglishWords(graph));
    size_t next = 0;
    qint64 found = 0;
    const qint64 before = allocations;
    for (auto _ : state) {
        found += graph.LookUp(words[next]);
        next = next + 1 == words.size() ? 0 : next + 1;
    }
    state.counters["allocations"] = double(allocations - before);
    state.counters["found"] = double(found) / double(state.iterations());
    benchmark::DoNotOptimize(found);
}

void SuccinctTrieLookUp(benchmark::State& state)
{
    const QByteArrayList list = EnglishWords(EnglishGraph());
    marisa::Keyset keys;
    for (const QByteArray& word : list)
        if (!word.endsWith('Q'))
            keys.push_back(word.constData(), word.size());
    const Questions words(list);
    marisa::Trie trie;
    trie.build(keys);
    marisa::Agent agent;
    size_t next = 0;
    qint64 found = 0;
    for (auto _ : state) {
        agent.set_query(words[next].data(), words[next].size());
        found += trie.lookup(agent);
        next = next + 1 == words.size() ? 0 : next + 1;
    }
    state.counters["found"] = double(found) / double(state.iterations());
    benchmark::DoNotOptimize(found);
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void HardestBotTurn(benchmark::State& state)
{
    LoadedEnglish();
    auto& model = MatchMain::Model::getInstance();
    std::vector<double> turns, cpuTurns;
    qint32 seed = 0;
    // What the bot chose on every seed, so that a faster search can be seen to choose the same.
    size_t choices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Random::Shared().Seed(++seed);
        const auto board = MatchConfigUtil::ChooseBoardRows({});
        const auto letters = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::RandomSame, {}, true);
        model.CreateScoreLines(board);
        model.GeneratePots(letters.player, letters.bot, 0, 0, {});
        // The strongest bot; with n re-rolls it looks at 7 (n + 1) letters, and more letters make more words.
        BotUtil::SetupBot({.swapType = SwapTypes::Round,
                           .roundMultipliers = {1, 2, 3, 4, 5},
                           .aiDifficulty = 100,
                           .amountOfSwaps = int(state.range(0)),
                           .dicaroBonus = 100},
                          {}, model.scoreLines2());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        WordItem item;
        ScoreLineData* line = nullptr;
        BotUtil::PlayBotMove(*model.botPot(), 1, item, line);
        turns.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuTurns.push_back(ThreadCpuMilliseconds() - cpuStart);
        const auto row = line ? line - model.scoreLines2().data() : -1;
        choices = qHashMulti(choices, item.Word, item.Value, item.Desirability, item.TotalLettersUsed, row,
                             model.botPot()->PeekAhead(7));
    }
    // On the wall clock, and in the thread's CPU time, which another process's load does not stretch.
    for (auto* times : {&turns, &cpuTurns})
        std::sort(times->begin(), times->end());
    const size_t p99 = std::min(turns.size() - 1, turns.size() * 99 / 100);
    state.counters["p50_ms"] = turns[turns.size() / 2];
    state.counters["p99_ms"] = turns[p99];
    state.counters["cpu_p99_ms"] = cpuTurns[p99];
    state.counters["choices"] = double(choices % 1'000'000);
}

void CachedEnglishLoad(benchmark::State& state)
{
    LoadedEnglish(); // builds the cache file once
    const auto languages = Resources::Table<QList<BoardLanguageSettings>>("words/languages");
    // Every load below reads this file; one that built it anew would not be the cached load.
    QString asset;
    for (const BoardLanguageSettings& settings : languages)
        if (settings.GetDictionaryCode() == DictionaryCode::en)
            asset = settings.GetDictionaryReference();
    const QString cache = Profile::Path(asset + "_cache.bytes");
    const QFileInfo written(cache);
    if (!written.exists()) {
        state.SkipWithError("the first load wrote no word cache");
        return;
    }
    // The cache is read on a worker and handed over in a frame: the time is from the ask until the words are ready,
    // with the frames that pass meanwhile. The main thread's own share is the longest of its steps, the ask and each
    // frame, in its CPU time.
    double mainThread = 0;
    for (auto _ : state) {
        DictionaryManager dictionary(languages);
        double start = ThreadCpuMilliseconds();
        dictionary.InitializeDictionary(DictionaryCode::en);
        mainThread = std::max(mainThread, ThreadCpuMilliseconds() - start);
        while (!dictionary.dictionaryReady()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // leaves the cores to the worker
            Clock::BeginFrame(1.0 / 60);
            start = ThreadCpuMilliseconds();
            Routines::Resume();
            mainThread = std::max(mainThread, ThreadCpuMilliseconds() - start);
        }
        if (dictionary.Dictionary().GetWordListCache().isEmpty())
            state.SkipWithError("the cached load read no words");
        benchmark::DoNotOptimize(dictionary.Dictionary().GetWordListCache().size());
    }
    const QFileInfo after(cache);
    if (!after.exists() || after.lastModified() != written.lastModified() || after.size() != written.size())
        state.SkipWithError("a load wrote the word cache anew instead of reading it");
    state.counters["main_thread_max_ms"] = mainThread;
}

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

BENCHMARK(WordGraphLookUp);
BENCHMARK(SuccinctTrieLookUp);
BENCHMARK(HardestBotTurn)->Arg(0)->Arg(3)->Arg(10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedEnglishLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir profile;
    Profile::SetFolder(profile.path());
    Clock::UseVirtualTime(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
