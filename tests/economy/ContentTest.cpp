/*
 * Checks the shipped content itself: that the pictures, texts, tiles, sets, cards and chests named
 * by the reward tables and the mode files exist, and that their numbers make a playable game. Some
 * tests read the tables through RewardUtil and ProgressionChapterTable, others parse the JSON
 * property files directly. The expectations print the offending id, file or list where they can,
 * so that a failure after a content change points to the entry to correct. Minimum counts are used
 * for tiles and levels, so that content may grow without a change here.
 */
#include "EconomyTesting.h"
#include "economy/rewards/ProgressionChapterTable.h"
#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Files.h"
#include "engine/core/Texts.h"
#include "support/Testing.h"

#include <QDir>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

using namespace EconomyTesting;
using Global::EventCurrencies;

namespace {

// Parsing throws on malformed JSON, so a broken property file ends the test that asked for it
// instead of passing as an empty table.
nlohmann::json Property(const QString& name)
{
    return nlohmann::json::parse(Resources::Read("content/properties/" + name + ".json").toStdString());
}

// Checks the three kinds of reward that point at something else: tiles, chests and cards. A plain
// currency has nothing to look up and passes. The caller's label goes into the failure text, since
// a reward alone does not tell which table it came from.
void ExpectRewardsExist(const QList<Global::EventReward>& rewards, const QString& where)
{
    for (const auto& reward : rewards) {
        // A tile reward stores its id without the prefix, so the full id is put together before
        // the lookup.
        if (reward.Currency == EventCurrencies::TileBack)
            EXPECT_TRUE(RewardUtil::UnlockableExists(
                RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, reward.ItemId)))
                << where << ": " << reward.ItemId;
        if (RewardUtil::IsRewardLootboxType(reward))
            EXPECT_TRUE(RewardUtil::GetLootboxAndSetFromEventReward(reward)) << where;
        // A card reward may leave its id empty, naming no particular card, and then there is
        // nothing to look up.
        if (reward.Currency == EventCurrencies::Shard && !reward.ItemId.isEmpty())
            EXPECT_TRUE(RewardUtil::ShardExists(reward.ItemId)) << where;
    }
}

} // namespace

TEST(Content, EveryIdPictureAndTextOfTheTablesExists)
{
    Fonts::Load();
    const auto table = RewardUtil::RewardTable();
    // These helpers use EXPECT rather than ASSERT, so one run lists all missing pictures and texts
    // instead of stopping at the first.
    const auto picture = [](const QString& name) { EXPECT_TRUE(Pictures::Exists(name)) << name; };
    const auto text = [](const QString& key) { EXPECT_TRUE(Texts::Has(key)) << key; };
    EXPECT_GE(table->Unlockables.size(), 55);
    for (const auto& tile : table->Unlockables) {
        picture(tile->TilebackMaterial);
        text(tile->UnlockableNameTranslationKey);
        // A tile is either granted whole, with no cards, or collected through exactly four.
        EXPECT_TRUE(tile->ShardsToUnlock.size() == 0 || tile->ShardsToUnlock.size() == 4) << tile->UnlockableID();
        for (const auto& card : tile->ShardsToUnlock) {
            picture(card->ConsumableImage);
            text(card->ConsumableNameTranslationKey);
        }
    }
    for (const auto& set : table->ThemedSets) {
        EXPECT_EQ(set->AssociatedTiles.size(), 4) << set->ID();
        text(set->NameTranslationFullKey);
        text(set->NameTranslationPrefixKey);
        picture(set->CollectionBanner);
        picture(set->CardPackStickerSprite);
    }
    for (const auto& box : table->LootBoxes) {
        picture(box->LootBoxImage);
        text(box->NameTranslationKey);
        text(box->NameTranslationKeySpaced);
        // Chest entries wrap their reward together with amount settings, so the bare rewards are
        // gathered first to fit ExpectRewardsExist.
        QList<Global::EventReward> rewards;
        for (const auto& entry : box->Rewards)
            rewards.append(entry.Reward);
        ExpectRewardsExist(rewards, box->LootboxID());
    }
    for (const auto& chest : table->PvPChests) {
        picture(chest->ChestSprite);
        ExpectRewardsExist(chest->Rewards, chest->ChestName);
    }
    for (const auto& entry : table->DailyChallengeRewards)
        ExpectRewardsExist({entry.Reward}, "daily challenge");
    for (const QString& sprite : table->RewardSprites)
        picture(sprite);
    // The list holds pointers because a braced list of the three objects would copy them.
    for (const auto* rarity : {&table->RarityUiDataCommon, &table->RarityUiDataRare, &table->RarityUiDataEpic}) {
        picture(rarity->Card2D_FullSprite);
        picture(rarity->RaritySprite);
        text(rarity->NameTranslationKey);
    }
    const auto chapters = ProgressionChapterTable::BuiltIn();
    for (const auto& chapter : chapters->ProgressionChapters) {
        picture(chapter->BackgroundSprite);
        text(chapter->ChapterNameLocKey);
    }
    // The level table is read here as plain JSON, so the rewards of a level are written back to
    // text for FromJson, which turns them into the EventReward type the helper takes.
    for (const auto& level : Property("LevelTable_Blast"))
        ExpectRewardsExist(FromJson<QList<Global::EventReward>>(QByteArray::fromStdString(level["Rewards"].dump())),
                           "level table");
}

