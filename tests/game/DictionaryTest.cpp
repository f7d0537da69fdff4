/*
 * Follows the dictionary from a language load to the lookup of words: building, storing, rereading
 * and abandoning cache files, server corrections, anagrams, language codes and the searches of a
 * plain word list. InitializeDictionary may return before the lists are in, and dictionaryReady
 * tells when they are, so tests load through LoadLanguage or run frames until it is true. Most of
 * them use one shared DictionaryManager. Cache files lie in the profile folder, and whether a file
 * exists there decides if a load builds the lists or reads them.
 */
#include "engine/core/Files.h"
#include "game/GameTesting.h"
#include "game/dictionary/WordUtil.h"

#include <QFile>

TEST(Dictionary, BuildsTheCacheOnceThenReadsIt)
{
    CapturedLog log;
    DictionaryManager& dictionary = DictionaryManager::getInstance();
    EXPECT_FALSE(dictionary.dictionaryReady());
    LoadLanguage();
    EXPECT_TRUE(log.Contains("creating new cache file!"));
    const QString path = Profile::Path("words_en_cache.bytes");
    ASSERT_TRUE(QFile::exists(path));
    // Kept for comparison with the list read back from the file, which must have lost or gained
    // nothing.
    const qsizetype words = dictionary.Dictionary().GetWordListCache().size();
    EXPECT_GT(words, 60000);

    // The two-letter words are ours; the lists' letter names and abbreviations are not words.
    for (const char* word : {"QI", "AA", "ok", "CAT", "STRANGE", "zebras"})
        EXPECT_TRUE(dictionary.ContainsWord(word)) << word;
    for (const char* word : {"KB", "LX", "BS", "XYZ", "MFG", "A", ""})
        EXPECT_FALSE(dictionary.ContainsWord(word)) << word;

    // Another language, then back: the second load of English reads the file.
    LoadLanguage(DictionaryCode::sv);
    EXPECT_TRUE(dictionary.ContainsWord("ÅR"));
    LoadLanguage(DictionaryCode::en);
    EXPECT_TRUE(log.Contains("cache file exists!"));
    EXPECT_EQ(dictionary.Dictionary().GetWordListCache().size(), words);

    dictionary.InitializeDictionary(DictionaryCode::en);
    EXPECT_TRUE(log.Contains("Dictionary cache already loaded for en"));
    // Asking for the loaded language starts no new load, so the dictionary stays ready without any
    // frame being run.
    EXPECT_TRUE(dictionary.dictionaryReady());
}

TEST(Dictionary, AStoredCacheIsReadOnAWorkerAndNotInTheFrameThatAsks)
{
    DictionaryManager& dictionary = LoadLanguage();
    const qsizetype words = dictionary.Dictionary().GetWordListCache().size();
    const qsizetype bot = dictionary.Dictionary().GetWordListBotCache().size();
    const qsizetype daily = dictionary.Dictionary().GetWordListDCCacheSeven().size();
    // Switches away first, because asking for English while it is loaded would return at once and
    // read no file.
    LoadLanguage(DictionaryCode::sv);
    CapturedLog log;
    dictionary.InitializeDictionary(DictionaryCode::en);
    EXPECT_TRUE(log.Contains("cache file exists!"));
    // Must be checked before any frames run, as they would let the worker's result arrive.
    EXPECT_FALSE(dictionary.dictionaryReady()) << "the hundred thousand words are read off the frame";
    ASSERT_TRUE(RunUntil([&] { return dictionary.dictionaryReady(); }));
    EXPECT_EQ(dictionary.Dictionary().GetWordListCache().size(), words);
    EXPECT_EQ(dictionary.Dictionary().GetWordListBotCache().size(), bot);
    EXPECT_EQ(dictionary.Dictionary().GetWordListDCCacheSeven().size(), daily);
    // Two empty lists would also pass the size comparisons above, so empty ones are ruled out
    // here.
    EXPECT_GT(bot, 0);
    EXPECT_GT(daily, 0);
    EXPECT_TRUE(dictionary.ContainsWord("STRANGE"));
}

TEST(Dictionary, ACacheThatCannotBeWrittenIsUsedAllTheSame)
{
    // A file where the profile folder should be: no cache can be written, as on a full disk.
    const QString blocked = TemporaryFolder() + "/file";
    ASSERT_TRUE(Files::Write(blocked, "x"));
    Profile::SetFolder(blocked + "/profile");
    DictionaryManager& dictionary = LoadLanguage();
    EXPECT_FALSE(QFile::exists(Profile::Path("words_en_cache.bytes")));
    // The lists just built must stay in use when storing them fails.
    EXPECT_GT(dictionary.Dictionary().GetWordListCache().size(), 60000);
    EXPECT_FALSE(dictionary.Dictionary().GetWordListBotCache().isEmpty()) << "the bot has words to play";
}

