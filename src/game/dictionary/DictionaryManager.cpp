/*
 * Answers questions about the current language: whether a word counts, which listed words a set of
 * letters can spell, what a letter scores and in which order the tiles are dealt.
 * InitializeDictionary switches the settings and letter points at once, while the word lists
 * follow when the background load completes. Searches reject most of the work with a letter mask
 * and then count letters with LetterBudget. Word checks put the server's corrections ahead of the
 * graph.
 */
#include "game/dictionary/DictionaryManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dictionary/ClientProperties.h"
#include "game/dictionary/DailyChallengeWordFinder.h"
#include "game/dictionary/LanguageOverride.h"
#include "game/dictionary/WordMaskUtil.h"
#include "game/dictionary/WordUtil.h"
#include "game/rules/LetterShuffleHelper.h"

namespace {

/// The input's letters by ISO-8859-1 code, -1 for a letter that it lacks, so that testing a word is one pass over
/// its letters. Other characters are counted one by one.
class LetterBudget {
public:
    // For HELLO the table holds 1 for H, E and O, 2 for L and -1 elsewhere. Letters with codes
    // from 256 up do not fit the table and go to the list.
    explicit LetterBudget(const QString& input)
    {
        _counts.fill(-1);
        for (const auto& [letter, count] : DictionaryManager::GetLetterOccurenceDictionary(input))
            if (letter.unicode() < 256)
                _counts[letter.unicode()] = count;
            else
                _others.append({letter, count});
    }

    /// Whether the word, of two letters or more, uses none of the input's letters more often than the input has
    /// it; a letter that the input lacks is left to the letter masks.
    bool Fits(const QString& word)
    {
        return FitsLatin1(word) && std::none_of(_others.begin(), _others.end(), [&](const auto& entry) {
                   return word.count(entry.first) > entry.second;
               });
    }
    /// The same for a word held in ISO-8859-1.
    bool Fits(QByteArrayView word) { return FitsLatin1(word); }

private:
    // One body for both word forms, QString and bytes; the Code overloads below hide the
    // difference.
    template <class Word>
    bool FitsLatin1(const Word& word)
    {
        if (word.size() <= 1)
            return false;
        bool fits = true;
        // With the input HELLO, LOLL fails when its third L brings the count to 3 against 2. An S
        // has -1 in the table and is passed over, so it cannot fail a word here. The loop runs to
        // the end even after a failure; the reset below covers the whole word either way.
        for (const auto letter : word)
            if (const auto code = Code(letter); code < 256 && _counts[code] >= 0 && ++_seen[code] > _counts[code])
                fits = false;
        // Only the word's own letters were counted, so only they are set back.
        for (const auto letter : word)
            if (const auto code = Code(letter); code < 256)
                _seen[code] = 0;
        return fits;
    }

    static unsigned Code(QChar letter) { return letter.unicode(); }
    // Where char is signed, a letter such as É is negative; without the cast it would become a
    // huge code and skip the count.
    static unsigned Code(char letter) { return uchar(letter); }

    std::array<int, 256> _counts;
    // All zero between calls, which lets one budget test many words without clearing the whole
    // table each time.
    std::array<int, 256> _seen{};
    QList<std::pair<QChar, int>> _others;
};

} // namespace

DictionaryManager& DictionaryManager::getInstance()
{
    static DictionaryManager* const instance =
        new DictionaryManager(Resources::Table<QList<BoardLanguageSettings>>("words/languages"));
    return *instance;
}

DictionaryManager::DictionaryManager(QList<BoardLanguageSettings> boardLanguageSettings)
    : _boardLanguageSettings(std::move(boardLanguageSettings))
{
    // Checked before the next line, since first() on an empty list is undefined.
    Require(!_boardLanguageSettings.isEmpty(), "Give the dictionary at least one language");
    UseLanguage(_boardLanguageSettings.first());
}

