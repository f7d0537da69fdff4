#pragma once

#include <QString>

namespace CorvaneApi {

/// Whose statistic it is: a type and an id, such as ("user", "42").
class StatisticOwner {
public:
    StatisticOwner() = default;
    StatisticOwner(QString type, QString id) : Type(std::move(type)), Id(std::move(id)) {}

    static StatisticOwner FromUserId(qint64 userId) { return StatisticOwner("user", QString::number(userId)); }

    QString Type;
    QString Id;

    QString ToString() const { return Type + ":" + Id; }
    bool operator==(const StatisticOwner& other) const { return Type == other.Type && Id == other.Id; }
};

} // namespace CorvaneApi
