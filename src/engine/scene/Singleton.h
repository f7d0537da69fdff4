#pragma once

#include "engine/scene/Node.h"

#include <mutex>

namespace detail {

/// The part of Singleton that does not depend on its class.
struct SingletonSlot {
    using Test = bool (*)(Node*);
    using Factory = Node* (*)();

    QPointer<Node> instance;
    bool applicationIsQuitting = false;
    /// Guards the find-or-create step; a manager made there may ask for itself again.
    std::recursive_mutex Lock;

    Node* FindOrCreate(const std::type_info& type, Test isOfType, Factory create);
    void Destroyed(const Node* node);
};

} // namespace detail

/// The base of a manager: a node of which there is one, reached through Instance() and kept across scene loads.
/// The first use finds it on the stage, or creates it from the template named after the class, or else bare.
/// Once it has been destroyed, which happens on quitting, Instance() gives null.
template <class T>
class Singleton : public Node {
public:
    static T* Instance()
    {
        if (!_slot.instance)
            _slot.FindOrCreate(
                typeid(T), [](Node* node) { return dynamic_cast<T*>(node) != nullptr; },
                []() -> Node* { return new T; });
        return Existing();
    }

    /// Null, rather than a new one, when there is none yet.
    static T* Existing() { return static_cast<T*>(_slot.instance.data()); }

protected:
    ~Singleton() override { _slot.Destroyed(this); }

private:
    static inline detail::SingletonSlot _slot;
};
