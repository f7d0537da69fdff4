#include "engine/core/Promise.h"

namespace detail {

void PromiseState::Settle(std::any newValue, std::exception_ptr newError)
{
    if (std::exchange(settled, true))
        return;
    value = std::move(newValue);
    error = std::move(newError);
    for (const auto& continuation : std::exchange(continuations, {}))
        continuation(*this);
}

void PromiseState::Continue(Owner owner, std::function<void(const PromiseState&)> continuation)
{
    auto whileOwned = [owner, continuation = std::move(continuation)](const PromiseState& state) {
        if (owner.IsAlive())
            continuation(state);
    };
    if (settled)
        whileOwned(*this);
    else
        continuations.push_back(std::move(whileOwned));
}

PromisePtr Chain(const PromisePtr& state, Owner owner, PromiseStep step)
{
    const PromisePtr kept = state;
    const auto next = std::make_shared<PromiseState>();
    kept->Continue(owner, [next, step = std::move(step)](const PromiseState& settled) {
        try {
            step(settled, next);
        } catch (...) {
            Faults::ReportCurrentException();
            next->Settle({}, std::current_exception());
        }
    });
    return next;
}

void Forward(const PromisePtr& from, const PromisePtr& to)
{
    from->Continue(Owner::Process(), [to](const PromiseState& settled) { to->Settle(settled.value, settled.error); });
}

void Observe(const std::exception_ptr& error, const std::function<void(const std::exception&)>& handler)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        handler(exception);
    }
}

} // namespace detail
