#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <string_view>

/// What a request may hold, measured against what the game sends: each breach is refused with an "invalid request"
/// that names it, before any work is done for it.
namespace Bounds {

/// No list or object the game sends comes near this many entries, and no request nests deeper, holds a longer text
/// or more values.
constexpr qsizetype LongestList = 1000;
constexpr qsizetype MostMembers = 1000;
constexpr int DeepestNesting = 32;
constexpr qsizetype LongestText = 1 << 20;
constexpr qsizetype MostValues = 50000;

/// The request's body read within those bounds, refused at the first value past one: a body costs the time it takes
/// to read, whatever it holds. Throws JsonError for a text that is no JSON.
JsonValue Parse(const QByteArray& body);

/// A whole number held as a JSON number (not a text, not a fraction) in [lowest, highest]; `fallback` for an absent
/// or null value. `name` names it in the refusal.
qint64 Whole(const Json* value, std::string_view name, qint64 lowest, qint64 highest, qint64 fallback = 0);

/// Whether the text holds a character that reorders the text around it (U+202A to U+202E, U+2066 to U+2069, the
/// marks U+200E, U+200F and U+061C): a name or message that holds one shows as something else than it is.
bool HasDirectionControl(const QString& text);

} // namespace Bounds
