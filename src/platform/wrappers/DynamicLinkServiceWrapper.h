#pragma once

#include "platform/DynamicLinkService.h"
#include "platform/wrappers/CollectedHandlers.h"

namespace ServiceWrappers {

/// The links that reach the game, which can be listened for from the first frame on.
class DynamicLinkServiceWrapper {
public:
    DynamicLinkServiceWrapper() = delete;

    static CollectedHandlers<ReceivedDynamicLinkEventArgs>& OnDynamicLinkReceived() { return onDynamicLinkReceived; }

    static bool IsAvailable() { return _isAvailable; }
    static void SetIsAvailable(bool available) { _isAvailable = available; }

    /// Attaches the handlers collected so far.
    static void Init();
    static void ListenForInit();

private:
    static inline bool _isAvailable = false;
    static inline CollectedHandlers<ReceivedDynamicLinkEventArgs> onDynamicLinkReceived;
};

} // namespace ServiceWrappers
