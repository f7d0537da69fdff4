/*
 * Checks the records that describe game modes: reading them from tables or JSON, preparing them,
 * exporting them and importing them again. EventGameType selects the record class on import and
 * the slot inside MorvaleEvent, and an absent kind means Leaderboard. Export leaves out some
 * values that import restores, so a round trip is judged by the full JSON and not just by the
 * exported text. Export also fills look members in the very record passed to it. Tests that need
 * prepared values call SetUpForUseInGame before they export.
 */
#include "FakeEventHost.h"
#include "engine/core/Files.h"
#include "engine/core/Texts.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/assets/MorvaleEventBuilder.h"
#include "game/modes/records/DailyChallengeEventConfiguration.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/DifficultySettings.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

namespace {

Json Parsed(const QString& text)
{
    return Json::parse(text.toStdString());
}

// What a built-in table has to contain. The table name comes without the properties/ folder, which
// the tests put in front.
struct BuiltInMode {
    const char* table;
    EventGameType kind;
    OpponentType opponent;
};

// Two tests walk this list, the export round trip and the bot curve, so a mode added here is
// checked by both.
const BuiltInMode BuiltInModes[] = {
    {"StandardPvpEvent", EventGameType::Standard, OpponentType::Human},
    {"PvpEventTriplePlay", EventGameType::Standard, OpponentType::Human},
    {"PvpEventBonusBonanza", EventGameType::Standard, OpponentType::Human},
    {"PvpEventSuperHighFives", EventGameType::Standard, OpponentType::Human},
    {"PvpEventFoursomeShort", EventGameType::Standard, OpponentType::Human},
    {"StandardBotEvent", EventGameType::Standard, OpponentType::Bot},
    {"TutorialBotEvent", EventGameType::Standard, OpponentType::Bot},
    {"TutorialEvent", EventGameType::Standard, OpponentType::None},
    {"DailyChallengeEvent", EventGameType::DailyChallenge, OpponentType::None},
};

} // namespace

TEST(ModeRecords, EveryBuiltInModeSurvivesExportAndImport)
{
    for (const BuiltInMode& mode : BuiltInModes) {
        SCOPED_TRACE(mode.table);
        const QString table = QString("properties/") + mode.table;
        // The raw file is looked at first because the finished record cannot tell a missing kind
        // from one stated as Leaderboard.
        const Json stored = Parsed(QString::fromUtf8(Resources::Read("content/" + table + ".json")));
        ASSERT_TRUE(stored.contains("EventGameType")) << "a missing kind would make it a leaderboard";

        const EventConfig record = MorvaleEvent::FromTable(table).EventConfig();
        // This has to end the test on failure, since the lines below dereference the pointer.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->EventGameType, mode.kind);
        EXPECT_EQ(record->OpponentType, mode.opponent);
        EXPECT_TRUE(Texts::Has(record->EventName) && Texts::Has(record->EventDescription));

        const QString text = EventUtil::GetEventExport(*record);
        const EventConfig again = EventUtil::GetEventImport(text);
        // Applied to a reference, typeid gives the actual class of the object; applied to the two
        // pointers it would give the same type for both and prove nothing.
        const EventConfigurationBase &readBack = *again, &original = *record;
        EXPECT_EQ(typeid(readBack), typeid(original));
        // Comparing the full JSON finds a member that export dropped and import did not restore.
        // The exported text alone would miss it, as both exports could leave it out.
        EXPECT_EQ(ToJson(*again), ToJson(*record));
        EXPECT_EQ(EventUtil::GetEventExport(*again), text);

        // The card: at most five rows of at most seven squares, and one multiplier a row.
        const auto& rows = *record->BoardRows;
        // A mode without rows of its own is played on a drawn board, which has five.
        const qsizetype rowCount = rows.isEmpty() ? 5 : rows.size();
        EXPECT_LE(rowCount, 5);
        for (const BoardRow& row : rows)
            EXPECT_LE(row.Length(), 7);
        EXPECT_EQ(record->RoundMultipliers->size(), rowCount);
        for (const int multiplier : *record->RoundMultipliers)
            EXPECT_TRUE(multiplier >= 1 && multiplier <= 5) << multiplier;
        // The player's free swaps and the bot's allowance are the same.
        EXPECT_EQ(record->SwapCost->count(0), record->AmountOfSwaps);
        EXPECT_TRUE(record->IsActive());
    }
}

