/*
 * Checks on what a request may hold. Parse reads the body within fixed limits, Whole takes one
 * number out of it, and three tests look at the characters of a text. Breaches of a limit or range
 * surface as a Refusal, while the text tests only answer true or false and leave the decision to
 * the caller.
 */
#include "server/Bounds.h"

#include "connector/wire/ServerError.h"
#include "engine/core/Format.h"
#include "server/Refusal.h"

#include <cmath>

namespace Bounds {
JsonValue Parse(const QByteArray& body)
{
    // Only a breached bound becomes a Refusal here; other parse errors pass through to the caller
    // unchanged.
    try {
        return JsonValue::Parse(body, JsonBounds{.deepest = DeepestNesting,
                                                 .members = MostMembers,
                                                 .entries = LongestList,
                                                 .longestText = LongestText,
                                                 .values = MostValues});
    } catch (const JsonBoundError& error) {
        throw Refusal(ServerError::INVALID_REQUEST, error.Message());
    }
}

namespace {

/// Characters that take room and show nothing: the Hangul fillers, the blank Braille pattern and the like.
bool IsFiller(char32_t c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x180E || c == 0x17B4 ||
           c == 0x17B5 || c == 0x034F || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Decides by Unicode category. U+200D is let through because emoji sequences are joined with it.
bool IsHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return true;
    case QChar::Other_Format:
        return c != 0x200D;
    default:
        return false;
    }
}

} // namespace

qint64 Whole(const Json* value, std::string_view name, qint64 lowest, qint64 highest, qint64 fallback)
{
    if (!value || json::IsNull(*value))
        return fallback;
    // Builds the refusal without throwing it, so each check below throws the same message.
    const auto refuse = [&] {
        return Refusal(ServerError::INVALID_REQUEST,
                       Format("\"{0}\" is a whole number from {1} to {2}",
                              QString::fromUtf8(name.data(), qsizetype(name.size())), lowest, highest));
    };
    if (!json::IsNumber(*value))
        throw refuse();
    const double number = json::AsDouble(*value);
    // The size is checked before the conversion to an integer: 2^63 and beyond does not fit
    // qint64. 5.0 passes, 5.5 does not.
    if (!std::isfinite(number) || number != std::trunc(number) || std::abs(number) >= 0x1p63)
        throw refuse();
    const qint64 whole = json::AsInteger(*value);
    if (whole < lowest || whole > highest)
        throw refuse();
    return whole;
}

bool HasDirectionControl(const QString& text)
{
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        // Looking at single UTF-16 units is enough, as these characters all lie below U+10000.
        if ((unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200E ||
            unit == 0x200F || unit == 0x061C)
            return true;
    }
    return false;
}

bool HasHiddenCharacter(const QString& text)
{
    for (char32_t c : text.toUcs4())
        if (IsHidden(c))
            return true;
    return false;
}

bool ShowsSomething(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                          category == QChar::Mark_Enclosing;
        // One character that passes every test is enough; an empty text shows nothing.
        if (!mark && !IsHidden(c) && !IsFiller(c) && !QChar::isSpace(c))
            return true;
    }
    return false;
}

} // namespace Bounds
