#pragma once

#include "playerstate/needs/PlayerStateEconomy.h"

namespace Economy {

/// The server's form of the progression settings, the client property "NewProgressionSettings".
struct ProgressionSettingsSerializable {
    int NewUserTicketsPreEvent = 1;
    int NewUserTicketsPostEvent = 2;
    int NewUserGems = 10;
    int NewUserTickets = 3;
    int NewUserCoins = 70;
    bool SkipGameTutorialSequence = false;
    bool AllowSkipTutorial = false;
    bool EnableHandyHints = true;
    QList<::HandyHintSettings> HandyHintSettingsList;

    void Members(JsonMembers& member)
    {
        member("NewUserTicketsPreEvent", NewUserTicketsPreEvent);
        member("NewUserTicketsPostEvent", NewUserTicketsPostEvent);
        member("NewUserGems", NewUserGems);
        member("NewUserTickets", NewUserTickets);
        member("NewUserCoins", NewUserCoins);
        member("SkipGameTutorialSequence", SkipGameTutorialSequence);
        member("AllowSkipTutorial", AllowSkipTutorial);
        member("EnableHandyHints", EnableHandyHints);
        member("HandyHintSettingsList", HandyHintSettingsList);
    }
};

/// What a new player starts with, the tutorial switches and the handy hints.
class ProgressionSettings {
public:
    bool UseLocalData = false;
    int NewUserTickets = 3;
    int NewUserGems = 10;
    int NewUserCoins = 70;
    bool SkipGameTutorialSequence = false;
    bool AllowSkipTutorial = false;
    bool EnableHandyHints = true;
    QList<::HandyHintSettings> HandyHintSettingsList;
    int NewUserTicketsPreEvent = 1;
    int NewUserTicketsPostEvent = 2;
    QString ExportData;

    /// An absent record (the property missing or unreadable) keeps the current settings.
    void Import(const std::optional<ProgressionSettingsSerializable>& serializable);
    ProgressionSettingsSerializable Export();
};

} // namespace Economy
