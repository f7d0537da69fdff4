#pragma once

#include <QString>

namespace CorvaneApi {

/// The part of a statistic's name that tells one variant of it from another, such as a game mode.
class StatisticSuffix {
public:
    StatisticSuffix() = default;
    explicit StatisticSuffix(QString text) : String(std::move(text)) {}
    static StatisticSuffix Create(const QString& text) { return StatisticSuffix(text); }

    /// Holds "default".
    static const StatisticSuffix DefaultSuffix;

    QString String;

    bool operator==(const StatisticSuffix& other) const { return String == other.String; }
};

inline const StatisticSuffix StatisticSuffix::DefaultSuffix{QStringLiteral("default")};

} // namespace CorvaneApi
