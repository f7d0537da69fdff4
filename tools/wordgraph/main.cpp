// Builds each language's word graph and its bot and daily word lists from the system's word lists, at build time:
//
//     wordgraph CONTENT_WORDS SHARE [--frequencies]
//
// writes SHARE/dawg/words_<code> and SHARE/worddictionary/<code>_bot.json and <code>_bot_DC_shuffled.json.
// The word lists are read where the distribution installs them and never copied into the repository. With
// --frequencies it prints each language's letter counts instead, from which content/words/languages.json was made.

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "game/dictionary/WordDictionary.h"
#include "game/dictionary/WordGraph.h"
#include "game/dictionary/WordGraphBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <cstdio>

namespace {

constexpr int Shortest = 2;
constexpr int Longest = 7;
/// The daily list of a language without a hand-picked list keeps this many seven-letter words.
constexpr int DailySevens = 3000;

struct Language {
    QString code;
    QStringList sources;
    QString keep;              ///< letters of its own, kept whole; every other accent is folded away
    bool capitalNouns = false; ///< nouns are capitalised, so capitals do not mark a name
    QStringList commonSources; ///< the common words, when the sources say which they are
};

const QString Scowl = "/usr/share/dict/scowl/";

QStringList ScowlFiles(const QList<int>& sizes)
{
    QStringList files;
    for (const char* kind : {"english", "british", "american"})
        for (int size : sizes)
            files.append(Scowl + kind + "-words." + QString::number(size));
    return files;
}

QList<Language> Languages()
{
    return {
        {"en", ScowlFiles({10, 20, 35, 40, 50, 55, 60, 70, 80}), "", false, ScowlFiles({10, 20, 35})},
        {"sv", {"/usr/share/dict/swedish"}, "ÅÄÖ"},
        {"fr", {"/usr/share/dict/french"}, ""},
        {"de", {"/usr/share/dict/ngerman"}, "ÄÖÜ", true},
        {"it", {"/usr/share/dict/italian"}, ""},
        {"es", {"/usr/share/dict/spanish"}, "Ñ"},
        {"da", {"/usr/share/dict/danish"}, "ÆØÅ"},
        {"no", {"/usr/share/dict/bokmaal"}, "ÆØÅ"},
        {"nl", {"/usr/share/dict/dutch"}, ""},
        {"pt", {"/usr/share/dict/portuguese"}, ""},
    };
}

QStringList ReadLines(const QString& path)
{
    const auto bytes = Files::Read(path);
    if (!bytes)
        throw Exception("Cannot read " + path + ": install the word lists of packages.txt");
    QStringList lines;
    for (const QByteArray& line : bytes->split('\n')) {
        const QByteArray trimmed = line.trimmed();
        QString text = QString::fromUtf8(trimmed);
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(trimmed);
        // Some lists add a flag or a count after a slash.
        text = text.section('/', 0, 0);
        if (!text.isEmpty())
            lines.append(text);
    }
    return lines;
}

QStringList ReadList(const QString& path)
{
    QStringList words;
    for (const QString& line : ReadLines(path))
        if (!line.startsWith('#'))
            words.append(line.toUpper());
    return words;
}

/// The word as the game spells it, upper case ISO-8859-1 with the language's own letters kept and every other
/// accent dropped; null when it is a name, an abbreviation or not a plain word.
QString Fold(const QString& word, const Language& language)
{
    if (word.isEmpty() || (!language.capitalNouns && word[0].isUpper()))
        return {};
    if (word.size() > 1 && word == word.toUpper())
        return {};
    QString folded;
    for (QChar letter : word.toUpper()) {
        if (language.keep.contains(letter)) {
            folded += letter;
            continue;
        }
        if (letter == QChar(0xDF)) { // sharp s
            folded += "SS";
            continue;
        }
        if (letter == QChar(0x152)) { // OE ligature
            folded += "OE";
            continue;
        }
        if (letter == QChar(0xC6)) {
            folded += "AE";
            continue;
        }
        for (QChar part : QString(letter).normalized(QString::NormalizationForm_D)) {
            if (part.category() == QChar::Mark_NonSpacing)
                continue;
            if (part < 'A' || part > 'Z')
                return {};
            folded += part;
        }
    }
    return folded;
}

bool HasVowel(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar letter) { return QString("AEIOUY").contains(letter); });
}