TEST(Dictionary, ServerCorrectionsReachTheStandardListOnly)
{
    // Set before the language is loaded, so that the load finds the corrections. They are in lower
    // case and still apply to the upper-case words.
    FakeClientProperties::Provide().properties["DictionaryOverride"] =
        R"([{"dictionaryCode":"en","include":["zzxq"],"exclude":["cat"]},)"
        R"( {"dictionaryCode":"en","include":["qwzx"],"exclude":["tap"]},)"
        R"( {"dictionaryCode":"sv","include":[],"exclude":["pat"]}])";
    DictionaryManager& dictionary = LoadLanguage();
    // The later entry for a language wins.
    EXPECT_TRUE(dictionary.ContainsWord("CAT"));
    EXPECT_FALSE(dictionary.ContainsWord("TAP"));
    EXPECT_TRUE(dictionary.ContainsWord("QWZX"));
    // Entries for one language are not merged: the first English one is dropped whole, so ZZXQ is
    // not added and CAT is not excluded.
    EXPECT_FALSE(dictionary.ContainsWord("ZZXQ"));
    const QStringList standard =
        dictionary.FindDisplayAllMatchingWords("TAPXWQZ", DictionaryManager::WordListType::standard);
    // PAT is excluded for Swedish only, so English keeps it.
    EXPECT_TRUE(standard.contains("PAT"));
    EXPECT_TRUE(standard.contains("QWZX"));
    EXPECT_FALSE(standard.contains("TAP"));
    // The bot's list ignores the corrections and still has TAP.
    EXPECT_TRUE(dictionary.FindDisplayAllMatchingWords("TAP", DictionaryManager::WordListType::bot).contains("TAP"));
}

TEST(Dictionary, AnagramsNeedEveryLetterOftenEnough)
{
    QStringList words = {"PAT", "TAPA", "A", "APT"};
    DictionaryManager::CullWrongWordsFromList("TAP", words);
    // TAPA goes because it needs a second A. The single letter A goes too, although TAP contains
    // it. The words that stay keep their order.
    EXPECT_EQ(words, (QStringList{"PAT", "APT"}));

    DictionaryManager& dictionary = LoadLanguage();
    const QStringList found = dictionary.FindDisplayAllMatchingWords("BOOKPES", DictionaryManager::WordListType::bot);
    EXPECT_TRUE(found.contains("BOOK"));
    EXPECT_TRUE(found.contains("SPOKE"));
    EXPECT_FALSE(found.contains("BOOKS") && !found.contains("BOOK"));
    // Holds for every word found: BOOKPES allows two O's but only one P.
    for (const QString& word : found)
        for (QChar letter : word)
            EXPECT_LE(word.count(letter), QString("BOOKPES").count(letter)) << word;
    // A repeated letter is counted in the pair of its first appearance, so the pairs follow the
    // order of the word.
    EXPECT_EQ(DictionaryManager::GetLetterOccurenceDictionary("BOOK"),
              (QList<std::pair<QChar, int>>{{'B', 1}, {'O', 2}, {'K', 1}}));
    EXPECT_TRUE(dictionary.ContainsVowels("XYZA"));
    EXPECT_FALSE(dictionary.ContainsConsonants("AEI"));
    // Lower case counts as upper case, and the second argument multiplies the letter's value: 9 *
    // 3 = 27.
    EXPECT_EQ(dictionary.GetLetterValue("q", 3), 27);
    EXPECT_EQ(dictionary.GetLetterValue("!", 3), 0);
    // A letter unknown to the language is marked by -1 here, while GetLetterValue above turns it
    // into 0. Multiplied as it is, the mark would give -3.
    EXPECT_EQ(dictionary.CurrentLanguage().GetScoreForLetter('!'), -1);
}

