#include "shell/slides/FontsAhead.h"

#include "engine/scene/Templates.h"

#include <QFontMetricsF>
#include <QHash>

namespace {

// From the smallest label to a large letter tile's, whose letters scale with the tile.
constexpr int Smallest = 10;
constexpr int Largest = 110;

/// A font held keeps its face loaded at that size and weight, for every label of the same face, size and weight.
QHash<std::pair<int, int>, QFont>& Loaded()
{
    static QHash<std::pair<int, int>, QFont> fonts;
    return fonts;
}

void Load(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({"Quicksand"});
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    (void)QFontMetricsF(font).height();
    Loaded().insert({pixelSize, int(weight)}, font);
}

} // namespace

QList<int> FontsAhead::Sizes()
{
    QList<int> sizes;
    for (int size = Smallest; size <= Largest; ++size)
        sizes.append(size);
    return sizes;
}

const QList<QFont::Weight>& FontsAhead::Weights()
{
    static const QList<QFont::Weight> weights = {QFont::Bold, QFont::DemiBold};
    return weights;
}

bool FontsAhead::IsLoaded(int pixelSize, int weight)
{
    return Loaded().contains({pixelSize, weight});
}

Routine FontsAhead::LoadInQuietFrames()
{
    for (const QFont::Weight weight : Weights())
        for (const int size : Sizes()) {
            if (IsLoaded(size, weight))
                continue;
            // Frames, not time, decide, so that a seeded run plays the same.
            std::uint64_t made = Templates::Made();
            co_await NextFrame();
            while (std::exchange(made, Templates::Made()) != made)
                co_await NextFrame();
            Load(size, weight);
        }
}
