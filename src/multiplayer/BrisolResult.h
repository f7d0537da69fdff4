/*
 * Carries either a value or an error through callbacks and enforces that the error is asked about
 * first. HasError sets a flag, and Result throws while that flag is unset, even when there is no
 * error. Select and ThrowExceptionIfError ask on the caller's behalf.
 */
#pragma once

#include "connector/wire/Error.h"
#include "engine/core/Faults.h"

#include <functional>
#include <memory>

/// A result or a connector error, as every callback of the multiplayer client receives it. Ask HasError before
/// reading Result.
template <class TR>
class BrisolResult {
public:
    static BrisolResult CreateWithResult(TR result) { return BrisolResult(std::move(result), nullptr); }
    // The error must not be null, since HasError goes by the pointer alone. The type is written
    // ::Error because the method Error hides the record's name inside this class.
    static BrisolResult CreateWithError(std::shared_ptr<const ::Error> error) { return BrisolResult({}, error); }
    static BrisolResult CreateWithError(const QString& text)
    {
        return BrisolResult({}, std::make_shared<::Error>(text));
    }

    /// The error's message, or null.
    QString Error() const { return _error ? _error->Message : QString(); }
    bool HasError() const
    {
        _checked = true;
        return _error != nullptr;
    }
    const TR& Result() const
    {
        if (!_checked)
            throw Exception("error not checked");
        if (_error)
            throw Exception("result has an error=" + _error->Message);
        return _result;
    }
    // An error passes through without select being called. The new result starts unchecked, so its
    // receiver has to ask HasError again.
    template <class T>
    BrisolResult<T> Select(const std::function<T(const TR&)>& select) const
    {
        if (HasError())
            return BrisolResult<T>::CreateWithError(_error);
        return BrisolResult<T>::CreateWithResult(select(Result()));
    }
    /// The error when it is a T, such as a ServerError.
    template <class T>
    const T* GetError() const
    {
        // Null when there is no error or it is of another type. The pointer belongs to the stored
        // error, and this call does not count as the check.
        return dynamic_cast<const T*>(_error.get());
    }
    std::shared_ptr<const ::Error> ErrorRecord() const { return _error; }
    const BrisolResult& ThrowExceptionIfError(const QString& mark) const
    {
        // The check also sets the flag, so Result can be chained directly onto the returned
        // reference.
        if (HasError())
            throw Exception("mark=" + mark + " failed with error " + _error->Message);
        return *this;
    }

private:
    BrisolResult(TR result, std::shared_ptr<const ::Error> error) : _result(std::move(result)), _error(std::move(error))
    {
    }

    TR _result{};
    std::shared_ptr<const ::Error> _error;
    // Mutable because callbacks receive the result as const, yet asking has to be recorded.
    mutable bool _checked = false;
};

template <class TR>
using BrisolCallback = std::function<void(const BrisolResult<TR>& result)>;