void DictionaryManager::UseLanguage(const BoardLanguageSettings& settings)
{
    _currentBoardLanguageSetting = settings;
    // -1 marks a letter without a tile, which keeps it apart from a tile worth 0 points. If a
    // letter is listed twice the first entry counts, as in the list scan of GetLetterValue. Tiles
    // of several characters or with codes from 256 up stay out of the table and are left to that
    // scan.
    _letterPoints.fill(-1);
    for (const auto& entry : settings.m_letterSetup)
        if (entry.m_character.size() == 1 && entry.m_character[0].unicode() < 256 &&
            _letterPoints[entry.m_character[0].unicode()] < 0)
            _letterPoints[entry.m_character[0].unicode()] = entry.m_pointScore;
}

const BoardLanguageSettings& DictionaryManager::CurrentLanguage() const
{
    return *_currentBoardLanguageSetting;
}

void DictionaryManager::InitializeDictionary(DictionaryCode dictionaryCode)
{
    const QString code = WordUtil::GetDictionaryCodeAsString(dictionaryCode);
    // The constructor already selects the first language without loading its words, so comparing
    // codes alone would skip that language's first load. _loaded is set when a load starts, so
    // asking for the same language again while it is still loading also returns here.
    if (_loaded && _currentBoardLanguageSetting->m_dictionaryCode == dictionaryCode) {
        Log::Info("Dictionary cache already loaded for {0}", code);
        return;
    }
    // The daily-word search reads the lists that this load replaces.
    DailyChallengeWordFinder::GetInstance().AbortCreation();

    // Stands in when no settings carry the requested code; if several do, the last one is taken.
    const BoardLanguageSettings* chosen = &_boardLanguageSettings.first();
    for (const BoardLanguageSettings& settings : _boardLanguageSettings)
        if (settings.m_dictionaryCode == dictionaryCode)
            chosen = &settings;
    UseLanguage(*chosen);
    _loaded = true;

    QStringList include;
    QStringList exclude;
    for (const LanguageOverride& entry : ReadClientProperty<QList<LanguageOverride>>("DictionaryOverride"))
        if (entry.dictionaryCode == code) {
            // Assigned, not appended: of several entries for one language the last one counts.
            // Without the property the loop has nothing to visit and both lists stay empty.
            include = entry.include;
            exclude = entry.exclude;
        }

    const QString botList = _currentBoardLanguageSetting->m_freqListDictionaryName;
    _currentDAWG.CreateDictionaryAndCacheFile(_currentBoardLanguageSetting->m_dictionaryAssetName, include, exclude,
                                              botList, botList + "_DC_shuffled");
}

// The order sets the priority: a word both excluded and included is refused. The corrections are
// compared in lower case, the form the server sends, while the graph gets the word as it came.
bool DictionaryManager::ContainsWord(const QString& word) const
{
    const QString lower = word.toLower();
    if (_currentDAWG.GetExcludes().contains(lower))
        return false;
    if (_currentDAWG.GetIncludes().contains(lower))
        return true;
    return _currentDAWG.ContainsWord(word);
}

// Copies the words out as strings, so the result stays usable after another language is loaded.
QStringList DictionaryManager::FindDisplayAllMatchingWords(const QString& input, WordListType wordListType) const
{
    QStringList words;
    for (const WordCandidate* candidate : FindAllMatchingCandidates(input, wordListType))
        words.append(candidate->Word());
    return words;
}

// Both tests are needed. For the letters TEA the mask refuses TREAT because of its R, but lets
// TEAT through, as a mask does not tell one T from two; the budget then refuses the second T. The
// result points into the dictionary's own list, so it must not be kept past the next load, which
// replaces that list.
QList<const WordCandidate*> DictionaryManager::FindAllMatchingCandidates(const QString& input,
                                                                         WordListType wordListType) const
{
    const quint64 letters = WordMaskUtil::CreateMaskFromByteArray(WordGraph::Encode(input));
    const QList<WordCandidate>& list = wordListType == WordListType::bot ? _currentDAWG.GetWordListBotCache()
                                       : wordListType == WordListType::dailyChallenge
                                           ? _currentDAWG.GetWordListDCCache()
                                           : _currentDAWG.GetWordListCache();
    // Tested on their bytes, so that only the words found are made into strings.
    LetterBudget budget(input);
    QList<const WordCandidate*> found;
    for (const WordCandidate& candidate : list)
        if (WordMaskUtil::IsSubset(candidate.Mask(), letters) && budget.Fits(QByteArrayView(candidate.Bytes())))
            found.append(&candidate);
    return found;
}

