/*
 * Holds the arithmetic for scale factors and clamped side lengths, without any state.
 */
#include "foundation/ui/layout/LayoutMath.h"

#include <cmath>

double CanvasScalerUtils::GetScaleFactor(double screenWidth, double screenHeight, double refResolutionH,
                                         double refResolutionV, double matchWidthOrHeight)
{
    // In logarithms a doubled side and a halved one cancel out: ratios 2 and 0.5 with a match of
    // 0.5 give 1. All four lengths must be above zero.
    const double width = std::log2(screenWidth / refResolutionH);
    const double height = std::log2(screenHeight / refResolutionV);
    return std::pow(2.0, width + (height - width) * matchWidthOrHeight);
}

double RectTransformUtils::ClampRectSideSizeWithMargin(double availableSpace, double maxSize, double minSize,
                                                       double margin)
{
    const double needed = maxSize + availableSpace * margin * 2;
    if (availableSpace >= needed)
        return maxSize;
    // The shortfall comes off the full size: space 1000, sizes 864 and 750 and margin 0.1 need
    // 1064, so 64 too few gives 800.
    const double t = (maxSize - minSize - (needed - availableSpace)) / (maxSize - minSize);
    return t > 0 ? minSize + (maxSize - minSize) * t : minSize;
}
