#include "engine/scene/ScriptHeap.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Templates.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>

// The engine shows neither its heap nor its thresholds: HeldBack reads and moves them where this is built and tested
// against the engine's own collector, from Qt 6.4 to 6.8.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0) && __has_include(<private/qv4mm_p.h>)
#define LETTARO_HOLDS_BACK 1
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>
#else
#define LETTARO_HOLDS_BACK 0
#endif

#include <algorithm>
#include <malloc.h>

namespace {

ScriptHeap::Way way = LETTARO_HOLDS_BACK ? ScriptHeap::Way::HeldBack : ScriptHeap::Way::AfterOpenings;

struct State {
    std::uint64_t frame = 0;
    std::uint64_t made = 0;
    std::uint64_t lastQuietCollection = 0;
    int quietRun = 0;
    std::size_t usedSlotsAtFrameEnd = 0;
    /// What the heap held after the last collection, and the figure of it that the engine was left with.
    std::size_t slotsAfterCollection = 0;
    std::size_t slotsAfterCollectionGiven = 0;
    std::size_t unmanagedAfterCollection = 0;
    /// The engine's own limit for the memory held outside its heap, and the figure of it that the engine was left
    /// with.
    std::size_t unmanagedLimit = 0;
    std::size_t unmanagedLimitGiven = 0;
    std::uint64_t collections = 0;
    std::uint64_t quietCollections = 0;
    std::uint64_t trims = 0;
    /// Openings under way, and whether one was held at some time in this frame.
    int openings = 0;
    bool openedInFrame = false;
    bool asked = false;
    /// The memory that an asked-for collection freed goes back to the system in a quiet frame of its own.
    bool trimDue = false;
    /// Something was made or opened since the last collection: after openings, the next quiet frames collect.
    bool madeSinceCollection = false;
} state;

/// A script object of no worth that nothing reaches: whatever collects next deletes it, the engine's own collections
/// too, which is how the engine is seen to collect where its heap is not measured.
class Sentinel {
public:
    /// Whether a collection deleted it since it was left; a new one is left in its place.
    static bool Collected(QQmlEngine& engine)
    {
        if (_engine == &engine && _object) {
            // A collection deletes it later; what it left for later is done now.
            QCoreApplication::sendPostedEvents(_object, QEvent::DeferredDelete);
            if (_object)
                return false;
        }
        const bool collected = _engine == &engine;
        Leave(engine);
        return collected;
    }
    static void Leave(QQmlEngine& engine)
    {
        _engine = &engine;
        _object = new QObject;
        (void)engine.newQObject(_object);
    }

private:
    static inline QPointer<QQmlEngine> _engine;
    static inline QPointer<QObject> _object;
};

/// Collects all the garbage at once: the engine is made to collect whole (PrepareEngine).
void CollectWhole()
{
    Templates::Engine().collectGarbage();
}

/// What the two ways share at the end of a frame: whether it was quiet, and what a quiet run does. `quietHeap` says
/// whether the heap allows it to count as quiet, `due` whether enough piled up for a collection.
template <class Collect>
void Decide(bool engineCollected, bool quietHeap, bool due, const Collect& collect)
{
    const std::uint64_t made = Templates::Made();
    const bool opening = std::exchange(state.openedInFrame, state.openings > 0);
    if (made != state.made || opening)
        state.madeSinceCollection = true;
    const bool quiet = !engineCollected && made == state.made && !Tween::AnyPlaying() && !opening && quietHeap;
    state.made = made;
    state.quietRun = quiet ? state.quietRun + 1 : 0;

    if (state.quietRun >= ScriptHeap::QuietFrames && state.trimDue) {
        // Handing the freed pages back costs about as much as the collection, so it waits for the next quiet run.
        malloc_trim(0);
        state.trimDue = false;
        ++state.trims;
        state.quietRun = 0;
    } else if (state.quietRun >= ScriptHeap::QuietFrames && (state.asked || due)) {
        collect();
        state.trimDue = std::exchange(state.asked, false);
        state.madeSinceCollection = false;
        ++state.collections;
        ++state.quietCollections;
        state.lastQuietCollection = state.frame;
        state.quietRun = 0;
    }
}

#if LETTARO_HOLDS_BACK

/// The engine collects no heap smaller than this many slots, whatever it held after the last collection.
constexpr std::size_t SmallestCollectedSlots = QV4::Chunk::AvailableSlots * 16;
/// The engine lets its heap grow to this many times what it held after a collection before it collects again: it
/// collects once its chunks hold more than that many times the slots it records as used after the last sweep.
constexpr std::size_t GrowthFactor = 2;
/// The engine never sets its limit for the memory held outside its heap lower than this.
constexpr std::size_t SmallestUnmanagedLimit = 128 * 1024;

struct Sizes {
    std::size_t usedSlots = 0;
    std::size_t unmanaged = 0;
    /// Where the engine would collect for the memory that its objects hold outside its heap, such as the text of
    /// its strings, before it was held back.
    std::size_t unmanagedLimit = 0;
};

QV4::MemoryManager* Manager()
{
    return Templates::IsEngineMade() ? Templates::Engine().handle()->memoryManager : nullptr;
}

Sizes Measure(const QV4::MemoryManager& manager)
{
    // The engine sets that limit again when it collects for that memory; otherwise it holds the figure given.
    const std::size_t limit = manager.unmanagedHeapSizeGCLimit;
    return {(manager.blockAllocator.usedMem() + manager.icAllocator.usedMem()) / QV4::Chunk::SlotSize,
            manager.unmanagedHeapSize, limit != state.unmanagedLimitGiven ? limit : state.unmanagedLimit};
}

/// Where the engine would collect on its own.
std::size_t EngineLimit()
{
    return std::max(state.slotsAfterCollection * GrowthFactor, SmallestCollectedSlots);
}

double Share(std::size_t now, std::size_t after, std::size_t limit)
{
    if (limit <= after)
        return now > after ? 1.0 : 0.0;
    return double(std::max(now, after) - after) / double(limit - after);
}

double PressureOf(const Sizes& sizes)
{
    return std::max(Share(sizes.usedSlots, state.slotsAfterCollection, EngineLimit()),
                    Share(sizes.unmanaged, state.unmanagedAfterCollection, sizes.unmanagedLimit));
}

void Collected(const QV4::MemoryManager& manager, const Sizes& sizes)
{
    state.slotsAfterCollection = manager.usedSlotsAfterLastFullSweep;
    state.unmanagedAfterCollection = sizes.unmanaged;
}

/// Sets the engine's limit for the memory held outside its heap as the engine does after it collects for that memory,
/// which a collection asked for does not: twice what is held when that is over three quarters of the limit, half the
/// limit when it is under a quarter. Without it the limit stays under what a collection leaves, and the engine
/// collects again at its next allocation.
void SetUnmanagedLimit(QV4::MemoryManager& manager)
{
    const std::size_t held = manager.unmanagedHeapSize, limit = manager.unmanagedHeapSizeGCLimit;
    if (3 * limit <= 4 * held)
        manager.unmanagedHeapSizeGCLimit = std::max(limit, held) * 2;
    else if (held * 4 <= limit)
        manager.unmanagedHeapSizeGCLimit = std::max(SmallestUnmanagedLimit, limit / 2);
}

/// HeldBackShare of the way from what was held after the last collection to where the engine would collect, past it.
std::size_t HeldBack(std::size_t after, std::size_t limit)
{
    return limit <= after ? limit : std::size_t(double(after) + ScriptHeap::HeldBackShare * double(limit - after));
}

/// Moves the engine's own thresholds further out, those of its heap and of what its objects hold outside it, so that
/// a frame that opens something seldom reaches them; a quiet frame collects long before.
void HoldBack(QV4::MemoryManager& manager, const Sizes& sizes)
{
    const std::size_t after = state.slotsAfterCollection;
    const std::size_t limit = HeldBack(after, EngineLimit());
    state.slotsAfterCollectionGiven = std::max(after, (limit + GrowthFactor - 1) / GrowthFactor);
    manager.usedSlotsAfterLastFullSweep = state.slotsAfterCollectionGiven;
    state.unmanagedLimit = sizes.unmanagedLimit;
    state.unmanagedLimitGiven = HeldBack(state.unmanagedAfterCollection, sizes.unmanagedLimit);
    manager.unmanagedHeapSizeGCLimit = state.unmanagedLimitGiven;
}

void EndHeldBackFrame(QV4::MemoryManager& manager)
{
    Sizes sizes = Measure(manager);
    // The engine's own collections show as a new figure after its sweep, or as a heap smaller than a frame ago.
    const bool engineCollected = manager.usedSlotsAfterLastFullSweep != state.slotsAfterCollectionGiven ||
                                 sizes.usedSlots < state.usedSlotsAtFrameEnd;
    if (engineCollected) {
        Collected(manager, sizes);
        ++state.collections;
    }
    const bool quietHeap =
        (sizes.usedSlots - state.usedSlotsAtFrameEnd) * QV4::Chunk::SlotSize <= ScriptHeap::QuietBytes;
    const bool due = state.frame >= state.lastQuietCollection + ScriptHeap::SpacingFrames &&
                     PressureOf(sizes) >= ScriptHeap::CollectShare;
    Decide(engineCollected, quietHeap, due, [&] {
        CollectWhole();
        manager.unmanagedHeapSizeGCLimit = state.unmanagedLimit;
        SetUnmanagedLimit(manager);
        state.unmanagedLimitGiven = 0;
        sizes = Measure(manager);
        Collected(manager, sizes);
    });
    HoldBack(manager, sizes);
    state.usedSlotsAtFrameEnd = sizes.usedSlots;
}

#endif

void EndFrameAfterOpenings(QQmlEngine& engine)
{
    const bool engineCollected = Sentinel::Collected(engine);
    if (engineCollected)
        ++state.collections;
    const bool due =
        state.madeSinceCollection && state.frame >= state.lastQuietCollection + ScriptHeap::AfterOpeningsSpacingFrames;
    Decide(engineCollected, true, due, [&] {
        // The engine collects once its heap is twice what it held after its last collection: what is held through
        // ours counts, so that the next opening has that much more room before the engine would collect.
        QJSValue ballast = engine.evaluate(
            QString("(function () { var held = []; for (var i = 0; i < %1; ++i) held.push({ i: i }); return held; })()")
                .arg(ScriptHeap::BallastObjects));
        CollectWhole();
        ballast = QJSValue();
        // What this collection deleted is not the engine's own.
        (void)Sentinel::Collected(engine);
    });
}

} // namespace

