/*
 * Lists the JSON members of a record, fills or strips its optional members, and answers whether
 * the player may enter. SetUpForUseInGame puts defaults in, and SetUpForExport takes out values
 * that it would put back. The entry checks read the player's level, language and completions from
 * EventPlayer() on each call and keep nothing; IsAvailable joins them with the schedule test
 * IsActive.
 */
#include "game/modes/records/EventConfigurationBase.h"

#include "engine/core/Log.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventPlayerState.h"

#include <limits>

namespace {

/// The colour channels are declared with the integer 1, which no float equals, so they are always written.
constexpr float AlwaysWritten = std::numeric_limits<float>::quiet_NaN();

// Used both to fill and to strip, so the two stay in step. Records written without the list take
// these numbers at the next fill, so a change here changes their rounds as well.
const QList<int> DefaultRoundMultipliers{1, 2, 3, 4, 5};

} // namespace

// The third argument of WithDefault has to equal the member's initialiser in the header, except
// for the colour channels. The quoted keys are the stored names and can differ from the C++ ones,
// as EventTagLine does from EventTagline.
void EventConfigurationBase::Members(JsonMembers& member)
{
    member("EventName", EventName);
    member("EventTagLine", EventTagline);
    member("EventDescription", EventDescription);
    member("SortOrderTag", SortOrderTag);
    member.WithDefault("EventGameType", EventGameType, ::EventGameType::Leaderboard);
    member("MinimumVersion", MinimumVersion);
    member.WithDefault("AvailableLanguages", AvailableLanguages, AllLanguages);
    member("StartTime", StartTime);
    member("EndTime", EndTime);
    member("RepeatIntervalDays", RepeatIntervalDays);
    member("RepeatIntervalMinutes", RepeatIntervalMinutes);
    member("RepeatIntervalMonths", RepeatIntervalMonths);
    member("RepeatAmount", RepeatAmount);
    member("NeverEnding", NeverEnding);
    member("EventLength", EventLength);
    member("AutoSetBonusTiles", AutoSetBonusTiles);
    member.WithDefault("AmountOfDL", AmountOfDL, 3);
    member.WithDefault("AmountOfTL", AmountOfTL, 2);
    member.WithDefault("DoubleWordRow", DoubleWordRow, 3);
    member.WithDefault("TripleWordRow", TripleWordRow, 4);
    member("BoardRows", BoardRows);
    member("RoundMultipliers", RoundMultipliers);
    member.WithDefault("DicaroBonusScore", DicaroBonusScore, 100);
    member("TileOrderSettings", TileOrderSettings);
    member.WithDefault("AmountOfSwaps", AmountOfSwaps, 2);
    member("SwapCost", SwapCost);
    member("SwapType", SwapType);
    member("OpponentType", OpponentType);
    member("TimeLimitType", TimeLimitType);
    member("TimeInSeconds", TimeInSeconds);
    member("LimitAmountOfReplays", LimitAmountOfReplays);
    member.WithDefault("AmountOfReplays", AmountOfReplays, 1);
    member("AllowFreeEntry", AllowFreeEntry);
    member("AmountOfFreeEntries", AmountOfFreeEntries);
    member("EventEntryCosts", EventEntryCosts);
    member("ShowOnHomeScreen", ShowOnHomeScreen);
    member.WithDefault("BackgroundSpritePath", BackgroundSpritePath, QString(""));
    member.WithDefault("BannerIconPath", BannerIconPath, QString(""));
    member.WithDefault("InGameBackgroundPath", InGameBackgroundPath, QString(""));
    member.WithDefault("InGameScoreBackgroundR", InGameScoreBackgroundR, AlwaysWritten);
    member.WithDefault("InGameScoreBackgroundG", InGameScoreBackgroundG, AlwaysWritten);
    member.WithDefault("InGameScoreBackgroundB", InGameScoreBackgroundB, AlwaysWritten);
    member.WithDefault("InGameScoreBackgroundA", InGameScoreBackgroundA, AlwaysWritten);
    member.WithDefault("InGameRackR", InGameRackR, AlwaysWritten);
    member.WithDefault("InGameRackG", InGameRackG, AlwaysWritten);
    member.WithDefault("InGameRackB", InGameRackB, AlwaysWritten);
    member.WithDefault("InGameRackA", InGameRackA, AlwaysWritten);
    member.WithDefault("BannerBackgroundGradient2R", BannerBackgroundGradient2R, AlwaysWritten);
    member.WithDefault("BannerBackgroundGradient2G", BannerBackgroundGradient2G, AlwaysWritten);
    member.WithDefault("BannerBackgroundGradient2B", BannerBackgroundGradient2B, AlwaysWritten);
    member.WithDefault("BannerBackgroundGradient2A", BannerBackgroundGradient2A, AlwaysWritten);
}