TEST(Content, TheGameModesNameOnlyCataloguedTilesAndSets)
{
    // The quotes are part of the pattern, so it finds whole string values, and captured(1) returns
    // the id without them. Letters and digits alone may follow the prefix: "TileBack_Fox" is
    // checked, while a value such as "TileBack_Fox_2" would not match at all.
    const QRegularExpression id(R"re("((TileBack|ThemedSet)_[A-Za-z0-9]+)")re");
    const QDir folder(Resources::Path("content/properties"));
    // The files are searched as text, whatever their structure, so an id is found at any depth and
    // a new mode file is covered without a change here. Subfolders are not entered.
    for (const QString& file : folder.entryList({"*.json"})) {
        const QString body = QString::fromUtf8(Resources::Read("content/properties/" + file));
        for (auto match = id.globalMatch(body); match.hasNext();) {
            const QString found = match.next().captured(1);
            EXPECT_TRUE(found.startsWith("TileBack_") ? RewardUtil::UnlockableExists(found)
                                                      : RewardUtil::ThemedSetExists(found))
                << file << ": " << found;
        }
    }
}

TEST(Content, TheCollectionIsPlayable)
{
    const auto table = RewardUtil::RewardTable();
    // The id is compared as well as the result used, which proves that the lookup returned Classic
    // itself before its cards are examined.
    const auto classic = RewardUtil::GetUnlockable("TileBack_Classic");
    ASSERT_EQ(classic->UnlockableID(), "TileBack_Classic");
    EXPECT_TRUE(classic->ShardsToUnlock.isEmpty());
    ASSERT_TRUE(RewardUtil::UnlockableExists(RewardTerms::ID_STATIC_TILEBACK_DIPLOMA));
    EXPECT_EQ(RewardUtil::GetUnlockable(RewardTerms::ID_STATIC_TILEBACK_DIPLOMA)->ShardsToUnlock.size(), 4);

    // Every card threshold in force is above 0, or the first login would hand out every tile.
    const auto data = ListAll();
    for (const auto& tile : table->Unlockables)
        for (const auto& card : tile->ShardsToUnlock)
            EXPECT_GT(RewardUtil::GetShardThreshold(card->ConsumableID(), data), 0) << card->ConsumableID();
    const auto& config = *table->UnlockablesConfigurationData;
    // The thresholds checked above are those in force for a fresh record. These lists take over as
    // the player owns more tiles of a kind, so each of their entries has to be above 0 too.
    for (const auto& list :
         {config.OverrideTileThresholdSettingsCommonA, config.OverrideTileThresholdSettingsCommonBAndRare,
          config.OverrideTileThresholdSettingsRare, config.OverrideTileThresholdSettingsEpic})
        for (const auto& entry : list)
            EXPECT_TRUE(entry->CommonShardThreshold > 0 && entry->RareShardThreshold > 0 &&
                        entry->EpicShardThreshold > 0);

    for (const TileBucketType type :
         {TileBucketType::CommonA, TileBucketType::CommonBAndRare, TileBucketType::Rare, TileBucketType::Epic}) {
        // Each kind gets a fresh record without buckets, so a tile already held in one cannot be
        // the reason that no new bucket is found.
        auto record = ListAll();
        record.GenericTileBuckets.clear();
        EXPECT_TRUE(RewardUtil::GetNewBucket(type, record)) << int(type);
    }

    // The assertion stops the test at a missing chest, because the loop below dereferences the
    // result of GetLootBox for the card packs.
    for (const QString& id : {RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE,
                              RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER, RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD,
                              RewardTerms::ID_STATIC_CURRENCY_CHEST_PLATINUM, RewardTerms::ID_STATIC_CARD_PACK_COMMON,
                              RewardTerms::ID_STATIC_CARD_PACK_RARE, RewardTerms::ID_STATIC_CARD_PACK_EPIC})
        ASSERT_TRUE(table->GetLootBox(id)) << id;
    for (const QString& id : {RewardTerms::ID_STATIC_CARD_PACK_COMMON, RewardTerms::ID_STATIC_CARD_PACK_RARE,
                              RewardTerms::ID_STATIC_CARD_PACK_EPIC}) {
        // Counts the fewest cards a pack can give by taking the low end of a range. A fixed entry
        // of 3 and one ranging from 1 to 2 would count as 4, just enough.
        int cards = 0;
        for (const auto& entry : table->GetLootBox(id)->Rewards)
            if (RewardUtil::IsRewardShardType(entry.Reward))
                cards += entry.UseRange ? entry.MinAmount : entry.Reward.Amount;
        EXPECT_GE(cards, 4) << id;
    }
    EXPECT_EQ(table->PvPChests.size(), 3);
}

