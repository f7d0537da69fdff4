#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventEntryCost.h"
#include "game/rules/BoardRow.h"
#include "game/rules/DictionaryCode.h"
#include "game/rules/TileOrder.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

/// The rules and schedule of one game mode or timed event: the board and rules of its matches, when it is open and
/// who may enter at what price. One subclass per kind adds what that kind needs; `EventGameType` names the kind.
///
/// A member that is absent (an empty optional, a null text) is left out of the JSON, and so is one that equals its
/// declared default. Every record read for use goes through SetUpForUseInGame, which fills the absent lists.
class EventConfigurationBase {
public:
    EventConfigurationBase() = default;
    EventConfigurationBase(const EventConfigurationBase&) = default;
    EventConfigurationBase& operator=(const EventConfigurationBase&) = default;
    virtual ~EventConfigurationBase() = default;

    QString EventName; ///< also a text key; with EventLength it begins every identifier
    QString EventTagline;
    QString EventDescription;
    QString SortOrderTag;
    ::EventGameType EventGameType = ::EventGameType::Leaderboard;
    QString MinimumVersion; ///< the lowest application version that uses the record; empty for every one
    DictionaryCode AvailableLanguages = AllLanguages;
    std::optional<SerializableDateTime> StartTime; ///< of the first occurrence, compared as UTC
    std::optional<SerializableDateTime> EndTime;
    // The repeat step is the first positive one of days, months and minutes.
    int RepeatIntervalDays = 0;
    int RepeatIntervalMinutes = 0;
    int RepeatIntervalMonths = 0;
    int RepeatAmount = 0; ///< the number of occurrences; 0 never stops
    bool NeverEnding = false;
    ::EventLength EventLength = ::EventLength::Daily;
    bool AutoSetBonusTiles = false;
    int AmountOfDL = 3;
    int AmountOfTL = 2;
    int DoubleWordRow = 3;
    int TripleWordRow = 4;
    std::optional<QList<BoardRow>> BoardRows;
    std::optional<QList<int>> RoundMultipliers;
    int DicaroBonusScore = 100;
    std::optional<TileOrder> TileOrderSettings;
    int AmountOfSwaps = 2;
    std::optional<QList<int>> SwapCost = QList<int>();
    SwapTypes SwapType = SwapTypes::Round;
    ::OpponentType OpponentType = ::OpponentType::None;
    TimeLimitTypes TimeLimitType = TimeLimitTypes::None;
    float TimeInSeconds = 0;
    bool LimitAmountOfReplays = false;
    int AmountOfReplays = 1;
    bool AllowFreeEntry = false;
    int AmountOfFreeEntries = 0;
    std::optional<QList<Global::EventEntryCost>> EventEntryCosts = QList<Global::EventEntryCost>();
    bool ShowOnHomeScreen = false;
    // Display values kept for earlier clients; the game reads its look from EventDisplaySettings.
    QString BackgroundSpritePath = "";
    QString BannerIconPath = "";
    QString InGameBackgroundPath = "";
    float InGameScoreBackgroundR = 1, InGameScoreBackgroundG = 1, InGameScoreBackgroundB = 1,
          InGameScoreBackgroundA = 1;
    float InGameRackR = 1, InGameRackG = 1, InGameRackB = 1, InGameRackA = 1;
    float BannerBackgroundGradient2R = 1, BannerBackgroundGradient2G = 1, BannerBackgroundGradient2B = 1,
          BannerBackgroundGradient2A = 1;

    virtual void Members(JsonMembers& member);

    // Identifiers and availability, in the player's language and on the server clock.
    /// The dated identifier of the current occurrence in the player's language.
    virtual QString EventID() const;
    /// Strips what SetUpForUseInGame restores, before the record is written.
    virtual void SetUpForExport();
    /// Fills absent members with their in-game defaults.
    virtual void SetUpForUseInGame();
    virtual bool IsActive() const;
    virtual bool IsAvailable() const;
    virtual bool WithinReplayAmount() const;
    virtual bool IsComplete() const { return false; }
    /// The dated identifier in `languageCode`: of the occurrence active at `activeTime` (when that is not the zero
    /// date and one is), else of GetEndDate(eventFinished).
    virtual QString GetEventID(const QString& languageCode, bool eventFinished, const DateTime& activeTime) const;
    virtual bool IdBelongsToThisEvent(const QString& eventID) const;
    virtual std::optional<TimeSpan> GetTimeLeft() const;

    /// The number of squares on the card.
    int GetTotalPlayableTiles() const;
    bool HasRequiredLevel() const;
    /// The amount of the first LevelRequirement cost, or -1.
    int GetRequiredLevel() const;
    bool InCorrectLanguage() const;

    // The schedule (see EventConfigurationSchedule.cpp).
    /// The end of the current occurrence; with `finishedEvent`, of the one before it (outside the first).
    DateTime GetEndDate(bool finishedEvent) const;
    /// The start of the current occurrence; `repeatAmount` is a counter that comes back advanced by each step.
    DateTime GetStartTime(bool eventOver, int& repeatAmount) const;
    DateTime GetFinalEndDate() const;
    DateTime GetNextStartTime(bool eventOver) const;
    bool ActiveAtTime(const DateTime& activeTime, DateTime& eventEnd) const;
    bool EndsAtTime(const DateTime& endTime) const;
    bool IsOver() const;
    std::optional<TimeSpan> GetTimeTillStart() const;
    /// The leaderboard room identifier: length name, event name, ";" and the player's language.
    QString GetIDForMultiplayerRoom() const;

    /// The EventLength name followed by the EventName: the first part of every identifier.
    QString LengthAndName() const;
    std::optional<DateTime> StartDate() const;
    std::optional<DateTime> EndDate() const;
    void SetDates(const DateTime& start, const DateTime& end);

protected:
    /// How many completions an occurrence allows when replays are limited.
    virtual int ReplayLimit() const { return AmountOfReplays; }
    /// The dated identifier of an occurrence ending at `end`.
    QString DatedEventID(const QString& languageCode, const DateTime& end) const;

private:
    enum class Step { None, Days, Months, Minutes };
    Step RepeatStep() const;
    /// The length of one step forward from `from`.
    TimeSpan StepFrom(const DateTime& from) const;
};

/// Records are shared: the event lists, the built-in modes and the current match hold the same one.
using EventConfig = std::shared_ptr<EventConfigurationBase>;
