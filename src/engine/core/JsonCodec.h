#pragma once

// How each kind of member is read and written. Included by Json.h.

namespace detail {

template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonList = requires(T list, typename T::value_type element) { list.push_back(element); };
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonShared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

[[noreturn]] void ThrowUnreadable(const QString& text, const char* expected);

template <class T>
T ValueOrThrow(const std::optional<T>& parsed, const QString& text, const char* expected)
{
    if (!parsed)
        ThrowUnreadable(text, expected);
    return *parsed;
}

template <class Key>
Key ParseKey(const QString& text)
{
    JsonValue key;
    json::SetText(*key, text);
    Key value{};
    ReadJson(*key, value);
    return value;
}

template <class Key>
QString KeyText(const Key& key)
{
    if constexpr (Enum<Key>)
        return ::EnumName(key);
    else if constexpr (std::integral<Key>)
        return QString::number(key);
    else
        return key;
}

} // namespace detail

template <class T>
struct JsonCodec {
    static void Read(const Json& source, T& value, JsonFlags flags)
    {
        if constexpr (requires { value.ReadJson(source, flags); }) {
            value.ReadJson(source, flags);
        } else if constexpr (std::same_as<T, bool>) {
            value = json::AsBool(source);
        } else if constexpr (std::integral<T>) {
            constexpr auto highest =
                std::min<quint64>(std::numeric_limits<T>::max(), std::numeric_limits<qint64>::max());
            value = T(json::AsInteger(source, std::numeric_limits<T>::min(), highest));
        } else if constexpr (std::floating_point<T>) {
            value = T(json::AsDouble(source));
        } else if constexpr (Enum<T>) {
            const QString text = json::AsText(source);
            value = detail::ValueOrThrow(ParseEnum<T>(text), text, "a known name");
        } else if constexpr (std::same_as<T, QString>) {
            value = json::AsText(source);
        } else if constexpr (std::same_as<T, QChar>) {
            const QString text = json::AsText(source);
            value = text.isEmpty() ? QChar() : text[0];
        } else if constexpr (std::same_as<T, QByteArray>) {
            const QString text = json::AsText(source);
            const auto decoded =
                QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                detail::ThrowUnreadable(text, "Base64");
            value = text.isNull() ? QByteArray() : text.isEmpty() ? QByteArray("") : *decoded;
        } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
            const QString text = json::AsText(source);
            value = detail::ValueOrThrow(T::Parse(text), text, "a time");
        } else if constexpr (detail::JsonOptional<T>) {
            value.reset();
            if (!json::IsNull(source))
                ReadJson(source, value.emplace(), flags);
        } else if constexpr (detail::JsonShared<T>) {
            value = json::IsNull(source) ? nullptr : std::make_shared<typename T::element_type>();
            if (value)
                ReadJson(source, *value, flags);
        } else if constexpr (requires(JsonMembers& members) { value.Members(members); }) {
            if (json::IsNull(source))
                return;
            if (!json::IsObject(source))
                throw JsonError("Expected an object");
            JsonMembers members(&source, nullptr, flags);
            value.Members(members);
        } else if constexpr (detail::JsonMap<T> && requires { value.assign(std::vector<typename T::Entry>()); }) {
            // A map that finds keys one by one takes them all at once: each looked up would cost what all before it
            // did.
            std::vector<typename T::Entry> entries;
            if (!json::IsNull(source))
                json::ForEachMember(source, [&](const QString& key, const Json& member) {
                    ReadJson(
                        member,
                        entries.emplace_back(detail::ParseKey<typename T::key_type>(key), typename T::mapped_type())
                            .second,
                        flags);
                });
            value.assign(std::move(entries));
        } else if constexpr (detail::JsonMap<T>) {
            value.clear();
            if (!json::IsNull(source))
                json::ForEachMember(source, [&](const QString& key, const Json& member) {
                    ReadJson(member, value[detail::ParseKey<typename T::key_type>(key)], flags);
                });
        } else {
            static_assert(detail::JsonList<T>, "Give this record a Members function");
            value.clear();
            const auto append = [&](const Json& element) {
                typename T::value_type item{};
                ReadJson(element, item, flags);
                value.push_back(std::move(item));
            };
            if (json::IsNull(source))
                return;
            if (flags.testFlag(JsonFlag::OneOrMany) && !json::IsArray(source))
                append(source);
            else
                json::ForEachElement(source, append);
        }
    }

    static void Write(Json& target, const T& value, JsonFlags flags)
    {
        if constexpr (requires { value.WriteJson(target, flags); }) {
            value.WriteJson(target, flags);
        } else if constexpr (std::same_as<T, bool>) {
            json::SetBool(target, value);
        } else if constexpr (std::integral<T>) {
            json::SetInteger(target, qint64(value));
        } else if constexpr (std::same_as<T, float>) {
            json::SetFloat(target, value);
        } else if constexpr (std::same_as<T, double>) {
            json::SetDouble(target, value);
        } else if constexpr (Enum<T>) {
            if (flags.testFlag(JsonFlag::EnumName))
                json::SetText(target, EnumName(value));
            else
                json::SetInteger(target, qint64(value));
        } else if constexpr (std::same_as<T, QString> || std::same_as<T, QChar>) {
            json::SetText(target, value);
        } else if constexpr (std::same_as<T, QByteArray>) {
            json::SetText(target, value.isNull() ? QString() : QString("") + QLatin1String(value.toBase64()));
        } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
            json::SetText(target, value.ToString());
        } else if constexpr (detail::JsonOptional<T> || detail::JsonShared<T>) {
            if (value)
                WriteJson(target, *value, flags);
            else
                json::SetNull(target);
        } else if constexpr (requires(T& record, JsonMembers& members) { record.Members(members); }) {
            json::SetObject(target);
            JsonMembers members(nullptr, &target, flags);
            const_cast<T&>(value).Members(members); // writing changes nothing
        } else if constexpr (detail::JsonMap<T>) {
            json::SetObject(target);
            for (auto entry = value.begin(); entry != value.end(); ++entry) {
                if constexpr (requires { entry.key(); })
                    WriteJson(json::Member(target, detail::KeyText(entry.key())), entry.value(), flags);
                else
                    WriteJson(json::Member(target, detail::KeyText(entry->first)), entry->second, flags);
            }
        } else {
            json::SetArray(target);
            for (const typename T::value_type& element : value)
                WriteJson(json::Append(target), element, flags);
        }
    }
};
