#include "engine/scene/ScriptHeap.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Templates.h"

#include <QQmlEngine>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <algorithm>
#include <malloc.h>

namespace {

/// The engine collects no heap smaller than this many slots, whatever it held after the last collection.
constexpr std::size_t SmallestCollectedSlots = QV4::Chunk::AvailableSlots * 16;
/// The engine lets its heap grow to this many times what it held after a collection before it collects again: it
/// collects once its chunks hold more than that many times the slots it records as used after the last sweep.
constexpr std::size_t GrowthFactor = 2;

struct Sizes {
    std::size_t usedSlots = 0;
    std::size_t unmanaged = 0;
    std::size_t unmanagedLimit = 0;
};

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
    std::uint64_t collections = 0;
    std::uint64_t quietCollections = 0;
    std::uint64_t trims = 0;
    /// Openings under way, and whether one was held at some time in this frame.
    int openings = 0;
    bool openedInFrame = false;
    bool asked = false;
    /// The memory that an asked-for collection freed goes back to the system in a quiet frame of its own.
    bool trimDue = false;
} state;

QV4::MemoryManager* Manager()
{
    return Templates::IsEngineMade() ? Templates::Engine().handle()->memoryManager : nullptr;
}

Sizes Measure(const QV4::MemoryManager& manager)
{
    return {(manager.blockAllocator.usedMem() + manager.icAllocator.usedMem()) / QV4::Chunk::SlotSize,
            manager.unmanagedHeapSize, manager.unmanagedHeapSizeGCLimit};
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
    ++state.collections;
    state.slotsAfterCollection = manager.usedSlotsAfterLastFullSweep;
    state.unmanagedAfterCollection = sizes.unmanaged;
}

/// Moves the engine's own threshold further out, to HeldBackShare of the way past the last collection, so that a
/// frame that opens something seldom reaches it; a quiet frame collects long before.
void HoldBack(QV4::MemoryManager& manager)
{
    const std::size_t after = state.slotsAfterCollection;
    const auto limit = std::size_t(double(after) + ScriptHeap::HeldBackShare * double(EngineLimit() - after));
    state.slotsAfterCollectionGiven = std::max(after, (limit + GrowthFactor - 1) / GrowthFactor);
    manager.usedSlotsAfterLastFullSweep = state.slotsAfterCollectionGiven;
}

} // namespace

void ScriptHeap::EndFrame()
{
    QV4::MemoryManager* manager = Manager();
    if (!manager)
        return;
    ++state.frame;
    Sizes sizes = Measure(*manager);
    // The engine's own collections show as a new figure after its sweep, or as a heap smaller than a frame ago.
    const bool engineCollected = manager->usedSlotsAfterLastFullSweep != state.slotsAfterCollectionGiven ||
                                 sizes.usedSlots < state.usedSlotsAtFrameEnd;
    if (engineCollected)
        Collected(*manager, sizes);

    const std::uint64_t made = Templates::Made();
    const bool opening = std::exchange(state.openedInFrame, state.openings > 0);
    const bool quiet = !engineCollected && made == state.made && !Tween::AnyPlaying() && !opening &&
                       (sizes.usedSlots - state.usedSlotsAtFrameEnd) * QV4::Chunk::SlotSize <= QuietBytes;
    state.made = made;
    state.quietRun = quiet ? state.quietRun + 1 : 0;

    if (state.quietRun >= QuietFrames && state.trimDue) {
        // Handing the freed pages back costs about as much as the collection, so it waits for the next quiet run.
        malloc_trim(0);
        state.trimDue = false;
        ++state.trims;
        state.quietRun = 0;
    } else if (state.quietRun >= QuietFrames &&
               (state.asked ||
                (state.frame >= state.lastQuietCollection + SpacingFrames && PressureOf(sizes) >= CollectShare))) {
        Templates::Engine().collectGarbage();
        state.trimDue = std::exchange(state.asked, false);
        sizes = Measure(*manager);
        Collected(*manager, sizes);
        ++state.quietCollections;
        state.lastQuietCollection = state.frame;
        state.quietRun = 0;
    }
    HoldBack(*manager);
    state.usedSlotsAtFrameEnd = sizes.usedSlots;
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
    const QV4::MemoryManager* manager = Manager();
    return manager ? PressureOf(Measure(*manager)) : 0;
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
