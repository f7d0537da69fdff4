#include "game/rules/BotUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/DifficultySettings.h"
#include "game/rules/TileUtil.h"

#include <QVarLengthArray>

#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace BotUtil {

namespace {

int Strength(const ScoreLineData& line)
{
    int strength = line.maxLetterCount();
    for (TileType square : line.bonuses())
        strength *= square == TileType::DW ? 2 : square == TileType::TW ? 3 : 1;
    return strength;
}

/// The peeked letters, indexed so that a word's hands are found without going over the letters again: where each
/// letter comes up, one occurrence after another.
class PeekedLetters {
public:
    explicit PeekedLetters(const QString& letters)
    {
        _index.fill(-1);
        const DictionaryManager& dictionary = DictionaryManager::getInstance();
        for (QChar letter : letters)
            if (IndexOf(letter.unicode()) < 0) {
                if (letter.unicode() < 256)
                    _index[letter.unicode()] = qint8(_letters.size());
                _letters.append(letter.unicode());
                _values.append(dictionary.GetLetterValue(letter, 1));
            }
        _comesUp.resize(_letters.size());
        for (qsizetype i = 0; i < letters.size(); ++i)
            _comesUp[IndexOf(letters[i].unicode())].append(int(i));
        _words = int(letters.size() / 64 + 1);
    }

    /// Letters drawn to make the word over up to `reRolls` + 1 hands of seven, keeping the useful letters of each;
    /// -1 if never. The letters kept from one hand match again in the next, so after any number of letters drawn
    /// the word holds each of its letters that has come up by then: the first A of the word once the first A of the
    /// peeked letters has, its second A with the second, and so on.
    int LettersDrawnFor(const QString& word, int reRolls) const
    {
        QVarLengthArray<int, 16> kinds;
        for (QChar letter : word)
            kinds.append(IndexOf(letter.unicode()));
        return LettersDrawnFor(kinds, reRolls);
    }

    /// The same for a word given by the index of each of its letters among the peeked ones, -1 for one not peeked.
    int LettersDrawnFor(const QVarLengthArray<int, 16>& kinds, int reRolls) const
    {
        constexpr int Hand = 7;
        // Where each letter of the word comes up, one bit for each peeked letter: no two letters of the word are
        // the same peeked one.
        QVarLengthArray<quint64, 2> comesUp(_words, 0);
        QVarLengthArray<qint8, 32> used(_letters.size(), 0);
        for (const int index : kinds) {
            if (index < 0 || used[index] == _comesUp[index].size())
                return -1;
            const int at = _comesUp[index][used[index]++];
            comesUp[at / 64] |= quint64(1) << (at % 64);
        }
        // The word's letters among the first so many peeked ones.
        const auto keptBy = [&](int drawn) {
            int kept = 0;
            for (int word = 0; word < _words && drawn > 0; ++word, drawn -= 64)
                kept += std::popcount(drawn >= 64 ? comesUp[word] : comesUp[word] & ((quint64(1) << drawn) - 1));
            return kept;
        };
        int position = 0;
        int kept = 0;
        for (int hand = 0; hand <= reRolls; ++hand) {
            position += Hand - kept;
            kept = keptBy(position);
            if (kept == kinds.size())
                return position;
        }
        return -1;
    }

    /// Where the letter stands among the peeked ones; -1 if it is not among them.
    int IndexOf(char16_t letter) const
    {
        if (letter < 256)
            return _index[letter];
        const auto at = std::find(_letters.begin(), _letters.end(), letter);
        return at == _letters.end() ? -1 : int(at - _letters.begin());
    }

    /// The points of the peeked letter at the index, at a multiplier of 1.
    int Value(int index) const { return _values[index]; }

private:
    std::array<qint8, 256> _index{};
    QVarLengthArray<char16_t, 32> _letters;
    QVarLengthArray<int, 32> _values;
    QVarLengthArray<QVarLengthArray<int, 8>, 32> _comesUp; // by letter index, where each occurrence stands
    int _words = 1;                                        // of 64 bits, to hold one bit for each peeked letter
};

} // namespace

void SetupBot(const BotSetup& currentMatchConfig, const QList<int>& playedRows, QList<ScoreLineData>& scoreLines)
{
    SWAP_TYPE = currentMatchConfig.swapType;
    const auto& multipliers = currentMatchConfig.roundMultipliers;
    AVERAGE_MULTIPLIER =
        multipliers.isEmpty()
            ? 1
            : float(std::accumulate(multipliers.begin(), multipliers.end(), 0) / int(multipliers.size()));
    REMAINING_SLOTS_BY_STRENGTH.clear();
    for (qsizetype row = 0; row < scoreLines.size(); ++row)
        if (!playedRows.contains(int(row)))
            REMAINING_SLOTS_BY_STRENGTH.append(&scoreLines[row]);
    // Rows of equal strength keep their order: they come in row order, and addresses follow it.
    std::sort(REMAINING_SLOTS_BY_STRENGTH.begin(), REMAINING_SLOTS_BY_STRENGTH.end(),
              [](const ScoreLineData* a, const ScoreLineData* b) {
                  return std::pair(Strength(*a), a) < std::pair(Strength(*b), b);
              });
    AI_DIFF = currentMatchConfig.aiDifficulty;
    RE_ROLLS = currentMatchConfig.amountOfSwaps;
    DICARO_BONUS = currentMatchConfig.dicaroBonus;
}

