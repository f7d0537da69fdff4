#pragma once

#include "engine/core/Event.h"

class ServicesApp;

namespace ServiceWrappers {

/// Starts the outside services and says, once, when they may be used.
class ServicesAppWrapper {
public:
    ServicesAppWrapper() = delete;

    /// Raised once, when the services are available. A handler that subscribes later is called at once instead.
    class AvailableEvent {
    public:
        Subscription Subscribe(Owner owner, std::function<void()> handler);
        void Unsubscribe(Owner owner) { _onAvailable.Unsubscribe(owner); }
        void Unsubscribe(Subscription id) { _onAvailable.Unsubscribe(id); }

    private:
        friend class ServicesAppWrapper;
        Event<> _onAvailable;
    };

    /// Runs once the first scene has loaded: starts the services' check of their dependencies.
    static void Init();
    static AvailableEvent& OnAvailable();
    static bool IsAvailable() { return _isAvailable; }

private:
    static inline bool _isAvailable = false;
    static inline ServicesApp* _app = nullptr;
};

/// The hooks that run once the first scene has loaded: the services' start, and each wrapper waiting for it.
void RunLoadTimeHooks();

} // namespace ServiceWrappers
