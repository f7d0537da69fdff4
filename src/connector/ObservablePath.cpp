/*
 * Compares whole segments, not text: chats/chatThread/4 is no prefix of chats/chatThread/42, while
 * an empty prefix fits every path.
 */
#include "connector/ObservablePath.h"

bool ObservablePath::BeginsWith(const ObservablePath& prefix) const
{
    if (Path.size() < prefix.Path.size())
        return false;
    for (qsizetype at = 0; at < prefix.Path.size(); ++at)
        if (Path[at] != prefix.Path[at])
            return false;
    return true;
}
