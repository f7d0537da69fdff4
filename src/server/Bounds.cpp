#include "server/Bounds.h"

#include "connector/wire/ServerError.h"
#include "engine/core/Format.h"
#include "server/Refusal.h"

#include <cmath>

namespace Bounds {
namespace {

void Walk(const Json& value, int depth, qsizetype& values)
{
    if (++values > MostValues)
        throw Refusal(ServerError::INVALID_REQUEST, Format("A request holds at most {0} values", MostValues));
    if (depth > DeepestNesting)
        throw Refusal(ServerError::INVALID_REQUEST, Format("A request nests at most {0} deep", DeepestNesting));
    if (json::IsArray(value)) {
        qsizetype count = 0;
        json::ForEachElement(value, [&](const Json& element) {
            if (++count > LongestList)
                throw Refusal(ServerError::INVALID_REQUEST, Format("A list holds at most {0} entries", LongestList));
            Walk(element, depth + 1, values);
        });
    } else if (json::IsObject(value)) {
        json::ForEachMember(value, [&](const QString&, const Json& member) { Walk(member, depth + 1, values); });
    }
}

} // namespace

void CheckShape(const Json& body)
{
    qsizetype values = 0;
    Walk(body, 0, values);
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
