/*
 * Parses dotted version texts into numbers and compares them number by number, so that "1.10"
 * ranks above "1.9", which a plain text comparison would reverse.
 */
#include "events/runtime/EventVersions.h"

#include <QList>
#include <QStringList>

namespace {

std::optional<QList<int>> Parse(const QString& text)
{
    const QStringList parts = text.trimmed().split('.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || number < 0)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

} // namespace

namespace EventVersions {

int Compare(const QString& a, const QString& b)
{
    const auto left = Parse(a);
    const auto right = Parse(b);
    // Two unreadable texts give 0 and a single unreadable one ranks lower: a readable `a` against
    // an unreadable `b` gives 1 - 0 = 1.
    if (!left || !right)
        return int(bool(left)) - int(bool(right));
    for (qsizetype at = 0; at < std::max(left->size(), right->size()); ++at) {
        if (at >= left->size())
            return -1;
        if (at >= right->size())
            return 1;
        if ((*left)[at] != (*right)[at])
            return (*left)[at] < (*right)[at] ? -1 : 1;
    }
    return 0;
}

bool Admits(const QString& minimumVersion, const QString& applicationVersion)
{
    if (minimumVersion.isEmpty())
        return true;
    // The minimum is parsed first because two unreadable texts compare as equal, which would
    // otherwise admit the definition.
    return Parse(minimumVersion) && Compare(applicationVersion, minimumVersion) >= 0;
}

} // namespace EventVersions
