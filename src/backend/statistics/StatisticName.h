#pragma once

#include <QHash>
#include <QString>

namespace CorvaneApi {

/// A statistic's name on the server: "prefix:suffix".
class StatisticName {
public:
    /// A null or empty suffix becomes "default".
    StatisticName(QString prefix, const QString& suffix);

    static StatisticName Of(const QString& prefix, const QString& suffix) { return StatisticName(prefix, suffix); }
    /// The first part before a colon is the prefix; the second part is the suffix only when there are exactly two.
    static StatisticName FromName(const QString& text);

    QString Prefix;
    QString Suffix;

    QString ToString() const { return Prefix + ":" + Suffix; }
    bool operator==(const StatisticName& other) const { return Prefix == other.Prefix && Suffix == other.Suffix; }
    int GetHashCode() const;
};

inline size_t qHash(const StatisticName& name, size_t seed = 0)
{
    return qHashMulti(seed, name.Prefix, name.Suffix);
}

} // namespace CorvaneApi
