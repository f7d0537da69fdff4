/*
 * Checks how experience turns into levels, how chapters divide those levels, where tile rewards
 * are found, and how server settings replace the tables. The tests share the one
 * ProgressionManager instance, so each starts by having WithLevels refill its level and chapter
 * tables in place. Player state is passed to AddExp as a separate record, which lets one table
 * serve many starting positions.
 */
#include "backend/SettingsData.h"
#include "economy/progression/ProgressionManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "support/Testing.h"

using namespace Economy;

namespace {

// Entry i of expToNext is the experience needed to leave level i, so the list length is also the
// number of levels. Without chapterStarts there is a single chapter beginning at level 0.
ProgressionManager& WithLevels(const QList<int>& expToNext, const QList<int>& chapterStarts = {0})
{
    ProgressionManager& progression = *ProgressionManager::Instance();
    // The tables belong to the shared instance and may still hold rows from an earlier call, so
    // they are emptied before anything is appended.
    progression.LevelTable()->ProgressionLevels.clear();
    for (int exp : expToNext)
        progression.LevelTable()->ProgressionLevels.append(ProgressionLevel{exp, {}});
    progression.ChapterTable()->ProgressionChapters.clear();
    for (int start : chapterStarts)
        progression.ChapterTable()->ProgressionChapters.append(
            std::make_shared<ProgressionChapter>(ProgressionChapter{start, "chapter", ""}));
    return progression;
}

} // namespace

TEST(Progression, ExperienceRaisesLevelsAndFillsTheLastBar)
{
    struct Case {
        int level, exp, added;
        int wantLevel, wantExp, levelUps;
    };
    // With bars of 100, 200 and 300, starting at 50 and adding 400 gives 450; paying 100 and then
    // 200 leaves 150 on level 2. Adding 1000 leaves 750 there, which is cut to the last bar's 300.
    // Zero and negative amounts move neither level nor bar.
    for (const Case& each : {Case{0, 50, 400, 2, 150, 2}, Case{0, 50, 1000, 2, 300, 2}, Case{0, 50, 50, 1, 0, 1},
                             Case{1, 10, 0, 1, 10, 0}, Case{1, 10, -5, 1, 10, 0}, Case{2, 300, 10, 2, 300, 0}}) {
        ProgressionManager& progression = WithLevels({100, 200, 300});
        const auto data = std::make_shared<MvPrivateUserStateData>();
        data->CurrentLevel = each.level;
        data->CurrentExp = each.exp;
        data->TotalExp = 7;
        int levelUps = 0;
        // Starts at a value that no case adds, so a missing ExpAdded event fails the check, even
        // when the amount is 0.
        int added = -1;
        progression.LeveledUp.Subscribe(&progression, [&](int) { ++levelUps; });
        progression.ExpAdded.Subscribe(&progression, [&](int amount) { added = amount; });
        progression.AddExp(each.added, data);
        // The handlers hold references to locals of this iteration while the manager lives on, so
        // they must be removed before the iteration ends.
        progression.LeveledUp.Unsubscribe(&progression);
        progression.ExpAdded.Unsubscribe(&progression);
        const QString name = Format("level {0} with {1} adding {2}", each.level, each.exp, each.added);
        EXPECT_EQ(data->CurrentLevel, each.wantLevel) << name;
        EXPECT_EQ(data->CurrentExp, each.wantExp) << name;
        // The total takes the raw amount: 10 more on a full last bar still gives 17, and -5 gives
        // 2.
        EXPECT_EQ(data->TotalExp, 7 + each.added) << name;
        EXPECT_EQ(levelUps, each.levelUps) << name;
        EXPECT_EQ(added, each.added) << name;
        EXPECT_EQ(progression.LastExpUpdate().PreviousLevel, each.level) << name;
    }
}

