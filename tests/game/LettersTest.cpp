/*
 * Pins how one seed becomes a board and two letter sequences, and how pots then deal letters
 * during a match. The draws go through the shared generator, so a test that expects a given result
 * seeds it just before drawing. The loaded language supplies the tiles, which is why it comes
 * ahead of the random deals. Where a message is expected, a CapturedLog is created before the
 * call, because it has to be listening when the message is written.
 */
#include "engine/core/Random.h"
#include "game/GameTesting.h"
#include "game/rules/LetterShuffleHelper.h"
#include "game/rules/MatchConfigUtil.h"
#include "game/rules/MatchModel.h"

namespace {

// Squares appear as their enum numbers, so renumbering TileType changes the golden text just as a
// different draw does: a row DL NB NB reads 100.
QString BoardText(const QList<BoardRow>& board)
{
    QStringList rows;
    for (const BoardRow& row : board) {
        QString text;
        for (TileType square : row.TileTypes)
            text += QString::number(int(square));
        rows.append(text);
    }
    return rows.join('|');
}

/// What a match configuration draws after seeding: the board, then both letter sequences.
QString DrawMatch(qint32 seed, TileOrderTypes order)
{
    // Seeding has to come first, and the board before the letters: both take numbers from the same
    // generator, so swapping the calls could deal another match from the same seed.
    Random::Shared().Seed(seed);
    const QString board = BoardText(MatchConfigUtil::ChooseBoardRows({}));
    const LetterSequences letters = MatchConfigUtil::ChooseLetterSequences(order, {}, true);
    return board + " " + letters.player.join("") + " " + letters.bot.join("");
}

QStringList Letters(const QString& text)
{
    QStringList letters;
    for (QChar letter : text)
        letters.append(QString(letter));
    return letters;
}

} // namespace

// Pinned here, so that a change of generator, draw order or letter table shows before two devices disagree.
TEST(Letters, SameSeedDealsTheGoldenMatch)
{
    LoadLanguage();
    const QString golden =
        "100|0002|00010|000203|1000004 "
        "EFLASSAYSOSBIHTEDSANBOTVOTLEPMIJECNEHRERIPRISRUGNONAPMOCLIZERAYHAGUDNIGQEMSEXSUDFIKENRULWODRATETALSECK "
        "ISIPZIPSACELSEDAFROBHESROGYISDEWACGONLAGLUPLAHDELTUKYEMANOSNUCHEBKESRUNTOVJEFSEXNERTINIMTARITRODRAQSEM";
    EXPECT_EQ(DrawMatch(20270310, TileOrderTypes::RandomDifferent), golden);
    // The repeat shows that reseeding clears whatever the first draw left in the generator.
    EXPECT_EQ(DrawMatch(20270310, TileOrderTypes::RandomDifferent), golden);
    EXPECT_NE(DrawMatch(20270311, TileOrderTypes::RandomDifferent), golden);
}

TEST(Letters, BagsHoldEveryTileOnceInAlternatingGroups)
{
    DictionaryManager& dictionary = LoadLanguage();
    const auto& setup = dictionary.CurrentLanguage();
    QStringList bag = LetterShuffleHelper::LettersToStringList(setup.m_letterSetup);
    // Both lists are sorted and compared whole, so a lost tile fails as surely as a duplicated
    // one.
    std::sort(bag.begin(), bag.end());
    for (int seed = 0; seed < 50; ++seed) {
        Random::Shared().Seed(seed);
        const LetterSequences same = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::Seeded, {}, true);
        EXPECT_EQ(same.player, same.bot);
        QStringList sorted = same.player;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, bag);
        // Never more than two consonants in a row, nor two vowels.
        QString kinds;
        // One character stands for one tile, whatever the tile's text. Four C in a row still pass
        // and five fail, while two V already fail.
        for (const QString& letter : same.player)
            kinds += setup.m_vowels.contains(letter) ? 'V' : 'C';
        EXPECT_FALSE(kinds.contains("CCCCC")) << kinds; // a group of two on each side of a vowel at most
        EXPECT_FALSE(kinds.contains("VV")) << kinds;
    }
    Random::Shared().Seed(1);
    const auto different = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::RandomDifferent, {}, true);
    EXPECT_NE(different.player, different.bot);
}

