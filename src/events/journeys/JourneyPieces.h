#pragma once

#include "engine/scene/Node.h"
#include "game/modes/records/EventTypes.h"

#include <QColor>

/// The theme's own sprite of a piece of the journey map. Each piece holds one sprite per theme; None and SkyGarden
/// share the sky-garden one.
class JourneyThemedPiece : public Node {
    Q_OBJECT
    Q_PROPERTY(QString skyGardenThemeSprite MEMBER _skyGardenThemeSprite)
    Q_PROPERTY(QString birthdayThemeSprite MEMBER _birthdayThemeSprite)
    Q_PROPERTY(QString cityNightThemeSprite MEMBER _cityNightThemeSprite)
    Q_PROPERTY(QString countryRoadsThemeSprite MEMBER _countryRoadsThemeSprite)
    Q_PROPERTY(QString christmasThemeSprite MEMBER _christmasThemeSprite)
    Q_PROPERTY(QString valentinesThemeSprite MEMBER _valentinesThemeSprite)
    Q_PROPERTY(QString easterThemeSprite MEMBER _easterThemeSprite)
    Q_PROPERTY(QString tuttiFruttiThemeSprite MEMBER _tuttiFruttiThemeSprite)
    Q_PROPERTY(QString cafeDreamsThemeSprite MEMBER _cafeDreamsThemeSprite)
    Q_PROPERTY(QString summerThemeSprite MEMBER _summerThemeSprite)
    Q_PROPERTY(QString oceanThemeSprite MEMBER _oceanThemeSprite)

public:
    /// The sprite of the theme; empty for a value past the last theme or a theme without artwork.
    QString ThemeSprite(JourneysTheme theme) const;
    /// Shows a picture (a `Picture` of the kit) with the sprite.
    static void SetSprite(QQuickItem* image, const QString& sprite);

protected:
    QString _skyGardenThemeSprite;
    QString _birthdayThemeSprite;
    QString _cityNightThemeSprite;
    QString _countryRoadsThemeSprite;
    QString _christmasThemeSprite;
    QString _valentinesThemeSprite;
    QString _easterThemeSprite;
    QString _tuttiFruttiThemeSprite;
    QString _cafeDreamsThemeSprite;
    QString _summerThemeSprite;
    QString _oceanThemeSprite;
};

/// One island of the map, in the theme's colours, with any extra artwork the theme has for it.
class JourneyIsland : public JourneyThemedPiece {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* islandImage MEMBER _islandImage REQUIRED)
    Q_PROPERTY(QQuickItem* avatar MEMBER _avatar)
    Q_PROPERTY(bool forceIslandDisplay MEMBER _forceIslandDisplay)

public:
    /// Shows the island in the theme, and its avatar spot when asked.
    void Init(JourneysTheme theme, bool displayAvatar);
    /// The sprite and the theme's variant: "Journeys/IslandVariants/<island>/<Theme>", a template or a picture.
    void ConfigureTheme(JourneysTheme theme);
    bool ForceIslandDisplay() const { return _forceIslandDisplay; }
    QQuickItem* IslandThemeObj() const { return _islandThemeObj; }

private:
    QPointer<QQuickItem> _islandImage;
    QPointer<QQuickItem> _avatar;
    bool _forceIslandDisplay = false;
    QPointer<QQuickItem> _islandThemeObj;
};

/// The bridge from one node to the next.
class JourneyBridge : public JourneyThemedPiece {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bridgeImage MEMBER _bridgeImage REQUIRED)

public:
    void Init(JourneysTheme theme);
    void ConfigureTheme(JourneysTheme theme);

private:
    QPointer<QQuickItem> _bridgeImage;
};

/// A theme's ornament on the map: shown only in the themes that give it a sprite.
class JourneyDecoration : public JourneyThemedPiece {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* decoration MEMBER _decoration REQUIRED)

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _decoration;
};

/// A node's gem reward: a small, medium or large heap by amount.
class JourneyGemPack : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* replaceImage MEMBER _replaceImage REQUIRED)
    Q_PROPERTY(QString smallGemIcon MEMBER _smallGemIcon)
    Q_PROPERTY(QString mediumGemIcon MEMBER _mediumGemIcon)
    Q_PROPERTY(QString largeGemIcon MEMBER _largeGemIcon)
    Q_PROPERTY(QQuickItem* gemAmountText MEMBER _gemAmountText REQUIRED)

public:
    void Init(int amountOfGems);
    /// The icon of an amount: up to 5 small, up to 10 medium, else large.
    QString IconFor(int amountOfGems) const;

private:
    QPointer<QQuickItem> _replaceImage;
    QString _smallGemIcon = "shop/gems_1";
    QString _mediumGemIcon = "shop/gems_2";
    QString _largeGemIcon = "shop/gems_3";
    QPointer<QQuickItem> _gemAmountText;
};

/// The two colours of a theme's sky, and how they are laid.
class EventConfigurationBase;

/// The next journey's teaser: the event's thumbnail under a "coming soon" line.
class JourneyComingSoonItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* icon MEMBER _icon REQUIRED)

public:
    void Init(const EventConfigurationBase& config);

private:
    QPointer<QQuickItem> _icon;
};

struct JourneysGradient {
    QColor ColourOne;
    QColor ColourTwo;
    int BlendMode = 0;
    int BlendType = 0;
    float Offset = 0;
};

/// Paints its item's gradient (`colorOne` at the top, `colorTwo` at the bottom) in the current journey's theme.
class JourneysGradientSetter : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor colorOne READ ColorOne NOTIFY gradientChanged)
    Q_PROPERTY(QColor colorTwo READ ColorTwo NOTIFY gradientChanged)
    Q_PROPERTY(double offset READ GradientOffset NOTIFY gradientChanged)

public:
    /// The gradient of each theme, None and SkyGarden sharing the first.
    static JourneysGradient ThemeGradient(JourneysTheme theme);
    void SetGradient(int blendMode, int gradientType, float offset, QColor colorOne, QColor colorTwo);

    QColor ColorOne() const { return _gradient.ColourOne; }
    QColor ColorTwo() const { return _gradient.ColourTwo; }
    double GradientOffset() const { return _gradient.Offset; }

signals:
    void gradientChanged();

protected:
    void OnCreate() override;

private:
    JourneysGradient _gradient = ThemeGradient(JourneysTheme::SkyGarden);
};

/// The theme of the journey that is the current event, SkyGarden when there is none.
JourneysTheme CurrentJourneyTheme();
/// The short name of a theme in picture names: "skygarden", "christmas", ...
QString ThemeSlug(JourneysTheme theme);
