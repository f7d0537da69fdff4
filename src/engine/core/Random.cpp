#include "engine/core/Random.h"

#include <QRandomGenerator>

#include <mutex>
#include <optional>

namespace {

std::mutex seedMutex;
std::optional<Random> fixedSeeds;

} // namespace

Random& Random::Shared()
{
    static Random shared(NewSeed());
    return shared;
}

qint32 Random::NewSeed()
{
    const std::scoped_lock lock(seedMutex);
    return qint32((fixedSeeds ? quint32(fixedSeeds->Next()) : QRandomGenerator::system()->generate()) >> 1);
}

void Random::FixSeeds(qint32 seed)
{
    Shared().Seed(seed);
    const std::scoped_lock lock(seedMutex);
    fixedSeeds.emplace(~seed);
}

quint64 Random::Next()
{
    quint64 mixed = _state += Step;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int low, int high)
{
    if (high <= low)
        return low;
    const quint64 count = quint64(qint64(high) - low);
    return int(low + qint64(((Next() >> 32) * count) >> 32));
}

float Random::Range(float low, float high)
{
    constexpr double Largest = (1 << 24) - 1;
    return float(low + (double(high) - low) * (double(Next() >> 40) / Largest));
}

double Random::NextDouble()
{
    return double(Next() >> 11) * 0x1p-53;
}
