#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enums.h"
#include "engine/core/Faults.h"
#include "engine/core/OrderedMap.h"

#include <QByteArray>
#include <QFlags>
#include <QMap>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

// The one JSON mapping. A record lists its members once, and reading and writing both follow from that list:
//
//     struct Prize {
//         QString id;
//         QList<int> amounts;
//         void Members(JsonMembers& member) { member("Id", id); member("Amounts", amounts, JsonFlag::OneOrMany); }
//     };
//     const auto prize = FromJson<Prize>(ToJson(other));
//
// Members may be bools, numbers, enums, QString (a null one is null), QByteArray (Base64), DateTime, TimeSpan,
// JsonValue, records, and optionals, shared_ptrs, lists and maps of those. A derived record calls its base's Members;
// make Members virtual to write through a base pointer. A type with a form of its own has, in place of Members,
// `void ReadJson(const Json&, JsonFlags)` and `void WriteJson(Json&, JsonFlags) const`, or specialises JsonCodec.
//
// Reading skips unknown members, leaves absent ones alone, matches names in any case, replaces lists and maps, and
// takes numbers and bools from texts and enums by name or number. Anything else of the wrong type throws JsonError.

/// Include <nlohmann/json.hpp>, which is slow to compile, only in a .cpp that JsonValue and `json::` cannot serve.
using Json = nlohmann::ordered_json;

class JsonError : public Exception {
public:
    using Exception::Exception;
};

/// A text that breaks one of the bounds it was parsed with.
class JsonBoundError : public JsonError {
public:
    using JsonError::JsonError;
};

/// What a parsed text may hold. Each bound is refused at the first value past it, and parsing takes time in
/// proportion to what was read, whatever the text holds, so a text from outside costs no more than its length.
struct JsonBounds {
    /// Lists and objects open at once.
    int deepest = 64;
    /// Members of one object, and entries of one list.
    qsizetype members = std::numeric_limits<qsizetype>::max();
    qsizetype entries = std::numeric_limits<qsizetype>::max();
    /// Bytes of one text or member name.
    qsizetype longestText = std::numeric_limits<qsizetype>::max();
    /// Values in all, lists and objects among them.
    qsizetype values = std::numeric_limits<qsizetype>::max();
};

/// Given to ToJson or FromJson a flag holds for the whole document; given with a member, for that member and below.
enum class JsonFlag {
    OmitNull = 1,    ///< null members are not written
    OmitDefault = 2, ///< nor are members equal to their declared default, or with none declared to 0 or false
    IgnoreNull = 4,  ///< reading null leaves the member alone
    OneOrMany = 8,   ///< a list also reads from a lone element
    EnumName = 16,   ///< enums are written by name
    CamelCase = 32,  ///< member names (not map keys) are written with a small first letter
    Indented = 64,   ///< for people to read
};
using JsonFlags = QFlags<JsonFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(JsonFlags)

/// Looks into and builds JSON without the full header. Asking for the wrong type throws JsonError.
namespace json {

bool IsNull(const Json& value);
bool IsArray(const Json& value);
bool IsObject(const Json& value);
bool IsText(const Json& value);
bool IsNumber(const Json& value);
bool IsBool(const Json& value);

bool AsBool(const Json& value);
qint64 AsInteger(const Json& value, qint64 lowest = std::numeric_limits<qint64>::min(),
                 qint64 highest = std::numeric_limits<qint64>::max());
double AsDouble(const Json& value);
QString AsText(const Json& value);
/// Null when the object has no such member.
const Json* Find(const Json& object, std::string_view name);
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const QString&, const Json&)>& visit);

void SetNull(Json& target);
void SetBool(Json& target, bool value);
void SetInteger(Json& target, qint64 value);
void SetFloat(Json& target, float value);
void SetDouble(Json& target, double value);
void SetText(Json& target, const QString& value);
void SetArray(Json& target);
void SetObject(Json& target);
// These references last until the container next grows.
Json& Append(Json& array);
Json& Member(Json& object, const QString& name);

} // namespace json

