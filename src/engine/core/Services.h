#pragma once

#include "engine/core/Faults.h"

#include <memory>

/// The implementation behind each interface: platform services, and what a library needs from above.
/// src/app provides them all before the first scene; a test provides the ones it needs.
namespace Services {

namespace detail {
template <class Interface>
inline std::shared_ptr<Interface> provided;
void AtReset(void (*forget)());
} // namespace detail

template <class Interface>
Interface& Provide(std::shared_ptr<std::type_identity_t<Interface>> implementation)
{
    detail::provided<Interface> = std::move(implementation);
    detail::AtReset([] { detail::provided<Interface> = nullptr; });
    return *detail::provided<Interface>;
}

/// Takes an implementation away again, when it is still the one provided.
template <class Interface>
void Withdraw(const Interface* implementation)
{
    if (detail::provided<Interface>.get() == implementation)
        detail::provided<Interface> = nullptr;
}

/// Null when none was provided.
template <class Interface>
Interface* Find()
{
    return detail::provided<Interface>.get();
}

template <class Interface>
Interface& Get()
{
    Require(Find<Interface>(), "Provide this service before anything uses it");
    return *Find<Interface>();
}

/// Drops them all, last provided first.
void Reset();

} // namespace Services
