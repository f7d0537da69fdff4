#pragma once

#include <QtGlobal>

/// One node of a word graph: 32 bits, big-endian in the file. The letter (ISO-8859-1, upper case) is the top byte;
/// bit 21 ends its sibling list, bit 20 ends a word, bits 19-0 index the first child (0: none).
class DawgNode {
public:
    static constexpr quint32 EndListBit = 1u << 21;
    static constexpr quint32 EndWordBit = 1u << 20;
    static constexpr quint32 ChildMask = 0xFFFFF;
    /// Node 0 is nobody's child; the root list starts at node 1.
    static constexpr int Root = 1;
    static constexpr int MaxNodes = 1 << 20;

    constexpr explicit DawgNode(quint32 bits) : _bits(bits) {}
    static constexpr DawgNode Make(uchar letter, bool endList, bool endWord, int firstChild)
    {
        return DawgNode(quint32(letter) << 24 | (endList ? EndListBit : 0) | (endWord ? EndWordBit : 0) |
                        (quint32(firstChild) & ChildMask));
    }
    /// The node at `index` of a node array; the caller checks the bounds.
    static DawgNode Read(const uchar* nodes, int index)
    {
        const uchar* at = nodes + 4 * qsizetype(index);
        return DawgNode(quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | at[3]);
    }

    constexpr quint32 Bits() const { return _bits; }
    constexpr uchar Letter() const { return uchar(_bits >> 24); }
    constexpr bool IsEndList() const { return _bits & EndListBit; }
    constexpr bool IsEndWord() const { return _bits & EndWordBit; }
    constexpr int FirstChild() const { return int(_bits & ChildMask); }

private:
    quint32 _bits;
};
