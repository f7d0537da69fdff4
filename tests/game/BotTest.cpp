/*
 * Plays whole bot matches with the real word lists and checks single rules of BotUtil: its choice
 * of rows, its re-rolls, whether a draw can make a word, and the difficulty read from settings.
 * PlayMatch seeds the generator, builds board and pots, sets up the bot and then plays five
 * rounds, entering each result in its score line before the next. The match model and BotUtil keep
 * shared state, so the score lines must exist before SetupBot takes them, and SetupBot must run
 * before the first move.
 */
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/GameTesting.h"
#include "game/rules/BotUtil.h"
#include "game/rules/MatchConfigUtil.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileUtil.h"

#include <QCryptographicHash>

namespace {

using enum TileType;

/// Plays a whole bot match on the default board and gives the bot's total, checking every word it plays.
int PlayMatch(DictionaryManager& dictionary, qint32 seed, float difficulty, int reRolls = 2,
              QStringList* played = nullptr)
{
    // Comes before every draw, so that board, letters and the bot's choices all follow from the
    // seed.
    Random::Shared().Seed(seed);
    const QList<BoardRow> board = MatchConfigUtil::ChooseBoardRows({});
    const LetterSequences letters = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::RandomSame, {}, true);
    auto& model = MatchMain::Model::getInstance();
    model.CreateScoreLines(board);
    model.GeneratePots(letters.player, letters.bot, 0, 0, {});
    BotUtil::SetupBot({.swapType = SwapTypes::Round,
                       .roundMultipliers = {1, 2, 3, 4, 5},
                       .aiDifficulty = difficulty,
                       .amountOfSwaps = reRolls,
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
        // One hand of seven plus seven for each re-roll, so 21 letters with two re-rolls. They are
        // read before the move, since the move takes its letters out of the pot.
        const int peeked = 7 * (reRolls + 1);
        const QString ahead = pot.PeekAhead(peeked);
        WordItem item;
        ScoreLineData* line = nullptr;
        const bool found = BotUtil::PlayBotMove(pot, round, item, line);
        // The row is noted as the distance of the line from the first score line, so HEN@0 is HEN
        // on the first row. A round without a word is noted as a dash.
        if (played)
            played->append(found ? Format("{0}@{1}", item.Word, line - model.scoreLines2().data()) : "-");
        if (!found)
            continue;
        EXPECT_TRUE(dictionary.ContainsWord(item.Word)) << item.Word;
        EXPECT_TRUE(botWords.contains(item.Word)) << item.Word;
        EXPECT_LE(item.Word.size(), line->maxLetterCount());
        // Its letters are among those it drew.
        QString drawn = ahead.left(item.TotalLettersUsed);
        for (QChar letter : item.Word) {
            EXPECT_TRUE(drawn.contains(letter)) << item.Word << " from " << ahead.left(item.TotalLettersUsed);
            // Each drawn letter may serve once, so a word with two O's needs two O's in the draw.
            drawn.remove(drawn.indexOf(letter), 1);
        }
        // The pot must have moved on by exactly the letters used: after 14 of 21, its next 7 are
        // the last 7 of the earlier peek.
        EXPECT_EQ(pot.PeekAhead(peeked - item.TotalLettersUsed), ahead.mid(item.TotalLettersUsed));
        const int score = TileUtil::GetPointsValueWithBonuses(item.Word, line->bonuses(), round);
        line->SetNewWord(item.Word, score, round);
        line->setLineState(ScoreLineData::LineState::used);
        total += score;
        filled += item.Word.size() == line->maxLetterCount();
    }
    // The extra 100, the same amount as dicaroBonus, needs a word of full row length in all five
    // rounds.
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
        // Each difficulty plays the same 120 seeds, and board and letters are drawn before the
        // difficulty is used, so the means differ by the bot's play alone.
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
    // The {2} keeps card[2] from the bot, which leaves the four rows checked below. The average of
    // the multipliers 1 to 5 is 3.
    BotUtil::SetupBot({.swapType = SwapTypes::Game, .roundMultipliers = {1, 2, 3, 4, 5}, .amountOfSwaps = 4}, {2},
                      card);
    EXPECT_EQ(BotUtil::REMAINING_SLOTS_BY_STRENGTH, (QList{&card[0], &card[1], &card[3], &card[4]}));
    EXPECT_EQ(BotUtil::AVERAGE_MULTIPLIER, 3);

    // Four rows, four swaps for the match: one re-roll now, fourteen letters looked at.
    Pot pot(QStringList(200, "Q"), QStringList(200, "Q"));
    WordItem item;
    ScoreLineData* line = nullptr;
    LoadLanguage();
    // Nothing can be spelled with Q alone, so the move spends all it may: one of 4 swaps, leaving
    // 3, and 14 of 200 letters.
    EXPECT_FALSE(BotUtil::PlayBotMove(pot, 1, item, line));
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(BotUtil::RE_ROLLS, 3);
    EXPECT_EQ(pot.Letters().size(), 200 - 14);
}

TEST(Bot, KeptLettersServeTheWordOnce)
{
    // One O kept from the first hand does not make both O's of BOOK.
    EXPECT_EQ(BotUtil::IsItPossible("BOKXXXXXXXXXXX", "BOOK", 1), -1);
    // The first seven letters hold B, O and K, which are kept, so the re-roll brings four new
    // ones. The second O is among them: 7 + 4 = 11 letters used.
    EXPECT_EQ(BotUtil::IsItPossible("BOKXXXXOXXXXXX", "BOOK", 1), 11);
    // A hand counts in full, so BOOK costs 7 letters and not 4.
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
    // A row without a tested word is no candidate, so an empty table gives null.
    EXPECT_EQ(BotUtil::GetBestChoice(2, {&c, &b}, {}), nullptr);
}

TEST(Bot, DifficultyCurve)
{
    auto& properties = FakeClientProperties::Provide();
    properties.properties["DifficultySettings"] =
        R"({"BotDifficulty":[{"PlayerScore":200,"BotDifficulty":60},{"PlayerScore":100,"BotDifficulty":20}],)"
        R"("BoardDifficultyExchange":[{"BoardName":"board_tripleplay_name","ScoreModifier":0.5}]})";
    // The points are given out of order and values between them are interpolated: 150 lies halfway
    // from 100 to 200, so 20 + 0.5 * 40 = 40. Scores outside the points get 10.
    const QList<std::pair<float, int>> cases = {{150, 40}, {100, 20}, {100.5f, 20}, {250, 10}, {50, 10}};
    for (const auto& [score, difficulty] : cases)
        EXPECT_EQ(BotUtil::GetBotDifficulty(score), difficulty) << score;
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, BoardModeFacts{"TriplePlay"}), 150);
    // The board's whole name must match; one that merely contains TriplePlay keeps its score.
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, BoardModeFacts{"Classic TriplePlay"}), 300);
    EXPECT_FLOAT_EQ(BotUtil::GetBoardDifficultyModifiedScore(300, std::nullopt), 300);

    properties.properties["DifficultySettings"] = "{}";
    EXPECT_EQ(BotUtil::GetBotDifficulty(150), 10);
}

TEST(Bot, TheSameSeedPlaysTheSameWords)
{
    // What seeded bots of every strength played, with few and many re-rolls, as recorded once: a faster search
    // must choose word for word and row for row the same, or a seeded run plays differently.
    DictionaryManager& dictionary = LoadLanguage();
    QStringList played;
    for (float difficulty : {20.0f, 60.0f, 100.0f})
        for (int reRolls : {0, 3, 10})
            for (int seed = 1; seed <= 4; ++seed)
                PlayMatch(dictionary, 500 + seed, difficulty, reRolls, &played);
    // The first two matches are spelled out so that a difference can be read. The hash covers all
    // 180 entries: 3 difficulties, 3 re-roll counts, 4 seeds and 5 rounds.
    EXPECT_EQ(played.mid(0, 10).join(' '), "HEN@0 HAGS@1 PEAK@3 IS@2 OLD@4 NAPS@1 GAS@0 RULE@2 HIS@3 LEER@4");
    EXPECT_EQ(QCryptographicHash::hash(played.join(' ').toUtf8(), QCryptographicHash::Md5).toHex().left(16),
              "e2c13ed6bca9362d");
}
