#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

// The two payloads that every command, room and participant carries: bytes, and a JSON object read as a record.

/// A byte payload. Reading the bytes of an empty one is an error: test Empty first.
class IPayload {
public:
    virtual ~IPayload() = default;
    /// A copy of the bytes.
    virtual QByteArray GetByteArray() const = 0;
    virtual bool Empty() const = 0;
};

class IMutablePayload : public IPayload {
public:
    virtual void SetByteArray(const QByteArray& array) = 0;
};

/// How a payload record's member names are written.
enum class NameFormatting { None = 0, CamelCase = 1, SnakeCase = 2 };

/// A payload record may choose its member names with `static constexpr NameFormatting nameFormatting = ...;`;
/// without one it is written in camel case.
struct GenericPayloadAttribute {
    template <class T>
    static NameFormatting GetFormatting()
    {
        if constexpr (requires { T::nameFormatting; })
            return T::nameFormatting;
        else
            return NameFormatting::CamelCase;
    }
};

/// A dictionary payload: one JSON object, read as a record of any type. Map keys inside it are never re-cased.
class IGenericPayload {
public:
    virtual ~IGenericPayload() = default;

    /// The content as a T; the same object on every call until the content changes. Throws JsonError.
    template <class T>
    std::shared_ptr<T> GetPayload() const
    {
        return std::static_pointer_cast<T>(
            GetPayloadErased(typeid(T), GenericPayloadAttribute::GetFormatting<T>(),
                             [](const QByteArray& text, JsonFlags flags) -> std::shared_ptr<void> {
                                 return FromJson<std::shared_ptr<T>>(text, flags);
                             }));
    }
    /// Null when empty, without reading.
    template <class T>
    std::shared_ptr<T> GetPayloadOrNull() const
    {
        return Empty() ? nullptr : GetPayload<T>();
    }
    /// A new record read from the content, which no other reader shares. Null when empty.
    template <class T>
    std::shared_ptr<T> ReadPayloadCopy() const
    {
        if (Empty())
            return nullptr;
        return FromJson<std::shared_ptr<T>>(ReadableText(GenericPayloadAttribute::GetFormatting<T>()),
                                            ReadFlags(GenericPayloadAttribute::GetFormatting<T>()));
    }
    /// The object's members as JSON values, read anew on each call. The payload must not be empty.
    virtual OrderedMap<QString, JsonValue> GetPayloadDictionary() const = 0;
    virtual bool Empty() const = 0;

protected:
    using Reader = std::function<std::shared_ptr<void>(const QByteArray& text, JsonFlags flags)>;
    virtual std::shared_ptr<void> GetPayloadErased(std::type_index type, NameFormatting formatting,
                                                   const Reader& read) const = 0;
    /// The content in a form that the JSON reader, which matches names in any case, reads with that formatting.
    virtual QByteArray ReadableText(NameFormatting formatting) const = 0;
    static JsonFlags ReadFlags(NameFormatting formatting);
};

class IMutableGenericPayload : public IGenericPayload {
public:
    /// Writes the record with its class's name formatting.
    template <class T>
    void SetPayload(const T& payloadObject)
    {
        SetText(WriteText(ToJson(payloadObject, WriteFlags(GenericPayloadAttribute::GetFormatting<T>())),
                          GenericPayloadAttribute::GetFormatting<T>()));
    }

protected:
    virtual void SetText(const QByteArray& text) = 0;
    static JsonFlags WriteFlags(NameFormatting formatting);
    /// Re-cases the record's member names for snake case.
    static QByteArray WriteText(const QByteArray& json, NameFormatting formatting);
};
