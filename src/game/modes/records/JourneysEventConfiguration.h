#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/JourneysConfig.h"

/// A themed map of rounds. A never-ending journey has no dated identifier: several records may share one, and the
/// player moves from one to the next by completing them.
class JourneysEventConfiguration : public EventConfigurationBase {
public:
    /// The themed tile set (or single tile design) that the journey hands out; it stays available until then.
    QString ThemedSetID = "";
    bool UpdateAverageScore = false; ///< carried, not read
    /// Averaged with the player's recent scores to match instant rounds.
    QList<int> AverageScoreNormalizer;
    /// The round kind that new rounds get in the editor.
    ::GamePlayType GamePlayType = ::GamePlayType::None;
    std::optional<QList<Global::JourneysConfig>> RoundConfigurations = QList<Global::JourneysConfig>();
    /// A generic theme is replaced by one chosen for the occurrence when the record is prepared.
    JourneysTheme Theme = JourneysTheme::None;

    void Members(JsonMembers& member) override;
    QString EventID() const override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
    bool IsActive() const override;
    bool IsAvailable() const override;
    bool IsComplete() const override;
    QString GetEventID(const QString& languageCode, bool eventFinished, const DateTime& activeTime) const override;
    bool IdBelongsToThisEvent(const QString& eventID) const override;

    int GetCurrentRoundNumber() const;
    /// Whether the journey's tile set or design is still to be won (always, without one).
    bool HolidayEventActive() const;
    bool IsSameEvent(const EventConfigurationBase& other) const;
    /// The same for one occurrence and completion count on one device.
    int GetSeed() const;
    int GetOpponentAvatarIndex(int roundNumber) const;
    /// For the editor: rounds added since the last edit take the journey's round kind.
    void OnChange();

protected:
    int ReplayLimit() const override;

private:
    QString NeverEndingID(const QString& languageCode) const;
    int RoundCount() const;

    int _roundConfigLength = 0;
};
