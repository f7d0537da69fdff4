#include "game/dictionary/WordIterator.h"

#include "engine/core/Log.h"

WordIterator::WordIterator(const WordGraph& dict) : m_dictionary(dict)
{
    // A sound graph is visited once per path, a few letters per word; a cycle of a damaged one would go on for ever.
    _visitsLeft = qint64(64) * std::max(dict.NodeCount(), 1024);
    Iterate();
}

void WordIterator::Stop(const char* reason)
{
    if (!_stopped)
        Log::Error("WordIterator: the word graph is damaged ({0}); the enumeration ends", reason);
    _stopped = true;
}

void WordIterator::Iterate()
{
    if (_stopped || !m_dictionary.IsNode(m_offsetPointer))
        return;
    if (m_offsetPointer > DawgNode::Root && m_dictionary.isEndList(m_offsetPointer - 1))
        return;
    Iterate(m_offsetPointer, m_wordpart, 0);
}

void WordIterator::Iterate(int offset, QByteArray wordpart, int depth)
{
    // Children recurse, at most one level a letter; the siblings of a list are walked in this loop.
    while (!_stopped) {
        if (--_visitsLeft < 0 || wordpart.size() >= MaxWordLength)
            return Stop("it leads round in circles");
        const DawgNode node = m_dictionary.Node(offset);
        const QByteArray word = wordpart + char(node.Letter());
        if (const int child = node.FirstChild(); child > 0) {
            if (!m_dictionary.IsNode(child))
                return Stop("a child lies past its end");
            Iterate(child, word, depth + 1);
        }
        if (node.IsEndWord())
            m_buffer.append(QString::fromLatin1(word));
        if (depth > 0 && !node.IsEndList()) {
            if (!m_dictionary.IsNode(offset + 1))
                return Stop("a sibling list runs past its end");
            ++offset;
            ++depth;
            continue;
        }
        m_offsetPointer = offset + 1;
        m_wordpart = wordpart;
        return;
    }
}

bool WordIterator::HasNext()
{
    if (m_buffer.isEmpty())
        Iterate();
    return !m_buffer.isEmpty();
}

QString WordIterator::Next()
{
    if (!HasNext())
        return {};
    return m_buffer.takeFirst();
}