TEST(ModeRecords, TheDailyChallengeUsesTheDaysLettersAndPaidHints)
{
    const EventConfig daily = MorvaleEvent::FromTable("properties/DailyChallengeEvent").EventConfig();
    EXPECT_EQ(daily->TileOrderSettings->OrderType, TileOrderTypes::SetLettersDynamic);
    EXPECT_EQ(daily->SwapType, SwapTypes::Hint);
    // With no zero in the list, not even the first hint is free.
    EXPECT_FALSE(daily->SwapCost->contains(0));
    QList<int> lengths;
    for (const BoardRow& row : *daily->BoardRows)
        lengths.append(row.Length());
    EXPECT_EQ(lengths, (QList{5, 5, 5, 6, 7}));
    // Its letters score nothing, so a bonus square would promise what no row gives.
    for (const BoardRow& row : *daily->BoardRows)
        EXPECT_FALSE(
            std::any_of(row.TileTypes.begin(), row.TileTypes.end(), [](TileType t) { return t != TileType::NB; }));
    // A daily challenge is typed as Showdown here, so code that has to tell the two apart must
    // look at EventGameType.
    EXPECT_EQ(EventUtil::GetEventType(*daily), MVEventType::Showdown);
}

TEST(ModeRecords, AMinimalObjectReadsWithTheDefaults)
{
    // Kind 0 selects the standard class. The members checked below come from their defaults,
    // because the text names none of them.
    const EventConfig record = EventUtil::GetEventImport(R"({"EventName":"Plain","EventGameType":0})");
    ASSERT_TRUE(std::dynamic_pointer_cast<StandardEventConfiguration>(record));
    EXPECT_EQ(record->AmountOfDL, 3);
    EXPECT_EQ(record->AmountOfTL, 2);
    EXPECT_EQ(record->DoubleWordRow, 3);
    EXPECT_EQ(record->TripleWordRow, 4);
    EXPECT_EQ(record->DicaroBonusScore, 100);
    EXPECT_EQ(record->AmountOfSwaps, 2);
    EXPECT_EQ(record->AmountOfReplays, 1);
    EXPECT_EQ(record->AvailableLanguages, AllLanguages);
    EXPECT_EQ(*record->SwapCost, (QList{0, 0, 10}));
    EXPECT_EQ(*record->RoundMultipliers, (QList{1, 2, 3, 4, 5}));
    EXPECT_EQ(record->TileOrderSettings->OrderType, TileOrderTypes::RandomSame);
    // Without rows the count is 0 and not the 25 squares of a drawn board, so callers have to
    // handle that case themselves.
    EXPECT_EQ(record->GetTotalPlayableTiles(), 0);

    // Without a kind it is a leaderboard, also after a round trip, which leaves the kind out.
    const EventConfig leaderboard = EventUtil::GetEventImport(R"({"EventName":"Ranked"})");
    ASSERT_TRUE(std::dynamic_pointer_cast<LeaderboardEventConfiguration>(leaderboard));
    const QString text = EventUtil::GetEventExport(*leaderboard);
    EXPECT_FALSE(Parsed(text).contains("EventGameType"));
    EXPECT_EQ(EventUtil::GetEventImport(text)->EventGameType, EventGameType::Leaderboard);
}

TEST(ModeRecords, ExportLeavesOutOnlyWhatPreparationPutsBack)
{
    // A multiplier list and whether export has to write it. The lists probe different shortcuts:
    // 1, 2, 6 begins like the default, and 5, 4, 3, 2, 1 has its length and values in another
    // order, so the comparison must cover the whole list in sequence.
    struct Case {
        QList<int> multipliers;
        bool written;
    };
    // Only the exact default list may go: 2, 2, 2 used to come back as 1 to 5.
    for (const Case& test :
         {Case{{1, 2, 3, 4, 5}, false}, Case{{2, 2, 2}, true}, Case{{1, 2, 6}, true}, Case{{5, 4, 3, 2, 1}, true}}) {
        StandardEventConfiguration record;
        record.EventGameType = EventGameType::Standard;
        record.RoundMultipliers = test.multipliers;
        record.SetUpForUseInGame();
        const QString text = EventUtil::GetEventExport(record);
        EXPECT_EQ(Parsed(text).contains("RoundMultipliers"), test.written) << text.toStdString();
        // Export may fill look members in the record, but the multipliers must come out as they
        // went in.
        EXPECT_EQ(*record.RoundMultipliers, test.multipliers);
        EXPECT_EQ(*EventUtil::GetEventImport(text)->RoundMultipliers, test.multipliers);
    }

    StandardEventConfiguration record;
    // RandomSame is the default order, so the settings are left out although a letter text is set;
    // that text does not reach the JSON.
    record.TileOrderSettings = TileOrder{.OrderType = TileOrderTypes::RandomSame, .SpecificTileOrder = "ABC"};
    record.SetUpForUseInGame();
    const Json written = Parsed(EventUtil::GetEventExport(record));
    EXPECT_FALSE(written.contains("TileOrderSettings"));
    EXPECT_FALSE(written.contains("BoardRows"));
    EXPECT_FALSE(written.contains("EventEntryCosts"));
    EXPECT_FALSE(written.contains("EventRewards"));
    EXPECT_FALSE(written.contains("BackgroundSpritePath"));
    EXPECT_FALSE(written.contains("AmountOfDL"));
    // Unlike the multipliers, the swap costs are written even when they equal the default.
    EXPECT_EQ(written["SwapCost"], Json::parse("[0,0,10]"));
    // The colour channels are declared with the integer 1 and so are always written.
    EXPECT_EQ(written["InGameRackR"], 1.0);
    EXPECT_EQ(written["BannerBackgroundGradient2A"], 1.0);
}

