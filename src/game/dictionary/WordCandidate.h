#pragma once

#include <QByteArray>
#include <QString>

/// A word of the word cache: its ISO-8859-1 bytes, upper case, and their letter mask.
class WordCandidate {
public:
    /// As read from a cache file: the mask is kept as stored.
    WordCandidate(quint64 mask, QByteArray bytes) : _bytes(std::move(bytes)), _mask(mask) {}
    /// The caller upper-cases the word.
    explicit WordCandidate(const QString& word);

    const QByteArray& Bytes() const { return _bytes; }
    int Length() const { return int(_bytes.size()); }
    quint64 Mask() const { return _mask; }
    QString Word() const { return QString::fromLatin1(_bytes); }

    bool operator==(const WordCandidate&) const = default;

private:
    QByteArray _bytes;
    quint64 _mask;
};