bool PlayBotMove(Pot& botPot, int roundMultiplier, WordItem& bestScoringResult, ScoreLineData*& currentScoreLine)
{
    currentScoreLine = nullptr;
    bestScoringResult = {};
    auto& remaining = REMAINING_SLOTS_BY_STRENGTH;
    if (remaining.isEmpty()) {
        Log::Error("BotUtil: the bot has no row left to play");
        return false;
    }
    const int rows = int(remaining.size());
    const int reRolls = SWAP_TYPE == SwapTypes::Round ? RE_ROLLS : RE_ROLLS / rows;
    if (SWAP_TYPE == SwapTypes::Game)
        RE_ROLLS -= reRolls;

    const QString letters = botPot.PeekAhead(7 * (reRolls + 1));
    const auto items = GetBestWordItems(AI_DIFF, letters, remaining, roundMultiplier, reRolls);

    QList<ScoreLineData*> order = remaining;
    // Strong rows are kept for the rounds with high multipliers.
    if (AVERAGE_MULTIPLIER <= float(roundMultiplier) &&
        std::any_of(remaining.begin(), remaining.end(), [](const auto* line) { return line->maxLetterCount() > 5; }))
        std::reverse(order.begin(), order.end());

    int tested = std::max(1, int(std::floor(rows * 0.5)));
    ScoreLineData* choice = GetBestChoice(tested, order, items);
    while (choice && items[choice].Word.size() < choice->maxLetterCount() && tested < rows)
        choice = GetBestChoice(++tested, order, items);

    if (!choice) {
        for (qsizetype i = 0; i < letters.size(); ++i)
            botPot.GetNextLetterFromPot();
        return false;
    }
    remaining.removeOne(choice);
    bestScoringResult = items[choice];
    currentScoreLine = choice;
    for (int i = 0; i < bestScoringResult.TotalLettersUsed; ++i)
        botPot.GetNextLetterFromPot();
    return true;
}

QHash<ScoreLineData*, WordItem> GetBestWordItems(float AIDiff, const QString& lettersAsStr,
                                                 const QList<ScoreLineData*>& remainingScoreLines,
                                                 int currentMultiplier, int reRollsTouseThisRound)
{
    Random& random = Random::Shared();
    const DictionaryManager& dictionary = DictionaryManager::getInstance();
    // The words are looked at as the list holds them, and only the chosen ones made into strings.
    const QList<const WordCandidate*> anagrams =
        dictionary.FindAllMatchingCandidates(lettersAsStr, DictionaryManager::WordListType::bot);

    // The search draws many thousand numbers a turn. A draw whose number cannot change the outcome is skipped,
    // which moves the generator on just the same, so that a seeded bot chooses as it always has.
    QList<QByteArrayView> shortList;
    int shortWords = 0;
    for (const WordCandidate* candidate : anagrams) {
        const QByteArrayView word(candidate->Bytes());
        if (word.size() < 4) {
            shortList.append(word);
            ++shortWords;
            continue;
        }
        // A long word is kept by the lower of two draws from 0 to 70.
        const float needed = 10.0f * float(word.size());
        if ((AIDiff - 29) + 0.0f >= needed || (AIDiff - 29) + 70.0f < needed) {
            random.Skip(2);
            if ((AIDiff - 29) + 0.0f >= needed)
                shortList.append(word);
            continue;
        }
        const float first = random.Range(0.0f, 70.0f);
        const float second = random.Range(0.0f, 70.0f);
        if ((AIDiff - 29) + std::min(first, second) >= needed)
            shortList.append(word);
    }
    if (shortWords > 0)
        shortList.prepend(shortList[random.Range(0, shortWords)]);

    // What does not change from row to row is worked out once: the peeked letters' places and each word's values.
    struct Candidate {
        qsizetype word = -1; // in the short list
        int value = 0;
        int desirability = 0;
        int drawn = 0;
    };
    QVarLengthArray<Candidate, 8> best(remainingScoreLines.size());
    const PeekedLetters peeked(lettersAsStr);
    QVarLengthArray<int, 16> kinds, values;
    for (qsizetype w = 0; w < shortList.size(); ++w) {
        const QByteArrayView word = shortList[w];
        kinds.resize(word.size());
        values.resize(word.size());
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar letter = QLatin1Char(word[i]);
            kinds[i] = peeked.IndexOf(letter.unicode());
            values[i] = kinds[i] < 0 ? dictionary.GetLetterValue(letter, 1) : peeked.Value(kinds[i]);
        }
        if (!IsUsingAppropriateLetters(values))
            continue;
        const int drawn = peeked.LettersDrawnFor(kinds, reRollsTouseThisRound);
        if (drawn == -1)
            continue;
        for (qsizetype row = 0; row < remainingScoreLines.size(); ++row) {
            const ScoreLineData& line = *remainingScoreLines[row];
            // The bot may overlook each square of the row, a draw for each; only a bonus square under the word
            // needs its number.
            const QList<TileType>& squares = line.bonuses();
            const int length = line.maxLetterCount();
            if (word.size() > length) {
                random.Skip(quint64(squares.size()));
                continue;
            }
            int sum = 0;
            int factor = 1;
            for (qsizetype i = 0; i < word.size(); ++i) {
                TileType square = i < squares.size() ? squares[i] : TileType::NB;
                if (i < squares.size()) {
                    if (square == TileType::NB)
                        random.Skip(1);
                    else if (AIDiff < random.Range(40.0f, 100.0f))
                        square = TileType::NB;
                }
                sum += values[i] * currentMultiplier * (square == TileType::DL ? 2 : square == TileType::TL ? 3 : 1);
                factor *= square == TileType::DW ? 2 : square == TileType::TW ? 3 : 1;
            }
            if (squares.size() > word.size())
                random.Skip(quint64(squares.size() - word.size()));
            Candidate item{w, sum * factor, sum * factor, drawn};
            if (word.size() == length)
                item.desirability += DICARO_BONUS;
            else
                item.desirability /= length - int(word.size()) + 1;
            Candidate& held = best[row];
            if (held.word < 0)
                held = item;
            else if (item.desirability > held.desirability && random.Range(-2.0f, 100.0f) <= AIDiff)
                held = item;
        }
    }
    QHash<ScoreLineData*, WordItem> found;
    for (qsizetype row = 0; row < remainingScoreLines.size(); ++row)
        if (const Candidate& item = best[row]; item.word >= 0)
            found.insert(remainingScoreLines[row], WordItem{QString::fromLatin1(shortList[item.word]), item.value,
                                                            item.desirability, item.drawn});
    return found;
}

