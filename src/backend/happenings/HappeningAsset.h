#pragma once

#include "engine/core/Json.h"

namespace CorvaneApi::Happenings {

/// A named address a happening brings along, such as a picture of a campaign.
class HappeningAsset {
public:
    HappeningAsset() = default;
    HappeningAsset(QString name, QString url) : _name(std::move(name)), _url(std::move(url)) {}

    const QString& Name() const { return _name; }
    const QString& Url() const { return _url; }

    bool operator==(const HappeningAsset&) const = default;
    void Members(JsonMembers& member)
    {
        member("Name", _name);
        member("Url", _url);
    }

private:
    QString _name;
    QString _url;
};

} // namespace CorvaneApi::Happenings