/// Any JSON, held by value.
class JsonValue {
public:
    JsonValue();
    explicit JsonValue(const Json& value);
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    ~JsonValue();

    /// Throws JsonError for a text that is malformed, and JsonBoundError for one past `bounds` (by default, nested
    /// more than 64 deep). A byte-order mark is skipped. A member named twice keeps its first place and last value.
    static JsonValue Parse(const QByteArray& utf8, const JsonBounds& bounds = {});
    QByteArray Dump(JsonFlags flags = {}) const;

    Json& operator*() { return *_value; }
    const Json& operator*() const { return *_value; }
    bool operator==(const JsonValue& other) const;

    void ReadJson(const Json& source, JsonFlags);
    void WriteJson(Json& target, JsonFlags) const;

private:
    std::unique_ptr<Json> _value;
};

template <class T>
struct JsonCodec;

template <class T>
void ReadJson(const Json& source, T& value, JsonFlags flags = {})
{
    JsonCodec<T>::Read(source, value, flags);
}

template <class T>
void WriteJson(Json& target, const T& value, JsonFlags flags = {})
{
    JsonCodec<T>::Write(target, value, flags);
}

/// What a record's Members is given: it reads or writes each member that it is called with.
class JsonMembers {
public:
    JsonMembers(const Json* source, Json* target, JsonFlags flags) : _source(source), _target(target), _flags(flags) {}

    template <class T>
    void operator()(std::string_view name, T& value, JsonFlags flags = {})
    {
        bool isDefault = false;
        if constexpr (std::is_arithmetic_v<T> || Enum<T>)
            isDefault = value == T();
        Visit(name, &value, &ReadAs<T>, &WriteAs<T>, flags, isDefault);
    }

    /// A member whose declared default, for OmitDefault, is `fallback`.
    template <class T>
    void WithDefault(std::string_view name, T& value, const std::type_identity_t<T>& fallback, JsonFlags flags = {})
    {
        Visit(name, &value, &ReadAs<T>, &WriteAs<T>, flags, value == fallback);
    }

    bool IsReading() const { return _source != nullptr; }
    /// Makes `flags` hold for the members listed after this call.
    void Use(JsonFlags flags) { _flags |= flags; }

private:
    using Reader = void (*)(const Json&, void*, JsonFlags);
    using Writer = void (*)(Json&, const void*, JsonFlags);

    template <class T>
    static void ReadAs(const Json& source, void* value, JsonFlags flags)
    {
        ReadJson(source, *static_cast<T*>(value), flags);
    }
    template <class T>
    static void WriteAs(Json& target, const void* value, JsonFlags flags)
    {
        WriteJson(target, *static_cast<const T*>(value), flags);
    }
    void Visit(std::string_view name, void* value, Reader read, Writer write, JsonFlags flags, bool isDefault);

    const Json* _source;
    Json* _target;
    JsonFlags _flags;
};

#include "engine/core/JsonCodec.h"

/// Compact UTF-8, unless Indented.
template <class T>
QByteArray ToJson(const T& value, JsonFlags flags = {})
{
    JsonValue document;
    WriteJson(*document, value, flags);
    return document.Dump(flags);
}

template <class T>
T JsonAs(const Json& source, JsonFlags flags = {})
{
    T value{};
    ReadJson(source, value, flags);
    return value;
}

/// Throws JsonError.
template <class T>
T FromJson(const QByteArray& utf8, JsonFlags flags = {})
{
    return JsonAs<T>(*JsonValue::Parse(utf8), flags);
}

/// Nothing when the text is unreadable or null.
template <class T>
std::optional<T> TryFromJson(const QByteArray& utf8, JsonFlags flags = {})
{
    try {
        return FromJson<std::optional<T>>(utf8, flags);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