TEST(Dictionary, ChangingLanguageDuringABuildStopsItAndDeletesItsFile)
{
    CapturedLog log;
    DictionaryManager& dictionary = DictionaryManager::getInstance();
    dictionary.InitializeDictionary(DictionaryCode::no);
    // No frame runs between the two calls, so the Norwegian build is still under way when English
    // is asked for.
    dictionary.InitializeDictionary(DictionaryCode::en);
    EXPECT_TRUE(log.Contains("AbortCreation()"));
    ASSERT_TRUE(RunUntil([&] { return dictionary.dictionaryReady(); }));
    // An existing file is taken for a finished cache, so one left from the stopped build would
    // give Norwegian a partial word list at its next load.
    EXPECT_FALSE(QFile::exists(Profile::Path("words_no_cache.bytes")));
    EXPECT_TRUE(QFile::exists(Profile::Path("words_en_cache.bytes")));
    EXPECT_TRUE(dictionary.ContainsWord("HOUSE"));
}

TEST(Dictionary, DamagedCacheFilesKeepWhatTheyHold)
{
    DictionaryManager& dictionary = LoadLanguage();
    const QString path = Profile::Path("words_sv_cache.bytes");
    // A cache cut short, as a crash of an older build could have left it.
    ASSERT_TRUE(Files::Write(path, QByteArray::fromHex("0500080000000000"
                                                       "03"
                                                       "434154"
                                                       "0100")));
    ExpectedFaults faults;
    CapturedLog log;
    LoadLanguage(DictionaryCode::sv);
    EXPECT_TRUE(log.Contains("ends inside a word"));
    // The whole word before the break is kept, and the list is not rebuilt from its sources. Stops
    // the test if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(dictionary.Dictionary().GetWordListCache().size(), 1);
    EXPECT_EQ(dictionary.Dictionary().GetWordListCache()[0].Word(), "CAT");
}

TEST(Dictionary, LanguageCodes)
{
    using WordUtil::GetDictionaryCodeAsString;
    using WordUtil::GetDictionaryCodeForLocale;
    using WordUtil::GetDictionaryCodeForString;
    // An unknown code falls back to English.
    EXPECT_EQ(GetDictionaryCodeForString("xx"), DictionaryCode::en);
    EXPECT_EQ(GetDictionaryCodeForString("no"), DictionaryCode::no);
    // The codes are flags that can be combined. 3 has two bits set, so it is no single language
    // and also falls back to English.
    EXPECT_EQ(GetDictionaryCodeAsString(DictionaryCode(3)), "en");
    EXPECT_EQ(GetDictionaryCodeAsString(DictionaryCode::pt), "pt");
    EXPECT_EQ(GetDictionaryCodeForLocale(11), DictionaryCode::en);
    EXPECT_EQ(GetDictionaryCodeForLocale(1), DictionaryCode::en);
    EXPECT_EQ(GetDictionaryCodeForLocale(3), DictionaryCode::de);
    EXPECT_EQ(WordUtil::GetDictionaryCodeForLocaleAsString(10), "pt");
    for (DictionaryCode code : EveryDictionaryCode) {
        EXPECT_TRUE(HasLanguage(AllLanguages, code));
        // Code to text and back must give the same code for each language, or a stored language
        // would come back as another.
        EXPECT_EQ(GetDictionaryCodeForString(GetDictionaryCodeAsString(code)), code);
    }
    EXPECT_FALSE(HasLanguage(DictionaryCode::en | DictionaryCode::sv, DictionaryCode::de));
}

TEST(Dictionary, WordListSearches)
{
    WordDictionary list{{"APE", "BAT", "CAT", "DOG", "EEL"}};
    // The plain search of QStringList is the reference: list.indexOf must agree with it at both
    // ends of the sorted list and in between.
    for (const QString& word : list.words)
        EXPECT_EQ(list.words.indexOf(word), list.indexOf(word)) << word;
    EXPECT_EQ(list.indexOf("COW"), -1);
    EXPECT_TRUE(list.WordExistsBeginningWith("DO"));
    EXPECT_FALSE(list.WordExistsBeginningWith("DX"));
    // The smallest lists are edge cases for the search: one word is found at 0, and an empty list
    // gives -1.
    EXPECT_EQ(WordDictionary{{"ONE"}}.indexOf("ONE"), 0);
    EXPECT_EQ(WordDictionary{}.indexOf("ONE"), -1);
    EXPECT_EQ(list.GetAllWords(3).size(), 5);
    EXPECT_TRUE(list.ContainsWord(list.GetRandomWord(3)));

    CapturedLog log;
    // With no word short enough, the result is a null string and a log entry.
    EXPECT_TRUE(list.GetRandomWord(2).isNull());
    EXPECT_TRUE(log.Contains("no word has at most 2 letters"));
}
