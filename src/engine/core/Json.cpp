/*
 * Parses JSON text within bounds, converts single values to and from Qt types, and carries record
 * members in either direction. JsonValue::Parse drives a BoundedBuilder, which receives the
 * parser's events and assembles the document in place. JsonMembers::Visit then looks names up in
 * such a document when it has a source, or fills a target object when it has none. Wrong types and
 * broken bounds surface as JsonError or a class derived from it, and each record passed on the way
 * out adds its member's name to the message.
 */
#include "engine/core/Json.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The message names the JSON type found and not the value, as in "Expected a list but found
// string".
[[noreturn]] void ThrowWrongType(const Json& value, const char* expected)
{
    throw JsonError(Format("Expected {0} but found {1}", expected, value.type_name()));
}

/// Builds the document as the parser reads it, within bounds, in time proportional to the text: an object's
/// members are appended, not looked up one by one among those before, and a large object finds a name given twice
/// through an index of its own.
class BoundedBuilder {
public:
    // Both arguments are kept by reference, so the root and the bounds must outlive the builder.
    BoundedBuilder(Json& root, const JsonBounds& bounds) : _root(root), _bounds(bounds) {}

    /// What was wrong, once parsing stopped early: a broken bound or the byte at which the text is malformed.
    QString bound;
    std::optional<size_t> malformedAt;

    // In this and the handlers below, returning false makes the parser stop at once.
    bool null() { return Add(Json()) != nullptr; }
    bool boolean(bool value) { return Add(Json(value)) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)) != nullptr; }
    bool string(Json::string_t& value) { return FitsText(value) && Add(Json(std::move(value))) != nullptr; }
    bool binary(Json::binary_t& value) { return Add(Json(std::move(value))) != nullptr; }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Picks the slot that the next value will fill. The cast to the underlying vector lets a
    // member be appended directly, because the ordered map's own insertion searches all earlier
    // names each time.
    bool key(Json::string_t& name)
    {
        if (!FitsText(name))
            return false;
        Frame& frame = _open.back();
        auto& members = static_cast<Json::object_t::Container&>(frame.container->get_ref<Json::object_t&>());
        // A repeated name reuses its slot and does not count against the member bound:
        // {"a":1,"b":2,"a":3} ends as a = 3, b = 2. Its value still counts towards the total of
        // values.
        if (Json* same = frame.Named(members, name)) {
            frame.slot = same;
            return true;
        }
        if (qsizetype(members.size()) >= _bounds.members)
            return Refuse(Format("An object holds at most {0} members", _bounds.members));
        members.emplace_back(std::move(name), Json());
        frame.Indexed(members, members.size() - 1);
        // Taken after the append, which may move the members to new storage. It stays valid
        // because nothing else is appended to this object before the value arrives.
        frame.slot = &members.back().second;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        malformedAt = position;
        return false;
    }

private:
    struct Frame {
        Json* container;
        /// Where an object's next value goes, once its name is read.
        Json* slot = nullptr;
        /// An object's members by the hash of their name, once it has more than a few.
        std::unique_ptr<std::unordered_multimap<size_t, size_t>> index;

        static constexpr size_t Few = 16;

        // Scans while there is no index. With one, it still compares the names, since different
        // names can share a hash.
        Json* Named(Json::object_t::Container& members, const std::string& name)
        {
            if (!index) {
                for (auto& [key, value] : members)
                    if (key == name)
                        return &value;
                return nullptr;
            }
            const auto [first, last] = index->equal_range(std::hash<std::string>()(name));
            for (auto at = first; at != last; ++at)
                if (members[at->second].first == name)
                    return &members[at->second].second;
            return nullptr;
        }
        // Must follow every append, or a later duplicate could go unnoticed. The index holds
        // positions and not pointers, because the vector moves its members as it grows.
        void Indexed(const Json::object_t::Container& members, size_t position)
        {
            // The 17th member creates the index: positions 0 to 15 are entered here, and position
            // 16 just below.
            if (!index && members.size() > Few) {
                index = std::make_unique<std::unordered_multimap<size_t, size_t>>();
                for (size_t earlier = 0; earlier < position; ++earlier)
                    index->emplace(std::hash<std::string>()(members[earlier].first), earlier);
            }
            if (index)
                index->emplace(std::hash<std::string>()(members[position].first), position);
        }
    };

    // Returns false so that a handler can pass the refusal straight to the parser. The text left
    // in `bound` is how Parse tells a refusal from malformed input.
    bool Refuse(const QString& why)
    {
        bound = why;
        return false;
    }

    bool FitsText(const std::string& text)
    {
        return qsizetype(text.size()) <= _bounds.longestText ||
               Refuse(Format("A text holds at most {0} bytes", _bounds.longestText));
    }

    /// Puts the value where the parser stands; null when a bound refuses it.
    Json* Add(Json&& value)
    {
        // Containers count when they open, so [1,[2]] holds four values: two lists and two
        // numbers.
        if (++_values > _bounds.values) {
            Refuse(Format("A text holds at most {0} values", _bounds.values));
            return nullptr;
        }
        // With nothing open, this is the document's outermost value.
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Frame& frame = _open.back();
        // Taking the slot leaves it null, so each name read receives one value.
        if (frame.container->is_object())
            return &(*std::exchange(frame.slot, nullptr) = std::move(value));
        auto& entries = frame.container->get_ref<Json::array_t&>();
        if (qsizetype(entries.size()) >= _bounds.entries) {
            Refuse(Format("A list holds at most {0} entries", _bounds.entries));
            return nullptr;
        }
        return &entries.emplace_back(std::move(value));
    }

    bool Open(Json&& container)
    {
        // Checked before the container is added. With a limit of 2, [[1]] passes and [[[1]]] is
        // refused at its third bracket.
        if (qsizetype(_open.size()) >= _bounds.deepest)
            return Refuse(Format("A text nests at most {0} deep", _bounds.deepest));
        Json* made = Add(std::move(container));
        if (!made)
            return false;
        // The frame must point at the stored container, not at the argument that was moved from.
        _open.push_back(Frame{made});
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    Json& _root;
    const JsonBounds& _bounds;
    // The containers being filled, outermost first. Only the last one grows, so the pointers that
    // the others hold into their parents' storage stay valid until they are closed.
    std::vector<Frame> _open;
    qsizetype _values = 0;
};

