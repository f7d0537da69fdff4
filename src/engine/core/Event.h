/*
 * Calls listeners that may change the event meanwhile. Raise walks a copy of the list whose
 * entries are shared with the original, and Remove marks an entry besides dropping it, so a
 * listener removed halfway through a raise is skipped. Subscriptions of either form end in Add,
 * which first sweeps out listeners whose owners are gone.
 */
#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Owner.h"

#include <functional>
#include <memory>
#include <vector>

// Ids count up from 1, so None matches no listener.
enum class Subscription : quint64 { None };

/// Calls its listeners in the order they subscribed. A listener ends with its owner, may ignore the arguments, and
/// may subscribe, unsubscribe or destroy the event while it is called. Main thread only.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // If a listener destroys the event, the raise under way still holds its copy; the marks set
    // here keep it from calling the rest.
    ~Event() { Clear(); }

    template <class Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    Subscription Subscribe(Owner owner, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, const Args&...>)
            return Add(owner, std::move(handler));
        else
            return Add(owner, [handler = std::move(handler)](const Args&...) mutable { handler(); });
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(T* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, T*, const Args&...>)
            return Add(owner, [owner, method](const Args&... arguments) { (owner->*method)(arguments...); });
        else
            return Add(owner, [owner, method](const Args&...) { (owner->*method)(); });
    }

    /// Listens to the next raise only.
    template <class... Handler>
    Subscription SubscribeOnce(Handler&&... ownerAndHandler)
    {
        const Subscription id = Subscribe(std::forward<Handler>(ownerAndHandler)...);
        // Add puts the new listener at the end, so the last one is the one just subscribed.
        _listeners.back()->once = true;
        return id;
    }

    /// Removes all of the owner's listeners.
    void Unsubscribe(Owner owner)
    {
        Remove([&](const Listener& listener) { return listener.owner == owner; });
    }
    void Unsubscribe(Subscription id)
    {
        Remove([&](const Listener& listener) { return listener.id == id; });
    }
    void Clear()
    {
        Remove([](const Listener&) { return true; });
    }

    bool HasListeners() const
    {
        for (const auto& listener : _listeners)
            if (listener->IsLive())
                return true;
        return false;
    }

    /// A listener's exception is a fault; the others are still called.
    void Raise(Args... arguments) const
    {
        // A listener subscribed during the raise is not in this copy and waits for the next one.
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (!listener->IsLive())
                continue;
            // Marked before the call, so that a raise from inside a one-time listener does not
            // call it again. Its entry stays in the list until the next Remove.
            listener->removed = listener->once;
            Guard([&] { listener->call(arguments...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        Subscription id;
        std::function<void(const Args&...)> call;
        bool once = false;
        bool removed = false;

        bool IsLive() const { return !removed && owner.IsAlive(); }
    };

    Subscription Add(Owner owner, std::function<void(const Args&...)> call)
    {
        Unsubscribe(Subscription::None); // sweeps out the dead
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, Subscription(++_lastId), std::move(call)}));
        return Subscription(_lastId);
    }

    void Remove(const std::function<bool(const Listener&)>& matches)
    {
        std::erase_if(_listeners, [&](const auto& listener) {
            // Dead listeners go whatever the condition says, which is how Add can sweep with one
            // that matches nothing.
            listener->removed = !listener->IsLive() || matches(*listener);
            return listener->removed;
        });
    }

    // Shared with the copies in Raise, so a listener that unsubscribes itself is not destroyed
    // during its own call.
    std::vector<std::shared_ptr<Listener>> _listeners;
    quint64 _lastId = 0;
};
