/*
 * Picks the display settings of a board template from a table that is loaded once and shared. A
 * room is matched on its exact template name, a game mode on words inside its tagline, and both
 * fall back to classic.
 */
#include "game/dictionary/PvpBoardDisplaySettings.h"

#include "engine/core/Files.h"
#include "game/dictionary/RecordedGameTemplates.h"

using namespace RecordedGameTemplates;

const PvpBoardDisplaySettings& PvpBoardDisplaySettings::Get()
{
    // Loaded on the first call and kept until the program ends, so the references handed out below
    // stay valid.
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
    // RecordedGameClassic needs no test of its own: it ends here together with unknown names.
    return _classicDisplaySettings;
}

const PvpBoardDisplayObject&
PvpBoardDisplaySettings::GetBoardDisplayObjectFromEventConfig(const std::optional<BoardModeFacts>& config) const
{
    // Classic is tested first, so a tagline holding both "Classic" and "TriplePlay" gives the
    // classic board.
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
    // The totaliser flag counts only when the tagline names no board.
    return config->isTotaliser ? _bonusBonanzaDisplaySettings : _classicDisplaySettings;
}
