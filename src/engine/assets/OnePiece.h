#pragma once

/// Qt's painter, its smooth scaling and its image conversions share a large fill, scaling or conversion out among
/// the threads of Qt's global pool and wait for every piece, unless they run on one of that pool's threads. A busy
/// machine leaves those threads without a core, and the thread that handed the pieces out sleeps until the last is
/// done. While a `OnePiece` lives on a thread, Qt counts that thread among its pool's, so that what it draws there it
/// draws in one piece, the same picture, and waits for no other thread. Nested ones are harmless. From Qt 6.6 the
/// painter has a pool of its own, which the game turns off, so that every thread draws in one piece.
class OnePiece {
public:
    OnePiece();
    ~OnePiece();
    OnePiece(const OnePiece&) = delete;
    OnePiece& operator=(const OnePiece&) = delete;

    /// Whether one lives on the calling thread.
    static bool Here();
};
