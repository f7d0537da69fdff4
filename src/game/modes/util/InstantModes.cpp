/*
 * Lists the instant board modes and translates between their records, room template names and
 * analytics numbers. The table InstantModes ties these together, and nearly every lookup walks it.
 * The records themselves stay with the event runtime and are fetched through the row's getter on
 * each use, so the table holds no copy that could grow stale. The random choice builds on the list
 * of available modes and remembers its pick in the player state.
 */
#include "game/modes/util/EventUtil.h"

#include "engine/core/Random.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/StandardEventConfiguration.h"

#include <span>

namespace EventUtil {

namespace {

using ModeRecord = std::shared_ptr<StandardEventConfiguration> (EventRuntime::*)() const;

// The row with StandardPvpEventConfiguration must stay first, because
// GetListOfAvailableInstantPvpConfigs skips the first row after adding that record itself.
struct InstantModeRow {
    ModeRecord mode;
    const char* roomTemplate; ///< the identifier of the room template of its recordings
    // GetAnalyticIntForPVPConfig tries only 1 to 5, so a row with a higher number is found only if
    // that bound grows with it.
    int analyticsNumber;
};

/// In the order of the full list.
constexpr InstantModeRow InstantModes[] = {
    {&EventRuntime::StandardPvpEventConfiguration, "recorded_game", 1},
    {&EventRuntime::TriplePlayPvpEventConfiguration, "recorded_game_triple_play", 2},
    {&EventRuntime::BonusBonanzaPvpEventConfiguration, "recorded_game_bonus_bonanza", 3},
    {&EventRuntime::FoursomeShortPvpEventConfiguration, "recorded_game_foursome_short", 5},
    {&EventRuntime::SuperHighFivesPvpEventConfiguration, "recorded_game_super_high_fives", 4},
};

std::shared_ptr<StandardEventConfiguration> ConfigurationOf(ModeRecord mode)
{
    return (EventsRuntime().*mode)();
}

/// The row of the very record that the runtime holds for a mode.
const InstantModeRow* RowOf(const EventConfigurationBase* config)
{
    if (!config)
        return nullptr;
    // Compares addresses, not contents: a copy of a mode's record, such as one made by
    // ConvertEventToStandard, has no row and therefore no room template.
    for (const InstantModeRow& row : InstantModes)
        if (ConfigurationOf(row.mode).get() == config)
            return &row;
    return nullptr;
}

} // namespace

QList<std::shared_ptr<StandardEventConfiguration>> GetListOfAllInstantPvpConfigs()
{
    QList<std::shared_ptr<StandardEventConfiguration>> list;
    // Records are added untested, so a mode for which the runtime gives null leaves a null entry
    // that callers have to check for.
    for (const InstantModeRow& row : InstantModes)
        list.append(ConfigurationOf(row.mode));
    return list;
}

void AddAvailableEventToList(const std::shared_ptr<StandardEventConfiguration>& config,
                             QList<std::shared_ptr<StandardEventConfiguration>>& list)
{
    if (config && config->HasRequiredLevel())
        list.append(config);
}

QList<std::shared_ptr<StandardEventConfiguration>> GetListOfAvailableInstantPvpConfigs()
{
    QList<std::shared_ptr<StandardEventConfiguration>> list;
    // The classic mode needs no level check; the others go through AddAvailableEventToList, which
    // leaves out null records and levels not yet reached.
    if (auto classic = EventsRuntime().StandardPvpEventConfiguration())
        list.append(classic);
    for (const InstantModeRow& row : std::span(InstantModes).subspan(1))
        AddAvailableEventToList(ConfigurationOf(row.mode), list);
    return list;
}

std::shared_ptr<StandardEventConfiguration> GetInstantPvpConfigUnlockedAtLevel(int level)
{
    for (const auto& config : GetListOfAllInstantPvpConfigs())
        if (config && config->GetRequiredLevel() == level)
            return config;
    return nullptr;
}

std::optional<QString> GetRoomTemplateFromPvpConfig(const EventConfig& config)
{
    const InstantModeRow* row = RowOf(config.get());
    return row ? std::optional<QString>(row->roomTemplate) : std::nullopt;
}

QList<std::optional<QString>>
GetRoomTemplatesFromAvailablePVPConfigs(const QList<std::shared_ptr<StandardEventConfiguration>>& list)
{
    QList<std::optional<QString>> templates;
    for (const auto& config : list)
        templates.append(GetRoomTemplateFromPvpConfig(config));
    return templates;
}

QString GetRoomNameFromPVPConfig(const EventConfig& config)
{
    return GetRoomTemplateFromPvpConfig(config).value_or(QString(""));
}

std::shared_ptr<StandardEventConfiguration> GetPVPConfigFromName(const QString& name)
{
    for (const InstantModeRow& row : InstantModes)
        if (name == row.roomTemplate)
            return ConfigurationOf(row.mode);
    return nullptr;
}

std::shared_ptr<StandardEventConfiguration> GetPvpConfigFromRoom(const std::optional<CurrentRoomInfo>& room)
{
    return room ? GetPVPConfigFromName(room->RoomTemplateNames) : nullptr;
}

int GetAnalyticIntForPVPConfig(const QString& eventTagLine)
{
    // Tested in the order of the analytics numbers, not of the list.
    for (int number = 1; number <= 5; ++number)
        for (const InstantModeRow& row : InstantModes)
            if (row.analyticsNumber == number)
                if (const auto config = ConfigurationOf(row.mode); config && config->EventTagline == eventTagLine)
                    return number;
    return 0;
}

std::shared_ptr<StandardEventConfiguration> GetRandomAvailableInstantPvpConfig()
{
    const auto classic = EventsRuntime().StandardPvpEventConfiguration();
    // Outside Blast the classic mode is returned at once, and the last played mode stays as it was
    // saved.
    if (!EventsRuntime().IsBlast())
        return classic;
    auto available = GetListOfAvailableInstantPvpConfigs();
    std::shared_ptr<StandardEventConfiguration> chosen = classic;
    if (!available.isEmpty()) {
        const auto last = GetPVPConfigFromName(EventPlayer().LastPlayedPVPEvent());
        // The last pick is removed only while another mode remains, so the draw below has at least
        // one entry. With two modes available and one of them just played, the other is certain.
        if (last && available.size() > 1)
            available.removeOne(last);
        chosen = available[Random::Shared().Range(0, int(available.size()))];
    }
    // Saved on choosing, so that the next call can avoid this mode.
    EventPlayer().SaveLastPlayedPvpEvent(GetRoomNameFromPVPConfig(chosen));
    return chosen;
}

} // namespace EventUtil
