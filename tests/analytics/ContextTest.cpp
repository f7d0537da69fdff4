/*
 * Checks the context that AnalyticsInterface adds to events: languages, showdown rounds, word
 * lengths, entry costs, dates and the current event. The tests build a configuration and a match
 * report by hand, put them in Global::Model where the code looks for them, and have AddEventData,
 * AddGameData or GetEventAndAddGameData fill an AnalyticsData. Value then reads single keys from
 * it, so most tests look at the filled data and do not need an event to be sent.
 */
#include "AnalyticsTesting.h"

#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

std::shared_ptr<ShowdownEventConfiguration> Showdown(int rounds)
{
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventName = "WeekendShowdown";
    showdown->EventGameType = EventGameType::Ladder;
    // The round configurations are default ones; their number is what TotalShowdownRounds reports.
    showdown->ShowdownConfigurations = QList<Global::ShowdownConfig>(rounds);
    showdown->SetDates(DateTime(2027, 3, 8, 0, 0, 0, DateTimeKind::Utc),
                       DateTime(2027, 3, 15, 0, 0, 0, DateTimeKind::Utc));
    return showdown;
}

void CompleteRounds(const QString& eventId, int rounds)
{
    const auto data = UserStateUtil::Data();
    data->EventCompletionAmounts.insert(eventId, rounds);
    UserStateUtil::WriteDataToDisk(data);
}

/// A report of the player's rounds: each a word in a row (-1 for none).
std::shared_ptr<MatchReport> ReportOf(const QList<std::pair<QString, int>>& rounds)
{
    auto report = std::make_shared<MatchReport>();
    report->Version = MatchReport::MinimumVersion;
    report->MasterSeed = 7;
    for (const auto& [word, row] : rounds)
        report->RoundData1.append(RoundData{word, 10, row, 7});
    return report;
}

QString Value(const AnalyticsData& data, const QString& key)
{
    // The placeholder separates a key that was never added from one added with an empty value.
    const AnalyticsValue* found = data.find(key);
    return found ? found->Text() : "(absent)";
}

} // namespace

TEST(AnalyticsContext, LanguagesAreListedInTheirFixedOrder)
{
    // The flags carry no order of their own, so Swedish combined with English still gives "EN,SE".
    // Swedish is written SE, not SV, and no flags at all give an empty string.
    const QList<std::pair<DictionaryCode, QString>> cases = {
        {DictionaryCode::en | DictionaryCode::es | DictionaryCode::fr, "EN,ES,FR"},
        {DictionaryCode::fr, "FR"},
        {DictionaryCode::sv | DictionaryCode::en, "EN,SE"},
        {DictionaryCode(0), ""},
        {AllLanguages, "EN,DE,ES,FR,IT,SE,NO,NL,DA,PT"},
    };
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(AnalyticsInterface::GetAvailableLanguageString(flags), expected) << int(flags);
}

TEST(AnalyticsContext, AShowdownRoundCountsAsDoneOnlyAfterAWinInTheMatchContext)
{
    AnalyticsFixture fixture;
    fixture.Login();
    const auto showdown = Showdown(5);
    CompleteRounds(showdown->EventID(), 3);
    Global::Model& model = Global::Model::getInstance();
    model.setCurrentEventConfig(showdown);
    model.setCurrentMatchReport(ReportOf({}));
    model.setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
        *model.currentMatchReport(), *showdown, InterstitialGameType::Showdown, "", OpponentType::Bot));

    // The two calls take different arguments: the match context knows whether the player won, the
    // event context does not, so won has no effect when inMatch is false.
    const auto round = [&](bool inMatch, bool finished, bool won) {
        AnalyticsData data;
        if (inMatch)
            AnalyticsInterface::AddGameData(data, showdown, finished, won);
        else
            AnalyticsInterface::AddEventData(data, showdown, finished, false, "");
        return Value(data, "ShowdownRound");
    };
    // Three rounds are completed. After a win the round just played is the third; after a loss it
    // was the fourth, which was not added to the completed ones. Outside the match context
    // finished alone decides.
    EXPECT_EQ(round(true, true, true), "3");
    EXPECT_EQ(round(true, true, false), "4");
    EXPECT_EQ(round(false, true, false), "3");
    EXPECT_EQ(round(false, false, false), "4");
    AnalyticsData data;
    AnalyticsInterface::AddGameData(data, showdown, false, false);
    EXPECT_EQ(Value(data, "TotalShowdownRounds"), "5");
    EXPECT_EQ(Value(data, "BotDifficulty"), ToText(model.currentMatchConfig()->AIDifficulty()));
    // The time is sent in whole seconds, so the milliseconds are divided by 1000.
    EXPECT_EQ(Value(data, "EventStartTime"),
              QString::number(DateTime(2027, 3, 8, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds() / 1000));
}

