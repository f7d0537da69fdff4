/*
 * Keeps one process-wide flag, atomic so that threads may share it.
 */
#include "platform/Network.h"

#include <atomic>

namespace {

std::atomic<bool> offline = false;

} // namespace

bool Network::IsOffline()
{
    return offline;
}

void Network::SetOffline(bool isOffline)
{
    offline = isOffline;
}
