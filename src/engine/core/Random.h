#pragma once

#include <QtGlobal>

#include <utility>

/// A seeded generator (SplitMix64) with its own range reduction, so two devices draw the same numbers.
/// Not for secrets.
class Random {
public:
    explicit Random(qint32 seed) { Seed(seed); }

    /// The game's shared generator. Main thread only.
    static Random& Shared();
    /// A seed for a new generator: unpredictable, unless a test has called FixSeeds. Any thread may ask.
    static qint32 NewSeed();
    static void FixSeeds(qint32 seed);

    void Seed(qint32 seed) { _state = quint32(seed); }
    quint64 Next();
    /// Moves on as that many draws would, at once: each draw is one step of the state, whatever it is used for.
    void Skip(quint64 draws) { _state += draws * Step; }
    /// From `low` up to but not including `high`; `low` when that is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// From 0 up to but not including 1.
    double NextDouble();

    /// The list must not be empty.
    template <class List>
    auto Pick(const List& list)
    {
        return list[Range(0, int(list.size()))];
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int count = int(list.size()); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    static constexpr quint64 Step = 0x9E3779B97F4A7C15;

    quint64 _state;
};
