/*
 * Keeps the help centre's look and configuration in one shared object that the rest of the centre
 * reads through static accessors. The accessors for single settings go through Instance(), so a
 * setter's change is seen by the next reader anywhere. The theme hangs from the same object by a
 * shared pointer, and elements read it each time they paint; swapping the theme therefore repaints
 * nothing by itself. A theme has to be in place before the first element paints, because Theme()
 * dereferences the pointer. The player's id, name and language are plain static variables beside
 * that object.
 */
#pragma once

#include "engine/core/Json.h"
#include "helpcenter/Localisation.h"

#include <QColor>
#include <QList>

#include <memory>

namespace BrennCenterTool {

// LogoSelector tests for Partner alone, so a further value added here would show the maker's logo
// until that test is extended.
enum class Company { Brenn = 0, Partner = 1 };

/// The colours, sizes and fonts that every element of the centre paints itself with. Sizes are in the units of a
/// canvas 1080 across; the elements scale them to the stage.
class BrennCenterTheme {
public:
    // This is the initial value of _name, which Load compares with the name in an asset.
    static inline const QString ThemeName = "BrennCenterTheme_v1";
    static inline const QColor DarkBlue = QColor("#26358C");
    static inline const QColor LightBlue = QColor("#A1DAF8");
    static inline const QColor Pink = QColor("#F4ACCD");
    static inline const QColor FireOrange = QColor("#EA581B");
    static inline const QColor White = QColor("#FFFFFF");
    // In eight bits a channel this is about 225, 245, 255, or "#E1F5FF".
    static inline const QColor PaleBlue = QColor::fromRgbF(0.8820755f, 0.9593363f, 1.0f);

    // Each field starts from a constant above, so a theme built without an asset is complete
    // except for its two fonts. The fields are public and can be overwritten one by one.
    QString _name = ThemeName;
    // Spacers, the social bar and the footer bar take this background. The foreground colours the
    // text of a GenericButton, which combines it with the button background below.
    QColor _genericElementBackgroundColor = LightBlue, _genericElementForegroundColor = DarkBlue;
    QColor _genericButtonBackgroundColor = White, _genericButtonForegroundColor = DarkBlue;
    QColor _categoryBackgroundColor = DarkBlue, _categoryForegroundColor = White;
    QColor _articleBackgroundColor = LightBlue, _articleForegroundColor = DarkBlue;
    QColor _titleBackgroundColor = DarkBlue, _titleForegroundColor = Pink;
    // Input fields and toggles use this pair too, so a change here reaches more than running text.
    // The placeholder of an input field is the same foreground at half opacity.
    QColor _textBackgroundColor = PaleBlue, _textForegroundColor = DarkBlue;
    QColor _logoBackgroundColor = DarkBlue, _logoForegroundColor = LightBlue;
    QColor _navbarForegroundColor = LightBlue, _navbarBackgroundColor = DarkBlue;
    QColor _preloaderLoadingBackgroundColor = DarkBlue, _preloaderLoadingForegroundColor = LightBlue;
    QColor _preloaderErrorBackgroundColor = FireOrange, _preloaderErrorForegroundColor = DarkBlue;
    QColor _searchBackgroundColor = DarkBlue, _searchInputBackgroundColor = White;
    QColor _searchInputForegroundColor = DarkBlue, _searchButtonBackgroundColor = White;
    QColor _searchButtonForegroundColor = DarkBlue, _overlayBackgroundColor = DarkBlue;
    // On a stage 1440 wide, 46 becomes 46 * 1440 / 1080 = 61.3, which is cut to 61 pixels when the
    // text is painted.
    int _titleFontSize = 46, _bodyFontSize = 40, _buttonFontSize = 46;
    // These start empty, and painting with an empty family keeps the font family of the element's
    // template.
    QString _titleFont, _bodyFont;

