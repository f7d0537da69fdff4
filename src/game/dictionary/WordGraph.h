#pragma once

#include "game/dictionary/DawgNode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// A language's word graph: a flat array of nodes in which every node is one letter of one or more words. Lookups
/// walk it in place and allocate nothing; every step is checked against the array's end, so a damaged graph fails
/// lookups instead of reading past it.
class WordGraph {
public:
    WordGraph() = default;
    /// The node array; a trailing partial node is dropped.
    explicit WordGraph(QByteArray nodes);

    /// The asset: 4 ignored bytes, the node array's length in bytes (big-endian), the node array. Nothing, with a
    /// logged error, when the header is missing; a shorter array than announced is kept as far as it goes.
    static std::optional<WordGraph> FromAsset(const QByteArray& asset);
    /// The asset form of a node array.
    static QByteArray ToAsset(const QByteArray& nodes);

    /// The first four bytes as a big-endian value; 0 when there are fewer.
    static quint32 ReadLong(QByteArrayView buffer);
    /// Upper case, ISO-8859-1; a character outside that code page becomes "?".
    static QByteArray Encode(const QString& word);

    bool IsEmpty() const { return _count == 0; }
    int NodeCount() const { return _count; }
    const QByteArray& Bytes() const { return _nodes; }
    bool IsNode(int index) const { return index >= 0 && index < _count; }
    /// The caller checks IsNode.
    DawgNode Node(int index) const { return DawgNode::Read(reinterpret_cast<const uchar*>(_nodes.constData()), index); }

    // Accessors by node index, as the format names them.
    uchar readChar(int offset) const { return Node(offset).Letter(); }
    bool isEndList(int offset) const { return Node(offset).IsEndList(); }
    bool isEndWord(int offset) const { return Node(offset).IsEndWord(); }
    quint32 readLong(int offset) const { return Node(offset).Bits(); }
    int getOffset(int offset) const { return Node(offset).FirstChild(); }

    /// Whether the bytes (upper case ISO-8859-1) are a word.
    bool LookUp(QByteArrayView word) const;
    /// Whether some word starts with the bytes. The empty word is no prefix.
    bool ContainsPrefixInternal(QByteArrayView word) const;
    bool ContainsWord(const QString& word) const { return LookUp(Encode(word)); }
    bool ContainsPrefix(const QString& word) const { return ContainsPrefixInternal(Encode(word)); }

private:
    /// The node that matched the last byte, or -1.
    int Walk(QByteArrayView word) const;

    QByteArray _nodes;
    int _count = 0;
};