TEST(ModeRecords, JourneyRoundsKeepEveryNodeLocation)
{
    JourneysEventConfiguration journey;
    journey.EventGameType = EventGameType::Journey;
    journey.Theme = JourneysTheme::Christmas;
    // One round is added per enumerator, in enumeration order, so round n must read back as value
    // n.
    for (const NodeLocation location : EnumValues<NodeLocation>())
        journey.RoundConfigurations->append(Global::JourneysConfig{.NodeLocation = location});
    journey.SetUpForUseInGame();
    const auto read = std::dynamic_pointer_cast<JourneysEventConfiguration>(
        EventUtil::GetEventImport(EventUtil::GetEventExport(journey)));
    ASSERT_TRUE(read);
    // A new NodeLocation makes this check fail first; the 5 here and the one in the loop then have
    // to follow.
    ASSERT_EQ(read->RoundConfigurations->size(), 5);
    for (int round = 0; round < 5; ++round)
        EXPECT_EQ((*read->RoundConfigurations)[round].NodeLocation, EnumValues<NodeLocation>()[round]);
    EXPECT_EQ(read->Theme, JourneysTheme::Christmas);
}

TEST(ModeRecords, JsonNamesOfEarlierClientsStay)
{
    JourneysEventConfiguration journey;
    journey.EventTagline = "Tag";
    journey.UpdateAverageScore = true;
    journey.GamePlayType = GamePlayType::Bot;
    // Member names and stored keys differ: EventTagline is stored as EventTagLine, and
    // GamePlayType as OverallGamePlayType, with the number 2 for Bot. The member may be renamed,
    // the key may not.
    const Json written = Parsed(ToJson(journey, JsonFlag::OmitDefault));
    EXPECT_EQ(written["EventTagLine"], "Tag");
    EXPECT_EQ(written["Updates Average Score"], true);
    EXPECT_EQ(written["OverallGamePlayType"], 2);

    ShowdownEventConfiguration showdown;
    showdown.ShowdownConfigurations->append(Global::ShowdownConfig{.RewardSpritePath = "EventResources/Chest"});
    // A showdown step stores its RewardSpritePath under BackgroundSpritePath, a key the record
    // also uses for its own background; the nesting keeps the two apart.
    EXPECT_EQ(Parsed(ToJson(showdown))["ShowdownConfigurations"][0]["BackgroundSpritePath"], "EventResources/Chest");
}