ScoreLineData* GetBestChoice(int slotsToTest, const QList<ScoreLineData*>& scoreLineTestOrder,
                             const QHash<ScoreLineData*, WordItem>& bestItemForEachSlot)
{
    ScoreLineData* choice = nullptr;
    int best = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(slotsToTest, scoreLineTestOrder.size()); ++i) {
        const auto item = bestItemForEachSlot.constFind(scoreLineTestOrder[i]);
        if (item == bestItemForEachSlot.constEnd())
            continue;
        if (!choice || item->Desirability > best) {
            choice = scoreLineTestOrder[i];
            best = item->Desirability;
        }
    }
    return choice;
}

int IsItPossible(const QString& lettersAsStr, const QString& testWord, int reRollsTouseThisRound)
{
    return PeekedLetters(lettersAsStr).LettersDrawnFor(testWord, reRollsTouseThisRound);
}

bool IsUsingAppropriateLetters(const QString& testWord)
{
    const DictionaryManager& dictionary = DictionaryManager::getInstance();
    QVarLengthArray<int, 16> values;
    for (QChar letter : testWord)
        values.append(dictionary.GetLetterValue(letter, 1));
    return IsUsingAppropriateLetters(values);
}

bool IsUsingAppropriateLetters(const QVarLengthArray<int, 16>& letterValues)
{
    for (const int value : letterValues)
        if (value >= 4 && (AI_DIFF - 50) + Random::Shared().Range(50.0f, 100.0f) < 10.0f * float(value))
            return false;
    return true;
}

int GetBotDifficulty(float botScore)
{
    QList<BotDifficultySetting> curve = DifficultySettings::Current().BotDifficulty;
    const int truncated = int(botScore);
    for (const BotDifficultySetting& point : curve)
        if (point.PlayerScore == truncated)
            return point.BotDifficulty;
    std::sort(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.PlayerScore < b.PlayerScore; });
    for (qsizetype i = 0; i + 1 < curve.size(); ++i) {
        const auto& low = curve[i];
        const auto& high = curve[i + 1];
        if (float(low.PlayerScore) < botScore && botScore < float(high.PlayerScore))
            return int(low.BotDifficulty + (double(botScore) - low.PlayerScore) / (high.PlayerScore - low.PlayerScore) *
                                               (high.BotDifficulty - low.BotDifficulty));
    }
    return 10;
}

float GetBoardDifficultyModifiedScore(float currentPlayerAverage, const std::optional<BoardModeFacts>& config)
{
    const QString& board =
        PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromEventConfig(config).NameTranslationString();
    for (const BoardDifficultyExchange& exchange : DifficultySettings::Current().BoardDifficultyExchanges)
        if (exchange.BoardName == board)
            return currentPlayerAverage * exchange.ScoreModifier;
    return currentPlayerAverage;
}

} // namespace BotUtil
