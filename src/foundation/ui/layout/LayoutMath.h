#pragma once

/// How far a layout made for one resolution scales on a screen: 2 to the power of the blend, by `matchWidthOrHeight`,
/// of the two sides' binary logarithms of screen over reference.
namespace CanvasScalerUtils {

double GetScaleFactor(double screenWidth, double screenHeight, double refResolutionH, double refResolutionV,
                      double matchWidthOrHeight);

} // namespace CanvasScalerUtils

namespace RectTransformUtils {

/// A side as long as `maxSize` when that leaves `margin` of the space free on both sides, else shrunk towards
/// `minSize`, and never below it.
double ClampRectSideSizeWithMargin(double availableSpace, double maxSize, double minSize, double margin);

} // namespace RectTransformUtils