struct Lists {
    QStringList graph;
    QStringList bot;
    QStringList daily;
};

QStringList Sorted(QSet<QString> words)
{
    QStringList list(words.begin(), words.end());
    std::sort(list.begin(), list.end());
    return list;
}

QSet<QString> ReadWords(const QStringList& sources, const Language& language)
{
    QSet<QString> words;
    for (const QString& source : sources)
        for (const QString& line : ReadLines(source))
            if (const QString word = Fold(line, language); word.size() >= Shortest && word.size() <= Longest)
                words.insert(word);
    return words;
}

QStringList Shuffled(QStringList words, qint32 seed)
{
    Random random(seed);
    random.Shuffle(words);
    return words;
}

Lists English(const Language& language, const QString& content)
{
    const QStringList twoLetterList = ReadList(content + "/en-two-letter.txt");
    const QSet<QString> twoLetters(twoLetterList.begin(), twoLetterList.end());
    const QStringList vowelless = ReadList(content + "/en-vowelless.txt");
    const QStringList blockedList = ReadList(content + "/en-blocked.txt");
    const QSet<QString> blocked(blockedList.begin(), blockedList.end());

    // The lists' two-letter words are letter names and abbreviations; ours are kept by hand.
    auto keep = [&](const QString& word) {
        if (word.size() == 2)
            return twoLetters.contains(word);
        return HasVowel(word) || vowelless.contains(word);
    };
    QSet<QString> all = twoLetters;
    for (const QString& word : ReadWords(language.sources, language))
        if (keep(word))
            all.insert(word);
    QSet<QString> common;
    for (const QString& word : ReadWords(language.commonSources, language))
        if (keep(word) && !blocked.contains(word))
            common.insert(word);

    QStringList daily;
    for (const QString& word : Sorted(common))
        if (word.size() >= 5)
            daily.append(word);
    return {Sorted(all), Sorted(common), Shuffled(daily, 20270101)};
}

Lists Other(const Language& language)
{
    const QStringList all = Sorted(ReadWords(language.sources, language));
    QStringList sevens;
    QStringList daily;
    for (const QString& word : all)
        (word.size() == 7 ? sevens : daily).append(word);
    daily.removeIf([](const QString& word) { return word.size() < 5; });
    daily += Shuffled(sevens, 20270101).mid(0, DailySevens);
    return {all, all, Shuffled(daily, 20270102)};
}

void Write(const QString& path, const QByteArray& bytes)
{
    if (!Files::Write(path, bytes))
        throw Exception("Cannot write " + path);
}

QByteArrayList Encoded(const QStringList& words)
{
    QByteArrayList encoded;
    for (const QString& word : words)
        encoded.append(WordGraph::Encode(word));
    return encoded;
}

void PrintFrequencies(const Language& language, const QStringList& words)
{
    QMap<QChar, qint64> counts;
    for (const QString& word : words)
        for (QChar letter : word)
            ++counts[letter];
    std::printf("%s %lld words:", qPrintable(language.code), qint64(words.size()));
    for (auto at = counts.begin(); at != counts.end(); ++at)
        std::printf(" %s=%lld", qPrintable(QString(at.key())), at.value());
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: wordgraph CONTENT_WORDS SHARE [--frequencies]\n");
        return 2;
    }
    const QString content = arguments[1];
    const QString share = arguments[2];
    const bool frequencies = arguments.contains("--frequencies");
    try {
        for (const Language& language : Languages()) {
            const Lists lists = language.code == "en" ? English(language, content) : Other(language);
            if (frequencies) {
                PrintFrequencies(language, lists.graph);
                continue;
            }
            Write(share + "/dawg/words_" + language.code,
                  WordGraph::ToAsset(WordGraphBuilder::Build(Encoded(lists.graph))));
            Write(share + "/worddictionary/" + language.code + "_bot.json", ToJson(WordDictionary{lists.bot}));
            Write(share + "/worddictionary/" + language.code + "_bot_DC_shuffled.json",
                  ToJson(WordDictionary{lists.daily}));
            std::printf("wordgraph: %s: %lld words, %lld bot words, %lld daily words\n", qPrintable(language.code),
                        qint64(lists.graph.size()), qint64(lists.bot.size()), qint64(lists.daily.size()));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wordgraph: %s\n", error.what());
        return 1;
    }
    return 0;
}