void EventConfigurationBase::SetUpForUseInGame()
{
    // An empty list counts as absent here, because a new record starts with an empty SwapCost and
    // not with a null one.
    if (!SwapCost || SwapCost->isEmpty())
        SwapCost = QList<int>{0, 0, 10};
    if (!BoardRows)
        BoardRows = QList<BoardRow>();
    if (!RoundMultipliers || RoundMultipliers->isEmpty())
        RoundMultipliers = DefaultRoundMultipliers;
    if (!TileOrderSettings)
        TileOrderSettings = TileOrder{.OrderType = TileOrderTypes::RandomSame, .SpecificTileOrder = QString()};
    if (!EventEntryCosts)
        EventEntryCosts = QList<Global::EventEntryCost>();
}

// Changes the record itself, which other holders may share, so SetUpForUseInGame has to run again
// before code that relies on filled lists uses it.
void EventConfigurationBase::SetUpForExport()
{
    Log::Info("Before serialize");
    if (BoardRows && BoardRows->isEmpty())
        BoardRows.reset();
    // Only the list that SetUpForUseInGame puts back may go: any other list of multipliers is the mode's own.
    if (RoundMultipliers && *RoundMultipliers == DefaultRoundMultipliers)
        RoundMultipliers.reset();
    if (TileOrderSettings && TileOrderSettings->OrderType == TileOrderTypes::RandomSame)
        TileOrderSettings.reset();
    if (EventEntryCosts && EventEntryCosts->isEmpty())
        EventEntryCosts.reset();
}

// Adds up the row lengths, so rows of 5, 7 and 5 give 17; an absent board gives 0.
int EventConfigurationBase::GetTotalPlayableTiles() const
{
    int squares = 0;
    for (const BoardRow& row : BoardRows.value_or(QList<BoardRow>()))
        squares += row.Length();
    return squares;
}

int EventConfigurationBase::GetRequiredLevel() const
{
    for (const Global::EventEntryCost& cost : EventEntryCosts.value_or(QList<Global::EventEntryCost>()))
        if (cost.Currency == Global::EventCurrencies::LevelRequirement)
            return cost.Amount;
    return -1;
}

// Checks every level cost, where GetRequiredLevel reports only the first. The level compared is
// one above the stored one: CurrentLevel 4 counts as 5, which meets a cost of 5 but not of 6.
// Without a level cost the answer is true.
bool EventConfigurationBase::HasRequiredLevel() const
{
    const int shownLevel = EventPlayer().CurrentLevel() + 1;
    for (const Global::EventEntryCost& cost : EventEntryCosts.value_or(QList<Global::EventEntryCost>()))
        if (cost.Currency == Global::EventCurrencies::LevelRequirement && cost.Amount > shownLevel)
            return false;
    return true;
}

bool EventConfigurationBase::InCorrectLanguage() const
{
    // Codes are bit flags, and every bit of the player's language must be in the set: a set of 6
    // (binary 110) admits code 2 but not code 1.
    const int language = int(WordUtil::GetDictionaryCodeForLocale(EventPlayer().PlayerLocale()));
    return (int(AvailableLanguages) & language) == language;
}

bool EventConfigurationBase::WithinReplayAmount() const
{
    if (!LimitAmountOfReplays)
        return true;
    // No stored count passes. With a limit of 1, a count of 0 passes and 1 does not. ReplayLimit
    // is virtual because a journey counts rounds here instead of replays.
    const auto completions = EventPlayer().EventCompletionAmount(EventID());
    return !completions || *completions < ReplayLimit();
}

bool EventConfigurationBase::IsAvailable() const
{
    return IsActive() && WithinReplayAmount() && HasRequiredLevel() && InCorrectLanguage() && !IsComplete();
}
