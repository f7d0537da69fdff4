/*
 * Connects the tracking question to the platform's service and turns version texts into comparable
 * numbers. The stub looks the service up on each call and answers Authorized when there is none.
 * VersionConfig keeps its text as the source of truth and parses it through VersionParser when a
 * number is needed, so its comparisons and its hash can throw for a bad text.
 */
#include "helpcenter/TrackingConfig.h"

#include "engine/core/Services.h"
#include "platform/TrackingAuthorisation.h"

#include <QRegularExpression>

#include <stdexcept>

namespace BrennCenterTool {

namespace {

// Converts by number, so both enums must list their statuses in the same order; moving one entry
// would silently change what a status means.
AuthorizationStatus FromPlatform(TrackingAuthorisation::Status status)
{
    return AuthorizationStatus(int(status));
}

} // namespace

void TrackingUtilsStub::RequestTrackingPermission(AuthorizationEvent callback)
{
    if (TrackingAuthorisation* platform = Services::Find<TrackingAuthorisation>()) {
        platform->Request([callback](TrackingAuthorisation::Status status) {
            if (callback)
                callback(FromPlatform(status));
        });
        // Without this return the callback would also hear Authorized at once.
        return;
    }
    if (callback)
        callback(AuthorizationStatus::Authorized);
}

AuthorizationStatus TrackingUtilsStub::GetStatus()
{
    TrackingAuthorisation* platform = Services::Find<TrackingAuthorisation>();
    return platform ? FromPlatform(platform->GetStatus()) : AuthorizationStatus::Authorized;
}

VersionParser::VersionParser(const QString& version) : _parsedVersion(Parse(version)), _version(version) {}

QVersionNumber VersionParser::Parse(const QString& version)
{
    static const QRegularExpression plain(R"(^\d+(\.\d+){1,3}$)");
    static const QRegularExpression start(VersionRegexPattern);
    if (plain.match(version).hasMatch())
        return QVersionNumber::fromString(version);
    if (const auto match = start.match(version); match.hasMatch())
        return QVersionNumber::fromString(match.captured(0));
    throw std::invalid_argument(("\"" + version + "\" is not a version").toStdString());
}

namespace Config {

VersionConfig::VersionConfig(const QString& text) : version(text)
{
    // An unreadable text throws here already, while an empty one is accepted until GetVersion is
    // called.
    if (!version.isEmpty())
        GetVersion();
}

// A null version gives an empty text. A single number such as 14 gives "14", which Parse refuses.
VersionConfig::VersionConfig(const QVersionNumber& value) : VersionConfig(value.toString()) {}

QVersionNumber VersionConfig::GetVersion() const
{
    if (version.isEmpty())
        throw std::invalid_argument(
            ("[VersionConfig] - " + version + " is null or empty and can not be parsed!").toStdString());
    // The text is public and can change after a parse, so the stored result counts only while its
    // text is the same.
    if (!_versionParser || _parsedText != version) {
        _versionParser.emplace(version);
        _parsedText = version;
    }
    return _versionParser->GetVersion();
}

int VersionConfig::CompareTo(const VersionConfig& other) const
{
    // Numbers are compared one by one: 14.10 comes after 14.4, and 14.4 comes before 14.4.0.
    return QVersionNumber::compare(GetVersion(), other.GetVersion());
}

int VersionConfig::CompareTo(const QVersionNumber& other) const
{
    return QVersionNumber::compare(GetVersion(), other);
}

bool VersionConfig::Equals(const VersionConfig& other) const
{
    // Stricter than CompareTo: "14.4" and "14.4-beta" compare as 0 but are not equal. Differing
    // texts end the test before anything is parsed.
    return version == other.version && GetVersion() == other.GetVersion();
}

size_t VersionConfig::GetHashCode() const
{
    const size_t text = version.isNull() ? 0 : qHash(version) * 397;
    return text ^ qHash(GetVersion());
}

} // namespace Config

} // namespace BrennCenterTool
