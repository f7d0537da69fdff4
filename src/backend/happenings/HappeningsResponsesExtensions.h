#pragma once

#include "backend/happenings/HappeningData.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"

#include <memory>

namespace CorvaneApi::Happenings::HappeningsResponsesExtensions {

/// The happenings of an answer, in the server's order; none for a missing answer. Throws
/// InvalidHappeningBaseTypeException for an unknown kind.
QList<HappeningData> ToHappeningsList(const std::shared_ptr<HappeningsResponses>& response);

} // namespace CorvaneApi::Happenings::HappeningsResponsesExtensions
