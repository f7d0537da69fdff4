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

/// Whether the text holds a character that shows nothing of itself and is no space: controls, format characters
/// (zero-width spaces and joiners, soft hyphens, byte-order marks, tags; the joiner of emoji sequences excepted),
/// private and unassigned code points, and halves of a surrogate pair that stand alone.
bool HasHiddenCharacter(const QString& text);

/// Whether the text shows anything: a character that is no space, no mark that stands on another, no filler that
/// only takes room (such as U+3164 or U+2800) and not hidden.
bool ShowsSomething(const QString& text);

} // namespace Bounds
