/*
 * Reads a word graph from its asset and looks words up in it. Whole words and prefixes share one
 * walk, which goes along a list of siblings to find a letter and then down to that node's children
 * for the next letter. The two lookups differ only in whether the node reached must end a word.
 */
#include "game/dictionary/WordGraph.h"

#include "engine/core/Log.h"

WordGraph::WordGraph(QByteArray nodes) : _nodes(std::move(nodes))
{
    // Nodes beyond MaxNodes are not counted, and the walk stops at the count.
    _count = int(std::min<qsizetype>(_nodes.size() / 4, DawgNode::MaxNodes));
}

std::optional<WordGraph> WordGraph::FromAsset(const QByteArray& asset)
{
    if (asset.size() < 8) {
        Log::Error("WordGraph: the graph asset has no header ({0} bytes)", asset.size());
        return std::nullopt;
    }
    const qint64 announced = ReadLong(QByteArrayView(asset).sliced(4));
    const qint64 present = asset.size() - 8;
    // A short asset is reported but still used: with 40 bytes announced and 30 present, 30 are
    // kept, which make 7 whole nodes. Bytes beyond the announced length are dropped without a
    // message.
    if (announced > present)
        Log::Error("WordGraph: the graph asset announces {0} bytes of nodes and holds {1}", announced, present);
    return WordGraph(asset.sliced(8, std::min(announced, present)));
}

QByteArray WordGraph::ToAsset(const QByteArray& nodes)
{
    QByteArray asset(8, '\0');
    const auto length = quint32(nodes.size());
    // Highest byte first, as ReadLong expects: a length of 300 is stored as 0, 0, 1, 44.
    for (int i = 0; i < 4; ++i)
        asset[4 + i] = char(length >> (24 - 8 * i));
    return asset + nodes;
}

quint32 WordGraph::ReadLong(QByteArrayView buffer)
{
    if (buffer.size() < 4)
        return 0;
    const auto* at = reinterpret_cast<const uchar*>(buffer.data());
    // Each byte is widened before its shift, since a value of 128 or more shifted by 24 would not
    // fit a signed int.
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | at[3];
}

QByteArray WordGraph::Encode(const QString& word)
{
    return word.toUpper().toLatin1();
}

int WordGraph::Walk(QByteArrayView word) const
{
    if (word.isEmpty())
        return -1;
    // The hot loop: a sibling is skipped on its letter byte and its end-of-list bit alone.
    const auto* nodes = reinterpret_cast<const uchar*>(_nodes.constData());
    // Nodes are stored highest byte first, so this bit of the 32-bit value lies in the node's
    // second byte, at[1].
    const uchar endList = uchar(DawgNode::EndListBit >> 16);
    int node = DawgNode::Root;
    for (qsizetype i = 0;; ++i) {
        const auto letter = uchar(word[i]);
        // Node 0 is nobody's child, so a walk sent there ends here.
        if (node <= 0)
            return -1;
        while (true) {
            if (node >= _count)
                return -1;
            const uchar* at = nodes + 4 * qsizetype(node);
            if (at[0] == letter)
                break;
            if (at[1] & endList)
                return -1;
            ++node;
        }
        // Returns before going down, so a last letter without children still matches.
        if (i + 1 == word.size())
            return node;
        node = DawgNode::Read(nodes, node).FirstChild();
    }
}

bool WordGraph::LookUp(QByteArrayView word) const
{
    const int node = Walk(word);
    // In a graph that holds "CAT" but not "CA", the walk for "CA" succeeds and only the
    // end-of-word bit turns it down.
    return node > 0 && Node(node).IsEndWord();
}

bool WordGraph::ContainsPrefixInternal(QByteArrayView word) const
{
    return Walk(word) > 0;
}