    // The accessors return copies, so changing a returned colour leaves the theme as it was; write
    // to the field instead.
    QString Name() const { return _name; }
    QColor GenericElementBackgroundColor() const { return _genericElementBackgroundColor; }
    QColor GenericElementForegroundColor() const { return _genericElementForegroundColor; }
    QColor GenericButtonBackgroundColor() const { return _genericButtonBackgroundColor; }
    QColor GenericButtonForegroundColor() const { return _genericButtonForegroundColor; }
    QColor CategoryBackgroundColor() const { return _categoryBackgroundColor; }
    QColor CategoryForegroundColor() const { return _categoryForegroundColor; }
    QColor ArticleBackgroundColor() const { return _articleBackgroundColor; }
    QColor ArticleForegroundColor() const { return _articleForegroundColor; }
    QColor TitleBackgroundColor() const { return _titleBackgroundColor; }
    QColor TitleForegroundColor() const { return _titleForegroundColor; }
    QColor TextBackgroundColor() const { return _textBackgroundColor; }
    QColor TextForegroundColor() const { return _textForegroundColor; }
    QColor LogoBackgroundColor() const { return _logoBackgroundColor; }
    QColor LogoForegroundColor() const { return _logoForegroundColor; }
    QColor NavbarForegroundColor() const { return _navbarForegroundColor; }
    QColor NavbarBackgroundColor() const { return _navbarBackgroundColor; }
    QColor PreloaderLoadingBackgroundColor() const { return _preloaderLoadingBackgroundColor; }
    QColor PreloaderLoadingForegroundColor() const { return _preloaderLoadingForegroundColor; }
    QColor PreloaderErrorBackgroundColor() const { return _preloaderErrorBackgroundColor; }
    QColor PreloaderErrorForegroundColor() const { return _preloaderErrorForegroundColor; }
    QColor SearchBackgroundColor() const { return _searchBackgroundColor; }
    QColor SearchInputBackgroundColor() const { return _searchInputBackgroundColor; }
    QColor SearchInputForegroundColor() const { return _searchInputForegroundColor; }
    QColor SearchButtonBackgroundColor() const { return _searchButtonBackgroundColor; }
    QColor SearchButtonForegroundColor() const { return _searchButtonForegroundColor; }
    QColor OverlayBackgroundColor() const { return _overlayBackgroundColor; }
    int TitleFontSize() const { return _titleFontSize; }
    int BodyFontSize() const { return _bodyFontSize; }
    int ButtonFontSize() const { return _buttonFontSize; }
    QString TitleFont() const { return _titleFont; }
    QString BodyFont() const { return _bodyFont; }

    /// The shipped theme: the members that its asset names over the defaults; colours as "#RRGGBB" or "#AARRGGBB".
    static inline const QString AssetPath = "content/centre/Themes/BrennCenterTheme_v1.json";
    /// The theme of the asset at `path`, or none when it is missing, unreadable or of another name.
    static std::shared_ptr<BrennCenterTheme> Load(const QString& path = AssetPath);

    /// A missing title or body font becomes the game's face.
    void LoadDefaultFonts();
};

/// The three addresses of the footer's social bar.
struct BrennCenterSocialSettings {
    // All three start empty. The social bar copies the whole struct when it is enabled, so new
    // addresses reach a visible bar only at its next enabling.
    QString _twitterProfileAddress;
    QString _facebookProfileAddress;
    QString _websiteAddress;

    // The social bar takes pointers to these three member functions, so they must keep the same
    // signature: const, without parameters and returning a QString.
    QString TwitterProfileAddress() const { return _twitterProfileAddress; }
    QString FacebookProfileAddress() const { return _facebookProfileAddress; }
    QString WebsiteAddress() const { return _websiteAddress; }
    /// All three are http or https addresses.
    bool Validate() const;

    // The keys include the leading underscore, so the asset has to spell them the same way.
    // Renaming a key here makes existing assets lose that address.
    void Members(JsonMembers& member)
    {
        member("_twitterProfileAddress", _twitterProfileAddress);
        member("_facebookProfileAddress", _facebookProfileAddress);
        member("_websiteAddress", _websiteAddress);
    }
};

/// The centre's settings asset, content/centre/BrennCenterSettings.json; defaults when it is missing.
class BrennCenterSettings {
public:
    /// Which of the maker's games this is: the index into GameStringId.
    enum class Game { Game0, Game1, Game2, Game3, Game4, Game5, Game6, Game7, Game8, Game9, Game10, Game11 };

    static inline const QString AssetPath = "content/centre/BrennCenterSettings.json";

