#pragma once

/// Whether the device can reach the network at all. The desktop is online unless told otherwise, by the driver's
/// `offline on` or a test; every request and reachability check honours it.
namespace Network {

bool IsOffline();
void SetOffline(bool offline);

} // namespace Network
