/*
 * Turns the words of a graph into a flat run of records and reads such a run back into candidates.
 * Each record carries its own length, so Decode finds the next one without an index.
 */
#include "game/dictionary/WordCacheFile.h"

#include "game/dictionary/WordIterator.h"

#include <QtEndian>

namespace WordCacheFile {

QByteArray Encode(const WordGraph& graph, std::stop_token stop)
{
    QByteArray file;
    WordIterator words(graph);
    while (words.HasNext()) {
        if (stop.stop_requested())
            return {};
        const WordCandidate candidate(words.Next());
        // This limit also keeps the length within its single byte. "CAT" takes 8 + 1 + 3 = 12
        // bytes.
        if (candidate.Length() > MaxWordLength)
            continue;
        char mask[8];
        qToLittleEndian(candidate.Mask(), mask);
        file.append(mask, 8);
        file.append(char(candidate.Length()));
        file.append(candidate.Bytes());
    }
    return file;
}

bool Decode(QByteArrayView bytes, QList<WordCandidate>& cache)
{
    qsizetype at = 0;
    // Records of English words average about fifteen bytes.
    cache.reserve(cache.size() + bytes.size() / 14);
    while (at < bytes.size()) {
        // Nine bytes are the mask and the length; both must be present before either is read.
        if (bytes.size() - at < 9)
            return false;
        const auto mask = qFromLittleEndian<quint64>(bytes.data() + at);
        // Read as unsigned, so a byte above 127 does not become a negative length.
        const int length = uchar(bytes[at + 8]);
        if (bytes.size() - at - 9 < length)
            return false;
        cache.append(WordCandidate(mask, bytes.sliced(at + 9, length).toByteArray()));
        at += 9 + length;
    }
    return true;
}

} // namespace WordCacheFile
