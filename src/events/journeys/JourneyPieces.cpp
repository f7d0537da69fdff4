/*
 * Dresses the pieces of the journey map in the artwork and colours of a theme. Islands and bridges
 * are given their theme by the caller through Init, while decorations and the sky gradient look up
 * the current event's theme themselves when they are created. Both routes end in a switch from
 * theme to sprite or colours, in which None counts as SkyGarden and an unknown value yields an
 * empty result. Pictures are changed by writing the item's "name" property, so the QML side does
 * the actual loading.
 */
#include "events/journeys/JourneyPieces.h"

#include "engine/core/Enums.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "shell/model/Model.h"

QML_TYPE(JourneyIsland)
QML_TYPE(JourneyBridge)
QML_TYPE(JourneyDecoration)
QML_TYPE(JourneyGemPack)
QML_TYPE(JourneyComingSoonItem)
QML_TYPE(JourneysGradientSetter)

JourneysTheme CurrentJourneyTheme()
{
    // The cast gives null both when there is no current event and when it is of another kind, so
    // both cases end in SkyGarden.
    const auto journey =
        std::dynamic_pointer_cast<JourneysEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    return journey ? journey->Theme : JourneysTheme::SkyGarden;
}

QString ThemeSlug(JourneysTheme theme)
{
    if (theme == JourneysTheme::None)
        theme = JourneysTheme::SkyGarden;
    return EnumName(theme).toLower();
}

QString JourneyThemedPiece::ThemeSprite(JourneysTheme theme) const
{
    // Without a default label the compiler can warn when a new theme has no case here; a value
    // outside the enum falls through to the empty string below.
    switch (theme) {
    case JourneysTheme::None:
    case JourneysTheme::SkyGarden:
        return _skyGardenThemeSprite;
    case JourneysTheme::Birthday:
        return _birthdayThemeSprite;
    case JourneysTheme::CityNight:
        return _cityNightThemeSprite;
    case JourneysTheme::CountryRoads:
        return _countryRoadsThemeSprite;
    case JourneysTheme::Christmas:
        return _christmasThemeSprite;
    case JourneysTheme::Valentines:
        return _valentinesThemeSprite;
    case JourneysTheme::Easter:
        return _easterThemeSprite;
    case JourneysTheme::TuttiFrutti:
        return _tuttiFruttiThemeSprite;
    case JourneysTheme::CafeDreams:
        return _cafeDreamsThemeSprite;
    case JourneysTheme::Summer:
        return _summerThemeSprite;
    case JourneysTheme::Ocean:
        return _oceanThemeSprite;
    }
    return {};
}

void JourneyThemedPiece::SetSprite(QQuickItem* image, const QString& sprite)
{
    // An empty sprite leaves the picture as the layout set it, rather than blanking it.
    if (image && !sprite.isEmpty())
        image->setProperty("name", sprite);
}

void JourneyIsland::Init(JourneysTheme theme, bool displayAvatar)
{
    SetActive(true);
    ConfigureTheme(theme);
    // Passing false does not hide the avatar spot; it keeps the visibility it had.
    if (displayAvatar && _avatar)
        _avatar->setVisible(true);
}

void JourneyIsland::ConfigureTheme(JourneysTheme theme)
{
    SetSprite(_islandImage, ThemeSprite(theme));
    // The island's objectName is part of the path: "Island3" in Christmas looks for
    // "Journeys/IslandVariants/Island3/Christmas". Renaming the island in QML therefore loses its
    // extra artwork.
    const QString variant = "Journeys/IslandVariants/" + objectName() + "/" + EnumName(theme);
    // The check on _islandThemeObj stops a repeated call from stacking a second copy on the
    // island.
    if (!_islandThemeObj && Templates::Exists(variant))
        _islandThemeObj = Templates::Create(variant, this);
}

void JourneyBridge::Init(JourneysTheme theme)
{
    SetActive(true);
    ConfigureTheme(theme);
}

void JourneyBridge::ConfigureTheme(JourneysTheme theme)
{
    SetSprite(_bridgeImage, ThemeSprite(theme));
}