/// "RoundIndex" gives "roundIndex" and "URLPath" gives "urlPath".
std::string CamelCased(std::string name)
{
    const auto isUpper = [&](size_t index) { return std::isupper(uchar(name[index])) != 0; };
    // Lowers the leading run of capitals but spares one that starts a new word. In "URLPath" the P
    // is followed by a small letter, so the loop stops there. "ID" becomes "id", but "IDs" becomes
    // "iDs".
    for (size_t index = 0; index < name.size() && isUpper(index); ++index) {
        if (index > 0 && index + 1 < name.size() && !isUpper(index + 1))
            break;
        name[index] = char(std::tolower(name[index]));
    }
    return name;
}

} // namespace

void detail::ThrowUnreadable(const QString& text, const char* expected)
{
    // Quotes at most 40 characters, which keeps the message short. The text goes in as an
    // argument, so braces within it are not read as placeholders.
    throw JsonError(Format("\"{0}\" is not {1}", text.left(40), expected));
}

namespace json {

bool IsNull(const Json& value)
{
    return value.is_null();
}

bool IsArray(const Json& value)
{
    return value.is_array();
}

bool IsObject(const Json& value)
{
    return value.is_object();
}

bool IsText(const Json& value)
{
    return value.is_string();
}

bool IsNumber(const Json& value)
{
    return value.is_number();
}

bool IsBool(const Json& value)
{
    return value.is_boolean();
}

// Any number but 0 is true, and texts match in any case. Null reads as an empty text and therefore
// throws, as does the text "1".
bool AsBool(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    const QString text = AsText(value).toLower();
    if (text != "true" && text != "false")
        ThrowWrongType(value, "true or false");
    return text == "true";
}

qint64 AsInteger(const Json& value, qint64 lowest, qint64 highest)
{
    bool valid = true;
    qint64 number = 0;
    if (value.is_number_integer()) {
        number = value.get<qint64>();
        // An unsigned value above the signed maximum turns negative when read as qint64:
        // 9223372036854775808 becomes the lowest qint64. A negative result here therefore means
        // overflow.
        valid = !value.is_number_unsigned() || number >= 0;
    } else if (value.is_number_float()) {
        // The bound is 2 to the 63rd, checked before the cast because converting a larger double
        // is undefined. NaN fails the comparison too.
        valid = std::abs(value.get<double>()) < 0x1p63;
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        number = valid ? qint64(std::nearbyint(value.get<double>())) : 0;
    } else {
        // Texts must be whole decimal numbers, so "12" passes and "1.5" does not. Null and
        // booleans also end up here and fail.
        number = AsText(value).toLongLong(&valid);
    }
    if (!valid || number < lowest || number > highest)
        ThrowWrongType(value, "a whole number in range");
    return number;
}

double AsDouble(const Json& value)
{
    bool valid = value.is_number();
    // A value that is not a number goes through its text, so "1e3" reads as 1000, while null and
    // booleans are refused.
    const double number = valid ? value.get<double>() : AsText(value).toDouble(&valid);
    if (!valid)
        ThrowWrongType(value, "a number");
    return number;
}

QString AsText(const Json& value)
{
    // Null becomes a null QString, which SetText writes back as null.
    if (value.is_null())
        return {};
    if (value.is_structured())
        ThrowWrongType(value, "a plain value");
    // A string is taken directly because dump() would add quotes and escapes. Numbers and booleans
    // take their JSON spelling.
    return QString::fromStdString(value.is_string() ? value.get_ref<const std::string&>() : value.dump());
}

// An exact match wins at once; otherwise the last name differing only in case does. Asked for
// "Id", {"id":1,"ID":2} gives 2. The result points into `object` and is valid only as long as that
// member stays in place.
const Json* Find(const Json& object, std::string_view name)
{
    if (!object.is_object())
        ThrowWrongType(object, "an object");
    const Json* inAnotherCase = nullptr;
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
        if (key.size() != name.size())
            continue;
        if (key == name)
            return &member;
        if (qstrnicmp(key.data(), name.data(), name.size()) == 0)
            inAnotherCase = &member;
    }
    return inAnotherCase;
}

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit)
{
    if (!array.is_array())
        ThrowWrongType(array, "a list");
    for (const Json& element : array)
        visit(element);
}