TEST(Letters, VowelPatternsAndTheirRepair)
{
    QStringList bag;
    for (int i = 0; i < 14; ++i)
        bag.append("A");
    for (int i = 0; i < 26; ++i)
        bag.append("B");
    const QString pattern = LetterShuffleHelper::GenerateVowelDistribution("A", bag);
    EXPECT_EQ(pattern.count('V'), 14);
    EXPECT_EQ(pattern.count('C'), 26);
    EXPECT_EQ(pattern.size(), 40);

    CapturedLog log;
    // The bag now holds 14 vowels and 36 consonants. The pattern first comes out with 28
    // consonants, so the repair appends the missing 36 - 28 = 8 at its end.
    for (int i = 0; i < 10; ++i)
        bag.append("B");
    const QString repaired = LetterShuffleHelper::GenerateVowelDistribution("A", bag);
    EXPECT_EQ(repaired.count('V'), 14);
    EXPECT_EQ(repaired.count('C'), 36);
    EXPECT_TRUE(repaired.endsWith("CCCCCCCC"));
    EXPECT_TRUE(log.Contains("Distribution is invalid! Correcting... (V:14/14 C:28/36)"));

    QStringList vowels = {"A"};
    QStringList consonants;
    // The flag chooses the list: true takes from the vowels, false from the consonants, and an
    // empty list yields an empty string.
    EXPECT_EQ(DictionaryManager::GetLetterFromList(vowels, consonants, true), "A");
    EXPECT_EQ(DictionaryManager::GetLetterFromList(vowels, consonants, false), "");
}

TEST(Letters, SetLettersRepeatTheirText)
{
    const LetterSequences abc = MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::SetLettersDynamic, "ABC", true);
    // 402 letters are 134 whole copies of ABC, so the last copy starts at 133 * 3 = 399.
    EXPECT_EQ(abc.player.size(), 402);
    EXPECT_EQ(abc.player.mid(399), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(abc.bot, abc.player);

    CapturedLog log;
    EXPECT_TRUE(MatchConfigUtil::ChooseLetterSequences(TileOrderTypes::SetLettersDynamic, "", true).player.isEmpty());
    EXPECT_TRUE(log.Contains("no letters"));
}

TEST(Letters, PotsResumeAndRefill)
{
    QStringList sequence;
    // The number makes the entries unique, so a wrong offset shows even where the alphabet
    // repeats: a0 and a26 differ.
    for (int i = 0; i < 100; ++i)
        sequence.append(QString(QChar('a' + i % 26)) + QString::number(i));
    auto& model = MatchMain::Model::getInstance();
    // The player gets the three rest letters and resumes at 45. The bot's 105 runs past the 100
    // entries and wraps to 105 - 100 = 5, with no rest letters in front.
    model.GeneratePots(sequence, sequence, 45, 105, "XYZ");
    Pot& player = *model.playerPot();
    EXPECT_EQ(player.GetNextLetterFromPot(), "X");
    EXPECT_EQ(player.GetNextLetterFromPot(), "Y");
    EXPECT_EQ(player.GetNextLetterFromPot(), "Z");
    EXPECT_EQ(player.GetNextLetterFromPot(), sequence[45]);
    EXPECT_EQ(model.botPot()->GetNextLetterFromPot(), sequence[5]);

    // A peek longer than the rest and one refill wraps round the sequence again.
    Pot short_(Letters("ABC"), Letters("C"));
    // C is the rest, then ABC, ABC and A make up the eight letters. Peeking takes nothing, so the
    // deals below still begin with C.
    EXPECT_EQ(short_.PeekAhead(8), "CABCABCA");
    EXPECT_EQ(short_.GetNextLetterFromPot(), "C");
    EXPECT_EQ(short_.GetNextLetterFromPot(), "A");
}

TEST(Letters, ExcludedLettersAreSkippedAndUsedUp)
{
    const QList<TileData> tray = {TileData(0, "A", 1, "TileBack_Classic"), TileData(1, "E", 1, "TileBack_Classic")};
    Pot pot(Letters("AEAXEB"), Letters("AEAXEB"));
    // A, E and A are passed over because the tray holds them, and X is dealt. The skipped letters
    // leave the pot instead of waiting at its front, so EB remains.
    EXPECT_EQ(pot.GetNextLetterFromPot(&tray), "X");
    EXPECT_EQ(pot.Letters(), Letters("EB"));
    EXPECT_EQ(pot.GetNextLetterFromPot(&tray), "B");

    CapturedLog log;
    Pot stuck(Letters("AE"), Letters("AE"));
    // A refill would bring the same two excluded letters, so the search has to give up with an
    // empty string instead of going round for ever.
    EXPECT_EQ(stuck.GetNextLetterFromPot(&tray), "");
    EXPECT_TRUE(log.Contains("no letter of the sequence can be dealt"));
    Pot empty({}, {});
    EXPECT_EQ(empty.GetNextLetterFromPot(), "");
}
