#pragma once

#include <QString>

namespace CorvaneApi::Happenings {

/// The base kind of a happening.
enum class HappeningBaseType { GameEvent = 0, CrossPromotion = 1, Offering = 2, Message = 3 };

/// The server's text for each kind, matched exactly; any other text throws InvalidHappeningBaseTypeException.
HappeningBaseType HappeningBaseTypeFromText(const QString& text);

} // namespace CorvaneApi::Happenings
