#pragma once

#include "backend/PersistedData.h"
#include "backend/Utils.h"
#include "connector/wire/records/settings/Settings.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>
#include <type_traits>

/// One client property: its key and its value as JSON text.
struct SettingsPropertyData {
    QString _key;
    QString _value;

    /// Throws JsonError for a value that is no T.
    template <class T>
    T GetValue() const
    {
        return FromJson<T>(_value.toUtf8());
    }

    void Members(JsonMembers& member)
    {
        member("_key", _key);
        member("_value", _value);
    }
};

struct BannerCampaignData {
    QString _foreignKey;
    QString _name;
    qint32 _frequency = 0;
    QString _config;

    void Members(JsonMembers& member)
    {
        member("_foreignKey", _foreignKey);
        member("_name", _name);
        member("_frequency", _frequency);
        member("_config", _config);
    }
};

/// The server's last settings answer, as the device keeps it.
struct SettingsData {
    QList<SettingsPropertyData> _properties;
    qint64 _timestamp = 0;
    double _mainRefreshTime = 0;
    double _chatRefreshTime = 0;
    QString _adConfig;
    QList<BannerCampaignData> _bannerCampaigns;

    /// The first property with exactly that key, or null.
    const SettingsPropertyData* GetSetting(const QString& key) const
    {
        for (const SettingsPropertyData& property : _properties)
            if (property._key == key)
                return &property;
        return nullptr;
    }
    QList<QString> PropertyKeys() const
    {
        QList<QString> keys;
        for (const SettingsPropertyData& property : _properties)
            keys.append(property._key);
        return keys;
    }
    bool HasProperties() const { return !_properties.isEmpty(); }
    qint64 Timestamp() const { return _timestamp; }

    /// Takes the answer's times and ad configuration, and each property or campaign list that it carries whole.
    void Set(const Settings& answer)
    {
        _timestamp = answer.timestamp;
        _mainRefreshTime = answer.mainRefreshTime;
        _chatRefreshTime = answer.chatRefreshTime;
        _adConfig = answer.adConfig;
        // A list that the answer leaves out stays as stored; one it carries, even empty, replaces it.
        if (answer.hasProperties) {
            _properties.clear();
            for (const Settings::SettingProperty& property : answer.properties)
                _properties.append({property.key, property.value});
        }
        if (answer.hasBannerCampaigns) {
            _bannerCampaigns.clear();
            for (const Settings::BannerCampaign& campaign : answer.bannerCampaigns)
                _bannerCampaigns.append({campaign.foreignKey, campaign.name, campaign.frequency, campaign.config});
        }
    }

    void Members(JsonMembers& member)
    {
        member("_properties", _properties);
        member("_timestamp", _timestamp);
        member("_mainRefreshTime", _mainRefreshTime);
        member("_chatRefreshTime", _chatRefreshTime);
        member("_adConfig", _adConfig);
        member("_bannerCampaigns", _bannerCampaigns);
    }
};

namespace detail {
/// Whether a served value counts as none, so that the reader's default stands in for it: false, a zero, or an
/// empty optional or pointer. A record or list that the server sent is its value, even when it equals a fresh one:
/// an empty list or a record of zeros is what the server asked for.
template <class T>
bool IsDefaultValue(const T& value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return value == T{};
    else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else
        return false;
}
} // namespace detail

/// The stored settings, which hand out single client properties decoded as the reader asks.
class SettingsPersistedData : public CorvanePersistedData<SettingsData> {
public:
    static inline const QString Tag = "SettingsPersistedData";

    explicit SettingsPersistedData(QString fileName = "SettingsData") : CorvanePersistedData(std::move(fileName)) {}

    /// The default of T when nothing is stored, the key is missing or the value does not decode (which is logged).
    template <class T>
    T GetClientProperty(const QString& key)
    {
        const auto data = Get();
        const SettingsPropertyData* property = data ? data->GetSetting(key) : nullptr;
        if (!property)
            return T{};
        try {
            return property->GetValue<T>();
        } catch (const std::exception& failure) {
            CorvaneApi::Utils::LogError(Tag, "Cannot read the client property " + key + ": " +
                                                 QString::fromUtf8(failure.what()));
            return T{};
        }
    }
    /// `def` when the property is missing, unreadable (logged) or null, and for a stored false or zero.
    template <class T>
    T GetClientProperty(const QString& key, const std::type_identity_t<T>& def)
    {
        auto value = GetClientProperty<std::optional<T>>(key);
        return !value || detail::IsDefaultValue(*value) ? def : std::move(*value);
    }
    /// A property as JSON, or null as GetClientProperty gives it. A value is parsed once for as long as its text
    /// stays the same: the events read their large list again on every visit home. One that does not decode is read,
    /// and its fault logged, every time.
    std::optional<JsonValue> ClientPropertyJson(const QString& key)
    {
        const auto value = SharedClientPropertyJson(key);
        return value ? std::optional<JsonValue>(*value) : std::nullopt;
    }
    /// The same without a copy: the same one for as long as the text stays the same, so that a reader may keep what
    /// it made of it.
    std::shared_ptr<const JsonValue> SharedClientPropertyJson(const QString& key)
    {
        const QString text = TryGetClientPropertyRaw(key);
        if (const auto read = _parsed.constFind(key); read != _parsed.cend() && read->first == text)
            return read->second;
        auto value = GetClientProperty<std::optional<JsonValue>>(key);
        if (!value)
            return nullptr;
        auto shared = std::make_shared<const JsonValue>(std::move(*value));
        _parsed.insert(key, {text, shared});
        return shared;
    }
    /// Whether ClientPropertyJson holds the key's value parsed from its text as it is now.
    bool IsParsed(const QString& key)
    {
        const auto read = _parsed.constFind(key);
        return read != _parsed.cend() && read->first == TryGetClientPropertyRaw(key);
    }
    bool HasClientProperty(const QString& key)
    {
        const auto data = Get();
        return data && data->GetSetting(key);
    }
    /// The value text, or null.
    QString TryGetClientPropertyRaw(const QString& key)
    {
        const auto data = Get();
        const SettingsPropertyData* property = data ? data->GetSetting(key) : nullptr;
        return property ? property->_value : QString();
    }
    QList<QString> PropertyKeys() { return GetOrCreateNew()->PropertyKeys(); }
    bool HasProperties() { return GetOrCreateNew()->HasProperties(); }

    void Set(const Settings& answer)
    {
        auto data = GetOrCreateNew();
        data->Set(answer);
        CorvanePersistedData::Set(data);
    }
    using CorvanePersistedData::Set;

private:
    QHash<QString, std::pair<QString, std::shared_ptr<const JsonValue>>> _parsed;
};

/// One client property bound to its key, decoded once and kept.
template <class T>
class Setting {
public:
    Setting(QString key, std::shared_ptr<SettingsPersistedData> settingsData)
        : _key(std::move(key)), _settingsData(std::move(settingsData))
    {
    }

    /// Kept until the setting is loaded again, also when newer settings arrive.
    std::optional<T> Get()
    {
        if (!_setting && _settingsData && _settingsData->HasClientProperty(_key))
            _setting = _settingsData->GetClientProperty<T>(_key);
        return _setting;
    }
    T Get(const T& def) { return Get().value_or(def); }
    void OnEnable() { _setting.reset(); }

private:
    QString _key;
    std::shared_ptr<SettingsPersistedData> _settingsData;
    std::optional<T> _setting;
};
