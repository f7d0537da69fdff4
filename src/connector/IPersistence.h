#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>

/// A small key/value store of records. Values are held by shared_ptr: a store with a memory copy hands out the
/// very object it keeps, so a caller that changes it changes the stored value.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// The value under `name`, or `def` when there is none or it cannot be read.
    template <class T>
    std::shared_ptr<T> Get(const QString& name, std::shared_ptr<T> def = nullptr)
    {
        std::shared_ptr<void> found = GetErased(name, typeid(T), [](const QByteArray& json) {
            auto value = std::make_shared<T>();
            ReadJson(*JsonValue::Parse(json), *value);
            return std::shared_ptr<void>(value);
        });
        return found ? std::static_pointer_cast<T>(found) : def;
    }
    /// The decrypted JSON text, or null.
    virtual QString GetRaw(const QString& name) = 0;
    /// Whether the value was stored; a failure is logged.
    template <class T>
    bool Put(const QString& name, std::shared_ptr<T> value)
    {
        return PutErased(name, Erase(std::move(value)), false);
    }
    template <class T>
    bool Put(const QString& name, const T& value)
    {
        return Put(name, std::make_shared<T>(value));
    }
    /// Keeps the value at once for this run, and on disk at the frame's end with what it holds then, so that
    /// values stored often are written once a frame. A failure on disk is only logged: a caller that must learn of
    /// one uses Put.
    template <class T>
    void PutSoon(const QString& name, std::shared_ptr<T> value)
    {
        PutErasedSoon(name, Erase(std::move(value)));
    }
    template <class T>
    void PutSoon(const QString& name, const T& value)
    {
        PutSoon(name, std::make_shared<T>(value));
    }
    /// Throws StoreError when the value could not be stored.
    template <class T>
    void PutWithException(const QString& name, std::shared_ptr<T> value)
    {
        PutErased(name, Erase(std::move(value)), true);
    }
    virtual bool Remove(const QString& name) = 0;
    virtual bool Contains(const QString& name) = 0;
    virtual QStringList Keys() = 0;

protected:
    using Reader = std::function<std::shared_ptr<void>(const QByteArray& json)>;
    struct Erased {
        std::shared_ptr<void> object;
        std::type_index type;
        std::function<QByteArray()> write;
    };

    /// Null when absent or unreadable; throws StoreError when the kept value is of another class.
    virtual std::shared_ptr<void> GetErased(const QString& name, std::type_index type, const Reader& read) = 0;
    virtual bool PutErased(const QString& name, const Erased& value, bool raise) = 0;
    /// A store without files of its own stores the value as Put does.
    virtual void PutErasedSoon(const QString& name, const Erased& value) { (void)PutErased(name, value, false); }

private:
    template <class T>
    static Erased Erase(std::shared_ptr<T> value)
    {
        return {value, typeid(T), [value] { return value ? ToJson(*value) : QByteArray("null"); }};
    }
};

class StoreError : public Exception {
public:
    using Exception::Exception;
};
