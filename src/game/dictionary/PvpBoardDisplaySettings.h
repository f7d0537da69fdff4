#pragma once

#include "engine/core/Json.h"

#include <QColor>
#include <QString>

#include <optional>

/// How one board template of instant matches is shown: pictures, banner colour and its texts. The name key is
/// also the key of the template's bot score modifier.
class PvpBoardDisplayObject {
public:
    const QString& BoardIcon() const { return _boardIcon; }
    const QString& IntroBannerColor() const { return _introBannerColor; }
    const QString& NameTranslationString() const { return _nameTranslationString; }
    const QString& DescTranslationString() const { return _descTranslationString; }
    const QString& BannerBg() const { return _bannerBG; }
    const QString& IntroBG() const { return introBg; }
    const QString& BoardThumbnail() const { return _boardThumbnail; }

    void Members(JsonMembers& member)
    {
        member("boardIcon", _boardIcon);
        member("introBannerColor", _introBannerColor);
        member("bannerBG", _bannerBG);
        member("introBg", introBg);
        member("nameTranslationString", _nameTranslationString);
        member("descTranslationString", _descTranslationString);
        member("boardThumbnail", _boardThumbnail);
    }

private:
    // Pictures are named as the picture store names them; the colour is "#rrggbb".
    QString _boardIcon;
    QString _introBannerColor;
    QString _bannerBG;
    QString introBg;
    QString _nameTranslationString;
    QString _descTranslationString;
    QString _boardThumbnail;
};

/// What the board template of a game mode is told by.
struct BoardModeFacts {
    QString eventTagline;
    bool isTotaliser = false; ///< the mode's display kind is Totaliser
};

/// The five board templates of instant matches, from content/game/board-displays.json.
class PvpBoardDisplaySettings {
public:
    static const PvpBoardDisplaySettings& Get();

    const PvpBoardDisplayObject& ClassicDisplaySettings() const { return _classicDisplaySettings; }
    const PvpBoardDisplayObject& BonusBonanzaDisplaySettings() const { return _bonusBonanzaDisplaySettings; }
    const PvpBoardDisplayObject& FoursomeShortDisplaySettings() const { return _foursomeShortDisplaySettings; }
    const PvpBoardDisplayObject& SuperHighFivesDisplaySettings() const { return _superHighFivesDisplaySettings; }
    const PvpBoardDisplayObject& TriplePlayDisplaySettings() const { return _triplePlayDisplaySettings; }

    /// The template of a room, by its client parameter "roomTemplateNames" (nothing without a room); classic for
    /// an unknown template.
    const PvpBoardDisplayObject& GetBoardDisplayObjectFromRoom(const std::optional<QString>& roomTemplateNames) const;
    /// The template of a game mode, by its tagline, else by whether its display kind is the totaliser; classic
    /// without a mode.
    const PvpBoardDisplayObject&
    GetBoardDisplayObjectFromEventConfig(const std::optional<BoardModeFacts>& config) const;

    void Members(JsonMembers& member)
    {
        member("classicDisplaySettings", _classicDisplaySettings);
        member("bonusBonanzaDisplaySettings", _bonusBonanzaDisplaySettings);
        member("foursomeShortDisplaySettings", _foursomeShortDisplaySettings);
        member("superHighFivesDisplaySettings", _superHighFivesDisplaySettings);
        member("triplePlayDisplaySettings", _triplePlayDisplaySettings);
    }

private:
    PvpBoardDisplayObject _classicDisplaySettings;
    PvpBoardDisplayObject _bonusBonanzaDisplaySettings;
    PvpBoardDisplayObject _foursomeShortDisplaySettings;
    PvpBoardDisplayObject _superHighFivesDisplaySettings;
    PvpBoardDisplayObject _triplePlayDisplaySettings;
};
