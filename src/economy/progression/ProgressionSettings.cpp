/*
 * Copies the progression settings between the live object and their serializable form, keeping the
 * JSON text of the last transfer in ExportData.
 */
#include "economy/progression/ProgressionSettings.h"

namespace Economy {

void ProgressionSettings::Import(const std::optional<ProgressionSettingsSerializable>& serializable)
{
    // All or nothing: either each field is taken from the record or, with local data or no record,
    // none is. A new setting needs a line below.
    if (UseLocalData || !serializable)
        return;
    ExportData = QString::fromUtf8(ToJson(*serializable, JsonFlag::Indented));
    NewUserTicketsPreEvent = serializable->NewUserTicketsPreEvent;
    NewUserTicketsPostEvent = serializable->NewUserTicketsPostEvent;
    NewUserGems = serializable->NewUserGems;
    NewUserTickets = serializable->NewUserTickets;
    NewUserCoins = serializable->NewUserCoins;
    SkipGameTutorialSequence = serializable->SkipGameTutorialSequence;
    AllowSkipTutorial = serializable->AllowSkipTutorial;
    EnableHandyHints = serializable->EnableHandyHints;
    HandyHintSettingsList = serializable->HandyHintSettingsList;
}

ProgressionSettingsSerializable ProgressionSettings::Export()
{
    // Filled by position, so the values have to follow the order in which the struct declares its
    // fields; two swapped ints would still compile.
    ProgressionSettingsSerializable serializable{
        NewUserTicketsPreEvent,   NewUserTicketsPostEvent, NewUserGems,      NewUserTickets,       NewUserCoins,
        SkipGameTutorialSequence, AllowSkipTutorial,       EnableHandyHints, HandyHintSettingsList};
    ExportData = QString::fromUtf8(ToJson(serializable, JsonFlag::Indented));
    return serializable;
}

} // namespace Economy