TEST(Content, LevelsAndChaptersFitTheModesExperience)
{
    const auto levels = Property("LevelTable_Blast");
    ASSERT_GE(levels.size(), 50u);
    const auto chapters = ProgressionChapterTable::BuiltIn()->ProgressionChapters;
    ASSERT_FALSE(chapters.isEmpty());
    // Chapters must start at level 0 and rise strictly, so that each level belongs to one chapter.
    // The last must begin inside the level table, or no player could reach it.
    EXPECT_EQ(chapters[0]->LevelStartIndex, 0);
    for (int i = 1; i < chapters.size(); ++i)
        EXPECT_GT(chapters[i]->LevelStartIndex, chapters[i - 1]->LevelStartIndex);
    EXPECT_LT(chapters.last()->LevelStartIndex, int(levels.size()));

    // The tutorial bot game, won or lost, ends on level index 1.
    const int first = levels[0]["ExpToNextLevel"], second = levels[1]["ExpToNextLevel"];
    const auto tutorial = Property("TutorialBotEvent");
    // The experience must fill the first level but not the second as well. If the two levels
    // needed 20 and 30, anything from 20 to 49 would pass. Winning and losing pay from separate
    // lists, so both are measured.
    for (const char* list : {"EventRewards", "EventDefeatRewards"}) {
        int xp = 0;
        for (const auto& reward : tutorial[list])
            if (reward["Currency"] == int(EventCurrencies::XP))
                xp += int(reward["Amount"]);
        EXPECT_GE(xp, first) << list;
        EXPECT_LT(xp, first + second) << list;
    }
    for (const char* mode : {"StandardBotEvent", "StandardPvpEvent", "PvpEventBonusBonanza", "PvpEventFoursomeShort",
                             "PvpEventSuperHighFives", "PvpEventTriplePlay", "DailyChallengeEvent"}) {
        const auto config = Property(mode);
        for (const char* list : {"EventRewards", "EventDefeatRewards"}) {
            // One experience reward with a positive amount is enough. An entry with amount 0 does
            // not count.
            bool xp = false;
            for (const auto& reward : config[list])
                xp = xp || (reward["Currency"] == int(EventCurrencies::XP) && int(reward["Amount"]) > 0);
            EXPECT_TRUE(xp) << mode << " " << list;
        }
    }
    // Every round of the served events pays experience for a win, and a journey round for a loss too.
    const auto experience = [](const nlohmann::json& rewards) {
        int xp = 0;
        for (const auto& reward : rewards)
            if (reward["Currency"] == int(EventCurrencies::XP))
                xp += int(reward["Amount"]);
        return xp;
    };
    // An event need not have all three kinds of rounds, so a list that is absent or null is passed
    // over.
    for (const auto& event : Property("EventConfiguration"))
        for (const char* rounds : {"RoundConfigurations", "ShowdownConfigurations", "SoloConfigurations"})
            if (event.contains(rounds) && event[rounds].is_array())
                for (size_t i = 0; i < event[rounds].size(); ++i) {
                    const auto& round = event[rounds][i];
                    const std::string where = std::string(event["EventName"]) + " round " + std::to_string(i);
                    // A round without the key is read as having an empty list, which gives 0
                    // experience and fails with the event's name and the round's index counted
                    // from 0.
                    EXPECT_GT(experience(round.value("Rewards", nlohmann::json::array())), 0) << where;
                    // Showdown and solo rounds may pay nothing for a loss, so the second check is
                    // for journeys alone.
                    if (std::string(rounds) == "RoundConfigurations")
                        EXPECT_GT(experience(round.value("DefeatRewards", nlohmann::json::array())), 0) << where;
                }
}