TEST(Progression, ChaptersCoverTheLevelsFromTheirStartToTheNextChapter)
{
    ProgressionManager& progression = WithLevels(QList<int>(30, 10), {0, 10, 20});
    const auto& chapters = progression.ChapterTable()->ProgressionChapters;
    struct Case {
        int level, chapter;
    };
    // Levels outside the table are clamped: -3 falls in the first chapter and 500 in the last.
    for (const Case& each : {Case{-3, 0}, Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{19, 1}, Case{20, 2}, Case{500, 2}})
        EXPECT_EQ(progression.GetChapterIndexForLevel(each.level), each.chapter) << each.level;
    EXPECT_EQ(progression.GetChaptersUptoLevel(15), chapters.mid(0, 2));
    EXPECT_EQ(progression.GetChapterLastLevel(chapters[0]), 9);
    // The last chapter has no successor to bound it, so its end comes from the 30 levels in the
    // table.
    EXPECT_EQ(progression.GetChapterLastLevel(chapters[2]), 29);
    EXPECT_EQ(progression.GetChapterLevels(chapters[1]).size(), 10);
    EXPECT_EQ(progression.GetNextChapter(chapters[1]), chapters[2]);
    EXPECT_EQ(progression.GetNextChapter(chapters[2]), nullptr);
}

TEST(Progression, LevelTilesAreFoundByTheirFullId)
{
    ProgressionManager& progression = WithLevels({10, 10, 10, 10});
    auto& levels = progression.LevelTable()->ProgressionLevels;
    levels[1].Rewards = {Global::EventReward(Global::EventCurrencies::Gem, 5)};
    levels[2].Rewards = {Global::EventReward(Global::EventCurrencies::TileBack, 0, "Diploma")};
    levels[3].Rewards = {Global::EventReward(Global::EventCurrencies::TileBack, 0, "TileBack_Diploma")};
    // Levels 2 and 3 hold the same tile, once in short and once in full form. Both spellings
    // resolve to one id, and the lowest level wins.
    EXPECT_EQ(progression.GetUnlockableLevelIndex("TileBack_Diploma"), 2);
    EXPECT_EQ(progression.GetUnlockableLevelIndex("Diploma"), 2);
    EXPECT_EQ(progression.GetUnlockableLevelIndex("Nowhere"), -1);
    EXPECT_EQ(progression.GetUnlockablesBetweenLevels(-5, 99).size(), 2);
    // The upper bound is inclusive: the tile on level 2 counts, the one on level 3 does not, and
    // the gems on level 1 are no unlockable.
    EXPECT_EQ(progression.GetUnlockablesBetweenLevels(0, 2).size(), 1);
}

TEST(Progression, TheServersTablesReplaceTheLevelsAndChaptersAndAMissingOrBrokenOneKeepsThem)
{
    ProgressionManager& progression = WithLevels({100, 200, 300}, {0, 2});
    const auto settings = [](const QList<SettingsPropertyData>& properties) {
        auto data = std::make_shared<SettingsData>();
        data->_properties = properties;
        return data;
    };
    // One table is unreadable and the other absent; both keep their rows, and the manager still
    // counts as loaded.
    progression.InitializeWithSettings(settings({{"LevelTable_Blast", "not json"}}));
    EXPECT_EQ(progression.LevelTable()->ProgressionLevels.size(), 3);
    EXPECT_EQ(progression.ChapterTable()->ProgressionChapters.size(), 2);
    EXPECT_TRUE(progression.IsLoaded());

    // Marks the sprite already in place, to show that a server chapter takes over the one at its
    // index without its own sprite "x".
    progression.ChapterTable()->ProgressionChapters[0]->BackgroundSprite = "kept";
    progression.InitializeWithSettings(
        settings({{"LevelTable_Blast", R"([{"ExpToNextLevel":5,"Rewards":[]},{"ExpToNextLevel":6,"Rewards":[]}])"},
                  {"ChapterTable", R"([{"LevelStartIndex":0,"ChapterNameLocKey":"a","BackgroundSprite":"x"}])"}}));
    ASSERT_EQ(progression.LevelTable()->ProgressionLevels.size(), 2);
    EXPECT_EQ(progression.LevelTable()->ProgressionLevels[1].ExpToNextLevel, 6);
    ASSERT_EQ(progression.ChapterTable()->ProgressionChapters.size(), 1);
    EXPECT_EQ(progression.ChapterTable()->ProgressionChapters[0]->BackgroundSprite, "kept");
}