TEST(AnalyticsContext, WordLengthsOfRowsTheEventsBoardLacksAreZero)
{
    AnalyticsFixture fixture;
    fixture.Login();
    auto config = std::make_shared<StandardEventConfiguration>();
    config->EventName = "StandardPvpEvent";
    config->EventGameType = EventGameType::Standard;
    // Two rows, of 3 and 4 tiles. CAT lies in row 1, so its round reports a length of 4 with 3
    // filled. HOUSE names row 4, which does not exist here, so its length is 0 while its 5 letters
    // still count as filled.
    config->BoardRows = QList<BoardRow>{BoardRow{QList<TileType>(3)}, BoardRow{QList<TileType>(4)}};
    Global::Model::getInstance().setCurrentMatchReport(ReportOf({{"CAT", 1}, {"", -1}, {"HOUSE", 4}}));

    AnalyticsData data;
    AnalyticsInterface::AddEventData(data, config, true, false, "");
    EXPECT_EQ(Value(data, "WordLength0"), "4");
    EXPECT_EQ(Value(data, "WordLengthFilled0"), "3");
    EXPECT_EQ(Value(data, "WordLength1"), "0");
    EXPECT_EQ(Value(data, "WordLength2"), "0"); // the report's fifth row is not on this board
    EXPECT_EQ(Value(data, "WordLengthFilled2"), "5");
    // A mode whose name marks it as undated sends no times at all.
    EXPECT_EQ(Value(data, "EventStartTime"), "(absent)");
}

TEST(AnalyticsContext, AnEventWithoutDatesSendsZeroTimesAndTheLengthFollowsTheCalendar)
{
    AnalyticsFixture fixture;
    fixture.Login();
    auto config = std::make_shared<ShowdownEventConfiguration>();
    config->EventName = "Marathon";
    config->EventGameType = EventGameType::Ladder;
    config->EventLength = EventLength::Monthly;
    // The level requirement is taken out of the costs and sent as LevelRequired. The others are
    // numbered from 0 without it, so Ticket is cost 0 and Gem is cost 1.
    config->EventEntryCosts = QList<Global::EventEntryCost>{{Global::EventCurrencies::LevelRequirement, 4, ""},
                                                            {Global::EventCurrencies::Ticket, 2, ""},
                                                            {Global::EventCurrencies::Gem, 5, ""}};
    // Moves the clock into February of a leap year, so that a monthly event lasts 29 days: 29 *
    // 86400 = 2505600 seconds. A fixed month of 30 days would fail.
    Clock::Shift(DateTime(2028, 2, 10, 12, 0, 0, DateTimeKind::Utc) - Clock::UtcNow());

    AnalyticsData data;
    AnalyticsInterface::AddEventData(data, config, false, false, "");
    EXPECT_EQ(Value(data, "EventStartTime"), "0");
    EXPECT_EQ(Value(data, "EventEndTime"), "0");
    EXPECT_EQ(Value(data, "EventLengthInSeconds"), "2505600");
    EXPECT_EQ(Value(data, "LevelRequired"), "4");
    EXPECT_EQ(Value(data, "EntryCostCurrency0"), "Ticket");
    EXPECT_EQ(Value(data, "EntryCostAmount1"), "5");

    config->EventLength = EventLength::BiWeekly;
    // A fresh AnalyticsData keeps the monthly values out of the second check.
    AnalyticsData biWeekly;
    AnalyticsInterface::AddEventData(biWeekly, config, false, false, "");
    EXPECT_EQ(Value(biWeekly, "EventLengthInSeconds"), "0");
}

TEST(AnalyticsContext, TheCurrentContextIsTheEventOutsideAMatchAndNothingWithoutOne)
{
    AnalyticsFixture fixture;
    fixture.Login();
    AnalyticsData none;
    // This has to run before an event is made current below, since it covers the case where there
    // is none to describe.
    EXPECT_TRUE(AnalyticsInterface::GetEventAndAddGameData(none, false, false, false).isEmpty());

    Global::Model::getInstance().setCurrentEventConfig(Showdown(2));
    AnalyticsData data;
    // No match report is set, so the context comes from the event alone, together with the
    // player's language and equipped tile.
    AnalyticsInterface::GetEventAndAddGameData(data, false, false, false);
    EXPECT_EQ(Value(data, "EventName"), "WeekendShowdown");
    EXPECT_EQ(Value(data, "CurrentLanguage"), Texts::Language());
    EXPECT_EQ(Value(data, "TileEquipped"), UserStateUtil::PublicData()->CurrentTileback);
}
