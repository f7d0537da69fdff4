#pragma once

#include "game/dictionary/WordCandidate.h"

#include <QByteArrayView>
#include <QList>

#include <stop_token>

class WordGraph;

/// The word cache file: for each word of up to 7 letters, in the graph's order, its letter mask (8 bytes,
/// little-endian), its length (1 byte) and its bytes. No header.
namespace WordCacheFile {

inline constexpr int MaxWordLength = 7;

/// The file for a graph; empty when the stop was asked for first.
QByteArray Encode(const WordGraph& graph, std::stop_token stop = {});
/// Appends the records to `cache`. False when the bytes end inside a record: the records before it are kept.
bool Decode(QByteArrayView bytes, QList<WordCandidate>& cache);

} // namespace WordCacheFile
