/*
 * Defines named colours as inline constants, so that each is one object across all the sources
 * that include the header.
 */
#pragma once

#include <QColor>

/// The house colours.
namespace BrennPalette {

inline const QColor DarkBlue = QColor(38, 53, 140);
inline const QColor LightBlue = QColor(161, 218, 248);
inline const QColor Pink = QColor(244, 172, 205);
inline const QColor Purple = QColor(122, 59, 143);
inline const QColor White = QColor(255, 255, 255);
inline const QColor Orange = QColor(243, 147, 23);
inline const QColor FireOrange = QColor(234, 88, 27);
inline const QColor Yellow = QColor(255, 237, 0);
inline const QColor Green = QColor(114, 191, 145);
// Given as fractions of 1, unlike the others; about 225, 245, 255 on their scale.
inline const QColor SuperLightBlue = QColor::fromRgbF(0.8820755f, 0.9593363f, 1.0f);

} // namespace BrennPalette
