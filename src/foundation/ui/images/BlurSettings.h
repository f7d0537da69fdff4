#pragma once

#include <QImage>

/// How a picture is blurred: shrunk by 2 to the power `downsample`, then blurred `blurIterations` times, each
/// spreading further than the last from `blurSize`, and grown back to its own size.
struct BlurSettings {
    int downsample = 0;
    float blurSize = 2.0f;
    int blurIterations = 2;

    /// A copy of the picture, blurred, at its size, in 24-bit colour.
    QImage Apply(const QImage& source) const;
};
