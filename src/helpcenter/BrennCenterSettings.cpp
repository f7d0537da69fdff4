/*
 * Loads the centre's settings and theme from the game's JSON resources and derives the help desk
 * and terms addresses from them. Instance() reads the settings once, at first use, and the static
 * getters here go through it, so they share one object for the whole run. The theme comes from a
 * resource of its own; if that is missing, unreadable or carries another name, a default theme
 * takes its place.
 */
#include "helpcenter/BrennCenterSettings.h"

#include "backend/CorvaneConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "helpcenter/StringExtension.h"

namespace BrennCenterTool {

void BrennCenterTheme::LoadDefaultFonts()
{
    // The centre shares the game's face; the stage has no other.
    if (_titleFont.isEmpty())
        _titleFont = "Quicksand";
    if (_bodyFont.isEmpty())
        _bodyFont = "Quicksand";
}

std::shared_ptr<BrennCenterTheme> BrennCenterTheme::Load(const QString& path)
{
    if (!Resources::Exists(path))
        return nullptr;
    // The asset's form: the name, sizes and fonts by member name, and the colours by member name under "_colors".
    struct Asset {
        QString _name;
        // A whole theme holds the sizes and fonts while reading, and is copied as the start of the
        // result; its colours are still the defaults then.
        BrennCenterTheme sizes;
        QMap<QString, QString> _colors;

        void Members(JsonMembers& member)
        {
            member("_name", _name);
            member("_titleFontSize", sizes._titleFontSize);
            member("_bodyFontSize", sizes._bodyFontSize);
            member("_buttonFontSize", sizes._buttonFontSize);
            member("_titleFont", sizes._titleFont);
            member("_bodyFont", sizes._bodyFont);
            member("_colors", _colors);
        }
    };
    Asset asset;
    try {
        asset = FromJson<Asset>(Resources::Read(path));
    } catch (const JsonError& error) {
        Log::Error("The centre's theme {0} cannot be read: {1}", path, error.what());
        return nullptr;
    }
    // A readable asset with another name is refused without a log line, unlike one that fails to
    // parse.
    if (asset._name != ThemeName)
        return nullptr;
    auto theme = std::make_shared<BrennCenterTheme>(asset.sizes);
    // Pairs each colour's name in the asset with the member it sets. The names must match the
    // asset's keys exactly, and a new colour needs a row here or its entry in the asset is
    // ignored.
    const std::pair<const char*, QColor BrennCenterTheme::*> colours[] = {
        {"_genericElementBackgroundColor", &BrennCenterTheme::_genericElementBackgroundColor},
        {"_genericElementForegroundColor", &BrennCenterTheme::_genericElementForegroundColor},
        {"_genericButtonBackgroundColor", &BrennCenterTheme::_genericButtonBackgroundColor},
        {"_genericButtonForegroundColor", &BrennCenterTheme::_genericButtonForegroundColor},
        {"_categoryBackgroundColor", &BrennCenterTheme::_categoryBackgroundColor},
        {"_categoryForegroundColor", &BrennCenterTheme::_categoryForegroundColor},
        {"_articleBackgroundColor", &BrennCenterTheme::_articleBackgroundColor},
        {"_articleForegroundColor", &BrennCenterTheme::_articleForegroundColor},
        {"_titleBackgroundColor", &BrennCenterTheme::_titleBackgroundColor},
        {"_titleForegroundColor", &BrennCenterTheme::_titleForegroundColor},
        {"_textBackgroundColor", &BrennCenterTheme::_textBackgroundColor},
        {"_textForegroundColor", &BrennCenterTheme::_textForegroundColor},
        {"_logoBackgroundColor", &BrennCenterTheme::_logoBackgroundColor},
        {"_logoForegroundColor", &BrennCenterTheme::_logoForegroundColor},
        {"_navbarForegroundColor", &BrennCenterTheme::_navbarForegroundColor},
        {"_navbarBackgroundColor", &BrennCenterTheme::_navbarBackgroundColor},
        {"_preloaderLoadingBackgroundColor", &BrennCenterTheme::_preloaderLoadingBackgroundColor},
        {"_preloaderLoadingForegroundColor", &BrennCenterTheme::_preloaderLoadingForegroundColor},
        {"_preloaderErrorBackgroundColor", &BrennCenterTheme::_preloaderErrorBackgroundColor},
        {"_preloaderErrorForegroundColor", &BrennCenterTheme::_preloaderErrorForegroundColor},
        {"_searchBackgroundColor", &BrennCenterTheme::_searchBackgroundColor},
        {"_searchInputBackgroundColor", &BrennCenterTheme::_searchInputBackgroundColor},
        {"_searchInputForegroundColor", &BrennCenterTheme::_searchInputForegroundColor},
        {"_searchButtonBackgroundColor", &BrennCenterTheme::_searchButtonBackgroundColor},
        {"_searchButtonForegroundColor", &BrennCenterTheme::_searchButtonForegroundColor},
        {"_overlayBackgroundColor", &BrennCenterTheme::_overlayBackgroundColor},
    };
    // A colour that is absent from the asset, or whose text QColor cannot read, is skipped, so one
    // bad entry costs only that colour and the theme keeps its default for it.
    for (const auto& [name, member] : colours)
        if (const QColor colour(asset._colors.value(name)); colour.isValid())
            (*theme).*member = colour;
    return theme;
}

bool BrennCenterSocialSettings::Validate() const
{
    return StringExtension::IsValidUri(_twitterProfileAddress) &&
           StringExtension::IsValidUri(_facebookProfileAddress) && StringExtension::IsValidUri(_websiteAddress);
}

// Maps the JSON keys to the members for FromJson. The theme is not among them, since Instance()
// loads it separately.
void BrennCenterSettings::Members(JsonMembers& member)
{
    member("_gameId", _gameId);
    member("_socialSettings", _socialSettings);
    member("_supportEmailAddress", _supportEmailAddress);
    member("_frameRate", _frameRate);
    member("_checkForOrientation", _checkForOrientation);
    member("_useDontDestroyOnLoad", _useDontDestroyOnLoad);
    member("_useEventSystem", _useEventSystem);
    member("_company", _company);
    member("_minSearchAttempts", _minSearchAttempts);
    member("_maxSearchResults", _maxSearchResults);
    // The key is the plural _gameStringIds though the member is GameStringId; changing it would
    // stop the ids from being read.
    member("_gameStringIds", GameStringId);
    member("_helpDeskHost", _helpDeskHost);
    member("_helpDeskBaseUrl", _helpDeskBaseUrl);
    member("_privacyPageUrl", _privacyPageUrl);
    member("_policyAndServicePageUrl", _policyAndServicePageUrl);
}

BrennCenterSettings& BrennCenterSettings::Instance()
{
    static std::unique_ptr<BrennCenterSettings> asset;
    if (!asset) {
        asset = std::make_unique<BrennCenterSettings>();
        if (Resources::Exists(AssetPath))
            *asset = FromJson<BrennCenterSettings>(Resources::Read(AssetPath));
    }
    // Checked at each call, not just the first, so a theme that is absent or has another name is
    // replaced before the caller sees it.
    if (!asset->_theme || asset->_theme->Name() != BrennCenterTheme::ThemeName) {
        asset->_theme = BrennCenterTheme::Load();
        if (!asset->_theme)
            asset->_theme = std::make_shared<BrennCenterTheme>();
        asset->_theme->LoadDefaultFonts();
    }
    return *asset;
}

// An index with no entry gives an empty id.
QString BrennCenterSettings::GetGameStringId(Game index)
{
    return Instance().GameStringId.value(int(index));
}

QString BrennCenterSettings::GetHelpDeskApiUrl()
{
    const QString path = "api/v2/help_center/" + Localisation::GetCurrentCultureName() + "/";
    QString base = Instance()._helpDeskBaseUrl;
    if (base.isEmpty())
        return "https://" + GetGameStringId(GameId()) + "." + Instance()._helpDeskHost + "/" + path;
    if (base.contains("{server}")) {
        QString server = CorvaneConfig::Instance().GetServerUrl();
        // The path appended below starts with "api/" itself. With a base of just {server}, a
        // server address S/api/ is cut to S/, so that the result begins S/api/v2/help_center/ and
        // not S/api/api/v2/help_center/.
        if (server.endsWith("api/"))
            server.chop(4);
        base.replace("{server}", server);
    }
    if (!base.endsWith('/'))
        base += '/';
    return base + path;
}

// The Partner company has its own page for policy and service; any other company value gets the
// privacy page.
QString BrennCenterSettings::TermsPageUrl()
{
    return Company() == BrennCenterTool::Company::Partner ? Instance()._policyAndServicePageUrl
                                                          : Instance()._privacyPageUrl;
}

} // namespace BrennCenterTool