bool ScriptHeap::CanHoldBack()
{
    return LETTARO_HOLDS_BACK;
}

ScriptHeap::Way ScriptHeap::CurrentWay()
{
    return way;
}

void ScriptHeap::SetWay(Way chosen)
{
    way = CanHoldBack() ? chosen : Way::AfterOpenings;
    // Each way starts from a collection seen, as it measures from one.
    state.quietRun = 0;
    state.madeSinceCollection = true;
    if (Templates::IsEngineMade())
        Sentinel::Leave(Templates::Engine());
}

void ScriptHeap::PrepareEngine()
{
    // From Qt 6.8 the engine collects in steps of a few milliseconds over the frames after, unless told not to; a
    // step of no length collects whole, as earlier versions do.
    if (!qEnvironmentVariableIsSet("QV4_GC_TIMELIMIT"))
        qputenv("QV4_GC_TIMELIMIT", "0");
}

void ScriptHeap::EndFrame()
{
    if (!Templates::IsEngineMade())
        return;
    ++state.frame;
#if LETTARO_HOLDS_BACK
    if (way == Way::HeldBack) {
        EndHeldBackFrame(*Templates::Engine().handle()->memoryManager);
        return;
    }
#endif
    EndFrameAfterOpenings(Templates::Engine());
}

ScriptHeap::Opening::Opening()
{
    ++state.openings;
    state.openedInFrame = true;
}

ScriptHeap::Opening::~Opening()
{
    --state.openings;
}

void ScriptHeap::CollectSoon()
{
    state.asked = true;
}

double ScriptHeap::Pressure()
{
#if LETTARO_HOLDS_BACK
    if (const QV4::MemoryManager* manager = Manager(); manager && way == Way::HeldBack)
        return PressureOf(Measure(*manager));
#endif
    return 0;
}

std::uint64_t ScriptHeap::Collections()
{
    return state.collections;
}

std::uint64_t ScriptHeap::QuietCollections()
{
    return state.quietCollections;
}

std::uint64_t ScriptHeap::Trims()
{
    return state.trims;
}
