#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Owner.h"

#include <QList>

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

template <class T = void>
class Promise;

namespace detail {

struct PromiseState {
    bool settled = false;
    std::any value;
    std::exception_ptr error;
    std::vector<std::function<void(const PromiseState&)>> continuations;

    void Settle(std::any newValue, std::exception_ptr newError);
    void Continue(Owner owner, std::function<void(const PromiseState&)> continuation);
};

using PromisePtr = std::shared_ptr<PromiseState>;
using PromiseStep = std::function<void(const PromiseState& settled, const PromisePtr& next)>;

PromisePtr Chain(const PromisePtr& state, Owner owner, PromiseStep step);
void Forward(const PromisePtr& from, const PromisePtr& to);
void Observe(const std::exception_ptr& error, const std::function<void(const std::exception&)>& handler);

template <class T>
struct Promised {
    using Type = T;
};
template <class T>
struct Promised<Promise<T>> {
    using Type = T;
};

} // namespace detail

/// A result that comes later. Copies share it; a new promise is pending, and only its first settling counts.
/// Handlers run at once when it is already settled, and not at all once their owner is gone. Main thread only.
template <class T>
class Promise {
public:
    Promise() = default;

    template <class... Value>
    static Promise Resolved(Value&&... value)
    {
        Promise promise;
        promise.Resolve(std::forward<Value>(value)...);
        return promise;
    }

    template <class Error>
    static Promise Rejected(Error error)
    {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    void Resolve() const
        requires std::is_void_v<T>
    {
        Settle({}, nullptr);
    }
    template <class Value = T>
    void Resolve(Value&& value) const
    {
        Settle(std::make_any<T>(std::forward<Value>(value)), nullptr);
    }

    void Reject(std::exception_ptr error) const { Settle({}, std::move(error)); }
    /// To pass on the failure that Catch was given, use ForwardTo or std::current_exception(): both keep its type.
    template <std::derived_from<std::exception> Error>
        requires(!std::is_same_v<Error, std::exception>)
    void Reject(Error error) const
    {
        Settle({}, std::make_exception_ptr(std::move(error)));
    }

    bool IsPending() const { return !_state->settled; }
    bool IsResolved() const { return _state->settled && !_state->error; }
    bool IsRejected() const { return bool(_state->error); }

    /// The value of a resolved promise. A rejected one throws its failure.
    T Value() const
    {
        Require(_state->settled, "Wait for the promise before reading its value");
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return std::any_cast<T>(_state->value);
    }

    /// Runs `handler` on success, with the value if it takes one, and promises what it returns (a value, nothing or
    /// another promise). Throwing in it is a fault: to fail on purpose, return a rejected promise.
    template <class Handler>
    auto Then(Owner owner, Handler handler) const
    {
        using Result = decltype(Call(handler, *_state));
        using Next = typename detail::Promised<Result>::Type;
        return Promise<Next>(detail::Chain(_state, owner, [handler](const auto& settled, const auto& next) mutable {
            if (settled.error)
                next->Settle({}, settled.error);
            else if constexpr (std::is_void_v<Result>)
                Call(handler, settled), next->Settle({}, nullptr);
            else if constexpr (std::is_same_v<Result, Next>)
                next->Settle(Call(handler, settled), nullptr);
            else
                detail::Forward(Call(handler, settled)._state, next);
        }));
    }

    /// Runs `handler`, with the `const std::exception&` if it takes one, on failure. The failure is passed on.
    template <class Handler>
    Promise Catch(Owner owner, Handler handler) const
    {
        return Promise(detail::Chain(_state, owner, [handler](const auto& settled, const auto& next) mutable {
            if constexpr (std::is_invocable_v<Handler&, const std::exception&>)
                detail::Observe(settled.error, handler);
            else if (settled.error)
                handler();
            next->Settle(settled.value, settled.error);
        }));
    }

    /// Runs `handler` either way and passes the outcome on.
    Promise Finally(Owner owner, std::function<void()> handler) const
    {
        return Promise(detail::Chain(_state, owner, [handler](const auto& settled, const auto& next) {
            handler();
            next->Settle(settled.value, settled.error);
        }));
    }

    /// Settles `other` as this one settles.
    void ForwardTo(const Promise& other) const { detail::Forward(_state, other._state); }

private:
    template <class>
    friend class Promise;

    explicit Promise(detail::PromisePtr state) : _state(std::move(state)) {}

    void Settle(std::any value, std::exception_ptr error) const
    {
        const auto state = _state; // a handler may drop this promise
        state->Settle(std::move(value), std::move(error));
    }

    template <class Handler>
    static auto Call(Handler& handler, [[maybe_unused]] const detail::PromiseState& settled)
    {
        if constexpr (std::is_invocable_v<Handler&>)
            return handler();
        else
            return handler(*std::any_cast<T>(&settled.value));
    }

    detail::PromisePtr _state = std::make_shared<detail::PromiseState>();
};

/// Resolves when all have, and fails with the first failure. Read the values from the promises themselves.
template <class T>
Promise<> WhenAll(const QList<Promise<T>>& promises)
{
    const Promise<> all;
    const auto waiting = std::make_shared<qsizetype>(promises.size());
    if (promises.isEmpty())
        all.Resolve();
    for (const auto& promise : promises)
        promise.Catch(Owner::Process(), [all](const std::exception&) { all.Reject(std::current_exception()); })
            .Then(Owner::Process(), [all, waiting] {
                if (--*waiting == 0)
                    all.Resolve();
            });
    return all;
}
