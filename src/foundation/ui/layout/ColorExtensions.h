#pragma once

#include <QColor>

namespace ColorExtensions {

QColor SetAlpha(QColor color, double alpha);
/// "#" and 3, 4, 6 or 8 hexadecimal digits (red, green, blue, then alpha when given), or a colour's name; else, or
/// for an empty text, the fallback.
QColor TryParseAsColor(const QString& text, const QColor& fallbackColor);

} // namespace ColorExtensions
