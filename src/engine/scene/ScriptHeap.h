#pragma once

#include <QtGlobal>

#include <cstdint>

/// Keeps the script engine's garbage collection out of the frames that open something. The engine collects when its
/// heap passes a threshold, which happens most while a screen is being made; this collects ahead of that, at the end
/// of a quiet frame, so that the next opening starts from what is live. Decided by frame counts and heap sizes
/// alone, never by the clock, so that a run on the virtual clock plays the same on any machine.
class ScriptHeap {
public:
    /// How it decides. HeldBack measures the heap, collects once enough has been allocated since the last collection
    /// and moves the engine's own threshold a little further out, for the frames that make something; the engine
    /// shows neither its heap nor its thresholds, so this reaches inside it and is there only on the versions of Qt
    /// that the game is built and tested against (CanHoldBack). AfterOpenings, which serves on any, collects in the
    /// first quiet frames after anything was made or opened, holding BallastObjects through it, and sees the engine's
    /// own collections by a script object of no worth that each deletes.
    enum class Way { HeldBack, AfterOpenings };
    static bool CanHoldBack();
    static Way CurrentWay();
    /// HeldBack where it can; for the tests, which show both.
    static void SetWay(Way way);
    /// Before the engine is made: its collections, ours and its own, collect the whole heap at once, as a quiet frame
    /// wants, rather than in steps spread over the frames after.
    static void PrepareEngine();

    /// Share of the way from the heap after the last collection to the engine's own threshold at which a quiet
    /// frame collects.
    static constexpr double CollectShare = 0.25;
    /// How far out the engine's own threshold is moved, as a share of the way to where it would be, so that a screen
    /// made while the heap is well filled does not reach it. The heap then grows at most this much further.
    static constexpr double HeldBackShare = 2.0;
    /// Frames in a row with nothing made, no tween playing and little allocated, before one may collect.
    static constexpr int QuietFrames = 3;
    /// What a frame may allocate and still count as quiet.
    static constexpr std::size_t QuietBytes = 64 * 1024;
    /// Fewest frames between two collections of ours, so that a heap that stays full is not collected every frame.
    static constexpr int SpacingFrames = 60;
    /// The same when collecting after openings, which finds little garbage after a small one, so that two openings
    /// a second apart each start from what is live.
    static constexpr int AfterOpeningsSpacingFrames = 30;
    /// Small script objects that a collection after openings holds while it collects and lets go of after: the
    /// engine collects once its heap is twice what a collection left, so that they give the next opening about as
    /// much room again (some 1.5 MB) before the engine would collect inside it.
    static constexpr int BallastObjects = 24000;

    /// For the frame loop, at the end of each frame: collects when the frame was quiet and enough was allocated.
    static void EndFrame();

    /// Held while a screen, view, slide or popup comes in, its movement too: no frame is quiet while one is held,
    /// though the frame makes nothing, so that no collection stretches a frame of it.
    class Opening {
    public:
        Opening();
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
    };

    /// Asks for a collection in the next quiet frame however little was allocated, after which the memory that the
    /// program freed goes back to the system, in a later quiet frame: for what a scene that left held.
    static void CollectSoon();

    /// How far the heap is from the last collection to the engine's own threshold: 0 just after a collection, 1 when
    /// the engine would collect at the next allocation that needs room. Always 0 where the heap is not measured.
    static double Pressure();
    /// Collections of any kind seen at frame ends, and those that this made in a quiet frame.
    static std::uint64_t Collections();
    static std::uint64_t QuietCollections();
    /// Times that the freed memory was given back to the system.
    static std::uint64_t Trims();
};