    // The value doubles as a list index, so the order of the enumerators has to match the order of
    // GameStringId.
    Game _gameId = Game::Game0;
    // Null until a theme is assigned; no default theme is made here.
    std::shared_ptr<BrennCenterTheme> _theme;
    BrennCenterSocialSettings _socialSettings;
    QString _supportEmailAddress;
    int _frameRate = 60;
    bool _checkForOrientation = false;
    bool _useDontDestroyOnLoad = true;
    bool _useEventSystem = false;
    // The type is written with its namespace because the class has a member function also called
    // Company, which hides the enum inside the class.
    BrennCenterTool::Company _company = BrennCenterTool::Company::Brenn;
    // This limit and the next are read and set through accessors with longer names,
    // MinSearchAttemptsToShowFooter and MaxSearchResultsToShowFooter.
    int _minSearchAttempts = 0;
    int _maxSearchResults = 2;
    /// The help desk's subdomain of each game, its host, and the two terms pages.
    QList<QString> GameStringId;
    QString _helpDeskHost;
    /// Where the help desk answers, in place of the hosted address: "{server}" stands for the game server's own
    /// address. Empty for the hosted help desk.
    QString _helpDeskBaseUrl;
    QString _privacyPageUrl;
    QString _policyAndServicePageUrl;

    void Members(JsonMembers& member);

    // Everything that reads or sets a setting shares this one object, so there are no separate
    // settings for each screen.
    static BrennCenterSettings& Instance();

    static Game GameId() { return Instance()._gameId; }
    static void SetGameId(Game game) { Instance()._gameId = game; }
    // The pointer must not be null here. The reference is valid only while something owns that
    // theme, so fetch it again after SetTheme instead of keeping it.
    static BrennCenterTheme& Theme() { return *Instance()._theme; }
    // Takes over the caller's pointer and lets go of the previous theme, which is destroyed if
    // nobody else holds it. Elements already painted keep their old colours until ApplyTheme runs
    // on them again.
    static void SetTheme(std::shared_ptr<BrennCenterTheme> theme) { Instance()._theme = std::move(theme); }
    // This refers to the live settings, and SetSocialSettings assigns into the same struct, so a
    // kept reference shows the new addresses. Copy the struct to hold on to the old ones.
    static const BrennCenterSocialSettings& SocialSettings() { return Instance()._socialSettings; }
    static void SetSocialSettings(const BrennCenterSocialSettings& social) { Instance()._socialSettings = social; }
    static QString SupportEmailAddress() { return Instance()._supportEmailAddress; }
    static void SetSupportEmailAddress(const QString& address) { Instance()._supportEmailAddress = address; }
    static int FrameRate() { return Instance()._frameRate; }
    static void SetFrameRate(int rate) { Instance()._frameRate = rate; }
    static bool CheckForOrientation() { return Instance()._checkForOrientation; }
    static void SetCheckForOrientation(bool check) { Instance()._checkForOrientation = check; }
    static bool UseDontDestroyOnLoad() { return Instance()._useDontDestroyOnLoad; }
    static void SetUseDontDestroyOnLoad(bool keep) { Instance()._useDontDestroyOnLoad = keep; }
    static bool UseEventSystem() { return Instance()._useEventSystem; }
    static void SetUseEventSystem(bool use) { Instance()._useEventSystem = use; }
    static BrennCenterTool::Company Company() { return Instance()._company; }
    static void SetCompany(BrennCenterTool::Company company) { Instance()._company = company; }
    static int MinSearchAttemptsToShowFooter() { return Instance()._minSearchAttempts; }
    static void SetMinSearchAttemptsToShowFooter(int attempts) { Instance()._minSearchAttempts = attempts; }
    static int MaxSearchResultsToShowFooter() { return Instance()._maxSearchResults; }
    static void SetMaxSearchResultsToShowFooter(int results) { Instance()._maxSearchResults = results; }

    // These three are assigned directly and do not pass through Instance(). UserIdElement shows
    // this number and copies it to the clipboard; until it is set, the element reads "Id:  0".
    static inline qint64 UserId = 0;
    static inline QString Username;
    // The variable has the same name as its type, so the type needs its namespace in front.
    static inline BrennCenterTool::Language Language = BrennCenterTool::Language::EN_US;

    static QString GetGameStringId(Game index);
    /// "https://" subdomain "." host "/api/v2/help_center/" culture "/", or the same path under the base URL setting.
    static QString GetHelpDeskApiUrl();
    // Returns a reference to the stored text, so a kept reference changes with the next
    // SetHelpDeskBaseUrl.
    static const QString& HelpDeskBaseUrl() { return Instance()._helpDeskBaseUrl; }
    static void SetHelpDeskBaseUrl(const QString& url) { Instance()._helpDeskBaseUrl = url; }
    static QString TermsPageUrl();
};

} // namespace BrennCenterTool
