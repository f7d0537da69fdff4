#pragma once

#include "game/dictionary/BoardLanguageSettings.h"
#include "game/dictionary/DAWGDictionary.h"

#include <QMap>
#include <QObject>

#include <array>
#include <optional>

/// The game's one word facade: loads one language at a time with the server's corrections, tells playable words,
/// finds the words that some letters make, and knows the language's tiles.
class DictionaryManager : public QObject {
    Q_OBJECT
public:
    enum class WordListType { standard = 0, bot = 1, dailyChallenge = 2 };

    /// The one manager, made on first use with the languages of content/words/languages.json.
    static DictionaryManager& getInstance();
    /// For tests: a manager with these languages in place of the content's.
    explicit DictionaryManager(QList<BoardLanguageSettings> boardLanguageSettings);

    bool dictionaryReady() const { return !_currentDAWG.GetLoadingCacheRunning(); }
    /// Loads a language; loading the current one again does nothing. A running daily-word search is stopped first,
    /// since it reads the lists that the load replaces.
    void InitializeDictionary(DictionaryCode dictionaryCode);

    /// A playable word, with the server's corrections. Any thread may ask while no load runs.
    bool ContainsWord(const QString& word) const;
    /// The words of the list that the letters can make, in list order. Any thread may ask while no load runs.
    QStringList FindDisplayAllMatchingWords(const QString& input, WordListType wordListType) const;
    /// The same words as the list holds them, for a search that looks at many and keeps few. They live until the
    /// next load.
    QList<const WordCandidate*> FindAllMatchingCandidates(const QString& input, WordListType wordListType) const;
    /// Removes the words that the letters cannot make: one-letter words, and words that need a letter more often.
    static void CullWrongWordsFromList(const QString& input, QStringList& boardWords);
    /// Each character, in order of first appearance, with how often it occurs.
    static QList<std::pair<QChar, int>> GetLetterOccurenceDictionary(const QString& input);
    bool ContainsConsonants(const QString& word) const;
    bool ContainsVowels(const QString& word) const;

    /// The letter's points times the multiplier; 0 for a letter that the language lacks.
    int GetLetterValue(const QString& letter, int multiplier) const;
    /// The same for one character, without building a string: the scoring loops ask this.
    int GetLetterValue(QChar letter, int multiplier) const;
    /// One random bag of the language's tiles, vowels and consonants alternating in small groups.
    QStringList GetShuffledScrabblePot() const;
    /// Takes one letter from the pot asked for, or from the other when that is empty; empty when both are.
    static QString GetLetterFromList(QStringList& vowelPot, QStringList& consonantPot, bool useConsonant);

    /// The loaded language's settings: the first language's before any load.
    const BoardLanguageSettings& CurrentLanguage() const;
    const DAWGDictionary& Dictionary() const { return _currentDAWG; }

private:
    void UseLanguage(const BoardLanguageSettings& settings);

    QList<BoardLanguageSettings> _boardLanguageSettings;
    DAWGDictionary _currentDAWG;
    std::optional<BoardLanguageSettings> _currentBoardLanguageSetting;
    /// The points of each ISO-8859-1 letter of the current language: the first entry's, -1 for none.
    std::array<int, 256> _letterPoints;
    bool _loaded = false;
};
