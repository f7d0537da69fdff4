#pragma once

#include "platform/PushMessagingService.h"
#include "platform/wrappers/CollectedHandlers.h"

namespace ServiceWrappers {

/// The push-messaging service's token and message events, which can be listened to from the first frame on.
class PushMessagingWrapper {
public:
    PushMessagingWrapper() = delete;

    static CollectedHandlers<TokenReceivedEventArgs>& OnTokenReceived() { return onTokenReceived; }
    static CollectedHandlers<MessageReceivedEventArgs>& OnMessageReceived() { return onMessageReceived; }

    /// Straight to the service, available or not.
    static Promise<> SubscribeAsync(const QString& topic);
    static Promise<> UnsubscribeAsync(const QString& topic);
    /// The device's current registration token, empty while there is none.
    static QString Token();
    /// The desktop asks for no permission to receive messages.
    static void RequestPermission() {}

    static bool IsAvailable() { return _isAvailable; }
    static void SetIsAvailable(bool available) { _isAvailable = available; }

    /// Attaches the handlers collected so far.
    static void Init();
    static void ListenForInit();

private:
    static inline bool _isAvailable = false;
    static inline CollectedHandlers<MessageReceivedEventArgs> onMessageReceived;
    static inline CollectedHandlers<TokenReceivedEventArgs> onTokenReceived;
};

} // namespace ServiceWrappers