// Pairs come in order of first appearance, case kept apart: BANANA gives B 1, A 3, N 2.
QList<std::pair<QChar, int>> DictionaryManager::GetLetterOccurenceDictionary(const QString& input)
{
    QList<std::pair<QChar, int>> counts;
    for (QChar letter : input) {
        auto at = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == letter; });
        if (at == counts.end())
            counts.append({letter, 1});
        else
            ++at->second;
    }
    return counts;
}

// Only the counts are tested, without the mask. With the input CAT, TATTY goes because of its
// three Ts, while CATS stays, since S is not in the input. Words of one letter go too.
void DictionaryManager::CullWrongWordsFromList(const QString& input, QStringList& boardWords)
{
    LetterBudget budget(input);
    // Removing each failing word once, in turn, leaves exactly the words that pass.
    boardWords.removeIf([&](const QString& word) { return !budget.Fits(word); });
}

// Whatever the language does not list as a vowel passes for a consonant; an empty word has
// neither.
bool DictionaryManager::ContainsConsonants(const QString& word) const
{
    const QString& vowels = CurrentLanguage().m_vowels;
    return std::any_of(word.begin(), word.end(), [&](QChar letter) { return !vowels.contains(letter); });
}

bool DictionaryManager::ContainsVowels(const QString& word) const
{
    const QString& vowels = CurrentLanguage().m_vowels;
    return std::any_of(word.begin(), word.end(), [&](QChar letter) { return vowels.contains(letter); });
}

int DictionaryManager::GetLetterValue(QChar letter, int multiplier) const
{
    const QChar upper = letter.toUpper();
    // The table needs the upper-case code, which can leave its range: ÿ is 255, but its capital is
    // 376. Such letters go to the overload below, which tests the same upper-case code and
    // therefore scans the list instead of calling back.
    if (upper.unicode() < 256) {
        const int points = _letterPoints[upper.unicode()];
        return points < 0 ? 0 : multiplier * points;
    }
    return GetLetterValue(QString(letter), multiplier);
}

int DictionaryManager::GetLetterValue(const QString& letter, int multiplier) const
{
    if (letter.size() == 1 && letter[0].toUpper().unicode() < 256)
        return GetLetterValue(letter[0], multiplier);
    const QString upper = letter.toUpper();
    for (const auto& entry : CurrentLanguage().m_letterSetup)
        if (entry.m_character == upper)
            return multiplier * entry.m_pointScore;
    return 0;
}

// The pattern fixes where vowels and consonants fall, and chance picks the tile within each kind.
// Every draw removes its tile from the pot, so no tile of the bag is dealt twice.
QStringList DictionaryManager::GetShuffledScrabblePot() const
{
    const auto& letters = CurrentLanguage().m_letterSetup;
    const QString& vowels = CurrentLanguage().m_vowels;
    const QStringList bag = LetterShuffleHelper::LettersToStringList(letters);
    QStringList vowelPot = LetterShuffleHelper::GetVowels(bag, vowels);
    QStringList consonantPot = LetterShuffleHelper::GetConsonants(bag, vowels);
    const QString pattern = LetterShuffleHelper::GenerateVowelDistribution(vowels, bag);
    QStringList result;
    for (QChar kind : pattern)
        if (QString letter = GetLetterFromList(vowelPot, consonantPot, kind == 'C'); !letter.isEmpty())
            result.append(letter);
    return result;
}

QString DictionaryManager::GetLetterFromList(QStringList& vowelPot, QStringList& consonantPot, bool useConsonant)
{
    if (vowelPot.isEmpty() && consonantPot.isEmpty())
        return {};
    // An empty pot is replaced by the other one, so a wish for a consonant yields a vowel when
    // only vowels are left, and the reverse. Nothing comes back only when both are empty, and the
    // caller leaves that out of the result.
    if (vowelPot.isEmpty() || (useConsonant && !consonantPot.isEmpty()))
        return consonantPot.takeAt(Random::Shared().Range(0, int(consonantPot.size())));
    return vowelPot.takeAt(Random::Shared().Range(0, int(vowelPot.size())));
}