void JourneyDecoration::OnCreate()
{
    const JourneysTheme theme = CurrentJourneyTheme();
    // A theme past Ocean keeps the decoration as laid out; without this test its empty sprite
    // would hide it below. The bound relies on Ocean being the last theme.
    if (int(theme) > int(JourneysTheme::Ocean))
        return;
    const QString sprite = ThemeSprite(theme);
    // Hiding has to be explicit, since SetSprite ignores an empty name and would leave the
    // layout's picture showing.
    if (sprite.isEmpty()) {
        SetActive(false);
        return;
    }
    SetSprite(_decoration, sprite);
}

QString JourneyGemPack::IconFor(int amountOfGems) const
{
    // Zero and negative amounts also land here.
    if (amountOfGems <= 5)
        return _smallGemIcon;
    if (amountOfGems <= 10)
        return _mediumGemIcon;
    return _largeGemIcon;
}

void JourneyGemPack::Init(int amountOfGems)
{
    JourneyThemedPiece::SetSprite(_replaceImage, IconFor(amountOfGems));
    if (_gemAmountText)
        _gemAmountText->setProperty("text", QString::number(amountOfGems));
}

void JourneyComingSoonItem::Init(const EventConfigurationBase& config)
{
    // An event without a thumbnail clears the icon, whereas SetSprite would have kept the previous
    // picture.
    if (_icon)
        _icon->setProperty("name", EventUtil::GetThumbIcon(config).value_or(QString()));
}

JourneysGradient JourneysGradientSetter::ThemeGradient(JourneysTheme theme)
{
    switch (theme) {
    case JourneysTheme::None:
    case JourneysTheme::SkyGarden:
        // Only the colours are given; blend mode, type and offset keep the struct's default of 0.
        return {QColor("#7FD3F7"), QColor("#C9F2D4")};
    case JourneysTheme::Birthday:
        return {QColor("#FF9ECF"), QColor("#FFE3A3")};
    case JourneysTheme::CityNight:
        return {QColor("#1B1F4B"), QColor("#5B3FD6")};
    case JourneysTheme::CountryRoads:
        return {QColor("#F6C56B"), QColor("#B7E07A")};
    case JourneysTheme::Christmas:
        return {QColor("#1F4E8C"), QColor("#DDEBFA")};
    case JourneysTheme::Valentines:
        return {QColor("#F25C8E"), QColor("#FFD1DF")};
    case JourneysTheme::Easter:
        return {QColor("#B9A7F7"), QColor("#FFF4B8")};
    case JourneysTheme::TuttiFrutti:
        return {QColor("#FF7A59"), QColor("#FFE066")};
    case JourneysTheme::CafeDreams:
        return {QColor("#8A5A3C"), QColor("#F3D9B1")};
    case JourneysTheme::Summer:
        return {QColor("#22A6F0"), QColor("#FFE7A0")};
    case JourneysTheme::Ocean:
        return {QColor("#0B4F8A"), QColor("#3FD0C9")};
    }
    return {};
}

void JourneysGradientSetter::OnCreate()
{
    const JourneysTheme theme = CurrentJourneyTheme();
    // Leaves the SkyGarden gradient the member starts with, instead of the invalid colours
    // ThemeGradient returns for an unknown theme.
    if (int(theme) > int(JourneysTheme::Ocean))
        return;
    const JourneysGradient gradient = ThemeGradient(theme);
    SetGradient(gradient.BlendMode, gradient.BlendType, gradient.Offset, gradient.ColourOne, gradient.ColourTwo);
}

void JourneysGradientSetter::SetGradient(int blendMode, int gradientType, float offset, QColor colorOne,
                                         QColor colorTwo)
{
    // The struct lists the colours first, so the order differs from the parameters.
    _gradient = {colorOne, colorTwo, blendMode, gradientType, offset};
    // Emitted once the whole gradient is stored, so bindings on either colour or the offset read
    // matching values.
    emit gradientChanged();
}
