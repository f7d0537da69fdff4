/*
 * Turns text into colours, by hexadecimal digits or a fixed table of names, and replaces a
 * colour's alpha. Parsing trims the text, tries the digits, then the name in lower case; what fits
 * neither gives the caller's fallback.
 */
#include "foundation/ui/layout/ColorExtensions.h"

#include <QRegularExpression>

namespace {

const QMap<QString, QColor>& Names()
{
    static const QMap<QString, QColor> names = {
        {"red", QColor(255, 0, 0)},       {"cyan", QColor(0, 255, 255)},        {"blue", QColor(0, 0, 255)},
        {"darkblue", QColor(0, 0, 160)},  {"lightblue", QColor(173, 216, 230)}, {"purple", QColor(128, 0, 128)},
        {"yellow", QColor(255, 255, 0)},  {"lime", QColor(0, 255, 0)},          {"fuchsia", QColor(255, 0, 255)},
        {"white", QColor(255, 255, 255)}, {"silver", QColor(192, 192, 192)},    {"grey", QColor(128, 128, 128)},
        {"black", QColor(0, 0, 0)},       {"orange", QColor(255, 165, 0)},      {"brown", QColor(165, 42, 42)},
        {"maroon", QColor(128, 0, 0)},    {"green", QColor(0, 128, 0)},         {"olive", QColor(128, 128, 0)},
        {"navy", QColor(0, 0, 128)},      {"teal", QColor(0, 128, 128)},        {"aqua", QColor(0, 255, 255)},
        {"magenta", QColor(255, 0, 255)},
    };
    return names;
}

} // namespace

QColor ColorExtensions::SetAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor ColorExtensions::TryParseAsColor(const QString& text, const QColor& fallbackColor)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallbackColor;
    static const QRegularExpression hex("^#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
    if (hex.match(trimmed).hasMatch()) {
        QString digits = trimmed.mid(1);
        if (digits.size() <= 4) {
            QString doubled;
            // Short forms repeat each digit: "#f80" becomes "ff8800", which is red 255, green 136,
            // blue 0.
            for (const QChar digit : std::as_const(digits))
                doubled += QString(2, digit);
            digits = doubled;
        }
        // Reads the two digits of one channel: in "ff8800", channel 1 is "88", 136. The pattern
        // has already checked the digits, so toInt needs no success flag.
        const auto channel = [&](int at) { return digits.mid(at * 2, 2).toInt(nullptr, 16); };
        // Alpha is the last pair here, while QColor's own eight-digit form puts it first, so the
        // text can't simply be handed to QColor.
        return QColor(channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 255);
    }
    return Names().value(trimmed.toLower(), fallbackColor);
}
