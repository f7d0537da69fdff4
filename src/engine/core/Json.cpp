#include "engine/core/Json.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr int DeepestNesting = 64;

[[noreturn]] void ThrowWrongType(const Json& value, const char* expected)
{
    throw JsonError(Format("Expected {0} but found {1}", expected, value.type_name()));
}

/// Copying and printing recurse, so depth is refused before anything is built.
void CheckNesting(const QByteArray& text)
{
    int depth = 0;
    bool inText = false;
    for (const char *at = text.begin(), *end = text.end(); at < end; ++at) {
        if (*at == '"')
            inText = !inText;
        else if (inText)
            at += *at == '\\';
        else if (*at == ']' || *at == '}')
            --depth;
        else if ((*at == '[' || *at == '{') && ++depth > DeepestNesting)
            throw JsonError("The JSON is nested too deeply");
    }
}

/// "RoundIndex" gives "roundIndex" and "URLPath" gives "urlPath".
std::string CamelCased(std::string name)
{
    const auto isUpper = [&](size_t index) { return std::isupper(uchar(name[index])) != 0; };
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
        valid = !value.is_number_unsigned() || number >= 0;
    } else if (value.is_number_float()) {
        valid = std::abs(value.get<double>()) < 0x1p63;
        number = valid ? qint64(std::nearbyint(value.get<double>())) : 0;
    } else {
        number = AsText(value).toLongLong(&valid);
    }
    if (!valid || number < lowest || number > highest)
        ThrowWrongType(value, "a whole number in range");
    return number;
}

double AsDouble(const Json& value)
{
    bool valid = value.is_number();
    const double number = valid ? value.get<double>() : AsText(value).toDouble(&valid);
    if (!valid)
        ThrowWrongType(value, "a number");
    return number;
}

QString AsText(const Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_structured())
        ThrowWrongType(value, "a plain value");
    return QString::fromStdString(value.is_string() ? value.get_ref<const std::string&>() : value.dump());
}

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
    return array.emplace_back();
}

Json& Member(Json& object, const QString& name)
{
    return object[name.toStdString()];
}

} // namespace json

JsonValue::JsonValue() : _value(std::make_unique<Json>()) {}

JsonValue::JsonValue(const Json& value) : _value(std::make_unique<Json>(value)) {}

JsonValue::JsonValue(const JsonValue& other) : JsonValue(*other) {}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    *_value = *other;
    return *this;
}

JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(const QByteArray& utf8)
{
    CheckNesting(utf8);
    JsonValue document;
    try {
        *document = Json::parse(utf8.begin(), utf8.end());
    } catch (const Json::parse_error& error) {
        throw JsonError(Format("Malformed JSON at byte {0}", error.byte)); // not what(): it quotes the text
    } catch (const Json::exception&) {
        throw JsonError("Malformed JSON");
    }
    return document;
}

QByteArray JsonValue::Dump(JsonFlags flags) const
{
    const int indent = flags.testFlag(JsonFlag::Indented) ? 2 : -1;
    return QByteArray::fromStdString(_value->dump(indent, ' ', false, Json::error_handler_t::replace));
}

bool JsonValue::operator==(const JsonValue& other) const
{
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
    flags |= _flags;
    if (_source) {
        const Json* member = json::Find(*_source, name);
        if (!member || (member->is_null() && flags.testFlag(JsonFlag::IgnoreNull)))
            return;
        try {
            read(*member, value, flags);
        } catch (const JsonError& error) {
            throw JsonError(Format("{0}: {1}", std::string(name), error.Message()));
        }
        return;
    }

    if (isDefault && flags.testFlag(JsonFlag::OmitDefault))
        return;
    Json member;
    write(member, value, flags);
    if (member.is_null() && flags.testAnyFlags(JsonFlag::OmitNull | JsonFlag::OmitDefault))
        return;
    const std::string key(name);
    (*_target)[flags.testFlag(JsonFlag::CamelCase) ? CamelCased(key) : key] = std::move(member);
}
