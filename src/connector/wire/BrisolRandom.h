#pragma once

#include <QList>

#include <stdexcept>
#include <string>
#include <utility>

/// A small linear congruential generator whose sequence the server can repeat from the same seed.
class BrisolRandom {
public:
    static constexpr qint64 A = 1664525;
    static constexpr qint64 C = 1013904223;
    static constexpr double S = 1.0 / 4294967295.0;

    explicit BrisolRandom(qint64 seed) : _lastSeed(seed) {}

    qint64 Next()
    {
        _lastSeed = qint64((quint64(quint32(_lastSeed)) * quint64(A) + quint64(C)) & 0xFFFFFFFFu);
        return _lastSeed;
    }
    /// From 0 to 1, both included.
    double NextSample() { return double(Next()) * S; }
    /// From 0 to maxValue, excluded; throws std::out_of_range unless maxValue > 0.
    int NextInt(int maxValue)
    {
        if (maxValue <= 0)
            throw std::out_of_range("maxValue has to be greater than 0, got " + std::to_string(maxValue));
        return int(Next() % maxValue);
    }

    template <class T>
    void Shuffle(QList<T>& list)
    {
        for (qsizetype n = list.size(); n > 1; --n)
            std::swap(list[NextInt(int(n))], list[n - 1]);
    }

private:
    qint64 _lastSeed;
};