TEST(ModeRecords, ExportWritesTheLookEarlierClientsRead)
{
    ShowdownEventConfiguration blitz;
    blitz.EventGameType = EventGameType::Ladder;
    // The round time limit is what turns a ladder into a blitz. The second ladder below leaves it
    // unset and gets the showdown look.
    blitz.TimeLimitType = TimeLimitTypes::Round;
    blitz.InGameRackR = 0.25f;
    ASSERT_EQ(EventUtil::GetEventType(blitz), MVEventType::Blitz);
    // The returned text is dropped on purpose: what counts here is that export writes the look
    // into the record itself.
    EventUtil::GetEventExport(blitz);
    EXPECT_EQ(blitz.BackgroundSpritePath, "EventResources/EventBannerBG_Blitz");
    EXPECT_FLOAT_EQ(blitz.InGameScoreBackgroundR, 250 / 255.0f);
    // The rack colour set above differs from the declared 1, so export keeps it instead of filling
    // in the blitz colour.
    EXPECT_FLOAT_EQ(blitz.InGameRackR, 0.25f);
    EXPECT_FLOAT_EQ(blitz.ShowdownCardLockedColourA, 0.6f);

    ShowdownEventConfiguration showdown;
    showdown.EventGameType = EventGameType::Ladder;
    EventUtil::GetEventExport(showdown);
    EXPECT_EQ(showdown.InGameBackgroundPath, "EventResources/UI_gameScreenBG_Showdown");
    // 157 / 255 is about 0.616, near the blitz value of 0.6 but far enough away for this
    // comparison to tell them apart.
    EXPECT_FLOAT_EQ(showdown.ShowdownCardLockedColourA, 157 / 255.0f);

    LeaderboardEventConfiguration totaliser;
    totaliser.LeaderboardType = LeaderBoardTypes::AdditiveScore;
    totaliser.BannerIconPath = "Mine";
    EventUtil::GetEventExport(totaliser);
    EXPECT_EQ(totaliser.BannerIconPath, "Mine");
    // The look is filled member by member: keeping the icon chosen above does not stop the rack
    // colour from being set.
    EXPECT_FLOAT_EQ(totaliser.InGameRackB, 169 / 255.0f);
}

TEST(ModeRecords, LeaderboardsTakeBracketsFromTheirPayoutTable)
{
    LeaderboardEventConfiguration withTable;
    withTable.Leaderboard = std::make_shared<MorvaleLeaderboard>();
    withTable.Leaderboard->SetLeaderboardConfigs(
        {{.PayoutBestPosition = 1, .PayoutWorstPosition = 3}, {.PayoutBestPosition = 4, .PayoutWorstPosition = 50}});
    // Preparation takes the limit from the payout table: the brackets 1 to 3 and 4 to 50 end at
    // position 50, so the leaderboard holds 50 people.
    withTable.SetUpForUseInGame();
    EXPECT_EQ(withTable.Leaderboard->MaxPeople(), 50);
    EXPECT_EQ(withTable.MaxPeopleInLeaderboard, 50);
    const Json written = Parsed(EventUtil::GetEventExport(withTable));
    // The table's two brackets reach the JSON although the test never filled the record's own
    // list.
    EXPECT_EQ(written["LeaderboardConfigs"].size(), 2u);

    LeaderboardEventConfiguration own;
    // Without a payout table, the record's own brackets and limit are exported as given, here even
    // without preparation.
    own.LeaderboardConfigs = QList<Global::LeaderboardConfig>{{.PayoutBestPosition = 1, .PayoutWorstPosition = 10}};
    own.MaxPeopleInLeaderboard = 10;
    const Json ownWritten = Parsed(EventUtil::GetEventExport(own));
    EXPECT_EQ(ownWritten["MaxPeopleInLeaderboard"], 10);
    EXPECT_EQ(ownWritten["LeaderboardConfigs"][0]["PayoutWorstPosition"], 10);
}

TEST(ModeRecords, ConversionCopiesTheBaseMembersAndKeepsTheKind)
{
    LeaderboardEventConfiguration leaderboard;
    leaderboard.EventName = "Spring";
    leaderboard.SetDates(At(2027, 3, 1), At(2027, 3, 8));
    leaderboard.BoardRows = QList<BoardRow>{{.TileTypes = {TileType::NB, TileType::DL, TileType::NB}}};
    leaderboard.EventEntryCosts =
        QList<Global::EventEntryCost>{{.Currency = Global::EventCurrencies::Gem, .Amount = 5}};
    // Conversion builds a solo record and carries over the base members. The solo steps have no
    // counterpart in a leaderboard, so their list starts empty.
    const auto solo = EventUtil::ConvertEventToSolo(leaderboard);
    EXPECT_EQ(solo->EventName, "Spring");
    EXPECT_EQ(solo->EndDate(), At(2027, 3, 8));
    EXPECT_EQ(solo->GetTotalPlayableTiles(), 3);
    EXPECT_EQ(solo->EventEntryCosts, leaderboard.EventEntryCosts);
    EXPECT_TRUE(solo->SoloConfigurations->isEmpty());
    // The class is now solo, yet the kind was copied with the other base members, so code that
    // goes by EventGameType still sees a leaderboard.
    EXPECT_EQ(solo->EventGameType, EventGameType::Leaderboard);
}