void ForEachMember(const Json& object, const std::function<void(const QString&, const Json&)>& visit)
{
    if (!object.is_object())
        ThrowWrongType(object, "an object");
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>())
        visit(QString::fromStdString(key), member);
}

void SetNull(Json& target)
{
    target = nullptr;
}

void SetBool(Json& target, bool value)
{
    target = value;
}

void SetInteger(Json& target, qint64 value)
{
    target = value;
}

void SetFloat(Json& target, float value)
{
    target = ToText(value).toDouble(); // 0.1f is written as 0.1
}

void SetDouble(Json& target, double value)
{
    target = value;
}

void SetText(Json& target, const QString& value)
{
    // An empty text that is not null is written as "", so the two remain distinct.
    target = value.isNull() ? Json() : Json(value.toStdString());
}

void SetArray(Json& target)
{
    target = Json::array();
}

void SetObject(Json& target)
{
    target = Json::object();
}

Json& Append(Json& array)
{
    // The new element is null until the caller fills it. A null target becomes a list here.
    return array.emplace_back();
}

Json& Member(Json& object, const QString& name)
{
    // Adds a null member when the name is absent and returns the existing one otherwise. A null
    // target becomes an object.
    return object[name.toStdString()];
}

} // namespace json

JsonValue::JsonValue() : _value(std::make_unique<Json>()) {}

// Parentheses matter here: brace initialisation could wrap the value in a one-element list.
JsonValue::JsonValue(const Json& value) : _value(std::make_unique<Json>(value)) {}

// With copying and the destructor declared and no move, even std::move copies, so `_value` is
// never left null.
JsonValue::JsonValue(const JsonValue& other) : JsonValue(*other) {}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    *_value = *other;
    return *this;
}

// Defined here because destroying the pointer needs the complete Json type, which the header only
// forward-declares.
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(const QByteArray& utf8, const JsonBounds& bounds)
{
    JsonValue document;
    BoundedBuilder builder(*document, bounds);
    bool whole = false;
    try {
        // The whole input must be one document: anything but white space after it counts as
        // malformed.
        whole = Json::sax_parse(utf8.begin(), utf8.end(), &builder);
    } catch (const Json::exception&) {
    }
    if (whole)
        return document;
    // Checked first, because a refusal ends parsing without a call to parse_error. The half-built
    // document is dropped by the throw.
    if (!builder.bound.isEmpty())
        throw JsonBoundError(builder.bound);
    // Not the parser's own message: it quotes the text.
    if (builder.malformedAt)
        throw JsonError(Format("Malformed JSON at byte {0}", qint64(*builder.malformedAt)));
    throw JsonError("Malformed JSON");
}

QByteArray JsonValue::Dump(JsonFlags flags) const
{
    const int indent = flags.testFlag(JsonFlag::Indented) ? 2 : -1;
    return QByteArray::fromStdString(_value->dump(indent, ' ', false, Json::error_handler_t::replace));
}

bool JsonValue::operator==(const JsonValue& other) const
{
    // Objects compare member by member in order, so {"a":1,"b":2} differs from {"b":2,"a":1}.
    return *_value == *other;
}

void JsonValue::ReadJson(const Json& source, JsonFlags)
{
    *_value = source;
}

void JsonValue::WriteJson(Json& target, JsonFlags) const
{
    target = *_value;
}

void JsonMembers::Visit(std::string_view name, void* value, Reader read, Writer write, JsonFlags flags, bool isDefault)
{
    // The document's flags join the member's own and are passed on to whatever the member
    // contains.
    flags |= _flags;
    if (_source) {
        const Json* member = json::Find(*_source, name);
        if (!member || (member->is_null() && flags.testFlag(JsonFlag::IgnoreNull)))
            return;
        try {
            read(*member, value, flags);
        } catch (const JsonError& error) {
            // Each enclosing record puts its member's name in front, so a nested failure reads as
            // a path: "Outer: Inner: Expected a list but found string".
            throw JsonError(Format("{0}: {1}", std::string(name), error.Message()));
        }
        return;
    }

    if (isDefault && flags.testFlag(JsonFlag::OmitDefault))
        return;
    // Written to a local first, since only the result shows whether it is null. An omitted member
    // thus leaves no key behind.
    Json member;
    write(member, value, flags);
    if (member.is_null() && flags.testAnyFlags(JsonFlag::OmitNull | JsonFlag::OmitDefault))
        return;
    // Names that camel-case alike share one key and the later member replaces the earlier:
    // "URLPath" and "UrlPath" both give "urlPath".
    const std::string key(name);
    (*_target)[flags.testFlag(JsonFlag::CamelCase) ? CamelCased(key) : key] = std::move(member);
}
