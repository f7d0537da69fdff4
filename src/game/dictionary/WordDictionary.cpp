/*
 * Loads a word list from a JSON asset and answers questions about it. The exact and prefix lookups
 * halve a range and rely on ascending order, while the random pick and the length filter work with
 * a list in whatever order it has.
 */
#include "game/dictionary/WordDictionary.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::optional<WordDictionary> WordDictionary::Load(const QString& name)
{
    const QString path = "worddictionary/" + name + ".json";
    const auto bytes = Files::Read(Resources::Path(path));
    if (!bytes) {
        Log::Warning("WordDictionary: there is no word list {0}", path);
        return std::nullopt;
    }
    auto list = TryFromJson<WordDictionary>(*bytes);
    if (!list)
        Log::Error("WordDictionary: the word list {0} is unreadable", path);
    return list;
}

// The order must be that of QString::compare, by character code and not by locale; in a list
// sorted otherwise, words that are present can be missed.
int WordDictionary::indexOf(const QString& word) const
{
    int lo = 0;
    int hi = int(words.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int order = QString::compare(word, words[mid]);
        if (order == 0)
            return mid;
        if (order < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // The loop can leave an empty range: with two words and a search below the first, mid is 0 and
    // hi becomes -1. Comparing hi with lo first keeps words[hi] in bounds, also for an empty list,
    // where hi starts at -1.
    return hi == lo && words[hi] == word ? hi : -1;
}

bool WordDictionary::WordExistsBeginningWith(const QString& startString) const
{
    int lo = 0;
    int hi = int(words.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Only the first letters of the entry are compared, so "CA" equals the start of "CAT" and
        // the search can stop at whichever match it meets first.
        const int order = QString::compare(startString, words[mid].left(startString.size()));
        if (order == 0)
            return true;
        if (order < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return hi == lo && words[hi].startsWith(startString);
}

QString WordDictionary::GetRandomWord() const
{
    return words[Random::Shared().Range(0, int(words.size()))];
}

QString WordDictionary::GetRandomWord(int maxLength) const
{
    // Without a short enough word the loop below would not end. An empty list is caught here too,
    // before GetRandomWord() could index into it.
    if (std::none_of(words.begin(), words.end(), [&](const QString& word) { return word.size() <= maxLength; })) {
        Log::Error("WordDictionary: no word has at most {0} letters", maxLength);
        return {};
    }
    while (true)
        if (QString word = GetRandomWord(); word.size() <= maxLength)
            return word;
}

QStringList WordDictionary::GetAllWords(int maxLength) const
{
    QStringList result;
    for (const QString& word : words)
        if (word.size() <= maxLength)
            result.append(word);
    return result;
}