TEST(ModeRecords, ImportRefusesTextThatIsNoRecord)
{
    // A wrong top level, broken syntax and a member of the wrong type all surface as JsonError, so
    // a caller needs one handler for the three.
    for (const char* text : {"[]", "not json", R"({"AmountOfDL":"many"})"})
        EXPECT_THROW(EventUtil::GetEventImport(text), JsonError) << text;
}

TEST(ModeRecords, MorvaleEventHoldsARecordInTheSlotOfItsKind)
{
    MorvaleEvent event;
    event.SetEventConfig(std::make_shared<DailyChallengeEventConfiguration>());
    EXPECT_EQ(event.GameType(), EventGameType::Leaderboard) << "a new daily record's kind is the declared one";

    // The kind is set before the record is handed over, because the kind decides the slot and the
    // record's class does not.
    auto daily = std::make_shared<DailyChallengeEventConfiguration>();
    daily->EventGameType = EventGameType::DailyChallenge;
    event.SetEventConfig(daily);
    EXPECT_EQ(event.GameType(), EventGameType::DailyChallenge);
    EXPECT_EQ(event.EventConfig(), daily);

    auto none = std::make_shared<EventConfigurationBase>();
    none->EventGameType = EventGameType::None;
    event.SetEventConfig(none);
    EXPECT_EQ(event.GameType(), EventGameType::None);
    // The daily record set earlier is not returned either: the getter answers for the current
    // kind, not for the last slot that was filled.
    EXPECT_EQ(event.EventConfig(), nullptr) << "the base slot was never filled";
}

TEST(ModeRecords, TheServedEventListReadsAsItsKinds)
{
    ProvidePlayer();
    const auto events = MorvaleEventBuilder::FromTable("properties/EventConfiguration").EventData();
    QList<MVEventType> kinds;
    for (const MorvaleEvent& event : events) {
        const EventConfig record = event.EventConfig();
        ASSERT_TRUE(record) << "each record sits in the slot of its kind";
        SCOPED_TRACE(record->EventName.toStdString());
        kinds.append(EventUtil::GetEventType(*record));
        EXPECT_TRUE(Texts::Has(record->EventName));
        EXPECT_TRUE(Texts::Has(record->EventDescription));
        const QString text = EventUtil::GetEventExport(*record);
        EXPECT_EQ(ToJson(*EventUtil::GetEventImport(text)), ToJson(*record));
    }
    // The comparison pins the order of the table as well as the kinds, so moving an event to
    // another place fails here too.
    EXPECT_EQ(kinds, (QList{MVEventType::Highscore, MVEventType::Totaliser, MVEventType::Showdown, MVEventType::Blitz,
                            MVEventType::Solo, MVEventType::Journey, MVEventType::Journey, MVEventType::Journey}));
}

TEST(ModeRecords, TheBotCurveCoversEveryScoreAMatchCanReach)
{
    const auto curve = Resources::Table<DifficultySettings>("properties/DifficultySettings").BotDifficulty;
    // The checks below use the first and last point and compare neighbours, so a shorter curve has
    // to stop the test here.
    ASSERT_GE(curve.size(), 2);
    EXPECT_EQ(curve.first().PlayerScore, 0);
    for (qsizetype point = 1; point < curve.size(); ++point) {
        // Scores must rise strictly, so no two points share one, while the difficulty may stay
        // level from point to point but not fall.
        EXPECT_GT(curve[point].PlayerScore, curve[point - 1].PlayerScore);
        EXPECT_GE(curve[point].BotDifficulty, curve[point - 1].BotDifficulty);
        EXPECT_LE(curve[point].BotDifficulty, 100);
    }
    // More than any card could score: every square a ten-point letter, tripled twice over, at five times.
    for (const BuiltInMode& mode : BuiltInModes) {
        const EventConfig record = MorvaleEvent::FromTable(QString("properties/") + mode.table).EventConfig();
        // A drawn board has 3 + 4 + 5 + 6 + 7 = 25 squares, which have to be put in by hand
        // because the record itself would count 0.
        const int squares = record->BoardRows->isEmpty() ? 25 : record->GetTotalPlayableTiles();
        // For 25 squares and a bonus of 100 the bound is 25 * 10 * 3 * 3 * 5 + 100 = 11350. The
        // last point must lie above it, so that a score cannot run off the end of the curve.
        EXPECT_LT(squares * 10 * 3 * 3 * 5 + record->DicaroBonusScore, curve.last().PlayerScore) << mode.table;
    }
}
