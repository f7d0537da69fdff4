#include "game/rules/BotUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/DifficultySettings.h"
#include "game/rules/TileUtil.h"

#include <QVarLengthArray>

#include <array>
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
    const QStringList anagrams = DictionaryManager::getInstance().FindDisplayAllMatchingWords(
        lettersAsStr, DictionaryManager::WordListType::bot);

    QStringList shortList;
    int shortWords = 0;
    for (const QString& word : anagrams) {
        if (word.size() < 4) {
            shortList.append(word);
            ++shortWords;
            continue;
        }
        const float first = random.Range(0.0f, 70.0f);
        const float second = random.Range(0.0f, 70.0f);
        if ((AIDiff - 29) + std::min(first, second) >= 10.0f * float(word.size()))
            shortList.append(word);
    }
    if (shortWords > 0)
        shortList.prepend(shortList[random.Range(0, shortWords)]);

    QHash<ScoreLineData*, WordItem> best;
    for (const QString& word : shortList) {
        const int drawn = IsItPossible(lettersAsStr, word, reRollsTouseThisRound);
        if (!IsUsingAppropriateLetters(word) || drawn == -1)
            continue;
        for (ScoreLineData* line : remainingScoreLines) {
            QList<TileType> seen = line->bonuses();
            for (TileType& square : seen)
                if (AIDiff < random.Range(40.0f, 100.0f))
                    square = TileType::NB;
            const int length = line->maxLetterCount();
            if (word.size() > length)
                continue;
            WordItem item{word, TileUtil::GetPointsValueWithBonuses(word, seen, currentMultiplier), 0, drawn};
            item.Desirability = item.Value;
            if (word.size() == length)
                item.Desirability += DICARO_BONUS;
            else
                item.Desirability /= length - int(word.size()) + 1;
            const auto held = best.constFind(line);
            if (held == best.constEnd())
                best.insert(line, item);
            else if (item.Desirability > held->Desirability && random.Range(-2.0f, 100.0f) <= AIDiff)
                best.insert(line, item);
        }
    }
    return best;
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
    // Each hand is matched against the whole word. The letters kept from one hand are part of the word, so they
    // match again in the next, and only the fresh letters can add to them: one pass over the peeked letters,
    // counting what the word still needs, gives the same hands without dealing them. No strings are built.
    constexpr int Hand = 7;
    std::array<int, 256> needed{}; // by ISO-8859-1 code; other letters are counted in `others`
    QVarLengthArray<std::pair<char16_t, int>, 4> others;
    for (QChar letter : testWord) {
        if (letter.unicode() < 256) {
            ++needed[letter.unicode()];
            continue;
        }
        const auto at = std::find_if(others.begin(), others.end(),
                                     [&](const auto& entry) { return entry.first == letter.unicode(); });
        if (at == others.end())
            others.append({letter.unicode(), 1});
        else
            ++at->second;
    }
    // Whether the word still needs the letter; if so it is kept.
    auto take = [&](char16_t letter) {
        int* count = nullptr;
        if (letter < 256) {
            count = &needed[letter];
        } else {
            const auto at =
                std::find_if(others.begin(), others.end(), [&](const auto& entry) { return entry.first == letter; });
            count = at == others.end() ? nullptr : &at->second;
        }
        if (!count || *count == 0)
            return false;
        --*count;
        return true;
    };
    const auto* peeked = reinterpret_cast<const char16_t*>(lettersAsStr.constData());
    const qsizetype peekedCount = lettersAsStr.size();
    qsizetype kept = 0;
    qsizetype position = 0;
    for (int hand = 0; hand <= reRollsTouseThisRound; ++hand) {
        const qsizetype fresh = Hand - kept;
        for (qsizetype i = position; i < position + fresh && i < peekedCount; ++i)
            kept += take(peeked[i]);
        position += fresh;
        if (kept == testWord.size())
            return int(position);
    }
    return -1;
}

bool IsUsingAppropriateLetters(const QString& testWord)
{
    const DictionaryManager& dictionary = DictionaryManager::getInstance();
    for (QChar letter : testWord) {
        const int value = dictionary.GetLetterValue(letter, 1);
        if (value >= 4 && (AI_DIFF - 50) + Random::Shared().Range(50.0f, 100.0f) < 10.0f * float(value))
            return false;
    }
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
