/*
 * Blurs a picture cheaply by working on a smaller copy. Apply shrinks the source, runs Pass along
 * x and then along y for each iteration, and scales the result back up. Two passes of seven taps
 * replace a square of 49 reads per pixel.
 */
#include "foundation/ui/images/BlurSettings.h"

#include <array>

namespace {

// The weights add up to 1, so an area of one colour keeps its brightness.
constexpr std::array<float, 7> Weights = {0.0205f, 0.0855f, 0.232f, 0.324f, 0.232f, 0.0855f, 0.0205f};

/// One pass of seven taps along x or y, `spread` pixels apart, the edges held.
QImage Pass(const QImage& image, float spread, bool horizontal)
{
    QImage result(image.size(), QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int tap = 0; tap < 7; ++tap) {
                // Taps run from -3 to 3: a spread of 2 reads at -6, -4, -2, 0, 2, 4 and 6 pixels.
                const int offset = int(std::lround((tap - 3) * spread));
                const int sx = horizontal ? std::clamp(x + offset, 0, width - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + offset, 0, height - 1);
                // The cast needs an image with 32 bits a pixel.
                const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx];
                r += Weights[tap] * float(qRed(pixel));
                g += Weights[tap] * float(qGreen(pixel));
                b += Weights[tap] * float(qBlue(pixel));
                a += Weights[tap] * float(qAlpha(pixel));
            }
            out[x] = qRgba(std::clamp(int(std::lround(r)), 0, 255), std::clamp(int(std::lround(g)), 0, 255),
                           std::clamp(int(std::lround(b)), 0, 255), std::clamp(int(std::lround(a)), 0, 255));
        }
    }
    return result;
}

} // namespace

QImage BlurSettings::Apply(const QImage& source) const
{
    if (source.isNull())
        return {};
    // A downsample of 2 gives a factor of 4; the clamp keeps the shift within 1 to 256.
    const int factor = 1 << std::clamp(downsample, 0, 8);
    // A very thin picture could otherwise shrink to a side of 0.
    const QSize small = (source.size() / factor).expandedTo({1, 1});
    QImage image =
        source.convertToFormat(QImage::Format_ARGB32).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const float widthMod = 1.0f / float(factor);
    for (int iteration = 0; iteration < blurIterations; ++iteration) {
        // Scaled to the small copy: blurSize 2 at factor 4 gives spreads of 0.5, then 1.5.
        const float spread = blurSize * widthMod + float(iteration);
        image = Pass(Pass(image, spread, true), spread, false);
    }
    return image.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}
