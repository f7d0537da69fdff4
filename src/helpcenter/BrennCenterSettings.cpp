#include "helpcenter/BrennCenterSettings.h"

#include "backend/CorvaneConfig.h"
#include "engine/core/Files.h"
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

bool BrennCenterSocialSettings::Validate() const
{
    return StringExtension::IsValidUri(_twitterProfileAddress) &&
           StringExtension::IsValidUri(_facebookProfileAddress) && StringExtension::IsValidUri(_websiteAddress);
}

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
    if (!asset->_theme || asset->_theme->Name() != BrennCenterTheme::ThemeName) {
        asset->_theme = std::make_shared<BrennCenterTheme>();
        asset->_theme->LoadDefaultFonts();
    }
    return *asset;
}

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
        if (server.endsWith("api/"))
            server.chop(4);
        base.replace("{server}", server);
    }
    if (!base.endsWith('/'))
        base += '/';
    return base + path;
}

QString BrennCenterSettings::TermsPageUrl()
{
    return Company() == BrennCenterTool::Company::Partner ? Instance()._policyAndServicePageUrl
                                                          : Instance()._privacyPageUrl;
}

} // namespace BrennCenterTool
