#pragma once

#include "game/dictionary/WordGraph.h"

#include <QStringList>

/// Every word of a graph, one first letter at a time: below each node the longer words come before the one that
/// ends there ("ABC" before "AB"). A damaged graph ends the enumeration, with a logged error, instead of looping.
class WordIterator {
public:
    explicit WordIterator(const WordGraph& dict);

    bool HasNext();
    /// A null string when there is none.
    QString Next();

private:
    /// Longer words than this are no words of ours: a graph that leads deeper is damaged.
    static constexpr int MaxWordLength = 64;

    void Iterate();
    void Iterate(int offset, QByteArray wordpart, int depth);
    void Stop(const char* reason);

    const WordGraph& m_dictionary;
    QStringList m_buffer;
    QByteArray m_wordpart;
    int m_offsetPointer = DawgNode::Root;
    qint64 _visitsLeft;
    bool _stopped = false;
};
