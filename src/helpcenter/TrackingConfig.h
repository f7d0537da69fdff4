/*
 * Describes how tracking consent is asked and what the platform can answer. IdfaOptInConfig is the
 * root of the served setting: its Members function names the JSON fields and passes nested records
 * on to their own. The values written beside the fields are the state of a freshly built record.
 * GetPopupType reduces two of the flags to the kind of popup, which TrackingWrapper then opens.
 * Version texts stay as text in VersionConfig and are parsed when asked for.
 */
#pragma once

#include "helpcenter/ConfigRecords.h"

#include <QVersionNumber>

#include <functional>

namespace BrennCenterTool {

// The platform's statuses are cast to these by number, so the order is fixed.
// TrackingWrapper::ProcessResult handles each value by name, and a new one needs a case there.
enum class AuthorizationStatus { Unknown, Authorized, Denied, NotDetermined, Restricted };
using AuthorizationEvent = std::function<void(AuthorizationStatus)>;

/// The platform's tracking authorisation: it answers a request once, with a status.
class ITrackingUtils {
public:
    // Virtual because PrivacyManager owns its implementation through a pointer to this type.
    virtual ~ITrackingUtils() = default;
    // The answer may come before the call returns, as it does from the stub when there is no
    // platform service. Callers must have their state ready first.
    virtual void RequestTrackingPermission(AuthorizationEvent callback) = 0;
    virtual AuthorizationStatus GetStatus() = 0;
};

/// The platform's own prompt, through its service; where none is provided, tracking counts as authorised.
class TrackingUtilsStub : public ITrackingUtils {
public:
    void RequestTrackingPermission(AuthorizationEvent callback) override;
    AuthorizationStatus GetStatus() override;
};

/// A version of two to four numbers, read from the start of a text such as "14.4-beta".
class VersionParser {
public:
    // Has no end anchor, so a suffix is tolerated. At least one dot and a second number are
    // required: "14" does not match.
    static inline const QString VersionRegexPattern = R"(^\d+(\.\d+){1,3})";

    // Throws as Parse does, so an existing parser holds a version that was read.
    explicit VersionParser(const QString& version);
    QVersionNumber GetVersion() const { return _parsedVersion; }

    /// Throws std::invalid_argument naming the text when nothing can be read.
    static QVersionNumber Parse(const QString& version);

private:
    QVersionNumber _parsedVersion;
    QString _version;
};

namespace Config {

// With Plate the screen stands behind the platform's prompt, with CustomPopup the prompt waits for
// the player's button, and with OnlyNative no screen opens.
enum class IdfaPopupType { Plate, CustomPopup, OnlyNative };

class VersionConfig {
public:
    // Leaves the text empty; GetVersion throws until one is set.
    VersionConfig() = default;
    explicit VersionConfig(const QString& text);
    explicit VersionConfig(const QVersionNumber& value);

    // Writing it directly skips the constructor's check, so a bad text shows up at the next
    // GetVersion.
    QString version;

    /// Throws std::invalid_argument for an empty or unreadable text.
    QVersionNumber GetVersion() const;
    int CompareTo(const VersionConfig& other) const;
    int CompareTo(const QVersionNumber& other) const;
    bool Equals(const VersionConfig& other) const;
    size_t GetHashCode() const;
    // Gives the parsed numbers, not the stored text: "14.4-beta" comes back as "14.4".
    QString ToString() const { return GetVersion().toString(); }

    void Members(JsonMembers& member) { member("version", version); }

private:
    /// Read again when the text has changed, as reading the record from JSON does.
    mutable std::optional<VersionParser> _versionParser;
    // The text that the stored parser was built from. It is set after a successful parse, so a
    // failed one is tried again.
    mutable QString _parsedText;
};

struct FanIdfaBypassConfig {
    static inline const QString DefaultMaxIosVersion = "14.4";
    static inline const QString FanIdfaBypassEnabledKey = "CoreIdfaOptInConfig_FanIdfaBypassEnabled";
    static inline const QString FanIdfaBypassMaxIosVersionKey = "CoreIdfaOptInConfig_FanIdfaBypassMaxIosVersion";

    bool enabled = false;
    // Goes through the checking constructor: a default that cannot be parsed would make building
    // this record throw.
    VersionConfig maxIos{DefaultMaxIosVersion};

    void Members(JsonMembers& member)
    {
        member("enabled", enabled);
        member("maxIos", maxIos);
    }
};

struct IdfaPlateConfig {
    static inline const QString DefaultPlateTitleKey = "tracking_plate_title";
    static inline const QString DefaultPlateDescKey = "tracking_plate_description";

    TextConfig plateTitle{QColor(244, 172, 205)};
    TextConfig plateDescription{QColor(255, 255, 255)};
    // Shown by default; the container hides the arrow when the record's enabled flag is off.
    EnableColorConfig plateArrow{true, QColor(255, 255, 255)};

    void Members(JsonMembers& member)
    {
        member("plateTitle", plateTitle);
        member("plateDescription", plateDescription);
        member("plateArrow", plateArrow);
    }
};

/// How the server wants the tracking consent asked: the setting "CoreIdfaOptInConfig".
struct IdfaOptInConfig {
    static inline const QString Key = "CoreIdfaOptInConfig";
    static inline const QString DefaultTitleKey = "tracking_title";
    static inline const QString DefaultDescAKey = "tracking_description_a";
    static inline const QString DefaultDescBKey = "tracking_description_b";
    static inline const QString DefaultBtnOkKey = "ok";
    static inline const QString OnlyEnableForNewUsersKey = "CoreIdfaOptInConfig_OnlyEnableForNewUsers";
    static inline const QString OnlyOpenNativePopupKey = "CoreIdfaOptInConfig_OnlyOpenNativePopup";
    static inline const QString PopupTypeKey = "CoreIdfaOptInConfig_IdfaPopupType";

    bool enabled = false;
    bool onlyEnableForNewUsers = true;
    // Outranks usePlate when both are set.
    bool onlyOpenNativePopup = false;
    bool usePlate = false;
    FanIdfaBypassConfig fanIdfaBypass;
    ColorConfig overlay{QColor(38, 53, 140)};
    ColorConfig logo{QColor(161, 218, 248)};
    TextConfig title{QColor(244, 172, 205)};
    MultipleParagraphsConfig description{QColor(161, 218, 248)};
    ButtonConfig buttonOk{QColor(38, 53, 140), QColor(161, 218, 248)};
    IdfaPlateConfig plateConfig;

    // With both flags at their defaults the result is CustomPopup; with both true it is
    // OnlyNative.
    IdfaPopupType GetPopupType() const
    {
        return onlyOpenNativePopup ? IdfaPopupType::OnlyNative
                                   : (usePlate ? IdfaPopupType::Plate : IdfaPopupType::CustomPopup);
    }

    // The strings are the field names in the JSON and must stay as the server writes them, even if
    // a field is renamed here.
    void Members(JsonMembers& member)
    {
        member("enabled", enabled);
        member("onlyEnableForNewUsers", onlyEnableForNewUsers);
        member("onlyOpenNativePopup", onlyOpenNativePopup);
        member("usePlate", usePlate);
        member("fanIdfaBypass", fanIdfaBypass);
        member("overlay", overlay);
        member("logo", logo);
        member("title", title);
        member("description", description);
        member("buttonOk", buttonOk);
        member("plateConfig", plateConfig);
    }
};

} // namespace Config

} // namespace BrennCenterTool
