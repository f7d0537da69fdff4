#pragma once

#include <QByteArray>
#include <QByteArrayList>

/// Writes the smallest word graph of a word list: words that end alike share their endings, so a list of letters
/// that may follow is stored once however many prefixes lead to it.
namespace WordGraphBuilder {

/// The node array for the words (ISO-8859-1, upper case; any order, repeats allowed). Empty words are left out.
/// Throws when the graph would need more nodes than the format can address.
QByteArray Build(const QByteArrayList& words);

} // namespace WordGraphBuilder
