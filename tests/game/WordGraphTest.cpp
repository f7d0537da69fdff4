/*
 * Checks the packed word graph from building to lookup, enumeration and damage, and then the word
 * cache written from it. Words are encoded to bytes, built into four-byte nodes and wrapped in a
 * WordGraph, which the iterator walks to list them again. The cache stores a letter mask, a length
 * and the letters for each word it keeps.
 */
#include "game/dictionary/WordGraph.h"
#include "game/dictionary/WordCacheFile.h"
#include "game/dictionary/WordGraphBuilder.h"
#include "game/dictionary/WordIterator.h"
#include "game/dictionary/WordMaskUtil.h"
#include "support/Testing.h"

namespace {

WordGraph Graph(const QStringList& words)
{
    QByteArrayList bytes;
    for (const QString& word : words)
        bytes.append(WordGraph::Encode(word));
    return WordGraph(WordGraphBuilder::Build(bytes));
}

QStringList Enumerate(const WordGraph& graph)
{
    QStringList words;
    WordIterator iterator(graph);
    while (iterator.HasNext())
        words.append(iterator.Next());
    return words;
}

} // namespace

TEST(WordGraph, LooksUpWordsAndPrefixes)
{
    const WordGraph graph = Graph({"AB", "ABC", "CAT", "CATS", "DOG", "ÅR", "ÑU"});
    struct Case {
        QString text;
        bool word;
        bool prefix;
    };
    // The empty text is neither a word nor a prefix, and a whole word counts as a prefix of
    // itself. Lower case finds the same words, while a letter from outside the alphabet is a plain
    // miss.
    for (const Case& c : QList<Case>{{"", false, false},
                                     {"AB", true, true},
                                     {"ABC", true, true},
                                     {"CA", false, true},
                                     {"cats", true, true},
                                     {"CATSS", false, false},
                                     {"DOT", false, false},
                                     {"Z", false, false},
                                     {"år", true, true},
                                     {"ÑU", true, true},
                                     {QString::fromUtf8("ЖR"), false, false}}) {
        EXPECT_EQ(graph.ContainsWord(c.text), c.word) << c.text;
        EXPECT_EQ(graph.ContainsPrefix(c.text), c.prefix) << c.text;
    }
    // Node 0 ends its list and matches no letter; the root list starts at 1.
    EXPECT_EQ(graph.readChar(0), 0);
    EXPECT_TRUE(graph.isEndList(0));
    EXPECT_EQ(graph.readChar(1), 'A');
    EXPECT_EQ(graph.getOffset(1), int(graph.readLong(1) & 0xFFFFF));
}

TEST(WordGraph, SharesEndingsAndEnumeratesLongerWordsFirst)
{
    // The words come out of order on purpose, A after ABC and BATS after HAT; neither the listing
    // nor the sharing depends on the order given. The ten nodes are A, B, C and H at the root, B
    // and C below A, the shared A, T and S, and node 0.
    const WordGraph graph = Graph({"AB", "ABC", "A", "BAT", "CAT", "HAT", "BATS", "CATS", "HATS"});
    EXPECT_EQ(Enumerate(graph), (QStringList{"ABC", "AB", "A", "BATS", "BAT", "CATS", "CAT", "HATS", "HAT"}));
    // B, C and H share one list A, then T, then S: ten nodes with node 0, where a trie needs eighteen.
    EXPECT_EQ(graph.NodeCount(), 10);
}

TEST(WordGraph, DamagedGraphsAreNeverReadPastTheirEnd)
{
    const QByteArray nodes = WordGraphBuilder::Build({"CAT", "CATS", "DOG", "DOGS", "ZEBRA"});
    const QByteArray asset = WordGraph::ToAsset(nodes);
    ExpectedFaults faults;
    CapturedLog log;
    EXPECT_FALSE(WordGraph::FromAsset(asset.left(7)));
    // Below 8 bytes there is no graph at all; from there on a cut asset still loads. Steps of 3
    // also cut inside the four-byte nodes. The answers are not compared, since the calls just have
    // to come back.
    for (qsizetype cut = 8; cut < asset.size(); cut += 3) {
        const auto graph = WordGraph::FromAsset(asset.left(cut));
        ASSERT_TRUE(graph);
        graph->ContainsWord("ZEBRA");
        graph->ContainsPrefix("DOGS");
        Enumerate(*graph);
    }
    // Every node pointing at node 1 again: a cycle, and lists that never end.
    QByteArray cycle = nodes;
    for (int node = 1; node < cycle.size() / 4; ++node) {
        // The top byte stays as it was, and the low 20 bits, the offset, become 1. The bytes are
        // put back highest first, the order in which ReadLong takes them.
        const quint32 bits = (WordGraph::ReadLong(QByteArrayView(cycle).sliced(4 * node)) & 0xFF000000) | 0x100001;
        for (int i = 0; i < 4; ++i)
            cycle[4 * node + i] = char(bits >> (24 - 8 * i));
    }
    const WordGraph looping(cycle);
    // No word holds a Q, so the search finds no match to stop it in a list without an end.
    EXPECT_FALSE(looping.ContainsWord("QQQQ"));
    Enumerate(looping);
    EXPECT_TRUE(log.Contains("damaged"));
}

TEST(WordCache, RecordsMasksAndLengths)
{
    const QByteArray file = WordCacheFile::Encode(Graph({"CAT", "ABCDEFGH", "ABCDEFG"}));
    // The mask comes first, in eight bytes with the lowest in front: A is bit 0, C bit 2 and T bit
    // 19, which makes 0x80005. The length 3 and the letters follow.
    const QByteArray cat = QByteArray::fromHex("0500080000000000"
                                               "03"
                                               "434154");
    EXPECT_TRUE(file.endsWith(cat));
    QList<WordCandidate> cache;
    EXPECT_TRUE(WordCacheFile::Decode(file, cache));
    QStringList words;
    for (const WordCandidate& word : cache)
        words.append(word.Word());
    // The eight-letter word is left out of the file, while seven letters still go in.
    EXPECT_EQ(words, (QStringList{"ABCDEFG", "CAT"}));

    // Equal masks do not mean equal words: some letters share a bit, and a letter that occurs
    // twice sets its bit once.
    EXPECT_EQ(WordCandidate("ÅR").Mask(), WordCandidate("ÑR").Mask());
    EXPECT_EQ(WordCandidate("ABBA").Mask(), WordCandidate("AB").Mask());
    EXPECT_EQ(WordMaskUtil::GetBitShift(0xC9), 8); // É folds onto I

    // A file cut inside a record keeps the records before it; a mask is taken as stored.
    QList<WordCandidate> partial;
    // Each record takes 12 bytes, so 22 of the 24 hold one whole record and a second without its
    // last two letters.
    EXPECT_FALSE(WordCacheFile::Decode(QByteArray(cat + cat).chopped(2), partial));
    ASSERT_EQ(partial.size(), 1);
    EXPECT_EQ(partial[0].Mask(), 0x80005u);
    QList<WordCandidate> stored;
    // The word is XX but the stored mask is 1, the bit of A; decoding must not work it out again.
    EXPECT_TRUE(WordCacheFile::Decode(QByteArray::fromHex("0100000000000000"
                                                          "02"
                                                          "5858"),
                                      stored));
    EXPECT_EQ(stored[0].Mask(), 1u);
}
