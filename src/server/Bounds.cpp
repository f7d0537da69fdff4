#include "server/Bounds.h"

#include "connector/wire/ServerError.h"
#include "engine/core/Format.h"
#include "server/Refusal.h"

#include <cmath>

namespace Bounds {
JsonValue Parse(const QByteArray& body)
{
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

qint64 Whole(const Json* value, std::string_view name, qint64 lowest, qint64 highest, qint64 fallback)
{
    if (!value || json::IsNull(*value))
        return fallback;
    const auto refuse = [&] {
        return Refusal(ServerError::INVALID_REQUEST,
                       Format("\"{0}\" is a whole number from {1} to {2}",
                              QString::fromUtf8(name.data(), qsizetype(name.size())), lowest, highest));
    };
    if (!json::IsNumber(*value))
        throw refuse();
    const double number = json::AsDouble(*value);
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
        if ((unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200E ||
            unit == 0x200F || unit == 0x061C)
            return true;
    }
    return false;
}

} // namespace Bounds
