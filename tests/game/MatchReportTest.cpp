/*
 * Pins the JSON form of a match report in both directions: the keys and defaults a new report
 * writes, and how stored text fills the fields again. Some keys differ from their field names, so
 * a field can be renamed but its key has to stay.
 */
#include "game/rules/MatchReport.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

TEST(MatchReport, ANewReportIsWrittenWhole)
{
    const Json written = Json::parse(ToJson(MatchReport()).toStdString());
    EXPECT_EQ(written["Version"], -1);
    EXPECT_EQ(written["AnalyticsBannerPosition"], -1);
    EXPECT_EQ(written["DictionaryCode"], 1);
    EXPECT_EQ(written["CurrentLetters"], "");
    EXPECT_TRUE(written["RoomId"].is_null());
    EXPECT_TRUE(written["CurrentHint"].is_null());
    EXPECT_EQ(written["RoundData1"], Json::array());
    EXPECT_EQ(written["RoundData2"], Json::array());
    // Stored reports use this spelling, which fills SwapsUsedThisRound; with another one they
    // would lose the count.
    EXPECT_TRUE(written.contains("SwpasUsedthisRound"));
    EXPECT_TRUE(written.contains("SwapsBought"));
    EXPECT_TRUE(written.contains("OpponentType"));
    EXPECT_FALSE(written.contains("MinimumVersion"));
    EXPECT_FALSE(written.contains("IsMatchTypeEvent"));
    // The total catches a member added or lost without a check of its own above.
    EXPECT_EQ(written.size(), 35u);
}

TEST(MatchReport, StoredReportsReadBackIntoTheirFields)
{
    const auto report = FromJson<MatchReport>(
        R"({"Version":24,"MatchType":2,"SwpasUsedthisRound":2,"SwapsBought":1,"OpponentType":1,"MasterSeed":77,)"
        R"("RoundData1":[{"Word":"CAT","Score":12,"Row":0,"DrawnTileCount":7},{"Word":null,"Score":0}],)"
        R"("CurrentHint":{"Word":"DOG","Row":2,"RevealCount":1},"Unknown":true})");
    EXPECT_EQ(report.SwapsUsedThisRound, 2);
    EXPECT_EQ(report.SwapsBoughtThisRound, 1);
    EXPECT_EQ(report.Opponent, OpponentType::Bot);
    EXPECT_TRUE(report.IsMatchTypeEvent());
    EXPECT_EQ(report.CurrentLetters, "") << "a missing member keeps its construction value";
    EXPECT_EQ(report.AnalyticsBannerPosition, -1);
    ASSERT_EQ(report.RoundData1.size(), 2);
    // A null word stays null instead of turning into empty text, and the omitted Row and
    // DrawnTileCount read as -1.
    EXPECT_TRUE(report.RoundData1[1].Word.isNull());
    EXPECT_EQ(report.RoundData1[1].Row, -1);
    EXPECT_EQ(report.RoundData1[1].DrawnTileCount, -1);
    EXPECT_EQ(report.CurrentHint->Word, "DOG");
    EXPECT_EQ(FromJson<MatchReport>(ToJson(report)), report);

    for (const MatchType type : {MatchType::standAloneOnline, MatchType::standAloneOffline})
        EXPECT_FALSE(MatchReport{.MatchType = type}.IsMatchTypeEvent());
}
