#include "game/dictionary/PvpBoardDisplaySettings.h"

#include "engine/core/Files.h"

namespace {

// The identifiers of the recorded-game room templates.
// TODO(MvBackend): read RecordedGameClassic and its siblings' Identifier once the multiplayer client is built.
constexpr const char* RecordedGameBonusBonanza = "recorded_game_bonus_bonanza";
constexpr const char* RecordedGameFoursomeShort = "recorded_game_foursome_short";
constexpr const char* RecordedGameSuperHighFives = "recorded_game_super_high_fives";
constexpr const char* RecordedGameTriplePlay = "recorded_game_triple_play";

} // namespace

const PvpBoardDisplaySettings& PvpBoardDisplaySettings::Get()
{
    static const auto settings = Resources::Table<PvpBoardDisplaySettings>("game/board-displays");
    return settings;
}

const PvpBoardDisplayObject&
PvpBoardDisplaySettings::GetBoardDisplayObjectFromRoom(const std::optional<QString>& roomTemplateNames) const
{
    if (!roomTemplateNames)
        return _classicDisplaySettings;
    const QString& name = *roomTemplateNames;
    if (name == RecordedGameBonusBonanza)
        return _bonusBonanzaDisplaySettings;
    if (name == RecordedGameFoursomeShort)
        return _foursomeShortDisplaySettings;
    if (name == RecordedGameSuperHighFives)
        return _superHighFivesDisplaySettings;
    if (name == RecordedGameTriplePlay)
        return _triplePlayDisplaySettings;
    return _classicDisplaySettings;
}

const PvpBoardDisplayObject&
PvpBoardDisplaySettings::GetBoardDisplayObjectFromEventConfig(const std::optional<BoardModeFacts>& config) const
{
    if (!config || config->eventTagline.contains("Classic"))
        return _classicDisplaySettings;
    const QString& tagline = config->eventTagline;
    if (tagline.contains("BonusBonanza"))
        return _bonusBonanzaDisplaySettings;
    if (tagline.contains("FoursomeShort"))
        return _foursomeShortDisplaySettings;
    if (tagline.contains("SuperHighFives"))
        return _superHighFivesDisplaySettings;
    if (tagline.contains("TriplePlay"))
        return _triplePlayDisplaySettings;
    return config->isTotaliser ? _bonusBonanzaDisplaySettings : _classicDisplaySettings;
}
