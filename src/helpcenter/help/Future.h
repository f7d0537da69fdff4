/*
 * Holds an answer that arrives later and tells its listeners on the main thread. The state goes
 * from Pending to Success or Error, either directly through Assign or Fail, or by way of
 * Processing when a worker thread computes the answer. Callbacks given before the end wait in two
 * lists, of which Flush runs the one that fits the outcome; later ones go straight to the
 * dispatcher. The future must be owned by a shared_ptr, since settling it calls shared_from_this.
 */
#pragma once

#include "engine/core/Faults.h"
#include "helpcenter/help/Dispatcher.h"

#include <QList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace BrennCenterTool {

// Assign, Fail and Process accept Pending only, so Processing reserves the answer for the worker
// that is computing it.
enum class FutureState { Pending = 0, Processing = 1, Success = 2, Error = 3 };

template <class T>
class IFuture;

/// Identified by its id, so that the same callback given twice is kept once.
template <class T>
struct FutureCallback {
    using Function = std::function<void(IFuture<T>&)>;
    FutureCallback(const void* id, Function function) : Id(id), Call(std::move(function)) {}
    // Only compared, never dereferenced. Two callbacks with a null id count as the same one.
    const void* Id;
    Function Call;
};

/// One answer that comes later: a value or an error, once.
template <class T>
class IFuture {
public:
    virtual ~IFuture() = default;
    virtual FutureState State() const = 0;
    virtual const T& Value() const = 0;
    virtual const Exception& Error() const = 0;
    virtual IFuture& OnSuccess(FutureCallback<T> callback) = 0;
    virtual IFuture& OnError(FutureCallback<T> callback) = 0;
    virtual IFuture& OnComplete(FutureCallback<T> callback) = 0;
};

/// Its callbacks run on the main thread: at once there, through the dispatcher from any other thread.
template <class T>
class Future : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
public:
    FutureState State() const override { return _state.load(); }

    const T& Value() const override
    {
        if (State() != FutureState::Success)
            throw std::logic_error("value is not available unless state is Success.");
        // A reference into the future itself, so it must not be used after the future is gone.
        return *_value;
    }

    const Exception& Error() const override
    {
        if (State() != FutureState::Error)
            throw std::logic_error("error is not available unless state is Error.");
        return *_error;
    }

    IFuture<T>& OnSuccess(FutureCallback<T> callback) override
    {
        // After an Error the callback is dropped, as no success can follow. Once settled there is
        // no check of ids: the same callback given twice then runs twice.
        const FutureState state = State();
        if (state == FutureState::Success)
            RunOnMainThread(std::move(callback));
        else if (state == FutureState::Pending || state == FutureState::Processing)
            AddOnce(_successCallbacks, std::move(callback));
        return *this;
    }

    IFuture<T>& OnError(FutureCallback<T> callback) override
    {
        const FutureState state = State();
        if (state == FutureState::Error)
            RunOnMainThread(std::move(callback));
        else if (state == FutureState::Pending || state == FutureState::Processing)
            AddOnce(_errorCallbacks, std::move(callback));
        return *this;
    }

    IFuture<T>& OnComplete(FutureCallback<T> callback) override
    {
        const FutureState state = State();
        if (state == FutureState::Success || state == FutureState::Error) {
            RunOnMainThread(std::move(callback));
        } else {
            // Kept in both lists, but only one of them is ever flushed, so it runs once. Ids are
            // checked per list: if OnSuccess already holds this id, that earlier function stays
            // for success and this one is added for errors only.
            AddOnce(_successCallbacks, callback);
            AddOnce(_errorCallbacks, std::move(callback));
        }
        return *this;
    }

    void Assign(T value)
    {
        if (State() != FutureState::Pending)
            throw std::logic_error("Cannot assign a value to a future that isn't in the Pending state.");
        AssignUnchecked(std::move(value));
    }

    void Fail(const Exception& error)
    {
        if (State() != FutureState::Pending)
            throw std::logic_error("Cannot fail future that isn't in the Pending state.");
        FailUnchecked(error);
    }

    /// Runs the work on a worker thread and answers with what it gives or throws.
    void Process(std::function<T()> work)
    {
        if (State() != FutureState::Pending)
            throw std::logic_error("Cannot process a future that isn't in the Pending state.");
        // Set before the thread starts, so that a further Assign, Fail or Process throws even
        // while the work is still waiting to run.
        _state.store(FutureState::Processing);
        // The detached thread holds this pointer, which keeps the future alive when the caller
        // lets go of it before the work is done.
        auto self = this->shared_from_this();
        std::thread([self, work = std::move(work)] {
            try {
                // The checked Assign would throw here, because the state is Processing and no
                // longer Pending.
                self->AssignUnchecked(work());
            } catch (const Exception& error) {
                self->FailUnchecked(error);
            } catch (const std::exception& error) {
                // Other standard exceptions are wrapped, so listeners get one error type. Work
                // that throws anything else would end the process, as nothing catches it on this
                // thread.
                self->FailUnchecked(Exception(QString::fromUtf8(error.what())));
            }
        }).detach();
    }

private:
    void AssignUnchecked(T value)
    {
        _value = std::move(value);
        _error.reset();
        // Stored after the value and before the flush: whoever reads Success finds the value in
        // place, and the callbacks can call Value() without a throw.
        _state.store(FutureState::Success);
        Flush(_successCallbacks);
    }

    void FailUnchecked(const Exception& error)
    {
        _value.reset();
        _error = error;
        _state.store(FutureState::Error);
        Flush(_errorCallbacks);
    }

    void Flush(const QList<FutureCallback<T>>& list)
    {
        auto self = this->shared_from_this();
        // Takes a copy of the list, so the loop is not disturbed when the members change. Clearing
        // both lists afterwards frees what the callbacks captured, including any pointer back to
        // this future.
        Dispatcher::InvokeAsync([self, list] {
            for (const FutureCallback<T>& callback : list)
                callback.Call(*self);
            self->_successCallbacks.clear();
            self->_errorCallbacks.clear();
        });
    }

    void RunOnMainThread(FutureCallback<T> callback)
    {
        auto self = this->shared_from_this();
        Dispatcher::InvokeAsync([self, callback = std::move(callback)] { callback.Call(*self); });
    }

    static void AddOnce(QList<FutureCallback<T>>& list, FutureCallback<T> callback)
    {
        for (const FutureCallback<T>& kept : list)
            if (kept.Id == callback.Id)
                return;
        list.append(std::move(callback));
    }

    std::atomic<FutureState> _state{FutureState::Pending};
    std::optional<T> _value;
    std::optional<Exception> _error;
    QList<FutureCallback<T>> _successCallbacks, _errorCallbacks;
};

} // namespace BrennCenterTool
