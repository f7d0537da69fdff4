/*
 * Names the states of a happening; the numbers index the status texts in HappeningData::ToString.
 */
#pragma once

namespace CorvaneApi::Happenings {

enum class HappeningStatus { Undefined = 0, Scheduled = 1, Running = 2, Finished = 3 };

} // namespace CorvaneApi::Happenings
