#include "engine/core/Random.h"
#include "game/GameTesting.h"
#include "game/rules/BotUtil.h"
#include "game/rules/MatchConfigUtil.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileUtil.h"

namespace {

using enum TileType;

/// Plays a whole bot match on the default board and gives the bot's total, checking every word it plays.
int PlayMatch(DictionaryManager& dictionary, qint32 seed, float difficulty)
{
    Random::Shared().Seed(seed);
    const QList<BoardRow> board = MatchConfigUtil::ChooseBoardRows({});
    const LetterSequences letters = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::RandomSame, {}, true);
    auto& model = MatchMain::Model::getInstance();
    model.CreateScoreLines(board);
    model.GeneratePots(letters.player, letters.bot, 0, 0, {});
    BotUtil::SetupBot({.swapType = SwapTypes::Round,
                       .roundMultipliers = {1, 2, 3, 4, 5},
                       .aiDifficulty = difficulty,
                       .amountOfSwaps = 2,
                       .dicaroBonus = 100},
                      {}, model.scoreLines2());
    const QStringList botWords = [&] {
        QStringList words;
        for (const WordCandidate& word : dictionary.Dictionary().GetWordListBotCache())
            words.append(word.Word());
        return words;
    }();
    int total = 0;
    int filled = 0;
    for (int round = 1; round <= 5; ++round) {
        Pot& pot = *model.botPot();
        const QString ahead = pot.PeekAhead(21);
        WordItem item;
        ScoreLineData* line = nullptr;
        if (!BotUtil::PlayBotMove(pot, round, item, line))
            continue;
        EXPECT_TRUE(dictionary.ContainsWord(item.Word)) << item.Word;
        EXPECT_TRUE(botWords.contains(item.Word)) << item.Word;
        EXPECT_LE(item.Word.size(), line->maxLetterCount());
        // Its letters are among those it drew.
        QString drawn = ahead.left(item.TotalLettersUsed);
        for (QChar letter : item.Word) {
            EXPECT_TRUE(drawn.contains(letter)) << item.Word << " from " << ahead.left(item.TotalLettersUsed);
            drawn.remove(drawn.indexOf(letter), 1);
        }
        EXPECT_EQ(pot.PeekAhead(21 - item.TotalLettersUsed), ahead.mid(item.TotalLettersUsed));
        const int score = TileUtil::GetPointsValueWithBonuses(item.Word, line->bonuses(), round);
        line->SetNewWord(item.Word, score, round);
        line->setLineState(ScoreLineData::LineState::used);
        total += score;
        filled += item.Word.size() == line->maxLetterCount();
    }
    return total + (filled == 5 ? 100 : 0);
}

} // namespace

TEST(Bot, PlaysLegalWordsAndScoresMoreWhenStronger)
{
    DictionaryManager& dictionary = LoadLanguage();
    constexpr int Matches = 120;
    QList<double> means;
    for (float difficulty : {2.0f, 10.0f, 50.0f, 90.0f}) {
        double sum = 0;
        for (int seed = 0; seed < Matches; ++seed)
            sum += PlayMatch(dictionary, 1000 + seed, difficulty);
        means.append(sum / Matches);
        std::printf("bot difficulty %.0f: mean score %.1f over %d matches\n", difficulty, means.last(), Matches);
    }
    for (qsizetype i = 1; i < means.size(); ++i)
        EXPECT_GT(means[i], means[i - 1]);
}

TEST(Bot, RowsByStrengthAndReRolls)
{
    auto& model = MatchMain::Model::getInstance();
    model.CreateScoreLines({BoardRow{{NB, NB, NB}}, BoardRow{{NB, NB, NB, NB}}, BoardRow{{NB, NB, NB, NB, NB}},
                            BoardRow{{NB, NB, NB, NB, NB, DW}}, BoardRow{{NB, NB, NB, NB, NB, NB, TW}}});
    auto& card = model.scoreLines2();
    BotUtil::SetupBot({.swapType = SwapTypes::Game, .roundMultipliers = {1, 2, 3, 4, 5}, .amountOfSwaps = 4}, {2},
                      card);
    EXPECT_EQ(BotUtil::REMAINING_SLOTS_BY_STRENGTH, (QList{&card[0], &card[1], &card[3], &card[4]}));
    EXPECT_EQ(BotUtil::AVERAGE_MULTIPLIER, 3);

    // Four rows, four swaps for the match: one re-roll now, fourteen letters looked at.
    Pot pot(QStringList(200, "Q"), QStringList(200, "Q"));
    WordItem item;
    ScoreLineData* line = nullptr;
    LoadLanguage();
    EXPECT_FALSE(BotUtil::PlayBotMove(pot, 1, item, line));
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(BotUtil::RE_ROLLS, 3);
    EXPECT_EQ(pot.Letters().size(), 200 - 14);
}

TEST(Bot, KeptLettersServeTheWordOnce)
{
    // One O kept from the first hand does not make both O's of BOOK.
    EXPECT_EQ(BotUtil::IsItPossible("BOKXXXXXXXXXXX", "BOOK", 1), -1);
    EXPECT_EQ(BotUtil::IsItPossible("BOKXXXXOXXXXXX", "BOOK", 1), 11);
    EXPECT_EQ(BotUtil::IsItPossible("BOOKXXX", "BOOK", 0), 7);
    EXPECT_EQ(BotUtil::IsItPossible("BOXXXXX", "BOOK", 0), -1);
}

TEST(Bot, ChoosesTheMostDesirableTestedRow)
{
    ScoreLineData a(3), b(4), c(5);
    const QHash<ScoreLineData*, WordItem> items = {
        {&a, {"CAT", 6, 4, 3}}, {&b, {"CATS", 7, 4, 4}}, {&c, {"CASTS", 9, 9, 5}}};
    EXPECT_EQ(BotUtil::GetBestChoice(2, {&a, &b, &c}, items), &a);
    EXPECT_EQ(BotUtil::GetBestChoice(3, {&a, &b, &c}, items), &c);
    EXPECT_EQ(BotUtil::GetBestChoice(2, {&c, &b}, {}), nullptr);
}

TEST(Bot, DifficultyCurve)
{
    auto& properties = FakeClientProperties::Provide();
    properties.properties["DifficultySettings"] =
        R"({"BotDifficulty":[{"PlayerScore":200,"BotDifficulty":60},{"PlayerScore":100,"BotDifficulty":20}],)"
        R"("BoardDifficultyExchange":[{"BoardName":"board_tripleplay_name","ScoreModifier":0.5}]})";
    const QList<std::pair<float, int>> cases = {{150, 40}, {100, 20}, {100.5f, 20}, {250, 10}, {50, 10}};
    for (const auto& [score, difficulty] : cases)
        EXPECT_EQ(BotUtil::GetBotDifficulty(score), difficulty) << score;
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, BoardModeFacts{"TriplePlay"}), 150);
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, BoardModeFacts{"Classic TriplePlay"}), 300);
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, std::nullopt), 300);

    properties.properties["DifficultySettings"] = "{}";
    EXPECT_EQ(BotUtil::GetBotDifficulty(150), 10);
}
