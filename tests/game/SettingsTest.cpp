/*
 * Checks that settings sent as JSON land in the right fields, that absent ones fall back to their
 * defaults, and that rooms and event modes pick the right board template. Records are parsed
 * straight from text or by way of the fake client properties, and the templates are told apart by
 * the translation key of their name.
 */
#include "engine/core/Json.h"
#include "engine/core/Texts.h"
#include "game/GameTesting.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/dictionary/SettingRecords.h"
#include "game/rules/BoardRow.h"
#include "game/rules/TileOrder.h"

TEST(Settings, ServerRecordsReadTheirOwnNames)
{
    // The keys differ from the field names: VideoSwapsEnabled fills VideosEnabled. The false under
    // "VideosEnabled" is there to show that a key spelt like the field is not read.
    const auto swaps = FromJson<SwapAndHintSettings>(
        R"({"VideoSwapsEnabled":true,"VideoSwapCapPerDay":7,"MonetizationVideoCap":2,"VideosEnabled":false})");
    EXPECT_TRUE(swaps.VideosEnabled);
    EXPECT_EQ(swaps.VideoCapPerDay, 7);
    EXPECT_EQ(swaps.MonetizationVideoSwapCapPerDay, 2);
    EXPECT_EQ(FromJson<SwapAndHintSettings>("{}").VideoCapPerDay, 4);
    EXPECT_TRUE(FromJson<ClassicGamesAvailability>("{}").HasClassicGames);

    // The property's value is itself JSON text, which is parsed into the record on reading.
    // PlayerOrderSetting is given no value here and keeps its default.
    FakeClientProperties::Provide().properties["BlastSettings"] = R"({"IsBlast":true})";
    EXPECT_TRUE(ReadClientProperty<BlastSettings>(BlastSettings::Key).IsBlast);
    EXPECT_FALSE(ReadClientProperty<PlayerOrderSetting>(PlayerOrderSetting::Key).OpponentPlaysFirst);

    // Tile types and order types travel as plain numbers, so the order of the enumerators is part
    // of the format: 0, 1 and 4 must stay NB, DL and TW.
    const auto rows = FromJson<QList<BoardRow>>(R"([{"TileTypes":[0,1,4]}])");
    EXPECT_EQ(rows, (QList{BoardRow{{TileType::NB, TileType::DL, TileType::TW}}}));
    const auto order = FromJson<TileOrder>(R"({"OrderType":4,"SpecificTileOrder":"ABC"})");
    EXPECT_EQ(order.OrderType, TileOrderTypes::SetLettersDynamic);
}

TEST(Settings, BoardTemplatesByRoomAndMode)
{
    const auto& boards = PvpBoardDisplaySettings::Get();
    const auto name = [](const PvpBoardDisplayObject& board) { return board.NameTranslationString(); };
    EXPECT_EQ(name(boards.GetBoardDisplayObjectFromRoom(std::nullopt)), "board_classic_name");
    EXPECT_EQ(name(boards.GetBoardDisplayObjectFromRoom("recorded_game_triple_play")), "board_tripleplay_name");
    EXPECT_EQ(name(boards.GetBoardDisplayObjectFromRoom("recorded_game")), "board_classic_name");
    // A tagline that names TriplePlay still gets the classic board when it also says Classic. For
    // the same "Weekend" the flag alone decides between the bonus board and the classic one.
    const QList<std::pair<BoardModeFacts, QString>> modes = {{{"TriplePlay Classic"}, "board_classic_name"},
                                                             {{"SuperHighFives"}, "board_superhighfives_name"},
                                                             {{"Weekend", true}, "board_bonusbonanza_name"},
                                                             {{"Weekend"}, "board_classic_name"}};
    for (const auto& [mode, expected] : modes)
        EXPECT_EQ(name(boards.GetBoardDisplayObjectFromEventConfig(mode)), expected) << mode.eventTagline;
    for (const PvpBoardDisplayObject* board :
         {&boards.ClassicDisplaySettings(), &boards.BonusBonanzaDisplaySettings(),
          &boards.FoursomeShortDisplaySettings(), &boards.SuperHighFivesDisplaySettings(),
          &boards.TriplePlayDisplaySettings()}) {
        EXPECT_FALSE(Translate(board->NameTranslationString()).isEmpty());
        EXPECT_FALSE(Translate(board->DescTranslationString()).isEmpty());
        EXPECT_TRUE(QColor::isValidColorName(board->IntroBannerColor()));
    }
}
