#pragma once

#include "engine/core/Event.h"

#include <QMap>

#include <functional>

namespace ServiceWrappers {

/// An event of an outside service that can be listened to before the service is there. Until Attach, handlers are
/// collected here; Attach hands them to the service's event, and from then on handlers go straight to it.
template <class Arg>
class CollectedHandlers {
public:
    using Handler = std::function<void(const Arg&)>;

    Subscription Subscribe(Owner owner, Handler handler)
    {
        const Subscription id = Subscription(++_lastId);
        if (_target)
            _attached.insert(id, _target->Subscribe(owner, std::move(handler)));
        else
            _collected.push_back({owner, id, std::move(handler)});
        return id;
    }

    void Unsubscribe(Owner owner)
    {
        std::erase_if(_collected, [&](const Collected& each) { return each.owner == owner; });
        if (_target)
            _target->Unsubscribe(owner);
    }

    void Unsubscribe(Subscription id)
    {
        std::erase_if(_collected, [&](const Collected& each) { return each.id == id; });
        if (_target && _attached.contains(id))
            _target->Unsubscribe(_attached.take(id));
    }

    /// Whether a handler is waiting for the service.
    bool HasCollected() const
    {
        return std::any_of(_collected.begin(), _collected.end(),
                           [](const Collected& each) { return each.owner.IsAlive(); });
    }

    void Attach(Event<Arg>& target)
    {
        _target = &target;
        for (Collected& each : std::exchange(_collected, {}))
            if (each.owner.IsAlive())
                _attached.insert(each.id, target.Subscribe(each.owner, std::move(each.handler)));
    }

private:
    struct Collected {
        Owner owner;
        Subscription id;
        Handler handler;
    };

    std::vector<Collected> _collected;
    QMap<Subscription, Subscription> _attached;
    Event<Arg>* _target = nullptr;
    quint64 _lastId = 0;
};

} // namespace ServiceWrappers
