/*
 * Keeps one forget callback per Provide call; Reset runs and pops them from the back.
 */
#include "engine/core/Services.h"

#include <vector>

namespace {

std::vector<void (*)()> forgetters;

} // namespace

void Services::detail::AtReset(void (*forget)())
{
    forgetters.push_back(forget);
}

void Services::Reset()
{
    for (; !forgetters.empty(); forgetters.pop_back())
        forgetters.back()();
}
