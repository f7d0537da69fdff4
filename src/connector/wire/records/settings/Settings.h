#pragma once

#include "connector/wire/records/PresentList.h"
#include "connector/wire/records/Response.h"

#include <QList>
#include <QString>

/// The server settings: named client properties, refresh times, the advertising configuration and banner campaigns.
struct Settings : Response {
    /// One client property; most values are JSON texts.
    struct SettingProperty {
        QString key;
        QString value;

        /// The value decoded; a default T when there is none. Throws JsonError for a value that is no T.
        template <class T>
        T GetValue() const
        {
            return value.isNull() ? T{} : FromJson<T>(value.toUtf8());
        }
        /// "true" or "false" in any case; false when there is no value. Throws JsonError for any other text.
        bool ToBool() const;

        void Members(JsonMembers& member)
        {
            member("key", key);
            member("value", value);
        }
    };

    /// A banner campaign with its key, name, showing frequency and JSON configuration.
    struct BannerCampaign {
        QString foreignKey;
        QString name;
        qint32 frequency = 0;
        QString config;

        void Members(JsonMembers& member)
        {
            member("foreignKey", foreignKey);
            member("name", name);
            member("frequency", frequency);
            member("config", config);
        }
    };

    QList<SettingProperty> properties;
    qint64 timestamp = 0;
    double mainRefreshTime = 0;
    double chatRefreshTime = 0;
    QString adConfig;
    QList<BannerCampaign> bannerCampaigns;
    /// Whether the answer carried each list: an answer without one leaves the stored list as it is.
    bool hasProperties = false;
    bool hasBannerCampaigns = false;

    /// The first property with that key, or null.
    const SettingProperty* GetProperty(const QString& key) const;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        PresentList(member, "properties", properties, hasProperties, JsonFlag::OneOrMany);
        member("timestamp", timestamp);
        member("mainRefreshTime", mainRefreshTime);
        member("chatRefreshTime", chatRefreshTime);
        member("adConfig", adConfig);
        PresentList(member, "bannerCampaigns", bannerCampaigns, hasBannerCampaigns, JsonFlag::OneOrMany);
    }
};
