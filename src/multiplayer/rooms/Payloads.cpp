/*
 * Keeps a dictionary payload as JSON text and fits member names to each record's formatting.
 * Writing passes through WriteFlags and WriteText to SetText; reading passes through ReadableText
 * and ReadFlags to the reader. Camel case is a flag of the JSON writer, while snake case is made
 * here by renaming the top-level members of finished text.
 */
#include "multiplayer/rooms/ByteArrayPayload.h"
#include "multiplayer/rooms/DictionaryGenericPayload.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

namespace {

[[noreturn]] void UnknownFormatting(NameFormatting formatting)
{
    throw Exception(Format("NameFormatting {0} not found", int(formatting)));
}

// "RoundIndex" becomes "round_index". Every capital after the first character gets its own
// underscore, so "UserID" becomes "user_i_d".
QString SnakeCase(const QString& name)
{
    QString snake;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (name[at].isUpper() && at > 0)
            snake += '_';
        snake += name[at].toLower();
    }
    return snake;
}

/// Snake case touches only the record's own member names: maps and nested values keep their keys.
QByteArray RenameMembers(const QByteArray& json, const std::function<QString(const QString&)>& rename)
{
    const Json source = Json::parse(json.constData(), json.constData() + json.size());
    if (!source.is_object())
        return json;
    Json renamed = Json::object();
    for (const auto& [name, value] : source.items())
        renamed[rename(QString::fromStdString(name)).toStdString()] = value;
    return QByteArray::fromStdString(renamed.dump());
}

} // namespace

JsonFlags IGenericPayload::ReadFlags(NameFormatting formatting)
{
    switch (formatting) {
    case NameFormatting::None:
    case NameFormatting::CamelCase:
    case NameFormatting::SnakeCase:
        return {}; // names are matched in any case
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    UnknownFormatting(formatting);
}

JsonFlags IMutableGenericPayload::WriteFlags(NameFormatting formatting)
{
    switch (formatting) {
    case NameFormatting::None:
    case NameFormatting::SnakeCase:
        return {};
    case NameFormatting::CamelCase:
        return JsonFlag::CamelCase;
    }
    UnknownFormatting(formatting);
}

QByteArray IMutableGenericPayload::WriteText(const QByteArray& json, NameFormatting formatting)
{
    return formatting == NameFormatting::SnakeCase ? RenameMembers(json, SnakeCase) : json;
}

QByteArray ByteArrayPayload::GetByteArray() const
{
    Require(_array.has_value(), "Test Empty before reading the bytes of a payload");
    return Own(*_array);
}

DictionaryGenericPayload::DictionaryGenericPayload(const OrderedMap<QString, JsonValue>& map)
    : _dictionaryString(ToJson(map))
{
}

OrderedMap<QString, JsonValue> DictionaryGenericPayload::GetPayloadDictionary() const
{
    return FromJson<OrderedMap<QString, JsonValue>>(Text());
}

QByteArray DictionaryGenericPayload::Text() const
{
    Require(_dictionaryString.has_value(), "Test Empty before reading a dictionary payload");
    return *_dictionaryString;
}

std::shared_ptr<void> DictionaryGenericPayload::GetPayloadErased(std::type_index type, NameFormatting formatting,
                                                                 const Reader& read) const
{
    // The type alone is enough as key because a record type has one fixed formatting. If read
    // throws, nothing is cached and the next call tries again.
    if (const auto found = _lazyCache.find(type); found != _lazyCache.end())
        return found->second;
    std::shared_ptr<void> object = read(ReadableText(formatting), ReadFlags(formatting));
    _lazyCache.insert_or_assign(type, object);
    return object;
}

QByteArray DictionaryGenericPayload::ReadableText(NameFormatting formatting) const
{
    // Called only for its exception on an unknown formatting.
    ReadFlags(formatting);
    const QByteArray text = Text();
    if (formatting != NameFormatting::SnakeCase)
        return text;
    // Removing underscores is enough as names match in any case: "round_index" becomes
    // "roundindex", which matches RoundIndex.
    return RenameMembers(text, [](const QString& name) { return QString(name).remove('_'); });
}

void DictionaryGenericPayload::SetText(const QByteArray& text)
{
    _dictionaryString = text;
    // Records handed out earlier stay alive through their shared pointers but keep the old
    // content.
    _lazyCache.clear();
}
