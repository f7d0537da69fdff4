#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/ShowdownConfig.h"

/// A ladder of rounds against computer opponents; with a clock it is shown as a blitz.
class ShowdownEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::ShowdownConfig>> ShowdownConfigurations = QList<Global::ShowdownConfig>();
    float ShowdownCardLockedColourR = 1, ShowdownCardLockedColourG = 1, ShowdownCardLockedColourB = 1,
          ShowdownCardLockedColourA = 1;

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
    bool IsComplete() const override;
    int GetCurrentRoundNumber() const;
    void SetupLegacyDisplaySettings();

protected:
    int ReplayLimit() const override;
};
